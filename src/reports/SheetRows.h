#pragma once
// A printed report as rows of cells for spreadsheets and CSV: every printed text in its own
// cell in reading order, every amount a number of its own and every date a date, the
// tables' rows with their captions. Nothing is laid out.
#include "LaidOut.h"

#include <QDate>
#include <functional>
#include <optional>

namespace rpt {

struct SheetCell {
    QString text;                   // as printed
    std::optional<double> number;   // an amount or a quantity
    QString numberFormat;           // the spreadsheet's format of the number
    QDate date;                     // a date, shown dd/mm/yyyy
    int colspan = 1, rowspan = 1;
    bool header = false;            // a table's column caption
    bool table = false;             // inside a table (counts for the column widths)
    Qt::Alignment align = {};       // a printed line's: left, centred or right
    bool bold = false;              // a printed line in bold (a title)
};

struct SheetRow {
    QList<SheetCell> cells;
    enum class Kind { Text, Header, Data, Footer } kind = Kind::Text;
};

// Calls `each` with the rows in order.
void sheetRows(const QList<Piece>& pieces, RowSource& rows, const std::function<void(const SheetRow&)>& each);

// The text of a piece of printed text as cells: amounts (with thousands separators) standing
// in it become cells of their own, the words between them text cells. A date inside words
// stays there ("Kỳ: từ ngày 01/04/2025 đến ngày 30/06/2025" is one line).
QList<SheetCell> splitAmounts(const QString& text);
// One cell's printed text as a cell: a number or a date when it is exactly one.
SheetCell cellOf(const QString& text);

}  // namespace rpt
