#include "Overview.h"

#include "BookFigures.h"
#include "Books.h"
#include "ClosedPeriods.h"
#include "DebtReports.h"
#include "Declaration2026.h"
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

// A year's revenue added up per month and business line, read in one pass. The lines' amounts
// are whole đồng, so these sums are exact and every revenue of a month, a quarter or the year is
// rounded from them as the books round their lines. (The taxes at the products' rates are not:
// they are left to the declaration's own computation.)
struct MonthLine {
    int month, line;
    double revenue;
};
QList<MonthLine> monthLines(Tdata& data, int year)
{
    const Period y = Period::year(year);
    Query q = data.query(QStringLiteral("select cast(substr(d.InvoiceDate, 6, 2) as integer), d.MaDMNN, total(d.TongGT_XuatKho) ") +
                             QLatin1String(sold) + QStringLiteral(" group by 1, 2"),
                         {y.d1(), y.d2(), rules::saleInvoice});
    QList<MonthLine> out;
    while (q.next())
        out.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toDouble()});
    return out;
}

std::array<Money, 12> monthsOf(const QList<MonthLine>& rows)
{
    std::array<Money, 12> months{};
    for (const MonthLine& r : rows)
        if (r.month >= 1 && r.month <= 12)
            months[r.month - 1] += Money::roundHalfEven(r.revenue);
    return months;
}

// The revenue of the business lines of the catalogue over a period of the year, as
// BookFigures::revenueByLine gives it: each line's sum over the period's months, rounded once.
QList<LineFigures> linesOf(Tdata& data, const QList<MonthLine>& rows, const Period& period)
{
    QList<LineFigures> out;
    Query codes = data.query(QStringLiteral("select MaDMNN from TblNganhNghe order by MaDMNN"));
    while (codes.next()) {
        const int line = codes.value(0).toInt();
        double revenue = 0;
        for (const MonthLine& r : rows)
            if (r.line == line && r.month >= period.first().month() && r.month <= period.last().month())
                revenue += r.revenue;
        out.append({line, Money::roundHalfEven(revenue), {}, {}});
    }
    return out;
}

// A period's revenue rows per warehouse, product and business line, before rounding.
struct Sold {
    int kho;
    QString warehouse;
    qlonglong product;  // -1 for a line without one
    QString name;
    int line;
    double revenue;
};
QList<Sold> soldIn(Tdata& data, const Period& period)
{
    Query q = data.query(QStringLiteral("select d.ID_Kho, coalesce((select w.TenKho from TblDMKho w where w.ID_Kho = d.ID_Kho), max(d.TenKho)), "
                                        "d.ProductID, max(d.ProductName), d.MaDMNN, total(d.TongGT_XuatKho) ") +
                             QLatin1String(sold) + QStringLiteral(" group by d.ID_Kho, d.ProductID, d.MaDMNN"),
                         {period.d1(), period.d2(), rules::saleInvoice});
    QList<Sold> out;
    while (q.next())
        out.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).isNull() ? -1 : q.value(2).toLongLong(), q.value(3).toString(),
                    q.value(4).toInt(), q.value(5).toDouble()});
    return out;
}

bool larger(const Overview::Share& a, const Overview::Share& b) { return a.revenue > b.revenue; }

// Each warehouse's lines rounded as its book rounds them, then added; named as the catalogue
// names it now.
QList<Overview::Share> warehousesOf(const QList<Sold>& rows)
{
    QMap<std::pair<int, int>, double> byLine;
    QMap<int, QString> names;
    for (const Sold& r : rows) {
        byLine[{r.kho, r.line}] += r.revenue;
        names.insert(r.kho, r.warehouse);
    }
    QMap<int, Money> byWarehouse;
    for (auto it = byLine.cbegin(); it != byLine.cend(); ++it)
        byWarehouse[it.key().first] += Money::roundHalfEven(it.value());
    QList<Overview::Share> out;
    for (auto it = byWarehouse.cbegin(); it != byWarehouse.cend(); ++it)
        out.append({names.value(it.key()), it.value()});
    std::stable_sort(out.begin(), out.end(), larger);
    return out;
}

