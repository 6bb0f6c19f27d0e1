/*
 * Each period is built through the private constructor by the factories, which clamp the month or
 * quarter number, and first() and last() derive its days from kind, year and number unless
 * narrowed days override them. Captions, names and file tags switch on the kind and fill
 * CommonTexts strings. next(), previous(), quarters() and the factories build fresh periods, so
 * narrowed days never carry over. For months, quarters and the year, parse() reads back what
 * name() writes.
 */
#include "Period.h"

#include "CommonTexts.h"
#include "Errors.h"
#include "Formats.h"

Period::Period() : Period(Kind::Month, QDate::currentDate().year(), QDate::currentDate().month()) {}

// An out-of-range month is clamped, not carried: month(2025, 13) is December 2025, not January
// 2026.
Period Period::month(int year, int month) { return Period(Kind::Month, year, std::clamp(month, 1, 12)); }

Period Period::quarter(int year, int quarter) { return Period(Kind::Quarter, year, std::clamp(quarter, 1, 4)); }

Period Period::year(int year) { return Period(Kind::Year, year, 0); }

// number_ holds the day of the year: 5 March 2025 is day 64.
Period Period::occurrence(const QDate& day) { return Period(Kind::Occurrence, day.year(), day.dayOfYear()); }

Period Period::quarterOf(const QDate& day) { return quarter(day.year(), quarterOfMonth(day.month())); }

std::optional<Period> Period::parse(const QString& name, int year)
{
    // Names must match exactly: "thang-05" or "Thang-5" give none, since arg(5) writes "thang-5".
    if (name == QLatin1String("ca-nam"))
        return Period::year(year);
    for (int m = 1; m <= 12; ++m)
        if (name == QStringLiteral("thang-%1").arg(m))
            return month(year, m);
    for (int q = 1; q <= 4; ++q)
        if (name == QStringLiteral("quy-%1").arg(q))
            return quarter(year, q);
    return std::nullopt;
}

int Period::parseYear(const QString& text)
{
    const auto y = fmt::parseInt(text);
    // Both an unreadable text and a year outside 1900 … 9999 are refused, with the trimmed text in
    // the message.
    if (!y || *y < 1900 || *y > 9999)
        throw Refusal(CommonTexts::namKhongHop().arg(text.trimmed()));
    return *y;
}

QList<Period> Period::choices(int year)
{
    QList<Period> out;
    for (int m = 1; m <= 12; ++m)
        out << month(year, m);
    for (int q = 1; q <= 4; ++q)
        out << quarter(year, q);
    out << Period::year(year);
    return out;
}

int Period::monthNumber() const
{
    switch (kind_) {
    case Kind::Month:
        return number_;
    case Kind::Occurrence:
        // This goes through first(), so a narrowed occurrence reports the month of its narrowed
        // start.
        return first().month();
    default:
        return 0;
    }
}

int Period::quarterNumber() const
{
    switch (kind_) {
    case Kind::Quarter:
        return number_;
    case Kind::Year:
        return 0;
    default:
        // A month or an occurrence takes the quarter of its month: month 8 gives (8 - 1) / 3 + 1 =
        // 3.
        return quarterOfMonth(monthNumber());
    }
}

QDate Period::first() const
{
    // Narrowed days win over the days the kind would give.
    if (from_.isValid())
        return from_;
    switch (kind_) {
    case Kind::Month:
        return QDate(year_, number_, 1);
    case Kind::Quarter:
        return QDate(year_, firstMonthOf(number_), 1);
    case Kind::Year:
        return QDate(year_, 1, 1);
    case Kind::Occurrence:
        // Day 64 of 2025 is 1 January plus 63 days, 5 March.
        return QDate(year_, 1, 1).addDays(number_ - 1);
    }
    return {};
}

QDate Period::last() const
{
    if (to_.isValid())
        return to_;
    // The calendar's own month ends (2100 is not a leap year).
    switch (kind_) {
    case Kind::Month:
        // February 2024: 1 February plus a month is 1 March, less a day is 29 February.
        return QDate(year_, number_, 1).addMonths(1).addDays(-1);
    case Kind::Quarter:
        // Quarter 4 starts on 1 October; three months on is 1 January of the next year, so the day
        // before is 31 December.
        return QDate(year_, firstMonthOf(number_), 1).addMonths(3).addDays(-1);
    case Kind::Year:
        return QDate(year_, 12, 31);
    case Kind::Occurrence:
        return first();
    }
    return {};
}

