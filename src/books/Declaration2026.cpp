#include "Declaration2026.h"
#include "Rules.h"

#include "BookTexts.h"
#include "Errors.h"
#include "Settings.h"
#include "TaxRules.h"
#include "Tdata.h"
#include "Transaction.h"

#include <map>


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
    const QDate day = period.first();
    const QList<TaxRule> rules = TaxRules(data_).inForce(day);

    // The revenue of each location and group in the period; a warehouse without a location
    // belongs to the head office.
    const QString sales = QStringLiteral("where d.GhiNhanDoanhThu = 1 and d.InvoiceType = %1 and d.InvoiceDate between :d1 and :d2")
                              .arg(rules::saleInvoice);
    std::map<std::pair<int, int>, Money> revenue;
    Query q = data_.query(QStringLiteral("select coalesce(k.DiaDiemKDID, (select DiaDiemKDID from TblDiaDiemKD order by TruSoChinh desc, "
                                         "DiaDiemKDID limit 1)) as loc,\n"
                                         "  d.MaDMNN, total(d.TongGT_XuatKho)\n"
                                         "from qryChiTietDoanhThu d left join TblDMKho k on k.ID_Kho = d.ID_Kho %1\n"
                                         "group by loc, d.MaDMNN")
                              .arg(sales),
                          {period.d1(), period.d2()});
    while (q.next())
        revenue[{q.value(0).toInt(), q.value(1).toInt()}] += Money::round(q.value(2).toDouble());

    // The year's deduction: each period uses what is left of it, up to its revenue, so the
    // earlier periods have used the smaller of the threshold and their revenue.
    const Money threshold = Money::round(TaxRules::find(rules, QStringLiteral("THRESHOLD"), 0).value_or(0));
    const Money before = Money::of(data_.scalar(QStringLiteral("select total(d.TongGT_XuatKho) from qryChiTietDoanhThu d ") + sales,
                                                {QDateTime(QDate(day.year(), 1, 1), QTime(0, 0)), QDateTime(day.addDays(-1), QTime(23, 59, 59))}));
    Money left = f.pitOnRevenue ? threshold - std::min(threshold, before) : Money();

    for (const Location2026& location : locations())
        for (int line = 1; line <= 4; ++line) {
            const auto it = revenue.find({location.id, line});
            if (it == revenue.end() || it->second.isZero())
                continue;
            Row2026 r{location, line, it->second};
            r.vat = Money::round(r.revenue.toDouble() * TaxRules::find(rules, QStringLiteral("VAT"), line).value_or(0) / 100);
            if (f.pitOnRevenue) {
                r.pitRevenue = r.revenue;
                r.deducted = std::clamp(r.revenue, Money(), left);
                left -= r.deducted;
                r.pit = Money::round((r.pitRevenue - r.deducted).toDouble() * TaxRules::find(rules, QStringLiteral("PIT"), line).value_or(0) / 100);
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
