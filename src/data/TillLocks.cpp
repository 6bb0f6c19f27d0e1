/*
 * Takes, tries and lists PostgreSQL advisory locks keyed by a class and a value, and returns at
 * once on SQLite. Series numbers and a quarter's writers use locks that end with the transaction.
 * The closing of a quarter takes the quarter's lock alone, trying again for a while before it
 * refuses with the names of the holders. Editing keeps a shared session lock across transactions
 * until it is released or destroyed.
 */
#include "TillLocks.h"

#include "DataTexts.h"
#include "Errors.h"
#include "Query.h"
#include "ServerAddress.h"
#include "Tdata.h"


namespace tills {

namespace {
// The two keys of the program's advisory locks: a class of its own, then what is locked.
constexpr int seriesClass = 0x4B5601;   // "KV" + 1: a series of numbers
constexpr int quarterClass = 0x4B5602;  // "KV" + 2: a quarter's documents
// Quarters 1 to 4 stay in the last digit, so quarter 3 of year 7 is 73 and no two quarters share a
// key.
int quarterKey(int quarter, int year) { return year * 10 + quarter; }
}  // namespace

void lockSeries(Tdata& data, const QString& series)
{
    // Outside a transaction the lock would end with its own statement, so nothing is taken there.
    if (data.isServer() && data.inTransaction())
        data.query(QStringLiteral("select pg_advisory_xact_lock(%1, hashtext(:S))").arg(seriesClass), {series}).next();
}

void shareQuarter(Tdata& data, int quarter, int year)
{
    // Shared: any number of writers hold it together, and only takeQuarter's try for the lock
    // alone is turned away by them.
    if (data.isServer() && data.inTransaction())
        data.query(QStringLiteral("select pg_advisory_xact_lock_shared(%1, %2)").arg(quarterClass).arg(quarterKey(quarter, year))).next();
}

QStringList quarterHolders(Tdata& data, int quarter, int year)
{
    QStringList out;
    if (!data.isServer())
        return out;
    // objsubid 2 picks the locks taken with two integer keys; this connection's own pid is left
    // out.
    Query q = data.query(QStringLiteral("select distinct coalesce(nullif(a.application_name, ''), '?') from pg_locks l "
                                        "join pg_stat_activity a on a.pid = l.pid where l.locktype = 'advisory' and l.classid = %1 "
                                        "and l.objid = %2 and l.objsubid = 2 and l.pid <> pg_backend_pid() order by 1")
                             .arg(quarterClass)
                             .arg(quarterKey(quarter, year)));
    while (q.next())
        out << q.value(0).toString();
    return out;
}

void takeQuarter(Tdata& data, int quarter, int year)
{
    if (!data.isServer() || !data.inTransaction())
        return;
    // A till saving finishes within moments; one holding a document open does not.
    Query q = data.query(QStringLiteral("select pg_try_advisory_xact_lock(%1, %2)").arg(quarterClass).arg(quarterKey(quarter, year)));
    if (q.next() && q.value(0).toBool())
        return;
    // Twenty more tries 0.1 s apart, about two seconds in all, before the refusal.
    for (int i = 0; i < 20; ++i) {
        data.control(QStringLiteral("select pg_sleep(0.1)"));
        Query again = data.query(QStringLiteral("select pg_try_advisory_xact_lock(%1, %2)").arg(quarterClass).arg(quarterKey(quarter, year)));
        if (again.next() && again.value(0).toBool())
            return;
    }
    throw Refusal(DataTexts::quyDangDuocSua().arg(quarter).arg(year).arg(quarterHolders(data, quarter, year).join(QStringLiteral(", "))));
}

Editing::~Editing()
{
    try {
        release();
    } catch (const HkdError&) {
        // the connection is gone, and its locks with it
    }
}

void Editing::hold(int quarter, int year)
{
    const int key = quarterKey(quarter, year);
    // A key of 0 means none is held; the same quarter again keeps the lock it has, and on SQLite
    // nothing is ever held.
    if (key == key_ || !data_.isServer())
        return;
    release();
    data_.query(QStringLiteral("select pg_advisory_lock_shared(%1, %2)").arg(quarterClass).arg(key)).next();
    key_ = key;
}

void Editing::release()
{
    if (key_ == 0)
        return;
    const int key = key_;
    // Cleared before the unlock, so that if the unlock throws the destructor does not try it
    // again.
    key_ = 0;
    if (data_.isServer() && data_.isOpen())
        data_.query(QStringLiteral("select pg_advisory_unlock_shared(%1, %2)").arg(quarterClass).arg(key)).next();
}

void nameTill(Tdata& data, const QString& userName) { data.setTillName(server::tillName(userName)); }

}  // namespace tills