QList<Period> Period::quarters() const
{
    // A month or an occurrence yields only its own quarter, built fresh and without narrowed days.
    if (kind_ != Kind::Year)
        return {Period::quarter(year_, quarterNumber())};
    return {quarter(year_, 1), quarter(year_, 2), quarter(year_, 3), quarter(year_, 4)};
}

Period Period::asQuarter() const
{
    // A quarter or a year comes back with its narrowed days; a month or a day becomes a whole
    // quarter.
    if (kind_ == Kind::Quarter || kind_ == Kind::Year)
        return *this;
    return quarter(year_, quarterNumber());
}

Period Period::next() const
{
    switch (kind_) {
    case Kind::Month:
        // December wraps to January of the next year; narrowed days are dropped.
        return number_ == 12 ? month(year_ + 1, 1) : month(year_, number_ + 1);
    case Kind::Quarter:
        return number_ == 4 ? quarter(year_ + 1, 1) : quarter(year_, number_ + 1);
    case Kind::Year:
        return year(year_ + 1);
    case Kind::Occurrence:
        // The day comes from first(), so it honours a narrowed start; 31 December 2025 moves to
        // day 1 of 2026.
        return occurrence(first().addDays(1));
    }
    return *this;
}

Period Period::previous() const
{
    switch (kind_) {
    case Kind::Month:
        return number_ == 1 ? month(year_ - 1, 12) : month(year_, number_ - 1);
    case Kind::Quarter:
        return number_ == 1 ? quarter(year_ - 1, 4) : quarter(year_, number_ - 1);
    case Kind::Year:
        return year(year_ - 1);
    case Kind::Occurrence:
        return occurrence(first().addDays(-1));
    }
    return *this;
}

QString Period::caption() const
{
    switch (kind_) {
    case Kind::Month:
        return CommonTexts::thangNam().arg(number_).arg(year_);
    case Kind::Quarter:
        return CommonTexts::quyNam().arg(number_).arg(year_);
    case Kind::Year:
        return CommonTexts::namSo().arg(year_);
    case Kind::Occurrence:
        return CommonTexts::ngaySo().arg(fmt::date(first()));
    }
    return {};
}

QString Period::choiceCaption() const
{
    switch (kind_) {
    case Kind::Month:
        return CommonTexts::thangSo().arg(number_);
    case Kind::Quarter:
        return CommonTexts::quySo().arg(number_);
    case Kind::Year:
        return CommonTexts::caNam();
    case Kind::Occurrence:
        return caption();
    }
    return {};
}

QString Period::shortCaption() const
{
    switch (kind_) {
    case Kind::Month:
        return CommonTexts::thangNgan().arg(number_).arg(year_);
    case Kind::Quarter:
        return CommonTexts::quyNgan().arg(number_).arg(year_);
    case Kind::Year:
        return CommonTexts::namNgan().arg(year_);
    case Kind::Occurrence:
        return CommonTexts::ngayNgan().arg(fmt::date(first()));
    }
    return {};
}

QString Period::name() const
{
    switch (kind_) {
    case Kind::Month:
        return QStringLiteral("thang-%1").arg(number_);
    case Kind::Quarter:
        return QStringLiteral("quy-%1").arg(number_);
    case Kind::Year:
        return QStringLiteral("ca-nam");
    case Kind::Occurrence:
        // An occurrence has no name, so parse() never yields one.
        return {};
    }
    return {};
}

QString Period::fileTag() const
{
    switch (kind_) {
    case Kind::Month:
        return QStringLiteral("Thang%1_%2").arg(number_).arg(year_);
    case Kind::Quarter:
        return QStringLiteral("Quy%1_%2").arg(number_).arg(year_);
    case Kind::Year:
        return QStringLiteral("Nam%1").arg(year_);
    case Kind::Occurrence:
        // The day is written as yyyyMMdd: "Ngay20250305".
        return QStringLiteral("Ngay") + first().toString(QStringLiteral("yyyyMMdd"));
    }
    return {};
}

Period Period::narrowedTo(const QDate& from, const QDate& to) const
{
    Period p = *this;
    // One valid day alone is not enough; both are cleared and the period gets its own days back. A
    // narrowed period is unequal to the same period unnarrowed, since == compares these days.
    const bool both = from.isValid() && to.isValid();
    p.from_ = both ? from : QDate();
    p.to_ = both ? to : QDate();
    return p;
}