QList<Overview::Share> topOf(const QList<Sold>& rows, int count)
{
    QHash<qlonglong, std::pair<QString, double>> byProduct;
    for (const Sold& r : rows) {
        auto& p = byProduct[r.product];
        p.first = std::max(p.first, r.name);
        p.second += r.revenue;
    }
    QList<Overview::Share> out;
    for (auto it = byProduct.cbegin(); it != byProduct.cend(); ++it)
        out.append({it.value().first, Money::round(it.value().second)});
    std::stable_sort(out.begin(), out.end(), [](const Overview::Share& a, const Overview::Share& b) {
        return a.revenue != b.revenue ? a.revenue > b.revenue : a.name < b.name;
    });
    if (out.size() > count)
        out.resize(count);
    return out;
}
}  // namespace

std::array<Money, 12> Overview::revenueByMonth(int year) { return monthsOf(monthLines(data_, year)); }

QList<Overview::Share> Overview::revenueByWarehouse(const Period& period) { return warehousesOf(soldIn(data_, period)); }

QList<Overview::Share> Overview::topProducts(const Period& period, int count) { return topOf(soldIn(data_, period), count); }

Overview::Profit Overview::profit(const Period& period) { return profit(period, BookFigures(data_).revenueByLine(period), nullptr); }

// One quarter valued as the closing values it, issues counted from i1 to i2: the issued value,
// and each product's stock at the end (all warehouses) with its name.
struct Overview::Valued {
    Money issued;
    QHash<qlonglong, std::pair<QString, double>> stock;
};

Overview::Valued Overview::valueQuarter(Tdata& data, const Period& q, const QDateTime& i1, const QDateTime& i2)
{
    static const QString valued = stock::valued(stock::movements({}, {}, QStringLiteral("and i.InvoiceDate between :m1 and :m2")),
                                                QStringLiteral("ID_Kho, ProductID"), QStringLiteral("g.name"), QStringLiteral("g.unit"));
    Query rows = data.query(QStringLiteral("select ProductID, max(Ten), total(dq + nq - xq), total(xv) from (%1) group by ProductID").arg(valued),
                            {q.quarterNumber(), q.yearNumber(), q.d1(), q.d2(), q.d1(), q.d2(), i1, i2});
    Valued v;
    while (rows.next()) {
        v.issued += Money::of(rows.value(3));
        v.stock.insert(rows.value(0).toLongLong(), {rows.value(1).toString(), rows.value(2).toDouble()});
    }
    return v;
}

Overview::Profit Overview::profit(const Period& period, const QList<LineFigures>& lines, Valued* last)
{
    Profit p;
    for (const LineFigures& l : lines)
        p.revenue += l.revenue;
    // Each quarter's issues at its own average cost; a month's are those of its days.
    for (const Period& q : period.quarters()) {
        Valued v = valueQuarter(data_, q, std::max(q.d1(), period.d1()), std::min(q.d2(), period.d2()));
        p.costOfGoods += v.issued;
        if (!period.isMonth())
            p.costs += BookFigures(data_).costs(q).CP31;
        if (last && !period.isMonth())
            *last = std::move(v);  // the last quarter's stock, at its end
    }
    if (period.isMonth())
        p.costs = BookFigures(data_).costs(period).CP31;
    return p;
}

namespace {
Overview::Debts debts(Tdata& data, const Period& period, int count, bool customers)
{
    rpt::Dataset rows;
    DebtReports reports(data);
    const DebtReports::Result r = reports.partyBalances(period, customers, rows);
    Overview::Debts d;
    d.total = r.closing;
    QList<std::pair<int, Overview::Share>> owing;
    for (const QVariantList& row : rows.rows)
        if (const Money owed = Money::of(row.value(rows.column(QStringLiteral("NoCuoiKy")))); owed > Money())
            owing.append({row.value(rows.column(QStringLiteral("ID"))).toInt(), {row.value(rows.column(QStringLiteral("Ten"))).toString(), owed}});
    std::stable_sort(owing.begin(), owing.end(), [](const auto& a, const auto& b) { return a.second.revenue > b.second.revenue; });
    for (const auto& [id, share] : owing.mid(0, count)) {
        d.largest.append(share);
        d.ids.append(id);
        d.since.append(reports.oldestUnpaid(period, customers, id, share.revenue));
    }
    return d;
}
}  // namespace

