#pragma once
// A spreadsheet brought in from outside (an XLSX workbook or a CSV file), read into rows of
// cells. It is untrusted: the zip's sizes, the count of rows, columns and shared strings and a
// cell's length are limited, a formula is read as the value it last showed, and a number in a
// date format is the date it shows (the 1900 system, or 1904 when the workbook says so).
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace sheetfile {

// A cell is empty (an invalid QVariant), a QString, a double or a QDate.
using Row = QList<QVariant>;

struct Limits {
    int rows = 200000;
    int columns = 256;
    int sharedStrings = 1000000;
    int cellLength = 32767;  // what a spreadsheet program itself keeps in a cell
    qsizetype fileSize = 64 * 1024 * 1024;
};

class Workbook {
public:
    // DataError when the file cannot be read; Refusal, in words for the user, when it is not
    // a workbook, is damaged, or goes beyond the limits. A CSV file is one sheet.
    static Workbook open(const QString& path, const Limits& limits = {});
    // The same from bytes; `csv` says how to read them.
    static Workbook fromBytes(const QByteArray& bytes, bool csv, const Limits& limits = {});

    QStringList sheetNames() const;
    // The rows of sheet `index` (0 the first), trailing empty rows and cells dropped; Refusal
    // as open() does, for a sheet that is damaged or too large.
    QList<Row> rows(int index) const;

private:
    struct SheetPart {
        QString name;
        QByteArray xml;  // the worksheet's XML; for a CSV, the text
    };
    QList<SheetPart> sheets_;
    QStringList shared_;
    QList<bool> dateStyles_;  // by the index of a cell's style
    bool date1904_ = false;
    bool csv_ = false;
    Limits limits_;

    QList<Row> csvRows() const;
    QList<Row> xmlRows(const QByteArray& xml) const;
};

// A cell as the text it shows: numbers without grouping, dates dd/MM/yyyy.
QString text(const QVariant& cell);

}  // namespace sheetfile
