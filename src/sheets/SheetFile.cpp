/*
 * Turns an outside spreadsheet's bytes into rows of QVariant cells. open checks that the path is a
 * regular file within the size limit and hands its bytes to fromBytes. fromBytes either keeps the
 * bytes whole as one CSV sheet, or unzips them and reads, in order, the workbook's relationships,
 * its sheet list, its shared strings and its cell styles. Each worksheet's XML is kept unparsed
 * until rows(index) asks for it. xmlRows then resolves shared-string indexes and date styles, or
 * csvRows splits the text, and rows trims what either returns.
 */
#include "SheetFile.h"

#include "Errors.h"
#include "Formats.h"
#include "SheetTexts.h"
#include "Zip.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <functional>

namespace sheetfile {

namespace {

// The cell reference's column ("AB12" → 27, from 0); -1 when there is none.
int columnOf(QStringView ref)
{
    int col = 0, letters = 0;
    for (QChar c : ref) {
        if (c >= u'A' && c <= u'Z') {
            col = col * 26 + (c.unicode() - u'A' + 1);
            // A reference with more than three letters lies past any column a sheet can name. It
            // returns -2 to tell it from the no-letters case, and xmlRows turns it into the
            // too-many-columns refusal.
            if (++letters > 3)
                return -2;
        } else
            break;
    }
    // Only upper-case letters count, and reading stops at the first other character. So "12" or
    // "a1" gives -1, and the cell takes the next column in its row.
    return letters ? col - 1 : -1;
}

// A number format that shows a date: the built-in ones, or a code with days or years once
// its quoted texts, escapes and bracketed parts ([Red], [$-42A]) are left out.
bool isDateFormat(int id, const QString& code)
{
    // Format ids in these ranges count as dates even when styles.xml gives no code for them.
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return true;
    if (code.isEmpty())
        return false;
    QString bare;
    bool quoted = false, bracket = false;
    // Example: the code "[Red]dd/mm/yyyy" leaves "dd/mm/yyyy" and is a date, and "0.00" is not. A
    // code whose only d sits inside a quoted word is not a date either.
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (quoted) {
            quoted = c != u'"';
        } else if (bracket) {
            bracket = c != u']';
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u'[') {
            bracket = true;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;  // the next character is shown as it is
        } else {
            bare += c.toLower();
        }
    }
    // Months and minutes share m, so a code such as "h:mm" or "mm" alone stays a number; only d or
    // y decide.
    return bare.contains(u'd') || bare.contains(u'y');
}

QDate fromSerial(double serial, bool date1904)
{
    if (serial < 0 || serial > 2958465)  // beyond 31/12/9999
        return {};
    const qint64 days = qint64(serial);
    if (date1904)
        return QDate(1904, 1, 1).addDays(days);
    // The 1900 system counts a 29/02/1900 that never was: from 01/03/1900 on, one day less.
    if (days >= 61)
        return QDate(1899, 12, 30).addDays(days);
    // Worked: serial 61 gives 30/12/1899 + 61 = 01/03/1900, and serial 59 gives 31/12/1899 + 59 =
    // 28/02/1900. The non-existent serial 60 is also shown as 28/02/1900, and serial 1 is
    // 01/01/1900.
    if (days == 60)
        return QDate(1900, 2, 28);
    return QDate(1899, 12, 31).addDays(days);
}

[[noreturn]] void damaged() { throw Refusal(SheetTexts::tepHong()); }

// A reader that refuses a document type declaration: a workbook never has one, and its
// entities are the way to make a small file expand.
void checkToken(const QXmlStreamReader& xml)
{
    if (xml.tokenType() == QXmlStreamReader::DTD)
        damaged();
}

// The text of an element holding <t> parts (a shared string, an inline string), its
// phonetic runs left out.
QString stringItem(QXmlStreamReader& xml, int maxLength)
{
    QString s;
    // endName is the element the reader stands on when this is called (si or is). The loop stops
    // at that element's matching end tag.
    const QString endName = xml.name().toString();
    int phonetic = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        checkToken(xml);
        if (xml.isStartElement()) {
            // phonetic counts the rPh elements still open, so a <t> nested in a phonetic run adds
            // nothing to the text.
            if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (xml.name() == QLatin1String("t") && !phonetic) {
                s += xml.readElementText(QXmlStreamReader::IncludeChildElements);
                // Rich text arrives as several <t> runs, so the length limit is checked on the
                // joined text after each run.
                if (s.size() > maxLength)
                    throw Refusal(SheetTexts::oQuaDai().arg(maxLength));
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
            else if (xml.name() == endName)
                break;
        }
    }
    return s;
}

QString attr(const QXmlStreamReader& xml, const char* name) { return xml.attributes().value(QLatin1String(name)).toString(); }

// Calls `start` at each element of a part as it opens (and `end` as it closes); a part that is
// absent has none. Refusal for a damaged part or one with a document type declaration.
void eachElement(const QByteArray& part, const std::function<void(QXmlStreamReader&)>& start,
                 const std::function<void(QXmlStreamReader&)>& end = {})
{
    QXmlStreamReader xml(part);
    while (!xml.atEnd()) {
        xml.readNext();
        checkToken(xml);
        if (xml.isStartElement())
            start(xml);
        else if (end && xml.isEndElement())
            end(xml);
    }
    // The isEmpty check lets an absent part, read as empty bytes, pass even if the reader reports
    // an error for it.
    if (xml.hasError() && !part.isEmpty())
        damaged();
}

}  // namespace

