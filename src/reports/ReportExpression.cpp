/*
 * Parses the bracket expressions of a template and formats the values they print.
 * Expression::parse does three things: it splits off a "; blank-if-zero" option, recognises an
 * aggregate, a ds."Field" reference or a bare name, and keeps what follows as the format text.
 * formatValue and excelFormat later read that text through parsedFormat, which turns it once per
 * thread into a ParsedFormat and caches it; the format may be a Delphi %W.Dn, a #,##0.## picture
 * or a date pattern. groupedFixed writes numbers by reshaping fmt::number's "1.234,5" output to
 * the decimals asked for.
 */
#include "ReportExpression.h"

#include "Formats.h"
#include "ReportTemplate.h"
#include "ReportTexts.h"

#include <QRegularExpression>
#include <cmath>

namespace rpt {

namespace {
// ds."Field" at the start of text; returns the length consumed.
int parseFieldRef(const QString& text, QString& ds, QString& field)
{
    // Anchored at the start and not at the end: for ds."Amount" #,##0 it takes ds and Amount and
    // returns 11, the length of ds."Amount", so the caller reads the format from what follows.
    static const QRegularExpression re(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)\\.\"([^\"]+)\""));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return 0;
    ds = m.captured(1);
    field = m.captured(2);
    return static_cast<int>(m.capturedLength());
}

bool isNumberFormat(const QString& f)
{
    // Pictures of zeros only, such as 0, 0.00 or 0,0#. These, a leading % or any # make a number
    // format; anything else, such as dd/MM/yyyy, is read as a date.
    static const QRegularExpression zeros(QStringLiteral("^0+([.,]0*#*)?$"));
    return !f.isEmpty() && (f.startsWith(u'%') || f.contains(u'#') || zeros.match(f).hasMatch());
}

// A format as read once: a book formats every cell of its thousands of rows with one of a
// few formats.
struct ParsedFormat {
    bool number = false;
    QChar kind;  // of a Delphi format (%W.Dn, %d, %g), else null: a picture (#,##0.##)
    int decimals = 0;
    bool group = false;
    int fixed = 0, optional = 0;  // a picture's decimals: 0s and #s
    bool dayMonthYear = false;    // dd/MM/yyyy, the books' date
    QString dateFormat;
};

QString qtDateFormat(QString f)
{
    // Delphi writes months "mm" and minutes "nn"; a format without a time has no minutes.
    if (!f.contains(u':'))
        f.replace(u'm', u'M');
    else
        f.replace(QStringLiteral("nn"), QStringLiteral("mm"));
    return f;
}

const ParsedFormat& parsedFormat(const QString& f)
{
    // One cache per thread, needing no lock. The returned reference points into it, so callers use
    // it before calling again, because a clear or an insert may move the entries.
    thread_local QHash<QString, ParsedFormat> known;
    auto it = known.constFind(f);
    if (it != known.cend())
        return *it;
    if (known.size() > 256)
        known.clear();  // formats come from templates: a few; bounded all the same
    ParsedFormat pf;
    pf.number = isNumberFormat(f);
    static const QRegularExpression delphi(QStringLiteral("^%(\\d*)(?:\\.(\\d+))?([nfdgm])$"));
    if (const auto m = delphi.match(f); m.hasMatch()) {
        pf.kind = m.captured(3)[0];
        // %.0n gives kind n with 0 decimals, and %n without decimals gets 2. %g gets -1, which
        // both readers pass over since they handle g apart.
        pf.decimals = m.captured(2).isEmpty() ? (pf.kind == u'g' ? -1 : 2) : m.captured(2).toInt();
        pf.group = pf.kind == u'n' || pf.kind == u'm';
    } else {
        // Picture style: #,##0  #,##0.00  #,##0.##  0.00
        pf.group = f.contains(u',') && (f.indexOf(u',') < f.indexOf(u'.') || !f.contains(u'.'));
        const qsizetype dot = f.lastIndexOf(u'.');
        if (dot >= 0 && dot > f.lastIndexOf(u',')) {
            for (const QChar c : f.mid(dot + 1)) {
                if (c == u'0')
                    ++pf.fixed;
                else if (c == u'#')
                    ++pf.optional;
            }
        }
    }
    // Worked out for every format, numbers included. dd/mm/yyyy also becomes dd/MM/yyyy and so
    // takes the fmt::date path.
    pf.dateFormat = qtDateFormat(f);
    pf.dayMonthYear = pf.dateFormat == QLatin1String("dd/MM/yyyy");
    return *known.insert(f, pf);
}

