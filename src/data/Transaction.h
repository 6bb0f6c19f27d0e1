#pragma once
// All-or-nothing scope on the one connection: rolled back unless commit() ran.
// The outermost scope takes the write lock at once (BEGIN IMMEDIATE), so what it checks
// cannot be changed by another writer before it writes; inner scopes are savepoints.
// commit() either reaches the file or throws DataError with everything rolled back.
class Tdata;

class Transaction {
public:
    explicit Transaction(Tdata& data);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    void rollback() noexcept;

    Tdata& data_;
    int level_ = 0;  // 0: the outermost scope of the connection
    bool done_ = false;
};

// A consistent view for computations that only read (the books, the declaration, the
// checks): the outermost scope opens a deferred transaction, so every statement in it sees
// the file as it was at the first read, and ends it with a rollback, so nothing done inside
// can reach the file. Inside another transaction it does nothing.
class ReadTransaction {
public:
    explicit ReadTransaction(Tdata& data);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    Tdata& data_;
    bool outermost_ = false;
};
