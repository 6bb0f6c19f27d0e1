#include "WholeFile.h"

#include "Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace wholefile {

QString cannotWrite(const QString& path, const QString& reason)
{
    QString text = QStringLiteral("Không ghi được tập tin \"%1\": ổ đĩa có thể đã đầy, hoặc không có quyền ghi vào thư mục này. "
                                  "Hãy giải phóng chỗ trống hoặc chọn nơi khác rồi thử lại; tập tin cũ (nếu có) vẫn giữ nguyên.")
                       .arg(QDir::toNativeSeparators(path));
    if (!reason.isEmpty())
        text += QStringLiteral(" (%1)").arg(reason);
    return text;
}

QString temporaryFor(const QString& path)
{
    const QFileInfo fi(path);
    return fi.dir().filePath(QStringLiteral(".~%1.%2.part").arg(fi.fileName()).arg(QCoreApplication::applicationPid()));
}

void write(const QString& path, const std::function<bool(const QString&)>& writeTo,
           const std::function<bool(const QByteArray&, qint64)>& complete)
{
    const QString temp = temporaryFor(path);
    QFile::remove(temp);
    bool ok = false;
    try {
        ok = writeTo(temp);
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
    if (ok) {
        QFile f(temp);
        ok = f.open(QIODevice::ReadOnly);
        if (ok && complete) {
            const qint64 size = f.size();
            f.seek(std::max<qint64>(0, size - 1024));
            ok = complete(f.readAll(), size);
        }
    }
    std::error_code ec;
    if (ok)
        std::filesystem::rename(std::filesystem::path(QFile::encodeName(temp).toStdString()),
                                std::filesystem::path(QFile::encodeName(path).toStdString()), ec);
    if (!ok || ec) {
        QFile::remove(temp);
        throw DataError(cannotWrite(path, ec ? QString::fromStdString(ec.message()) : QString()));
    }
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    write(path, [&bytes](const QString& temp) {
        QFile f(temp);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
            return false;
        f.close();
        return f.error() == QFileDevice::NoError && QFileInfo(temp).size() == bytes.size();
    });
}

bool endsPdf(const QByteArray& tail, qint64) { return tail.trimmed().endsWith("%%EOF"); }

bool endsZip(const QByteArray& tail, qint64 size)
{
    // The end-of-central-directory record: 22 bytes plus the comment.
    const int at = tail.lastIndexOf(QByteArray("PK\x05\x06", 4));
    return size >= 22 && at >= 0 && tail.size() - at >= 22;
}

bool endsPng(const QByteArray& tail, qint64) { return tail.endsWith(QByteArray("IEND\xAE\x42\x60\x82", 8)); }

bool endsJpeg(const QByteArray& tail, qint64) { return tail.endsWith(QByteArray("\xFF\xD9", 2)); }

}  // namespace wholefile
