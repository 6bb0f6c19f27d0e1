/*
 * Keeps goods receipts in TblPurchase and their lines in TblPurchaseItem. Each change to a line,
 * whether it adds, merges, edits, deletes or restores, runs inside a transaction and ends in
 * refreshTotals, so the header's quantity, amount, stock value and words always come from the
 * stored lines. A receipt's number is taken under the "NKH" series lock in the same transaction
 * that inserts its row. Saving runs check before the header write, in one transaction. The printed
 * form joins the receipt to its e-invoice link, if it has one.
 */
#include "PurchaseDocument.h"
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
// Names the receipt's tables and columns for the shared docs helpers, so requireHeader,
// headerOfLine, deleteLine, snapshot, restore and idOfNumber all work on TblPurchase and
// TblPurchaseItem.
const docs::Tables tables{"TblPurchase", "PurchaseID", "PONo", "TblPurchaseItem", "PurchaseItemID", &DocumentTexts::loaiPhieuNhap};
// The lines with their trade discount share, what the amount and the VAT come to above the
// stock value (an e-invoice's; a hand-typed line has none).
const char* const linesSql = "select *, max(0, SubTotal + coalesce(TaxAmount, 0) - GiaTriNhapKho) as ChietKhau from TblPurchaseItem\n";
}  // namespace

QString PurchaseDocument::nextNumber(const QDate& today)
{
    tills::lockSeries(data_, QStringLiteral("NKH"));
    // The newest receipt is the one with the highest key, not the highest number. With no receipts
    // the helper gets a null QVariant and starts from StartPurchase.
    Query q = data_.query(QStringLiteral("select  *   from TblPurchase\nwhere  PurchaseID in (select max(PurchaseID) from TblPurchase )"));
    // The series is locked before this read, so two callers cannot read the same latest number.
    return docs::nextNumber(QStringLiteral("NKH-"), q.next() ? q.value(QStringLiteral("PONo")) : QVariant(),
                            data_.settings().value(QStringLiteral("StartPurchase")), today);
}

int PurchaseDocument::create(const QDate& today)
{
    // The number is read and taken in one write transaction: two programs never get the same.
    Transaction t(data_);
    const QString number = nextNumber(today);
    // A new receipt always starts on warehouse 1, with that warehouse's name copied from TblDMKho,
    // and with the TaxRate setting as its rate.
    const int id = data_
        .query(QStringLiteral("insert into TblPurchase (PONo, PurchaseDate, TaxRate, ID_Kho, TenKHO) values "
                              "(:N, :D, :T, 1, (select TenKho from TblDMKho where ID_Kho = 1))"),
               {number, today, data_.settings().value(QStringLiteral("TaxRate")).toDouble()})
        .lastInsertId()
        .toInt();
    t.commit();
    return id;
}

namespace {
double number(const QString& text, const QString& label)
{
    // When parsing fails, a blank box gets the "please enter" message with its label, and any
    // other text gets the not-a-number message.
    const auto n = fmt::parseNumber(text);
    if (!n)
        throw Refusal(text.trimmed().isEmpty() ? DocumentTexts::hayNhap().arg(label) : fmt::notANumber(label, text));
    return *n;
}
double numberOr(const QString& text, double empty, const QString& label)
{
    // A blank or whitespace-only box gives the caller's default and is never parsed.
    return text.trimmed().isEmpty() ? empty : number(text, label);
}
// A price or a value: "30,000" is thirty thousand.
double amountOr(const QString& text, double empty, const QString& label)
{
    if (text.trimmed().isEmpty())
        return empty;
    // Unlike number(), a blank box here gives the default, so the caller must refuse a required
    // blank amount itself.
    const auto n = fmt::parseAmount(text);
    if (!n)
        throw Refusal(fmt::notANumber(label, text));
    return *n;
}
}  // namespace

PickedItem::Figures PickedItem::figures() const
{
    // The defaults used for blank boxes are 1 for the quantity and 0 for the stock quantity, the
    // price and the stock value.
    return {numberOr(qty, 1, DocumentTexts::mucSoLuongTheoChungTu()), numberOr(stockQty, 0, DocumentTexts::mucSoLuongXuatKho()),
            amountOr(price, 0, DocumentTexts::mucDonGia()), amountOr(stockValue, 0, DocumentTexts::mucTongGiaTri())};
}