QString text(const QVariant& cell)
{
    switch (cell.typeId()) {
    case QMetaType::Double:
        // Any comma in fmt::general's text is made a dot.
        return fmt::general(cell.toDouble()).replace(u',', u'.');
    case QMetaType::QDate:
        return fmt::date(cell.toDate());
    default:
        return cell.toString();
    }
}

Workbook Workbook::open(const QString& path, const Limits& limits)
{
    // A FIFO or a device would block the read or never end: only a file is read.
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        throw Refusal(SheetTexts::khongPhaiTep().arg(path));
    // A path that does not exist is passed on to QFile, whose open fails and reports its own error
    // text.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Refusal(SheetTexts::khongMoDuoc().arg(path, f.errorString()));
    // The size is checked before reading, and fromBytes checks it again for callers that pass
    // bytes directly. The refusal states the limit in whole MiB: 64 by default.
    if (f.size() > limits.fileSize)
        throw Refusal(SheetTexts::tepQuaLon().arg(limits.fileSize / (1024 * 1024)));
    const QByteArray bytes = f.read(f.size());
    // Bytes that start with the zip signature PK, or a suffix of xlsx in any letter case, are read
    // as a workbook; anything else is CSV. So an .xlsx file that is not a zip fails in the zip
    // reader and is refused as not XLSX.
    const bool csv = !bytes.startsWith("PK") && QFileInfo(path).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) != 0;
    return fromBytes(bytes, csv, limits);
}

