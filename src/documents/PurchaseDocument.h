#pragma once
// Goods receipts (TblPurchase with its lines in TblPurchaseItem): numbering, adding and
// merging products, line amounts, totals, and the checks of a save, in their order.
#include "DocumentRules.h"
#include "DocumentTexts.h"
#include "Errors.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>

class Query;
class Tdata;
namespace rpt {
class Report;
}

// A product as the item picker hands it over: the texts of its boxes.
struct PickedItem {
    int productId = 0;
    QString name, code, unit, qty, price, stockQty, stockValue, notes;

    // The figures of a sale or a quotation line: an empty box counts as 0, an empty
    // quantity as 1; Refusal for a box that is not a number.
    struct Figures {
        double qty = 1, stockQty = 0, price = 0, stockValue = 0;
    };
    Figures figures() const;
};

struct PurchaseHeader {
    QString supplier;      // the supplier box's text
    QString address;       // the address box
    QDate date;
    QString number;        // PONo
    int khoId = 1;
    QString khoName;
    QString deliverer, reason, sourceDocuments;
};

class PurchaseDocument : public docs::EntryDocument {
public:
    static QString duplicateNumber() { return DocumentTexts::soChungTuNayDaTon(); }

    explicit PurchaseDocument(Tdata& data) : data_(data) {}

    // "NKH-" + the clock's year + one more than the newest receipt's sequence
    // (StartPurchase, or 1, for the first receipt).
    QString nextNumber(const QDate& today = QDate::currentDate());
    // Stores a new receipt row at once and returns its key.
    int create(const QDate& today = QDate::currentDate()) override;
    // A product found by name, merged into its line at the same price or added as a new line.
    // Quantities and texts as typed; Refusal for a name no product has or a figure that
    // is not a number.
    void addProduct(int purchaseId, const QString& name, const QString& unit, const QString& qty, const QString& qtyIn,
                    const QString& price, const QString& value);
    // A line's figures as the receipt shows them: quantity × price, the VAT and the trade
    // discount share (an e-invoice's), and the stock value they make.
    struct LineFigures {
        double amount = 0, discount = 0, vat = 0, value = 0;
    };
    // A changed line: its amounts follow its price and received quantity (an e-invoice's line
    // keeps its VAT and discount share); returns its figures.
    LineFigures updateLine(int lineId, const QString& unit, double qty, double qtyIn, double rate);
    void deleteLine(int lineId) override;
    // The header's totals and words from the stored lines (every line change runs it, so
    // the header always agrees with its lines); returns the stock value, what it is worth.
    double refreshTotals(int purchaseId);
    // The lines as they were when an edit began, and putting them back ("Bỏ qua").
    docs::LineSnapshot snapshot(int purchaseId) override;
    void restore(int purchaseId, const docs::LineSnapshot& lines) override;
    // Sum of the lines' stock value (the receipt total).
    double total(int purchaseId) override;
    int lineCount(int purchaseId) override;
    // The receipt's lines in the order they were added.
    Query lines(int purchaseId) override;
    // The checks of a save, in their order, without writing (the window asks its
    // question between them and the write).
    void check(int purchaseId, const PurchaseHeader& h, bool editing);
    // Checks and writes the header with its totals in one transaction; `editing` says
    // whether the receipt is a stored one being changed ("EDIT") or a new one ("INSERT").
    void save(int purchaseId, const PurchaseHeader& h, bool editing);
    // Drops a new receipt and its lines.
    void cancelNew(int purchaseId) override;
    // Refusal when the receipt's quarter is closed.
    void checkEditable(const QDate& date) override;
    void remove(int purchaseId, const QDate& date) override;
    QSqlRecord header(int purchaseId) override;
    // The receipt of this number (Refusal when none), for the command line.
    int idOfNumber(const QString& poNo);
    // PhieuNhap.krp with this receipt and its lines.
    void fillReceipt(rpt::Report& report, int purchaseId);

private:
    Tdata& data_;
};
