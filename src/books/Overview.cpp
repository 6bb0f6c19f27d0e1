#include "Overview.h"

#include "BookFigures.h"
#include "Books.h"
#include "ClosedPeriods.h"
#include "DebtReports.h"
#include "Declaration2026.h"
#include "DeclarationsMade.h"
#include "Report.h"
#include "Products.h"
#include "Rules.h"
#include "SoldRows.h"
#include "StockValuation.h"
#include "Errors.h"
#include "Tdata.h"
#include "Transaction.h"

#include <QSet>
#include <atomic>

// A period's sales per warehouse and product, with the product's business line and rates as
// the catalogue has them now: the revenue (whole đồng, so every sum of them is exact) and the
// quantity of every sale, booked as revenue or not, less what customers brought back. A key may
// come more than once (a quarter's valuation, the sales it does not value); names are looked
// up for the few rows shown.
struct Overview::Sold {
    int kho;
    qlonglong product;  // 0 for a line without one
    ProductSales sales;
    double quantity;
    bool goods;  // the product carries stock (not a service, not a line without a product)
};

// The quarters of a period valued as the closing values them: the value of what was issued,
// each product's stock at the end of the last (all warehouses) with its name in the catalogue,
// and the sales of every product (services too, from the same sort).
struct Overview::Valued {
    Money issued;
    QHash<qlonglong, std::pair<QString, double>> stock;
    QList<Sold> sales;
};

// The sales of products come with their quarter's valuation (one sort of the quarter's lines,
// not two); these are the rest: lines without a product, and customers' returns.
QList<Overview::Sold> Overview::notValued(const Period& period)
{
    Query q = data_.query(QStringLiteral("select s.ID_Kho, s.ProductID, p.MaDMNN, p.PtGTGT, p.ptTNCN, total(s.Amount), total(s.Qty),\n"
                                         "  s.ProductID is not null and %2\n"
                                         "from (%1) s left join TblProduct p on p.ProductID = s.ProductID\n"
                                         "where s.Tra = 1 or s.ProductID is null\n"
                                         // the product's key too: its columns are then one per group on every engine
                                         "group by s.ID_Kho, s.ProductID, p.ProductID")
                              .arg(sold::rows(false, true), Products::isGoods()),
                          sold::params(period));
    QList<Sold> out;
    while (q.next())
        out.append({q.value(0).toInt(), q.value(1).toLongLong(), {q.value(2).toInt(), Money::roundHalfEven(q.value(5).toDouble()), q.value(3).toDouble(), q.value(4).toDouble()},
                    q.value(6).toDouble(), q.value(7).toBool()});
    return out;
}

QList<Overview::Sold> Overview::soldIn(const Period& period) { return value(period).sales + notValued(period); }

// Each warehouse's name and business location as the catalogue has them; its location as the
// declaration counts it (none, or one no longer there: the head office's). A warehouse no
// longer there is named as its sales named it.
struct Overview::Place {
    QString name;
    int location = 0;
};

QHash<int, Overview::Place> Overview::places(const QList<Sold>& rows, const QList<Location2026>& locations)
{
    const auto located = [&](int id) {
        return std::any_of(locations.cbegin(), locations.cend(), [&](const Location2026& l) { return l.id == id; }) ? id : locations.first().id;
    };
    QHash<int, Place> out;
    Query q = data_.query(QStringLiteral("select ID_Kho, TenKho, DiaDiemKDID from TblDMKho"));
    while (q.next())
        out.insert(q.value(0).toInt(), {q.value(1).toString(), located(q.value(2).toInt())});
    for (const Sold& r : rows)
        if (!out.contains(r.kho))
            out.insert(r.kho, {data_.scalar(QStringLiteral("select max(TenKHO) from TblDelivery where ID_Kho = :K"), {r.kho}).toString(),
                               locations.first().id});
    return out;
}

