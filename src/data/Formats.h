#pragma once
// The one way numbers and dates are shown and read: "." between thousands, ","
// before decimals, dates day first "dd/MM/yyyy". Database dates are canonical text.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include "Money.h"
#include <optional>

namespace fmt {

// Money::roundHalfEven as a double, for the figures still computed as doubles.
double roundHalfEven(double v);

// 1250000.5 -> "1.250.000,5"; at most maxDecimals decimals, trailing zeros dropped.
QString number(double v, int maxDecimals = 2);
// Amounts: thousands separators, no decimals ("1.250.000").
QString amount(double v);
QString amount(Money v);
// Shortest general form for report values: no grouping, "," decimals, never an exponent.
QString general(double v);
// The same with "." before decimals, as machines read it (the XML file for HTKK).
QString generalWithPoint(double v);

// "1.234.567,5", "1234,5", "-12" read as numbers; "1234.5" and "12a" do not.
std::optional<double> parseNumber(const QString& text);
// An amount of money as typed: as parseNumber, except that a comma before groups of three
// digits ("30,000", "1,250,000") is read as the thousands separator the user meant, never as
// 30 đồng.
std::optional<double> parseAmount(const QString& text);
// The largest amount the totals and the words can show: 999.999.999.999.999 đồng.
inline constexpr double maxAmount = 999999999999999.0;
inline bool isAmountInRange(double v) { return v >= -maxAmount && v <= maxAmount; }
// The message for an amount beyond that.
QString amountTooLarge(const QString& label);
// The message shown when a typed value is not a number.
QString notANumber(const QString& label, const QString& text);
// Reads a whole number (no grouping, no decimals), e.g. a year or a month.
std::optional<int> parseInt(const QString& text);

QString date(const QDate& d);                 // dd/MM/yyyy
QString dateTime(const QDateTime& dt);        // dd/MM/yyyy hh:mm:ss
std::optional<QDate> parseDate(const QString& text);  // d/M/yyyy

// Database text 'yyyy-MM-dd[ hh:mm:ss]' to a date / date-time.
QDate dateFromDb(const QVariant& v);
QDateTime dateTimeFromDb(const QVariant& v);

}  // namespace fmt
