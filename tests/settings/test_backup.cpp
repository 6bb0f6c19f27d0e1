/*
 * Exercises Backup against a live test database: writing dated backup files, restoring them over
 * open, damaged or missing data, and refusing foreign or altered files. Each test builds its own
 * TestDb and creates one or more short-lived Backup objects over the same Tdata. Row counts in
 * TblCustomer act as the marker of which data is live after a step. A backup made first serves as
 * the source for the restore cases. Tests that depend on a local file skip themselves on a server,
 * and the server path has its own test at the end.
 */
#include "Backup.h"
#include "Migrations.h"
#include "Errors.h"
#include "TestDb.h"

#include <QDir>
#include <QSqlQuery>
#include "Formats.h"
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {
// Counts TblCustomer rows through Tdata::scalar. Each test uses this count to tell the data before
// a backup from the data after it.
int customers(Tdata& data) { return data.scalar(QStringLiteral("select count(*) from TblCustomer")).toInt(); }
void addCustomer(Tdata& data, const QString& name)
{
    data.exec(QStringLiteral("insert into TblCustomer (CustomerName) values (:N)"), {name});
}
// Opens the file on its own connection, named "peek-" plus the path, so the test's main Tdata
// stays open. It returns -1 when the file cannot be opened, which keeps that case apart from a
// file with zero customers.
int customersIn(const QString& file)
{
    Tdata other(QStringLiteral("peek-") + file);
    if (!other.DataModuleCreate(file))
        return -1;
    return customers(other);
}
}  // namespace

TEST(Backup, RoundTripKeepsASafetyCopy)
{
    if (TestDb::onServer())
        GTEST_SKIP() << "a file's backup; a server's: OnAServerPgDumpsArchive";
    TestDb db;
    Tdata& data = db.data();
    addCustomer(data, QStringLiteral("Trước sao lưu"));
    const QString folder = db.dir() + QStringLiteral("/usb");
    QDir().mkpath(folder);
    // A fixed time keeps the file name predictable: 15 May 2025 14:30:05 gives the ddMMyy part
    // 150525 and the HHmmss part 143005.
    const QDateTime at(QDate(2025, 5, 15), QTime(14, 30, 5));
    const QString file = Backup(data).backupTo(folder, at);
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("db_bk150525_143005.bkp"));
    // The backup time is stored in the settings record and read back through fmt::dateTimeFromDb,
    // so the comparison covers the stored format as well.
    EXPECT_EQ(fmt::dateTimeFromDb(data.settings().value(QStringLiteral("BackupLastestTime"))), at);
    addCustomer(data, QStringLiteral("Sau sao lưu"));
    ASSERT_EQ(customers(data), 2);

    // The restore gets its own time, one minute after the backup. The safety copy it returns holds
    // the data as it was just before the restore, so it has both rows.
    const QString safety = Backup(data).restoreFrom(file, at.addSecs(60));
    EXPECT_TRUE(data.isOpen());
    EXPECT_EQ(customers(data), 1);  // the row added after the backup is gone...
    EXPECT_EQ(customersIn(safety), 2);  // ...and kept in the safety copy
    // The safety copy goes into a "Backup" folder beside the live database file, not into the
    // folder the backup came from.
    EXPECT_EQ(QFileInfo(safety).absolutePath(), QFileInfo(db.path()).absoluteDir().filePath(QStringLiteral("Backup")));
    EXPECT_EQ(data.settings().value(QStringLiteral("RestorePath")).toString(), file);
    // After a successful restore, no ".restore" working file is left next to the database.
    EXPECT_FALSE(QFile::exists(db.path() + QStringLiteral(".restore")));
}

TEST(Backup, TwoBackupsInOneSecondGetTwoNames)
{
    TestDb db;
    const QDateTime at(QDate(2025, 5, 15), QTime(14, 30, 5));
    Backup b(db.data());
    // Both backups use the same second. The second one gets the suffix "_2" instead of overwriting
    // the first, and checkBackupFile still accepts it as a valid backup.
    const QString first = b.backupTo(db.dir(), at);
    const QString second = b.backupTo(db.dir(), at);
    EXPECT_NE(first, second);
    EXPECT_EQ(QFileInfo(second).fileName(), QStringLiteral("db_bk150525_143005_2.bkp"));
    EXPECT_NO_THROW(Backup::checkBackupFile(second));
}

