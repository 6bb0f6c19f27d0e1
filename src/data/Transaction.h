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
