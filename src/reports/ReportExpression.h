#pragma once
// The bracket expressions of a template: [ds."Field" #,##0], [VARIABLE], [Line#],
// [Page#], [TotalPages#], [SUM(ds."Field") #,##0], with "; blank-if-zero" options.
#include <QString>
#include <QVariant>
#include <optional>

namespace rpt {

struct Expression {
    enum class Kind { Field, Variable, Line, Page, TotalPages, Aggregate };
    Kind kind = Kind::Variable;
    QString dataset;   // Field, Aggregate
    QString field;     // Field, Aggregate (empty for COUNT(ds))
    QString name;      // Variable name, or the aggregate function in upper case
    QString format;    // as written: "#,##0", "dd/MM/yyyy", "%2.0n"
    bool blankIfZero = false;
    // Blank when this other field of the same row is zero (empty dataset: the own value).
    QString blankIfZeroDataset, blankIfZeroField;
    bool numeric = false;  // the format is a number format

    // Parses the text between the brackets; nullopt with error set when it is not an expression.
    static std::optional<Expression> parse(const QString& text, QString* error);
    // True when the printed value is a number (for spreadsheet cells).
    bool numericFormat() const;
};

// Formats a value as the template asks. Numbers print with "." between thousands and
// "," before decimals; without a format a number prints in its shortest form.
QString formatValue(const QVariant& value, const QString& format);
// The spreadsheet number format matching a template format ("#,##0", "0.00"...).
QString excelFormat(const QString& format);
bool isZero(const QVariant& value);
// A value as a number when it is one (numbers, or numeric text when asked to).
std::optional<double> asNumber(const QVariant& value, bool textToo = false);

}  // namespace rpt

namespace rpt {
// Text of a piece of HTML for spreadsheets: tags dropped, <br> as a new line, entities read.
QString htmlToPlain(const QString& html);
}  // namespace rpt
