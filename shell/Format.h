// The display format of every number the windows show: the number of
// decimals, or scientific notation, follows the magnitude.
#pragma once

#include <QString>

namespace dwello {

// Bands (first that holds):
//   x < -100000 scientific | -100000 <= x <= -100 "0" | -100 < x < 0 "0.00"
//   x = 0 "0" | 0 < x < 0.01 scientific | 0.01 <= x < 0.1 "0.0000"
//   0.1 <= x < 1 "0.000" | 1 <= x < 10 "0.00" | 10 <= x < 100 "0.0"
//   100 <= x < 100000 "0" | x >= 100000 scientific
// Scientific is one digit, ".", two decimals, "E", sign, at least two
// exponent digits (1.50E+05). Rounding works on the number's 15 significant
// digits, halves away from zero (1.005 -> "1.01", 2.5 -> "3").
// NaN (no value at all) gives a null QString.
QString FormatForDisplay(double value);

// The same for the text of a number, as read from a result file; blanks
// around the number do not matter. An empty or blank text gives the empty
// text; a text that holds no number comes back unchanged.
QString FormatForDisplay(const QString& text);

// Puts the C library's number handling back to "." as the decimal point
// after QApplication has taken the user's locale (LC_ALL from a German
// desktop, say); dates, texts and everything else keep the user's locale.
// The program's readers and writers never depend on it; this is the belt to
// their braces. Called once at start-up, right after QApplication exists.
void PinNumericLocale();

}  // namespace dwello
