/*
 * Barcode checks on the text a scanner types: spaces are dropped, and EAN check digits are
 * verified only for 8- or 13-digit codes.
 */
#include "Barcode.h"

namespace barcode {

QString normalized(const QString& typed)
{
    QString s = typed;
    s.remove(u' ');
    return s.trimmed();
}

bool looksLikeEan(const QString& code)
{
    if (code.size() != 8 && code.size() != 13)
        return false;
    for (QChar c : code)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// For example, with "12345670" the digits 7,6,5,4,3,2,1 get weights 3,1,3,… and sum to 60, so the
// expected check digit is (10 - 0) % 10 = 0 and the code passes.
bool checkDigitRight(const QString& code)
{
    if (!looksLikeEan(code))
        return true;
    // Weights 3 and 1 from the digit before the check digit, leftwards.
    int sum = 0;
    const qsizetype n = code.size() - 1;
    for (qsizetype i = 0; i < n; ++i)
        sum += (code[n - 1 - i].unicode() - u'0') * (i % 2 == 0 ? 3 : 1);
    return (10 - sum % 10) % 10 == code[n].unicode() - u'0';
}

}  // namespace barcode
