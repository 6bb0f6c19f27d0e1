/*
 * Builds a throwaway database for each test. By default it is a file in the object's own temporary
 * folder. When KAVORA_TEST_ENGINE is "server", it is instead a newly created database on the test
 * PostgreSQL server. In both cases createDatabase lays down the contents before Tdata opens them.
 * The destructor closes that connection before it drops any server database through the "kavora"
 * maintenance database.
 */
#include "TestDb.h"

#include "DatabaseFile.h"
#include "ServerAddress.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <stdexcept>

namespace {
// A database of the throwaway server; its maintenance database "kavora" makes and drops the tests'.
QString onTestServer(const QString& database)
{
    return QStringLiteral("postgresql://postgres@/%1?host=%2").arg(database, qEnvironmentVariable("KAVORA_TEST_SERVER"));
}
void onMaintenance(const QString& sql)
{
    server::onConnection(onTestServer(QStringLiteral("kavora")), [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (!q.exec(sql))
            throw std::runtime_error(q.lastError().text().toStdString());
    });
}
}  // namespace

bool TestDb::onServer() { return qEnvironmentVariable("KAVORA_TEST_ENGINE") == QLatin1String("server"); }

TestDb::TestDb()
    : path_(dir_.filePath(QStringLiteral("data.kvd"))),
      data_(QStringLiteral("test-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    if (onServer()) {
        path_ = emptyServerDatabase();
        // The database name is the URL's path without its leading slash, e.g. "/t_abc" gives
        // "t_abc".
        serverDb_ = QUrl(path_).path().mid(1);
    }
    createDatabase(path_);
    if (!data_.DataModuleCreate(path_))
        throw std::runtime_error(data_.openError().toStdString());
}

QString TestDb::emptyServerDatabase()
{
    // Id128 gives hex digits with no dashes or braces, so the name can be put into create database
    // unquoted.
    const QString name = QStringLiteral("t_") + QUuid::createUuid().toString(QUuid::Id128);
    onMaintenance(QStringLiteral("create database %1").arg(name));
    return onTestServer(name);
}

TestDb::~TestDb()
{
    // The connection is closed first, so the forced drop does not cut off a connection Tdata still
    // holds.
    data_.close();
    if (!serverDb_.isEmpty())
        try {
            onMaintenance(QStringLiteral("drop database if exists %1 with (force)").arg(serverDb_));
        } catch (...) {
            // a database left on a throwaway server goes with it
        }
}
