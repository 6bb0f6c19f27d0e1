// The overview's figures are the books' figures: each month's revenue is that month's revenue
// book, the warehouses add up to the period's revenue, and the command line says the same.
#include "BookFigures.h"
#include "Books.h"
#include "Cli.h"
#include "DebtReports.h"
#include "DeclarationsMade.h"
#include "Exporters.h"
#include "KhoaSo.h"
#include "RenderedReport.h"
#include "Report.h"
#include "DemoData.h"
#include "Overview.h"
#include "TestDb.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {
Money bookRevenue(Tdata& data, const Period& p)
{
    Money sum;
    for (const LineFigures& l : BookFigures(data).revenueByLine(p))
        sum += l.revenue;
    return sum;
}
}  // namespace

TEST(Overview, TheFiguresAreTheBooks)
{
    TestDb db;
    Tdata& data = db.data();
    generateDemoData(data, DemoSize::small(), 7, 2025);
    Overview o(data);

    const auto months = o.revenueByMonth(2025);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(months[m - 1], bookRevenue(data, Period::month(2025, m))) << m;
    for (Money v : o.revenueByMonth(2024))
        EXPECT_TRUE(v.isZero());

    const Period q2 = Period::quarter(2025, 2);
    Money warehouses;
    for (const Overview::Share& s : o.revenueByWarehouse(q2))
        warehouses += s.revenue;
    EXPECT_EQ(warehouses, bookRevenue(data, q2));
    EXPECT_FALSE(warehouses.isZero());

    const QList<Overview::Share> top = o.topProducts(q2, 5);
    ASSERT_EQ(top.size(), 5);
    for (int i = 1; i < top.size(); ++i)
        EXPECT_GE(top[i - 1].revenue, top[i].revenue);

    // Gross profit: the revenue books less the issues at the closing's average cost, as the
    // appendix values them; the costs of the cost book.
    const Overview::Profit profit = o.profit(q2);
    EXPECT_EQ(profit.revenue, bookRevenue(data, q2));
    Money issued;
    Query appendix = BookFigures(data).appendixRows(q2);
    while (appendix.next())
        issued += Money::of(appendix.value(QStringLiteral("Tien_XuatKy")));
    EXPECT_EQ(profit.costOfGoods, issued);
    EXPECT_FALSE(issued.isZero());
    EXPECT_EQ(profit.costs, BookFigures(data).costs(q2).CP31);
    Money months46;
    for (int m = 4; m <= 6; ++m)
        months46 += o.profit(Period::month(2025, m)).costOfGoods;
    EXPECT_EQ(months46, issued);  // the months of a quarter add up to it

    // Debts: the debt reports of every party.
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    rpt::Report r1, r2;
    const Overview::Debts owed = o.receivables(q2), owing = o.payables(q2);
    EXPECT_EQ(owed.total, DebtReports(data).customers(r1, q2, 0).closing);
    EXPECT_EQ(owing.total, DebtReports(data).suppliers(r2, q2, 0).closing);
    ASSERT_FALSE(owed.largest.isEmpty());
    EXPECT_LE(owed.largest.size(), 5);
    EXPECT_GE(owed.largest.first().revenue, owed.largest.last().revenue);

    // Cash at the end of the first quarter (the one with an opening balance typed): the cash
    // book's closing balance; the second has none until the first is closed.
    rpt::Report cashBook;
    Books::Choice choice;
    choice.period = Period::quarter(2025, 1);
    Books(data).fill(cashBook, Books::Book::Cash, choice);
    const rpt::Dataset* head = cashBook.dataset(QStringLiteral("frxDB"));
    const QList<Overview::Balance> money = o.moneyOn(QDate(2025, 3, 31));
    ASSERT_TRUE(money.first().amount.has_value());
    EXPECT_FALSE(o.moneyOn(QDate(2025, 6, 30)).first().amount.has_value());
    EXPECT_EQ(*money.first().amount, Money::of(head->rows.first().value(head->column(QStringLiteral("SoDuCK_Temp")))));

    // The tax: the declaration's, due when its rules say; a month stands for its quarter.
    const Overview::Tax tax = o.tax(Period::month(2025, 5));
    const DeclarationValues declared = BookFigures::declaration(BookFigures(data).revenueByLine(q2));
    EXPECT_EQ(tax.declared, q2);
    EXPECT_EQ(tax.vat, declared.THUE_GTGT);
    EXPECT_EQ(tax.pit, declared.THUE_TNCN);
    EXPECT_EQ(tax.due, QDate(2025, 7, 31));
    EXPECT_EQ(o.tax(Period::year(2025)).due, QDate(2026, 1, 31));

    // Goods running out: below zero first, then the fewest months of sales in stock.
    const QList<Overview::Running> low = o.runningLow(q2, 10);
    ASSERT_FALSE(low.isEmpty());
    for (int i = 1; i < low.size(); ++i)
        if (low[i - 1].stock >= 0 && low[i].stock >= 0) {
            EXPECT_LE(low[i - 1].stock / low[i - 1].monthlySales, low[i].stock / low[i].monthlySales) << i;
        }

    // The command line's figures, for a user's script.
    QString out, err;
    QTextStream o1(&out), e1(&err);
    ASSERT_EQ(Cli(o1, e1).run({QStringLiteral("--db"), db.path(), QStringLiteral("overview"), QStringLiteral("--period"), QStringLiteral("quy-2"),
                               QStringLiteral("--year"), QStringLiteral("2025"), QStringLiteral("--json")}),
              0)
        << err.toStdString();
    o1.flush();
    const QJsonObject json = QJsonDocument::fromJson(out.toUtf8()).object();
    EXPECT_EQ(json.value(QStringLiteral("revenue")).toInteger(), bookRevenue(data, q2).dong());
    EXPECT_EQ(json.value(QStringLiteral("revenueByMonth")).toArray().at(4).toInteger(), months[4].dong());
    EXPECT_EQ(json.value(QStringLiteral("topProducts")).toArray().size(), 10);
}

