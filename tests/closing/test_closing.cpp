/*
 * Drives KhoaSo::close and reopen on a fresh TestDb and checks what closing a quarter writes. That
 * covers the weighted average and carry of stock into TblPhuLucXNT_KT01 and the next quarter's
 * TblTonHangBD, cash and bank balances, customer and supplier debts, the Khoa flags and the
 * TblKhoaso row. Each test builds rows with the fixture helpers or plain inserts, closes a
 * Period::quarter, then reads the tables back through the small helpers in the anonymous
 * namespace. Reopening must go newest first, and a closing that fails part way must leave no row
 * or flag behind.
 */
#include "ClosedPeriods.h"
#include "Errors.h"
#include "Fixtures.h"
#include "Formats.h"
#include "KhoaSo.h"
#include "TestDb.h"

#include <gtest/gtest.h>

namespace {
// The totals that opening reads back; rows counts the matching opening rows, so a missing carry (0
// rows) can be told apart from a carry of zero.
struct Stock {
    double qty = 0, value = 0;
    int rows = 0;
};

// The opening stock of a warehouse and product in a quarter.
Stock opening(Tdata& data, int kho, int product, int quy, int nam)
{
    // An aggregate without group by returns one row even when nothing matches, so the unchecked
    // next() below always lands on a row, with count(*) = 0 when nothing was carried.
    Query q = data.query(QStringLiteral("select total(SoluongBD), total(GiatriBD), count(*) from TblTonHangBD "
                                        "where ID_Kho = :K and ProductID = :P and Quy = :Q and Nam = :N"),
                         {kho, product, quy, nam});
    q.next();
    return {q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toInt()};
}

// Reads one column of the closing's work row in TblPhuLucXNT_KT01 for a product and warehouse. The
// column name is pasted into the statement text, so only the fixed names used in this file go
// there.
QVariant work(Tdata& data, int product, int kho, const char* column)
{
    return data.scalar(QStringLiteral("select %1 from TblPhuLucXNT_KT01 where ProductID = :P and ID_Kho = :K")
                           .arg(QLatin1String(column)),
                       {product, kho});
}

// Shorthand for a count(*) or other single-integer query; params bind to the markers in order.
int count(Tdata& data, const QString& sql, const QVariantList& params = {}) { return data.scalar(sql, params).toInt(); }

// Inserts a customer and returns the new CustomerID through lastInsertId; active = false stores 0
// in Active, which the debts test uses to show that an inactive party's debt is still carried.
int customer(Tdata& data, const QString& name, bool active = true)
{
    return data.query(QStringLiteral("insert into TblCustomer (CustomerName, Address, Active) values (:N, 'Huế', :A)"),
                      {name, active ? 1 : 0})
        .lastInsertId()
        .toInt();
}

// Same as customer, for TblSupplier.
int supplier(Tdata& data, const QString& name, bool active = true)
{
    return data.query(QStringLiteral("insert into TblSupplier (SupplierName, Address, Active) values (:N, 'Đà Nẵng', :A)"),
                      {name, active ? 1 : 0})
        .lastInsertId()
        .toInt();
}
}  // namespace

