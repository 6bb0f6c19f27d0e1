#pragma once
// The revenue rows added up without their descriptions. The revenue view lists each line with
// its document, customer and text for the books; adding up a year through it costs several times
// reading the tables. These read the same rows from the tables: the issue lines of sales booked
// as revenue and, negative, the lines of customers' returns of them.
#include "Period.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>

namespace sold {

// The rows of a period as Ngay, ID_Kho, ProductID, Amount, Qty, Tra (1 on a return's line) and, with `products`, the
// product's MaDMNN, PtGTGT and PtTNCN as the catalogue has them now. With `everySale` the sales
// not booked as revenue are rows too, with an Amount of 0 (their goods left all the same).
// Its markers are bound by params().
QString rows(bool products, bool everySale = false);
// The sum of the revenue rows' amounts, a whole number of đồng; bound by params() too.
QString total();
QVariantList params(const Period& period);
QVariantList params(const QDateTime& from, const QDateTime& to);

}  // namespace sold
