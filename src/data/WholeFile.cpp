/*
 * Writes a file whole or not at all: the content goes to a temporary file beside the target,
 * passes an optional test of its last bytes, and only then is renamed over the target. Anything
 * the writing code prints on stderr is captured during the write and logged with the system's
 * error on failure, while the caller gets a DataError in words. The ends* functions are such tests
 * for common formats.
 */
#include "WholeFile.h"

#include "DataTexts.h"
#include "Errors.h"
#include "Reasons.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <filesystem>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace wholefile {

QString cannotWrite(const QString& path, const QString& reason)
{
    QString text = DataTexts::khongGhiDuocTap()
                       .arg(QDir::toNativeSeparators(path));
    if (!reason.isEmpty())
        text += QStringLiteral(" (%1)").arg(reason);
    return text;
}

QString temporaryFor(const QString& path)
{
    const QFileInfo fi(path);
    // Beside the target so the rename stays on one file system; the process id keeps two running
    // programs apart, e.g. "book.pdf" in process 812 gives ".~book.pdf.812.part".
    return fi.dir().filePath(QStringLiteral(".~%1.%2.part").arg(fi.fileName()).arg(QCoreApplication::applicationPid()));
}

namespace {
// What the writing libraries print on stderr while they work ("libpng error: Write Error",
// "[ERROR] workbook_close(): …"): kept to be told after our own sentence, not shown raw.
class StderrCapture {
public:
    StderrCapture()
    {
#ifdef Q_OS_UNIX
        // Buffered output goes to the old stderr before descriptor 2 is pointed at the temporary
        // file; elsewhere than Unix nothing is captured and text() stays empty.
        std::fflush(stderr);
        file_ = std::tmpfile();
        saved_ = file_ ? ::dup(2) : -1;
        if (saved_ >= 0)
            ::dup2(::fileno(file_), 2);
#endif
    }
    ~StderrCapture() { text(); }
    // Stops the capture (once) and returns what was printed.
    QString text()
    {
#ifdef Q_OS_UNIX
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, 2);
            ::close(saved_);
            saved_ = -1;
            std::rewind(file_);
            char buf[4096];
            // At most 4096 bytes of what was printed are kept.
            const size_t n = std::fread(buf, 1, sizeof buf, file_);
            text_ = QString::fromLocal8Bit(buf, qsizetype(n)).simplified();
        }
        if (file_) {
            std::fclose(file_);
            file_ = nullptr;
        }
#endif
        return text_;
    }

private:
    std::FILE* file_ = nullptr;
    int saved_ = -1;
    QString text_;
};
}  // namespace

void write(const QString& path, const std::function<bool(const QString&)>& writeTo,
           const std::function<bool(const QByteArray&, qint64)>& complete)
{
    const QString temp = temporaryFor(path);
    QFile::remove(temp);
    bool ok = false;
    QString printed;
    try {
        StderrCapture capture;
        ok = writeTo(temp);
        printed = capture.text();
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
    if (ok) {
        QFile f(temp);
        ok = f.open(QIODevice::ReadOnly);
        if (ok && complete) {
            const qint64 size = f.size();
            // The test sees at most the last 1024 bytes, plus the full size.
            f.seek(std::max<qint64>(0, size - 1024));
            ok = complete(f.readAll(), size);
        }
    }
    std::error_code ec;
    // The error_code form reports a failed rename instead of throwing.
    if (ok)
        std::filesystem::rename(std::filesystem::path(QFile::encodeName(temp).toStdString()),
                                std::filesystem::path(QFile::encodeName(path).toStdString()), ec);
    if (!ok || ec) {
        QFile::remove(temp);
        // What the system or a library said goes to the log; the message says it in words.
        reasons::log(QStringList{ec ? QString::fromStdString(ec.message()) : QString(), printed}.join(u' ').trimmed());
        throw DataError(cannotWrite(path, reasons::writing(path, ec)));
    }
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    write(path, [&bytes](const QString& temp) {
        QFile f(temp);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
            return false;
        f.close();
        // Checked after close, so that a failed final write or a short file on disk counts as
        // failure.
        return f.error() == QFileDevice::NoError && QFileInfo(temp).size() == bytes.size();
    });
}

bool endsPdf(const QByteArray& tail, qint64) { return tail.trimmed().endsWith("%%EOF"); }

bool endsZip(const QByteArray& tail, qint64 size)
{
    // The end-of-central-directory record: 22 bytes plus the comment.
    const int at = tail.lastIndexOf(QByteArray("PK\x05\x06", 4));
    // The record found must have all its fixed 22 bytes inside the tail.
    return size >= 22 && at >= 0 && tail.size() - at >= 22;
}

bool endsPng(const QByteArray& tail, qint64) { return tail.endsWith(QByteArray("IEND\xAE\x42\x60\x82", 8)); }

bool endsJpeg(const QByteArray& tail, qint64) { return tail.endsWith(QByteArray("\xFF\xD9", 2)); }

}  // namespace wholefile
