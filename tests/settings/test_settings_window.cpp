// The settings window's states and messages, and its user group.
#include "ScriptedPrompt.h"
#include "Settings.h"
#include "TestDb.h"
#include "TfrmSettings.h"
#include "UserAccounts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>
#include <QMenu>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {
// The table name is concatenated into the SQL, so callers pass only fixed table names.
int count(Tdata& data, const QString& table)
{
    return data.scalar(QStringLiteral("select count(*) from ") + table).toInt();
}
}  // namespace

class TestSettingsWindow : public QObject {
    Q_OBJECT

private slots:
    // Before btSua is pressed, only the alwaysOn fields are editable and the save button is off.
    // Pressing btSua enables the other fields and swaps the enabled state of btSua, btLuu and
    // btDong.
    void readOnlyUntilSua()
    {
        TestDb db;
        ScriptedPrompt prompt;
        TfrmSettings w(db.data(), prompt);
        w.show();
        const QStringList alwaysOn{QStringLiteral("CompanyName"), QStringLiteral("MaPhuong"), QStringLiteral("MaHuyen"),
                                   QStringLiteral("MaTinh"), QStringLiteral("MaNNKD"), QStringLiteral("TuPhut"),
                                   QStringLiteral("DenPhut")};
        for (const QString& c : alwaysOn)
            QVERIFY2(w.field(c)->isEnabled(), qPrintable(c));
        for (const QString c : {"MaSoThue", "Phuong", "City", "DienTichKD", "ThueMB", "TuGio", "TenDLThue",
                                "EmailTCKT", "ID_Ky_KeKhai", "Ngay_BD_NAM_TC", "DiachiCT"})
            QVERIFY2(!w.field(c)->isEnabled(), qPrintable(c));
        QVERIFY(w.btSua()->isEnabled() && !w.btLuu()->isEnabled() && w.btDong()->isEnabled());
        QVERIFY(!w.btChonLogo()->isEnabled());

        QTest::mouseClick(w.btSua(), Qt::LeftButton);
        QVERIFY(w.field(QStringLiteral("MaSoThue"))->isEnabled());
        QVERIFY(w.field(QStringLiteral("Ngay_BD_NAM_TC"))->isEnabled());
        QVERIFY(!w.btSua()->isEnabled() && w.btLuu()->isEnabled() && !w.btDong()->isEnabled());
    }

    void lockedPeriodKeepsTheStartDate()
    {
        TestDb db;
        // A locked period row is inserted directly. In editing mode the start date stays disabled,
        // while Ngay_SD_PM can still be edited.
        db.data().exec(QStringLiteral("insert into TblKhoaKyKetoan (Quy, Nam, Thang, khoa) values (1, 2025, 0, 1)"));
        ScriptedPrompt prompt;
        TfrmSettings w(db.data(), prompt);
        w.show();
        w.btSuaClick();
        QVERIFY(!w.field(QStringLiteral("Ngay_BD_NAM_TC"))->isEnabled());
        QVERIFY(w.field(QStringLiteral("Ngay_SD_PM"))->isEnabled());
    }

    void saveWritesRecordAndPeriods()
    {
        TestDb db;
        ScriptedPrompt prompt;
        TfrmSettings w(db.data(), prompt);
        w.show();
        w.btSuaClick();
        static_cast<QLineEdit*>(w.field(QStringLiteral("CompanyName")))->setText(QStringLiteral("Tạp hóa Minh Anh"));
        // The area is typed with a comma as the decimal separator and stored as 45.5, while the
        // dot form is refused in the next test.
        static_cast<QLineEdit*>(w.field(QStringLiteral("DienTichKD")))->setText(QStringLiteral("45,5"));
        static_cast<QCheckBox*>(w.field(QStringLiteral("ThueMB")))->setChecked(true);
        static_cast<QDateEdit*>(w.field(QStringLiteral("Ngay_BD_NAM_TC")))->setDate(QDate(2025, 5, 15));
        auto* ky = static_cast<QComboBox*>(w.field(QStringLiteral("ID_Ky_KeKhai")));
        // The kind is selected by its item data, 2, not by its position in the list.
        ky->setCurrentIndex(ky->findData(2));
        w.btLuuClick();
        QCOMPARE(prompt.infos, QStringList{QStringLiteral("Đã lưu !")});
        QVERIFY(prompt.errors.isEmpty());
        const QSqlRecord r = db.data().settings();
        QCOMPARE(r.value(QStringLiteral("CompanyName")).toString(), QStringLiteral("Tạp hóa Minh Anh"));
        QCOMPARE(r.value(QStringLiteral("DienTichKD")).toDouble(), 45.5);
        QCOMPARE(r.value(QStringLiteral("ThueMB")).toInt(), 1);
        // May falls in quarter 2, so QuiHT is 2.
        QCOMPARE(r.value(QStringLiteral("QuiHT")).toInt(), 2);
        QCOMPARE(count(db.data(), QStringLiteral("TblKhoaKyKetoan")), 8);  // months 5 to 12
        // After a successful save, the window leaves editing mode and btDong is enabled again.
        QVERIFY(!w.editing());
        QVERIFY(w.btDong()->isEnabled());
    }

