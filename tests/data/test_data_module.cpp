/*
 * Tests the data layer beneath the windows. It covers Period arithmetic and captions, tax-code
 * checks, ClosedPeriods, lookups, how Query rewrites :name markers and quotes literal text, the
 * diacritic-blind LIKE and Vietnamese collation, and nested Transaction scopes with their change
 * notices. It also covers the single-writer and lock-file rules, opening bad files, schema
 * upgrades driven by user_version, and the wording of file errors. Most tests use a fresh TestDb;
 * those about opening, locking and upgrading build files in a QTemporaryDir and open them with
 * their own Tdata under distinct connection names.
 */
#include "VietnameseOrder.h"
#include "ClosedPeriods.h"
#include "TaxCode.h"
#include "RefusalOf.h"
#include "Errors.h"
#include "Fixtures.h"
#include "Tdata.h"
#include "TestDb.h"
#include "DatabaseFile.h"
#include "DatabaseLock.h"
#include "Migrations.h"
#include "Transaction.h"
#include "UnicodeLike.h"
#include "Reasons.h"

#include <QFile>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

TEST(Periods, DaysCaptionsAndNames)
{
    // February follows the Gregorian leap rule: 2024 has 29 days, while 2023 and 2100 have 28. A
    // year has quarter number 0, and a single day has an empty name.
    const struct {
        Period p;
        QDate first, last;
        const char* caption;
        const char* name;
        int quarter;
    } cases[] = {
        {Period::month(2024, 2), {2024, 2, 1}, {2024, 2, 29}, "Tháng 2 năm 2024", "thang-2", 1},
        {Period::month(2023, 2), {2023, 2, 1}, {2023, 2, 28}, "Tháng 2 năm 2023", "thang-2", 1},
        {Period::month(2100, 2), {2100, 2, 1}, {2100, 2, 28}, "Tháng 2 năm 2100", "thang-2", 1},  // a century is no leap year
        {Period::month(2025, 12), {2025, 12, 1}, {2025, 12, 31}, "Tháng 12 năm 2025", "thang-12", 4},
        {Period::quarter(2025, 1), {2025, 1, 1}, {2025, 3, 31}, "Quý 1 năm 2025", "quy-1", 1},
        {Period::quarter(2025, 2), {2025, 4, 1}, {2025, 6, 30}, "Quý 2 năm 2025", "quy-2", 2},
        {Period::quarter(2025, 3), {2025, 7, 1}, {2025, 9, 30}, "Quý 3 năm 2025", "quy-3", 3},
        {Period::quarter(2025, 4), {2025, 10, 1}, {2025, 12, 31}, "Quý 4 năm 2025", "quy-4", 4},
        {Period::year(2025), {2025, 1, 1}, {2025, 12, 31}, "Năm 2025", "ca-nam", 0},
        {Period::occurrence({2026, 3, 5}), {2026, 3, 5}, {2026, 3, 5}, "Ngày 05/03/2026", "", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.p.first(), c.first) << c.caption;
        EXPECT_EQ(c.p.last(), c.last) << c.caption;
        // d2 ends at 23:59:59, so a between over date-times keeps a document from the period's
        // last second.
        EXPECT_EQ(c.p.d1(), QDateTime(c.first, QTime(0, 0)));
        EXPECT_EQ(c.p.d2(), QDateTime(c.last, QTime(23, 59, 59)));
        EXPECT_EQ(c.p.caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.p.name(), QLatin1String(c.name));
        EXPECT_EQ(c.p.quarterNumber(), c.quarter) << c.caption;
        if (!c.p.name().isEmpty()) {
            // A name plus its year must parse back to the same period; the day, with its empty
            // name, is skipped.
            EXPECT_EQ(Period::parse(c.p.name(), c.p.yearNumber()), c.p) << c.caption;
        }
    }
    // Out-of-range numbers give an empty result, which tests as false.
    EXPECT_FALSE(Period::parse(QStringLiteral("quy-5"), 2025));
    EXPECT_FALSE(Period::parse(QStringLiteral("thang-0"), 2025));
    EXPECT_EQ(Period::parseYear(QStringLiteral(" 2025 ")), 2025);
    EXPECT_EQ(refusalOf([] { Period::parseYear(QStringLiteral("2O25")); }),
              QStringLiteral("Năm \"2O25\" không hợp lệ. Hãy nhập năm bằng số, ví dụ 2025."));
    // The books window's list: twelve months, four quarters, the year.
    const QList<Period> choices = Period::choices(2025);
    // Twelve months come first, then the four quarters at indexes 12 to 15, then the whole year at
    // 16.
    ASSERT_EQ(choices.size(), 17);
    EXPECT_EQ(choices[12].choiceCaption(), QStringLiteral("Quý 1"));
    EXPECT_EQ(choices[16].choiceCaption(), QStringLiteral("Cả năm"));
}