// Each row runs on a fresh database in Q1 2025 for warehouse 1: opening stock, a purchase on 10
// Feb, a delivery on 31 Mar, then the closing. Worked example: average = (1,000,000 + 600,000) /
// (10 + 5) = 106,666.67, rounded to 106,667; issued 8 × 106,667 = 853,336; carried 7 units at
// 1,600,000 − 853,336 = 746,664. The carried value is the remainder of the total, not 7 × average.
TEST(ClosingStock, WeightedAverageCostAndCarry)
{
    // Rounding rows: 5 / 2 = 2.5 becomes 2 and 7 / 2 = 3.5 becomes 4. When 2 units worth 100 are
    // all issued, the closing quantity is 0 and no row is carried. With no stock the average falls
    // back to ProductCost: 1500.5 rounds to 1500, so 3 issued gives 4500, and −3 / −4500 is
    // carried.
    const struct {
        const char* what;
        double openQty, openValue, inQty, inValue, outQty;
        double cost;  // the product's purchase price
        // Expected results: the average unit cost, the value issued, the closing quantity, and the
        // closing value carried into Q2.
        double average, outValue, closeQty, closeValue;
        bool carried;
    } cases[] = {
        {"worked example", 10, 1000000, 5, 600000, 8, 0, 106667, 853336, 7, 746664, true},
        {"a half goes to the even neighbour", 2, 5, 0, 0, 0, 0, 2, 0, 2, 5, true},
        {"3.5 goes up", 2, 7, 0, 0, 0, 0, 4, 0, 2, 7, true},
        {"zero quantity with a value is not carried", 2, 100, 0, 0, 2, 0, 50, 100, 0, 0, false},
        {"issued without stock: purchase price, carried negative", 0, 0, 0, 0, 3, 1500.5, 1500, 4500, -3, -4500, true},
        {"issued without stock and without a price", 0, 0, 0, 0, 3, 0, 0, 0, -3, 0, true},
    };
    for (const auto& c : cases) {
        TestDb db;
        Tdata& data = db.data();
        const int p = fixture::product(data, QStringLiteral("Gạo ST25"));
        // ProductCost only matters when there is no stock to average; it is set before the closing
        // reads it.
        data.exec(QStringLiteral("update TblProduct set ProductCost = :C where ProductID = :P"), {c.cost, p});
        // Only non-zero movements get a row, so the no-stock cases really start from nothing.
        if (c.openQty || c.openValue)
            fixture::openingStock(data, 1, p, c.openQty, c.openValue);
        if (c.inQty)
            fixture::purchase(data, 0, 1, p, QDate(2025, 2, 10), c.inQty, c.inValue);
        if (c.outQty)
            fixture::delivery(data, QStringLiteral("Khách lẻ"), 1, p, QDate(2025, 3, 31), c.outQty, c.outQty * 99999);
        // Closes all of Q1 2025; the carried rows land in Q2 2025, which opening reads with quy 2.
        KhoaSo(data).close(Period::quarter(2025, 1));
        EXPECT_DOUBLE_EQ(work(data, p, 1, "DonGiaBQ_SP").toDouble(), c.average) << c.what;
        EXPECT_DOUBLE_EQ(work(data, p, 1, "Tien_XuatKy").toDouble(), c.outValue) << c.what;
        EXPECT_DOUBLE_EQ(work(data, p, 1, "SL_TonKy").toDouble(), c.closeQty) << c.what;
        const Stock next = opening(data, 1, p, 2, 2025);
        // Exactly one opening row when carried, none when the closing quantity is zero.
        EXPECT_EQ(next.rows, c.carried ? 1 : 0) << c.what;
        if (c.carried) {
            EXPECT_DOUBLE_EQ(next.qty, c.closeQty) << c.what;
            EXPECT_DOUBLE_EQ(next.value, c.closeValue) << c.what;
        }
    }
}

