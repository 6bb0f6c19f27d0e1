/*
 * Checks the figures that the books and tax forms derive from the ledger tables. Each test builds
 * a fresh TestDb with fixture rows and compares the computed values with numbers worked by hand.
 * BookFigures supplies revenue per business line, costs by reason, the stock appendix and the
 * per-warehouse stock view; Books fills rpt::Report datasets and variables for each printed book;
 * DebtReports, TaxRules and Declaration2026 cover debts, dated rates and the 2026 form. Several
 * tests then run the KhoaSo closing and Checks to confirm that the next quarter opens with what
 * was printed, and many assert that computing or printing leaves the work tables empty.
 */
#include "Fixtures.h"
#include "RefusalOf.h"
#include "BookTexts.h"
#include "Books.h"
#include "DebtReports.h"
#include "KhoaSo.h"
#include "RenderedReport.h"
#include "Report.h"
#include "BookFigures.h"
#include "Declaration2026.h"
#include "DetailBooks.h"
#include "Products.h"
#include "TaxRules.h"
#include "Checks.h"
#include "DeclarationXml.h"
#include "Formats.h"
#include "TestDb.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(BookFigures, RevenueAndTaxesPerBusinessLine)
{
    TestDb db;
    Tdata& data = db.data();
    const int goods = fixture::product(data, QStringLiteral("Gạo"));
    const int service = fixture::product(data, QStringLiteral("Sửa xe"));
    data.exec(QStringLiteral("update TblProduct set MaDMNN = 1, PtGTGT = 1, ptTNCN = 0.5 where ProductID = :P"), {goods});
    data.exec(QStringLiteral("update TblProduct set MaDMNN = 2, PtGTGT = 5, ptTNCN = 2 where ProductID = :P"), {service});
    fixture::delivery(data, QStringLiteral("Lan"), 1, goods, QDate(2025, 2, 10), 1, 10000000);
    // This half đồng, added to the first sale, makes quarter 1 revenue 10 000 000.5, which exposes
    // how the total is rounded.
    fixture::delivery(data, QStringLiteral("Lan"), 1, goods, QDate(2025, 3, 31), 1, 0.5);  // late on the last day
    fixture::delivery(data, QStringLiteral("Lan"), 1, service, QDate(2025, 5, 2), 1, 1000000.5);
    const int notRevenue = fixture::delivery(data, QStringLiteral("Lan"), 1, service, QDate(2025, 5, 3), 1, 400000);
    data.exec(QStringLiteral("update TblDelivery set GhiNhanDoanhThu = 0 where DeliveryID = :D"), {notRevenue});
    // Moves the 31 March sale to 23:00, so the test also checks that quarter 1 takes in the whole
    // of its last day and not only its first instant.
    data.exec(QStringLiteral("update TblDelivery set InvoiceDate = '2025-03-31 23:00:00' where InvoiceDate like '2025-03-31%'"));

    BookFigures f(data);
    const DeclarationValues v1 = BookFigures::declaration(f.revenueByLine(Period::quarter(2025, 1)));
    EXPECT_EQ(v1.dtGtgt[0], Money::dong(10000000));  // 10 000 000,5 to the even neighbour
    // VAT is 1 % × 10 000 000 = 100 000, and the 0.5 % PIT below is 50 000.
    EXPECT_EQ(v1.thueGtgt[0], Money::dong(100000));
    EXPECT_EQ(v1.thueTncn[0], Money::dong(50000));
    const DeclarationValues v2 = BookFigures::declaration(f.revenueByLine(Period::quarter(2025, 2)));
    EXPECT_EQ(v2.dtGtgt[1], Money::dong(1000000));  // the issue not booked as revenue is left out
    // VAT is 5 % × 1 000 000 = 50 000; the service's own 1 000 000.5 goes to its even neighbour, 1
    // 000 000.
    EXPECT_EQ(v2.thueGtgt[1], Money::dong(50000));
    EXPECT_EQ(v2.DT_GTGT, Money::dong(1000000));
    // A quarter without sales: a line of zeros per business line.
    const QList<LineFigures> q3 = f.revenueByLine(Period::quarter(2025, 3));
    // revenueByLine returns one entry per TblNganhNghe row even when nothing was sold, so the form
    // always lists every line.
    EXPECT_EQ(q3.size(), data.scalar(QStringLiteral("select count(*) from TblNganhNghe")).toInt());
    EXPECT_TRUE(std::all_of(q3.cbegin(), q3.cend(), [](const LineFigures& l) { return l.revenue.isZero() && l.vat.isZero(); }));
    // The year counts and rounds as the quarters do.
    const DeclarationValues year = BookFigures::declaration(f.revenueByLine(Period::year(2025)));
    // Rounding the year's summed 11 000 001.0 once would give 11 000 001. Matching 10 000 000 + 1
    // 000 000 = 11 000 000 means each line is rounded before the lines are added, and the issue
    // not booked as revenue stays out of the year too.
    EXPECT_EQ(year.DT_GTGT, v1.DT_GTGT + v2.DT_GTGT);
    EXPECT_EQ(year.THUE_TNCN, v1.THUE_TNCN + v2.THUE_TNCN);
    // Computing wrote nothing.
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblKHTHUE_A")).toInt(), 0);
}

