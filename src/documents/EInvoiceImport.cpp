/*
 * Imports a parsed supplier e-invoice into the database. plan() previews an import without
 * writing: the supplier found or to be made, each goods line's matched product, the service lines
 * left out, and the receipt the invoice replaces or adjusts. import() does it in one transaction.
 * A new or replacing invoice becomes a purchase receipt, with a supplier and products made when
 * allowed, services paid by a voucher of their own, and the invoice's keys recorded so it cannot
 * be imported twice; an adjusting invoice instead changes the receipt made from the invoice it
 * adjusts, or returns goods for a decrease. names_ and known_ cache product lookups between calls.
 */
#include "EInvoiceImport.h"
#include "Products.h"

#include "DocumentRules.h"
#include "DocumentTexts.h"
#include "Errors.h"
#include "Formats.h"
#include "PurchaseDocument.h"
#include "Query.h"
#include "TaxCode.h"
#include "Tdata.h"
#include "ClosedPeriods.h"
#include "Money.h"
#include "Returns.h"
#include "Transaction.h"
#include "Vouchers.h"
#include "UnicodeLike.h"

#include <optional>

using einvoice::Invoice;
using einvoice::ReceiptLine;

namespace {
// What one unit of a line cost the household, VAT and discount share included.
double unitCost(const ReceiptLine& l) { return l.qty > 0 ? fmt::roundHalfEven(l.stockValue / l.qty) : l.price; }
}  // namespace


// Searches both places an imported invoice is recorded by its normalized keys: TblPurchaseEInvoice
// for a receipt, and TblEInvoiceOther for an adjustment or a services-only invoice. It gives the
// receipt's number, else the payment voucher's, and an empty string when the invoice was never
// imported.
QString EInvoiceImport::importedAs(const Invoice& inv)
{
    return data_
        .scalar(QStringLiteral("select coalesce(p.PONo, c.SOCT) from (select PurchaseID, null as ID_CHI, SellerTaxCode, Form, Series, Number\n"
                               "  from TblPurchaseEInvoice union all select PurchaseID, ID_CHI, SellerTaxCode, Form, Series, Number from TblEInvoiceOther) e\n"
                               "left join TblPurchase p on p.PurchaseID = e.PurchaseID left join TblChi c on c.ID_CHI = e.ID_CHI\n"
                               "where e.SellerTaxCode = :M and e.Form = :F and e.Series = :S and e.Number = :N"),
                {inv.key().taxCode, inv.key().form, inv.key().series, inv.key().number})
        .toString();
}

// The tax code is tried first, the lowest SupplierID winning when several suppliers share it. An
// empty tax code skips that match, so an invoice without one is not given the first supplier that
// also lacks a code. The exact name is tried next. 0 means none, and `name` is set only when a
// supplier is found.
int EInvoiceImport::existingSupplier(const Invoice& inv, QString& name)
{
    Query byCode = data_.query(QStringLiteral("select SupplierID, SupplierName from TblSupplier where TaxCode = :M order by SupplierID"),
                               {inv.seller.taxCode});
    if (!inv.seller.taxCode.isEmpty() && byCode.next()) {
        name = byCode.value(1).toString();
        return byCode.value(0).toInt();
    }
    Query byName = data_.query(QStringLiteral("select SupplierID, SupplierName from TblSupplier where SupplierName = :N"), {inv.seller.name});
    if (byName.next()) {
        name = byName.value(1).toString();
        return byName.value(0).toInt();
    }
    return 0;
}

