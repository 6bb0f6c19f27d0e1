/*
 * Creates, fills and checks the program's SQLite database files. A new file gets the embedded
 * schema.sql and seed.sql, then every migration step inside one transaction; readNewDatabase
 * builds the same database in memory. databaseFileProblem reads a file's user_version, table
 * columns, views, triggers and indexes and compares them with the shape this program builds for
 * that version. On Linux, allowLongDatabasePaths registers an SQLite file layer that turns an
 * over-long path into a short /proc path, and it must run before the connections that need it are
 * opened.
 */
#include "DatabaseFile.h"

#include "DataTexts.h"
#include "Reasons.h"
#include "Errors.h"
#include "Migrations.h"
#include "ServerAddress.h"
#include "Tdata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QScopeGuard>
#include <QStringList>
#include <algorithm>
#include <sqlite3.h>

#include <QHash>
#include <QMutex>
#include <cstring>
#ifdef __linux__
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
QByteArray resource(const QString& name)
{
    // Reads from the Qt resources under ":/data/". A missing resource throws, so every caller
    // either has a script or stops before touching any file.
    QFile f(QStringLiteral(":/data/") + name);
    if (!f.open(QIODevice::ReadOnly))
        throw DataError(DataTexts::thieuTapTin().arg(name));
    return f.readAll();
}
}  // namespace

namespace {
#ifdef __linux__
// The default file layer with one change: a path too long for it is given as
// /proc/self/fd/N/NAME, N a descriptor kept open on the file's folder. The kernel finds
// the real folder, so journals still go beside the file.
sqlite3_vfs* baseVfs = nullptr;
// A copy of the default layer with xFullPathname replaced. It lives in static storage because
// SQLite keeps the pointer for as long as the layer is registered.
sqlite3_vfs longVfs;

// With a 512-byte limit, a 495-byte path still goes to the default layer, but a 496-byte one is
// rewritten. For a path ending ".../shop/data.kvd", the descriptor 7 held on ".../shop" gives
// "/proc/self/fd/7/data.kvd".
int longFullPathname(sqlite3_vfs*, const char* zPath, int nOut, char* zOut)
{
    const QByteArray path(zPath);
    if (path.size() + 16 < baseVfs->mxPathname || !path.startsWith('/'))
        return baseVfs->xFullPathname(baseVfs, zPath, nOut, zOut);
    // Connections may resolve paths from several threads at once, so the map is locked. Each
    // folder is opened once and its descriptor is reused, and nothing here closes it.
    static QMutex mutex;
    static QHash<QByteArray, int> folders;
    const int slash = int(path.lastIndexOf('/'));
    // std::max keeps the root folder: for "/data.kvd", slash is 0, so the folder is "/" and the
    // name is "data.kvd".
    const QByteArray folder = path.left(std::max(slash, 1)), name = path.mid(slash + 1);
    QMutexLocker lock(&mutex);
    int fd = folders.value(folder, -1);
    if (fd < 0) {
        // O_PATH only pins the folder as a location and does not open it for reading. O_CLOEXEC
        // keeps the descriptor out of child processes.
        fd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return SQLITE_CANTOPEN;
        folders.insert(folder, fd);
    }
    const QByteArray shortPath = "/proc/self/fd/" + QByteArray::number(fd) + '/' + name;
    // nOut is the size of SQLite's buffer, and the short path plus its terminating zero must fit
    // in it.
    if (shortPath.size() >= nOut)
        return SQLITE_CANTOPEN;
    memcpy(zOut, shortPath.constData(), size_t(shortPath.size()) + 1);
    return SQLITE_OK;
}
#endif
}  // namespace

