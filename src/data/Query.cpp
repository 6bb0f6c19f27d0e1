/*
 * Wraps one prepared QSqlQuery. Preparing rewrites :NAME markers to positional ? and, on a
 * PostgreSQL connection, first turns the SQL into the server's dialect. bind checks the value
 * count against the markers and converts each value with toDb, and exec runs the statement,
 * turning a failure into a DataError with a user-facing text. With a StatementPool, a query reuses
 * an idle statement of the same SQL from the pool's current generation and hands its own back when
 * destroyed. clear bumps the generation, so statements prepared before it are dropped, not reused.
 */
#include "Query.h"
#include "ServerDialect.h"

#include "CommonTexts.h"
#include "DataTexts.h"
#include "Errors.h"
#include "Reasons.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>

namespace {
// A marker's name must start with a letter or underscore, so "::" and ":1" are copied as written.
bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }
}  // namespace

Query::Query(const QSqlDatabase& db, const QString& sql) : sql_(sql) { prepare(db); }

void Query::prepare(const QSqlDatabase& db)
{
    // A fresh QSqlQuery on db is assigned here, so the pooled constructor can fall back to this
    // when no idle statement fits.
    q_ = QSqlQuery(db);
    const bool server = db.driverName() == QLatin1String("QPSQL");
    // On a server a forward-only statement is read row by row, and the next statement on the
    // connection drops its rows still unread: the program reads one statement inside another's
    // loop, so a server's answer comes whole.
    q_.setForwardOnly(!server);
    // A server's statements are read in its own SQL.
    const QString text = positional(server ? server::dialect(sql_) : sql_, &markers_);
    // markers_ is already set by positional when prepare runs. A failed prepare is reported
    // through errorText, which also logs the database's text.
    if (!q_.prepare(text))
        throw DataError(errorText(q_.lastError()));
}

Query::Query(const std::shared_ptr<StatementPool>& pool, const QSqlDatabase& db, const QString& sql) : sql_(sql), pool_(pool)
{
    // take gives markers -1 when nothing is idle. A statement carrying an older generation than
    // the pool's now is not used, so after a clear each SQL is prepared again.
    StatementPool::Prepared p = pool->take(sql);
    // The generation is recorded before any preparing, so the statement given back by the
    // destructor is tagged with the generation it was made in.
    generation_ = pool->generation();
    if (p.markers >= 0 && p.generation == generation_) {
        q_ = std::move(p.query);
        markers_ = p.markers;
        return;
    }
    prepare(db);
}

Query::Query(Query&& other) noexcept
    : q_(std::move(other.q_)), sql_(std::move(other.sql_)), markers_(other.markers_), pool_(std::move(other.pool_)),
      generation_(other.generation_)
{
    // Emptying the moved-from pool pointer stops that object's destructor from handing the moved
    // statement to the pool a second time.
    other.pool_.reset();
}

Query::~Query()
{
    // Only a query built with a pool that still exists gives its statement back. A plain query
    // just lets its QSqlQuery go.
    if (const auto pool = pool_.lock()) {
        q_.finish();  // no statement left half-read: it would hold the file
        pool->give(sql_, {std::move(q_), markers_, generation_});
    }
}

StatementPool::Prepared StatementPool::take(const QString& sql)
{
    // The most recently given statement is taken from the back of the vector. count_ follows the
    // number of idle statements across all SQL.
    auto it = idle_.find(sql);
    if (it == idle_.end() || it->second.empty())
        return {QSqlQuery(), -1, 0};
    Prepared p = std::move(it->second.back());
    it->second.pop_back();
    --count_;
    return p;
}

void StatementPool::give(const QString& sql, Prepared prepared)
{
    // A statement prepared before the last clear is not kept.
    if (prepared.generation != generation_)
        return;
    // Bounded: a program that builds its SQL from values would otherwise keep them all.
    if (count_ >= 512) {
        idle_.clear();
        count_ = 0;
    }
    std::vector<Prepared>& same = idle_[sql];
    // At most four idle copies of one SQL are kept; a fifth is let go.
    if (same.size() >= 4)
        return;
    same.push_back(std::move(prepared));
    ++count_;
}

void StatementPool::clear()
{
    idle_.clear();
    count_ = 0;
    ++generation_;
}

QSqlRecord Query::record() const
{
    QSqlRecord r = q_.record();
    // Outside PostgreSQL the record is returned as the driver gave it.
    if (q_.driver() == nullptr || q_.driver()->dbmsType() != QSqlDriver::PostgreSQL)
        return r;
    for (int i = 0; i < r.count(); ++i) {
        const QString name = r.fieldName(i);
        // Each field name is searched as a whole word, ignoring case, in the original SQL and
        // renamed to the spelling found there. A column answered as "tenhang" becomes "TenHang"
        // when the SQL wrote TenHang. The first occurrence decides, and a name not found in the
        // SQL keeps the driver's spelling.
        const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(name)), QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = word.match(sql_);
        if (m.hasMatch()) {
            QSqlField f = r.field(i);
            f.setName(m.captured());
            r.replace(i, f);
        }
    }
    return r;
}

