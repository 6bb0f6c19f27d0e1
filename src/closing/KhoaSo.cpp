#include "KhoaSo.h"
#include "TillLocks.h"
#include "Rules.h"

#include "ClosingTexts.h"
#include "ClosedPeriods.h"
#include "Errors.h"
#include "Formats.h"
#include "Money.h"
#include "Products.h"
#include "StockValuation.h"
#include "Tdata.h"
#include "Transaction.h"

namespace {
// The closed quarter and the one its balances are carried to, as the statements bind them.
struct Quarter {
    int q, n;
    QDateTime d1, d2;
    struct {
        int Quy, Nam, ThangDau;
    } next;
};

Quarter quarterOf(const Period& p)
{
    if (!p.isQuarter())
        throw Refusal(ClosingTexts::quyPhaiTu());
    const Period after = p.next();
    return {p.quarterNumber(), p.yearNumber(), p.d1(), p.d2(), {after.quarterNumber(), after.yearNumber(), after.first().month()}};
}

Quarter quarterOf(int quy, int nam)
{
    if (quy < 1 || quy > 4)
        throw Refusal(ClosingTexts::quyPhaiTu());
    return quarterOf(Period::quarter(nam, quy));
}


}  // namespace

int KhoaSo::lockDocuments(int quy, int nam, int lock)
{
    const Quarter p = quarterOf(quy, nam);
    int rows = 0;
    for (const auto& [table, date] : {std::pair{"TblThu", "NgayCT"}, std::pair{"TblChi", "NgayCT"},
                                      std::pair{"TblPurchase", "PurchaseDate"}, std::pair{"TblDelivery", "InvoiceDate"},
                                      std::pair{"TblReturn", "ReturnDate"}})
        rows += data_
                    .query(QStringLiteral("update   %1\nset  Khoa = :L \nwhere %2 between  :D1 and :D2")
                               .arg(QLatin1String(table), QLatin1String(date)),
                           {lock, p.d1, p.d2})
                    .numRowsAffected();
    return rows;
}

