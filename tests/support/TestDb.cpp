#include "TestDb.h"

#include "DatabaseFile.h"
#include "ServerSchema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <stdexcept>

namespace {
// A statement on the server's maintenance database, on a connection of its own.
void onServerDatabase(const QString& database, const std::function<void(QSqlDatabase&)>& run)
{
    const QString name = QStringLiteral("test-admin-") + QUuid::createUuid().toString(QUuid::Id128);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(qEnvironmentVariable("KAVORA_TEST_SERVER"));
        db.setUserName(QStringLiteral("postgres"));
        db.setDatabaseName(database);
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        run(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}
}  // namespace

bool TestDb::onServer() { return qEnvironmentVariable("KAVORA_TEST_ENGINE") == QLatin1String("server"); }

TestDb::TestDb()
    : path_(dir_.filePath(QStringLiteral("data.kvd"))),
      data_(QStringLiteral("test-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    if (onServer()) {
        serverDb_ = QStringLiteral("t_") + QUuid::createUuid().toString(QUuid::Id128);
        onServerDatabase(QStringLiteral("kavora"), [&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("create database %1").arg(serverDb_)))
                throw std::runtime_error(q.lastError().text().toStdString());
        });
        onServerDatabase(serverDb_, [](QSqlDatabase& db) { server::createSchema(db); });
        path_ = QStringLiteral("postgresql://postgres@/%1?host=%2").arg(serverDb_, qEnvironmentVariable("KAVORA_TEST_SERVER"));
    } else {
        createDatabase(path_);
    }
    if (!data_.DataModuleCreate(path_))
        throw std::runtime_error(data_.openError().toStdString());
}

QString TestDb::emptyServerDatabase()
{
    const QString name = QStringLiteral("e_") + QUuid::createUuid().toString(QUuid::Id128);
    onServerDatabase(QStringLiteral("kavora"), [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("create database %1").arg(name)))
            throw std::runtime_error(q.lastError().text().toStdString());
    });
    return QStringLiteral("postgresql://postgres@/%1?host=%2").arg(name, qEnvironmentVariable("KAVORA_TEST_SERVER"));
}

TestDb::~TestDb()
{
    data_.close();
    if (!serverDb_.isEmpty())
        try {
            onServerDatabase(QStringLiteral("kavora"), [&](QSqlDatabase& db) {
                QSqlQuery(db).exec(QStringLiteral("drop database if exists %1 with (force)").arg(serverDb_));
            });
        } catch (...) {
            // a database left on a throwaway server goes with it
        }
}
