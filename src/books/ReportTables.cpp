/*
 * Fills the tables that the declaration and its appendices read. It writes each business line's
 * revenue and taxes into TblKHTHUE_A, the costs by reason into TblPhulucKT_01, and each product's
 * stock movements at average cost into TblPhuLucXNT_KT01 or TblTonKho. Each writer deletes its
 * period's rows and inserts new ones in one transaction, so running it again replaces the rows.
 * GanGTriVaoBien and GanChiPhiVaoBien read those rows back, so they show zeros until the writer
 * has run for the period.
 */
#include "ReportTables.h"
#include "Rules.h"

#include "BookTexts.h"
#include "Errors.h"
#include "Formats.h"
#include "Tdata.h"
#include "Transaction.h"

namespace {

// Opening, received and issued quantities and values of each product, with the
// average cost and the closing stock: the valuation of the closing.
QString stockSelect(const QString& rows)
{
    // The columns come out in the order of the insert lists that use them. Average cost is
    // (opening value + received value) / (opening qty + received qty), rounded half-even. When
    // that quantity is not above zero, ProductCost is used, or 0. Example: opening 10 worth 100
    // plus 30 received worth 500 gives 600 / 40 = 15. Issuing 12 then costs 180, which leaves 28
    // worth 420.
    return QStringLiteral("select v.ProductID, v.Ten, v.Dvt, v.dq, v.dv, v.nq, v.nv, v.xq, v.gia, v.gia * v.xq, v.dq + v.nq - v.xq,\n"
                          "  v.dv + v.nv - v.gia * v.xq\n"
                          "from (select u.*, %1 as gia from (\n"
                          "  select g.*, coalesce(p.ProductName, g.name) as Ten, coalesce(p.UnitName, g.unit) as Dvt,\n"
                          "    case when g.dq + g.nq > 0 then (g.dv + g.nv) / (g.dq + g.nq) else coalesce(p.ProductCost, 0) end as raw\n"
                          "  from (select k.ProductID, max(k.name) as name, max(k.unit) as unit, total(k.dq) as dq, total(k.dv) as dv,\n"
                          "      total(k.nq) as nq, total(k.nv) as nv, total(k.xq) as xq\n"
                          "    from (%2) k group by k.ProductID) g\n"
                          "  left join TblProduct p on p.ProductID = g.ProductID) u) v")
        .arg(fmt::sqlRoundHalfEven(QStringLiteral("u.raw")), rows);
}

// The stock movements of a quarter: opening stock, receipts, issues; each part may be
// narrowed by a condition of its own.
QString movements(const QString& opening = {}, const QString& received = {}, const QString& issued = {})
{
    // Rows without a ProductID are left out. Issues count only sale invoices. :d1 and :d2 each
    // appear twice, and the callers pass a value for each appearance in the order the placeholders
    // occur.
    return QStringLiteral("select ProductID, ProductName as name, UnitName as unit, SoluongBD as dq, GiatriBD as dv, 0 as nq, 0 as nv, 0 as xq\n"
                          "  from TblTonHangBD where Quy = :Q and Nam = :N and ProductID is not null %1\n"
                          "union all\n"
                          "select it.ProductID, it.ProductName, it.UnitName, 0, 0, it.Qty_NhapKHo, it.SubTotal, 0\n"
                          "  from TblPurchase h join TblPurchaseItem it on it.PurchaseID = h.PurchaseID\n"
                          "  where h.PurchaseDate between :d1 and :d2 and it.ProductID is not null %2\n"
                          "union all\n"
                          "select d.ProductID, d.ProductName, d.Dvt, 0, 0, 0, 0, d.Qty_Kho\n"
                          "  from TblDelivery i join TblDeliveryItem d on d.DeliveryID = i.DeliveryID\n"
                          "  where i.InvoiceDate between :d1 and :d2 and i.InvoiceType = %4 and d.ProductID is not null %3")
        .arg(opening, received, issued)
        .arg(rules::saleInvoice);
}
}  // namespace

