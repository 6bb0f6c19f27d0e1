/*
 * Builds the detail books: goods moved per product with the running stock, taxes payable and paid,
 * the payroll's net owed and paid, and wage contributions owed and paid. The goods and payroll
 * books are single SQL statements whose union parts carry a seq number, sorted so opening,
 * movements, totals and closing come in print order, with running balances from window sums. The
 * tax and contribution books read amounts payable and payments into memory, then walk each quarter
 * or payroll month in date order. Before each amount-payable row they print the payments that come
 * before it, and each row carries the running balance.
 */
#include "DetailBooks.h"
#include "Declaration2026.h"
#include "Rules.h"

#include "BookTexts.h"
#include "CommonTexts.h"
#include "Errors.h"
#include "Formats.h"
#include "Products.h"
#include "StockValuation.h"
#include "TaxRules.h"
#include "Tdata.h"

#include <map>

namespace {
// Wages are paid with the labour-cost reason.
constexpr int wageReason = rules::labourCostReason;
}  // namespace

// Built once on first call and returned by reference. The number is the tax group a payment falls
// in (1 and 2 the book's first two taxes, 0 none named), and the pairs' order sets the order of
// taxObligations' when-branches and of its bound reason names.
const QList<std::pair<QString, int>>& DetailBooks::taxReasons()
{
    // data: the built-in reasons' names, as the payments store them
    static const QList<std::pair<QString, int>> reasons{
        {QStringLiteral("Nộp thuế GTGT"), 1}, {QStringLiteral("Nộp thuế TNCN"), 2}, {QStringLiteral("Nộp thuế"), 0}};
    return reasons;
}

namespace {
// An empty figure in the first part of a union, typed as the figures below it.
const QString noFigure = QStringLiteral("cast(null as double precision)");
}  // namespace

