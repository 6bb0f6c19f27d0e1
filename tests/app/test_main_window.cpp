// The main window's wiring: locked toolbar until login, rights, the card reader and
// the messages of a failed login.
#include "Errors.h"
#include "Fixtures.h"
#include "Login.h"
#include "ScriptedPrompt.h"
#include "TestDb.h"
#include "TfrmDanhmuc.h"
#include "TfrmDoiMatKhau.h"
#include "TfrmLogin.h"
#include "TfrmMain.h"
#include "TfrmNguonDuLieu.h"
#include "DataSource.h"
#include "ServerAddress.h"
#include "TfrmPurchase.h"
#include "TfrmThuChi.h"
#include "TfrmInvoice.h"
#include "DeliveryDocument.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QToolButton>
#include <QDir>
#include <QLabel>
#include <QtTest>

namespace {
// This is the list of toolbar buttons that the helpers below walk through. The checks compare the
// results as sets.
const QList<ToolButton> allButtons{
    ToolButton::btTongQuan, ToolButton::btBaogia, ToolButton::btPurchase, ToolButton::btInvoice, ToolButton::btBaogia, ToolButton::btThuChi,
    ToolButton::btTienluong, ToolButton::btReport, ToolButton::btKhoaSo, ToolButton::btList,
    ToolButton::btSetting, ToolButton::btBackup, ToolButton::btHelp, ToolButton::btExit};

// Collects the buttons that are enabled at the moment, so a test can compare them with an expected
// set or count.
QSet<ToolButton> enabledButtons(const TfrmMain& w)
{
    QSet<ToolButton> out;
    for (ToolButton b : allButtons)
        if (w.button(b)->isEnabled())
            out.insert(b);
    return out;
}

// Every button gets a window, so that only the rights decide.
void wireAll(TfrmMain& w)
{
    for (ToolButton b : allButtons)
        if (b != ToolButton::btExit && b != ToolButton::btHelp && b != ToolButton::btList)
            w.setAction(b, [] {});
}

// Sends a string key by key. A newline is sent as Return and a digit as the main-keyboard digit
// key without a keypad modifier, because the card reader counts only those. Any other character is
// sent as text.
void type(QWidget* w, const QString& keys)
{
    for (const QChar c : keys) {
        if (c == u'\n')
            QTest::keyClick(w, Qt::Key_Return);
        else if (c.isDigit())
            QTest::keyClick(w, Qt::Key(Qt::Key_0 + c.digitValue()));
        else
            QTest::keyClicks(w, QString(c));
    }
}
}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Half-typed work is not dropped by another toolbar window or by the end of the
    // program: "Lưu thay đổi?" Có saves it, Không drops it, Hủy stays in it. The cash
    // window (a voucher) and the document window (a sale with a line) ask the same.
    void leavingTypedWorkAsks_data()
    {
        // Each row pairs a window with an answer, the expected visibility of that window after the
        // question, and the number of rows that answer saves.
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stays");
        QTest::addColumn<int>("saved");
        // Two windows times three answers: Có saves one row, Không and Hủy save none, and only Hủy
        // keeps the window on screen and the entry open.
        for (const char* window : {"voucher", "sale"}) {
            QTest::addRow("%s, Có", window) << window << int(Prompt::Answer::Yes) << false << 1;
            QTest::addRow("%s, Không", window) << window << int(Prompt::Answer::No) << false << 0;
            QTest::addRow("%s, Hủy", window) << window << int(Prompt::Answer::Cancel) << true << 0;
        }
    }

    void leavingTypedWorkAsks()
    {
        QFETCH(QString, window);
        QFETCH(int, answer);
        QFETCH(bool, stays);
        QFETCH(int, saved);
        TestDb db;
        // The customer is the party of both the voucher and the sale, and the product supplies the
        // sale's line.
        db.data().exec(QStringLiteral("insert into TblCustomer (CustomerName, Active) values ('Chị Hoa', 1)"));
        const int product = fixture::product(db.data(), QStringLiteral("Gạo tám"));
        ScriptedPrompt prompt;
        TfrmMain w(db.data(), prompt);
        auto* cash = new TfrmThuChi(db.data(), prompt);
        auto* sale = new TfrmInvoice(db.data(), prompt);
        // Both windows are built, but only the one named by the row is shown and typed into.
        QWidget* work = window == QLatin1String("voucher") ? static_cast<QWidget*>(cash) : sale;
        auto* other = new QWidget;
        // A plain widget to switch to, so that leaving the work window is what raises the
        // question.
        w.addWorkWindow(other);
        w.show();
        QApplication::setActiveWindow(&w);
        w.showWorkWindow(work);
        QVERIFY(work->isAncestorOf(QApplication::focusWidget()));  // its keys work at once
        UiVoucherSide* thu = cash->thu();
        // start begins an entry. inEntry tells whether one is open: the voucher side is editing,
        // or the sale's Save button is enabled. savedRows counts the rows that the entry would
        // add.
        const auto start = [&] { window == QLatin1String("voucher") ? thu->btAddClick() : sale->btAddClick(); };
        const auto inEntry = [&] { return window == QLatin1String("voucher") ? thu->editing() : sale->btSave()->isEnabled(); };
        const auto savedRows = [&] {
            return db.data().scalar(window == QLatin1String("voucher") ? QStringLiteral("select count(*) from TblThu")
                                                                       : QStringLiteral("select count(*) from TblDelivery where CustomerName = 'Chị Hoa'")).toInt();
        };

        // Nothing typed: no question.
        start();
        // An entry begun with nothing typed is left without a question, and it ends.
        w.showWorkWindow(other);
        QVERIFY(prompt.questions.isEmpty());
        QVERIFY(!work->isVisible() && !inEntry());

        w.showWorkWindow(work);
        start();
        if (window == QLatin1String("voucher")) {
            thu->party()->setCurrentText(QStringLiteral("Chị Hoa"));
            // For the voucher, a party and an amount are typed. For the sale, the customer is
            // chosen and a line is written at once through DeliveryDocument, so TblDeliveryItem
            // holds a row before any answer is given.
            thu->partyChosen();
            thu->amount()->setText(QStringLiteral("150.000"));
        } else {
            sale->CboCustomer()->setCurrentText(QStringLiteral("Chị Hoa"));
            DeliveryDocument(db.data()).addProduct(sale->deliveryId(), product, 2, 2, 15000, 30000, QStringLiteral("Kg"));
        }
        // The scripted prompt gives this answer to the next question.
        prompt.choices = {Prompt::Answer(answer)};
        w.showWorkWindow(other);
        QCOMPARE(prompt.questions, QStringList{QStringLiteral("Lưu thay đổi?")});  // and no second question to save
        QCOMPARE(work->isVisible(), stays);
        QCOMPARE(inEntry(), stays);
        // Có adds one row, while Không and Hủy leave the count at 0.
        QCOMPARE(savedRows(), saved);
        // After Không the sale's line is gone too, so the line count is 0. After Có it is 1, the
        // same as the sale count.
        if (window == QLatin1String("sale") && !stays)  // Không drops the new sale with its line
            QCOMPARE(db.data().scalar(QStringLiteral("select count(*) from TblDeliveryItem")).toInt(), saved);

        // The end of the program asks the same.
        if (stays) {
            // The window is closed twice. Hủy keeps it open with the entry alive, and Không lets
            // it close. Each close asks once, so two questions are recorded.
            prompt.clear();
            prompt.choices = {Prompt::Answer::Cancel};
            w.close();
            QVERIFY(w.isVisible() && inEntry());
            prompt.choices = {Prompt::Answer::No};
            w.close();
            QVERIFY(!w.isVisible());
            QCOMPARE(prompt.questions.size(), 2);
        }
    }

    void lockedUntilLoginThenByRight_data()
    {
        QTest::addColumn<QString>("right");
        QTest::addColumn<int>("enabled");
        QTest::addColumn<bool>("settings");
        QTest::newRow("plain user") << "User" << 8 << false;  // six + help + exit
        // Eleven buttons controlled by rights, plus Help and Exit.
        QTest::newRow("administrator") << "Admin" << 13 << true;
        QTest::newRow("other right") << "Kế toán" << 13 << true;
    }

    void lockedUntilLoginThenByRight()
    {
        QFETCH(QString, right);
        QFETCH(int, enabled);
        QFETCH(bool, settings);
        TestDb db;
        fixture::user(db.data(), QStringLiteral("lan"), QStringLiteral("pw"), right);
        ScriptedPrompt prompt;
        TfrmMain w(db.data(), prompt);
        wireAll(w);
        bool overviewShown = false;
        // Replaces the overview's empty action with one that records whether logging in opened it.
        w.setAction(ToolButton::btTongQuan, [&overviewShown] { overviewShown = true; });
        w.show();
        QVERIFY(w.frmLogin()->isVisible());
        // Before a login only Help and Exit can be used.
        QCOMPARE(enabledButtons(w), (QSet<ToolButton>{ToolButton::btHelp, ToolButton::btExit}));

        w.frmLogin()->eUser()->setText(QStringLiteral("LAN"));  // case is ignored
        w.frmLogin()->ePassword()->setText(QStringLiteral("pw"));
        QTest::mouseClick(w.frmLogin()->Button1(), Qt::LeftButton);
        QVERIFY(!w.frmLogin()->isVisible());
        QCOMPARE(enabledButtons(w).size(), enabled);
        QCOMPARE(w.button(ToolButton::btSetting)->isEnabled(), settings);
        // The overview is the first thing the owner sees; a plain user keeps the picture.
        QCOMPARE(overviewShown, settings);
        QCOMPARE(w.button(ToolButton::btKhoaSo)->isEnabled(), settings);
        // Any right other than User is kept as Admin, so the "Kế toán" row reads back Admin.
        QCOMPARE(w.frmLogin()->state().CurrentRight, right == QLatin1String("User") ? right : QStringLiteral("Admin"));
        // The status bar tells who works on which file, in which open quarter.
        const QString status = w.findChild<QLabel*>(QStringLiteral("statusLabel"))->text();
        // The open quarter is derived from the month as (month + 2) / 3. For example, May gives (5
        // + 2) / 3 = 2, and December gives 14 / 3 = 4.
        QVERIFY2(status.contains(QStringLiteral("Quý đang mở: %1/%2").arg((QDate::currentDate().month() + 2) / 3).arg(QDate::currentDate().year())),
                 qPrintable(status));
        // The file path is shown with the platform's separators.
        QVERIFY2(status.contains(QDir::toNativeSeparators(db.path())), qPrintable(status));

        // A document entry locks eleven buttons; its end gives back what the right had open,
        // never more (a plain user does not get the administrator's buttons by saving).
        w.ThemMoi();
        // Exit is locked as well while the entry is open; only Help stays enabled.
        QCOMPARE(enabledButtons(w), (QSet<ToolButton>{ToolButton::btHelp}));
        // Ending the entry brings the count back to the right's own number: 8 for a plain user,
        // not 13.
        w.daluu_forAdmin();
        QCOMPARE(enabledButtons(w).size(), enabled);
        QCOMPARE(w.button(ToolButton::btKhoaSo)->isEnabled(), settings);
        // No message or question of any kind was shown during the login or the entry.
        QVERIFY(prompt.all.isEmpty());
    }

    void unwiredButtonsStayDisabled()
    {
        TestDb db;
        ScriptedPrompt prompt;
        TfrmMain w(db.data(), prompt);
        w.show();
        w.forAdmin();
        const QSet<ToolButton> all(allButtons.begin(), allButtons.end());
        // After forAdmin every button is enabled, before any work window has been made.
        QCOMPARE(enabledButtons(w), all);
        // A work window is made when first opened, not before the login.
        QVERIFY(!w.findChild<TfrmPurchase*>());
        // A goods receipt being entered locks the toolbar until it ends.
        QTest::mouseClick(w.button(ToolButton::btPurchase), Qt::LeftButton);
        // The purchase window is made on the first click and placed inside the work area, where
        // findChild finds it.
        auto* purchase = w.workArea()->findChild<TfrmPurchase*>();
        QVERIFY(purchase && purchase->isVisible());
        purchase->btAddClick();
        QCOMPARE(enabledButtons(w), QSet<ToolButton>{ToolButton::btHelp});
        // Cancelling the receipt unlocks the whole toolbar again.
        purchase->btCancelClick();
        QCOMPARE(enabledButtons(w), all);
        // The hub opens in the work area; nothing behind its buttons yet.
        QTest::mouseClick(w.button(ToolButton::btList), Qt::LeftButton);
        QVERIFY(w.frmDanhmuc()->isVisible());
        QCOMPARE(w.frmDanhmuc()->parentWidget(), w.workArea());
        // A list opened from the hub takes its place in the work area.
        QTest::mouseClick(w.frmDanhmuc()->button(QStringLiteral("btSanPham")), Qt::LeftButton);
        QVERIFY(!w.frmDanhmuc()->isVisible());
        auto* products = w.workArea()->findChild<QWidget*>(QStringLiteral("frmProduct"));
        QVERIFY(products && products->isVisible());
        QTest::mouseClick(w.frmDanhmuc()->button(QStringLiteral("btDMKhachHang")), Qt::LeftButton);
        QVERIFY(!products->isVisible());
        QVERIFY(w.workArea()->findChild<QWidget*>(QStringLiteral("frmCustomer"))->isVisible());
        // formhide hides the list that is shown.
        w.formhide();
        QVERIFY(!w.workArea()->findChild<QWidget*>(QStringLiteral("frmCustomer"))->isVisible());
    }

    // The login's data source: a server is tried before it is kept; one out of reach leaves the
    // data as it was, its password is kept in the user's own ~/.pgpass (0600) all the same.
    void dataSourceIsTriedBeforeItIsKept()
    {
        QTemporaryDir home;
        // HOME and XDG_DATA_HOME point into a temporary folder, so .pgpass and the kept data
        // source are written there. The scope guard puts the variables back even when a check
        // returns early.
        const QByteArray oldHome = qgetenv("HOME"), oldData = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("share"))));
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            qputenv("XDG_DATA_HOME", oldData);
        });
        TestDb db;
        ScriptedPrompt prompt;
        const QString before = db.data().path();
        TfrmNguonDuLieu dialog(db.data(), prompt);
        dialog.rbServer()->setChecked(true);
        // A path inside the empty temporary folder, where no server listens.
        dialog.eHost()->setText(home.filePath(QStringLiteral("khong-co-may-chu")));
        dialog.eDatabase()->setText(QStringLiteral("cuahang"));
        dialog.eUser()->setText(QStringLiteral("kavora"));
        // The colon in this password must be escaped with a backslash in .pgpass, which the line
        // checked below shows.
        dialog.ePassword()->setText(QStringLiteral("bi:mat"));
        dialog.connectClick();
        QCOMPARE(prompt.errors.size(), 1);
        QVERIFY2(prompt.errors.first().startsWith(QStringLiteral("Không kết nối được máy chủ dữ liệu")), qPrintable(prompt.errors.first()));
        // The failed try leaves the dialog rejected, the current database open at its old path,
        // and the saved source at its default.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(db.data().path(), before);
        QVERIFY(db.data().isOpen());
        QCOMPARE(datasource::current(), Tdata::defaultPath());
        QFile pgpass(home.filePath(QStringLiteral(".pgpass")));
        // Neither group nor others may read the file, because libpq ignores a .pgpass that is
        // readable by others.
        QCOMPARE(pgpass.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        QVERIFY(pgpass.open(QIODevice::ReadOnly));
        // The default port 5432 is written when none was typed.
        QVERIFY(pgpass.readAll().endsWith(":5432:cuahang:kavora:bi\\:mat\n"));
        // The rest needs a database server; on a file database the test ends here.
        if (!TestDb::onServer())
            return;
        // Another database of the server: kept for the next start.
        const QUrl url(db.path());
        dialog.eHost()->setText(server::hostOf(db.path()));
        // The database name is the URL path without its leading slash, and the user is the URL's
        // user name.
        dialog.eDatabase()->setText(url.path().mid(1));
        dialog.eUser()->setText(url.userName());
        dialog.ePassword()->clear();
        dialog.connectClick();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(db.data().isOpen());
        // The kept source points at the same host and database as the test's own connection.
        QCOMPARE(server::hostOf(datasource::current()), server::hostOf(db.path()));
        QCOMPARE(QUrl(datasource::current()).path(), url.path());
    }

    void wrongCredentialsAndEmptyBoxes_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("empty boxes") << "" << "";
        QTest::newRow("wrong password") << "lan" << "PW";
        QTest::newRow("unknown user") << "nobody" << "pw";
    }

    void wrongCredentialsAndEmptyBoxes()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        TestDb db;
        fixture::user(db.data(), QStringLiteral("lan"), QStringLiteral("pw"));
        ScriptedPrompt prompt;
        TfrmMain w(db.data(), prompt);
        w.show();
        TfrmLogin* login = w.frmLogin();
        login->eUser()->setText(user);
        login->ePassword()->setText(password);
        // Return in the password box submits the login.
        login->ePassword()->setFocus();
        QTest::keyClick(login->ePassword(), Qt::Key_Return);
        QCOMPARE(prompt.errors, QStringList{Login::wrongCredentials()});  // once, not once per parent
        QVERIFY(login->isVisible());
        // Both boxes are emptied after a refusal.
        QVERIFY(login->eUser()->text().isEmpty());
        QVERIFY(login->ePassword()->text().isEmpty());
        // After a failed login the hub's button stays locked.
        QVERIFY(!w.button(ToolButton::btList)->isEnabled());
    }

    void cardReader_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("four digits and Enter") << "1234\n" << false << true;
        QTest::newRow("five digits") << "12345\n" << false << false;
        QTest::newRow("letter between digits") << "12a34\n" << false << false;
        // The same four digits typed on the keypad are not read as a card.
        QTest::newRow("keypad digits") << "1234\n" << true << false;
    }

    void cardReader()
    {
        QFETCH(QString, keys);
        QFETCH(bool, keypad);
        QFETCH(bool, loggedIn);
        TestDb db;
        const int id = fixture::user(db.data(), QStringLiteral("thungan"), QStringLiteral("pw"),
                                     QStringLiteral("User"), QStringLiteral("1234"));
        ScriptedPrompt prompt;
        TfrmMain w(db.data(), prompt);
        w.show();
        TfrmLogin* login = w.frmLogin();
        login->eUser()->setFocus();
        // Keypad digits are sent with KeypadModifier, and only Return ends the sequence.
        if (keypad) {
            for (const QChar c : keys)
                if (c.isDigit())
                    QTest::keyClick(login->eUser(), Qt::Key(Qt::Key_0 + c.digitValue()), Qt::KeypadModifier);
            QTest::keyClick(login->eUser(), Qt::Key_Return);
        } else {
            type(login->eUser(), keys);
        }
        // A card that is read logs its user in at once and hides the login window.
        QCOMPARE(!login->isVisible(), loggedIn);
        if (loggedIn) {
            QCOMPARE(login->state().CurrentUserID, id);
            QVERIFY(prompt.all.isEmpty());
        } else {
            // The typed digits are in the user-name box, so the login fails as typed.
            QCOMPARE(prompt.errors, QStringList{Login::wrongCredentials()});
        }
    }

    void defaultPasswordMustBeChanged()
    {
        TestDb db;
        ScriptedPrompt prompt;
        TfrmMain w(db.data(), prompt);
        w.show();
        bool dialogSeen = false;
        // The password dialog is modal and blocks inside Button1Click. These checks therefore run
        // from a zero-delay timer that fires inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TfrmDoiMatKhau*>(QApplication::activeModalWidget());
            QVERIFY(d);
            dialogSeen = true;
            QVERIFY(!w.button(ToolButton::btSetting)->isEnabled());  // still locked while asking
            d->eMatKhau()->setText(QStringLiteral("moi-2025"));
            d->eNhapLai()->setText(QStringLiteral("khac"));
            // The two entries differ, so the save is refused with an error and the dialog stays
            // open.
            d->btLuuClick();  // refused: the two differ
            QVERIFY(d->isVisible());
            d->eMatKhau()->setText(QStringLiteral("moi-2025"));
            d->eNhapLai()->setText(QStringLiteral("moi-2025"));
            d->btLuuClick();
        });
        w.frmLogin()->eUser()->setText(QStringLiteral("admin"));
        w.frmLogin()->ePassword()->setText(QStringLiteral("admin"));
        w.frmLogin()->Button1Click();
        QVERIFY(dialogSeen);
        // One error for the mismatch and one notice for the change, with nothing else shown.
        QCOMPARE(prompt.errors, QStringList{QStringLiteral("Hai lần nhập mật khẩu mới không giống nhau !")});
        QCOMPARE(prompt.infos, QStringList{QStringLiteral("Đã đổi mật khẩu !")});
        QVERIFY(!w.frmLogin()->isVisible());
        QVERIFY(w.button(ToolButton::btSetting)->isEnabled());
        // The shipped admin/admin pair no longer logs in.
        QVERIFY_THROWS_EXCEPTION(Refusal, Login(db.data()).login(QStringLiteral("admin"), QStringLiteral("admin")));
    }

    void missingDatabaseIsNamedAtLogin()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data/data.kvd"));
        Tdata data(QStringLiteral("missing"));
        // DataModuleCreate returns false for a missing file and does not create it, as the last
        // check confirms.
        QVERIFY(!data.DataModuleCreate(path));
        ScriptedPrompt prompt;
        TfrmMain w(data, prompt);
        w.show();
        QVERIFY(prompt.all.isEmpty());  // starting says nothing
        w.frmLogin()->eUser()->setText(QStringLiteral("admin"));
        w.frmLogin()->ePassword()->setText(QStringLiteral("admin"));
        w.frmLogin()->Button1Click();
        QCOMPARE(prompt.errors.size(), 1);
        // The error names the missing file with the platform's separators.
        QVERIFY(prompt.errors[0].contains(QDir::toNativeSeparators(path)));
        QVERIFY(w.frmLogin()->isVisible());
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
