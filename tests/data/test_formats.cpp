/*
 * Checks the fmt helpers that write and read numbers, amounts and dates in Vietnamese form, where
 * dots group thousands, a comma marks decimals and dates run day first. Writers are checked
 * against fixed strings, and readers against tables pairing input text with an expected optional,
 * where std::nullopt means the text is refused and each failure prints its input.
 */
#include "Formats.h"

#include <gtest/gtest.h>

TEST(Formats, NumbersShowDotsBetweenThousandsAndCommaBeforeDecimals)
{
    EXPECT_EQ(fmt::number(1234567.5), QStringLiteral("1.234.567,5"));
    EXPECT_EQ(fmt::number(1250000), QStringLiteral("1.250.000"));
    EXPECT_EQ(fmt::number(-1234.25), QStringLiteral("-1.234,25"));
    EXPECT_EQ(fmt::number(999), QStringLiteral("999"));
    // Amounts drop decimals and round ties to even, so 1250000.5 goes down while 1250001.5 goes
    // up; -0.4 rounds to zero and shows no minus sign.
    EXPECT_EQ(fmt::amount(1250000.5), QStringLiteral("1.250.000"));
    EXPECT_EQ(fmt::amount(1250001.5), QStringLiteral("1.250.002"));
    EXPECT_EQ(fmt::amount(-0.4), QStringLiteral("0"));
}

TEST(Formats, GeneralFormForReportsAndXml)
{
    EXPECT_EQ(fmt::general(1500), QStringLiteral("1500"));
    EXPECT_EQ(fmt::general(1500.5), QStringLiteral("1500,5"));
    EXPECT_EQ(fmt::general(0), QStringLiteral("0"));
    // Large values still print every digit, with no grouping and no exponent.
    EXPECT_EQ(fmt::general(123456789012.25), QStringLiteral("123456789012,25"));
}

TEST(Formats, ReadsOnlyVietnameseNumbers)
{
    struct {
        const char* text;
        std::optional<double> value;
    } const cases[] = {
        {"1234,5", 1234.5},    {"1.234.567,5", 1234567.5}, {" 12 ", 12.0}, {"-5", -5.0}, {"1.250", 1250.0},
        {"1234.5", std::nullopt}, {"12a", std::nullopt},   {"", std::nullopt}, {"1,2,3", std::nullopt},
        {"12.34", std::nullopt},  {"1..234", std::nullopt},
    };
    // A dot is accepted only before a group of exactly three digits, so "1.250" reads as 1250
    // while "12.34" and "1234.5" are refused; surrounding spaces are trimmed.
    for (const auto& c : cases)
        EXPECT_EQ(fmt::parseNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

// An amount typed with commas between thousands is the thousands the user meant.
TEST(Formats, AmountsReadCommaThousandsAsThousands)
{
    struct {
        const char* text;
        std::optional<double> value;
    } const cases[] = {
        {"30,000", 30000.0}, {"1,250,000", 1250000.0}, {"-30,000", -30000.0}, {"30.000", 30000.0},
        {"30,5", 30.5},      {"30,00", 30.0},          {"1,2,3", std::nullopt}, {"30,0000", 30.0},
    };
    // A comma followed by exactly three digits reads as thousands, as in "30,000", while "30,5",
    // "30,00" and "30,0000" keep the comma as the decimal mark.
    for (const auto& c : cases)
        EXPECT_EQ(fmt::parseAmount(QString::fromUtf8(c.text)), c.value) << c.text;
    EXPECT_EQ(fmt::parseNumber(QStringLiteral("30,000")), 30.0);  // a quantity keeps its decimals
}

TEST(Formats, DatesAreDayFirst)
{
    EXPECT_EQ(fmt::date(QDate(2025, 3, 5)), QStringLiteral("05/03/2025"));
    // Single-digit day and month are accepted, but an impossible day such as 31 June and the ISO
    // order are refused.
    EXPECT_EQ(fmt::parseDate(QStringLiteral("5/3/2025")), QDate(2025, 3, 5));
    EXPECT_EQ(fmt::parseDate(QStringLiteral("31/06/2025")), std::nullopt);
    EXPECT_EQ(fmt::parseDate(QStringLiteral("2025-03-05")), std::nullopt);
    // Stored dates: the day and the time as written, whatever the machine's time zone.
    const struct {
        const char* stored;
        QDate day;
        QTime time;
    } stored[] = {
        {"2025-03-31 23:59:59", QDate(2025, 3, 31), QTime(23, 59, 59)},
        {"2025-03-31", QDate(2025, 3, 31), QTime(0, 0)},
        {"2025-03-31T08:15:00", QDate(2025, 3, 31), QTime(0, 0)},  // not our form: the day only
        {"2025-02-30 10:00:00", QDate(), QTime()},
        {"31/03/2025", QDate(), QTime()},
        {"", QDate(), QTime()},
    };
    for (const auto& c : stored) {
        const QDateTime dt = fmt::dateTimeFromDb(QString::fromLatin1(c.stored));
        EXPECT_EQ(dt.date(), c.day) << c.stored;
        EXPECT_EQ(dt.time(), c.time) << c.stored;
    }
    EXPECT_EQ(fmt::dateFromDb(QStringLiteral("2025-03-31")), QDate(2025, 3, 31));
    // A null QVariant yields an invalid date rather than a default one.
    EXPECT_FALSE(fmt::dateFromDb(QVariant()).isValid());
}