void allowLongDatabasePaths()
{
#ifdef __linux__
    // The static lambda runs once per process, so later calls do nothing. sqlite3_initialize must
    // come before the default layer can be found. Registering with 1 makes this layer the default
    // for connections opened afterwards.
    static const bool done = [] {
        sqlite3_initialize();
        baseVfs = sqlite3_vfs_find(nullptr);
        if (!baseVfs)
            return false;
        // Every other function stays the base layer's. The new name lets both layers be registered
        // side by side.
        longVfs = *baseVfs;
        longVfs.zName = "kavora-long-paths";
        longVfs.xFullPathname = longFullPathname;
        return sqlite3_vfs_register(&longVfs, 1) == SQLITE_OK;
    }();
    Q_UNUSED(done);
#endif
}

void createDatabase(const QString& path)
{
    // A server address skips every file check below.
    if (Tdata::isServerAddress(path))
        return server::createDatabase(path);
    allowLongDatabasePaths();
    const QString shown = QDir::toNativeSeparators(path);
    // An existing file is refused before anything is made, so the removal on failure further down
    // only ever deletes a file this call created.
    if (QFileInfo::exists(path))
        throw Refusal(DataTexts::tapTinDuLieuDaCo().arg(shown));
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw DataError(DataTexts::khongTaoDuocThuMucCho().arg(shown));
    // The scripts are read before the file is opened, so a missing resource throws while no file
    // exists yet. The newline keeps the last statement of the schema apart from the first of the
    // seed.
    const QByteArray sql = resource(QStringLiteral("schema.sql")) + "\n" + resource(QStringLiteral("seed.sql"));

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    char* err = nullptr;
    QString reason;
    // The version-0 schema and rows, then every step: a new file is what an upgraded one is.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, ("BEGIN;\n" + sql).constData(), nullptr, nullptr, &err);
    if (rc == SQLITE_OK) {
        // Each step sets user_version to its own number, so a new file ends at
        // migrations::current().
        reason = migrations::apply(db, 0);
        rc = reason.isEmpty() ? sqlite3_exec(db, "COMMIT;", nullptr, nullptr, &err) : SQLITE_ERROR;
    }
    // A non-empty reason comes only from migrations::apply, which has already logged it. Otherwise
    // the SQLite message is logged, and a failure to open is reported as a problem writing the
    // path.
    if (reason.isEmpty() && rc != SQLITE_OK) {
        reasons::log(err ? QString::fromUtf8(err) : (db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString()));
        reason = rc == SQLITE_CANTOPEN ? reasons::writing(path) : reasons::database(db ? sqlite3_extended_errcode(db) : rc);
    }
    // Both calls accept null. Closing also happens when opening failed, because sqlite3_open_v2
    // may still return a handle. Closing with the transaction still open rolls it back.
    sqlite3_free(err);
    sqlite3_close(db);
    if (rc != SQLITE_OK) {
        // The file is removed only after the connection is closed, so nothing is left behind from
        // a failed creation.
        QFile::remove(path);
        throw DataError(DataTexts::khongTaoDuocTap().arg(shown, reason));
    }
}

// Unlike createDatabase, no transaction is used here. The scope guard closes the connection
// whether the scripts, the migrations or `read` itself throw, so `db` is valid only during `read`.
void readNewDatabase(const std::function<void(sqlite3*)>& read)
{
    sqlite3* db = nullptr;
    // A failed open may still leave a handle, so it is closed here. The failure is reported as
    // lack of memory.
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw DataError(DataTexts::khongTaoDuocTap().arg(QStringLiteral(":memory:"), reasons::database(SQLITE_NOMEM)));
    }
    const auto closing = qScopeGuard([&] { sqlite3_close(db); });
    const QByteArray sql = resource(QStringLiteral("schema.sql")) + "\n" + resource(QStringLiteral("seed.sql"));
    char* err = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString reason = QString::fromUtf8(err ? err : sqlite3_errmsg(db));
        sqlite3_free(err);
        throw DataError(DataTexts::khongTaoDuocTap().arg(QStringLiteral(":memory:"), reason));
    }
    if (const QString reason = migrations::apply(db, 0); !reason.isEmpty())
        throw DataError(DataTexts::khongTaoDuocTap().arg(QStringLiteral(":memory:"), reason));
    read(db);
}

