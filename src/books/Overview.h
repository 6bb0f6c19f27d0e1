#pragma once
// The business at a glance: what was sold, by month, business line, warehouse and product, from
// the same rows and with the same rounding as the revenue books, with statements that only read.
#include "Money.h"
#include "Period.h"

#include <QList>
#include <QString>
#include <array>

class Tdata;

class Overview {
public:
    explicit Overview(Tdata& data) : data_(data) {}

    // The revenue of each month of a year, each month's the revenue book's of that month (its
    // business lines rounded one by one, then added).
    std::array<Money, 12> revenueByMonth(int year);

    struct Share {
        QString name;
        Money revenue;
    };
    // The period's revenue of each warehouse that sold in it, the largest first.
    QList<Share> revenueByWarehouse(const Period& period);
    // The period's best-selling products by revenue, at most `count`, the largest first.
    QList<Share> topProducts(const Period& period, int count = 10);

private:
    Tdata& data_;
};
