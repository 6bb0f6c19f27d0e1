#pragma once
// A period the books, the declaration and the closing speak of: a month, a quarter, a year,
// or the single day of an occurrence ("lần phát sinh"). It knows its days, the quarters it
// covers, its caption and its neighbours; a value, never a position in a list.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class Period {
public:
    enum class Kind { Month, Quarter, Year, Occurrence };

    // A month of the current year: what a default-made period is.
    Period();
    static Period month(int year, int month);
    static Period quarter(int year, int quarter);
    static Period year(int year);
    static Period occurrence(const QDate& day);
    // The quarter a day falls in.
    static Period quarterOf(const QDate& day);
    // The quarter (1 to 4) of a month (1 to 12).
    static int quarterOfMonth(int month) { return (month - 1) / 3 + 1; }
    // The first month (1, 4, 7, 10) of a quarter.
    static int firstMonthOf(int quarter) { return (quarter - 1) * 3 + 1; }

    // The command line's names "thang-1" … "thang-12", "quy-1" … "quy-4", "ca-nam" of a year;
    // none for any other name.
    static std::optional<Period> parse(const QString& name, int year);
    // The year as typed: Refusal with the message for a year that is not 1900 … 9999.
    static int parseYear(const QString& text);
    // The choices of the books window for a year, in its order: the twelve months, the four
    // quarters, the whole year.
    static QList<Period> choices(int year);

    Kind kind() const { return kind_; }
    bool isMonth() const { return kind_ == Kind::Month; }
    bool isQuarter() const { return kind_ == Kind::Quarter; }
    bool isYear() const { return kind_ == Kind::Year; }
    int yearNumber() const { return year_; }
    // The month of a month or an occurrence, else 0.
    int monthNumber() const;
    // The quarter of a quarter, a month or an occurrence; 0 for a year.
    int quarterNumber() const;

    QDate first() const;
    QDate last() const;
    // The first instant and the last second, as the statements compare stored dates.
    QDateTime d1() const { return QDateTime(first(), QTime(0, 0)); }
    QDateTime d2() const { return QDateTime(last(), QTime(23, 59, 59)); }
    bool contains(const QDate& day) const { return day >= first() && day <= last(); }

    // The quarters it lies in, oldest first (four for a year, one otherwise).
    QList<Period> quarters() const;
    // The books kept by quarter print a month or a day as its quarter; a quarter and a year
    // stay what they are.
    Period asQuarter() const;
    Period next() const;
    Period previous() const;

    // "Tháng 5 năm 2025", "Quý 2 năm 2025", "Năm 2025", "Ngày 05/03/2025".
    QString caption() const;
    // Within a sentence or a title: "tháng 5/2025", "quý 2/2025", "năm 2025", "ngày 05/03/2025".
    QString shortCaption() const;
    // The books window's entry: "Tháng 5", "Quý 2", "Cả năm".
    QString choiceCaption() const;
    // "thang-5", "quy-2", "ca-nam" (an occurrence has no name on the command line).
    QString name() const;
    // "Thang5_2025", "Quy2_2025", "Nam2025", "Ngay20250305": a file's title.
    QString fileTag() const;

    // Days typed over the period's own ("Từ", "Đến" of the books window): the period keeps its
    // kind and caption, its days are these. Invalid days give the period its own days back.
    Period narrowedTo(const QDate& from, const QDate& to) const;
    bool isNarrowed() const { return from_.isValid(); }

    bool operator==(const Period& o) const
    {
        return kind_ == o.kind_ && year_ == o.year_ && number_ == o.number_ && from_ == o.from_ && to_ == o.to_;
    }

private:
    Period(Kind kind, int year, int number) : kind_(kind), year_(year), number_(number) {}
    Kind kind_ = Kind::Month;
    int year_ = 0;
    int number_ = 0;  // month 1 … 12, quarter 1 … 4, day of the year for an occurrence
    QDate from_, to_;
};
