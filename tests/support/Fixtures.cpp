#include "Fixtures.h"

#include "PasswordHash.h"
#include "Tdata.h"

#include <QVariant>

namespace fixture {

void khoaSo(Tdata& data, int quy, int nam, int daKhoa)
{
    data.exec(QStringLiteral("insert into TblKhoaso (Quy, Nam, DaKhoa, NgayKhoa) values (:Q, :N, :D, :K)"),
              {quy, nam, daKhoa < 0 ? QVariant() : QVariant(daKhoa), QDate::currentDate()});
}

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

}  // namespace fixture
