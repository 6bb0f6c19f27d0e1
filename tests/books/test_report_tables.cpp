/*
 * Checks report periods, the tax, cost and stock tables that ReportTables builds, the books Books
 * fills, and the debt reports. A period is an index and a year: from the cases, 0 to 11 are the
 * months (1 is February), 12 to 15 the quarters and 16 the whole year. Each test builds a fresh
 * TestDb, seeds it with fixture helpers or plain SQL, and runs one computation. It then reads back
 * a result table, or a report's datasets and variables. Tests that fill a report first point
 * KAVORA_REPORTS_DIR at the source tree's Reports folder. Refusals are caught by refusalOf and
 * compared by their text.
 */
#include "Fixtures.h"
#include "RefusalOf.h"
#include "Books.h"
#include "DebtReports.h"
#include "KhoaSo.h"
#include "RenderedReport.h"
#include "Report.h"
#include "ReportTables.h"
#include "TestDb.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

// Each choice must give its first and last day, its kind, and an end time that covers the whole
// last day.
TEST(ReportPeriod, DaysOfEachChoice)
{
    // One row per choice: its index and year, the expected first and last dates, and the kind the
    // period reports.
    const struct {
        int index, year;
        QDate first, last;
        const char* kind;
    } cases[] = {
        {1, 2024, QDate(2024, 2, 1), QDate(2024, 2, 29), "THANG"},
        {1, 2023, QDate(2023, 2, 1), QDate(2023, 2, 28), "THANG"},
        {1, 2100, QDate(2100, 2, 1), QDate(2100, 2, 28), "THANG"},  // a century is no leap year
        {3, 2025, QDate(2025, 4, 1), QDate(2025, 4, 30), "THANG"},
        {12, 2025, QDate(2025, 1, 1), QDate(2025, 3, 31), "QUY"},
        {13, 2025, QDate(2025, 4, 1), QDate(2025, 6, 30), "QUY"},
        {14, 2025, QDate(2025, 7, 1), QDate(2025, 9, 30), "QUY"},
        {15, 2025, QDate(2025, 10, 1), QDate(2025, 12, 31), "QUY"},
        {16, 2025, QDate(2025, 1, 1), QDate(2025, 12, 31), "NAM"},
    };
    // The streamed index and year name the failing case when a date does not match.
    for (const auto& c : cases) {
        const ReportPeriod p{c.index, c.year};
        EXPECT_EQ(p.first(), c.first) << c.index << " " << c.year;
        EXPECT_EQ(p.last(), c.last) << c.index << " " << c.year;
        EXPECT_EQ(p.kind(), QLatin1String(c.kind));
        // The end bound is 23:59:59, so a sale late on the last day still falls inside the period.
        EXPECT_EQ(p.d2().time(), QTime(23, 59, 59));
    }
    // 17 names: twelve months, four quarters and the year.
    EXPECT_EQ(ReportPeriod::names().size(), 17);
    // A month becomes its quarter where the books work by quarter; a quarter stays.
    EXPECT_EQ((ReportPeriod{4, 2025}.asQuarter().index), 13);
    EXPECT_EQ((ReportPeriod{14, 2025}.asQuarter().index), 14);
    // "2O25" has a letter O where a zero should be, so the year is refused with a message naming
    // the typed text.
    EXPECT_EQ(refusalOf([] { ReportPeriod::of(0, QStringLiteral("2O25")); }),
              QStringLiteral("Năm \"2O25\" không hợp lệ. Hãy nhập năm bằng số, ví dụ 2025."));
}