// Each of the two warehouses has its own Q4 2024 opening stock and must get its own average:
// 100,000 / 10 = 10,000 and 300,000 / 10 = 30,000. Four units leave warehouse 1, so Q1 2025 opens
// there with 6 units at 10,000 = 60,000.
TEST(ClosingStock, WarehousesApartNamesFromTheCatalogueNextYear)
{
    TestDb db;
    Tdata& data = db.data();
    const int kho2 = fixture::warehouse(data, QStringLiteral("Kho Hội An"));
    const int p = fixture::product(data, QStringLiteral("Nước mắm"));
    fixture::openingStock(data, 1, p, 10, 100000, 4, 2024);
    fixture::openingStock(data, kho2, p, 10, 300000, 4, 2024);
    fixture::openingStock(data, 1, 0, 5, 5000, 4, 2024);  // a row without a product is skipped
    // The delivery's amount of 1 does not touch the stock value; only its quantity of 4 is issued
    // at the average.
    const int d = fixture::delivery(data, QStringLiteral("Khách"), 1, p, QDate(2024, 12, 31), 4, 1);
    // The same product typed with another name and unit on a document stays one row.
    data.exec(QStringLiteral("update TblDeliveryItem set ProductName = 'nuoc mam', Dvt = 'chai' where DeliveryID = :D"), {d});
    // stockRows counts the two product rows and leaves out the product 0 row.
    const KhoaSo::Summary s = KhoaSo(data).close(Period::quarter(2024, 4));
    EXPECT_EQ(s.stockRows, 2);
    EXPECT_EQ(count(data, QStringLiteral("select count(*) from TblPhuLucXNT_KT01 where ProductID = :P and ID_Kho = 1"), {p}), 1);
    // The name comes from TblProduct even though the delivery line was renamed.
    EXPECT_EQ(work(data, p, 1, "ProductName").toString(), QStringLiteral("Nước mắm"));
    EXPECT_DOUBLE_EQ(work(data, p, 1, "DonGiaBQ_SP").toDouble(), 10000);
    EXPECT_DOUBLE_EQ(work(data, p, kho2, "DonGiaBQ_SP").toDouble(), 30000);
    const Stock a = opening(data, 1, p, 1, 2025), b = opening(data, kho2, p, 1, 2025);
    EXPECT_DOUBLE_EQ(a.qty, 6);
    EXPECT_DOUBLE_EQ(a.value, 60000);
    EXPECT_DOUBLE_EQ(b.qty, 10);
    EXPECT_DOUBLE_EQ(b.value, 300000);
    // Carried rows are written for January, the first month of Q1 2025, and are already locked.
    EXPECT_EQ(count(data, QStringLiteral("select count(*) from TblTonHangBD where Quy = 1 and Nam = 2025 and Thang = 1 and Khoa = 1")), 2);
    // All three Q4 2024 opening rows are marked Khoa = 1, including the product 0 row that was
    // skipped for stock.
    EXPECT_EQ(count(data, QStringLiteral("select count(*) from TblTonHangBD where Quy = 4 and Nam = 2024 and Khoa = 1")), 3);
}

// Cash: 2,000,000 opening + 1,000,000 in − 300,000 out = 2,700,000. The first account: 5,000,000 +
// 700,000 − 200,000 = 5,500,000. The second account has no opening row, starts from 0 and ends at
// 400,000.
TEST(ClosingMoney, CashAndBankBalances)
{
    TestDb db;
    Tdata& data = db.data();
    data.exec(QStringLiteral("insert into TblTKNganHang (SoTK, TenNH) values ('0071000123456', 'Vietcombank'), ('1903555', 'Techcombank')"));
    data.exec(QStringLiteral("insert into TblTonTKNHBD (ID_TKNganHang, SoTK, TenNH, SoDuBD, Thang, Quy, Nam) values "
                             "(1, '0071000123456', 'Vietcombank', 5000000, 4, 2, 2025)"));
    data.exec(QStringLiteral("insert into TblTienMatBD (SoDuBD, Thang, Quy, Nam) values (2000000, 4, 2, 2025)"));
    const QDateTime in(QDate(2025, 5, 2), QTime(9, 0));
    fixture::voucher(data, true, in, 1000000);                                                      // cash in
    fixture::voucher(data, false, in, 300000);                                                      // cash out
    fixture::voucher(data, true, in, 700000, 0, 2, QStringLiteral("0071000123456"), QStringLiteral("Vietcombank"));
    fixture::voucher(data, false, in, 200000, 0, 2, QStringLiteral("0071000123456"), QStringLiteral("Vietcombank"));
    fixture::voucher(data, true, in, 400000, 0, 2, QStringLiteral("1903555"), QStringLiteral("Techcombank"));  // no opening row
    // Dated 1 July at midnight, so it falls after Q2's d2 of 30 June 23:59:59.
    fixture::voucher(data, true, QDateTime(QDate(2025, 7, 1), QTime(0, 0)), 999, 0, 1);  // next quarter: not counted
    const KhoaSo::Summary s = KhoaSo(data).close(Period::quarter(2025, 2));
    EXPECT_EQ(s.cash, Money::dong(2700000));
    ASSERT_EQ(s.banks.size(), 2);
    EXPECT_EQ(s.banks[0].SoTK, QStringLiteral("0071000123456"));  // leading zeros kept
    EXPECT_EQ(s.banks[0].closing, Money::dong(5500000));
    EXPECT_EQ(s.banks[1].closing, Money::dong(400000));
    // The test inserted only one Q2 bank row, yet two locked Q2 rows exist after the closing.
    EXPECT_EQ(count(data, QStringLiteral("select count(*) from TblTonTKNHBD where Quy = 2 and Nam = 2025 and Khoa = 1")), 2);
    // The next quarter's bank openings are written for month 7, the first month of Q3.
    EXPECT_EQ(count(data, QStringLiteral("select count(*) from TblTonTKNHBD where Quy = 3 and Nam = 2025 and Thang = 7 and Khoa = 1")), 2);
    EXPECT_EQ(count(data, QStringLiteral("select count(*) from TblTienMatBD where Quy = 3 and Nam = 2025 and KHOA = 1")), 1);
}

