/*
 * Turns a position in the period list (0–11 the months, 12–15 the quarters, 16 the year) and a
 * year into a kind, a quarter and a range of whole days. names() builds the list in that same
 * index order, so index and label stay matched. Days typed into from or to take the place of the
 * computed first or last day.
 */
#include "ReportPeriod.h"

#include "BookTexts.h"
#include "CommonTexts.h"
#include "Errors.h"
#include "Formats.h"

QStringList ReportPeriod::names()
{
    QStringList out;
    for (int m = 1; m <= 12; ++m)
        out << BookTexts::thang().arg(m);
    for (int q = 1; q <= 4; ++q)
        out << BookTexts::quy().arg(q);
    out << BookTexts::caNam();
    return out;
}

QString ReportPeriod::hamTimTGBC(int index)
{
    if (index < firstQuarter)
        return QStringLiteral("THANG");
    if (index < wholeYear)
        return QStringLiteral("QUY");
    return QStringLiteral("NAM");
}

// A year that is not a number or lies outside 1900–9999 is refused. The index is clamped to 0–16,
// so the -1 that indexOf gives for an unknown name becomes January.
ReportPeriod ReportPeriod::of(int index, const QString& yearText)
{
    const auto y = fmt::parseInt(yearText);
    if (!y || *y < 1900 || *y > 9999)
        throw Refusal(CommonTexts::namKhongHop().arg(yearText.trimmed()));
    return ReportPeriod(std::clamp(index, 0, wholeYear), *y);
}

int ReportPeriod::indexOf(const QString& name)
{
    if (name == QLatin1String("ca-nam"))
        return wholeYear;
    for (int m = 1; m <= 12; ++m)
        if (name == QStringLiteral("thang-%1").arg(m))
            return m - 1;
    for (int q = 1; q <= 4; ++q)
        if (name == QStringLiteral("quy-%1").arg(q))
            return firstQuarter + q - 1;
    return -1;
}

// Index 4 (May) gives 4 / 3 + 1 = 2, and index 13 gives 13 − 12 + 1 = 2. The whole year gives 0.
int ReportPeriod::quarter() const
{
    if (index < firstQuarter)
        return index / 3 + 1;
    if (index < wholeYear)
        return index - firstQuarter + 1;
    return 0;
}

QDate ReportPeriod::first() const
{
    if (from.isValid())
        return from;
    if (index < firstQuarter)
        return QDate(year, month(), 1);
    if (index < wholeYear)
        return QDate(year, 3 * quarter() - 2, 1);
    return QDate(year, 1, 1);
}

QDate ReportPeriod::last() const
{
    if (to.isValid())
        return to;
    // The calendar's own month ends (2100 is not a leap year).
    if (index < firstQuarter)
        return QDate(year, month(), QDate(year, month(), 1).daysInMonth());
    // For quarter 2 this is 1 June plus a month minus a day, which is 30 June.
    if (index < wholeYear)
        return QDate(year, 3 * quarter(), 1).addMonths(1).addDays(-1);
    return QDate(year, 12, 31);
}

// A month index becomes the index of its quarter. August (7) is in quarter 3, so the result is
// index 14.
ReportPeriod ReportPeriod::asQuarter() const
{
    if (index >= firstQuarter)
        return *this;
    return ReportPeriod(firstQuarter + quarter() - 1, year);
}
