#include "Overview.h"

#include "BookFigures.h"
#include "DebtReports.h"
#include "Declaration2026.h"
#include "ItemPicker.h"
#include "Report.h"
#include "Rules.h"
#include "StockValuation.h"
#include "Errors.h"
#include "Tdata.h"
#include "Transaction.h"

#include <atomic>

namespace {
// The rows of the revenue books: issues booked as revenue and their returns.
const char* const sold = "from qryChiTietDoanhThu d where (d.InvoiceDate between :d1 and :d2) and d.GhiNhanDoanhThu = 1 "
                         "and d.InvoiceType = :S";
}  // namespace

std::array<Money, 12> Overview::revenueByMonth(int year)
{
    std::array<Money, 12> months{};
    const Period y = Period::year(year);
    // Rounded per month and business line, as the book of each month rounds its lines.
    Query q = data_.query(QStringLiteral("select cast(strftime('%m', d.InvoiceDate) as integer), total(d.TongGT_XuatKho) ") +
                              QLatin1String(sold) + QStringLiteral(" group by 1, d.MaDMNN"),
                          {y.d1(), y.d2(), rules::saleInvoice});
    while (q.next())
        if (const int m = q.value(0).toInt(); m >= 1 && m <= 12)
            months[m - 1] += Money::roundHalfEven(q.value(1).toDouble());
    return months;
}

QList<Overview::Share> Overview::revenueByWarehouse(const Period& period)
{
    // Each warehouse's lines rounded as its book rounds them, then added; named as the
    // catalogue names it now.
    Query q = data_.query(QStringLiteral("select d.ID_Kho, coalesce((select w.TenKho from TblDMKho w where w.ID_Kho = d.ID_Kho), max(d.TenKho)), "
                                         "total(d.TongGT_XuatKho) ") +
                              QLatin1String(sold) + QStringLiteral(" group by d.ID_Kho, d.MaDMNN"),
                          {period.d1(), period.d2(), rules::saleInvoice});
    QList<int> ids;
    QList<Share> out;
    while (q.next()) {
        const int id = q.value(0).toInt();
        qsizetype i = ids.indexOf(id);
        if (i < 0) {
            ids << id;
            out.append({q.value(1).toString(), Money()});
            i = out.size() - 1;
        }
        out[i].revenue += Money::roundHalfEven(q.value(2).toDouble());
    }
    std::stable_sort(out.begin(), out.end(), [](const Share& a, const Share& b) { return a.revenue > b.revenue; });
    return out;
}

QList<Overview::Share> Overview::topProducts(const Period& period, int count)
{
    QList<Share> out;
    Query q = data_.query(QStringLiteral("select max(d.ProductName), total(d.TongGT_XuatKho) as t ") + QLatin1String(sold) +
                              QStringLiteral(" group by d.ProductID order by t desc limit :N"),
                          {period.d1(), period.d2(), rules::saleInvoice, count});
    while (q.next())
        out.append({q.value(0).toString(), Money::round(q.value(1).toDouble())});
    return out;
}

Overview::Profit Overview::profit(const Period& period)
{
    Profit p;
    for (const LineFigures& l : BookFigures(data_).revenueByLine(period))
        p.revenue += l.revenue;
    // Each quarter's issues at its own average cost; a month's are those of its days.
    const QString valued = stock::valued(stock::movements({}, {}, QStringLiteral("and i.InvoiceDate between :m1 and :m2")),
                                         QStringLiteral("ID_Kho, ProductID"), QStringLiteral("g.name"), QStringLiteral("g.unit"));
    for (const Period& q : period.quarters()) {
        p.costOfGoods += Money::of(data_.scalar(QStringLiteral("select total(xv) from (%1)").arg(valued),
                                                {q.quarterNumber(), q.yearNumber(), q.d1(), q.d2(), q.d1(), q.d2(),
                                                 std::max(q.d1(), period.d1()), std::min(q.d2(), period.d2())}));
        if (!period.isMonth())
            p.costs += BookFigures(data_).costs(q).CP31;
    }
    if (period.isMonth())
        p.costs = BookFigures(data_).costs(period).CP31;
    return p;
}

namespace {
Overview::Debts debts(Tdata& data, const Period& period, int count, bool customers)
{
    rpt::Dataset rows;
    const DebtReports::Result r = DebtReports(data).partyBalances(period, customers, rows);
    Overview::Debts d;
    d.total = r.closing;
    for (const QVariantList& row : rows.rows)
        if (const Money owed = Money::of(row.value(rows.column(QStringLiteral("NoCuoiKy")))); owed > Money())
            d.largest.append({row.value(rows.column(QStringLiteral("Ten"))).toString(), owed});
    std::stable_sort(d.largest.begin(), d.largest.end(), [](const Overview::Share& a, const Overview::Share& b) { return a.revenue > b.revenue; });
    if (d.largest.size() > count)
        d.largest.resize(count);
    return d;
}
}  // namespace

Overview::Debts Overview::receivables(const Period& period, int count) { return debts(data_, period, count, true); }
Overview::Debts Overview::payables(const Period& period, int count) { return debts(data_, period, count, false); }

