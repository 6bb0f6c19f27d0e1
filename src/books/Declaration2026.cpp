/*
 * Works out the 2026 declaration figures from the books. compute reads each location's revenue per
 * group of trades, and the year's sales before the period, then derives the VAT, the PIT and the
 * deduction per row. payments, yearly, accounts and held build the form's other sections and
 * appendices from the same settings and locations. Each public entry point that computes a period
 * first checks it with applies, which refuses periods that reach across the change of rules.
 */
#include "Declaration2026.h"
#include "SoldRows.h"
#include "Rules.h"

#include "BookFigures.h"
#include "BookTexts.h"
#include "Errors.h"
#include "Settings.h"
#include "TaxRules.h"
#include "Tdata.h"
#include "Transaction.h"

#include "StockValuation.h"

#include <QSqlRecord>
#include <map>


QList<Location2026> Declaration2026::locations()
{
    // Ordering by TruSoChinh descending puts the flagged head office first; the id breaks ties,
    // and compute's revenue query uses the same order to pick the head office.
    Query q = data_.query(QStringLiteral("select DiaDiemKDID, TenDiaDiem, MaDiaDiem, DiaChi, XaPhuong, TinhThanh, TruSoChinh\n"
                                         "from TblDiaDiemKD order by TruSoChinh desc, DiaDiemKDID"));
    QList<Location2026> out;
    while (q.next())
        out.append({q.value(0).toInt(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed(), q.value(3).toString().trimmed(),
                    q.value(4).toString().trimmed(), q.value(5).toString().trimmed(), q.value(6).toInt() != 0});
    // A file without locations (made by hand) declares at the settings' address.
    if (out.isEmpty()) {
        // The fallback location has id 0, which also matches the id a revenue row gets when the
        // location table is empty and its coalesce yields null.
        const QSqlRecord s = data_.settings();
        auto f = [&](const char* c) { return s.value(QLatin1String(c)).toString().trimmed(); };
        out.append({0, f("CompanyName"), QString(), f("Address"), f("Phuong"), f("City"), true});
    }
    // The first entry is marked as head office even when no row is flagged, so the rest of the
    // code can rely on first() being the head office.
    out.first().headOffice = true;
    return out;
}

bool Declaration2026::applies(const Period& period)
{
    // A period that ends before 2026 is simply not for these forms; only one that starts before
    // 2026 or spans two years is refused.
    if (period.last().year() < 2026)
        return false;
    if (period.first().year() < 2026 || period.first().year() != period.last().year())
        throw Refusal(BookTexts::kyKhongThuocMau2026().arg(period.caption()));
    return true;
}

Figures2026 Declaration2026::compute(const Period& period)
{
    if (!applies(period))
        throw Refusal(BookTexts::kyKhongThuocMau2026().arg(period.caption()));
    // Holds one read transaction so the period's revenue and the earlier total come from the same
    // state of the books.
    ReadTransaction reading(data_);
    // The revenue of each location and group in the period; a warehouse without a location
    // belongs to the head office.
    Revenue revenue;
    // A warehouse with no location, or sales with no warehouse, fall to the head office picked in
    // locations()' order. Rows are summed per location and group, then rounded per pair.
    Query q = data_.query(QStringLiteral("select coalesce(k.DiaDiemKDID, (select DiaDiemKDID from TblDiaDiemKD order by TruSoChinh desc, "
                                         "DiaDiemKDID limit 1)) as loc,\n"
                                         "  s.MaDMNN, total(s.Amount)\n"
                                         "from (%1) s left join TblDMKho k on k.ID_Kho = s.ID_Kho\n"
                                         "group by loc, s.MaDMNN")
                              .arg(sold::rows(true)),
                          sold::params(period));
    while (q.next())
        revenue[{q.value(0).toInt(), q.value(1).toInt()}] += Money::round(q.value(2).toDouble());
    const QDate day = period.first();
    // The sales from 1 January up to the end of the day before the period. For a period starting 1
    // January this range ends before it starts.
    const Money before =
        Money::of(data_.scalar(sold::total(), sold::params(QDateTime(QDate(day.year(), 1, 1), QTime(0, 0)), QDateTime(day.addDays(-1), QTime(23, 59, 59)))));
    return compute(period, revenue, before);
}

Figures2026 Declaration2026::compute(const Period& period, const Revenue& sums, Money before)
{
    if (!applies(period))
        throw Refusal(BookTexts::kyKhongThuocMau2026().arg(period.caption()));
    Figures2026 f;
    f.period = period;
    // Any setting other than pitOnIncome counts as taxed on revenue.
    f.pitOnRevenue = data_.settings().value(QStringLiteral("ThueTNCNTheo")).toInt() != Settings::pitOnIncome;
    const QList<TaxRule> rules = TaxRules(data_).inForce(period.first());

    // A warehouse of a location that is no longer there sells at the head office: no đồng is
    // left off the form.
    const QList<Location2026> all = locations();
    Revenue revenue;
    // Several unknown ids can fold into the head office, so amounts are added rather than
    // assigned.
    for (const auto& [key, amount] : sums) {
        int location = key.first;
        if (std::none_of(all.cbegin(), all.cend(), [&](const Location2026& l) { return l.id == location; }))
            location = all.first().id;
        revenue[{location, key.second}] += amount;
    }

    // The year's deduction: each period uses what is left of it, up to its revenue, so the
    // earlier periods have used the smaller of the threshold and their revenue.
    const Money threshold = Money::round(TaxRules::find(rules, QStringLiteral("THRESHOLD"), 0).value_or(0));
    // For example, with a threshold of 500 and earlier sales of 300, 200 is left; with earlier
    // sales of 600, nothing is left. A household taxed on income gets no deduction.
    Money left = f.pitOnRevenue ? threshold - std::min(threshold, before) : Money();

    // Rows come out by location in locations()' order, then group 1 to 4. The print code relies on
    // this to keep each location's rows together. Empty or zero revenue gives no row.
    for (const Location2026& location : all)
        for (int line = 1; line <= 4; ++line) {
            const auto it = revenue.find({location.id, line});
            if (it == revenue.end() || it->second.isZero())
                continue;
            Row2026 r{location, line, it->second};
            // A group with no VAT rule in force gets rate 0.
            r.vat = Money::round(r.revenue.toDouble() * TaxRules::find(rules, QStringLiteral("VAT"), line).value_or(0) / 100);
            if (f.pitOnRevenue) {
                r.pitRevenue = r.revenue;
                // The deduction is the row's revenue capped by what is left. For example, with 200
                // left, a row of 150 takes 150 and leaves 50; the next row of 80 takes 50 and
                // leaves 0.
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
    // [18] = [16] − [17] for VAT and PIT.
    f.vatDue = f.vat - f.vatExempt;
    f.pitDue = f.pit - f.pitExempt;
    f.carried = left;
    return f;
}

QDate Declaration2026::dueDate(const Period& period)
{
    if (period.isMonth())
        return QDate(period.last().year(), period.last().month(), 1).addMonths(1).addDays(19);
    if (period.isYear())
        return QDate(period.yearNumber() + 1, 4, 30);
    // For example, a quarter ending 31 March gives 1 April, so the deadline is 30 April.
    const QDate next = period.last().addDays(1);
    return QDate(next.year(), next.month(), next.daysInMonth());
}

QList<Payment2026> Declaration2026::payments(const Figures2026& f)
{
    const QSqlRecord s = data_.settings();
    auto setting = [&](const char* field) { return s.value(QLatin1String(field)).toString().trimmed(); };
    // Chapter 757 (households and individuals in business); sub-items 1701 (VAT on goods and
    // services sold at home) and 1003 (PIT on business income).
    QList<Payment2026> out;
    for (const Location2026& l : locations()) {
        Money vat, pit;
        for (const Row2026& r : f.rows)
            if (r.location.id == l.id) {
                vat += r.vat;
                pit += r.pit;
            }
        // One payment line per non-zero tax per location. The location's own ward is used when it
        // has one, otherwise the settings' ward.
        for (const auto& [amount, content, subItem] : {std::tuple{vat, BookTexts::thueGtgt(), "1701"}, std::tuple{pit, BookTexts::thueTncn(), "1003"}})
            if (!amount.isZero())
                out.append({l.code, content, amount, QStringLiteral("757"), QLatin1String(subItem), setting("MaPhuong"), l.ward.isEmpty() ? setting("Phuong") : l.ward,
                            setting("MA_CQT"), setting("TEN_CQT"), dueDate(f.period)});
    }
    return out;
}

Yearly2026 Declaration2026::yearly(int year)
{
    const Period y = Period::year(year);
    if (!applies(y))
        throw Refusal(BookTexts::kyKhongThuocMau2026().arg(y.caption()));
    // Only a household taxed on income settles the year; any other setting is refused.
    if (data_.settings().value(QStringLiteral("ThueTNCNTheo")).toInt() != Settings::pitOnIncome)
        throw Refusal(BookTexts::khongQuyetToanNam().arg(year));
    ReadTransaction reading(data_);
    Yearly2026 f;
    f.year = year;
    f.revenue = Money::of(data_.scalar(sold::total(), sold::params(y)));
    // The cost of the goods sold is what the quarters' valuations issued, as the appendix adds it up.
    BookFigures figures(data_);
    for (const Period& q : y.quarters()) {
        Query rows = figures.appendixRows(q);
        while (rows.next())
            f.costOfGoods += Money::of(rows.value(QStringLiteral("Tien_XuatKy")));
        f.expenses += figures.costs(q).CP31;
    }
    f.costs = f.costOfGoods + f.expenses;
    f.income = f.revenue - f.costs;
    // The rate is chosen by the year's revenue from the rules in force on 31 December; none found
    // gives 0.
    f.rate = TaxRules::incomeRate(TaxRules(data_).inForce(y.last()), f.revenue).value_or(0);
    // A loss gives no PIT rather than a negative one.
    f.pit = f.income < Money() ? Money() : Money::round(f.income.toDouble() * f.rate / 100);
    // A positive remainder is due and a negative one is overpaid. For example, PIT 10 and withheld
    // 12 give due 0 and overpaid 2.
    const Money left = f.pit - f.withheld;
    f.due = left < Money() ? Money() : left;
    f.overpaid = left < Money() ? -left : Money();
    f.payBy = dueDate(y);
    return f;
}

QList<AccountLine2026> Declaration2026::accounts()
{
    // Every account belongs to the head office: the catalogue keeps no location for it.
    const QList<Location2026> all = locations();
    const Location2026 head = all.isEmpty() ? Location2026() : all.first();
    // Accounts with a blank number are left out. A missing LoaiTK counts as 1, both for the type
    // and for the order.
    Query q = data_.query(QStringLiteral("select SoTK, TenCTK, TenNH, ChiNhanh, coalesce(LoaiTK, 1) from TblTKNganHang\n"
                                         "where trim(coalesce(SoTK, '')) <> '' order by coalesce(LoaiTK, 1), ID_TKNganHang"));
    QList<AccountLine2026> out;
    while (q.next()) {
        const QString branch = q.value(3).toString().trimmed();
        // The bank is written as "bank - branch", or just the bank when the branch is blank.
        out.append({head.name, head.code, q.value(0).toString().trimmed(), q.value(1).toString().trimmed(),
                    q.value(2).toString().trimmed() + (branch.isEmpty() ? QString() : QStringLiteral(" - ") + branch), BookTexts::khaiLanDau()});
    }
    return out;
}

Held2026 Declaration2026::held()
{
    Held2026 h;
    // The closing of the fourth quarter of 2025 writes the opening of the first of 2026.
    Query goods = data_.query(QStringLiteral("select max(ProductName), max(UnitName), total(SoluongBD), total(%1) from TblTonHangBD\n"
                                             "where Quy = 1 and Nam = 2026 and ProductID is not null\n"
                                             "group by ProductID having total(SoluongBD) <> 0 or total(GiatriBD) <> 0\n"
                                             "order by max(ProductName) collate VI")
                                  .arg(Money::sqlRound(QStringLiteral("GiatriBD"))));
    while (goods.next()) {
        h.goods.append({goods.value(0).toString(), goods.value(1).toString(), goods.value(2).toDouble(), Money::of(goods.value(3))});
        h.goodsQuantity += h.goods.last().quantity;
        h.goodsValue += h.goods.last().value;
    }
    // The equipment is listed as the table holds it, in id order, with its totals kept alongside.
    Query equipment = data_.query(QStringLiteral("select TenMayMoc, Dvt, SoLuong, GiaTri from TblMayMocTB order by MayMocTBID"));
    while (equipment.next()) {
        h.equipment.append({equipment.value(0).toString(), equipment.value(1).toString(), equipment.value(2).toDouble(), Money::of(equipment.value(3))});
        h.equipmentQuantity += h.equipment.last().quantity;
        h.equipmentValue += h.equipment.last().value;
    }
    return h;
}
