#include "VietnameseOrder.h"
#include "Errors.h"
#include "Fixtures.h"
#include "Tdata.h"
#include "TestDb.h"
#include "DatabaseFile.h"
#include "DatabaseLock.h"
#include "Migrations.h"
#include "Transaction.h"
#include "UnicodeLike.h"

#include <QFile>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Periods, MonthToQuarterAndBack)
{
    const int quarterOfMonth[][2] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {6, 2},
                                     {7, 3}, {9, 3}, {10, 4}, {12, 4}, {13, 4}};
    for (const auto& [month, quarter] : quarterOfMonth)
        EXPECT_EQ(Tdata::ThangRaQui(month), quarter) << "month " << month;
    EXPECT_EQ(Tdata::QuiRaThangDau(1), 1);
    EXPECT_EQ(Tdata::QuiRaThangDau(2), 4);
    EXPECT_EQ(Tdata::QuiRaThangDau(3), 7);
    EXPECT_EQ(Tdata::QuiRaThangDau(4), 10);
}

TEST(Periods, NextQuarter)
{
    struct {
        int q, y, nextQ, nextY, firstMonth;
    } const cases[] = {{1, 2024, 2, 2024, 4}, {2, 2024, 3, 2024, 7}, {3, 2024, 4, 2024, 10}, {4, 2024, 1, 2025, 1}};
    for (const auto& c : cases) {
        const QuyKeTiep k = Tdata::QuyTiepTheo(c.q, c.y);
        EXPECT_EQ(k.Quy, c.nextQ);
        EXPECT_EQ(k.Nam, c.nextY);
        EXPECT_EQ(k.ThangDau, c.firstMonth);
    }
    const QuyKeTiep bad = Tdata::QuyTiepTheo(5, 2024);
    EXPECT_EQ(bad.Quy, 5);
    EXPECT_EQ(bad.Nam, 2024);
}

TEST(Periods, QuarterRunsFromFirstInstantToLastSecond)
{
    const struct {
        int q;
        QDate first, last;
    } cases[] = {{1, {2025, 1, 1}, {2025, 3, 31}},
                 {2, {2025, 4, 1}, {2025, 6, 30}},
                 {3, {2025, 7, 1}, {2025, 9, 30}},
                 {4, {2025, 10, 1}, {2025, 12, 31}}};
    for (const auto& c : cases) {
        QDateTime d1, d2;
        ASSERT_TRUE(Tdata::QuiRaNgay(c.q, 2025, d1, d2));
        EXPECT_EQ(d1, QDateTime(c.first, QTime(0, 0, 0)));
        EXPECT_EQ(d2, QDateTime(c.last, QTime(23, 59, 59)));
    }
    QDateTime keep1(QDate(2000, 1, 1), QTime()), keep2 = keep1;
    EXPECT_FALSE(Tdata::QuiRaNgay(0, 2025, keep1, keep2));
    EXPECT_EQ(keep1, QDateTime(QDate(2000, 1, 1), QTime()));
}

TEST(Periods, DocumentOnTheLastSecondOfAQuarterBelongsToIt)
{
    TestDb db;
    Tdata& data = db.data();
    const QVariantList dates{QDateTime(QDate(2025, 3, 31), QTime(23, 59, 59)), QDate(2025, 3, 31),
                             QDateTime(QDate(2025, 4, 1), QTime(0, 0, 0)), QDate(2025, 1, 1)};
    for (const QVariant& d : dates)
        data.exec(QStringLiteral("insert into TblThu (SOCT, NgayCT, Tien_TT) values ('x', :D, 1)"), {d});
    QDateTime d1, d2;
    Tdata::QuiRaNgay(1, 2025, d1, d2);
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblThu where NgayCT between :d1 and :d2"), {d1, d2})
                  .toInt(),
              3);
}

