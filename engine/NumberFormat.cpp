#include "engine/NumberFormat.h"

#include <charconv>
#include <cmath>

namespace dwello {

namespace {

constexpr int SingleDigits = 7;
constexpr int DoubleDigits = 15;

char* Format(char* dest, double value, int digits)
{
    char* p = dest;
    *p++ = value < 0 ? '-' : ' ';
    // fabs also turns -0 into 0, which is written as " 0 ".
    const auto result = std::to_chars(p, dest + MaxFormattedNumber - 1, std::fabs(value),
                                      std::chars_format::general, digits);
    for (char* q = p; q != result.ptr; ++q)
        if (*q == 'e')
            *q = 'E';
    p = result.ptr;
    *p++ = ' ';
    return p;
}

}  // namespace

char* FormatNumber(char* dest, float value)
{
    return Format(dest, static_cast<double>(value), SingleDigits);
}

char* FormatNumber(char* dest, double value)
{
    return Format(dest, value, DoubleDigits);
}

std::string FormatNumber(float value)
{
    char buffer[MaxFormattedNumber];
    return std::string(buffer, FormatNumber(buffer, value));
}

std::string FormatNumber(double value)
{
    char buffer[MaxFormattedNumber];
    return std::string(buffer, FormatNumber(buffer, value));
}

}  // namespace dwello
