/*
 * Fills a report for each of the program's books. A static table maps each Book to its name,
 * template file, quarter widening, an optional refusal for a whole year, and a lambda that adds
 * the datasets. fill() is the single entry point: it resolves the printed period, opens a read
 * transaction, loads the template, sets the shared variables, runs the entry's lambda (which may
 * set variables again with its own figures), and then titles the report. byWarehouseAndLine splits
 * one query into sections per warehouse and business line for the revenue and received books.
 * moneyBook builds the cash or bank ledger from an opening row and a running balance.
 */
#include "Books.h"
#include "CommonTexts.h"
#include "Rules.h"

#include "BookTexts.h"
#include "Choices.h"
#include "DebtReports.h"
#include "Declaration2026.h"
#include "Declaration2026Print.h"
#include "DeclarationsMade.h"
#include "DetailBooks.h"
#include "Errors.h"
#include "Formats.h"
#include "Report.h"
#include "Tdata.h"
#include "Transaction.h"

// Built once on the first call, so the names keep the translation in force at that moment and
// later calls return the same list. Line n of a choice is index n - 1, and value() at an index
// outside the list yields an empty string.
const QStringList& Books::businessLines()
{
    static const QStringList lines{BookTexts::nganhPhanPhoi(), BookTexts::nganhDichVu(), BookTexts::nganhSanXuat(),
                                   BookTexts::nganhKhac()};
    return lines;
}

namespace {
// Each code becomes a report variable whose value is the code itself in square brackets (see
// setVariables), so a template that prints a box label gets "[01]" for code "01". Built once, on
// first use.
const QStringList& indicatorCodes()
{
    static const QStringList codes = [] {
        // data: the declaration's box codes
        QStringList c = QStringList{"01", "01a", "01b", "01c", "01d", "02", "03", "04", "05", "06", "07", "08", "08a", "09", "09a", "10",
                                    "11", "12", "12a", "12b", "12c", "12d", "12đ", "12e", "13", "13a", "13b", "13c", "13d", "14",
                                    "15", "16", "17", "18", "18a", "18b", "18c", "18c.1", "18c.2", "18d", "18d.1", "18d.2", "18đ",
                                    "18đ.1", "18đ.2", "18e", "18e.1", "18e.2", "18f", "18f.1", "18f.2", "18g", "18g.1", "18g.2",
                                    "18g.3", "18g.4", "18h", "18h.1", "18h.2", "18h.3", "18h.4", "18i", "18i.1", "18i.2", "18k"};
        // The plainly numbered boxes 19 to 44, which adds 26 codes.
        for (int i = 19; i <= 44; ++i)
            c << QString::number(i);
        // Appended last; none of these four appears earlier in the list.
        c << QStringLiteral("06.1") << QStringLiteral("06.2") << QStringLiteral("07.1") << QStringLiteral("11a");
        return c;
    }();
    return codes;
}

// Every query-backed book hands its rows to the template under the dataset name frxDB, the same
// name that the datasets built elsewhere in this file use for their main rows.
void addRows(rpt::Report& report, Query& q) { report.addDataset(QStringLiteral("frxDB"), q); }

// The declaration's rows of the period, one per business line, as the form's dataset.
rpt::Dataset declarationRows(const QList<LineFigures>& lines, const Period& period)
{
    // Each row below matches these columns by position. Thang is always 0 and DT_TNCN repeats the
    // VAT revenue: a line with revenue 120 and VAT 1.2 gives DT_GTGT = DT_TNCN = 120.
    rpt::Dataset ds{QStringLiteral("frxDB"),
                    {QStringLiteral("Quy"), QStringLiteral("Thang"), QStringLiteral("Nam"), QStringLiteral("MaDMNN"), QStringLiteral("DT_GTGT"),
                     QStringLiteral("Thue_GTGT"), QStringLiteral("DT_TNCN"), QStringLiteral("Thue_TNCN")},
                    {}};
    for (const LineFigures& l : lines)
        ds.rows << QVariantList{period.quarterNumber(), 0, period.yearNumber(), l.line, l.revenue.toVariant(), l.vat.toVariant(),
                                l.revenue.toVariant(), l.pit.toVariant()};
    return ds;
}
}  // namespace

