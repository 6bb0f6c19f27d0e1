#pragma once
// The program's statements are written once, in SQLite's SQL. On a PostgreSQL server the few
// forms that read differently there are rewritten here, in one place, before a statement is
// prepared: "a is b" (equal, nulls equal too) becomes "a is not distinct from b", a
// subquery in FROM or JOIN gets the name PostgreSQL wants, and "cast(x as integer)" truncates
// toward zero as SQLite's does. What SQLite has as functions
// (total, searchname, the two-argument max and min, instr, group_concat) the server's schema
// defines (ServerSchema).
#include <QString>

namespace server {

QString dialect(const QString& sql);

// What a server's error (its SQLSTATE) means for the user, in words.
QString errorText(const QString& sqlState);

}  // namespace server
