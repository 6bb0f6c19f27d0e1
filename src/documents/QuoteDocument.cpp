/*
 * Keeps quotations in TblQuote with their lines in TblQuoteItem, using the same shared docs
 * helpers as the other documents but with no closed-quarter or stock checks. A line's amounts
 * follow discount first, then tax on what remains. Each line change runs in a transaction and ends
 * in refreshTotals, which stores the rounded total and its words in the header. Numbers are taken
 * under the "EST" series lock in the inserting transaction.
 */
#include "QuoteDocument.h"
#include "TillLocks.h"
#include "CommonTexts.h"

#include "AmountInWords.h"
#include "DocumentRules.h"
#include "DocumentTexts.h"
#include "Formats.h"
#include "Report.h"
#include "Tdata.h"
#include "Transaction.h"

namespace {
// Gives the shared docs helpers TblQuote, TblQuoteItem and their key and number columns.
const docs::Tables tables{"TblQuote", "QuoteID", "QuoteNo", "TblQuoteItem", "QuoteItemID", &DocumentTexts::loaiBaoGia};
}  // namespace

QString QuoteDocument::nextNumber(const QDate& today)
{
    tills::lockSeries(data_, QStringLiteral("EST"));
    // The newest quotation is the one with the highest key. The series starts at 1 when there is
    // none.
    Query q = data_.query(QStringLiteral("select  *   from TblQuote\nwhere  QuoteID in (select max(QuoteID) from TblQuote )"));
    return docs::nextNumber(QStringLiteral("EST-"), q.next() ? q.value(QStringLiteral("QuoteNo")) : QVariant(), 1, today);
}

int QuoteDocument::create(const QDate& today)
{
    // The number is read and taken in one write transaction: two programs never get the same.
    Transaction t(data_);
    // QuoteDate and DateCreated are both today, and DateFinish is 30 days later. The tax rate
    // comes from the TaxRate setting.
    const int id =
        data_
            .query(QStringLiteral("insert into TblQuote (QuoteNo, QuoteDate, TaxRate, DateCreated, DateFinish) values (:N, :D, :T, :D, :F)"),
                   {nextNumber(today), today, data_.settings().value(QStringLiteral("TaxRate")).toDouble(), today, today.addDays(30)})
            .lastInsertId()
            .toInt();
    t.commit();
    return id;
}

void QuoteDocument::addProduct(int quoteId, int productId, double qty, double price, double discountRate, double taxRate)
{
    // The quantity, price and rates are all checked before the transaction opens.
    docs::checkLineFigures(qty, price, price * qty);
    checkRate(discountRate, DocumentTexts::tyLeChiet());
    checkRate(taxRate, DocumentTexts::thueSuat());
    Transaction t(data_);
    docs::requireHeader(data_, tables, quoteId);
    Query p = data_.query(QStringLiteral("select * from TblProduct\nwhere ProductID = :P"), {productId});
    if (!p.next())
        throw Refusal(DocumentTexts::khongTimThay());
    // The same product at the same price joins its line; at another price it is a line of its own.
    Query line = data_.query(QStringLiteral("select * from TblQuoteItem\nwhere ProductID = :P and QuoteID = :Pr and Rate = :R"),
                             {productId, quoteId, price});
    if (!line.next()) {
        const double sub = price * qty;
        // For example, 3 × 200,000 gives 600,000. A 10% discount is 60,000, and 8% tax on 540,000
        // is 43,200, so AmountTotal is 583,200. None of these are rounded here.
        const double discount = sub * discountRate / 100;
        const double tax = (sub - discount) * taxRate / 100;
        // TaxName takes the DefaultTax setting. Cost is the product's cost times the quantity, and
        // the product's picture, warranty, features and partner price are copied in.
        data_.exec(QStringLiteral("insert into TblQuoteItem (QuoteID, ProductID, ProductName, ProductCode, Qty, Rate, SubTotal, DiscountRate, "
                                  "DiscountAmount, TaxName, TaxRate, TaxAmount, AmountTotal, ItemPicture, Warranty, MainFeatures, "
                                  "PartnerPrice, Cost) values (:Q, :P, :N, :C, :QT, :R, :S, :DR, :DA, :TN, :TR, :TA, :AT, :PI, :W, :MF, :PP, :CO)"),
                   {quoteId, productId, p.value(QStringLiteral("ProductName")), p.value(QStringLiteral("ProductCode")), qty, price, sub,
                    discountRate, discount, data_.settings().value(QStringLiteral("DefaultTax")), taxRate, tax, sub + tax - discount,
                    p.value(QStringLiteral("ProductPicture")), p.value(QStringLiteral("Warranty")), p.value(QStringLiteral("MainFeatures")),
                    p.value(QStringLiteral("PartnerPrice")), p.value(QStringLiteral("ProductCost")).toDouble() * qty});
    } else {
        // The same product again: the quantity adds up (then without discount and tax).
        data_.exec(QStringLiteral("update TblQuoteItem set Qty = Qty + :Q, SubTotal = :R * (Qty + :Q), AmountTotal = :R * (Qty + :Q), "
                                  "DiscountAmount = 0, TaxAmount = 0 where QuoteItemID = :I"),
                   {qty, price, qty, price, qty, line.value(QStringLiteral("QuoteItemID"))});
    }
    refreshTotals(quoteId);
    t.commit();
}

