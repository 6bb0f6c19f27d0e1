#include "CopyToServer.h"

#include "DataTexts.h"
#include "Errors.h"
#include "Query.h"
#include "ServerAddress.h"
#include "Tdata.h"
#include "Transaction.h"

#include <QSqlRecord>
#include <cmath>

namespace server {

namespace {
// A value as the server's column takes it: SQLite keeps any value in any column, a server
// does not (an amount typed as text in an older version, an empty text for no number).
QVariant asColumn(const QVariant& v, const QString& type)
{
    if (v.isNull() || v.typeId() != QMetaType::QString)
        return v;
    const QString text = v.toString().trimmed();
    bool ok = false;
    if (type == QLatin1String("bigint")) {
        const qlonglong n = text.toLongLong(&ok);
        if (ok)
            return n;
        const double d = text.toDouble(&ok);
        return ok ? QVariant(qlonglong(std::llround(d))) : QVariant();
    }
    if (type == QLatin1String("double precision")) {
        const double d = text.toDouble(&ok);
        return ok ? QVariant(d) : QVariant();
    }
    return v;
}

// Every table's rows, in one transaction on the target.
QList<CopiedTable> copyRows(Tdata& file, Tdata& target, const QString& address)
{
    if (!target.DataModuleCreate(address))
        throw DataError(target.openError());
    QList<CopiedTable> out;
    Query tables = file.query(QStringLiteral("select name from sqlite_master where type = 'table' and name not like 'sqlite\\_%' escape '\\' order by name"));
    QStringList names;
    while (tables.next())
        names << tables.value(0).toString();
    {
        Transaction t(target);
        for (const QString& table : std::as_const(names)) {
            // The server's columns and their types, by the names the program gives them.
            QStringList columns, types;
            Query cols = target.query(QStringLiteral("select k.name, c.data_type from kavora_columns k join information_schema.columns c "
                                                     "on c.table_schema = 'public' and c.table_name = lower(k.tbl) and c.column_name = lower(k.name) "
                                                     "where lower(k.tbl) = lower(:T) order by k.cid"),
                                      {table});
            while (cols.next()) {
                columns << cols.value(0).toString();
                types << cols.value(1).toString();
            }
            if (columns.isEmpty())
                throw DataError(DataTexts::mayChuThieuBang().arg(table));
            // The rows the new database was made with give way to the file's own.
            target.exec(QStringLiteral("delete from %1").arg(table));
            Query rows = file.query(QStringLiteral("select %1 from \"%2\"").arg(columns.join(QStringLiteral(", ")), table));
            QStringList markers;
            for (qsizetype i = 0; i < columns.size(); ++i)
                markers << QStringLiteral(":c%1").arg(i);
            Query insert(target.db(), QStringLiteral("insert into %1 (%2) overriding system value values (%3)")
                                          .arg(table, columns.join(QStringLiteral(", ")), markers.join(QStringLiteral(", "))));
            CopiedTable c{table, 0, 0};
            QVariantList values;
            while (rows.next()) {
                values.clear();
                for (qsizetype i = 0; i < columns.size(); ++i)
                    values << asColumn(rows.value(int(i)), types[i]);
                insert.exec(values);
                ++c.inFile;
            }
            // The next key after the last row's.
            Query identity = target.query(QStringLiteral("select column_name from information_schema.columns where table_schema = 'public' "
                                                         "and table_name = lower(:T) and is_identity = 'YES'"),
                                          {table});
            if (identity.next())
                target.query(QStringLiteral("select setval(pg_get_serial_sequence(lower(:T), :C), coalesce(max(%1), 0) + 1, false) from %2")
                                 .arg(identity.value(0).toString(), table),
                             {table, identity.value(0).toString()})
                    .next();
            out << c;
        }
        t.commit();
    }
    for (CopiedTable& c : out)
        c.onServer = target.scalar(QStringLiteral("select count(*) from %1").arg(c.table)).toLongLong();
    return out;
}
}  // namespace

QList<CopiedTable> copyToServer(Tdata& file, const QString& address)
{
    file.requireOpen();
    if (file.isServer())
        throw Refusal(DataTexts::chepLenMayChuTuTapTin());
    createDatabase(address);
    Tdata target(QStringLiteral("copy-to-server"));
    try {
        return copyRows(file, target, address);
    } catch (const HkdError&) {
        // The database goes back to empty, so that the copy may be run again.
        if (target.isOpen() || target.DataModuleCreate(address)) {
            target.control(QStringLiteral("drop schema public cascade"));
            target.control(QStringLiteral("create schema public"));
        }
        throw;
    }
}

}  // namespace server