Workbook Workbook::fromBytes(const QByteArray& bytes, bool csv, const Limits& limits)
{
    Workbook w;
    w.limits_ = limits;
    if (bytes.size() > limits.fileSize)
        throw Refusal(SheetTexts::tepQuaLon().arg(limits.fileSize / (1024 * 1024)));
    if (csv) {
        w.csv_ = true;
        w.sheets_ << SheetPart{QStringLiteral("CSV"), bytes};
        return w;
    }
    QList<zipfile::Entry> entries;
    zipfile::Limits zl;
    zl.entries = 5000;
    // A sheet's XML is some ten times its zipped size; more is a bomb, refused before inflating.
    zl.entrySize = 4 * limits.fileSize;
    // With the default 64 MiB limit, one entry may inflate to 256 MiB and all entries together to
    // 384 MiB.
    zl.totalSize = 6 * limits.fileSize;
    if (!zipfile::read(bytes, entries, zl))
        throw Refusal(SheetTexts::khongPhaiXlsx());
    QHash<QString, QByteArray> parts;
    // Entry names become the part names looked up below, such as xl/workbook.xml. A later entry
    // with the same name replaces the earlier one.
    for (zipfile::Entry& e : entries)
        parts.insert(QString::fromUtf8(e.name), std::move(e.data));
    if (!parts.contains(QStringLiteral("xl/workbook.xml")))
        throw Refusal(SheetTexts::khongPhaiXlsx());

    // Where each sheet's part is, from the workbook's relationships.
    QHash<QString, QString> targets;
    eachElement(parts.value(QStringLiteral("xl/_rels/workbook.xml.rels")), [&](QXmlStreamReader& xml) {
        if (xml.name() == QLatin1String("Relationship")) {
            QString target = attr(xml, "Target");
            // A relative target is taken from xl/, so "worksheets/sheet1.xml" becomes
            // "xl/worksheets/sheet1.xml". An absolute "/xl/worksheets/sheet1.xml" just loses its
            // slash.
            target = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
            targets.insert(attr(xml, "Id"), target);
        }
    });
    eachElement(parts.value(QStringLiteral("xl/workbook.xml")), [&](QXmlStreamReader& xml) {
        if (xml.name() == QLatin1String("workbookPr")) {
            const QString d = attr(xml, "date1904");
            w.date1904_ = d == QLatin1String("1") || d == QLatin1String("true");
        } else if (xml.name() == QLatin1String("sheet")) {
            // The sheet's relationship id is its id attribute in the relationships namespace. A
            // bare id attribute is used when that one is absent.
            const QString rel = xml.attributes().value(QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships"),
                                                       QStringLiteral("id")).toString();
            const QString target = targets.value(rel.isEmpty() ? attr(xml, "id") : rel);
            // A chart sheet or a part that is missing has no cells to read.
            if (parts.contains(target) && target.contains(QLatin1String("worksheets/")))
                w.sheets_ << SheetPart{attr(xml, "name"), parts.value(target)};
        }
    });
    // A workbook with only chart sheets, or whose sheet targets are all missing, ends here.
    if (w.sheets_.isEmpty())
        throw Refusal(SheetTexts::khongCoTrang());

    eachElement(parts.value(QStringLiteral("xl/sharedStrings.xml")), [&](QXmlStreamReader& xml) {
        if (xml.name() == QLatin1String("si")) {
            // Each si is one shared string, kept in order so that a cell's index can be used
            // directly in xmlRows.
            if (w.shared_.size() >= limits.sharedStrings)
                throw Refusal(SheetTexts::quaNhieuChu());
            w.shared_ << stringItem(xml, limits.cellLength);
        }
    });
    // The styles whose number format shows a date: the cell formats (cellXfs) name them.
    QHash<int, QString> codes;
    bool inCellXfs = false;
    eachElement(
        parts.value(QStringLiteral("xl/styles.xml")),
        [&](QXmlStreamReader& xml) {
            // Format codes are collected as they appear, so an xf can use only codes declared
            // earlier in the part.
            if (xml.name() == QLatin1String("numFmt")) {
                codes.insert(attr(xml, "numFmtId").toInt(), attr(xml, "formatCode"));
            } else if (xml.name() == QLatin1String("cellXfs")) {
                inCellXfs = true;
            } else if (inCellXfs && xml.name() == QLatin1String("xf")) {
                // More than 65536 cell formats marks the part as damaged.
                if (w.dateStyles_.size() >= 65536)
                    damaged();
                const int id = attr(xml, "numFmtId").toInt();
                w.dateStyles_ << isDateFormat(id, codes.value(id));
            }
        },
        [&](QXmlStreamReader& xml) { inCellXfs = inCellXfs && xml.name() != QLatin1String("cellXfs"); });
    return w;
}

QStringList Workbook::sheetNames() const
{
    QStringList names;
    for (const SheetPart& s : sheets_)
        names << s.name;
    return names;
}

