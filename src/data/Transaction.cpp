#include "Transaction.h"

#include "DataTexts.h"
#include "Errors.h"
#include "Tdata.h"

namespace {
QString savepoint(int level) { return QStringLiteral("kv%1").arg(level); }
}  // namespace

Transaction::Transaction(Tdata& data) : data_(data)
{
    level_ = data_.transactionDepth_;
    data_.control(level_ == 0 ? data_.beginWriting() : QStringLiteral("SAVEPOINT ") + savepoint(level_));
    ++data_.transactionDepth_;
    data_.changes().open();
}

Transaction::~Transaction()
{
    if (!done_)
        rollback();
}

void Transaction::rollback() noexcept
{
    done_ = true;
    data_.transactionDepth_ = level_;
    data_.changes().drop();
    try {
        if (level_ == 0) {
            data_.control(QStringLiteral("ROLLBACK"));
        } else {
            data_.control(QStringLiteral("ROLLBACK TO ") + savepoint(level_));
            data_.control(QStringLiteral("RELEASE ") + savepoint(level_));
        }
    } catch (...) {
        // Nothing more can be done here; SQLite ends a transaction it could not keep.
    }
}

void Transaction::commit()
{
    try {
        data_.control(level_ == 0 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + savepoint(level_));
    } catch (const DataError& e) {
        // A failed COMMIT leaves the transaction open: end it, or every later save
        // would nest inside it and be lost with it.
        rollback();
        throw DataError(DataTexts::khongGhiDuocDu().arg(e.text()));
    }
    done_ = true;
    data_.transactionDepth_ = level_;
    data_.changes().keep();  // announced now only when this was the outermost scope
}

ReadTransaction::ReadTransaction(Tdata& data) : data_(data)
{
    if (data_.transactionDepth_ > 0)
        return;
    data_.control(data_.beginReading());
    data_.transactionDepth_ = 1;
    data_.changes().open();
    outermost_ = true;
}

ReadTransaction::~ReadTransaction()
{
    if (!outermost_)
        return;
    data_.transactionDepth_ = 0;
    data_.changes().drop();
    try {
        data_.control(QStringLiteral("ROLLBACK"));
    } catch (...) {
        // A reader has nothing to lose; SQLite ends the transaction with the connection.
    }
}