void KhoaSo::CapNhatXNTTrongKy_Kho(int quy, int nam)
{
    const Quarter p = quarterOf(quy, nam);
    // Closing rows of every period go; the declaration appendix rows (ID_Kho 0) stay.
    data_.exec(QStringLiteral("Delete  from TblPhuLucXNT_KT01\nwhere ID_Kho <> 0"));
    // One row per warehouse and product: opening stock, receipts and issues of the quarter
    // (the lines of qryChiTietNhap and qryChiTietDoanhThu, read from their tables).
    // Name and unit come from the catalogue, so that a name typed differently on two
    // documents cannot split a product in two; the documents name a product the
    // catalogue no longer has.
    // The weighted average cost of the quarter is a whole number of đồng. Without stock
    // to average (goods issued without any in hand) the product's purchase price stands in.
    // The name a document gave first (the oldest line), as one row answers on every engine.
    const auto first = [](const char* column, const char* table, const char* key) {
        return QStringLiteral("(select %1 from %2 x where x.ProductID = g.ProductID order by x.%3 limit 1)")
            .arg(QLatin1String(column), QLatin1String(table), QLatin1String(key));
    };
    const QString name = QStringLiteral("coalesce(p.ProductName, %1,\n      %2,\n      %3)")
                             .arg(first("ProductName", "TblPurchaseItem", "PurchaseItemID"), first("ProductName", "TblDeliveryItem", "DeliveryItemID"),
                                  first("ProductName", "TblTonHangBD", "TonHangBDID"));
    const QString unit = QStringLiteral("coalesce(p.UnitName, %1,\n      %2,\n      %3)")
                             .arg(first("UnitName", "TblPurchaseItem", "PurchaseItemID"), first("Dvt", "TblDeliveryItem", "DeliveryItemID"),
                                  first("UnitName", "TblTonHangBD", "TonHangBDID"));
    data_.exec(QStringLiteral(
                   "insert into TblPhuLucXNT_KT01 (Quy, Thang, Nam, LOAIBC, ID_Kho, ProductID, ProductName, Dvt,\n"
                   "  SL_DauKy, Tien_DauKy, SL_NhapKy, Tien_NhapKy, SL_XuatKy, DonGiaBQ_SP, Tien_XuatKy, SL_TonKy, Tien_TonKy)\n"
                   "select :Q, 0, :N, '', v.ID_Kho, v.ProductID, v.Ten, v.Dvt, v.dq, v.dv, v.nq, v.nv, v.xq,\n"
                   "  v.gia, v.xv, v.dq + v.nq - v.xq, v.dv + v.nv - v.xv\n"
                   "from (%1) v where v.ID_Kho <> 0")
                   .arg(stock::valued(stock::movements(), QStringLiteral("ID_Kho, ProductID"), name, unit)),
               {p.q, p.n, p.q, p.n, p.d1, p.d2, p.d1, p.d2});
    data_.exec(QStringLiteral("update   TblTonHangBD\nset Khoa = 1  \nwhere Quy = :Q and Nam = :N"), {p.q, p.n});
    data_.exec(QStringLiteral("Delete from   TblTonHangBD\nwhere Quy = :Q and Nam = :N"), {p.next.Quy, p.next.Nam});
    // A closing quantity of 0 is not carried, whatever its value; a negative one is.
    data_.exec(QStringLiteral(
                   "insert into TblTonHangBD (CategoryID, SubCategoryID, ProductID, ProductName, UnitName, SoluongBD, GiatriBD,\n"
                   "  ID_Kho, Nam, Thang, Quy, Khoa)\n"
                   "select coalesce(p.CategoryID, 0), coalesce(p.SubCategoryID, 0), w.ProductID, w.ProductName, w.Dvt,\n"
                   "  w.SL_TonKy, w.Tien_TonKy, w.ID_Kho, :N2, :M2, :Q2, 1\n"
                   "from TblPhuLucXNT_KT01 w join TblDMKho k on k.ID_Kho = w.ID_Kho\n"
                   "left join TblProduct p on p.ProductID = w.ProductID\n"
                   "where (w.Quy = :Q) and (w.Nam = :N) and w.ID_Kho <> 0 and (w.SL_TonKy <> 0)"),
               {p.next.Nam, p.next.ThangDau, p.next.Quy, p.q, p.n});
}

void KhoaSo::CapNhat_Khoa_QuyNH(int quy, int nam)
{
    const Quarter p = quarterOf(quy, nam);
    // Every account of the catalogue has a row for the quarter, 0 when none was typed.
    const QString sameAccount = QStringLiteral("a.SoTK is b.SoTK and a.TenNH is b.TenNH");
    data_.exec(QStringLiteral("insert into TblTonTKNHBD (ID_TKNganHang, SoTK, TenNH, Quy, Nam)\n"
                              "select a.ID_TKNganHang, a.SoTK, a.TenNH, :Q, :N from TblTKNganHang a\n"
                              "where not exists (select 1 from TblTonTKNHBD b where b.Quy = :Q and b.Nam = :N and %1)")
                   .arg(sameAccount),
               {p.q, p.n, p.q, p.n});
    const QString sum = QStringLiteral("(select total(Tien_TT) from %1 v where (v.NgayCT between :d1 and :d2) and (v.ID_PTTT = ") +
                        QString::number(rules::paidByBank) +
                        QStringLiteral(") and v.SoTK is TblTonTKNHBD.SoTK and v.TenNH is TblTonTKNHBD.TenNH)");
    const QString ofAccount = QStringLiteral("exists (select 1 from TblTKNganHang a where a.SoTK is TblTonTKNHBD.SoTK and "
                                             "a.TenNH is TblTonTKNHBD.TenNH)");
    // An account may have more than one opening row (typed twice in an older version):
    // the movements go on its first row and the carried balance is the sum of all.
    const QString firstRow = QStringLiteral("TonTKNHBDID = (select min(b.TonTKNHBDID) from TblTonTKNHBD b where b.Quy = :Q and "
                                            "b.Nam = :N and b.SoTK is TblTonTKNHBD.SoTK and b.TenNH is TblTonTKNHBD.TenNH)");
    data_.exec(QStringLiteral("update   TblTonTKNHBD\nset Thu = 0, Chi = 0\nwhere Quy = :Q and Nam = :N and %1").arg(ofAccount),
               {p.q, p.n});
    data_.exec(QStringLiteral("update   TblTonTKNHBD\nset Thu = %1, Chi = %2\nwhere Quy = :Q and Nam = :N and %3 and %4")
                   .arg(sum.arg(QStringLiteral("TblThu")), sum.arg(QStringLiteral("TblChi")), ofAccount, firstRow),
               {p.d1, p.d2, p.d1, p.d2, p.q, p.n, p.q, p.n});
    data_.exec(QStringLiteral("update   TblTonTKNHBD\nset SoDuCK_Temp = SoDuBD + Thu - Chi,Khoa = 1\nwhere Quy = :Q and Nam = :N and %1")
                   .arg(ofAccount),
               {p.q, p.n});
    data_.exec(QStringLiteral("Delete from   TblTonTKNHBD\nwhere Quy = :Q and Nam = :N and %1").arg(ofAccount),
               {p.next.Quy, p.next.Nam});
    data_.exec(QStringLiteral("insert into TblTonTKNHBD (ID_TKNganHang, SoTK, TenNH, Quy, Nam, Thang, SoDuBD, Khoa)\n"
                              "select a.ID_TKNganHang, a.SoTK, a.TenNH, :Q2, :N2, :M2,\n"
                              "  (select total(b.SoDuCK_Temp) from TblTonTKNHBD b where b.Quy = :Q and b.Nam = :N and %1), 1\n"
                              "from TblTKNganHang a order by a.ID_TKNganHang")
                   .arg(sameAccount),
               {p.next.Quy, p.next.Nam, p.next.ThangDau, p.q, p.n});
}