TEST(Periods, NeighboursQuartersAndNarrowing)
{
    // next and previous cross year ends for every kind of period.
    EXPECT_EQ(Period::quarter(2024, 4).next(), Period::quarter(2025, 1));
    EXPECT_EQ(Period::quarter(2025, 1).previous(), Period::quarter(2024, 4));
    EXPECT_EQ(Period::month(2025, 12).next(), Period::month(2026, 1));
    EXPECT_EQ(Period::month(2025, 1).previous(), Period::month(2024, 12));
    EXPECT_EQ(Period::occurrence({2024, 12, 31}).next(), Period::occurrence({2025, 1, 1}));
    EXPECT_EQ(Period::year(2025).next(), Period::year(2026));
    // A month and a day print as their quarter where the books go by quarter.
    EXPECT_EQ(Period::month(2025, 5).asQuarter(), Period::quarter(2025, 2));
    EXPECT_EQ(Period::occurrence({2025, 11, 2}).asQuarter(), Period::quarter(2025, 4));
    EXPECT_EQ(Period::year(2025).asQuarter(), Period::year(2025));
    EXPECT_EQ(Period::year(2025).quarters().size(), 4);
    EXPECT_EQ(Period::month(2025, 8).quarters(), QList<Period>{Period::quarter(2025, 3)});
    EXPECT_EQ(Period::quarterOf({2025, 9, 30}), Period::quarter(2025, 3));
    EXPECT_EQ(Period::quarterOfMonth(10), 4);
    EXPECT_EQ(Period::firstMonthOf(3), 7);
    // Days typed over a quarter keep its kind; the quarter of a narrowed month is whole.
    const Period narrowed = Period::quarter(2025, 2).narrowedTo({2025, 4, 10}, {2025, 5, 20});
    EXPECT_EQ(narrowed.first(), QDate(2025, 4, 10));
    EXPECT_EQ(narrowed.caption(), QStringLiteral("Quý 2 năm 2025"));
    // The narrowed quarter spans 10 Apr to 20 May but still reads 'Quý 2'; its asQuarter keeps 20
    // May as the last day.
    EXPECT_EQ(narrowed.asQuarter().last(), QDate(2025, 5, 20));
    EXPECT_EQ(Period::month(2025, 4).narrowedTo({2025, 4, 3}, {2025, 4, 4}).asQuarter(), Period::quarter(2025, 2));
    // Empty dates undo the narrowing and give back the whole quarter.
    EXPECT_EQ(narrowed.narrowedTo({}, {}), Period::quarter(2025, 2));
}

// Of the four documents, those on 31 Mar at 23:59:59, 31 Mar at midnight and 1 Jan fall between d1
// and d2; 1 Apr at 00:00:00 does not, so the count is 3.
TEST(Periods, DocumentOnTheLastSecondOfAQuarterBelongsToIt)
{
    TestDb db;
    Tdata& data = db.data();
    const QVariantList dates{QDateTime(QDate(2025, 3, 31), QTime(23, 59, 59)), QDate(2025, 3, 31),
                             QDateTime(QDate(2025, 4, 1), QTime(0, 0, 0)), QDate(2025, 1, 1)};
    for (const QVariant& d : dates)
        data.exec(QStringLiteral("insert into TblThu (SOCT, NgayCT, Tien_TT) values ('x', :D, 1)"), {d});
    const Period q1 = Period::quarter(2025, 1);
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblThu where NgayCT between :d1 and :d2"), {q1.d1(), q1.d2()})
                  .toInt(),
              3);
}

