#pragma once
// Backup and restore of a server database with PostgreSQL's own tools: pg_dump writes one
// archive file (its custom format, "PGDMP…"), pg_restore reads it back in one transaction.
// Their password is libpq's to find (~/.pgpass), as the program's own connection's.
#include <QString>
#include <QStringList>

class Tdata;

namespace server {

// Writes the database at `address` into `file` (created whole). DataError saying why not.
void dump(const QString& address, const QString& file);

// True when `file` is an archive of pg_dump (a server's backup), not a database file.
bool isArchive(const QString& file);

// Where this user's safety copies of server databases go (a server's data has no folder here).
QString backupFolder();

// The problem with `file` as a backup of a server database of this program, empty when none:
// not an archive of pg_dump, or without the program's tables.
QString archiveProblem(const QString& file);

// Replaces every object of the database at `address` by the archive's, in one transaction:
// on failure the database is as it was. No connection of this program may be open on it.
void restore(const QString& address, const QString& file);

// The other programs connected to the open server database (their names as they gave them:
// "KAVORA HKD – user – machine"), this connection left out.
QStringList othersConnected(Tdata& data);

}  // namespace server
