#include "Tdata.h"

#include "CommonTexts.h"
#include "AppPaths.h"
#include "DatabaseFile.h"
#include "Migrations.h"
#include "ServerAddress.h"
#include "ServerBackup.h"
#include "ServerSchema.h"
#include "Transaction.h"
#include "WholeFile.h"
#include "Errors.h"
#include "UnicodeLike.h"
#include "VietnameseOrder.h"
#include "DataTexts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlDriver>
#include <QSqlQuery>
#include <sqlite3.h>

Tdata::Tdata(QString connectionName) : connectionName_(std::move(connectionName)) {}

Tdata::~Tdata() { close(); }

QString Tdata::defaultPath()
{
    return QDir(paths::dataRoot()).filePath(QStringLiteral("data/data.kvd"));
}

namespace {
QString notOurDatabase(const QString& path)
{
    return DataTexts::khongMoDuocDu()
        .arg(QDir::toNativeSeparators(path));
}
}  // namespace

bool Tdata::isServerAddress(const QString& path)
{
    return path.startsWith(QLatin1String("postgresql://")) || path.startsWith(QLatin1String("postgres://"));
}

bool Tdata::openServer(const QString& address)
{
    try {
        db_ = server::connect(address, connectionName_);
    } catch (const DataError& e) {
        openError_ = e.text();
        QSqlDatabase::removeDatabase(connectionName_);
        return false;
    }
    const QString shown = server::shown(address);
    server_ = true;
    if (!tillName_.isEmpty())
        setTillName(tillName_);
    settingsLoaded_ = false;
    transactionDepth_ = 0;
    lastMigration_ = {};
    const int version = server::schemaVersion(db_);
    QString refused;
    if (version == 0)
        refused = DataTexts::mayChuChuaCoDuLieu().arg(shown);
    else if (version > migrations::current())
        refused = migrations::newerVersion(shown, version);
    else if (version < server::firstServerVersion || (version < migrations::current() && !migrateOnOpen_))
        refused = DataTexts::mayChuPhienBanCu().arg(shown).arg(version).arg(migrations::current());
    else if (version < migrations::current())
        refused = upgradeServer(shown, version);
    return refused.isEmpty() || refuse(address, refused);
}

QString Tdata::upgradeServer(const QString& shown, int version)
{
    // Every other till out first: none may write on the tables the steps change. A copy of
    // the data as it was goes to this user's Backup folder.
    try {
        const QStringList others = server::othersConnected(*this);
        if (!others.isEmpty())
            return DataTexts::nangCapCanMoiMayRa().arg(shown).arg(migrations::current()).arg(others.join(QStringLiteral(", ")));
        const QString folder = server::backupFolder();
        QDir().mkpath(folder);
        const QString copy = QDir(folder).filePath(QStringLiteral("truoc-nang-cap-v%1_%2.bkp")
                                                       .arg(version)
                                                       .arg(QDateTime::currentDateTime().toString(QStringLiteral("ddMMyy_HHmmss"))));
        server::dump(path_, copy);
        server::upgrade(db_, version);
        lastMigration_ = {version, migrations::current(), copy};
        return {};
    } catch (const HkdError& e) {
        return DataTexts::khongNangCapMayChu().arg(shown).arg(migrations::current()).arg(e.text());
    }
}

