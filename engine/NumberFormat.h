// The one number format of the comma-separated result files.
//
// A number is written as: one blank when the value is not negative, else the
// minus sign; the value in its general decimal form with "." as the decimal
// point and at most 7 significant digits for a single-precision value or 15
// for a double-precision value, trailing zeros dropped, in scientific notation
// ("E", the exponent's sign and at least two digits) when the decimal exponent
// is below -4 or reaches the number of digits; then one trailing blank.
//
//    0.0       -> " 0 "          1.5        -> " 1.5 "
//   -2.25      -> "-2.25 "       1e-9       -> " 1E-09 "
//    0.01f     -> " 0.01 "       12345678.f -> " 1.234568E+07 "
//
// The float and double overloads choose the precision; there is deliberately
// no overload for integers (convert explicitly). The text never depends on
// the process locale. A value that is not finite is written as "inf" or "nan"
// between the sign and the blank; the time loop never lets one reach a file.
//
// ParseNumber reads such a number back, again whatever the locale: "." is the
// only decimal point, and a comma is never part of a number.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dwello {

// Room enough for any number the formatter writes, blanks and sign included.
inline constexpr std::size_t MaxFormattedNumber = 32;

// Writes the number at dest (which must have MaxFormattedNumber bytes free)
// and returns the end of what was written. No terminating zero is written.
char* FormatNumber(char* dest, float value);
char* FormatNumber(char* dest, double value);

std::string FormatNumber(float value);
std::string FormatNumber(double value);

// The display format of every number the windows and messages show
// (FormatForDisplay): the number of decimals, or scientific notation, follows
// the magnitude. Bands (first that holds):
//   x < -100000 scientific | -100000 <= x <= -100 "0" | -100 < x < 0 "0.00"
//   x = 0 "0" | 0 < x < 0.01 scientific | 0.01 <= x < 0.1 "0.0000"
//   0.1 <= x < 1 "0.000" | 1 <= x < 10 "0.00" | 10 <= x < 100 "0.0"
//   100 <= x < 100000 "0" | x >= 100000 scientific
// Scientific is one digit, ".", two decimals, "E", sign, at least two
// exponent digits (1.50E+05). Rounding works on the number's 15 significant
// digits, halves away from zero (1.005 -> "1.01", 2.5 -> "3"). An infinity
// is "INF" or "-INF"; NaN gives the empty text. Never depends on the locale.
std::string DisplayNumber(double value);

// The number that the whole text is, blanks not allowed: an optional sign,
// digits with at most one "." among them (at least one digit in all: "12",
// "-0.5", ".25", "5."), then optionally "E" or "e", an optional sign and
// digits ("1.5E-07", "2e+10"). Anything else ("1,5", "1.0172E", "inf",
// "0x10", "#$%") is no number. A number beyond the double range is no number
// either; one too small for it reads as 0 of its sign.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace dwello
