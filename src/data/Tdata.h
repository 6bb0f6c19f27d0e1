#pragma once
// The data module: owns the one connection to the business's database file and
// the shared look-ups. Every statement goes through query(),
// which binds :NAME markers by position, so no value is ever pasted into SQL text.
#include "Changes.h"
#include "Query.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <utility>

struct sqlite3;

class Tdata {
public:
    explicit Tdata(QString connectionName = QStringLiteral("kavora"));
    ~Tdata();
    Tdata(const Tdata&) = delete;
    Tdata& operator=(const Tdata&) = delete;

    // Where the logic tells the windows that a table's rows changed.
    Changes& changes() { return changes_; }

    // data/data.kvd beside the executable, or in the user's data folder when the
    // program is installed read-only.
    static QString defaultPath();

    // Opens the file without a word on failure; openError() keeps the reason for the
    // first operation that needs the database. Never creates a missing file. A server's
    // address (postgresql://…) opens its database instead (see openServer).
    bool DataModuleCreate(const QString& path = defaultPath());
    static bool isServerAddress(const QString& path);
    // True when the data is a PostgreSQL server's database.
    bool isServer() const { return server_; }
    // How a transaction begins: SQLite takes the write lock at once; a server's transactions
    // see one snapshot when they only read.
    QString beginWriting() const { return server_ ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"); }
    QString beginReading() const { return server_ ? QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY") : QStringLiteral("BEGIN"); }
    void close();
    bool isOpen() const;
    QString path() const { return path_; }
    QString openError() const { return openError_; }
    // Throws DataError with the reason when the database is not open.
    void requireOpen() const;
    QSqlDatabase db() const;
    // The SQLite handle of the open connection (online backup); none for a server.
    sqlite3* handle() const;

    // Prepares, binds in order of appearance and runs the statement.
    Query query(const QString& sql, const QVariantList& params = {});
    void exec(const QString& sql, const QVariantList& params = {});
    // A statement that begins or ends a transaction or sets the session: run as it is, never
    // prepared (a server cannot prepare one).
    void control(const QString& sql);
    // From now on this connection cannot write, whatever the statements (those of a user).
    // A server's: one read-only transaction, begun with a first statement so that no later
    // one can make it writable; it ends with the connection.
    void readOnly();
    // The name other tills see this connection by (a server's application_name), kept for the
    // connections made after a lost one.
    void setTillName(const QString& name);
    QVariant scalar(const QString& sql, const QVariantList& params = {});

    // The single settings row, reread after every save.
    QSqlRecord settings();
    void reloadSettings();

    std::pair<int, int> ProductidRaCategoryID(int productId);
    int TenKhoRaID_KHO(const QString& tenKho);

    // How long a statement waits for another program's lock before it fails. Long
    // enough for a backup of a large file to finish.
    static constexpr int defaultBusyTimeoutMs = 60000;
    void setBusyTimeout(int ms);
    bool inTransaction() const { return transactionDepth_ > 0; }

    // A file of an older version is upgraded when it is opened (after a copy of it is put
    // in Backup/ beside it); readers that must not write turn this off.
    void setMigrateOnOpen(bool migrate) { migrateOnOpen_ = migrate; }
    // For a program that reads the same pages again and again (the windows: a search with the
    // stock reads thousands of lines' pages on every keystroke): the file's pages are read in
    // place instead of copied by a system call each (a search 20 ms before, 12.5 ms with).
    // Not for a command that reads each page once: it gains nothing, and its memory would
    // count the mapped file. Writes are unchanged.
    void setMappedReads(bool on);
    struct Migration {
        int from = 0, to = 0;   // equal when nothing was done
        QString copy;           // the file as it was
    };
    const Migration& lastMigration() const { return lastMigration_; }

private:
    void migrate(int from);
    bool openServer(const QString& address);
    // The refusal when a server database of an older version cannot be upgraded now; empty
    // once it is.
    QString upgradeServer(const QString& shown, int version);
    // Closes what was opened and keeps the reason for the first operation that needs the data.
    bool refuse(const QString& path, const QString& reason);
    bool server_ = false;
    // The server's connection broke: the next statement outside a transaction connects again.
    bool lost_ = false;
    QString tillName_;
    void reconnectIfLost();
    template <typename F>
    auto noting(F run);

    friend class Transaction;
    friend class ReadTransaction;
    bool migrateOnOpen_ = true;
    bool mappedReads_ = false;
    static QString mmapPragma(bool on);
    Migration lastMigration_;
    int transactionDepth_ = 0;
    QString connectionName_;
    // The open connection's handle, kept: looking it up by name on every statement (a global
    // lock and a lookup) cost a tenth of an import.
    QSqlDatabase db_;
    std::shared_ptr<StatementPool> statements_ = std::make_shared<StatementPool>();
    QString path_;
    QString openError_;
    QSqlRecord settings_;
    bool settingsLoaded_ = false;
    Changes changes_;
};