void QuoteDocument::checkRate(double rate, const QString& label)
{
    // Both 0 and 100 are accepted.
    if (rate < 0 || rate > 100)
        throw Refusal(DocumentTexts::phaiTu0Den100().arg(label));
}

double QuoteDocument::updateLine(int lineId, const QString& name, const QString& code, double qty, double rate, const QString& notes)
{
    docs::checkLineFigures(qty, rate, rate * qty);
    Transaction t(data_);
    const int quoteId = docs::headerOfLine(data_, tables, lineId);
    docs::requireHeader(data_, tables, quoteId);
    // SubTotal is written first, because the next two updates compute from the stored column.
    data_.exec(QStringLiteral("update TblQuoteItem set ProductName = :N, ProductCode = :C, Qty = :Q, Rate = :R, Notes = :NO, "
                              "SubTotal = :S where QuoteItemID = :I"),
               {name, code, qty, rate, notes, rate * qty, lineId});
    // A null DiscountRate counts as 0.
    data_.exec(QStringLiteral("update TblQuoteItem set DiscountAmount = SubTotal * coalesce(DiscountRate, 0) / 100 where QuoteItemID = :I"), {lineId});
    // This runs after DiscountAmount is stored, because both TaxAmount and AmountTotal read it.
    // With SubTotal 600,000, a discount of 60,000 and 8% tax, it gives 43,200 and 583,200.
    data_.exec(QStringLiteral("update TblQuoteItem set TaxAmount = (SubTotal - DiscountAmount) * coalesce(TaxRate, 0) / 100, "
                              "AmountTotal = SubTotal + (SubTotal - DiscountAmount) * coalesce(TaxRate, 0) / 100 - DiscountAmount "
                              "where QuoteItemID = :I"),
               {lineId});
    refreshTotals(quoteId);
    // The line total is read after the refresh but before commit, still inside the transaction.
    const double amount = data_.scalar(QStringLiteral("select AmountTotal from TblQuoteItem where QuoteItemID = :I"), {lineId}).toDouble();
    t.commit();
    return amount;
}

void QuoteDocument::deleteLine(int lineId)
{
    docs::deleteLine(data_, tables, lineId, [this](int id) { refreshTotals(id); });
}

void QuoteDocument::refreshTotals(int quoteId)
{
    Query sums = data_.query(QStringLiteral("select total(Qty) as QtyTotal, total(SubTotal) as NetTotal, total(TaxAmount) as VatTotal, "
                                            "total(AmountTotal) from TblQuoteItem\nwhere QuoteID = :D "),
                             {quoteId});
    sums.next();
    // Only the grand total is rounded half-even, and its words come from that rounded figure.
    // SubTotal and TaxAmount are stored as summed.
    const double total = fmt::roundHalfEven(sums.value(3).toDouble());
    // The words are empty when the total is 0.
    data_.exec(QStringLiteral("update TblQuote set QtyTotal = :Q, SubTotal = :S, TaxAmount = :T, TotalAmount = :TA, TienBangChu = :W "
                              "where QuoteID = :ID"),
               {qlonglong(fmt::roundHalfEven(sums.value(0).toDouble())), sums.value(1).toDouble(), sums.value(2).toDouble(), total,
                total == 0 ? QString() : SoThanhChu(total), quoteId});
}

docs::LineSnapshot QuoteDocument::snapshot(int quoteId) { return docs::snapshotLines(data_, tables, quoteId); }

