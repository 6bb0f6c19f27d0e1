#pragma once
// Goods and services: the list's filters and search, the rules of a product's save
// (group ids from the chosen names, unique name) and of its delete (not while in use).
#include "Catalogue.h"
#include "CatalogueTexts.h"

#include <QStringList>
#include <QVariantList>
#include <utility>

class Products {
public:
    static QString duplicateName() { return CatalogueTexts::tenSanPhamNay(); }
    static QString inUseMessage()
    {
        return CatalogueTexts::sanPhamNay();
    }

    explicit Products(Tdata& data);

    // The kind of a product (IDLoaiSP): goods carry stock; a service (a repair, a rental) has
    // revenue and tax but no stock. An empty or 0 kind reads as goods.
    static constexpr int goodsKind = 1, serviceKind = 2;
    // The SQL condition that a product row `p` (TblProduct) is goods, true for none.
    static QString isGoods(const QString& p = QStringLiteral("p"));

    struct Filter {
        QString category;     // empty: every group
        QString subCategory;  // empty: every subgroup
        QString name;         // part of the name, letter case and accents ignored
    };
    // The grid's statement and its parameters.
    static std::pair<QString, QVariantList> listQuery(const Filter& f);

    QStringList categoryNames();
    QStringList subCategoryNames(const QString& category);  // all when category is empty
    QStringList unitNames();
    // Business lines: code and name, in code order.
    QList<std::pair<int, QString>> businessLines();
    // Default VAT and PIT rates of a business line (0, 0 when there is none).
    std::pair<double, double> lineRates(int maDMNN);

    QSqlRecord record(int id) { return catalogue_.record(id); }
    // Saves with CategoryID and SubCategoryID looked up from the two names.
    int save(int id, QVariantMap values) { return catalogue_.save(id, std::move(values)); }
    bool inUse(int id);
    void remove(int id) { catalogue_.remove(id); }
    // Adds the missing discount row of every customer group for the product.
    void completeDiscountRows(const QString& productName);
    void clearPicture(int id);

private:
    Tdata& data_;
    Catalogue catalogue_;
};
