#pragma once
// The figures behind the declaration, its appendix and the stock view, computed from the
// documents as they stand with statements that only read: printing a book never writes.
#include "Money.h"
#include "Period.h"
#include "Query.h"

#include <QList>
#include <array>

class Tdata;

// Revenue and taxes of one business line (MaDMNN) over a period, each rounded to the đồng.
struct LineFigures {
    int line = 0;
    Money revenue, vat, pit;
};

// Revenue and taxes of the business lines 1 to 4 and their totals.
struct DeclarationValues {
    std::array<Money, 4> dtGtgt{}, thueGtgt{}, dtTncn{}, thueTncn{};
    Money DT_GTGT, THUE_GTGT, DT_TNCN, THUE_TNCN;
};

// Management costs of indicators [24] to [30] and their total [31].
struct CostValues {
    std::array<Money, 7> cp{};
    Money CP31;
};

// What one product sold over a period: its revenue and, as the catalogue has them now, its
// business line and VAT and PIT rates.
struct ProductSales {
    int line = 0;
    Money revenue;
    double vatRate = 0, pitRate = 0;
};

class BookFigures {
public:
    explicit BookFigures(Tdata& data) : data_(data) {}

    // Every business line of the catalogue, in code order: issues booked as revenue, taxes at
    // the sold products' rates. A year is counted and rounded as a quarter is, over its days.
    QList<LineFigures> revenueByLine(const Period& period);
    // The same from the products' sales: each line's taxes are its products' revenue × rate,
    // added up and divided once (exact for rates of whole or half per cent, in any order).
    QList<LineFigures> linesOf(const QList<ProductSales>& products);
    // Lines 1 to 4 and their totals.
    static DeclarationValues declaration(const QList<LineFigures>& lines);
    // Payments of reasons 1 to 7 into [24] … [30] and their total [31].
    CostValues costs(const Period& quarter);
    // The declaration appendix of a quarter, one row per product over all warehouses, by
    // name: ProductID, ProductName, Dvt, SL_DauKy, Tien_DauKy, SL_NhapKy, Tien_NhapKy,
    // SL_XuatKy, DonGiaBQ_SP, Tien_XuatKy, SL_TonKy, Tien_TonKy. Refusal for a year.
    Query appendixRows(const Period& quarter);
    // The stock of one warehouse over the quarter of the period (a month stands for its
    // quarter), the same columns and ID_Kho, TenKHO. Refusal for a year.
    Query stockRows(int khoId, const QString& warehouse, const Period& period);

private:
    Tdata& data_;
};
