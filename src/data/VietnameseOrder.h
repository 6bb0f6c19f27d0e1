#pragma once
// Vietnamese alphabetical order for the database: the collation "VI" (a ă â b c d đ e ê …,
// tones after the base letter, letter case after letters), named in the queries that sort
// names ("order by CustomerName collate VI"); the tables themselves stay plain SQLite.
#include <QString>

class QSqlDatabase;

// Registers the collation on the connection; false when the handle is not SQLite's.
bool registerVietnameseOrder(const QSqlDatabase& db);
// The same order for the program's own lists: negative, zero or positive.
int compareVietnamese(const QString& a, const QString& b);