// The window's figures are read once (the valuation brings the sales of products with it, the
// rest read beside it); each must still be what the figure's own computation and the books
// give, with every kind of row the revenue has: returns, services, sales not booked as revenue,
// a line without a product, a product no longer in the catalogue; in a month, a quarter and a
// year, under the rules of 2025 and of 2026.
TEST(Overview, OneReadGivesEachFigure)
{
    for (const int year : {2025, 2026}) {
        TestDb db;
        Tdata& data = db.data();
        generateDemoData(data, DemoSize::small(), 7, year);
        const QString may = QStringLiteral("%1-05-12 10:00:00").arg(year);
        data.exec(QStringLiteral("insert into TblDelivery (DeliveryID, InvoiceNo, InvoiceDate, InvoiceType, ID_Kho, GhiNhanDoanhThu) "
                                 "values (90001, 'XKH-X1', :D, 1, 1, 1)"),
                  {may});
        data.exec(QStringLiteral("insert into TblDeliveryItem (DeliveryID, ProductID, ProductName, Qty_Kho, TongGT_XuatKho) values "
                                 "(90001, null, 'Phí giao hàng', 1, 35001), (90001, 99999, 'Hàng đã xóa', 2, 70003)"));
        // A warehouse of a location no longer there sells at the head office, as the declaration counts it.
        data.exec(QStringLiteral("update TblDMKho set DiaDiemKDID = 999 where ID_Kho = 2"));
        ASSERT_GT(data.scalar(QStringLiteral("select count(*) from TblReturn where Kind = 1")).toInt(), 0);
        ASSERT_GT(data.scalar(QStringLiteral("select count(*) from TblDelivery where GhiNhanDoanhThu = 0")).toInt(), 0);

        Overview o(data);
        BookFigures books(data);
        for (const Period& p : {Period::month(year, 5), Period::quarter(year, 2), Period::year(year)}) {
            SCOPED_TRACE(p.caption().toStdString());
            const Overview::Figures f = o.figures(p, QDate(year, 12, 31));
            ASSERT_TRUE(f.error.isEmpty());
            // Each line's revenue and taxes as the declaration's figures compute them.
            const QList<LineFigures> lines = books.revenueByLine(p);
            ASSERT_EQ(f.lines.size(), lines.size());
            for (int i = 0; i < lines.size(); ++i) {
                EXPECT_EQ(f.lines[i].revenue, lines[i].revenue) << i;
                EXPECT_EQ(f.lines[i].vat, lines[i].vat) << i;
                EXPECT_EQ(f.lines[i].pit, lines[i].pit) << i;
            }
            // The lines carry no revenue of the line without a product; the warehouses and the
            // months do, as the revenue books do.
            Money warehouses, locations;
            for (const Overview::Share& s : f.warehouses)
                warehouses += s.revenue;
            for (const Overview::Share& s : f.locations)
                locations += s.revenue;
            const Money all = Money::of(data.scalar(QStringLiteral("select total(TongGT_XuatKho) from qryChiTietDoanhThu where InvoiceDate "
                                                                   "between :d1 and :d2 and GhiNhanDoanhThu = 1 and InvoiceType = 1"),
                                                    {p.d1(), p.d2()}));
            EXPECT_EQ(warehouses, all);
            EXPECT_EQ(locations, all);
            ASSERT_EQ(f.locations.size(), 1);
            EXPECT_FALSE(f.locations.first().name.isEmpty());
            Money months;
            for (int m = p.first().month(); m <= p.last().month(); ++m)
                months += f.months[m - 1];
            EXPECT_EQ(months, all);
            EXPECT_EQ(f.warehouses.size(), o.revenueByWarehouse(p).size());
            // The same figures one by one.
            const Overview::Profit profit = o.profit(p);
            EXPECT_EQ(f.profit.revenue, profit.revenue);
            EXPECT_EQ(f.profit.costOfGoods, profit.costOfGoods);
            EXPECT_EQ(f.profit.costs, profit.costs);
            const Overview::Tax tax = o.tax(p);
            EXPECT_EQ(f.tax.vat, tax.vat);
            EXPECT_EQ(f.tax.pit, tax.pit);
            EXPECT_FALSE(tax.vat.isZero());
            const QList<Overview::Share> top = o.topProducts(p, 10);
            ASSERT_EQ(f.top.size(), top.size());
            for (int i = 0; i < top.size(); ++i) {
                EXPECT_EQ(f.top[i].name, top[i].name) << i;
                EXPECT_EQ(f.top[i].revenue, top[i].revenue) << i;
                EXPECT_EQ(f.top[i].id, top[i].id) << i;
            }
            const QList<Overview::Running> low = o.runningLow(p, 10);
            ASSERT_EQ(f.low.size(), low.size());
            for (int i = 0; i < low.size(); ++i) {
                EXPECT_EQ(f.low[i].product, low[i].product) << i;
                EXPECT_DOUBLE_EQ(f.low[i].monthlySales, low[i].monthlySales) << i;
            }
        }
    }
}