TEST(CheckKhoa, AnswersFromTheQuarterOfTheMonth)
{
    TestDb db;
    Tdata& data = db.data();
    fixture::khoaSo(data, 2, 2024, 1);
    fixture::khoaSo(data, 3, 2024, 0);
    fixture::khoaSo(data, 4, 2024, -1);  // DaKhoa empty
    const struct {
        int month, year;
        bool closed;
    } cases[] = {{5, 2024, true},  {4, 2024, true},  {6, 2024, true},  {3, 2024, false}, {7, 2024, false},
                 {11, 2024, false}, {5, 2025, false}, {5, 2023, false}};
    for (const auto& c : cases)
        EXPECT_EQ(data.Check_Khoa(c.month, c.year), c.closed) << c.month << "/" << c.year;
}

TEST(Lookups, NotFoundIsAnAnswer)
{
    TestDb db;
    Tdata& data = db.data();
    const int id = fixture::product(data, QStringLiteral("Bánh mì"), 3, 7);
    EXPECT_EQ(data.ProductidRaCategoryID(id), std::make_pair(3, 7));
    EXPECT_EQ(data.ProductidRaCategoryID(9999), std::make_pair(0, 0));
    const int kho = fixture::warehouse(data, QStringLiteral("Kho Hà Nội"));
    EXPECT_EQ(data.TenKhoRaID_KHO(QStringLiteral("Kho Hà Nội")), kho);
    EXPECT_EQ(data.TenKhoRaID_KHO(QStringLiteral("Kho chính")), 1);
    EXPECT_EQ(data.TenKhoRaID_KHO(QStringLiteral("Không có")), 0);
}

TEST(QueryBinding, MarkersBecomePositionalOutsideQuotes)
{
    int n = 0;
    EXPECT_EQ(Query::positional(QStringLiteral("where a = :X or b = :X and c = ':X' and d = \"e:Y\""), &n),
              QStringLiteral("where a = ? or b = ? and c = ':X' and d = \"e:Y\""));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(Query::positional(QStringLiteral("select 'it''s :A', :B"), &n), QStringLiteral("select 'it''s :A', ?"));
    EXPECT_EQ(n, 1);
}

TEST(QueryBinding, ANameUsedTwiceTakesTwoValues)
{
    TestDb db;
    Tdata& data = db.data();
    Query q = data.query(QStringLiteral("select :K, :K, '00:00:00', :D"), {1, 2, QDate(2025, 5, 15)});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toInt(), 2);
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("00:00:00"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("2025-05-15 00:00:00"));
    EXPECT_THROW(data.query(QStringLiteral("select :A, :B"), {1}), DataError);
}


// A caption a statement writes into its rows comes back exactly, quotes and colons included,
// and takes no value meant for a marker after it.
TEST(QueryBinding, ATextAsLiteralComesBackAsWritten)
{
    TestDb db;
    const QString caption = QStringLiteral("Tên hàng: 'Bánh' :K; -- %1");
    Query q = db.data().query(QStringLiteral("select %1, :K").arg(Query::literal(caption)), {7});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), caption);
    EXPECT_EQ(q.value(1).toInt(), 7);

    // With values from the row: each marker takes its expression, once, whatever it holds.
    Query r = db.data().query(QStringLiteral("select %1 from (select 5 as m, 'a''b' as n)")
                                  .arg(Query::literal(QStringLiteral("Tháng %1 của '%2' (%1)"),
                                                      {QStringLiteral("m"), QStringLiteral("n || '%2'")})));
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("Tháng 5 của 'a'b%2' (5)"));
}
TEST(Search, LikeIgnoresCaseAndDiacritics)
{
    TestDb db;
    Tdata& data = db.data();
    fixture::product(data, QStringLiteral("Bánh mì"));
    fixture::product(data, QStringLiteral("Đường kính trắng"));
    fixture::product(data, QStringLiteral("Sữa tươi"));
    auto count = [&](const QString& pattern) {
        return data.scalar(QStringLiteral("select count(*) from TblProduct where ProductName like :P"), {pattern}).toInt();
    };
    EXPECT_EQ(count(QStringLiteral("%banh%")), 1);
    EXPECT_EQ(count(QStringLiteral("%BÁNH%")), 1);
    EXPECT_EQ(count(QStringLiteral("duong%")), 1);
    EXPECT_EQ(count(QStringLiteral("%SUA TUOI")), 1);
    EXPECT_EQ(count(QStringLiteral("s_a%")), 1);
    EXPECT_EQ(count(QStringLiteral("%mì%")), 1);
    EXPECT_EQ(count(QStringLiteral("banh")), 0);
    EXPECT_TRUE(likeMatch(QStringLiteral("100\\%"), QStringLiteral("100%"), u'\\'));
    EXPECT_FALSE(likeMatch(QStringLiteral("100\\%"), QStringLiteral("1000"), u'\\'));
}