// A product's name in the catalogue, or as its lines named it.
QString Overview::productName(qlonglong product)
{
    return data_
        .scalar(QStringLiteral("select coalesce((select ProductName from TblProduct where ProductID = :P), "
                               "(select max(ProductName) from TblDeliveryItem where ProductID is :P2))"),
                {product ? QVariant(product) : QVariant(), product ? QVariant(product) : QVariant()})
        .toString();
}

namespace {
// A year's revenue month by month: each month's lines are whole đồng, so its sum is the
// revenue books' of that month in any order.
std::array<Money, 12> monthsOf(Tdata& data, int year)
{
    std::array<Money, 12> months{};
    for (int m = 1; m <= 12; ++m)
        months[m - 1] = Money::roundHalfEven(data.scalar(sold::total(), sold::params(Period::month(year, m))).toDouble());
    return months;
}

// The revenue of the rows by a key, the largest first; keys that sold nothing booked as
// revenue left out. Named by `name` (for the first `count`, when given), then ordered by name
// among equals.
template <typename Rows, typename Key, typename Name>
QList<Overview::Share> sharesOf(const Rows& rows, Key key, Name name, qsizetype count = -1)
{
    QList<Overview::Share> out;
    QHash<qlonglong, qsizetype> at;
    for (const auto& r : rows) {
        const qlonglong id = key(r);
        const auto it = at.constFind(id);
        if (it == at.cend()) {
            at.insert(id, out.size());
            out.append({QString(), r.sales.revenue, id});
        } else {
            out[*it].revenue += r.sales.revenue;
        }
    }
    out.removeIf([](const Overview::Share& s) { return s.revenue.isZero(); });
    auto larger = [](const Overview::Share& a, const Overview::Share& b) { return a.revenue > b.revenue; };
    std::stable_sort(out.begin(), out.end(), larger);
    // Names for the shares shown, and for those tied with the last of them.
    qsizetype named = count < 0 || count >= out.size() ? out.size() : count;
    while (named < out.size() && out[named].revenue == out[named - 1].revenue)
        ++named;
    for (qsizetype i = 0; i < named; ++i)
        out[i].name = name(out[i].id);
    out.resize(named);
    std::stable_sort(out.begin(), out.end(), [&](const Overview::Share& a, const Overview::Share& b) {
        return a.revenue != b.revenue ? a.revenue > b.revenue : a.name < b.name;
    });
    if (count >= 0 && out.size() > count)
        out.resize(count);
    return out;
}
}  // namespace

// Each product's sales over all warehouses.
QList<ProductSales> Overview::productsOf(const QList<Sold>& rows)
{
    QHash<qlonglong, qsizetype> at;
    QList<ProductSales> out;
    for (const Sold& r : rows) {
        const auto it = at.constFind(r.product);
        if (it == at.cend()) {
            at.insert(r.product, out.size());
            out.append(r.sales);
        } else {
            out[*it].revenue += r.sales.revenue;
        }
    }
    return out;
}

QList<Overview::Share> Overview::warehousesOf(const QList<Sold>& rows, const QHash<int, Place>& at)
{
    return sharesOf(rows, [](const Sold& r) { return qlonglong(r.kho); }, [&](qlonglong kho) { return at.value(int(kho)).name; });
}

QList<Overview::Share> Overview::locationsOf(const QList<Sold>& rows, const QHash<int, Place>& at, const QList<Location2026>& locations)
{
    return sharesOf(rows, [&](const Sold& r) { return qlonglong(at.value(r.kho).location); }, [&](qlonglong id) {
        const auto l = std::find_if(locations.cbegin(), locations.cend(), [&](const Location2026& l) { return l.id == id; });
        return l == locations.cend() ? QString() : l->name;
    });
}

QList<Overview::Share> Overview::topOf(const QList<Sold>& rows, int count)
{
    QList<Share> out = sharesOf(rows, [](const Sold& r) { return r.product; }, [this](qlonglong id) { return productName(id); }, count);
    QSet<qlonglong> goods;
    for (const Sold& r : rows)
        if (r.goods)
            goods.insert(r.product);
    for (Share& s : out)
        s.goods = goods.contains(s.id);
    return out;
}

std::array<Money, 12> Overview::revenueByMonth(int year) { return monthsOf(data_, year); }

