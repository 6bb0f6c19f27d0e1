/*
 * Runs PostgreSQL's command-line tools on a server database. connectionOptions turns the address
 * into libpq options, tool finds the binary, and run starts it, waits for it and turns any failure
 * into a DataError. dump lets pg_dump write into the temporary path wholefile::write provides.
 * archiveProblem checks a file's header and lists its contents with pg_restore before restore
 * replaces the database. othersConnected asks the open connection for the other client sessions on
 * the same database.
 */
#include "ServerBackup.h"

#include "AppPaths.h"
#include "DataTexts.h"
#include "Errors.h"
#include "Query.h"
#include "Reasons.h"
#include "ServerAddress.h"
#include "Tdata.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

namespace server {

namespace {
// libpq's options for the address: the same server, user and database the program reaches.
QStringList connectionOptions(const QString& address)
{
    const QUrl url(address);
    QStringList out;
    const QString host = hostOf(address);
    if (!host.isEmpty())
        out << QStringLiteral("--host=") + host;
    if (url.port() > 0)
        out << QStringLiteral("--port=") + QString::number(url.port());
    if (!url.userName().isEmpty())
        out << QStringLiteral("--username=") + url.userName();
    // --no-password keeps the tool from waiting on a prompt no one sees. Without a password from
    // libpq's own sources, the run fails instead.
    out << QStringLiteral("--no-password") << QStringLiteral("--dbname=") + url.path().mid(1);
    return out;
}

// The tool of the newest PostgreSQL installed (Debian keeps each version's in its own folder).
QString tool(const QString& name)
{
    QStringList folders;
    // Version folders are searched in reverse name order, so with 15 and 16 installed, 16's bin
    // folder comes first.
    for (const QString& v : QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed))
        folders << QStringLiteral("/usr/lib/postgresql/%1/bin").arg(v);
    QString found = QStandardPaths::findExecutable(name, folders);
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(name);
    if (found.isEmpty())
        throw DataError(DataTexts::thieuCongCuMayChu().arg(name));
    return found;
}

// Runs a tool to its end; its own words go to the log, the first line of them to the user.
QString run(const QString& name, const QStringList& arguments, int timeoutMs = 30 * 60 * 1000)
{
    QProcess p;
    p.start(tool(name), arguments);
    // Failing to start, or running past the timeout (30 minutes by default), kills the process and
    // reports Qt's process error, not the tool's own text.
    if (!p.waitForStarted() || !p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        throw DataError(DataTexts::congCuMayChuLoi().arg(name, p.errorString()));
    }
    // Standard error is read once the tool has ended. It is logged whole only on failure, and only
    // its first line goes into the message.
    const QString errors = QString::fromUtf8(p.readAllStandardError()).trimmed();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        reasons::log(errors);
        throw DataError(DataTexts::congCuMayChuLoi().arg(name, errors.section(u'\n', 0, 0)));
    }
    // On success only standard output is returned; archiveProblem reads pg_restore's listing from
    // it.
    return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

void dump(const QString& address, const QString& file)
{
    wholefile::write(file, [&](const QString& temp) {
        // run throws when pg_dump fails, so the lambda reaches true only after pg_dump finished
        // with exit code 0.
        run(QStringLiteral("pg_dump"), connectionOptions(address) << QStringLiteral("--format=custom") << QStringLiteral("--no-owner")
                                                                  << QStringLiteral("--file=") + temp);
        return true;
    });
}

bool isArchive(const QString& file)
{
    QFile f(file);
    // A pg_dump custom archive starts with the five bytes PGDMP. A file that cannot be opened, or
    // is shorter, is not one.
    return f.open(QIODevice::ReadOnly) && f.read(5) == "PGDMP";
}

QString backupFolder() { return QDir(paths::userDataDir()).filePath(QStringLiteral("Backup")); }

QString archiveProblem(const QString& file)
{
    if (!isArchive(file))
        return DataTexts::khongPhaiBanSaoMayChu();
    QString listing;
    try {
        // A tool failure becomes the returned problem text instead of an exception.
        listing = run(QStringLiteral("pg_restore"), {QStringLiteral("--list"), file});
    } catch (const DataError& e) {
        return e.text();
    }
    // The tables every database of the program has, and its version table.
    for (const char* table : {"tblsettings", "tbluser", "tblkhoaso", "kavora_schema"})
        if (!listing.contains(QStringLiteral(" TABLE public %1 ").arg(QLatin1String(table))))
            return DataTexts::banSaoMayChuThieu().arg(QLatin1String(table));
    return {};
}

void restore(const QString& address, const QString& file)
{
    // --clean with --if-exists drops each object before recreating it, without failing on objects
    // that are missing. --single-transaction with --exit-on-error lets the first error undo the
    // whole restore.
    run(QStringLiteral("pg_restore"), connectionOptions(address) << QStringLiteral("--clean") << QStringLiteral("--if-exists")
                                                                 << QStringLiteral("--single-transaction") << QStringLiteral("--no-owner")
                                                                 << QStringLiteral("--exit-on-error") << file);
}

QStringList othersConnected(Tdata& data)
{
    QStringList out;
    // The other client sessions on this database are listed in the order they connected. Each is
    // named by its application name, else its client address, else ?. A Unix socket session with
    // no name shows as ?, since it has no client address.
    Query q = data.query(QStringLiteral("select coalesce(nullif(application_name, ''), cast(client_addr as text), '?') from pg_stat_activity "
                                        "where datname = current_database() and pid <> pg_backend_pid() and backend_type = 'client backend' "
                                        "order by backend_start"));
    while (q.next())
        out << q.value(0).toString();
    return out;
}

}  // namespace server
