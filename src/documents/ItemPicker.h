#pragma once
// The statements of the item picker: its group lists and the products it shows.
#include "DocumentLists.h"

#include <QStringList>

class Tdata;

namespace picker {
QStringList categories(Tdata& data);
QStringList subCategories(Tdata& data, const QString& category);
// Each list gives every product's quantity now in the warehouse `khoId` as TonKho
// (summed over every warehouse for allWarehouses, a quotation's; empty for 0).
constexpr int allWarehouses = -1;
// On choosing a group: all products (empty category) or the group's.
ListQuery byCategory(const QString& category, int khoId = 0);
// On choosing a subgroup: all products by code (empty category), the group's (empty
// subgroup), or the subgroup's with their stock on hand.
ListQuery bySubCategory(const QString& category, const QString& subCategory, int khoId = 0);
// Products whose name contains the text.
ListQuery byName(const QString& text, int khoId = 0);
// The product whose barcode a scanner typed (none when no product carries it).
ListQuery byBarcode(const QString& code, int khoId = 0);
}  // namespace picker