    void badAreaWritesNothing()
    {
        TestDb db;
        ScriptedPrompt prompt;
        TfrmSettings w(db.data(), prompt);
        w.show();
        w.btSuaClick();
        static_cast<QLineEdit*>(w.field(QStringLiteral("CompanyName")))->setText(QStringLiteral("Tên mới"));
        // The dot-form area is refused with the typed text quoted in the error. The window stays
        // in editing mode, and the new company name is not written either.
        static_cast<QLineEdit*>(w.field(QStringLiteral("DienTichKD")))->setText(QStringLiteral("45.5"));
        w.btLuuClick();
        QCOMPARE(prompt.errors.size(), 1);
        QVERIFY(prompt.errors[0].contains(QStringLiteral("45.5")));
        QVERIFY(prompt.infos.isEmpty());
        QVERIFY(w.editing());
        QCOMPARE(db.data().settings().value(QStringLiteral("CompanyName")).toString(),
                 QStringLiteral("Hộ kinh doanh của tôi"));
    }

    void withoutStartDateSavesParticularsAndSays()
    {
        TestDb db;
        ScriptedPrompt prompt;
        TfrmSettings w(db.data(), prompt);
        w.show();
        w.btSuaClick();
        // A tax code that fails the authority's check digit: said, the cursor in its box, nothing written.
        QApplication::setActiveWindow(&w);
        auto* code = static_cast<QLineEdit*>(w.field(QStringLiteral("MaSoThue")));
        code->setText(QStringLiteral("0101234567"));
        w.btLuuClick();
        QCOMPARE(prompt.errors.size(), 1);
        QVERIFY(prompt.errors[0].contains(QStringLiteral("chữ số thứ 10 phải là 5")));
        QCOMPARE(QApplication::focusWidget(), code);
        QVERIFY(w.editing());
        QVERIFY(db.data().settings().value(QStringLiteral("MaSoThue")).toString().isEmpty());
        prompt.clear();
        // The accepted code differs from the refused one only in its last digit.
        code->setText(QStringLiteral("0101234565"));
        // The declaration's bank account is picked from the catalogue.
        db.data().exec(QStringLiteral("insert into TblTKNganHang (SoTK, TenNH) values ('0071000123456', 'Vietcombank')"));
        auto* pick = w.findChild<QToolButton*>(QStringLiteral("btChonTaiKhoan"));
        QVERIFY(pick && pick->isEnabled());
        // Emitting aboutToShow fills the menu from TblTKNganHang. The single account gives one
        // action, and triggering it writes the account number and bank name, joined by " - ", into
        // TaiKhoanNH.
        emit pick->menu()->aboutToShow();
        QCOMPARE(pick->menu()->actions().size(), 1);
        pick->menu()->actions().first()->trigger();
        QCOMPARE(static_cast<QLineEdit*>(w.field(QStringLiteral("TaiKhoanNH")))->text(), QStringLiteral("0071000123456 - Vietcombank"));
        auto* pit = static_cast<QComboBox*>(w.field(QStringLiteral("ThueTNCNTheo")));
        QCOMPARE(pit->currentData().toInt(), int(Settings::pitOnRevenue));  // the default
        pit->setCurrentIndex(pit->findData(Settings::pitOnIncome));
        w.btLuuClick();
        // Without a start date, the save still writes the particulars. It reports the missing date
        // first, then the success message, and creates no period rows.
        QCOMPARE(prompt.all, (QStringList{QStringLiteral("Hãy nhập ngày bắt đầu năm tài chính!"), QStringLiteral("Đã lưu !")}));
        QCOMPARE(db.data().settings().value(QStringLiteral("MaSoThue")).toString(), QStringLiteral("0101234565"));
        QCOMPARE(db.data().settings().value(QStringLiteral("ThueTNCNTheo")).toInt(), int(Settings::pitOnIncome));
        QCOMPARE(db.data().settings().value(QStringLiteral("TaiKhoanNH")).toString(), QStringLiteral("0071000123456 - Vietcombank"));
        QCOMPARE(count(db.data(), QStringLiteral("TblKhoaKyKetoan")), 0);
    }

