#include "ClosedPeriods.h"
#include "TillLocks.h"

#include "Tdata.h"

bool ClosedPeriods::quarterClosed(int quarter, int year)
{
    return data_.query(QStringLiteral("select 1 from TblKhoaso where Quy = :Q and Nam = :N and DaKhoa <> 0"), {quarter, year}).next();
}

bool ClosedPeriods::isClosed(const QDate& day)
{
    if (!day.isValid())
        return false;
    // Asked before a document of that day is written: on a server a closing of its quarter
    // waits for the write, and the write for a closing under way.
    const Period q = Period::quarterOf(day);
    tills::shareQuarter(data_, q.quarterNumber(), q.yearNumber());
    return isClosed(q);
}

bool ClosedPeriods::isClosed(const Period& period)
{
    for (const Period& q : period.quarters())
        if (!quarterClosed(q.quarterNumber(), q.yearNumber()))
            return false;
    return true;
}

Period ClosedPeriods::nextOpenQuarter(const QDate& today)
{
    Query q = data_.query(QStringLiteral("select Quy, Nam from TblKhoaso where DaKhoa = 1 order by Nam desc, Quy desc limit 1"));
    if (q.next())
        return Period::quarter(q.value(1).toInt(), q.value(0).toInt()).next();
    // Nothing closed yet: the books' first quarter, that of the earliest opening balance or
    // document (a business that began its books last year has that quarter open, not today's).
    const QVariant first = data_.scalar(QStringLiteral(
        "select min(k) from (\n"
        "  select min(Nam * 4 + Quy - 1) as k from TblTienMatBD union all select min(Nam * 4 + Quy - 1) from TblTonTKNHBD\n"
        "  union all select min(Nam * 4 + Quy - 1) from TblTonHangBD union all select min(Nam * 4 + Quy - 1) from TblNoBD\n"
        "  union all select min(Nam * 4 + Quy - 1) from TblNoNccBD\n"
        "  union all select (select cast(substr(d, 1, 4) as integer) * 4 + (cast(substr(d, 6, 2) as integer) - 1) / 3 from\n"
        "    (select min(x) as d from (select min(PurchaseDate) as x from TblPurchase union all select min(InvoiceDate) from TblDelivery\n"
        "       union all select min(NgayCT) from TblThu union all select min(NgayCT) from TblChi) where x is not null)))\n"
        "where k is not null and k > 0"));
    if (first.isValid() && !first.isNull()) {
        const int k = first.toInt();
        const Period start = Period::quarter(k / 4, k % 4 + 1);
        if (start.first() <= today)
            return start;
    }
    return Period::quarterOf(today);
}
