/*
 * Tests of the default save names and of TimeNumber. A full-results name is the chemical, a space,
 * the minute of the clock and ".csv". A PBPK name puts " for Input to PBPK " before the minute and
 * keeps a space before ".csv".
 */
#include <gtest/gtest.h>

#include "output/SaveNames.h"

using namespace dwello;

namespace {
const QDateTime At140733(QDate(2024, 3, 5), QTime(14, 7, 33));
}

TEST(DefaultNames, TakeTheChemicalAndTheMinutes)
{
    EXPECT_EQ(DefaultFullResultsName("Benzene", At140733), "Benzene 7.csv");
    EXPECT_EQ(DefaultPbpkName("Benzene", At140733), "Benzene for Input to PBPK 7 .csv");
    // The minute is taken without a leading zero and ignores seconds: 9:00:59 gives "0".
    EXPECT_EQ(DefaultFullResultsName("Benzene", QDateTime(QDate(2024, 3, 5), QTime(9, 0, 59))), "Benzene 0.csv");
    EXPECT_EQ(DefaultFullResultsName("Benzene", QDateTime(QDate(2024, 3, 5), QTime(23, 59, 0))), "Benzene 59.csv");
}

TEST(DefaultNames, NeverTakePathSeparatorsOrControlCharacters)
{
    // Slashes, backslashes, tabs and newlines each become "_", while commas and hyphens stay.
    EXPECT_EQ(DefaultFullResultsName("../etc/passwd", At140733), ".._etc_passwd 7.csv");
    EXPECT_EQ(DefaultPbpkName("a\\b\tc\nd", At140733), "a_b_c_d for Input to PBPK 7 .csv");
    EXPECT_EQ(DefaultFullResultsName("1,1,1-Trichloroethane", At140733), "1,1,1-Trichloroethane 7.csv");
}

struct TimeCase {
    const char* text;
    int number;
};

class TimeNumbers : public ::testing::TestWithParam<TimeCase> {};

// For "2:07:33 PM" (10 characters), the two characters starting at index 5 are "33", so the result
// is 33.
TEST_P(TimeNumbers, AreTheTwoCharactersFiveBeforeTheEnd)
{
    EXPECT_EQ(TimeNumber(QString::fromLatin1(GetParam().text)), GetParam().number);
}

// A string that is too short, empty or non-numeric at that position gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, TimeNumbers,
                         ::testing::Values(TimeCase{"14:07:33", 7}, TimeCase{"14:59:00", 59},
                                           TimeCase{"2:07:33 PM", 33}, TimeCase{"1:2", 0}, TimeCase{"", 0},
                                           TimeCase{"ab:cd:ef", 0}));