TEST(TransactionGuard, RollsBackUnlessCommitted)
{
    TestDb db;
    Tdata& data = db.data();
    auto units = [&] { return data.scalar(QStringLiteral("select count(*) from TblUnit")).toInt(); };
    const int before = units();
    {
        Transaction t(data);
        data.exec(QStringLiteral("insert into TblUnit (UnitName) values ('Bó')"));
    }
    EXPECT_EQ(units(), before);
    try {
        Transaction t(data);
        data.exec(QStringLiteral("insert into TblUnit (UnitName) values ('Bó')"));
        data.exec(QStringLiteral("insert into NoSuchTable values (1)"));
        t.commit();
    } catch (const DataError&) {
    }
    EXPECT_EQ(units(), before);
    {
        Transaction outer(data);
        data.exec(QStringLiteral("insert into TblUnit (UnitName) values ('Bó')"));
        {
            Transaction inner(data);
            data.exec(QStringLiteral("insert into TblUnit (UnitName) values ('Cuộn')"));
        }
        outer.commit();
    }
    EXPECT_EQ(units(), before + 1);
}

TEST(TransactionGuard, AFailedCommitRollsBackAndTheNextSaveReachesTheFile)
{
    TestDb db;
    Tdata& data = db.data();
    data.setBusyTimeout(100);
    Tdata reader(QStringLiteral("reader"));
    ASSERT_TRUE(reader.DataModuleCreate(db.path()));
    auto units = [](Tdata& d) { return d.scalar(QStringLiteral("select count(*) from TblUnit")).toInt(); };
    const int before = units(reader);

    // Another program reads and keeps its read lock past our wait: the commit cannot reach the file.
    reader.exec(QStringLiteral("BEGIN"));
    units(reader);
    {
        Transaction t(data);
        data.exec(QStringLiteral("insert into TblUnit (UnitName) values ('Bó')"));
        try {
            t.commit();
            ADD_FAILURE() << "the commit reported success";
        } catch (const DataError& e) {
            EXPECT_TRUE(e.text().contains(QStringLiteral("Không ghi được dữ liệu"))) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QStringLiteral("chương trình khác"))) << e.text().toStdString();
        }
    }
    EXPECT_FALSE(data.inTransaction());
    reader.exec(QStringLiteral("COMMIT"));
    EXPECT_EQ(units(data), before);  // rolled back, not left pending

    // The connection is usable: the next save is on the disk for every other reader.
    {
        Transaction t(data);
        data.exec(QStringLiteral("insert into TblUnit (UnitName) values ('Cuộn')"));
        t.commit();
    }
    EXPECT_EQ(units(reader), before + 1);
}

TEST(TransactionGuard, ASecondWriterWaitsThenIsRefusedNeverNested)
{
    TestDb db;
    Tdata other(QStringLiteral("other"));
    ASSERT_TRUE(other.DataModuleCreate(db.path()));
    other.setBusyTimeout(100);
    Transaction first(db.data());
    db.data().exec(QStringLiteral("insert into TblUnit (UnitName) values ('Bó')"));
    // The nesting depth is the connection's own: the other connection's scope is a
    // transaction of its own, which cannot start while the first one writes.
    try {
        Transaction second(other);
        ADD_FAILURE() << "two writers at once";
    } catch (const DataError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("chương trình khác")));
    }
    EXPECT_FALSE(other.inTransaction());
    first.commit();
    Transaction again(other);  // free once the first has committed
    again.commit();
}

