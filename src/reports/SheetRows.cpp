/*
 * Turns a report's pieces into spreadsheet rows without laying anything out. A piece of free HTML
 * is parsed into a QTextDocument whose frames are walked for printed lines and table cells. The
 * lines are split into text cells and amount cells by the printed number format, in which "."
 * groups thousands and "," starts the decimals. A table piece is turned into its header rows, then
 * each data row fetched from the RowSource by piece index and row number, then its footer rows.
 * Every row is handed to the caller's callback in reading order.
 */
#include "SheetRows.h"

#include "Formats.h"
#include "ReportExpression.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace rpt {

namespace {
// An amount as printed: thousands parted by ".", decimals after ",".
const QRegularExpression& amountRe()
{
    // A whole cell holding an optional minus sign, one to three digits, any number of ".ddd"
    // groups and an optional ",digits" tail. "1.234.567,5" and "12,5" match, but "1234" does not,
    // since four digits need a dot.
    static const QRegularExpression re(QStringLiteral("^-?\\d{1,3}(?:\\.\\d{3})*(?:,\\d+)?$"));
    return re;
}
// Amounts of a thousand or more inside a text.
const QRegularExpression& embeddedRe()
{
    // Unlike amountRe, this needs at least one ".ddd" group, so a bare "12" in words stays a word.
    // The character before the amount may not be a word character, "/", "[", "." or ",". The
    // character after it may not be a word character, "/", "]", "." or ",", nor may a "." or ","
    // followed by a digit come next. That keeps parts of dates, of codes and of [bracketed] names
    // whole. In "Tổng 1.250.000 đồng", group 1 is "1.250.000".
    static const QRegularExpression re(
        QStringLiteral("(?<![\\w/\\[.,])(-?\\d{1,3}(?:\\.\\d{3})+(?:,\\d+)?)(?![\\w/\\].,]|[.,]\\d)"));
    return re;
}

// Spaces that only hold a printed layout together are plain spaces in a cell.
QString plainSpaces(QString text)
{
    // The no-break spaces become plain spaces first, so that trimmed() also removes any at the two
    // ends.
    return text.replace(QChar::Nbsp, u' ').trimmed();
}

std::optional<double> amountOf(const QString& text)
{
    if (!amountRe().match(text).hasMatch())
        return std::nullopt;
    QString plain = text;
    plain.remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double v = plain.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// The text of a table cell or of a frame: its paragraphs on lines of their own, the text of
// tables inside it run together.
QString textOf(QTextFrame::iterator it)
{
    // Recurses into frames and tables. Each table row becomes one line of its non-empty cells
    // joined by spaces, and each plain block becomes a line of its own.
    QStringList lines;
    for (; !it.atEnd(); ++it) {
        if (QTextFrame* f = it.currentFrame()) {
            if (auto* t = qobject_cast<QTextTable*>(f)) {
                for (int r = 0; r < t->rows(); ++r) {
                    QStringList cells;
                    for (int c = 0; c < t->columns(); ++c) {
                        const QTextTableCell cell = t->cellAt(r, c);
                        // A spanning cell is returned for every grid position it covers, so only
                        // its top-left position is read; otherwise its text would repeat.
                        if (cell.row() == r && cell.column() == c)
                            cells << textOf(cell.begin());
                    }
                    cells.removeAll(QString());
                    if (!cells.isEmpty())
                        lines << cells.join(u' ');
                }
            } else {
                lines << textOf(f->begin());
            }
        } else {
            // A <br/> inside a block arrives as QChar::LineSeparator and becomes a real line break
            // here.
            lines << plainSpaces(it.currentBlock().text().replace(QChar::LineSeparator, u'\n'));
        }
    }
    // Blocks that are empty, and tables with no text, add no blank lines.
    lines.removeAll(QString());
    return lines.join(u'\n');
}

// A frame that is not a table is searched recursively. A block outside any table gives one Text
// row per non-empty line. A table gives one row per table row that has some text. The callback
// sees the rows in document order.
void frameRows(QTextFrame* frame, const std::function<void(const SheetRow&)>& each)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        QTextFrame* child = it.currentFrame();
        auto* table = qobject_cast<QTextTable*>(child);
        if (child && !table) {
            frameRows(child, each);
            continue;
        }
        if (!table) {
            // A line break (<br/>) starts a row of its own.
            const QTextBlock block = it.currentBlock();
            const Qt::Alignment align = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
            // A line counts as bold when the first fragment of its block is bold; the rest of the
            // block is not checked.
            const bool bold = !block.begin().atEnd() && block.begin().fragment().charFormat().fontWeight() >= QFont::Bold;
            for (const QString& line : it.currentBlock().text().split(QChar::LineSeparator)) {
                const QString text = plainSpaces(line);
                if (text.isEmpty())
                    continue;
                // splitAmounts gives the line's amounts cells of their own. Every cell then takes
                // the block's alignment and boldness.
                SheetRow row{splitAmounts(text), SheetRow::Kind::Text};
                for (SheetCell& c : row.cells) {
                    c.align = align;
                    c.bold = bold;
                }
                each(row);
            }
            continue;
        }
        for (int r = 0; r < table->rows(); ++r) {
            SheetRow row;
            bool any = false;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.row() != r || cell.column() != c)
                    continue;  // covered by a cell spanning from the left or from above
                SheetCell sc = cellOf(textOf(cell.begin()));
                sc.align = cell.firstCursorPosition().block().blockFormat().alignment() & Qt::AlignHorizontal_Mask;
                sc.colspan = cell.columnSpan();
                sc.rowspan = cell.rowSpan();
                // Only single-column cells count towards the column widths, so a caption spanning
                // several columns does not widen the first of them.
                sc.table = sc.colspan == 1;
                any = any || !sc.text.isEmpty();
                row.cells << sc;
            }
            // Rows whose every cell is empty are dropped.
            if (any)
                each(row);
        }
    }
}

