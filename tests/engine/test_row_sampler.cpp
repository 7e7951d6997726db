#include "engine/RowSampler.h"

#include <gtest/gtest.h>


namespace dwello {
namespace {

std::vector<int> Range(int from, int to, int step)
{
    std::vector<int> v;
    for (int i = from; i <= to; i += step)
        v.push_back(i);
    return v;
}

std::vector<int> Then(std::vector<int> v, int last)
{
    v.push_back(last);
    return v;
}

struct SamplerCase {
    int recorded, rows;
    std::vector<int> expected;
};

void PrintTo(const SamplerCase& c, std::ostream* out)
{
    *out << c.recorded << " records, " << c.rows << " rows";
}

class RowSampler : public ::testing::TestWithParam<SamplerCase> {};

TEST_P(RowSampler, ShowsTheExpectedLines)
{
    const SamplerCase& c = GetParam();
    const auto shown = SampleResultLines(c.recorded, c.rows);
    EXPECT_EQ(shown, c.expected);
    // Never more rows than the grid has; strictly rising line numbers.
    EXPECT_LE(static_cast<int>(shown.size()), c.rows);
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_LT(shown[i - 1], shown[i]);
    // Time zero first, the run's last record last.
    if (!shown.empty()) {
        EXPECT_EQ(shown.front(), 0);
        EXPECT_EQ(shown.back(), c.recorded - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowSampler,
    ::testing::Values(
        // The classic table with a full run of 100 recorded lines.
        SamplerCase{100, 5, {0, 20, 40, 60, 99}},
        SamplerCase{100, 10, Then(Range(0, 80, 10), 99)},
        SamplerCase{100, 20, Then(Range(0, 90, 5), 99)},
        SamplerCase{100, 50, Then(Range(0, 96, 2), 99)},
        SamplerCase{100, 100, Range(0, 99, 1)},
        // A 0.1005 h run at 0.001 h: 101 records (the print interval rounds
        // to 0.00 h, so every pass records; the last pass, at 0.1 h, falls
        // short of the total time).
        SamplerCase{101, 5, {0, 20, 40, 60, 100}},
        // A 1 h run at 0.001 h: 200 records (one every 0.005 h); the rows
        // spread over the whole run.
        SamplerCase{200, 5, {0, 40, 80, 120, 199}},
        SamplerCase{200, 100, Then(Range(0, 196, 2), 199)},
        // A run of 0.2 h: every pass writes a record.
        SamplerCase{230001, 5, {0, 46000, 92000, 138000, 230000}},
        // A 24 h run at 1 h: PrintCount 24, not a multiple of 5; rows 4 or 5
        // records apart (2 or 3 for "10").
        SamplerCase{24, 5, {0, 4, 9, 14, 23}},
        SamplerCase{24, 10, {0, 2, 4, 7, 9, 12, 14, 16, 19, 23}},
        SamplerCase{24, 50, Then(Range(0, 22, 1), 23)},
        // A 24 h run at 0.1 h: PrintCount 100 but only 80 records written.
        SamplerCase{80, 5, {0, 16, 32, 48, 79}},
        // Between the rows asked and twice that: rows one or two records
        // apart over the whole run, never one step then a gap over the rest.
        SamplerCase{80, 50, {0,  1,  3,  4,  6,  8,  9,  11, 12, 14, 16, 17, 19, 20, 22, 24, 25,
                             27, 28, 30, 32, 33, 35, 36, 38, 40, 41, 43, 44, 46, 48, 49, 51, 52,
                             54, 56, 57, 59, 60, 62, 64, 65, 67, 68, 70, 72, 73, 75, 76, 79}},
        // A 48 h run at 0.1 h: 96 records.
        SamplerCase{96, 20, {0, 4, 9, 14, 19, 24, 28, 33, 38, 43, 48, 52, 57, 62, 67, 72, 76, 81, 86, 95}},
        SamplerCase{96, 50, {0,  1,  3,  5,  7,  9,  11, 13, 15, 17, 19, 21, 23, 24, 26, 28, 30,
                             32, 34, 36, 38, 40, 42, 44, 46, 48, 49, 51, 53, 55, 57, 59, 61, 63,
                             65, 67, 69, 71, 72, 74, 76, 78, 80, 82, 84, 86, 88, 90, 92, 95}},
        // A 2.3 h run at 1E-05 h: 154 records, and the chart's 100 points.
        SamplerCase{154, 100, {0,   1,   3,   4,   6,   7,   9,   10,  12,  13,  15,  16,  18,  20,
                               21,  23,  24,  26,  27,  29,  30,  32,  33,  35,  36,  38,  40,  41,
                               43,  44,  46,  47,  49,  50,  52,  53,  55,  56,  58,  60,  61,  63,
                               64,  66,  67,  69,  70,  72,  73,  75,  77,  78,  80,  81,  83,  84,
                               86,  87,  89,  90,  92,  93,  95,  97,  98,  100, 101, 103, 104, 106,
                               107, 109, 110, 112, 113, 115, 117, 118, 120, 121, 123, 124, 126, 127,
                               129, 130, 132, 133, 135, 137, 138, 140, 141, 143, 144, 146, 147, 149,
                               150, 153}},
        // Fewer lines than rows: every line once, time zero kept.
        SamplerCase{3, 5, {0, 1, 2}},
        SamplerCase{1, 5, {0}},
        // Nothing to show.
        SamplerCase{0, 5, {}},
        SamplerCase{100, 0, {}}),
    [](const ::testing::TestParamInfo<SamplerCase>& info) {
        const SamplerCase& c = info.param;
        return "Lines" + std::to_string(c.recorded) + "Rows" + std::to_string(c.rows);
    });

// The value kept in ResultRowStep; the rows do not depend on it.
TEST(RowSamplerTest, RowStep)
{
    EXPECT_EQ(ResultRowStepFor(100, 5), 20);
    EXPECT_EQ(ResultRowStepFor(24, 5), 4);
    EXPECT_EQ(ResultRowStepFor(3, 5), 0);
    EXPECT_EQ(ResultRowStepFor(100, 0), 0);
}

}  // namespace
}  // namespace dwello
