#pragma once
// The single writer of a database file: a lock file beside it ("data.kvd.lock") held
// for as long as the desktop program (or a writing command) has the file open. A lock
// left by a process that died is taken over.
#include <QLockFile>
#include <QString>
#include <memory>

class DatabaseLock {
public:
    explicit DatabaseLock(const QString& databasePath);
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    // A file's lock is beside it; a server database's is this user's on this machine (one
    // program per till: the other tills are other machines, other users).
    static QString lockPath(const QString& databasePath);

    // True when this process now holds the file (or nobody can: no folder to lock in).
    // False when another live process holds it; heldMessage() then names the file.
    bool acquire();
    bool isHeld() const { return held_; }
    // Holds `databasePath` instead (the login's change of the data's source): false, holding
    // what it held, when another program holds the new one (`refusal` says which).
    bool moveTo(const QString& databasePath, QString* refusal);
    // The desktop program's own lock, which the login's change of source moves; none in tools.
    static DatabaseLock* program() { return program_; }
    static void setProgram(DatabaseLock* lock) { program_ = lock; }
    void release();
    QString heldMessage() const;

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    bool held_ = false;
    qint64 otherPid_ = 0;
    QString otherHost_;
    static inline DatabaseLock* program_ = nullptr;
};