TEST(BookFigures, CostsByReason)
{
    TestDb db;
    Tdata& data = db.data();
    const struct {
        int reason;
        double amount;
    } payments[] = {{1, 5000000}, {1, 1000000}, {2, 300000}, {7, 20000}, {8, 999999}};
    for (const auto& p : payments) {
        // A voucher created with false is a payment in TblChi, and its reason is then set directly
        // on that row.
        const int id = fixture::voucher(data, false, QDateTime(QDate(2025, 5, 5), QTime(9, 0)), p.amount);
        data.exec(QStringLiteral("update TblChi set ID_ThuChi = :R where ID_CHI = :I"), {p.reason, id});
    }
    const CostValues c = BookFigures(data).costs(Period::quarter(2025, 2));
    // cp is indexed from 0, so cp[0] holds reason 1: 5 000 000 + 1 000 000.
    EXPECT_EQ(c.cp[0], Money::dong(6000000));
    EXPECT_EQ(c.cp[1], Money::dong(300000));
    EXPECT_EQ(c.cp[2], Money());  // no payment of reason 3
    EXPECT_EQ(c.cp[6], Money::dong(20000));
    // CP31 is 6 000 000 + 300 000 + 20 000 = 6 320 000, the sum of the cost indicators only.
    EXPECT_EQ(c.CP31, Money::dong(6320000));  // reason 8 is no cost indicator
    // Computing the costs leaves TblPhulucKT_01 empty.
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblPhulucKT_01")).toInt(), 0);
}

TEST(BookFigures, AppendixAndStockView)
{
    // Sets KAVORA_REPORTS_DIR to the source tree's Reports folder before any report code in this
    // test runs.
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    TestDb db;
    Tdata& data = db.data();
    const int k1 = fixture::warehouse(data, QStringLiteral("Kho A"));
    const int k2 = fixture::warehouse(data, QStringLiteral("Kho B"));
    const int rice = fixture::product(data, QStringLiteral("Gạo"));
    // Quarter 2 of 2026 opens with 4 units worth 40 000 in Kho A and 6 units worth 60 000 in Kho
    // B, both at 10 000 a unit.
    fixture::openingStock(data, k1, rice, 4, 40000, 2, 2026);
    fixture::openingStock(data, k2, rice, 6, 60000, 2, 2026);
    // Ten units received into Kho A for 130 000 raise Kho A to 14 units worth 170 000.
    fixture::purchase(data, 0, k1, rice, QDate(2026, 5, 2), 10, 130000);
    // Five units leave Kho B on the quarter's last day; 90 000 is the sale price, while their
    // stock value comes from Kho B's own average.
    fixture::delivery(data, QStringLiteral("Lan"), k2, rice, QDate(2026, 6, 30), 5, 90000);

    BookFigures f(data);
    Query a = f.appendixRows(Period::quarter(2026, 2));
    ASSERT_TRUE(a.next());
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("SL_DauKy")).toDouble(), 10);  // 4 + 6 over the warehouses
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("SL_NhapKy")).toDouble(), 10);
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("DonGiaBQ_SP")).toDouble(), 11500);  // 230 000 / 20
    // 10 opening + 10 received − 5 issued = 15.
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("SL_TonKy")).toDouble(), 15);
    // Each warehouse at its own average: Kho A keeps 14 worth 170 000; Kho B issued 5 of its 6 at
    // 10 000 and keeps 1 worth 10 000. One average over both (11 500) would say 172 500.
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("Tien_XuatKy")).toDouble(), 50000);
    // 170 000 left in Kho A plus 10 000 left in Kho B.
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("Tien_TonKy")).toDouble(), 180000);
    // Only one product was used, so the appendix folds both warehouses into a single row.
    EXPECT_FALSE(a.next());

    // The stock view of one warehouse over the quarter of the chosen period, never another;
    // a whole year is refused rather than shown as some quarter.
    EXPECT_FALSE(refusalOf([&] { f.stockRows(1, QStringLiteral("Kho chính"), Period::year(2026)); }).isEmpty());
    // May is widened to its quarter, so the view also covers the 30 June issue.
    Query s = f.stockRows(data.TenKhoRaID_KHO(QStringLiteral("Kho B")), QStringLiteral("Kho B"), Period::month(2026, 5));
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.value(QStringLiteral("TenKHO")).toString(), QStringLiteral("Kho B"));
    EXPECT_DOUBLE_EQ(s.value(QStringLiteral("SL_DauKy")).toDouble(), 6);
    EXPECT_DOUBLE_EQ(s.value(QStringLiteral("SL_NhapKy")).toDouble(), 0);  // received in Kho A
    EXPECT_DOUBLE_EQ(s.value(QStringLiteral("SL_XuatKy")).toDouble(), 5);
    EXPECT_DOUBLE_EQ(s.value(QStringLiteral("SL_TonKy")).toDouble(), 1);
    // Neither query stores its rows: both stock work tables stay empty.
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblTonKho")).toInt(), 0);
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblPhuLucXNT_KT01")).toInt(), 0);

    // What the appendix ends with is what the closing carries into the next quarter.
    KhoaSo(data).close(Period::quarter(2026, 2));
    // The closing writes quarter 3 openings whose values add up to the appendix's Tien_TonKy of
    // 180 000.
    EXPECT_DOUBLE_EQ(data.scalar(QStringLiteral("select total(GiatriBD) from TblTonHangBD where Quy = 3 and Nam = 2026")).toDouble(), 180000);
    // run returns its identities in a fixed order, and index 3 is the one named on the next line.
    const QList<Checks::Identity> checks = Checks(data).run(Period::quarter(2026, 2));
    EXPECT_TRUE(checks[3].holds()) << Checks::text(checks).toStdString();  // Phụ lục [15]
    Query next = f.appendixRows(Period::quarter(2026, 3));
    ASSERT_TRUE(next.next());
    EXPECT_DOUBLE_EQ(next.value(QStringLiteral("Tien_DauKy")).toDouble(), 180000);  // [09] of the next quarter
}

