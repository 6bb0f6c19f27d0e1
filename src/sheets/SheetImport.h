#pragma once
// Catalogues and opening balances brought in from a spreadsheet: the columns are found by
// their headings (with or without accents), each row is checked and saved through its
// catalogue's own rules, and the good rows are written in one transaction while the others
// are listed with their problem. A trial run goes through the same steps and writes nothing.
#include "SheetFile.h"

#include <QStringList>
#include <optional>

class Tdata;

namespace sheets {

enum class Kind { Products, Customers, Suppliers, Employees, OpeningStock, OpeningDebts };

// The kinds in the order they are offered, their names on the command line (hang-hoa, …) and
// their captions.
QList<Kind> kinds();
QString nameOf(Kind k);
QString titleOf(Kind k);
std::optional<Kind> kindNamed(const QString& name);
// The template's headings of a kind, in order.
QStringList headings(Kind k);

enum class Existing { Update, Skip };

struct RowOutcome {
    enum class Action { Add, Update, Skip, LeftOut };
    int line = 0;       // the row's number in the sheet, from 1
    QStringList cells;  // the row's values under the template's headings
    Action action = Action::LeftOut;
    QString problem;    // why it was left out
};

struct Result {
    int headingLine = 0;
    QList<RowOutcome> rows;
    int count(RowOutcome::Action a) const;
    // "Đã thêm …, sửa …, bỏ qua …; … dòng không nhập."
    QString summary() const;
};

// Checks every row below the heading row and saves the good ones, all in one transaction,
// which `trial` rolls back. Refusal when no heading row is found (nothing is written then).
Result importRows(Tdata& data, Kind kind, const QList<sheetfile::Row>& rows, Existing existing, bool trial);

// The template of a kind: its heading row, then the rows the catalogue has (the opening
// balances that are not locked), as .xlsx or .csv by the file's extension. Refusal for
// another extension; DataError when the file cannot be written.
void writeTemplate(Tdata& data, Kind kind, const QString& path);

}  // namespace sheets