void PurchaseDocument::addProduct(int purchaseId, const QString& name, const QString& unit, const QString& qtyText,
                                  const QString& qtyInText, const QString& priceText, const QString& valueText)
{
    // Both quantities are required: a blank box is refused with "please enter".
    const double qty = number(qtyText, DocumentTexts::mucSoLuongTheoChungTu());
    const double qtyIn = number(qtyInText, DocumentTexts::mucSoLuongNhapKho());
    // The price must be refused by hand when blank, because amountOr would quietly turn a blank
    // price into 0.
    if (priceText.trimmed().isEmpty())
        throw Refusal(DocumentTexts::hayNhap().arg(DocumentTexts::mucDonGia()));
    const double price = amountOr(priceText, 0, DocumentTexts::mucDonGia());
    // A blank value means price times received quantity. For example, 30,000 × 4 gives 120,000.
    const double value = amountOr(valueText, price * qtyIn, DocumentTexts::mucTongGiaTriNhapKho());
    // Every figure is checked before the transaction opens, so a bad box is refused before
    // anything is read or written.
    docs::checkLineFigures(std::max(qty, qtyIn), price, value);
    Transaction t(data_);
    docs::requireHeader(data_, tables, purchaseId);
    // The product is found by its exact name. A name that no product carries is refused.
    Query p = data_.query(QStringLiteral("select * from TblProduct\nwhere ProductName = :P"), {name});
    if (!p.next())
        throw Refusal(DocumentTexts::khongTimThay());
    const QString code = p.value(QStringLiteral("ProductCode")).toString();
    // The same product at the same price joins its line; at another price it is a line of its own.
    Query line = data_.query(QStringLiteral("select * from TblPurchaseItem\nwhere ProductCode = :P and PurchaseID = :Pr and Rate = :R"),
                             {code, purchaseId, price});
    if (!line.next()) {
        // SubTotal is the price times the received quantity (Qty_NhapKHo), not the document
        // quantity, rounded half-even. SellRate takes the product's RetailPrice. This is the only
        // place the typed unit is written: a merged line keeps its old unit.
        data_.exec(QStringLiteral("insert into TblPurchaseItem (PurchaseID, ProductName, ProductCode, ProductID, UnitName, Qty, "
                                  "Qty_NhapKHo, Rate, GiaTriNhapKho, SellRate, SubTotal) values (:P, :N, :C, :I, :U, :Q, :QI, :R, :V, :S, :T)"),
                   {purchaseId, p.value(QStringLiteral("ProductName")), code, p.value(QStringLiteral("ProductID")), unit, qty, qtyIn,
                    price, fmt::roundHalfEven(value), p.value(QStringLiteral("RetailPrice")), fmt::roundHalfEven(price * qtyIn)});
    } else {
        // Quantities add up; the amount stays quantity × price.
        const double newQtyIn = line.value(QStringLiteral("Qty_NhapKHo")).toDouble() + qtyIn;
        // For example, a line of 4 at 30,000 worth 120,000 plus 2 more gives Qty_NhapKHo 6,
        // SubTotal 180,000 and a stock value of 120,000 + 60,000. SQL adds to Qty in place.
        data_.exec(QStringLiteral("update TblPurchaseItem set Qty_NhapKHo = :QI, Qty = Qty + :Q, SubTotal = :T, "
                                  "GiaTriNhapKho = :V where PurchaseItemID = :I"),
                   {newQtyIn, qty, fmt::roundHalfEven(price * newQtyIn),
                    fmt::roundHalfEven(line.value(QStringLiteral("GiaTriNhapKho")).toDouble() + value),
                    line.value(QStringLiteral("PurchaseItemID"))});
    }
    // The totals are refreshed inside the same transaction, so the header never shows totals
    // without the line change.
    refreshTotals(purchaseId);
    t.commit();
}

PurchaseDocument::LineFigures PurchaseDocument::updateLine(int lineId, const QString& unit, double qty, double qtyIn, double rate)
{
    // The amount uses the received quantity. For example, a rate of 25,000 × 20 gives 500,000.
    const double amount = fmt::roundHalfEven(rate * qtyIn);
    // As in addProduct, the figures are checked before the transaction opens.
    docs::checkLineFigures(std::max(qty, qtyIn), rate, amount);
    Transaction t(data_);
    const int purchaseId = docs::headerOfLine(data_, tables, lineId);
    docs::requireHeader(data_, tables, purchaseId);
    // A line of an e-invoice carries its VAT and discount share in its stock value: a changed
    // line keeps that share in proportion, instead of dropping it.
    double value = amount, vat = 0;
    // Only a receipt with an e-invoice row scales the old value and VAT. Any other line gets value
    // equal to amount and VAT 0.
    if (data_.scalar(QStringLiteral("select count(*) from TblPurchaseEInvoice where PurchaseID = :P"), {purchaseId}).toInt() > 0) {
        Query old = data_.query(QStringLiteral("select SubTotal, GiaTriNhapKho, TaxAmount from TblPurchaseItem where PurchaseItemID = :I"),
                                {lineId});
        // An old SubTotal of 0 cannot give a ratio, so such a line falls back to value equal to
        // amount and VAT 0.
        if (old.next() && old.value(0).toDouble() > 0) {
            // For example, an old SubTotal of 1,000,000 with value 1,050,000 and tax 100,000,
            // changed to 500,000, gives ratio 0.5. That makes the value 525,000 and the VAT
            // 50,000.
            const double ratio = amount / old.value(0).toDouble();
            value = fmt::roundHalfEven(old.value(1).toDouble() * ratio);
            vat = fmt::roundHalfEven(old.value(2).toDouble() * ratio);
        }
    }
    data_.exec(QStringLiteral("update TblPurchaseItem set UnitName = :U, Qty = :Q, Qty_NhapKHo = :QI, Rate = :R, "
                              "SubTotal = :S, GiaTriNhapKho = :V, TaxAmount = :T where PurchaseItemID = :I"),
               {unit, qty, qtyIn, rate, amount, value, vat, lineId});
    refreshTotals(purchaseId);
    // The line is read back through linesSql for its ChietKhau. In the example above this is
    // 500,000 + 50,000 − 525,000 = 25,000.
    Query line = data_.query(QLatin1String(linesSql) + QStringLiteral("where PurchaseItemID = :I"), {lineId});
    line.next();
    t.commit();
    return {amount, line.value(QStringLiteral("ChietKhau")).toDouble(), vat, value};
}

