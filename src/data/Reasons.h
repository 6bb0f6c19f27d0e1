#pragma once
// Why a file could not be read or written, or the data file could not be used, in the
// user's words: the system's and the libraries' English stays out of our messages (it goes
// to the log for whoever helps the shop).
#include <QString>
#include <system_error>

namespace reasons {
// The file at path cannot be opened to read: missing, a folder, no right to read, or else.
QString reading(const QString& path);
// The file at path cannot be written: its folder missing or read-only, no right, disk full.
// err is the system's error number when known (0: look at the folder).
QString writing(const QString& path, int err = 0);
QString writing(const QString& path, const std::error_code& ec);
// An SQLite result code (primary or extended) in words.
QString database(int sqliteCode);
// Writes the library's own words to the log, once, beside the message shown.
void log(const QString& libraryText);
}  // namespace reasons
