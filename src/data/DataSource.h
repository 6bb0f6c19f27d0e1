#pragma once
// Where this machine's program finds the business's data: its file (the default) or a server
// database the user chose at the login. The choice is this user's on this machine (a file in
// the user's own folder), never part of the business data; so is a server's password, kept
// where libpq reads it (~/.pgpass, readable by the user only).
#include <QString>

namespace datasource {

// The server address chosen, else the file's path (Tdata::defaultPath()).
QString current();
// Remembers a server address (empty: back to the file).
void choose(const QString& serverAddress);

// The address of a server database: host (a folder for a Unix socket), port, database, user.
QString serverAddress(const QString& host, int port, const QString& database, const QString& user);

// Keeps the password for that address in ~/.pgpass (replacing an older one), the file the
// user's alone. DataError when it cannot be written.
void keepPassword(const QString& address, const QString& password);

}  // namespace datasource
