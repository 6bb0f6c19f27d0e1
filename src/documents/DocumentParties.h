#pragma once
// What a chosen party name brings along to a document (address block, id, tax code). The
// lists to choose from are `choices`'.
#include <QList>
#include <QString>
#include <QStringList>

class Tdata;

struct PartyInfo {
    bool found = false;
    int id = 0;
    QString address, phone, email, taxCode;
    // Address, phone and e-mail, one per line, leaving out the empty ones.
    QString block() const;
};

namespace parties {
PartyInfo supplier(Tdata& data, const QString& name);
PartyInfo customer(Tdata& data, const QString& name);
}  // namespace parties
