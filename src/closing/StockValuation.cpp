#include "StockValuation.h"

#include "Money.h"
#include "Products.h"
#include "Rules.h"

#include <QStringList>

namespace stock {

QString movements(const QString& opening, const QString& received, const QString& issued, Columns columns)
{
    const auto named = [&](const char* name, const char* unit) {
        return columns.names ? QStringLiteral("%1 as name, %2 as unit").arg(QLatin1String(name), QLatin1String(unit))
                             : QStringLiteral("null as name, null as unit");
    };
    const QString none = columns.sales ? QStringLiteral(", 0 as rv, 0 as sq") : QString();
    const QString sold = columns.sales ? QStringLiteral(", case when i.InvoiceType = %1 and i.GhiNhanDoanhThu = 1 then d.TongGT_XuatKho else 0 end,\n"
                                                        "  case when i.InvoiceType = %1 then d.Qty_Kho else 0 end")
                                             .arg(rules::saleInvoice)
                                       : QString();
    return QStringLiteral("select ID_Kho, ProductID, %6, SoluongBD as dq, %4 as dv, 0 as nq, 0 as nv,\n"
                          "  0 as xq{none}\n"
                          "  from TblTonHangBD where Quy = :Q and Nam = :N and ProductID is not null %1\n"
                          "union all\n"
                          "select h.ID_Kho, h.ProductID, %7, 0, 0, h.SoLuong, %5, 0{none}\n"
                          "  from qryNhapKho h\n"
                          "  where h.NgayNhap between :d1 and :d2 and h.ProductID is not null %2\n"
                          "union all\n"
                          "select i.ID_Kho, d.ProductID, %8, 0, 0, 0, 0, d.Qty_Kho{sold}\n"
                          "  from TblDelivery i join TblDeliveryItem d on d.DeliveryID = i.DeliveryID\n"
                          "  where i.InvoiceDate between :d1 and :d2 and d.ProductID is not null %3")
        .replace(QStringLiteral("{none}"), none)
        .replace(QStringLiteral("{sold}"), sold)
        .arg(opening, received, issued, Money::sqlRound(QStringLiteral("GiatriBD")), Money::sqlRound(QStringLiteral("h.GiaTri")),
             named("ProductName", "UnitName"), named("h.ProductName", "h.UnitName"), named("d.ProductName", "d.Dvt"));
}

QString averageCost(const QString& g, const QString& p)
{
    return Money::sqlRoundHalfEven(QStringLiteral("(case when %1.dq + %1.nq > 0 then (%1.dv + %1.nv) / (%1.dq + %1.nq) "
                                                  "else coalesce(%2.ProductCost, 0) end)")
                                       .arg(g, p));
}

QString lineValue(const QString& qty, const QString& cost)
{
    return Money::sqlRound(QStringLiteral("%1 * %2").arg(qty, cost));
}

QString valued(const QString& movements, const QString& keys, const QString& name, const QString& unit, const QStringList& sums,
               bool withServices)
{
    QStringList of, on;
    for (const QString& key : keys.split(u',', Qt::SkipEmptyParts)) {
        of << QStringLiteral("u.") + key.trimmed();
        on << QStringLiteral("m.%1 = u.%1").arg(key.trimmed());
    }
    QString summed, shown = withServices ? QStringLiteral(", u.goods") : QString();
    for (const QString& sum : sums) {
        summed += QStringLiteral(", total(%1) as %1").arg(sum);
        shown += QStringLiteral(", u.") + sum;
    }
    // The average cost is whole đồng, so an issue line of a whole quantity has a whole value
    // already: only a key with a fractional line has its lines valued and rounded one by one,
    // the rest are valued by their sum. The movements are not kept aside for that: read again,
    // and only for such a key.
    return QStringLiteral("with k as not materialized (\n%1),\n"
                          "u as (select g.*, %3 as Ten, %4 as Dvt, %5 as gia{goods}\n"
                          "  from (select %2, max(name) as name, max(unit) as unit, total(dq) as dq, total(dv) as dv,\n"
                          "      total(nq) as nq, total(nv) as nv, total(xq) as xq,\n"
                          "      total(case when xq <> cast(xq as integer) then xq end) as xqf{summed}\n"
                          "    from k group by %2) g\n"
                          "  left join TblProduct p on p.ProductID = g.ProductID{where})\n"
                          "select %7, u.Ten, u.Dvt, u.dq, u.dv, u.nq, u.nv, u.xq, u.gia,\n"
                          "  u.gia * (u.xq - u.xqf) + case when u.xqf <> 0 then\n"
                          "    (select total(%6) from k m where %8 and m.xq <> cast(m.xq as integer)) else 0 end as xv{shown}\n"
                          "from u")
        .replace(QStringLiteral("{summed}"), summed)
        .replace(QStringLiteral("{shown}"), shown)
        .replace(QStringLiteral("{goods}"), withServices ? QStringLiteral(", (%9) as goods") : QString())
        .replace(QStringLiteral("{where}"), withServices ? QString() : QStringLiteral(" where %9"))
        .arg(movements, keys, name, unit, averageCost(), lineValue(QStringLiteral("m.xq"), QStringLiteral("u.gia")), of.join(QStringLiteral(", ")),
             on.join(QStringLiteral(" and ")), Products::isGoods());
}

}  // namespace stock
