#pragma once
// Output files are whole or absent: each is written under a temporary name beside its
// place and takes that place only once written and checked. A full disk, a size limit or
// a failed write leaves no partial file, and a previous file of the name untouched.
#include <QByteArray>
#include <QString>
#include <functional>

namespace wholefile {
// `write` fills the temporary file (its path is passed) and says whether it succeeded (or
// throws its own error); `complete`, when given, checks the written bytes. DataError naming
// `path` otherwise.
void write(const QString& path, const std::function<bool(const QString& temp)>& write,
           const std::function<bool(const QByteArray& tail, qint64 size)>& complete = {});
// The same for bytes already in memory.
void writeBytes(const QString& path, const QByteArray& bytes);
// What a failed write says: the file, the likely cause and what to do.
QString cannotWrite(const QString& path, const QString& reason = {});
// The temporary name `write` uses for `path`.
QString temporaryFor(const QString& path);
// Checks of a complete file by its last bytes.
bool endsPdf(const QByteArray& tail, qint64 size);
bool endsZip(const QByteArray& tail, qint64 size);   // xlsx, odt
bool endsPng(const QByteArray& tail, qint64 size);
bool endsJpeg(const QByteArray& tail, qint64 size);
}  // namespace wholefile
