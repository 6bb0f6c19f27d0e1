#include "Backup.h"
#include "Errors.h"
#include "TestDb.h"

#include <QDir>
#include <QSqlQuery>
#include "Formats.h"
#include <QFile>
#include <gtest/gtest.h>

namespace {
int customers(Tdata& data) { return data.scalar(QStringLiteral("select count(*) from TblCustomer")).toInt(); }
void addCustomer(Tdata& data, const QString& name)
{
    data.exec(QStringLiteral("insert into TblCustomer (CustomerName) values (:N)"), {name});
}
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
    TestDb db;
    Tdata& data = db.data();
    addCustomer(data, QStringLiteral("Trước sao lưu"));
    const QString folder = db.dir() + QStringLiteral("/usb");
    QDir().mkpath(folder);
    const QDateTime at(QDate(2025, 5, 15), QTime(14, 30, 5));
    const QString file = Backup(data).backupTo(folder, at);
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("db_bk150525_143005.bkp"));
    EXPECT_EQ(fmt::dateTimeFromDb(data.settings().value(QStringLiteral("BackupLastestTime"))), at);
    addCustomer(data, QStringLiteral("Sau sao lưu"));
    ASSERT_EQ(customers(data), 2);

    const QString safety = Backup(data).restoreFrom(file, at.addSecs(60));
    EXPECT_TRUE(data.isOpen());
    EXPECT_EQ(customers(data), 1);  // the row added after the backup is gone...
    EXPECT_EQ(customersIn(safety), 2);  // ...and kept in the safety copy
    EXPECT_EQ(QFileInfo(safety).absolutePath(), QFileInfo(db.path()).absoluteDir().filePath(QStringLiteral("Backup")));
    EXPECT_EQ(data.settings().value(QStringLiteral("RestorePath")).toString(), file);
    EXPECT_FALSE(QFile::exists(db.path() + QStringLiteral(".restore")));
}

TEST(Backup, TwoBackupsInOneSecondGetTwoNames)
{
    TestDb db;
    const QDateTime at(QDate(2025, 5, 15), QTime(14, 30, 5));
    Backup b(db.data());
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
    EXPECT_THROW(b.backupTo(QStringLiteral("   ")), Refusal);
    try {
        b.backupTo(db.dir() + QStringLiteral("/khong-co"));
        FAIL();
    } catch (const DataError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("khong-co")));
    }
    // A folder nobody can write into, not even root.
    EXPECT_THROW(b.backupTo(QStringLiteral("/proc/self")), DataError);
    EXPECT_TRUE(db.data().settings().value(QStringLiteral("BackupLastestTime")).isNull());
}

TEST(Backup, ForeignFilesAreRefusedBeforeAnythingChanges)
{
    TestDb db;
    Tdata& data = db.data();
    addCustomer(data, QStringLiteral("Giữ nguyên"));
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

    for (const QString& f : {text, truncated, otherDb, db.dir() + QStringLiteral("/missing.bkp")}) {
        try {
            Backup(data).restoreFrom(f);
            ADD_FAILURE() << f.toStdString();
        } catch (const Refusal& r) {
            if (QFileInfo::exists(f))
                EXPECT_EQ(r.text(), Backup::notOurData());
            else
                EXPECT_TRUE(r.text().contains(QStringLiteral("không tồn tại")));  // a missing file is named as missing
        }
        EXPECT_TRUE(data.isOpen());
        EXPECT_EQ(customers(data), 1);
    }
    EXPECT_FALSE(QDir(Backup(data).safetyFolder()).exists());  // not even a safety copy was made
}
