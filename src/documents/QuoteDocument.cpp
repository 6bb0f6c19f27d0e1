#include "QuoteDocument.h"

#include "AmountInWords.h"
#include "DocumentRules.h"
#include "Formats.h"
#include "Report.h"
#include "Tdata.h"
#include "Transaction.h"

QString QuoteDocument::nextNumber(const QDate& today)
{
    Query q = data_.query(QStringLiteral("select  *   from TblQuote\nwhere  QuoteID in (select max(QuoteID) from TblQuote )"));
    return docs::nextNumber(QStringLiteral("EST-"), q.next() ? q.value(QStringLiteral("QuoteNo")) : QVariant(), 1, today);
}

int QuoteDocument::create(const QDate& today)
{
    return data_
        .query(QStringLiteral("insert into TblQuote (QuoteNo, QuoteDate, TaxRate, DateCreated, DateFinish) values (:N, :D, :T, :D, :F)"),
               {nextNumber(today), today, data_.settings().value(QStringLiteral("TaxRate")).toDouble(), today, today.addDays(30)})
        .lastInsertId()
        .toInt();
}

void QuoteDocument::addProduct(int quoteId, int productId, double qty, double price, double discountRate, double taxRate)
{
    Query p = data_.query(QStringLiteral("select * from TblProduct\nwhere ProductID = :P"), {productId});
    if (!p.next())
        throw Refusal(QStringLiteral("Không tìm thấy sản phẩm"));
    Query line = data_.query(QStringLiteral("select * from TblQuoteItem\nwhere ProductID = :P and QuoteID = :Pr"), {productId, quoteId});
    if (!line.next()) {
        const double sub = price * qty;
        const double discount = sub * discountRate / 100;
        const double tax = (sub - discount) * taxRate / 100;
        data_.exec(QStringLiteral("insert into TblQuoteItem (QuoteID, ProductID, ProductName, ProductCode, Qty, Rate, SubTotal, DiscountRate, "
                                  "DiscountAmount, TaxName, TaxRate, TaxAmount, AmountTotal, ItemPicture, Warranty, MainFeatures, "
                                  "PartnerPrice, Cost) values (:Q, :P, :N, :C, :QT, :R, :S, :DR, :DA, :TN, :TR, :TA, :AT, :PI, :W, :MF, :PP, :CO)"),
                   {quoteId, productId, p.value(QStringLiteral("ProductName")), p.value(QStringLiteral("ProductCode")), qty, price, sub,
                    discountRate, discount, data_.settings().value(QStringLiteral("DefaultTax")), taxRate, tax, sub + tax - discount,
                    p.value(QStringLiteral("ProductPicture")), p.value(QStringLiteral("Warranty")), p.value(QStringLiteral("MainFeatures")),
                    p.value(QStringLiteral("PartnerPrice")), p.value(QStringLiteral("ProductCost")).toDouble() * qty});
        return;
    }
    // The same product again: the quantity adds up at the price passed, the line keeps its rate.
    data_.exec(QStringLiteral("update TblQuoteItem set Qty = Qty + :Q, SubTotal = :R * (Qty + :Q), AmountTotal = :R * (Qty + :Q), "
                              "DiscountAmount = 0, TaxAmount = 0 where QuoteItemID = :I"),
               {qty, price, qty, price, qty, line.value(QStringLiteral("QuoteItemID"))});
}

