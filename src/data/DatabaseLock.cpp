#include "DatabaseLock.h"
#include "AppPaths.h"
#include "DataTexts.h"
#include "ServerAddress.h"
#include "Tdata.h"

#include <QCryptographicHash>

#include <QDir>
#include <QFileInfo>
#include <utility>

DatabaseLock::DatabaseLock(const QString& databasePath) : path_(databasePath) {}

QString DatabaseLock::lockPath(const QString& databasePath)
{
    if (!Tdata::isServerAddress(databasePath))
        return databasePath + QStringLiteral(".lock");
    const QString folder = paths::userDataDir();
    QDir().mkpath(folder);
    const QByteArray key = QCryptographicHash::hash(server::shown(databasePath).toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QDir(folder).filePath(QStringLiteral("server-%1.lock").arg(QString::fromLatin1(key)));
}

DatabaseLock::~DatabaseLock() { release(); }

bool DatabaseLock::acquire()
{
    if (held_)
        return true;
    lock_ = std::make_unique<QLockFile>(lockPath(path_));
    // Only a dead holder makes a lock stale, never its age: a shop keeps the program open all day.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        held_ = true;
        return true;
    }
    if (lock_->error() != QLockFile::LockFailedError) {
        // No lock file can be made here (missing or read-only folder): no other program
        // can make one either, and the database itself reports what it cannot do.
        lock_.reset();
        return true;
    }
    QString app;
    lock_->getLockInfo(&otherPid_, &otherHost_, &app);
    lock_.reset();
    return false;
}

bool DatabaseLock::moveTo(const QString& databasePath, QString* refusal)
{
    if (lockPath(databasePath) == lockPath(path_))
        return true;
    DatabaseLock next(databasePath);
    if (!next.acquire()) {
        if (refusal)
            *refusal = next.heldMessage();
        return false;
    }
    release();
    path_ = databasePath;
    lock_ = std::move(next.lock_);
    held_ = std::exchange(next.held_, false);
    return true;
}

void DatabaseLock::release()
{
    if (lock_)
        lock_->unlock();
    lock_.reset();
    held_ = false;
}

QString DatabaseLock::heldMessage() const
{
    QString who = otherPid_ > 0 ? DataTexts::tienTrinh().arg(otherPid_) : QString();
    if (!who.isEmpty())
        who += otherHost_.isEmpty() ? QStringLiteral(")") : DataTexts::trenMay().arg(otherHost_);
    if (Tdata::isServerAddress(path_))
        return DataTexts::duLieuMayChuDangDuoc().arg(server::shown(path_), who);
    return DataTexts::tapTinDuLieuDangDuoc().arg(QDir::toNativeSeparators(QFileInfo(path_).absoluteFilePath()), who);
}