Query DetailBooks::goods(const Period& period, int khoId, qlonglong productId)
{
    // A year is refused; a month is widened to its quarter below, so a month's request prints the
    // whole quarter's movements.
    if (period.isYear())
        throw Refusal(BookTexts::soChiTietVatLieuHang());
    const Period quarter = period.asQuarter();
    // The lines of the warehouse: kind 0 opening stock, 1 receipts, 2 issues.
    const QString lines = QStringLiteral(
        "select ProductID, ProductName as name, UnitName as unit, 0 as kind, null as ngay, null as so, null as dg,\n"
        "    SoluongBD as dq, %3 as dv, 0 as nq, 0 as nv, 0 as xq, TonHangBDID as k\n"
        "  from TblTonHangBD where Quy = :Q and Nam = :N and ID_Kho = :K1 and ProductID is not null{one1}\n"
        "union all\n"
        "select h.ProductID, h.ProductName, h.UnitName, 1, h.NgayNhap, h.SoCT,\n"
        "    coalesce(h.LoaiNhap, %1) || coalesce(' - ' || nullif(h.DoiTac, ''), ''), 0, 0, h.SoLuong, %4, 0, h.DongID\n"
        "  from qryNhapKho h\n"
        "  where h.NgayNhap between :d1 and :d2 and h.ID_Kho = :K2 and h.ProductID is not null{one2}\n"
        "union all\n"
        "select d.ProductID, d.ProductName, d.Dvt, 2, i.InvoiceDate, i.InvoiceNo,\n"
        "    %2 || coalesce(' - ' || nullif(i.CustomerName, ''), ''), 0, 0, 0, 0, d.Qty_Kho, d.DeliveryItemID\n"
        "  from TblDelivery i join TblDeliveryItem d on d.DeliveryID = i.DeliveryID\n"
        "  where i.InvoiceDate between :d3 and :d4 and i.ID_Kho = :K3 and d.ProductID is not null{one3}\n")
                              .replace(QStringLiteral("{one1}"), productId ? QStringLiteral(" and ProductID = :P1") : QString())
                              .replace(QStringLiteral("{one2}"), productId ? QStringLiteral(" and h.ProductID = :P2") : QString())
                              .replace(QStringLiteral("{one3}"), productId ? QStringLiteral(" and d.ProductID = :P3") : QString())
                              .arg(Query::literal(CommonTexts::nhapKho()), Query::literal(CommonTexts::xuatKho()), Money::sqlRound(QStringLiteral("GiatriBD")),
                                   Money::sqlRound(QStringLiteral("h.GiaTri")));
    // Per product: the quarter's whole-đồng average cost, as the closing computes it.
    const QString products = QStringLiteral(
        "select g.*, coalesce(p.ProductName, g.name0) as Ten, coalesce(p.UnitName, g.unit0) as Dvt, p.ProductCode as Ma,\n"
        "    %1 as gia\n"
        "from (select ProductID, max(name) as name0, max(unit) as unit0, total(dq) as dq, total(dv) as dv, total(nq) as nq,\n"
        "        total(nv) as nv, total(xq) as xq\n"
        "      from m group by ProductID) g\n"
        "left join TblProduct p on p.ProductID = g.ProductID\n"
        "where (g.dq <> 0 or g.dv <> 0 or g.nq <> 0 or g.xq <> 0) and %2")
                                .arg(stock::averageCost(), Products::isGoods());
    // The first arg call fills %1 to %8, the second the two markers left: %9 the value of an
    // issued line at the product's average cost gia, %10 the typed empty figure. The window orders
    // movements as the final sort does (date, kind, number, line key), so each row's SLTon and
    // TTTon are the opening plus every earlier row, receipts before issues on one day. Example:
    // opening 10 units, a receipt of 5 then an issue of 3 print SLTon 15 then 12.
    const QString sql = QStringLiteral(
        "with m as (\n%1), p as (\n%2),\n"
        "  v as (select m.ProductID, total(%9) as xv from m join p on p.ProductID = m.ProductID where m.kind = 2 group by m.ProductID),\n"
        "  pv as (select p.*, coalesce(v.xv, 0) as xv from p left join v on v.ProductID = p.ProductID)\n"
        "select * from (\n"
        "  select p.ProductID, p.Ten, 0 as seq, 0 as kind, 0 as k, %3 || p.Ten || coalesce(%4 || nullif(p.Ma, '') || ')', '')\n"
        "      || coalesce(%5 || nullif(p.Dvt, ''), '') as TenHang, null as NgayGhiSo, null as SoHieu, null as NgayCT,\n"
        // The figures' empty cells are numbers: every engine then reads the union's columns alike.
        "      null as DienGiai, %10 as DonGia, %10 as SLNhap, %10 as TTNhap, %10 as SLXuat, %10 as TTXuat, %10 as SLTon, %10 as TTTon\n"
        "    from p\n"
        "  union all\n"
        "  select p.ProductID, p.Ten, 1, 0, 0, null, null, null, null, %6, null, null, null, null, null, p.dq, p.dv from p\n"
        "  union all\n"
        "  select m.ProductID, p.Ten, 2, m.kind, m.k, null, m.ngay, m.so, m.ngay, m.dg,\n"
        "      case when m.kind = 1 then case when m.nq <> 0 then m.nv / m.nq end else p.gia end,\n"
        "      case when m.kind = 1 then m.nq end, case when m.kind = 1 then m.nv end,\n"
        "      case when m.kind = 2 then m.xq end, case when m.kind = 2 then %9 end,\n"
        "      p.dq + sum(m.nq - m.xq) over w, p.dv + sum(m.nv - case when m.kind = 2 then %9 else 0 end) over w\n"
        "    from m join p on p.ProductID = m.ProductID where m.kind > 0\n"
        "    window w as (partition by m.ProductID order by m.ngay, m.kind, m.so, m.k rows unbounded preceding)\n"
        "  union all\n"
        "  select p.ProductID, p.Ten, 3, 0, 0, null, null, null, null, %7, null, p.nq, p.nv, p.xq, p.xv,\n"
        "      null, null from pv p\n"
        "  union all\n"
        "  select p.ProductID, p.Ten, 4, 0, 0, null, null, null, null, %8, null, null, null, null, null,\n"
        "      p.dq + p.nq - p.xq, p.dv + p.nv - p.xv from pv p)\n"
        "order by Ten collate VI, ProductID, seq, NgayCT, kind, SoHieu, k")
                            .arg(lines, products, Query::literal(BookTexts::tenHang()), Query::literal(BookTexts::ma()),
                                 Query::literal(BookTexts::donViTinh()), Query::literal(BookTexts::soDuDau()),
                                 Query::literal(BookTexts::congPhatSinh()), Query::literal(BookTexts::soDuCuoi()))
                            .arg(stock::lineValue(QStringLiteral("m.xq"), QStringLiteral("p.gia")), noFigure);
    // One product's lines only, when asked for: each part's condition after its warehouse.
    const QVariantList one = productId ? QVariantList{productId} : QVariantList();
    // The values follow the placeholders' order: quarter, year and warehouse for the opening, then
    // the quarter's days and warehouse for receipts, then again for issues, each part followed by
    // the product when one is asked for. With productId 0 no product condition is written and
    // `one` is empty, so the counts still match.
    return data_.query(sql, QVariantList{quarter.quarterNumber(), quarter.yearNumber(), khoId} + one +
                                QVariantList{quarter.d1(), quarter.d2(), khoId} + one + QVariantList{quarter.d1(), quarter.d2(), khoId} + one);
}

