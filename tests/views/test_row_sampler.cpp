#include "views/RowSampler.h"

#include <gtest/gtest.h>

#include <numeric>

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
        // A 1 h run at 0.01 h: 101 records, the last just short of 1 h.
        SamplerCase{101, 5, {0, 20, 40, 60, 100}},
        // A 1 h run at 0.001 h: 200 records (one every 0.005 h); the rows
        // spread over the whole run.
        SamplerCase{200, 5, {0, 40, 80, 120, 199}},
        SamplerCase{200, 100, Then(Range(0, 196, 2), 199)},
        // A run of 0.2 h: every pass writes a record.
        SamplerCase{230001, 5, {0, 46000, 92000, 138000, 230000}},
        // A 24 h run at 1 h: PrintCount 24, not a multiple of 5.
        SamplerCase{24, 5, {0, 4, 8, 12, 23}},
        SamplerCase{24, 10, {0, 2, 4, 6, 8, 10, 12, 14, 16, 23}},
        SamplerCase{24, 50, Then(Range(0, 22, 1), 23)},
        // A 24 h run at 0.1 h: PrintCount 100 but only 80 records written.
        SamplerCase{80, 5, {0, 16, 32, 48, 79}},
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

TEST(RowSamplerTest, RowStep)
{
    EXPECT_EQ(ResultRowStepFor(100, 5), 20);
    EXPECT_EQ(ResultRowStepFor(24, 5), 4);
    EXPECT_EQ(ResultRowStepFor(3, 5), 0);
    EXPECT_EQ(ResultRowStepFor(100, 0), 0);
}

}  // namespace
}  // namespace dwello