QList<Row> Workbook::rows(int index) const
{
    if (index < 0 || index >= sheets_.size())
        throw Refusal(SheetTexts::khongCoTrang());
    QList<Row> rows = csv_ ? csvRows() : xmlRows(sheets_[index].xml);
    // Trailing cells that are empty or hold only blanks are dropped from each row, then trailing
    // rows left empty. Empty rows and cells between data stay, so row and column positions still
    // match the sheet.
    for (Row& r : rows)
        while (!r.isEmpty() && (!r.last().isValid() || (r.last().typeId() == QMetaType::QString && r.last().toString().trimmed().isEmpty())))
            r.removeLast();
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

QList<Row> Workbook::xmlRows(const QByteArray& bytes) const
{
    QList<Row> rows;
    QXmlStreamReader xml(bytes);
    // rowIndex stays -1 until the first row element, so cells before any row are ignored.
    int rowIndex = -1;
    int nextColumn = 0;  // of a cell written without its reference
    // place refuses a position past the limits before growing the lists. It pads with empty rows
    // and invalid cells up to (r, c).
    auto place = [&](int r, int c, QVariant v) {
        if (r >= limits_.rows)
            throw Refusal(SheetTexts::quaNhieuDong().arg(limits_.rows));
        if (c >= limits_.columns)
            throw Refusal(SheetTexts::quaNhieuCot().arg(limits_.columns));
        while (rows.size() <= r)
            rows.append(Row());
        Row& row = rows[r];
        while (row.size() <= c)
            row.append(QVariant());
        row[c] = std::move(v);
    };
    while (!xml.atEnd()) {
        xml.readNext();
        checkToken(xml);
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("row")) {
            const QString r = attr(xml, "r");
            bool ok = false;
            const int n = r.toInt(&ok);
            // A row whose r attribute is missing or unusable follows the previous row. After r="5"
            // (index 4), an unnumbered row gets index 5, which is the sheet's row 6.
            rowIndex = ok && n >= 1 ? n - 1 : rowIndex + 1;
            if (rowIndex >= limits_.rows)
                throw Refusal(SheetTexts::quaNhieuDong().arg(limits_.rows));
            while (rows.size() <= rowIndex)
                rows.append(Row());
            nextColumn = 0;
            continue;
        }
        if (xml.name() != QLatin1String("c") || rowIndex < 0)
            continue;
        const int col = columnOf(attr(xml, "r"));
        // -1 (no reference) takes the column after the previous cell. -2 (too many letters) stays
        // negative and is refused below.
        const int c = col == -1 ? nextColumn : col;
        if (c < 0)
            throw Refusal(SheetTexts::quaNhieuCot().arg(limits_.columns));
        nextColumn = c + 1;
        const QString type = attr(xml, "t");
        const int style = attr(xml, "s").toInt();
        QString value;
        QString inlineText;
        bool hasInline = false;
        // The cell's children: its value, its formula (left: the value is what it last
        // showed) and an inline string.
        while (!xml.atEnd()) {
            xml.readNext();
            checkToken(xml);
            if (xml.isStartElement()) {
                if (xml.name() == QLatin1String("v")) {
                    value = xml.readElementText();
                    if (value.size() > limits_.cellLength)
                        throw Refusal(SheetTexts::oQuaDai().arg(limits_.cellLength));
                } else if (xml.name() == QLatin1String("is")) {
                    inlineText = stringItem(xml, limits_.cellLength);
                    hasInline = true;
                } else {
                    xml.skipCurrentElement();
                }
            } else if (xml.isEndElement() && xml.name() == QLatin1String("c")) {
                break;
            }
        }
        QVariant cell;
        if (type == QLatin1String("s")) {
            bool ok = false;
            const int i = value.toInt(&ok);
            // A shared-string index that is not a number, or lies outside the list read in
            // fromBytes, marks the sheet as damaged.
            if (!ok || i < 0 || i >= shared_.size())
                damaged();
            cell = shared_[i];
        } else if (type == QLatin1String("inlineStr")) {
            cell = hasInline ? inlineText : value;
        } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
            cell = value;
        } else if (!value.isEmpty()) {  // a number, a boolean or a date
            bool ok = false;
            const double d = value.toDouble(&ok);
            // Text that does not parse as a number stays text. A number becomes a QDate only when
            // its style index names a date format and the serial converts to a valid date. So a
            // type b boolean, or a serial past 9999, stays a double.
            if (!ok)
                cell = value;
            else if (type != QLatin1String("b") && style >= 0 && style < dateStyles_.size() && dateStyles_[style] &&
                     fromSerial(d, date1904_).isValid())
                cell = fromSerial(d, date1904_);
            else
                cell = d;
        }
        // A cell with no value, such as an empty v, is never placed, so it does not stretch its
        // row.
        if (cell.isValid())
            place(rowIndex, c, cell);
    }
    if (xml.hasError())
        damaged();
    return rows;
}

