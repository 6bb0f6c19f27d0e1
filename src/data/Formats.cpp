/*
 * Shows and reads numbers and dates for the user and the database. Numbers use "." between
 * thousands and "," before decimals, and dates are day first. Output functions return an empty
 * text for infinite, NaN or invalid values, and parsers return nullopt for anything they do not
 * accept. Database dates are read by hand as zone-free UTC times.
 */
#include "Formats.h"
#include "DataTexts.h"

#include <QRegularExpression>
#include <cmath>

namespace fmt {

double roundHalfEven(double v) { return Money::roundHalfEven(v).toDouble(); }

namespace {
// Expects digits only. For "1250000", n = 7, so a dot goes before indexes 1 and 4, giving
// "1.250.000".
QString groupDigits(const QString& digits)
{
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += u'.';
        out += digits[i];
    }
    return out;
}
}  // namespace

// Formats the absolute value with maxDecimals fixed decimals, drops trailing zeros and puts the
// sign back. With 2 decimals, -0.001 becomes "0.00", then intPart "0" with an empty fraction, so
// the result is "0" and not "-0".
QString number(double v, int maxDecimals)
{
    if (!std::isfinite(v))
        return QString();
    QString s = QString::number(std::fabs(v), 'f', maxDecimals);
    QString intPart = s, frac;
    if (const int dot = s.indexOf(u'.'); dot >= 0) {
        intPart = s.left(dot);
        frac = s.mid(dot + 1);
        while (frac.endsWith(u'0'))
            frac.chop(1);
    }
    const bool negative = v < 0 && (intPart != QLatin1String("0") || !frac.isEmpty());
    QString out = groupDigits(intPart);
    if (!frac.isEmpty())
        out += u',' + frac;
    return negative ? u'-' + out : out;
}

// Rounds first, so ties are settled by roundHalfEven and not by QString::number.
QString amount(double v) { return number(roundHalfEven(v), 0); }

QString amount(Money v) { return number(v.toDouble(), 0); }

QString generalWithPoint(double v)
{
    if (!std::isfinite(v))
        return QString();
    // Uses 15 significant digits. An exponent form is rewritten without decimals: 1e20 gives
    // twenty-one digits, and -1e-7 gives "-0", which becomes "0".
    QString s = QString::number(v, 'g', 15);
    if (s.contains(u'e') || s.contains(u'E'))
        s = QString::number(v, 'f', 0);
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

QString general(double v) { return generalWithPoint(v).replace(u'.', u','); }

std::optional<double> parseNumber(const QString& text)
{
    // The grouped form needs exactly three digits after each dot. "1234.5" fails it and also fails
    // the plain form, which has no dot. ",5" is read as 0.5.
    static const QRegularExpression grouped(QStringLiteral("^[-+]?\\d{1,3}(\\.\\d{3})+(,\\d+)?$"));
    static const QRegularExpression plain(QStringLiteral("^[-+]?\\d+(,\\d+)?$|^[-+]?,\\d+$"));
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (!grouped.match(t).hasMatch() && !plain.match(t).hasMatch())
        return std::nullopt;
    // Dots are removed and the comma becomes a point: "1.234,5" becomes "1234.5".
    QString c = t;
    c.remove(u'.');
    c.replace(u',', u'.');
    bool ok = false;
    const double v = c.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<double> parseAmount(const QString& text)
{
    // Only a whole number in comma-separated groups of three matches. "30,000" becomes 30000,
    // while "30,5" is left for parseNumber as 30.5.
    static const QRegularExpression commaThousands(QStringLiteral("^[-+]?\\d{1,3}(,\\d{3})+$"));
    QString t = text.trimmed();
    if (commaThousands.match(t).hasMatch())
        t.remove(u',');
    return parseNumber(t);
}

QString amountTooLarge(const QString& label)
{
    return DataTexts::quaLonChuong().arg(label);
}

QString notANumber(const QString& label, const QString& text)
{
    return DataTexts::khongPhaiLa()
        .arg(text.trimmed(), label);
}

std::optional<int> parseInt(const QString& text)
{
    // Nine digits at most, so 999999999 always fits in an int.
    static const QRegularExpression re(QStringLiteral("^[-+]?\\d{1,9}$"));
    const QString t = text.trimmed();
    if (!re.match(t).hasMatch())
        return std::nullopt;
    return t.toInt();
}

QString date(const QDate& d)
{
    // Written digit by digit: the books write a date on every row, and Qt's formatter goes
    // through the locale for each.
    if (!d.isValid())
        return QString();
    // Each part is zero-padded: day 5 and month 3 give "05/03".
    return QStringLiteral("%1/%2/%3").arg(d.day(), 2, 10, QChar(u'0')).arg(d.month(), 2, 10, QChar(u'0')).arg(d.year(), 4, 10, QChar(u'0'));
}

QString dateTime(const QDateTime& dt)
{
    return dt.isValid() ? dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
}

std::optional<QDate> parseDate(const QString& text)
{
    // The day and month may have one or two digits and the year four. QDate rejects an impossible
    // day such as 31/02.
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QDateTime dateTimeFromDb(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    // "yyyy-MM-dd hh:mm:ss" (or the day alone) read digit by digit: the books read it on every
    // row, and Qt's parser looks the time zone up on every call. A stored time has no zone.
    const QString s = v.toString().trimmed();
    // Gives -1 for a non-digit or for reading past the end, which makes the QDate or QTime built
    // from it invalid.
    auto number = [&](int at, int n) {
        int x = 0;
        for (int i = at; i < at + n; ++i) {
            if (i >= s.size() || !s[i].isDigit())
                return -1;
            x = x * 10 + s[i].digitValue();
        }
        return x;
    };
    // At least "yyyy-MM-dd" with both dashes in place, or an invalid QDateTime.
    if (s.size() < 10 || s[4] != u'-' || s[7] != u'-')
        return {};
    const QDate day(number(0, 4), number(5, 2), number(8, 2));
    if (!day.isValid())
        return {};
    QTime time(0, 0);
    // A time is read only from exactly 19 characters. Any other length, or an invalid time such as
    // "25:00:00", leaves midnight.
    if (s.size() == 19 && s[10] == u' ' && s[13] == u':' && s[16] == u':') {
        const QTime t(number(11, 2), number(14, 2), number(17, 2));
        if (t.isValid())
            time = t;
    }
    return QDateTime(day, time, Qt::UTC);
}

// The day of dateTimeFromDb, so the same text forms are accepted.
QDate dateFromDb(const QVariant& v) { return dateTimeFromDb(v).date(); }

}  // namespace fmt