// `existing` is what existingSupplier found, with 0 meaning none. The bank field joins account and
// bank as "account - bank", and stays empty when no account is given.
int EInvoiceImport::supplierOf(const Invoice& inv, const EInvoiceImportOptions& o, const std::pair<int, QString>& existing, EInvoiceImported& result)
{
    if (const int id = existing.first) {
        result.supplier = existing.second;
        // A supplier typed by hand before, without its tax code: the invoice gives it.
        data_.exec(QStringLiteral("update TblSupplier set TaxCode = :M where SupplierID = :I and coalesce(trim(TaxCode), '') = ''"),
                   {inv.seller.taxCode, id});
        return id;
    }
    // With no supplier found, one is made only when the options allow it, and only under a name.
    if (!o.createSupplier)
        throw Refusal(DocumentTexts::nhaCungCapMa().arg(inv.seller.name, inv.seller.taxCode));
    if (inv.seller.name.isEmpty())
        throw Refusal(DocumentTexts::hoaDonKhongGhiTen().arg(inv.reference()));
    result.supplierCreated = true;
    result.supplier = inv.seller.name;
    return data_
        .query(QStringLiteral("insert into TblSupplier (SupplierName, Address, BusPhone, BusEmail, TaxCode, TKNganhang, Note, Active, "
                              "NhaCungCap) values (:N, :A, :P, :E, :M, :T, :G, 1, 1)"),
               {inv.seller.name, inv.seller.address, inv.seller.phone, inv.seller.email, inv.seller.taxCode,
                inv.seller.account.isEmpty() ? QString() : (inv.seller.account + QStringLiteral(" - ") + inv.seller.bank).trimmed(),
                DocumentTexts::taoTuHoa().arg(inv.reference())})
        .lastInsertId()
        .toInt();
}

// Gives the product and how it was found. importReceipt compares that text against
// timTheoMaHangDaNho to know a code is already remembered. The join keeps a remembered code whose
// product was deleted from counting as found.
std::pair<int, QString> EInvoiceImport::match(int supplierId, const ReceiptLine& line)
{
    const auto found = [](const QVariant& v) { return v.isValid() && !v.isNull(); };
    if (!line.code.isEmpty()) {
        const QVariant remembered = data_.scalar(
            QStringLiteral("select i.ProductID from TblSupplierItemCode i join TblProduct p on p.ProductID = i.ProductID\n"
                           "where i.SupplierID = :S and i.ItemCode = :C"),
            {supplierId, line.code});
        if (found(remembered))
            return {remembered.toInt(), DocumentTexts::timTheoMaHangDaNho()};
        const QVariant byCode =
            data_.scalar(QStringLiteral("select ProductID from TblProduct where ProductCode = :C order by ProductID limit 1"), {line.code});
        if (found(byCode))
            return {byCode.toInt(), DocumentTexts::timTheoMaSanPham()};
    }
    // The name in any letter case and with or without diacritics, as the picker finds it.
    if (const int id = line.name.isEmpty() ? 0 : productNamed(line.name))
        return {id, DocumentTexts::timTheoTenSanPham()};
    return {0, QString()};
}

// An exact-name match is returned without being listed in newProducts. The product code is the
// line's own when no product uses it; otherwise it is "NCC<supplier>-<count of new products>",
// e.g. "NCC7-3" for supplier 7's third new product. The cost is the line's unit cost, VAT and
// discount share included.
int EInvoiceImport::newProduct(int supplierId, const ReceiptLine& line, int groupId, double price, EInvoiceImported& result)
{
    if (line.name.isEmpty())
        throw Refusal(DocumentTexts::motDongHang());
    // A product of that name may be there already (chosen "new" for a line named as one).
    if (const QVariant same = data_.scalar(QStringLiteral("select ProductID from TblProduct where ProductName = :N"), {line.name}); !same.isNull())
        return same.toInt();
    result.newProducts << line.name;
    const bool codeFree = !line.code.isEmpty() &&
                          data_.scalar(QStringLiteral("select count(*) from TblProduct where ProductCode = :C"), {line.code}).toInt() == 0;
    const QString code = codeFree ? line.code : QStringLiteral("NCC%1-%2").arg(supplierId).arg(result.newProducts.size());
    const QVariant group = data_.scalar(QStringLiteral("select CategoryName from TblCategory where CategoryID = :G"), {groupId});
    const int id = data_
        .query(QStringLiteral("insert into TblProduct (ProductCode, ProductName, UnitName, ProductCost, RetailPrice, CategoryID, CategoryName) "
                              "values (:C, :N, :U, :P, :R, :G, :GN)"),
               {code, line.name, line.unit, unitCost(line), fmt::roundHalfEven(price), group.isNull() ? 0 : groupId, group})
        .lastInsertId()
        .toInt();
    // Both caches learn the new product, so a later line of the same import naming it finds it
    // without a query, already counted as existing goods.
    names_.insert(searchName(line.name), id);
    known_.insert(id, {group.isNull() ? 0 : groupId, fmt::roundHalfEven(price), true, true, code, line.name, line.unit});
    return id;
}