// entry() indexes this array by size_t(book), so the entry at position i must describe the Book
// whose value is i. Each entry holds the Book, its name for byName, the template file, whether
// printedPeriod widens the period to a quarter, an optional refusal text for a whole year, and the
// lambda that fill runs. The template file is empty for the debt reports, and fill then loads
// none.
const std::array<Books::Entry, 17>& Books::table()
{
    using B = Book;
    static const std::array<Entry, 17> entries{{
        {B::Revenue, "revenue", "SoDoanhThu.krp", false, nullptr,
         [](Books& b, rpt::Report& r, const Period& p, const Choice& c) {
             // The parameter list gives the placeholders' values in the order they appear: :d1,
             // :d2, :K, :NN, :S. Only invoices flagged as revenue and of the sale type enter the
             // book.
             b.byWarehouseAndLine(r, c,
                                  QStringLiteral("select * from qryChiTietDoanhThu\nwhere  (InvoiceDate between :d1 and :d2) and (GhiNhanDoanhThu = 1) "
                                                 "and (ID_Kho = :K) and (MaDMNN = :NN) and InvoiceType = :S\n"
                                                 "order by InvoiceDate, InvoiceNo, DeliveryItemID"),
                                  [&](int kho, int line) { return QVariantList{p.d1(), p.d2(), kho, line, rules::saleInvoice}; });
         }},
        {B::Received, "received", "SoNhapKho.krp", false, nullptr,
         [](Books& b, rpt::Report& r, const Period& p, const Choice& c) {
             // Same splitting as the revenue book, with four values matching :d1, :d2, :K and :NN.
             b.byWarehouseAndLine(r, c,
                                  QStringLiteral("select * from qryChiTietNhap\nwhere  (PurchaseDate between :d1 and :d2)  and (ID_Kho = :K) "
                                                 "and (MaDMNN = :NN)\norder by PurchaseDate, PONo, PurchaseItemID"),
                                  [&](int kho, int line) { return QVariantList{p.d1(), p.d2(), kho, line}; });
         }},
        {B::Costs, "costs", "SoChiPhi.krp", false, nullptr,
         [](Books& b, rpt::Report& r, const Period& p, const Choice&) {
             // One column per cost indicator (reasons 1 to 7). Payments that are not costs (a
             // supplier's debt, goods bought, tax) are not rows of the cost book, so "Tổng số tiền"
             // is the sum of the cost columns on every row and in the total.
             QString columns;
             // With reasons 1 to 7, a payment with ID_ThuChi = 3 gets CP3 equal to its Tien_TT and
             // null in the six other CP columns. The where clause keeps the reasons inside the
             // range, so each row fills exactly one column.
             for (int reason = rules::firstCostReason; reason <= rules::lastCostReason; ++reason)
                 columns += QStringLiteral(", case when c.ID_ThuChi = %1 then c.Tien_TT end as CP%1").arg(reason);
             // The column list starts with ", " because it is inserted right after r.TenThuChi in
             // the select list.
             Query q = b.data_.query(QStringLiteral("select c.*, r.TenThuChi%1 from TblChi c left join TblThuChi r on r.ID_ThuChi = c.ID_ThuChi\n"
                                                    "where  c.NgayCT between :d1 and :d2 and c.ID_ThuChi between :R1 and :R2\n"
                                                    "order by c.NgayCT, c.SOCT")
                                         .arg(columns),
                                     {p.d1(), p.d2(), rules::firstCostReason, rules::lastCostReason});
             addRows(r, q);
         }},
        {B::Cash, "cash", "SoTienMat.krp", true, nullptr,
         [](Books& b, rpt::Report& r, const Period& p, const Choice& c) { b.moneyBook(r, p, false, c); }},
        {B::Bank, "bank", "SoTKNganHang.krp", true, nullptr,
         [](Books& b, rpt::Report& r, const Period& p, const Choice& c) { b.moneyBook(r, p, true, c); }},
        {B::Stock, "stock", "HangTonKho.krp", true, &BookTexts::tonKhoXem,
         [](Books& b, rpt::Report& r, const Period& p, const Choice& c) {
             // A blank warehouse name is refused before any query runs; warehouseId may still
             // refuse a name that is not in the catalogue.
             if (c.warehouse.trimmed().isEmpty())
                 throw Refusal(BookTexts::chuaKhaiBao());
             Query q = BookFigures(b.data_).stockRows(b.warehouseId(c), c.warehouse, p);
             addRows(r, q);
         }},
        {B::Customers, "customers", "Customer.krp", false, nullptr,
         [](Books& b, rpt::Report& r, const Period&, const Choice&) {
             // Catalogues take no period filter and are sorted under the VI collation.
             Query q = b.data_.query(QStringLiteral("select * from TblCustomer\norder by CustomerName collate VI"));
             addRows(r, q);
         }},
        {B::Suppliers, "suppliers", "Supplier.krp", false, nullptr,
         [](Books& b, rpt::Report& r, const Period&, const Choice&) {
             Query q = b.data_.query(QStringLiteral("select * from TblSupplier\norder by SupplierName collate VI"));
             addRows(r, q);
         }},
        {B::DebtCustomers, "debt-customers", "", true, nullptr,
         [](Books& b, rpt::Report& r, const Period& p, const Choice& c) { DebtReports(b.data_).customers(r, p, c.partnerId); }},
        {B::DebtSuppliers, "debt-suppliers", "", true, nullptr,
         [](Books& b, rpt::Report& r, const Period& p, const Choice& c) { DebtReports(b.data_).suppliers(r, p, c.partnerId); }},
        {B::Declaration, "declaration", "BaoCaoThue_01CNKD.krp", true, nullptr,
         [](Books& b, rpt::Report& r, const Period& p, const Choice& c) {
             // From 2026 the forms of Circular 18/2026: a quarter's 01/CNKD, the year's 02/CNKD.
             if (Declaration2026::applies(p))
                 return declaration2026::fillDeclaration(b.data_, r, p);
             // Computed afresh at every print; "Cả năm" counts the whole year.
             const QList<LineFigures> lines = BookFigures(b.data_).revenueByLine(p);
             // The path for earlier periods: one row per business line, then setVariables again
             // with the declaration totals, replacing the empty values that fill set first. The
             // 2026 path above returns without either step.
             r.addDataset(declarationRows(lines, p));
             b.setVariables(r, p, c, BookFigures::declaration(lines));
         }},
        {B::Appendix, "appendix", "Phuluc_KT_01.krp", true, &BookTexts::phuLucChi,
         [](Books& b, rpt::Report& r, const Period& p, const Choice& c) {
             if (Declaration2026::applies(p))
                 return declaration2026::fillAppendix(b.data_, r, p);
             BookFigures figures(b.data_);
             Query q = figures.appendixRows(p);
             addRows(r, q);
             // The declaration values stay empty, but the cost figures fill CP24 to CP31.
             b.setVariables(r, p, c, {}, figures.costs(p));
         }},
        {B::Goods, "goods-book", "SoChiTietHangHoa.krp", true, &BookTexts::soChiTietVatLieuHang,
         [](Books& b, rpt::Report& r, const Period& p, const Choice& c) {
             // With every warehouse chosen, each warehouse gets its own section in catalogue key
             // order, and warehouses with no rows are left out.
             if (c.everyWarehouse) {
                 QList<rpt::Report::Section> sections;
                 for (const choices::Choice& k : choices::warehousesByKey(b.data_)) {
                     Query q = DetailBooks(b.data_).goods(p, k.id.toInt(), c.productId);
                     if (rpt::Dataset rows = rpt::Dataset::of(QStringLiteral("frxDB"), q); !rows.rows.isEmpty())
                         sections.append({BookTexts::phanKho().arg(k.text.toHtmlEscaped()), std::move(rows)});
                 }
                 // This applies only when some warehouse had rows. Otherwise control falls through
                 // to the single-warehouse query below, which resolves the choice's own warehouse.
                 if (!sections.isEmpty()) {
                     r.setVariable(QStringLiteral("K"), BookTexts::tatCaKho());
                     r.repeatTable(QStringLiteral("frxDB"), std::move(sections));
                     return;
                 }
             }
             Query q = DetailBooks(b.data_).goods(p, b.warehouseId(c), c.productId);
             addRows(r, q);
         }},
        {B::TaxObligations, "tax-obligations", "SoNghiaVuThue.krp", true, nullptr,
         [](Books& b, rpt::Report& r, const Period& p, const Choice&) {
             rpt::Dataset ds = DetailBooks(b.data_).taxObligations(p);
             // Renamed so that the template finds it under frxDB, like the other books' main rows.
             ds.name = QStringLiteral("frxDB");
             r.addDataset(std::move(ds));
         }},
        {B::PayrollBook, "payroll-book", "SoTienLuong.krp", false, nullptr,
         [](Books& b, rpt::Report& r, const Period& p, const Choice&) {
             Query q = DetailBooks(b.data_).payroll(p);
             addRows(r, q);
             // The insurance contributions go into a second dataset, frxBH, beside the payroll
             // rows in frxDB.
             rpt::Dataset contributions = DetailBooks(b.data_).contributions(p);
             contributions.name = QStringLiteral("frxBH");
             r.addDataset(std::move(contributions));
         }},
        {B::DebtBalancesCustomers, "debt-balances-customers", "", true, nullptr,
         [](Books& b, rpt::Report& r, const Period& p, const Choice&) { DebtReports(b.data_).customerBalances(r, p); }},
        {B::DebtBalancesSuppliers, "debt-balances-suppliers", "", true, nullptr,
         [](Books& b, rpt::Report& r, const Period& p, const Choice&) { DebtReports(b.data_).supplierBalances(r, p); }},
    }};
    return entries;
}

