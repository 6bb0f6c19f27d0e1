#pragma once
// The one valuation of stock, shared by the closing, the declaration's appendix, the stock
// view and the goods book: per product (and warehouse, when the keys name one) the quarter's
// average cost in whole đồng, from the opening stock and the receipts; each issue line valued
// at it and rounded to the đồng line by line, so the issued value of a product is the sum of
// the lines the goods book prints, and what the closing carries is what the books end with.
// A service carries no stock: it is not valued.
#include <QString>
#include <QStringList>

namespace stock {

// The stock movements of a quarter by warehouse, one row per opening row, line brought in
// (receipts, returns: qryNhapKho, as `h`) and issue line (every issue takes goods out): ID_Kho, ProductID, name, unit, dq, dv, nq, nv, xq,
// values taken to the đồng as they are read. Each part may be narrowed by a condition of its own
// ("and ID_Kho = :K1"). Markers in order: :Q :N (opening), :d1 :d2 (receipts), :d1 :d2 (issues),
// each followed by those of its condition.
struct Columns {
    // Without names the name and unit are null: a reader that names the products from the
    // catalogue need not carry them through the sort.
    bool names = true;
    // Two more columns, 0 but on the lines of sales: rv, the revenue of a sale booked as revenue,
    // and sq, the quantity sold (for valued(…, {"rv", "sq"})).
    bool sales = false;
};
QString movements(const QString& opening = {}, const QString& received = {}, const QString& issued = {}, Columns columns = {});

// The average cost of an aggregated row `g` (dq, dv, nq, nv) whose product is `p`
// (TblProduct): without stock to average, the product's purchase price stands in.
QString averageCost(const QString& g = QStringLiteral("g"), const QString& p = QStringLiteral("p"));
// An issue line's value: its quantity at the average cost, rounded to the đồng.
QString lineValue(const QString& qty, const QString& cost);

// `movements`: a select with the columns of `keys`, then name, unit, dq, dv, nq, nv, xq: one
// row per opening row, receipt line and issue line. `keys` is "ProductID" or
// "ID_Kho, ProductID". `name` and `unit` are expressions over the aggregated row `g` (with
// name and unit, the largest of the movements') and the catalogue's row `p`.
// The result: the keys, Ten, Dvt, dq, dv, nq, nv, xq, gia (the average cost) and xv (the
// issued value), one row per key, then the sum of each of `sums` (columns of the movements).
// `withServices` keeps the services' rows, and a column `goods` tells them apart: a reader that
// wants their sums takes them from the same sort, and values and counts only the goods.
QString valued(const QString& movements, const QString& keys, const QString& name, const QString& unit, const QStringList& sums = {},
               bool withServices = false);

}  // namespace stock
