// Renders the program's windows to PNG files, for the README and for checking the
// layout by eye: kavora-screens OUT_DIR [DATABASE]
#include "ItemPicker.h"
#include "UiLook.h"
#include "Tdata.h"
#include "Books.h"
#include "Errors.h"
#include "UserAccounts.h"
#include "Login.h"
#include "TfrmDoiMatKhau.h"
#include "TfrmKhoaSo.h"
#include "TfrmNoBD.h"
#include "TfrmSupplier.h"
#include "TfrmThongSoTinhLuong.h"
#include "TfrmTonTien.h"
#include "TfrmbcCongNo.h"
#include "UiDocumentList.h"
#include <QPushButton>
#include <QDateEdit>
#include <QRadioButton>
#include <functional>
#include "TfrmDanhmuc.h"
#include "TfrmNhapExcel.h"
#include "TfrmTongQuan.h"
#include "SheetImport.h"
#include "TfrmLogin.h"
#include "TfrmMain.h"
#include "TfrmSettings.h"
#include "Query.h"
#include "Report.h"
#include "TfrmPreview.h"
#include "TfrmBackup.h"
#include "TfrmCustomer.h"
#include "TfrmNewProduct.h"
#include "TfrmProduct.h"
#include "TfrmThuChi.h"
#include "TfrmAddItemTo.h"
#include "TfrmPurchase.h"
#include "TfrmEInvoice.h"
#include "TfrmInvoice.h"
#include "TfrmTraLai.h"
#include <QStandardItemModel>
#include "TfrmQuote.h"
#include "TfrmReport.h"
#include "TfrmThamSoXML.h"
#include "QuoteDocument.h"
#include "TfrmTienLuong.h"
#include "TfrmTonHangBD.h"
#include <QComboBox>
#include <QTabWidget>
#include <QLineEdit>
#include "UiCatalogueEditor.h"
#include "UiPrompt.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <cstdio>

namespace {
// Answers every question Yes and prints what the boxes would say.
class SilentPrompt : public Prompt {
public:
    // Boxes become lines on stderr, so a run records what it would have shown without waiting on
    // anyone.
    void info(const QString& t) override { std::fprintf(stderr, "info: %s\n", qPrintable(t)); }
    void error(const QString& t) override { std::fprintf(stderr, "error: %s\n", qPrintable(t)); }
    // Every confirmation is Yes, so flows such as backup and restore run through instead of
    // stopping at a question.
    bool confirm(const QString&, const QString&) override { return true; }
    Answer choose(const QString&) override { return Answer::Yes; }
};
}  // namespace

