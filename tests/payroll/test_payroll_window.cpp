// The payroll window: adding a row computes as the inputs change; the locks and the
// empty-month messages.
#include "Payroll.h"
#include "ScriptedPrompt.h"
#include "TestDb.h"
#include "TfrmThongSoTinhLuong.h"
#include "TfrmTienLuong.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// Both helpers assume that the named field's editor is a QLineEdit.
QString text(UiFieldSet* f, const char* c) { return static_cast<QLineEdit*>(f->editor(QLatin1String(c)))->text(); }
void type(UiFieldSet* f, const char* c, const QString& t) { static_cast<QLineEdit*>(f->editor(QLatin1String(c)))->setText(t); }
}  // namespace

class TestPayrollWindow : public QObject {
    Q_OBJECT

private slots:
    void addComputeSave()
    {
        TestDb db;
        // Only the per-product, per-day and days-off rates are set; the insurance rates keep the
        // test database's values, with 8 percent BHXH among them.
        db.data().exec(QStringLiteral("update TblThongSoLuong set LuongSP = 5000, LuongTG = 250000, ptNghiViec = 50"));
        db.data().exec(QStringLiteral("insert into TblEmployee (EmployeeName, EmpAddress, BacLuong, PhuCapQuyLuong) values ('Lê Thu', 'Huế', 2.1, 300000)"));
        ScriptedPrompt prompt;
        TfrmTienLuong w(db.data(), prompt);
        w.show();
        w.cboThang()->setCurrentIndex(2);
        w.eNam()->setText(QStringLiteral("2025"));
        w.loadMonth();
        w.btThemmoiClick();
        QVERIFY(w.editing());
        QVERIFY(!w.hasUnsavedTyping());  // the rates filled in are not typing
        QCOMPARE(text(w.fields(), "ptBHXH"), QStringLiteral("8"));
        w.dblkHoten()->setCurrentIndex(1);
        // Choosing the employee fills the allowance from PhuCapQuyLuong, shown with a dot as the
        // thousands separator.
        w.employeeChosen();
        QCOMPARE(text(w.fields(), "PhuCapQL"), QStringLiteral("300.000"));
        type(w.fields(), "SoSP", QStringLiteral("100"));
        // inputChanged recomputes the row: 100 × 5000 = 500000 for products, and adding the 300000
        // allowance gives 800000.
        w.inputChanged(QStringLiteral("SoSP"));
        QCOMPARE(text(w.fields(), "SoTienSP"), QStringLiteral("500.000"));
        QCOMPARE(text(w.fields(), "TongSo"), QStringLiteral("800.000"));
        type(w.fields(), "SoCongNV", QStringLiteral("14"));
        // 14 days off crosses the insurance limit, so both the BHXH percentage and the BHXH amount
        // drop to 0.
        w.inputChanged(QStringLiteral("SoCongNV"));
        QCOMPARE(text(w.fields(), "ptBHXH"), QStringLiteral("0"));
        QCOMPARE(text(w.fields(), "BHXH"), QStringLiteral("0"));
        // Letters in a quantity: said once, the figures stay.
        type(w.fields(), "SoSP", QStringLiteral("1O0"));
        w.inputChanged(QStringLiteral("SoSP"));
        QCOMPARE(prompt.errors.size(), 1);
        QCOMPARE(text(w.fields(), "SoTienSP"), QStringLiteral("500.000"));
        // Typing without calling inputChanged counts as unsaved typing.
        type(w.fields(), "SoSP", QStringLiteral("100"));
        QVERIFY(w.hasUnsavedTyping());  // leaving now asks "Lưu thay đổi?"
        // saveTyping writes the row and leaves editing, and the month then shows the one row.
        QVERIFY(w.saveTyping());
        QVERIFY(!w.editing());
        QCOMPARE(w.model()->rowCount(), 1);
        QCOMPARE(db.data().scalar(QStringLiteral("select SoTienLinh from TblTienLuongThang")).toDouble(), 2550000.0);  // 500 000 + 14 days off at half pay + 300 000, no insurance

        // Every employee has a row now.
        prompt.clear();
        // The only employee already has a row this month, so adding reports noneLeft and stays out
        // of editing.
        w.btThemmoiClick();
        QCOMPARE(prompt.infos, QStringList{Payroll::noneLeft()});
        QVERIFY(!w.editing());

        // A closed quarter's row is neither edited nor deleted.
        prompt.clear();
        // The lock is set in the database directly, so the month is reloaded for the window to see
        // it.
        db.data().exec(QStringLiteral("update TblTienLuongThang set KHOA = 1"));
        w.loadMonth();
        w.btSuaClick();
        w.btXoaClick();
        QCOMPARE(prompt.errors, (QStringList{Payroll::lockedEdit(), Payroll::lockedDelete()}));

        // "In" on a month without rows.
        prompt.clear();
        // The month at index 5 has no rows, so printing is refused with noSheet.
        w.cboThang()->setCurrentIndex(5);
        w.loadMonth();
        w.btInClick();
        QCOMPARE(prompt.errors, QStringList{Payroll::noSheet()});
    }

    void parametersWindow()
    {
        TestDb db;
        // With the parameters table emptied, saving must insert its single row: "5.000" is stored
        // as 5000, and the table holds exactly one row.
        db.data().exec(QStringLiteral("delete from TblThongSoLuong"));
        ScriptedPrompt prompt;
        TfrmThongSoTinhLuong w(db.data(), prompt);
        w.show();
        // Sua is enabled and Luu is not until editing starts.
        QVERIFY(w.btSua()->isEnabled() && !w.btLuu()->isEnabled());
        w.btSuaClick();
        type(w.fields(), "LuongSP", QStringLiteral("5.000"));
        w.btLuuClick();
        QCOMPARE(prompt.infos, QStringList{QStringLiteral("Đã lưu xong !")});
        QCOMPARE(db.data().scalar(QStringLiteral("select LuongSP from TblThongSoLuong")).toDouble(), 5000.0);
        QCOMPARE(db.data().scalar(QStringLiteral("select count(*) from TblThongSoLuong")).toInt(), 1);
    }
};

QTEST_MAIN(TestPayrollWindow)
#include "test_payroll_window.moc"