QList<Overview::Balance> Overview::moneyOn(const QDate& day)
{
    const Period q = Period::quarter(day.year(), Period::quarterOfMonth(day.month()));
    const QVariantList range{q.d1(), QDateTime(day, QTime(23, 59, 59))};
    QList<Balance> out;
    // Cash: the quarter's opening and the cash vouchers since.
    const QVariant cash = data_.scalar(QStringLiteral("select SoDuBD from TblTienMatBD where Quy = :Q and Nam = :N order by 1 limit 1"),
                                       {q.quarterNumber(), q.yearNumber()});
    auto flows = [&](const QString& where, QVariantList params) {
        const Money in = Money::of(data_.scalar(QStringLiteral("select total(Tien_TT) from TblThu where (NgayCT between :d1 and :d2) ") + where, params));
        const Money out = Money::of(data_.scalar(QStringLiteral("select total(Tien_TT) from TblChi where (NgayCT between :d1 and :d2) ") + where, params));
        return in - out;
    };
    out.append({QString(), cash.isValid() ? std::optional<Money>(Money::of(cash) + flows(QStringLiteral("and ID_PTTT = %1").arg(rules::paidInCash), range))
                                          : std::nullopt});
    Query accounts = data_.query(QStringLiteral("select SoTK, TenNH from TblTKNganHang order by ID_TKNganHang"));
    while (accounts.next()) {
        const QString soTK = accounts.value(0).toString(), tenNH = accounts.value(1).toString();
        const QVariant opening = data_.scalar(QStringLiteral("select SoDuBD from TblTonTKNHBD where Quy = :Q and Nam = :N and SoTK = :S and TenNH = :B "
                                                             "order by 1 limit 1"),
                                              {q.quarterNumber(), q.yearNumber(), soTK, tenNH});
        QVariantList params = range;
        params << soTK << tenNH;
        out.append({QStringLiteral("%1 - %2").arg(soTK, tenNH),
                    opening.isValid() ? std::optional<Money>(Money::of(opening) +
                                                             flows(QStringLiteral("and ID_PTTT = %1 and SoTK = :STK and TenNH = :TNH").arg(rules::paidByBank), params))
                                      : std::nullopt});
    }
    return out;
}

Overview::Tax Overview::tax(const Period& period)
{
    Tax t;
    const Period declared = period.isMonth() ? period.asQuarter() : period;
    t.declared = declared;
    if (Declaration2026::applies(declared)) {
        const Figures2026 f = Declaration2026(data_).compute(declared);
        t.vat = f.vatDue;
        t.pit = f.pitDue;
        t.due = Declaration2026::dueDate(declared);
        return t;
    }
    // Until 2025 a quarter's declaration: a year is its four.
    for (const Period& q : declared.quarters()) {
        const DeclarationValues v = BookFigures::declaration(BookFigures(data_).revenueByLine(q));
        t.vat += v.THUE_GTGT;
        t.pit += v.THUE_TNCN;
        t.due = Declaration2026::dueDate(q);
    }
    return t;
}

QList<Overview::Running> Overview::runningLow(const QDate& day, int count)
{
    // What sold of each product in the three months up to the day, and its stock now.
    QHash<int, double> sold;
    Query s = data_.query(QStringLiteral("select d.ProductID, total(d.Qty_Kho) from TblDelivery i join TblDeliveryItem d on d.DeliveryID = i.DeliveryID "
                                         "where i.InvoiceDate between :d1 and :d2 and i.InvoiceType = :S group by d.ProductID"),
                          {QDateTime(day.addMonths(-3).addDays(1), QTime(0, 0)), QDateTime(day, QTime(23, 59, 59)), rules::saleInvoice});
    while (s.next())
        sold.insert(s.value(0).toInt(), s.value(1).toDouble() / 3);
    const ListQuery all = picker::byCategory({}, picker::allWarehouses);
    Query q = data_.query(all.sql, all.params);
    QList<Running> out;
    while (q.next()) {
        const QVariant stock = q.value(QStringLiteral("TonKho"));
        const double monthly = sold.value(q.value(QStringLiteral("ProductID")).toInt());
        if (stock.isNull() || (monthly <= 0 && stock.toDouble() >= 0))
            continue;  // a service, or goods that do not sell
        out.append({q.value(QStringLiteral("ProductName")).toString(), stock.toDouble(), monthly});
    }
    // Below zero first, then the fewest months of sales in stock.
    std::stable_sort(out.begin(), out.end(), [](const Running& a, const Running& b) {
        if ((a.stock < 0) != (b.stock < 0))
            return a.stock < 0;
        const double ma = a.monthlySales > 0 ? a.stock / a.monthlySales : 1e12, mb = b.monthlySales > 0 ? b.stock / b.monthlySales : 1e12;
        return ma < mb;
    });
    if (out.size() > count)
        out.resize(count);
    return out;
}

Overview::Figures Overview::figures(const Period& period, const QDate& today)
{
    ReadTransaction reading(data_);  // every figure from the file as it was at the first read
    Figures f;
    f.period = period;
    f.day = std::min(period.last(), today);
    f.profit = profit(period);
    f.owed = receivables(period);
    f.owing = payables(period);
    f.money = moneyOn(f.day);
    f.tax = tax(period);
    f.months = revenueByMonth(period.yearNumber());
    f.monthsBefore = revenueByMonth(period.yearNumber() - 1);
    for (const LineFigures& l : BookFigures(data_).revenueByLine(period))
        f.lines.append({l.line, l.revenue});
    f.warehouses = revenueByWarehouse(period);
    f.top = topProducts(period);
    f.low = runningLow(f.day);
    return f;
}

Overview::Figures Overview::figuresOf(const QString& path, const Period& period, const QDate& today)
{
    static std::atomic<int> runs{0};
    Figures f;
    f.period = period;
    Tdata data(QStringLiteral("overview-%1").arg(++runs));
    if (!data.DataModuleCreate(path)) {
        f.error = data.openError();
        return f;
    }
    try {
        f = Overview(data).figures(period, today);
    } catch (const HkdError& e) {
        f.error = e.text();
    }
    data.close();
    return f;
}
