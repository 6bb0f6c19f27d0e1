// The overview's figures are the books' figures: each month's revenue is that month's revenue
// book, the warehouses add up to the period's revenue, and the command line says the same.
#include "BookFigures.h"
#include "Cli.h"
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
