#include "Fixtures.h"
#include "QuoteDocument.h"
#include "RefusalOf.h"
#include "TestDb.h"

#include <gtest/gtest.h>

namespace {
const QDate today(2026, 12, 12);
}

TEST(QuoteNumbers, AlwaysFromOne)
{
    TestDb db;
    db.data().exec(QStringLiteral("update TblSettings set StartPurchase = 50, StartInvoice = 70"));
    db.data().reloadSettings();
    QuoteDocument doc(db.data());
    EXPECT_EQ(doc.nextNumber(today), QStringLiteral("EST-202600001"));
    const int id = doc.create(today);
    EXPECT_EQ(doc.nextNumber(today), QStringLiteral("EST-202600002"));
    EXPECT_EQ(doc.header(id).value(QStringLiteral("DateFinish")).toString().left(10), QStringLiteral("2027-01-11"));
}

TEST(QuoteLines, DiscountThenTaxAndMerge)
{
    TestDb db;
    Tdata& data = db.data();
    const int rice = fixture::product(data, QStringLiteral("Gạo ST25"));
    QuoteDocument doc(data);
    const int id = doc.create(today);
    doc.addProduct(id, rice, 10, 20000, 10, 8);  // 200000, −20000, +8% of 180000
    Query q = data.query(QStringLiteral("select * from TblQuoteItem"));
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("DiscountAmount")).toDouble(), 20000);
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("TaxAmount")).toDouble(), 14400);
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("AmountTotal")).toDouble(), 194400);
    const int line = q.value(QStringLiteral("QuoteItemID")).toInt();

    // A committed edit recomputes the line from its own rates.
    doc.updateLine(line, QStringLiteral("Gạo ST25"), QStringLiteral("G1"), 5, 20000, QStringLiteral("giao tận nơi"));
    EXPECT_DOUBLE_EQ(doc.total(id), 97200);

    // A second pick at the same price merges, without discount and tax; at another price it
    // is a line of its own.
    doc.addProduct(id, rice, 1, 20000);
    EXPECT_EQ(doc.lineCount(id), 1);
    EXPECT_DOUBLE_EQ(doc.total(id), 120000);
    doc.addProduct(id, rice, 1, 21000);
    EXPECT_EQ(doc.lineCount(id), 2);
    EXPECT_DOUBLE_EQ(doc.total(id), 141000);
    EXPECT_DOUBLE_EQ(doc.header(id).value(QStringLiteral("TotalAmount")).toDouble(), 141000);
    EXPECT_FALSE(refusalOf([&] { doc.addProduct(id, rice, 1, 1000, 10, 101); }).isEmpty());  // a rate beyond 100 %
}

TEST(QuoteSave, RefusalsThenOneWriteInAnyQuarter)
{
    TestDb db;
    Tdata& data = db.data();
    fixture::khoaSo(data, 4, 2026);  // quotations ignore closed quarters
    const int rice = fixture::product(data, QStringLiteral("Gạo ST25"));
    QuoteDocument doc(data);
    const int a = doc.create(today);
    const int b = doc.create(today);
    doc.addProduct(b, rice, 3, 10000.4);
    QuoteHeader h;
    h.date = today;
    h.expiry = today.addDays(30);
    h.number = doc.header(a).value(QStringLiteral("QuoteNo")).toString();
    EXPECT_EQ(refusalOf([&] { doc.save(b, h); }), QStringLiteral("Hãy chọn tên khách hàng !"));
    h.customer = QStringLiteral("Chị Lan");
    EXPECT_EQ(refusalOf([&] { doc.save(b, h); }), QuoteDocument::duplicateNumber());
    h.number = doc.header(b).value(QStringLiteral("QuoteNo")).toString();
    h.signer = QStringLiteral("Nguyễn Văn An");
    doc.save(b, h);
    const QSqlRecord r = doc.header(b);
    EXPECT_DOUBLE_EQ(r.value(QStringLiteral("TotalAmount")).toDouble(), 30001);
    EXPECT_EQ(r.value(QStringLiteral("TienBangChu")).toString(), QStringLiteral("Ba mươi nghìn không trăm lẻ một đồng"));
    EXPECT_EQ(r.value(QStringLiteral("TenNVBG")).toString(), QStringLiteral("Nguyễn Văn An"));
    doc.remove(b);
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblQuoteItem")).toInt(), 0);
}