// A direct index with no check: book must be one of the 17 values that the table holds.
const Books::Entry& Books::entry(Book book) { return table()[size_t(book)]; }

QString Books::caption(Book book)
{
    // A Book value that has no case here reaches the empty return after the switch.
    switch (book) {
    case Book::Revenue: return BookTexts::tenSoDoanhThu();
    case Book::Received: return BookTexts::tenSoNhapKho();
    case Book::Costs: return BookTexts::tenSoChiPhi();
    case Book::Cash: return BookTexts::tenSoQuy();
    case Book::Bank: return BookTexts::tenSoTienGui();
    case Book::Stock: return BookTexts::tenHangTon();
    case Book::Customers: return BookTexts::tenDanhMucKhach();
    case Book::Suppliers: return BookTexts::tenDanhMucNcc();
    case Book::DebtCustomers: return BookTexts::tenCongNoKhach();
    case Book::DebtSuppliers: return BookTexts::tenCongNoNcc();
    case Book::Declaration: return BookTexts::tenToKhaiNgan();
    case Book::Appendix: return BookTexts::tenPhuLuc();
    case Book::Goods: return BookTexts::tenSoHangHoa();
    case Book::TaxObligations: return BookTexts::tenSoNghiaVuThue();
    case Book::PayrollBook: return BookTexts::tenSoTienLuong();
    case Book::DebtBalancesCustomers: return BookTexts::tenBangCongNoKhach();
    case Book::DebtBalancesSuppliers: return BookTexts::tenBangCongNoNcc();
    }
    return {};
}