    void logoChosenThenDeletedAtOnce()
    {
        TestDb db;
        ScriptedPrompt prompt;
        TfrmSettings w(db.data(), prompt);
        w.show();
        w.btSuaClick();
        const QString png = db.dir() + QStringLiteral("/logo.png");
        QImage img(20, 10, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QVERIFY(img.save(png));
        // Choosing a logo only stages it in the window, and the column stays null until btLuu is
        // pressed.
        w.chooseLogo(png);
        QVERIFY(db.data().settings().value(QStringLiteral("CompanyLogo")).isNull());  // waits for "Lưu"
        w.btLuuClick();
        QVERIFY(!db.data().settings().value(QStringLiteral("CompanyLogo")).isNull());
        w.btSuaClick();
        // Deleting the logo writes null to the record at once, with no save needed.
        w.btXoaLogoClick();
        QVERIFY(db.data().settings().value(QStringLiteral("CompanyLogo")).isNull());
    }

    void userGroup()
    {
        TestDb db;
        ScriptedPrompt prompt;
        TfrmSettings w(db.data(), prompt);
        w.show();
        // Row 0 is the administrator. Its login name and right are locked, while the full name
        // stays editable.
        w.selectUser(0);  // the administrator
        QVERIFY(!w.eUserName()->isEnabled());
        QVERIFY(!w.cboRight()->isEnabled());
        QVERIFY(w.eFullName()->isEnabled());
        w.btXoaNguoiDungClick();
        QCOMPARE(prompt.errors, QStringList{UserAccounts::adminRefusal()});
        QCOMPARE(count(db.data(), QStringLiteral("TblUser")), 1);

        prompt.clear();
        // A new user is entered and saved. Afterwards the form stays on that user, with the login
        // name still editable.
        w.btThemNguoiDungClick();
        QVERIFY(w.eUserName()->isEnabled());
        w.eFullName()->setText(QStringLiteral("Phạm Thu Hà"));
        w.eUserName()->setText(QStringLiteral("ha"));
        w.eUserPassword()->setText(QStringLiteral("matkhau"));
        w.cboRight()->setCurrentText(QStringLiteral("User"));
        w.btLuuNguoiDungClick();
        QCOMPARE(prompt.infos, QStringList{QStringLiteral("Đã lưu !")});
        QCOMPARE(count(db.data(), QStringLiteral("TblUser")), 2);
        QCOMPARE(w.eUserName()->text(), QStringLiteral("ha"));
        QVERIFY(w.eUserName()->isEnabled());

        prompt.clear();
        // The first delete is answered No and keeps both users. The second is answered Yes and
        // removes the new user.
        prompt.answers = {false};
        w.btXoaNguoiDungClick();
        QCOMPARE(prompt.questions, QStringList{QStringLiteral("Bạn có chắc xóa ?")});
        QCOMPARE(prompt.titles, QStringList{QStringLiteral("Xác nhận!")});
        QCOMPARE(count(db.data(), QStringLiteral("TblUser")), 2);
        prompt.answers = {true};
        w.btXoaNguoiDungClick();
        QCOMPARE(count(db.data(), QStringLiteral("TblUser")), 1);
    }
};

QTEST_MAIN(TestSettingsWindow)
#include "test_settings_window.moc"