void PurchaseDocument::deleteLine(int lineId)
{
    // The shared helper removes the line. The callback refreshes the header of the receipt the
    // line belonged to.
    docs::deleteLine(data_, tables, lineId, [this](int id) { refreshTotals(id); });
}

double PurchaseDocument::refreshTotals(int purchaseId)
{
    // SQLite's total() gives 0.0 instead of null for a receipt with no lines, so an empty
    // receipt's totals become zeros.
    Query sums = data_.query(QStringLiteral("select total(Qty) as QtyTotal, total(SubTotal) as NetTotal, total(GiaTriNhapKho) as Value "
                                            "from TblPurchaseItem\nwhere PurchaseID = :D "),
                             {purchaseId});
    sums.next();
    const double value = sums.value(2).toDouble();
    // QtyTotal is stored as a whole number rounded half-even, while the stock value is stored as
    // summed. The amount in words is empty when the value is 0.
    data_.exec(QStringLiteral("update TblPurchase set QtyTotal = :Q, SubTotal = :T, TongGtNhapKho = :V, Tong_Chu = :W where PurchaseID = :ID"),
               {qlonglong(fmt::roundHalfEven(sums.value(0).toDouble())), sums.value(1).toDouble(), value,
                value == 0 ? QString() : SoThanhChu(value), purchaseId});
    return value;
}

docs::LineSnapshot PurchaseDocument::snapshot(int purchaseId) { return docs::snapshotLines(data_, tables, purchaseId); }

void PurchaseDocument::restore(int purchaseId, const docs::LineSnapshot& lines)
{
    // After the saved lines are put back, the header totals are recomputed from them.
    docs::restore(data_, tables, purchaseId, lines, [this](int id) { refreshTotals(id); });
}

double PurchaseDocument::total(int purchaseId)
{
    // This reads the same stock-value sum that refreshTotals stores in TongGtNhapKho, straight
    // from the lines.
    return data_.scalar(QStringLiteral("select total(GiaTriNhapKho) from TblPurchaseItem\nwhere PurchaseID = :ID"), {purchaseId}).toDouble();
}

int PurchaseDocument::lineCount(int purchaseId)
{
    return data_.scalar(QStringLiteral("select count(*) from TblPurchaseItem where PurchaseID = :ID"), {purchaseId}).toInt();
}

Query PurchaseDocument::lines(int purchaseId)
{
    return data_.query(QLatin1String(linesSql) + QStringLiteral("where PurchaseID = :D\norder by  PurchaseItemID"), {purchaseId});
}

QSqlRecord PurchaseDocument::header(int purchaseId)
{
    Query q = data_.query(QStringLiteral("select * from TblPurchase where PurchaseID = :I"), {purchaseId});
    // A missing receipt gives an empty QSqlRecord rather than a Refusal.
    return q.next() ? q.record() : QSqlRecord();
}

void PurchaseDocument::checkEditable(const QDate& date)
{
    docs::checkEditable(data_, date);
}

void PurchaseDocument::check(int purchaseId, const PurchaseHeader& h, bool editing)
{
    // The supplier and the number are both required and are checked trimmed.
    if (h.supplier.trimmed().isEmpty() || h.number.trimmed().isEmpty())
        throw Refusal(DocumentTexts::vuiLongKiem());
    docs::checkSaveDate(data_, h.date, editing);
    // The duplicate test skips the receipt's own row and compares the trimmed number. The Refusal
    // names PONo as the field to fix.
    if (data_.query(QStringLiteral("select * from TblPurchase\nwhere PurchaseID <> :ID and PONo = :O"), {purchaseId, h.number.trimmed()}).next())
        throw Refusal(duplicateNumber(), QStringLiteral("PONo"));
}

