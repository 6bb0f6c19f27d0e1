#pragma once

#include "SettingsTexts.h"
// Backup and restore of the whole database file. A backup is a consistent copy
// made while the program stays connected; a restore checks the chosen file, keeps a
// safety copy of the current data, then swaps the file in and reconnects.
#include <QDateTime>
#include <QString>

class Tdata;

class Backup {
public:
    static QString notOurData() { return SettingsTexts::tapTinNayKhong(); }
    static QString damagedSource()
    {
        return SettingsTexts::duLieuDang();
    }

    explicit Backup(Tdata& data) : data_(data) {}

    // "db_bk" + ddMMyy_hhmmss + ".bkp".
    static QString backupName(const QDateTime& at);
    // Writes a backup into folder and records the time; returns the file written.
    // Never overwrites: a second backup in the same second gets "_2", "_3"...
    QString backupTo(const QString& folder, const QDateTime& at = QDateTime::currentDateTime());
    // Throws Refusal (notOurData() and what differs) unless path is an intact database of
    // this program: its tables, columns, views and triggers exactly the program's own.
    static void checkBackupFile(const QString& path);
    // Restores path over the database (open, damaged or missing); returns the safety copy
    // made first (empty when there was no file to keep).
    QString restoreFrom(const QString& path, const QDateTime& at = QDateTime::currentDateTime());
    // The restore path and time kept in the settings, whether or not the restore ran.
    void recordRestoreAttempt(const QString& path, const QDateTime& at = QDateTime::currentDateTime());
    void setBackupFolder(const QString& folder);
    void setRestoreFile(const QString& path);
    // data/Backup beside the database.
    QString safetyFolder() const;

    // A backup of a server database (pg_dump's archive), not of a file.
    static bool isServerArchive(const QString& path);

private:
    QString restoreOnServer(const QString& path, const QDateTime& at);
    // Online copy of the open database into a new file, written whole; `checked`: a copy
    // that fails the integrity check is refused as damagedSource().
    void copyTo(const QString& target, bool checked);
    Tdata& data_;
};