void EInvoiceImport::forgetLookups()
{
    // Each plan or import looks the catalogue up afresh: a line by its folded name through the
    // index, however many products the catalogue holds.
    names_.clear();
    known_.clear();
}

// Misses are cached too, as 0. newProduct's insert then overwrites that 0 once the product is
// made.
int EInvoiceImport::productNamed(const QString& name)
{
    const QString key = searchName(name);
    auto it = names_.find(key);
    if (it == names_.end())
        it = names_.insert(key, data_.scalar(QStringLiteral("select ProductID from TblProduct where SearchName = :S order by ProductID limit 1"),
                                             {key})
                                    .toInt());
    return *it;
}

// A product that is not found caches the default-constructed Known. importReceipt tells that case
// apart by the exists flag, which only a found row sets. Products::isGoods() supplies the SQL
// expression for whether the product is stock goods.
EInvoiceImport::Known EInvoiceImport::known(int productId)
{
    auto it = known_.find(productId);
    if (it == known_.end()) {
        Known k;
        Query q = data_.query(
            QStringLiteral("select p.CategoryID, p.RetailPrice, %1, p.ProductCode, p.ProductName, p.UnitName from TblProduct p where p.ProductID = :I")
                .arg(Products::isGoods()),
            {productId});
        if (q.next())
            k = {q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toBool(), true, q.value(3).toString(), q.value(4).toString(),
                 q.value(5).toString()};
        it = known_.insert(productId, k);
    }
    return *it;
}

// Only invoices that replace (kind 1) or adjust (kind 2) have a related receipt. Only invoices
// imported as receipts are searched, so a services-only invoice is never found here. An empty pair
// means none.
std::pair<QString, int> EInvoiceImport::relatedReceipt(const Invoice& inv)
{
    if (inv.related.kind != 1 && inv.related.kind != 2)
        return {};
    const Invoice::Key k = inv.relatedKey();
    Query q = data_.query(QStringLiteral("select p.PONo, p.PurchaseID from TblPurchaseEInvoice e join TblPurchase p on p.PurchaseID = e.PurchaseID\n"
                                         "where e.SellerTaxCode = :M and e.Form = :F and e.Series = :S and e.Number = :N"),
                          {k.taxCode, k.form, k.series, k.number});
    return q.next() ? std::pair{q.value(0).toString(), q.value(1).toInt()} : std::pair<QString, int>{};
}

QString EInvoiceImport::leftOutLine(const ReceiptLine& l)
{
    return DocumentTexts::dongDichVu().arg(l.name, fmt::amount(l.stockValue));
}

// Both tax codes are compared in their taxcode::digits form. The buyer's code comes back as
// written only when both codes are known and differ; it is empty when either is missing.
QString EInvoiceImport::otherBuyer(const Invoice& inv)
{
    const QString own = taxcode::digits(data_.settings().value(QStringLiteral("MaSoThue")).toString());
    const QString buyer = taxcode::digits(inv.buyer.taxCode);
    return !own.isEmpty() && !buyer.isEmpty() && buyer != own ? inv.buyer.taxCode : QString();
}

