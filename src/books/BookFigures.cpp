#include "BookFigures.h"
#include "Rules.h"
#include "SoldRows.h"

#include "BookTexts.h"
#include "Errors.h"
#include "StockValuation.h"
#include "Tdata.h"

namespace {

// The rows of the appendix and the stock view from valued movements.
QString stockColumns(const QString& valued, const QString& extra = {})
{
    // The two-argument arg fills %1 and %2 in one pass, so a % inside the valued text is not
    // substituted again. The closing balance is opening + in − out: 10 + 5 − 3 gives SL_TonKy 12.
    return QStringLiteral("select %2v.ProductID, v.Ten as ProductName, v.Dvt, v.dq as SL_DauKy, v.dv as Tien_DauKy, v.nq as SL_NhapKy,\n"
                          "  v.nv as Tien_NhapKy, v.xq as SL_XuatKy, v.gia as DonGiaBQ_SP, v.xv as Tien_XuatKy,\n"
                          "  v.dq + v.nq - v.xq as SL_TonKy, v.dv + v.nv - v.xv as Tien_TonKy\n"
                          "from (%1) v\n"
                          "order by v.Ten collate VI")
        .arg(valued, extra);
}

// p.ProductName when it is not null, else g.name; the unit is chosen the same way.
const QString catalogueName = QStringLiteral("coalesce(p.ProductName, g.name)");
const QString catalogueUnit = QStringLiteral("coalesce(p.UnitName, g.unit)");

}  // namespace

QList<LineFigures> BookFigures::revenueByLine(const Period& period)
{
    // The inner join drops sold products that are no longer in TblProduct. Each product's total is
    // rounded half-even before its taxes are worked out.
    Query sums = data_.query(QStringLiteral("select p.MaDMNN, g.Amount, p.PtGTGT, p.ptTNCN\n"
                                            "from (select s.ProductID, total(s.Amount) as Amount from (%1) s group by s.ProductID) g\n"
                                            "  join TblProduct p on p.ProductID = g.ProductID")
                                 .arg(sold::rows(false)),
                             sold::params(period));
    QList<ProductSales> products;
    while (sums.next())
        products.append({sums.value(0).toInt(), Money::roundHalfEven(sums.value(1).toDouble()), sums.value(2).toDouble(), sums.value(3).toDouble()});
    return linesOf(products);
}

QList<LineFigures> BookFigures::linesOf(const QList<ProductSales>& products)
{
    struct Sums {
        Money revenue;
        double vat = 0, pit = 0;
    };
    QHash<int, Sums> byLine;
    for (const ProductSales& p : products) {
        Sums& s = byLine[p.line];
        s.revenue += p.revenue;
        // Rates are percentages, divided by 100 only once per line: 1,000,000 at rate 1 adds
        // 1,000,000, giving 10,000 in tax.
        s.vat += p.revenue.toDouble() * p.vatRate;
        s.pit += p.revenue.toDouble() * p.pitRate;
    }
    QList<LineFigures> out;
    Query codes = data_.query(QStringLiteral("select MaDMNN from TblNganhNghe order by MaDMNN"));
    while (codes.next()) {
        // value() gives zero sums to a catalogue line with no sales, so it still appears; lines
        // missing from TblNganhNghe are dropped.
        const Sums s = byLine.value(codes.value(0).toInt());
        out.append({codes.value(0).toInt(), s.revenue, Money::roundHalfEven(s.vat / 100), Money::roundHalfEven(s.pit / 100)});
    }
    return out;
}

DeclarationValues BookFigures::declaration(const QList<LineFigures>& lines)
{
    DeclarationValues v;
    for (const LineFigures& l : lines) {
        if (l.line < 1 || l.line > 4)
            continue;
        const int i = l.line - 1;
        v.dtGtgt[i] = l.revenue;
        v.thueGtgt[i] = l.vat;
        v.dtTncn[i] = l.revenue;
        v.thueTncn[i] = l.pit;
        v.DT_GTGT += l.revenue;
        v.THUE_GTGT += l.vat;
        v.DT_TNCN += l.revenue;
        v.THUE_TNCN += l.pit;
    }
    return v;
}

CostValues BookFigures::costs(const Period& quarter)
{
    QString sums;
    QVariantList params;
    for (int r = rules::firstCostReason; r <= rules::lastCostReason; ++r) {
        // Each reason adds one sub-select, with a comma before all but the first. Each sub-select
        // uses :d1 and :d2, so the quarter's dates are appended once per reason.
        sums += QStringLiteral("%1(select total(Tien_TT) from TblChi where (NgayCT between :d1 and :d2) and ID_ThuChi = %2)")
                    .arg(sums.isEmpty() ? QString() : QStringLiteral(", "))
                    .arg(r);
        params << quarter.d1() << quarter.d2();
    }
    Query q = data_.query(QStringLiteral("select ") + sums, params);
    q.next();
    CostValues v;
    // The single result row is read as seven columns, one per reason, and their sum is CP31.
    for (int i = 0; i < 7; ++i) {
        v.cp[i] = Money::of(q.value(i));
        v.CP31 += v.cp[i];
    }
    return v;
}

Query BookFigures::appendixRows(const Period& quarter)
{
    if (quarter.isYear())
        throw Refusal(BookTexts::phuLucChi());
    const Period q = quarter.asQuarter();
    // Each warehouse values its stock at its own average cost, as the closing does; the
    // appendix adds them up, so that its [15] is what the closing carries into [09].
    const QString perWarehouse = stock::valued(stock::movements(), QStringLiteral("ID_Kho, ProductID"), catalogueName, catalogueUnit);
    const QString perProduct =
        QStringLiteral("select w.ProductID, max(w.Ten) as Ten, max(w.Dvt) as Dvt, total(w.dq) as dq, total(w.dv) as dv, total(w.nq) as nq,\n"
                       "  total(w.nv) as nv, total(w.xq) as xq, total(w.xv) as xv,\n"
                       "  case when count(*) = 1 then max(w.gia) when total(w.dq) + total(w.nq) > 0\n"
                       "    then %2 else max(w.gia) end as gia\n"
                       "from (%1) w group by w.ProductID")
            .arg(perWarehouse, Money::sqlRoundHalfEven(QStringLiteral("((total(w.dv) + total(w.nv)) / (total(w.dq) + total(w.nq)))")));
    return data_.query(stockColumns(perProduct), {q.quarterNumber(), q.yearNumber(), q.d1(), q.d2(), q.d1(), q.d2()});
}

Query BookFigures::stockRows(int kho, const QString& warehouse, const Period& period)
{
    if (period.isYear())
        throw Refusal(BookTexts::tonKhoXem());
    const Period q = period.asQuarter();
    const QString rows = stock::movements(QStringLiteral("and ID_Kho = :K1"), QStringLiteral("and h.ID_Kho = :K2"), QStringLiteral("and i.ID_Kho = :K3"));
    // kho recurs among the values because each warehouse filter and the extra ID_Kho column take
    // it separately.
    return data_.query(stockColumns(stock::valued(rows, QStringLiteral("ID_Kho, ProductID"), catalogueName, catalogueUnit),
                                    QStringLiteral(":W as ID_Kho, :T as TenKHO, ")),
                       {kho, warehouse, q.quarterNumber(), q.yearNumber(), kho, q.d1(), q.d2(), kho, q.d1(), q.d2(), kho});
}