// Fractional quantities at a whole-đồng average cost: every value is whole đồng, each issue
// line rounded where it is made, and the appendix, the goods book, the XML file and the
// closing agree on them.
TEST(BookFigures, FractionsOfADongAreGone)
{
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    TestDb db;
    Tdata& data = db.data();
    const int kho = fixture::warehouse(data, QStringLiteral("Kho A"));
    const int meat = fixture::product(data, QStringLiteral("Thịt"));
    fixture::openingStock(data, kho, meat, 3, 60003, 2, 2025);  // 20 001 a kilo
    // 1,25 kg and 0,75 kg: 25 001,25 and 15 000,75, rounded line by line to 25 001 + 15 001.
    for (const auto& [day, qty] : {std::pair{QDate(2025, 4, 3), 1.25}, std::pair{QDate(2025, 4, 9), 0.75}})
        fixture::delivery(data, QStringLiteral("Lan"), kho, meat, day, qty, 30000);

    // The average is 60 003 / 3 = 20 001 exactly, so the fractions come only from the quantities.
    Query a = BookFigures(data).appendixRows(Period::quarter(2025, 2));
    ASSERT_TRUE(a.next());
    EXPECT_DOUBLE_EQ(a.value(QStringLiteral("DonGiaBQ_SP")).toDouble(), 20001);
    // Money::of reads the stored value, which must already be whole đồng: 25 001 + 15 001.
    EXPECT_EQ(Money::of(a.value(QStringLiteral("Tien_XuatKy"))), Money::dong(40002));
    EXPECT_EQ(a.value(QStringLiteral("Tien_XuatKy")).toDouble(), 40002.0);  // no fraction left to print
    // 3 − 1.25 − 0.75 = 1 kg remains at 20 001, which agrees with 60 003 − 40 002.
    EXPECT_EQ(a.value(QStringLiteral("Tien_TonKy")).toDouble(), 20001.0);

    // The goods book's issue lines add up to its "Cộng phát sinh" and its closing value, as
    // printed (the dataset holds the columns the form prints).
    rpt::Report goods;
    // Fills the goods book for Kho A over quarter 2.
    Books(data).fill(goods, Books::Book::Goods, {Period::quarter(2025, 2), QStringLiteral("Kho A"), 1, {}, {}});
    const rpt::Dataset* rows = goods.dataset(QStringLiteral("frxDB"));
    // The seq column is not in the printed dataset, so the loop below tells the rows apart by
    // their contents.
    ASSERT_EQ(rows->column(QStringLiteral("seq")), -1);
    QList<double> issued;
    double total = 0, closing = 0;
    for (const QVariantList& r : rows->rows) {
        const QString said = r[rows->column(QStringLiteral("DienGiai"))].toString();
        // A row with both a document number and an issue amount is an issue line; the summary rows
        // are found by their caption text instead.
        if (!r[rows->column(QStringLiteral("SoHieu"))].isNull() && !r[rows->column(QStringLiteral("TTXuat"))].isNull())
            issued << r[rows->column(QStringLiteral("TTXuat"))].toDouble();
        else if (said == BookTexts::congPhatSinh())
            total = r[rows->column(QStringLiteral("TTXuat"))].toDouble();
        else if (said == BookTexts::soDuCuoi())
            closing = r[rows->column(QStringLiteral("TTTon"))].toDouble();
    }
    // Each line is rounded on its own: 25 001.25 becomes 25 001 and 15 000.75 becomes 15 001.
    EXPECT_EQ(issued, (QList<double>{25001, 15001}));
    // The printed total equals the sum of the printed lines.
    EXPECT_EQ(total, 40002);
    EXPECT_EQ(closing, 20001);

    // Each cell is matched as a literal string, so the value and its tag must appear exactly as
    // written.
    const QByteArray xml = DeclarationXml(data).build(Period::quarter(2025, 2));
    for (const char* cell : {"<ct13>40002</ct13>", "<ct15>20001</ct15>", "<ct21>40002</ct21>", "<ct23>20001</ct23>", "<ct12>2</ct12>"})
        EXPECT_TRUE(xml.contains(cell)) << cell;

    KhoaSo(data).close(Period::quarter(2025, 2));
    // With one product in one warehouse, a single quarter 3 opening row carries the 20 001.
    EXPECT_EQ(data.scalar(QStringLiteral("select GiatriBD from TblTonHangBD where Quy = 3 and Nam = 2025")).toDouble(), 20001.0);
    const QList<Checks::Identity> checks = Checks(data).run(Period::quarter(2025, 2));
    // allHold requires every identity, not only the appendix one that the previous test checks.
    EXPECT_TRUE(Checks::allHold(checks)) << Checks::text(checks).toStdString();
}

TEST(Money, RoundingsAndSums)
{
    // The cases cover ties of both signs, values just below a half, and a tie near 10^12, where
    // the half is still exact in a double.
    const struct {
        double v;
        long long away, even;
    } cases[] = {{2.5, 3, 2},          {3.5, 4, 4},   {-2.5, -3, -2}, {25001.25, 25001, 25001}, {0.49, 0, 0},
                 {1.005 * 100, 101, 100}, {-0.4, 0, 0}, {1e12 + 0.5, 1000000000001, 1000000000000}};
    for (const auto& c : cases) {
        // round breaks ties away from zero (2.5 becomes 3 and −2.5 becomes −3), while
        // roundHalfEven gives 2 and −2.
        EXPECT_EQ(Money::round(c.v).dong(), c.away) << c.v;
        EXPECT_EQ(Money::roundHalfEven(c.v).dong(), c.even) << c.v;
    }
    // SQL rounds as C++ does.
    TestDb db;
    // sqlRound builds an SQL expression over column v. Bound through a double-precision cast, it
    // must give the same away-from-zero results as Money::round.
    for (const auto& c : cases)
        EXPECT_EQ(db.data().scalar(QStringLiteral("select %1 from (select cast(:V as double precision) as v)").arg(Money::sqlRound(QStringLiteral("v"))), {c.v}).toLongLong(), c.away) << c.v;
    // A null QVariant reads as zero money.
    EXPECT_EQ(Money::of(QVariant()), Money());
    // A fractional value is rounded when read: 1 728 000.4 becomes 1 728 000.
    EXPECT_EQ(Money::of(QVariant(1728000.4)), Money::dong(1728000));
    EXPECT_EQ(Money::of(QVariant(qlonglong(5))), Money::dong(5));
    EXPECT_EQ(Money::dong(7) - Money::dong(10), Money::dong(-3));
    // Thousands are grouped with dots, and the minus sign is kept.
    EXPECT_EQ(fmt::amount(Money::dong(-1250000)), QStringLiteral("-1.250.000"));
}