bool Tdata::DataModuleCreate(const QString& path)
{
    allowLongDatabasePaths();
    close();
    path_ = path;
    openError_.clear();
    if (isServerAddress(path))
        return openServer(path);
    // QSQLITE would create an empty file; a missing database must stay missing.
    if (!QFileInfo(path).isFile()) {
        openError_ = QFileInfo::exists(path) ? notOurDatabase(path) : DataTexts::khongCoTapTinDuLieu().arg(QDir::toNativeSeparators(path));
        return false;
    }
    // A file that cannot be read as a database (or was cut to nothing) is the user's data
    // damaged; one that reads but has none of our tables belongs to something else.
    bool damaged = QFileInfo(path).size() == 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
        db.setDatabaseName(path);
        bool ok = db.open();
        if (ok) {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("select count(*) from sqlite_master where type = 'table' and "
                                       "name in ('TblSettings', 'TblUser', 'TblKhoaso')")) || !q.next())
                damaged = true;
            ok = !damaged && q.value(0).toInt() == 3;
        }
        if (ok) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
            // SQLite's own page cache: a larger one made the closing slower (measured), not faster.
            q.exec(QStringLiteral("PRAGMA temp_store = MEMORY"));
            if (mappedReads_)
                q.exec(mmapPragma(true));
            q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(defaultBusyTimeoutMs));
            q.finish();  // the pragma answers a row; an active statement would block the like below
            registerUnicodeLike(db);
            registerVietnameseOrder(db);
            db_ = db;
        }
        if (!ok) {
            openError_ = damaged ? DataTexts::tapTinDuLieuBiHong().arg(QDir::toNativeSeparators(path)) : notOurDatabase(path);
            db.close();
        }
    }
    if (!openError_.isEmpty()) {
        QSqlDatabase::removeDatabase(connectionName_);
        return false;
    }
    settingsLoaded_ = false;
    transactionDepth_ = 0;
    lastMigration_ = {};
    QString refused;
    try {
        const int version = scalar(QStringLiteral("PRAGMA user_version")).toInt();
        // This program never writes a version below 0: such a file is not one of its own.
        if (version < 0)
            refused = DataTexts::khongMoDuocDu().arg(QDir::toNativeSeparators(path));
        else if (version > migrations::current())
            refused = migrations::newerVersion(path, version);
        else if (version < migrations::current() && migrateOnOpen_)
            migrate(version);
    } catch (const HkdError& e) {
        refused = DataTexts::khongNangCap()
                      .arg(QDir::toNativeSeparators(path))
                      .arg(migrations::current())
                      .arg(e.text());
    }
    return refused.isEmpty() || refuse(path, refused);
}

bool Tdata::refuse(const QString& path, const QString& reason)
{
    close();
    path_ = path;
    openError_ = reason;
    return false;
}

namespace {
bool sameBytes(const QString& a, const QString& b)
{
    QFile x(a), y(b);
    if (!x.open(QIODevice::ReadOnly) || !y.open(QIODevice::ReadOnly))
        return false;
    while (!x.atEnd()) {
        if (x.read(1 << 20) != y.read(1 << 20))
            return false;
    }
    return y.atEnd();
}
}  // namespace

void Tdata::migrate(int from)
{
    // A copy of the file as it was, named with its version, before anything changes.
    const QFileInfo file(path_);
    const QString folder = file.absoluteDir().filePath(QStringLiteral("Backup"));
    if (!QDir().mkpath(folder))
        throw DataError(CommonTexts::khongTaoDuocThuMuc().arg(QDir::toNativeSeparators(folder)));
    // An upgrade that failed before left its copy of these very bytes: it stands for this one.
    QString copy;
    const QString prefix = QStringLiteral("%1_v%2_").arg(file.completeBaseName()).arg(from);
    for (const QFileInfo& earlier : QDir(folder).entryInfoList({prefix + QStringLiteral("*.kvd")}, QDir::Files, QDir::Name))
        if (earlier.size() == file.size() && sameBytes(earlier.filePath(), path_)) {
            copy = earlier.filePath();
            break;
        }
    if (copy.isEmpty()) {
        copy = QDir(folder).filePath(prefix + QDateTime::currentDateTime().toString(QStringLiteral("yyMMdd_HHmmss")) + QStringLiteral(".kvd"));
        wholefile::write(copy, [&](const QString& temp) { return QFile::copy(path_, temp); });
    }
    Transaction t(*this);
    if (const QString reason = migrations::apply(handle(), from); !reason.isEmpty())
        throw DataError(reason);
    t.commit();
    lastMigration_ = {from, migrations::current(), copy};
}

QString Tdata::mmapPragma(bool on)
{
    return QStringLiteral("PRAGMA mmap_size = %1").arg(on ? 256 * 1024 * 1024 : 0);
}

void Tdata::setMappedReads(bool on)
{
    mappedReads_ = on;
    if (isOpen() && !server_)
        exec(mmapPragma(on));
}

