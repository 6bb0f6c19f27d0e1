#pragma once
// The versions of the database's shape. A file carries its version in PRAGMA user_version
// (files made before versions were counted carry 0). Step k turns a file of version k-1
// into version k; a new file is the shipped schema of version 0 with every step applied,
// so old and new files end up the same.
#include <QByteArray>
#include <QList>
#include <QString>

struct sqlite3;

namespace migrations {
// The version this program writes.
int current();
// The SQL of each step, in order (step k at index k-1).
const QList<QByteArray>& steps();
// Runs step k alone (version k-1 to k) on the handle; SQLite's message on failure.
QString applyStep(sqlite3* db, int k);
// Runs steps from+1 … current() on the handle and sets the version, inside the caller's
// transaction. Returns SQLite's message on failure, empty on success.
QString apply(sqlite3* db, int from);
// "Tập tin … thuộc phiên bản mới hơn …" for a file of a version this program does not know.
QString newerVersion(const QString& path, int version);
}  // namespace migrations
