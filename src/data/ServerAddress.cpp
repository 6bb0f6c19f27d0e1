#include "ServerAddress.h"

#include "DataTexts.h"
#include "Errors.h"
#include "ServerSchema.h"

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
    // A host query item wins over the URL's host; this is how a Unix socket folder is given.
    return options.hasQueryItem(QStringLiteral("host")) ? options.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded) : url.host();
}

QString tillName(const QString& userName)
{
    QString name = userName.isEmpty() ? QStringLiteral("KAVORA-HKD@") + QSysInfo::machineHostName()
                                      : DataTexts::tenMayBan().arg(userName, QSysInfo::machineHostName());
    // Decomposition splits accented letters into a base letter and marks. đ and Đ do not split, so
    // they are replaced by hand, and the en dash becomes a hyphen. The loop below keeps only
    // printable ASCII, so the marks drop out and "Chị" becomes "Chi".
    name = name.normalized(QString::NormalizationForm_D).replace(u'đ', u'd').replace(u'Đ', u'D').replace(QChar(0x2013), u'-');
    QString ascii;
    for (const QChar c : std::as_const(name))
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f && (!userName.isEmpty() || c != u' '))
            ascii += c;
    return ascii.left(63);  // the server's longest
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
    // The path's leading slash is cut: /shop gives the database shop.
    db.setDatabaseName(url.path().mid(1));
    // A server that does not answer is said within seconds, not after the system's minutes;
    // the others see this till by its machine's name (the user's, once logged in).
    db.setConnectOptions(QStringLiteral("connect_timeout=5;application_name=%1").arg(tillName()));
    if (!db.open())
        throw DataError(DataTexts::khongKetNoiMayChu().arg(shown(address), db.lastError().databaseText().trimmed()));
    return db;
}

void onConnection(const QString& address, const std::function<void(QSqlDatabase&)>& work)
{
    // A fresh UUID name keeps this connection apart from every other named connection of the
    // program.
    const QString name = QStringLiteral("server-") + QUuid::createUuid().toString(QUuid::Id128);
    // closer is declared before db and close after it, so on leaving the scope db is closed first,
    // the db object is destroyed next, and the name is removed last. If connect throws after
    // adding the connection, closer still removes it.
    struct Closer {
        QString name;
        ~Closer() { QSqlDatabase::removeDatabase(name); }
    } closer{name};
    QSqlDatabase db = connect(address, name);
    struct Close {
        QSqlDatabase& db;
        ~Close() { db.close(); }
    } close{db};
    work(db);
}

bool hasSchema(const QString& address)
{
    bool has = false;
    onConnection(address, [&](QSqlDatabase& db) { has = schemaVersion(db) > 0; });
    return has;
}

void createDatabase(const QString& address)
{
    onConnection(address, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        // Any table in the public schema, not only the program's, makes the database count as
        // taken. A failed count query refuses too.
        if (!q.exec(QStringLiteral("select count(*) from pg_tables where schemaname = 'public'")) || !q.next() || q.value(0).toInt() != 0)
            throw Refusal(DataTexts::mayChuDaCoDuLieu().arg(shown(address)));
        // The count's result is released before createSchema works on the same connection.
        q.finish();
        createSchema(db);
    });
}

}  // namespace server
