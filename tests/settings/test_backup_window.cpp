// The backup window's messages: success only after success, the restore question, No.
#include "Backup.h"
#include "ScriptedPrompt.h"
#include "TestDb.h"
#include "TfrmBackup.h"
#include "TfrmLogin.h"

#include <QFile>
#include <QPushButton>

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

class TestBackupWindow : public QObject {
    Q_OBJECT

private slots:
    // The test walks one window through a failed backup, a successful one, a restore that is
    // declined and one that is accepted, checking the prompts at each step.
    void backupAndRestoreThroughTheWindow()
    {
        TestDb db;
        ScriptedPrompt prompt;
        TfrmBackup w(db.data(), prompt);
        w.show();
        // With no folder chosen, the click produces exactly one error and no backup.
        w.btBackupClick();
        QCOMPARE(prompt.errors, QStringList{QStringLiteral("Chọn thư mục lưu tập tin sao lưu !")});

        prompt.clear();
        // A folder that does not exist gives one error and, as checked below, no success message.
        w.chooseBackupFolder(db.dir() + QStringLiteral("/khong-co"));
        w.btBackupClick();
        QCOMPARE(prompt.errors.size(), 1);
        QVERIFY(prompt.infos.isEmpty());  // never "Sao lưu xong !" on a failure

        prompt.clear();
        w.chooseBackupFolder(db.dir());
        w.btBackupClick();
        QCOMPARE(prompt.infos, QStringList{QStringLiteral("Sao lưu xong !")});
        // The backup file is found by its name pattern in the test folder, because the window does
        // not return its path.
        const QString file = QDir(db.dir()).entryInfoList({QStringLiteral("db_bk*.bkp")}).value(0).filePath();
        QVERIFY(!file.isEmpty());

        // This change is made after the backup, so a real restore would visibly undo it.
        db.data().exec(QStringLiteral("update TblSettings set CompanyName = 'Sau khi sao lưu'"));
        prompt.clear();
        w.chooseRestoreFile(file);
        // ScriptedPrompt answers the next question with false, which stands for the user pressing
        // No.
        prompt.answers = {false};
        w.btRestoreClick();
        QCOMPARE(prompt.questions.size(), 1);
        QCOMPARE(prompt.titles, QStringList{QStringLiteral("Xác nhận!")});
        QVERIFY(prompt.infos.isEmpty());
        // The settings are reloaded before checking, so the comparison reads what is stored. The
        // stored company name is unchanged, yet a restore attempt time has been written.
        db.data().reloadSettings();
        QCOMPARE(db.data().settings().value(QStringLiteral("CompanyName")).toString(), QStringLiteral("Sau khi sao lưu"));
        QVERIFY(!db.data().settings().value(QStringLiteral("RestoreLastestTime")).isNull());  // No still records the try

        prompt.clear();
        prompt.answers = {true};
        // The spy counts emissions of restored. Exactly one is expected for the accepted restore.
        QSignalSpy restored(&w, &TfrmBackup::restored);
        w.btRestoreClick();
        // ... and says where the data it replaced is kept.
        QCOMPARE(prompt.infos.size(), 1);
        QVERIFY2(prompt.infos[0].startsWith(QStringLiteral("Đã phục hồi xong ! Tập tin dữ liệu cũ được giữ lại ở \"")), qPrintable(prompt.infos[0]));
        QVERIFY(prompt.infos[0].contains(QDir::toNativeSeparators(Backup(db.data()).safetyFolder())));
        QCOMPARE(restored.count(), 1);
        // The backup was made before the update, so the restore brings back the default company
        // name.
        QCOMPARE(db.data().settings().value(QStringLiteral("CompanyName")).toString(), QStringLiteral("Hộ kinh doanh của tôi"));
        // The restore path box shows the file in native separators.
        QCOMPARE(w.eRestorePath()->text(), QDir::toNativeSeparators(file));
    }

    void foreignFileIsRefusedWithoutAQuestion()
    {
        TestDb db;
        ScriptedPrompt prompt;
        TfrmBackup w(db.data(), prompt);
        w.show();
        const QString text = db.dir() + QStringLiteral("/note.txt");
        QFile f(text);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("hello");
        f.close();
        // A plain text file fails the backup check before the confirmation question is asked, so
        // the error begins with Backup::notOurData() and no question is recorded.
        w.chooseRestoreFile(text);
        w.btRestoreClick();
        QVERIFY(prompt.questions.isEmpty());
        QCOMPARE(prompt.errors.size(), 1);
        QVERIFY(prompt.errors[0].startsWith(Backup::notOurData()));
    }

    // A database that cannot be opened: the login window offers the restore, no password asked.
    void loginWindowRestoresWhenTheDatabaseCannotBeOpened()
    {
        if (TestDb::onServer())
            QSKIP("a damaged file; a server database has no file to damage");
        TestDb db;
        db.data().exec(QStringLiteral("insert into TblCustomer (CustomerName) values ('Trong bản sao lưu')"));
        const QString good = Backup(db.data()).backupTo(db.dir());
        db.data().close();
        QFile damaged(db.path());
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("không còn là dữ liệu");
        damaged.close();
        QVERIFY(!db.data().DataModuleCreate(db.path()));

        ScriptedPrompt prompt;
        TfrmLogin w(db.data(), prompt);
        w.show();
        QVERIFY(w.btRestore()->isVisible());
        // A chooser that returns an empty path stands for a cancelled dialog, and no prompt of any
        // kind appears.
        w.setFileChooser([] { return QString(); });  // the chooser was closed: nothing happens
        w.restoreClick();
        QVERIFY(prompt.all.isEmpty());
        w.setFileChooser([&] { return good; });
        w.restoreClick();
        QVERIFY2(prompt.errors.isEmpty(), qPrintable(prompt.errors.join(u'\n')));
        QVERIFY(prompt.infos.value(0).startsWith(QStringLiteral("Đã phục hồi xong !")));
        QVERIFY(db.data().isOpen());
        // Once the database opens again, the restore button is hidden.
        QVERIFY(!w.btRestore()->isVisible());
        QCOMPARE(db.data().scalar(QStringLiteral("select count(*) from TblCustomer")).toInt(), 1);
    }
};

QTEST_MAIN(TestBackupWindow)
#include "test_backup_window.moc"