// Nothing is written here. An adjustment of an imported receipt lists its lines against the
// receipt's own products; any other invoice lists the goods lines with a suggested group and a
// sale price equal to the unit cost.
EInvoicePlan EInvoiceImport::plan(const Invoice& inv)
{
    EInvoicePlan p;
    const int supplierId = existingSupplier(inv, p.supplier);
    p.newSupplier = supplierId == 0;
    if (p.newSupplier)
        p.supplier = inv.seller.name;
    p.importedAs = importedAs(inv);
    p.otherBuyer = otherBuyer(inv);
    // The caches are cleared before any matching, so a plan never reuses products looked up for an
    // earlier invoice.
    forgetLookups();
    const auto [receipt, receiptId] = relatedReceipt(inv);
    if (inv.related.kind == 1)
        p.replaces = receipt;
    if (inv.related.kind == 2 && !receipt.isEmpty()) {
        p.adjusts = receipt;
        // decrease() is 1 for a decrease, 0 for an increase, and -1 when the lines say both; only
        // 1 marks the plan as a decrease.
        p.decrease = inv.decrease() == 1;
        for (const Adjusted& a : adjustedLines(inv, receiptId, receipt, nullptr))
            p.lines << EInvoiceMatch{a.line, a.productId, DocumentTexts::dongCuaPhieu().arg(receipt)};
        return p;
    }
    p.lines = goods(einvoice::receiptLines(inv), supplierId, p.leftOut, &p.servicesTotal);
    const int group = suggestedGroup(supplierId);
    for (EInvoiceMatch& m : p.lines) {
        m.groupId = group;
        m.salePrice = unitCost(m.line);
        m.productGroupId = known(m.productId).group;
        m.productPrice = known(m.productId).price;
    }
    return p;
}

// Suggests the category most often held by the products the supplier's remembered codes point to,
// the lowest CategoryID winning a tie. It gives 0 for a supplier with no remembered codes,
// including the not-yet-made supplier 0.
int EInvoiceImport::suggestedGroup(int supplierId)
{
    return data_
        .scalar(QStringLiteral("select p.CategoryID from TblSupplierItemCode i join TblProduct p on p.ProductID = i.ProductID\n"
                               "join TblCategory c on c.CategoryID = p.CategoryID\n"
                               "where i.SupplierID = :S group by p.CategoryID order by count(*) desc, p.CategoryID limit 1"),
                {supplierId})
        .toInt();
}

// A line is left out when it is flagged as a service or its matched product is not goods. An
// unmatched line, product 0, stays in as goods for a product still to be made. `services` is
// summed by stock value, VAT included.
QList<EInvoiceMatch> EInvoiceImport::goods(const QList<ReceiptLine>& lines, int supplierId, QStringList& leftOut, double* services)
{
    // Services are no stock: left out of the receipt, each said, for a voucher of their own.
    QList<EInvoiceMatch> out;
    for (const ReceiptLine& l : lines) {
        EInvoiceMatch m;
        m.line = l;
        std::tie(m.productId, m.how) = match(supplierId, l);
        if (l.service || (m.productId > 0 && !known(m.productId).goods)) {
            leftOut << leftOutLine(l);
            if (services)
                *services += l.stockValue;
        } else
            out << m;
    }
    return out;
}

void EInvoiceImport::checkNew(const Invoice& inv, const EInvoiceImportOptions& o)
{
    // An invoice made out to another tax code is refused unless anyBuyer allows it; one already
    // imported is refused, naming the receipt or voucher that holds it.
    if (!o.anyBuyer && !otherBuyer(inv).isEmpty())
        throw Refusal(DocumentTexts::hoaDonLap()
                          .arg(inv.reference(), inv.buyer.taxCode, data_.settings().value(QStringLiteral("MaSoThue")).toString()));
    if (const QString earlier = importedAs(inv); !earlier.isEmpty())
        throw Refusal(DocumentTexts::hoaDonCua().arg(inv.reference(), inv.seller.name, earlier));
}

EInvoiceImported EInvoiceImport::import(const Invoice& inv, const EInvoiceImportOptions& o)
{
    // batch_ keeps the caches across the imports of one batch; a single import starts fresh.
    if (!batch_)
        forgetLookups();
    try {
        // An invoice that adjusts another is never a second purchase: it changes the receipt
        // made from the other by the difference.
        return inv.related.kind == 2 ? adjust(inv, o) : importReceipt(inv, o);
    } catch (...) {
        forgetLookups();  // what a refused import made is undone: so is what it looked up
        throw;
    }
}

