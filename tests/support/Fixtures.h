#pragma once
// Builders for the rows tests need, written once for every test program.
#include <QDate>
#include <QDateTime>
#include <QString>

class Tdata;

namespace fixture {
// A TblKhoaso row; daKhoa < 0 leaves DaKhoa empty.
// The first row of a statement, its values joined by '/', a whole number written without
// decimals (the engines print a REAL's text differently: "5.0" or "5").
QString row(Tdata& data, const QString& sql, const QString& separator = QStringLiteral("/"));
void khoaSo(Tdata& data, int quy, int nam, int daKhoa = 1);
int product(Tdata& data, const QString& name, int categoryId = 0, int subCategoryId = 0);
int warehouse(Tdata& data, const QString& name);
int user(Tdata& data, const QString& userName, const QString& password, const QString& right = QStringLiteral("User"),
         const QString& card = {});
// Documents and vouchers reduced to the columns the rules look at.
int purchase(Tdata& data, int supplierId, int khoId, int productId, const QDate& date = QDate(2025, 1, 15), double qty = 1,
             double value = 1000);
int delivery(Tdata& data, const QString& customerName, int khoId, int productId, const QDate& date = QDate(2025, 1, 20),
             double qty = 1, double value = 1000, int customerId = 0);
// A receipt (TblThu) or payment (TblChi) voucher; method 2 with an account is a bank voucher.
int voucher(Tdata& data, bool receipt, const QDateTime& at, double amount, int partyId = 0, int method = 1,
            const QString& soTK = {}, const QString& tenNH = {});
int quote(Tdata& data, const QString& customerName);
int payment(Tdata& data, int supplierId, double amount = 100000, const QDate& date = QDate(2025, 1, 25));
void openingStock(Tdata& data, int khoId, int productId, double qty = 1, double value = 1000, int quy = 1, int nam = 2025);
}  // namespace fixture
