#include "ServerSchema.h"

#include "DataTexts.h"
#include "DatabaseFile.h"
#include "Errors.h"
#include "Migrations.h"
#include "Reasons.h"
#include "ServerDialect.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <sqlite3.h>

namespace server {

namespace {

struct Cell {
    int type = SQLITE_NULL;
    QString text;
};

// The rows of a statement on the database in memory, every cell with its SQLite type.
QList<QList<Cell>> rows(sqlite3* db, const QString& sql, const QString& arg = {})
{
    sqlite3_stmt* st = nullptr;
    QList<QList<Cell>> out;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        throw DataError(DataTexts::khongTaoDuocMayChu().arg(sql, QString::fromUtf8(sqlite3_errmsg(db))));
    if (!arg.isNull())
        sqlite3_bind_text(st, 1, arg.toUtf8().constData(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW) {
        QList<Cell> row;
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            const int type = sqlite3_column_type(st, i);
            if (type == SQLITE_BLOB)
                row.append({type, QString::fromLatin1(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i)).toHex())});
            else
                row.append({type, QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)))});
        }
        out.append(row);
    }
    sqlite3_finalize(st);
    return out;
}

// A value of the program's own rows as a PostgreSQL literal (the seed rows: no user's text).
QString literal(const Cell& c)
{
    switch (c.type) {
    case SQLITE_NULL: return QStringLiteral("null");
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return c.text;
    case SQLITE_BLOB: return QStringLiteral("'\\x%1'::bytea").arg(c.text);
    default: return u'\'' + QString(c.text).replace(u'\'', QStringLiteral("''")) + u'\'';
    }
}