std::optional<Books::Book> Books::byName(const QString& name)
{
    // A linear, case-sensitive match on the entry names; an unknown name gives nullopt.
    for (const Entry& e : table())
        if (name == QLatin1String(e.name))
            return e.book;
    return std::nullopt;
}

int Books::warehouseId(const Choice& choice)
{
    // An id already in the choice wins. Otherwise the name is looked up, a zero result counts as
    // not found, and the refusal quotes the name trimmed.
    if (choice.warehouseId != 0)
        return choice.warehouseId;
    if (const int id = data_.TenKhoRaID_KHO(choice.warehouse))
        return id;
    throw Refusal(CommonTexts::khongCoKho().arg(choice.warehouse.trimmed()));
}

Period Books::printedPeriod(Book book, const Period& chosen)
{
    const Entry& e = entry(book);
    // Only entries with a refusal text (stock, appendix and goods book) reject a whole year. The
    // others print it as chosen, or through asQuarter when byQuarter is set.
    if (chosen.isYear() && e.yearRefusal)
        throw Refusal(e.yearRefusal());
    return e.byQuarter ? chosen.asQuarter() : chosen;
}

Period Books::fill(rpt::Report& report, Book book, const Choice& choice)
{
    const Entry& e = entry(book);
    const Period period = printedPeriod(book, choice.period);
    // Held until fill returns, so every query the entry makes reads inside the same read
    // transaction.
    ReadTransaction reading(data_);
    // An empty template name (the debt reports) skips both the template and the settings.
    if (*e.templateName) {
        report.loadTemplate(QLatin1String(e.templateName));
        report.addSettings(data_);
    }
    // The variables first: a computation that has figures of its own sets them again.
    setVariables(report, period, choice);
    // Runs after setVariables, so the variables an entry sets itself override the shared ones.
    e.fill(*this, report, period, choice);
    if (book == Book::Declaration)
        report.setDelivered([&data = data_, period](const QString& how) { DeclarationsMade(data).recordQuietly(period, how); });
    // Appends an underscore and the period's file tag to the template's file title.
    report.setFileTitle(report.fileTitle() + u'_' + period.fileTag());
    const bool catalogue = book == Book::Customers || book == Book::Suppliers;  // no period
    // Catalogues carry no period in their title.
    report.setTitle(catalogue ? caption(book) : caption(book) + u' ' + period.shortCaption());
    return period;
}

