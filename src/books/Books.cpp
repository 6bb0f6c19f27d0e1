#include "Books.h"
#include "CommonTexts.h"
#include "Rules.h"

#include "BookTexts.h"
#include "DebtReports.h"
#include "DetailBooks.h"
#include "Errors.h"
#include "Formats.h"
#include "Report.h"
#include "Tdata.h"

namespace {
// The debt reports name their own template (one partner or all).
const char* const templates[] = {"SoDoanhThu.krp", "SoNhapKho.krp", "SoChiPhi.krp", "SoTienMat.krp", "SoTKNganHang.krp",
                                 "HangTonKho.krp", "Customer.krp", "Supplier.krp", "", "", "BaoCaoThue_01CNKD.krp", "Phuluc_KT_01.krp",
                                 "SoChiTietHangHoa.krp", "SoNghiaVuThue.krp", "SoTienLuong.krp"};
const char* const names[] = {"revenue", "received", "costs", "cash", "bank", "stock", "customers", "suppliers", "debt-customers", "debt-suppliers",
                             "declaration", "appendix", "goods-book", "tax-obligations", "payroll-book"};

}  // namespace

const QStringList& Books::businessLines()
{
    static const QStringList lines{BookTexts::nganhPhanPhoi(), BookTexts::nganhDichVu(), BookTexts::nganhSanXuat(),
                                   BookTexts::nganhKhac()};
    return lines;
}

namespace {
const QStringList& indicatorCodes()
{
    static const QStringList codes = [] {
        // data: the declaration's box codes
        QStringList c = QStringList{"01", "01a", "01b", "01c", "01d", "02", "03", "04", "05", "06", "07", "08", "08a", "09", "09a", "10",
                                    "11", "12", "12a", "12b", "12c", "12d", "12đ", "12e", "13", "13a", "13b", "13c", "13d", "14",
                                    "15", "16", "17", "18", "18a", "18b", "18c", "18c.1", "18c.2", "18d", "18d.1", "18d.2", "18đ",
                                    "18đ.1", "18đ.2", "18e", "18e.1", "18e.2", "18f", "18f.1", "18f.2", "18g", "18g.1", "18g.2",
                                    "18g.3", "18g.4", "18h", "18h.1", "18h.2", "18h.3", "18h.4", "18i", "18i.1", "18i.2", "18k"};
        for (int i = 19; i <= 36; ++i)
            c << QString::number(i);
        return c;
    }();
    return codes;
}
}  // namespace

std::optional<Books::Book> Books::byName(const QString& name)
{
    for (int i = 0; i < int(std::size(names)); ++i)
        if (name == QLatin1String(names[i]))
            return Book(i);
    return std::nullopt;
}

namespace {
// "SoDoanhThu_Quy2_2025": the book and the period it prints.
QString fileTitle(const rpt::Report& report, const ReportPeriod& period)
{
    const QString kind = period.kind();
    const QString when = kind == QLatin1String("THANG") ? QStringLiteral("Thang%1_%2").arg(period.month()).arg(period.year)
                         : kind == QLatin1String("QUY") ? QStringLiteral("Quy%1_%2").arg(period.quarter()).arg(period.year)
                                                         : QStringLiteral("Nam%1").arg(period.year);
    return report.fileTitle() + u'_' + when;
}
}  // namespace

int Books::warehouseId(const Choice& choice)
{
    if (choice.warehouseId != 0)
        return choice.warehouseId;
    if (const int id = data_.TenKhoRaID_KHO(choice.warehouse))
        return id;
    throw Refusal(CommonTexts::khongCoKho().arg(choice.warehouse.trimmed()));
}

