#pragma once
// The statements behind the document lists: documents of a date range, all of them
// or those of one party.
#include <QDate>
#include <QString>
#include <QVariantList>

class Tdata;

struct ListQuery {
    QString sql;
    QVariantList params;
};

namespace lists {
// Receipts from `from` to `to`, both whole days, newest first. Scope "TC" lists all of
// them; any other scope those of the supplier named `supplier` (nothing when no
// supplier has that name).
ListQuery purchases(Tdata& data, const QString& scope, const QString& supplier, const QDate& from, const QDate& to);
// Goods issues (InvoiceType 1 only) from `from` to `to`: scope "KH" those of the
// customer with this id, any other scope all of them.
ListQuery invoices(const QString& scope, int customerId, const QDate& from, const QDate& to);
// The numbered quotations of one customer, newest first.
ListQuery quotesOf(const QString& customer);
}  // namespace lists
