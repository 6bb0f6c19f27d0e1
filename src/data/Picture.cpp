/*
 * Reads a whole picture file into memory and returns its bytes unchanged, but only when Qt's image
 * reader, given those same bytes from a memory buffer, names one of the four accepted formats and
 * can decode the image.
 */
#include "Picture.h"

#include "CommonTexts.h"
#include "DataTexts.h"
#include "Errors.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

QByteArray readPicture(const QString& path)
{
    // These are compared with the reader's format name in lower case. The format is found from the
    // bytes, since the buffer has no file name, so the file's extension plays no part.
    static const QStringList accepted{QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("png")};
    const QString name = QFileInfo(path).fileName();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Refusal(CommonTexts::khongMoDuocTapTin().arg(name));
    const QByteArray bytes = f.readAll();
    QBuffer buf;
    buf.setData(bytes);
    QImageReader reader(&buf);
    const QString format = QString::fromLatin1(reader.format()).toLower();
    // Both tests must pass. A file whose bytes start like a PNG but fail to decode is refused too.
    if (!accepted.contains(format) || reader.read().isNull())
        throw Refusal(DataTexts::tapTinKhongPhaiLa().arg(name));
    return bytes;
}
