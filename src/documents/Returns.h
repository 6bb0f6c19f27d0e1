#pragma once
// Returns, each a document that names the original and belongs to the period of the return:
// a customer's goods back ("Hàng bán bị trả lại": the stock comes back at the cost it left
// with, the revenue of the return's period and the customer's debt go down) and goods back to
// a supplier (the stock leaves at the cost it came in with, the supplier's debt goes down).
// The original is never edited: only its lines' Qty_Return records what came back.
#include "Money.h"
#include "Period.h"
#include "Query.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Tdata;
namespace rpt {
class Report;
}

class Returns {
public:
    enum class Kind { Sale = 1, Purchase = 2 };

    // A product of the original, by its code or its name, and the quantity that comes back.
    struct Line {
        QString product;
        double quantity = 0;
        // Goods back to a supplier at the value its adjusting invoice gives, instead of their
        // share of the receipt's.
        std::optional<Money> value;
    };

    explicit Returns(Tdata& data) : data_(data) {}

    // Writes the return of the original numbered `originalNo` (an issue for a sale, a receipt
    // for a purchase), dated `day`, in one transaction; returns its number ("TLB-"/"TLM-" and
    // the clock's year). Refusal, writing nothing, for an unknown original or product, a
    // quantity that is not positive or more than what is left to return, a day before the
    // original or in a closed quarter.
    QString create(Kind kind, const QString& originalNo, const QDate& day, const QList<Line>& lines, const QString& reason = {},
                   const QDate& today = QDate::currentDate());

    // The lines of the original as the return window lists them: code, name, unit, the
    // quantity on the original and what already came back. Refusal for an unknown original.
    struct OriginalLine {
        QString code, name, unit;
        double quantity = 0, returned = 0;
    };
    QList<OriginalLine> originalLines(Kind kind, const QString& originalNo);

    // The returns of a period, newest last: ReturnNo, ReturnDate, Kind, OriginalNo, PartyName,
    // TenKho, Total, StockTotal.
    Query list(const Period& period);
    // The same as a statement and its values, for a grid (the window runs it).
    static QString listSql();
    static QVariantList listParams(const Period& period) { return {period.d1(), period.d2()}; }
    // The printed return slip. Refusal when there is no such return.
    void fill(rpt::Report& report, const QString& returnNo);

private:
    // The original's header, on its row: id, number, date, party id and name, warehouse.
    Query original(Kind kind, const QString& originalNo);
    Tdata& data_;
};