namespace {
// The objects of a database that decide what its data means.
struct Shape {
    int version = 0;
    QMap<QString, QStringList> tables;  // name → columns as "name type notnull default pk"
    QMap<QString, QString> views;       // name → its statement, blanks folded
    // Name → its statement, blanks folded.
    QMap<QString, QString> triggers;
    QMap<QString, QString> indexes;     // name → its statement: a unique one keeps the data right
};

// simplified() trims the text and turns each run of whitespace into one space. "CREATE VIEW  v
// AS\n SELECT" and "CREATE VIEW v AS SELECT" therefore compare equal.
QString folded(const char* sql) { return QString::fromUtf8(sql).simplified(); }

// Each result row becomes one string with its cells joined by U+001F. A statement that fails to
// prepare gives an empty list. The parameter is bound only when `param` is not null, so the
// default binds nothing.
QStringList rows(sqlite3* db, const char* sql, const QString& param = {})
{
    QStringList out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        return out;
    const QByteArray p = param.toUtf8();
    if (!param.isNull())
        sqlite3_bind_text(st, 1, p.constData(), p.size(), SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList cells;
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            cells << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
        out << cells.join(u'\x1f');
    }
    sqlite3_finalize(st);
    return out;
}

Shape shapeOf(sqlite3* db)
{
    Shape s;
    s.version = rows(db, "PRAGMA user_version").value(0).toInt();
    // Objects named "sqlite_" are SQLite's own. The underscore is escaped because LIKE reads "_"
    // as any character.
    for (const QString& r : rows(db, "select type, name, coalesce(sql, '') from sqlite_master "
                                     "where type in ('table', 'view', 'trigger', 'index') and name not like 'sqlite\\_%' escape '\\'")) {
        const QStringList c = r.split(u'\x1f');
        if (c[0] == QLatin1String("table"))
            s.tables[c[1]] = rows(db, "select name, upper(type), \"notnull\", coalesce(dflt_value, ''), pk from pragma_table_info(?)", c[1]);
        else if (c[0] == QLatin1String("view"))
            s.views[c[1]] = folded(c[2].toUtf8().constData());
        else if (c[0] == QLatin1String("index"))
            s.indexes[c[1]] = folded(c[2].toUtf8().constData());
        else
            s.triggers[c[1]] = folded(c[2].toUtf8().constData());
    }
    return s;
}

// The shape of every version this program knows, built once in memory: the version-0
// schema, then each step.
const QList<Shape>& knownShapes()
{
    // The list index is the version: entry 0 is schema.sql alone, because seed rows change no
    // shape, and entry k is the shape after step k. The return codes are not checked.
    static const QList<Shape> shapes = [] {
        QList<Shape> all;
        sqlite3* db = nullptr;
        sqlite3_open(":memory:", &db);
        sqlite3_exec(db, resource(QStringLiteral("schema.sql")).constData(), nullptr, nullptr, nullptr);
        all << shapeOf(db);
        for (int k = 1; k <= migrations::current(); ++k) {
            migrations::applyStep(db, k);
            all << shapeOf(db);
        }
        sqlite3_close(db);
        return all;
    }();
    return shapes;
}

QString column(const QString& row) { return row.section(u'\x1f', 0, 0); }

// The version is checked first because it indexes knownShapes. For example, version 13 against 12
// known steps gives one message.
QStringList differences(const Shape& file)
{
    if (file.version > migrations::current() || file.version < 0)
        return {DataTexts::cauTrucPhien().arg(file.version).arg(migrations::current())};
    const Shape& known = knownShapes()[file.version];
    QStringList d;
    // If not one known table is present, the file is some other database, and a single message
    // replaces a list of every table.
    if (std::none_of(known.tables.keyBegin(), known.tables.keyEnd(), [&](const QString& t) { return file.tables.contains(t); }))
        return {DataTexts::khongCoBang()};
    for (auto it = known.tables.cbegin(); it != known.tables.cend(); ++it) {
        // A view that takes a known table's name is reported once, and its columns are not
        // compared.
        if (file.views.contains(it.key())) {
            d << DataTexts::laMotView().arg(it.key());
            continue;
        }
        if (!file.tables.contains(it.key())) {
            d << DataTexts::thieuBang().arg(it.key());
            continue;
        }
        const QStringList& have = file.tables[it.key()];
        for (const QString& c : it.value()) {
            // Columns are matched by name first. The whole-row comparison then catches a different
            // type, NOT NULL, default or primary key.
            const auto same = std::find_if(have.cbegin(), have.cend(), [&](const QString& h) { return column(h) == column(c); });
            if (same == have.cend())
                d << DataTexts::bangThieuCot().arg(it.key(), column(c));
            else if (*same != c)
                d << DataTexts::cotCuaBang().arg(it.key(), column(c));
        }
        for (const QString& h : have)
            if (std::none_of(it.value().cbegin(), it.value().cend(), [&](const QString& c) { return column(h) == column(c); }))
                d << DataTexts::bangCoCot().arg(it.key(), column(h));
    }
    for (auto it = file.tables.cbegin(); it != file.tables.cend(); ++it)
        if (!known.tables.contains(it.key()))
            d << DataTexts::coBangLa().arg(it.key());
    // Views named like known tables were already reported above. value() gives an empty text for
    // an unknown name, so a view the program lacks always differs.
    for (auto it = file.views.cbegin(); it != file.views.cend(); ++it)
        if (!known.tables.contains(it.key()) && known.views.value(it.key()) != it.value())
            d << (known.views.contains(it.key()) ? DataTexts::viewKhacVoi().arg(it.key())
                                                 : DataTexts::coViewLa().arg(it.key()));
    for (auto it = known.views.cbegin(); it != known.views.cend(); ++it)
        if (!file.views.contains(it.key()))
            d << DataTexts::thieuView().arg(it.key());
    // Only the triggers the file has are compared, and each one is looked up by name.
    for (auto it = file.triggers.cbegin(); it != file.triggers.cend(); ++it)
        if (known.triggers.value(it.key()) != it.value())
            d << DataTexts::coTriggerLa().arg(it.key());
    // Indexes are compared both ways: missing, different, then extra.
    for (auto it = known.indexes.cbegin(); it != known.indexes.cend(); ++it)
        if (!file.indexes.contains(it.key()))
            d << DataTexts::thieuChiMuc().arg(it.key());
        else if (file.indexes[it.key()] != it.value())
            d << DataTexts::chiMucKhac().arg(it.key());
    for (auto it = file.indexes.cbegin(); it != file.indexes.cend(); ++it)
        if (!known.indexes.contains(it.key()))
            d << DataTexts::coChiMucLa().arg(it.key());
    return d;
}
}  // namespace

QString databaseFileProblem(const QString& path)
{
    allowLongDatabasePaths();
    sqlite3* db = nullptr;
    // Read-only, so checking a file never creates or changes it.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return DataTexts::khongMoDuocTapTinLyDo();
    }
    // Nothing stored in the file may run while it is looked at.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    QString problem;
    const QStringList check = rows(db, "PRAGMA integrity_check");
    if (check != QStringList{QStringLiteral("ok")}) {
        problem = DataTexts::tapTinKhongPhaiSqlite();
    } else {
        const QStringList d = differences(shapeOf(db));
        // At most five differences are shown, joined by "; ". With eight, the first five are shown
        // and the message after them counts 3.
        if (!d.isEmpty())
            problem = d.mid(0, 5).join(QStringLiteral("; ")) +
                      (d.size() > 5 ? DataTexts::vaChoKhac().arg(d.size() - 5) : QString());
    }
    // The connection is closed on every path once the open has succeeded.
    sqlite3_close(db);
    return problem;
}
