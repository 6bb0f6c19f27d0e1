#include "DatabaseLock.h"

#include <QDir>
#include <QFileInfo>

DatabaseLock::DatabaseLock(const QString& databasePath) : path_(databasePath) {}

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

void DatabaseLock::release()
{
    if (lock_)
        lock_->unlock();
    lock_.reset();
    held_ = false;
}

QString DatabaseLock::heldMessage() const
{
    QString who = otherPid_ > 0 ? QStringLiteral(" (tiến trình %1").arg(otherPid_) : QString();
    if (!who.isEmpty())
        who += otherHost_.isEmpty() ? QStringLiteral(")") : QStringLiteral(" trên máy %1)").arg(otherHost_);
    return QStringLiteral("Tập tin dữ liệu \"%1\" đang được một chương trình KAVORA HKD khác sử dụng%2. "
                          "Hãy đóng chương trình đó rồi thử lại; chỉ một chương trình được ghi vào dữ liệu này.")
        .arg(QDir::toNativeSeparators(QFileInfo(path_).absoluteFilePath()), who);
}