TEST(Backup, FailuresSayWhyAndWriteNothing)
{
    TestDb db;
    Backup b(db.data());
    // A blank folder name is a Refusal, because it is the user's input. A folder that is missing
    // or cannot be written is a DataError, and its text names the folder.
    EXPECT_THROW(b.backupTo(QStringLiteral("   ")), Refusal);
    try {
        b.backupTo(db.dir() + QStringLiteral("/khong-co"));
        FAIL();
    } catch (const DataError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("khong-co")));
    }
    // A folder nobody can write into, not even root.
    EXPECT_THROW(b.backupTo(QStringLiteral("/proc/self")), DataError);
    // After the three failures, BackupLastestTime is still null, so no failed attempt is recorded
    // as a backup.
    EXPECT_TRUE(db.data().settings().value(QStringLiteral("BackupLastestTime")).isNull());
}

TEST(Backup, ForeignFilesAreRefusedBeforeAnythingChanges)
{
    if (TestDb::onServer())
        GTEST_SKIP() << "files read as SQLite databases; a server's archive: OnAServerPgDumpsArchive";
    TestDb db;
    Tdata& data = db.data();
    addCustomer(data, QStringLiteral("Giữ nguyên"));
    // This good backup is the source for both the truncated copy and the hostile variants below.
    const QString good = Backup(data).backupTo(db.dir());

    const QString text = db.dir() + QStringLiteral("/ghichu.bkp");
    QFile t(text);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("Đây là một tập tin văn bản");
    t.close();
    const QString truncated = db.dir() + QStringLiteral("/cut.bkp");
    QFile g(good);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    QFile c(truncated);
    ASSERT_TRUE(c.open(QIODevice::WriteOnly));
    // Keeps only the first third of a real backup, so the header is genuine but the rest of the
    // database is missing.
    c.write(g.read(g.size() / 3));
    c.close();
    const QString otherDb = db.dir() + QStringLiteral("/other.sqlite");
    {
        Tdata o(QStringLiteral("other"));
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        raw.setDatabaseName(otherDb);
        raw.open();
        QSqlQuery(raw).exec(QStringLiteral("create table Notes (x)"));
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));

    // Copies of a good backup changed the way hostile files are: each is refused by what
    // differs, without running anything of it.
    auto hostile = [&](const char* name, const char* sql) {
        // The edit is made through the sqlite3 C API, outside Tdata, and the EXPECT checks that
        // the edit itself succeeded. That way, a failing case can only come from restoreFrom.
        const QString file = db.dir() + QStringLiteral("/") + QLatin1String(name) + QStringLiteral(".bkp");
        QFile::copy(good, file);
        sqlite3* h = nullptr;
        sqlite3_open(QFile::encodeName(file).constData(), &h);
        char* err = nullptr;
        EXPECT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
        sqlite3_close(h);
        return file;
    };
    // Each case pairs a file with a fragment of the refusal text it must produce. The check uses
    // contains, so the message may carry more detail around that fragment.
    const struct {
        QString file;
        const char* says;
    } cases[] = {
        {text, "không phải là dữ liệu hoặc đã bị hỏng"},
        {truncated, "không phải là dữ liệu hoặc đã bị hỏng"},
        {otherDb, "không có bảng nào của chương trình"},
        {db.dir() + QStringLiteral("/missing.bkp"), "không tồn tại"},
        {hostile("trigger", "create trigger Xoa after update on TblSettings begin delete from TblPurchase; end;"),
         "có trigger lạ \"Xoa\""},
        {hostile("view", "drop table TblProduct; create view TblProduct as select 1 as ProductID;"), "\"TblProduct\" là một view"},
        {hostile("column", "alter table TblProduct drop column Warranty;"), "bảng \"TblProduct\" thiếu cột \"Warranty\""},
        {hostile("extra", "alter table TblUser add column Backdoor text;"), "bảng \"TblUser\" có cột lạ \"Backdoor\""},
        {hostile("version", "pragma user_version = 99;"), "phiên bản 99"},
        {hostile("table", "create table Notes (x);"), "có bảng lạ \"Notes\""},
        // Without its unique index an e-invoice could be imported twice.
        {hostile("index", "drop index uxPurchaseEInvoice;"), "thiếu chỉ mục \"uxPurchaseEInvoice\""},
    };
    auto bytes = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // A byte snapshot of the live file, taken before any refused restore. It is compared again
    // after the loop, so a refusal that touched the file would show.
    const QByteArray live = bytes(db.path());
    for (const auto& c : cases) {
        try {
            Backup(data).restoreFrom(c.file);
            ADD_FAILURE() << c.file.toStdString();
        } catch (const Refusal& r) {
            EXPECT_TRUE(r.text().contains(QString::fromUtf8(c.says))) << r.text().toStdString();
        }
        // After every refusal, the database is still open and still holds the single row added
        // above.
        EXPECT_TRUE(data.isOpen());
        EXPECT_EQ(customers(data), 1);
    }
    EXPECT_EQ(bytes(db.path()), live);
    // The check goes as far as the safety folder: not even a safety copy was made.
    EXPECT_FALSE(QDir(Backup(data).safetyFolder()).exists());  // not even a safety copy was made
}

