#pragma once
// The books that follow one thing through the period line by line: goods (S2-HKD), the
// taxes owed and paid (S4-HKD), wages and what is withheld from them (S5-HKD). Each
// returns the rows of its table in print order, opening balance first, closing last.
#include "Query.h"
#include "Report.h"
#include "Period.h"

class Tdata;

class DetailBooks {
public:
    explicit DetailBooks(Tdata& data) : data_(data) {}

    // Per product of the warehouse: a heading row, "Số dư đầu kỳ", each receipt and issue
    // with the running stock, "Cộng phát sinh trong kỳ" and "Số dư cuối kỳ". Issues are
    // valued at the quarter's average cost, as the closing values them. A quarter only.
    Query goods(const Period& quarter, int khoId, qlonglong productId = 0);

    // Per tax (VAT, then PIT): the balance owed before the period, the amount payable of
    // each quarter of the period (as the declaration computes it), the payments made with
    // the tax-payment reasons, the period's totals and the balance owed at its end.
    // Payments with the reason "Nộp thuế", which names no tax, have a group of their own.
    rpt::Dataset taxObligations(const Period& period);

    // Per month of the period: the payroll's gross wages, what it withholds (insurance,
    // PIT, other) and the net owed; the wage payments made to employees; the net still
    // owed, running from the balance before the period.
    Query payroll(const Period& period);
    // The contributions on wages of the period (BHXH, BHYT, BHTN and the PIT withheld), each
    // with its opening, every payroll month's amount payable (the employee's part withheld and
    // the employer's share at the rates in force that month), the payments with its reason, and
    // what is still owed: KhoanNop, NgayGhiSo, SoHieu, DienGiai, NguoiLaoDong, ChuHo, PhaiNop,
    // DaNop, ConPhaiNop.
    rpt::Dataset contributions(const Period& period);
    // The payment reasons of the contributions, in the order BHXH, BHYT, BHTN, PIT withheld.
    static const QStringList& contributionReasons();

    // The payment reasons of the tax book: names and the tax each pays (0: not said).
    static const QList<std::pair<QString, int>>& taxReasons();

private:
    Tdata& data_;
};