void KhoaSo::CapNhat_Khoa_QuyTM(int quy, int nam)
{
    const Quarter p = quarterOf(quy, nam);
    if (!data_.query(QStringLiteral("select * from   TblTienMatBD\nwhere Quy = :Q and Nam = :N "), {p.q, p.n}).next())
        data_.exec(QStringLiteral("insert into TblTienMatBD (Quy, Nam) values (:Q, :N)"), {p.q, p.n});
    const QString sum = QStringLiteral("(select total(Tien_TT) from %1 where (NgayCT between :d1 and :d2)  and (ID_PTTT = ") +
                        QString::number(rules::paidInCash) + QStringLiteral("))");
    // Movements on the quarter's first row; the carried balance sums every row.
    data_.exec(QStringLiteral("update   TblTienMatBD\nset Thu = 0, Chi = 0\nwhere Quy = :Q and Nam = :N"), {p.q, p.n});
    data_.exec(QStringLiteral("update   TblTienMatBD\nset Thu = %1, Chi = %2  \nwhere TienMatBDID = (select min(TienMatBDID) from "
                              "TblTienMatBD where Quy = :Q and Nam = :N)")
                   .arg(sum.arg(QStringLiteral("TblThu")), sum.arg(QStringLiteral("TblChi"))),
               {p.d1, p.d2, p.d1, p.d2, p.q, p.n});
    data_.exec(QStringLiteral("update   TblTienMatBD\nset SoDuCK_Temp = SoDuBD + Thu - Chi,KHOA = 1\nwhere Quy = :Q and Nam = :N"),
               {p.q, p.n});
    data_.exec(QStringLiteral("Delete from   TblTienMatBD\nwhere Quy = :Q and Nam = :N"), {p.next.Quy, p.next.Nam});
    data_.exec(QStringLiteral("insert into TblTienMatBD (Thang, Quy, Nam, SoDuBD, KHOA)\n"
                              "select :M2, :Q2, :N2, total(SoDuCK_Temp), 1 from TblTienMatBD\n"
                              "where Quy = :Q and Nam = :N"),
               {p.next.ThangDau, p.next.Quy, p.next.Nam, p.q, p.n});
}

