/*
 * Records each declaration made in TblToKhaiDaLap with its period, how and when, and answers
 * whether a quarter was declared, either by one row for the whole quarter or by a row for each of
 * its three months.
 */
#include "DeclarationsMade.h"

#include "Errors.h"
#include "Reasons.h"
#include "Tdata.h"
#include "Transaction.h"

void DeclarationsMade::record(const Period& period, const QString& how, const QDateTime& when)
{
    Transaction t(data_);
    data_.exec(QStringLiteral("insert into TblToKhaiDaLap (TuNgay, DenNgay, Cach, NgayLap) values (:A, :B, :C, :W)"),
               {period.d1(), period.d2(), how, when});
    t.commit();
}

void DeclarationsMade::recordQuietly(const Period& period, const QString& how)
{
    try {
        record(period, how);
    } catch (const HkdError& e) {
        reasons::log(e.text());
    }
}

bool DeclarationsMade::made(const Period& quarter)
{
    if (data_.scalar(QStringLiteral("select count(*) from TblToKhaiDaLap where TuNgay = :A and DenNgay = :B"), {quarter.d1(), quarter.d2()}).toInt() > 0)
        return true;
    int months = 0;
    for (int m = quarter.first().month(); m <= quarter.last().month(); ++m) {
        const Period month = Period::month(quarter.yearNumber(), m);
        // count(*) > 0 yields 0 or 1, so a month with several rows still counts once; only all
        // three months with a row make the quarter count as made.
        months += data_.scalar(QStringLiteral("select count(*) > 0 from TblToKhaiDaLap where TuNgay = :A and DenNgay = :B"), {month.d1(), month.d2()}).toInt();
    }
    return months == 3;
}
