// The goods-receipt window with its item picker: a whole receipt, the closed quarter,
// and a receipt left open when the window goes away.
#include "Fixtures.h"
#include "ScriptedPrompt.h"
#include "TestDb.h"
#include "TfrmAddItemTo.h"
#include "TfrmEInvoice.h"
#include "TfrmPreview.h"
#include "TfrmPurchase.h"
#include "UiDocumentList.h"
#include "UiDocumentParts.h"
#include "UiSqlModel.h"
#include "PurchaseDocument.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {
// Seeds one active supplier with address and phone, and two products: rice costs 250.000 and
// retails at 300.000, salt costs 4.500 and retails at 6.000.
void seed(Tdata& data)
{
    data.exec(QStringLiteral("insert into TblSupplier (SupplierName, Address, BusPhone, Active) values ('NCC Gạo Huế', 'Chợ Đông Ba', '0234', 1)"));
    data.exec(QStringLiteral("insert into TblProduct (ProductCode, ProductName, UnitName, ProductCost, RetailPrice) values "
                             "('G1', 'Gạo ST25', 'Bao', 250000, 300000), ('M1', 'Muối i-ốt', 'Gói', 4500, 6000)"));
}

// Runs `steps` on the picker once it is open, then closes it.
void whilePickerOpen(std::function<void(TfrmAddItemTo*)> steps)
{
    // steps is copied into the lambda because it runs after whilePickerOpen has returned. The zero
    // timer fires once the picker's modal loop runs, and reject ends the call that opened it.
    QTimer::singleShot(0, [steps] {
        auto* p = qobject_cast<TfrmAddItemTo*>(QApplication::activeModalWidget());
        QVERIFY(p);
        steps(p);
        p->reject();
    });
}

// Searches by the typed name and expects exactly one match. The tests below then rely on it being
// selected, with its price and quantities filled in.
void pick(TfrmAddItemTo* p, const QString& name)
{
    p->eProduct()->setText(name);
    p->search();
    QCOMPARE(p->products()->rowCount(), 1);
}
}  // namespace

