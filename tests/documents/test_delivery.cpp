/*
 * Tests of goods-issue documents, each on a fresh TestDb of its own: numbering from the settings,
 * how added products merge into lines and how line values are rounded, which refusal a save gives
 * first, what cancelling or deleting an issue does to its payments, and which issues the list
 * shows. The header helper builds a header that passes every check, so a case can spoil one field
 * at a time.
 */
#include "DeliveryDocument.h"
#include "DocumentLists.h"
#include "Fixtures.h"
#include "RefusalOf.h"
#include "TestDb.h"

#include <gtest/gtest.h>

namespace {
// A fixed day, so numbers and closed quarters never depend on the clock; its year 2026 is the
// "2026" in each expected number.
const QDate today(2026, 12, 12);

DeliveryHeader header(const QString& number, const QDate& date = today)
{
    DeliveryHeader h;
    h.customer = QStringLiteral("Chị Lan");
    h.date = date;
    h.number = number;
    return h;
}
}  // namespace

TEST(DeliveryNumbers, StartFromTheSettingsAndSkipOtherTypes)
{
    TestDb db;
    Tdata& data = db.data();
    data.exec(QStringLiteral("update TblSettings set StartInvoice = 100"));
    // The settings are reloaded after the direct update, before nextNumber is asked for a number.
    data.reloadSettings();
    DeliveryDocument doc(data);
    EXPECT_EQ(doc.nextNumber(today), QStringLiteral("XKH-202600100"));
    doc.create(today);
    // A document of another type is not an issue and does not move the sequence.
    data.exec(QStringLiteral("insert into TblDelivery (InvoiceNo, InvoiceType) values ('XKH-202699999', 2)"));
    // create took 100; the type-2 row numbered 99999 is skipped, so the next is 101, not 100000.
    EXPECT_EQ(doc.nextNumber(today), QStringLiteral("XKH-202600101"));
}

TEST(DeliveryLines, MergeByProductAndLineValues)
{
    TestDb db;
    Tdata& data = db.data();
    const int rice = fixture::product(data, QStringLiteral("Gạo ST25"));
    DeliveryDocument doc(data);
    const int id = doc.create(today);
    // Same product and price, so the second add joins the first line even with another unit and
    // value: quantities 2+3 = 5 and 2+1 = 3, values 60 000 + 32 000 = 92 000, and the unit stays
    // "Kg".
    doc.addProduct(id, rice, 2, 2, 30000, 60000, QStringLiteral("Kg"));
    doc.addProduct(id, rice, 3, 1, 30000, 32000, QStringLiteral("Bao"));
    EXPECT_EQ(doc.lineCount(id), 1);
    Query q = data.query(QStringLiteral("select * from TblDeliveryItem"));
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("Qty_Invoice")).toDouble(), 5);
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("Qty_Kho")).toDouble(), 3);
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("SubTotal")).toDouble(), 150000);  // quantity × price
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("TongGT_XuatKho")).toDouble(), 92000);
    EXPECT_EQ(q.value(QStringLiteral("Dvt")).toString(), QStringLiteral("Kg"));
    EXPECT_DOUBLE_EQ(doc.header(id).value(QStringLiteral("SubTotal")).toDouble(), 92000);  // the header follows its lines
    // An unknown product and negative quantities are refused.
    EXPECT_FALSE(refusalOf([&] { doc.addProduct(id, 999, 1, 1, 1, 1, {}); }).isEmpty());
    EXPECT_FALSE(refusalOf([&] { doc.addProduct(id, rice, -1, -1, 30000, 0, {}); }).isEmpty());
    // Another price: a line of its own.
    doc.addProduct(id, rice, 1, 1, 32000, 32000, QStringLiteral("Kg"));
    EXPECT_EQ(doc.lineCount(id), 2);
    doc.deleteLine(data.scalar(QStringLiteral("select max(DeliveryItemID) from TblDeliveryItem")).toInt());

    // A committed edit: the value follows price × issued quantity, unless typed itself.
    const int line = q.value(QStringLiteral("DeliveryItemID")).toInt();
    // With no value given, the line's value is price × issued quantity: 30 000,5 × 4 = 120 002; a
    // typed value, as in the next call, stands instead.
    doc.updateLine(line, QStringLiteral("Kg"), 5, 4, 30000.5);
    EXPECT_DOUBLE_EQ(doc.total(id), 120002);
    doc.updateLine(line, QStringLiteral("Kg"), 5, 4, 30000.5, 100000);
    EXPECT_DOUBLE_EQ(doc.total(id), 100000);
    // A fraction of a đồng is gone where the line is made: 1,25 × 20 001,5 = 25 001,875.
    doc.updateLine(line, QStringLiteral("Kg"), 1.25, 1.25, 20001.5);
    EXPECT_DOUBLE_EQ(doc.total(id), 25002);
    // Quantity 1,25 + 0,75 = 2, so SubTotal is 2 × 20 001,5 = 40 003, while the stock value adds
    // 0,75 × 20 001,5 = 15 001,125, rounded on its own to 15 001.
    doc.addProduct(id, rice, 0.75, 0.75, 20001.5, 0.75 * 20001.5, QStringLiteral("Kg"));  // joins the line
    EXPECT_DOUBLE_EQ(data.scalar(QStringLiteral("select SubTotal from TblDeliveryItem where DeliveryItemID = :I"), {line}).toDouble(), 40003);
    EXPECT_DOUBLE_EQ(doc.total(id), 25002 + 15001);  // the stock values, each rounded as it was made
}

