#include "TillSales.h"

#include "DeliveryDocument.h"
#include "Query.h"
#include "Tdata.h"
#include "Vouchers.h"

#include <QElapsedTimer>
#include <QList>

namespace {
struct Product {
    int id;
    QString unit;
    double price;
};
struct Customer {
    int id;
    QString name;
};
}  // namespace

TillDay sellAtTill(Tdata& data, int till, int count, const QDate& day)
{
    QList<Product> products;
    Query p = data.query(QStringLiteral("select ProductID, UnitName, RetailPrice from TblProduct where RetailPrice > 0 and coalesce(IDLoaiSP, 0) <> 2 "
                                        "order by ProductID limit 50"));
    while (p.next())
        products.append({p.value(0).toInt(), p.value(1).toString(), p.value(2).toDouble()});
    QList<Customer> customers;
    Query c = data.query(QStringLiteral("select CustomerID, CustomerName from TblCustomer order by CustomerID limit 20"));
    while (c.next())
        customers.append({c.value(0).toInt(), c.value(1).toString()});
    const QString reason = data.scalar(QStringLiteral("select TenThuChi from TblThuChi where ID_ThuChi = 10")).toString();
    TillDay done;
    if (products.isEmpty() || customers.isEmpty())
        return done;
    QElapsedTimer timer;
    timer.start();
    const QString warehouse = data.scalar(QStringLiteral("select TenKho from TblDMKho where ID_Kho = 1")).toString();
    DeliveryDocument sales(data);
    Vouchers receipts(data, Vouchers::Side::Thu);
    for (int i = 0; i < count; ++i) {
        const Customer& who = customers[(till * 7 + i) % customers.size()];
        const int id = sales.create(day);
        for (int k = 0; k < 2; ++k) {
            const Product& what = products[(till * 13 + i * 3 + k * 11) % products.size()];
            const double qty = 1 + (i + k) % 3;
            sales.addProduct(id, what.id, qty, qty, what.price, qty * what.price, what.unit);
            ++done.lines;
        }
        DeliveryHeader h;
        h.customer = who.name;
        h.customerId = who.id;
        h.date = day;
        h.number = sales.header(id).value(QStringLiteral("InvoiceNo")).toString();
        h.khoId = 1;
        h.khoName = warehouse;
        h.reason = QStringLiteral("Bán hàng");
        sales.save(id, h, false);
        ++done.sales;
        VoucherEntry e;
        e.SOCT = receipts.nextNumber(day);
        e.NgayCT = day;
        e.party = who.name;
        e.reason = reason;
        e.amount = QString::number(qlonglong(sales.total(id)));
        receipts.save(0, e);
        ++done.receipts;
    }
    done.milliseconds = timer.elapsed();
    return done;
}
