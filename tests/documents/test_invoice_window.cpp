// The goods-issue window: a sale end to end, printed; a sale left open when the window
// goes away; looking up earlier issues during an entry.
#include "ScriptedPrompt.h"
#include "TestDb.h"
#include "TfrmAddItemTo.h"
#include "TfrmInvoice.h"
#include "TfrmPreview.h"
#include "TfrmTraLai.h"
#include "DeliveryDocument.h"
#include "UiDocumentList.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QtTest>

namespace {
// Seeds one active customer with an address and tax code, and two products with cost and retail
// prices. The rice sells at 300.000 and the salt at 6.000. On a fresh test database the checks
// below expect this customer to have id 1.
void seed(Tdata& data)
{
    data.exec(QStringLiteral("insert into TblCustomer (CustomerName, Address, MST, Active) values ('Chị Lan', 'Chợ Bến Ngự', '3300123456', 1)"));
    data.exec(QStringLiteral("insert into TblProduct (ProductCode, ProductName, UnitName, ProductCost, RetailPrice) values "
                             "('G1', 'Gạo ST25', 'Bao', 250000, 300000), ('M1', 'Muối i-ốt', 'Gói', 4500, 6000)"));
}
}  // namespace

class TestInvoiceWindow : public QObject {
    Q_OBJECT

private slots:
    void saleIsSavedAndPrinted()
    {
        // Printing reads its report layouts from the directory in this variable, so it is set
        // before the window is built.
        qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
        TestDb db;
        seed(db.data());
        ScriptedPrompt prompt;
        TfrmInvoice w(db.data(), prompt);
        w.show();
        // "Thêm" starts an entry and stores its header at once. It is numbered with the year and a
        // five-digit sequence, which is 00001 on an empty database.
        w.btAddClick();
        QCOMPARE(w.eInvoiceNo()->text(), QStringLiteral("XKH-%1").arg(QDate::currentDate().year()) + QStringLiteral("00001"));
        // Choosing the customer by its shown text fills the address and tax code from the
        // catalogue and records the customer's id.
        w.CboCustomer()->setCurrentIndex(w.CboCustomer()->findText(QStringLiteral("Chị Lan")));
        QCOMPARE(w.MAddress()->toPlainText(), QStringLiteral("Chợ Bến Ngự"));
        QCOMPARE(w.dbeMasothue()->text(), QStringLiteral("3300123456"));
        QCOMPARE(w.customerId(), 1);

        // btAddItemClick opens the picker modally and blocks. The picker steps are queued on a
        // zero timer, so they run once its event loop has started, and reject ends the blocking
        // call.
        QTimer::singleShot(0, [&] {
            auto* p = qobject_cast<TfrmAddItemTo*>(QApplication::activeModalWidget());
            QVERIFY(p);
            QCOMPARE(p->eprice()->text(), QStringLiteral("300.000"));  // sold at the retail price
            p->eqty()->setText(QStringLiteral("2"));
            p->AddItemClick();
            // Moves to the second product row, the salt, and sets only its issued quantity before
            // adding.
            p->grid()->setCurrentIndex(p->products()->index(1, 0));
            p->eSLNhapKho()->setText(QStringLiteral("3"));  // more issued than asked for
            p->AddItemClick();
            p->reject();
        });
        w.btAddItemClick();
        // Two lines: 2 × 300.000 = 600.000 for the rice and 3 × 6.000 = 18.000 for the salt. The
        // salt's amount follows its issued quantity.
        QCOMPARE(w.lines()->rowCount(), 2);
        QCOMPARE(w.eTongtienhang()->text(), QStringLiteral("618.000"));
        // Nothing was received into the warehouse: each line is told, and still added.
        QCOMPARE(prompt.infos.filter(QStringLiteral("Trong kho chỉ còn 0")).size(), 2);
        // Column 4 is the issued quantity and column 6 the amount. Setting the rice to 1 gives 1 ×
        // 300.000, and the total becomes 300.000 + 18.000 = 318.000.
        w.lines()->item(0, 4)->setText(QStringLiteral("1"));  // issued quantity
        QCOMPARE(w.lines()->item(0, 6)->text(), QStringLiteral("300.000"));
        QCOMPARE(w.eTongtienhang()->text(), QStringLiteral("318.000"));
        // The typed amount replaces the salt's 18.000 without being recomputed, so the total
        // becomes 300.000 + 15.000 = 315.000.
        w.lines()->item(1, 6)->setText(QStringLiteral("15.000"));  // a value typed stands
        QCOMPARE(w.eTongtienhang()->text(), QStringLiteral("315.000"));

        // ScriptedPrompt answers the questions asked in the order queued; one yes confirms the
        // save question.
        prompt.answers = {true};
        w.btSaveClick();
        QCOMPARE(prompt.questions, QStringList{QStringLiteral("Bạn muốn lưu hóa đơn này ?")});
        // A disabled save button shows the entry ended in a stored issue.
        QVERIFY(!w.btSave()->isEnabled());
        // The header is read back by the window's issue id. Its subtotal is the edited 315.000,
        // not the figures the picker first produced.
        const QSqlRecord r = DeliveryDocument(db.data()).header(w.deliveryId());
        QCOMPARE(r.value(QStringLiteral("CustomerID")).toInt(), 1);
        QCOMPARE(r.value(QStringLiteral("SubTotal")).toDouble(), 315000.0);
        QCOMPARE(r.value(QStringLiteral("QtyTotal")).toInt(), 4);
        QCOMPARE(r.value(QStringLiteral("Masothue")).toString(), QStringLiteral("3300123456"));

        const QString pdf = QDir::temp().filePath(QStringLiteral("kavora-phieuxuat-test.pdf"));
        QFile::remove(pdf);
        // The preview is modal too. The lambda exports it and accepts it, so btprintClick returns.
        // If no preview opens, nothing is exported and the size check below fails.
        QTimer::singleShot(0, [&] {
            if (auto* p = qobject_cast<TfrmPreview*>(QApplication::activeModalWidget())) {
                QVERIFY(p->report().plainText().contains(QStringLiteral("PHIẾU XUẤT KHO")));
                QVERIFY(p->exportTo(pdf));
                p->accept();
            }
        });
        w.btprintClick();
        // A file over 1000 bytes shows the export wrote the rendered page, not an empty file.
        QVERIFY(QFileInfo(pdf).size() > 1000);
    }

