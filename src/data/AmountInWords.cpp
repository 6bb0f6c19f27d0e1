#include "AmountInWords.h"

#include "CommonTexts.h"
#include "Errors.h"
#include "Formats.h"

#include <cmath>

namespace {
const char16_t* const digitWords[] = {u"", u" một", u" hai", u" ba", u" bốn", u" năm", u" sáu", u" bảy", u" tám", u" chín"};

// Drops the " không trăm" (and a following " lẻ") that a leading group would otherwise start with.
void trimLeadingGroup(QString& words, int group)
{
    static const QString zeroHundred = QStringLiteral(" không trăm");
    static const QString zeroHundredOdd = QStringLiteral(" không trăm lẻ");
    if (group >= 10 && group <= 99 && words.startsWith(zeroHundred))
        words.remove(0, zeroHundred.size());
    else if (group <= 9 && words.startsWith(zeroHundredOdd))
        words.remove(0, zeroHundredOdd.size());
}
}  // namespace

QString doichu(int n)
{
    const int h = n / 100 % 10, t = n / 10 % 10, u = n % 10;
    QString s;
    s += h != 0 ? QString::fromUtf16(digitWords[h]) + QStringLiteral(" trăm") : QStringLiteral(" không trăm");
    if (t == 0) {
        if (u != 0)
            s += QStringLiteral(" lẻ");
    } else if (t == 1) {
        s += QStringLiteral(" mười");
    } else {
        s += QString::fromUtf16(digitWords[t]) + QStringLiteral(" mươi");
    }
    if (u == 5 && t != 0)
        s += QStringLiteral(" lăm");
    else if (u == 1 && t >= 2)
        s += QStringLiteral(" mốt");
    else if (u != 0)
        s += QString::fromUtf16(digitWords[u]);
    return s;
}

QString SoThanhChu(const QString& amountText)
{
    // Typed as the windows take it: "." between thousands, "," before decimals.
    const auto value = fmt::parseNumber(amountText);
    if (!value)
        throw Refusal(fmt::notANumber(CommonTexts::soTien(), amountText));
    if (!fmt::isAmountInRange(*value))
        throw Refusal(fmt::amountTooLarge(CommonTexts::soTien()));
    return SoThanhChu(*value);
}

QString SoThanhChu(double amount)
{
    if (amount == 0)
        return QStringLiteral("không đồng");
    const bool negative = amount < 0;
    const double whole = fmt::roundHalfEven(std::fabs(amount));
    if (whole > fmt::maxAmount)
        return QString();
    const auto n = static_cast<long long>(whole);
    // A non-zero amount that rounds to nothing still reads as zero, never as " đồng".
    if (n == 0)
        return QStringLiteral("không đồng");
    // Above 999 tỷ the tỷ are counted in thousands: "một nghìn tỷ", "một nghìn năm trăm tỷ".
    const int T = static_cast<int>(n / 1000000000000LL % 1000), B = static_cast<int>(n / 1000000000LL % 1000), M = static_cast<int>(n / 1000000 % 1000),
              K = static_cast<int>(n / 1000 % 1000), U = static_cast<int>(n % 1000);
    QString s;
    if (T != 0) {
        s += doichu(T) + QStringLiteral(" nghìn");
        trimLeadingGroup(s, T);
        s += B != 0 ? doichu(B) + QStringLiteral(" tỷ") : QStringLiteral(" tỷ");
    } else if (B != 0) {
        s += doichu(B) + QStringLiteral(" tỷ");
        trimLeadingGroup(s, B);
    }
    if (M != 0) {
        s += doichu(M) + QStringLiteral(" triệu");
        if (T == 0 && B == 0)
            trimLeadingGroup(s, M);
    }
    if (K != 0) {
        s += doichu(K) + QStringLiteral(" nghìn");
        if (T == 0 && B == 0 && M == 0)
            trimLeadingGroup(s, K);
    }
    if (U != 0) {
        s += doichu(U);
        if (T == 0 && B == 0 && M == 0 && K == 0)
            trimLeadingGroup(s, U);
    }
    s.remove(0, 1);
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    s += QStringLiteral(" đồng");
    return negative ? QStringLiteral("Âm ") + s.left(1).toLower() + s.mid(1) : s;
}
