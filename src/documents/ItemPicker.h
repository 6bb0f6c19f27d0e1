#pragma once
// The statements of the item picker: its group lists and the products it shows.
#include "DocumentLists.h"

#include <QStringList>

class Tdata;

namespace picker {
QStringList categories(Tdata& data);
QStringList subCategories(Tdata& data, const QString& category);
// On choosing a group: all products (empty category) or the group's.
ListQuery byCategory(const QString& category);
// On choosing a subgroup: all products by code (empty category), the group's (empty
// subgroup), or the subgroup's with their stock on hand.
ListQuery bySubCategory(const QString& category, const QString& subCategory);
// Products whose name contains the text.
ListQuery byName(const QString& text);
}  // namespace picker