TEST(Books, BankBookOfTheChosenAccountAndNoYearAppendix)
{
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    TestDb db;
    Tdata& data = db.data();
    // Account 111 opens quarter 2 of 2025 with 2 000 000.
    data.exec(QStringLiteral("insert into TblTonTKNHBD (SoTK, TenNH, SoDuBD, Quy, Nam) values ('111', 'Vietcombank', 2000000, 2, 2025)"));
    const QDateTime may(QDate(2025, 5, 5), QTime(10, 0));
    // A receipt of 500 000 and, the next day, a payment of 200 000, both on account 111.
    fixture::voucher(data, true, may, 500000, 0, 2, QStringLiteral("111"), QStringLiteral("Vietcombank"));
    fixture::voucher(data, false, may.addDays(1), 200000, 0, 2, QStringLiteral("111"), QStringLiteral("Vietcombank"));
    fixture::voucher(data, true, may, 900000, 0, 2, QStringLiteral("222"), QStringLiteral("BIDV"));  // another account
    fixture::voucher(data, true, may, 700000);                                                         // cash
    rpt::Report report;
    // The choice names account 111 at Vietcombank, so the receipt on account 222 and the cash
    // receipt are left out.
    Books::Choice choice{Period::month(2025, 5), QString(), 1, QStringLiteral("111"), QStringLiteral("Vietcombank")};
    const Period printed = Books(data).fill(report, Books::Book::Bank, choice);
    EXPECT_EQ(printed, Period::quarter(2025, 2));  // May is printed as its quarter
    const rpt::Dataset* ledger = report.dataset(QStringLiteral("frxSoQuy"));
    ASSERT_EQ(ledger->rows.size(), 3);  // the opening balance is the first row
    EXPECT_EQ(ledger->rows.first()[ledger->column(QStringLiteral("DienGiai"))].toString(), QStringLiteral("Số dư đầu kỳ"));
    EXPECT_DOUBLE_EQ(ledger->rows.first()[ledger->column(QStringLiteral("Ton"))].toDouble(), 2000000);
    // 2 000 000 + 500 000 − 200 000 = 2 300 000 after the last row.
    EXPECT_DOUBLE_EQ(ledger->rows.last()[ledger->column(QStringLiteral("Ton"))].toDouble(), 2300000);

    // A year's book opens with the first quarter's balance (there is none here: refused by name).
    EXPECT_TRUE(refusalOf([&] {
                    rpt::Report year;
                    // No quarter 1 opening exists yet for account 111, so this fill must be
                    // refused.
                    Books(data).fill(year, Books::Book::Bank, {Period::year(2025), QString(), 1, QStringLiteral("111"), QStringLiteral("Vietcombank")});
                }).startsWith(QStringLiteral("Chưa thấy số dư ban đầu")));
    // With a quarter 1 opening of 1 500 000, the year's book starts there and adds the same May
    // movements, ending at 1 800 000.
    data.exec(QStringLiteral("insert into TblTonTKNHBD (SoTK, TenNH, SoDuBD, Quy, Nam) values ('111', 'Vietcombank', 1500000, 1, 2025)"));
    rpt::Report year;
    Books(data).fill(year, Books::Book::Bank, {Period::year(2025), QString(), 1, QStringLiteral("111"), QStringLiteral("Vietcombank")});
    const rpt::Dataset* yearLedger = year.dataset(QStringLiteral("frxSoQuy"));
    EXPECT_DOUBLE_EQ(yearLedger->rows.first()[yearLedger->column(QStringLiteral("Ton"))].toDouble(), 1500000);
    EXPECT_DOUBLE_EQ(yearLedger->rows.last()[yearLedger->column(QStringLiteral("Ton"))].toDouble(), 1800000);
    // The opening row prints the closing balance; printing wrote nothing.
    const rpt::Dataset* head = report.dataset(QStringLiteral("frxDB"));
    // The head dataset's SoDuCK_Temp carries the closing 2 300 000, while the same column in
    // TblTonTKNHBD stays 0.
    EXPECT_DOUBLE_EQ(head->rows.first()[head->column(QStringLiteral("SoDuCK_Temp"))].toDouble(), 2300000);
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblTonTKNHBD where SoDuCK_Temp <> 0")).toInt(), 0);
    EXPECT_EQ(report.variable(QStringLiteral("quy")), QStringLiteral("2"));  // variables ignore case

    // A year is refused with exactly this message, not just any refusal.
    EXPECT_EQ(refusalOf([&] { BookFigures(data).appendixRows(Period::year(2025)); }),
              QStringLiteral("Phụ lục chỉ lập theo quý, hãy chọn quý"));
}

