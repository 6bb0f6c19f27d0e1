#include "Errors.h"
#include "Fixtures.h"
#include "KhoaSo.h"
#include "OpeningBalances.h"
#include "RefusalOf.h"
#include "TestDb.h"

#include <gtest/gtest.h>


TEST(OpeningRows, QuarterFollowsTheMonthAndBadInputWritesNothing)
{
    TestDb db;
    Tdata& data = db.data();
    const int p = fixture::product(data, QStringLiteral("Gạo"));
    data.exec(QStringLiteral("insert into TblCustomer (CustomerName, Address) values ('Bà Tư', 'Chợ Đông Ba')"));
    data.exec(QStringLiteral("insert into TblTKNganHang (SoTK, TenNH, TenCTK) values ('0071000123', 'Vietcombank', 'Lan')"));
    const struct {
        const char* month;
        int quarter;
    } months[] = {{"5", 2}, {"8", 3}, {" 12 ", 4}, {"1", 1}};
    for (const auto& m : months) {
        const QString month = QString::fromUtf8(m.month);
        const int s = opening::stock(data).save(0, {{QStringLiteral("ProductID"), p}, {QStringLiteral("ID_Kho"), 1},
                                                    {QStringLiteral("Thang"), month}, {QStringLiteral("Nam"), QStringLiteral("2025")},
                                                    {QStringLiteral("SoluongBD"), 3}});
        EXPECT_EQ(opening::stock(data).record(s).value(QStringLiteral("Quy")).toInt(), m.quarter) << m.month;
        const int d = opening::customerDebts(data).save(0, {{QStringLiteral("CustomerID"), 1}, {QStringLiteral("Thang"), month},
                                                            {QStringLiteral("Nam"), QStringLiteral("2025")}, {QStringLiteral("NoBD"), 5}});
        EXPECT_EQ(opening::customerDebts(data).record(d).value(QStringLiteral("Quy")).toInt(), m.quarter) << m.month;
        const int b = opening::bank(data).save(0, {{QStringLiteral("ID_TKNganHang"), 1}, {QStringLiteral("Thang"), month},
                                                   {QStringLiteral("Nam"), QStringLiteral("2025")}});
        EXPECT_EQ(opening::bank(data).record(b).value(QStringLiteral("SoTK")).toString(), QStringLiteral("0071000123"));
    }
    // A second row for the same key in one quarter is refused, naming the row to edit instead.
    opening::cash(data).save(0, {{QStringLiteral("Thang"), QStringLiteral("11")}, {QStringLiteral("Nam"), QStringLiteral("2025")}});
    const struct {
        Catalogue rows;
        QVariantMap values;
    } seconds[] = {
        {opening::stock(data), {{QStringLiteral("ProductID"), p}, {QStringLiteral("ID_Kho"), 1}}},
        {opening::customerDebts(data), {{QStringLiteral("CustomerID"), 1}}},
        {opening::bank(data), {{QStringLiteral("ID_TKNganHang"), 1}}},
        {opening::cash(data), {}},
    };
    for (auto c : seconds) {
        QVariantMap v = c.values;
        v[QStringLiteral("Thang")] = QStringLiteral("10");
        v[QStringLiteral("Nam")] = QStringLiteral("2025");
        const int before = data.scalar(QStringLiteral("select count(*) from %1").arg(c.rows.table().table)).toInt();
        EXPECT_TRUE(refusalOf([&] { c.rows.save(0, v); }).contains(QStringLiteral("Quý 4 năm 2025 đã có số dư đầu kỳ"))) << c.rows.table().table.toStdString();
        EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from %1").arg(c.rows.table().table)).toInt(), before);
    }

    // Names and addresses come from the catalogues.
    EXPECT_EQ(data.scalar(QStringLiteral("select Address from TblNoBD limit 1")).toString(), QStringLiteral("Chợ Đông Ba"));
    EXPECT_EQ(data.scalar(QStringLiteral("select TenKHO from TblTonHangBD limit 1")).toString(), QStringLiteral("Kho chính"));

    const int stockRows = data.scalar(QStringLiteral("select count(*) from TblTonHangBD")).toInt();
    const struct {
        QVariantMap values;
        QString message;
    } bad[] = {
        {{{QStringLiteral("ProductID"), QVariant()}, {QStringLiteral("ID_Kho"), 1}, {QStringLiteral("Thang"), QStringLiteral("5")},
          {QStringLiteral("Nam"), QStringLiteral("2025")}},
         opening::noProduct()},
        {{{QStringLiteral("ProductID"), p}, {QStringLiteral("ID_Kho"), 1}, {QStringLiteral("Thang"), QStringLiteral("năm")},
          {QStringLiteral("Nam"), QStringLiteral("2025")}},
         QStringLiteral("Tháng \"năm\" không hợp lệ. Hãy nhập tháng bằng số từ 1 đến 12.")},
        {{{QStringLiteral("ProductID"), p}, {QStringLiteral("ID_Kho"), 1}, {QStringLiteral("Thang"), QStringLiteral("13")},
          {QStringLiteral("Nam"), QStringLiteral("2025")}},
         QStringLiteral("Tháng \"13\" không hợp lệ. Hãy nhập tháng bằng số từ 1 đến 12.")},
        {{{QStringLiteral("ProductID"), p}, {QStringLiteral("ID_Kho"), 1}, {QStringLiteral("Thang"), QStringLiteral("5")},
          {QStringLiteral("Nam"), QStringLiteral("2O25")}},
         QStringLiteral("Năm \"2O25\" không hợp lệ. Hãy nhập năm bằng số, ví dụ 2025.")},
    };
    for (const auto& b : bad)
        EXPECT_EQ(refusalOf([&] { opening::stock(data).save(0, b.values); }), b.message);
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblTonHangBD")).toInt(), stockRows);
}

