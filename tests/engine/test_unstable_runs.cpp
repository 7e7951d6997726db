// A time step at which the time loop itself grows without bound is refused
// before the run, with no file written. A step that keeps the loop bounded
// runs, however far above the suggested maximum; such a run still stops at
// the first pass whose results no house can hold (a fugacity below zero,
// more chemical than ever entered), before any of that pass's rows is
// written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "engine/NumberFormat.h"
#include "engine/PassStability.h"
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

std::string TestName(std::string name)
{
    std::replace(name.begin(), name.end(), '.', '_');
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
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

// A number as the messages write it: without the blanks of the files.
std::string Plain(float number)
{
    const std::string text = FormatNumber(number);
    return text.substr(1, text.size() - 2);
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

// The grams in the house and those that ever entered it, after a pass.
double InHouse(const SimState& s)
{
    double grams = 0;
    for (int r = 0; r < s.RoomCount; ++r)
        for (int c = Air; c <= Wallboard; ++c)
            grams += s.TotalAmount_g[c][r];
    return grams;
}

double Entered(const SimState& s)
{
    double grams = 0;
    for (int r = 0; r < s.RoomCount; ++r) {
        grams += s.RoomMassEmitted[r] + s.RoomMassAdvectedIn[r];
        for (int c = Air; c <= Wallboard; ++c)
            grams += s.InitialMass[c][r];
    }
    return grams;
}

// A run at a step that keeps the loop bounded: complete, with a mass balance
// and nothing negative written.
void ExpectRunToTheEnd(SimState& s, const std::string& name)
{
    ScratchFolder folder;
    const RunResult result = RunSimulation(s, folder.Path());
    ASSERT_EQ(result.Outcome, RunOutcome::Complete) << name << ": " << result.Message;
    EXPECT_GT(s.CurrentTime + s.TimeStep, s.TotalTime) << name;
    EXPECT_NE(s.TotalInputs, Sentinel) << name << ": the mass balance is formed";
    ExpectNoNegativeNumberWritten(folder, name);
}

// A run at a step at which the loop grows without bound: refused before
// anything is computed, with the time step and the suggested maximum.
void ExpectRefusedBeforeTheRun(SimState& s, const std::string& name)
{
    ScratchFolder folder;
    Passes passes;
    const RunResult result = RunSimulation(s, folder / "TempFiles", &passes);
    ASSERT_EQ(result.Outcome, RunOutcome::Refused) << name;
    EXPECT_EQ(result.Message,
              "The computation was not started because at this time step its results would grow without bound. "
              "The time step of "
                  + Plain(s.TimeStep) + " h is larger than the suggested maximum time step of "
                  + DisplayNumber(s.MaxTimeStep) + " h; use a smaller time step.")
        << name;
    EXPECT_TRUE(passes.times.empty()) << name;
    EXPECT_FALSE(std::filesystem::exists(folder / "TempFiles")) << name << ": no result file";
    EXPECT_TRUE(s.CalcIdle) << name;
    EXPECT_EQ(s.TotalInputs, Sentinel) << name << ": no mass balance";
}

}  // namespace

// ---- Runs to the end ----

class StableRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(StableRuns, RunToTheEndWithNothingNegativeWritten)
{
    const RunCase& c = GetParam();
    SimState s = Prepare(c);
    if (std::string(c.scenario) != "maximal") {
        ExpectRunToTheEnd(s, c.name);
        return;
    }
    ScratchFolder folder;
    const RunResult result = RunSimulation(s, folder.Path());
    ASSERT_EQ(result.Outcome, RunOutcome::Complete) << result.Message;
    EXPECT_NE(s.TotalInputs, Sentinel) << "the mass balance is formed";
    // 230 001 rows: the every-step file, as bytes.
    EXPECT_EQ(ReadBytes(folder / TempFileName(TempFileId::FugacityAll)).find(",-"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StableRuns,
    ::testing::Values(
        RunCase{"two_rooms", "two-rooms", "{}", {}, 0},
        // The suggested maximum is cautious: this house stays bounded, and
        // close to a fine-step run, at 24 times it.
        RunCase{"two_rooms_24_times_the_suggested_step", "two-rooms", "{}", TimesSuggested(24), 0},
        RunCase{"closed_room", "closed-room", "{}", {}, 0},
        // Nothing leaves the sealed room: the loop carries its chemical
        // unchanged (spectral radius 1) and runs.
        RunCase{"closed_room_10_times_the_suggested_step", "closed-room", "{}", TimesSuggested(10), 0},
        RunCase{"three_rooms_supersaturated", "three-rooms-supersaturated", "{}", {}, 0},
        RunCase{"three_rooms_24_times_the_suggested_step", "three-rooms-supersaturated", "{}",
                TimesSuggested(24), 0},
        RunCase{"bath_with_plants_fine_step", "bath-vegetation", "{}", Hours(0.005), 48},
        RunCase{"bath_with_plants_24_times_the_suggested_step", "bath-vegetation", "{}", TimesSuggested(24),
                48},
        // One room that trades air with the circulator only with itself: at
        // this coarse step the circulator's fugacity, held over each step,
        // hands back up to 18 % more chemical than entered, under the margin.
        RunCase{"one_room_17_times_the_suggested_step", "blow-up", "{}", TimesSuggested(17), 0},
        RunCase{"benchmark_maximal_run", "maximal", "{}", {}, 0},
        // Every film and the dust declared negligible, with the negligible
        // area a click gives them: at the suggested maximum.
        RunCase{"every_surface_negligible_at_the_suggested_step", "air-alone", "{}", TimesSuggested(1), 0}),
    [](const auto& info) { return TestName(info.param.name); });

// ---- Steps at which the loop grows: refused ----

class RefusedSteps : public ::testing::TestWithParam<RunCase> {};

TEST_P(RefusedSteps, AreRefusedBeforeAnyFileIsWritten)
{
    SimState s = Prepare(GetParam());
    ExpectRefusedBeforeTheRun(s, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSteps,
    ::testing::Values(
        // A bath in the three-room house with plants, Naphthalene, 1 h steps
        // (the suggested maximum is under 0.01 h): over 48 h, and over 3 h.
        RunCase{"bath_with_plants_48_h_at_1_h", "bath-vegetation", "{}", Hours(1), 48},
        RunCase{"bath_with_plants_3_h_at_1_h", "bath-vegetation", "{}", Hours(1), 3},
        RunCase{"bath_with_plants_28_times_the_suggested_step", "bath-vegetation", "{}", TimesSuggested(28), 48},
        RunCase{"two_rooms_28_times_the_suggested_step", "two-rooms", "{}", TimesSuggested(28), 0},
        RunCase{"two_rooms_at_0.05_h", "two-rooms", "{}", Hours(0.05), 0},
        RunCase{"closed_room_at_0.2_h", "closed-room", "{}", Hours(0.2), 0},
        RunCase{"three_rooms_at_0.22_h", "three-rooms-supersaturated", "{}", Hours(0.22), 0},
        RunCase{"one_room_at_1_h", "blow-up", "{}", {}, 0},
        // The air alone grows without ever turning negative: no check of a
        // pass would see it before the house held more than ever entered.
        RunCase{"air_alone_at_0.556_h", "air-alone", "{}", Hours(0.556), 0}),
    [](const auto& info) { return TestName(info.param.name); });

// ---- What a refusal names ----

namespace {

// The soft-surface film of air-alone.json, declared negligible with the
// negligible area, of a chemical that the air and the film hold alike, with
// fast exchange: it takes up and loses its chemical within some 0.002 h, and
// the suggested maximum leaves it out.
constexpr const char* FastFilm = R"({"ChemLogKoa": 0, "MassTransCoef": [0, 1000, 1000, 0.02, 0.005]})";

// The same film declared negligible, yet with the area of 4 m2 that a
// thickness typed down to the negligible value used to leave it.
constexpr const char* NegligibleFilmWithArea = R"({"CompArea": [[0], [10], [4], [1e-22], [1e-22]]})";

// A film of 4 m2 not declared negligible, yet only 1e-19 m thick.
constexpr const char* ThinFilm = R"({"CompArea": [[0], [10], [4], [1e-22], [1e-22]],
    "QLLThick": [[0], [0], [1e-19], [1e-22], [1e-22]], "SurfaceNegligible": [0, 1, 1]})";

// A billion air changes per hour with outdoor air.
constexpr const char* FastAir =
    R"({"AirExchRate": [[], [[], [], [], [], [], [0], [1e9]], [], [], [], [[], [0]], [[], [1e9]]]})";

struct CauseCase {
    const char* name;
    const char* patch;    // merged into air-alone.json
    Step step;            // {-1, 0}: the smallest step the run allows
    const char* message;  // "{max}" stands for the suggested maximum as shown
};

void PrintTo(const CauseCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string WithMaximum(std::string text, const SimState& s)
{
    const std::string key = "{max}";
    if (const auto at = text.find(key); at != std::string::npos)
        text.replace(at, key.size(), DisplayNumber(s.MaxTimeStep));
    return text;
}

}  // namespace

class RefusalCause : public ::testing::TestWithParam<CauseCase> {};

TEST_P(RefusalCause, IsNamedAndNoSmallerStepIsAdvisedWhereNoneHelps)
{
    const CauseCase& c = GetParam();
    SimState s = Prepare({c.name, "air-alone", c.patch, c.step.hours < 0 ? Step{} : c.step, 0});
    if (c.step.hours < 0)
        s.TimeStep = SmallestRunStep(s.TotalTime);
    ScratchFolder folder;
    Passes passes;
    const RunResult result = RunSimulation(s, folder / "TempFiles", &passes);
    ASSERT_EQ(result.Outcome, RunOutcome::Refused);
    EXPECT_EQ(result.Message, WithMaximum(c.message, s));
    EXPECT_TRUE(passes.times.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "TempFiles")) << "no result file";
    EXPECT_TRUE(s.CalcIdle);
    EXPECT_EQ(s.TotalInputs, Sentinel) << "no mass balance";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalCause,
    ::testing::Values(
        // A smaller step holds it: the step is at fault, and the cause is
        // what the suggestion leaves out.
        CauseCase{"fast_negligible_film_within_the_suggested_step", FastFilm, Hours(0.01),
                  "The computation was not started because at this time step its results would grow without bound. "
                  "The time step of 0.01 h is within the suggested maximum time step of {max} h, which leaves out "
                  "the films declared negligible; the film on the soft surfaces of Room 1 is one of them and takes "
                  "up and loses its chemical within 1.80E-03 h: use a smaller time step."},
        // No step that the run allows holds it: the cause is named.
        CauseCase{"negligible_film_keeping_its_area_at_the_suggested_step", NegligibleFilmWithArea,
                  TimesSuggested(1),
                  "The computation was not started because its results would grow without bound at every time "
                  "step that a run of 150 h allows, down to the smallest of 6.52E-04 h: the film on the soft "
                  "surfaces of Room 1 is declared negligible, yet keeps an area of 4 m2, over which it takes up "
                  "and loses its chemical within 6.19E-19 h."},
        CauseCase{"negligible_film_keeping_its_area_at_the_smallest_step", NegligibleFilmWithArea, {-1, 0},
                  "The computation was not started because its results would grow without bound at every time "
                  "step that a run of 150 h allows, down to the smallest of 6.52E-04 h: the film on the soft "
                  "surfaces of Room 1 is declared negligible, yet keeps an area of 4 m2, over which it takes up "
                  "and loses its chemical within 6.19E-19 h."},
        CauseCase{"film_too_thin_for_any_step", ThinFilm, Hours(0.01),
                  "The computation was not started because its results would grow without bound at every time "
                  "step that a run of 150 h allows, down to the smallest of 6.52E-04 h: the film on the soft "
                  "surfaces of Room 1 takes up and loses its chemical within 3.11E-15 h, faster than such a step "
                  "can follow."},
        CauseCase{"air_exchanged_too_fast_for_any_step", FastAir, Hours(0.01),
                  "The computation was not started because its results would grow without bound at every time "
                  "step that a run of 150 h allows, down to the smallest of 6.52E-04 h: the air of Room 1 takes up "
                  "and loses its chemical within 1.00E-09 h, faster than such a step can follow."}),
    [](const auto& info) { return TestName(info.param.name); });

TEST(RefusalWording, AStepAtTheSuggestedMaximumAsHeldOrAsShownIsNotCalledLarger)
{
    // The time step is held in single precision: the suggested maximum typed
    // to its last digit is held a hair above it. The simulation-time dialog
    // shows the maximum to three digits, which a step may be typed as.
    SimState base = Prepare({"fast film", "air-alone", FastFilm, {}, 0});
    // A suggested maximum whose single-precision value lies above it.
    base.MaxTimeStep = std::nextafter(static_cast<double>(static_cast<float>(base.MaxTimeStep)), 0.0);
    const float typedInFull = static_cast<float>(base.MaxTimeStep);
    ASSERT_GT(static_cast<double>(typedInFull), base.MaxTimeStep) << "held above the maximum";
    const float typedAsShown = static_cast<float>(*ParseNumber(DisplayNumber(base.MaxTimeStep)));
    const float above = std::nextafter(std::max(typedInFull, typedAsShown), 1.0f);
    struct Case {
        float step;
        bool larger;
    };
    for (const Case c : {Case{typedInFull, false}, Case{typedAsShown, false}, Case{above, true}}) {
        SimState s = base;
        s.TimeStep = c.step;
        ScratchFolder folder;
        const RunResult result = RunSimulation(s, folder / "TempFiles");
        ASSERT_EQ(result.Outcome, RunOutcome::Refused) << c.step;
        EXPECT_EQ(result.Message.find("is larger than the suggested maximum") != std::string::npos, c.larger)
            << result.Message;
        EXPECT_EQ(result.Message.find("is within the suggested maximum time step of " + DisplayNumber(s.MaxTimeStep)
                                      + " h, which leaves out the films declared negligible")
                      != std::string::npos,
                  !c.larger)
            << result.Message;
        EXPECT_NE(result.Message.find("use a smaller time step."), std::string::npos) << result.Message;
    }
}

// ---- Bounded, yet impossible: stopped at the first such pass ----

class StoppedRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(StoppedRuns, StopBeforeWritingAnImpossibleNumber)
{
    const RunCase& c = GetParam();
    SimState s = Prepare(c);
    ASSERT_TRUE(StepKeepsRunBounded(s));
    ScratchFolder folder;
    Passes passes;
    const RunResult result = RunSimulation(s, folder.Path(), &passes);
    ASSERT_EQ(result.Outcome, RunOutcome::Failed);
    EXPECT_TRUE(s.CalcIdle);
    EXPECT_EQ(s.TotalInputs, Sentinel) << "no mass balance";

    // The stop message: the time reached, the time step and the suggested
    // maximum.
    EXPECT_EQ(result.Message, "The computation was stopped at " + Plain(s.CurrentTime)
                                  + " h because the results are no longer physically possible. The time step of "
                                  + Plain(s.TimeStep) + " h is larger than the suggested maximum time step of "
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

namespace {

// The one room of blow-up.json trading 50 air changes per hour with the
// circulator.
constexpr const char* FastCirculator =
    R"({"AirExchRate": [[], [[], [], [], [], [], [50], [0.5]], [], [], [], [[], [50]], [[], [0.5]]]})";

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Cases, StoppedRuns,
    ::testing::Values(
        // The sealed room under its limit (about 19 times the suggested
        // step): the first pass swings a surface below zero.
        RunCase{"closed_room_17_times_the_suggested_step", "closed-room", "{}", TimesSuggested(17), 0},
        RunCase{"one_room_20.5_times_the_suggested_step", "blow-up", "{}", TimesSuggested(20.5), 0},
        // Never below zero, but more chemical than ever entered.
        RunCase{"fast_circulator_10_times_the_suggested_step", "blow-up", FastCirculator, TimesSuggested(10), 0}),
    [](const auto& info) { return TestName(info.param.name); });

TEST(StoppedRun, ACirculatorHandingBackMoreThanItReceivedStopsOnTheMassInTheHouse)
{
    // The circulator's fugacity, held over each step, gives the room back
    // the air of the step's start while the room's air empties into its
    // surfaces: at ten times the suggested step the house would come to hold
    // a third more than ever entered; the pass that passes a quarter stops
    // it.
    SimState s = Prepare({"fast circulator", "blow-up", FastCirculator, TimesSuggested(10), 0});
    ScratchFolder folder;
    ASSERT_EQ(RunSimulation(s, folder.Path()).Outcome, RunOutcome::Failed);
    EXPECT_EQ(s.CurrentTime, static_cast<float>(11 * static_cast<double>(s.TimeStep)));
    double lowest = 0;
    for (int c = Air; c <= Wallboard; ++c)
        lowest = std::min(lowest, s.Fugacity[c][0]);
    EXPECT_EQ(lowest, 0.0);
    EXPECT_NEAR(InHouse(s) / Entered(s) - 1, 0.26, 0.005);
    EXPECT_GT(InHouse(s) / Entered(s) - 1, ExcessMassTolerance);
}

// ---- Just under and just over each house's limit ----

namespace {

// Passes of the plain loop that tell a bounded step from one whose loop
// grows: a mode that grows by as little as 0.1 % per pass, even from
// round-off alone (some 1e-16 of the start), passes GrowthFactor well within
// them (1.001^60000 is some 1e26).
constexpr int LongRunPasses = 60000;
constexpr double GrowthFactor = 1e3;

// True when the time loop, every source off, runs LongRunPasses passes from
// chemical in room index 0's air alone without any fugacity growing past
// GrowthFactor times the start. The passes are those of every run
// (AdvancePass); nothing here asks the check that decides a run.
bool LoopStaysBounded(SimState s, double step)
{
    s.TimeStep = static_cast<float>(step);
    for (int r = 0; r < s.RoomCount; ++r)
        for (int c = Air; c <= Wallboard; ++c) {
            s.EmisType[c][r] = EmissionType::NoEmission;
            s.InitConc[c][r] = 0;
        }
    s.HasWaterUse = false;
    s.OutdoorConc = 0;
    s.InitConc[Air][0] = 1000;
    s.CurrentTime = 0;
    CalcInitialState(s);
    CalcEmissions(s);
    const double limit = GrowthFactor * s.Fugacity[Air][0];
    for (int pass = 0; pass < LongRunPasses; ++pass) {
        AdvancePass(s);
        for (int r = 0; r < s.RoomCount; ++r)
            for (int c = Air; c <= Wallboard; ++c)
                if (!(std::fabs(s.Fugacity[c][r]) <= limit))
                    return false;
    }
    return true;
}

// The longest bounded step and the shortest growing one, a relative 0.1 %
// apart, found by bisection on long runs of the loop.
struct Limit {
    double bounded, growing;
};

Limit FindLimitByRunningLong(const SimState& s)
{
    double bounded = s.MaxTimeStep;  // the suggested maximum
    double growing = 100 * s.MaxTimeStep;
    EXPECT_TRUE(LoopStaysBounded(s, bounded));
    EXPECT_FALSE(LoopStaysBounded(s, growing));
    while (growing > 1.001 * bounded) {
        const double middle = std::sqrt(bounded * growing);
        (LoopStaysBounded(s, middle) ? bounded : growing) = middle;
    }
    return {bounded, growing};
}

struct House {
    const char* name;
    const char* scenario;
    double totalTime;  // 0: the scenario's own
};

void PrintTo(const House& h, std::ostream* os)
{
    *os << h.name;
}

// Just under and just over: a relative 0.5 % beyond the bisection's bounds.
constexpr double Margin = 1.005;

}  // namespace

class StepLimit : public ::testing::TestWithParam<House> {};

TEST_P(StepLimit, JustUnderRunsToTheEndAndJustOverIsRefused)
{
    const House& h = GetParam();
    const SimState base = Prepare({h.name, h.scenario, "{}", {}, h.totalTime});
    const Limit limit = FindLimitByRunningLong(base);

    SimState under = base;
    under.TimeStep = static_cast<float>(limit.bounded / Margin);
    ExpectRunToTheEnd(under, std::string(h.name) + " just under");

    SimState over = base;
    over.TimeStep = static_cast<float>(limit.growing * Margin);
    ExpectRefusedBeforeTheRun(over, std::string(h.name) + " just over");
}

INSTANTIATE_TEST_SUITE_P(Houses, StepLimit,
                         ::testing::Values(House{"one_room_without_surfaces", "air-alone", 0},
                                           House{"three_rooms_with_a_circulator", "three-rooms-supersaturated", 0},
                                           House{"bath_in_three_rooms_with_plants", "bath-vegetation", 48}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// The one room of air-alone.json: 5 air changes per hour, a half-life of
// 17 h in air, nothing else that leaves; its loss rate (1/h).
double AirAloneLoss(const SimState& s)
{
    return s.DTotal[Air][0] / (s.BulkZ[Air][0] * s.CompVolume[Air][0]);
}

// The growth factor of the classic fourth-order rule per step for a loss
// rate k: 1 - z + z^2/2 - z^3/6 + z^4/24, z = k x step.
double RungeKuttaFactor(double z)
{
    return 1 - z + z * z / 2 - z * z * z / 6 + z * z * z * z / 24;
}

}  // namespace

TEST(AirAloneLimit, RefusesTheStepJustOverAndSettlesAtTheStepJustUnder)
{
    // The limit is where the factor of the air's loss returns to 1:
    // z = 2.785, 2.785 / (5 + ln 2 / 17) = 0.5526 h.
    SimState s = Prepare({"air alone", "air-alone", "{}", {}, 0});
    EXPECT_NEAR(AirAloneLoss(s), 5 + std::log(2.0) / 17, 1e-9);
    EXPECT_NEAR(2.7853 / AirAloneLoss(s), 0.5526, 1e-4);

    SimState over = s;
    over.TimeStep = 0.556f;
    ExpectRefusedBeforeTheRun(over, "0.556 h");

    // At 0.552 h the air's deviation from its steady state shrinks by a
    // factor of 0.996 per pass: on its way after 150 h, settled after 1500 h.
    const double steadyState = 1e-4 / AirAloneLoss(s);  // g
    EXPECT_NEAR(steadyState, 1.98e-5, 0.005e-5);
    SimState under = s;
    ASSERT_EQ(under.TimeStep, 0.552f);
    ExpectRunToTheEnd(under, "0.552 h over 150 h");
    EXPECT_GT(under.HouseMassInSystem, steadyState);
    EXPECT_LT(under.HouseMassInSystem, under.HouseInitialMass);
    SimState settled = s;
    settled.TotalTime = 1500;
    ExpectRunToTheEnd(settled, "0.552 h over 1500 h");
    EXPECT_NEAR(settled.HouseMassInSystem, steadyState, 1e-4 * steadyState);
}

// ---- The check itself ----

TEST(PassGrowth, OfTheAirAloneIsTheFactorOfItsLoss)
{
    // The films declared negligible hardly touch the air: past the limit
    // the loop's largest factor is the air's own.
    const SimState base = Prepare({"air alone", "air-alone", "{}", {}, 0});
    for (const double step : {0.556, 0.6, 1.0}) {
        SimState s = base;
        s.TimeStep = static_cast<float>(step);
        const PassGrowth growth = MeasurePassGrowth(s);
        ASSERT_TRUE(growth.Known);
        EXPECT_NEAR(growth.Radius, RungeKuttaFactor(AirAloneLoss(s) * static_cast<double>(s.TimeStep)), 1e-9)
            << step;
    }
}

TEST(PassGrowth, OfAHouseThatLosesNothingIsOneWithinRounding)
{
    // The sealed room and the three rooms sealed with their circulator: the
    // chemical settles at one common fugacity, which every pass carries
    // unchanged.
    SimState rooms = Prepare({"three rooms", "three-rooms-supersaturated", "{}", {}, 0});
    for (int r = 0; r < rooms.RoomCount; ++r)
        rooms.AirExchRate[Air][Outdoor][r] = rooms.AirExchRate[Outdoor][Air][r] = 0;
    rooms.ChemHL_h.fill(NegligibleHalfLife);
    CalcParameters(rooms);
    for (const SimState& sealed : {ClosedRoom(0.01f, 1), rooms}) {
        for (const double timesSuggested : {0.1, 1.0, 10.0}) {
            SimState s = sealed;
            s.TimeStep = static_cast<float>(timesSuggested * s.MaxTimeStep);
            const PassGrowth growth = MeasurePassGrowth(s);
            ASSERT_TRUE(growth.Known);
            EXPECT_NEAR(growth.Radius, 1.0, growth.Rounding) << timesSuggested;
            EXPECT_LT(growth.Rounding, 1e-12);
            EXPECT_TRUE(StepKeepsRunBounded(s));
        }
    }
}

TEST(PassGrowth, LeavesTheStateAsItWas)
{
    SimState s = Prepare({"bath", "bath-vegetation", "{}", TimesSuggested(28), 48});
    s.Fugacity[Air][1] = 0.25;
    s.ACFugacity = 0.5;
    s.CurrentTime = 7;
    const SimState before = s;
    EXPECT_FALSE(StepKeepsRunBounded(s));
    EXPECT_EQ(s.Fugacity, before.Fugacity);
    EXPECT_EQ(s.ACFugacity, before.ACFugacity);
    EXPECT_EQ(s.EmisType, before.EmisType);
    EXPECT_EQ(s.HasWaterUse, before.HasWaterUse);
    EXPECT_EQ(s.StepEmisRate, before.StepEmisRate);
    EXPECT_EQ(s.CurrentTime, before.CurrentTime);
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
