// A server database made from the same schema and steps as a new file: the same tables and
// columns, the same rows, every view runs, and what SQLite's statements rely on (identities,
// the folded names, total(), the Vietnamese order) works alike. Needs the throwaway server
// scripts/test starts (KAVORA_TEST_SERVER: its folder); without one the test says so and skips.
#include "DatabaseFile.h"
#include "Migrations.h"
#include "ServerAddress.h"
#include "ServerDialect.h"
#include "ServerSchema.h"
#include "UnicodeLike.h"
#include "TestDb.h"
#include "VietnameseOrder.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {
QVariant scalar(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next()) {
        ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return {};
    }
    return q.value(0);
}
}  // namespace

TEST(ServerSchema, TheSameDatabaseAsANewFile)
{
    if (qEnvironmentVariable("KAVORA_TEST_SERVER").isEmpty())
        GTEST_SKIP() << "no throwaway server (KAVORA_TEST_SERVER): scripts/test starts one";
    server::onConnection(TestDb::emptyServerDatabase(), [](QSqlDatabase& db) {
        ASSERT_NO_THROW(server::createSchema(db));
        EXPECT_EQ(server::schemaVersion(db), migrations::current());

        // Every table with its columns and rows, every view runs.
        readNewDatabase([&](sqlite3* file) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(file, "select type, name from sqlite_master where type in ('table', 'view') and name not like 'sqlite%'", -1, &st,
                               nullptr);
            int tables = 0, views = 0;
            while (sqlite3_step(st) == SQLITE_ROW) {
                const QString type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
                const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
                QSqlQuery q(db);
                EXPECT_TRUE(q.exec(QStringLiteral("select * from %1 limit 1").arg(name))) << name.toStdString() << ": "
                                                                                         << q.lastError().databaseText().toStdString();
                if (type == QLatin1String("view")) {
                    ++views;
                    continue;
                }
                ++tables;
                sqlite3_stmt* c = nullptr;
                sqlite3_prepare_v2(file, QStringLiteral("select group_concat(lower(name), ',') from pragma_table_info('%1')").arg(name).toUtf8().constData(),
                                   -1, &c, nullptr);
                sqlite3_step(c);
                const QString columns = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(c, 0)));
                sqlite3_finalize(c);
                EXPECT_EQ(scalar(db, QStringLiteral("select string_agg(column_name, ',' order by ordinal_position) from information_schema.columns "
                                                    "where table_name = '%1'")
                                         .arg(name.toLower()))
                              .toString(),
                          columns)
                    << name.toStdString();
                sqlite3_prepare_v2(file, QStringLiteral("select count(*) from \"%1\"").arg(name).toUtf8().constData(), -1, &c, nullptr);
                sqlite3_step(c);
                EXPECT_EQ(scalar(db, QStringLiteral("select count(*) from %1").arg(name)).toInt(), sqlite3_column_int(c, 0)) << name.toStdString();
                sqlite3_finalize(c);
            }
            sqlite3_finalize(st);
            EXPECT_GT(tables, 30);
            EXPECT_GT(views, 3);
        });

        // A new row takes the next key after the seed rows; its folded name is kept as the program folds it.
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("insert into tblcustomer (customername) values ('  Chị   Đặng Thị Ánh ') returning customerid"))) << q.lastError().text().toStdString();
        ASSERT_TRUE(q.next());
        EXPECT_GT(q.value(0).toLongLong(), scalar(db, QStringLiteral("select coalesce(max(customerid), 0) from tblcustomer where customerid <> %1").arg(q.value(0).toLongLong())).toLongLong());
        EXPECT_EQ(scalar(db, QStringLiteral("select searchname from tblcustomer where customerid = %1").arg(q.value(0).toLongLong())).toString(),
                  searchName(QStringLiteral("  Chị   Đặng Thị Ánh ")));
        ASSERT_TRUE(q.exec(QStringLiteral("update tblcustomer set customername = 'Ông Lưu' where customerid = %1").arg(q.value(0).toLongLong())));
        EXPECT_EQ(scalar(db, QStringLiteral("select searchname from tblcustomer where customername = 'Ông Lưu'")).toString(), QStringLiteral("ong luu"));

        // Names ending in the letters of a blank's escape (t, n, r) keep them; tabs and runs of blanks fold.
        for (const QString& name : {QStringLiteral("Nguyễn Văn Ân"), QStringLiteral("Bột giặt\tOMO  Tươi\n"), QStringLiteral("Trần Việt"),
                                    QStringLiteral("ĐỖ THỊ HOA r")}) {
            QSqlQuery folded(db);
            folded.prepare(QStringLiteral("select searchname(?)"));
            folded.addBindValue(name);
            ASSERT_TRUE(folded.exec() && folded.next());
            EXPECT_EQ(folded.value(0).toString(), searchName(name)) << name.toStdString();
        }

        // total(): 0 over no rows, a float sum otherwise.
        EXPECT_EQ(scalar(db, QStringLiteral("select total(x) from (values (1.5::float8), (2)) v(x)")).toDouble(), 3.5);
        EXPECT_EQ(scalar(db, QStringLiteral("select total(x) from (select 1::bigint as x where false) v")).toDouble(), 0.0);

        // "collate VI" orders names as the program's own lists do.
        QStringList names{QStringLiteral("Đào"), QStringLiteral("Dung"), QStringLiteral("Ánh"), QStringLiteral("An"), QStringLiteral("Ân"),
                          QStringLiteral("Ăn"), QStringLiteral("Bình"), QStringLiteral("ê"), QStringLiteral("Em"), QStringLiteral("Ở"),
                          QStringLiteral("Ơn"), QStringLiteral("Ôn"), QStringLiteral("Oanh"), QStringLiteral("Út"), QStringLiteral("Ưng")};
        QStringList values;
        for (const QString& n : names)
            values << QStringLiteral("('%1')").arg(n);
        ASSERT_TRUE(q.exec(QStringLiteral("select n from (values %1) v(n) order by n collate VI").arg(values.join(u','))));
        QStringList ordered;
        while (q.next())
            ordered << q.value(0).toString();
        std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return compareVietnamese(a, b) < 0; });
        EXPECT_EQ(ordered, names);
    });
}