TEST(DebtReports, SuppliersCountOnlyPaymentsForGoods)
{
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    TestDb db;
    Tdata& data = db.data();
    data.exec(QStringLiteral("insert into TblSupplier (SupplierName, Address) values ('NCC Gạo', 'Huế'), ('NCC Muối', 'Đà Nẵng')"));
    // Quarter 3 opens with supplier 1 owing 2 000 000 and supplier 2 owing 100 000.
    data.exec(QStringLiteral("insert into TblNoNccBD (SupplierID, NoBD, Quy, Nam) values (1, 2000000, 3, 2025), (2, 100000, 3, 2025)"));
    // A 500 000 purchase from supplier 1 in August raises that supplier's debt.
    fixture::purchase(data, 1, 1, 0, QDate(2025, 8, 3), 1, 500000);
    const int goods = fixture::payment(data, 1, 700000, QDate(2025, 8, 20));
    const int expense = fixture::payment(data, 1, 300000, QDate(2025, 8, 21));
    // LoaiChi 1 marks the 700 000 as paid for goods and LoaiChi 0 marks the 300 000 as an expense,
    // and only the first lowers the debt.
    data.exec(QStringLiteral("update TblChi set LoaiChi = 1 where ID_CHI = :I"), {goods});
    data.exec(QStringLiteral("update TblChi set LoaiChi = 0 where ID_CHI = :I"), {expense});

    rpt::Report report;
    // Supplier 1 for month 8, which is widened to quarter 3.
    const DebtReports::Result r = DebtReports(data).suppliers(report, Period::month(2025, 8), 1);  // "Tháng 8"
    EXPECT_EQ(r.period, Period::quarter(2025, 3));
    // 2 000 000 + 500 000 − 700 000 = 1 800 000.
    EXPECT_EQ(r.closing, Money::dong(1800000));
    EXPECT_EQ(report.dataset(QStringLiteral("frxChi"))->rows.size(), 1);  // the expense is not listed
    EXPECT_EQ(report.variable(QStringLiteral("TENNCC")), QStringLiteral("NCC Gạo"));
    EXPECT_EQ(report.variable(QStringLiteral("NONCCRCK")), QStringLiteral("1800000"));
    // Supplier 0 takes in every supplier: 1 800 000 + 100 000 = 1 900 000.
    EXPECT_EQ(DebtReports(data).suppliers(report, Period::quarter(2025, 3), 0).closing, Money::dong(1900000));
    EXPECT_EQ(DebtReports(data).supplierBalances(report, Period::quarter(2025, 3)).closing, Money::dong(1900000));  // the expense aside
    // A year opens with its first quarter's debts (none here: they start in quarter 3).
    EXPECT_EQ(DebtReports(data).suppliers(report, Period::year(2025), 0).opening, Money());
    data.exec(QStringLiteral("insert into TblNoNccBD (SupplierID, NoBD, Quy, Nam) values (1, 50000, 1, 2025)"));
    // A year's opening reads only quarter 1 rows, which now hold 50 000.
    EXPECT_EQ(DebtReports(data).suppliers(report, Period::year(2025), 0).opening, Money::dong(50000));

    // Any other print shows the closing debt at 0 again.
    rpt::Report other;
    Books(data).fill(other, Books::Book::Suppliers, {Period::quarter(2025, 3), {}, 1, {}, {}, 0});
    EXPECT_EQ(other.variable(QStringLiteral("NONCCRCK")), QStringLiteral("0"));
}

TEST(DebtReports, CustomersAgreeWithTheClosing)
{
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    TestDb db;
    Tdata& data = db.data();
    // Hoa is inactive, yet she still has an opening debt and a receipt below.
    data.exec(QStringLiteral("insert into TblCustomer (CustomerName, Active) values ('Lan', 1), ('Hoa', 0)"));
    data.exec(QStringLiteral("insert into TblNoBD (CustomerID, CustomerName, NoBD, Quy, Nam) values (1, 'Lan', 1000000, 1, 2025), "
                             "(2, 'Hoa', 400000, 1, 2025)"));
    // A 600 000 sale to Lan raises her debt, while the walk-in sale below does not raise any debt.
    fixture::delivery(data, QStringLiteral("Lan"), 1, 0, QDate(2025, 2, 1), 1, 600000, 1);
    fixture::voucher(data, true, QDateTime(QDate(2025, 2, 5), QTime(9, 0)), 250000, 1);
    fixture::voucher(data, true, QDateTime(QDate(2025, 2, 6), QTime(9, 0)), 100000, 2);  // Hoa bought nothing this quarter
    fixture::delivery(data, QStringLiteral("Khách lẻ"), 1, 0, QDate(2025, 2, 7), 1, 90000);  // a walk-in cash sale

    rpt::Report report;
    // Customer 0 reports all customers together.
    const DebtReports::Result all = DebtReports(data).customers(report, Period::quarter(2025, 1), 0);
    EXPECT_EQ(all.opening, Money::dong(1400000));  // the inactive customer's opening debt counts
    EXPECT_EQ(all.raised, Money::dong(600000));    // the walk-in sale is no receivable
    EXPECT_EQ(all.lowered, Money::dong(350000));   // Hoa's receipt counts though she bought nothing
    EXPECT_EQ(report.dataset(QStringLiteral("frxThu"))->rows.size(), 2);

    const DebtReports::Result lan = DebtReports(data).customers(report, Period::quarter(2025, 1), 1);
    // 1 000 000 + 600 000 − 250 000 = 1 350 000.
    EXPECT_EQ(lan.closing, Money::dong(1350000));
    // The balance table: each customer's row, in Vietnamese order, adding up to the report of all.
    rpt::Report table;
    // customerBalances gives one row per customer, and its totals must match the all-customers
    // report.
    const DebtReports::Result balances = DebtReports(data).customerBalances(table, Period::quarter(2025, 1));
    EXPECT_EQ(balances.opening, all.opening);
    EXPECT_EQ(balances.raised, all.raised);
    EXPECT_EQ(balances.lowered, all.lowered);
    EXPECT_EQ(balances.closing, all.closing);
    const rpt::Dataset* rows = table.dataset(QStringLiteral("frxDB"));
    ASSERT_EQ(rows->rows.size(), 2);
    auto row = [&](int r) {
        QStringList out;
        for (const char* c : {"Ten", "NoBD", "TangTrongKy", "GiamTrongKy", "NoCuoiKy"})
            out << rows->rows[r].value(rows->column(QLatin1String(c))).toString();
        return out.join(u' ');
    };
    // Hoa sorts before Lan, and her debt is 400 000 − 100 000 = 300 000.
    EXPECT_EQ(row(0), QStringLiteral("Hoa 400000 0 100000 300000"));
    EXPECT_EQ(row(1), QStringLiteral("Lan 1000000 600000 250000 1350000"));
    // Closing quarter 1 writes the quarter 2 openings per customer, and they must match the
    // report's closings.
    KhoaSo(data).close(Period::quarter(2025, 1));
    EXPECT_EQ(Money::of(data.scalar(QStringLiteral("select NoBD from TblNoBD where CustomerID = 1 and Quy = 2 and Nam = 2025"))), lan.closing);
    // The report's closing debt is what the closing carried, all customers together.
    EXPECT_EQ(Money::of(data.scalar(QStringLiteral("select total(NoBD) from TblNoBD where Quy = 2 and Nam = 2025"))), all.closing);
}