TEST(TaxCode, TheAuthoritysShapesAndCheckDigit)
{
    const struct {
        const char* code;
        const char* problem;  // a part of the message, or "" for a valid code
    } cases[] = {
        {"0100109106", ""},                  // 114 mod 11 = 4, 10 − 4 = 6
        {" 0100109106-001 ", ""},            // a dependent unit, spaces around it
        {"3301234568", ""},
        {"001085012345", ""},                // 12 digits of a personal identification number
        {"", ""},                            // none typed: the caller decides whether one is needed
        {"3301234567", "phải là 8"},         // a wrong check digit, and which one is right
        {"12345", "không hợp lệ"},
        {"0100109106-01", "không hợp lệ"},
        {"01001091O6", "không hợp lệ"},      // a letter O for a zero
        {"0000000000", "không có mã số thuế"},  // sum 0: no check digit can follow
    };
    for (const auto& c : cases) {
        // problem returns an empty string for a valid or empty code and a message otherwise; each
        // case looks for a piece of that message.
        const QString problem = taxcode::problem(QString::fromUtf8(c.code));
        if (*c.problem == 0)
            EXPECT_TRUE(problem.isEmpty()) << c.code << ": " << problem.toStdString();
        else
            EXPECT_TRUE(problem.contains(QString::fromUtf8(c.problem))) << c.code << ": " << problem.toStdString();
    }
}

// With nothing recorded, nextOpenQuarter returns the quarter of the day asked about. The earliest
// opening balance (Q2 2023), and then an earlier document (Nov 2022, Q4), move it back. Once Q2
// 2024 is closed it returns Q3 2024 whatever the day.
TEST(ClosedPeriods, AnswersFromTheQuartersCovered)
{
    TestDb db;
    Tdata& data = db.data();
    ClosedPeriods closed(data);
    EXPECT_EQ(closed.nextOpenQuarter(QDate(2024, 8, 1)), Period::quarter(2024, 3));  // none closed, no books: today's
    // Books begun in an earlier quarter, none closed: that quarter is open, not today's.
    data.exec(QStringLiteral("insert into TblTienMatBD (SoDuBD, Thang, Quy, Nam) values (1000, 4, 2, 2023)"));
    EXPECT_EQ(closed.nextOpenQuarter(QDate(2024, 8, 1)), Period::quarter(2023, 2));
    const int rice = fixture::product(data, QStringLiteral("Gạo"));
    fixture::delivery(data, QStringLiteral("Lan"), 1, rice, QDate(2022, 11, 3));
    EXPECT_EQ(closed.nextOpenQuarter(QDate(2024, 8, 1)), Period::quarter(2022, 4));
    // Only the quarter whose DaKhoa is 1 counts as closed; 0 and empty do not.
    fixture::khoaSo(data, 2, 2024, 1);
    fixture::khoaSo(data, 3, 2024, 0);
    fixture::khoaSo(data, 4, 2024, -1);  // DaKhoa empty
    const struct {
        QDate day;
        bool closed;
    } cases[] = {{{2024, 5, 1}, true},   {{2024, 4, 1}, true},   {{2024, 6, 30}, true}, {{2024, 3, 31}, false},
                 {{2024, 7, 1}, false},  {{2024, 11, 5}, false}, {{2025, 5, 1}, false}, {{2023, 5, 1}, false}, {QDate(), false}};
    // Every day from 1 Apr to 30 Jun 2024 is closed; the days either side, other years and an
    // invalid date are not.
    for (const auto& c : cases)
        EXPECT_EQ(closed.isClosed(c.day), c.closed) << c.day.toString().toStdString();
    EXPECT_TRUE(closed.isClosed(Period::month(2024, 5)));
    EXPECT_FALSE(closed.isClosed(Period::year(2024)));  // one quarter of it is not enough
    EXPECT_EQ(closed.nextOpenQuarter(QDate(2030, 1, 1)), Period::quarter(2024, 3));
    for (int q : {1, 3, 4})
        fixture::khoaSo(data, q, 2024, 1);
    // With all four quarters ticked, the year counts as closed.
    EXPECT_TRUE(closed.isClosed(Period::year(2024)));
}

