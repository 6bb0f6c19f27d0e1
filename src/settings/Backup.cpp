/*
 * Backs up and restores the program's data. A database file is copied with SQLite's online backup;
 * a server database goes through the server helpers. backupTo and restoreFrom are the entry
 * points. Both pick a target name that no file in the folder has yet, copy with copyTo, and turn
 * every failure into a DataError or Refusal built from the settings texts. restoreFrom checks the
 * chosen file and passes server addresses on to restoreOnServer. For a file it keeps a safety
 * copy, swaps the chosen file in with one rename and reconnects. A finished backup or restore
 * writes its path and time into TblSettings and then rereads the settings.
 */
#include "Backup.h"

#include "Errors.h"
#include "Reasons.h"
#include "DatabaseFile.h"
#include "ServerBackup.h"
#include "Tdata.h"
#include "WholeFile.h"
#include "SettingsTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <sqlite3.h>

namespace {
// Paths in messages are shown with the platform's own separators.
QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// A name in folder that no file has yet: base.bkp, base_2.bkp, ...
QString freeName(const QDir& folder, const QString& base, const QString& extension = QStringLiteral(".bkp"))
{
    // Tries base.bkp first, then base_2.bkp, base_3.bkp and so on, because n starts at 2. The name
    // is only known to be free at the moment of the check, not when the file is later written.
    QString name = base + extension;
    for (int n = 2; QFileInfo::exists(folder.filePath(name)); ++n)
        name = QStringLiteral("%1_%2%3").arg(base).arg(n).arg(extension);
    return folder.filePath(name);
}
}  // namespace

QString Backup::backupName(const QDateTime& at)
{
    // The time part is twelve digits, ddMMyy then a 24-hour HHmmss, joined by an underscore.
    // Callers strip ".bkp" with chopped(4) so that freeName can put a counter before the
    // extension.
    return QStringLiteral("db_bk") + at.toString(QStringLiteral("ddMMyy_HHmmss")) + QStringLiteral(".bkp");
}

void Backup::copyTo(const QString& target, bool checked)
{
    // A server database is dumped straight to target. With checked set, a dump whose archive check
    // reports any problem is deleted and refused as damaged data.
    if (data_.isServer()) {
        server::dump(data_.path(), target);
        if (checked && !server::archiveProblem(target).isEmpty()) {
            QFile::remove(target);
            throw DataError(damagedSource());
        }
        return;
    }
    // The copy is made into the temporary path that wholefile::write passes in. The lambda either
    // returns true once the copy is complete or throws.
    wholefile::write(target, [&](const QString& temp) {
        sqlite3* source = data_.handle();
        sqlite3* dest = nullptr;
        // A new destination database, opened read-write and created if it is absent.
        int rc = sqlite3_open_v2(QFile::encodeName(temp).constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_backup* b = sqlite3_backup_init(dest, "main", source, "main");
            if (!b) {
                rc = sqlite3_errcode(dest);
            } else {
                // A step of -1 copies every page in one call, so the copy is one consistent
                // snapshot of the source.
                rc = sqlite3_backup_step(b, -1);
                // finish must run even after a failed step, to release the backup object. Its code
                // counts only when the step reached SQLITE_DONE, so the first error is the one
                // kept.
                const int finish = sqlite3_backup_finish(b);
                rc = rc == SQLITE_DONE ? finish : rc;
            }
        }
        // The message comes from dest when a handle exists, and otherwise from SQLite's generic
        // text for rc.
        if (rc != SQLITE_OK)
            reasons::log(dest ? QString::fromUtf8(sqlite3_errmsg(dest)) : QString::fromUtf8(sqlite3_errstr(rc)));
        // Closed on every path, failure included. sqlite3_close accepts a null handle.
        sqlite3_close(dest);
        // SQLITE_CANTOPEN is reported as a problem writing target; any other code is reported as a
        // database error.
        if (rc != SQLITE_OK)
            throw DataError(wholefile::cannotWrite(target, rc == SQLITE_CANTOPEN ? reasons::writing(target) : reasons::database(rc)));
        // A copy of damaged data is no backup: say so instead of "Sao lưu xong".
        if (checked && !databaseFileProblem(temp).isEmpty())
            throw DataError(damagedSource());
        return true;
    });
}

