#pragma once
// A statement on the one connection. Markers :NAME are rewritten to ? outside
// string literals and bound by position in order of appearance, so a name used
// twice takes two values. QDate/QDateTime values are stored as canonical text.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>

class Query {
public:
    Query(const QSqlDatabase& db, const QString& sql);

    // The SQL with :NAME markers turned into ?, and how many markers it had.
    static QString positional(const QString& sql, int* markerCount = nullptr);
    // The Vietnamese text of a database failure; a file held by another program says so.
    static QString errorText(const QSqlError& error);
    // Canonical database form of a parameter value.
    static QVariant toDb(const QVariant& v);
    // The statement's rows ordered by one of its columns, names in Vietnamese order; the
    // column is a name the program chose, never a user's text.
    static QString sortedBy(const QString& sql, const QString& column, bool names, bool descending);

    // A text of the program as an SQL string literal ('' for each '), for the captions a
    // statement writes into its rows; a user's value is always bound instead.
    static QString literal(const QString& text);
    // The same for a text with %1, %2…: each marker becomes the SQL expression of that
    // number (a column, a date), joined to the quoted pieces with ||.
    static QString literal(const QString& text, const QStringList& expressions);

    Query& bind(const QVariantList& params);
    Query& exec();  // throws DataError
    Query& exec(const QVariantList& params) { return bind(params).exec(); }

    bool next() { return q_.next(); }
    QVariant value(const QString& field) const { return q_.value(field); }
    QVariant value(int index) const { return q_.value(index); }
    QSqlRecord record() const { return q_.record(); }
    QVariant lastInsertId() const { return q_.lastInsertId(); }
    int numRowsAffected() const { return q_.numRowsAffected(); }
    QSqlQuery& raw() { return q_; }

private:
    QSqlQuery q_;
    QString sql_;
    int markers_ = 0;
};