QString groupedFixed(double v, int decimals, bool group)
{
    // Whole amounts are rounded half to even, like every amount of the books.
    const QString s = fmt::number(decimals == 0 ? fmt::roundHalfEven(v) : v, decimals);  // "1.234,5" with trailing zeros dropped
    // Example: 1234.5 with 2 decimals and grouping. fmt::number gives 1.234,5, and padding the
    // fraction to 50 gives 1.234,50; without grouping the dots are removed, giving 1234,50.
    QString intPart = s, frac;
    if (const int comma = s.indexOf(u','); comma >= 0) {
        intPart = s.left(comma);
        frac = s.mid(comma + 1);
    }
    while (frac.size() < decimals)
        frac += u'0';
    if (!group)
        intPart.remove(u'.');
    return decimals > 0 ? intPart + u',' + frac : intPart;
}

QString formatNumber(double v, const ParsedFormat& f)
{
    // Delphi style: %W.Dn (grouped), %W.Df (plain), %d, %g.
    if (!f.kind.isNull()) {
        if (f.kind == u'g')
            return fmt::general(v);
        if (f.kind == u'd')
            return groupedFixed(fmt::roundHalfEven(v), 0, false);
        return groupedFixed(v, f.decimals, f.group);
    }
    // A picture is first printed with all its 0 and # places, then trailing zeros are cut back to
    // the 0 places. With #,##0.##, 1234.5 goes from 1.234,50 to 1.234,5; 1234 goes from 1.234,00
    // to 1.234, losing both zeros and then the comma.
    QString s = groupedFixed(v, f.fixed + f.optional, f.group);
    if (f.optional > 0) {
        qsizetype keep = s.size();
        const qsizetype comma = s.indexOf(u',');
        while (keep > comma + 1 + f.fixed && s[keep - 1] == u'0')
            --keep;
        if (keep == comma + 1)
            --keep;  // no decimals left: no comma either
        s.truncate(keep);
    }
    return s;
}

bool looksLikeDbDate(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}( \\d{2}:\\d{2}:\\d{2})?$"));
    return re.match(s).hasMatch();
}
}  // namespace

std::optional<Expression> Expression::parse(const QString& text, QString* error)
{
    Expression e;
    QString body = text.trimmed();
    // Options after ';'
    if (const int semi = body.indexOf(u';'); semi >= 0) {
        QString opt = body.mid(semi + 1).trimmed();
        body = body.left(semi).trimmed();
        static const QRegularExpression blank(QStringLiteral("^blank-if-zero(?:\\s+(.+))?$"),
                                              QRegularExpression::CaseInsensitiveOption);
        const auto m = blank.match(opt);
        if (!m.hasMatch()) {
            *error = ReportTexts::tuyChonKhong().arg(opt);
            return std::nullopt;
        }
        e.blankIfZero = true;
        if (!m.captured(1).isEmpty() &&
            parseFieldRef(m.captured(1).trimmed(), e.blankIfZeroDataset, e.blankIfZeroField) == 0) {
            *error = ReportTexts::sauBlankIf();
            return std::nullopt;
        }
    }
    if (body.isEmpty()) {
        *error = ReportTexts::bieuThucRong();
        return std::nullopt;
    }
    // Tried before a field reference or a bare name and anchored only at the start, so the rest is
    // the format. COUNT(ds) may omit the field, while the other functions fail without one.
    static const QRegularExpression agg(QStringLiteral("^(SUM|COUNT|AVG|MIN|MAX)\\s*\\(\\s*([A-Za-z_][A-Za-z0-9_]*)"
                                                       "(?:\\.\"([^\"]+)\")?\\s*\\)"),
                                        QRegularExpression::CaseInsensitiveOption);
    int used = 0;
    if (const auto m = agg.match(body); m.hasMatch()) {
        e.kind = Kind::Aggregate;
        e.name = m.captured(1).toUpper();
        e.dataset = m.captured(2);
        e.field = m.captured(3);
        if (e.field.isEmpty() && e.name != QLatin1String("COUNT")) {
            *error = ReportTexts::canMotTruong().arg(e.name);
            return std::nullopt;
        }
        used = static_cast<int>(m.capturedLength());
    } else if ((used = parseFieldRef(body, e.dataset, e.field)) > 0) {
        e.kind = Kind::Field;
    } else {
        // A bare name ends at the first space, so [TOTAL #,##0] is the variable TOTAL with the
        // format #,##0. A quote in it means a broken field reference.
        const int space = body.indexOf(u' ');
        e.name = space < 0 ? body : body.left(space);
        used = static_cast<int>(e.name.size());
        if (e.name.contains(u'"')) {
            *error = ReportTexts::tenTruongPhai();
            return std::nullopt;
        }
        if (e.name.compare(QLatin1String("Line#"), Qt::CaseInsensitive) == 0)
            e.kind = Kind::Line;
        else if (e.name.compare(QLatin1String("Page#"), Qt::CaseInsensitive) == 0)
            e.kind = Kind::Page;
        else if (e.name.compare(QLatin1String("TotalPages#"), Qt::CaseInsensitive) == 0)
            e.kind = Kind::TotalPages;
        else
            e.kind = Kind::Variable;
    }
    e.format = body.mid(used).trimmed();
    if (e.format.size() > Limits::formatChars) {
        *error = ReportTexts::dinhDangDai().arg(Limits::formatChars);
        return std::nullopt;
    }
    // A number with more decimals than any amount has would take the layout forever.
    static const QRegularExpression decimals(QStringLiteral("^%\\d*\\.(\\d+)[nfdgm]$"));
    // Counting digits first refuses %.100n outright, along with any digit string too long for
    // toInt, which returns 0 when it fails.
    if (const auto m = decimals.match(e.format); m.hasMatch() && (m.captured(1).size() > 2 || m.captured(1).toInt() > Limits::decimals)) {
        *error = ReportTexts::quaNhieuSoLe().arg(Limits::decimals);
        return std::nullopt;
    }
    e.numeric = isNumberFormat(e.format);
    return e;
}

