// The opening-balance windows: automatic fill, save with its message, the lock of
// closed rows, bad input, and the account chooser.
#include "KhoaSo.h"
#include "OpeningBalances.h"
#include "ScriptedPrompt.h"
#include "TestDb.h"
#include "TfrmNoBD.h"
#include "TfrmTonHangBD.h"
#include "TfrmTonTien.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Each slot builds its own TestDb and ScriptedPrompt, so none depends on another slot's rows or
// recorded messages.
class TestOpeningWindows : public QObject {
    Q_OBJECT

private slots:
    void stockFillAndSave()
    {
        TestDb db;
        db.data().exec(QStringLiteral("insert into TblProduct (ProductCode, ProductName, UnitName) values ('G1', 'Gạo ST25', 'Bao'), "
                                      "('N1', 'Nước mắm', 'Chai')"));
        // Month 8 of 2025 puts the settings' period in quarter 3, which is apart from the quarter
        // the selector shows.
        db.data().exec(QStringLiteral("update TblSettings set ThangHT = 8, NamHT = 2025"));
        db.data().reloadSettings();
        ScriptedPrompt prompt;
        TfrmTonHangBD w(db.data(), prompt);
        w.show();
        w.cboQuy()->setCurrentIndex(0);
        w.eNam()->setText(QStringLiteral("2025"));
        w.loadRows();
        QCOMPARE(w.model()->rowCount(), 0);
        // Copying the product list gives the empty quarter one row per product: two products make
        // two rows, with Gạo ST25 first.
        w.btCapNhatDMSPClick();
        QCOMPARE(w.model()->rowCount(), 2);
        QCOMPARE(w.model()->value(0, QStringLiteral("ProductName")).toString(), QStringLiteral("Gạo ST25"));

        // A new row goes into the quarter shown, not the settings' period. Without a product
        // it is refused; a second row for a product the quarter has is refused naming it;
        // typed into month 8 it lands in quarter 3.
        w.btThemClick();
        // The new row's month starts at 1, not at the settings' month 8.
        QCOMPARE(static_cast<QLineEdit*>(w.fields()->editor(QStringLiteral("Thang")))->text(), QStringLiteral("1"));
        static_cast<QLineEdit*>(w.fields()->editor(QStringLiteral("SoluongBD")))->setText(QStringLiteral("10"));
        // A quantity alone is refused with the no-product message, and the window stays in
        // editing.
        w.btLuuClick();
        QCOMPARE(prompt.errors, QStringList{opening::noProduct()});
        QVERIFY(w.editing());
        prompt.clear();
        w.dblkTenhang()->setCurrentIndex(w.dblkTenhang()->findText(QStringLiteral("Nước mắm")));
        // Nước mắm already has a row from the fill, yet "12,5k" is the error reported: the number
        // check comes before the duplicate check, and nothing is written.
        static_cast<QLineEdit*>(w.fields()->editor(QStringLiteral("GiatriBD")))->setText(QStringLiteral("12,5k"));
        w.btLuuClick();
        QCOMPARE(prompt.errors.size(), 1);  // not a number: nothing written
        // The dots are read as thousands separators, so "350.000" is stored as 350000, as the
        // count below checks.
        static_cast<QLineEdit*>(w.fields()->editor(QStringLiteral("GiatriBD")))->setText(QStringLiteral("350.000"));
        prompt.clear();
        w.btLuuClick();
        QCOMPARE(prompt.errors.size(), 1);
        QVERIFY(prompt.errors[0].contains(QStringLiteral("đã có số dư đầu kỳ của Nước mắm")));
        static_cast<QLineEdit*>(w.fields()->editor(QStringLiteral("Thang")))->setText(QStringLiteral("8"));
        prompt.clear();
        // Month 8 falls in quarter 3, where Nước mắm has no row, so this save goes through.
        w.btLuuClick();
        QCOMPARE(prompt.infos, QStringList{QStringLiteral("Đã lưu")});
        QCOMPARE(db.data().scalar(QStringLiteral("select count(*) from TblTonHangBD where Quy = 3 and GiatriBD = 350000")).toInt(), 1);
        QCOMPARE(w.model()->rowCount(), 2);  // quarter 1 is still shown

        // Esc during a typed row asks "Lưu thay đổi?": Hủy stays, Không drops it.
        prompt.clear();
        w.btSuaClick();
        static_cast<QLineEdit*>(w.fields()->editor(QStringLiteral("SoluongBD")))->setText(QStringLiteral("99"));
        // Choices are used in order, one per question: the first Esc gets Cancel and stays in
        // editing, and the second gets No, which drops the typed 99 and hides the window.
        prompt.choices = {Prompt::Answer::Cancel, Prompt::Answer::No};
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible() && w.editing());
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible() && !w.editing());
        QCOMPARE(prompt.questions, QStringList(2, QStringLiteral("Lưu thay đổi?")));
        QCOMPARE(db.data().scalar(QStringLiteral("select count(*) from TblTonHangBD where SoluongBD = 99")).toInt(), 0);
        // Esc hid the window, so it is shown and reloaded before the year check.
        w.show();
        w.cboQuy()->setCurrentIndex(0);
        w.eNam()->setText(QStringLiteral("2025"));
        w.loadRows();

        // A year with letters in the selector: a message, the rows stay.
        prompt.clear();
        w.eNam()->setText(QStringLiteral("hai"));
        w.loadRows();
        QCOMPARE(prompt.errors.size(), 1);
    }

    void closedRowsLockTheWindow()
    {
        TestDb db;
        db.data().exec(QStringLiteral("insert into TblTienMatBD (SoDuBD, Thang, Quy, Nam) values (500000, 1, 1, 2025)"));
        // The close covers the quarter of the single row inserted above.
        KhoaSo(db.data()).close(Period::quarter(2025, 1));
        ScriptedPrompt prompt;
        TfrmTonTienMatBD w(db.data(), prompt);
        w.show();
        w.cboQuy()->setCurrentIndex(1);
        w.eNam()->setText(QStringLiteral("2025"));
        w.loadRows();
        QCOMPARE(w.model()->rowCount(), 1);
        // A loaded row of the closed quarter locks the window: adding, deleting and saving are
        // off, and closing stays on.
        QVERIFY(w.locked());
        QVERIFY(!w.btThem()->isEnabled() && !w.btXoa()->isEnabled() && !w.btLuu()->isEnabled());
        QVERIFY(w.btDong()->isEnabled());
        // Another quarter does not lift the lock; showing the window again does.
        w.cboQuy()->setCurrentIndex(3);
        w.loadRows();
        QVERIFY(w.locked());
        w.hide();
        w.show();
        QVERIFY(!w.locked());
    }

    void debtsOfferOnlyPartiesWithoutARow()
    {
        TestDb db;
        db.data().exec(QStringLiteral("insert into TblSupplier (SupplierName, Address, Active) values ('NCC A', 'Huế', 1), ('NCC B', 'Vinh', 1)"));
        db.data().exec(QStringLiteral("insert into TblNoNccBD (SupplierID, SupplierName, NoBD, Thang, Quy, Nam) values (1, 'NCC A', 9, 1, 1, 2025)"));
        ScriptedPrompt prompt;
        // The window comes from a factory and is owned by the unique_ptr, so it is destroyed when
        // the test ends.
        std::unique_ptr<UiDebtWindow> w(makeFrmNONCCBD(db.data(), prompt, nullptr));
        w->show();
        w->cboQuy()->setCurrentIndex(0);
        w->eNam()->setText(QStringLiteral("2025"));
        w->loadRows();
        w->btThemClick();
        QCOMPARE(w->dblkHoten()->count(), 2);  // the empty item and "NCC B"
        w->dblkHoten()->setCurrentIndex(1);
        // partyChosen copies the chosen supplier's address into the window: Vinh for NCC B.
        w->partyChosen();
        QCOMPARE(w->dbeDiachi()->text(), QStringLiteral("Vinh"));
        static_cast<QLineEdit*>(w->fields()->editor(QStringLiteral("NoBD")))->setText(QStringLiteral("2.500.000"));
        static_cast<QLineEdit*>(w->fields()->editor(QStringLiteral("Thang")))->setText(QStringLiteral("11"));
        w->btLuuClick();
        QCOMPARE(prompt.infos, QStringList{QStringLiteral("Đã lưu")});
        // Month 11 lies in quarter 4, so the row is stored with Quy 4.
        QCOMPARE(db.data().scalar(QStringLiteral("select Quy from TblNoNccBD where SupplierID = 2")).toInt(), 4);
        // This true answers the delete confirmation; the rows go from two, NCC A's and NCC B's, to
        // one.
        prompt.answers = {true};
        w->cboQuy()->setCurrentIndex(0);
        w->eNam()->setText(QStringLiteral("2025"));
        w->loadRows();
        w->btXoaClick();
        QCOMPARE(prompt.questions, QStringList{QStringLiteral("Bạn có chắc xóa dòng này?")});
        QCOMPARE(db.data().scalar(QStringLiteral("select count(*) from TblNoNccBD")).toInt(), 1);
    }

    void accountChooser()
    {
        TestDb db;
        ScriptedPrompt prompt;
        {
            TfrmChonSTK none(db.data(), prompt);
            none.show();
            none.btXemClick();
            // With no accounts, Xem leaves both the account number and the bank name empty.
            QVERIFY(none.SoTK().isEmpty());
            QVERIFY(none.TenNH().isEmpty());
        }
        db.data().exec(QStringLiteral("insert into TblTKNganHang (SoTK, TenNH) values ('0071000123', 'Vietcombank'), ('1903', 'Techcombank')"));
        TfrmChonSTK w(db.data(), prompt);
        w.show();
        // The first account is chosen on show and its bank name filled in; choosing another
        // account refills the name.
        QCOMPARE(w.eTenNH()->text(), QStringLiteral("Vietcombank"));
        w.cboSoTK()->setCurrentIndex(1);
        QCOMPARE(w.eTenNH()->text(), QStringLiteral("Techcombank"));
        w.btXemClick();
        QCOMPARE(w.SoTK(), QStringLiteral("1903"));
        QCOMPARE(w.TenNH(), QStringLiteral("Techcombank"));
    }
};

QTEST_MAIN(TestOpeningWindows)
#include "test_opening_windows.moc"