double QuoteDocument::updateLine(int lineId, const QString& name, const QString& code, double qty, double rate, const QString& notes)
{
    data_.exec(QStringLiteral("update TblQuoteItem set ProductName = :N, ProductCode = :C, Qty = :Q, Rate = :R, Notes = :NO, "
                              "SubTotal = :R2 * :Q2 where QuoteItemID = :I"),
               {name, code, qty, rate, notes, rate, qty, lineId});
    data_.exec(QStringLiteral("update TblQuoteItem set DiscountAmount = SubTotal * coalesce(DiscountRate, 0) / 100 where QuoteItemID = :I"), {lineId});
    data_.exec(QStringLiteral("update TblQuoteItem set TaxAmount = (SubTotal - DiscountAmount) * coalesce(TaxRate, 0) / 100, "
                              "AmountTotal = SubTotal + (SubTotal - DiscountAmount) * coalesce(TaxRate, 0) / 100 - DiscountAmount "
                              "where QuoteItemID = :I"),
               {lineId});
    return data_.scalar(QStringLiteral("select AmountTotal from TblQuoteItem where QuoteItemID = :I"), {lineId}).toDouble();
}

void QuoteDocument::deleteLine(int lineId)
{
    data_.exec(QStringLiteral("delete from TblQuoteItem where QuoteItemID = :I"), {lineId});
}

double QuoteDocument::total(int quoteId)
{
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
    if (h.customer.trimmed().isEmpty())
        throw Refusal(QStringLiteral("Hãy chọn tên khách hàng !"));
    if (data_.query(QStringLiteral("select * from TblQuote\nwhere QuoteID <> :ID and QuoteNo = :O"), {quoteId, h.number.trimmed()}).next())
        throw Refusal(duplicateNumber());
}

void QuoteDocument::save(int quoteId, const QuoteHeader& h)
{
    check(quoteId, h);
    Transaction t(data_);
    Query sums = data_.query(QStringLiteral("select total(Qty) as QtyTotal, total(SubTotal) as NetTotal, total(TaxAmount) as VatTotal, "
                                            "total(AmountTotal) from TblQuoteItem\nwhere QuoteID = :D "),
                             {quoteId});
    sums.next();
    const double total = fmt::roundHalfEven(sums.value(3).toDouble());
    data_.exec(QStringLiteral("update TblQuote set CustomerName = :C, CustomerAddress = :A, QuoteDate = :D, DateFinish = :F, QuoteNo = :N, "
                              "QtyTotal = :Q, SubTotal = :S, TaxAmount = :T, TotalAmount = :TA, Notes = :NO, TenNVBG = :NV, ChucVuBG = :CV, "
                              "TienBangChu = :W where QuoteID = :ID"),
               {h.customer.trimmed(), h.address, h.date, h.expiry, h.number.trimmed(), qlonglong(fmt::roundHalfEven(sums.value(0).toDouble())),
                sums.value(1).toDouble(), sums.value(2).toDouble(), total, h.notes, h.signer, h.position,
                total == 0 ? QString() : SoThanhChu(total), quoteId});
    t.commit();
}

void QuoteDocument::remove(int quoteId)
{
    Transaction t(data_);
    data_.exec(QStringLiteral("Delete from TblQuoteItem\nwhere QuoteID = :ID "), {quoteId});
    data_.exec(QStringLiteral("delete from TblQuote where QuoteID = :ID"), {quoteId});
    t.commit();
}

void QuoteDocument::fillQuote(rpt::Report& report, const QString& quoteNo)
{
    Query h = data_.query(QStringLiteral("select * from TblQuote where QuoteNo = :N order by QuoteID desc limit 1"), {quoteNo});
    rpt::Dataset head = docs::headerDataset(QStringLiteral("frxDB_Quote"), h, QStringLiteral("Không có báo giá số \"%1\".").arg(quoteNo));
    const int id = h.value(QStringLiteral("QuoteID")).toInt();
    report.loadTemplate(QStringLiteral("Quote03_ExtTax_KL.krp"));
    report.addSettings(data_);
    report.addDataset(std::move(head));
    Query lines = data_.query(QStringLiteral("select *, SubTotal - DiscountAmount + TaxAmount as LineTotal from TblQuoteItem\n"
                                             "where QuoteID = :D\norder by  QuoteItemID"),
                              {id});
    report.addDataset(QStringLiteral("frxDB_Items"), lines);
}