// Repeated opening rows in one quarter are added together, not taken once. Cash: 2,000,000 +
// 300,000 + 1,000,000 + 30,000 = 3,330,000. Bank: 5,000,000 + 1,000,000 + 700,000 = 6,700,000.
// Debt: 100,000 + 50,000 − 30,000 = 120,000. Stock: 4 + 6 = 10.
TEST(ClosingMoney, RowsTypedTwiceByAnOlderVersionAreSummed)
{
    TestDb db;
    Tdata& data = db.data();
    data.exec(QStringLiteral("insert into TblTKNganHang (SoTK, TenNH) values ('0071000123456', 'Vietcombank')"));
    data.exec(QStringLiteral("insert into TblTonTKNHBD (ID_TKNganHang, SoTK, TenNH, SoDuBD, Thang, Quy, Nam) values "
                             "(1, '0071000123456', 'Vietcombank', 5000000, 4, 2, 2025), (1, '0071000123456', 'Vietcombank', 1000000, 5, 2, 2025)"));
    data.exec(QStringLiteral("insert into TblTienMatBD (SoDuBD, Thang, Quy, Nam) values (2000000, 4, 2, 2025), (300000, 6, 2, 2025)"));
    const int c = customer(data, QStringLiteral("Chị Hoa"));
    data.exec(QStringLiteral("insert into TblNoBD (CustomerID, CustomerName, NoBD, Quy, Nam) values (:C, 'Chị Hoa', 100000, 2, 2025), "
                             "(:C, 'Chị Hoa', 50000, 2, 2025)"),
              {c, c});
    const int rice = fixture::product(data, QStringLiteral("Gạo"));
    fixture::openingStock(data, 1, rice, 4, 40000, 2, 2025);
    fixture::openingStock(data, 1, rice, 6, 60000, 2, 2025);
    const QDateTime in(QDate(2025, 5, 2), QTime(9, 0));
    fixture::voucher(data, true, in, 1000000);  // cash in, counted once
    fixture::voucher(data, true, in, 700000, 0, 2, QStringLiteral("0071000123456"), QStringLiteral("Vietcombank"));
    // This receipt both raises cash and lowers the customer's debt by 30,000, as the two totals
    // below show.
    fixture::voucher(data, true, in, 30000, c);  // the customer pays

    const KhoaSo::Summary s = KhoaSo(data).close(Period::quarter(2025, 2));
    EXPECT_EQ(s.cash, Money::dong(3330000));  // both rows, the cash in and the payment, each once
    ASSERT_EQ(s.banks.size(), 1);
    EXPECT_EQ(s.banks[0].closing, Money::dong(6700000));
    EXPECT_DOUBLE_EQ(data.scalar(QStringLiteral("select total(NoBD) from TblNoBD where Quy = 3 and Nam = 2025")).toDouble(), 120000);
    EXPECT_DOUBLE_EQ(data.scalar(QStringLiteral("select total(SoluongBD) from TblTonHangBD where Quy = 3 and Nam = 2025")).toDouble(), 10);
    // The two debt rows collapse into one row for Q3.
    EXPECT_EQ(count(data, QStringLiteral("select count(*) from TblNoBD where Quy = 3 and Nam = 2025")), 1);
}

