/*
 * Reads a report template file into a Template: page setup from the attributes of its <report>
 * tag, then a list of bands in written order. Template::load reads the file within a size bound
 * and hands the text to Template::parse. parse checks table nesting and pictures over the whole
 * text, reads the page attributes, then walks the body band by band. A Parser holds the text and
 * path, so every fault is thrown as Refusal naming its template line. Tags and attributes are
 * found with regular expressions.
 */
#include "ReportTemplate.h"

#include "Errors.h"
#include "ReportTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QRegularExpression>
#include <QSizeF>

namespace rpt {

QString missingTemplate(const QString& path)
{
    return ReportTexts::khongTimThay() + QDir::toNativeSeparators(path);
}

QString templateFault(const QString& path, int line, const QString& what)
{
    return ReportTexts::mauInCo().arg(QDir::toNativeSeparators(path)).arg(line).arg(what);
}

namespace {

struct Parser {
    const QString& text;
    const QString& path;

    int lineAt(qsizetype offset) const { return static_cast<int>(text.left(offset).count(u'\n')) + 1; }
    [[noreturn]] void fail(qsizetype offset, const QString& what) const
    {
        throw Refusal(templateFault(path, lineAt(offset), what));
    }

    // Offset of the matching close tag of name, searching from `from`.
    qsizetype closeOf(const QString& name, qsizetype from, qsizetype openAt) const
    {
        // Takes the first close tag after from, ignoring case. A missing one is reported at the
        // line of the open tag.
        const qsizetype at = text.indexOf(QStringLiteral("</") + name + u'>', from, Qt::CaseInsensitive);
        if (at < 0)
            fail(openAt, ReportTexts::theKhongCoTheDong().arg(name));
        return at;
    }
};

QString attr(const QString& attrs, const QString& name)
{
    // The value may be double-quoted, single-quoted or unquoted up to a space or >. An absent
    // attribute and an empty one both give an empty string, so callers treat them alike.
    const QRegularExpression re(QStringLiteral("\\b%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))").arg(name),
                                QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(attrs);
    if (!m.hasMatch())
        return {};
    for (int i = 1; i <= 3; ++i)
        if (m.capturedStart(i) >= 0)
            return m.captured(i);
    return {};
}

QString withoutAttrs(QString attrs, const QStringList& names)
{
    // Removes every occurrence of each named attribute and collapses spaces, so dataset and shade
    // do not reach the table's own attributes.
    for (const QString& n : names)
        attrs.remove(QRegularExpression(QStringLiteral("\\b%1\\s*=\\s*(?:\"[^\"]*\"|'[^']*'|[^\\s>]+)").arg(n),
                                        QRegularExpression::CaseInsensitiveOption));
    return attrs.simplified();
}

std::optional<double> mm(const QString& s)
{
    // A comma counts as the decimal point, so 2,5 is 2.5. Negative or unreadable text gives
    // nullopt.
    bool ok = false;
    const double v = QString(s).replace(u',', u'.').trimmed().toDouble(&ok);
    return ok && v >= 0 ? std::optional<double>(v) : std::nullopt;
}

QStringList rows(const Parser& p, const QString& body, qsizetype bodyAt)
{
    // The lazy .*? ends each row at its first </tr>. Only whitespace may stand between or after
    // rows; other text fails at its offset in the whole text (bodyAt + last), so the message names
    // the right line. An empty body gives no rows.
    static const QRegularExpression tr(QStringLiteral("<tr\\b[^>]*>.*?</tr>"),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::DotMatchesEverythingOption);
    QStringList out;
    qsizetype last = 0;
    for (auto it = tr.globalMatch(body); it.hasNext();) {
        const auto m = it.next();
        if (!body.mid(last, m.capturedStart() - last).trimmed().isEmpty())
            p.fail(bodyAt + last, ReportTexts::trongDaiBang());
        out << m.captured();
        last = m.capturedEnd();
    }
    if (!body.mid(last).trimmed().isEmpty())
        p.fail(bodyAt + last, ReportTexts::trongDaiBang());
    return out;
}

}  // namespace

QString allowedImage(const QString& templatePath, const QString& src)
{
    // The picture must be an existing regular file no larger than Limits::imageBytes, whose
    // canonical path, with symlinks and .. resolved, lies inside the template's folder. file: URLs
    // are read as local paths, and relative names resolve against that folder. A name leading out
    // of the folder gives an empty result.
    const QString folder = QFileInfo(templatePath).absoluteDir().canonicalPath();
    QString name = src;
    if (name.startsWith(QLatin1String("file:")))
        name = QUrl(name).toLocalFile();
    const QFileInfo fi(QDir(folder).filePath(name));
    const QString canonical = fi.canonicalFilePath();
    if (folder.isEmpty() || canonical.isEmpty() || !canonical.startsWith(folder + u'/') || !fi.isFile() ||
        fi.size() > Limits::imageBytes)
        return {};
    return canonical;
}

Template Template::load(const QString& path)
{
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Refusal(missingTemplate(path));
    // Reading at most one byte past the limit is enough to tell an oversized file. The message
    // states the limit in MiB.
    const QByteArray bytes = f.read(Limits::templateBytes + 1);
    if (bytes.size() > Limits::templateBytes)
        throw Refusal(templateFault(path, 1, ReportTexts::tapTinLon().arg(Limits::templateBytes / (1024 * 1024))));
    return parse(QString::fromUtf8(bytes), path);
}

namespace {
// Tables inside tables, the pictures it names: refused with their line before any layout.
void checkNestingAndImages(const Parser& p)
{
    // Scans the whole file, inside <report> or not. Depth rises at each <table and falls at each
    // </table, and an opening beyond Limits::tableNesting fails at its line.
    static const QRegularExpression tag(QStringLiteral("<(/?)table\\b|<img\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression src(QStringLiteral("\\bsrc\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"), QRegularExpression::CaseInsensitiveOption);
    int depth = 0;
    for (auto it = tag.globalMatch(p.text); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<img"), Qt::CaseInsensitive)) {
            const auto s = src.match(m.captured(0));
            const QString name = s.hasMatch() ? s.captured(1) + s.captured(2) : QString();
            const bool embedded = name.startsWith(QLatin1String("blob:")) || name.startsWith(QLatin1String("data:")) ||
                                  name.contains(u'[');  // filled from data at print time, checked then
            if (!name.isEmpty() && !embedded && allowedImage(p.path, name).isEmpty())
                p.fail(m.capturedStart(), ReportTexts::anhPhaiLa()
                                              .arg(name)
                                              .arg(Limits::imageBytes / (1024 * 1024)));
        } else if (m.captured(1).isEmpty()) {
            if (++depth > Limits::tableNesting)
                p.fail(m.capturedStart(), ReportTexts::bangLongNhau().arg(Limits::tableNesting));
        } else {
            --depth;
        }
    }
}
}  // namespace

Template Template::parse(const QString& text, const QString& path)
{
    Template t;
    t.path = path;
    Parser p{text, path};
    static const QRegularExpression reportOpen(QStringLiteral("<report\\b([^>]*)>"),
                                               QRegularExpression::CaseInsensitiveOption);
    const auto rm = reportOpen.match(text);
    if (!rm.hasMatch())
        p.fail(0, ReportTexts::thieuThe());
    const qsizetype bodyStart = rm.capturedEnd();
    const qsizetype bodyEnd = p.closeOf(QStringLiteral("report"), bodyStart, rm.capturedStart());
    const QString ra = rm.captured(1);
    // Runs before any page attribute is read, so a picture or nesting fault is reported even when
    // the page setup is also wrong.
    checkNestingAndImages(p);

    // Page setup.
    const QString page = attr(ra, QStringLiteral("page")).toLower();
    // No page attribute means A4. custom needs width and height in millimetres, each from 20 to
    // Limits::pageMm; height="auto" makes a roll laid out on a page Limits::pageMm tall.
    if (page.isEmpty() || page == QLatin1String("a4"))
        t.pageSize = QPageSize(QPageSize::A4);
    else if (page == QLatin1String("a5"))
        t.pageSize = QPageSize(QPageSize::A5);
    else if (page == QLatin1String("letter"))
        t.pageSize = QPageSize(QPageSize::Letter);
    else if (page == QLatin1String("custom")) {
        t.roll = attr(ra, QStringLiteral("height")).trimmed().toLower() == QLatin1String("auto");
        const auto w = mm(attr(ra, QStringLiteral("width")));
        const auto h = t.roll ? std::optional<double>(Limits::pageMm) : mm(attr(ra, QStringLiteral("height")));
        if (!w || !h || *w < 20 || *h < 20)
            p.fail(rm.capturedStart(), ReportTexts::khoGiayCustom());
        if (*w > Limits::pageMm || *h > Limits::pageMm)
            p.fail(rm.capturedStart(), ReportTexts::khoGiayLon().arg(Limits::pageMm));
        t.pageSize = QPageSize(QSizeF(*w, *h), QPageSize::Millimeter, QStringLiteral("Custom"), QPageSize::ExactMatch);
    } else {
        p.fail(rm.capturedStart(), ReportTexts::khoGiayKhong().arg(page));
    }
    const QString orientation = attr(ra, QStringLiteral("orientation")).toLower();
    if (orientation == QLatin1String("landscape"))
        t.orientation = QPageLayout::Landscape;
    else if (!orientation.isEmpty() && orientation != QLatin1String("portrait"))
        p.fail(rm.capturedStart(), ReportTexts::huongGiayKhong().arg(orientation));
    if (const QString margins = attr(ra, QStringLiteral("margins")); !margins.isEmpty()) {
        // Split on spaces or ';'. One value sets all four sides; four are taken as left, top,
        // right, bottom in QMarginsF order; two or three fail. 10;15;10;15 gives 10 left and right
        // and 15 top and bottom.
        const QStringList parts = margins.split(QRegularExpression(QStringLiteral("\\s+|;")), Qt::SkipEmptyParts);
        QList<double> v;
        for (const QString& s : parts) {
            const auto m = mm(s);
            if (!m)
                p.fail(rm.capturedStart(), ReportTexts::leKhongPhai().arg(s));
            if (*m > Limits::marginMm)
                p.fail(rm.capturedStart(), ReportTexts::leMmLon().arg(s).arg(Limits::marginMm));
            v << *m;
        }
        if (v.size() == 1)
            t.marginsMm = QMarginsF(v[0], v[0], v[0], v[0]);
        else if (v.size() == 4)
            t.marginsMm = QMarginsF(v[0], v[1], v[2], v[3]);
        else
            p.fail(rm.capturedStart(), ReportTexts::marginsCan1());
    }
    if (const QString font = attr(ra, QStringLiteral("font")); !font.isEmpty())
        t.fontFamily = font;
    if (const QString size = attr(ra, QStringLiteral("size")); !size.isEmpty()) {
        // Read with mm(), so 10,5 is accepted. The point size must lie from 4 to 72.
        const auto s = mm(size);
        if (!s || *s < 4 || *s > 72)
            p.fail(rm.capturedStart(), ReportTexts::coChuKhong().arg(size));
        t.fontSize = *s;
    }

    // Bands, in order.
    static const QRegularExpression bandOpen(
        QStringLiteral("<(pageheader|pagefooter|title|band|summary|table)\\b([^>]*)>"),
        QRegularExpression::CaseInsensitiveOption);
    // Walks the body from one band tag to the next. Only whitespace and <!-- --> comments may lie
    // between bands; other text fails, quoted by its first 40 characters.
    qsizetype pos = bodyStart;
    while (pos < bodyEnd) {
        const auto m = bandOpen.match(text, pos);
        const qsizetype next = m.hasMatch() && m.capturedStart() < bodyEnd ? m.capturedStart() : bodyEnd;
        QString between = text.mid(pos, next - pos);
        between.remove(QRegularExpression(QStringLiteral("<!--.*?-->"), QRegularExpression::DotMatchesEverythingOption));
        if (!between.trimmed().isEmpty())
            p.fail(pos + (between.size() - between.trimmed().size() > 0 ? 0 : 0),
                   ReportTexts::noiDungNam().arg(between.trimmed().left(40)));
        if (next == bodyEnd)
            break;
        const QString name = m.captured(1).toLower();
        const qsizetype contentStart = m.capturedEnd();
        const int line = p.lineAt(m.capturedStart());
        // Checked before a band is added, so at most Limits::bands are kept. A page header or
        // footer is not added to bands.
        if (t.bands.size() >= Limits::bands)
            p.fail(m.capturedStart(), ReportTexts::quaDai().arg(Limits::bands));
        if (name == QLatin1String("table")) {
            Band b;
            b.kind = Band::Kind::Table;
            b.line = line;
            // A table requires a dataset attribute. shade is kept apart, and the remaining
            // attributes pass to the table as written.
            b.dataset = attr(m.captured(2), QStringLiteral("dataset"));
            if (b.dataset.isEmpty())
                p.fail(m.capturedStart(), ReportTexts::bangCanThuoc());
            b.shade = attr(m.captured(2), QStringLiteral("shade"));
            b.tableAttrs = withoutAttrs(m.captured(2), {QStringLiteral("dataset"), QStringLiteral("shade")});
            static const QRegularExpression inner(QStringLiteral("<(columnheader|data|footer)>"),
                                                  QRegularExpression::CaseInsensitiveOption);
            qsizetype ip = contentStart;
            qsizetype tableEnd = -1;
            bool hasData = false;
            // Inside a table only whitespace and the <columnheader>, <data> and <footer> sections,
            // without attributes and in any order, may appear. A section given twice replaces the
            // earlier one. Each step looks for the next section and the first </table> after ip.
            while (true) {
                const auto im = inner.match(text, ip);
                const qsizetype close = text.indexOf(QStringLiteral("</table>"), ip, Qt::CaseInsensitive);
                if (close < 0)
                    p.fail(m.capturedStart(), ReportTexts::theKhongCoTheDong2());
                if (!im.hasMatch() || im.capturedStart() > close) {
                    if (!text.mid(ip, close - ip).trimmed().isEmpty())
                        p.fail(ip, ReportTexts::trongBangChi());
                    tableEnd = close;
                    break;
                }
                if (!text.mid(ip, im.capturedStart() - ip).trimmed().isEmpty())
                    p.fail(ip, ReportTexts::trongBangChi());
                const QString inName = im.captured(1).toLower();
                const qsizetype innerClose = p.closeOf(inName, im.capturedEnd(), im.capturedStart());
                const QString body = text.mid(im.capturedEnd(), innerClose - im.capturedEnd());
                const QStringList r = rows(p, body, im.capturedEnd());
                if (inName == QLatin1String("columnheader"))
                    b.headerRows = r;
                else if (inName == QLatin1String("data")) {
                    b.dataRows = r;
                    b.dataLine = p.lineAt(im.capturedStart());
                    hasData = true;
                } else
                    b.footerRows = r;
                // Skips past </name>: the name plus the three characters of </ and >.
                ip = innerClose + inName.size() + 3;
            }
            // A table needs a <data> section holding at least one <tr> row.
            if (!hasData || b.dataRows.isEmpty())
                p.fail(m.capturedStart(), ReportTexts::bangCanDai());
            t.bands << b;
            // 8 is the length of </table>.
            pos = tableEnd + 8;
            continue;
        }
        // title, band and summary all become Html bands in written order, without keeping the tag
        // name. A second pageheader or pagefooter replaces the first.
        const qsizetype close = p.closeOf(name, contentStart, m.capturedStart());
        const QString html = text.mid(contentStart, close - contentStart);
        if (name == QLatin1String("pageheader")) {
            t.pageHeader = html;
            t.pageHeaderLine = line;
        } else if (name == QLatin1String("pagefooter")) {
            t.pageFooter = html;
            t.pageFooterLine = line;
        } else {
            Band b;
            b.kind = Band::Kind::Html;
            b.line = line;
            b.html = html;
            t.bands << b;
        }
        pos = close + name.size() + 3;
    }
    return t;
}

QPageLayout Template::pageLayout() const
{
    // Margins are kept in millimetres, so the layout is built in that unit.
    return QPageLayout(pageSize, orientation, marginsMm, QPageLayout::Millimeter);
}

}  // namespace rpt