    // At the counter: a scanner's code and Enter add the product; a second scan adds one more;
    // a code no product carries is said; the picker's search box takes a scan too.
    void scannedCodesJoinTheLines()
    {
        TestDb db;
        seed(db.data());
        // Only the salt gets a barcode; the other code scanned below matches no product.
        db.data().exec(QStringLiteral("update TblProduct set Barcode = '4006381333931' where ProductCode = 'M1'"));
        ScriptedPrompt prompt;
        TfrmInvoice w(db.data(), prompt);
        w.show();
        // The scanner field is found by object name because the window exposes no accessor for it.
        auto* scan = w.findChild<QLineEdit*>(QStringLiteral("txtMaVach"));
        QVERIFY(scan);
        // Types the whole code and presses Return, as a scanner does.
        auto scanCode = [&](const char* code) {
            scan->setText(QLatin1String(code));
            QTest::keyClick(scan, Qt::Key_Return);
        };
        // With no entry open the scan is refused with an error and adds nothing.
        scanCode("4006381333931");  // no document open yet
        QCOMPARE(prompt.errors.last(), QStringLiteral("Hãy bấm \"Thêm\" hoặc \"Sửa\" phiếu trước khi quét mã vạch."));
        w.btAddClick();
        scanCode("4006381333931");
        // A second scan of the same code raises the existing line's quantity instead of adding a
        // row. Column 3 holds that quantity, and the total is 2 × 6.000 = 12.000.
        scanCode("4006381333931");
        QCOMPARE(w.lines()->rowCount(), 1);
        QCOMPARE(w.lines()->item(0, 3)->text(), QStringLiteral("2"));
        QCOMPARE(w.eTongtienhang()->text(), QStringLiteral("12.000"));
        // The field is emptied after each scan, so the next code does not run on after the last
        // one.
        QVERIFY(scan->text().isEmpty());
        // An unknown code is reported with the code itself and leaves the lines as they were.
        scanCode("8930000000000");
        QCOMPARE(prompt.errors.last(), QStringLiteral("Không có hàng nào mang mã vạch \"8930000000000\". Hãy ghi mã vạch cho hàng trong danh mục sản phẩm."));
        QCOMPARE(w.lines()->rowCount(), 1);
        QVERIFY(!prompt.infos.contains(QStringLiteral("Sản phẩm bạn chọn đã thêm vào phiếu")));  // a scan asks nothing

        // In the picker, a code in the search box followed by Return adds the product, so the
        // existing line goes from 2 to 3.
        QTimer::singleShot(0, [&] {
            auto* p = qobject_cast<TfrmAddItemTo*>(QApplication::activeModalWidget());
            QVERIFY(p);
            p->eProduct()->setText(QStringLiteral("4006381333931"));
            QTest::keyClick(p->eProduct(), Qt::Key_Return);
            QVERIFY(p->eProduct()->text().isEmpty());  // ready for the next scan
            p->reject();
        });
        w.btAddItemClick();
        QCOMPARE(w.lines()->item(0, 3)->text(), QStringLiteral("3"));

        // "Phiếu tính tiền" (F9) saves the sale (after its question) and shows its till receipt, cut where it ends.
        qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
        // Choosing a customer before saving the sale by F9.
        w.CboCustomer()->setCurrentIndex(w.CboCustomer()->findText(QStringLiteral("Chị Lan")));
        QSizeF paper;
        QString text;
        prompt.answers = {true};
        // A single zero timer could fire before the preview exists, because it opens only after
        // the question and the save. Polling every 20 ms waits for it and stops once it has been
        // handled.
        QTimer poll;  // the preview opens after the save
        connect(&poll, &QTimer::timeout, [&] {
            if (auto* p = qobject_cast<TfrmPreview*>(QApplication::activeModalWidget())) {
                paper = p->report().pageLayout().pageSize().size(QPageSize::Millimeter);
                text = p->report().plainText();
                poll.stop();
                p->accept();
            }
        });
        poll.start(20);
        // The till receipt shows 3 × 6.000 = 18.000 as the sale total.
        w.findChild<QPushButton*>(QStringLiteral("btPhieuTinhTien"))->click();  // the button of F9
        // If the save is refused, the failure message carries every prompt shown, so the cause is
        // visible.
        QVERIFY2(!w.btSave()->isEnabled(), qPrintable(prompt.all.join(u'|')));
        QCOMPARE(paper.width(), 80.0);
        // Bounding the height checks that the page is cut to the receipt's content rather than
        // printed on a fixed sheet.
        QVERIFY(paper.height() > 60 && paper.height() < 150);
        QVERIFY(text.contains(QStringLiteral("PHIẾU TÍNH TIỀN")));
        QVERIFY(text.contains(QStringLiteral("18.000")));
        QVERIFY(text.contains(QStringLiteral("Cảm ơn quý khách")));
    }

