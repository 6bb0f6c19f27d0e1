#include "ItemPicker.h"
#include "Barcode.h"
#include "Products.h"
#include "UnicodeLike.h"

#include "Tdata.h"

namespace {
QStringList names(Tdata& data, const QString& sql, const QVariantList& params = {})
{
    QStringList out;
    Query q = data.query(sql, params);
    while (q.next())
        out << q.value(0).toString();
    return out;
}
}  // namespace

namespace picker {
QStringList categories(Tdata& data)
{
    return names(data, QStringLiteral("select CategoryName from TblCategory\norder by CategoryName collate VI"));
}

QStringList subCategories(Tdata& data, const QString& category)
{
    return names(data, QStringLiteral("select SubCategoryName from TblSubCategory\nwhere CategoryName = :C\norder by SubCategoryName collate VI"), {category});
}

namespace {
// The quantity now of each listed product (in CTE m) in the warehouse, or in every warehouse
// for picker::allWarehouses: per warehouse, the opening stock of the latest quarter with a
// quantity carried or typed into it (a window shown on a later quarter leaves rows of 0
// behind), plus what was brought in (receipts, returns) and less what was issued since that
// quarter began (every movement when there is none). Markers :K1, :K2.
const char* const stockNow =
    "  k as (select w.ID_Kho, (select max(t.Nam * 4 + t.Quy) from TblTonHangBD t where t.ID_Kho = w.ID_Kho and t.SoluongBD <> 0) as q\n"
    "    from TblDMKho w where w.ID_Kho = :K1 or :K2 = -1),\n"
    "  since as (select ID_Kho, q, case when q is null then '' else\n"
    "    printf('%04d-%02d-01 00:00:00', (q - 1) / 4, ((q - 1) % 4) * 3 + 1) end as d from k),\n"
    "  st as (select s.ProductID, total(s.qty) as TonKho from (\n"
    "    select b.ProductID, b.SoluongBD as qty from TblTonHangBD b join since on b.ID_Kho = since.ID_Kho and b.Nam * 4 + b.Quy = since.q\n"
    "      where b.ProductID in (select ProductID from m)\n"
    "    union all\n"
    // What qryNhapKho brings in, read through the products' indexes (the view would be read whole).
    "    select it.ProductID, it.Qty_NhapKHo from TblPurchaseItem it join TblPurchase h on h.PurchaseID = it.PurchaseID\n"
    "      join since on h.ID_Kho = since.ID_Kho and h.PurchaseDate >= since.d\n"
    "      where it.ProductID in (select ProductID from m)\n"
    "    union all\n"
    "    select ri.ProductID, case r.Kind when 1 then ri.Qty else -ri.Qty end from TblReturnItem ri join TblReturn r on r.ReturnID = ri.ReturnID\n"
    "      join since on r.ID_Kho = since.ID_Kho and r.ReturnDate >= since.d\n"
    "      where ri.ProductID in (select ProductID from m)\n"
    "    union all\n"
    "    select d.ProductID, -d.Qty_Kho from TblDelivery i join TblDeliveryItem d on d.DeliveryID = i.DeliveryID\n"
    "      join since on i.ID_Kho = since.ID_Kho and i.InvoiceDate >= since.d\n"
    "      where d.ProductID in (select ProductID from m)\n"
    "  ) s group by s.ProductID)\n";

// Products of `from` (a table or view) with their stock in the warehouse (TonKho; empty
// without a warehouse), narrowed by `where` and in the given order (else by key). Only the
// products listed are counted: a search of a few names reads a few products' movements.
ListQuery withStock(const QString& from, const QString& where, const QString& order, const QVariantList& params, int khoId)
{
    const QString ordered = order.isEmpty() ? QStringLiteral("\norder by p.ProductID") : order;
    if (khoId == 0)
        return {QStringLiteral("select p.*, null as TonKho\nfrom ") + from + QStringLiteral(" p\n") + where + ordered, params};
    // The markers in order: those of `where`, then :K1, :K2.
    QVariantList all = params;
    all << khoId << khoId;
    // A service has no stock to show.
    return {QStringLiteral("with m as (select p.ProductID from ") + from + QStringLiteral(" p\n") + where + QStringLiteral("),\n") +
                QLatin1String(stockNow) +
                QStringLiteral("select p.*, case when not (%1) then null else coalesce(st.TonKho, 0) end as TonKho\nfrom ").arg(Products::isGoods()) +
                from + QStringLiteral(" p join m on m.ProductID = p.ProductID left join st on st.ProductID = p.ProductID") + ordered,
            all};
}
}  // namespace

ListQuery byCategory(const QString& category, int khoId)
{
    if (category.isEmpty())
        return withStock(QStringLiteral("qryQtyProducts"), {}, {}, {}, khoId);
    return withStock(QStringLiteral("qryQtyProducts"), QStringLiteral("where p.CategoryName = :C"), {}, {category}, khoId);
}

ListQuery bySubCategory(const QString& category, const QString& subCategory, int khoId)
{
    const QString order = QStringLiteral("\norder by p.ProductCode");
    if (category.isEmpty())
        return withStock(QStringLiteral("TblProduct"), {}, order, {}, khoId);
    if (subCategory.isEmpty())
        return withStock(QStringLiteral("TblProduct"), QStringLiteral("where p.CategoryName = :C"), order, {category}, khoId);
    return withStock(QStringLiteral("(select *, (HandQty - SellQty) as NowQty from TblProduct)"),
                     QStringLiteral("where p.CategoryName = :C and p.SubCategoryName = :S"), order, {category, subCategory}, khoId);
}

ListQuery byName(const QString& text, int khoId)
{
    // Any part of the name, letter case and diacritics aside, on the folded names kept beside them.
    return withStock(QStringLiteral("TblProduct"), QStringLiteral("where instr(p.SearchName, :P) > 0"), QStringLiteral("\norder by p.ProductCode"),
                     {searchName(text)}, khoId);
}
ListQuery byBarcode(const QString& code, int khoId)
{
    return withStock(QStringLiteral("TblProduct"), QStringLiteral("where p.Barcode = :B"), {}, {barcode::normalized(code)}, khoId);
}
}  // namespace picker