void Books::byWarehouseAndLine(rpt::Report& report, const Choice& choice, const QString& sql,
                               const std::function<QVariantList(int kho, int line)>& params)
{
    // Pairs of warehouse id and display name.
    QList<std::pair<int, QString>> warehouses;
    if (choice.everyWarehouse) {
        for (const choices::Choice& k : choices::warehousesByKey(data_))
            warehouses.append({k.id.toInt(), k.text});
    } else {
        warehouses.append({warehouseId(choice), choice.warehouse});
    }
    QList<int> lines;
    for (int line = 1; line <= 4; ++line)
        if (choice.everyLine || line == choice.businessLine)
            lines << line;
    // One warehouse and one line give a plain dataset without sections, and K and N keep what
    // setVariables gave them.
    if (warehouses.size() == 1 && lines.size() == 1) {
        Query q = data_.query(sql, params(warehouses.first().first, lines.first()));
        addRows(report, q);
        return;
    }
    // Every warehouse and line the choice leaves open, each in its own section, as the form is
    // kept: one warehouse (business location) and one line of trade at a time.
    if (choice.everyWarehouse)
        report.setVariable(QStringLiteral("K"), BookTexts::tatCaKho());
    if (choice.everyLine)
        report.setVariable(QStringLiteral("N"), BookTexts::tatCaNganh());
    QList<rpt::Report::Section> sections;
    // For example, two warehouses and all four lines run eight queries. Only non-empty results
    // become sections, each headed by its warehouse and line name.
    for (const auto& [kho, name] : warehouses)
        for (const int line : lines) {
            Query q = data_.query(sql, params(kho, line));
            rpt::Dataset rows = rpt::Dataset::of(QStringLiteral("frxDB"), q);
            if (!rows.rows.isEmpty())
                sections.append({BookTexts::phanKhoNganh().arg(name.toHtmlEscaped(), businessLines().value(line - 1).toHtmlEscaped()), std::move(rows)});
        }
    if (sections.isEmpty()) {
        // When no combination had rows, the first combination's query still gives the template an
        // empty frxDB dataset.
        Query q = data_.query(sql, params(warehouses.value(0).first, lines.first()));
        addRows(report, q);
        return;
    }
    report.repeatTable(QStringLiteral("frxDB"), std::move(sections));
}

namespace {
// The cash book's (no account) or one bank account's statements over a period: its opening row
// (of the period's first quarter: a year's book opens with it) and the vouchers of the period.
struct MoneyScope {
    // opening is the SQL for the opening-balance row; where is the filter shared by receipts and
    // payments.
    QString opening, where;
    // openingParams match :Q and :N, plus :STK and :TNH for a bank; range matches :d1 and :d2,
    // plus the same two for a bank.
    QVariantList openingParams, range;
};
MoneyScope moneyScope(const Period& period, const QString& soTK, const QString& tenNH)
{
    const bool bank = !soTK.isEmpty();
    // The first quarter of the period: a quarter uses its own opening row, and a year uses its
    // first quarter's row.
    const Period opens = period.quarters().first();
    MoneyScope s;
    // order by 1 limit 1 keeps a single row when several match.
    s.opening = bank ? QStringLiteral("select * from TblTonTKNHBD\nwhere  Quy = :Q and Nam = :N and SoTK = :STK and TenNH = :TNH order by 1 limit 1")
                     : QStringLiteral("select * from TblTienMatBD\nwhere  Quy = :Q and Nam = :N order by 1 limit 1");
    s.openingParams = {opens.quarterNumber(), opens.yearNumber()};
    s.range = {period.d1(), period.d2()};
    if (bank) {
        s.openingParams << soTK << tenNH;
        s.range << soTK << tenNH;
    }
    // The chained arg calls fill %1 with the payment-method id, then %2 with the account filter,
    // or with nothing for cash.
    s.where = QStringLiteral("where (NgayCT between :d1 and :d2)  and (ID_PTTT = %1)%2")
                  .arg(bank ? rules::paidByBank : rules::paidInCash)
                  .arg(bank ? QStringLiteral(" and (SoTK = :STK) and (TenNH = :TNH)") : QString());
    return s;
}

// Receipts less payments of the scope's vouchers.
Money moneyFlow(Tdata& data, const MoneyScope& s)
{
    // SQLite's total() returns 0.0 when no rows match, so a period without vouchers gives a flow
    // of 0 instead of null.
    return Money::of(data.scalar(QStringLiteral("select total(Tien_TT) from TblThu ") + s.where, s.range)) -
           Money::of(data.scalar(QStringLiteral("select total(Tien_TT) from TblChi ") + s.where, s.range));
}
}  // namespace

