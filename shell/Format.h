// The display format of every number the windows show: the number of
// decimals, or scientific notation, follows the magnitude.
#pragma once

#include <QString>

namespace dwello {

// The engine's DisplayNumber (engine/NumberFormat.h states the bands) as a
// QString; NaN (no value at all) gives a null QString.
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