// A column's declared SQLite type as PostgreSQL's: integers are 64-bit (money is whole đồng),
// reals double precision, a column without a type text.
QString columnType(const QString& declared)
{
    const QString t = declared.toUpper();
    if (t.contains(QLatin1String("INT")))
        return QStringLiteral("bigint");
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB")))
        return QStringLiteral("double precision");
    if (t.contains(QLatin1String("BLOB")))
        return QStringLiteral("bytea");
    if (t.isEmpty() || t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT")) || t.contains(QLatin1String("CLOB")))
        return QStringLiteral("text");
    return QStringLiteral("numeric");
}

// What SQLite has built in or registered on each connection, made once in the database.
const QStringList compatibility = {
    // searchname(): the folded name the searches compare (lower case, no diacritics, đ as d,
    // blanks collapsed), as the program folds it.
    QStringLiteral("create extension if not exists unaccent"),
    QStringLiteral("create function searchname(text) returns text language sql immutable parallel safe as $$ "
                   "select lower(regexp_replace(btrim(public.unaccent('public.unaccent'::regdictionary, $1 collate \"default\"), E' \\t\\n\\r'), '\\s+', ' ', 'g')) $$"),
    // The program's LIKE, blind to case and diacritics, as the operator ~~~.
    QStringLiteral("create function foldsearch(text) returns text language sql immutable parallel safe as $$ "
                   "select lower(public.unaccent('public.unaccent'::regdictionary, $1 collate \"default\")) $$"),
    QStringLiteral("create function foldlike(text, text) returns boolean language sql immutable parallel safe as $$ "
                   "select foldsearch($1) collate \"default\" like foldsearch($2) collate \"default\" $$"),
    QStringLiteral("create operator ~~~ (leftarg = text, rightarg = text, function = foldlike)"),
    QStringLiteral("create function foldnotlike(text, text) returns boolean language sql immutable parallel safe as $$ select not foldlike($1, $2) $$"),
    QStringLiteral("create operator !~~~ (leftarg = text, rightarg = text, function = foldnotlike)"),
    // date(): a day of a date as text, moved by SQLite's modifiers ('+1 month', '-1 day').
    QStringLiteral("create function date(text) returns text language sql immutable as $$ "
                   "select case when $1 collate \"default\" ~ '^\\d{4}-\\d{2}-\\d{2}' then to_char(substr($1, 1, 10)::date, 'YYYY-MM-DD') end $$"),
    QStringLiteral("create function date(text, variadic text[]) returns text language plpgsql immutable as $$ "
                   "declare d date; begin if $1 collate \"default\" !~ '^\\d{4}-\\d{2}-\\d{2}' then return null; end if; d := substr($1, 1, 10)::date; "
                   "for k in 1 .. array_length($2, 1) loop d := d + $2[k]::interval; end loop; return to_char(d, 'YYYY-MM-DD'); end $$"),
    // total(): SQLite's sum that is 0.0 over no rows and never overflows.
    QStringLiteral("create aggregate total(double precision) (sfunc = float8pl, stype = double precision, initcond = '0')"),
    // "collate VI": Vietnamese alphabetical order, numbers by value; "collate nocase": letter case aside.
    QStringLiteral("create collation vi (provider = icu, locale = 'vi-VN-u-kn-true')"),
    QStringLiteral("create collation nocase (provider = icu, locale = 'und-u-ks-level2', deterministic = false)"),
    // SQLite's scalar max and min of two values, instr and group_concat.
    QStringLiteral("create function max(anycompatible, anycompatible) returns anycompatible language sql immutable as $$ select greatest($1, $2) $$"),
    QStringLiteral("create function min(anycompatible, anycompatible) returns anycompatible language sql immutable as $$ select least($1, $2) $$"),
    QStringLiteral("create function instr(text, text) returns integer language sql immutable as $$ select strpos($1, $2) $$"),
    QStringLiteral("create function group_concat_step(text, text, text) returns text language sql immutable as $$ "
                   "select case when $2 is null then $1 when $1 is null then $2 else $1 || $3 || $2 end $$"),
    QStringLiteral("create aggregate group_concat(text, text) (sfunc = group_concat_step, stype = text)"),
    QStringLiteral("create function group_concat_step(text, anycompatible) returns text language sql immutable as $$ "
                   "select group_concat_step($1, $2::text, ',') $$"),
    QStringLiteral("create aggregate group_concat(anycompatible) (sfunc = group_concat_step, stype = text)"),
    // The last key a row took on this connection.
    QStringLiteral("create function last_insert_rowid() returns bigint language sql volatile as $$ select lastval() $$"),
    // printf() for the forms the statements use: %d with a width (zero-padded with 0) and %s.
    QStringLiteral("create function printf(text, variadic anycompatiblearray) returns text language plpgsql immutable as $$ "
                   "declare f text := $1; args text[] := array[]::text[]; out text := ''; m text[]; i int := 0; begin "
                   "for k in 1 .. coalesce(array_length($2, 1), 0) loop args := args || $2[k]::text; end loop; "
                   "loop m := regexp_match(f, '^(.*?)%(0?)(\\d*)([ds])'); exit when m is null; i := i + 1; "
                   "out := out || m[1] || case when m[4] = 'd' and m[3] <> '' then "
                   "lpad(args[i], m[3]::int, case when m[2] = '0' then '0' else ' ' end) else coalesce(args[i], '') end; "
                   "f := substr(f, length(m[1]) + length(m[2]) + length(m[3]) + 3); end loop; return out || f; end $$"),
    // strftime() for the dates and times the statements print.
    QStringLiteral("create function strftime(text, text) returns text language sql immutable as $$ "
                   "select to_char($2::timestamp, replace(replace(replace(replace(replace(replace($1, '%d', 'DD'), '%m', 'MM'), '%Y', 'YYYY'), "
                   "'%H', 'HH24'), '%M', 'MI'), '%S', 'SS')) $$"),
    QStringLiteral("create table kavora_schema (version integer not null)"),
    // The columns of each table by the names the program gives them (PostgreSQL keeps them in
    // lower case), for pragma_table_info().
    QStringLiteral("create table kavora_columns (tbl text not null, cid integer not null, name text not null, type text, pk integer)"),
    QStringLiteral("create function pragma_table_info(text) returns table (cid integer, name text, type text, pk integer) language sql stable as $$ "
                   "select cid, name, type, pk from kavora_columns where lower(tbl) = lower($1) order by cid $$"),
};

// A trigger that keeps a folded name: before the row is written, as a trigger of PostgreSQL.
QStringList searchNameTrigger(const QString& sql)
{
    static const QRegularExpression re(QStringLiteral("CREATE TRIGGER (\\w+) AFTER (INSERT|UPDATE OF (\\w+)) ON (\\w+) BEGIN\\s*"
                                                      "UPDATE \\w+ SET (\\w+) = searchname\\(NEW\\.(\\w+)\\) WHERE \\w+ = NEW\\.\\w+; END"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(sql.simplified());
    if (!m.hasMatch())
        throw DataError(DataTexts::khongTaoDuocMayChu().arg(sql, DataTexts::trigerChuaBiet()));
    const QString name = m.captured(1), table = m.captured(4), column = m.captured(5), from = m.captured(6);
    const QString event = m.captured(3).isEmpty() ? QStringLiteral("insert") : QStringLiteral("update of ") + m.captured(3);
    return {QStringLiteral("create function %1() returns trigger language plpgsql as $$ begin new.%2 := searchname(new.%3); return new; end $$")
                .arg(name, column, from),
            QStringLiteral("create trigger %1 before %2 on %3 for each row execute function %1()").arg(name, event, table)};
}

}  // namespace

QStringList schemaStatements()
{
    QStringList out = compatibility;
    readNewDatabase([&](sqlite3* db) {
        const auto objects = rows(db, QStringLiteral("select type, name, sql from sqlite_master where name not like 'sqlite\\_%' escape '\\' "
                                                     "order by rowid"));
        QStringList after;  // rows, identities, indexes, views and triggers: once every table is there
        for (const auto& o : objects) {
            const QString type = o[0].text, name = o[1].text, sql = o[2].text;
            if (type == QLatin1String("table")) {
                const auto columns = rows(db, QStringLiteral("select name, type, \"notnull\", dflt_value, pk from pragma_table_info(?)"), name);
                const int keys = int(std::count_if(columns.cbegin(), columns.cend(), [](const auto& c) { return c[4].text != QLatin1String("0"); }));
                QStringList defs, names;
                QString identity;
                for (const auto& c : columns) {
                    names << c[0].text;
                    const bool key = c[4].text != QLatin1String("0");
                    if (key && keys == 1 && c[1].text.toUpper() == QLatin1String("INTEGER")) {
                        identity = c[0].text;
                        defs << c[0].text + QStringLiteral(" bigint generated by default as identity primary key");
                        continue;
                    }
                    QString d = c[0].text + u' ' + columnType(c[1].text);
                    const char* collation = nullptr;
                    sqlite3_table_column_metadata(db, "main", name.toUtf8().constData(), c[0].text.toUtf8().constData(), nullptr,
                                                  &collation, nullptr, nullptr, nullptr);
                    if (collation && qstricmp(collation, "NOCASE") == 0)
                        d += QStringLiteral(" collate nocase");
                    if (c[2].text == QLatin1String("1"))
                        d += QStringLiteral(" not null");
                    if (c[3].type != SQLITE_NULL)
                        d += QStringLiteral(" default ") + c[3].text;
                    defs << d;
                }
                if (keys > 1) {
                    QStringList pk;
                    for (const auto& c : columns)
                        if (c[4].text != QLatin1String("0"))
                            pk << c[0].text;
                    defs << QStringLiteral("primary key (%1)").arg(pk.join(QStringLiteral(", ")));
                }
                // A UNIQUE of the table's definition: under the columns' collations, so a name
                // declared without letter case is unique in any case.
                for (const auto& u : rows(db, QStringLiteral("select name from pragma_index_list(?) where origin = 'u'"), name)) {
                    QStringList cols;
                    for (const auto& c : rows(db, QStringLiteral("select name from pragma_index_info(?) order by seqno"), u[0].text))
                        cols << c[0].text;
                    defs << QStringLiteral("unique (%1)").arg(cols.join(QStringLiteral(", ")));
                }
                out << QStringLiteral("create table %1 (%2)").arg(name, defs.join(QStringLiteral(", ")));
                for (qsizetype i = 0; i < columns.size(); ++i)
                    after << QStringLiteral("insert into kavora_columns values ('%1', %2, '%3', '%4', %5)")
                                 .arg(name)
                                 .arg(i)
                                 .arg(columns[i][0].text, columns[i][1].text)
                                 .arg(columns[i][4].text.toInt());
                for (const auto& row : rows(db, QStringLiteral("select * from \"%1\"").arg(name))) {
                    QStringList values;
                    for (const Cell& c : row)
                        values << literal(c);
                    after << QStringLiteral("insert into %1 (%2) overriding system value values (%3)")
                                 .arg(name, names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
                }
                if (!identity.isEmpty())
                    // The column's name as PostgreSQL keeps an unquoted one: in lower case.
                    after << QStringLiteral("select setval(pg_get_serial_sequence('%1', '%2'), coalesce(max(%2), 0) + 1, false) from %1")
                                 .arg(name.toLower(), identity.toLower());
            } else if (type == QLatin1String("index") && !sql.isEmpty()) {
                after << sql;
            } else if (type == QLatin1String("view")) {
                after << sql;
            } else if (type == QLatin1String("trigger")) {
                after << searchNameTrigger(sql);
            }
        }
        out << after;
    });
    out << QStringLiteral("insert into kavora_schema (version) values (%1)").arg(migrations::current());
    return out;
}

namespace {
// The statements in one transaction; DataError naming the one the server refused, nothing kept.
void runAll(QSqlDatabase& db, const QStringList& statements)
{
    if (!db.transaction())
        throw DataError(DataTexts::khongTaoDuocMayChu().arg(QStringLiteral("begin"), db.lastError().text()));
    QSqlQuery q(db);
    for (const QString& sql : statements)
        if (!q.exec(sql)) {
            const QString reason = q.lastError().databaseText();
            reasons::log(reason);
            db.rollback();
            throw DataError(DataTexts::khongTaoDuocMayChu().arg(sql.left(200), reason));
        }
    if (!db.commit())
        throw DataError(DataTexts::khongTaoDuocMayChu().arg(QStringLiteral("commit"), db.lastError().text()));
}
}  // namespace

void createSchema(QSqlDatabase& db) { runAll(db, schemaStatements()); }

void upgrade(QSqlDatabase& db, int from)
{
    QStringList statements;
    for (int k = from + 1; k <= migrations::current(); ++k)
        for (const QString& s : QString::fromUtf8(migrations::steps()[k - 1]).split(QStringLiteral(";\n"), Qt::SkipEmptyParts))
            if (!s.trimmed().isEmpty())
                statements << dialect(s.trimmed());
    statements << QStringLiteral("update kavora_schema set version = %1").arg(migrations::current());
    runAll(db, statements);
}

int schemaVersion(QSqlDatabase& db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("select version from kavora_schema")) || !q.next())
        return 0;
    return q.value(0).toInt();
}

}  // namespace server
