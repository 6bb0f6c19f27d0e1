#include "DebtReports.h"

#include "BookTexts.h"

#include "CommonTexts.h"
#include "Formats.h"
#include "Query.h"
#include "Report.h"
#include "Tdata.h"

namespace {
struct Side {
    const char* openingTable;  // TblNoBD / TblNoNccBD
    const char* partyTable;
    const char* idColumn;
    const char* nameColumn;
    const char* docTable, *docDate, *docAmount, *docDataset;
    const char* moneyTable, *moneyDataset, *moneyFilter;
    const char* nameVar, *addressVar, *closingVar, *templ;
    // The report of all parties counts what the closing carries: rows of known parties only.
    const char* allParties;
    int returnKind;  // the returns that lower the debt: a customer's goods back, goods back to a supplier
    const char* partyColumn;  // the money table's party name column
    const char* docKey;       // orders a day's documents as they were entered
};

const Side customerSide{"TblNoBD", "TblCustomer", "CustomerID", "CustomerName", "TblDelivery", "InvoiceDate", "SubTotal", "frxDB_Xuat",
                        "TblThu", "frxThu", "", "TENKH", "DIACHIKH", "NOKHRCK", "NoKhachHang",
                        " and (CustomerID in (select CustomerID from TblCustomer))", 1, "CustomerName", "DeliveryID"};
const Side supplierSide{"TblNoNccBD", "TblSupplier", "SupplierID", "SupplierName", "TblPurchase", "PurchaseDate", "TongGtNhapKho",
                        "frxDB_Nhap", "TblChi", "frxChi", " and (LoaiChi = 1)", "TENNCC", "DIACHINCC", "NONCCRCK", "NoNhaCungCap",
                        " and (SupplierID in (select SupplierID from TblSupplier))", 2, "SupplierName", "PurchaseID"};

DebtReports::Result run(Tdata& data, rpt::Report& report, const Period& chosen, int id, const Side& s)
{
    DebtReports::Result r;
    r.period = chosen.asQuarter();
    const Period& p = r.period;
    // The opening rows are kept by quarter: a year opens with its first quarter's.
    const Period opens = p.quarters().first();
    const bool one = id > 0;
    const QString party = one ? QStringLiteral(" and (%1 = :ID)").arg(QLatin1String(s.idColumn)) : QString();
    QVariantList byParty;
    if (one)
        byParty << id;

    // All customers: what the closing carries, so the report's closing debt is the sum of
    // the debts carried into the next quarter. A walk-in sale (no customer) is no receivable;
    // a receipt from a customer counts whether or not they bought this quarter. A payment that
    // names no supplier (tax, wages) settles no supplier's debt.
    const QString known = one ? QString() : QLatin1String(s.allParties);
    r.opening = Money::of(data.scalar(QStringLiteral("select total(NoBD) from %1\nwhere  Quy = :Q and Nam = :N%2%3")
                                .arg(QLatin1String(s.openingTable), party, known),
                            QVariantList{opens.quarterNumber(), opens.yearNumber()} + byParty));
    const QString docWhere = QStringLiteral("where (%1 between :d1 and :d2)%2%3").arg(QLatin1String(s.docDate), party, known);
    const QVariantList docParams = QVariantList{p.d1(), p.d2()} + byParty;
    r.raised = Money::of(
        data.scalar(QStringLiteral("select total(%1) from %2 ").arg(QLatin1String(s.docAmount), QLatin1String(s.docTable)) + docWhere, docParams));
    const QString moneyWhere = QStringLiteral("where (NgayCT between :d1 and :d2)%1%2%3").arg(party, QLatin1String(s.moneyFilter), known);
    // The money and the returns that lower the debt, as one list.
    const QString returnsWhere = QStringLiteral("where Kind = %1 and (ReturnDate between :d1 and :d2)%2%3")
                                     .arg(s.returnKind)
                                     .arg(one ? QStringLiteral(" and (PartyID = :ID)") : QString(),
                                          one ? QString()
                                              : QStringLiteral(" and (PartyID in (select %1 from %2))").arg(QLatin1String(s.idColumn), QLatin1String(s.partyTable)));
    const QString lowering = QStringLiteral("select NgayCT, SOCT, Lydo, %1, Tien_TT from %2 %3\n"
                                            "union all select ReturnDate, ReturnNo, %4 || ' (' || coalesce(OriginalNo, '') || ')', PartyName, Total "
                                            "from TblReturn %5")
                                 .arg(QLatin1String(s.partyColumn), QLatin1String(s.moneyTable), moneyWhere,
                                      Query::literal(s.returnKind == 1 ? CommonTexts::hangBanBiTraLai() : CommonTexts::traLaiNguoiBan()), returnsWhere);
    const QVariantList moneyParams = QVariantList{p.d1(), p.d2()} + byParty + QVariantList{p.d1(), p.d2()} + byParty;
    r.lowered = Money::of(data.scalar(QStringLiteral("select total(Tien_TT) from (%1)").arg(lowering), moneyParams));
    r.closing = r.opening + r.raised - r.lowered;

    report.loadTemplate(QLatin1String(s.templ) + (one ? QStringLiteral(".krp") : QStringLiteral("_All.krp")));
    report.addSettings(data);
    report.addDataset({QStringLiteral("frxDB"),
                       {QStringLiteral("NoBD"), QStringLiteral("TangTrongKy"), QStringLiteral("GiamTrongKy"), QStringLiteral("NoCuoiKy")},
                       {{r.opening.toVariant(), r.raised.toVariant(), r.lowered.toVariant(), r.closing.toVariant()}}});
    Query docs = data.query(QStringLiteral("select * from %1 ").arg(QLatin1String(s.docTable)) + docWhere +
                                QStringLiteral(" order by %1, %2").arg(QLatin1String(s.docDate), QLatin1String(s.docKey)),
                            docParams);
    report.addDataset(QLatin1String(s.docDataset), docs);
    Query money = data.query(QStringLiteral("select * from (%1) order by NgayCT, SOCT").arg(lowering), moneyParams);
    report.addDataset(QLatin1String(s.moneyDataset), money);

    QString name, address;
    if (one) {
        Query q = data.query(QStringLiteral("select %1, Address from %2 where %3 = :ID")
                                 .arg(QLatin1String(s.nameColumn), QLatin1String(s.partyTable), QLatin1String(s.idColumn)),
                             {id});
        if (q.next()) {
            name = q.value(0).toString();
            address = q.value(1).toString();
        }
    }
    report.setVariable(QLatin1String(s.nameVar), name);
    report.setVariable(QLatin1String(s.addressVar), address);
    report.setVariable(QStringLiteral("NOKHRCK"), r.closing.toString());
    report.setVariable(QStringLiteral("NONCCRCK"), r.closing.toString());
    return r;
}
}  // namespace

