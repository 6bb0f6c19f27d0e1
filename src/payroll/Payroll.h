#pragma once
// The monthly payroll: one row per employee and month, every amount computed from the
// quantities typed and the salary parameters. Rows of a closed quarter stay as they are.
#include "Catalogue.h"
#include "PayrollTexts.h"

#include <optional>

struct PayRates {
    double LuongSP = 0, LuongTG = 0, ptNghiViec = 0, ptBHXH = 0, ptBHYT = 0, ptBHTN = 0, ptTNCN = 0;
};

struct PayInputs {
    double SoSP = 0, SoCong = 0, SoCongNV = 0, PtLuongNghiViet = 0;
    double PhuCapQL = 0, PhuCapKhac = 0, TienThuong = 0, TruKhac = 0;
    double ptBHXH = 0, ptBHYT = 0, ptBHTN = 0, ptTNCN = 0;
};

struct PayResult {
    double SoTienCongNV = 0, SoTienSP = 0, SoTienCong = 0, TongSo = 0;
    double BHXH = 0, BHYT = 0, BHTN = 0, ThueTNCN = 0, TongTru = 0, SoTienLinh = 0;
};

namespace rpt {
class Report;
}

class Payroll {
public:
    static QString lockedEdit()
    {
        return PayrollTexts::bangLuongQuyNayDaKhoaKhongTheSua();
    }
    static QString lockedDelete()
    {
        return PayrollTexts::bangLuongQuyNayDaKhoaKhongTheXoa();
    }
    static QString noneLeft() { return PayrollTexts::khongConNhan(); }
    static QString noSheet() { return PayrollTexts::chuaCoBang(); }

    explicit Payroll(Tdata& data);
    // The salary parameters' row (the first; an empty record when there is none) and its
    // save (a new row when there is none).
    QSqlRecord parametersRecord();
    void saveParameters(const QVariantMap& values);
    // The month's rows for the payroll grid (markers :T month, :N year).
    static QString monthListSql();

    // The salary parameters; empty ones count as 0.
    PayRates rates();
    // Leave percentage and the deduction rates of a row: no insurance from 14 days off.
    static void FillRates(PayInputs& in, const PayRates& r);
    static PayResult Compute(const PayInputs& in, const PayRates& r);

    // Employees without a row in the month, and all of them: id and name.
    QList<std::pair<int, QString>> employeesWithoutRow(int month, int year);
    QList<std::pair<int, QString>> employees();
    QSqlRecord employee(int id);
    QSqlRecord row(int id) { return rows_.record(id); }
    // Writes a row of the month; refuses a locked row and a row without an employee.
    int save(int id, int month, int year, QVariantMap values);
    void remove(int id) { rows_.remove(id); }
    // The month's total net pay; nullopt when the month has no rows.
    std::optional<double> totalNet(int month, int year);
    // Loads the payroll sheet TienLuongThang.krp with the month's rows and TLBC, the
    // total net pay in words; Refusal(noSheet()) for a month without rows.
    void fillSheet(rpt::Report& report, int month, int year);

private:
    Tdata& data_;
    Catalogue rows_;
};
