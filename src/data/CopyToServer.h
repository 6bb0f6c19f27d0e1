#pragma once
// Moves a business's data from its file to a new server database: the schema made as for a
// new one, then every table's rows as they are (keys kept, each table's next key after its
// last), in one transaction: a failure leaves the server database as empty as it was.
#include <QList>
#include <QString>

class Tdata;

namespace server {

struct CopiedTable {
    QString table;
    qint64 inFile = 0, onServer = 0;
};

// `file`: the open file (of this version). Refusal when `address` holds anything already.
QList<CopiedTable> copyToServer(Tdata& file, const QString& address);

}  // namespace server