TEST(Backup, RestoreOverDamagedOrMissingDataKeepsTheDamagedBytes)
{
    if (TestDb::onServer())
        GTEST_SKIP() << "a damaged or missing file; a server has neither";
    TestDb db;
    Tdata& data = db.data();
    addCustomer(data, QStringLiteral("Trong bản sao lưu"));
    const QString good = Backup(data).backupTo(db.dir());
    // There are three kinds of damage. The first is a 26-byte buffer; its explicit length is
    // needed because a NUL follows the SQLite header text, and without the length the buffer would
    // stop there. The second is an empty file. The third is the sentinel "missing", which deletes
    // the file instead of writing to it.
    for (const QByteArray& damage : {QByteArray("SQLite format 3\0 rồi hỏng", 26), QByteArray(), QByteArray("missing")}) {
        data.close();
        if (damage == "missing") {
            QFile::remove(db.path());
        } else {
            QFile f(db.path());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(damage);
        }
        // Reopening must fail and leave a readable reason in openError, because the login window
        // works from that state.
        EXPECT_FALSE(data.DataModuleCreate(db.path()));
        // The login names the damage and the way out.
        EXPECT_TRUE(data.openError().contains(damage == "missing" ? QStringLiteral("không có tập tin") : QStringLiteral("đã bị hỏng")))
            << data.openError().toStdString();
        // Restoring works even though Tdata could not open its file before the restore.
        const QString safety = Backup(data).restoreFrom(good);
        EXPECT_TRUE(data.isOpen());
        EXPECT_EQ(customers(data), 1);
        if (damage == "missing") {
            // With no file there was nothing to keep, so restoreFrom returns an empty path instead
            // of a safety copy.
            EXPECT_TRUE(safety.isEmpty());
        } else {
            QFile kept(safety);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), damage);  // the damaged file as it was
            // ... under a name nobody takes for a backup
            EXPECT_TRUE(QFileInfo(safety).fileName().startsWith(QStringLiteral("du-lieu-truoc-phuc-hoi_"))) << safety.toStdString();
            EXPECT_TRUE(safety.endsWith(QStringLiteral(".kvd")));
        }
    }
}

TEST(Backup, ABackupOfAnOlderVersionIsRestoredThenUpgraded)
{
    if (TestDb::onServer())
        GTEST_SKIP() << "a file's backup goes to a server through copy-to-server";
    TestDb db;
    Backup backup(db.data());
    // The file comes from an older schema. After the restore, migrations bring user_version up to
    // migrations::current(), and the customer row it carried is still present.
    const QString safety = backup.restoreFrom(QStringLiteral(KAVORA_SOURCE_DIR "/tests/data/files/landed-before-versions.kvd"));
    EXPECT_FALSE(safety.isEmpty());
    EXPECT_EQ(db.data().scalar(QStringLiteral("PRAGMA user_version")).toInt(), migrations::current());
    EXPECT_EQ(db.data().scalar(QStringLiteral("select count(*) from TblCustomer where CustomerName = 'Chị Lan'")).toInt(), 1);
}