void Tdata::setBusyTimeout(int ms)
{
    // A server waits for another session's lock the same way.
    control(server_ ? QStringLiteral("SET lock_timeout = %1").arg(ms) : QStringLiteral("PRAGMA busy_timeout = %1").arg(ms));
}

void Tdata::close()
{
    statements_->clear();  // before the connection goes: no statement may outlive it
    transactionDepth_ = 0;
    server_ = false;
    settings_ = QSqlRecord();
    settingsLoaded_ = false;
    db_ = QSqlDatabase();  // no handle may outlive the connection's removal
    if (QSqlDatabase::contains(connectionName_)) {
        {
            QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(connectionName_);
    }
}

bool Tdata::isOpen() const { return db_.isOpen(); }

void Tdata::requireOpen() const
{
    if (!isOpen())
        throw DataError(openError_.isEmpty() ? notOurDatabase(path_) : openError_);
}

QSqlDatabase Tdata::db() const
{
    requireOpen();
    return db_;
}

sqlite3* Tdata::handle() const
{
    if (server_)
        return nullptr;
    const QVariant v = db().driver()->handle();
    return v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(v.data()) : nullptr;
}

void Tdata::reconnectIfLost()
{
    if (!lost_ || transactionDepth_ > 0)
        return;
    lost_ = false;
    const QString address = path_;
    close();
    if (!DataModuleCreate(address)) {
        lost_ = true;
        throw DataError(DataTexts::matKetNoiMayChu());
    }
}

template <typename F>
auto Tdata::noting(F run)
{
    try {
        return run();
    } catch (const DataError& e) {
        // What was on the screen stays there; the save is tried again on a new connection.
        if (server_ && e.text() == DataTexts::matKetNoiMayChu())
            lost_ = true;
        throw;
    }
}

Query Tdata::query(const QString& sql, const QVariantList& params)
{
    reconnectIfLost();
    return noting([&] {
        Query q(statements_, db(), sql);
        q.exec(params);
        return q;
    });
}

void Tdata::exec(const QString& sql, const QVariantList& params) { query(sql, params); }

void Tdata::setTillName(const QString& name)
{
    tillName_ = name;
    if (server_)
        query(QStringLiteral("select set_config('application_name', :N, false)"), {name}).next();
}

void Tdata::readOnly()
{
    if (!server_)
        return exec(QStringLiteral("PRAGMA query_only = 1"));
    control(beginReading());
    control(QStringLiteral("select 1"));
}

void Tdata::control(const QString& sql)
{
    reconnectIfLost();
    if (!server_)
        return exec(sql);
    noting([&] {
        QSqlQuery q(db());
        if (!q.exec(sql))
            throw DataError(Query::errorText(q.lastError()));
    });
}

QVariant Tdata::scalar(const QString& sql, const QVariantList& params)
{
    Query q = query(sql, params);
    return q.next() ? q.value(0) : QVariant();
}

QSqlRecord Tdata::settings()
{
    if (!settingsLoaded_)
        reloadSettings();
    return settings_;
}

void Tdata::reloadSettings()
{
    Query q = query(QStringLiteral("select * from TblSettings"));
    settings_ = q.next() ? q.record() : QSqlRecord();
    settingsLoaded_ = true;
}

std::pair<int, int> Tdata::ProductidRaCategoryID(int productId)
{
    Query q = query(QStringLiteral("select * from TblProduct\nwhere ProductID = :ID"), {productId});
    if (!q.next())
        return {0, 0};
    return {q.value(QStringLiteral("CategoryID")).toInt(), q.value(QStringLiteral("SubCategoryID")).toInt()};
}

int Tdata::TenKhoRaID_KHO(const QString& tenKho)
{
    // Names are unique in any letter case; the schema folds only Latin letters.
    Query q = query(QStringLiteral("select ID_Kho, TenKho from TblDMKho order by ID_Kho"));
    while (q.next())
        if (q.value(1).toString().trimmed().compare(tenKho.trimmed(), Qt::CaseInsensitive) == 0)
            return q.value(0).toInt();
    return 0;
}
