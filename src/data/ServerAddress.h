#pragma once
// A server's address as the program takes it: postgresql://USER@HOST:PORT/DATABASE, or
// ?host=FOLDER for a Unix socket on this machine. A password is never part of it: libpq reads
// it from the user's ~/.pgpass (readable by that user only), never from the business data.
#include <QSqlDatabase>
#include <QString>
#include <functional>

namespace server {

// The address as it is shown: without any password typed into it.
QString shown(const QString& address);
// The server's machine: its name, or the folder of its Unix socket (?host=FOLDER).
QString hostOf(const QString& address);

// A connection named `name` to the address, open; DataError saying why it is not.
QSqlDatabase connect(const QString& address, const QString& name);

// Runs `work` on a connection of its own to the address, closed and removed after.
void onConnection(const QString& address, const std::function<void(QSqlDatabase&)>& work);

// How a till names itself to the server, in ASCII as the server keeps it ("Chị Lan" is shown as
// "Chi Lan"): "KAVORA HKD - user - machine", or "KAVORA-HKD@machine" before a login.
QString tillName(const QString& userName = {});

// True when the database at the address holds the program's schema (of any version).
bool hasSchema(const QString& address);

// Makes the program's database at the address: connects, refuses a database that holds
// anything of ours already (Refusal), creates the schema in one transaction.
void createDatabase(const QString& address);

}  // namespace server