ReportPeriod Books::fill(rpt::Report& report, Book book, const Choice& choice)
{
    ReportPeriod period = byQuarter(book) ? choice.period.asQuarter() : choice.period;
    if (book == Book::DebtCustomers || book == Book::DebtSuppliers) {
        setVariables(report, period, choice);
        DebtReports debts(data_);
        const ReportPeriod printed = (book == Book::DebtCustomers ? debts.customers(report, choice.period, choice.partnerId)
                                                                  : debts.suppliers(report, choice.period, choice.partnerId))
                                         .period;
        report.setFileTitle(fileTitle(report, printed));
        return printed;
    }
    report.loadTemplate(QLatin1String(templates[int(book)]));
    report.addSettings(data_);
    DeclarationValues declared;
    CostValues costs;
    switch (book) {
    case Book::Revenue: {
        Query q = data_.query(QStringLiteral("select * from qryChiTietDoanhThu\nwhere  (InvoiceDate between :d1 and :d2) and (GhiNhanDoanhThu = 1) "
                                             "and (ID_Kho = :K) and (MaDMNN = :NN) and InvoiceType = :S\n"
                                             "order by InvoiceDate, InvoiceNo, DeliveryItemID"),
                              {period.d1(), period.d2(), warehouseId(choice), choice.businessLine, rules::saleInvoice});
        report.addDataset(QStringLiteral("frxDB"), q);
        break;
    }
    case Book::Received: {
        Query q = data_.query(QStringLiteral("select * from qryChiTietNhap\nwhere  (PurchaseDate between :d1 and :d2)  and (ID_Kho = :K) "
                                             "and (MaDMNN = :NN)\norder by PurchaseDate, PONo, PurchaseItemID"),
                              {period.d1(), period.d2(), warehouseId(choice), choice.businessLine});
        report.addDataset(QStringLiteral("frxDB"), q);
        break;
    }
    case Book::Costs: {
        // One column per cost indicator (reasons 1 to 7). Payments that are not costs (a
        // supplier's debt, goods bought, tax) are not rows of the cost book, so "Tổng số tiền"
        // is the sum of the cost columns on every row and in the total.
        QString columns;
        for (int r = rules::firstCostReason; r <= rules::lastCostReason; ++r)
            columns += QStringLiteral(", case when c.ID_ThuChi = %1 then c.Tien_TT end as CP%1").arg(r);
        Query q = data_.query(QStringLiteral("select c.*, r.TenThuChi%1 from TblChi c left join TblThuChi r on r.ID_ThuChi = c.ID_ThuChi\n"
                                             "where  c.NgayCT between :d1 and :d2 and c.ID_ThuChi between :R1 and :R2\n"
                                             "order by c.NgayCT, c.SOCT")
                                  .arg(columns),
                              {period.d1(), period.d2(), rules::firstCostReason, rules::lastCostReason});
        report.addDataset(QStringLiteral("frxDB"), q);
        break;
    }
    case Book::Cash:
    case Book::Bank:
        moneyBook(report, period, book == Book::Bank, choice);
        break;
    case Book::Stock: {
        data_.exec(QStringLiteral("Delete from TblTonKho"));
        if (choice.warehouse.trimmed().isEmpty())
            throw Refusal(BookTexts::chuaKhaiBao());
        period = ReportTables(data_).CapNhatTonkho(warehouseId(choice), choice.warehouse, period);
        Query q = data_.query(QStringLiteral("select * from TblTonKho\nwhere ID_Kho = :K\norder by ProductName collate VI"),
                              {warehouseId(choice)});
        report.addDataset(QStringLiteral("frxDB"), q);
        break;
    }
    case Book::Customers: {
        Query q = data_.query(QStringLiteral("select * from TblCustomer\norder by CustomerName collate VI"));
        report.addDataset(QStringLiteral("frxDB"), q);
        break;
    }
    case Book::Suppliers: {
        Query q = data_.query(QStringLiteral("select * from TblSupplier\norder by SupplierName collate VI"));
        report.addDataset(QStringLiteral("frxDB"), q);
        break;
    }
    case Book::Goods: {
        Query q = DetailBooks(data_).goods(period, warehouseId(choice));
        report.addDataset(QStringLiteral("frxDB"), q);
        break;
    }
    case Book::TaxObligations: {
        rpt::Dataset ds = DetailBooks(data_).taxObligations(period);
        ds.name = QStringLiteral("frxDB");
        report.addDataset(std::move(ds));
        break;
    }
    case Book::PayrollBook: {
        Query q = DetailBooks(data_).payroll(period);
        report.addDataset(QStringLiteral("frxDB"), q);
        break;
    }
    case Book::DebtCustomers:
    case Book::DebtSuppliers:
        break;
    case Book::Declaration: {
        // Computed afresh at every print; "Cả năm" counts the whole year.
        ReportTables tables(data_);
        if (period.kind() == QLatin1String("NAM"))
            tables.TinhDTvaThue_Nam(period.year);
        else
            tables.TinhDTvaThue_Quy(period);
        declared = tables.GanGTriVaoBien(period);
        Query q = period.kind() == QLatin1String("NAM")
                      ? data_.query(QStringLiteral("select * from TblKHTHUE_A\nwhere Nam = :N and Quy = 0 and Thang = 0 order by MaDMNN"), {period.year})
                      : data_.query(QStringLiteral("select * from TblKHTHUE_A\nwhere  Quy = :T and Nam = :N order by MaDMNN"),
                                    {period.quarter(), period.year});
        report.addDataset(QStringLiteral("frxDB"), q);
        break;
    }
    case Book::Appendix: {
        ReportTables tables(data_);
        tables.CapNhatXNTTrongKy(period);  // refuses the whole year first
        tables.TinhChiPhi_Quy(period);
        costs = tables.GanChiPhiVaoBien(period);
        Query q = tables.appendixRows(period);
        report.addDataset(QStringLiteral("frxDB"), q);
        break;
    }
    }
    setVariables(report, period, choice, declared, costs);
    report.setFileTitle(fileTitle(report, period));
    return period;
}