void QuoteDocument::restore(int quoteId, const docs::LineSnapshot& lines)
{
    docs::restore(data_, tables, quoteId, lines, [this](int id) { refreshTotals(id); });
}

double QuoteDocument::total(int quoteId)
{
    // Unlike the header's TotalAmount, this sum is not rounded.
    return data_.scalar(QStringLiteral("select total(AmountTotal) as AmountTotal from TblQuoteItem\nwhere QuoteID = :ID"), {quoteId}).toDouble();
}

int QuoteDocument::lineCount(int quoteId)
{
    return data_.scalar(QStringLiteral("select count(*) from TblQuoteItem where QuoteID = :ID"), {quoteId}).toInt();
}

Query QuoteDocument::lines(int quoteId)
{
    return data_.query(QStringLiteral("select * from TblQuoteItem\nwhere QuoteID = :D\norder by  QuoteItemID"), {quoteId});
}

QSqlRecord QuoteDocument::header(int quoteId)
{
    Query q = data_.query(QStringLiteral("select * from TblQuote where QuoteID = :I"), {quoteId});
    return q.next() ? q.record() : QSqlRecord();
}

void QuoteDocument::check(int quoteId, const QuoteHeader& h)
{
    // The customer is required. A blank number is not refused here, only a duplicate one.
    if (h.customer.trimmed().isEmpty())
        throw Refusal(DocumentTexts::hayChonTen());
    // The test skips the quotation's own row and compares the trimmed number.
    if (data_.query(QStringLiteral("select * from TblQuote\nwhere QuoteID <> :ID and QuoteNo = :O"), {quoteId, h.number.trimmed()}).next())
        throw Refusal(duplicateNumber(), QStringLiteral("QuoteNo"));
}

void QuoteDocument::save(int quoteId, const QuoteHeader& h)
{
    Transaction t(data_);
    // Checking inside the write transaction keeps the duplicate test and the update consistent.
    check(quoteId, h);
    docs::requireHeader(data_, tables, quoteId);
    data_.exec(QStringLiteral("update TblQuote set CustomerName = :C, CustomerAddress = :A, QuoteDate = :D, DateFinish = :F, QuoteNo = :N, "
                              "Notes = :NO, TenNVBG = :NV, ChucVuBG = :CV where QuoteID = :ID"),
               {h.customer.trimmed(), h.address, h.date, h.expiry, h.number.trimmed(), h.notes, h.signer, h.position, quoteId});
    refreshTotals(quoteId);
    t.commit();
}

void QuoteDocument::remove(int quoteId)
{
    Transaction t(data_);
    // Lines go before the header. No date check applies, since quotations have no closed quarter.
    data_.exec(QStringLiteral("Delete from TblQuoteItem\nwhere QuoteID = :ID "), {quoteId});
    data_.exec(QStringLiteral("delete from TblQuote where QuoteID = :ID"), {quoteId});
    t.commit();
}

int QuoteDocument::idOfNumber(const QString& quoteNo) { return docs::idOfNumber(data_, tables, quoteNo); }

void QuoteDocument::fillQuote(rpt::Report& report, int id)
{
    Query h = data_.query(QStringLiteral("select * from TblQuote where QuoteID = :I"), {id});
    // The header row passes through the shared helper together with the quotation's own phrase.
    rpt::Dataset head = docs::headerDataset(QStringLiteral("frxDB_Quote"), h, DocumentTexts::baoGiaNay());
    report.loadTemplate(QStringLiteral("Quote03_ExtTax_KL.krp"));
    const QString number = head.rows.value(0).value(head.column(QStringLiteral("QuoteNo"))).toString();
    report.setFileTitle(QStringLiteral("BaoGia_") + number);
    report.setTitle(CommonTexts::tieuDeBaoGia().arg(number));
    report.addSettings(data_);
    report.addDataset(std::move(head));
    // LineTotal repeats the AmountTotal formula from the stored columns. On a merged line, where
    // discount and tax are 0, it equals SubTotal.
    Query lines = data_.query(QStringLiteral("select *, SubTotal - DiscountAmount + TaxAmount as LineTotal from TblQuoteItem\n"
                                             "where QuoteID = :D\norder by  QuoteItemID"),
                              {id});
    report.addDataset(QStringLiteral("frxDB_Items"), lines);
}
