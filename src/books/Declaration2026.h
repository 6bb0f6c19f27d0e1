#pragma once
// The figures of section A of 01/CNKD from 2026 (Circular 18/2026/TT-BTC): one row per business
// location and group of trades, with the VAT on the row's revenue and, for a household taxed on
// revenue, the PIT on the revenue left after the year's deduction. The reading of the rules and
// their sources: docs/tax-2026.md. Computed from the documents with statements that only read.
#include "Money.h"
#include "Period.h"

#include <QList>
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

class Declaration2026 {
public:
    explicit Declaration2026(Tdata& data) : data_(data) {}

    // Refusal for a period that starts before 2026 or reaches into another year.
    Figures2026 compute(const Period& period);
    QList<Location2026> locations();

private:
    Tdata& data_;
};
