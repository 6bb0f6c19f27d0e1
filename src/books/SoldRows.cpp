#include "SoldRows.h"

#include "Rules.h"

namespace sold {

namespace {
// The two parts, each narrowed to the period by its own date index, in the order of params().
const char* const issued = "from TblDelivery i join TblDeliveryItem d on d.DeliveryID = i.DeliveryID%1\n"
                           "  where i.InvoiceType = :S and i.InvoiceDate between :d1 and :d2";
const char* const returned = "from TblReturn r join TblReturnItem ri on ri.ReturnID = r.ReturnID\n"
                             "  join TblDelivery o on o.DeliveryID = r.OriginalID%1\n"
                             "  where r.Kind = 1 and o.InvoiceType = :S and r.ReturnDate between :d1 and :d2";
QString product(const char* line) { return QStringLiteral("\n  left join TblProduct p on p.ProductID = %1").arg(QLatin1String(line)); }
}  // namespace

QString rows(bool products, bool everySale)
{
    const QString rates = products ? QStringLiteral(", p.MaDMNN, p.PtGTGT, p.ptTNCN as PtTNCN") : QString();
    // Every sale: the booking decides the amount, not whether the line is read.
    const auto amount = [&](const char* header, const char* value) {
        return everySale ? QStringLiteral("case when %1.GhiNhanDoanhThu = 1 then %2 else 0 end").arg(QLatin1String(header), QLatin1String(value))
                         : QString::fromLatin1(value);
    };
    const auto booked = [&](const char* header) {
        return everySale ? QString() : QStringLiteral(" and %1.GhiNhanDoanhThu = 1").arg(QLatin1String(header));
    };
    return QStringLiteral("select i.InvoiceDate as Ngay, i.ID_Kho, d.ProductID, %1 as Amount, d.Qty_Kho as Qty, 0 as Tra%2\n")
               .arg(amount("i", "d.TongGT_XuatKho"), rates) +
           QLatin1String(issued).arg(products ? product("d.ProductID") : QString()) + booked("i") +
           QStringLiteral("\nunion all\nselect r.ReturnDate, r.ID_Kho, ri.ProductID, %1, -ri.Qty, 1%2\n")
               .arg(amount("o", "-ri.Amount"), rates) +
           QLatin1String(returned).arg(products ? product("ri.ProductID") : QString()) + booked("o");
}

QString total()
{
    return QStringLiteral("select (select total(d.TongGT_XuatKho) %1 and i.GhiNhanDoanhThu = 1) - (select total(ri.Amount) %2 and o.GhiNhanDoanhThu = 1)")
        .arg(QLatin1String(issued).arg(QString()), QLatin1String(returned).arg(QString()));
}

QVariantList params(const Period& period) { return params(period.d1(), period.d2()); }

QVariantList params(const QDateTime& from, const QDateTime& to) { return {rules::saleInvoice, from, to, rules::saleInvoice, from, to}; }

}  // namespace sold