TEST(DeliverySave, RefusalsInOrderThenOneWrite)
{
    TestDb db;
    Tdata& data = db.data();
    const int rice = fixture::product(data, QStringLiteral("Gạo ST25"));
    DeliveryDocument doc(data);
    const int a = doc.create(today);
    const int b = doc.create(today);
    doc.addProduct(b, rice, 2, 2, 30000, 60000, QStringLiteral("Kg"));
    DeliveryHeader noCustomer = header(QStringLiteral("XKH-202600002"));
    noCustomer.customer = QStringLiteral("  ");
    // Closes the first quarter of 2026, so the 1 February dates fall in a locked quarter.
    fixture::khoaSo(data, 1, 2026);
    const struct {
        DeliveryHeader h;
        bool editing;
        const char* message;
    } refusals[] = {
        {noCustomer, false, "Tên khách hàng không được trống"},
        {header(QStringLiteral("XKH-202600002"), QDate(2026, 2, 1)), false,
         "Ngày chứng từ thuộc quý đã khóa sổ - Bạn không thể thêm mới phiếu nhập cho ngày này !"},
        {header(QStringLiteral("XKH-202600002"), QDate(2026, 2, 1)), true, "Ngày chứng từ thuộc quý đã khóa sổ - Bạn không thể sửa lui về ngày đã khóa !"},
        {header(QStringLiteral("XKH-202600001")), false, "Số chứng từ này đã có,hãy kiểm tra lại !"},
    };
    // Only the first case has a blank customer; the two dated cases differ by the editing flag
    // alone, and the last reuses the number create gave to a, so each case meets a different
    // check.
    for (const auto& r : refusals)
        EXPECT_EQ(refusalOf([&] { doc.save(b, r.h, r.editing); }), QString::fromUtf8(r.message));
    DeliveryHeader h = header(QStringLiteral("XKH-202600002"));
    h.revenue = false;
    doc.save(b, h, false);
    const QSqlRecord r = doc.header(b);
    // The typed name matches no customer, so CustomerID stays 0.
    EXPECT_EQ(r.value(QStringLiteral("CustomerID")).toInt(), 0);  // a typed name no customer has
    EXPECT_EQ(r.value(QStringLiteral("GhiNhanDoanhThu")).toInt(), 0);
    EXPECT_DOUBLE_EQ(r.value(QStringLiteral("SubTotal")).toDouble(), 60000);
    EXPECT_EQ(r.value(QStringLiteral("Tong_Chu")).toString(), QStringLiteral("Sáu mươi nghìn đồng"));
    EXPECT_EQ(doc.header(a).value(QStringLiteral("InvoiceType")).toInt(), 1);
}

TEST(DeliveryCancel, NewIssueTakesItsPaymentsAlong)
{
    TestDb db;
    Tdata& data = db.data();
    DeliveryDocument doc(data);
    const int a = doc.create(today);
    const int b = doc.create(today);
    data.exec(QStringLiteral("insert into TblPayment (IDNo, Amount) values (:A, 1000), (:B, 2000)"), {a, b});
    // cancelNew removes issue a with its payment; remove deletes b but leaves b's 2 000 payment,
    // hence one row, max 2 000.
    doc.cancelNew(a);
    doc.remove(b, today);  // deleting a saved issue leaves its payments
    EXPECT_EQ(fixture::row(data, QStringLiteral("select count(*), max(Amount) from TblPayment")), QStringLiteral("1/2000"));
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblDelivery")).toInt(), 0);
}

TEST(DeliveryList, OnlyGoodsIssuesOfTheScope)
{
    TestDb db;
    Tdata& data = db.data();
    // XKH-1 is late on the last day of the range and is still listed; XKH-3 is of type 2 and never
    // is.
    data.exec(QStringLiteral("insert into TblDelivery (InvoiceNo, InvoiceDate, InvoiceType, CustomerID) values "
                             "('XKH-1', '2026-12-12 23:59:00', 1, 7), ('XKH-2', '2026-12-10', 1, 0), ('XKH-3', '2026-12-11', 2, 7)"));
    auto numbers = [&](const QString& scope, int customer) {
        const ListQuery q = lists::invoices(scope, customer, QDate(2026, 12, 1), today);
        QStringList out;
        Query r = data.query(q.sql, q.params);
        while (r.next())
            out << r.value(QStringLiteral("InvoiceNo")).toString();
        return out.join(u',');
    };
    // With customer 0 both type-1 issues show; with customer 7 only XKH-1.
    EXPECT_EQ(numbers(QStringLiteral("TC"), 0), QStringLiteral("XKH-1,XKH-2"));
    EXPECT_EQ(numbers(QStringLiteral("KH"), 7), QStringLiteral("XKH-1"));
}