void Books::moneyBook(rpt::Report& report, const ReportPeriod& period, bool bank, const Choice& choice)
{
    // A year's book opens with the first quarter's balance.
    const int quy = period.kind() == QLatin1String("NAM") ? 1 : period.quarter();
    const QString account = bank ? QStringLiteral(" and (SoTK = :STK) and (TenNH = :TNH)") : QString();
    // An account given by its number alone takes the bank of the catalogue.
    const QString tenNH = bank && choice.tenNH.isEmpty()
                              ? data_.scalar(QStringLiteral("select TenNH from TblTKNganHang\nwhere SoTK = :TK"), {choice.soTK}).toString()
                              : choice.tenNH;
    QVariantList range{period.d1(), period.d2()};
    if (bank)
        range << choice.soTK << tenNH;
    const QString opening = bank ? QStringLiteral("select * from TblTonTKNHBD\nwhere  Quy = :Q and Nam = :N and SoTK = :STK and TenNH = :TNH")
                                 : QStringLiteral("select * from TblTienMatBD\nwhere  Quy = :Q and Nam = :N");
    QVariantList openingParams{quy, period.year};
    if (bank)
        openingParams << choice.soTK << tenNH;
    Query first = data_.query(opening + QStringLiteral(" order by 1 limit 1"), openingParams);
    if (!first.next())
        throw Refusal(bank ? BookTexts::chuaCoSoDuTaiKhoan()
                           : BookTexts::chuaCoSoDuTienMat());
    const QString where =
        QStringLiteral("where (NgayCT between :d1 and :d2)  and (ID_PTTT = %1)%2").arg(bank ? rules::paidByBank : rules::paidInCash).arg(account);
    const double thu = data_.scalar(QStringLiteral("select total(Tien_TT) from TblThu ") + where, range).toDouble();
    const double chi = data_.scalar(QStringLiteral("select total(Tien_TT) from TblChi ") + where, range).toDouble();
    // The opening row prints the period's closing balance too.
    data_.exec(QStringLiteral("update %1 set SoDuCK_Temp = SoDuBD + :T - :C where rowid = :R")
                   .arg(bank ? QStringLiteral("TblTonTKNHBD") : QStringLiteral("TblTienMatBD")),
               {thu, chi, first.value(0)});
    Query head = data_.query(opening + QStringLiteral(" order by 1 limit 1"), openingParams);
    report.addDataset(QStringLiteral("frxDB"), head);
    Query receipts = data_.query(QStringLiteral("select * from TblThu ") + where + QStringLiteral(" order by NgayCT, SOCT"), range);
    report.addDataset(QStringLiteral("frxThu"), receipts);
    Query payments = data_.query(QStringLiteral("select * from TblChi ") + where + QStringLiteral(" order by NgayCT, SOCT"), range);
    report.addDataset(QStringLiteral("frxChi"), payments);
    // The book itself: the opening balance as its first row, then receipts and payments in
    // date order with the running balance (the document's date is also its date of entry).
    Query ledger = data_.query(QStringLiteral("select m.*, m.NgayCT as NgayChungTu, :B + sum(m.Thu - m.Chi) over (order by m.kind >= 0, "
                                              "m.NgayCT, m.kind, m.SOCT rows unbounded preceding) as Ton from (\n"
                                              "  select null as NgayCT, null as SoThu, null as SoChi, null as SOCT, %2 as DienGiai, 0 as Thu, "
                                              "0 as Chi, -1 as kind\n"
                                              "  union all\n"
                                              "  select NgayCT, SOCT, null, SOCT, Lydo || coalesce(' - ' || nullif(CustomerName, ''), ''), Tien_TT, "
                                              "0, 0 from TblThu %1\n"
                                              "  union all\n"
                                              "  select NgayCT, null, SOCT, SOCT, Lydo || coalesce(' - ' || nullif(SupplierName, ''), ''), 0, Tien_TT, 1 from TblChi %1) m\n"
                                              "order by m.kind >= 0, m.NgayCT, m.kind, m.SOCT")
                                   .arg(where, Query::literal(BookTexts::soDuDau())),
                               QVariantList{first.value(QStringLiteral("SoDuBD"))} + range + range);
    report.addDataset(QStringLiteral("frxSoQuy"), ledger);
}

