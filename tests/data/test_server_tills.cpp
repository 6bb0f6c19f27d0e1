// Several tills on one server database: each a connection of its own (here two in one
// process, the second waiting a short while instead of a minute).
#include "ClosedPeriods.h"
#include "DeliveryDocument.h"
#include "Errors.h"
#include "Fixtures.h"
#include "KhoaSo.h"
#include "Period.h"
#include "RefusalOf.h"
#include "TestDb.h"
#include "TillLocks.h"
#include "Transaction.h"

#include "DataTexts.h"
#include "DatabaseFile.h"

#include <QProcess>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {
struct Tills {
    TestDb db;
    Tdata& first = db.data();
    Tdata second{QStringLiteral("second-till")};
    Tills()
    {
        if (!second.DataModuleCreate(db.path()))
            throw std::runtime_error(second.openError().toStdString());
        second.setBusyTimeout(300);
    }
};
QString numberOf(Tdata& data, int id)
{
    return data.scalar(QStringLiteral("select InvoiceNo from TblDelivery where DeliveryID = :I"), {id}).toString();
}
}  // namespace

// Two tills never take the same number: the second waits for the first's commit, and a
// wait too long is said, not turned into a duplicate.
TEST(ServerTills, ANumberIsTakenByOneTillAtATime)
{
    if (!TestDb::onServer())
        GTEST_SKIP() << "a file has one writer at a time: its numbers cannot meet";
    Tills t;
    const QDate today(2025, 5, 10);
    QString held;
    {
        Transaction a(t.first);
        held = DeliveryDocument(t.first).nextNumber(today);
        try {
            DeliveryDocument(t.second).create(today);
            ADD_FAILURE() << "the second till took a number while the first held its series";
        } catch (const DataError& e) {
            EXPECT_EQ(e.text(), DataTexts::mayKhacDangGhi());
        }
        t.first.exec(QStringLiteral("insert into TblDelivery (InvoiceNo, InvoiceDate, InvoiceType) values (:N, :D, 1)"), {held, today});
        a.commit();
    }
    const int second = DeliveryDocument(t.second).create(today);
    const int first = DeliveryDocument(t.first).create(today);
    EXPECT_EQ(t.first.scalar(QStringLiteral("select count(distinct InvoiceNo) from TblDelivery")).toInt(), 3);
    EXPECT_NE(numberOf(t.first, second), held);
    EXPECT_NE(numberOf(t.first, first), numberOf(t.first, second));
}

// A quarter is closed by one till while no other writes in it or holds one of its documents
// open; the refusal names who does. Once closed, no till's sale lands in it.
TEST(ServerTills, AClosingWaitsForNoTillInItsQuarter)
{
    if (!TestDb::onServer())
        GTEST_SKIP() << "a file has one writer at a time: a closing and a sale cannot meet";
    Tills t;
    tills::nameTill(t.first, QStringLiteral("Chị Lan"));
    const Period q1 = Period::quarter(2025, 1);

    // A sale of the quarter open for editing on the first till.
    {
        tills::Editing editing(t.first);
        editing.hold(1, 2025);
        const QString refusal = refusalOf([&] { KhoaSo(t.second).close(q1, QDate(2025, 4, 2)); });
        EXPECT_TRUE(refusal.contains(QStringLiteral("KAVORA HKD - Chi Lan - "))) << refusal.toStdString();  // the server's names are ASCII
        EXPECT_EQ(tills::quarterHolders(t.second, 1, 2025).size(), 1);
        editing.hold(2, 2025);  // moved to another day: the first quarter is free
        EXPECT_TRUE(tills::quarterHolders(t.second, 1, 2025).isEmpty());
    }
    // A sale being written: the closing waits for it, then refuses if it does not end.
    {
        Transaction saving(t.first);
        EXPECT_FALSE(ClosedPeriods(t.first).isClosed(QDate(2025, 3, 30)));
        EXPECT_FALSE(refusalOf([&] { KhoaSo(t.second).close(q1, QDate(2025, 4, 2)); }).isEmpty());
        saving.commit();
    }
    EXPECT_NO_THROW(KhoaSo(t.second).close(q1, QDate(2025, 4, 2)));
    Transaction late(t.first);
    EXPECT_TRUE(ClosedPeriods(t.first).isClosed(QDate(2025, 3, 30)));
}

// The server restarted under a till: the save in hand is refused with the connection's loss in
// words, nothing of it written, and the next save, on a new connection, goes through. On a
// server of its own: the tests beside it keep theirs.
TEST(ServerTills, AServerRestartedIsSaidThenTheNextSaveGoesThrough)
{
    if (!TestDb::onServer())
        GTEST_SKIP() << "a file has no connection to lose";
    const QString script = QStringLiteral(KAVORA_SOURCE_DIR "/scripts/scratch-server");
    QProcess start;
    start.start(script, {QStringLiteral("start")});
    ASSERT_TRUE(start.waitForFinished(60000) && start.exitCode() == 0) << start.readAllStandardError().toStdString();
    const QString dir = QString::fromUtf8(start.readAllStandardOutput()).trimmed();
    const auto stop = qScopeGuard([&] { QProcess::execute(script, {QStringLiteral("stop"), dir}); });
    const QString address = QStringLiteral("postgresql://postgres@/kavora?host=%1").arg(dir);
    createDatabase(address);
    Tdata till(QStringLiteral("till-restarted"));
    ASSERT_TRUE(till.DataModuleCreate(address));
    tills::nameTill(till, QStringLiteral("Chị Lan"));
    const QDate today(2025, 5, 10);
    DeliveryDocument(till).create(today);

    ASSERT_EQ(QProcess::execute(script, {QStringLiteral("restart"), dir}), 0);
    try {
        DeliveryDocument(till).create(today);
        ADD_FAILURE() << "a save on a connection the server closed";
    } catch (const DataError& e) {
        EXPECT_EQ(e.text(), DataTexts::matKetNoiMayChu());
    }
    const int id = DeliveryDocument(till).create(today);
    EXPECT_EQ(till.scalar(QStringLiteral("select count(*) from TblDelivery")).toInt(), 2);
    EXPECT_EQ(numberOf(till, id).right(5), QStringLiteral("00002"));
    // The new connection goes by the till's name still.
    EXPECT_TRUE(till.scalar(QStringLiteral("select current_setting('application_name')")).toString().startsWith(QStringLiteral("KAVORA HKD - Chi Lan - ")));
}
