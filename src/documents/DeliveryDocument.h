#pragma once
// Goods issues, which are the sales (TblDelivery, always InvoiceType 1, with lines in
// TblDeliveryItem): numbering, adding and merging products, totals, the save checks.
#include "DocumentRules.h"
#include "DocumentTexts.h"
#include "Errors.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <optional>

class Query;
class Tdata;
namespace rpt {
class Report;
}

struct DeliveryHeader {
    QString customer;   // the customer box's text
    int customerId = 0; // the customer of that name, 0 for none
    QString address, taxCode;
    QDate date;
    QString number;     // InvoiceNo
    int khoId = 1;
    QString khoName, reason, sourceDocuments;
    bool revenue = true;  // "Ghi sổ doanh thu bán hàng"
};

class DeliveryDocument : public docs::EntryDocument {
public:
    static QString duplicateNumber() { return DocumentTexts::soChungTuNayDaCo(); }

    explicit DeliveryDocument(Tdata& data) : data_(data) {}

    // "XKH-" + the clock's year + one more than the newest issue's sequence
    // (StartInvoice, or 1, for the first issue).
    QString nextNumber(const QDate& today = QDate::currentDate());
    int create(const QDate& today = QDate::currentDate()) override;
    // The product's line at the same price gets the quantities and the value added, or
    // a new line is appended. Refusal for an unknown product id.
    void addProduct(int deliveryId, int productId, double qty, double qtyOut, double price, double value, const QString& unit);
    // A committed grid edit: the line value follows price × issued quantity, unless the
    // value itself was typed (`typedValue`).
    void updateLine(int lineId, const QString& unit, double qty, double qtyOut, double rate, std::optional<double> typedValue = {});
    void deleteLine(int lineId) override;
    // The header's totals and words from the stored lines; every line change runs it.
    void refreshTotals(int deliveryId);
    // The lines as they were when an edit began, and putting them back ("Bỏ qua").
    docs::LineSnapshot snapshot(int deliveryId) override;
    void restore(int deliveryId, const docs::LineSnapshot& lines) override;
    double total(int deliveryId) override;
    int lineCount(int deliveryId) override;
    // The issue's lines in the order they were added.
    Query lines(int deliveryId) override;
    void check(int deliveryId, const DeliveryHeader& h, bool editing);
    // Checks, then writes the header with its totals and words in one transaction.
    void save(int deliveryId, const DeliveryHeader& h, bool editing);
    // Drops a new issue with its lines and any payment recorded against it.
    void cancelNew(int deliveryId) override;
    void checkEditable(const QDate& date) override;
    // A saved issue and its lines (its payments stay).
    void remove(int deliveryId, const QDate& date) override;
    QSqlRecord header(int deliveryId) override;
    // The issue of this number (Refusal when none), for the command line.
    int idOfNumber(const QString& invoiceNo);
    // PhieuXK.krp with this issue and its lines.
    void fillIssue(rpt::Report& report, int deliveryId);
    // The till receipt of a sale, on a roll of paper 80 or 58 mm wide; Refusal for another width.
    void fillTillReceipt(rpt::Report& report, int deliveryId, int widthMm = 80);

private:
    // Loads the template and the sale's datasets; the sale's number.
    QString fillSale(rpt::Report& report, int deliveryId, const QString& templateName);
    Tdata& data_;
};