QString Books::oldFormNote(const ReportPeriod& period)
{
    if (period.year < 2026)
        return {};
    return BookTexts::tuNam2026();
}

void Books::setVariables(rpt::Report& report, const ReportPeriod& period, const Choice& choice, const DeclarationValues& v,
                         const CostValues& c)
{
    report.setVariable(QStringLiteral("d1"), fmt::date(period.first()));
    report.setVariable(QStringLiteral("d2"), fmt::date(period.last()));
    report.setVariable(QStringLiteral("N"), businessLines().value(choice.businessLine - 1));
    report.setVariable(QStringLiteral("K"), choice.warehouse);
    const bool quarter = period.kind() == QLatin1String("QUY");
    report.setVariable(QStringLiteral("QUY"), quarter ? QString::number(period.quarter()) : QStringLiteral("..."));
    report.setVariable(QStringLiteral("NAM"), quarter ? QString::number(period.year) : QStringLiteral("....."));
    report.setVariable(QStringLiteral("TUTHANG"), quarter ? QString::number(period.first().month()) : QStringLiteral("..."));
    report.setVariable(QStringLiteral("DENTHANG"), quarter ? QString::number(period.last().month()) : QStringLiteral("..."));
    const bool month = period.kind() == QLatin1String("THANG");
    report.setVariable(QStringLiteral("THANG"), month ? QString::number(period.month()) : QStringLiteral("..."));
    report.setVariable(QStringLiteral("THANGNAM"), month ? QString::number(period.year) : QStringLiteral("....."));
    report.setVariable(QStringLiteral("KYNAM"), period.kind() == QLatin1String("NAM") ? QString::number(period.year) : QStringLiteral("....."));
    report.setVariable(QStringLiteral("GHICHU_MAU"), oldFormNote(period));
    // The tax agent of the settings, or the form's dotted lines when there is none.
    const QSqlRecord s = data_.settings();
    auto orDots = [&](const char* field, const QString& dots) {
        const QString v = s.value(QLatin1String(field)).toString().trimmed();
        return v.isEmpty() ? dots : v;
    };
    report.setVariable(QStringLiteral("TENDLT"), orDots("TenDLThue", "................................"));
    report.setVariable(QStringLiteral("MSTDLT"), orDots("MSTDLTHUE", "...................."));
    report.setVariable(QStringLiteral("HDDLT"), orDots("SoHDDLT", BookTexts::soNgayHopDongDaiLy()));
    report.setVariable(QStringLiteral("DITHUE"), data_.settings().value(QStringLiteral("ThueMB")).toInt() ? BookTexts::checkedBox() : BookTexts::emptyBox());
    for (const QString& code : indicatorCodes())
        report.setVariable(code, QStringLiteral("[%1]").arg(code));
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        report.setVariable(QStringLiteral("DT_GTGT_") + n, fmt::general(v.dtGtgt[i]));
        report.setVariable(QStringLiteral("THUE_GTGT_") + n, fmt::general(v.thueGtgt[i]));
        report.setVariable(QStringLiteral("DT_TNCN_") + n, fmt::general(v.dtTncn[i]));
        report.setVariable(QStringLiteral("THUE_TNCN_") + n, fmt::general(v.thueTncn[i]));
    }
    report.setVariable(QStringLiteral("DT_GTGT"), fmt::general(v.DT_GTGT));
    report.setVariable(QStringLiteral("THUE_GTGT"), fmt::general(v.THUE_GTGT));
    report.setVariable(QStringLiteral("DT_TNCN"), fmt::general(v.DT_TNCN));
    report.setVariable(QStringLiteral("THUE_TNCN"), fmt::general(v.THUE_TNCN));
    for (int i = 0; i < 7; ++i)
        report.setVariable(QStringLiteral("CP%1").arg(24 + i), fmt::general(c.cp[i]));
    report.setVariable(QStringLiteral("CP31"), fmt::general(c.CP31));
    // The closing debt belongs to the debt reports; every other print shows 0.
    for (const char* name : {"NOKHRCK", "NONCCRCK"})
        report.setVariable(QLatin1String(name), QStringLiteral("0"));
    for (const char* name : {"TENKH", "DIACHIKH", "TENNCC", "DIACHINCC"})
        report.setVariable(QLatin1String(name), QString());
}