// Lookups that find nothing return 0, or (0, 0) for the pair, instead of throwing.
TEST(Lookups, NotFoundIsAnAnswer)
{
    TestDb db;
    Tdata& data = db.data();
    const int id = fixture::product(data, QStringLiteral("Bánh mì"), 3, 7);
    // The pair is the two ids the fixture was given after the name.
    EXPECT_EQ(data.ProductidRaCategoryID(id), std::make_pair(3, 7));
    EXPECT_EQ(data.ProductidRaCategoryID(9999), std::make_pair(0, 0));
    const int kho = fixture::warehouse(data, QStringLiteral("Kho Hà Nội"));
    EXPECT_EQ(data.TenKhoRaID_KHO(QStringLiteral("Kho Hà Nội")), kho);
    // Warehouse 1, 'Kho chính', comes with the database.
    EXPECT_EQ(data.TenKhoRaID_KHO(QStringLiteral("Kho chính")), 1);
    EXPECT_EQ(data.TenKhoRaID_KHO(QStringLiteral("Không có")), 0);
}

// positional replaces each :name outside single and double quotes with ? and reports in n how many
// it replaced. ':X' inside quotes, and ':A' after the doubled quote in 'it''s :A', stay as text.
TEST(QueryBinding, MarkersBecomePositionalOutsideQuotes)
{
    int n = 0;
    EXPECT_EQ(Query::positional(QStringLiteral("where a = :X or b = :X and c = ':X' and d = \"e:Y\""), &n),
              QStringLiteral("where a = ? or b = ? and c = ':X' and d = \"e:Y\""));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(Query::positional(QStringLiteral("select 'it''s :A', :B"), &n), QStringLiteral("select 'it''s :A', ?"));
    EXPECT_EQ(n, 1);
}

// Values bind per marker occurrence in order, not per name, so :K, :K takes 1 and then 2. A QDate
// comes back as '2025-05-15 00:00:00'. Too few values throw DataError.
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
    // literal quotes the caption, so its quote, ':K' and '%1' all stay text; the only marker left
    // is the real :K, which takes 7.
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
// The connection's LIKE folds case and diacritics, so 'banh' and 'BÁNH' both find 'Bánh mì' and
// 's_a%' finds 'Sữa tươi'. A pattern without % must match the whole name. likeMatch with an escape
// character reads '\%' as a literal percent sign.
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

// A Transaction that leaves scope without commit rolls back, and so does one whose statement
// throws DataError before commit. An uncommitted inner scope inside a committed outer one rolls
// back only its own insert: 'Cuộn' is gone and 'Bó' is kept, one row more than before.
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

