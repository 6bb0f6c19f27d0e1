#pragma once
// An amount of money in whole đồng, in a 64-bit integer. A figure computed with fractions
// (quantity × price, a rate of an amount, a REAL column) becomes Money in one of the two
// roundings below and nowhere else; sums and differences of Money are then exact, so every
// printed total is the sum of its printed rows and identities compare with ==.
#include <QString>
#include <QVariant>

#include <compare>
#include <cstdint>

class Money {
public:
    constexpr Money() = default;
    static constexpr Money dong(std::int64_t d)
    {
        Money m;
        m.v_ = d;
        return m;
    }
    // Half away from zero: a line's value, a share, a value stored as REAL.
    static Money round(double v);
    // Half to even: the declaration's revenue and taxes and the average unit cost, as every
    // earlier print computed them, so a quarter already declared prints the same figures.
    static Money roundHalfEven(double v);
    // A value read from the database: NULL and text that is no number are 0, a REAL is
    // taken to the đồng (half away from zero).
    static Money of(const QVariant& v);
    // The same two roundings written in SQL around the expression `x`, for statements that
    // value rows: the result is the integer Money::round / roundHalfEven would give.
    static QString sqlRound(const QString& x);
    static QString sqlRoundHalfEven(const QString& x);

    constexpr std::int64_t dong() const { return v_; }
    double toDouble() const { return double(v_); }
    // The value bound into a statement or handed to a report: an integer.
    QVariant toVariant() const { return QVariant(qlonglong(v_)); }
    // Digits with a leading "-", no grouping: what the XML file and the report variables take.
    QString toString() const { return QString::number(qlonglong(v_)); }
    constexpr bool isZero() const { return v_ == 0; }

    constexpr Money operator-() const { return dong(-v_); }
    constexpr Money operator+(Money o) const { return dong(v_ + o.v_); }
    constexpr Money operator-(Money o) const { return dong(v_ - o.v_); }
    constexpr Money& operator+=(Money o)
    {
        v_ += o.v_;
        return *this;
    }
    constexpr Money& operator-=(Money o)
    {
        v_ -= o.v_;
        return *this;
    }
    constexpr auto operator<=>(const Money&) const = default;

private:
    std::int64_t v_ = 0;
};
