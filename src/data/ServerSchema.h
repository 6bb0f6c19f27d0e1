#pragma once
// The business's database on a PostgreSQL server: the same tables, columns, rows, indexes and
// views as a new file of this version, made from the same schema and steps (read from a new
// database in memory), so that one schema is kept, not two. What the statements name of
// SQLite's own has its counterpart here: total() as an aggregate, searchname() through
// unaccent, the collation VI through ICU's Vietnamese, identity columns for AUTOINCREMENT,
// and the version in a table of its own (kavora_schema) instead of PRAGMA user_version.
#include <QSqlDatabase>
#include <QStringList>

namespace server {

// Every statement that makes a new server database of this version, in order.
QStringList schemaStatements();

// Runs them on an open connection to an empty PostgreSQL database, in one transaction.
// DataError naming the statement the server refused; nothing is left of a failed run.
void createSchema(QSqlDatabase& db);

// The version a server database is at; 0 when it has none of this program's.
int schemaVersion(QSqlDatabase& db);

// The first version a server database was made at: the steps before it are a file's only.
constexpr int firstServerVersion = 11;

// Runs the steps after `from` on an open server database (each statement read in the server's
// SQL), and its new version, in one transaction. DataError naming the statement refused;
// nothing is left of a failed run.
void upgrade(QSqlDatabase& db, int from);

}  // namespace server
