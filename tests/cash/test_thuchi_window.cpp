// The receipts and payments window: a payment by bank transfer with an attachment, printed.
#include "ScriptedPrompt.h"
#include "TestDb.h"
#include "TfrmPreview.h"
#include "TfrmThuChi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

// Drives the payment side of TfrmThuChi by calling its slots directly, with refusals collected by
// ScriptedPrompt.
class TestThuChiWindow : public QObject {
    Q_OBJECT

private slots:
    void paymentByBankWithAttachmentIsPrinted()
    {
        qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
        TestDb db;
        // One supplier and one bank account, so the party and account boxes have something to
        // offer.
        db.data().exec(QStringLiteral("insert into TblSupplier (SupplierName, Address, BusPhone) values ('NCC Gạo Huế', 'Chợ Đông Ba', '0234')"));
        db.data().exec(QStringLiteral("insert into TblTKNganHang (SoTK, TenNH) values ('0071000123', 'Vietcombank')"));
        ScriptedPrompt prompt;
        TfrmThuChi w(db.data(), prompt);
        w.show();
        UiVoucherSide* chi = w.chi();
        chi->btAddClick();
        QVERIFY(chi->editing());
        // A new payment is numbered with the prefix CHI- and the current year.
        QVERIFY(chi->number()->text().startsWith(QStringLiteral("CHI-%1").arg(QDate::currentDate().year())));
        chi->party()->setCurrentIndex(chi->party()->findText(QStringLiteral("NCC Gạo Huế")));
        chi->partyChosen();
        chi->reason()->setCurrentIndex(8);  // "Trả tiền mua hàng", after the seven built-in ones
        chi->reasonChosen();
        // This reason is not built in, so its box becomes editable.
        QVERIFY(chi->reason()->isEditable());
        // The dots group thousands, so the amount is read as 2 500 000 and spelled out in words.
        chi->amount()->setText(QStringLiteral("2.500.000"));
        QCOMPARE(chi->words()->text(), QStringLiteral("Hai triệu năm trăm nghìn đồng"));
        // Method 2 shows the account group, and saving then requires an account.
        chi->method()->setCurrentIndex(chi->method()->findData(2));
        chi->methodChosen();
        QVERIFY(chi->accountGroup()->isVisibleTo(chi));
        // Makes the window active so the test can check where focus lands after the refusal.
        QApplication::setActiveWindow(&w);
        chi->btSaveClick();  // no account yet
        QCOMPARE(prompt.errors, QStringList{QStringLiteral("Cần chon số tài khoản trước khi lưu !")});
        QCOMPARE(QApplication::focusWidget(), chi->account());  // the box the refusal names
        chi->account()->setCurrentIndex(1);
        chi->methodChosen();
        // Only the file name is stored with the voucher, not the /tmp path.
        chi->attach(QStringLiteral("/tmp/scan hoa don.png"), QByteArray("PNG bytes"));
        QVERIFY(chi->viewButton()->isEnabled());
        prompt.clear();
        chi->btSaveClick();
        QVERIFY(prompt.errors.isEmpty());
        QVERIFY(!chi->editing());
        const QSqlRecord r = Vouchers(db.data(), Vouchers::Side::Chi).record(1);
        QCOMPARE(r.value(QStringLiteral("SupplierID")).toInt(), 1);
        QCOMPARE(r.value(QStringLiteral("SoTK")).toString(), QStringLiteral("0071000123"));
        QCOMPARE(r.value(QStringLiteral("Tien_TT")).toDouble(), 2500000.0);
        // This reason marks the payment as paying for goods (LoaiChi 1).
        QCOMPARE(r.value(QStringLiteral("LoaiChi")).toInt(), 1);
        QCOMPARE(r.value(QStringLiteral("TenFileCT")).toString(), QStringLiteral("scan hoa don.png"));
        QCOMPARE(chi->model()->rowCount(), 1);

        bool previewed = false;
        // Queued before the print, this runs inside the modal preview's event loop. It checks the
        // text and accepts, so btPrintClick returns.
        QTimer::singleShot(0, [&] {
            if (auto* p = qobject_cast<TfrmPreview*>(QApplication::activeModalWidget())) {
                previewed = p->report().plainText().contains(QStringLiteral("PHIẾU CHI"));
                p->accept();
            }
        });
        chi->btPrintClick();
        QVERIFY(previewed);

        // A built-in reason is chosen, not typed; a bad month leaves the list as it was.
        chi->btAddClick();
        chi->reason()->setCurrentIndex(1);
        chi->reasonChosen();
        QVERIFY(!chi->reason()->isEditable());
        chi->btCancelClick();
        prompt.clear();
        // Month 13 is refused with a single error, and the one row stays.
        chi->eThang()->setText(QStringLiteral("13"));
        chi->loadMonth();
        QCOMPARE(prompt.errors.size(), 1);
        QCOMPARE(chi->model()->rowCount(), 1);

        // A voucher dated in another month: the list turns to that month and shows it selected.
        prompt.clear();
        chi->eThang()->setText(QString::number(QDate::currentDate().month()));
        chi->loadMonth();
        chi->btAddClick();
        // The new voucher is dated two months back, outside the month the list shows.
        const QDate earlier = QDate::currentDate().addMonths(-2);
        chi->date()->setDate(earlier);
        chi->party()->setCurrentIndex(chi->party()->findText(QStringLiteral("NCC Gạo Huế")));
        chi->partyChosen();
        chi->reason()->setCurrentIndex(8);
        chi->reasonChosen();
        chi->amount()->setText(QStringLiteral("100.000"));
        chi->btSaveClick();
        QVERIFY2(prompt.errors.isEmpty(), qPrintable(prompt.errors.join(u'\n')));
        // After saving, the list's month and year switch to the voucher's date, and the saved row
        // is selected.
        QCOMPARE(chi->eThang()->text(), QString::number(earlier.month()));
        QCOMPARE(chi->eNam()->text(), QString::number(earlier.year()));
        QCOMPARE(chi->model()->value(chi->grid()->currentIndex().row(), QStringLiteral("Tien_TT")).toDouble(), 100000.0);

        // The reason takes the room the amount does not need; the amount still has a large sum's.
        w.resize(1366, 700);
        QHeaderView* header = chi->grid()->horizontalHeader();
        const int amount = header->count() - 1;  // "Số tiền"
        // Column 1, the reason, must be more than twice as wide as the amount.
        QVERIFY2(header->sectionSize(1) > 2 * header->sectionSize(amount),
                 qPrintable(QStringLiteral("%1 / %2").arg(header->sectionSize(1)).arg(header->sectionSize(amount))));
        // The amount column still fits "999.999.999".
        QVERIFY(header->sectionSize(amount) >= chi->grid()->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999")));
    }
};

QTEST_MAIN(TestThuChiWindow)
#include "test_thuchi_window.moc"