bool Expression::numericFormat() const { return numeric; }

std::optional<double> asNumber(const QVariant& value, bool textToo)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return value.toDouble();
    case QMetaType::QString: {
        if (!textToo)
            return std::nullopt;
        bool ok = false;
        const double d = value.toString().trimmed().toDouble(&ok);
        if (ok)
            return d;
        return fmt::parseNumber(value.toString());
    }
    default:
        return std::nullopt;
    }
}

bool isZero(const QVariant& value)
{
    // Null, any numeric 0 (numeric text included) and blank text are zero. Text that is no number
    // is not zero.
    if (value.isNull())
        return true;
    if (const auto n = asNumber(value, true))
        return *n == 0;
    return value.toString().trimmed().isEmpty();
}

QString formatValue(const QVariant& value, const QString& format)
{
    if (value.isNull())
        return QString();
    // Without a format, numbers (but not numeric text) print in fmt::general form, and booleans
    // print as 1 or 0. A database date prints as a date alone when its time is midnight, and as
    // date and time otherwise.
    if (format.isEmpty()) {
        if (const auto n = asNumber(value))
            return value.typeId() == QMetaType::Bool ? QString::number(value.toInt()) : fmt::general(*n);
        const QString s = value.toString();
        if (looksLikeDbDate(s)) {
            const QDateTime dt = fmt::dateTimeFromDb(s);
            return dt.time() == QTime(0, 0) ? fmt::date(dt.date()) : fmt::dateTime(dt);
        }
        return s;
    }
    const ParsedFormat& pf = parsedFormat(format);
    // A number format given a value that is no number prints the value's text unchanged. Any other
    // format is taken as a date pattern, and a value that is no date also prints as text.
    if (pf.number) {
        const auto n = asNumber(value, true);
        return n ? formatNumber(*n, pf) : value.toString();
    }
    const QDateTime dt = fmt::dateTimeFromDb(value);
    if (!dt.isValid())
        return value.toString();
    return pf.dayMonthYear ? fmt::date(dt.date()) : dt.toString(pf.dateFormat);
}

QString excelFormat(const QString& format)
{
    // %2.0n becomes #,##0, %.2f becomes 0.00 and %d becomes 0. Pictures pass as written, and date
    // or empty formats fall to General.
    const ParsedFormat& pf = parsedFormat(format);
    if (!pf.kind.isNull()) {
        if (pf.kind == u'g')
            return QStringLiteral("General");
        const int decimals = pf.kind == u'd' ? 0 : pf.decimals;
        QString f = pf.group ? QStringLiteral("#,##0") : QStringLiteral("0");
        if (decimals > 0)
            f += u'.' + QString(decimals, u'0');
        return f;
    }
    return pf.number ? format : QStringLiteral("General");
}

}  // namespace rpt

namespace rpt {
QString htmlToPlain(const QString& html)
{
    // &amp; is decoded last so that &amp;lt; ends as &lt; rather than <. Each line's whitespace is
    // collapsed and empty lines are dropped, so <p>A</p><p></p><p>B</p> gives A and B on two
    // lines.
    static const QRegularExpression br(QStringLiteral("<br\\s*/?>|</p>|</div>|</tr>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString s = html;
    s.replace(br, QStringLiteral("\n"));
    s.remove(tag);
    s.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    s.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    s.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    s.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    s.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    QStringList lines = s.split(u'\n');
    for (QString& l : lines)
        l = l.simplified();
    lines.removeAll(QString());
    return lines.join(u'\n');
}
}  // namespace rpt