std::optional<Money> Books::moneyBalance(const Period& period, const QString& soTK, const QString& tenNH)
{
    const MoneyScope s = moneyScope(period, soTK, tenNH);
    Query first = data_.query(s.opening, s.openingParams);
    // A missing opening row gives nullopt rather than a zero balance. Otherwise, an opening of
    // 1,000 with receipts of 300 and payments of 100 gives 1,200.
    if (!first.next())
        return std::nullopt;
    return Money::of(first.value(QStringLiteral("SoDuBD"))) + moneyFlow(data_, s);
}

void Books::moneyBook(rpt::Report& report, const Period& period, bool bank, const Choice& choice)
{
    // An account given by its number alone takes the bank of the catalogue.
    const QString tenNH = bank && choice.tenNH.isEmpty()
                              ? data_.scalar(QStringLiteral("select TenNH from TblTKNganHang\nwhere SoTK = :TK"), {choice.soTK}).toString()
                              : choice.tenNH;
    const MoneyScope s = moneyScope(period, bank ? choice.soTK : QString(), tenNH);
    const QString& where = s.where;
    const QVariantList& range = s.range;
    Query first = data_.query(s.opening, s.openingParams);
    rpt::Dataset head = rpt::Dataset::of(QStringLiteral("frxDB"), first);
    // Without an opening row the book cannot start, so it is refused with the text for the bank
    // account or for the cash fund.
    if (head.rows.isEmpty())
        throw Refusal(bank ? BookTexts::chuaCoSoDuTaiKhoan()
                           : BookTexts::chuaCoSoDuTienMat());
    // Kept both for the closing figure and as the :B start of the ledger's running balance.
    const QVariant openingBalance = head.rows.first()[head.column(QStringLiteral("SoDuBD"))];
    // The opening row prints the period's closing balance too.
    head.rows.first()[head.column(QStringLiteral("SoDuCK_Temp"))] = (Money::of(openingBalance) + moneyFlow(data_, s)).toVariant();
    // SoDuCK_Temp now holds the opening balance plus receipts minus payments of the period.
    report.addDataset(std::move(head));
    Query receipts = data_.query(QStringLiteral("select * from TblThu ") + where + QStringLiteral(" order by NgayCT, SOCT"), range);
    // Receipts and payments also go out on their own as frxThu and frxChi, with the same filter
    // and in date and voucher order.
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
                               QVariantList{openingBalance} + range + range);
    // The opening row comes first, because kind >= 0 is false only for it. The rest are ordered by
    // date, with receipts (kind 0) before payments (kind 1) on the same date, then by voucher
    // number. Ton is :B plus the running sum in that order: an opening of 500, then a receipt of
    // 200 and a payment of 50 on one day, give 500, 700 and 650. The parameters are the balance,
    // then range for TblThu's filter and range again for TblChi's.
    report.addDataset(QStringLiteral("frxSoQuy"), ledger);
}