// Revenue, VAT and personal income tax per business line (MaDMNN), by quarter and by year, with
// rounding and the revenue flag.
TEST(ReportTables, RevenueAndTaxesPerBusinessLine)
{
    TestDb db;
    Tdata& data = db.data();
    const int goods = fixture::product(data, QStringLiteral("Gạo"));
    const int service = fixture::product(data, QStringLiteral("Sửa xe"));
    data.exec(QStringLiteral("update TblProduct set MaDMNN = 1, PtGTGT = 1, ptTNCN = 0.5 where ProductID = :P"), {goods});
    data.exec(QStringLiteral("update TblProduct set MaDMNN = 2, PtGTGT = 5, ptTNCN = 2 where ProductID = :P"), {service});
    fixture::delivery(data, QStringLiteral("Lan"), 1, goods, QDate(2025, 2, 10), 1, 10000000);
    // Adds 0.5 so the first quarter totals 10 000 000,5, which tests the rounding.
    fixture::delivery(data, QStringLiteral("Lan"), 1, goods, QDate(2025, 3, 31), 1, 0.5);  // late on the last day
    // 1 000 000,5 in May also rounds to its even neighbour, 1 000 000.
    fixture::delivery(data, QStringLiteral("Lan"), 1, service, QDate(2025, 5, 2), 1, 1000000.5);
    const int notRevenue = fixture::delivery(data, QStringLiteral("Lan"), 1, service, QDate(2025, 5, 3), 1, 400000);
    // This issue is not booked as revenue, so the second quarter must leave it out.
    data.exec(QStringLiteral("update TblDelivery set GhiNhanDoanhThu = 0 where DeliveryID = :D"), {notRevenue});
    // Moves the 31 March sale to 23:00, so it counts only if the quarter's end includes the whole
    // last day.
    data.exec(QStringLiteral("update TblDelivery set InvoiceDate = '2025-03-31 23:00:00' where InvoiceDate like '2025-03-31%'"));

    ReportTables t(data);
    const ReportPeriod q1{12, 2025}, q2{13, 2025}, q3{14, 2025};
    // Each quarter is computed before the year, and the year is read as the sum of the quarters'
    // rows.
    t.TinhDTvaThue_Quy(q1);
    t.TinhDTvaThue_Quy(q2);
    t.TinhDTvaThue_Quy(q3);
    t.TinhDTvaThue_Nam(2025);
    const DeclarationValues v1 = t.GanGTriVaoBien(q1);
    EXPECT_DOUBLE_EQ(v1.dtGtgt[0], 10000000);  // 10 000 000,5 to the even neighbour
    // 1% of 10 000 000.
    EXPECT_DOUBLE_EQ(v1.thueGtgt[0], 100000);
    // 0.5% of 10 000 000.
    EXPECT_DOUBLE_EQ(v1.thueTncn[0], 50000);
    const DeclarationValues v2 = t.GanGTriVaoBien(q2);
    EXPECT_DOUBLE_EQ(v2.dtGtgt[1], 1000000);  // the issue not booked as revenue is left out
    // 5% of 1 000 000.
    EXPECT_DOUBLE_EQ(v2.thueGtgt[1], 50000);
    EXPECT_DOUBLE_EQ(v2.DT_GTGT, 1000000);
    // A quarter without sales: one row of zeros per business line.
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblKHTHUE_A where Quy = 3 and Nam = 2025 and DT_GTGT = 0")).toInt(),
              data.scalar(QStringLiteral("select count(*) from TblNganhNghe")).toInt());
    // The year counts and rounds as the quarters do.
    const DeclarationValues year = t.GanGTriVaoBien({16, 2025});
    // The year is 10 000 000 + 1 000 000, with the third quarter's zero rows adding nothing.
    EXPECT_DOUBLE_EQ(year.DT_GTGT, v1.DT_GTGT + v2.DT_GTGT);
    EXPECT_DOUBLE_EQ(year.THUE_TNCN, v1.THUE_TNCN + v2.THUE_TNCN);
    t.TinhDTvaThue_Quy(q1);  // a second run replaces the quarter's rows
    // After the second run there is still one row per business line, not two.
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblKHTHUE_A where Quy = 1 and Nam = 2025")).toInt(),
              data.scalar(QStringLiteral("select count(*) from TblNganhNghe")).toInt());
}

