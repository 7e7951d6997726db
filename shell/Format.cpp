#include "shell/Format.h"

#include <QLocale>

#include <cmath>
#include <cstdio>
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
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));
    Digits d;
    d.digits.reserve(15);
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits.push_back(*p);
    d.exponent = std::atoi(p + 1);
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
    char buf[40];
    std::snprintf(buf, sizeof buf, "%s%c.%cE%c%02d", x < 0 ? "-" : "", n[0], n[1],
                  exponent < 0 ? '-' : '+', std::abs(exponent));
    // Two decimals: the third significant digit follows the second.
    std::string text(buf);
    text.insert(text.find('E'), 1, n[2]);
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
    bool ok = false;
    const double x = QLocale::c().toDouble(trimmed, &ok);
    return ok ? FormatForDisplay(x) : text;
}

}  // namespace dwello
