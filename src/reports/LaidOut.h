#pragma once
// The laid-out values of a report, below every other part of the engine: a band as
// evaluated (a Piece), a table's cells (Cell, CellRow) and the source of its data rows
// (RowSource). The pages, the painters and the exporters read these; none of them is read
// back by this header.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace rpt {

struct Cell {
    QString html;                   // as evaluated
    QString open;                   // the cell's opening tag as printed
    std::optional<double> number;   // the cell is one numeric value
    QString excelFormat;
    int colspan = 1, rowspan = 1;
    bool header = false;
};
using CellRow = QList<Cell>;

// A band of the body as evaluated: free HTML, or a table whose data rows the pages share.
struct Piece {
    bool table = false;
    QString html;        // the band, or the table's opening tag
    QString head, foot;  // a table's header rows (on every page) and footer rows (after the last row)
    QList<CellRow> headCells, footCells;
    int index = 0;       // a table's number for its RowSource
    qsizetype rowCount = 0;
};

// The data rows of the tables, evaluated when a page or an export needs them.
class RowSource {
public:
    virtual ~RowSource() = default;
    // Row r of table `table` as HTML (<tr>…</tr>), and as cells when asked.
    virtual QString row(int table, int r, QList<CellRow>* cells) = 0;
    // Row r as cells only, its HTML never made (what the painters and spreadsheets read).
    virtual void cells(int table, int r, QList<CellRow>* cells) = 0;
    // Pictures the rows evaluated so far name.
    virtual const QHash<QString, QByteArray>& pictures() const = 0;
};

}  // namespace rpt