// Payments add up per reason, cp[i] holding reason i + 1, and CP31 totals the cost reasons.
TEST(ReportTables, CostsByReason)
{
    TestDb db;
    Tdata& data = db.data();
    const struct {
        int reason;
        double amount;
    } payments[] = {{1, 5000000}, {1, 1000000}, {2, 300000}, {7, 20000}, {8, 999999}};
    // Each entry becomes a payment voucher on 5 May 2025 (false marks a payment, as the bank book
    // test shows), and then its reason is set.
    for (const auto& p : payments) {
        const int id = fixture::voucher(data, false, QDateTime(QDate(2025, 5, 5), QTime(9, 0)), p.amount);
        data.exec(QStringLiteral("update TblChi set ID_ThuChi = :R where ID_CHI = :I"), {p.reason, id});
    }
    ReportTables t(data);
    const ReportPeriod q2{13, 2025};
    t.TinhChiPhi_Quy(q2);
    const CostValues c = t.GanChiPhiVaoBien(q2);
    // Reason 1: 5 000 000 + 1 000 000.
    EXPECT_DOUBLE_EQ(c.cp[0], 6000000);
    EXPECT_DOUBLE_EQ(c.cp[1], 300000);
    EXPECT_DOUBLE_EQ(c.cp[2], 0);  // no payment of reason 3
    // Reason 7 sits at index 6.
    EXPECT_DOUBLE_EQ(c.cp[6], 20000);
    // 6 000 000 + 300 000 + 20 000 = 6 320 000. The 999 999 of reason 8 is not added.
    EXPECT_DOUBLE_EQ(c.CP31, 6320000);  // reason 8 is no cost indicator
}

// The appendix adds up one product over all warehouses at an average price. The stock view keeps
// to a single warehouse.
TEST(ReportTables, AppendixAndStockView)
{
    TestDb db;
    Tdata& data = db.data();
    const int k1 = fixture::warehouse(data, QStringLiteral("Kho A"));
    const int k2 = fixture::warehouse(data, QStringLiteral("Kho B"));
    const int rice = fixture::product(data, QStringLiteral("Gạo"));
    // 4 units worth 40 000 in Kho A and 6 worth 60 000 in Kho B open the second quarter of 2026.
    fixture::openingStock(data, k1, rice, 4, 40000, 2, 2026);
    fixture::openingStock(data, k2, rice, 6, 60000, 2, 2026);
    // 10 units costing 130 000 come into Kho A. Kho B issues 5 on the quarter's last day.
    fixture::purchase(data, 0, k1, rice, QDate(2026, 5, 2), 10, 130000);
    fixture::delivery(data, QStringLiteral("Lan"), k2, rice, QDate(2026, 6, 30), 5, 90000);

    ReportTables t(data);
    t.CapNhatXNTTrongKy({13, 2026});
    Query a = data.query(QStringLiteral("select * from TblPhuLucXNT_KT01 where LOAIBC = 'BCT' and Quy = 2 and Nam = 2026"));
    ASSERT_TRUE(a.next());
    // The 10 are 4 + 6, summed over both warehouses.
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("SL_DauKy")).toDouble(), 10);  // 4 + 6 over the warehouses
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("SL_NhapKy")).toDouble(), 10);
    // Opening value plus receipts: (40 000 + 60 000 + 130 000) / (10 + 10) = 11 500.
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("DonGiaBQ_SP")).toDouble(), 11500);  // 230 000 / 20
    // 10 + 10 − 5 = 15.
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("SL_TonKy")).toDouble(), 15);
    // 15 × 11 500 = 172 500.
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("Tien_TonKy")).toDouble(), 172500);
    // Only one row, because the product is not split by warehouse.
    EXPECT_FALSE(a.next());

    // The stock view of one warehouse over the quarter of the chosen period, never another;
    // a whole year is refused rather than shown as some quarter.
    EXPECT_FALSE(refusalOf([&] { t.CapNhatTonkho(1, QStringLiteral("Kho chính"), ReportPeriod(16, 2026)); }).isEmpty());
    // Asks for May in Kho B. The call returns the period it actually shows.
    const ReportPeriod shown = t.CapNhatTonkho(data.TenKhoRaID_KHO(QStringLiteral("Kho B")), QStringLiteral("Kho B"), ReportPeriod(4, 2026));
    EXPECT_EQ(shown.index, 13);  // May is shown as its quarter
    Query s = data.query(QStringLiteral("select * from TblTonKho"));
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.value(QStringLiteral("TenKHO")).toString(), QStringLiteral("Kho B"));
    // Only Kho B's 6 units, not the 10 of both warehouses.
    EXPECT_DOUBLE_EQ(s.value(QStringLiteral("SL_DauKy")).toDouble(), 6);
    EXPECT_DOUBLE_EQ(s.value(QStringLiteral("SL_NhapKy")).toDouble(), 0);  // received in Kho A
    // The 5 units issued from Kho B on 30 June.
    EXPECT_DOUBLE_EQ(s.value(QStringLiteral("SL_XuatKy")).toDouble(), 5);
    // 6 + 0 − 5 = 1.
    EXPECT_DOUBLE_EQ(s.value(QStringLiteral("SL_TonKy")).toDouble(), 1);
}