EInvoiceImported EInvoiceImport::importReceipt(const Invoice& inv, const EInvoiceImportOptions& o)
{
    EInvoiceImported result;
    const QList<ReceiptLine> all = einvoice::receiptLines(inv, &result.warnings);
    QStringList leftOut;
    double services = 0;
    QString existingName;
    const int existing = existingSupplier(inv, existingName);
    const QList<EInvoiceMatch> lines = goods(all, existing, leftOut, &services);
    // Refused when no goods are left and either the invoice has no lines or no reason was given to
    // pay its services by voucher. For example, an invoice holding only a transport fee, imported
    // with an empty serviceReason, is refused as services-only.
    if (lines.isEmpty() && (all.isEmpty() || o.serviceReason.isEmpty()))
        throw Refusal(all.isEmpty() ? DocumentTexts::hoaDonKhongCo().arg(inv.reference()) : DocumentTexts::hoaDonChiCoDichVu().arg(inv.reference()));
    // Every write from here is kept only when t.commit() is reached; a Refusal thrown before it
    // leaves nothing behind.
    Transaction t(data_);
    checkNew(inv, o);
    // o.products, when given, must pair index by index with the goods lines, not with all the
    // invoice's lines.
    if (!o.products.isEmpty() && o.products.size() != lines.size())
        throw Refusal(DocumentTexts::soSanPham());
    docs::checkSaveDate(data_, inv.date, false);
    const QString relatedRef = DocumentTexts::so().arg(inv.related.form, inv.related.series, inv.related.number);
    // A replacing invoice needs o.replace. The old receipt is then removed under its own date,
    // before the new one is made.
    if (const auto [receipt, receiptId] = relatedReceipt(inv); inv.related.kind == 1 && !receipt.isEmpty()) {
        if (!o.replace)
            throw Refusal(DocumentTexts::thayTheHoaDon().arg(inv.reference(), relatedRef, receipt));
        // The receipt of the replaced invoice goes, as deleting it in the window would.
        PurchaseDocument(data_).remove(receiptId, fmt::dateFromDb(data_.scalar(QStringLiteral("select PurchaseDate from TblPurchase where PurchaseID = :I"),
                                                                             {receiptId})));
        result.warnings << DocumentTexts::daThayThe().arg(receipt);
    }
    const QVariant kho = data_.scalar(QStringLiteral("select TenKho from TblDMKho where ID_Kho = :K"), {o.khoId});
    if (!kho.isValid() || kho.isNull())
        throw Refusal(DocumentTexts::khongCoKho().arg(o.khoId));

    // The supplier is looked up or made only after every check above has passed.
    const int supplierId = supplierOf(inv, o, {existing, existingName}, result);
    int voucherId = 0;
    // Services become one payment voucher only when their total is positive and a reason is given.
    // Otherwise each left-out line goes into the warnings, so it is still reported.
    if (services > 0 && !o.serviceReason.isEmpty()) {
        std::tie(result.voucher, voucherId) = serviceVoucher(inv, result.supplier, services, o.serviceReason);
        result.services = services;
    } else {
        result.warnings << leftOut;
    }
    // A services-only invoice is still recorded, with its voucher, so that importedAs refuses it
    // next time.
    if (lines.isEmpty()) {
        recordOther(inv, 0, QString(), voucherId);
        t.commit();
        return result;
    }
    PurchaseDocument doc(data_);
    // Numbered as the receipt window numbers (the current year); dated by the invoice.
    result.purchaseId = doc.create();
    QString source = DocumentTexts::hoaDonDienTu().arg(inv.reference());
    if (!inv.authorityCode.isEmpty())
        source += DocumentTexts::maCqt().arg(inv.authorityCode);
    data_.exec(QStringLiteral("update TblPurchase set PurchaseDate = :D, SupplierID = :S, SupplierName = :N, SupplierAddress = :A, "
                              "ID_Kho = :K, TenKHO = :KN, NguoiGiaoHang = :G, LyDoNhap = :L, SOCT_GOC = :O where PurchaseID = :I"),
               {inv.date, supplierId, result.supplier, inv.seller.address, o.khoId, kho, inv.seller.name,
                DocumentTexts::nhapHangTheo(), source, result.purchaseId});
    std::optional<int> group;  // asked only when a product is made
    for (int i = 0; i < lines.size(); ++i) {
        const ReceiptLine& l = lines[i].line;
        int productId = o.products.isEmpty() ? lines[i].productId : o.products[i];
        if (productId <= 0) {
            // The group is suggested once, and only when a new product's line has no group of its
            // own. For example, with two groups given, a new third line uses suggestedGroup.
            if (!group && i >= o.groups.size())
                group = suggestedGroup(supplierId);
            productId = newProduct(supplierId, l, i < o.groups.size() ? o.groups[i] : *group, i < o.prices.size() ? o.prices[i] : unitCost(l),
                                   result);
        }
        const Known p = known(productId);
        if (!p.exists)
            throw Refusal(DocumentTexts::sanPhamDa().arg(l.name));
        // The supplier's code for the product, remembered (already so when the line was found by it).
        const bool remembered = lines[i].how == DocumentTexts::timTheoMaHangDaNho() && productId == lines[i].productId;
        if (!l.code.isEmpty() && !remembered) {
            // One product per supplier's code: the code remembered last replaces an earlier one
            // (two statements every engine reads alike).
            data_.exec(QStringLiteral("delete from TblSupplierItemCode where SupplierID = :S and ItemCode = :C"), {supplierId, l.code});
            data_.exec(QStringLiteral("insert into TblSupplierItemCode (SupplierID, ItemCode, ProductID) values (:S, :C, :P)"),
                       {supplierId, l.code, productId});
        }
        // Checked against the stock value, not the invoice amount, since the stock value is what
        // the receipt line carries.
        docs::checkLineFigures(l.qty, l.price, l.stockValue);
        // The amount as the invoice writes it; the VAT and the discount share apart; the stock
        // value what the goods cost, and what the supplier is owed for them.
        data_.exec(QStringLiteral("insert into TblPurchaseItem (PurchaseID, ProductID, ProductCode, ProductName, UnitName, Qty, Qty_NhapKHo, "
                                  "Rate, SubTotal, GiaTriNhapKho, TaxAmount, SellRate) values (:P, :I, :C, :N, :U, :Q, :Q2, :R, :S, :V, :T, :SR)"),
                   {result.purchaseId, productId, p.code, p.name, l.unit.isEmpty() ? p.unit : l.unit, l.qty, l.qty, l.price, l.amount,
                    l.stockValue, l.vat, p.price});
        ++result.lines;
    }
    // The receipt's totals are recomputed from the inserted lines; the result is what the import
    // reports as its total.
    result.total = doc.refreshTotals(result.purchaseId);
    // The normalized keys recorded here are what importedAs and relatedReceipt look up later.
    data_.exec(QStringLiteral("insert into TblPurchaseEInvoice (PurchaseID, SellerTaxCode, Form, Series, Number, AuthorityCode, SellerSigned) "
                              "values (:P, :M, :F, :S, :N, :A, :G)"),
               {result.purchaseId, inv.key().taxCode, inv.key().form, inv.key().series, inv.key().number, inv.authorityCode,
                inv.sellerSigned ? 1 : 0});
    result.number = data_.scalar(QStringLiteral("select PONo from TblPurchase where PurchaseID = :I"), {result.purchaseId}).toString();
    t.commit();
    return result;
}