// A window hears of a change once the outermost transaction has committed it, never of a
// change that was rolled back, and a reader's view never announces anything.
TEST(TransactionGuard, ChangesAreAnnouncedAfterTheOutermostCommitOnly)
{
    TestDb db;
    Tdata& data = db.data();
    QStringList heard;
    // Notices made inside a transaction wait for the outermost commit. An inner commit passes them
    // up, a rolled-back inner scope drops its own, and a table notified twice is heard once, in
    // first order: TblUnit, TblProduct.
    QObject::connect(&data.changes(), &Changes::changed, [&](const QString& table) { heard << table; });
    {
        Transaction outer(data);
        data.changes().notify(QStringLiteral("TblUnit"));
        {
            Transaction inner(data);
            data.changes().notify(QStringLiteral("TblProduct"));
            inner.commit();
        }
        {
            Transaction dropped(data);
            data.changes().notify(QStringLiteral("TblCustomer"));
        }
        data.changes().notify(QStringLiteral("TblUnit"));
        EXPECT_TRUE(heard.isEmpty());
        outer.commit();
    }
    EXPECT_EQ(heard, (QStringList{QStringLiteral("TblUnit"), QStringLiteral("TblProduct")}));
    heard.clear();
    {
        Transaction outer(data);
        {
            Transaction inner(data);
            data.changes().notify(QStringLiteral("TblProduct"));
            inner.commit();
        }
    }  // the outer scope rolls back what the inner one kept
    {
        // A ReadTransaction holds its notices and never releases them.
        ReadTransaction reading(data);
        data.changes().notify(QStringLiteral("TblUnit"));
    }
    EXPECT_TRUE(heard.isEmpty());
    data.changes().notify(QStringLiteral("TblUnit"));  // outside any transaction: at once
    EXPECT_EQ(heard, QStringList{QStringLiteral("TblUnit")});
}

// A second connection's open read keeps SQLite from committing our write within the 100 ms busy
// timeout. The commit must throw a DataError worded for the user, leave no open transaction and
// roll the insert back. Once the reader ends, a new transaction on the same connection commits,
// and the reader sees one more row.
TEST(TransactionGuard, AFailedCommitRollsBackAndTheNextSaveReachesTheFile)
{
    if (TestDb::onServer())
        GTEST_SKIP() << "a server's readers never hold a writer back: SQLite's single writer only";
    TestDb db;
    Tdata& data = db.data();
    data.setBusyTimeout(100);
    // A second Tdata under its own connection name opens the same file as a separate reader.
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

// The Transaction constructor on the second connection throws once the busy timeout passes. The
// scope therefore takes the write lock as it begins, not at its first write.
TEST(TransactionGuard, ASecondWriterWaitsThenIsRefusedNeverNested)
{
    if (TestDb::onServer())
        GTEST_SKIP() << "on a server several tills write at once (test_server_tills): SQLite's single writer only";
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

// acquire takes the lock file for a database path. A second DatabaseLock on the same path fails,
// and its heldMessage names the file and the holder's process id. A lock file whose holder is gone
// is taken over. moveTo moves a held lock to a free path, reports the holder in refusal otherwise,
// and lets the old path go when it succeeds.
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
    // acquire succeeds over the leftover file instead of refusing.
    EXPECT_TRUE(after.acquire());

    // The login's change of source moves the program's lock: not onto data another holds.
    const QString other = QDir(db.dir()).filePath(QStringLiteral("other.kvd"));
    QString refusal;
    DatabaseLock moving(other);
    ASSERT_TRUE(moving.acquire());
    EXPECT_FALSE(moving.moveTo(db.path(), &refusal));  // `after` holds it
    EXPECT_TRUE(refusal.contains(QString::number(QCoreApplication::applicationPid()))) << refusal.toStdString();
    after.release();
    EXPECT_TRUE(moving.moveTo(db.path(), &refusal));
    DatabaseLock freed(other);
    EXPECT_TRUE(freed.acquire());  // the old one is let go
}

// DataModuleCreate returns false and fills openError for three kinds of file. A missing file must
// not be created; text that is not SQLite is called damaged; a sound SQLite file without this
// program's tables is called not its data. Using a connection that failed to open throws
// DataError.
TEST(DataModule, MissingOrForeignFileOpensNothingAndNamesTheFile)
{
    TestDb db;
    Tdata data(QStringLiteral("foreign"));
    const QString missing = db.dir() + QStringLiteral("/khong-co.kvd");
    EXPECT_FALSE(data.DataModuleCreate(missing));
    EXPECT_FALSE(QFile::exists(missing));  // never created
    EXPECT_TRUE(data.openError().contains(QStringLiteral("khong-co.kvd")));
    EXPECT_TRUE(data.openError().contains(QStringLiteral("không có tập tin")));
    EXPECT_THROW(ClosedPeriods(data).isClosed(QDate(2025, 1, 1)), DataError);

    const QString text = db.dir() + QStringLiteral("/note.kvd");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a database at all");
    f.close();
    EXPECT_FALSE(data.DataModuleCreate(text));
    EXPECT_TRUE(data.openError().contains(QStringLiteral("note.kvd")));
    EXPECT_TRUE(data.openError().contains(QStringLiteral("đã bị hỏng")));  // the user's file, unreadable
    EXPECT_THROW(data.settings(), DataError);

    // A sound database of something else is not called damaged.
    const QString other = db.dir() + QStringLiteral("/other.kvd");
    {
        // The QSqlDatabase lives inside a block so every handle is gone before removeDatabase, as
        // Qt requires.
        QSqlDatabase o = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        o.setDatabaseName(other);
        ASSERT_TRUE(o.open());
        QSqlQuery(o).exec(QStringLiteral("create table Notes (x)"));
        o.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    EXPECT_FALSE(data.DataModuleCreate(other));
    EXPECT_TRUE(data.openError().contains(QStringLiteral("không phải là dữ liệu"))) << data.openError().toStdString();
}

// Each row of rates holds the expected PtGTGT_MD and ptTNCN_MD for the next TblNganhNghe row in
// MaDMNN order.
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
    // Seven shipped spending categories come locked with KHOA = 1.
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblThuChi where ID_ThuChi between 1 and 7 and KHOA = 1 "
                                         "and LoaiThuChi = 'Chi'"))
                  .toInt(),
              7);
    EXPECT_EQ(data.settings().value(QStringLiteral("StartPurchase")).toInt(), 1);
    EXPECT_EQ(data.settings().value(QStringLiteral("Curreny")).toString(), QStringLiteral("đồng"));
    // Names are unique without regard to (Latin) case.
    data.exec(QStringLiteral("insert into TblCategory (CategoryName) values ('Bia')"));
    // 'BIA' after 'Bia' breaks the case-blind unique name, so exec throws DataError.
    EXPECT_THROW(data.exec(QStringLiteral("insert into TblCategory (CategoryName) values ('BIA')")), DataError);
}

