#include "Backup.h"

#include "Errors.h"
#include "Tdata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <sqlite3.h>

namespace {
QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// A name in folder that no file has yet: base.bkp, base_2.bkp, ...
QString freeName(const QDir& folder, const QString& base)
{
    QString name = base + QStringLiteral(".bkp");
    for (int n = 2; QFileInfo::exists(folder.filePath(name)); ++n)
        name = QStringLiteral("%1_%2.bkp").arg(base).arg(n);
    return folder.filePath(name);
}
}  // namespace

QString Backup::backupName(const QDateTime& at)
{
    return QStringLiteral("db_bk") + at.toString(QStringLiteral("ddMMyy_HHmmss")) + QStringLiteral(".bkp");
}

void Backup::copyTo(const QString& target)
{
    sqlite3* source = data_.handle();
    sqlite3* dest = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(target).constData(), &dest,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    QString reason;
    if (rc == SQLITE_OK) {
        sqlite3_backup* b = sqlite3_backup_init(dest, "main", source, "main");
        if (!b) {
            rc = sqlite3_errcode(dest);
        } else {
            rc = sqlite3_backup_step(b, -1);
            const int finish = sqlite3_backup_finish(b);
            rc = rc == SQLITE_DONE ? finish : rc;
        }
    }
    if (rc != SQLITE_OK)
        reason = dest ? QString::fromUtf8(sqlite3_errmsg(dest)) : QString::fromUtf8(sqlite3_errstr(rc));
    sqlite3_close(dest);
    if (rc != SQLITE_OK) {
        QFile::remove(target);
        throw DataError(QStringLiteral("Không ghi được tập tin \"%1\": %2").arg(shown(target), reason));
    }
}

QString Backup::backupTo(const QString& folder, const QDateTime& at)
{
    if (folder.trimmed().isEmpty())
        throw Refusal(QStringLiteral("Chọn thư mục lưu tập tin sao lưu !"));
    data_.requireOpen();
    const QFileInfo dir(folder);
    if (!dir.isDir())
        throw DataError(QStringLiteral("Không sao lưu được: thư mục \"%1\" không có.").arg(shown(folder)));
    if (!dir.isWritable())
        throw DataError(QStringLiteral("Không sao lưu được: không có quyền ghi vào thư mục \"%1\".").arg(shown(folder)));
    const QString base = backupName(at).chopped(4);
    const QString target = freeName(QDir(folder), base);
    try {
        copyTo(target);
    } catch (const DataError& e) {
        throw DataError(QStringLiteral("Không sao lưu được. ") + e.text());
    }
    data_.exec(QStringLiteral("update TblSettings set BackupPath = :P, BackupLastestTime = :T"), {folder, at});
    data_.reloadSettings();
    return target;
}

void Backup::checkBackupFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        throw Refusal(QStringLiteral("Tập tin \"%1\" không tồn tại. Hãy chọn lại tập tin sao lưu.").arg(shown(path)));
    if (!QFileInfo(path).isFile())
        throw Refusal(notOurData());
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    auto single = [&](const char* sql) {
        QString out;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return out;
    };
    ok = ok && single("PRAGMA integrity_check") == QLatin1String("ok");
    ok = ok && single("select count(*) from sqlite_master where type = 'table' and name in "
                      "('TblSettings', 'TblUser', 'TblKhoaso', 'TblPurchase', 'TblThu')") == QLatin1String("5");
    sqlite3_close(db);
    if (!ok)
        throw Refusal(notOurData());
}

QString Backup::safetyFolder() const { return QFileInfo(data_.path()).absoluteDir().filePath(QStringLiteral("Backup")); }

QString Backup::restoreFrom(const QString& path, const QDateTime& at)
{
    if (path.trimmed().isEmpty())
        throw Refusal(QStringLiteral("Hãy chọn tập tin sao lưu cần phục hồi !"));
    checkBackupFile(path);
    data_.requireOpen();
    const QString dbPath = data_.path();
    if (QFileInfo(path).canonicalFilePath() == QFileInfo(dbPath).canonicalFilePath())
        throw Refusal(QStringLiteral("Tập tin này chính là dữ liệu đang dùng; hãy chọn một tập tin sao lưu."));

    // 1. Safety copy of the current data; without it nothing else happens.
    const QString folder = safetyFolder();
    if (!QDir().mkpath(folder))
        throw DataError(QStringLiteral("Không phục hồi được: không tạo được thư mục \"%1\".").arg(shown(folder)));
    const QString safety = freeName(QDir(folder), backupName(at).chopped(4));
    try {
        copyTo(safety);
    } catch (const DataError& e) {
        throw DataError(QStringLiteral("Không phục hồi được: không tạo được bản lưu an toàn. ") + e.text());
    }

    // 2. The chosen file beside the database, then one rename over it.
    const QString incoming = dbPath + QStringLiteral(".restore");
    QFile::remove(incoming);
    if (!QFile::copy(path, incoming))
        throw DataError(QStringLiteral("Không phục hồi được: không chép được \"%1\".").arg(shown(path)));
    data_.close();
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(incoming).toStdString()),
                            std::filesystem::path(QFile::encodeName(dbPath).toStdString()), ec);
    if (ec) {
        QFile::remove(incoming);
        data_.DataModuleCreate(dbPath);
        throw DataError(QStringLiteral("Không phục hồi được: %1").arg(QString::fromStdString(ec.message())));
    }
    // 3. Reconnect to the restored data and note the restore in it.
    if (!data_.DataModuleCreate(dbPath))
        throw DataError(data_.openError());
    recordRestoreAttempt(path, at);
    return safety;
}

void Backup::recordRestoreAttempt(const QString& path, const QDateTime& at)
{
    data_.exec(QStringLiteral("update TblSettings set RestorePath = :P, RestoreLastestTime = :T"), {path, at});
    data_.reloadSettings();
}

void Backup::setBackupFolder(const QString& folder)
{
    data_.exec(QStringLiteral("update TblSettings set BackupPath = :P"), {folder});
    data_.reloadSettings();
}

void Backup::setRestoreFile(const QString& path)
{
    data_.exec(QStringLiteral("update TblSettings set RestorePath = :P"), {path});
    data_.reloadSettings();
}