TEST(Books, DeclarationAndAppendixOfTheQuarter)
{
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    TestDb db;
    Tdata& data = db.data();
    const int rice = fixture::product(data, QStringLiteral("Gạo"));
    data.exec(QStringLiteral("update TblProduct set MaDMNN = 1, PtGTGT = 1, ptTNCN = 0.5 where ProductID = :P"), {rice});
    fixture::delivery(data, QStringLiteral("Lan"), 1, rice, QDate(2025, 5, 10), 1, 10000000);

    rpt::Report declaration;
    const Period printed = Books(data).fill(declaration, Books::Book::Declaration, {Period::month(2025, 5), {}, 1, {}, {}, 0});  // "Tháng 5"
    EXPECT_EQ(printed, Period::quarter(2025, 2));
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
    // The month line must not be filled with the quarter.
    EXPECT_FALSE(text.contains(QStringLiteral("[01b] Quý")));
    // Section C: a "Tổng cộng" under its own code for each group, and no uncoded total after them.
    const QString sectionC = text.mid(text.indexOf(QStringLiteral("C. KÊ KHAI THUẾ/PHÍ")));
    // Section C holds exactly three totals, coded [34], [35] and [36].
    EXPECT_EQ(sectionC.count(QRegularExpression(QStringLiteral("Tổng cộng\\s+\\[3[456]\\]"))), 3);
    // Up to the closing statement there is no other Tổng cộng besides those three.
    EXPECT_EQ(sectionC.left(sectionC.indexOf(QStringLiteral("Tôi cam đoan"))).count(QStringLiteral("Tổng cộng")), 3);

    // A quarter without any movement: no product line, every cost 0.
    rpt::Report appendix;
    // Quarter 3 has no movement at all, so the appendix dataset is empty.
    Books(data).fill(appendix, Books::Book::Appendix, {Period::quarter(2025, 3), {}, 1, {}, {}, 0});
    EXPECT_TRUE(appendix.dataset(QStringLiteral("frxDB"))->rows.isEmpty());
    // CP31 is still printed, as 0.
    EXPECT_EQ(appendix.variable(QStringLiteral("CP31")), QStringLiteral("0"));
    const QString appendixText = appendix.render()->plainText();
    for (const char* printedText : {"[01c] Quý 3 năm 2025", "[02] Lần đầu: ☒", "(Kèm theo Tờ khai 01/CNKD"})
        EXPECT_TRUE(appendixText.contains(QString::fromUtf8(printedText))) << printedText;
}