TEST(DatabaseLockFile, OneProgramHoldsTheFileAndADeadOnesLockIsTakenOver)
{
    TestDb db;
    DatabaseLock program(db.path());
    ASSERT_TRUE(program.acquire());
    DatabaseLock second(db.path());
    EXPECT_FALSE(second.acquire());
    EXPECT_TRUE(second.heldMessage().contains(QFileInfo(db.path()).fileName()));
    EXPECT_TRUE(second.heldMessage().contains(QString::number(QCoreApplication::applicationPid())));
    program.release();
    EXPECT_TRUE(second.acquire());
    second.release();

    // A lock file left by a process that is gone.
    QFile stale(DatabaseLock::lockPath(db.path()));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("2147480000\nkavora\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    DatabaseLock after(db.path());
    EXPECT_TRUE(after.acquire());
}

TEST(DataModule, MissingOrForeignFileOpensNothingAndNamesTheFile)
{
    TestDb db;
    Tdata data(QStringLiteral("foreign"));
    const QString missing = db.dir() + QStringLiteral("/khong-co.kvd");
    EXPECT_FALSE(data.DataModuleCreate(missing));
    EXPECT_FALSE(QFile::exists(missing));  // never created
    EXPECT_TRUE(data.openError().contains(QStringLiteral("khong-co.kvd")));
    EXPECT_THROW(data.Check_Khoa(1, 2025), DataError);

    const QString text = db.dir() + QStringLiteral("/note.kvd");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a database at all");
    f.close();
    EXPECT_FALSE(data.DataModuleCreate(text));
    EXPECT_TRUE(data.openError().contains(QStringLiteral("note.kvd")));
    EXPECT_THROW(data.settings(), DataError);
}

TEST(Schema, ShippedRows)
{
    TestDb db;
    Tdata& data = db.data();
    EXPECT_EQ(data.scalar(QStringLiteral("select UserName from TblUser where UserID = 1")).toString(),
              QStringLiteral("admin"));
    Query lines = data.query(QStringLiteral("select MaDMNN, PtGTGT_MD, ptTNCN_MD from TblNganhNghe order by MaDMNN"));
    const double rates[][2] = {{1, 0.5}, {5, 2}, {3, 1.5}, {2, 1}};
    for (const auto& r : rates) {
        ASSERT_TRUE(lines.next());
        EXPECT_DOUBLE_EQ(lines.value(1).toDouble(), r[0]);
        EXPECT_DOUBLE_EQ(lines.value(2).toDouble(), r[1]);
    }
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblThuChi where ID_ThuChi between 1 and 7 and KHOA = 1 "
                                         "and LoaiThuChi = 'Chi'"))
                  .toInt(),
              7);
    EXPECT_EQ(data.settings().value(QStringLiteral("StartPurchase")).toInt(), 1);
    EXPECT_EQ(data.settings().value(QStringLiteral("Curreny")).toString(), QStringLiteral("đồng"));
    // Names are unique without regard to (Latin) case.
    data.exec(QStringLiteral("insert into TblCategory (CategoryName) values ('Bia')"));
    EXPECT_THROW(data.exec(QStringLiteral("insert into TblCategory (CategoryName) values ('BIA')")), DataError);
}

TEST(DataModule, ADeepFolderPastFiveHundredBytesWorks)
{
    QTemporaryDir root;
    QString folder = root.path();
    while (folder.toUtf8().size() < 600)
        folder += QStringLiteral("/thư-mục-con-có-tên-khá-dài");
    const QString path = folder + QStringLiteral("/data.kvd");
    createDatabase(path);
    Tdata data(QStringLiteral("deep"));
    ASSERT_TRUE(data.DataModuleCreate(path)) << data.openError().toStdString();
    {
        Transaction t(data);  // a journal beside the file, with a longer name still
        data.exec(QStringLiteral("insert into TblUnit (UnitName) values ('Bó')"));
        t.commit();
    }
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblUnit where UnitName = 'Bó'")).toInt(), 1);
    EXPECT_TRUE(databaseFileProblem(path).isEmpty());
}