// Closes Q1 2025 and reads both sides of the carry. The buyer owes 300,000 − 100,000 = 200,000,
// and the supplier is owed 1,000,000 − 400,000 = 600,000.
TEST(ClosingDebts, CustomersAndSuppliers)
{
    TestDb db;
    Tdata& data = db.data();
    const int owes = customer(data, QStringLiteral("Có nợ đầu kỳ"));
    const int buys = customer(data, QStringLiteral("Mua trong kỳ"));
    const int gone = customer(data, QStringLiteral("Tạm dừng"), false);
    const int quiet = customer(data, QStringLiteral("Không phát sinh"));
    data.exec(QStringLiteral("insert into TblNoBD (CustomerID, CustomerName, NoBD, Quy, Nam) values (:A, 'Có nợ đầu kỳ', 500000, 1, 2025),"
                             " (:B, 'Tạm dừng', 800000, 1, 2025)"),
              {owes, gone});
    // Product 0: this delivery matters only for the customer's debt.
    fixture::delivery(data, QStringLiteral("Mua trong kỳ"), 1, 0, QDate(2025, 2, 1), 1, 300000, buys);
    fixture::voucher(data, true, QDateTime(QDate(2025, 2, 5), QTime(10, 0)), 100000, buys);
    const int sup = supplier(data, QStringLiteral("NCC Sữa"));
    const int supGone = supplier(data, QStringLiteral("NCC cũ"), false);
    fixture::purchase(data, sup, 1, 0, QDate(2025, 3, 3), 1, 1000000);
    fixture::payment(data, sup, 400000, QDate(2025, 3, 20));
    fixture::purchase(data, supGone, 1, 0, QDate(2025, 3, 3), 1, 50000);

    KhoaSo k(data);
    // inactiveCarried is 2: the inactive customer and the inactive supplier each had a balance
    // that was carried.
    EXPECT_EQ(k.close(Period::quarter(2025, 1)).inactiveCarried, 2);
    // For quarter 1 it reads the closing debt NoCuoiKy; for any other quarter, that quarter's
    // opening NoBD. The table and id column are pasted into the text.
    auto debt = [&](const char* table, const char* id, int party, int quy) {
        return data.scalar(QStringLiteral("select %1 from %2 where %3 = :I and Quy = :Q and Nam = 2025")
                               .arg(quy == 1 ? "NoCuoiKy" : "NoBD", table, id),
                           {party, quy});
    };
    EXPECT_DOUBLE_EQ(debt("TblNoBD", "CustomerID", owes, 1).toDouble(), 500000);
    EXPECT_DOUBLE_EQ(debt("TblNoBD", "CustomerID", owes, 2).toDouble(), 500000);
    EXPECT_DOUBLE_EQ(debt("TblNoBD", "CustomerID", buys, 1).toDouble(), 200000);
    EXPECT_DOUBLE_EQ(debt("TblNoBD", "CustomerID", buys, 2).toDouble(), 200000);
    EXPECT_DOUBLE_EQ(debt("TblNoBD", "CustomerID", gone, 2).toDouble(), 800000);  // inactive hides, never writes off
    // The customer with no opening debt and no documents gets no row, so scalar gives an invalid
    // value rather than 0.
    EXPECT_FALSE(debt("TblNoBD", "CustomerID", quiet, 1).isValid());  // nothing happened: no row
    EXPECT_DOUBLE_EQ(debt("TblNoNccBD", "SupplierID", sup, 2).toDouble(), 600000);
    EXPECT_DOUBLE_EQ(debt("TblNoNccBD", "SupplierID", supGone, 2).toDouble(), 50000);

    // Close, reopen, close again: still one row per party for the next quarter.
    k.reopen(Period::quarter(2025, 1));
    // A further 50,000 is paid between reopening and closing again: 200,000 − 50,000 = 150,000.
    // The second closing leaves one Q2 row, not two.
    fixture::voucher(data, true, QDateTime(QDate(2025, 3, 1), QTime(8, 0)), 50000, buys);
    k.close(Period::quarter(2025, 1));
    EXPECT_EQ(count(data, QStringLiteral("select count(*) from TblNoBD where Quy = 2 and Nam = 2025 and CustomerID = :I"), {buys}), 1);
    EXPECT_DOUBLE_EQ(debt("TblNoBD", "CustomerID", buys, 2).toDouble(), 150000);
    EXPECT_EQ(count(data, QStringLiteral("select count(*) from TblNoNccBD where Quy = 2 and Nam = 2025")), 2);
}