    void goodsComeBack();
    void leavingDuringAnEntry()
    {
        TestDb db;
        seed(db.data());
        ScriptedPrompt prompt;
        TfrmInvoice w(db.data(), prompt);
        w.show();
        w.btAddClick();
        // Writes a line straight into the new issue, so that hiding the window finds an entry with
        // lines.
        DeliveryDocument(db.data()).addProduct(w.deliveryId(), 1, 1, 1, 300000, 300000, QStringLiteral("Bao"));
        prompt.answers = {true};
        // Hiding with lines asks to save. The queued yes stores the issue under the walk-in name,
        // because no customer was chosen.
        w.hide();
        QCOMPARE(DeliveryDocument(db.data()).header(w.deliveryId()).value(QStringLiteral("CustomerName")).toString(), QStringLiteral("Khách Vãng Lai"));

        // "Tìm phiếu trước" during an empty entry drops the numbered issue before listing.
        w.show();
        w.btAddClick();
        // Records a payment against the new, still empty issue; dropping the entry must remove it
        // with the issue.
        db.data().exec(QStringLiteral("insert into TblPayment (IDNo, Amount) values (:I, 5000)"), {w.deliveryId()});
        w.CboCustomer()->setCurrentIndex(w.CboCustomer()->findText(QStringLiteral("Chị Lan")));
        QTimer::singleShot(0, [&] {
            TfrmInvoiceList* list = w.invoiceList();
            QVERIFY(list->isVisible());
            QCOMPARE(list->model()->rowCount(), 0);  // the walk-in sale is not Chị Lan's
            list->reject();
        });
        // Searching earlier issues first drops the empty entry, then lists only the chosen
        // customer's issues.
        w.btCustomerTransClick();
        // One issue and no payment remain: the earlier walk-in sale stays, and the empty entry and
        // its payment are gone.
        QCOMPARE(db.data().scalar(QStringLiteral("select count(*) from TblDelivery")).toInt(), 1);
        QCOMPARE(db.data().scalar(QStringLiteral("select count(*) from TblPayment")).toInt(), 0);
        QVERIFY(!w.btSave()->isEnabled());

        QTimer::singleShot(0, [&] {
            TfrmInvoiceList* list = w.invoiceList();
            QCOMPARE(list->model()->rowCount(), 1);
            list->btSelectClick();
        });
        // "DSDH" lists issues without the customer filter. Selecting the single row loads the
        // walk-in sale with its one line.
        w.btDSDHClick();
        QCOMPARE(w.CboCustomer()->currentText(), QStringLiteral("Khách Vãng Lai"));
        QCOMPARE(w.lines()->rowCount(), 1);
    }
};