Overview::Debts Overview::receivables(const Period& period, int count) { return debts(data_, period, count, true); }
Overview::Debts Overview::payables(const Period& period, int count) { return debts(data_, period, count, false); }

QList<Overview::Balance> Overview::moneyOn(const QDate& day)
{
    // The cash and bank books of the day's quarter, up to the day.
    const Period q = Period::quarter(day.year(), Period::quarterOfMonth(day.month()));
    const Period upTo = q.narrowedTo(q.first(), day);
    Books books(data_);
    QList<Balance> out{{QString(), books.moneyBalance(upTo)}};
    Query accounts = data_.query(QStringLiteral("select SoTK, TenNH from TblTKNganHang order by ID_TKNganHang"));
    while (accounts.next()) {
        const QString soTK = accounts.value(0).toString(), tenNH = accounts.value(1).toString();
        out.append({QStringLiteral("%1 - %2").arg(soTK, tenNH), books.moneyBalance(upTo, soTK, tenNH)});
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

QList<Overview::Running> Overview::runningLow(const Period& period, int count) { return runningLow(period, count, nullptr); }

QList<Overview::Running> Overview::runningLow(const Period& period, int count, Valued* valued)
{
    // The stock at the end of the period's last quarter, as the closing carries it.
    const Period q = period.quarters().last();
    Valued own;
    if (!valued) {
        own = valueQuarter(data_, q, q.d1(), q.d2());
        valued = &own;
    }
    // What sold of each product in the three months up to the period's end.
    const QDate day = period.last();
    QHash<qlonglong, double> sold;
    Query s = data_.query(QStringLiteral("select d.ProductID, total(d.Qty_Kho) from TblDelivery i join TblDeliveryItem d on d.DeliveryID = i.DeliveryID "
                                         "where i.InvoiceDate between :d1 and :d2 and i.InvoiceType = :S group by d.ProductID"),
                          {QDateTime(day.addMonths(-3).addDays(1), QTime(0, 0)), QDateTime(day, QTime(23, 59, 59)), rules::saleInvoice});
    while (s.next())
        sold.insert(s.value(0).toLongLong(), s.value(1).toDouble() / 3);
    QList<Running> out;
    for (auto it = valued->stock.cbegin(); it != valued->stock.cend(); ++it) {
        const double stock = it.value().second, monthly = sold.value(it.key());
        if (monthly <= 0 && stock >= 0)
            continue;  // goods that do not sell
        out.append({it.value().first, stock, monthly});
    }
    // Below zero first, then the fewest months of sales in stock.
    std::stable_sort(out.begin(), out.end(), [](const Running& a, const Running& b) {
        if ((a.stock < 0) != (b.stock < 0))
            return a.stock < 0;
        const double ma = a.monthlySales > 0 ? a.stock / a.monthlySales : 1e12, mb = b.monthlySales > 0 ? b.stock / b.monthlySales : 1e12;
        return ma != mb ? ma < mb : a.name < b.name;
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
    // The revenue rows read once for the year and once for the period; the rest from them.
    const QList<MonthLine> year = monthLines(data_, period.yearNumber());
    f.months = monthsOf(year);
    f.monthsBefore = revenueByMonth(period.yearNumber() - 1);
    f.lines = linesOf(data_, year, period);
    const QList<Sold> rows = soldIn(data_, period);
    f.warehouses = warehousesOf(rows);
    f.top = topOf(rows, 10);
    Valued last;
    f.profit = profit(period, f.lines, &last);
    f.owed = receivables(period);
    f.owing = payables(period);
    f.money = moneyOn(f.day);
    f.tax = tax(period);
    f.low = runningLow(period, 10, period.isMonth() ? nullptr : &last);
    if (const Period open = ClosedPeriods(data_).nextOpenQuarter(today); open.last() < today) {
        f.undeclared = open;
        f.undeclaredDue = Declaration2026::dueDate(open);
    }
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
