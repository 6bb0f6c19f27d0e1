/*
 * Test helpers that insert minimal rows into the shop database through Tdata and return the new
 * row's ID from lastInsertId, plus row(), which reads one result row back as text. Document
 * numbers such as PONo and SOCT are fixed strings, so rows differ only by the parameters given.
 * Several optional IDs passed as 0, and empty card, account or bank strings, are stored as SQL
 * null.
 */
#include "Fixtures.h"

#include "PasswordHash.h"
#include "Tdata.h"

#include <QDateTime>
#include <QVariant>

namespace fixture {

// Reads only the first result row; when the query returns no row the result is an empty string.
QString row(Tdata& data, const QString& sql, const QString& separator)
{
    Query q = data.query(sql);
    if (!q.next())
        return QString();
    QStringList values;
    for (int i = 0; i < q.record().count(); ++i) {
        const QVariant v = q.value(i);
        // Doubles and floats print in 'g' form with up to 15 significant digits, so 30000.0 prints
        // as 30000. Other types use QVariant's own text, and a null value gives an empty string.
        const bool number = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
        values << (number ? QString::number(v.toDouble(), 'g', 15) : v.toString());
    }
    return values.join(separator);
}

// A negative daKhoa stores DaKhoa as null; the closing date is always today's.
void khoaSo(Tdata& data, int quy, int nam, int daKhoa)
{
    data.exec(QStringLiteral("insert into TblKhoaso (Quy, Nam, DaKhoa, NgayKhoa) values (:Q, :N, :D, :K)"),
              {quy, nam, daKhoa < 0 ? QVariant() : QVariant(daKhoa), QDate::currentDate()});
}

// The code is SP- plus the first three characters of the name, so "Kẹo dừa" becomes SP-Kẹo and two
// names that start alike get the same code. The unit is always Cái.
int product(Tdata& data, const QString& name, int categoryId, int subCategoryId)
{
    return data
        .query(QStringLiteral("insert into TblProduct (ProductCode, ProductName, CategoryID, SubCategoryID, UnitName) "
                              "values (:C, :N, :G, :S, 'Cái')"),
               {QStringLiteral("SP-") + name.left(3), name, categoryId, subCategoryId})
        .lastInsertId()
        .toInt();
}

int warehouse(Tdata& data, const QString& name)
{
    return data.query(QStringLiteral("insert into TblDMKho (TenKho) values (:T)"), {name}).lastInsertId().toInt();
}

int user(Tdata& data, const QString& userName, const QString& password, const QString& right, const QString& card)
{
    return data
        .query(QStringLiteral("insert into TblUser (FullName, UserName, UserPassword, RightName, CardSwipeNumber) "
                              "values (:F, :U, :P, :R, :C)"),
               {QStringLiteral("Nguyễn Văn ") + userName, userName, hashPassword(password), right,
                card.isEmpty() ? QVariant() : QVariant(card)})
        .lastInsertId()
        .toInt();
}

// Writes one header row and one item. A supplierId of 0 is stored as null. The item's Rate is
// value / qty, or 0 when qty is 0; 250000 over 10 gives 25000. The same value fills SubTotal and
// the warehouse value columns.
int purchase(Tdata& data, int supplierId, int khoId, int productId, const QDate& date, double qty, double value)
{
    const int id = data.query(QStringLiteral("insert into TblPurchase (PONo, PurchaseDate, SupplierID, ID_Kho, SubTotal, "
                                             "TongGtNhapKho) values ('NKH-202500001', :D, :S, :K, :V, :V)"),
                              {date, supplierId ? QVariant(supplierId) : QVariant(), khoId, value, value})
                       .lastInsertId()
                       .toInt();
    data.exec(QStringLiteral("insert into TblPurchaseItem (PurchaseID, ProductID, Qty, Qty_NhapKHo, Rate, SubTotal, "
                             "GiaTriNhapKho) values (:P, :I, :Q, :Q, :R, :V, :V)"),
              {id, productId, qty, qty, qty ? value / qty : 0.0, value, value});
    return id;
}

// Mirrors purchase for sales: a customerId of 0 gives a null CustomerID while the customer name is
// still stored.
int delivery(Tdata& data, const QString& customerName, int khoId, int productId, const QDate& date, double qty,
             double value, int customerId)
{
    const int id = data.query(QStringLiteral("insert into TblDelivery (InvoiceNo, InvoiceDate, CustomerName, CustomerID, ID_Kho, "
                                             "SubTotal) values ('XKH-202500001', :D, :C, :I, :K, :V)"),
                              {date, customerName, customerId ? QVariant(customerId) : QVariant(), khoId, value})
                       .lastInsertId()
                       .toInt();
    data.exec(QStringLiteral("insert into TblDeliveryItem (DeliveryID, ProductID, Qty_Invoice, Qty_Kho, Rate, TongGT_XuatKho) "
                             "values (:D, :I, :Q, :Q, :R, :V)"),
              {id, productId, qty, qty, qty ? value / qty : 0.0, value});
    return id;
}

// When receipt is true the row goes to TblThu with partyId as CustomerID; otherwise it goes to
// TblChi with partyId as SupplierID.
int voucher(Tdata& data, bool receipt, const QDateTime& at, double amount, int partyId, int method, const QString& soTK,
            const QString& tenNH)
{
    const QString sql = receipt ? QStringLiteral("insert into TblThu (SOCT, NgayCT, CustomerID, Tien_TT, ID_PTTT, SoTK, TenNH) "
                                                 "values ('THU-202500001', :D, :P, :T, :M, :S, :B)")
                                : QStringLiteral("insert into TblChi (SOCT, NgayCT, SupplierID, Tien_TT, ID_PTTT, SoTK, TenNH) "
                                                 "values ('CHI-202500001', :D, :P, :T, :M, :S, :B)");
    return data.query(sql, {at, partyId, amount, method, soTK.isEmpty() ? QVariant() : QVariant(soTK),
                            tenNH.isEmpty() ? QVariant() : QVariant(tenNH)})
        .lastInsertId()
        .toInt();
}

int quote(Tdata& data, const QString& customerName)
{
    return data.query(QStringLiteral("insert into TblQuote (QuoteNo, CustomerName) values ('EST-202500001', :C)"), {customerName})
        .lastInsertId()
        .toInt();
}

// A bare TblChi row carrying only the date, supplier and amount.
int payment(Tdata& data, int supplierId, double amount, const QDate& date)
{
    return data
        .query(QStringLiteral("insert into TblChi (SOCT, NgayCT, SupplierID, Tien_TT) values ('CHI-202500001', :D, :S, :T)"),
               {date, supplierId, amount})
        .lastInsertId()
        .toInt();
}

// Thang is the first month of the quarter, (quy - 1) * 3 + 1, so quarter 2 gives month 4; a
// productId of 0 is stored as null.
void openingStock(Tdata& data, int khoId, int productId, double qty, double value, int quy, int nam)
{
    data.exec(QStringLiteral("insert into TblTonHangBD (ID_Kho, ProductID, SoluongBD, GiatriBD, Thang, Quy, Nam) "
                             "values (:K, :P, :Q, :V, :M, :Y, :N)"),
              {khoId, productId ? QVariant(productId) : QVariant(), qty, value, (quy - 1) * 3 + 1, quy, nam});
}
}  // namespace fixture
