#include "Declaration2026.h"
#include "Rules.h"

#include "BookTexts.h"
#include "Errors.h"
#include "Settings.h"
#include "TaxRules.h"
#include "Tdata.h"
#include "Transaction.h"

#include <map>

namespace {
// A warehouse without a location belongs to the head office.
const char* const locationOfWarehouse =
    "coalesce((select k.DiaDiemKDID from TblDMKho k where k.ID_Kho = d.ID_Kho),\n"
    "  (select DiaDiemKDID from TblDiaDiemKD order by TruSoChinh desc, DiaDiemKDID limit 1))";
}  // namespace

QList<Location2026> Declaration2026::locations()
{
    Query q = data_.query(QStringLiteral("select DiaDiemKDID, TenDiaDiem, MaDiaDiem, DiaChi, XaPhuong, TinhThanh, TruSoChinh\n"
                                         "from TblDiaDiemKD order by TruSoChinh desc, DiaDiemKDID"));
    QList<Location2026> out;
    while (q.next())
        out.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), q.value(4).toString(),
                    q.value(5).toString(), q.value(6).toInt() != 0});
    return out;
}

Figures2026 Declaration2026::compute(const Period& period)
{
    if (period.first().year() < 2026 || period.first().year() != period.last().year())
        throw Refusal(BookTexts::kyKhongThuocMau2026().arg(period.caption()));
    ReadTransaction reading(data_);
    Figures2026 f;
    f.period = period;
    f.pitOnRevenue = data_.settings().value(QStringLiteral("ThueTNCNTheo")).toInt() != Settings::pitOnIncome;
    TaxRules rules(data_);
    const QDate day = period.first();

    // The revenue of each location and group in the period.
    const QString sales = QStringLiteral("from qryChiTietDoanhThu d where d.GhiNhanDoanhThu = 1 and d.InvoiceType = %1 "
                                         "and d.InvoiceDate between :d1 and :d2")
                              .arg(rules::saleInvoice);
    std::map<std::pair<int, int>, Money> revenue;
    Query q = data_.query(QStringLiteral("select %1 as loc, d.MaDMNN, total(d.TongGT_XuatKho) %2 group by loc, d.MaDMNN")
                              .arg(QLatin1String(locationOfWarehouse), sales),
                          {period.d1(), period.d2()});
    while (q.next())
        revenue[{q.value(0).toInt(), q.value(1).toInt()}] += Money::round(q.value(2).toDouble());

    // The year's deduction: each period uses what is left of it, up to its revenue, so the
    // earlier periods have used the smaller of the threshold and their revenue.
    const Money threshold = rules.threshold(day).value_or(Money());
    const Money before = Money::of(data_.scalar(QStringLiteral("select total(d.TongGT_XuatKho) ") + sales,
                                                {QDateTime(QDate(day.year(), 1, 1), QTime(0, 0)), QDateTime(day.addDays(-1), QTime(23, 59, 59))}));
    Money left = f.pitOnRevenue ? threshold - std::min(threshold, before) : Money();

    for (const Location2026& location : locations())
        for (int line = 1; line <= 4; ++line) {
            const auto it = revenue.find({location.id, line});
            if (it == revenue.end() || it->second.isZero())
                continue;
            Row2026 r{location, line, it->second};
            r.vat = Money::round(r.revenue.toDouble() * rules.vatRate(line, day).value_or(0) / 100);
            if (f.pitOnRevenue) {
                r.pitRevenue = r.revenue;
                r.deducted = std::clamp(r.revenue, Money(), left);
                left -= r.deducted;
                r.pit = Money::round((r.pitRevenue - r.deducted).toDouble() * rules.pitRate(line, day).value_or(0) / 100);
            }
            f.revenue += r.revenue;
            f.vat += r.vat;
            f.pitRevenue += r.pitRevenue;
            f.deducted += r.deducted;
            f.pit += r.pit;
            f.rows << r;
        }
    f.vatDue = f.vat - f.vatExempt;
    f.pitDue = f.pit - f.pitExempt;
    f.carried = left;
    return f;
}