void Books::setVariables(rpt::Report& report, const Period& period, const Choice& choice, const DeclarationValues& v,
                         const CostValues& c)
{
    // Variables shared by every book; the period's bounds are formatted by fmt::date.
    report.setVariable(QStringLiteral("d1"), fmt::date(period.first()));
    report.setVariable(QStringLiteral("d2"), fmt::date(period.last()));
    // Business line n reads index n - 1, so a line outside 1 to 4 prints as empty.
    report.setVariable(QStringLiteral("N"), businessLines().value(choice.businessLine - 1));
    report.setVariable(QStringLiteral("K"), choice.warehouse);
    const bool quarter = period.isQuarter();
    // The quarter figures are set only for a quarter, and dots fill the form's blanks otherwise: a
    // third quarter gives QUY 3, TUTHANG 7 and DENTHANG 9.
    report.setVariable(QStringLiteral("QUY"), quarter ? QString::number(period.quarterNumber()) : QStringLiteral("..."));
    report.setVariable(QStringLiteral("NAM"), quarter ? QString::number(period.yearNumber()) : QStringLiteral("....."));
    report.setVariable(QStringLiteral("TUTHANG"), quarter ? QString::number(period.first().month()) : QStringLiteral("..."));
    report.setVariable(QStringLiteral("DENTHANG"), quarter ? QString::number(period.last().month()) : QStringLiteral("..."));
    const bool month = period.isMonth();
    report.setVariable(QStringLiteral("THANG"), month ? QString::number(period.monthNumber()) : QStringLiteral("..."));
    report.setVariable(QStringLiteral("THANGNAM"), month ? QString::number(period.yearNumber()) : QStringLiteral("....."));
    report.setVariable(QStringLiteral("KYNAM"), period.isYear() ? QString::number(period.yearNumber()) : QStringLiteral("....."));
    // The line the forms of Circular 40/2021 keep for a note above the form, printed empty.
    report.setVariable(QStringLiteral("GHICHU_MAU"), QString());
    // The tax agent of the settings, or the form's dotted lines when there is none.
    const QSqlRecord s = data_.settings();
    // Returns the trimmed setting, or the dots when that setting is blank or missing.
    auto orDots = [&](const char* field, const QString& dots) {
        const QString v = s.value(QLatin1String(field)).toString().trimmed();
        return v.isEmpty() ? dots : v;
    };
    report.setVariable(QStringLiteral("TENDLT"), orDots("TenDLThue", "................................"));
    report.setVariable(QStringLiteral("MSTDLT"), orDots("MSTDLTHUE", "...................."));
    report.setVariable(QStringLiteral("HDDLT"), orDots("SoHDDLT", BookTexts::soNgayHopDongDaiLy()));
    // A non-zero ThueMB ticks the box.
    report.setVariable(QStringLiteral("DITHUE"), data_.settings().value(QStringLiteral("ThueMB")).toInt() ? BookTexts::checkedBox() : BookTexts::emptyBox());
    // For example, code "18a" sets the variable 18a to "[18a]".
    for (const QString& code : indicatorCodes())
        report.setVariable(code, QStringLiteral("[%1]").arg(code));
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        report.setVariable(QStringLiteral("DT_GTGT_") + n, v.dtGtgt[i].toString());
        report.setVariable(QStringLiteral("THUE_GTGT_") + n, v.thueGtgt[i].toString());
        report.setVariable(QStringLiteral("DT_TNCN_") + n, v.dtTncn[i].toString());
        report.setVariable(QStringLiteral("THUE_TNCN_") + n, v.thueTncn[i].toString());
    }
    report.setVariable(QStringLiteral("DT_GTGT"), v.DT_GTGT.toString());
    report.setVariable(QStringLiteral("THUE_GTGT"), v.THUE_GTGT.toString());
    report.setVariable(QStringLiteral("DT_TNCN"), v.DT_TNCN.toString());
    report.setVariable(QStringLiteral("THUE_TNCN"), v.THUE_TNCN.toString());
    // Cost values cp[0] to cp[6] become CP24 to CP30, and their total becomes CP31.
    for (int i = 0; i < 7; ++i)
        report.setVariable(QStringLiteral("CP%1").arg(24 + i), c.cp[i].toString());
    report.setVariable(QStringLiteral("CP31"), c.CP31.toString());
    // The closing debt belongs to the debt reports; every other print shows 0.
    for (const char* name : {"NOKHRCK", "NONCCRCK"})
        report.setVariable(QLatin1String(name), QStringLiteral("0"));
    for (const char* name : {"TENKH", "DIACHIKH", "TENNCC", "DIACHINCC"})
        report.setVariable(QLatin1String(name), QString());
}
