#include "OdtPage.h"

#include <QList>
#include <QRect>
#include <QSizeF>
#include <QtEndian>
#include <zlib.h>

namespace rpt::odt {

namespace {
struct Entry {
    QByteArray name, data;
};

quint16 u16(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 u32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }

void put16(QByteArray& b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}
void put32(QByteArray& b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

bool inflateRaw(const QByteArray& in, qsizetype size, QByteArray& out)
{
    out.resize(size);
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = uInt(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int rc = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    return rc == Z_STREAM_END && z.total_out == uLong(size);
}

// The entries of a zip file, by its central directory.
bool readZip(const QByteArray& zip, QList<Entry>& entries)
{
    qsizetype end = zip.size() - 22;
    while (end >= 0 && u32(zip, end) != 0x06054b50)
        --end;
    if (end < 0)
        return false;
    const int count = u16(zip, end + 10);
    qsizetype at = u32(zip, end + 16);
    for (int i = 0; i < count; ++i) {
        if (at + 46 > zip.size() || u32(zip, at) != 0x02014b50)
            return false;
        const int method = u16(zip, at + 10);
        const quint32 packed = u32(zip, at + 20), size = u32(zip, at + 24);
        const int nameLen = u16(zip, at + 28), extra = u16(zip, at + 30), comment = u16(zip, at + 32);
        const qsizetype local = u32(zip, at + 42);
        Entry e;
        e.name = zip.mid(at + 46, nameLen);
        at += 46 + nameLen + extra + comment;
        if (local + 30 > zip.size() || u32(zip, local) != 0x04034b50)
            return false;
        const qsizetype data = local + 30 + u16(zip, local + 26) + u16(zip, local + 28);
        const QByteArray raw = zip.mid(data, packed);
        if (method == 0)
            e.data = raw;
        else if (method != 8 || !inflateRaw(raw, size, e.data))
            return false;
        entries << e;
    }
    return true;
}

// A zip of stored entries, in order (an OpenDocument file starts with its mimetype, stored).
QByteArray writeZip(const QList<Entry>& entries)
{
    QByteArray zip, directory;
    for (const Entry& e : entries) {
        const quint32 crc = crc32(0, reinterpret_cast<const Bytef*>(e.data.constData()), uInt(e.data.size()));
        const quint32 offset = quint32(zip.size());
        auto header = [&](QByteArray& b, bool central) {
            put32(b, central ? 0x02014b50 : 0x04034b50);
            if (central)
                put16(b, 20);  // made by
            put16(b, 20);      // needed to extract
            put16(b, 0);       // flags
            put16(b, 0);       // stored
            put16(b, 0);       // time
            put16(b, 0x21);    // date: 1980-01-01
            put32(b, crc);
            put32(b, quint32(e.data.size()));
            put32(b, quint32(e.data.size()));
            put16(b, quint16(e.name.size()));
            put16(b, 0);  // extra
            if (central) {
                put16(b, 0);  // comment
                put16(b, 0);  // disk
                put16(b, 0);  // internal attributes
                put32(b, 0);  // external attributes
                put32(b, offset);
            }
            b += e.name;
        };
        header(zip, false);
        zip += e.data;
        header(directory, true);
    }
    const quint32 start = quint32(zip.size());
    zip += directory;
    put32(zip, 0x06054b50);
    put16(zip, 0);
    put16(zip, 0);
    put16(zip, quint16(entries.size()));
    put16(zip, quint16(entries.size()));
    put32(zip, quint32(directory.size()));
    put32(zip, start);
    put16(zip, 0);
    return zip;
}

QByteArray mm(double v) { return QByteArray::number(v, 'f', 1) + "mm"; }
}  // namespace

QByteArray withPage(const QByteArray& odt, const QPageLayout& layout)
{
    QList<Entry> entries;
    if (!readZip(odt, entries) || entries.isEmpty() || entries.first().name != "mimetype")
        return {};
    QSizeF page = layout.pageSize().size(QPageSize::Millimeter);
    if (layout.orientation() == QPageLayout::Landscape)
        page.transpose();
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    const QByteArray styles =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document-styles xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
        "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" office:version=\"1.2\">\n"
        " <office:automatic-styles>\n"
        "  <style:page-layout style:name=\"pm1\">\n"
        "   <style:page-layout-properties fo:page-width=\"" + mm(page.width()) + "\" fo:page-height=\"" + mm(page.height()) +
        "\" style:print-orientation=\"" + (layout.orientation() == QPageLayout::Landscape ? "landscape" : "portrait") +
        "\" fo:margin-top=\"" + mm(m.top()) + "\" fo:margin-bottom=\"" + mm(m.bottom()) + "\" fo:margin-left=\"" + mm(m.left()) +
        "\" fo:margin-right=\"" + mm(m.right()) + "\"/>\n"
        "  </style:page-layout>\n"
        " </office:automatic-styles>\n"
        " <office:master-styles>\n"
        "  <style:master-page style:name=\"Standard\" style:page-layout-name=\"pm1\"/>\n"
        " </office:master-styles>\n"
        "</office:document-styles>\n";
    bool listed = false;
    for (Entry& e : entries) {
        if (e.name == "styles.xml")
            return {};  // a writer that makes its own: leave its file alone
        if (e.name == "META-INF/manifest.xml") {
            const qsizetype close = e.data.lastIndexOf("</manifest:manifest>");
            if (close < 0)
                return {};
            e.data.insert(close, " <manifest:file-entry manifest:media-type=\"text/xml\" manifest:full-path=\"styles.xml\"/>\n");
            listed = true;
        }
    }
    if (!listed)
        return {};
    entries << Entry{"styles.xml", styles};
    return writeZip(entries);
}

}  // namespace rpt::odt
