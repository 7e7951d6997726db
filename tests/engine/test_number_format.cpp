#include <gtest/gtest.h>

#include <string>

#include "engine/NumberFormat.h"

using dwello::FormatNumber;

struct DoubleCase {
    double value;
    const char* text;
};

class DoubleFormat : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleFormat, WritesSignDigitsAndTrailingBlank)
{
    EXPECT_EQ(FormatNumber(GetParam().value), GetParam().text);
}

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

TEST(NumberFormat, LongestFormFitsTheBuffer)
{
    char buffer[dwello::MaxFormattedNumber];
    char* end = FormatNumber(buffer, -1.2345678901234567e-123);
    EXPECT_EQ(std::string(buffer, end), "-1.23456789012346E-123 ");
    EXPECT_LE(end - buffer, static_cast<long>(dwello::MaxFormattedNumber));
}
