#pragma once
// A product's barcode as a scanner types it: the 13 or 8 digits of an EAN code, whose last
// digit checks the others, or any other text a shop prints on its own labels.
#include <QString>

namespace barcode {

// The code as it is kept: spaces around and inside dropped.
QString normalized(const QString& typed);
// True for a code of 8 or 13 digits whose check digit is right, and for any code that is not
// all digits of those lengths (a shop's own label); false for a mistyped EAN code.
bool checkDigitRight(const QString& code);
// True when the text is what a scanner sends for an EAN code: 8 or 13 digits.
bool looksLikeEan(const QString& code);

}  // namespace barcode