// The bank book keeps to the chosen account. A year's book starts from the first quarter's
// balance.
TEST(Books, BankBookOfTheChosenAccountAndNoYearAppendix)
{
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    TestDb db;
    Tdata& data = db.data();
    // Account 111 opens the second quarter of 2025 with 2 000 000.
    data.exec(QStringLiteral("insert into TblTonTKNHBD (SoTK, TenNH, SoDuBD, Quy, Nam) values ('111', 'Vietcombank', 2000000, 2, 2025)"));
    const QDateTime may(QDate(2025, 5, 5), QTime(10, 0));
    // A receipt of 500 000 and, a day later, a payment of 200 000, both by method 2 on account
    // 111.
    fixture::voucher(data, true, may, 500000, 0, 2, QStringLiteral("111"), QStringLiteral("Vietcombank"));
    fixture::voucher(data, false, may.addDays(1), 200000, 0, 2, QStringLiteral("111"), QStringLiteral("Vietcombank"));
    fixture::voucher(data, true, may, 900000, 0, 2, QStringLiteral("222"), QStringLiteral("BIDV"));  // another account
    fixture::voucher(data, true, may, 700000);                                                         // cash
    rpt::Report report;
    // May, no warehouse name, 1, then the account number and bank that pick the ledger.
    Books::Choice choice{ReportPeriod(4, 2025), QString(), 1, QStringLiteral("111"), QStringLiteral("Vietcombank")};
    const ReportPeriod printed = Books(data).fill(report, Books::Book::Bank, choice);
    EXPECT_EQ(printed.index, 13);  // May is printed as its quarter
    const rpt::Dataset* ledger = report.dataset(QStringLiteral("frxSoQuy"));
    ASSERT_EQ(ledger->rows.size(), 3);  // the opening balance is the first row
    EXPECT_EQ(ledger->rows.first()[ledger->column(QStringLiteral("DienGiai"))].toString(), QStringLiteral("Số dư đầu kỳ"));
    // The opening row carries the 2 000 000 from TblTonTKNHBD.
    EXPECT_DOUBLE_EQ(ledger->rows.first()[ledger->column(QStringLiteral("Ton"))].toDouble(), 2000000);
    // 2 000 000 + 500 000 − 200 000 = 2 300 000. The other account's 900 000 and the cash 700 000
    // are not counted.
    EXPECT_DOUBLE_EQ(ledger->rows.last()[ledger->column(QStringLiteral("Ton"))].toDouble(), 2300000);

    // A year's book opens with the first quarter's balance (there is none here: refused by name).
    EXPECT_TRUE(refusalOf([&] {
                    rpt::Report year;
                    // There is only a second-quarter balance so far, so the year cannot start.
                    Books(data).fill(year, Books::Book::Bank, {ReportPeriod(16, 2025), QString(), 1, QStringLiteral("111"), QStringLiteral("Vietcombank")});
                }).startsWith(QStringLiteral("Chưa thấy số dư ban đầu")));
    // Once a first-quarter balance of 1 500 000 exists, the year's book can be filled.
    data.exec(QStringLiteral("insert into TblTonTKNHBD (SoTK, TenNH, SoDuBD, Quy, Nam) values ('111', 'Vietcombank', 1500000, 1, 2025)"));
    rpt::Report year;
    Books(data).fill(year, Books::Book::Bank, {ReportPeriod(16, 2025), QString(), 1, QStringLiteral("111"), QStringLiteral("Vietcombank")});
    const rpt::Dataset* yearLedger = year.dataset(QStringLiteral("frxSoQuy"));
    // The year starts from the first quarter's 1 500 000, not the second quarter's 2 000 000.
    EXPECT_DOUBLE_EQ(yearLedger->rows.first()[yearLedger->column(QStringLiteral("Ton"))].toDouble(), 1500000);
    // 1 500 000 + 500 000 − 200 000 = 1 800 000.
    EXPECT_DOUBLE_EQ(yearLedger->rows.last()[yearLedger->column(QStringLiteral("Ton"))].toDouble(), 1800000);
    // The stored closing still reads the quarter's 2 300 000 after the year's print.
    EXPECT_DOUBLE_EQ(data.scalar(QStringLiteral("select SoDuCK_Temp from TblTonTKNHBD")).toDouble(), 2300000);
    EXPECT_EQ(report.variable(QStringLiteral("quy")), QStringLiteral("2"));  // variables ignore case

    // The appendix of a whole year is refused with a message asking for a quarter.
    EXPECT_EQ(refusalOf([&] { ReportTables(data).CapNhatXNTTrongKy(ReportPeriod(16, 2025)); }),
              QStringLiteral("Phụ lục chỉ lập theo quý, hãy chọn quý"));
}

