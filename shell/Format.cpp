#include "shell/Format.h"

#include "engine/NumberFormat.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <optional>
#include <string>

namespace dwello {

namespace {

// The 15 significant digits of |x| > 0 and the decimal exponent of the first.
struct Digits {
    std::string digits;  // 15 characters '0'..'9'
    int exponent = 0;    // |x| = d.ddd... x 10^exponent
};

Digits SignificantDigits(double x)
{
    // "d.dddddddddddddde+XX", with "." whatever the locale.
    char buf[40];
    const auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    Digits d;
    d.digits.reserve(15);
    const char* p = buf;
    for (; p != result.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits.push_back(*p);
    if (p != result.ptr) {
        const char* e = p + 1;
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

QString Fixed(double x, int decimals)
{
    const Digits d = SignificantDigits(x);
    // Digits down to the last decimal: those before the point plus `decimals`.
    const int keep = d.exponent + 1 + decimals;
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
    return QString::fromStdString(text);
}

QString Scientific(double x)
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
    text += {n[0], '.', n[1], n[2], 'E', exponent < 0 ? '-' : '+'};
    text += (digits.size() < 2 ? "0" : "") + digits;
    return QString::fromStdString(text);
}

}  // namespace

QString FormatForDisplay(double x)
{
    if (std::isnan(x))
        return QString();
    if (std::isinf(x))
        return x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (x < -100000)
        return Scientific(x);
    if (x <= -100)
        return Fixed(x, 0);
    if (x < 0)
        return Fixed(x, 2);
    if (x == 0)
        return QStringLiteral("0");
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

QString FormatForDisplay(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("");
    // The texts come from the result files: "." is their decimal point
    // whatever the user's locale.
    const std::optional<double> x = ParseNumber(trimmed.toStdString());
    return x ? FormatForDisplay(*x) : text;
}

void PinNumericLocale()
{
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace dwello