// For each business line in code order, this sums the revenue of the period's sale invoices that
// record revenue. Each tax comes from the unrounded row amounts times the rate percentage, and
// only the sums are rounded half-even. Example: 1,000,000 at 1% VAT gives 10,000. The same revenue
// goes into both DT_GTGT and DT_TNCN. Thang is always 0, and Quy is 0 for year rows.
void ReportTables::writeRevenue(const ReportPeriod& period, int quy)
{
    Query lines = data_.query(QStringLiteral("select * from TblNganhNghe order by MaDMNN"));
    while (lines.next()) {
        const int code = lines.value(QStringLiteral("MaDMNN")).toInt();
        Query s = data_.query(QStringLiteral("select total(TongGT_XuatKho) as DT, total(TongGT_XuatKho*PtGTGT/100) as ThueGTGT,\n"
                                             "  total(TongGT_XuatKho*PtTNCN/100) as ThueTNCN from qryChiTietDoanhThu\n"
                                             "where (InvoiceDate between :d1 and :d2) and MaDMNN = :M and GhiNhanDoanhThu = 1 and InvoiceType = :S"),
                              {period.d1(), period.d2(), code, rules::saleInvoice});
        // An aggregate with no group always yields one row, and total() gives 0 when nothing
        // matches.
        s.next();
        const double dt = fmt::roundHalfEven(s.value(0).toDouble());
        data_.exec(QStringLiteral("insert into TblKHTHUE_A (Quy, Thang, Nam, MaDMNN, DT_GTGT, Thue_GTGT, DT_TNCN, Thue_TNCN) "
                                  "values (:Q, 0, :N, :M, :D, :G, :D2, :T)"),
                   {quy, period.year, code, dt, fmt::roundHalfEven(s.value(1).toDouble()), dt, fmt::roundHalfEven(s.value(2).toDouble())});
    }
}

void ReportTables::TinhDTvaThue_Quy(const ReportPeriod& quarter)
{
    Transaction t(data_);
    // The quarter's old rows go before the new ones are written, and both steps share one
    // transaction.
    data_.exec(QStringLiteral("Delete from TblKHTHUE_A\nwhere  Quy = :T and Nam = :N"), {quarter.quarter(), quarter.year});
    writeRevenue(quarter, quarter.quarter());
    t.commit();
}

void ReportTables::TinhDTvaThue_Nam(int year)
{
    Transaction t(data_);
    // Only the year rows (Quy 0, Thang 0) are replaced; the quarter rows stay.
    data_.exec(QStringLiteral("Delete from TblKHTHUE_A\nwhere  Nam = :N and Thang = 0 and Quy = 0"), {year});
    writeRevenue({ReportPeriod::wholeYear, year}, 0);
    t.commit();
}

void ReportTables::TinhChiPhi_Quy(const ReportPeriod& quarter)
{
    Transaction t(data_);
    data_.exec(QStringLiteral("Delete from TblPhulucKT_01\nwhere  Quy = :T and Nam = :N"), {quarter.quarter(), quarter.year});
    QString columns, sums;
    // Reason r goes to column CP_(23 + r). Each subquery sums the TblChi payments of that reason
    // dated within the quarter.
    for (int r = rules::firstCostReason; r <= rules::lastCostReason; ++r) {
        columns += QStringLiteral(", CP_%1").arg(23 + r);
        sums += QStringLiteral(", (select total(Tien_TT) from TblChi where (NgayCT between :d1 and :d2) and ID_ThuChi = %1)").arg(r);
    }
    QVariantList params{quarter.quarter(), quarter.year};
    // One pair of dates per subquery, in the same order as the subqueries.
    for (int r = rules::firstCostReason; r <= rules::lastCostReason; ++r)
        params << quarter.d1() << quarter.d2();
    data_.exec(QStringLiteral("insert into TblPhulucKT_01 (Quy, Thang, Nam%1) select :Q, 0, :N%2").arg(columns, sums), params);
    t.commit();
}

void ReportTables::CapNhatXNTTrongKy(const ReportPeriod& quarter)
{
    // The appendix is kept by quarter, so a year is refused.
    if (quarter.kind() == QLatin1String("NAM"))
        throw Refusal(BookTexts::phuLucChi());
    Transaction t(data_);
    data_.exec(QStringLiteral("Delete from TblPhuLucXNT_KT01\nwhere Quy = :T and Nam = :N and LOAIBC = :L"),
               {quarter.quarter(), quarter.year, QStringLiteral("BCT")});
    data_.exec(QStringLiteral("insert into TblPhuLucXNT_KT01 (Quy, Thang, Nam, LOAIBC, ID_Kho, ProductID, ProductName, Dvt,\n"
                              "  SL_DauKy, Tien_DauKy, SL_NhapKy, Tien_NhapKy, SL_XuatKy, DonGiaBQ_SP, Tien_XuatKy, SL_TonKy, Tien_TonKy)\n"
                              "select :Q2, 0, :N2, 'BCT', 0, s.* from (%1) s")
                   .arg(stockSelect(movements())),
               {quarter.quarter(), quarter.year, quarter.quarter(), quarter.year, quarter.d1(), quarter.d2(), quarter.d1(), quarter.d2()});
    t.commit();
}

