#include "OdtPage.h"

#include "Zip.h"

#include <QList>
#include <QRect>
#include <QSizeF>

namespace rpt::odt {

namespace {
using zipfile::Entry;

QByteArray mm(double v) { return QByteArray::number(v, 'f', 1) + "mm"; }
}  // namespace

QByteArray withPage(const QByteArray& odt, const QPageLayout& layout)
{
    QList<Entry> entries;
    if (!zipfile::read(odt, entries) || entries.isEmpty() || entries.first().name != "mimetype")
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
    return zipfile::write(entries);
}

}  // namespace rpt::odt