rpt::Dataset DetailBooks::taxObligations(const Period& period)
{
    // A month is shown as its whole quarter, tax being payable per quarter.
    const Period whole = period.isMonth() ? period.asQuarter() : period;
    const QDate first = whole.first(), last = whole.last();
    // The amount payable of every quarter up to the period's end, rounded per business line
    // as the declaration rounds it.
    std::map<int, std::array<double, 2>> payable;  // year * 4 + quarter - 1 -> VAT, PIT
    // Each quarter's tax is summed per business line and rounded half-even before the lines are
    // added. (month + 2) / 3 turns months 1 to 3 into quarter 1 and 10 to 12 into 4. Only booked
    // sale revenue up to the period's end counts, so later quarters never enter.
    Query q = data_.query(QStringLiteral(
                              "select cast(substr(InvoiceDate, 1, 4) as integer) as y, (cast(substr(InvoiceDate, 6, 2) as integer) + 2) / 3 as q,\n"
                              "  total(TongGT_XuatKho * PtGTGT / 100), total(TongGT_XuatKho * PtTNCN / 100)\n"
                              "from qryChiTietDoanhThu\n"
                              "where InvoiceDate <= :D and GhiNhanDoanhThu = 1 and InvoiceType = :S and MaDMNN in (select MaDMNN from TblNganhNghe)\n"
                              "group by y, q, MaDMNN"),
                          {whole.d2(), rules::saleInvoice});
    while (q.next()) {
        // Example: the third quarter of 2025 is 2025 * 4 + 3 - 1 = 8102; key / 4 gives 2025 back
        // and key % 4 + 1 gives 3.
        auto& p = payable[q.value(0).toInt() * 4 + q.value(1).toInt() - 1];
        p[0] += fmt::roundHalfEven(q.value(2).toDouble());
        p[1] += fmt::roundHalfEven(q.value(3).toDouble());
    }
    // From 2026 a quarter owes what its declaration of Circular 18/2026 says ([18]).
    for (auto& [key, v] : payable)
        if (key / 4 >= 2026) {
            // Only quarters with booked sales are in payable; for those from 2026 the rounded sums
            // are replaced by the declaration's own figures.
            const Figures2026 f = Declaration2026(data_).compute(Period::quarter(key / 4, key % 4 + 1));
            v = {f.vatDue.toDouble(), f.pitDue.toDouble()};
        }
    // The same keys as payable: April to June 2025 gives 8101 for both.
    const int firstQuarter = first.year() * 4 + (first.month() - 1) / 3, lastQuarter = last.year() * 4 + (last.month() - 1) / 3;
    // The tax typed as still owed at a quarter's start (declared before the books began).
    std::map<int, std::array<double, 2>> typed;
    // Amounts typed at or before the first quarter go into the opening; later ones are added when
    // their quarter starts.
    Query t = data_.query(QStringLiteral("select Nam * 4 + Quy - 1, total(ThueGTGT), total(ThueTNCN) from TblThueBD\n"
                                         "where Nam * 4 + Quy - 1 <= :K group by 1"),
                          {lastQuarter});
    while (t.next())
        typed[t.value(0).toInt()] = {t.value(1).toDouble(), t.value(2).toDouble()};

    struct Payment {
        QDate date;
        QString number, text;
        double amount;
        int tax;
    };
    QList<Payment> payments;
    QString names;
    QVariantList reasons;
    for (const auto& [name, tax] : taxReasons()) {
        // The tax number is both the placeholder suffix and the result, e.g. " when r.TenThuChi =
        // :R1 then 1"; only the first branch gets the leading "case".
        names += (names.isEmpty() ? QStringLiteral("case") : QString()) + QStringLiteral(" when r.TenThuChi = :R%1 then %1").arg(tax);
        reasons << name;
    }
    // The case is written twice, as the payment's tax and as the filter dropping every other
    // reason, so the names are bound twice around the end date, in placeholder order.
    Query paid = data_.query(QStringLiteral("select c.NgayCT, c.SOCT, c.Lydo || coalesce(' - ' || nullif(c.SupplierName, ''), ''), c.Tien_TT, %1 end\n"
                                            "from TblChi c join TblThuChi r on r.ID_ThuChi = c.ID_ThuChi\n"
                                            "where r.LoaiThuChi = 'Chi' and c.NgayCT <= :D and (%1 end) is not null\n"
                                            "order by c.NgayCT, c.SOCT")
                                 .arg(names),
                             reasons + QVariantList{whole.d2()} + reasons);
    while (paid.next())
        payments.append({fmt::dateFromDb(paid.value(0)), paid.value(1).toString(), paid.value(2).toString(), paid.value(3).toDouble(),
                         paid.value(4).toInt()});

    rpt::Dataset ds;
    ds.columns = {QStringLiteral("TenThue"), QStringLiteral("NgayGhiSo"), QStringLiteral("SoHieu"), QStringLiteral("NgayCT"),
                  QStringLiteral("DienGiai"), QStringLiteral("PhaiNop"), QStringLiteral("DaNop"), QStringLiteral("ConPhaiNop")};
    auto row = [&](const QVariant& heading, const QVariant& date, const QVariant& number, const QVariant& text, const QVariant& due,
                   const QVariant& done, const QVariant& left) { ds.rows.append({heading, date, number, date, text, due, done, left}); };
    const QStringList taxNames{BookTexts::nhomThueGtgt(), BookTexts::nhomThueTncn(),
                               BookTexts::nhomThueChuaRo()};
    const QStringList shortNames{CommonTexts::thueGtgt(), CommonTexts::thueTncn()};
    double allDue = 0, allPaid = 0, allLeft = 0;
    // VAT, then PIT, then payments naming no tax; that last group has nothing payable, so its
    // balance is only payments, below zero.
    for (int tax : {1, 2, 0}) {
        double before = 0, due = 0, done = 0;
        // The opening: amounts payable of quarters before the first, plus amounts typed up to the
        // first quarter's start, less payments dated before the period. The first quarter's typed
        // amount counts here, which is why the loop below adds only those of later quarters.
        if (tax != 0) {
            for (const auto& [key, v] : payable)
                if (key < firstQuarter)
                    before += v[tax - 1];
            for (const auto& [key, v] : typed)
                if (key <= firstQuarter)
                    before += v[tax - 1];
        }
        bool any = tax != 0;
        for (const Payment& p : payments)
            if (p.tax == tax) {
                any = true;
                if (p.date < first)
                    before -= p.amount;
            }
        if (!any)
            continue;  // the group of untold payments only when there are some
        row(taxNames[tax == 0 ? 2 : tax - 1], {}, {}, {}, {}, {}, {});
        row({}, {}, {}, BookTexts::soDuDau(), {}, {}, before);
        double left = before;
        int next = 0;
        // Points into payments, which is not changed after it is read, and keeps its date and
        // number order.
        QList<const Payment*> inPeriod;
        for (const Payment& p : payments)
            if (p.tax == tax && p.date >= first)
                inPeriod << &p;
        // The payments made before a day (all that are left without one).
        auto payBefore = [&](const QDate& end) {
            // Takes payments dated strictly before end (all left when end is invalid); next
            // carries over between calls, so each payment is printed once.
            for (; next < inPeriod.size() && (!end.isValid() || inPeriod[next]->date < end); ++next) {
                left -= inPeriod[next]->amount;
                done += inPeriod[next]->amount;
                row({}, inPeriod[next]->date, inPeriod[next]->number, inPeriod[next]->text, {}, inPeriod[next]->amount, left);
            }
        };
        // Per quarter: the typed balance at its start, then payments before its last day, then its
        // amount payable dated that day, so a payment on the last day follows the amount it pays.
        for (int key = firstQuarter; key <= lastQuarter; ++key) {
            const int y = key / 4, quarter = key % 4 + 1;
            // Quarter 2 of 2025: 1 June, then 1 July, then 30 June.
            const QDate end = QDate(y, quarter * 3, 1).addMonths(1).addDays(-1);
            // Owed as typed at a later quarter's start within the period.
            if (tax != 0 && key > firstQuarter && typed.count(key) && typed[key][tax - 1] != 0) {
                // Payments before the quarter's first day (1 April for quarter 2) come first, so
                // the typed amount stands at its own date.
                payBefore(QDate(y, quarter * 3 - 2, 1));
                left += typed[key][tax - 1];
                row({}, QDate(y, quarter * 3 - 2, 1), {}, BookTexts::conPhaiNopDauQuy().arg(quarter).arg(y), {}, {}, left);
            }
            payBefore(end);
            if (tax != 0) {
                const double v = payable.count(key) ? payable[key][tax - 1] : 0.0;
                left += v;
                due += v;
                row({}, end, QStringLiteral("01/CNKD"), BookTexts::phaiNopQuy().arg(shortNames[tax - 1]).arg(quarter).arg(y), v, {},
                    left);
            }
        }
        // Prints what is left, such as payments dated on the last quarter's last day.
        payBefore(QDate());
        row({}, {}, {}, BookTexts::congSoPhat(), due, done, {});
        row({}, {}, {}, BookTexts::soDuCuoi(), {}, {}, left);
        allDue += due;
        allPaid += done;
        allLeft += left;
    }
    // The unnamed group's payments lower the grand total still owed.
    row(BookTexts::tongCongCac(), {}, {}, {}, allDue, allPaid, allLeft);
    return ds;
}