void PurchaseDocument::save(int purchaseId, const PurchaseHeader& h, bool editing)
{
    Transaction t(data_);
    // Checking inside the write transaction means the duplicate test and the update see the same
    // rows.
    check(purchaseId, h, editing);
    docs::requireHeader(data_, tables, purchaseId);
    // SupplierID comes from an exact match on the trimmed supplier name. The typed name is stored
    // even when no supplier carries it.
    const QVariant supplierId =
        data_.scalar(QStringLiteral("select SupplierID from TblSupplier\nwhere SupplierName = :N"), {h.supplier.trimmed()});
    data_.exec(QStringLiteral("update TblPurchase set SupplierName = :S, SupplierID = :SI, SupplierAddress = :A, PurchaseDate = :D, "
                              "PONo = :N, ID_Kho = :K, TenKHO = :TK, NguoiGiaoHang = :G, LyDoNhap = :L, SOCT_GOC = :SG "
                              "where PurchaseID = :ID"),
               {h.supplier.trimmed(), supplierId, h.address, h.date, h.number.trimmed(), h.khoId, h.khoName, h.deliverer, h.reason,
                h.sourceDocuments, purchaseId});
    refreshTotals(purchaseId);
    t.commit();
}

void PurchaseDocument::cancelNew(int purchaseId)
{
    Transaction t(data_);
    // Lines are deleted before their header, then the receipt's e-invoice link rows.
    data_.exec(QStringLiteral("Delete from TblPurchaseItem\nwhere PurchaseID = :ID "), {purchaseId});
    data_.exec(QStringLiteral("delete from TblPurchase where PurchaseID = :ID"), {purchaseId});
    // A deleted receipt frees its e-invoice for a new import.
    data_.exec(QStringLiteral("delete from TblPurchaseEInvoice where PurchaseID = :ID"), {purchaseId});
    data_.exec(QStringLiteral("delete from TblEInvoiceOther where PurchaseID = :ID"), {purchaseId});
    t.commit();
}

void PurchaseDocument::remove(int purchaseId, const QDate& date)
{
    Transaction t(data_);
    // Both refusals come before cancelNew, so a receipt that fails either check loses no rows.
    docs::checkDeletable(data_, date);
    docs::refuseWithReturns(data_, 2, purchaseId);
    cancelNew(purchaseId);
    t.commit();
}

int PurchaseDocument::idOfNumber(const QString& poNo) { return docs::idOfNumber(data_, tables, poNo); }

void PurchaseDocument::fillReceipt(rpt::Report& report, int id)
{
    // A receipt made from an e-invoice says which one on the form's "Theo … số … ngày … của …" line;
    // empty lines stay dotted, to be written by hand.
    const QString theo = Query::literal(DocumentTexts::theoHoaDonDienTu(),
                                        {QStringLiteral("coalesce(e.Form, '')"), QStringLiteral("coalesce(e.Series, '')"),
                                         QStringLiteral("e.Number"), QStringLiteral("strftime('%d/%m/%Y', p.PurchaseDate)"),
                                         QStringLiteral("p.SupplierName")});
    // The e-invoice text is built from SQL expressions and put into the select through %1. A
    // receipt without an e-invoice gets the plain "theo số … ngày" text bound as :D.
    Query h = data_.query(
        QStringLiteral("select p.*, case when e.PurchaseID is null then :D else %1 end as TheoChungTu, "
                       "coalesce(nullif(trim(p.SOCT_GOC), ''), :G) as ChungTuGoc\n"
                       "from TblPurchase p left join TblPurchaseEInvoice e on e.PurchaseID = p.PurchaseID\nwhere p.PurchaseID = :I")
            .arg(theo),
        {DocumentTexts::theoSoNgay(),
         QStringLiteral("..........................................................................."), id});
    rpt::Dataset head = docs::headerDataset(QStringLiteral("frxDB_Purchase"), h, DocumentTexts::phieuNhapNay());
    report.loadTemplate(QStringLiteral("PhieuNhap.krp"));
    // The number comes from the header dataset's first row and names both the file and the title.
    const QString number = head.rows.value(0).value(head.column(QStringLiteral("PONo"))).toString();
    report.setFileTitle(QStringLiteral("PhieuNhap_") + number);
    report.setTitle(CommonTexts::tieuDePhieuNhap().arg(number));
    report.addSettings(data_);
    report.addDataset(std::move(head));
    // Quantity × price, the discount share and VAT apart, and the value entered into stock.
    Query items = lines(id);
    // The lines carry linesSql's ChietKhau column for the form.
    report.addDataset(QStringLiteral("frxDB_Items"), items);
}
