#pragma once
// A new business database made from the shipped schema and rows.
#include <QString>
#include <functional>

struct sqlite3;

// SQLite's file layer takes paths of at most 512 bytes; a shop's folder may be deeper.
// Makes the default file layer one that also opens longer paths; every connection opened
// after this (Qt's and our own) uses it. Safe to call any number of times.
void allowLongDatabasePaths();

// Creates path (and its folder) from schema.sql and seed.sql. Refuses an existing
// file; leaves nothing behind when it fails. A server's address makes its database instead.
void createDatabase(const QString& path);

// Calls `read` with a new database of this version, in memory: the shipped schema and rows,
// then every step. What a new file would be, for what is made from it elsewhere.
void readNewDatabase(const std::function<void(sqlite3*)>& read);

// Why the file at path cannot be taken as a database of this program, or an empty text
// when it can: not SQLite, damaged, a newer version, or tables, columns, views and
// triggers other than the program's own. The file is only read: nothing of it runs.
QString databaseFileProblem(const QString& path);
