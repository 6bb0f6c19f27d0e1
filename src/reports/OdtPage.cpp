/*
 * Post-processes an OpenDocument text file made by Qt's writer. withPage opens the zip, rewrites
 * content.xml through mendTables, adds a styles.xml that holds the page layout (and a default
 * paragraph style when a font is given), lists it in the manifest and zips the entries again.
 * mendTables edits the XML as plain text in three passes: percent column widths become lengths and
 * relative widths, table widths become the body width, and each table's first rows are wrapped as
 * its header rows. headerRows reads the per-table counts from the QTextDocument the file was
 * written from; the third pass uses them in the order of the tables' opening tags, so both must
 * see the tables in the same order.
 */
#include "OdtPage.h"

#include "Zip.h"

#include <QList>
#include <QRect>
#include <QRegularExpression>
#include <QSizeF>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace rpt::odt {

namespace {
using zipfile::Entry;

// Lengths are written with one decimal in millimetres, e.g. 170 gives "170.0mm".
QByteArray mm(double v) { return QByteArray::number(v, 'f', 1) + "mm"; }

// Depth first: a table's count comes before the counts of tables nested in its cells, the same
// order in which mendTables numbers the opening tags.
void collectHeaderRows(QTextFrame* frame, QList<int>& out)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        QTextFrame* child = it.currentFrame();
        // A plain block has no frame, and only frames can be or hold tables.
        if (!child)
            continue;
        if (auto* table = qobject_cast<QTextTable*>(child))
            out << table->format().headerRowCount();
        collectHeaderRows(child, out);
    }
}
}  // namespace

QList<int> headerRows(const QTextDocument& doc)
{
    QList<int> out;
    collectHeaderRows(doc.rootFrame(), out);
    return out;
}

QByteArray mendTables(const QByteArray& content, double bodyWidthMm, const QList<int>& headerRows)
{
    QString xml = QString::fromUtf8(content);
    // Column widths as shares of the table, the only form word processors read as such.
    // (with the length of that share of the page, which some of them read instead).
    static const QRegularExpression percentWidth(QStringLiteral("style:column-width=\"([0-9.]+)%\""));
    // First pass: the text between matches is copied unchanged and each match is replaced. E.g. a
    // 170mm body and "25%" give style:column-width="42.5mm" style:rel-column-width="2500*".
    QString widths;
    qsizetype at = 0;
    for (auto it = percentWidth.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        const double share = m.captured(1).toDouble();
        widths += xml.mid(at, m.capturedStart() - at) +
                  QStringLiteral("style:column-width=\"%1\" style:rel-column-width=\"%2*\"")
                      .arg(QString::fromLatin1(mm(bodyWidthMm * share / 100)))
                      .arg(qRound(share * 100));
        at = m.capturedEnd();
    }
    xml = widths + xml.mid(at);
    // Every table of ours is as wide as what holds it.
    static const QRegularExpression tableWidth(QStringLiteral("(<style:table-properties[^>]*?) style:width=\"[^\"]*\""));
    // Any table-properties element with a width gets the body width; the captured prefix keeps its
    // other attributes.
    xml.replace(tableWidth, QStringLiteral("\\1 style:width=\"%1\" table:align=\"margins\"").arg(QString::fromLatin1(mm(bodyWidthMm))));
    // The head of each table in <table:table-header-rows>, counted at the table's own level.
    static const QRegularExpression tag(QStringLiteral("<(/?)table:table(-row)?[ >]"));
    // One entry per open table, innermost last: the head rows not yet closed, and whether a
    // <table:table-header-rows> is open for that table.
    struct Open {
        int headLeft;
        bool inHead;
    };
    QList<Open> stack;
    int tableNo = 0;
    QString out;
    // The extra room is for one opening and one closing header tag per table.
    out.reserve(xml.size() + 64 * headerRows.size());
    qsizetype copied = 0;
    for (auto it = tag.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        const bool closing = !m.captured(1).isEmpty(), row = !m.captured(2).isEmpty();
        const qsizetype at = m.capturedStart();
        // Each opening table tag takes the next count in order; value() gives 0 past the list's
        // end, so such a table gets no head.
        if (!row && !closing) {
            stack.append({headerRows.value(tableNo++), false});
        } else if (!row && closing) {
            if (!stack.isEmpty() && stack.last().inHead) {  // a table of fewer rows than its head
                out += xml.mid(copied, at - copied) + QStringLiteral("</table:table-header-rows>");
                copied = at;
            }
            if (!stack.isEmpty())
                stack.removeLast();
        } else if (row && !closing && !stack.isEmpty() && stack.last().headLeft > 0 && !stack.last().inHead) {
            out += xml.mid(copied, at - copied) + QStringLiteral("<table:table-header-rows>");
            copied = at;
            stack.last().inHead = true;
        } else if (row && closing && !stack.isEmpty() && stack.last().inHead && --stack.last().headLeft == 0) {
            const qsizetype end = xml.indexOf(u'>', at) + 1;
            out += xml.mid(copied, end - copied) + QStringLiteral("</table:table-header-rows>");
            copied = end;
            stack.last().inHead = false;
        }
    }
    // The text after the last insertion.
    out += xml.mid(copied);
    return out.toUtf8();
}

QByteArray withPage(const QByteArray& odt, const QPageLayout& layout, const QList<int>& headerRows, const QFont& font)
{
    QList<Entry> entries;
    // An ODF package keeps "mimetype" as its first entry; any other zip is left as it is.
    if (!zipfile::read(odt, entries) || entries.isEmpty() || entries.first().name != "mimetype")
        return {};
    // QPageSize gives the portrait size, so a landscape page swaps it here: 210×297 becomes
    // 297×210.
    QSizeF page = layout.pageSize().size(QPageSize::Millimeter);
    if (layout.orientation() == QPageLayout::Landscape)
        page.transpose();
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    // The default paragraph style is only written when the font names a family. It sets zero
    // paragraph margins and the family (escaped for the attribute) and point size. Page layout pm1
    // is tied to the "Standard" master page.
    const QByteArray styles =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document-styles xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
        "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" office:version=\"1.2\">\n" +
        (font.family().isEmpty() ? QByteArray()
                                 : " <office:styles>\n"
                                   "  <style:default-style style:family=\"paragraph\">\n"
                                   "   <style:paragraph-properties fo:margin-top=\"0mm\" fo:margin-bottom=\"0mm\"/>\n"
                                   "   <style:text-properties fo:font-family=\"" + font.family().toHtmlEscaped().toUtf8() +
                                       "\" fo:font-size=\"" + QByteArray::number(font.pointSizeF()) + "pt\"/>\n"
                                   "  </style:default-style>\n"
                                   " </office:styles>\n") +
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
        // The body width is the page's width inside its side margins, e.g. 210 − 20 − 20 = 170mm.
        if (e.name == "content.xml")
            e.data = mendTables(e.data, page.width() - m.left() - m.right(), headerRows);
        if (e.name == "styles.xml")
            return {};  // a writer that makes its own: leave its file alone
        // The added styles.xml must be listed in the manifest before its closing tag. A manifest
        // without that tag, or no manifest at all, leaves the file unmended.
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
    // Appended after every other entry, so mimetype stays first.
    entries << Entry{"styles.xml", styles};
    return zipfile::write(entries);
}

}  // namespace rpt::odt