Query DetailBooks::payroll(const Period& period)
{
    const QDate first = period.first(), last = period.last();
    // Month keys as the query compares them: May 2025 is 2025 * 12 + 4 = 24304.
    const int from = first.year() * 12 + first.month() - 1, to = last.year() * 12 + last.month() - 1;
    // The net owed for a payroll month is booked on the month's last day; a payment of
    // the same day comes after it.
    const QString monthEnd = QStringLiteral("date(Nam || '-' || substr('0' || Thang, length(cast(Thang as text))) || '-01', '+1 month', '-1 day')");
    // "Tiền lương tháng 5/2025 (…)": the row's month and year in the text.
    const QString wageMonth = Query::literal(BookTexts::tienLuongThang(), {QStringLiteral("Thang"), QStringLiteral("Nam")});
    // monthEnd pads the month: Thang 5 gives substr('05', 1) = '05', Thang 12 gives substr('012',
    // 2) = '12'; +1 month and -1 day then give its last day. ton is the net of months before the
    // period less wage payments before it; each month adds its net through bien, each payment
    // subtracts its amount, and ConPhaiTra is ton plus the running sum in print order. monthEnd
    // fills both %1, wageReason %2, then %3 to %7.
    const QString sql = QStringLiteral(
        "with l as (select Nam, Thang, total(TongSo) as tong, total(TongTru) as tru, total(BHXH) as bhxh, total(BHYT) as bhyt,\n"
        "      total(BHTN) as bhtn, total(ThueTNCN) as tncn, total(TruKhac) as khac\n"
        "    from TblTienLuongThang group by Nam, Thang),\n"
        "  c as (select NgayCT, SOCT, Lydo || coalesce(' - ' || nullif(SupplierName, ''), '') as dg, Tien_TT from TblChi\n"
        "    where ID_ThuChi = %2),\n"
        "  b as (select (select total(tong - tru) from l where Nam * 12 + Thang - 1 < :F1)\n"
        "      - (select total(Tien_TT) from c where NgayCT < :D1) as ton),\n"
        "  r as (\n"
        "    select 0 as seq, 0 as kind, null as ngay, null as NgayCT, null as SoHieu, %3 as DienGiai, %7 as PhaiTra,\n"
        "        %7 as KhauTru, %7 as DaTra, 0 as bien, %7 as BHXH, %7 as BHYT, %7 as BHTN, %7 as TNCN\n"
        "    union all\n"
        "    select 1, 0, %1, %1, null, %4, tong, tru, null,\n"
        "        tong - tru, bhxh, bhyt, bhtn, tncn\n"
        "      from l where Nam * 12 + Thang - 1 between :F2 and :T2\n"
        "    union all\n"
        "    select 1, 1, date(NgayCT), NgayCT, SOCT, dg, null, null, Tien_TT, -Tien_TT, null, null, null, null\n"
        "      from c where NgayCT between :D2 and :D3)\n"
        "  , t as (select r.*, (select ton from b) + sum(bien) over (order by seq, ngay, kind, SoHieu rows unbounded preceding) as ConPhaiTra\n"
        "    from r)\n"
        "select * from (\n"
        "  select * from t\n"
        "  union all\n"
        "  select 2, 0, null, null, null, %5, total(PhaiTra), total(KhauTru), total(DaTra), null, total(BHXH),\n"
        "      total(BHYT), total(BHTN), total(TNCN), null from t where seq = 1\n"
        "  union all\n"
        "  select 3, 0, null, null, null, %6, null, null, null, null, null, null, null, null,\n"
        "      (select ton from b) + (select total(bien) from t where seq = 1))\n"
        "order by seq, ngay, kind, SoHieu")
                            .arg(monthEnd)
                            .arg(wageReason)
                            .arg(Query::literal(BookTexts::soDuDau()), wageMonth, Query::literal(BookTexts::congSoPhat()),
                                 Query::literal(BookTexts::soDuCuoi()), noFigure);
    return data_.query(sql, {from, period.d1(), from, to, period.d1(), period.d2()});
}

