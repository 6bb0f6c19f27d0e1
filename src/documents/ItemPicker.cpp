#include "ItemPicker.h"

#include "Tdata.h"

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

namespace picker {
QStringList categories(Tdata& data)
{
    return names(data, QStringLiteral("select CategoryName from TblCategory\norder by CategoryName collate VI"));
}

QStringList subCategories(Tdata& data, const QString& category)
{
    return names(data, QStringLiteral("select SubCategoryName from TblSubCategory\nwhere CategoryName = :C\norder by SubCategoryName collate VI"), {category});
}

ListQuery byCategory(const QString& category)
{
    if (category.isEmpty())
        return {QStringLiteral("select * from qryQtyProducts"), {}};
    return {QStringLiteral("select * from qryQtyProducts\nwhere CategoryName = :C"), {category}};
}

ListQuery bySubCategory(const QString& category, const QString& subCategory)
{
    if (category.isEmpty())
        return {QStringLiteral("select * from TblProduct\norder by ProductCode"), {}};
    if (subCategory.isEmpty())
        return {QStringLiteral("select * from TblProduct\nwhere CategoryName = :C\norder by ProductCode"), {category}};
    return {QStringLiteral("select *,(HandQty - SellQty) as NowQty from TblProduct\nwhere CategoryName = :C and SubCategoryName = :S\n"
                           "order by ProductCode"),
            {category, subCategory}};
}

ListQuery byName(const QString& text)
{
    return {QStringLiteral("select * from TblProduct\nwhere ProductName like :P\norder by ProductCode"),
            {QStringLiteral("%") + text + QStringLiteral("%")}};
}
}  // namespace picker
