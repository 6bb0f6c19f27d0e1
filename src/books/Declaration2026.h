#pragma once
// The figures of section A of 01/CNKD from 2026 (Circular 18/2026/TT-BTC): one row per business
// location and group of trades, with the VAT on the row's revenue and, for a household taxed on
// revenue, the PIT on the revenue left after the year's deduction. The reading of the rules and
// their sources: docs/tax-2026.md. Computed from the documents with statements that only read.
#include "Money.h"
#include "Period.h"

#include <QDate>
#include <QList>
#include <map>
#include <QString>

class Tdata;

struct Location2026 {
    int id = 0;
    QString name, code, address, ward, province;
    bool headOffice = false;
};

// A row of part I (sales at a fixed location): [09] the group, [11] VAT revenue, [12] VAT,
// [13] PIT revenue, [14] the revenue deducted before PIT, [15] PIT.
struct Row2026 {
    Location2026 location;
    int line = 0;
    Money revenue, vat, pitRevenue, deducted, pit;
};

struct Figures2026 {
    Period period;
    bool pitOnRevenue = true;
    QList<Row2026> rows;
    // [16] the totals of the rows; [17] exempted; [18] = [16] − [17].
    Money revenue, vat, pitRevenue, deducted, pit;
    Money vatExempt, pitExempt, vatDue, pitDue;
    // What is left of the year's deduction for the next period (soTienTruKyTiep).
    Money carried;
};

// A row of section D (payment information, [35]–[44]): what the household pays, where and by when.
struct Payment2026 {
    QString locationCode;  // [36]
    QString content;       // [37]
    Money amount;          // [38]
    QString chapter, subItem;  // [39], [40]
    QString wardCode, ward;    // [41]
    QString officeCode, office;  // [42], [43]
    QDate due;                   // [44]
};

// The yearly 02/CNKD of a household taxed on income: [11] revenue, [12] costs (cost of goods
// sold and the cost book's costs), [13] = [11] − [12], [14] rate, [15] = [13] × [14],
// [16] withheld by platforms, [17] still payable, [18] overpaid.
struct Yearly2026 {
    int year = 0;
    Money revenue, costOfGoods, expenses, costs, income, pit, withheld, due, overpaid;
    double rate = 0;
    QDate payBy;
};

// A line of 01/BK-STK (an account or e-wallet of the business) or of 01/BK-HTK (stock or
// equipment held on 31/12/2025).
struct AccountLine2026 {
    QString location, locationCode, number, holder, bank, state;
};
struct HeldLine2026 {
    QString name, unit;
    double quantity = 0;
    Money value;
};
struct Held2026 {
    QList<HeldLine2026> goods, equipment;
    double goodsQuantity = 0, equipmentQuantity = 0;
    Money goodsValue, equipmentValue;
};

class Declaration2026 {
public:
    explicit Declaration2026(Tdata& data) : data_(data) {}

    // True for a period the 2026 forms are for; Refusal for one that reaches across the change.
    static bool applies(const Period& period);
    // Refusal for a period that starts before 2026 or reaches into another year.
    Figures2026 compute(const Period& period);
    // The same from revenue already added up: each location's (a warehouse's location, the head
    // office's for one without) per business line over the period, and the year's before it.
    using Revenue = std::map<std::pair<int, int>, Money>;
    Figures2026 compute(const Period& period, const Revenue& revenue, Money before);
    QList<Location2026> locations();
    // Section D: the VAT and the PIT of each location, to the tax office of the settings.
    QList<Payment2026> payments(const Figures2026& figures);
    // The last day to declare and pay a period's tax: the 20th of the next month for a month,
    // the last day of the next quarter's first month for a quarter, 30 April for a year.
    static QDate dueDate(const Period& period);
    // 02/CNKD for a year from 2026. Refusal for a household taxed on revenue, which settles no year.
    Yearly2026 yearly(int year);
    // 01/BK-STK: the business's accounts and e-wallets.
    QList<AccountLine2026> accounts();
    // 01/BK-HTK: the stock the closing of 2025 carried into 2026, by product, and the equipment.
    Held2026 held();

private:
    Tdata& data_;
};