namespace {
DebtReports::Result balanceRows(Tdata& data, const Period& chosen, const Side& s, rpt::Dataset& ds)
{
    DebtReports::Result r;
    r.period = chosen.asQuarter();
    const Period& p = r.period;
    const Period opens = p.quarters().first();
    // The same figures as the report of all parties, partner by partner.
    const QString sql = QStringLiteral(
        "with o as (select %3 as id, cast(round(total(NoBD)) as integer) as v from %1 where Quy = :Q and Nam = :N group by %3),\n"
        "  d as (select %3 as id, cast(round(total(%5)) as integer) as v from %4 where %6 between :d1 and :d2 group by %3),\n"
        "  m as (select id, cast(round(total(v)) as integer) as v from (\n"
        "    select %3 as id, Tien_TT as v from %7 where (NgayCT between :d3 and :d4)%8\n"
        "    union all select PartyID, Total from TblReturn where Kind = %9 and (ReturnDate between :d5 and :d6)) group by id)\n"
        "select p.%3 as ID, p.%10 as Ten, p.Address as DiaChi, coalesce(o.v, 0) as NoBD, coalesce(d.v, 0) as TangTrongKy, coalesce(m.v, 0) as GiamTrongKy,\n"
        "  coalesce(o.v, 0) + coalesce(d.v, 0) - coalesce(m.v, 0) as NoCuoiKy\n"
        "from %2 p left join o on o.id = p.%3 left join d on d.id = p.%3 left join m on m.id = p.%3\n"
        "where coalesce(o.v, 0) <> 0 or coalesce(d.v, 0) <> 0 or coalesce(m.v, 0) <> 0\n"
        "order by p.%10 collate VI, p.%3")
                            .arg(QLatin1String(s.openingTable), QLatin1String(s.partyTable), QLatin1String(s.idColumn),
                                 QLatin1String(s.docTable), QLatin1String(s.docAmount), QLatin1String(s.docDate),
                                 QLatin1String(s.moneyTable), QLatin1String(s.moneyFilter))
                            .arg(s.returnKind)
                            .arg(QLatin1String(s.nameColumn));
    Query q = data.query(sql, {opens.quarterNumber(), opens.yearNumber(), p.d1(), p.d2(), p.d1(), p.d2(), p.d1(), p.d2()});
    ds = rpt::Dataset::of(QStringLiteral("frxDB"), q);
    for (const QVariantList& row : ds.rows) {
        r.opening += Money::of(row.value(ds.column(QStringLiteral("NoBD"))));
        r.raised += Money::of(row.value(ds.column(QStringLiteral("TangTrongKy"))));
        r.lowered += Money::of(row.value(ds.column(QStringLiteral("GiamTrongKy"))));
    }
    r.closing = r.opening + r.raised - r.lowered;
    return r;
}

DebtReports::Result balances(Tdata& data, rpt::Report& report, const Period& chosen, const Side& s)
{
    rpt::Dataset ds;
    const DebtReports::Result r = balanceRows(data, chosen, s, ds);
    report.loadTemplate(QStringLiteral("BangCongNo.krp"));
    report.addSettings(data);
    report.addDataset(std::move(ds));
    const bool customers = s.returnKind == 1;
    report.setVariable(QStringLiteral("TIEUDE"), customers ? BookTexts::bangCongNoPhaiThu() : BookTexts::bangCongNoPhaiTra());
    report.setVariable(QStringLiteral("DOITAC"), customers ? BookTexts::khachHang() : CommonTexts::nhaCungCap());
    report.setVariable(QStringLiteral("TANG"), customers ? BookTexts::banTrongKy() : BookTexts::muaTrongKy());
    report.setVariable(QStringLiteral("GIAM"), customers ? BookTexts::daThuTraLai() : BookTexts::daTraTraLai());
    return r;
}
}  // namespace

