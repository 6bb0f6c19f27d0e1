#pragma once
// What customers owe the business and what it owes its suppliers over a quarter: the
// opening debt, the sales or purchases, the receipts or payments, the closing debt.
#include "Money.h"
#include "Period.h"

#include <QDate>
#include <QString>

class Tdata;
namespace rpt {
class Report;
struct Dataset;
}

class DebtReports {
public:
    struct Result {
        Period period;  // the quarter printed, or the year
        Money opening, raised, lowered, closing;
    };

    explicit DebtReports(Tdata& data) : data_(data) {}

    // A year opens with its first quarter's debts.
    // One customer (id > 0) or all of them (0); NoKhachHang(_All).krp with frxDB (one row:
    // NoBD, TangTrongKy, GiamTrongKy, NoCuoiKy), frxDB_Xuat and frxThu.
    Result customers(rpt::Report& report, const Period& chosen, int customerId);
    // One supplier or all; NoNhaCungCap(_All).krp with frxDB, frxDB_Nhap and frxChi. Only
    // payments for goods (LoaiChi 1) lower the debt.
    Result suppliers(rpt::Report& report, const Period& chosen, int supplierId);

    // Every customer (or supplier) with a debt or a movement in the quarter, one row each
    // (Ten, DiaChi, NoBD, TangTrongKy, GiamTrongKy, NoCuoiKy) in Vietnamese order, and the
    // totals, which are the all-parties report's: BangCongNo.krp with frxDB.
    Result customerBalances(rpt::Report& report, const Period& chosen);
    // The same rows (ID, Ten, DiaChi, NoBD, TangTrongKy, GiamTrongKy, NoCuoiKy) and totals
    // without the form: customers' or suppliers'.
    Result partyBalances(const Period& chosen, bool customers, rpt::Dataset& rows);
    // The date of a party's oldest document (issue or receipt) not yet paid when it owes `owed`
    // at the end of the chosen period, the oldest paid first.
    QDate oldestUnpaid(const Period& chosen, bool customers, int id, Money owed);
    Result supplierBalances(rpt::Report& report, const Period& chosen);

private:
    Tdata& data_;
};