QString Query::errorText(const QSqlError& error)
{
    // The database's own words go to the log, for whoever helps the shop; the message
    // says what happened and what to do. The codes are SQLite's, extended ones included.
    reasons::log(error.text());
    // A server's codes are SQLSTATEs, its driver's text says which.
    if (error.driverText().startsWith(QLatin1String("QPSQL")))
        return server::errorText(error.nativeErrorCode());
    // SQLite's extended codes keep the primary code in their low byte. A code of 261 has low byte
    // 5 and is handled as busy.
    const int code = error.nativeErrorCode().toInt();
    switch (code & 0xff) {
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
        return DataTexts::tapTinDuLieuDangBi();
    case 13:  // SQLITE_FULL
        return DataTexts::oDiaDa();
    case 10:  // SQLITE_IOERR
        return DataTexts::loiDocGhi();
    case 11:  // SQLITE_CORRUPT
    case 26:  // SQLITE_NOTADB
        return DataTexts::tapTinDuLieuDaBi();
    case 8:  // SQLITE_READONLY
        return DataTexts::khongCoQuyen();
    default:
        // Any other code goes through reasons::database, which names it in words or by its number.
        return CommonTexts::loiTruyVanDuLieu().arg(reasons::database(code));
    }
}

QString Query::positional(const QString& sql, int* markerCount)
{
    QString out;
    out.reserve(sql.size());
    int count = 0;
    QChar quote;  // inside '...' or "..." when not null
    // One pass tracks quote state. Everything inside '...' or "..." is copied unchanged, so a :x
    // inside a string or a quoted name is never taken for a marker.
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            out += c;
            if (c == quote) {
                // A doubled quote stays inside the literal.
                if (i + 1 < sql.size() && sql[i + 1] == quote) {
                    out += sql[++i];
                } else {
                    quote = QChar();
                }
            }
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            out += c;
        } else if (c == u':' && i + 1 < sql.size() && isNameStart(sql[i + 1])) {
            ++i;
            while (i + 1 < sql.size() && isNameChar(sql[i + 1]))
                ++i;
            out += u'?';
            ++count;
        } else {
            out += c;
        }
    }
    if (markerCount)
        *markerCount = count;
    return out;
}

QVariant Query::toDb(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        // A date becomes text at midnight in the same layout as a date-time, so the two compare as
        // text. An invalid date or date-time is stored as null.
        return v.toDate().isValid() ? QVariant(v.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00")))
                                    : QVariant();
    case QMetaType::QDateTime:
        return v.toDateTime().isValid()
                   ? QVariant(v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))
                   : QVariant();
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    default:
        return v;
    }
}

Query& Query::bind(const QVariantList& params)
{
    // Values bind by position, so the count must match exactly. The message carries the expected
    // count, the given count and the SQL.
    if (params.size() != markers_)
        throw DataError(DataTexts::loiTruyVanDuLieuCau()
                            .arg(markers_)
                            .arg(params.size())
                            .arg(sql_));
    for (int i = 0; i < params.size(); ++i)
        q_.bindValue(i, toDb(params[i]));
    return *this;
}

Query& Query::exec()
{
    if (!q_.exec())
        throw DataError(errorText(q_.lastError()));
    return *this;
}

QString Query::literal(const QString& text)
{
    // O'Hara becomes 'O''Hara'.
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString Query::literal(const QString& text, const QStringList& expressions)
{
    // Markers are searched in the already quoted text. A number outside 1 to expressions.size(),
    // such as %0, or %3 with two expressions, stays as literal text.
    static const QRegularExpression marker(QStringLiteral("%(\\d+)"));
    const QString quoted = literal(text);
    QString sql;
    qsizetype at = 0;
    for (auto it = marker.globalMatch(quoted); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int n = m.captured(1).toInt();
        if (n < 1 || n > expressions.size())
            continue;
        // The literal is closed, the expression joined in, and a new literal opened. "Day %1" with
        // {d} gives 'Day ' || d || ''.
        sql += quoted.mid(at, m.capturedStart() - at) + QStringLiteral("' || ") + expressions[n - 1] + QStringLiteral(" || '");
        at = m.capturedEnd();
    }
    return sql + quoted.mid(at);
}

QString Query::sortedBy(const QString& sql, const QString& column, bool names, bool descending)
{
    QString quoted = column;
    // Double quotes in the column are doubled so it stays one quoted name. The statement becomes a
    // subquery, so its own clauses are left untouched. names adds collate VI, a collation the
    // connection must know.
    quoted.replace(u'"', QStringLiteral("\"\""));
    return QStringLiteral("select * from (\n%1\n) order by \"%2\"%3%4")
        .arg(sql, quoted, names ? QStringLiteral(" collate VI") : QString(), descending ? QStringLiteral(" desc") : QString());
}