void TestInvoiceWindow::goodsComeBack()
{
    TestDb db;
    seed(db.data());
    ScriptedPrompt prompt;
    TfrmInvoice w(db.data(), prompt);
    w.show();
    // "Trả lại hàng" needs a saved issue.
    w.btTraLaiClick();
    // With no saved issue open, the return button only shows this message and opens no dialog.
    QCOMPARE(prompt.infos.last(), QStringLiteral("Hãy chọn (hoặc lưu) một phiếu trước khi ghi hàng trả lại."));
    w.btAddClick();
    w.CboCustomer()->setCurrentIndex(w.CboCustomer()->findText(QStringLiteral("Chị Lan")));
    // Four bags at 300.000, an amount of 1.200.000, written directly so the saved issue has
    // something to return.
    DeliveryDocument(db.data()).addProduct(w.deliveryId(), 1, 4, 4, 300000, 1200000, QStringLiteral("Bao"));
    prompt.answers = {true};
    w.btSaveClick();
    QVERIFY2(!w.btSave()->isEnabled(), qPrintable(prompt.all.join(u'|')));

    // The return dialog opens modally. Its column 3 shows the quantity sold and column 5 takes the
    // quantity coming back.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TfrmTraLai*>(QApplication::activeModalWidget());
        QVERIFY(d);
        QCOMPARE(d->lines()->rowCount(), 1);
        QCOMPARE(d->lines()->item(0, 3)->text(), QStringLiteral("4"));
        d->lines()->item(0, 5)->setText(QStringLiteral("abc"));
        d->btGhiClick();  // not a quantity: said, nothing written
        QCOMPARE(prompt.errors.last(), QStringLiteral("Dòng 1: \"abc\" không phải là số lượng."));
        d->lines()->item(0, 5)->setText(QStringLiteral("5"));
        d->btGhiClick();  // more than was sold: refused, the window stays
        QVERIFY(prompt.errors.last().contains(QStringLiteral("chỉ còn 4")));
        QVERIFY(d->isVisible());
        // A comma is taken as the decimal separator, so 1,5 bags × 300.000 = 450.000, the total
        // checked after the dialog closes.
        d->lines()->item(0, 5)->setText(QStringLiteral("1,5"));
        d->reason()->setText(QStringLiteral("Bao rách"));
        prompt.answers = {false};  // no slip now
        d->btGhiClick();
        // Return slips get their own prefix and their own sequence, starting at 00001 like the
        // issues.
        QCOMPARE(d->written(), QStringLiteral("TLB-%1").arg(QDate::currentDate().year()) + QStringLiteral("00001"));
    });
    w.btTraLaiClick();
    // Exactly one return row was written, with the reason typed and the total of 1,5 × 300.000.
    QCOMPARE(db.data().scalar(QStringLiteral("select count(*) from TblReturn where Reason = 'Bao rách' and Total = 450000")).toInt(), 1);

    QTimer::singleShot(0, [&] {
        auto* list = qobject_cast<TfrmDSTraLai*>(QApplication::activeModalWidget());
        QVERIFY(list);
        QCOMPARE(list->model()->rowCount(), 1);
        // The returns list labels this row as goods sold and then returned.
        QCOMPARE(list->model()->value(0, QStringLiteral("Loai")).toString(), QStringLiteral("Hàng bán bị trả lại"));
        list->reject();
    });
    w.btDSTraLaiClick();
}

QTEST_MAIN(TestInvoiceWindow)
#include "test_invoice_window.moc"
