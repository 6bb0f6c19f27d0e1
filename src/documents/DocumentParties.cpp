#include "DocumentParties.h"

#include "Tdata.h"

QString PartyInfo::block() const
{
    QStringList lines;
    for (const QString& part : {address, phone, email})
        if (!part.isEmpty())
            lines << part;
    return lines.join(u'\n');
}

namespace {
QStringList names(Tdata& data, const QString& sql)
{
    QStringList out;
    Query q = data.query(sql);
    while (q.next())
        out << q.value(0).toString();
    return out;
}
}  // namespace

namespace parties {
QStringList activeSuppliers(Tdata& data)
{
    return names(data, QStringLiteral("select SupplierName from TblSupplier\nwhere Active = 1\norder by SupplierName collate VI"));
}

QStringList activeCustomers(Tdata& data)
{
    return names(data, QStringLiteral("select CustomerName from TblCustomer\nwhere Active = 1\norder by CustomerName collate VI"));
}

PartyInfo supplier(Tdata& data, const QString& name)
{
    PartyInfo p;
    Query q = data.query(QStringLiteral("select * from TblSupplier\nwhere SupplierName = :C"), {name});
    if (q.next())
        p = {true, q.value(QStringLiteral("SupplierID")).toInt(), q.value(QStringLiteral("Address")).toString(),
             q.value(QStringLiteral("BusPhone")).toString(), q.value(QStringLiteral("BusEmail")).toString(), {}};
    return p;
}

PartyInfo customer(Tdata& data, const QString& name)
{
    PartyInfo p;
    Query q = data.query(QStringLiteral("select * from TblCustomer\nwhere CustomerName = :C"), {name});
    if (q.next())
        p = {true, q.value(QStringLiteral("CustomerID")).toInt(), q.value(QStringLiteral("Address")).toString(),
             q.value(QStringLiteral("Phone")).toString(), q.value(QStringLiteral("Email")).toString(), q.value(QStringLiteral("MST")).toString()};
    return p;
}

QList<std::pair<int, QString>> warehouses(Tdata& data)
{
    QList<std::pair<int, QString>> out;
    Query q = data.query(QStringLiteral("select * from TblDMKho\norder by ID_Kho"));
    while (q.next())
        out.append({q.value(QStringLiteral("ID_Kho")).toInt(), q.value(QStringLiteral("TenKho")).toString()});
    return out;
}
}  // namespace parties
