#pragma once
// The period of the books: a month, a quarter or the year, as the list "Tháng 1" …
// "Tháng 12", "Quý 1" … "Quý 4", "Cả năm" offers it, turned into whole days.
#include <QDate>
#include <QDateTime>
#include <QStringList>

struct ReportPeriod {
    static constexpr int firstQuarter = 12;  // list index of "Quý 1"
    static constexpr int wholeYear = 16;     // list index of "Cả năm"

    ReportPeriod(int index = 0, int year = 0) : index(index), year(year) {}

    int index = 0;  // position in the period list
    int year = 0;
    // Days typed over the period's own ("Từ", "Đến"); invalid for none.
    QDate from, to;

    static QStringList names();
    // "THANG", "QUY" or "NAM" for a list index.
    static QString hamTimTGBC(int index);
    // Refusal when the year is not a number.
    static ReportPeriod of(int index, const QString& yearText);
    // The list index of "thang-1" … "thang-12", "quy-1" … "quy-4", "ca-nam"; -1 for none.
    static int indexOf(const QString& name);

    QString kind() const { return hamTimTGBC(index); }
    int month() const { return index < firstQuarter ? index + 1 : 0; }
    // The quarter of a quarter index, or of a month's.
    int quarter() const;
    QDate first() const;
    QDate last() const;
    QDateTime d1() const { return QDateTime(first(), QTime(0, 0)); }
    QDateTime d2() const { return QDateTime(last(), QTime(23, 59, 59)); }
    // The declaration, the cash and bank books and the debts work by quarter: a month
    // becomes its quarter.
    ReportPeriod asQuarter() const;
};