class TestPurchaseWindow : public QObject {
    Q_OBJECT

private slots:
    void wholeReceiptIsSavedAndPrinted()
    {
        qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
        TestDb db;
        seed(db.data());
        ScriptedPrompt prompt;
        QList<bool> locks;
        TfrmPurchase w(db.data(), prompt);
        // Records each toolbar lock change: starting an entry locks (true) and a save unlocks
        // (false).
        w.setToolbarLock([&locks](bool l) { locks << l; });
        w.show();
        w.btAddClick();
        QCOMPARE(w.mode(), QStringLiteral("INSERT"));
        QCOMPARE(w.ePurchaseNo()->text(), QStringLiteral("NKH-%1").arg(QDate::currentDate().year()) + QStringLiteral("00001"));
        QCOMPARE(locks, QList<bool>{true});
        // Add writes the header row at once, so the number and id exist before any line is added.
        QCOMPARE(db.data().scalar(QStringLiteral("select count(*) from TblPurchase")).toInt(), 1);  // stored at once

        w.CboSupplier()->setCurrentIndex(w.CboSupplier()->findText(QStringLiteral("NCC Gạo Huế")));
        // The address box shows the supplier's address and phone on two lines, and the deliverer
        // defaults to the supplier's name.
        QCOMPARE(w.MAddress()->toPlainText(), QStringLiteral("Chợ Đông Ba\n0234"));
        QCOMPARE(w.dbeNguoiGiao()->text(), QStringLiteral("NCC Gạo Huế"));

        whilePickerOpen([&](TfrmAddItemTo* p) {
            QCOMPARE(p->lbSoluongNHapKho()->text(), QStringLiteral("Số lượng nhập kho"));
            pick(p, QStringLiteral("Gạo"));
            // Selecting sets quantity 1 and the purchase price; the stock figures follow.
            QCOMPARE(p->eprice()->text(), QStringLiteral("250.000"));
            QCOMPARE(p->eSLNhapKho()->text(), QStringLiteral("1"));
            QCOMPARE(p->eGiaNhapKho()->text(), QStringLiteral("250.000"));
            p->eqty()->setText(QStringLiteral("10"));
            // Typing 10 as the quantity raises the received value to 10 × 250.000 = 2.500.000.
            QCOMPARE(p->eGiaNhapKho()->text(), QStringLiteral("2.500.000"));
            p->AddItemClick();
            pick(p, QStringLiteral("Muối"));
            // The salt line is 20 × 4.500 = 90.000.
            p->eqty()->setText(QStringLiteral("20"));
            p->AddItemClick();
            QCOMPARE(prompt.infos.count(QStringLiteral("Sản phẩm bạn chọn đã thêm vào phiếu")), 2);
            // Refusals say what went wrong and add nothing.
            p->eProductName()->setText(QStringLiteral("Gạo không có"));
            p->AddItemClick();
            pick(p, QStringLiteral("Muối"));
            p->eqty()->setText(QStringLiteral("2x"));
            p->AddItemClick();
            QCOMPARE(prompt.errors.size(), 2);
            QCOMPARE(prompt.errors.first(), QStringLiteral("Không tìm thấy sản phẩm"));
            QCOMPARE(prompt.infos.size(), 2);
        });
        w.btAddItemClick();
        // Closing the picker clears its target, so a later opening does not add to this receipt by
        // mistake.
        QVERIFY(w.picker()->target().isEmpty());  // closing clears the target
        QCOMPARE(w.lines()->rowCount(), 2);
        // The total is 2.500.000 + 90.000 = 2.590.000.
        QCOMPARE(w.eTongGtNhapKho()->text(), QStringLiteral("2.590.000"));

        // A received quantity typed in the grid moves the line amount and the total.
        w.lines()->item(1, 4)->setText(QStringLiteral("30"));
        // 30 received × 4.500 = 135.000. The total becomes 2.500.000 + 135.000 = 2.635.000, and
        // the words are updated with it.
        QCOMPARE(w.lines()->item(1, 6)->text(), QStringLiteral("135.000"));
        QCOMPARE(w.eTongGtNhapKho()->text(), QStringLiteral("2.635.000"));
        QCOMPARE(w.dbeSoTienVBC()->text(), QStringLiteral("Hai triệu sáu trăm ba mươi lăm nghìn đồng"));
        // A cell still being typed in when "Lưu" is pressed is written too.
        const QModelIndex qtyCell = w.lines()->index(0, 3);
        // Opens an editor on the ordered quantity of the first line and leaves its text
        // uncommitted; the save must commit it.
        w.grid()->setCurrentIndex(qtyCell);
        w.grid()->edit(qtyCell);
        auto* editor = qobject_cast<QLineEdit*>(w.grid()->indexWidget(qtyCell));
        QVERIFY(editor);
        editor->setText(QStringLiteral("12"));

        prompt.clear();
        // The first answer is no, so the save is dropped and the entry stays open.
        prompt.answers = {false};
        w.btSaveClick();  // No: nothing is written, the entry goes on
        QCOMPARE(prompt.titles, QStringList{QStringLiteral("Xác nhận!")});
        QVERIFY(w.btSave()->isEnabled());
        prompt.answers = {true};
        w.btSaveClick();
        QVERIFY(!w.btSave()->isEnabled());
        // A finished save releases the toolbar lock, the second and last change recorded.
        QCOMPARE(locks, (QList<bool>{true, false}));
        const QSqlRecord r = PurchaseDocument(db.data()).header(w.purchaseId());
        QCOMPARE(r.value(QStringLiteral("SupplierID")).toInt(), 1);
        // The ordered 12 leaves the value unchanged, because amounts follow the received
        // quantities.
        QCOMPARE(r.value(QStringLiteral("TongGtNhapKho")).toDouble(), 2635000.0);
        // QtyTotal sums the ordered quantities: 12 from the editor plus 20 is 32.
        QCOMPARE(r.value(QStringLiteral("QtyTotal")).toInt(), 32);
        QCOMPARE(r.value(QStringLiteral("Tong_Chu")).toString(), QStringLiteral("Hai triệu sáu trăm ba mươi lăm nghìn đồng"));

        QString pdf = QDir::temp().filePath(QStringLiteral("kavora-phieunhap-test.pdf"));
        QFile::remove(pdf);
        // Same preview handling as the issue test: export to PDF and accept, so the print call
        // returns.
        QTimer::singleShot(0, [&] {
            if (auto* p = qobject_cast<TfrmPreview*>(QApplication::activeModalWidget())) {
                QVERIFY(p->report().plainText().contains(QStringLiteral("PHIẾU NHẬP KHO")));
                QVERIFY(p->exportTo(pdf));
                p->accept();
            }
        });
        w.btprintClick();
        QVERIFY(QFileInfo(pdf).size() > 1000);
    }