// Supplier debt rises with purchases and falls only by payments marked as paying for goods.
TEST(DebtReports, SuppliersCountOnlyPaymentsForGoods)
{
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    TestDb db;
    Tdata& data = db.data();
    data.exec(QStringLiteral("insert into TblSupplier (SupplierName, Address) values ('NCC Gạo', 'Huế'), ('NCC Muối', 'Đà Nẵng')"));
    // Openings for the third quarter of 2025: 2 000 000 owed to supplier 1 and 100 000 to supplier
    // 2.
    data.exec(QStringLiteral("insert into TblNoNccBD (SupplierID, NoBD, Quy, Nam) values (1, 2000000, 3, 2025), (2, 100000, 3, 2025)"));
    fixture::purchase(data, 1, 1, 0, QDate(2025, 8, 3), 1, 500000);
    // Two payments to supplier 1. LoaiChi 1 marks the 700 000 as paying for goods, and LoaiChi 0
    // marks the 300 000 as an expense.
    const int goods = fixture::payment(data, 1, 700000, QDate(2025, 8, 20));
    const int expense = fixture::payment(data, 1, 300000, QDate(2025, 8, 21));
    data.exec(QStringLiteral("update TblChi set LoaiChi = 1 where ID_CHI = :I"), {goods});
    data.exec(QStringLiteral("update TblChi set LoaiChi = 0 where ID_CHI = :I"), {expense});

    rpt::Report report;
    const DebtReports::Result r = DebtReports(data).suppliers(report, ReportPeriod(7, 2025), 1);  // "Tháng 8"
    // August lies in the third quarter, index 14.
    EXPECT_EQ(r.period.index, 14);                                                                 // quarter 3
    // 2 000 000 + 500 000 − 700 000 = 1 800 000. The 300 000 expense does not lower the debt.
    EXPECT_DOUBLE_EQ(r.closing, 1800000);
    EXPECT_EQ(report.dataset(QStringLiteral("frxChi"))->rows.size(), 1);  // the expense is not listed
    EXPECT_EQ(report.variable(QStringLiteral("TENNCC")), QStringLiteral("NCC Gạo"));
    // The closing reaches the layout as the variable NONCCRCK, in text form.
    EXPECT_EQ(report.variable(QStringLiteral("NONCCRCK")), QStringLiteral("1800000"));
    // Supplier 0 covers every supplier: 1 800 000 + 100 000 = 1 900 000.
    EXPECT_DOUBLE_EQ(DebtReports(data).suppliers(report, ReportPeriod(14, 2025), 0).closing, 1900000);
    EXPECT_DOUBLE_EQ(DebtReports(data).suppliers(report, ReportPeriod(16, 2025), 0).opening, 0);  // no opening rows for the year

    // Any other print shows the closing debt at 0 again.
    rpt::Report other;
    Books(data).fill(other, Books::Book::Suppliers, {ReportPeriod(14, 2025), {}, 1, {}, {}, 0});
    EXPECT_EQ(other.variable(QStringLiteral("NONCCRCK")), QStringLiteral("0"));
}