// "Tờ khai quý … chưa lập": the last finished quarter, until its declaration is printed,
// exported or written for HTKK (a month's declarations: all three), or its books are closed.
TEST(Overview, TheLastQuarterIsToDeclareUntilItsDeclarationIsMade)
{
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    const Period q2 = Period::quarter(2025, 2);
    const QDate august(2025, 8, 10);
    struct Case {
        const char* name;
        std::function<void(TestDb&)> make;
        bool undeclared;
    } cases[] = {
        {"nothing made", [](TestDb&) {}, true},
        {"two of its months", [](TestDb& db) {
             for (int m : {4, 5})
                 DeclarationsMade(db.data()).record(Period::month(2025, m), QStringLiteral("in"));
         }, true},
        {"each of its months", [](TestDb& db) {
             for (int m : {4, 5, 6})
                 DeclarationsMade(db.data()).record(Period::month(2025, m), QStringLiteral("in"));
         }, false},
        {"another quarter's", [](TestDb& db) { DeclarationsMade(db.data()).record(Period::quarter(2025, 1), QStringLiteral("xml")); }, true},
        {"exported as PDF", [](TestDb& db) {
             rpt::Report r;
             Books::Choice c;
             c.period = Period::month(2025, 5);  // printed as its quarter
             Books(db.data()).fill(r, Books::Book::Declaration, c);
             rpt::exportTo(*r.render(), db.dir() + QStringLiteral("/tk.pdf"));
         }, false},
        {"written for HTKK", [](TestDb& db) {
             QString out, err;
             QTextStream o(&out), e(&err);
             ASSERT_EQ(Cli(o, e).run({QStringLiteral("--db"), db.path(), QStringLiteral("export-xml"), QStringLiteral("--period"), QStringLiteral("quy-2"),
                                      QStringLiteral("--year"), QStringLiteral("2025"), QStringLiteral("--out"), db.dir()}),
                       0)
                 << err.toStdString();
         }, false},
        {"its books closed", [](TestDb& db) {
             KhoaSo(db.data()).close(Period::quarter(2025, 1), QDate(2025, 8, 1), [](const auto&) { return true; });
             KhoaSo(db.data()).close(Period::quarter(2025, 2), QDate(2025, 8, 1), [](const auto&) { return true; });
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDb db;
        generateDemoData(db.data(), DemoSize::small(), 7, 2025);
        c.make(db);
        const Overview::Figures f = Overview(db.data()).figures(Period::month(2025, 8), august);
        EXPECT_EQ(f.undeclared.has_value(), c.undeclared);
        if (c.undeclared && f.undeclared) {
            EXPECT_EQ(*f.undeclared, q2);
            EXPECT_EQ(f.undeclaredDue, QDate(2025, 7, 31));
        }
    }
    // Before the books began nothing is due: the quarter before the first.
    TestDb db;
    generateDemoData(db.data(), DemoSize::small(), 7, 2025);
    EXPECT_FALSE(Overview(db.data()).figures(Period::month(2025, 3), QDate(2025, 3, 20)).undeclared.has_value());
    // What was made, and how.
    Books::Choice c;
    c.period = q2;
    rpt::Report r;
    Books(db.data()).fill(r, Books::Book::Declaration, c);
    r.render()->delivered(QStringLiteral("in"));
    EXPECT_EQ(db.data().scalar(QStringLiteral("select Cach || ' ' || TuNgay || ' ' || DenNgay from TblToKhaiDaLap")).toString(),
              QStringLiteral("in 2025-04-01 00:00:00 2025-06-30 23:59:59"));
}
