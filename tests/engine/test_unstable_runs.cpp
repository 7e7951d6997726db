// Runs whose time step is too long for the integration to stay stable stop at
// the first pass whose results no house can hold, before any of its rows is
// written; runs that stay stable, however coarse their step, are untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "engine/NumberFormat.h"
#include "engine/StepCalcs.h"
#include "engine/TimeLoop.h"
#include "tests/engine/RunFixtures.h"
#include "tests/engine/Scenario.h"

using namespace dwello;
using namespace dwello::Compartment;
using namespace dwello::testing;
using nlohmann::json;

namespace {

const std::filesystem::path ScenarioDir = ENGINE_SCENARIO_DIR;

constexpr double Sentinel = 123.5;

// The time step of a case: hours as given, or a multiple of the suggested
// maximum time step that the derivation finds for the scenario.
struct Step {
    double hours = 0;
    double timesSuggested = 0;
};

Step Hours(double h)
{
    return {h, 0};
}

Step TimesSuggested(double k)
{
    return {0, k};
}

struct RunCase {
    const char* name;
    const char* scenario;  // in tests/engine/scenarios, or "maximal" for the benchmark's run
    const char* patch;     // JSON merged into the scenario first
    Step step;             // {0, 0}: the scenario's own
    double totalTime;      // 0: the scenario's own
};

void PrintTo(const RunCase& c, std::ostream* os)
{
    *os << c.name;
}

SimState Prepare(const RunCase& c)
{
    SimState s;
    if (std::string(c.scenario) == "maximal") {
        s = MaximalRun();
    } else {
        std::ifstream in(ScenarioDir / (std::string(c.scenario) + ".json"));
        json scenario = json::parse(in);
        scenario.merge_patch(json::parse(c.patch));
        scenario::LoadScenario(scenario, s);
        CalcParameters(s);
    }
    if (c.step.hours > 0)
        s.TimeStep = static_cast<float>(c.step.hours);
    else if (c.step.timesSuggested > 0)
        s.TimeStep = static_cast<float>(c.step.timesSuggested * s.MaxTimeStep);
    if (c.totalTime > 0)
        s.TotalTime = static_cast<float>(c.totalTime);
    s.TotalInputs = Sentinel;
    return s;
}

// Every number that a row of any of the 17 files holds is at least 0 (a "-"
// in the amount files stands for no value).
void ExpectNoNegativeNumberWritten(const ScratchFolder& folder, const std::string& name)
{
    for (TempFileId id : AllTempFiles) {
        const auto lines = FileLines(folder, id);
        for (std::size_t i = 2; i < lines.size(); ++i)
            for (const std::string& field : Fields(lines[i]))
                ASSERT_FALSE(field.size() > 1 && field[0] == '-')
                    << name << ": " << TempFileName(id) << " line " << i + 1 << ": " << lines[i];
    }
}

class Passes : public RunObserver {
public:
    void OnProgress(float time) override { times.push_back(time); }
    std::vector<float> times;
};

}  // namespace

// ---- Stable runs ----

class StableRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(StableRuns, RunToTheEndWithNothingNegativeWritten)
{
    const RunCase& c = GetParam();
    SimState s = Prepare(c);
    ScratchFolder folder;
    const RunResult result = RunSimulation(s, folder.Path());
    ASSERT_EQ(result.Outcome, RunOutcome::Complete) << result.Message;
    EXPECT_GT(s.CurrentTime + s.TimeStep, s.TotalTime);
    EXPECT_NE(s.TotalInputs, Sentinel) << "the mass balance is formed";
    if (std::string(c.scenario) != "maximal")
        ExpectNoNegativeNumberWritten(folder, c.name);
    else  // 230 001 rows: the every-step file, as bytes
        EXPECT_EQ(ReadBytes(folder / TempFileName(TempFileId::FugacityAll)).find(",-"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StableRuns,
    ::testing::Values(
        RunCase{"two_rooms", "two-rooms", "{}", {}, 0},
        // The suggested maximum is cautious: this house stays stable, and
        // close to a fine-step run, at 24 times it.
        RunCase{"two_rooms_24_times_the_suggested_step", "two-rooms", "{}", TimesSuggested(24), 0},
        RunCase{"closed_room", "closed-room", "{}", {}, 0},
        RunCase{"closed_room_10_times_the_suggested_step", "closed-room", "{}", TimesSuggested(10), 0},
        RunCase{"three_rooms_supersaturated", "three-rooms-supersaturated", "{}", {}, 0},
        RunCase{"three_rooms_24_times_the_suggested_step", "three-rooms-supersaturated", "{}",
                TimesSuggested(24), 0},
        RunCase{"bath_with_plants_fine_step", "bath-vegetation", "{}", Hours(0.005), 48},
        RunCase{"bath_with_plants_24_times_the_suggested_step", "bath-vegetation", "{}", TimesSuggested(24),
                48},
        // One room that trades air with the circulator only with itself: at
        // a coarse step that stays stable, the circulator's fugacity, held
        // over each step, hands back up to about a fifth more chemical than
        // the room sent it.
        RunCase{"one_room_17_times_the_suggested_step", "blow-up", "{}", TimesSuggested(17), 0},
        RunCase{"benchmark_maximal_run", "maximal", "{}", {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Unstable runs ----

namespace {

// The one room of blow-up.json with every surface and dust declared
// negligible.
constexpr const char* AirAlone = R"({"SurfaceNegligible": [1, 1, 1], "DustNegligible": [1, 1],
    "CompArea": [[0], [10], [1e-22], [1e-22], [1e-22]], "QLLThick": [[0], [0], [1e-22], [1e-22], [1e-22]],
    "DustLoad": [[0], [0], [1e-22], [1e-22]]})";

}  // namespace

class UnstableRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(UnstableRuns, StopBeforeWritingAnImpossibleNumber)
{
    const RunCase& c = GetParam();
    SimState s = Prepare(c);
    ScratchFolder folder;
    Passes passes;
    const RunResult result = RunSimulation(s, folder.Path(), &passes);
    ASSERT_EQ(result.Outcome, RunOutcome::Failed);
    EXPECT_TRUE(s.CalcIdle);
    EXPECT_EQ(s.TotalInputs, Sentinel) << "no mass balance";

    // The existing stop message: the time reached, the time step and the
    // suggested maximum.
    const auto plain = [](const std::string& number) { return number.substr(1, number.size() - 2); };
    EXPECT_EQ(result.Message,
              "The computation was stopped at " + plain(FormatNumber(s.CurrentTime))
                  + " h because the results are no longer physically possible. The time step of "
                  + plain(FormatNumber(s.TimeStep)) + " h is larger than the suggested maximum time step of "
                  + DisplayNumber(s.MaxTimeStep) + " h; use a smaller time step.");
    EXPECT_LT(s.CurrentTime, s.TotalTime);

    // The impossible pass wrote nothing: the every-step file ends with the
    // pass before it, and nothing negative was written anywhere.
    const auto rows = FileLines(folder, TempFileId::FugacityAll);
    ASSERT_EQ(rows.size(), passes.times.size() + 3);
    const float lastWritten = passes.times.empty() ? 0.0f : passes.times.back();
    EXPECT_EQ(Fields(rows.back())[0], FormatNumber(lastWritten));
    EXPECT_LT(lastWritten, s.CurrentTime);
    ExpectNoNegativeNumberWritten(folder, c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnstableRuns,
    ::testing::Values(
        // A bath in the three-room house with plants, Naphthalene, 1 h steps
        // (the suggested maximum is under 0.01 h): over 48 h, and over 3 h.
        RunCase{"bath_with_plants_48_h_at_1_h", "bath-vegetation", "{}", Hours(1), 48},
        RunCase{"bath_with_plants_3_h_at_1_h", "bath-vegetation", "{}", Hours(1), 3},
        // Just past the edge: the first fugacity below zero is small.
        RunCase{"bath_with_plants_28_times_the_suggested_step", "bath-vegetation", "{}", TimesSuggested(28), 48},
        RunCase{"two_rooms_28_times_the_suggested_step", "two-rooms", "{}", TimesSuggested(28), 0},
        RunCase{"two_rooms_at_0.05_h", "two-rooms", "{}", Hours(0.05), 0},
        RunCase{"closed_room_at_0.2_h", "closed-room", "{}", Hours(0.2), 0},
        RunCase{"three_rooms_at_0.22_h", "three-rooms-supersaturated", "{}", Hours(0.22), 0},
        RunCase{"one_room_at_1_h", "blow-up", "{}", {}, 0},
        // Surfaces declared negligible leave the air alone: it grows without
        // ever turning negative, until the house holds more than ever
        // entered it.
        RunCase{"air_alone_growing_at_1.2_h", "blow-up", AirAlone, Hours(1.2), 24}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

TEST(UnstableRun, GrowingWithoutTurningNegativeStopsOnTheMassInTheHouse)
{
    SimState s = Prepare({"air alone", "blow-up", AirAlone, Hours(1.2), 24});
    ScratchFolder folder;
    ASSERT_EQ(RunSimulation(s, folder.Path()).Outcome, RunOutcome::Failed);
    double inHouse = 0;
    double lowest = 0;
    for (int c = Air; c <= Wallboard; ++c) {
        inHouse += s.TotalAmount_g[c][0];
        lowest = std::min(lowest, s.Fugacity[c][0]);
    }
    EXPECT_EQ(lowest, 0.0);
    EXPECT_GT(inHouse, (1 + ExcessMassTolerance) * (s.InitialMass[Air][0] + s.RoomMassAdvectedIn[0]));
}

// ---- The judgement of one pass ----

namespace {

// One closed room holding 1 g at time zero; a pass then sets its fugacities.
struct OnePass {
    SimState s = ClosedRoom(0.01f, 1);
    PhysicalBounds bounds;
    double f0 = 0;  // the air's fugacity at time zero

    OnePass()
    {
        s.InitConc[Air][0] = 1e9 / s.CompVolume[Air][0];  // ng/m3: 1 g in the air
        CalcInitialState(s);
        bounds = StartPhysicalBounds(s);
        f0 = s.Fugacity[Air][0];
    }

    // Sets the fugacity of compartment c to `factor` times f0, and its
    // amount to match.
    void Set(int c, double factor)
    {
        s.Fugacity[c][0] = factor * f0;
        s.TotalAmount_g[c][0] = s.Fugacity[c][0] * s.CompVolume[c][0] * s.BulkZ[c][0] * s.ChemMolarMass;
    }
};

}  // namespace

TEST(PhysicalBounds, TimeZeroGivesTheLargestFugacityAndTheMassPresent)
{
    OnePass p;
    EXPECT_EQ(p.bounds.LargestFugacity, p.f0);
    EXPECT_NEAR(p.bounds.InitialMass, 1.0, 1e-12);
}

TEST(PhysicalBounds, ABelowZeroFugacityCountsOnlyBeyondRounding)
{
    struct Case {
        double factor;  // of the largest fugacity so far
        bool physical;
    };
    for (const Case c : {Case{0, true}, Case{-1e-12, true}, Case{-0.9e-9, true}, Case{-2e-9, false},
                         Case{-1e-3, false}}) {
        OnePass p;
        p.Set(Wallboard, c.factor);
        EXPECT_EQ(ResultsArePhysical(p.s, p.bounds), c.physical) << c.factor;
    }
}

TEST(PhysicalBounds, TheLargestFugacityGrowsWithTheRun)
{
    OnePass p;
    p.Set(Air, 1000);
    p.Set(SoftSurfaces, 0);
    p.s.RoomMassEmitted[0] = 2000;  // what raised it entered the house
    ASSERT_TRUE(ResultsArePhysical(p.s, p.bounds));
    EXPECT_EQ(p.bounds.LargestFugacity, p.s.Fugacity[Air][0]);
    // A value that time zero's scale would have refused is rounding now.
    p.Set(Air, 10);
    p.Set(SoftSurfaces, -5e-7);
    EXPECT_TRUE(ResultsArePhysical(p.s, p.bounds));
    OnePass fresh;
    fresh.Set(SoftSurfaces, -5e-7);
    EXPECT_FALSE(ResultsArePhysical(fresh.s, fresh.bounds));
}

TEST(PhysicalBounds, MoreChemicalThanEverEnteredCountsBeyondTheMargin)
{
    struct Case {
        double inAir;     // g in the air after the pass
        double emitted;   // g
        double advected;  // g
        bool physical;
    };
    for (const Case c : {Case{1.0, 0, 0, true}, Case{1.24, 0, 0, true}, Case{1.26, 0, 0, false},
                         Case{3.0, 1.0, 0.5, true}, Case{3.2, 1.0, 0.5, false}}) {
        OnePass p;
        p.Set(Air, c.inAir);
        p.s.RoomMassEmitted[0] = c.emitted;
        p.s.RoomMassAdvectedIn[0] = c.advected;
        EXPECT_EQ(ResultsArePhysical(p.s, p.bounds), c.physical) << c.inAir;
    }
}

TEST(PhysicalBounds, AnEmptyHouseThatStaysEmptyIsPhysical)
{
    SimState s = QuietHouse(3, 0.01f, 1);
    CalcInitialState(s);
    PhysicalBounds bounds = StartPhysicalBounds(s);
    EXPECT_TRUE(ResultsArePhysical(s, bounds));
    s.TotalAmount_g[Wallboard][2] = 1e-30;  // from nowhere
    EXPECT_FALSE(ResultsArePhysical(s, bounds));
}