DebtReports::Result DebtReports::partyBalances(const Period& chosen, bool customers, rpt::Dataset& rows)
{
    return balanceRows(data_, chosen, customers ? customerSide : supplierSide, rows);
}

QDate DebtReports::oldestUnpaid(const Period& chosen, bool customers, int id, Money owed)
{
    // Payments settle the oldest documents first: what is owed is the newest documents'
    // amounts, and the oldest of those is how long the debt has run. What they do not cover
    // is the opening balance, of the first day of the report's first quarter.
    const Side& s = customers ? customerSide : supplierSide;
    const Period p = chosen.asQuarter();
    const QDate opening = p.quarters().first().first();
    Query q = data_.query(QStringLiteral("select %2, %3 from %1 where %4 = :I and %2 <= :D order by %2 desc, %5 desc")
                              .arg(QLatin1String(s.docTable), QLatin1String(s.docDate), QLatin1String(s.docAmount), QLatin1String(s.idColumn),
                                   QLatin1String(s.docKey)),
                          {id, p.d2()});
    Money covered;
    QDate oldest = opening;
    while (covered < owed && q.next()) {
        covered += Money::of(q.value(1));
        oldest = fmt::dateFromDb(q.value(0));
    }
    return covered < owed ? std::min(oldest, opening) : oldest;
}

DebtReports::Result DebtReports::customerBalances(rpt::Report& report, const Period& chosen)
{
    return balances(data_, report, chosen, customerSide);
}

DebtReports::Result DebtReports::supplierBalances(rpt::Report& report, const Period& chosen)
{
    return balances(data_, report, chosen, supplierSide);
}

DebtReports::Result DebtReports::customers(rpt::Report& report, const Period& chosen, int customerId)
{
    return run(data_, report, chosen, customerId, customerSide);
}

DebtReports::Result DebtReports::suppliers(rpt::Report& report, const Period& chosen, int supplierId)
{
    return run(data_, report, chosen, supplierId, supplierSide);
}
