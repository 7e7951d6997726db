/*
 * Writes and reads numbers through std::to_chars and std::from_chars, so no text depends on the
 * locale. FormatNumber frames the general-form digits with a sign slot and a trailing blank.
 * DisplayNumber picks a band by magnitude and hands the value to Fixed or Scientific, which both
 * round the 15 significant digits from SignificantDigits with RoundDigits. ParseNumber checks the
 * whole text against its grammar by hand before from_chars converts it, and reads the exponent
 * itself only to tell overflow from underflow.
 */
#include "engine/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace dwello {

namespace {

constexpr int SingleDigits = 7;
constexpr int DoubleDigits = 15;

// The sign takes the first byte, so to_chars gets the magnitude and may fill up to one byte short
// of MaxFormattedNumber, leaving room for the trailing blank. The general form already writes the
// exponent's sign and at least two digits, so only the letter is changed.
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

// The 15 significant digits of |x| > 0 and the decimal exponent of the first.
struct Digits {
    std::string digits;  // 15 characters '0'..'9'
    int exponent = 0;    // |x| = d.ddd... x 10^exponent
};

Digits SignificantDigits(double x)
{
    // "d.dddddddddddddde+XX", with "." whatever the locale.
    char buf[40];
    // Precision 14 in scientific form gives exactly 15 significant digits. DisplayNumber passes
    // only finite nonzero values here.
    const auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    Digits d;
    d.digits.reserve(15);
    const char* p = buf;
    for (; p != result.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits.push_back(*p);
    if (p != result.ptr) {
        const char* e = p + 1;
        // from_chars takes a leading minus but not a plus, so the exponent's plus is skipped.
        if (e != result.ptr && *e == '+')
            ++e;
        std::from_chars(e, result.ptr, d.exponent);
    }
    return d;
}

// Keeps the first `keep` digits of `digits`, rounding the rest half away from
// zero; the result may have one digit more than `keep` after a carry.
std::string RoundDigits(const std::string& digits, int keep)
{
    if (keep >= static_cast<int>(digits.size()))
        return digits + std::string(keep - digits.size(), '0');
    if (keep < 0)
        return std::string();
    std::string kept = digits.substr(0, keep);
    // With keep 0 nothing is kept and the loop does not run, so a first digit of 5 or more yields
    // "1", one unit of the last place: -0.006 with 2 decimals has keep 0 and becomes "-0.01".
    if (digits[keep] >= '5') {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (kept[i] == '9') {
                kept[i] = '0';
            } else {
                ++kept[i];
                break;
            }
        }
        if (i < 0)
            kept.insert(kept.begin(), '1');
    }
    return kept;
}

std::string Fixed(double x, int decimals)
{
    const Digits d = SignificantDigits(x);
    // Digits down to the last decimal: those before the point plus `decimals`.
    const int keep = d.exponent + 1 + decimals;
    // Example: 1.005 with 2 decimals has digits 100500000000000, exponent 0 and keep 3; the fourth
    // digit 5 rounds the kept digits up to "101", written "1.01". -0.00001 with 2 decimals has
    // keep -2, an empty n and ends as "-0.00".
    std::string n = RoundDigits(d.digits, keep);
    if (n.empty())
        n = "0";
    // n holds the number times 10^decimals; put the point back.
    if (static_cast<int>(n.size()) <= decimals)
        n.insert(0, decimals + 1 - n.size(), '0');
    std::string text = x < 0 ? "-" : "";
    text += n.substr(0, n.size() - decimals);
    if (decimals > 0)
        text += "." + n.substr(n.size() - decimals);
    return text;
}

std::string Scientific(double x)
{
    const Digits d = SignificantDigits(x);
    std::string n = RoundDigits(d.digits, 3);
    int exponent = d.exponent;
    if (n.size() > 3) {  // 9.995 became 10.00
        n.resize(3);
        ++exponent;
    }
    // One digit, ".", two decimals, "E", the sign, at least two digits.
    const std::string digits = std::to_string(std::abs(exponent));
    std::string text = x < 0 ? "-" : "";
    // After the carry is folded back to "100", n holds exactly three digits.
    text += {n[0], '.', n[1], n[2], 'E', exponent < 0 ? '-' : '+'};
    text += (digits.size() < 2 ? "0" : "") + digits;
    return text;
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

std::string DisplayNumber(double x)
{
    // The bands are tested in this order and the first that holds wins, so each test needs only
    // its upper bound.
    if (std::isnan(x))
        return std::string();
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    if (x < -100000)
        return Scientific(x);
    if (x <= -100)
        return Fixed(x, 0);
    if (x < 0)
        return Fixed(x, 2);
    if (x == 0)
        return "0";
    if (x < 0.01)
        return Scientific(x);
    if (x < 0.1)
        return Fixed(x, 4);
    if (x < 1)
        return Fixed(x, 3);
    if (x < 10)
        return Fixed(x, 2);
    if (x < 100)
        return Fixed(x, 1);
    if (x < 100000)
        return Fixed(x, 0);
    return Scientific(x);
}

std::optional<double> ParseNumber(std::string_view text)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool negative = false;
    // The sign is read here and applied at the end because from_chars rejects a leading plus;
    // from_chars is handed the text after the sign.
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
    // The grammar check above has already rejected texts that from_chars would accept, such as
    // "inf" or "nan".
    const auto [end, ec] = std::from_chars(text.data() + mantissa, text.data() + n, value);
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small: the place of the first significant digit
        // tells which.
        std::size_t first = mantissa;
        // place is the decimal exponent of the first nonzero digit. "0.001e-400" starts at 0 and
        // drops to -3 over its three zeros; -403 is at most 0, so it reads as 0. "12e400" gives 1
        // + 400 > 0 and is no number.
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
