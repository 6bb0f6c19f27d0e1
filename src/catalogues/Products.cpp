#include "Products.h"

#include "Barcode.h"

#include "UnicodeLike.h"
#include "CatalogueTexts.h"
#include "Errors.h"
#include "Tdata.h"

QString Products::isGoods(const QString& p) { return QStringLiteral("coalesce(%1.IDLoaiSP, 0) <> %2").arg(p).arg(serviceKind); }

Products::Products(Tdata& data)
    : data_(data),
      catalogue_(data, {QStringLiteral("TblProduct"), QStringLiteral("ProductID"), QStringLiteral("ProductName"),
                        duplicateName(), CatalogueTexts::hayNhapTenSan(), QStringLiteral("ProductCode")})
{
    catalogue_.beforeSave = [this](int id, QVariantMap& v) {
        for (const char* rate : {"PtGTGT", "ptTNCN"})
            if (v.contains(QLatin1String(rate)) && !v.value(QLatin1String(rate)).isNull()) {
                const double r = v.value(QLatin1String(rate)).toDouble();
                if (r < 0 || r > 100)
                    throw Refusal(CatalogueTexts::tyLeThue());
            }
        for (const char* price : {"RetailPrice", "ProductCost", "PartnerPrice", "WholesalePrice"})
            if (v.contains(QLatin1String(price)) && v.value(QLatin1String(price)).toDouble() < 0)
                throw Refusal(CatalogueTexts::giaKhongDuoc());
        if (v.contains(QStringLiteral("Barcode"))) {
            const QString code = barcode::normalized(v.value(QStringLiteral("Barcode")).toString());
            if (!barcode::checkDigitRight(code))
                throw Refusal(CatalogueTexts::maVachSai().arg(code), QStringLiteral("Barcode"));
            // A scan finds one product: a code already on another is refused.
            if (!code.isEmpty()) {
                const QVariant other = data_.scalar(
                    QStringLiteral("select ProductName from TblProduct where Barcode = :B and ProductID <> :I"), {code, id});
                if (other.isValid())
                    throw Refusal(CatalogueTexts::maVachDaCo().arg(code, other.toString()), QStringLiteral("Barcode"));
            }
            v[QStringLiteral("Barcode")] = code.isEmpty() ? QVariant() : QVariant(code);
        }
        const QString category = v.value(QStringLiteral("CategoryName")).toString();
        const QString sub = v.value(QStringLiteral("SubCategoryName")).toString();
        v[QStringLiteral("CategoryID")] =
            data_.scalar(QStringLiteral("select CategoryID from TblCategory\nwhere CategoryName = :T"), {category}).toInt();
        v[QStringLiteral("SubCategoryID")] =
            data_.scalar(QStringLiteral("select SubCategoryID from TblSubCategory\nwhere CategoryName = :T and SubCategoryName = :T1"),
                         {category, sub})
                .toInt();
    };
    catalogue_.beforeDelete = [this](int id) {
        if (inUse(id))
            throw Refusal(inUseMessage());
    };
    catalogue_.followers = {{"TblDiscountList", "ProductName", nullptr}};
}

std::pair<QString, QVariantList> Products::listQuery(const Filter& f)
{
    QString sql = QStringLiteral("select * from qryQtyProducts");
    QVariantList params;
    if (!f.name.trimmed().isEmpty()) {
        sql += QStringLiteral("\nwhere instr(SearchName, :P) > 0");
        params << searchName(f.name);
    } else if (!f.category.isEmpty() && !f.subCategory.isEmpty()) {
        sql += QStringLiteral("\nwhere CategoryName = :C and SubCategoryName = :S");
        params << f.category << f.subCategory;
    } else if (!f.category.isEmpty()) {
        sql += QStringLiteral("\nwhere CategoryName = :C");
        params << f.category;
    }
    sql += QStringLiteral("\norder by ProductCode");
    return {sql, params};
}

namespace {
QStringList names(Tdata& data, const QString& sql, const QVariantList& params = {})
{
    QStringList out;
    Query q = data.query(sql, params);
    while (q.next())
        out << q.value(0).toString();
    return out;
}
}  // namespace

QStringList Products::categoryNames()
{
    return names(data_, QStringLiteral("select CategoryName from TblCategory order by CategoryName collate VI"));
}

QStringList Products::subCategoryNames(const QString& category)
{
    if (category.isEmpty())
        return names(data_, QStringLiteral("select SubCategoryName from TblSubCategory order by SubCategoryName collate VI"));
    return names(data_, QStringLiteral("select SubCategoryName from TblSubCategory\nwhere CategoryName = :C\norder by SubCategoryName collate VI"),
                 {category});
}

QStringList Products::unitNames()
{
    return names(data_, QStringLiteral("select UnitName from TblUnit order by UnitName collate VI"));
}

QList<std::pair<int, QString>> Products::businessLines()
{
    QList<std::pair<int, QString>> out;
    Query q = data_.query(QStringLiteral("select * from TblNganhNghe\norder by MaDMNN"));
    while (q.next())
        out.append({q.value(QStringLiteral("MaDMNN")).toInt(), q.value(QStringLiteral("Ten_DMNN")).toString()});
    return out;
}

std::pair<double, double> Products::lineRates(int maDMNN)
{
    Query q = data_.query(QStringLiteral("select PtGTGT_MD, ptTNCN_MD from TblNganhNghe where MaDMNN = :M"), {maDMNN});
    if (!q.next())
        return {0, 0};
    return {q.value(0).toDouble(), q.value(1).toDouble()};
}

bool Products::inUse(int id)
{
    for (const char* table : {"TblPurchaseItem", "TblDeliveryItem", "TblTonHangBD"})
        if (data_.query(QStringLiteral("select * from %1\nwhere ProductID = :ID").arg(QLatin1String(table)), {id}).next())
            return true;
    return false;
}

void Products::completeDiscountRows(const QString& productName)
{
    data_.exec(QStringLiteral("insert into TblDiscountList (ProductName, GroupName)\n"
                              "select :P, g.GroupName from TblCustomerGroup g\n"
                              "where not exists (select 1 from TblDiscountList d where d.ProductName = :P and d.GroupName = g.GroupName)"),
               {productName, productName});
}

void Products::clearPicture(int id)
{
    data_.exec(QStringLiteral("update TblProduct set ProductPicture = null where ProductID = :ID"), {id});
}
