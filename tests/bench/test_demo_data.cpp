/*
 * Tests the demo data generator against a fresh test database. The small size must give fixed
 * counts of products, warehouses and customers, some inactive customers, and a document total
 * within a tolerance band. Each bookkeeping rule is an SQL query that counts the rows breaking it,
 * so zero means the rule holds and a failure names its rule. A second test fingerprints the data
 * by its sales total, its receipt total and the first twenty product names. The same seed must
 * reproduce the fingerprint, another seed must change it, and generating into a database that
 * already holds data must throw Refusal.
 */
#include "DemoData.h"
#include "Errors.h"
#include "TestDb.h"

#include <gtest/gtest.h>

namespace {
// Every check in this file is a count, so the helper returns the query's single value read as an
// int.
int count(Tdata& data, const char* sql) { return data.scalar(QString::fromUtf8(sql)).toInt(); }
}

TEST(DemoData, SmallSetIsConsistent)
{
    TestDb db;
    Tdata& data = db.data();
    // The seed is 7 and the year is 2025, and that year also fixes the number schemes checked
    // below, for example NKH-2025 followed by exactly five characters, since each underscore in
    // LIKE matches one character.
    const DemoCounts c = generateDemoData(data, DemoSize::small(), 7, 2025);
    EXPECT_EQ(c.products, 200);
    EXPECT_EQ(count(data, "select count(*) from TblDMKho"), 2);
    EXPECT_EQ(count(data, "select count(*) from TblCustomer"), 100);
    EXPECT_GT(count(data, "select count(*) from TblCustomer where Active = 0"), 0);
    // The three document kinds together must land between 700 and 1300, so the random mix may vary
    // inside that band.
    EXPECT_NEAR(c.issues + c.receipts + c.vouchers, 1000, 300);
    const struct {
        const char* what;
        const char* sql;  // counts the rows that break the rule
    } rules[] = {
        {"receipt totals equal their lines",
         "select count(*) from TblPurchase h where abs(h.TongGtNhapKho - (select total(GiaTriNhapKho) from TblPurchaseItem i "
         "where i.PurchaseID = h.PurchaseID)) > 0.001 or h.QtyTotal <> (select total(Qty) from TblPurchaseItem i where i.PurchaseID = h.PurchaseID)"},
        {"issue totals equal their lines",
         "select count(*) from TblDelivery h where abs(h.SubTotal - (select total(TongGT_XuatKho) from TblDeliveryItem i "
         "where i.DeliveryID = h.DeliveryID)) > 0.001"},
        {"every line's product exists",
         "select (select count(*) from TblPurchaseItem i left join TblProduct p using (ProductID) where p.ProductID is null) + "
         "(select count(*) from TblDeliveryItem i left join TblProduct p using (ProductID) where p.ProductID is null)"},
        {"opening rows only in quarter 1",
         "select (select count(*) from TblTonHangBD where Quy <> 1) + (select count(*) from TblNoBD where Quy <> 1) + "
         "(select count(*) from TblNoNccBD where Quy <> 1) + (select count(*) from TblTienMatBD where Quy <> 1) + "
         "(select count(*) from TblTonTKNHBD where Quy <> 1)"},
        {"numbers follow each kind's scheme",
         "select (select count(*) from TblPurchase where PONo not like 'NKH-2025_____') + "
         "(select count(*) from TblDelivery where InvoiceNo not like 'XKH-2025_____') + "
         "(select count(*) from TblThu where SOCT not like 'THU-2025_____') + (select count(*) from TblChi where SOCT not like 'CHI-2025_____')"},
        {"bank vouchers name their account",
         "select count(*) from (select ID_PTTT, SoTK from TblThu union all select ID_PTTT, SoTK from TblChi) "
         "where (ID_PTTT = 2) <> (SoTK is not null)"},
        {"built-in payments are LoaiChi 0", "select count(*) from TblChi where (ID_ThuChi between 1 and 7) <> (LoaiChi = 0)"},
        {"amounts in words", "select count(*) from TblDelivery where Tong_Chu is null or Tong_Chu = ''"},
    };
    // The rule's name is streamed into the failure message because every rule is compared against
    // the same zero.
    for (const auto& r : rules)
        EXPECT_EQ(count(data, r.sql), 0) << r.what;
    // All seven built-in payment reasons, 1 to 7, must each appear at least once.
    EXPECT_EQ(count(data, "select count(distinct ID_ThuChi) from TblChi where ID_ThuChi between 1 and 7"), 7);
    EXPECT_GT(count(data, "select count(*) from TblDelivery where GhiNhanDoanhThu = 0"), 0);
    // Monthly salary rows must cover twelve distinct months.
    EXPECT_EQ(count(data, "select count(distinct Thang) from TblTienLuongThang"), 12);
    EXPECT_EQ(count(data, "select count(distinct MaDMNN) from TblProduct"), 4);
}

TEST(DemoData, SameSeedSameDataAndNeverOverAnotherBusiness)
{
    auto fingerprint = [](unsigned seed) {
        TestDb db;
        generateDemoData(db.data(), DemoSize::small(), seed, 2025);
        return db.data()
            .scalar(QStringLiteral("select (select total(SubTotal) from TblDelivery) || '/' || (select total(TongGtNhapKho) from TblPurchase)"
                                   " || '/' || (select group_concat(ProductName, ';') from (select ProductName from TblProduct limit 20))"))
            .toString();
    };
    // The same seed must give identical totals and names, and a different seed must change at
    // least one of them.
    EXPECT_EQ(fingerprint(3), fingerprint(3));
    EXPECT_NE(fingerprint(3), fingerprint(4));
    TestDb db;
    generateDemoData(db.data(), DemoSize::small(), 1, 2025);
    // A second run over a database that already holds demo data is refused rather than written on
    // top of it.
    EXPECT_THROW(generateDemoData(db.data(), DemoSize::small(), 1, 2025), Refusal);
}
