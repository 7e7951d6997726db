/*
 * Checks the text form that FormatNumber writes for doubles and floats, and that ParseNumber reads
 * numbers back. Each number is written with a leading blank or minus sign and a trailing blank. A
 * double keeps up to 15 significant digits and a float 7, with E±NN exponent form for very large
 * or very small values. ParseNumber accepts a whole string with a period as the decimal point, or
 * returns nothing. Neither function depends on the locale.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/NumberFormat.h"
#include "tests/DecimalCommaLocale.h"

using dwello::FormatNumber;

struct DoubleCase {
    double value;
    const char* text;
};

class DoubleFormat : public ::testing::TestWithParam<DoubleCase> {};

// Each case compares the whole string, including the sign column and the trailing blank.
TEST_P(DoubleFormat, WritesSignDigitsAndTrailingBlank)
{
    EXPECT_EQ(FormatNumber(GetParam().value), GetParam().text);
}

// Exponent form starts at 1e15 and below 1e-4. Negative zero prints as " 0 ". 0.1f widened to
// double shows its float rounding at 15 digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleFormat,
    ::testing::Values(DoubleCase{0.0, " 0 "}, DoubleCase{-0.0, " 0 "}, DoubleCase{1.5, " 1.5 "},
                      DoubleCase{-2.25, "-2.25 "}, DoubleCase{1.0 / 3, " 0.333333333333333 "},
                      DoubleCase{-2.0 / 3, "-0.666666666666667 "}, DoubleCase{123456789012345.0, " 123456789012345 "},
                      DoubleCase{1e15, " 1E+15 "}, DoubleCase{2e9, " 2000000000 "}, DoubleCase{0.0001, " 0.0001 "},
                      DoubleCase{0.00001, " 1E-05 "}, DoubleCase{1e-9, " 1E-09 "},
                      DoubleCase{-1.25e-100, "-1.25E-100 "}, DoubleCase{1e300, " 1E+300 "},
                      DoubleCase{static_cast<double>(0.1f), " 0.100000001490116 "}));

struct SingleCase {
    float value;
    const char* text;
};

class SingleFormat : public ::testing::TestWithParam<SingleCase> {};

// The float overload rounds to 7 digits, so 0.1f prints " 0.1 ", unlike the same value written as
// a double.
TEST_P(SingleFormat, KeepsSevenSignificantDigits)
{
    EXPECT_EQ(FormatNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, SingleFormat,
                         ::testing::Values(SingleCase{0.0f, " 0 "}, SingleCase{0.01f, " 0.01 "},
                                           SingleCase{0.1f, " 0.1 "}, SingleCase{1.0f / 3, " 0.3333333 "},
                                           SingleCase{2000.0f, " 2000 "}, SingleCase{-7.0f / 60, "-0.1166667 "},
                                           SingleCase{12345678.0f, " 1.234568E+07 "},
                                           SingleCase{1e-6f, " 1E-06 "}));

// One of the longest outputs: sign, 16 characters of mantissa, a three-digit exponent and the
// blank, 23 characters in all. Only the range up to the returned end is read, so no terminator is
// relied on.
TEST(NumberFormat, LongestFormFitsTheBuffer)
{
    char buffer[dwello::MaxFormattedNumber];
    char* end = FormatNumber(buffer, -1.2345678901234567e-123);
    EXPECT_EQ(std::string(buffer, end), "-1.23456789012346E-123 ");
    EXPECT_LE(end - buffer, static_cast<long>(dwello::MaxFormattedNumber));
}

// ---- Reading numbers back ----

struct ParseCase {
    const char* text;
    std::optional<double> value;
};

class ParseNumberCases : public ::testing::TestWithParam<ParseCase> {};

// A parsed value must equal the expected double exactly, not just nearly.
TEST_P(ParseNumberCases, ReadsTheWholeTextOrNothing)
{
    const std::optional<double> value = dwello::ParseNumber(GetParam().text);
    ASSERT_EQ(value.has_value(), GetParam().value.has_value()) << GetParam().text;
    if (value) {
        EXPECT_EQ(*value, *GetParam().value) << GetParam().text;
    }
}

// Underflow to 1E-400 reads as 0, while overflow to 1E+400 is refused. Any blank before or after
// the number makes the text invalid.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseNumberCases,
    ::testing::Values(
        // What the writer writes, and the plain forms around it.
        ParseCase{"0", 0.0}, ParseCase{"12", 12.0}, ParseCase{"-0.5", -0.5}, ParseCase{"+2", 2.0},
        ParseCase{".25", 0.25}, ParseCase{"5.", 5.0}, ParseCase{"1.5E-07", 1.5e-7}, ParseCase{"2E+10", 2e10},
        ParseCase{"2e10", 2e10}, ParseCase{"1.01724923669826E-05", 1.01724923669826e-5},
        ParseCase{"1E+300", 1e300}, ParseCase{"1E-400", 0.0},
        // A comma is never a decimal point; a cut exponent, a word, a
        // blank, an infinity, hexadecimal or garbage is no number.
        ParseCase{"0,25", std::nullopt}, ParseCase{"1.0172E", std::nullopt}, ParseCase{"1.0172E-", std::nullopt},
        ParseCase{"", std::nullopt}, ParseCase{"-", std::nullopt}, ParseCase{".", std::nullopt},
        ParseCase{" 1", std::nullopt}, ParseCase{"1 ", std::nullopt}, ParseCase{"inf", std::nullopt},
        ParseCase{"nan", std::nullopt}, ParseCase{"0x10", std::nullopt}, ParseCase{"#$%", std::nullopt},
        ParseCase{"1E+400", std::nullopt}, ParseCase{"1.5.2", std::nullopt}, ParseCase{"--1", std::nullopt}));

TEST(NumberFormat, ReadsBackEveryNumberItWrites)
{
    for (const double value : {0.0, -2.25, 1.0 / 3, 1e-9, -1.25e-100, 1e300, 123456789012345.0, -7.0 / 60}) {
        const std::string written = FormatNumber(value);
        // Without the blanks around it.
        const std::size_t first = written.find_first_not_of(' ');
        // Drops the leading blank and the trailing blank but keeps a minus sign; " 1.5 " becomes
        // "1.5".
        const std::string text = written.substr(first, written.size() - 1 - first);
        const std::optional<double> read = dwello::ParseNumber(text);
        ASSERT_TRUE(read.has_value()) << text;
        // The round trip compares the re-written text, so the 15 digits written must be enough to
        // read back the same digits.
        EXPECT_EQ(FormatNumber(*read), written);
    }
}

TEST(NumberFormat, WritesAndReadsTheSameInADecimalCommaLocale)
{
    // Switches the process locale to one with a decimal comma for this scope. If it cannot be set,
    // the test stops instead of passing without checking anything.
    dwello::testing::DecimalCommaLocale german;
    ASSERT_TRUE(german.Active()) << german.Error();
    EXPECT_EQ(FormatNumber(0.25), " 0.25 ");
    EXPECT_EQ(FormatNumber(-1.5e-7), "-1.5E-07 ");
    EXPECT_EQ(FormatNumber(2.5f), " 2.5 ");
    EXPECT_EQ(dwello::ParseNumber("0.25"), 0.25);
    EXPECT_EQ(dwello::ParseNumber("1.01724923669826E-05"), 1.01724923669826e-5);
    EXPECT_EQ(dwello::ParseNumber("0,25"), std::nullopt);
}
