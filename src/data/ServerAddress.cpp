#include "ServerAddress.h"

#include "DataTexts.h"
#include "Errors.h"
#include "ServerSchema.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSysInfo>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

namespace server {

QString shown(const QString& address) { return QUrl(address).toString(QUrl::RemovePassword); }

QString hostOf(const QString& address)
{
    const QUrl url(address);
    const QUrlQuery options(url);
    return options.hasQueryItem(QStringLiteral("host")) ? options.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded) : url.host();
}

QSqlDatabase connect(const QString& address, const QString& name)
{
    const QUrl url(address);
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        throw DataError(DataTexts::thieuTrinhDieuKhienMayChu());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setHostName(hostOf(address));
    if (url.port() > 0)
        db.setPort(url.port());
    db.setUserName(url.userName());
    db.setDatabaseName(url.path().mid(1));
    // A server that does not answer is said within seconds, not after the system's minutes;
    // the others see this till by its machine's name (the user's, once logged in).
    QString machine = QSysInfo::machineHostName();
    machine.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")));
    db.setConnectOptions(QStringLiteral("connect_timeout=5;application_name=KAVORA-HKD@%1").arg(machine));
    if (!db.open())
        throw DataError(DataTexts::khongKetNoiMayChu().arg(shown(address), db.lastError().databaseText().trimmed()));
    return db;
}

QString withDatabase(const QString& address, const QString& database)
{
    QUrl url(address);
    url.setPath(u'/' + database);
    return url.toString();
}

namespace {
// Runs `work` on a connection of its own to the address, closed after.
template <typename F>
auto onConnection(const QString& address, F work)
{
    const QString name = QStringLiteral("server-") + QUuid::createUuid().toString(QUuid::Id128);
    struct Closer {
        QString name;
        ~Closer() { QSqlDatabase::removeDatabase(name); }
    } closer{name};
    QSqlDatabase db = connect(address, name);
    struct Close {
        QSqlDatabase& db;
        ~Close() { db.close(); }
    } close{db};
    return work(db);
}
}  // namespace

bool hasSchema(const QString& address)
{
    return onConnection(address, [](QSqlDatabase& db) { return schemaVersion(db) > 0; });
}

void createDatabase(const QString& address)
{
    onConnection(address, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("select count(*) from pg_tables where schemaname = 'public'")) || !q.next() || q.value(0).toInt() != 0)
            throw Refusal(DataTexts::mayChuDaCoDuLieu().arg(shown(address)));
        q.finish();
        createSchema(db);
    });
}

}  // namespace server
