#pragma once
// Searches that ignore case and Vietnamese diacritics: "banh mi" finds "Bánh mì".
// The connection's LIKE is replaced by likeMatch over folded texts.
#include <QSqlDatabase>
#include <QString>

// Lower case without diacritics; đ becomes d.
QString foldForSearch(const QString& text);
// A name as it is searched: folded, its spaces single ("Đồ  uống " → "do uong"). Products,
// customers and suppliers keep it in their indexed column SearchName.
QString searchName(const QString& name);
struct sqlite3;
// Installs searchname(text) on a handle: the migrations fill SearchName with it.
bool registerSearchName(sqlite3* handle);
// SQL LIKE semantics (% any run, _ one character, optional escape) on folded texts.
bool likeMatch(const QString& pattern, const QString& value, QChar escape = QChar());
// Installs like(pattern, value[, escape]) on the SQLite handle of db.
bool registerUnicodeLike(const QSqlDatabase& db);