    // The supplier box offers any part of a name, diacritics optional, as the catalogue's search.
    void supplierCompletesWithoutAccents()
    {
        TestDb db;
        seed(db.data());
        ScriptedPrompt prompt;
        TfrmPurchase w(db.data(), prompt);
        w.show();
        w.btAddClick();
        // Typed in lower case without diacritics, and matching pieces of two separate words.
        QTest::keyClicks(w.CboSupplier()->lineEdit(), QStringLiteral("gao hue"));
        auto* completer = w.CboSupplier()->findChild<QCompleter*>();
        QVERIFY(completer);
        QCOMPARE(completer->completionCount(), 1);
        // Emitting activated stands in for the user choosing the completion, which must fill the
        // supplier as choosing from the list does.
        emit completer->activated(completer->completionModel()->index(0, 0));
        QCOMPARE(w.CboSupplier()->currentText(), QStringLiteral("NCC Gạo Huế"));
        QVERIFY(w.MAddress()->toPlainText().startsWith(QStringLiteral("Chợ Đông Ba")));  // chosen as from the list
    }

    void closedQuarterReplacesTheNewReceipt()
    {
        TestDb db;
        seed(db.data());
        const QDate today = QDate::currentDate();
        // (month + 2) / 3 is the current quarter; May, for example, gives 7 / 3 = 2. Locking it
        // makes today's date refused.
        fixture::khoaSo(db.data(), (today.month() + 2) / 3, today.year());
        ScriptedPrompt prompt;
        TfrmPurchase w(db.data(), prompt);
        w.show();
        w.btAddClick();
        const int refused = w.purchaseId();
        w.CboSupplier()->setEditText(QStringLiteral("NCC Gạo Huế"));
        w.btSaveClick();
        QCOMPARE(prompt.errors, QStringList{QStringLiteral("Ngày chứng từ thuộc quý đã khóa sổ - Bạn không thể thêm mới phiếu nhập cho ngày này !")});
        // The closed quarter is checked before the confirmation question, so nothing is asked.
        QVERIFY(prompt.questions.isEmpty());
        // The refused entry is replaced by a fresh one in insert mode.
        QVERIFY(w.purchaseId() != refused);
        QCOMPARE(w.mode(), QStringLiteral("INSERT"));
        // The only stored id is the new one, so the refused header was deleted rather than left
        // behind.
        QCOMPARE(db.data().scalar(QStringLiteral("select group_concat(PurchaseID) from TblPurchase")).toString(), QString::number(w.purchaseId()));
    }

    // "Bỏ qua" after "Sửa" and a save refused for a closed quarter both leave the stored
    // receipt exactly as it was: its lines, their amounts and the header's totals.
    void droppedEditsLeaveTheReceiptAsItWas()
    {
        TestDb db;
        seed(db.data());
        PurchaseDocument doc(db.data());
        const QDate day(2025, 5, 10);
        // A receipt dated 10 May 2025 with two lines, saved so that stored() has a baseline to
        // compare.
        const int id = doc.create(day);
        doc.addProduct(id, QStringLiteral("Gạo ST25"), QStringLiteral("Bao"), QStringLiteral("10"), QStringLiteral("10"),
                       QStringLiteral("250.000"), QString());
        doc.addProduct(id, QStringLiteral("Muối i-ốt"), QStringLiteral("Gói"), QStringLiteral("20"), QStringLiteral("20"),
                       QStringLiteral("4.500"), QString());
        PurchaseHeader h;
        h.supplier = QStringLiteral("NCC Gạo Huế");
        h.date = day;
        h.number = doc.header(id).value(QStringLiteral("PONo")).toString();
        doc.save(id, h, false);
        // Snapshots each line's id, received quantity and amount, with the header's total and its
        // words, as one string.
        auto stored = [&] {
            QStringList rows;
            Query q = doc.lines(id);
            while (q.next())
                rows << QStringLiteral("%1 %2 %3").arg(q.value(QStringLiteral("PurchaseItemID")).toString(),
                                                       q.value(QStringLiteral("Qty_NhapKHo")).toString(), q.value(QStringLiteral("SubTotal")).toString());
            return rows.join(u'|') + QStringLiteral(" = ") + doc.header(id).value(QStringLiteral("TongGtNhapKho")).toString() +
                   doc.header(id).value(QStringLiteral("Tong_Chu")).toString();
        };
        const QString before = stored();

        ScriptedPrompt prompt;
        TfrmPurchase w(db.data(), prompt);
        w.show();
        w.loadReceipt(id);
        // The same edits are made twice. The first pass drops them with "Bỏ qua" and the second
        // with a save refused for a closed quarter.
        for (bool closedQuarter : {false, true}) {
            prompt.clear();
            w.btEditClick();
            QVERIFY(w.btSave()->isEnabled());
            w.lines()->item(0, 4)->setText(QStringLiteral("3"));  // a received quantity typed in the grid
            w.grid()->setCurrentIndex(w.lines()->index(1, 0));
            w.btDelRowClick();
            // Lines are written to the database while typing, so dropping the edit has to put the
            // stored rows back.
            QVERIFY(stored() != before);  // the lines are written as they are typed
            if (closedQuarter) {
                // The date is moved into January 2025 and that quarter is locked, so the save is
                // refused. The receipt's own date, in May, lies outside the locked quarter.
                w.eDate()->setDate(QDate(2025, 1, 15));
                fixture::khoaSo(db.data(), 1, 2025);
                w.btSaveClick();
                QCOMPARE(prompt.errors.size(), 1);
            } else {
                w.btCancelClick();
            }
            QVERIFY(!w.btSave()->isEnabled());
            QCOMPARE(stored(), before);
            QCOMPARE(w.lines()->rowCount(), 2);
            // The restored lines give the original 2.500.000 + 90.000 = 2.590.000.
            QCOMPARE(w.eTongGtNhapKho()->text(), QStringLiteral("2.590.000"));
        }
    }

