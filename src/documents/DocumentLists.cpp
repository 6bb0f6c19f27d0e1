#include "DocumentLists.h"
#include "Rules.h"

#include "Tdata.h"

namespace {
// Stored dates carry a time; a bare "yyyy-MM-dd" bound on the first day keeps dates
// written without one as well.
QVariantList range(const QDate& from, const QDate& to)
{
    return {from.toString(QStringLiteral("yyyy-MM-dd")), to.toString(QStringLiteral("yyyy-MM-dd 23:59:59"))};
}
}  // namespace

namespace lists {
ListQuery purchases(Tdata& data, const QString& scope, const QString& supplier, const QDate& from, const QDate& to)
{
    if (scope == QLatin1String("TC"))
        return {QStringLiteral("select * from TblPurchase\nwhere PurchaseDate between :D1 and :D2\norder by PurchaseDate DESC"), range(from, to)};
    const QVariant id = data.scalar(QStringLiteral("select SupplierID from TblSupplier\nwhere SupplierName = :C"), {supplier});
    QVariantList params = range(from, to);
    params << (id.isNull() ? QVariant(-1) : id);  // no such supplier: an empty list
    return {QStringLiteral("select * from TblPurchase\nwhere (PurchaseDate between :D1 and :D2) and (SupplierID = :C)\norder by PurchaseDate DESC"),
            params};
}

ListQuery invoices(const QString& scope, int customerId, const QDate& from, const QDate& to)
{
    if (scope == QLatin1String("KH"))
        return {QStringLiteral("select * from TblDelivery\nwhere (InvoiceDate between :D1 and :D2) and (CustomerID = :C) and (InvoiceType = :S)\n"
                               "order by InvoiceDate DESC"),
                range(from, to) << customerId << rules::saleInvoice};
    return {QStringLiteral("select * from TblDelivery\nwhere (InvoiceDate between :D1 and :D2) and  (InvoiceType = :S)\norder by InvoiceDate DESC"),
            range(from, to) << rules::saleInvoice};
}
ListQuery quotesOf(const QString& customer)
{
    return {QStringLiteral("select * from TblQuote\nwhere CustomerName = :C and (QuoteNo is not Null)\norder by QuoteDate DESC"), {customer}};
}

}  // namespace lists
