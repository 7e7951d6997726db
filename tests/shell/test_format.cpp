#include "shell/Format.h"

#include "shell/DialogBits.h"
#include "shell/NumericCheck.h"

#include "engine/NumberFormat.h"
#include "tests/DecimalCommaLocale.h"

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>

using dwello::FormatForDisplay;

namespace {

struct Case {
    double value;
    const char* text;
};

// Each band at its bounds and inside, and the rounding at the edges.
const Case Cases[] = {
    // band 1: below -100000, scientific
    {-100001, "-1.00E+05"},
    {-123456789, "-1.23E+08"},
    {-1e300, "-1.00E+300"},
    // band 2: -100000 .. -100, "0"
    {-100000, "-100000"},
    {-100, "-100"},
    {-12345.5, "-12346"},
    // band 3: above -100 and below 0, "0.00"
    {-99.5, "-99.50"},
    {-99.999, "-100.00"},
    {-0.125, "-0.13"},
    {-1e-10, "-0.00"},
    // band 4
    {0, "0"},
    {-0.0, "0"},
    // band 5: above 0 and below 0.01, scientific
    {0.005, "5.00E-03"},
    {0.00999, "9.99E-03"},
    {0.009999, "1.00E-02"},
    {1e-22, "1.00E-22"},
    {2.345e-300, "2.35E-300"},
    // band 6: 0.01 .. below 0.1, "0.0000"
    {0.01, "0.0100"},
    {0.025, "0.0250"},
    {0.09999, "0.1000"},
    {0.0123456, "0.0123"},
    // band 7: 0.1 .. below 1, "0.000"
    {0.1, "0.100"},
    {0.5, "0.500"},
    {0.9995, "1.000"},
    // band 8: 1 .. below 10, "0.00"
    {1, "1.00"},
    {1.005, "1.01"},
    {2.675, "2.68"},
    // band 9: 10 .. below 100, "0.0"
    {10, "10.0"},
    {99.95, "100.0"},
    // band 10: 100 .. below 100000, "0"
    {100, "100"},
    {2.5e2 + 0.5, "251"},
    {99999.4, "99999"},
    {99999.5, "100000"},
    // band 11: 100000 and above, scientific
    {100000, "1.00E+05"},
    {150000, "1.50E+05"},
    {999500, "1.00E+06"},
    {1e11, "1.00E+11"},
};

}  // namespace

TEST(FormatForDisplay, BandsAndEdges)
{
    for (const Case& c : Cases)
        EXPECT_EQ(FormatForDisplay(c.value).toStdString(), std::string(c.text)) << c.value;
}