// The forms a server reads otherwise, rewritten on its connection only; what is inside a text
// literal stays as it is.
TEST(ServerSchema, TheStatementsInTheServersSql)
{
    const struct {
        const char* sqlite;
        const char* server;
    } cases[] = {
        {"select 1 from T where a is b and c is not d and e is null and f is not null",
         "select 1 from T where a is not distinct from b and c is distinct from d and e is null and f is not null"},
        {"select count(*) from (select 1 from T) where x = 'a is b'", "select count(*) from (select 1 from T) as q_1 where x = 'a is b'"},
        {"select * from (select 1) s join (select 2) on 1 = 1", "select * from (select 1) s join (select 2) as q_1 on 1 = 1"},
        {"select cast(x + 0.5 as integer), cast(y as text)", "select cast(trunc(cast((x + 0.5) as double precision)) as bigint), cast(y as text)"},
        {"select cast(cast(substr(d, 1, 4) as integer) * 4 as integer)",
         "select cast(trunc(cast((cast(trunc(cast((substr(d, 1, 4)) as double precision)) as bigint) * 4) as double precision)) as bigint)"},
        {"select 'cast(1 as integer)' from T where (a + b) > 0", "select 'cast(1 as integer)' from T where (a + b) > 0"},
        // LIKE blind to case and diacritics, its escape the backslash; names quoted only to escape them.
        {"select \"CustomerName\" from T where n like :N escape '\\' and m not like 'X%' and 'a like b' = x",
         "select \"customername\" from T where n ~~~ :N  and m !~~~ 'X%' and 'a like b' = x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(server::dialect(QString::fromUtf8(c.sqlite)), QString::fromUtf8(c.server)) << c.sqlite;
}

// A server database of the version before is upgraded by the first program that opens it alone,
// after a copy of it; while another till is in, it is refused, naming that till.
TEST(ServerSchema, AnOlderDatabaseIsUpgradedWithEveryoneElseOut)
{
    if (!TestDb::onServer())
        GTEST_SKIP() << "a file's upgrade: test_data_module";
    TestDb db;
    // What a database of the version before has: no cashier's right yet.
    db.data().exec(QStringLiteral("delete from TblRight where RightName = 'Cashier'"));
    db.data().exec(QStringLiteral("update kavora_schema set version = 11"));

    Tdata till(QStringLiteral("upgrading-till"));
    EXPECT_FALSE(till.DataModuleCreate(db.path()));  // the test's own connection is another till
    EXPECT_TRUE(till.openError().contains(QStringLiteral("KAVORA-HKD@"))) << till.openError().toStdString();
    EXPECT_EQ(db.data().scalar(QStringLiteral("select version from kavora_schema")).toInt(), 11);

    db.data().close();
    ASSERT_TRUE(till.DataModuleCreate(db.path())) << till.openError().toStdString();
    EXPECT_EQ(till.scalar(QStringLiteral("select version from kavora_schema")).toInt(), migrations::current());
    EXPECT_EQ(till.scalar(QStringLiteral("select count(*) from TblRight where RightName = 'Cashier'")).toInt(), 1);
    EXPECT_EQ(till.lastMigration().from, 11);
    QFile copy(till.lastMigration().copy);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.read(5), QByteArray("PGDMP"));
    copy.close();
    QFile::remove(till.lastMigration().copy);
}