    void hidingWithLinesSavesUnderAnonymousSupplier()
    {
        TestDb db;
        seed(db.data());
        ScriptedPrompt prompt;
        TfrmPurchase w(db.data(), prompt);
        w.show();
        w.btAddClick();
        // A line written straight into the new entry, so that hiding finds lines to keep.
        PurchaseDocument(db.data()).addProduct(w.purchaseId(), QStringLiteral("Muối i-ốt"), QStringLiteral("Gói"), QStringLiteral("2"),
                                               QStringLiteral("2"), QStringLiteral("4500"), QString());
        prompt.answers = {true};
        // Hiding with lines asks this question. The yes stores the receipt under the anonymous
        // supplier name with no id, and ends the entry.
        w.hide();
        QCOMPARE(prompt.questions, QStringList{QStringLiteral("Bạn có chắc lưu chứng từ này ?")});
        const QSqlRecord r = PurchaseDocument(db.data()).header(w.purchaseId());
        QCOMPARE(r.value(QStringLiteral("SupplierName")).toString(), QStringLiteral("Vô danh"));
        QVERIFY(r.value(QStringLiteral("SupplierID")).isNull());
        QVERIFY(w.mode().isEmpty());

        // An entry without lines is simply dropped.
        w.show();
        // A second entry with no lines is dropped on hiding, so only the first receipt remains.
        w.btAddClick();
        w.hide();
        QCOMPARE(db.data().scalar(QStringLiteral("select count(*) from TblPurchase")).toInt(), 1);
    }

