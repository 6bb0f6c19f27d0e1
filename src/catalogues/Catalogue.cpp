/*
 * Catalogue edits one table described by a CatalogueTable and builds its list and row queries. Its
 * save and remove run their hooks, checks and writes inside one Transaction, commit, and only then
 * notify data_.changes() of the table. A save lets beforeSave adjust or refuse the values, checks
 * tax codes and the name, and checks each column against the table's columns (read once by
 * loadColumns). It then inserts or updates, and on a rename rewrites every follower's copy of the
 * old name. The catalogues namespace builds each program catalogue, wiring these hooks with
 * refusals for rows that other tables still refer to.
 */
#include "Catalogue.h"

#include <QRegularExpression>

#include "CatalogueTexts.h"
#include "CommonTexts.h"
#include "Errors.h"
#include "TaxCode.h"
#include "Tdata.h"
#include "Transaction.h"
#include "UnicodeLike.h"

Catalogue::Catalogue(Tdata& data, CatalogueTable table) : data_(data), table_(std::move(table)) {}

// When orderBy is empty the list falls back to key order; orderBy is pasted in as is, so it may
// carry a collation such as "collate VI".
QString Catalogue::listSql() const
{
    return QStringLiteral("select * from %1 order by %2").arg(table_.table, table_.orderBy.isEmpty() ? table_.key : table_.orderBy);
}

// Returns an empty QSqlRecord, with no fields, when no row has this key.
QSqlRecord Catalogue::record(int id)
{
    Query q = data_.query(QStringLiteral("select * from %1 where %2 = :ID").arg(table_.table, table_.key), {id});
    return q.next() ? q.record() : QSqlRecord();
}