// Zero ids and an empty return number are stored as NULL. The invoice date is stored as midnight.
void EInvoiceImport::recordOther(const Invoice& inv, int purchaseId, const QString& returnNo, int voucherId)
{
    data_.exec(QStringLiteral("insert into TblEInvoiceOther (SellerTaxCode, Form, Series, Number, AuthorityCode, InvoiceDate, PurchaseID, "
                              "ReturnNo, ID_CHI) values (:M, :F, :S, :N, :A, :D, :P, :R, :C)"),
               {inv.key().taxCode, inv.key().form, inv.key().series, inv.key().number, inv.authorityCode, QDateTime(inv.date, QTime(0, 0)),
                purchaseId ? QVariant(purchaseId) : QVariant(), returnNo.isEmpty() ? QVariant() : QVariant(returnNo),
                voucherId ? QVariant(voucherId) : QVariant()});
}

std::pair<QString, int> EInvoiceImport::serviceVoucher(const Invoice& inv, const QString& supplier, double amount, const QString& reason)
{
    Vouchers chi(data_, Vouchers::Side::Chi);
    VoucherEntry e;
    e.SOCT = chi.nextNumber();
    e.NgayCT = inv.date;
    e.party = supplier;
    e.address = inv.seller.address;
    e.reason = reason;
    // The amount is rounded with fmt::roundHalfEven and passed as whole-number text, the form the
    // voucher entry takes.
    e.amount = QString::number(qlonglong(fmt::roundHalfEven(amount)));
    const int id = chi.save(0, e);
    return {chi.record(id).value(QStringLiteral("SOCT")).toString(), id};
}

