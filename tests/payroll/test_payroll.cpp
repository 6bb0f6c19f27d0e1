/*
 * Checks Payroll's arithmetic and its stored rows. Compute runs over a table of inputs, rates and
 * expected results, and FillRates runs over the days-off limit for insurance. On a TestDb
 * database, the tests check saving one row per employee and month, the lock flag, the monthly net
 * total and the printed sheet.
 */
#include "Errors.h"
#include "Payroll.h"
#include "Report.h"
#include "RenderedReport.h"
#include "TestDb.h"

#include <gtest/gtest.h>

TEST(PayrollCompute, TableOfCases)
{
    // The rates are 5000 per product, 250000 per day and 50 percent for days off, then 8, 1.5 and
    // 1 percent insurance and 10 percent tax, the same values FillRates is checked to copy below.
    const PayRates rates{5000, 250000, 50, 8, 1.5, 1, 10};
    // Second case: 22 days at 250000 make 5500000 and 2 days off at half pay make 250000. With
    // 300000, 100000 and 200000 added, the gross is 6350000, and 8, 1.5, 1 and 10 percent of it
    // are 508000, 95250, 63500 and 635000.
    const struct {
        const char* what;
        PayInputs in;
        PayRates r;
        // Third case: amounts are rounded half to even, so 0.5 goes to 0, 1.5 and 2.5 go to 2, and
        // 3.5 goes to 4. Deductions of 8 against a gross of 1 leave a net of -7.
        PayResult out;
    } cases[] = {
        {"100 products at 5 000", {100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, rates, {0, 500000, 0, 500000, 0, 0, 0, 0, 0, 500000}},
        {"days, leave, allowances and deductions",
         {0, 22, 2, 50, 300000, 100000, 200000, 50000, 8, 1.5, 1, 10},
         rates,
         {250000, 0, 5500000, 6350000, 508000, 95250, 63500, 635000, 1351750, 4998250}},
        {"a half goes to the even neighbour",
         {0, 0, 0, 0, 1, 0, 0, 0, 50, 150, 250, 350},  // 0.5, 1.5, 2.5, 3.5 đồng
         rates,
         {0, 0, 0, 1, 0, 2, 2, 4, 8, -7}},
        {"empty parameters count as 0", {100, 22, 3, 50, 0, 0, 0, 0, 8, 0, 0, 0}, PayRates{}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const PayResult o = Payroll::Compute(c.in, c.r);
        const double got[] = {o.SoTienCongNV, o.SoTienSP, o.SoTienCong, o.TongSo, o.BHXH, o.BHYT, o.BHTN, o.ThueTNCN, o.TongTru, o.SoTienLinh};
        const double want[] = {c.out.SoTienCongNV, c.out.SoTienSP, c.out.SoTienCong, c.out.TongSo, c.out.BHXH,
                               c.out.BHYT, c.out.BHTN, c.out.ThueTNCN, c.out.TongTru, c.out.SoTienLinh};
        for (int i = 0; i < 10; ++i)
            EXPECT_DOUBLE_EQ(got[i], want[i]) << c.what << " #" << i;
        EXPECT_DOUBLE_EQ(o.TongTru, o.BHXH + o.BHYT + o.BHTN + o.ThueTNCN + c.in.TruKhac) << c.what;
        EXPECT_DOUBLE_EQ(o.SoTienLinh, o.TongSo - o.TongTru) << c.what;
    }
}

TEST(PayrollCompute, FourteenDaysOffStopTheInsurance)
{
    const PayRates rates{5000, 250000, 50, 8, 1.5, 1, 10};
    // With 13 days off the insurance rates stay, while 14 or more drops them; the leave and tax
    // percentages are copied either way.
    for (const auto& [days, insured] : {std::pair{13.0, true}, std::pair{14.0, false}, std::pair{0.0, true}, std::pair{20.0, false}}) {
        PayInputs in;
        in.SoCongNV = days;
        // Five working days keep the gross above zero, so zero insurance can only come from
        // FillRates dropping the percentages.
        in.SoCong = 5;
        Payroll::FillRates(in, rates);
        EXPECT_DOUBLE_EQ(in.PtLuongNghiViet, 50);
        EXPECT_DOUBLE_EQ(in.ptTNCN, 10);
        EXPECT_DOUBLE_EQ(in.ptBHXH, insured ? 8 : 0) << days;
        EXPECT_DOUBLE_EQ(in.ptBHYT, insured ? 1.5 : 0) << days;
        EXPECT_DOUBLE_EQ(in.ptBHTN, insured ? 1 : 0) << days;
        const PayResult o = Payroll::Compute(in, rates);
        EXPECT_EQ(o.BHXH == 0 && o.BHYT == 0 && o.BHTN == 0, !insured) << days;
    }
}

TEST(PayrollRows, OneRowPerEmployeeLocksAndTheSheet)
{
    TestDb db;
    Tdata& data = db.data();
    data.exec(QStringLiteral("insert into TblEmployee (EmployeeName, EmpAddress) values ('Lê Thu', 'Huế'), ('Trần An', 'Vinh')"));
    Payroll p(data);
    EXPECT_EQ(p.employeesWithoutRow(3, 2025).size(), 2);
    // An id of 0 inserts a new row and returns its id; month 3 is stored as quarter 1, with the
    // employee's name and 21 written out in words.
    const int row = p.save(0, 3, 2025, {{QStringLiteral("EmployeeID"), 1}, {QStringLiteral("SoTienLinh"), 21.0}, {QStringLiteral("TongSo"), 21.0}});
    p.save(0, 3, 2025, {{QStringLiteral("EmployeeID"), 2}, {QStringLiteral("SoTienLinh"), 1000.0}});
    EXPECT_TRUE(p.employeesWithoutRow(3, 2025).isEmpty());
    EXPECT_EQ(p.employeesWithoutRow(4, 2025).size(), 2);
    const QSqlRecord r = p.row(row);
    EXPECT_EQ(r.value(QStringLiteral("Quy")).toInt(), 1);
    EXPECT_EQ(r.value(QStringLiteral("EmployeeName")).toString(), QStringLiteral("Lê Thu"));
    EXPECT_EQ(r.value(QStringLiteral("TongLinhBangChu")).toString(), QStringLiteral("Hai mươi mốt đồng"));
    EXPECT_THROW(p.save(0, 3, 2025, {{QStringLiteral("EmployeeID"), QVariant()}}), Refusal);

    data.exec(QStringLiteral("update TblTienLuongThang set KHOA = 1 where TienLuongID = :I"), {row});
    try {
        p.save(row, 3, 2025, {{QStringLiteral("EmployeeID"), 1}});
        FAIL();
    } catch (const Refusal& e) {
        EXPECT_EQ(e.text(), Payroll::lockedEdit());
    }
    try {
        p.remove(row);
        FAIL();
    } catch (const Refusal& e) {
        EXPECT_EQ(e.text(), Payroll::lockedDelete());
    }

    // The net for month 3 is 21 + 1000 = 1021; a month without rows gives no value rather than 0.
    EXPECT_DOUBLE_EQ(*p.totalNet(3, 2025), 1021);
    EXPECT_FALSE(p.totalNet(5, 2025).has_value());
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    rpt::Report sheet;
    try {
        p.fillSheet(sheet, 5, 2025);
        FAIL();
    } catch (const Refusal& e) {
        EXPECT_EQ(e.text(), Payroll::noSheet());
    }
    p.fillSheet(sheet, 3, 2025);
    const QString text = sheet.render()->plainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Một nghìn không trăm hai mươi mốt đồng")));
    EXPECT_TRUE(text.contains(QStringLiteral("Trần An")));
}