// Pictures are taken in an order that matters. Login comes before forAdmin, and data written here
// (the quote, the return, the restore, the cashier) lands before later pictures that may show it.
// Each save first pumps events so pending layout and painting finish.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setUpLook(app);
    // Set before any window is built, so numbers and dates in every picture use Vietnamese
    // formatting.
    QLocale::setDefault(QLocale(QLocale::Vietnamese, QLocale::Vietnam));
    // Exit code 2 serves both for missing arguments and for a database that fails to open.
    if (argc < 2) {
        std::fprintf(stderr, "usage: kavora-screens OUT_DIR [DATABASE]\n");
        return 2;
    }
    // The tool lives in build/tools; the forms beside the programs in build/bin.
    if (qEnvironmentVariableIsEmpty("KAVORA_REPORTS_DIR"))
        qputenv("KAVORA_REPORTS_DIR", QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/Reports")));
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    QDir().mkpath(out.path());
    Tdata data;
    // Without a second argument the program's default database path is used; a failure prints
    // openError and stops.
    if (!data.DataModuleCreate(argc > 2 ? QString::fromLocal8Bit(argv[2]) : Tdata::defaultPath())) {
        std::fprintf(stderr, "%s\n", qPrintable(data.openError()));
        return 2;
    }
    SilentPrompt prompt;
    TfrmMain w(data, prompt);
    w.buildWorkWindows();  // the pictures show windows no button has opened yet
    // A fixed window size keeps the main-window pictures the same size from run to run.
    w.resize(1366, 768);
    w.show();
    // processEvents before grab lets queued layout and paint events land; grab renders only that
    // widget, into OUT_DIR under the given file name.
    auto save = [&](QWidget* widget, const char* name) {
        QApplication::processEvents();
        widget->grab().save(out.filePath(QString::fromLatin1(name)));
    };
    // A document list as its search button fills it, over the whole demo year.
    auto documentList = [&](UiDocumentList* list, const std::function<void()>& scope, const char* name) {
        // The scope runs first, so the list's filter is in place before the dates are set and the
        // search runs.
        scope();
        list->show();
        // The dates span all of 2025, and run() fills the list as its search button would.
        list->d1()->setDate(QDate(2025, 1, 1));
        list->d2()->setDate(QDate(2025, 12, 31));
        list->run();
        save(list, name);
        // Hidden afterwards so the list does not cover the next picture.
        list->hide();
    };
    // Taken before forAdmin, while the login window is still up; it is hidden straight afterwards.
    save(w.frmLogin(), "login.png");
    w.forAdmin();
    w.frmLogin()->hide();
    w.showStatus({1, QStringLiteral("Quản trị viên"), QStringLiteral("Admin"), false});
    save(&w, "main.png");
    // findChild gives null when the work area holds no overview, and the whole block is then
    // skipped.
    if (auto* overview = w.workArea()->findChild<TfrmTongQuan*>()) {
        w.showWorkWindow(overview);
        const auto settled = [overview] {  // the figures are read away from the window
            QElapsedTimer t;
            t.start();
            // Waits at most 30 seconds for busy() to clear, pumping events in 50 ms slices so
            // background results reach the window; on timeout the picture shows whatever has
            // arrived.
            while (overview->busy() && t.elapsed() < 30000)
                QApplication::processEvents(QEventLoop::AllEvents, 50);
        };
        overview->setPeriod(Period::quarter(2025, 1));  // the demo data's year
        settled();
        save(&w, "overview.png");
        overview->exportTo(out.filePath(QStringLiteral("overview.pdf")));  // as the owner exports it
        overview->setPeriod(Period::year(2025));
        settled();
        save(&w, "overview-year.png");
    }
    w.showWorkWindow(w.frmDanhmuc());
    save(&w, "danhmuc.png");
    w.frmDanhmuc()->button(QStringLiteral("btSanPham"))->click();  // as the hub opens it
    // Looked up after the hub's button has been clicked; currentProductId then gives the row the
    // editor loads in EDIT mode.
    auto* products = w.workArea()->findChild<TfrmProduct*>();
    save(&w, "products.png");
    {
        // Each editor lives in its own block, so it is destroyed before the next picture.
        TfrmNewProduct editor(data, prompt, products);
        editor.setEditMode(QStringLiteral("EDIT"), products->currentProductId());
        editor.show();
        save(&editor, "product-editor.png");
    }
    {
        // A products sheet as a shop brings it: the program's template with a few rows typed wrong.
        const QString sheet = out.filePath(QStringLiteral("hang-hoa-nhap.csv"));
        sheets::writeTemplate(data, sheets::Kind::Products, sheet);
        QFile f(sheet);
        if (f.open(QIODevice::Append)) {
            // Three rows in the template's ';' layout with CRLF endings: X-01 writes numbers with
            // both '.' and ',', X-02 has an empty second field, and X-03 leaves several fields
            // empty.
            f.write(QStringLiteral("X-01;Bánh mới;Hàng hóa;;;Kg;10.000;30,000\r\n"
                                   "X-02;;Hàng hóa\r\n"
                                   "X-03;Nước cam;;;;;;15.000;;8934563138166\r\n")
                        .toUtf8());
            f.close();
        }
        TfrmNhapExcel window(data, prompt, &w);
        window.setUpdateExisting(true);
        // setUpdateExisting is called before the file is opened, so it is in force when the sheet
        // is read.
        window.openFile(sheet);
        window.show();
        save(&window, "nhap-excel.png");
        // The sheet was only input; it is removed once its window has been captured.
        QFile::remove(sheet);
    }
    w.btCustomerClick();
    save(&w, "customers.png");
    w.btSupplierClick();
    save(&w, "suppliers.png");
    {
        TfrmNewCustomer customer(data, prompt, &w);
        // min(CustomerID) opens the lowest-numbered customer; on an empty table the null converts
        // to 0.
        customer.setEditMode(QStringLiteral("EDIT"), data.scalar(QStringLiteral("select min(CustomerID) from TblCustomer")).toInt());
        customer.show();
        save(&customer, "customer-editor.png");
        TfrmNewSupplier supplier(data, prompt, &w);
        supplier.setEditMode(QStringLiteral("EDIT"), data.scalar(QStringLiteral("select min(SupplierID) from TblSupplier")).toInt());
        supplier.show();
        save(&supplier, "supplier-editor.png");
    }
    // Each factory makes one catalogue editor. The picture's file name is that editor's
    // objectName, and unique_ptr deletes each editor before the next is made.
    for (auto make : {editors::frmAddCategory, editors::frmAddSubCategory, editors::frmAddUnit, editors::frmAddCustomerGroup,
                      editors::frmDMKho, editors::frmDMTKNganHang, editors::frmAddEmployee, editors::frmDMThuChi,
                      editors::frmDiaDiemKD, editors::frmMayMocTB}) {
        std::unique_ptr<UiCatalogueEditor> e(make(data, prompt, &w));
        e->show();
        save(e.get(), (e->objectName() + QStringLiteral(".png")).toLatin1().constData());
    }

    {
        TfrmTonHangBD stock(data, prompt, &w);
        stock.show();
        // Quarter index 0 of 2026 is loaded, then btCapNhatDMSPClick runs, so the picture shows
        // the rows after that button's update.
        stock.cboQuy()->setCurrentIndex(0);
        stock.eNam()->setText(QStringLiteral("2026"));
        stock.loadRows();
        stock.btCapNhatDMSPClick();
        save(&stock, "opening-stock.png");
    }
    // The other opening balances, on the first quarter of the demo year.
    const QString demoYear = data.scalar(QStringLiteral("select max(Nam) from TblTienMatBD")).toString();
    // Each entry pairs a factory with its file name. The lambdas capture data, prompt and w by
    // reference, and all three outlive the loop.
    const struct {
        std::function<UiOpeningWindow*()> make;
        const char* file;
    } openings[] = {
        {[&] { return makeFrmNOKHBD(data, prompt, &w); }, "opening-customers.png"},
        {[&] { return makeFrmNONCCBD(data, prompt, &w); }, "opening-suppliers.png"},
        {[&] { return new TfrmTonTienMatBD(data, prompt, &w); }, "opening-cash.png"},
        {[&] { return new TfrmThueBD(data, prompt, &w); }, "opening-tax.png"},
        {[&] { return new TfrmTonTienNHBD(data, prompt, &w); }, "opening-bank.png"},
    };
    // Every opening window gets the same steps: quarter index 0 of demoYear, loadRows, the first
    // row selected, then the picture.
    for (const auto& o : openings) {
        std::unique_ptr<UiOpeningWindow> win(o.make());
        win->show();
        win->cboQuy()->setCurrentIndex(0);
        win->eNam()->setText(demoYear);
        win->loadRows();
        win->selectRow(0);
        save(win.get(), o.file);
    }
    {
        TfrmThongSoTinhLuong rates(data, prompt, &w);
        rates.show();
        save(&rates, "payroll-rates.png");
    }
    {
        // The password window works through a Login on the same data, for user id 1; both boxes
        // hold the same text, so the entries match.
        Login login(data);
        TfrmDoiMatKhau change(login, prompt, 1, &w);
        change.show();
        change.eMatKhau()->setText(QStringLiteral("matkhau-moi"));
        change.eNhapLai()->setText(QStringLiteral("matkhau-moi"));
        save(&change, "password.png");
    }

    if (auto* payroll = w.workArea()->findChild<TfrmTienLuong*>()) {
        w.showWorkWindow(payroll);
        // Month index 2 of 2025 is chosen before loadMonth reads the boxes.
        payroll->cboThang()->setCurrentIndex(2);
        payroll->eNam()->setText(QStringLiteral("2025"));
        payroll->loadMonth();
        save(&w, "payroll.png");
    }

    if (auto* cash = w.workArea()->findChild<TfrmThuChi*>()) {
        w.showWorkWindow(cash);
        // Receipts and payments both load month 3 of 2025.
        cash->thu()->eThang()->setText(QStringLiteral("3"));
        cash->thu()->eNam()->setText(QStringLiteral("2025"));
        cash->thu()->loadMonth();
        save(&w, "thuchi-receipts.png");
        // The payments tab is brought forward before it loads, so the second picture shows it
        // rather than the receipts.
        cash->tabs()->setCurrentIndex(1);
        cash->chi()->eThang()->setText(QStringLiteral("3"));
        cash->chi()->eNam()->setText(QStringLiteral("2025"));
        cash->chi()->loadMonth();
        save(&w, "thuchi.png");
    }

    if (auto* purchase = w.workArea()->findChild<TfrmPurchase*>()) {
        w.showWorkWindow(purchase);
        // min(PurchaseID) opens the first receipt in the table.
        purchase->loadReceipt(data.scalar(QStringLiteral("select min(PurchaseID) from TblPurchase")).toInt());
        save(&w, "purchase.png");
        // The callback ignores any pick; reject closes the picker without a choice once it is
        // captured.
        purchase->picker()->setTarget(QStringLiteral("PURCHASE"), [](const PickedItem&) {}, 1);  // the main warehouse's stock
        purchase->picker()->show();
        save(purchase->picker(), "picker.png");
        purchase->picker()->reject();
        // A supplier's e-invoice as "Nhập từ HĐĐT" shows it: two lines of known products, one new,
        // a promotion and a transport fee that is no stock.
        Query two = data.query(QStringLiteral("select ProductName from TblProduct order by ProductID limit 2"));
        QStringList known;
        while (two.next())
            known << two.value(0).toString();
        // The invoice is only built when two products exist, since their names fill %1 and %2.
        if (known.size() == 2) {
            // Names are HTML-escaped before arg, so a '&' or '<' in a product name keeps the XML
            // well formed.
            const QString xml = QStringLiteral(
                "<HDon><DLHDon><TTChung><THDon>Hóa đơn giá trị gia tăng</THDon><KHMSHDon>1</KHMSHDon><KHHDon>C25TSG</KHHDon>"
                "<SHDon>1208</SHDon><NLap>2025-06-10</NLap></TTChung><NDHDon><NBan><Ten>Công ty TNHH Thực phẩm Sài Gòn</Ten>"
                "<MST>0301234567</MST><DChi>Quận 7, TP Hồ Chí Minh</DChi></NBan><NMua><Ten>Tạp hóa</Ten></NMua><DSHHDVu>"
                "<HHDVu><TChat>1</TChat><MHHDVu>SG01</MHHDVu><THHDVu>%1</THHDVu><DVTinh>Thùng</DVTinh><SLuong>5</SLuong>"
                "<DGia>180000</DGia><ThTien>900000</ThTien><TSuat>8%</TSuat></HHDVu>"
                "<HHDVu><TChat>1</TChat><MHHDVu>SG02</MHHDVu><THHDVu>%2</THHDVu><DVTinh>Hộp</DVTinh><SLuong>20</SLuong>"
                "<DGia>45000</DGia><ThTien>900000</ThTien><TSuat>10%</TSuat></HHDVu>"
                "<HHDVu><TChat>1</TChat><MHHDVu>SG07</MHHDVu><THHDVu>Nước tương đậu nành 500ml</THHDVu><DVTinh>Chai</DVTinh>"
                "<SLuong>24</SLuong><DGia>15000</DGia><ThTien>360000</ThTien><TSuat>8%</TSuat></HHDVu>"
                "<HHDVu><TChat>2</TChat><MHHDVu>SG99</MHHDVu><THHDVu>Muỗng nhựa</THHDVu><DVTinh>Gói</DVTinh>"
                "<SLuong>2</SLuong></HHDVu>"
                "<HHDVu><TChat>1</TChat><THHDVu>Phí vận chuyển</THHDVu><ThTien>100000</ThTien><TSuat>8%</TSuat></HHDVu>"
                "</DSHHDVu><TToan><TgTCThue>2260000</TgTCThue><TgTThue>198800</TgTThue>"
                "<TgTTTBSo>2458800</TgTTTBSo></TToan></NDHDon></DLHDon><MCCQT>00A1B2C3D4E5</MCCQT>"
                "<DSCKS><NBan><Signature>…</Signature></NBan></DSCKS></HDon>")
                                    .arg(known[0].toHtmlEscaped(), known[1].toHtmlEscaped());
            // einvoice::read parses the bytes, and the window is built from its result.
            TfrmEInvoice einvoice(data, prompt, einvoice::read(xml.toUtf8()), &w);
            einvoice.show();
            save(&einvoice, "einvoice.png");
        }
        // An invoice lowering the price of the first line of a receipt made from an e-invoice.
        Query imported = data.query(QStringLiteral("select e.SellerTaxCode, e.Form, e.Series, e.Number, i.ProductName from TblPurchaseEInvoice e\n"
                                                   "join TblPurchaseItem i on i.PurchaseID = e.PurchaseID order by i.PurchaseItemID limit 1"));
        // Runs only when some receipt has a stored e-invoice. Its seller tax code, form, series
        // and number fill %1 to %4, the first line's escaped product name fills %5, and today's
        // ISO date fills %6.
        if (imported.next()) {
            const QString xml = QStringLiteral(
                "<HDon><DLHDon><TTChung><KHMSHDon>1</KHMSHDon><KHHDon>%3</KHHDon><SHDon>9001</SHDon><NLap>%6</NLap>"
                "<TTHDLQuan><TCHDon>2</TCHDon><KHMSHDCLQuan>%2</KHMSHDCLQuan><KHHDCLQuan>%3</KHHDCLQuan><SHDCLQuan>%4</SHDCLQuan>"
                "</TTHDLQuan><TCDChinh>2</TCDChinh></TTChung><NDHDon><NBan><Ten>Nhà cung cấp</Ten><MST>%1</MST></NBan><NMua><Ten>Hộ</Ten></NMua>"
                "<DSHHDVu><HHDVu><TChat>1</TChat><THHDVu>%5 - điều chỉnh giảm giá</THHDVu><ThTien>20000</ThTien><TSuat>5%</TSuat></HHDVu>"
                "</DSHHDVu><TToan><TgTCThue>20000</TgTCThue><TgTThue>1000</TgTThue><TgTTTBSo>21000</TgTTTBSo></TToan></NDHDon></DLHDon></HDon>")
                                    .arg(imported.value(0).toString(), imported.value(1).toString(), imported.value(2).toString(),
                                         imported.value(3).toString(), imported.value(4).toString().toHtmlEscaped(),
                                         QDate::currentDate().toString(Qt::ISODate));
            TfrmEInvoice adjusting(data, prompt, einvoice::read(xml.toUtf8()), &w);
            adjusting.show();
            save(&adjusting, "einvoice-adjust.png");
        }
        // The "TC" scope is set inside the lambda, so documentList applies it before choosing the
        // dates.
        documentList(purchase->purchaseList(), [&] { purchase->purchaseList()->setScope(QStringLiteral("TC"), QString()); },
                     "purchase-list.png");
    }

    if (auto* invoice = w.workArea()->findChild<TfrmInvoice*>()) {
        w.showWorkWindow(invoice);
        // The first delivery with CustomerID > 0 is loaded; the return below takes its number from
        // eInvoiceNo.
        invoice->loadIssue(data.scalar(QStringLiteral("select min(DeliveryID) from TblDelivery where CustomerID > 0")).toInt());
        save(&w, "invoice.png");
        documentList(invoice->invoiceList(), [&] { invoice->invoiceList()->setScope(QStringLiteral("TC"), 0); }, "invoice-list.png");
        // A return of that issue, being typed, then in the list of returns.
        TfrmTraLai goodsBack(data, prompt, Returns::Kind::Sale, invoice->eInvoiceNo()->text(), &w);
        goodsBack.show();
        // Row 0, column 5 gets "1" and a reason is typed, so the window is captured while being
        // filled in.
        goodsBack.lines()->item(0, 5)->setText(QStringLiteral("1"));
        goodsBack.reason()->setText(QStringLiteral("Khách đổi hàng"));
        save(&goodsBack, "return.png");
        // The return is then really saved through Returns: quantity 1 of the text in row 0, column
        // 0, dated today. An HkdError is printed instead of ending the run.
        try {
            Returns(data).create(Returns::Kind::Sale, invoice->eInvoiceNo()->text(), QDate::currentDate(),
                                 {{goodsBack.lines()->item(0, 0)->text(), 1}}, QStringLiteral("Khách đổi hàng"));
        } catch (const HkdError& e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        }
        TfrmDSTraLai returns(data, prompt, &w);
        returns.cboKy()->setCurrentIndex(16);
        // The list uses period index 16 of the current year, since the return just saved is dated
        // today.
        returns.eNam()->setText(QString::number(QDate::currentDate().year()));
        returns.loadRows();
        returns.show();
        save(&returns, "return-list.png");
    }

    if (auto* quote = w.workArea()->findChild<TfrmQuote*>()) {
        w.showWorkWindow(quote);
        quote->CboCustomer()->setCurrentIndex(3);
        QuoteDocument doc(data);
        // Two lines are added through QuoteDocument before btSaveClick; loadQuote then rereads the
        // quote, so the picture shows it as stored.
        doc.addProduct(quote->quoteId(), 1, 5, 67000, 5, 8);
        doc.addProduct(quote->quoteId(), 2, 2, 67000);
        quote->btSaveClick();
        quote->loadQuote(quote->quoteId());
        save(&w, "quote.png");
        // Its picker shows what every warehouse holds, its boxes where the other pickers have them.
        quote->picker()->setTarget(QStringLiteral("QUOTE"), [](const PickedItem&) {}, picker::allWarehouses);
        quote->picker()->show();
        save(quote->picker(), "picker-quote.png");
        quote->picker()->reject();
        // The quote list is filtered to the customer name shown in the quote window's combo box.
        documentList(quote->quoteList(), [&] { quote->quoteList()->setCustomer(quote->CboCustomer()->currentText()); }, "quote-list.png");
        w.showWorkWindow(w.frmDanhmuc());
    }

    if (auto* books = w.workArea()->findChild<TfrmReport*>()) {
        w.showWorkWindow(books);
        save(&w, "books.png");
        TfrmThamSoXML xml(data, prompt, &w);
        xml.show();
        // Captured in edit mode, then saved and hidden, so the settings window is not left open
        // for editing.
        xml.btSuaClick();
        save(&xml, "xml-settings.png");
        xml.btLuuClick();
        xml.hide();
        TfrmbcCongNo partner(data, prompt, QStringLiteral("KH"), &w);
        partner.show();
        partner.cboLuaChon()->setCurrentIndex(2);
        save(&partner, "debt-chooser.png");
        TfrmChonSTK account(data, prompt, &w);
        account.show();
        save(&account, "account-chooser.png");
        rpt::Report declaration;
        // The radio button is checked to match the book that fill builds next for the first
        // quarter of 2025.
        books->radio(Books::Book::Declaration)->setChecked(true);
        Books(data).fill(declaration, Books::Book::Declaration, {Period::quarter(2025, 1), {}, 1, {}, {}, 0});
        TfrmPreview shown(declaration.render(), prompt);
        shown.resize(1280, 760);
        shown.show();
        shown.setZoom(-1);
        save(&shown, "declaration-preview.png");
        // The form of 2026, for the demo's first quarter of that year.
        rpt::Report of2026;
        // The year is demoYear raised to 2026 when lower. For example, demoYear 2025 gives quarter
        // 1 of 2026, and an empty demoYear converts to 0, which also gives 2026.
        Books(data).fill(of2026, Books::Book::Declaration, {Period::quarter(demoYear.toInt() < 2026 ? 2026 : demoYear.toInt(), 1), {}, 1, {}, {}, 0});
        TfrmPreview shown2026(of2026.render(), prompt);
        shown2026.resize(1280, 760);
        shown2026.show();
        shown2026.setZoom(0);
        save(&shown2026, "declaration-2026-preview.png");
    }
    {
        TfrmKhoaSo closing(data, prompt, &w);
        closing.show();
        // The first row is selected, so the picture shows a chosen period.
        closing.selectRow(0);
        save(&closing, "closing.png");
    }

    // A restore while the program runs: the settings window then shows the restored name.
    const QString company = data.settings().value(QStringLiteral("CompanyName")).toString();
    // The backup is written into the output folder, which the restore below then reads from.
    w.showWorkWindow(w.findChild<TfrmBackup*>());
    w.findChild<TfrmBackup*>()->chooseBackupFolder(out.path());
    w.findChild<TfrmBackup*>()->btBackupClick();
    save(&w, "backup.png");
    // QDir::Time sorts newest first, so value(0) is the latest db_bk*.bkp; with none, value(0)
    // gives an empty path.
    const QString file = QDir(out.path()).entryInfoList({QStringLiteral("db_bk*.bkp")}, QDir::Files, QDir::Time).value(0).filePath();
    // CompanyName is changed after the backup, so the restore has something to undo; the stderr
    // line compares before and after.
    data.exec(QStringLiteral("update TblSettings set CompanyName = 'Tên tạm sau sao lưu'"));
    w.findChild<TfrmBackup*>()->chooseRestoreFile(file);
    w.findChild<TfrmBackup*>()->btRestoreClick();
    std::fprintf(stderr, "company after restore: %s (before: %s)\n",
                 qPrintable(data.settings().value(QStringLiteral("CompanyName")).toString()), qPrintable(company));
    // A shop with a cashier besides its administrator.
    UserRow cashier;
    // This user is added for the pictures that follow; a second run finds it already there.
    cashier.FullName = QStringLiteral("Lê Thị Thu");
    cashier.UserName = QStringLiteral("thu");
    cashier.RightName = QStringLiteral("User");
    try {
        UserAccounts(data).add(cashier, QStringLiteral("thu-2025"));
    } catch (const HkdError&) {
        // already there from an earlier run
    }
    // Shown after the restore, so its picture carries the restored company name; the second
    // picture is in edit mode.
    TfrmSettings* s = w.findChild<TfrmSettings*>();
    s->show();
    save(s, "settings.png");
    s->btSuaClick();
    save(s, "settings-edit.png");
    s->hide();

    rpt::Report customers;
    // The form is loaded from build/bin/Reports next to the tool's folder, the same place
    // KAVORA_REPORTS_DIR defaults to above.
    customers.loadFromFile(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/Reports/Customer.krp"));
    customers.addSettings(data);
    Query q = data.query(QStringLiteral("select * from TblCustomer order by CustomerName"));
    // The query is bound under the name "frxDB" for the form to use.
    customers.addDataset(QStringLiteral("frxDB"), q);
    TfrmPreview preview(customers.render(), prompt);
    preview.resize(1280, 760);
    preview.show();
    preview.setZoom(-1);
    save(&preview, "preview.png");
    // Page index 1 is the second page, hence the file name.
    preview.setPage(1);
    preview.setZoom(0);
    save(&preview, "preview-page2.png");
    // Returns without app.exec, so no event loop runs; the windows close as the stack unwinds.
    return 0;
}
