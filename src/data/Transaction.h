#pragma once
// All-or-nothing scope on the one connection: rolled back unless commit() ran.
class Tdata;

class Transaction {
public:
    explicit Transaction(Tdata& data);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Tdata& data_;
    bool done_ = false;
};
