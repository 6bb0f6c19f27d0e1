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

#include <memory>
#include <unordered_map>
#include <vector>

// Statements already prepared, kept by their SQL for the next run of the same SQL: the
// program runs the same few hundred statements again and again (an import of a thousand
// invoices spent a third of its time parsing them). Cleared, and its statements dropped,
// whenever the connection closes.
class StatementPool {
public:
    struct Prepared {
        QSqlQuery query;
        int markers = 0;
        unsigned generation = 0;
    };
    // An idle statement of this SQL, or one with an invalid query.
    Prepared take(const QString& sql);
    // A finished statement back for the next run (dropped when the pool was cleared since).
    void give(const QString& sql, Prepared prepared);
    void clear();
    unsigned generation() const { return generation_; }

private:
    std::unordered_map<QString, std::vector<Prepared>> idle_;  // a QHash would copy the statements
    unsigned generation_ = 1;
    int count_ = 0;
};

class Query {
public:
    Query(const QSqlDatabase& db, const QString& sql);
    // The same, prepared once per SQL and kept in the pool while not in use.
    Query(const std::shared_ptr<StatementPool>& pool, const QSqlDatabase& db, const QString& sql);
    ~Query();
    Query(Query&& other) noexcept;
    Query& operator=(Query&&) = delete;
    Query(const Query&) = delete;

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
    // The columns by the names the statement gives them (a server answers them in lower case).
    QSqlRecord record() const;
    QVariant lastInsertId() const { return q_.lastInsertId(); }
    int numRowsAffected() const { return q_.numRowsAffected(); }
    QSqlQuery& raw() { return q_; }

private:
    void prepare(const QSqlDatabase& db);

    QSqlQuery q_;
    QString sql_;
    int markers_ = 0;
    std::weak_ptr<StatementPool> pool_;
    unsigned generation_ = 0;
};
