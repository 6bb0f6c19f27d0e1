#include "ClosedPeriods.h"

#include "Tdata.h"

bool ClosedPeriods::quarterClosed(int quarter, int year)
{
    return data_.query(QStringLiteral("select 1 from TblKhoaso where Quy = :Q and Nam = :N and DaKhoa <> 0"), {quarter, year}).next();
}

bool ClosedPeriods::isClosed(const QDate& day)
{
    return day.isValid() && isClosed(Period::quarterOf(day));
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
    return Period::quarterOf(today);
}
