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

namespace parties {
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
}  // namespace parties