// Customer debt for the first quarter, checked against what KhoaSo carries into the second.
TEST(DebtReports, CustomersAgreeWithTheClosing)
{
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    TestDb db;
    Tdata& data = db.data();
    data.exec(QStringLiteral("insert into TblCustomer (CustomerName, Active) values ('Lan', 1), ('Hoa', 0)"));
    // Openings for the first quarter of 2025: Lan owes 1 000 000 and Hoa, an inactive customer,
    // owes 400 000.
    data.exec(QStringLiteral("insert into TblNoBD (CustomerID, CustomerName, NoBD, Quy, Nam) values (1, 'Lan', 1000000, 1, 2025), "
                             "(2, 'Hoa', 400000, 1, 2025)"));
    // Lan buys 600 000 on 1 February, and 250 000 is received from customer 1 on 5 February.
    fixture::delivery(data, QStringLiteral("Lan"), 1, 0, QDate(2025, 2, 1), 1, 600000, 1);
    fixture::voucher(data, true, QDateTime(QDate(2025, 2, 5), QTime(9, 0)), 250000, 1);
    fixture::voucher(data, true, QDateTime(QDate(2025, 2, 6), QTime(9, 0)), 100000, 2);  // Hoa bought nothing this quarter
    fixture::delivery(data, QStringLiteral("Khách lẻ"), 1, 0, QDate(2025, 2, 7), 1, 90000);  // a walk-in cash sale

    rpt::Report report;
    // Customer 0 reports on every customer together.
    const DebtReports::Result all = DebtReports(data).customers(report, ReportPeriod(12, 2025), 0);
    EXPECT_DOUBLE_EQ(all.opening, 1400000);  // the inactive customer's opening debt counts
    EXPECT_DOUBLE_EQ(all.raised, 600000);    // the walk-in sale is no receivable
    // 250 000 + 100 000.
    EXPECT_DOUBLE_EQ(all.lowered, 350000);   // Hoa's receipt counts though she bought nothing
    // The two receipts are listed.
    EXPECT_EQ(report.dataset(QStringLiteral("frxThu"))->rows.size(), 2);

    const DebtReports::Result lan = DebtReports(data).customers(report, ReportPeriod(12, 2025), 1);
    // 1 000 000 + 600 000 − 250 000 = 1 350 000.
    EXPECT_DOUBLE_EQ(lan.closing, 1350000);
    // Closes the first quarter of 2025, writing each customer's opening for the second quarter.
    KhoaSo(data).close(1, 2025);
    EXPECT_DOUBLE_EQ(data.scalar(QStringLiteral("select NoBD from TblNoBD where CustomerID = 1 and Quy = 2 and Nam = 2025")).toDouble(),
                     lan.closing);
    // The report's closing debt is what the closing carried, all customers together.
    EXPECT_DOUBLE_EQ(data.scalar(QStringLiteral("select total(NoBD) from TblNoBD where Quy = 2 and Nam = 2025")).toDouble(), all.closing);
}

