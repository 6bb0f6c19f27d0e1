#pragma once
// What customers owe the business and what it owes its suppliers over a quarter: the
// opening debt, the sales or purchases, the receipts or payments, the closing debt.
#include "ReportPeriod.h"

#include <QString>

class Tdata;
namespace rpt {
class Report;
}

class DebtReports {
public:
    struct Result {
        ReportPeriod period;  // the quarter printed
        double opening = 0, raised = 0, lowered = 0, closing = 0;
    };

    explicit DebtReports(Tdata& data) : data_(data) {}

    // One customer (id > 0) or all of them (0); NoKhachHang(_All).krp with frxDB (one row:
    // NoBD, TangTrongKy, GiamTrongKy, NoCuoiKy), frxDB_Xuat and frxThu.
    Result customers(rpt::Report& report, const ReportPeriod& chosen, int customerId);
    // One supplier or all; NoNhaCungCap(_All).krp with frxDB, frxDB_Nhap and frxChi. Only
    // payments for goods (LoaiChi 1) lower the debt.
    Result suppliers(rpt::Report& report, const ReportPeriod& chosen, int supplierId);

private:
    Tdata& data_;
};