namespace {
// Debts of customers (TblNoBD) and of suppliers (TblNoNccBD) follow the same rules.
struct DebtSide {
    const char* table;       // TblNoBD / TblNoNccBD
    const char* key;         // its own row id column
    const char* party;       // TblCustomer / TblSupplier
    const char* id;          // CustomerID / SupplierID
    const char* name;        // CustomerName / SupplierName
    const char* documents;   // TblDelivery / TblPurchase: sales to, purchases from the party
    const char* documentDate;
    const char* amount;      // SubTotal / TongGtNhapKho
    const char* vouchers;    // TblThu / TblChi: money from, money to the party
    // Which of them settle a debt: a cost paid to a supplier (LoaiChi 0) was never owed for
    // goods, as the supplier debt report counts it.
    const char* settles;
    int returnKind;  // TblReturn.Kind of the returns that lower the debt
};

// Every party is carried, active or not: inactive only hides a party from the choosers.
// A party may have more than one row in the quarter (typed twice in an older version):
// the movements go on its first row and the carried debt is the sum of all its rows.
KhoaSo::Carried closeDebts(Tdata& data, const DebtSide& s, const Quarter& p)
{
    const QString moves = QStringLiteral("select %1 as ID, total(mua) as mua, total(tra) as tra from (\n"
                                         "  select %1, %2 as mua, 0 as tra from %3 where %4 between :d1 and :d2\n"
                                         "  union all select %1, 0, Tien_TT from %5 where NgayCT between :d1 and :d2%6\n"
                                         "  union all select PartyID, 0, Total from TblReturn where Kind = %7 and ReturnDate between :d1 and :d2)\n"
                                         "group by %1")
                              .arg(QLatin1String(s.id), QLatin1String(s.amount), QLatin1String(s.documents),
                                   QLatin1String(s.documentDate), QLatin1String(s.vouchers), QLatin1String(s.settles))
                              .arg(s.returnKind);
    const QString table = QLatin1String(s.table), id = QLatin1String(s.id), party = QLatin1String(s.party),
                  name = QLatin1String(s.name), key = QLatin1String(s.key);
    const QString known = QStringLiteral("select %1 from %2").arg(id, party);
    data.exec(QStringLiteral("update %1 set MuaTrongKy = 0, TraTrongKy = 0, NoCuoiKy = coalesce(NoBD, 0), KHOA = 1\n"
                             "where Quy = :Q and Nam = :N and %2 in (%3)")
                  .arg(table, id, known),
              {p.q, p.n});
    data.exec(QStringLiteral("update %1 set MuaTrongKy = m.mua, TraTrongKy = m.tra, NoCuoiKy = coalesce(NoBD, 0) + m.mua - m.tra\n"
                             "from (%2) as m\n"
                             "where m.ID = %1.%3 and %1.Quy = :Q and %1.Nam = :N and %1.%3 in (%4)\n"
                             "  and %1.%5 = (select min(b.%5) from %1 b where b.Quy = :Q and b.Nam = :N and b.%3 = %1.%3)")
                  .arg(table, moves, id, known, key),
              {p.d1, p.d2, p.d1, p.d2, p.d1, p.d2, p.q, p.n, p.q, p.n});
    // A party without a row but with movements gets one.
    data.exec(QStringLiteral("with m as (%1)\n"
                             "insert into %2 (%3, %4, Address, Nam, Quy, MuaTrongKy, TraTrongKy, NoCuoiKy, KHOA)\n"
                             "select c.%3, c.%4, c.Address, :N, :Q, m.mua, m.tra, m.mua - m.tra, 1\n"
                             "from %5 c join m on m.ID = c.%3\n"
                             "where (m.mua <> 0 or m.tra <> 0)\n"
                             "  and not exists (select 1 from %2 b where b.Quy = :Q and b.Nam = :N and b.%3 = c.%3)\n"
                             "order by c.%4")
                  .arg(moves, table, id, name, party),
              {p.d1, p.d2, p.d1, p.d2, p.d1, p.d2, p.n, p.q, p.q, p.n});
    // Carry each party that has a row; a second closing replaces what the first wrote.
    const QString carried = QStringLiteral("select c.%1 from %2 c where exists (select 1 from %3 b where "
                                           "b.Quy = :Q and b.Nam = :N and b.%1 = c.%1)")
                                .arg(id, party, table);
    data.exec(QStringLiteral("delete from %1 where Quy = :Q2 and Nam = :N2 and %2 in (%3)").arg(table, id, carried),
              {p.next.Quy, p.next.Nam, p.q, p.n});
    KhoaSo::Carried c;
    c.parties = data
        .query(QStringLiteral("insert into %1 (%2, %3, Address, Nam, Quy, NoBD, KHOA)\n"
                              "select c.%2, c.%3, c.Address, :N2, :Q2,\n"
                              "  (select total(b.NoCuoiKy) from %1 b where b.Quy = :Q and b.Nam = :N and b.%2 = c.%2), 1\n"
                              "from %4 c where c.%2 in (%5) order by c.%3")
                   .arg(table, id, name, party, carried),
               {p.next.Nam, p.next.Quy, p.q, p.n, p.q, p.n})
        .numRowsAffected();
    c.inactive = data.scalar(QStringLiteral("select count(*) from %1 c where c.Active = 0 and c.%2 in (%3)").arg(party, id, carried),
                             {p.q, p.n})
                     .toInt();
    return c;
}
}  // namespace