    void listsLoadTheChosenReceipt()
    {
        TestDb db;
        seed(db.data());
        db.data().exec(QStringLiteral("insert into TblSupplier (SupplierName, Active) values ('NCC Muối', 1)"));
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        // Receipt A is dated 18:30 today, with a stored address and deliverer that differ from the
        // catalogue's. B is dated today with no time.
        db.data().exec(QStringLiteral("insert into TblPurchase (PONo, PurchaseDate, SupplierID, SupplierName, SupplierAddress, NguoiGiaoHang) "
                                      "values ('NKH-A', :D, 1, 'NCC Gạo Huế', 'Kho cũ', 'Anh Tâm'), ('NKH-B', :D, 2, 'NCC Muối', '', '')"),
                       {today + QStringLiteral(" 18:30:00"), today});
        ScriptedPrompt prompt;
        TfrmPurchase w(db.data(), prompt);
        w.show();
        // rows and number are copied into the inner lambda because it runs after choose has
        // returned. It checks the row count, selects the row with the number and presses select.
        auto choose = [&](int rows, const QString& number) {
            QTimer::singleShot(0, [&, rows, number] {
                TfrmPurchaseList* list = w.purchaseList();
                QVERIFY(list->isVisible());
                QCOMPARE(list->model()->rowCount(), rows);
                for (int r = 0; r < rows; ++r)
                    if (list->model()->value(r, QStringLiteral("PONo")).toString() == number)
                        list->grid()->setCurrentIndex(list->model()->index(r, 0));
                list->btSelectClick();
            });
        };
        choose(2, QStringLiteral("NKH-A"));
        // The plain list shows every receipt, so both rows appear.
        w.btDSPNKClick();
        QCOMPARE(w.ePurchaseNo()->text(), QStringLiteral("NKH-A"));
        QCOMPARE(w.MAddress()->toPlainText(), QStringLiteral("Kho cũ"));  // the stored address, not the supplier's
        QCOMPARE(w.dbeNguoiGiao()->text(), QStringLiteral("Anh Tâm"));
        QVERIFY(!w.btSave()->isEnabled());

        // "Tìm phiếu nhập trước" during an empty entry drops it first, then lists the supplier's.
        w.btAddClick();
        // The typed supplier name is what the search for earlier receipts filters on.
        w.CboSupplier()->setEditText(QStringLiteral("NCC Muối"));
        choose(1, QStringLiteral("NKH-B"));
        w.btCustomerTransClick();
        QCOMPARE(w.ePurchaseNo()->text(), QStringLiteral("NKH-B"));
        // Still two receipts and no prompt at all: the empty entry was dropped without asking.
        QCOMPARE(db.data().scalar(QStringLiteral("select count(*) from TblPurchase")).toInt(), 2);
        QVERIFY(prompt.all.isEmpty());
    }

    void pickerShowsStockFieldsByTarget()
    {
        TestDb db;
        seed(db.data());
        ScriptedPrompt prompt;
        TfrmAddItemTo p(db.data(), prompt);
        QList<PickedItem> quoted;
        // The QUOTE target hands each picked item to the callback. It hides the received-quantity
        // field and prices at retail.
        p.setTarget(QStringLiteral("QUOTE"), [&quoted](const PickedItem& i) { quoted << i; });
        p.show();
        QVERIFY(!p.eSLNhapKho()->isVisible());
        QCOMPARE(p.eprice()->text(), QStringLiteral("300.000"));  // the first product at its retail price
        p.AddItemClick();
        QCOMPARE(quoted.size(), 1);
        QVERIFY(quoted.first().productId > 0);
        // Adding without typing a quantity adds 1.
        QCOMPARE(quoted.first().figures().qty, 1.0);
        // By keyboard: Enter on the chosen row goes to the quantity, Enter there adds.
        QApplication::setActiveWindow(&p);
        QVERIFY(QTest::qWaitForWindowActive(&p));
        p.grid()->setFocus();
        // Return on the selected row moves focus to the quantity; Return there adds the product
        // with the quantity typed.
        QTest::keyClick(p.grid(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), p.eqty());
        QTest::keyClicks(p.eqty(), QStringLiteral("3"));
        QTest::keyClick(p.eqty(), Qt::Key_Return);
        QCOMPARE(quoted.size(), 2);
        QCOMPARE(quoted.last().figures().qty, 3.0);
        QVERIFY(p.isVisible());  // more products may follow
        p.reject();
        // The INVOICE target shows the quantity field again, labelled for goods going out.
        p.setTarget(QStringLiteral("INVOICE"), [](const PickedItem&) {});
        p.show();
        QVERIFY(p.eSLNhapKho()->isVisible());
        QCOMPARE(p.lbSoluongNHapKho()->text(), QStringLiteral("Số lượng xuất kho"));
    }