// The index here is the index of the paid lists and names in contributions; all four are bound in
// its payment query.
const QStringList& DetailBooks::contributionReasons()
{
    // data: the built-in reasons' names, as the payments store them
    static const QStringList reasons{QStringLiteral("Nộp BHXH"), QStringLiteral("Nộp BHYT"), QStringLiteral("Nộp BHTN"),
                                     QStringLiteral("Nộp thuế TNCN của người lao động")};
    return reasons;
}

rpt::Dataset DetailBooks::contributions(const Period& period)
{
    const QDate first = period.first(), last = period.last();
    // Each payroll month: the gross and the parts withheld.
    struct Month {
        QDate end;
        double gross;
        std::array<double, 4> withheld;
        std::array<double, 3> employer{};  // the shop's share of BHXH, BHYT, BHTN at the month's rates
    };
    QList<Month> months;
    // Every month up to the period's last, including earlier ones for the opening, in date order
    // as the month loop needs.
    Query q = data_.query(QStringLiteral("select Nam, Thang, total(TongSo), total(BHXH), total(BHYT), total(BHTN), total(ThueTNCN)\n"
                                         "from TblTienLuongThang where Nam * 12 + Thang - 1 <= :T group by Nam, Thang order by Nam, Thang"),
                          {last.year() * 12 + last.month() - 1});
    TaxRules rules(data_);
    while (q.next()) {
        const QDate end = QDate(q.value(0).toInt(), q.value(1).toInt(), 1).addMonths(1).addDays(-1);
        Month m{end, q.value(2).toDouble(), {q.value(3).toDouble(), q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble()}};
        // Employer share per insurance: gross times the BH_CHU rate k + 1 in force on the month's
        // last day, over 100, rounded half-even; no rule gives 0. Example: 10,000,000 at 3 gives
        // 300,000.
        const QList<TaxRule> inForce = rules.inForce(end);
        for (int k = 0; k < 3; ++k)
            m.employer[size_t(k)] = fmt::roundHalfEven(m.gross * TaxRules::find(inForce, QStringLiteral("BH_CHU"), k + 1).value_or(0) / 100);
        months.append(m);
    }
    struct Paid {
        QDate date;
        QString number, text;
        double amount;
    };
    std::array<QList<Paid>, 4> paid;
    Query p = data_.query(QStringLiteral("select c.NgayCT, c.SOCT, c.Lydo, c.Tien_TT, r.TenThuChi from TblChi c join TblThuChi r on r.ID_ThuChi = c.ID_ThuChi\n"
                                         "where r.LoaiThuChi = 'Chi' and r.TenThuChi in (:A, :B, :C, :D) and c.NgayCT <= :E order by c.NgayCT, c.SOCT"),
                          {contributionReasons()[0], contributionReasons()[1], contributionReasons()[2], contributionReasons()[3], period.d2()});
    // Each payment goes to the list at its reason's index in contributionReasons, in date and
    // number order.
    while (p.next())
        paid[size_t(contributionReasons().indexOf(p.value(4).toString()))].append(
            {fmt::dateFromDb(p.value(0)), p.value(1).toString(), p.value(2).toString(), p.value(3).toDouble()});

    rpt::Dataset ds;
    ds.columns = {QStringLiteral("KhoanNop"), QStringLiteral("NgayGhiSo"), QStringLiteral("SoHieu"), QStringLiteral("DienGiai"),
                  QStringLiteral("NguoiLaoDong"), QStringLiteral("ChuHo"), QStringLiteral("PhaiNop"), QStringLiteral("DaNop"), QStringLiteral("ConPhaiNop")};
    const QStringList names{BookTexts::khoanBhxh(), BookTexts::khoanBhyt(), BookTexts::khoanBhtn(), BookTexts::khoanTncnNld()};
    // k 3, the withheld PIT, has no employer share: share gives 0 and its ChuHo cell stays empty.
    for (int k = 0; k < 4; ++k) {
        auto share = [&](const Month& m) { return k < 3 ? m.employer[size_t(k)] : 0.0; };
        double left = 0, due = 0, done = 0;
        for (const Month& m : months)
            if (m.end < first)
                left += m.withheld[k] + share(m);
        for (const Paid& x : paid[k])
            if (x.date < first)
                left -= x.amount;
        ds.rows.append({names[k], {}, {}, {}, {}, {}, {}, {}, {}});
        ds.rows.append({{}, {}, {}, BookTexts::soDuDau(), {}, {}, {}, {}, left});
        int next = 0;
        auto payBefore = [&](const QDate& end) {
            // Unlike the tax book, end is included, and the whole list is walked, skipping
            // payments before the period since the opening counted them.
            for (; next < paid[k].size() && (!end.isValid() || paid[k][next].date <= end); ++next) {
                const Paid& x = paid[k][next];
                if (x.date < first)
                    continue;
                left -= x.amount;
                done += x.amount;
                ds.rows.append({{}, x.date, x.number, x.text, {}, {}, {}, x.amount, left});
            }
        };
        for (const Month& m : months) {
            if (m.end < first)
                continue;
            // Payments through the day before the month's end come first; one on the last day
            // itself follows the month's row.
            payBefore(m.end.addDays(-1));
            const double employer = share(m), total = m.withheld[k] + employer;
            left += total;
            due += total;
            ds.rows.append({{}, m.end, {}, BookTexts::nopTheoLuongThang().arg(m.end.month()).arg(m.end.year()), m.withheld[k],
                            k < 3 ? QVariant(employer) : QVariant(), total, {}, left});
        }
        // Prints the payments left after the last month, including any on its last day.
        payBefore(QDate());
        ds.rows.append({{}, {}, {}, BookTexts::congSoPhat(), {}, {}, due, done, {}});
        ds.rows.append({{}, {}, {}, BookTexts::soDuCuoi(), {}, {}, {}, {}, left});
    }
    return ds;
}
