#pragma once
// The computations behind the books and the declaration: each refreshes its work table
// for a period in one transaction, or reads the declaration and cost values back.
#include "Query.h"
#include "ReportPeriod.h"

#include <array>

class Tdata;

// Revenue and taxes of the business lines 1 to 4 and their totals.
struct DeclarationValues {
    std::array<double, 4> dtGtgt{}, thueGtgt{}, dtTncn{}, thueTncn{};
    double DT_GTGT = 0, THUE_GTGT = 0, DT_TNCN = 0, THUE_TNCN = 0;
};

// Management costs of indicators [24] to [30] and their total [31].
struct CostValues {
    std::array<double, 7> cp{};
    double CP31 = 0;
};

class ReportTables {
public:
    explicit ReportTables(Tdata& data) : data_(data) {}

    // One TblKHTHUE_A row per business line for the quarter: issues booked as revenue,
    // taxes at the sold products' rates, each figure rounded to the đồng.
    void TinhDTvaThue_Quy(const ReportPeriod& quarter);
    // The same for the year (rows with Quy 0 and Thang 0), counted and rounded the same
    // way, so that a year equals the sum of its quarters.
    void TinhDTvaThue_Nam(int year);
    // The quarter's TblPhulucKT_01 row: payments of reasons 1 to 7 into CP_24 … CP_30.
    void TinhChiPhi_Quy(const ReportPeriod& quarter);
    // The declaration appendix ("BCT" rows of TblPhuLucXNT_KT01): opening stock over all
    // warehouses, receipts and issues of the quarter, average cost and closing stock.
    // Refusal for the whole year, which has no appendix.
    void CapNhatXNTTrongKy(const ReportPeriod& quarter);
    // TblTonKho: the stock of one warehouse over the current quarter; returns that quarter.
    // The quarter of the chosen period (a month stands for its quarter); Refusal for a year.
    ReportPeriod CapNhatTonkho(int khoId, const QString& warehouse, const ReportPeriod& period);
    // The appendix rows of a quarter, by product name, as the form and the XML list them.
    Query appendixRows(const ReportPeriod& quarter);
    DeclarationValues GanGTriVaoBien(const ReportPeriod& period);
    CostValues GanChiPhiVaoBien(const ReportPeriod& quarter);

private:
    void writeRevenue(const ReportPeriod& period, int quy);
    Tdata& data_;
};