// Header cells stay text even when they look like numbers. A cell that already has a number keeps
// it together with its Excel format. Any other cell is parsed from its printed text by cellOf.
QList<SheetRow> cellRows(const QList<CellRow>& rows, SheetRow::Kind kind)
{
    QList<SheetRow> out;
    for (const CellRow& r : rows) {
        SheetRow row;
        row.kind = kind;
        for (const Cell& c : r) {
            SheetCell sc;
            sc.text = plainSpaces(htmlToPlain(c.html));
            if (c.number && !c.header) {
                sc.number = c.number;
                sc.numberFormat = c.excelFormat;
            } else if (!c.header) {
                // cellOf returns a whole new cell, so the span, header and table flags below must
                // be set after this line.
                sc = cellOf(sc.text);
            }
            sc.colspan = c.colspan;
            sc.rowspan = c.rowspan;
            sc.header = c.header;
            sc.table = c.colspan == 1;
            row.cells << sc;
        }
        out << row;
    }
    return out;
}
}  // namespace

// Text that is exactly one amount becomes a number. Text of exactly 10 characters is tried as
// dd/MM/yyyy. A failed date is left as an invalid QDate with the text kept, and so is any other
// text.
SheetCell cellOf(const QString& text)
{
    SheetCell cell;
    cell.text = plainSpaces(text);
    if (const auto n = amountOf(cell.text)) {
        cell.number = n;
        // "1.500" becomes 1500 with "#,##0", and "12,5" becomes 12.5 with "#,##0.##".
        cell.numberFormat = cell.text.contains(u',') ? QStringLiteral("#,##0.##") : QStringLiteral("#,##0");
    } else if (cell.text.size() == 10) {
        cell.date = QDate::fromString(cell.text, QStringLiteral("dd/MM/yyyy"));
    }
    return cell;
}

// For example, "Tổng cộng 1.250.000 đồng" gives three cells: "Tổng cộng", the number 1250000 and
// "đồng".
QList<SheetCell> splitAmounts(const QString& text)
{
    QList<SheetCell> cells;
    qsizetype last = 0;
    // Adds the text between the previous match and `to` as one cell, trimmed, unless it is empty.
    // That is why two amounts side by side add no empty cell between them.
    auto words = [&](qsizetype to) {
        const QString w = text.mid(last, to - last).trimmed();
        if (!w.isEmpty())
            cells << cellOf(w);
    };
    for (auto it = embeddedRe().globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        words(m.capturedStart());
        cells << cellOf(m.captured(1));
        last = m.capturedEnd();
    }
    words(text.size());
    return cells;
}

// Free HTML is wrapped in html and body tags before parsing. Table pieces add no rows other than
// those of their header, data and footer.
void sheetRows(const QList<Piece>& pieces, RowSource& rows, const std::function<void(const SheetRow&)>& each)
{
    for (const Piece& p : pieces) {
        if (!p.table) {
            QTextDocument doc;
            doc.setHtml(QStringLiteral("<html><body>") + p.html + QStringLiteral("</body></html>"));
            frameRows(doc.rootFrame(), each);
            continue;
        }
        for (const SheetRow& r : cellRows(p.headCells, SheetRow::Kind::Header))
            each(r);
        QList<CellRow> cells;
        for (int r = 0; r < p.rowCount; ++r) {
            // The list is emptied before each fetch so that it holds only what that fetch put in
            // it.
            cells.clear();
            rows.cells(p.index, r, &cells);
            for (const SheetRow& row : cellRows(cells, SheetRow::Kind::Data))
                each(row);
        }
        for (const SheetRow& r : cellRows(p.footCells, SheetRow::Kind::Footer))
            each(r);
    }
}

}  // namespace rpt