// The messages of the engine name numbers in the same display format.
TEST(FormatForDisplay, IsTheEnginesDisplayNumber)
{
    for (const Case& c : Cases)
        EXPECT_EQ(dwello::DisplayNumber(c.value), std::string(c.text)) << c.value;
    EXPECT_EQ(dwello::DisplayNumber(std::numeric_limits<double>::quiet_NaN()), std::string());
    EXPECT_EQ(dwello::DisplayNumber(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(dwello::DisplayNumber(-std::numeric_limits<double>::infinity()), "-INF");
}

TEST(FormatForDisplay, ADecimalCommaLocaleChangesNoText)
{
    dwello::testing::DecimalCommaLocale german;
    ASSERT_TRUE(german.Active()) << german.Error();
    for (const Case& c : Cases) {
        EXPECT_EQ(FormatForDisplay(c.value).toStdString(), std::string(c.text)) << c.value;
        // As the views pass it: the text a result file holds.
        const std::string written = dwello::FormatNumber(c.value);
        EXPECT_EQ(FormatForDisplay(QString::fromStdString(written)).toStdString(), std::string(c.text)) << written;
    }
    // A comma is no decimal point in the result files.
    EXPECT_EQ(FormatForDisplay(QStringLiteral("0,25")), QStringLiteral("0,25"));
}

TEST(PinNumericLocale, GivesTheCLibraryItsDecimalPointBackAndKeepsTheRest)
{
    dwello::testing::DecimalCommaLocale german;
    ASSERT_TRUE(german.Active()) << german.Error();
    dwello::PinNumericLocale();
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_EQ(std::string(std::setlocale(LC_TIME, nullptr)), dwello::testing::DecimalCommaLocaleName);
}

TEST(FormatForDisplay, HalvesRoundAwayFromZero)
{
    EXPECT_EQ(FormatForDisplay(2.5), QStringLiteral("2.50"));
    EXPECT_EQ(FormatForDisplay(102.5), QStringLiteral("103"));
    EXPECT_EQ(FormatForDisplay(-102.5), QStringLiteral("-103"));
    EXPECT_EQ(FormatForDisplay(0.0125), QStringLiteral("0.0125"));
    EXPECT_EQ(FormatForDisplay(0.00125), QStringLiteral("1.25E-03"));
    EXPECT_EQ(FormatForDisplay(0.001255), QStringLiteral("1.26E-03"));
    EXPECT_EQ(FormatForDisplay(0.1235), QStringLiteral("0.124"));
}

TEST(FormatForDisplay, TextsAreFormattedByTheirNumber)
{
    EXPECT_EQ(FormatForDisplay(QStringLiteral("0.025")), QStringLiteral("0.0250"));
    EXPECT_EQ(FormatForDisplay(QStringLiteral("  0.025  ")), QStringLiteral("0.0250"));
    EXPECT_EQ(FormatForDisplay(QStringLiteral(" 1.5E+05 ")), QStringLiteral("1.50E+05"));
    EXPECT_EQ(FormatForDisplay(QStringLiteral("-3.25E-01")), QStringLiteral("-0.33"));
}

TEST(FormatForDisplay, NoValueGivesNoText)
{
    // No value at all: a null result, not an empty text.
    EXPECT_TRUE(FormatForDisplay(std::numeric_limits<double>::quiet_NaN()).isNull());
    // A field that holds nothing gives the empty text.
    const QString empty = FormatForDisplay(QString());
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull());
    EXPECT_EQ(FormatForDisplay(QStringLiteral("   ")), QStringLiteral(""));
}

// ---- The text a dialog's box shows for a stored number ----

TEST(NumberText, ShortestTextOfFifteenToSeventeenDigitsThatReadsBackExactly)
{
    const Case cases[] = {
        {180, "180"},
        {128.17, "128.17"},
        {1.5e-5, "1.5E-05"},
        {1e-22, "1E-22"},
        {1e11, "100000000000"},
        {1e15, "1E+15"},
        {-0.0001, "-0.0001"},
        {123456789012345, "123456789012345"},
        {1.2345678901234, "1.2345678901234"},
        {2.99999999999999e38, "2.99999999999999E+38"},
        // numbers that 15 digits would show as another number
        {1.0000000000000002, "1.0000000000000002"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1234567890123456.7, "1234567890123456.8"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    };
    for (const Case& c : cases) {
        const QString text = dwello::NumberText(c.value);
        EXPECT_EQ(text.toStdString(), c.text) << c.value;
        EXPECT_EQ(dwello::Val(text), c.value) << c.text;
    }
}

TEST(NumberText, EveryNumberOfFifteenDigitsKeepsItsFifteenDigitText)
{
    // Numbers typed with up to 15 digits show as they did; any double reads
    // back as itself.
    std::uint64_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return seed;
    };
    for (int i = 0; i < 20000; ++i) {
        const int exponent = static_cast<int>(next() % 80) - 40;
        const auto digits = static_cast<long long>(next() % 1000000000000000ULL);
        const double typed = dwello::Val(QStringLiteral("%1E%2").arg(digits).arg(exponent));
        EXPECT_EQ(dwello::NumberText(typed), QString::number(typed, 'G', 15)) << typed;

        double any;
        const std::uint64_t bits = next();
        std::memcpy(&any, &bits, sizeof any);
        if (std::isfinite(any)) {
            EXPECT_EQ(dwello::Val(dwello::NumberText(any)), any) << bits;
        }
    }
}