TEST(Backup, ACorruptSourceIsNotBackedUp)
{
    if (TestDb::onServer())
        GTEST_SKIP() << "pages of a file damaged on the disk";
    TestDb db;
    Tdata& data = db.data();
    // Four hundred long names make the file larger than twelve 4096-byte pages, which the ASSERT
    // below relies on.
    for (int i = 0; i < 400; ++i)
        addCustomer(data, QStringLiteral("Khách hàng số %1 với một cái tên khá dài để chiếm nhiều trang").arg(i));
    data.close();
    {
        // Garbage over a page in the middle of the file; the header stays readable.
        QFile f(db.path());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_GT(f.size(), 4096 * 12);
        // The write lands on the page three pages before the end, so page one with the header
        // stays intact and DataModuleCreate still succeeds. Only a full read of the data finds the
        // damage.
        f.seek(f.size() - 4096 * 3);
        f.write(QByteArray(4096, '\xA5'));
    }
    ASSERT_TRUE(data.DataModuleCreate(db.path()));
    QTemporaryDir target;
    try {
        Backup(data).backupTo(target.path());
        ADD_FAILURE() << "a damaged database was reported as backed up";
    } catch (const DataError& e) {
        // The error must contain the text of Backup::damagedSource(). The target folder is then
        // listed with hidden files included, to catch a partial or temporary file.
        EXPECT_TRUE(e.text().contains(Backup::damagedSource())) << e.text().toStdString();
    }
    EXPECT_TRUE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());  // no file, whole or partial
}

// A server's backup is pg_dump's archive under the same dated name; its restore needs every
// other till out, keeps a safety archive, and takes no file's backup.
TEST(Backup, OnAServerPgDumpsArchive)
{
    if (!TestDb::onServer())
        GTEST_SKIP() << "a server database's backup";
    TestDb db;
    Tdata& data = db.data();
    addCustomer(data, QStringLiteral("Trước sao lưu"));
    const QDateTime at(QDate(2025, 5, 15), QTime(14, 30, 5));
    const QString file = Backup(data).backupTo(db.dir(), at);
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("db_bk150525_143005.bkp"));
    EXPECT_TRUE(Backup::isServerArchive(file));
    EXPECT_NO_THROW(Backup::checkBackupFile(file));
    addCustomer(data, QStringLiteral("Sau sao lưu"));

    {
        // A second connection to the same database stands in for another till. While it is open,
        // the restore is refused with text containing the marker, and both customer rows stay.
        Tdata other(QStringLiteral("other-till"));
        ASSERT_TRUE(other.DataModuleCreate(db.path()));
        try {
            Backup(data).restoreFrom(file, at);
            ADD_FAILURE() << "restored under another till";
        } catch (const Refusal& e) {
            EXPECT_TRUE(e.text().contains(QStringLiteral("KAVORA-HKD@"))) << e.text().toStdString();
        }
        EXPECT_EQ(customers(data), 2);
    }
    // Once the other till's scope has closed, the same restore goes through. The safety copy is
    // itself a server archive.
    const QString safety = Backup(data).restoreFrom(file, at.addSecs(60));
    EXPECT_TRUE(data.isOpen());
    EXPECT_EQ(customers(data), 1);
    EXPECT_TRUE(Backup::isServerArchive(safety));
    EXPECT_EQ(data.settings().value(QStringLiteral("RestorePath")).toString(), file);

    // What is not a server's archive of ours is refused before anything changes.
    const QString cut = db.dir() + QStringLiteral("/cut.bkp");
    {
        QFile whole(file), part(cut);
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly) && part.open(QIODevice::WriteOnly));
        part.write(whole.read(whole.size() / 3));
    }
    const QString fileBackup = QStringLiteral(KAVORA_SOURCE_DIR "/tests/data/files/landed-before-versions.kvd");
    // A truncated archive and a file database backup are both refused, and the row count after
    // each shows nothing changed.
    for (const QString& bad : {cut, fileBackup}) {
        EXPECT_THROW(Backup(data).restoreFrom(bad, at.addSecs(120)), Refusal) << bad.toStdString();
        EXPECT_EQ(customers(data), 1);
    }
}
