#include "engine/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <system_error>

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

std::optional<double> ParseNumber(std::string_view text)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t mantissa = i;
    std::size_t integerDigits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++integerDigits;
    }
    std::size_t fractionDigits = 0;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++fractionDigits;
        }
    }
    if (integerDigits + fractionDigits == 0)
        return std::nullopt;
    long long exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (i == n || !isDigit(text[i]))
            return std::nullopt;
        for (; i < n && isDigit(text[i]); ++i)
            if (exponent < 100000000)  // far beyond any double; saturate
                exponent = exponent * 10 + (text[i] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != n)
        return std::nullopt;

    double value = 0;
    const auto [end, ec] = std::from_chars(text.data() + mantissa, text.data() + n, value);
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small: the place of the first significant digit
        // tells which.
        std::size_t first = mantissa;
        long long place = static_cast<long long>(integerDigits) - 1;
        for (; first < n && (text[first] == '0' || text[first] == '.'); ++first)
            if (text[first] == '0')
                --place;
        if (place + exponent > 0)
            return std::nullopt;
        value = 0;
    } else if (ec != std::errc() || end != text.data() + n || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace dwello