QList<Overview::Share> Overview::revenueByWarehouse(const Period& period)
{
    const QList<Sold> rows = soldIn(period);
    return warehousesOf(rows, places(rows, Declaration2026(data_).locations()));
}

QList<Overview::Share> Overview::topProducts(const Period& period, int count) { return topOf(soldIn(period), count); }

Overview::Profit Overview::profit(const Period& period)
{
    Profit p;
    for (const LineFigures& l : BookFigures(data_).revenueByLine(period))
        p.revenue += l.revenue;
    p.costOfGoods = value(period).issued;
    p.costs = costs(period);
    return p;
}

Money Overview::costs(const Period& period)
{
    if (period.isMonth())
        return BookFigures(data_).costs(period).CP31;
    Money sum;
    for (const Period& q : period.quarters())
        sum += BookFigures(data_).costs(q).CP31;
    return sum;
}

Overview::Valued Overview::value(const Period& period)
{
    static const QString valued =
        QStringLiteral("select v.ID_Kho, v.ProductID, v.Ten, v.dq + v.nq - v.xq, v.xv, v.rv, v.sq, p.MaDMNN, p.PtGTGT, p.ptTNCN, v.goods\n"
                       "from (%1) v left join TblProduct p on p.ProductID = v.ProductID")
            .arg(stock::valued(stock::movements({}, {}, QStringLiteral("and i.InvoiceDate between :m1 and :m2"), {.names = false, .sales = true}),
                               QStringLiteral("ID_Kho, ProductID"),
                               QStringLiteral("coalesce(p.ProductName, (select max(ProductName) from TblDeliveryItem x where x.ProductID = g.ProductID))"),
                               QStringLiteral("null"), {QStringLiteral("rv"), QStringLiteral("sq")}, true));
    Valued v;
    // Each quarter's issues at its own average cost; a month's are those of its days.
    for (const Period& q : period.quarters()) {
        Query rows = data_.query(valued, {q.quarterNumber(), q.yearNumber(), q.d1(), q.d2(), q.d1(), q.d2(), std::max(q.d1(), period.d1()),
                                          std::min(q.d2(), period.d2())});
        v.stock.clear();
        while (rows.next()) {
            if (rows.value(10).toBool()) {
                v.issued += Money::of(rows.value(4));
                auto& stock = v.stock[rows.value(1).toLongLong()];
                stock.first = rows.value(2).toString();
                stock.second += rows.value(3).toDouble();
            }
            if (const double revenue = rows.value(5).toDouble(), quantity = rows.value(6).toDouble(); revenue != 0 || quantity != 0)
                v.sales.append({rows.value(0).toInt(), rows.value(1).toLongLong(),
                                {rows.value(7).toInt(), Money::roundHalfEven(revenue), rows.value(8).toDouble(), rows.value(9).toDouble()}, quantity,
                                rows.value(10).toBool()});
        }
    }
    return v;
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

Overview::Tax Overview::tax(const Period& period) { return tax(period, {}); }

Overview::Tax Overview::tax(const Period& period, const Read& read)
{
    Tax t;
    const Period declared = period.isMonth() ? period.asQuarter() : period;
    t.declared = declared;
    // The declaration's own computation; from the sums already read when they are the
    // declared period's.
    const bool readIt = read.rows && declared == period;
    if (Declaration2026::applies(declared)) {
        Declaration2026 declaration(data_);
        Figures2026 f;
        if (readIt) {
            Declaration2026::Revenue revenue;
            for (const Sold& r : *read.rows)
                revenue[{read.places->value(r.kho).location, r.sales.line}] += r.sales.revenue;
            Money before;
            for (int m = 1; m < declared.first().month(); ++m)
                before += (*read.months)[m - 1];
            f = declaration.compute(declared, revenue, before);
        } else {
            f = declaration.compute(declared);
        }
        t.vat = f.vatDue;
        t.pit = f.pitDue;
        t.due = Declaration2026::dueDate(declared);
        return t;
    }
    // Until 2025 a quarter's declaration: a year is its four.
    BookFigures figures(data_);
    for (const Period& q : declared.quarters()) {
        const DeclarationValues v =
            BookFigures::declaration(readIt && q == period ? figures.linesOf(productsOf(*read.rows)) : figures.revenueByLine(q));
        t.vat += v.THUE_GTGT;
        t.pit += v.THUE_TNCN;
        t.due = Declaration2026::dueDate(q);
    }
    return t;
}

QList<Overview::Running> Overview::runningLow(const Period& period, int count) { return runningLow(period, count, nullptr, nullptr); }

QList<Overview::Running> Overview::runningLow(const Period& period, int count, Valued* valued, const QList<Sold>* rows)
{
    // The stock at the end of the period's last quarter, as the closing carries it.
    const Period q = period.quarters().last();
    Valued own;
    if (!valued) {
        own = value(q);
        valued = &own;
    }
    // What sold of each product in the three months up to the period's end: a quarter's rows
    // are those months.
    const QDate day = period.last();
    QHash<qlonglong, double> sold;
    if (rows && period == q) {
        for (const Sold& r : *rows)
            sold[r.product] += r.quantity;
        for (double& quantity : sold)
            quantity /= 3;  // once, as the statement below: ties stay ties
    } else {
        Query s = data_.query(QStringLiteral("select s.ProductID, total(s.Qty) from (%1) s group by s.ProductID").arg(sold::rows(false, true)),
                              sold::params(QDateTime(QDate(day.year(), day.month(), 1).addMonths(-2), QTime(0, 0)), QDateTime(day, QTime(23, 59, 59))));
        while (s.next())
            sold.insert(s.value(0).toLongLong(), s.value(1).toDouble() / 3);
    }
    QList<Running> out;
    for (auto it = valued->stock.cbegin(); it != valued->stock.cend(); ++it) {
        const double stock = it.value().second, monthly = sold.value(it.key());
        if (monthly <= 0 && stock >= 0)
            continue;  // goods that do not sell
        out.append({it.value().first, stock, monthly, it.key()});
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
    // The year's months one by one, the period's sales once per warehouse and product; the rest from them.
    f.months = monthsOf(data_, period.yearNumber());
    f.monthsBefore = monthsOf(data_, period.yearNumber() - 1);
    Valued valued = value(period);
    const QList<Sold> rows = valued.sales + notValued(period);
    f.lines = BookFigures(data_).linesOf(productsOf(rows));
    const QList<Location2026> locations = Declaration2026(data_).locations();
    const QHash<int, Place> at = places(rows, locations);
    f.warehouses = warehousesOf(rows, at);
    f.locations = locationsOf(rows, at, locations);
    f.top = topOf(rows, 10);
    for (const LineFigures& l : f.lines)
        f.profit.revenue += l.revenue;
    f.profit.costOfGoods = valued.issued;
    f.profit.costs = costs(period);
    f.owed = receivables(period);
    f.owing = payables(period);
    f.money = moneyOn(f.day);
    f.tax = tax(period, {&rows, &f.months, &at});
    // A month's valuation issued only its days: the stock at its quarter's end is valued again.
    f.low = runningLow(period, 10, period.isMonth() ? nullptr : &valued, &rows);
    // The last finished quarter: its declaration is due next. Made when printed, exported or
    // written for HTKK, or (for what earlier versions printed) when the quarter is closed.
    const Period last = Period::quarterOf(today.addMonths(-3));
    if (const Period open = ClosedPeriods(data_).nextOpenQuarter(today); open.first() <= last.first() && !DeclarationsMade(data_).made(last)) {
        f.undeclared = last;
        f.undeclaredDue = Declaration2026::dueDate(last);
    }
    return f;
}

Overview::Figures Overview::figuresOf(const QString& path, const Period& period, const QDate& today)
{
    static std::atomic<int> runs{0};
    Figures f;
    f.period = period;
    Tdata data(QStringLiteral("overview-%1").arg(++runs));
    data.setMappedReads(true);  // every figure reads the period's pages again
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
