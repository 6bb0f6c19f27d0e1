#include "Transaction.h"

#include "Tdata.h"

// Savepoints nest, so an operation that runs inside a caller's transaction
// still rolls back only its own part.
namespace {
int depth = 0;
QString name(int level) { return QStringLiteral("kv%1").arg(level); }
}  // namespace

Transaction::Transaction(Tdata& data) : data_(data)
{
    data_.exec(QStringLiteral("SAVEPOINT ") + name(depth));
    ++depth;
}

Transaction::~Transaction()
{
    if (done_)
        return;
    --depth;
    try {
        data_.exec(QStringLiteral("ROLLBACK TO ") + name(depth));
        data_.exec(QStringLiteral("RELEASE ") + name(depth));
    } catch (...) {
        // A destructor must not throw; the connection reports its own state next time.
    }
}

void Transaction::commit()
{
    --depth;
    done_ = true;
    data_.exec(QStringLiteral("RELEASE ") + name(depth));
}
