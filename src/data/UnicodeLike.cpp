/*
 * Folds texts for search and installs SQLite functions over that folding. like() with two or three
 * arguments folds pattern and value and matches them with a small wildcard matcher. searchname()
 * folds and collapses spaces. The pattern is folded once per statement and kept as the statement's
 * auxiliary data. The registering functions return false when the handle is not SQLite's or a
 * registration fails.
 */
#include "UnicodeLike.h"

#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

QString foldForSearch(const QString& text)
{
    // Form D splits "á" into "a" plus a combining mark, which the loop drops; đ has no such split
    // and is mapped by hand.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c == u'đ' || c == u'Đ')
            out += u'd';
        else
            out += c.toCaseFolded();
    }
    return out;
}

namespace {

// Matches folded pattern against folded value; iterative with one backtrack point.
bool matchFolded(const QString& p, const QString& v, QChar esc)
{
    // starP and starV remember the place just after the last % and the value position it was tried
    // from; a mismatch goes back there and lets the % take one more character.
    int pi = 0, vi = 0, starP = -1, starV = 0;
    while (vi < v.size()) {
        if (pi < p.size()) {
            QChar pc = p[pi];
            // An escape is compared only with the character after it; a mismatch there falls to
            // the backtrack below.
            if (!esc.isNull() && pc == esc && pi + 1 < p.size()) {
                if (p[pi + 1] == v[vi]) {
                    pi += 2;
                    ++vi;
                    continue;
                }
            } else if (pc == u'%') {
                starP = ++pi;
                starV = vi;
                continue;
            } else if (pc == u'_' || pc == v[vi]) {
                ++pi;
                ++vi;
                continue;
            }
        }
        if (starP < 0)
            return false;
        pi = starP;
        vi = ++starV;
    }
    // Trailing % match nothing, so "ban%" matches "ban".
    while (pi < p.size() && p[pi] == u'%')
        ++pi;
    return pi == p.size();
}

QChar foldedChar(QChar c)
{
    const QString f = foldForSearch(QString(c));
    // The escape is folded as the pattern is, or it would not be found in the folded pattern.
    return f.isEmpty() ? c : f[0];
}

void freeFolded(void* p) { delete static_cast<QString*>(p); }

void sqlLike(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // SQLite calls like(X, Y) for "Y LIKE X", so argv[0] is the pattern and argv[1] the value;
    // either NULL gives NULL.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    QChar esc;
    if (argc == 3 && sqlite3_value_type(argv[2]) != SQLITE_NULL) {
        const QString e = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[2])));
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        esc = foldedChar(e[0]);
    }
    // The pattern is the same for every row of a statement: fold it once.
    auto* pattern = static_cast<QString*>(sqlite3_get_auxdata(ctx, 0));
    if (!pattern) {
        pattern = new QString(
            foldForSearch(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])))));
        sqlite3_set_auxdata(ctx, 0, pattern, freeFolded);
        // SQLite may free the data at once when it cannot keep it, so it is read back before use.
        pattern = static_cast<QString*>(sqlite3_get_auxdata(ctx, 0));
        if (!pattern) {
            sqlite3_result_error_nomem(ctx);
            return;
        }
    }
    const QString value =
        foldForSearch(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[1]))));
    sqlite3_result_int(ctx, matchFolded(*pattern, value, esc) ? 1 : 0);
}

void sqlSearchName(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QByteArray out = searchName(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])))).toUtf8();
    // SQLITE_TRANSIENT has SQLite copy the bytes, which belong to the local out.
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

}  // namespace

QString searchName(const QString& name) { return foldForSearch(name).simplified(); }

bool registerSearchName(sqlite3* handle)
{
    return handle && sqlite3_create_function_v2(handle, "searchname", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr, sqlSearchName,
                                                nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool likeMatch(const QString& pattern, const QString& value, QChar escape)
{
    return matchFolded(foldForSearch(pattern), foldForSearch(value), escape.isNull() ? QChar() : foldedChar(escape));
}

bool registerUnicodeLike(const QSqlDatabase& db)
{
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3* handle = *static_cast<sqlite3* const*>(v.data());
    if (!handle)
        return false;
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    return registerSearchName(handle) && sqlite3_create_function_v2(handle, "like", 2, flags, nullptr, sqlLike, nullptr, nullptr, nullptr) ==
               SQLITE_OK &&
           sqlite3_create_function_v2(handle, "like", 3, flags, nullptr, sqlLike, nullptr, nullptr, nullptr) ==
               SQLITE_OK;
}