// The date passed to close is stored as NgayKhoa at midnight. Only the June voucher lies in Q2, so
// one document is locked, along with the month 5 payroll row.
TEST(ClosingLocks, ClosedOnceReopenedNewestFirst)
{
    TestDb db;
    Tdata& data = db.data();
    KhoaSo k(data);
    const int june = fixture::voucher(data, true, QDateTime(QDate(2025, 6, 30), QTime(18, 0)), 1000);
    const int july = fixture::voucher(data, true, QDateTime(QDate(2025, 7, 1), QTime(0, 0)), 1000);
    data.exec(QStringLiteral("insert into TblTienLuongThang (EmployeeID, Thang, Quy, Nam) values (1, 5, 2, 2025)"));
    const KhoaSo::Summary s = k.close(Period::quarter(2025, 2), QDate(2025, 7, 3));
    EXPECT_EQ(s.documentsLocked, 1);
    EXPECT_EQ(s.payrollLocked, 1);
    EXPECT_TRUE(ClosedPeriods(data).isClosed(QDate(2025, 6, 1)));
    EXPECT_EQ(fmt::dateTimeFromDb(data.scalar(QStringLiteral("select NgayKhoa from TblKhoaso"))), QDateTime(QDate(2025, 7, 3), QTime(0, 0)));
    // A second closing of the same quarter must throw Refusal with alreadyClosed's text; FAIL()
    // catches the case where it returns instead.
    try {
        k.close(Period::quarter(2025, 2));
        FAIL();
    } catch (const Refusal& r) {
        EXPECT_EQ(r.text(), KhoaSo::alreadyClosed());
    }
    k.close(Period::quarter(2025, 3));
    const struct {
        int quy, nam;
        bool refused;
    } reopenings[] = {{2, 2025, true}, {3, 2025, false}, {2, 2025, false}};
    data.exec(QStringLiteral("insert into TblKhoaso (Quy, Nam, DaKhoa) values (1, 2026, 0)"));  // unticked: does not block
    for (const auto& r : reopenings) {
        try {
            k.reopen(Period::quarter(r.nam, r.quy));
            EXPECT_FALSE(r.refused) << r.quy;
        } catch (const Refusal& e) {
            EXPECT_TRUE(r.refused) << r.quy;
            EXPECT_EQ(e.text(), KhoaSo::laterClosed());
        }
    }
    EXPECT_FALSE(ClosedPeriods(data).isClosed(QDate(2025, 6, 1)));
    EXPECT_EQ(count(data, QStringLiteral("select Khoa from TblThu where IDThu = :I"), {june}), 0);
    EXPECT_EQ(count(data, QStringLiteral("select Khoa from TblThu where IDThu = :I"), {july}), 0);  // its own quarter reopened too
    EXPECT_EQ(count(data, QStringLiteral("select KHOA from TblTienLuongThang")), 0);
    // The next quarter's opening rows written by the closing stay, still locked.
    EXPECT_EQ(count(data, QStringLiteral("select count(*) from TblTienMatBD where Quy = 4 and Nam = 2025 and KHOA = 1")), 1);

    // A later year blocks an earlier quarter.
    k.close(Period::quarter(2024, 4));
    k.close(Period::quarter(2025, 1));
    // Q1 2025 comes after Q4 2024 across the year boundary, so reopening the earlier quarter is
    // refused.
    EXPECT_THROW(k.reopen(Period::quarter(2024, 4)), Refusal);
    // parseYear refuses text that is not digits and trims the spaces around a valid year.
    EXPECT_THROW(Period::parseYear(QStringLiteral("hai nghìn")), Refusal);
    EXPECT_EQ(Period::parseYear(QStringLiteral(" 2025 ")), 2025);
}