QString Backup::backupTo(const QString& folder, const QDateTime& at)
{
    // A blank or all-whitespace folder is refused before the database or the folder is looked at.
    if (folder.trimmed().isEmpty())
        throw Refusal(SettingsTexts::chonThuMucLuuTapTinSaoLuu2());
    data_.requireOpen();
    const QFileInfo dir(folder);
    if (!dir.isDir())
        throw DataError(SettingsTexts::khongSaoLuuDuocThu().arg(shown(folder)));
    if (!dir.isWritable())
        throw DataError(SettingsTexts::khongSaoLuuDuocKhong().arg(shown(folder)));
    // Drops ".bkp" so that freeName can insert "_2" and so on before it.
    const QString base = backupName(at).chopped(4);
    const QString target = freeName(QDir(folder), base);
    try {
        // checked is true here: a damaged source yields no backup at all.
        copyTo(target, true);
    } catch (const DataError& e) {
        // The reason from the copy is appended to the general "no backup" text, which ends in a
        // space.
        throw DataError(SettingsTexts::khongSaoLuuDuoc() + e.text());
    }
    try {
        // Runs only after the file is written. If it fails, the backup stays on disk and the
        // message names it.
        data_.exec(QStringLiteral("update TblSettings set BackupPath = :P, BackupLastestTime = :T"), {folder, at});
        data_.reloadSettings();
    } catch (const DataError& e) {
        throw DataError(SettingsTexts::banSaoLuu()
                            .arg(shown(target), e.text()));
    }
    return target;
}

void Backup::checkBackupFile(const QString& path)
{
    // A missing path and a path that is not a regular file, such as a folder, are both refused
    // before any content check.
    if (!QFileInfo::exists(path))
        throw Refusal(SettingsTexts::tapTinKhong().arg(shown(path)));
    if (!QFileInfo(path).isFile())
        throw Refusal(notOurData());
    // A server's backup is pg_dump's archive; a file's is a database file.
    const QString problem = isServerArchive(path) ? server::archiveProblem(path) : databaseFileProblem(path);
    if (!problem.isEmpty())
        throw Refusal(notOurData() + QStringLiteral(": ") + problem + QStringLiteral("."));
}

QString Backup::safetyFolder() const
{
    // For a server address this is the helper's folder. For a file it is "Backup" beside it: a
    // database at folder/data.db gives folder/Backup.
    if (Tdata::isServerAddress(data_.path()))
        return server::backupFolder();
    return QFileInfo(data_.path()).absoluteDir().filePath(QStringLiteral("Backup"));
}

bool Backup::isServerArchive(const QString& path) { return server::isArchive(path); }

QString Backup::restoreOnServer(const QString& path, const QDateTime& at)
{
    const QString address = data_.path();
    if (!isServerArchive(path))
        throw Refusal(SettingsTexts::banSaoTapTinKhongVaoMayChu());
    // Connects first if needed, since the check for other connected machines and the safety copy
    // both need an open connection.
    if (!data_.isOpen() && !data_.DataModuleCreate(address))
        throw DataError(data_.openError());
    // Everyone out first: a till saving during the restore would lose its sale.
    const QStringList others = server::othersConnected(data_);
    if (!others.isEmpty())
        throw Refusal(SettingsTexts::conMayDangDung().arg(others.join(QStringLiteral(", "))));
    const QString folder = safetyFolder();
    if (!QDir().mkpath(folder))
        throw DataError(SettingsTexts::khongPhucHoiDuocKhongTaoDuocThu().arg(shown(folder)));
    // The safety copy is named like a backup, with the same clash handling.
    const QString safety = freeName(QDir(folder), backupName(at).chopped(4));
    try {
        // checked is false: the current data is kept as a safety copy even if it would fail the
        // archive check.
        copyTo(safety, false);
    } catch (const DataError& e) {
        throw DataError(SettingsTexts::khongPhucHoiDuocKhongTaoDuocBan() + e.text());
    }
    // The connection is closed for the restore and reopened after it, on failure as well as on
    // success.
    data_.close();
    try {
        server::restore(address, path);
    } catch (const DataError& e) {
        // Reconnects to the unchanged address. Its result is ignored so that the restore error is
        // the one reported.
        data_.DataModuleCreate(address);
        throw DataError(SettingsTexts::khongPhucHoiDuoc().arg(e.text()));
    }
    if (!data_.DataModuleCreate(address))
        throw DataError(data_.openError());
    // Recorded in the restored data, after the reconnect.
    recordRestoreAttempt(path, at);
    return safety;
}