// The declaration and appendix forms, checked by their variables and by the text they render.
TEST(Books, DeclarationAndAppendixOfTheQuarter)
{
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    TestDb db;
    Tdata& data = db.data();
    const int rice = fixture::product(data, QStringLiteral("Gạo"));
    data.exec(QStringLiteral("update TblProduct set MaDMNN = 1, PtGTGT = 1, ptTNCN = 0.5 where ProductID = :P"), {rice});
    fixture::delivery(data, QStringLiteral("Lan"), 1, rice, QDate(2025, 5, 10), 1, 10000000);

    rpt::Report declaration;
    const ReportPeriod printed = Books(data).fill(declaration, Books::Book::Declaration, {ReportPeriod(4, 2025), {}, 1, {}, {}, 0});  // "Tháng 5"
    // Printed as the second quarter.
    EXPECT_EQ(printed.index, 13);
    const struct {
        const char* name;
        const char* value;
    } vars[] = {{"QUY", "2"}, {"NAM", "2025"}, {"TUTHANG", "4"}, {"DENTHANG", "6"}, {"DT_GTGT_1", "10000000"},
                {"THUE_TNCN", "50000"}, {"DT_GTGT_2", "0"}, {"01b", "[01b]"}};
    for (const auto& v : vars)
        EXPECT_EQ(declaration.variable(QLatin1String(v.name)), QString::fromUtf8(v.value)) << v.name;
    // The period line of the official form: a quarter under [01c]; the declaring method ticked.
    const QString text = declaration.render()->plainText();
    for (const char* printedText : {"[01a] Năm .....", "[01b] Tháng ... năm .....", "[01c] Quý 2 năm 2025 (Từ tháng 4/2025 đến tháng 6/2025)",
                                    "[01d] Lần phát sinh", "☒ HKD, CNKD nộp thuế theo phương pháp kê khai",
                                    "☐ HKD, CNKD nộp thuế theo phương pháp khoán", "[21] Hợp đồng đại lý thuế: Số: ............ Ngày:",
                                    "[18a] Ngày sinh:", "[18g] Nơi đăng ký thường trú:", "[18k] Vốn kinh doanh:"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(printedText))) << printedText;
    // The quarter is written only under [01c], never on the month line [01b].
    EXPECT_FALSE(text.contains(QStringLiteral("[01b] Quý")));
    // Section C: a "Tổng cộng" under its own code for each group, and no uncoded total after them.
    const QString sectionC = text.mid(text.indexOf(QStringLiteral("C. KÊ KHAI THUẾ/PHÍ")));
    // Exactly three totals, coded [34], [35] and [36].
    EXPECT_EQ(sectionC.count(QRegularExpression(QStringLiteral("Tổng cộng\\s+\\[3[456]\\]"))), 3);
    // Before the pledge "Tôi cam đoan" there are only those three totals, with no uncoded one.
    EXPECT_EQ(sectionC.left(sectionC.indexOf(QStringLiteral("Tôi cam đoan"))).count(QStringLiteral("Tổng cộng")), 3);

    // A quarter without any movement: no product line, every cost 0.
    rpt::Report appendix;
    // The third quarter of 2025, in which nothing moved.
    Books(data).fill(appendix, Books::Book::Appendix, {ReportPeriod(14, 2025), {}, 1, {}, {}, 0});
    EXPECT_TRUE(appendix.dataset(QStringLiteral("frxDB"))->rows.isEmpty());
    EXPECT_EQ(appendix.variable(QStringLiteral("CP31")), QStringLiteral("0"));
    const QString appendixText = appendix.render()->plainText();
    for (const char* printedText : {"[01c] Quý 3 năm 2025", "[02] Lần đầu: ☒", "(Kèm theo Tờ khai 01/CNKD"})
        EXPECT_TRUE(appendixText.contains(QString::fromUtf8(printedText))) << printedText;
}