TEST(Books, BooksRunOldestFirstAndTheCostBookHoldsOnlyCosts)
{
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    TestDb db;
    Tdata& data = db.data();
    const int rice = fixture::product(data, QStringLiteral("Gạo"));
    data.exec(QStringLiteral("update TblProduct set MaDMNN = 1"));
    // The documents are created out of date order, so the books must sort by date rather than by
    // insertion.
    for (const QDate& d : {QDate(2025, 5, 20), QDate(2025, 4, 3), QDate(2025, 6, 1)}) {
        fixture::delivery(data, QStringLiteral("Lan"), 1, rice, d);
        fixture::purchase(data, 0, 1, rice, d);
    }
    // Every issue counts as revenue, so each one appears in the revenue book.
    data.exec(QStringLiteral("update TblDelivery set GhiNhanDoanhThu = 1"));
    auto dates = [&](Books::Book book, const char* column) {
        rpt::Report report;
        Books(data).fill(report, book, {Period::quarter(2025, 2), QStringLiteral("Kho chính"), 1, {}, {}});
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
    // Reasons 8 and 9 are left out, and the reason 2 and reason 7 payments remain.
    rpt::Report report;
    Books(data).fill(report, Books::Book::Costs, {Period::quarter(2025, 2), QStringLiteral("Kho chính"), 1, {}, {}});
    const rpt::Dataset* rows = report.dataset(QStringLiteral("frxDB"));
    // Two rows remain, one for each kept payment.
    ASSERT_EQ(rows->rows.size(), 2);
    for (const QVariantList& r : rows->rows) {
        double costs = 0;
        // Each row's total must equal CP1 to CP7 added up, so no amount outside the cost columns
        // can sit in Tien_TT.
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
    // Ordering by code point would put Vũ Lan before Đặng Hà and Huỳnh Mai before Hồ Nam.
    // Vietnamese order places Đ right after D, and treats ồ as an o, which comes before u.
    for (const char* name : {"Vũ Lan", "Đặng Hà", "Huỳnh Mai", "Hồ Nam", "Dương An"})
        data.exec(QStringLiteral("insert into TblCustomer (CustomerName, Active) values (:N, 1)"), {QString::fromUtf8(name)});
    rpt::Report report;
    Books(data).fill(report, Books::Book::Customers, {Period::quarter(2025, 2), QStringLiteral("Kho chính"), 1, {}, {}});
    const rpt::Dataset* rows = report.dataset(QStringLiteral("frxDB"));
    QStringList names;
    for (const QVariantList& r : rows->rows)
        names << r[rows->column(QStringLiteral("CustomerName"))].toString();
    EXPECT_EQ(names, (QStringList{"Dương An", "Đặng Hà", "Hồ Nam", "Huỳnh Mai", "Vũ Lan"})) << names.join(u',').toStdString();
}

// The rules of 2026 come with the file; a later change is a row of its own, in force from its
// day, and the earlier row still answers for the days before.
TEST(TaxRules, DatedRowsAnswerForTheirDays)
{
    TestDb db;
    Tdata& data = db.data();
    TaxRules rules(data);
    // No rule row exists before 2026, so both lookups return an empty result.
    EXPECT_FALSE(rules.vatRate(1, QDate(2025, 12, 31)));  // before the rules begin
    EXPECT_FALSE(rules.threshold(QDate(2025, 12, 31)));
    const struct {
        int line;
        double vat, pit;
    } rates[] = {{1, 1, 0.5}, {2, 5, 2}, {3, 3, 1.5}, {4, 2, 1}};
    for (const auto& r : rates) {
        EXPECT_DOUBLE_EQ(*rules.vatRate(r.line, QDate(2026, 1, 1)), r.vat) << r.line;
        EXPECT_DOUBLE_EQ(*rules.pitRate(r.line, QDate(2026, 10, 5)), r.pit) << r.line;
    }
    // The threshold in force during 2026 is 500 000 000.
    EXPECT_EQ(*rules.threshold(QDate(2026, 3, 31)), Money::dong(500000000));
    data.exec(QStringLiteral("insert into TblTaxRule (Kind, MaDMNN, Value, FromDate, Source) values ('PIT', 2, 2.5, '2027-07-01 00:00:00', 'x')"));
    EXPECT_DOUBLE_EQ(*rules.pitRate(2, QDate(2027, 6, 30)), 2);
    EXPECT_DOUBLE_EQ(*rules.pitRate(2, QDate(2027, 7, 1)), 2.5);
    EXPECT_DOUBLE_EQ(*rules.pitRate(1, QDate(2027, 7, 1)), 0.5);  // the other groups keep theirs
    EXPECT_EQ(rules.inForce(QDate(2027, 7, 1)).size(), 15);
    for (const TaxRule& r : rules.inForce(QDate(2026, 1, 1)))
        EXPECT_FALSE(r.source.isEmpty()) << r.kind.toStdString() << r.line;  // every row says where it comes from
}

// Section A of 2026 computed by hand: two locations, two groups of trades, the year's deduction
// of 500 000 000 used up across two quarters.
TEST(Declaration2026, RowsPerLocationAndGroupAndTheDeductionAcrossQuarters)
{
    TestDb db;
    Tdata& data = db.data();
    data.exec(QStringLiteral("insert into TblDiaDiemKD (TenDiaDiem, MaDiaDiem, DiaChi, XaPhuong, TinhThanh) "
                             "values ('Cửa hàng chợ', '00001', '12 Chợ Đông Ba', 'Phường Phú Xuân', 'Thành phố Huế')"));
    // The new location was inserted last, so its id is the largest.
    const int market = data.scalar(QStringLiteral("select max(DiaDiemKDID) from TblDiaDiemKD")).toInt();
    const int khoB = fixture::warehouse(data, QStringLiteral("Kho chợ"));
    // Kho chợ belongs to the market location, and warehouse 1 stays with the head office.
    data.exec(QStringLiteral("update TblDMKho set DiaDiemKDID = :L where ID_Kho = :K"), {market, khoB});
    const int rice = fixture::product(data, QStringLiteral("Gạo"));
    const int repair = fixture::product(data, QStringLiteral("Sửa xe"));
    data.exec(QStringLiteral("update TblProduct set MaDMNN = 1 where ProductID = :P"), {rice});
    data.exec(QStringLiteral("update TblProduct set MaDMNN = 2 where ProductID = :P"), {repair});
    const struct {
        int kho, product;
        QDate day;
        double value;
    } sales[] = {
        {1, rice, {2026, 1, 15}, 300000000}, {1, repair, {2026, 3, 31}, 100000000}, {khoB, rice, {2026, 2, 2}, 50000050},
        {1, rice, {2026, 4, 1}, 200000000},  {khoB, repair, {2026, 6, 30}, 80000000},
        {1, rice, {2025, 12, 31}, 999000000},  // the year before counts for nothing
    };
    // Each sale is one unit, so its value is the whole revenue of that sale.
    for (const auto& sale : sales)
        fixture::delivery(data, QStringLiteral("Khách lẻ"), sale.kho, sale.product, sale.day, 1, sale.value);

    Declaration2026 declaration(data);
    // Quarter 1 revenue is 450 000 050, which stays under the 500 000 000 deduction, so no PIT is
    // due.
    const Figures2026 q1 = declaration.compute(Period::quarter(2026, 1));
    const struct {
        const char* location;
        int line;
        long long revenue, vat, deducted, pit;
    } q1Rows[] = {
        {"", 1, 300000000, 3000000, 300000000, 0},  // the head office first
        {"", 2, 100000000, 5000000, 100000000, 0},
        {"Cửa hàng chợ", 1, 50000050, 500001, 50000050, 0},  // 500 000,5 rounded away from zero
    };
    ASSERT_EQ(q1.rows.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const Row2026& r = q1.rows[i];
        // An empty location string marks the head office row.
        if (*q1Rows[i].location)
            EXPECT_EQ(r.location.name, QString::fromUtf8(q1Rows[i].location));
        else
            EXPECT_TRUE(r.location.headOffice);
        EXPECT_EQ(r.line, q1Rows[i].line);
        EXPECT_EQ(r.revenue.dong(), q1Rows[i].revenue) << i;
        EXPECT_EQ(r.pitRevenue, r.revenue);
        EXPECT_EQ(r.vat.dong(), q1Rows[i].vat) << i;
        EXPECT_EQ(r.deducted.dong(), q1Rows[i].deducted) << i;
        EXPECT_EQ(r.pit.dong(), q1Rows[i].pit) << i;
    }
    // 3 000 000 + 5 000 000 + 500 001 = 8 500 001.
    EXPECT_EQ(q1.vat, Money::dong(8500001));
    EXPECT_EQ(q1.pit, Money());
    EXPECT_EQ(q1.carried, Money::dong(49999950));  // 500 000 000 − 450 000 050

    const Figures2026 q2 = declaration.compute(Period::quarter(2026, 2));
    ASSERT_EQ(q2.rows.size(), 2);
    EXPECT_EQ(q2.rows[0].deducted, Money::dong(49999950));  // what the first quarter left
    EXPECT_EQ(q2.rows[0].pit, Money::dong(750000));         // 0,5 % × 150 000 050 = 750 000,25
    // VAT is 1 % × 200 000 000, taken on the whole revenue regardless of the deduction.
    EXPECT_EQ(q2.rows[0].vat, Money::dong(2000000));
    EXPECT_EQ(q2.rows[1].location.name, QStringLiteral("Cửa hàng chợ"));
    // The first row used up the rest of the deduction, so the market row gets none.
    EXPECT_EQ(q2.rows[1].deducted, Money());
    EXPECT_EQ(q2.rows[1].pit, Money::dong(1600000));  // 2 % × 80 000 000
    EXPECT_EQ(q2.rows[1].vat, Money::dong(4000000));
    // 750 000 + 1 600 000 = 2 350 000.
    EXPECT_EQ(q2.pit, Money::dong(2350000));
    EXPECT_EQ(q2.pitDue, q2.pit - q2.pitExempt);  // [18] = [16] − [17]
    // 2 000 000 + 4 000 000.
    EXPECT_EQ(q2.vatDue, Money::dong(6000000));
    EXPECT_EQ(q2.carried, Money());
    // Once used up in quarter 2, the deduction carries nothing further.
    EXPECT_EQ(declaration.compute(Period::quarter(2026, 3)).carried, Money());

    // Taxed on income: VAT as before, no PIT on revenue and no deduction.
    data.exec(QStringLiteral("update TblSettings set ThueTNCNTheo = 2"));
    // reloadSettings picks up the changed ThueTNCNTheo before the next compute.
    data.reloadSettings();
    const Figures2026 onIncome = declaration.compute(Period::quarter(2026, 2));
    EXPECT_EQ(onIncome.vat, Money::dong(6000000));
    EXPECT_EQ(onIncome.pit + onIncome.deducted + onIncome.pitRevenue, Money());

    // A warehouse whose location is gone (a file edited by hand) sells at the head office, and a
    // file without locations declares at the settings' address: no đồng is left off.
    data.exec(QStringLiteral("update TblDMKho set DiaDiemKDID = 999 where ID_Kho = :K"), {khoB});
    // The market warehouse now points to location 999, which does not exist. Its sales fall to the
    // head office: two rows, but the same revenue.
    const Figures2026 moved = declaration.compute(Period::quarter(2026, 1));
    EXPECT_EQ(moved.revenue, q1.revenue);
    EXPECT_EQ(moved.rows.size(), 2);
    data.exec(QStringLiteral("delete from TblDiaDiemKD"));
    // With no location rows at all, every sale is declared at the head office.
    const Figures2026 none = declaration.compute(Period::quarter(2026, 1));
    EXPECT_EQ(none.revenue, q1.revenue);
    ASSERT_EQ(none.rows.size(), 2);
    EXPECT_TRUE(none.rows[0].location.headOffice);

    // Not a period of the 2026 form.
    EXPECT_FALSE(refusalOf([&] { declaration.compute(Period::quarter(2025, 4)); }).isEmpty());
    // A quarter 4 narrowed so that it runs into 2027 is refused as well.
    EXPECT_FALSE(refusalOf([&] { declaration.compute(Period::quarter(2026, 4).narrowedTo({2026, 12, 1}, {2027, 1, 31})); }).isEmpty());
}

// A repair is sold, never stocked: its revenue and tax count, and no stock book, closing or
// warning knows of it.
TEST(BookFigures, AServiceCarriesNoStock)
{
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    TestDb db;
    Tdata& data = db.data();
    const int repair = fixture::product(data, QStringLiteral("Sửa xe máy"));
    const int rice = fixture::product(data, QStringLiteral("Gạo"));
    data.exec(QStringLiteral("update TblProduct set MaDMNN = 2, PtGTGT = 5, IDLoaiSP = :K where ProductID = :P"), {Products::serviceKind, repair});
    data.exec(QStringLiteral("update TblProduct set MaDMNN = 1 where ProductID = :P"), {rice});
    fixture::openingStock(data, 1, rice, 10, 100000, 2, 2025);
    fixture::delivery(data, QStringLiteral("Lan"), 1, repair, QDate(2025, 5, 2), 3, 600000);  // three repairs
    fixture::delivery(data, QStringLiteral("Lan"), 1, rice, QDate(2025, 5, 3), 2, 30000);

    const DeclarationValues v = BookFigures::declaration(BookFigures(data).revenueByLine(Period::quarter(2025, 2)));
    EXPECT_EQ(v.dtGtgt[1], Money::dong(600000));  // the service's revenue and tax are unchanged
    // VAT is 5 % × 600 000.
    EXPECT_EQ(v.thueGtgt[1], Money::dong(30000));
    QStringList listed;
    for (Query q = BookFigures(data).appendixRows(Period::quarter(2025, 2)); q.next();)
        listed << q.value(QStringLiteral("ProductName")).toString();
    for (Query q = BookFigures(data).stockRows(1, QStringLiteral("Kho chính"), Period::quarter(2025, 2)); q.next();)
        listed << q.value(QStringLiteral("ProductName")).toString();
    for (Query q = DetailBooks(data).goods(Period::quarter(2025, 2), 1); q.next();)
        if (q.value(QStringLiteral("seq")).toInt() == 0)
            listed << q.value(QStringLiteral("Ten")).toString();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Gạo"), QStringLiteral("Gạo"), QStringLiteral("Gạo")}));  // appendix, stock view, S2
    EXPECT_TRUE(KhoaSo(data).close(Period::quarter(2025, 2)).negative.isEmpty());  // −3 repairs are no stock
    // The closing writes no quarter 3 opening for the repair, while rice gets its single row.
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblTonHangBD where Quy = 3 and ProductID = :P"), {repair}).toInt(), 0);
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblTonHangBD where Quy = 3 and ProductID = :P"), {rice}).toInt(), 1);
}