ReportPeriod ReportTables::CapNhatTonkho(int kho, const QString& warehouse, const ReportPeriod& period)
{
    if (period.kind() == QLatin1String("NAM"))
        throw Refusal(BookTexts::tonKhoXem());
    // A month is shown as its whole quarter. That quarter is returned so the caller knows which
    // days the table covers.
    const ReportPeriod quarter = period.asQuarter();
    Transaction t(data_);
    // TblTonKho is emptied outright, so it holds only one warehouse's view at a time. The
    // warehouse key is passed once for each part of the movements (K1, K2, K3).
    data_.exec(QStringLiteral("delete from TblTonKho"));
    const QString rows = movements(QStringLiteral("and ID_Kho = :K1"), QStringLiteral("and h.ID_Kho = :K2"), QStringLiteral("and i.ID_Kho = :K3"));
    data_.exec(QStringLiteral("insert into TblTonKho (ID_Kho, TenKHO, ProductID, ProductName, Dvt, SL_DauKy, Tien_DauKy, SL_NhapKy,\n"
                              "  Tien_NhapKy, SL_XuatKy, DonGiaBQ_SP, Tien_XuatKy, SL_TonKy, Tien_TonKy)\n"
                              "select :W, :T, s.* from (%1) s")
                   .arg(stockSelect(rows)),
               {kho, warehouse, quarter.quarter(), quarter.year, kho, quarter.d1(), quarter.d2(), kho, quarter.d1(), quarter.d2(), kho});
    t.commit();
    return quarter;
}

Query ReportTables::appendixRows(const ReportPeriod& quarter)
{
    return data_.query(QStringLiteral("select * from TblPhuLucXNT_KT01\nwhere Quy =:Q and Nam = :N and LOAIBC = :L\norder by ProductName collate VI"),
                       {quarter.quarter(), quarter.year, QStringLiteral("BCT")});
}

DeclarationValues ReportTables::GanGTriVaoBien(const ReportPeriod& period)
{
    DeclarationValues v;
    // A year reads the year rows; a month or quarter reads the rows of its quarter.
    Query q = period.kind() == QLatin1String("NAM")
                  ? data_.query(QStringLiteral("select * from TblKHTHUE_A\nwhere Nam = :N and Quy = 0 and Thang = 0"), {period.year})
                  : data_.query(QStringLiteral("select * from TblKHTHUE_A\nwhere  Quy = :T and Nam = :N"), {period.quarter(), period.year});
    while (q.next()) {
        const int line = q.value(QStringLiteral("MaDMNN")).toInt();
        if (line < 1 || line > 4)
            continue;
        v.dtGtgt[line - 1] = q.value(QStringLiteral("DT_GTGT")).toDouble();
        v.thueGtgt[line - 1] = q.value(QStringLiteral("Thue_GTGT")).toDouble();
        v.dtTncn[line - 1] = q.value(QStringLiteral("DT_TNCN")).toDouble();
        v.thueTncn[line - 1] = q.value(QStringLiteral("Thue_TNCN")).toDouble();
    }
    for (int i = 0; i < 4; ++i) {
        v.DT_GTGT += v.dtGtgt[i];
        v.THUE_GTGT += v.thueGtgt[i];
        v.DT_TNCN += v.dtTncn[i];
        v.THUE_TNCN += v.thueTncn[i];
    }
    return v;
}

CostValues ReportTables::GanChiPhiVaoBien(const ReportPeriod& quarter)
{
    CostValues v;
    Query q = data_.query(QStringLiteral("select * from TblPhuLucKT_01\nwhere  Quy = :T and Nam = :N"), {quarter.quarter(), quarter.year});
    // With no row for the quarter every cost stays zero. Otherwise CP_24 to CP_30 fill the seven
    // slots, and CP31 is their sum.
    if (q.next())
        for (int i = 0; i < 7; ++i) {
            v.cp[i] = q.value(QStringLiteral("CP_%1").arg(24 + i)).toDouble();
            v.CP31 += v.cp[i];
        }
    return v;
}