// The file kept under tests/ was made by the version that landed before versions were counted.
TEST(Migrations, AnOlderFileIsKeptThenUpgradedOnceANewerOneIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.kvd"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KAVORA_SOURCE_DIR "/tests/data/files/landed-before-versions.kvd"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    auto bytes = [](const QString& f) {
        QFile file(f);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes(path);

    {
        // A reader that must not write sees the old file as it is.
        Tdata reader(QStringLiteral("reader"));
        reader.setMigrateOnOpen(false);
        ASSERT_TRUE(reader.DataModuleCreate(path));
        EXPECT_EQ(reader.scalar(QStringLiteral("PRAGMA user_version")).toInt(), 0);
    }
    EXPECT_EQ(bytes(path), before);

    Tdata data(QStringLiteral("upgrade"));
    ASSERT_TRUE(data.DataModuleCreate(path)) << data.openError().toStdString();
    EXPECT_EQ(data.lastMigration().from, 0);
    EXPECT_EQ(data.lastMigration().to, migrations::current());
    EXPECT_EQ(bytes(data.lastMigration().copy), before);  // the old file, kept whole
    EXPECT_TRUE(QFileInfo(data.lastMigration().copy).fileName().startsWith(QStringLiteral("data_v0_")));
    EXPECT_EQ(data.scalar(QStringLiteral("PRAGMA user_version")).toInt(), migrations::current());
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblCustomer where CustomerName = 'Chị Lan'")).toInt(), 1);
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblThuChi where TenThuChi = 'Nộp thuế' and KHOA = 1")).toInt(), 1);
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblThuChi where TenThuChi = 'Chi tiếp khách'")).toInt(), 1);
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from sqlite_master where name in ('TblPurchaseEInvoice', 'TblSupplierItemCode')")).toInt(), 2);

    ASSERT_TRUE(data.DataModuleCreate(path));  // once only
    EXPECT_EQ(data.lastMigration().from, data.lastMigration().to);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("Backup"))).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(databaseFileProblem(path).isEmpty());
    data.close();

    // A new file is what an upgraded one is.
    const QString fresh = dir.filePath(QStringLiteral("moi.kvd"));
    createDatabase(fresh);
    ASSERT_TRUE(data.DataModuleCreate(fresh));
    EXPECT_EQ(data.scalar(QStringLiteral("PRAGMA user_version")).toInt(), migrations::current());
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblThuChi where TenThuChi = 'Nộp thuế' and KHOA = 1")).toInt(), 1);

    // A file of a newer program is refused and left as it is.
    data.exec(QStringLiteral("PRAGMA user_version = 99"));
    data.close();
    const QByteArray newer = bytes(fresh);
    EXPECT_FALSE(data.DataModuleCreate(fresh));
    EXPECT_TRUE(data.openError().contains(QStringLiteral("phiên bản 99, mới hơn chương trình này"))) << data.openError().toStdString();
    EXPECT_EQ(bytes(fresh), newer);
}

// Names sort in Vietnamese order: đ after d, tones and letter case after the base letter,
// numbers by value; the connection knows the order as "collate VI".
TEST(DataModule, NamesSortInVietnameseOrder)
{
    TestDb db;
    const QStringList names{"Vũ", "Đặng", "Đỗ", "Huỳnh", "Hồ", "Bia", "Bàn", "Dương", "an", "Ánh", "Kho 10", "Kho 2", "Ăn", "Âm"};
    QString values;
    for (const QString& n : names)
        values += (values.isEmpty() ? QString() : QStringLiteral(" union all ")) + QStringLiteral("select '%1' as n").arg(n);
    Query q = db.data().query(QStringLiteral("select n from (%1) order by n collate VI").arg(values));
    QStringList sorted;
    while (q.next())
        sorted << q.value(0).toString();
    EXPECT_EQ(sorted, (QStringList{"an", "Ánh", "Ăn", "Âm", "Bàn", "Bia", "Dương", "Đặng", "Đỗ", "Hồ", "Huỳnh", "Kho 2", "Kho 10", "Vũ"}))
        << sorted.join(u' ').toStdString();
    QStringList own = names;
    std::sort(own.begin(), own.end(), [](const QString& a, const QString& b) { return compareVietnamese(a, b) < 0; });
    EXPECT_EQ(own, sorted);
}