// Matches an adjusting invoice's lines to the receipt it adjusts. The invoice goes through
// positive(), so the figures of a decrease come in as positive amounts, and promotion lines are
// skipped.
QList<EInvoiceImport::Adjusted> EInvoiceImport::adjustedLines(const Invoice& inv, int receiptId, const QString& receipt, QStringList* warnings)
{
    struct Item {
        int id, productId;
        QString code, folded;
    };
    QList<Item> items;
    Query q = data_.query(QStringLiteral("select it.PurchaseItemID, it.ProductID, it.ProductCode, coalesce(p.ProductName, it.ProductName)\n"
                                         "from TblPurchaseItem it left join TblProduct p on p.ProductID = it.ProductID\n"
                                         "where it.PurchaseID = :P order by it.PurchaseItemID"),
                          {receiptId});
    // Names are folded the same way as the line's, so letter case and diacritics do not block the
    // containment test below.
    while (q.next())
        items.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), foldForSearch(q.value(3).toString())});
    // The receipt's own supplier is used, so its remembered item codes decide the match.
    const int supplierId = data_.scalar(QStringLiteral("select SupplierID from TblPurchase where PurchaseID = :P"), {receiptId}).toInt();
    QList<Adjusted> out;
    for (const ReceiptLine& l : einvoice::receiptLines(inv.positive(), warnings)) {
        if (l.promotion)
            continue;
        // The product as the import finds it; else the receipt's line whose product the line
        // names ("Gạo ST25 - điều chỉnh giảm giá"); else the receipt's only line.
        const int product = match(supplierId, l).first;
        const Item* found = nullptr;
        const Item* named = nullptr;  // the longest product name inside the line's
        const QString name = foldForSearch(l.name);
        for (const Item& i : items) {
            // The first receipt line holding the matched product wins, even if later lines hold it
            // too.
            if (product && i.productId == product && !found)
                found = &i;
            // Receipt lines with empty names are skipped, since every line name would contain
            // them. Among the rest, a longer contained name beats a shorter one: "gao st25 - dieu
            // chinh" picks "gao st25" over "gao".
            if (!i.folded.isEmpty() && name.contains(i.folded) && (!named || i.folded.size() > named->folded.size()))
                named = &i;
        }
        if (!found)
            found = named;
        if (!found && items.size() == 1)
            found = &items.first();
        if (!found)
            throw Refusal(DocumentTexts::dieuChinhKhongKhop().arg(inv.reference(), l.name, receipt));
        out.append({l, found->id, found->productId, found->code});
    }
    return out;
}