    // "Nhập từ HĐĐT": the invoice shown with each line's match, another product chosen for a
    // line, the new supplier confirmed; the receipt is then the window's. The same file again
    // is only said to be imported.
    void receiptFromAnEInvoice()
    {
        TestDb db;
        seed(db.data());
        ScriptedPrompt prompt;
        TfrmPurchase w(db.data(), prompt);
        w.show();
        QTemporaryDir dir;
        // The file name contains a space, and it appears again in the already-imported message.
        const QString file = dir.filePath(QStringLiteral("hd 45.xml"));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // An e-invoice with two lines, 100 × 4.000 = 400.000 and 10 × 5.000 = 50.000, for
            // 450.000 in all, from a seller with a tax code.
            f.write(QStringLiteral(
                        "<HDon><DLHDon><TTChung><KHMSHDon>2</KHMSHDon><KHHDon>C25THH</KHHDon><SHDon>45</SHDon><NLap>2025-06-03</NLap>"
                        "</TTChung><NDHDon><NBan><Ten>Đại lý Muối Sa Huỳnh</Ten><MST>4300111222</MST><DChi>Đức Phổ</DChi></NBan>"
                        "<NMua><Ten>Tạp hóa</Ten></NMua><DSHHDVu>"
                        "<HHDVu><TChat>1</TChat><MHHDVu>MU</MHHDVu><THHDVu>muoi i-ot</THHDVu><DVTinh>Gói</DVTinh><SLuong>100</SLuong>"
                        "<DGia>4000</DGia><ThTien>400000</ThTien></HHDVu>"
                        "<HHDVu><TChat>1</TChat><MHHDVu>MH</MHHDVu><THHDVu>Muối hạt</THHDVu><DVTinh>Kg</DVTinh><SLuong>10</SLuong>"
                        "<DGia>5000</DGia><ThTien>50000</ThTien></HHDVu>"
                        "</DSHHDVu><TToan><TgTCThue>450000</TgTCThue><TgTTTBSo>450000</TgTTTBSo></TToan></NDHDon></DLHDon></HDon>")
                        .toUtf8());
        }
        // The injected chooser returns this file instead of opening a file dialog.
        w.setFileChooser([file] { return QStringList{file}; });
        // One yes, to adding the invoice's seller as a new supplier.
        prompt.answers = {true};  // add the new supplier
        QStringList shown;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TfrmEInvoice*>(QApplication::activeModalWidget());
            QVERIFY(d);
            // Column 9 tells how each line was matched, and the product box shows the product it
            // was matched to.
            shown << d->grid()->item(0, 9)->text() << d->productBox(0)->currentText() << d->grid()->item(1, 9)->text()
                  << d->productBox(1)->currentText();
            // A new product's group and sale price are there to see and change; not a known one's.
            QVERIFY(!d->groupBox(0)->isEnabled());
            QVERIFY(d->groupBox(1)->isEnabled() && d->priceBox(1)->isEnabled());
            QVERIFY(!d->priceBox(1)->text().isEmpty());
            // Mapping the second line to the existing salt product disables its sale price, as for
            // any known product.
            d->productBox(1)->setCurrentIndex(d->productBox(1)->findText(QStringLiteral("Muối i-ốt")));
            QVERIFY(!d->priceBox(1)->isEnabled());
            d->btNhapClick();
        });
        w.btEInvoiceClick();
        QCOMPARE(shown, (QStringList{QStringLiteral("tên sản phẩm"), QStringLiteral("Muối i-ốt"), QStringLiteral("sản phẩm mới"),
                                     QStringLiteral("<< Tạo sản phẩm mới >>")}));
        QCOMPARE(prompt.questions.size(), 1);
        QVERIFY(prompt.questions[0].contains(QStringLiteral("Đại lý Muối Sa Huỳnh")));
        // The receipt takes the window's own numbering, not the invoice's number.
        QVERIFY(w.ePurchaseNo()->text().startsWith(QStringLiteral("NKH-%1").arg(QDate::currentDate().year())));  // the window's numbering
        QCOMPARE(w.CboSupplier()->currentText(), QStringLiteral("Đại lý Muối Sa Huỳnh"));
        QCOMPARE(w.eTongGtNhapKho()->text(), QStringLiteral("450.000"));
        QCOMPARE(w.lines()->rowCount(), 2);
        // No product was created, because the second line was mapped onto the existing salt.
        QCOMPARE(db.data().scalar(QStringLiteral("select count(*) from TblProduct")).toInt(), 2);  // both lines on Muối i-ốt
        QVERIFY(!w.btSave()->isEnabled());  // a saved receipt, not an entry

        prompt.clear();
        // The same file again is recognised as already imported and opens no dialog.
        w.btEInvoiceClick();  // no dialog this time
        QCOMPARE(prompt.infos.size(), 1);
        // The message joins the invoice's form and series as 2C25THH, gives its number 45 and
        // names the receipt it went into.
        QVERIFY(prompt.infos[0].startsWith(QStringLiteral("hd 45.xml: hóa đơn 2C25THH số 45 đã nhập ở phiếu NKH-%1").arg(QDate::currentDate().year())));
    }
};

QTEST_MAIN(TestPurchaseWindow)
#include "test_purchase_window.moc"
