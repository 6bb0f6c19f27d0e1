#include "StockValuation.h"

#include "Money.h"

#include <QStringList>

namespace stock {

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

QString valued(const QString& movements, const QString& keys, const QString& name, const QString& unit)
{
    QStringList of, on;
    for (const QString& key : keys.split(u',', Qt::SkipEmptyParts)) {
        of << QStringLiteral("u.") + key.trimmed();
        on << QStringLiteral("m.%1 = u.%1").arg(key.trimmed());
    }
    // The movements are read once (a CTE named twice is materialised); the issue lines are
    // joined to their product's cost and valued one by one.
    return QStringLiteral("with k as (\n%1),\n"
                          "u as (select g.*, %3 as Ten, %4 as Dvt, %5 as gia\n"
                          "  from (select %2, max(name) as name, max(unit) as unit, total(dq) as dq, total(dv) as dv,\n"
                          "      total(nq) as nq, total(nv) as nv, total(xq) as xq\n"
                          "    from k group by %2) g\n"
                          "  left join TblProduct p on p.ProductID = g.ProductID),\n"
                          "x as (select %7, total(%6) as xv from k m join u on %8 where m.xq <> 0 group by %7)\n"
                          "select %7, u.Ten, u.Dvt, u.dq, u.dv, u.nq, u.nv, u.xq, u.gia, coalesce(x.xv, 0) as xv\n"
                          "from u left join x on %9")
        .arg(movements, keys, name, unit, averageCost(), lineValue(QStringLiteral("m.xq"), QStringLiteral("u.gia")), of.join(QStringLiteral(", ")),
             on.join(QStringLiteral(" and ")), QString(on.join(QStringLiteral(" and "))).replace(QStringLiteral("m."), QStringLiteral("x.")));
}

}  // namespace stock