// Changes the receipt made from the adjusted invoice by the difference, within one transaction.
// The invoice must itself be new, its receipt must exist, and its direction must be clear.
EInvoiceImported EInvoiceImport::adjust(const Invoice& inv, const EInvoiceImportOptions& o)
{
    EInvoiceImported result;
    result.adjusted = true;
    Transaction t(data_);
    checkNew(inv, o);
    const auto [receipt, receiptId] = relatedReceipt(inv);
    if (receipt.isEmpty())
        throw Refusal(DocumentTexts::dieuChinhChuaNhap().arg(inv.reference(), DocumentTexts::so().arg(inv.related.form, inv.related.series,
                                                                                                      inv.related.number)));
    const int direction = inv.decrease();
    // An invoice whose lines both raise and lower what was bought is refused.
    if (direction < 0)
        throw Refusal(DocumentTexts::dieuChinhTangGiam().arg(inv.reference(), receipt));
    const QList<Adjusted> lines = adjustedLines(inv, receiptId, receipt, &result.warnings);
    if (lines.isEmpty())
        throw Refusal(DocumentTexts::hoaDonKhongCo().arg(inv.reference()));
    const bool down = direction == 1;
    // sign turns the positive figures into a change: -1 subtracts them on a decrease, +1 adds them
    // on an increase.
    const double sign = down ? -1 : 1;

    // Less of the goods is a return to the supplier at the invoice's value; every other change
    // is made on the receipt's line, which its quarter must still allow.
    QList<Returns::Line> back;
    bool onReceipt = false;
    Money difference;
    for (const Adjusted& a : lines) {
        // The signed sum of stock values becomes result.total; it is negative for a decrease.
        difference += Money::round(sign * a.line.stockValue);
        // On a decrease, a line with a quantity becomes a return line at its stock value and the
        // receipt line stays untouched. A price-only decrease, with quantity 0, changes the
        // receipt line below.
        if (down && a.line.qty > 0) {
            back.append({a.productCode, a.line.qty, Money::round(a.line.stockValue)});
            continue;
        }
        // The receipt's period is checked once, and only when some line is to change on the
        // receipt itself.
        if (!onReceipt) {
            onReceipt = true;
            const QDate day = fmt::dateFromDb(data_.scalar(QStringLiteral("select PurchaseDate from TblPurchase where PurchaseID = :P"), {receiptId}));
            if (ClosedPeriods(data_).isClosed(day))
                throw ClosedQuarter(DocumentTexts::dieuChinhQuyKhoa().arg(inv.reference(), receipt));
        }
        Query item = data_.query(QStringLiteral("select Qty, Qty_NhapKHo, SubTotal, TaxAmount, GiaTriNhapKho from TblPurchaseItem where PurchaseItemID = :I"),
                                 {a.itemId});
        item.next();
        // Quantities change here only on increases, since decreased quantities were sent to the
        // return. Example: Qty 10 plus 2 gives 12.
        const double qty = item.value(0).toDouble() + sign * a.line.qty, qtyIn = item.value(1).toDouble() + sign * a.line.qty;
        const double amount = fmt::roundHalfEven(item.value(2).toDouble() + sign * a.line.amount);
        const double vat = fmt::roundHalfEven(item.value(3).toDouble() + sign * a.line.vat);
        const double value = fmt::roundHalfEven(item.value(4).toDouble() + sign * a.line.stockValue);
        // A decrease larger than the line refuses the whole adjustment, e.g. a 60,000 price cut on
        // a line whose amount is 50,000.
        if (amount < 0 || value < 0 || vat < 0)
            throw Refusal(DocumentTexts::dieuChinhAm().arg(inv.reference(), a.line.name, receipt));
        // The unit price checked is the new amount over the new quantity, e.g. 950,000 over 10
        // gives 95,000; it is 0 when no quantity is left.
        docs::checkLineFigures(qtyIn, qtyIn > 0 ? amount / qtyIn : 0, value);
        // The price follows the amount while some of the line is left; the last one is kept.
        data_.exec(QStringLiteral("update TblPurchaseItem set Qty = :Q, Qty_NhapKHo = :QI, Rate = coalesce(:R, Rate), "
                                  "SubTotal = :S, TaxAmount = :T, GiaTriNhapKho = :V where PurchaseItemID = :I"),
                   {qty, qtyIn, qtyIn > 0 ? QVariant(amount / qtyIn) : QVariant(), amount, vat, value, a.itemId});
        ++result.lines;
    }
    // Totals are recomputed only when a receipt line was changed; returns keep their own records.
    if (onReceipt)
        PurchaseDocument(data_).refreshTotals(receiptId);
    if (!back.isEmpty()) {
        // The return is made against the receipt's number and dated by the invoice, and its lines
        // add to the count of lines handled.
        result.returnNo = Returns(data_).create(Returns::Kind::Purchase, receipt, inv.date, back, DocumentTexts::lyDoDieuChinhGiam().arg(inv.reference()));
        result.lines += int(back.size());
        result.warnings << DocumentTexts::daTraLaiTheo().arg(result.returnNo);
    }
    // Recording the adjustment makes importedAs refuse a second import of it, whether it changed
    // the receipt or made a return.
    recordOther(inv, receiptId, result.returnNo, 0);
    result.purchaseId = receiptId;
    result.number = receipt;
    result.total = difference.toDouble();
    t.commit();
    return result;
}