KhoaSo::Carried KhoaSo::CapNhat_Khoa_NoKH(int quy, int nam)
{
    return closeDebts(data_, {"TblNoBD", "NoBDID", "TblCustomer", "CustomerID", "CustomerName", "TblDelivery", "InvoiceDate", "SubTotal", "TblThu", "", 1},
                      quarterOf(quy, nam));
}

KhoaSo::Carried KhoaSo::CapNhat_Khoa_NoNCC(int quy, int nam)
{
    return closeDebts(data_, {"TblNoNccBD", "NoNccBDID", "TblSupplier", "SupplierID", "SupplierName", "TblPurchase", "PurchaseDate",
                       "TongGtNhapKho", "TblChi", " and LoaiChi = 1", 2},
                      quarterOf(quy, nam));
}

QString KhoaSo::listSql() { return QStringLiteral("select Quy, Nam, DaKhoa, NgayKhoa from TblKhoaso order by KhoasoID"); }

QString KhoaSo::negativeStockText(const QList<NegativeStock>& rows, int shown)
{
    QString text;
    for (const NegativeStock& r : rows.mid(0, shown))
        text += ClosingTexts::dongTonAm().arg(r.product, r.warehouse, fmt::number(r.qty)) + u'\n';
    if (rows.size() > shown)
        text += ClosingTexts::vaDongKhac().arg(rows.size() - shown);
    return text;
}