// Reopening clears Khoa only on documents dated inside the quarter; the July voucher, set to 1
// beforehand, keeps its flag.
TEST(ClosingLocks, ReopenKeepsALaterQuartersFlag)
{
    TestDb db;
    Tdata& data = db.data();
    KhoaSo k(data);
    const int june = fixture::voucher(data, true, QDateTime(QDate(2025, 6, 30), QTime(18, 0)), 1000);
    const int july = fixture::voucher(data, true, QDateTime(QDate(2025, 7, 1), QTime(0, 0)), 1000);
    data.exec(QStringLiteral("update TblThu set Khoa = 1"));
    k.close(Period::quarter(2025, 2));
    k.reopen(Period::quarter(2025, 2));
    EXPECT_EQ(count(data, QStringLiteral("select Khoa from TblThu where IDThu = :I"), {june}), 0);
    EXPECT_EQ(count(data, QStringLiteral("select Khoa from TblThu where IDThu = :I"), {july}), 1);
}

// A trigger makes every insert into TblTonHangBD fail, so the closing throws DataError partway, at
// the stock carry. The checks show that no row or flag written before that point survives. Once
// the trigger is dropped, the same closing succeeds, so nothing left behind blocks it.
TEST(ClosingLocks, AnErrorPartWayLeavesEverythingAsItWas)
{
    TestDb db;
    Tdata& data = db.data();
    const int p = fixture::product(data, QStringLiteral("Bánh"));
    fixture::openingStock(data, 1, p, 3, 3000);
    fixture::voucher(data, true, QDateTime(QDate(2025, 2, 1), QTime(8, 0)), 1000);
    data.exec(QStringLiteral("insert into TblTienMatBD (SoDuBD, Quy, Nam) values (10, 1, 2025)"));
    // The carry of the stock fails half-way through the closing.
    if (TestDb::onServer()) {
        data.control(QStringLiteral("create function boom() returns trigger language plpgsql as $$ begin raise exception 'đĩa đầy'; end $$"));
        data.control(QStringLiteral("create trigger boom before insert on TblTonHangBD for each row execute function boom()"));
    } else {
        data.exec(QStringLiteral("create trigger boom before insert on TblTonHangBD begin select raise(abort, 'đĩa đầy'); end"));
    }
    EXPECT_THROW(KhoaSo(data).close(Period::quarter(2025, 1)), DataError);
    EXPECT_EQ(count(data, QStringLiteral("select count(*) from TblKhoaso")), 0);
    EXPECT_EQ(count(data, QStringLiteral("select total(Khoa) from TblThu")), 0);
    EXPECT_EQ(count(data, QStringLiteral("select total(Khoa) from TblTonHangBD")), 0);
    EXPECT_EQ(count(data, QStringLiteral("select count(*) from TblPhuLucXNT_KT01")), 0);
    // Still only the single TblTienMatBD row inserted above; no next-quarter cash row remains.
    EXPECT_EQ(count(data, QStringLiteral("select count(*) from TblTienMatBD")), 1);
    data.control(TestDb::onServer() ? QStringLiteral("drop trigger boom on TblTonHangBD") : QStringLiteral("drop trigger boom"));
    EXPECT_NO_THROW(KhoaSo(data).close(Period::quarter(2025, 1)));
}
