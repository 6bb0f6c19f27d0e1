#pragma once
// The parties and warehouses a document window offers, and what a chosen name brings
// along (address block, id, tax code).
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class Tdata;

struct PartyInfo {
    bool found = false;
    int id = 0;
    QString address, phone, email, taxCode;
    // Address, phone and e-mail, one per line, leaving out the empty ones.
    QString block() const;
};

namespace parties {
QStringList activeSuppliers(Tdata& data);
QStringList activeCustomers(Tdata& data);
PartyInfo supplier(Tdata& data, const QString& name);
PartyInfo customer(Tdata& data, const QString& name);
// ID_Kho and TenKho in key order.
QList<std::pair<int, QString>> warehouses(Tdata& data);
}  // namespace parties
