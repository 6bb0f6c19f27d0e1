#include "Choices.h"

#include "UnicodeLike.h"
#include "CatalogueTexts.h"
#include "Tdata.h"

namespace choices {

namespace {
QList<Choice> read(Tdata& data, const QString& sql, const QVariantList& params = {})
{
    QList<Choice> out;
    Query q = data.query(sql, params);
    while (q.next())
        out.append({q.value(0), q.value(1).toString()});
    return out;
}

QStringList names(Tdata& data, const QString& sql)
{
    QStringList out;
    Query q = data.query(sql);
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QList<BankAccount> accounts(Tdata& data, const QString& order)
{
    QList<BankAccount> out;
    Query q = data.query(QStringLiteral("select ID_TKNganHang, SoTK, TenNH, TenCTK from TblTKNganHang order by ") + order);
    while (q.next())
        out.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
    return out;
}
}  // namespace

QList<Choice> paymentMethods(Tdata& data)
{
    return read(data, QStringLiteral("select ID_PTTT, DienGiaiPTTT from TblPT_ThanhToan order by ID_PTTT"));
}

QList<BankAccount> bankAccounts(Tdata& data) { return accounts(data, QStringLiteral("TenNH collate VI")); }
QList<BankAccount> bankAccountsByKey(Tdata& data) { return accounts(data, QStringLiteral("ID_TKNganHang")); }

QString bankName(Tdata& data, int accountId)
{
    return data.scalar(QStringLiteral("select TenNH from TblTKNganHang where ID_TKNganHang = :A"), {accountId}).toString();
}

QString bankNameOfNumber(Tdata& data, const QString& soTK)
{
    return data.scalar(QStringLiteral("select TenNH from TblTKNganHang where SoTK = :TK"), {soTK}).toString();
}

QList<Choice> workingEmployees(Tdata& data)
{
    return read(data, QStringLiteral("select EmployeeID, MaNV || '-' || EmployeeName from TblEmployee\nwhere ConHoatDong = 1\n"
                                     "order by EmployeeName collate VI"));
}

QStringList activeSupplierNames(Tdata& data)
{
    return names(data, QStringLiteral("select SupplierName from TblSupplier\nwhere Active = 1\norder by SupplierName collate VI"));
}

QStringList activeCustomerNames(Tdata& data)
{
    return names(data, QStringLiteral("select CustomerName from TblCustomer\nwhere Active = 1\norder by CustomerName collate VI"));
}

QStringList customerGroupNames(Tdata& data)
{
    return names(data, QStringLiteral("select GroupName from TblCustomerGroup\norder by GroupName collate VI"));
}

QList<Choice> warehouses(Tdata& data) { return read(data, QStringLiteral("select ID_Kho, TenKho from TblDMKho\norder by TenKho collate VI")); }
QList<Choice> warehousesByKey(Tdata& data) { return read(data, QStringLiteral("select ID_Kho, TenKho from TblDMKho\norder by ID_Kho")); }

QList<Choice> categories(Tdata& data) { return read(data, categoryItemsSql()); }

QList<Choice> subCategories(Tdata& data)
{
    return read(data, QStringLiteral("select SubCategoryID, SubCategoryName from TblSubCategory\norder by SubCategoryName collate VI"));
}

QList<Choice> subCategoriesOf(Tdata& data, const QVariant& categoryId)
{
    return read(data, QStringLiteral("select SubCategoryID, SubCategoryName from TblSubCategory\nwhere CategoryID = :D\n"
                                     "order by SubCategoryName collate VI"),
                {categoryId});
}

QList<Choice> products(Tdata& data)
{
    return read(data, QStringLiteral("select ProductID, ProductName from TblProduct\norder by ProductName collate VI"));
}

QList<Choice> productsOfCategory(Tdata& data, const QVariant& categoryId)
{
    return read(data, QStringLiteral("select ProductID, ProductName from TblProduct\nwhere CategoryID = :D\norder by ProductName collate VI"),
                {categoryId});
}

QList<Choice> productsOfSubCategory(Tdata& data, const QVariant& subCategoryId)
{
    return read(data, QStringLiteral("select ProductID, ProductName from TblProduct\nwhere SubCategoryID = :D\norder by ProductName collate VI"),
                {subCategoryId});
}

std::pair<QString, QVariantList> customerList(const QString& group, int active, const QString& search)
{
    QStringList where;
    QVariantList params;
    if (!search.trimmed().isEmpty()) {
        // Any part of the name, letter case and diacritics aside, on the folded names kept beside them.
        where << QStringLiteral("instr(SearchName, :Q) > 0");
        params << searchName(search);
    }
    if (!group.isEmpty()) {
        where << QStringLiteral("CustomerGroup = :G");
        params << group;
    }
    if (active == 1)
        where << QStringLiteral("Active = 1");
    else if (active == 0)
        where << QStringLiteral("Active = 0");
    QString sql = QStringLiteral("select * from TblCustomer");
    if (!where.isEmpty())
        sql += QStringLiteral("\nwhere  ") + where.join(QStringLiteral(" and "));
    return {sql + QStringLiteral("\norder by CustomerName collate VI"), params};
}

std::pair<QString, QVariantList> supplierList(const QString& search)
{
    if (search.trimmed().isEmpty())
        return {QStringLiteral("select * from TblSupplier\nwhere NhaCungCap = 1\norder by SupplierName collate VI"), {}};
    return {QStringLiteral("select * from TblSupplier\nwhere NhaCungCap = 1 and instr(SearchName, :Q) > 0\norder by SupplierName collate VI"),
            {searchName(search)}};
}

QString editorListSql(const QString& table, const QString& key, const QString& orderBy, const QString& column, const QString& searchColumn)
{
    QStringList where;
    if (!column.isEmpty())
        where << QStringLiteral("%1 = :F").arg(column);
    if (!searchColumn.isEmpty())
        where << QStringLiteral("%1 like :Q").arg(searchColumn);
    QString sql = QStringLiteral("select * from ") + table;
    if (!where.isEmpty())
        sql += QStringLiteral("\nwhere ") + where.join(QStringLiteral(" and "));
    return sql + QStringLiteral("\norder by ") + (orderBy.isEmpty() ? key : orderBy);
}

QString categoryItemsSql() { return QStringLiteral("select CategoryID, CategoryName from TblCategory order by CategoryName collate VI"); }
QString categoryNamesSql() { return QStringLiteral("select CategoryName from TblCategory order by CategoryName collate VI"); }
QString genderItemsSql() { return QStringLiteral("select ID_Gioitinh, Gioitinh from TblGioiTinh order by ID_Gioitinh"); }
QString locationItemsSql()
{
    return QStringLiteral("select DiaDiemKDID, TenDiaDiem from TblDiaDiemKD order by TruSoChinh desc, DiaDiemKDID");
}
QString accountKindItemsSql()
{
    return QStringLiteral("select 1, %1 union all select 2, %2")
        .arg(Query::literal(CatalogueTexts::taiKhoanNganHangLoai()), Query::literal(CatalogueTexts::viDienTu()));
}
QString voucherKindNamesSql() { return QStringLiteral("select LoaiThuChi from TblLoaiThuChi order by ID_LoaiThuChi"); }

}  // namespace choices