QString Backup::restoreFrom(const QString& path, const QDateTime& at)
{
    if (path.trimmed().isEmpty())
        throw Refusal(SettingsTexts::hayChonTap());
    // The file is checked before the server/file split, so both kinds of restore get the same
    // check.
    checkBackupFile(path);
    if (Tdata::isServerAddress(data_.path()))
        return restoreOnServer(path, at);
    if (isServerArchive(path))
        throw Refusal(SettingsTexts::banSaoMayChuKhongVaoTapTin());
    const QString dbPath = data_.path();
    if (dbPath.isEmpty())
        throw DataError(SettingsTexts::khongPhucHoiDuocChua());
    // Restoring the database onto itself is refused. Canonical paths see through links and
    // relative forms. The comparison runs only when dbPath exists, because canonicalFilePath of a
    // missing file is empty.
    if (QFileInfo::exists(dbPath) && QFileInfo(path).canonicalFilePath() == QFileInfo(dbPath).canonicalFilePath())
        throw Refusal(SettingsTexts::tapTinNayChinh());

    // 1. Safety copy of the current data; without it nothing else happens. Data that
    //    cannot be opened (damaged, not ours) is kept byte for byte; a missing file has
    //    nothing to keep.
    QString safety;
    // With no file at dbPath, safety stays empty and the empty string is what is returned.
    if (QFileInfo::exists(dbPath)) {
        const QString folder = safetyFolder();
        if (!QDir().mkpath(folder))
            throw DataError(SettingsTexts::khongPhucHoiDuocKhongTaoDuocThu().arg(shown(folder)));
        // Data that is no sound database is kept as it is, under a name no one takes
        // for a backup to restore.
        auto bytes = [&] {
            // The ".kvd" extension and this prefix keep the raw copy from being taken for a .bkp
            // backup.
            safety = freeName(QDir(folder), QStringLiteral("du-lieu-truoc-phuc-hoi_") + at.toString(QStringLiteral("ddMMyy_HHmmss")),
                              QStringLiteral(".kvd"));
            // A byte-for-byte copy into the temporary path. The result of QFile::copy is the
            // lambda's result.
            wholefile::write(safety, [&](const QString& temp) { return QFile::copy(dbPath, temp); });
        };
        try {
            // A closed database is copied as raw bytes. An open one gets a checked SQLite copy and
            // falls back to raw bytes when that copy throws.
            if (!data_.isOpen()) {
                bytes();
            } else {
                try {
                    // safety is reassigned by the fallback, so the name returned is always the
                    // file actually kept.
                    safety = freeName(QDir(folder), backupName(at).chopped(4));
                    copyTo(safety, true);
                } catch (const DataError&) {
                    bytes();  // pages SQLite cannot read: keep the file as it is
                }
            }
        } catch (const DataError& e) {
            throw DataError(SettingsTexts::khongPhucHoiDuocKhongTaoDuocBan() + e.text());
        }
    }

    // 2. The chosen file beside the database, then one rename over it.
    const QString incoming = dbPath + QStringLiteral(".restore");
    // A .restore file left by an earlier attempt is removed first, because QFile::copy does not
    // overwrite an existing file.
    QFile::remove(incoming);
    if (!QFile::copy(path, incoming)) {
        QFile::remove(incoming);
        throw DataError(SettingsTexts::khongPhucHoiDuocKhongChep().arg(shown(path)));
    }
    // Remembered so that a failed rename reconnects only when the database had been open.
    const bool wasOpen = data_.isOpen();
    data_.close();
    // A journal left by the damaged file must not be applied to the restored one.
    QFile::remove(dbPath + QStringLiteral("-journal"));
    std::error_code ec;
    // The rename replaces dbPath in one step. The error_code overload reports failure through ec
    // instead of throwing.
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(incoming).toStdString()),
                            std::filesystem::path(QFile::encodeName(dbPath).toStdString()), ec);
    if (ec) {
        QFile::remove(incoming);
        if (wasOpen)
            data_.DataModuleCreate(dbPath);
        // The system's own message is logged. The user sees the write reason built from ec.
        reasons::log(QString::fromStdString(ec.message()));
        throw DataError(SettingsTexts::khongPhucHoiDuoc().arg(reasons::writing(dbPath, ec)));
    }
    // 3. Reconnect to the restored data and note the restore in it.
    if (!data_.DataModuleCreate(dbPath))
        throw DataError(data_.openError());
    // Written into the restored database, so the restore appears in the data now in use.
    recordRestoreAttempt(path, at);
    return safety;
}

void Backup::recordRestoreAttempt(const QString& path, const QDateTime& at)
{
    // Goes to whatever database is connected at the time, and the settings are reread right after.
    data_.exec(QStringLiteral("update TblSettings set RestorePath = :P, RestoreLastestTime = :T"), {path, at});
    data_.reloadSettings();
}

void Backup::setBackupFolder(const QString& folder)
{
    // Stores only the folder, leaving the backup time as it was.
    data_.exec(QStringLiteral("update TblSettings set BackupPath = :P"), {folder});
    data_.reloadSettings();
}

void Backup::setRestoreFile(const QString& path)
{
    // Stores only the path, leaving the restore time as it was.
    data_.exec(QStringLiteral("update TblSettings set RestorePath = :P"), {path});
    data_.reloadSettings();
}
