/*
 * Sorts texts in Vietnamese order, ignoring case and comparing numbers by value, through one
 * collator built on first use. The same order serves the program's own lists and SQLite's
 * collation VI.
 */
#include "VietnameseOrder.h"

#include <QCollator>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

namespace {
const QCollator& collator()
{
    static const QCollator c = [] {
        QCollator v(QLocale(QLocale::Vietnamese, QLocale::Vietnam));
        v.setCaseSensitivity(Qt::CaseInsensitive);
        v.setNumericMode(true);  // "Kho 2" before "Kho 10"
        return v;
    }();
    return c;
}

// SQLite hands both texts as UTF-8 bytes with lengths, not nul-terminated; the result is clamped
// to -1, 0 or 1.
int sqlCompare(void*, int na, const void* a, int nb, const void* b)
{
    const QString x = QString::fromUtf8(static_cast<const char*>(a), na);
    const QString y = QString::fromUtf8(static_cast<const char*>(b), nb);
    const int c = compareVietnamese(x, y);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}
}  // namespace

int compareVietnamese(const QString& a, const QString& b)
{
    const int c = collator().compare(a, b);
    // Names equal but for letter case still sort the same way every time.
    return c != 0 ? c : QString::compare(a, b);
}

bool registerVietnameseOrder(const QSqlDatabase& db)
{
    // Any other driver's handle has another type name and is refused.
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3* handle = *static_cast<sqlite3* const*>(v.data());
    return handle && sqlite3_create_collation_v2(handle, "VI", SQLITE_UTF8, nullptr, sqlCompare, nullptr) == SQLITE_OK;
}