TEST(OpeningRows, FillAddsOnlyTheMissingProducts)
{
    TestDb db;
    Tdata& data = db.data();
    fixture::product(data, QStringLiteral("Bánh"));
    fixture::product(data, QStringLiteral("Kẹo"));
    EXPECT_EQ(opening::fillStock(data, 1, 1, 2025, 2), 2);
    EXPECT_EQ(opening::fillStock(data, 1, 1, 2025, 2), 0);
    fixture::product(data, QStringLiteral("Sữa"));
    EXPECT_EQ(opening::fillStock(data, 1, 1, 2025, 2), 1);
    EXPECT_EQ(opening::fillStock(data, 1, 2, 2025, 4), 3);  // another quarter has its own rows
    // A row without a product (from an older file) does not hide the whole catalogue.
    data.exec(QStringLiteral("insert into TblTonHangBD (ID_Kho, Quy, Nam) values (1, 3, 2025)"));
    EXPECT_EQ(opening::fillStock(data, 1, 3, 2025, 7), 3);
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblTonHangBD where Quy = 1 and Thang = 2 and TenKHO = 'Kho chính'")).toInt(), 3);
}

TEST(OpeningRows, OfferedPartiesAndLockedRows)
{
    TestDb db;
    Tdata& data = db.data();
    data.exec(QStringLiteral("insert into TblCustomer (CustomerName, Active) values ('Có dòng quý 1', 1), ('Có dòng quý 2', 1), "
                             "('Chưa có dòng', 1), ('Tạm dừng', 0)"));
    opening::customerDebts(data).save(0, {{QStringLiteral("CustomerID"), 1}, {QStringLiteral("Thang"), QStringLiteral("2")},
                                          {QStringLiteral("Nam"), QStringLiteral("2025")}});
    opening::customerDebts(data).save(0, {{QStringLiteral("CustomerID"), 2}, {QStringLiteral("Thang"), QStringLiteral("5")},
                                          {QStringLiteral("Nam"), QStringLiteral("2025")}});
    QStringList offered;
    for (const auto& [id, name] : opening::partiesWithoutRow(data, true, 1, 2025))
        offered << name;
    EXPECT_EQ(offered, (QStringList{"Chưa có dòng", "Có dòng quý 2"}));

    // Rows written by a closing are locked: neither changed nor deleted.
    data.exec(QStringLiteral("insert into TblTienMatBD (SoDuBD, Thang, Quy, Nam) values (1000, 1, 1, 2025)"));
    KhoaSo(data).close(Period::quarter(2025, 1));
    const int next = data.scalar(QStringLiteral("select TienMatBDID from TblTienMatBD where Quy = 2")).toInt();
    EXPECT_EQ(refusalOf([&] { opening::cash(data).save(next, {{QStringLiteral("SoDuBD"), 5}, {QStringLiteral("Thang"), QStringLiteral("4")},
                                                             {QStringLiteral("Nam"), QStringLiteral("2025")}}); }),
              opening::lockedRow());
    EXPECT_EQ(refusalOf([&] { opening::cash(data).remove(next); }), opening::lockedRow());
    EXPECT_DOUBLE_EQ(data.scalar(QStringLiteral("select SoDuBD from TblTienMatBD where Quy = 2")).toDouble(), 1000);
}