TEST(DataModule, ADeepFolderPastFiveHundredBytesWorks)
{
    QTemporaryDir root;
    QString folder = root.path();
    // Appends a long Vietnamese folder name, several bytes per letter in UTF-8, until the path
    // passes 600 bytes.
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
    // databaseFileProblem finds nothing wrong with the file at the deep path.
    EXPECT_TRUE(databaseFileProblem(path).isEmpty());
}

// The file kept under tests/ was made by the version that landed before versions were counted.
TEST(Migrations, AnOlderFileIsKeptThenUpgradedOnceANewerOneIsRefused)
{
    // The stored file is first opened with setMigrateOnOpen(false), which must leave its bytes and
    // its user_version of 0 untouched. A normal open then upgrades from 0 to
    // migrations::current(), keeping the old bytes as a data_v0_ copy. The checks read the rows
    // and objects the upgrade adds.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.kvd"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KAVORA_SOURCE_DIR "/tests/data/files/landed-before-versions.kvd"), path));
    // Gives the owner write access, since the copy can keep read-only permissions from the source
    // tree.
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
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblTaxRule where FromDate = '2026-01-01 00:00:00'")).toInt(), 12);
    // Accounts stay bank accounts; e-wallets and equipment are new.
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblTKNganHang where LoaiTK is not 1")).toInt(), 0);
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblMayMocTB")).toInt(), 0);
    EXPECT_EQ(data.scalar(QStringLiteral("select ThueTNCNTheo from TblSettings")).toInt(), 1);  // PIT on revenue unless chosen
    // One business location, the head office, at the settings' address; every warehouse in it.
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblDiaDiemKD where TruSoChinh = 1 and DiaChi is "
                                         "(select Address from TblSettings)")).toInt(), 1);
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblDMKho where DiaDiemKDID is null")).toInt(), 0);
    // Goods come into stock at the line's stock value; invoices taken without a receipt of their own are kept.
    data.exec(QStringLiteral("insert into TblPurchase (PurchaseID, PONo, PurchaseDate, ID_Kho) values (900, 'NKH-X', '2025-05-14 00:00:00', 1)"));
    data.exec(QStringLiteral("insert into TblPurchaseItem (PurchaseID, ProductID, Qty_NhapKHo, SubTotal, GiaTriNhapKho) values (900, 1, 10, 200000, 210000)"));
    EXPECT_EQ(data.scalar(QStringLiteral("select GiaTri from qryNhapKho where SoCT = 'NKH-X'")).toDouble(), 210000.0);
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblEInvoiceOther")).toInt(), 0);
    // The names are searched folded: filled by the upgrade, kept right by every later write.
    EXPECT_EQ(data.scalar(QStringLiteral("select SearchName from TblCustomer where CustomerName = 'Chị Lan'")).toString(), QStringLiteral("chi lan"));
    // Outer and doubled spaces are dropped and case and diacritics folded: ' Đồ  uống Lạnh '
    // becomes 'do uong lanh'. The update below shows the folded name follows a change of name.
    data.exec(QStringLiteral("insert into TblProduct (ProductCode, ProductName) values ('X1', ' Đồ  uống Lạnh ')"));
    EXPECT_EQ(data.scalar(QStringLiteral("select SearchName from TblProduct where ProductCode = 'X1'")).toString(), QStringLiteral("do uong lanh"));
    data.exec(QStringLiteral("update TblProduct set ProductName = 'Nước ĐÁ' where ProductCode = 'X1'"));
    EXPECT_EQ(data.scalar(QStringLiteral("select SearchName from TblProduct where ProductCode = 'X1'")).toString(), QStringLiteral("nuoc da"));
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from sqlite_master where name = 'ixSupplier_TaxCode'")).toInt(), 1);
    EXPECT_TRUE(data.scalar(QStringLiteral("select Barcode from TblProduct where ProductCode = 'X1'")).isNull());
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from sqlite_master where name = 'ixProduct_Barcode'")).toInt(), 1);
    // Exactly one index whose name starts with ixDelivery_Type exists after the upgrade.
    EXPECT_EQ(data.scalar(QStringLiteral("select group_concat(name) from sqlite_master where name like 'ixDelivery_Type%'")).toString(),
              QStringLiteral("ixDelivery_TypeDate"));
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblToKhaiDaLap")).toInt(), 0);
    EXPECT_EQ(data.scalar(QStringLiteral("select group_concat(RightName, ' ') from (select RightName from TblRight order by RightName)")).toString(),
              QStringLiteral("Admin Cashier User"));

    // A second open finds nothing to upgrade: from equals to, and Backup still holds one copy.
    ASSERT_TRUE(data.DataModuleCreate(path));  // once only
    EXPECT_EQ(data.lastMigration().from, data.lastMigration().to);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("Backup"))).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(databaseFileProblem(path).isEmpty());
    data.close();

    // A new file is what an upgraded one is.
    const QString fresh = dir.filePath(QStringLiteral("moi.kvd"));
    // createDatabase builds a file already at the current version with the same shipped rows.
    createDatabase(fresh);
    ASSERT_TRUE(data.DataModuleCreate(fresh));
    EXPECT_EQ(data.scalar(QStringLiteral("PRAGMA user_version")).toInt(), migrations::current());
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblThuChi where TenThuChi = 'Nộp thuế' and KHOA = 1")).toInt(), 1);

    // A file of a newer program is refused and left as it is.
    data.exec(QStringLiteral("PRAGMA user_version = 99"));
    data.close();
    const QByteArray newer = bytes(fresh);
    // user_version 99 is above the current version, so the open is refused and the file's bytes
    // stay the same.
    EXPECT_FALSE(data.DataModuleCreate(fresh));
    EXPECT_TRUE(data.openError().contains(QStringLiteral("phiên bản 99, mới hơn chương trình này"))) << data.openError().toStdString();
    EXPECT_EQ(bytes(fresh), newer);
}