bool Catalogue::nameTaken(const QString& name, int exceptId)
{
    // The schema folds only Latin letters; compare Vietnamese letters here. The folded name
    // (indexed where the table keeps it) or else the accent-blind like narrows the rows, the
    // exact comparison decides.
    loadColumns();
    // With a SearchName column only rows whose folded name equals searchName(name) are fetched.
    // The condition on the key keeps the edited row from matching itself.
    if (columns_.contains(QStringLiteral("SearchName"))) {
        Query q = data_.query(QStringLiteral("select %1 from %2 where SearchName = :S and %3 <> :ID").arg(table_.nameColumn, table_.table, table_.key),
                              {searchName(name), exceptId});
        while (q.next())
            if (q.value(0).toString().trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
    // The backslash is escaped first so the escapes added for % and _ are not doubled; "50%"
    // becomes "50\%" and so no longer matches "500".
    QString pattern = name.trimmed();
    pattern.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
    Query q = data_.query(QStringLiteral("select %1 from %2 where %1 like :N escape '\\' and %3 <> :ID")
                              .arg(table_.nameColumn, table_.table, table_.key),
                          {pattern, exceptId});
    // Both sides are trimmed before the case-blind comparison, so " Kho A" and "kho a" count as
    // the same name.
    while (q.next())
        if (q.value(0).toString().trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

int Catalogue::save(int id, QVariantMap values)
{
    // The checks and the write in one write transaction: another writer cannot slip a
    // duplicate in between.
    Transaction t(data_);
    // A Refusal thrown by the hook stops the save before any insert, update, commit or
    // notification of this method.
    if (beforeSave)
        beforeSave(id, values);
    // A tax code, wherever a catalogue keeps one, is one the authority issues.
    taxcode::refuseWrong([&](const QString& c) { return values.value(c); }, {"MST", "TaxCode", "MaSoThue"});
    // The name is stored trimmed, so "  Kho A " is saved and checked as "Kho A". A blank name is
    // refused only when the table gives an emptyNameMessage, and it is never checked for
    // duplicates.
    if (!table_.nameColumn.isEmpty() && values.contains(table_.nameColumn)) {
        const QString name = values.value(table_.nameColumn).toString().trimmed();
        values[table_.nameColumn] = name;
        if (name.isEmpty() && !table_.emptyNameMessage.isEmpty())
            throw Refusal(table_.emptyNameMessage);
        if (!name.isEmpty() && nameTaken(name, id))
            throw Refusal(table_.duplicateMessage);
    }
    loadColumns();
    QStringList names;
    QVariantList params;
    // A QVariantMap iterates in key order, and names and params are filled in the same pass, so
    // they stay aligned. Any key that is not a column, or that is the key column, throws DataError
    // before the insert or update, so a save never rewrites the key.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // Column names come from the windows' own field lists, checked against the table.
        if (!columns_.contains(it.key()) || it.key() == table_.key)
            throw DataError(CatalogueTexts::bangKhongCo().arg(table_.table, it.key()));
        names << it.key();
        params << it.value();
    }
    if (id == 0) {
        // Every marker is the same :V, so binding follows the order of params rather than the
        // marker names.
        QStringList markers;
        for (int i = 0; i < names.size(); ++i)
            markers << QStringLiteral(":V");
        // With an empty map the row is inserted with the table's defaults.
        const QString sql = names.isEmpty()
                                ? QStringLiteral("insert into %1 default values").arg(table_.table)
                                : QStringLiteral("insert into %1 (%2) values (%3)")
                                      .arg(table_.table, names.join(QStringLiteral(", ")), markers.join(QStringLiteral(", ")));
        // The new key comes from the insert's lastInsertId. Notify runs only after commit, so a
        // save that throws notifies nobody.
        const int newId = data_.query(sql, params).lastInsertId().toInt();
        t.commit();
        data_.changes().notify(table_.table);
        return newId;
    }
    // The name as it was, for the rows that follow a rename.
    const QString oldName = !followers.isEmpty() && values.contains(table_.nameColumn)
                                ? data_.scalar(QStringLiteral("select %1 from %2 where %3 = :ID").arg(table_.nameColumn, table_.table, table_.key), {id})
                                      .toString()
                                : QString();
    // With no columns to set, nothing is written, but commit and the notification still happen.
    if (!names.isEmpty()) {
        QStringList sets;
        for (const QString& n : names)
            sets << n + QStringLiteral(" = :V");
        // The key goes last because :ID is the final marker, after the :V of each set.
        params << id;
        data_.exec(QStringLiteral("update %1 set %2 where %3 = :ID").arg(table_.table, sets.join(QStringLiteral(", ")), table_.key),
                   params);
    }
    const QString newName = values.value(table_.nameColumn).toString();
    // Renaming unit "Hop" to "Hộp", for example, runs "update TblProduct set UnitName = :N where
    // UnitName = :O" with N = "Hộp" and O = "Hop". A row whose stored name was empty never
    // triggers this rewrite.
    if (!oldName.isEmpty() && newName != oldName)
        for (const Follower& f : followers) {
            // With an idColumn the clause becomes "CategoryID = :ID or CategoryName = :O", so rows
            // linked by key follow, and so do rows without the key but with the old name. The
            // parameters go N, ID, O in the order their markers appear.
            const QString byId = f.idColumn ? QStringLiteral("%1 = :ID or ").arg(QLatin1String(f.idColumn)) : QString();
            QVariantList p{newName};
            if (f.idColumn)
                p << id;
            p << oldName;
            data_.exec(QStringLiteral("update %1 set %2 = :N where %3%2 = :O").arg(QLatin1String(f.table), QLatin1String(f.column), byId), p);
        }
    t.commit();
    data_.changes().notify(table_.table);
    return id;
}

void Catalogue::loadColumns()
{
    // The table's columns are read on first use: windows build their catalogues before
    // the database may be open.
    if (!columns_.isEmpty())
        return;
    // The names are cached in columns_ for the object's life. When the query returns nothing,
    // columns_ stays empty, it is read again on the next call, and every value in a save throws
    // DataError.
    Query q = data_.query(QStringLiteral("select name from pragma_table_info(:T)"), {table_.table});
    while (q.next())
        columns_ << q.value(0).toString();
}

// Order matters: beforeDelete refuses before any dependant is deleted. Dependants go before the
// row, so hooks that look up the row's name (the customer group's discount rows) still find it.
void Catalogue::remove(int id)
{
    Transaction t(data_);
    if (beforeDelete)
        beforeDelete(id);
    if (deleteDependants)
        deleteDependants(id);
    data_.exec(QStringLiteral("delete from %1 where %2 = :ID").arg(table_.table, table_.key), {id});
    t.commit();
    data_.changes().notify(table_.table);
}

namespace catalogues {

namespace {
// True when the query yields at least one row; only the first row is fetched.
bool anyRow(Tdata& data, const QString& sql, const QVariantList& params)
{
    return data.query(sql, params).next();
}

// A row that others point to is not deleted: the books would lose what it names.
struct Use {
    const char* sql;   // "select 1 from … where … = :ID"
    QString (*what)();  // CatalogueTexts::phieuThu, for the message
};
// Uses are tried in the given order and the first one with a row gives the message. For example, a
// customer with deliveries is refused with the delivery text even when it also has receipts.
void refuseInUse(Tdata& data, int id, const QString& name, std::initializer_list<Use> uses)
{
    for (const Use& u : uses)
        if (anyRow(data, QString::fromUtf8(u.sql), {id}))
            throw Refusal(CatalogueTexts::khongXoaDuoc()
                              .arg(name, u.what()));
}
// Reads one column of one row for a message; a missing row gives an empty string.
QString nameOf(Tdata& data, const char* table, const char* key, const char* column, int id)
{
    return data.scalar(QStringLiteral("select %1 from %2 where %3 = :ID").arg(QLatin1String(column), QLatin1String(table), QLatin1String(key)),
                       {id})
        .toString();
}
}  // namespace

// Deleting a group is refused while products are in it; otherwise its subgroups are deleted with
// it. A rename is copied into subgroups and products found by CategoryID or by the old name.
Catalogue categories(Tdata& data)
{
    Catalogue c(data, {QStringLiteral("TblCategory"), QStringLiteral("CategoryID"), QStringLiteral("CategoryName"),
                       CatalogueTexts::tenNhomNay(), CatalogueTexts::hayNhapTenNhomHang(),
                       QStringLiteral("CategoryName collate VI")});
    c.beforeDelete = [&data](int id) {
        refuseInUse(data, id, nameOf(data, "TblCategory", "CategoryID", "CategoryName", id),
                    {{"select 1 from TblProduct where CategoryID = :ID", &CatalogueTexts::hangHoaThuocNhom}});
    };
    // Its subgroups go with the group.
    c.deleteDependants = [&data](int id) {
        data.exec(QStringLiteral("delete from TblSubcategory\nwhere CategoryID = :C"), {id});
    };
    c.followers = {{"TblSubCategory", "CategoryName", "CategoryID"}, {"TblProduct", "CategoryName", "CategoryID"}};
    return c;
}

Catalogue subCategories(Tdata& data)
{
    Catalogue c(data, {QStringLiteral("TblSubCategory"), QStringLiteral("SubCategoryID"), QStringLiteral("SubCategoryName"),
                       CatalogueTexts::tenNhomHangNay(), CatalogueTexts::hayNhapTenNhomHangCap(),
                       QStringLiteral("SubCategoryName collate VI")});
    // Each save copies the parent's current name from TblCategory into CategoryName. A missing or
    // unknown CategoryID is refused with the choose-a-group message.
    c.beforeSave = [&data](int, QVariantMap& v) {
        Query q = data.query(QStringLiteral("select CategoryName from TblCategory where CategoryID = :C"),
                             {v.value(QStringLiteral("CategoryID"))});
        if (!q.next())
            throw Refusal(CatalogueTexts::hayChonNhom());
        v[QStringLiteral("CategoryName")] = q.value(0);
    };
    c.beforeDelete = [&data](int id) {
        refuseInUse(data, id, nameOf(data, "TblSubCategory", "SubCategoryID", "SubCategoryName", id),
                    {{"select 1 from TblProduct where SubCategoryID = :ID", &CatalogueTexts::hangHoaThuocNhom}});
    };
    c.followers = {{"TblProduct", "SubCategoryName", "SubCategoryID"}};
    return c;
}

Catalogue units(Tdata& data)
{
    Catalogue c(data, {QStringLiteral("TblUnit"), QStringLiteral("UnitID"), QStringLiteral("UnitName"),
                       CatalogueTexts::donViTinh(), CatalogueTexts::hayNhapTenDon(),
                       QStringLiteral("UnitName collate VI")});
    // Products keep the unit by name only, so the in-use check looks it up through the unit's
    // current name. For the same reason the rename follows by the old name alone, with no
    // idColumn.
    c.beforeDelete = [&data](int id) {
        refuseInUse(data, id, nameOf(data, "TblUnit", "UnitID", "UnitName", id),
                    {{"select 1 from TblProduct where UnitName = (select UnitName from TblUnit where UnitID = :ID)",
                      &CatalogueTexts::hangHoaTinhTheoDonVi}});
    };
    c.followers = {{"TblProduct", "UnitName", nullptr}};
    return c;
}

Catalogue customerGroups(Tdata& data)
{
    Catalogue c(data, {QStringLiteral("TblCustomerGroup"), QStringLiteral("GroupID"), QStringLiteral("GroupName"),
                       CatalogueTexts::tenNhomNay(), CatalogueTexts::hayNhapTenNhomKhach(),
                       QStringLiteral("GroupName collate VI")});
    c.beforeDelete = [&data](int id) {
        refuseInUse(data, id, nameOf(data, "TblCustomerGroup", "GroupID", "GroupName", id),
                    {{"select 1 from TblCustomer where CustomerGroup = (select GroupName from TblCustomerGroup where GroupID = :ID)",
                      &CatalogueTexts::khachHangThuocNhom}});
    };
    // Its discount rows go with it.
    c.deleteDependants = [&data](int id) {
        // The discount rows are found through the group's name, which the row still holds because
        // dependants are deleted before the group itself.
        data.exec(QStringLiteral("delete from TblDiscountList\nwhere GroupName = (select GroupName from TblCustomerGroup "
                                 "where GroupID = :G)"),
                  {id});
    };
    c.followers = {{"TblCustomer", "CustomerGroup", nullptr}, {"TblDiscountList", "GroupName", nullptr}};
    return c;
}

Catalogue customers(Tdata& data)
{
    Catalogue c(data, {QStringLiteral("TblCustomer"), QStringLiteral("CustomerID"), QStringLiteral("CustomerName"),
                       CatalogueTexts::thongTinKhach(),
                       CatalogueTexts::hayNhapTenKhach(), QStringLiteral("CustomerName collate VI")});
    // Quotes and deliveries that name the customer by text are refused first, with their own
    // messages. Receipts count only when NhanVienCty is 0 or null, so a receipt from an employee
    // whose EmployeeID-side key is the same does not block the delete.
    c.beforeDelete = [&data](int id) {
        const QVariant name = data.scalar(QStringLiteral("select CustomerName from TblCustomer where CustomerID = :ID"), {id});
        if (anyRow(data, QStringLiteral("select 1 from TblQuote where CustomerName = :N"), {name}))
            throw Refusal(CatalogueTexts::existCustomerInQuote());
        if (anyRow(data, QStringLiteral("select 1 from TblDelivery where CustomerName = :N"), {name}))
            throw Refusal(CatalogueTexts::existCustomerInDelivery());
        // What the customer owes is not dropped with its name.
        refuseInUse(data, id, name.toString(),
                    {{"select 1 from TblDelivery where CustomerID = :ID", &CommonTexts::phieuXuat},
                     {"select 1 from TblThu where CustomerID = :ID and coalesce(NhanVienCty, 0) = 0", &CatalogueTexts::phieuThu},
                     {"select 1 from TblNoBD where CustomerID = :ID", &CatalogueTexts::soDuNoDauKy}});
    };
    c.followers = {{"TblCustomerShip", "CustomerName", "CustomerID"}};
    return c;
}

Catalogue suppliers(Tdata& data)
{
    Catalogue c(data, {QStringLiteral("TblSupplier"), QStringLiteral("SupplierID"), QStringLiteral("SupplierName"),
                       CatalogueTexts::thongTinNha(),
                       CatalogueTexts::hayNhapTenCa(), QStringLiteral("SupplierName collate VI")});
    // Only a new row gets NhaCungCap = 1; an edit leaves the flag as stored.
    c.beforeSave = [](int id, QVariantMap& v) {
        if (id == 0)
            v[QStringLiteral("NhaCungCap")] = 1;  // the list shows suppliers only
    };
    c.beforeDelete = [&data](int id) {
        // Any purchase or payment for the supplier refuses with one shared message before the
        // opening debts are checked.
        if (anyRow(data, QStringLiteral("select * from TblPurchase\nwhere SupplierID = :S"), {id}) ||
            anyRow(data, QStringLiteral("select * from TblChi\nwhere SupplierID = :S"), {id}))
            throw Refusal(CatalogueTexts::tonTaiDon());
        refuseInUse(data, id, nameOf(data, "TblSupplier", "SupplierID", "SupplierName", id),
                    {{"select 1 from TblNoNccBD where SupplierID = :ID", &CatalogueTexts::soDuNoDauKy}});
    };
    return c;
}

Catalogue employees(Tdata& data)
{
    // Without a name column, employees get no blank-name or duplicate check.
    Catalogue c(data, {QStringLiteral("TblEmployee"), QStringLiteral("EmployeeID"), QString(), QString(), QString(),
                       QStringLiteral("EmployeeName collate VI")});
    c.beforeDelete = [&data](int id) {
        // Here receipts and payments count only with NhanVienCty = 1, the employee side of those
        // vouchers.
        refuseInUse(data, id, nameOf(data, "TblEmployee", "EmployeeID", "EmployeeName", id),
                    {{"select 1 from TblThu where EmployeeID = :ID and NhanVienCty = 1", &CatalogueTexts::phieuThu},
                     {"select 1 from TblChi where EmployeeID = :ID and NhanVienCty = 1", &CatalogueTexts::phieuChi},
                     {"select 1 from TblTienLuongThang where EmployeeID = :ID", &CatalogueTexts::bangLuong}});
    };
    return c;
}

Catalogue warehouses(Tdata& data)
{
    // Names are unique whatever the letter case ("Kho Đông" and "kho đông" are one warehouse).
    Catalogue c(data, {QStringLiteral("TblDMKho"), QStringLiteral("ID_Kho"), QStringLiteral("TenKho"),
                       CatalogueTexts::tenKhoNay(), CatalogueTexts::hayNhapTenKho(),
                       QStringLiteral("TenKho collate VI")});
    // A blank TenKho is refused here, before the shared name check, and only when the name is
    // among the values.
    c.beforeSave = [](int, QVariantMap& v) {
        if (v.contains(QStringLiteral("TenKho")) && v.value(QStringLiteral("TenKho")).toString().trimmed().isEmpty())
            throw Refusal(CatalogueTexts::hayNhapTenKho());
    };
    c.beforeDelete = [&data](int id) {
        // The in-use checks come before the test for warehouse 1, so warehouse 1 with purchases
        // gets the in-use message instead of the built-in one.
        for (const char* table : {"TblPurchase", "TblDelivery", "TblTonHangBD"})
            if (anyRow(data, QStringLiteral("select * from %1\nwhere ID_Kho = :ID").arg(QLatin1String(table)), {id}))
                throw Refusal(CatalogueTexts::khoNayDang());
        if (id == 1)
            throw Refusal(CatalogueTexts::dayLaKho());
    };
    return c;
}

Catalogue bankAccounts(Tdata& data)
{
    Catalogue c(data, {QStringLiteral("TblTKNganHang"), QStringLiteral("ID_TKNganHang"), QString(), QString(), QString(),
                       QStringLiteral("ID_TKNganHang")});
    // SoTK is refused when it is present but blank; a save without SoTK passes.
    c.beforeSave = [](int, QVariantMap& v) {
        if (v.contains(QStringLiteral("SoTK")) && v.value(QStringLiteral("SoTK")).toString().trimmed().isEmpty())
            throw Refusal(CatalogueTexts::hayNhapSo());
    };
    return c;
}

Catalogue locations(Tdata& data)
{
    Catalogue c(data, {QStringLiteral("TblDiaDiemKD"), QStringLiteral("DiaDiemKDID"), QStringLiteral("TenDiaDiem"),
                       CatalogueTexts::tenDiaDiemNay(), CatalogueTexts::hayNhapTenDiaDiem(),
                       QStringLiteral("TruSoChinh desc, DiaDiemKDID")});
    // The code must be 1 to 10 digits: "0123" passes and "01-23" is refused against the MaDiaDiem
    // field. The trimmed code is always written back, so every save sets MaDiaDiem, empty when it
    // was absent.
    c.beforeSave = [&data](int id, QVariantMap& v) {
        const QString code = v.value(QStringLiteral("MaDiaDiem")).toString().trimmed();
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,10}$"));
        if (!code.isEmpty() && !digits.match(code).hasMatch())
            throw Refusal(CatalogueTexts::maDiaDiemChiGom(), QStringLiteral("MaDiaDiem"));
        v[QStringLiteral("MaDiaDiem")] = code;
        // One head office: choosing another moves the mark; the only one keeps it.
        if (v.value(QStringLiteral("TruSoChinh")).toInt() != 0)
            data.exec(QStringLiteral("update TblDiaDiemKD set TruSoChinh = 0 where DiaDiemKDID <> :ID"), {id});
        else if (!data.query(QStringLiteral("select 1 from TblDiaDiemKD where TruSoChinh = 1 and DiaDiemKDID <> :ID"), {id}).next())
            throw Refusal(CatalogueTexts::phaiCoMotTruSo(), QStringLiteral("TruSoChinh"));
    };
    c.beforeDelete = [&data](int id) {
        // The head office is never deleted; another location must take the mark first.
        if (data.scalar(QStringLiteral("select TruSoChinh from TblDiaDiemKD where DiaDiemKDID = :ID"), {id}).toInt() != 0)
            throw Refusal(CatalogueTexts::phaiCoMotTruSo());
        refuseInUse(data, id, nameOf(data, "TblDiaDiemKD", "DiaDiemKDID", "TenDiaDiem", id),
                    {{"select 1 from TblDMKho where DiaDiemKDID = :ID", &CatalogueTexts::khoHang}});
    };
    return c;
}

Catalogue equipment(Tdata& data)
{
    Catalogue c(data, {QStringLiteral("TblMayMocTB"), QStringLiteral("MayMocTBID"), QStringLiteral("TenMayMoc"),
                       CatalogueTexts::tenMayMocNay(), CatalogueTexts::hayNhapTenMayMoc(), QStringLiteral("MayMocTBID")});
    // A missing SoLuong or GiaTri reads as 0 and passes; only negative values are refused.
    c.beforeSave = [](int, QVariantMap& v) {
        if (v.value(QStringLiteral("SoLuong")).toDouble() < 0 || v.value(QStringLiteral("GiaTri")).toDouble() < 0)
            throw Refusal(CatalogueTexts::soLuongGiaTriKhongAm());
    };
    return c;
}

Catalogue cashReasons(Tdata& data)
{
    Catalogue c(data, {QStringLiteral("TblThuChi"), QStringLiteral("ID_ThuChi"), QStringLiteral("TenThuChi"),
                       CatalogueTexts::lyDoThu(), CatalogueTexts::hayNhapTenLy(),
                       QStringLiteral("ID_ThuChi, LoaiThuChi")});
    // A reason is built in when KHOA is 1; a missing row reads as 0, so it is not.
    auto builtIn = [&data](int id) {
        return data.scalar(QStringLiteral("select KHOA from TblThuChi where ID_ThuChi = :ID"), {id}).toInt() == 1;
    };
    // Built-in reasons cannot be edited. TenThuChi is required on every save, even when absent
    // from the values, and LoaiThuChi must be exactly "Thu" or "Chi". New rows get KHOA 0, so they
    // stay editable and deletable.
    c.beforeSave = [builtIn](int id, QVariantMap& v) {
        if (id != 0 && builtIn(id))
            throw Refusal(cashReasonLockedEdit());
        if (v.value(QStringLiteral("TenThuChi")).toString().trimmed().isEmpty())
            throw Refusal(CatalogueTexts::hayNhapTenLy());
        const QString kind = v.value(QStringLiteral("LoaiThuChi")).toString();
        if (kind != QLatin1String("Thu") && kind != QLatin1String("Chi"))
            throw Refusal(CatalogueTexts::hayChonLoai());
        if (id == 0)
            v[QStringLiteral("KHOA")] = 0;
    };
    // Built-in reasons are refused before anything is deleted.
    c.beforeDelete = [builtIn](int id) {
        if (builtIn(id))
            throw Refusal(cashReasonLockedDelete());
    };
    return c;
}

}  // namespace catalogues