// Revenue and goods-received books list rows by date, oldest first. The cost book lists only
// reasons 1 to 7.
TEST(Books, BooksRunOldestFirstAndTheCostBookHoldsOnlyCosts)
{
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    TestDb db;
    Tdata& data = db.data();
    const int rice = fixture::product(data, QStringLiteral("Gạo"));
    data.exec(QStringLiteral("update TblProduct set MaDMNN = 1"));
    // The dates are inserted out of order, so the books must sort them.
    for (const QDate& d : {QDate(2025, 5, 20), QDate(2025, 4, 3), QDate(2025, 6, 1)}) {
        fixture::delivery(data, QStringLiteral("Lan"), 1, rice, d);
        fixture::purchase(data, 0, 1, rice, d);
    }
    data.exec(QStringLiteral("update TblDelivery set GhiNhanDoanhThu = 1"));
    // Fills one book for the second quarter of 2025 and returns the date part (the first ten
    // characters) of the given column, row by row.
    auto dates = [&](Books::Book book, const char* column) {
        rpt::Report report;
        Books(data).fill(report, book, {ReportPeriod(13, 2025), QStringLiteral("Kho chính"), 1, {}, {}});
        const rpt::Dataset* rows = report.dataset(QStringLiteral("frxDB"));
        QStringList out;
        for (const QVariantList& r : rows->rows)
            out << r[rows->column(QLatin1String(column))].toString().left(10);
        return out;
    };
    const QStringList oldestFirst{"2025-04-03", "2025-05-20", "2025-06-01"};
    EXPECT_EQ(dates(Books::Book::Revenue, "InvoiceDate"), oldestFirst);
    EXPECT_EQ(dates(Books::Book::Received, "PurchaseDate"), oldestFirst);

    // Costs of reasons 1 to 7 only: paying for goods or a supplier's debt is not a cost.
    for (const auto& [reason, amount] : {std::pair{2, 300000}, std::pair{8, 5000000}, std::pair{9, 700000}, std::pair{7, 50000}})
        data.exec(QStringLiteral("insert into TblChi (SOCT, NgayCT, ID_ThuChi, Tien_TT, ID_PTTT) values ('CHI', :D, :R, :T, 1)"),
                  {QDate(2025, 5, 9), reason, amount});
    rpt::Report report;
    Books(data).fill(report, Books::Book::Costs, {ReportPeriod(13, 2025), QStringLiteral("Kho chính"), 1, {}, {}});
    const rpt::Dataset* rows = report.dataset(QStringLiteral("frxDB"));
    // Only the rows for reasons 2 and 7 remain. Reasons 8 and 9 are left out.
    ASSERT_EQ(rows->rows.size(), 2);
    for (const QVariantList& r : rows->rows) {
        double costs = 0;
        for (int i = 1; i <= 7; ++i)
            costs += r[rows->column(QStringLiteral("CP%1").arg(i))].toDouble();
        EXPECT_DOUBLE_EQ(r[rows->column(QStringLiteral("Tien_TT"))].toDouble(), costs);  // "Tổng số tiền" = its cost columns
    }
}

// The lists and books sort names in Vietnamese order.
TEST(Books, NamesInVietnameseOrder)
{
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    TestDb db;
    Tdata& data = db.data();
    // Inserted out of order. Sorting by code point would put Đặng after Vũ, and Huỳnh before Hồ.
    for (const char* name : {"Vũ Lan", "Đặng Hà", "Huỳnh Mai", "Hồ Nam", "Dương An"})
        data.exec(QStringLiteral("insert into TblCustomer (CustomerName, Active) values (:N, 1)"), {QString::fromUtf8(name)});
    rpt::Report report;
    Books(data).fill(report, Books::Book::Customers, {ReportPeriod(13, 2025), QStringLiteral("Kho chính"), 1, {}, {}});
    const rpt::Dataset* rows = report.dataset(QStringLiteral("frxDB"));
    QStringList names;
    for (const QVariantList& r : rows->rows)
        names << r[rows->column(QStringLiteral("CustomerName"))].toString();
    // Đ follows D, and "Hồ" comes before "Huỳnh" because ồ is compared as an o, which comes before
    // u.
    EXPECT_EQ(names, (QStringList{"Dương An", "Đặng Hà", "Hồ Nam", "Huỳnh Mai", "Vũ Lan"})) << names.join(u',').toStdString();
}
