#pragma once
// Quotations (TblQuote with lines in TblQuoteItem): price offers only — no stock, no
// revenue, no closed quarter. Numbering, lines with discount then tax, the save.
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

struct QuoteHeader {
    QString customer, address;
    QDate date, expiry;
    QString number;  // QuoteNo
    QString notes, signer, position;
};

class QuoteDocument : public docs::EntryDocument {
public:
    static QString duplicateNumber() { return DocumentTexts::soBaoGia(); }

    explicit QuoteDocument(Tdata& data) : data_(data) {}

    // "EST-" + the clock's year + one more than the newest quotation's sequence (1 first).
    QString nextNumber(const QDate& today = QDate::currentDate());
    int create(const QDate& today = QDate::currentDate()) override;
    // A new line with its discount and tax, or the product's line at the same price with
    // the quantity added (then without discount and tax).
    void addProduct(int quoteId, int productId, double qty, double price, double discountRate = 0, double taxRate = 0);
    // A committed grid edit: the line's amounts follow its own figures, discount then
    // tax; returns the line's new AmountTotal.
    double updateLine(int lineId, const QString& name, const QString& code, double qty, double rate, const QString& notes);
    void deleteLine(int lineId) override;
    // The header's totals and words from the stored lines; every line change runs it.
    void refreshTotals(int quoteId);
    // The lines as they were when an edit began, and putting them back ("Bỏ qua").
    docs::LineSnapshot snapshot(int quoteId) override;
    void restore(int quoteId, const docs::LineSnapshot& lines) override;
    double total(int quoteId) override;
    int lineCount(int quoteId) override;
    // The quotation's lines in the order they were added.
    Query lines(int quoteId) override;
    void check(int quoteId, const QuoteHeader& h);
    // Checks, then writes the header with its totals and words in one transaction.
    void save(int quoteId, const QuoteHeader& h);
    void remove(int quoteId);
    // A quotation has no closed quarter: it may always change, and a new one is dropped
    // like any other.
    void cancelNew(int quoteId) override { remove(quoteId); }
    void checkEditable(const QDate&) override {}
    void remove(int quoteId, const QDate&) override { remove(quoteId); }
    QSqlRecord header(int quoteId) override;
    // The quotation of this number (Refusal when none), for the command line.
    int idOfNumber(const QString& quoteNo);
    // Quote03_ExtTax_KL.krp with this quotation and its lines.
    void fillQuote(rpt::Report& report, int quoteId);

private:
    static void checkRate(double rate, const QString& label);

    Tdata& data_;
};