KhoaSo::Summary KhoaSo::close(const Period& quarter, const QDate& today, const MayCarryNegative& mayCarryNegative)
{
    const Quarter p = quarterOf(quarter);
    const int quy = p.q, nam = p.n;
    Summary s;
    // The check and the writes share one write transaction: a second closing waits for
    // this one and then finds the quarter closed.
    Transaction t(data_);
    // On a server: no till writes in the quarter, none holds one of its documents open.
    tills::takeQuarter(data_, quy, nam);
    if (ClosedPeriods(data_).isClosed(Period::quarter(nam, quy)))
        throw Refusal(alreadyClosed());
    s.documentsLocked = lockDocuments(quy, nam, 1);
    CapNhatXNTTrongKy_Kho(quy, nam);
    // What the valuation just carried below zero, read from its own rows.
    Query negative = data_.query(QStringLiteral("select k.TenKho, coalesce(pr.ProductName, '#' || b.ProductID), b.SoluongBD from TblTonHangBD b\n"
                                                "join TblDMKho k on k.ID_Kho = b.ID_Kho left join TblProduct pr on pr.ProductID = b.ProductID\n"
                                                "where b.Quy = :Q and b.Nam = :N and b.SoluongBD < 0 and %1\n"
                                                "order by k.TenKho, 2")
                                     .arg(Products::isGoods(QStringLiteral("pr"))),
                                 {p.next.Quy, p.next.Nam});
    while (negative.next())
        s.negative.append({negative.value(0).toString(), negative.value(1).toString(), negative.value(2).toDouble()});
    if (!s.negative.isEmpty() && mayCarryNegative && !mayCarryNegative(s.negative)) {
        s.declined = true;  // the transaction, not committed, takes every write back
        s.documentsLocked = 0;
        return s;
    }
    CapNhat_Khoa_QuyNH(quy, nam);
    CapNhat_Khoa_QuyTM(quy, nam);
    const Carried customers = CapNhat_Khoa_NoKH(quy, nam);
    const Carried suppliers = CapNhat_Khoa_NoNCC(quy, nam);
    s.customersCarried = customers.parties;
    s.suppliersCarried = suppliers.parties;
    s.inactiveCarried = customers.inactive + suppliers.inactive;
    s.payrollLocked = data_.query(QStringLiteral("update   TblTienLuongThang\nset  Khoa = 1 \nwhere Quy = :Q and Nam = :N"),
                                  {quy, nam})
                          .numRowsAffected();
    // The tax typed as owed at the quarter's start stands as closed with it.
    data_.exec(QStringLiteral("update TblThueBD set KHOA = 1 where Quy = :Q and Nam = :N"), {quy, nam});
    data_.exec(QStringLiteral("insert into TblKhoaso (Quy, Nam, DaKhoa, NgayKhoa) values (:Q, :N, 1, :D)"), {quy, nam, today});
    t.commit();

    s.stockRows = data_.scalar(QStringLiteral("select count(*) from TblPhuLucXNT_KT01 where Quy = :Q and Nam = :N and ID_Kho <> 0"),
                               {quy, nam})
                      .toInt();
    s.stockCarried =
        data_.scalar(QStringLiteral("select count(*) from TblTonHangBD where Quy = :Q and Nam = :N"), {p.next.Quy, p.next.Nam}).toInt();
    s.cash = Money::of(data_.scalar(QStringLiteral("select SoDuBD from TblTienMatBD where Quy = :Q and Nam = :N"), {p.next.Quy, p.next.Nam}));
    Query banks = data_.query(QStringLiteral("select SoTK, TenNH, SoDuBD from TblTonTKNHBD where Quy = :Q and Nam = :N "
                                             "order by ID_TKNganHang"),
                              {p.next.Quy, p.next.Nam});
    while (banks.next())
        s.banks.append({banks.value(0).toString(), banks.value(1).toString(), Money::of(banks.value(2))});
    return s;
}

int KhoaSo::reopen(const Period& quarter)
{
    const Quarter p = quarterOf(quarter);
    const int quy = p.q, nam = p.n;
    Transaction t(data_);
    if (data_.query(QStringLiteral("select * from TblKhoaso\nwhere ((Quy > :Q and Nam = :N) or ( Nam > :N2)) and DaKhoa = 1 "),
                    {quy, nam, nam})
            .next())
        throw Refusal(laterClosed());
    if (!data_.query(QStringLiteral("select * from TblKhoaso where Quy = :Q and Nam = :N"), {quy, nam}).next())
        throw Refusal(ClosingTexts::quyNamChua().arg(quy).arg(nam));
    data_.exec(QStringLiteral("delete from TblKhoaso where Quy = :Q and Nam = :N"), {quy, nam});
    int rows = lockDocuments(quy, nam, 0);
    for (const auto& [table, lock] : {std::pair{"TblTonHangBD", "Khoa"}, std::pair{"TblTonTKNHBD", "Khoa"},
                                      std::pair{"TblTienMatBD", "KHOA"}, std::pair{"TblNoBD", "KHOA"}, std::pair{"TblThueBD", "KHOA"},
                                      std::pair{"TblNoNccBD", "KHOA"}, std::pair{"TblTienLuongThang", "Khoa"}})
        rows += data_
                    .query(QStringLiteral("update   %1\nset %2 = 0\nwhere Quy = :Q and Nam = :N").arg(QLatin1String(table), QLatin1String(lock)),
                           {p.q, p.n})
                    .numRowsAffected();
    t.commit();
    return rows;
}