// Names sort in Vietnamese order: đ after d, tones and letter case after the base letter,
// numbers by value; the connection knows the order as "collate VI".
TEST(DataModule, NamesSortInVietnameseOrder)
{
    // Each name becomes a one-row select joined by union all, and the result is ordered by the VI
    // collation. compareVietnamese must give the same order, for example 'Kho 2' before 'Kho 10',
    // and 'an', 'Ánh', 'Ăn', 'Âm' before 'Bàn'.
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

// A file whose version no program of ours writes is refused, not upgraded; an upgrade that fails
// keeps one safety copy however often it is tried.
TEST(Migrations, ANegativeVersionIsRefusedAndAFailedUpgradeKeepsOneCopy)
{
    QTemporaryDir dir;
    const QString odd = dir.filePath(QStringLiteral("odd.kvd"));
    createDatabase(odd);
    {
        Tdata data(QStringLiteral("odd"));
        ASSERT_TRUE(data.DataModuleCreate(odd));
        data.exec(QStringLiteral("PRAGMA user_version = -3"));
    }
    Tdata data(QStringLiteral("again"));
    // A negative user_version is refused as not this program's data, and since nothing was
    // upgraded no Backup folder is made.
    EXPECT_FALSE(data.DataModuleCreate(odd));
    EXPECT_TRUE(data.openError().contains(QStringLiteral("không phải là dữ liệu"))) << data.openError().toStdString();
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("Backup"))).exists());

    // A file behind whose next step cannot run (the returns' table of step 6 is there already).
    const QString stuck = dir.filePath(QStringLiteral("stuck.kvd"));
    createDatabase(stuck);
    {
        Tdata d(QStringLiteral("stuck"));
        ASSERT_TRUE(d.DataModuleCreate(stuck));
        // Marking the file as version 5 makes the next open run step 6, whose table createDatabase
        // already made, so the upgrade fails.
        d.exec(QStringLiteral("PRAGMA user_version = 5"));
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt > 0)
            QThread::msleep(1100);  // a copy is named by the second it is made
        Tdata d(QStringLiteral("try"));
        EXPECT_FALSE(d.DataModuleCreate(stuck));
    }
    // Two failed attempts more than a second apart still leave a single stuck_v*.kvd copy.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("Backup"))).entryList({QStringLiteral("stuck_v*.kvd")}, QDir::Files).size(), 1);
}

// Why a file cannot be used, in words: never the system's English.
TEST(Reasons, SayWhyInWords)
{
    // reasons::reading and reasons::writing explain a path by what is found there: a missing file,
    // a folder where a file was expected, a missing parent folder, or the errno given (ENOSPC,
    // EACCES). reasons::database reads an SQLite result code by its primary part in the low byte,
    // so the busy code with an extended bit still reads as held by another program.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.txt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const struct {
        QString got;
        const char* words;
    } cases[] = {
        {reasons::reading(dir.filePath(QStringLiteral("khong-co.xml"))), "không có tập tin"},
        {reasons::reading(dir.path()), "thư mục"},
        {reasons::writing(dir.filePath(QStringLiteral("khong-co/x.pdf"))), "thư mục không có"},
        {reasons::writing(file, ENOSPC), "ổ đĩa đã đầy"},
        {reasons::writing(file, EACCES), "không có quyền ghi"},
        {reasons::database(5 | (1 << 8)), "đang bị một chương trình khác giữ"},  // an extended busy code
        {reasons::database(11), "đã bị hỏng"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(c.got.contains(QString::fromUtf8(c.words))) << c.got.toStdString() << " / " << c.words;
}