QList<Row> Workbook::csvRows() const
{
    const QByteArray& bytes = sheets_.first().xml;
    QString text;
    // A UTF-16 byte-order mark picks little- or big-endian UTF-16 and is stripped. Otherwise the
    // text must be UTF-8, with an optional UTF-8 mark removed. Any invalid sequence gets the same
    // not-UTF-8 refusal.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        auto decode = QStringDecoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        text = decode(bytes.mid(2));
        if (decode.hasError())
            throw Refusal(SheetTexts::csvKhongPhaiUtf8());
    } else {
        auto decode = QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        text = decode(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
        if (decode.hasError())
            throw Refusal(SheetTexts::csvKhongPhaiUtf8());
    }
    // The separator is the one the first line has most of, outside quotes: ";" as our own
    // files and a Vietnamese Excel write them, "," or a tab otherwise.
    QChar sep = u';';
    {
        int semicolons = 0, commas = 0, tabs = 0;
        bool quoted = false;
        for (QChar c : text) {
            if (c == u'"')
                quoted = !quoted;
            else if (!quoted && (c == u'\n' || c == u'\r'))
                break;
            else if (!quoted)
                c == u';' ? ++semicolons : c == u',' ? ++commas : c == u'\t' ? ++tabs : 0;
        }
        // A tie keeps the semicolon: "a;b,c" has one of each and uses ";", while "a,b,c;d" has two
        // commas to one semicolon and uses ",". Tabs win only when there are strictly more of them
        // than of both others.
        if (commas > semicolons && commas >= tabs)
            sep = u',';
        else if (tabs > semicolons && tabs > commas)
            sep = u'\t';
    }
    QList<Row> rows;
    Row row;
    QString field;
    bool quoted = false, wasQuoted = false;
    // An unquoted empty field is an invalid QVariant, an empty cell. A quoted "" is an empty
    // QString, which rows() still drops when it is trailing.
    auto endField = [&] {
        if (field.size() > limits_.cellLength)
            throw Refusal(SheetTexts::oQuaDai().arg(limits_.cellLength));
        if (row.size() >= limits_.columns)
            throw Refusal(SheetTexts::quaNhieuCot().arg(limits_.columns));
        row << (field.isEmpty() && !wasQuoted ? QVariant() : QVariant(field));
        field.clear();
        wasQuoted = false;
    };
    auto endRow = [&] {
        endField();
        if (rows.size() >= limits_.rows)
            throw Refusal(SheetTexts::quaNhieuDong().arg(limits_.rows));
        rows << row;
        row.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote stands for one literal quote. A single quote ends the
            // quoting, and any text after it, up to the separator, is added to the same field.
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == u'"' && field.isEmpty()) {
            // A quote opens a quoted field only at the start of the field. A quote inside unquoted
            // text, as in 5"3, is kept as it is.
            quoted = wasQuoted = true;
        } else if (c == sep) {
            endField();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            endRow();
        } else {
            field += c;
        }
    }
    // The last line is kept even without a final line break. A file that ends in a line break adds
    // no empty row after it.
    if (!field.isEmpty() || !row.isEmpty() || wasQuoted)
        endRow();
    return rows;
}

}  // namespace sheetfile
