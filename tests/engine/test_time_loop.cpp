/*
 * Runs whole simulations through RunSimulation into scratch folders and checks the records, times,
 * messages and mass balances they leave. A run checks the total time, time step, step count, room
 * count and time-zero values and refuses before any file exists. It then makes its passes at times
 * k × TimeStep rounded to float, writing the every-step file at time zero and at each pass and the
 * interval files at spaced passes. It tells a RunObserver of its start, progress and end, and
 * leaves the balance sums alone unless it completes. The Recorder observer logs those calls and
 * can ask for a stop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/NumberFormat.h"
#include "engine/TimeLoop.h"
#include "tests/DecimalCommaLocale.h"
#include "tests/engine/RunFixtures.h"

using namespace dwello;
using namespace dwello::Compartment;
using namespace dwello::testing;

namespace {

// The times (first fields) of the records of a file.
std::vector<std::string> RecordTimes(const ScratchFolder& folder, TempFileId id)
{
    // The first two lines of a file are the title and the column names; the records follow.
    std::vector<std::string> times;
    const auto lines = FileLines(folder, id);
    for (std::size_t i = 2; i < lines.size(); ++i)
        times.push_back(Fields(lines[i])[0]);
    return times;
}

// The time of pass k as the loop computes it.
float PassTime(int k, float timeStep)
{
    // Multiplying in double and rounding once keeps each time within one float rounding of k ×
    // TimeStep, with no drift from a running sum.
    return static_cast<float>(k * static_cast<double>(timeStep));
}

std::vector<std::string> Times(int passesApart, int count, float timeStep)
{
    std::vector<std::string> times;
    // Record i falls i × passesApart passes after time zero.
    for (int i = 0; i < count; ++i)
        times.push_back(FormatNumber(PassTime(i * passesApart, timeStep)));
    return times;
}

// Records what the loop reports and stops it at a chosen pass.
class Recorder : public RunObserver {
public:
    // Yield asks for a stop once the count of reported passes equals stopAtPass.
    Recorder(SimState& s, int stopAtPass = 0) : s_(s), stopAtPass_(stopAtPass) {}

    void OnRunStarted(float progressMax) override
    {
        events.push_back("started");
        this->progressMax = progressMax;
        // CalcIdle read at the start shows whether the run marks the state busy while it works.
        idleDuringRun = s_.CalcIdle;
    }
    void OnProgress(float time) override { progress.push_back(time); }
    void Yield() override
    {
        if (static_cast<int>(progress.size()) == stopAtPass_)
            s_.StopRequested = true;
    }
    void OnRunEnded() override { events.push_back("ended"); }
    void OnRunStopped() override { events.push_back("stopped"); }
    void OnRunFailed(const std::string& message) override { events.push_back("failed: " + message); }

    std::vector<std::string> events;
    std::vector<float> progress;
    float progressMax = 0;
    bool idleDuringRun = true;

private:
    SimState& s_;
    int stopAtPass_;
};

// Placed in the balance sums before a run, to show whether the run touches them.
constexpr double Sentinel = 123.5;

}  // namespace

// ---- Records and times ----

struct RecordCase {
    float totalTime, timeStep;
    int printCount;
    // Interval records fall passesApart passes apart, and there are intervalRows of them counting
    // time zero.
    int passesApart, intervalRows;  // interval records from time zero on
    int passes;
    const char* lastTime;  // of the every-step file
};

class RecordTimesTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordTimesTest, IntervalRecordsAndPrintCount)
{
    const RecordCase& p = GetParam();
    ScratchFolder folder;
    SimState s = SlowHouse(1, p.timeStep, p.totalTime);
    ASSERT_EQ(RunSimulation(s, folder.Path()).Outcome, RunOutcome::Complete);
    EXPECT_EQ(s.PrintCount, p.printCount);
    const auto interval = RecordTimes(folder, TempFileId::FugacityOnly100);
    EXPECT_EQ(interval, Times(p.passesApart, p.intervalRows, p.timeStep));
    // Every interval file has the same record times; only the every-step file differs.
    for (TempFileId id : AllTempFiles) {
        if (id != TempFileId::FugacityAll) {
            EXPECT_EQ(RecordTimes(folder, id), interval) << TempFileName(id);
        }
    }
    auto every = RecordTimes(folder, TempFileId::FugacityAll);
    // One record at time zero and one for each pass.
    ASSERT_EQ(every.size(), static_cast<std::size_t>(p.passes) + 1);
    EXPECT_EQ(every.back(), p.lastTime);
    // What a save expects of the files is what the run wrote.
    const RunRecordCounts expected = CompleteRunRecords(p.totalTime, p.timeStep);
    EXPECT_EQ(expected.AllSteps, static_cast<std::int64_t>(every.size()));
    EXPECT_EQ(expected.Interval, static_cast<std::int64_t>(interval.size()));
    // Without the last, the every-step times are passes 0 to passes − 1 at k × TimeStep.
    every.pop_back();
    EXPECT_EQ(every, Times(1, p.passes, p.timeStep));
}

// The fields are total time, step, PrintCount, passes between interval records, interval records,
// passes and the last every-step time. 2000 h in 1 h steps keeps PrintCount at 100 and writes
// interval records every 20 passes, at 0, 20, … 1980 h. The 2.5 h run has two passes yet three
// interval records, at 0, 1 and 2 h.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordTimesTest,
    ::testing::Values(RecordCase{100, 1, 100, 1, 100, 100, " 100 "},      // none at 100 h, which equals TotalTime
                      RecordCase{24, 1, 24, 1, 24, 24, " 24 "},           //
                      RecordCase{2000, 1, 100, 20, 100, 2000, " 2000 "},  // every 20 passes
                      RecordCase{1, 0.01f, 100, 1, 100, 100, " 1 "},      // pass 100 falls exactly on 1 h
                      RecordCase{0.4f, 0.01f, 40, 1, 40, 40, " 0.4 "},    // interval rounds to 0.00; pass 40 is at 0.4 h
                      RecordCase{2.5, 1, 2, 1, 3, 2, " 2 "},              // 2.5 steps: PrintCount 2
                      RecordCase{3.5, 1, 4, 1, 4, 3, " 3 "}));            // 3.5 steps: PrintCount 4

// ---- The last pass ----

struct LastPassCase {
    float totalTime, timeStep;
    int dataLines;         // of the every-step file: time zero and every pass
    const char* lastTime;  // its last row's time
};

class LastPass : public ::testing::TestWithParam<LastPassCase> {};

TEST_P(LastPass, EveryStepFileEndsAtTheLastPass)
{
    const LastPassCase& p = GetParam();
    ScratchFolder folder;
    SimState s = SlowHouse(1, p.timeStep, p.totalTime);
    Recorder recorder(s);
    ASSERT_EQ(RunSimulation(s, folder.Path(), &recorder).Outcome, RunOutcome::Complete);
    const auto every = RecordTimes(folder, TempFileId::FugacityAll);
    ASSERT_EQ(every.size(), static_cast<std::size_t>(p.dataLines));
    EXPECT_EQ(every.back(), p.lastTime);
    const RunRecordCounts expected = CompleteRunRecords(p.totalTime, p.timeStep);
    EXPECT_EQ(expected.AllSteps, p.dataLines);
    EXPECT_EQ(expected.Interval,
              static_cast<std::int64_t>(RecordTimes(folder, TempFileId::FugacityOnly100).size()));
    // Progress is reported once per pass, so there is one report fewer than data lines, and the
    // state ends at the last reported time.
    ASSERT_EQ(recorder.progress.size(), every.size() - 1);
    EXPECT_EQ(s.CurrentTime, recorder.progress.back());
    // The times rise pass by pass; the interval files never record the
    // last pass when it falls on the total time.
    EXPECT_LT(recorder.progress.end()[-2], recorder.progress.back());
    if (recorder.progress.back() == p.totalTime) {
        EXPECT_NE(RecordTimes(folder, TempFileId::FugacityOnly100).back(), p.lastTime);
    }
}

// For 24 h in steps of 0.002f there are 12000 passes and 12001 lines, the last reading 24. 10 h in
// 0.3 h steps ends after 33 passes at 9.900001 h, short of 10. 230 h at 0.001 h is 230000 passes,
// the most a run may have.
INSTANTIATE_TEST_SUITE_P(
    Cases, LastPass,
    ::testing::Values(
        // k x TimeStep rounds above TotalTime at the last pass, which runs at
        // TotalTime itself.
        LastPassCase{24, 0.002f, 12001, " 24 "},           //
        LastPassCase{24, 0.004f, 6001, " 24 "},            //
        LastPassCase{6, 0.0005f, 12001, " 6 "},            //
        LastPassCase{0.7f, 0.001f, 701, " 0.7 "},          //
        LastPassCase{3.3f, 0.3f, 12, " 3.3 "},             //
        LastPassCase{230, 0.001f, 230001, " 230 "},        // the most steps a run may have
        LastPassCase{230.0002f, 0.001f, 230001, " 230.0002 "},  // within 1e-6 of 230000 steps
        // Runs whose last pass falls on TotalTime anyway, or that end short
        // of it because TotalTime is no whole number of steps.
        LastPassCase{100, 1, 101, " 100 "},                //
        LastPassCase{1, 0.01f, 101, " 1 "},                //
        LastPassCase{5, 0.5f, 11, " 5 "},                  //
        LastPassCase{2.5f, 1, 3, " 2 "},                   //
        LastPassCase{10, 0.3f, 34, " 9.900001 "},          //
        LastPassCase{230.0005f, 0.001f, 230001, " 230 "}));  // 230000.5 steps

TEST(TimeLoop, ADecimalCommaLocaleWritesTheSameFiles)
{
    // Runs the same inputs twice, once under a locale with a decimal comma, and the files must
    // match byte for byte. Each holds "\r\n 0.05 ,": the first pass time after a CRLF line end,
    // written with a decimal point.
    const auto run = [](const ScratchFolder& folder) {
        SimState s = QuietHouse(2, 0.05f, 3, KawOption::SolubilityVapourPressure);
        SetShower(s);
        s.EmisType[Air][1] = EmissionType::Constant;
        s.EmisRate[Air][1] = 0.25;
        s.InitConc[SoftSurfaces][0] = 1000;
        CalcParameters(s);
        // An ASSERT inside the lambda returns only from the lambda.
        ASSERT_EQ(RunSimulation(s, folder.Path()).Outcome, RunOutcome::Complete);
    };
    ScratchFolder plain;
    ScratchFolder german;
    run(plain);
    {
        DecimalCommaLocale locale;
        ASSERT_TRUE(locale.Active()) << locale.Error();
        run(german);
    }
    for (TempFileId id : AllTempFiles) {
        const std::string written = ReadBytes(german / TempFileName(id));
        EXPECT_EQ(written, ReadBytes(plain / TempFileName(id))) << TempFileName(id);
        EXPECT_NE(written.find("\r\n 0.05 ,"), std::string::npos) << TempFileName(id);
    }
}

TEST(TimeLoop, ConstantSourceEmitsOverTheWholeTotalTime)
{
    ScratchFolder folder;
    // A closed room with 0.1 g/h for 24 h must emit 2.4 g, with outputs equal to inputs to within
    // 1e-12 of them.
    SimState s = ClosedRoom(0.002f, 24);
    s.EmisType[Air][0] = EmissionType::Constant;
    s.EmisRate[Air][0] = 0.1;
    ASSERT_EQ(RunSimulation(s, folder.Path()).Outcome, RunOutcome::Complete);
    EXPECT_NEAR(s.RoomMassEmitted[0], 2.4, 1e-6);
    EXPECT_NEAR(s.TotalOutputs, s.TotalInputs, 1e-12 * s.TotalInputs);
}

TEST(TimeLoop, LongRunEndsAtItsTotalTimeWithoutDrift)
{
    // A running single-precision sum of 0.01 h would end about 1.6 h short.
    ScratchFolder folder;
    SimState s = QuietHouse(1, 0.01f, 2000);
    Recorder recorder(s);
    ASSERT_EQ(RunSimulation(s, folder.Path(), &recorder).Outcome, RunOutcome::Complete);
    // 2000 h in 0.01 h steps is 200000 passes. The last must read exactly 2000 and pass 100000
    // must equal its own product, and there are 100 interval records.
    ASSERT_EQ(recorder.progress.size(), 200000u);
    EXPECT_EQ(recorder.progress.back(), 2000.0f);
    EXPECT_EQ(recorder.progress[99999], static_cast<float>(100000 * static_cast<double>(0.01f)));
    EXPECT_EQ(RecordTimes(folder, TempFileId::FugacityAll).back(), " 2000 ");
    EXPECT_EQ(RecordTimes(folder, TempFileId::FugacityOnly100).size(), 100u);
}

TEST(TimeLoop, ReportsStartProgressAndEnd)
{
    ScratchFolder folder;
    // 5 h in 0.5 h steps gives ten progress reports from 0.5 to 5 h, started then ended, CalcIdle
    // false during the run and true after it, and TotalTime_d as the total time in days.
    SimState s = SlowHouse(2, 0.5f, 5);
    Recorder recorder(s);
    const RunResult result = RunSimulation(s, folder.Path(), &recorder);
    EXPECT_EQ(result.Outcome, RunOutcome::Complete);
    EXPECT_TRUE(result.Message.empty());
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"started", "ended"}));
    EXPECT_FALSE(recorder.idleDuringRun);
    EXPECT_TRUE(s.CalcIdle);
    EXPECT_EQ(recorder.progressMax, 6.0f);
    EXPECT_EQ(recorder.progress, (std::vector<float>{0.5f, 1, 1.5f, 2, 2.5f, 3, 3.5f, 4, 4.5f, 5}));
    EXPECT_EQ(s.TotalTime_d, 5.0f / 24);
}

// ---- Stop ----

TEST(TimeLoop, StopDuringPassKEndsAfterThatPassRows)
{
    ScratchFolder folder;
    SimState s = QuietHouse(1, 0.01f, 1);
    s.InitConc[Air][0] = 1000;
    s.TotalInputs = s.TotalOutputs = Sentinel;  // from an earlier complete run
    // The stop is asked for after 37 passes of 0.01 h. The run finishes that pass's rows, so both
    // the every-step file and the diagram end at 0.37 h, and the outcome is Stopped.
    Recorder recorder(s, 37);
    const RunResult result = RunSimulation(s, folder.Path(), &recorder);
    EXPECT_EQ(result.Outcome, RunOutcome::Stopped);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"started", "stopped"}));
    EXPECT_EQ(recorder.progress.size(), 37u);
    EXPECT_TRUE(s.CalcIdle);
    EXPECT_TRUE(s.StopRequested);  // the caller resets it

    const auto every = RecordTimes(folder, TempFileId::FugacityAll);
    ASSERT_EQ(every.size(), 38u);
    EXPECT_EQ(every.back(), " 0.37 ");
    EXPECT_EQ(RecordTimes(folder, TempFileId::Diagram).back(), " 0.37 ");

    // No mass balance: room and house values at the 0 of time zero.
    EXPECT_EQ(s.TotalInputs, Sentinel);
    EXPECT_EQ(s.TotalOutputs, Sentinel);
    EXPECT_EQ(s.HouseInitialMass, 0.0);
    EXPECT_EQ(s.RoomMassInSystem[0], 0.0);
    EXPECT_GT(s.RoomMassAdvectedOut[0], 0.0);  // running sums where they stood
}

// ---- Mass balance ----

TEST(MassBalance, ClosedRoomKeepsItsInitialMass)
{
    ScratchFolder folder;
    SimState s = ClosedRoom(0.01f, 10);
    // A closed room with chemical in its air and wallboard: inputs are the initial mass and
    // outputs the mass still held, equal to within 1e-12 relative, with nothing degraded or
    // advected out.
    s.InitConc[Air][0] = 5000;
    s.InitConc[Wallboard][0] = 1e5;
    ASSERT_EQ(RunSimulation(s, folder.Path()).Outcome, RunOutcome::Complete);
    EXPECT_GT(s.HouseInitialMass, 0.0);
    EXPECT_EQ(s.TotalInputs, s.HouseInitialMass);
    EXPECT_EQ(s.TotalOutputs, s.HouseMassInSystem);
    EXPECT_NEAR(s.TotalOutputs, s.TotalInputs, 1e-12 * s.TotalInputs);
    EXPECT_EQ(s.HouseMassDegraded, 0.0);
    EXPECT_EQ(s.HouseMassAdvectedOut, 0.0);
    // The chemical has moved from the air into the surfaces.
    EXPECT_LT(s.SorbedAmount_g[Air][0], s.InitialMass[Air][0]);
}

TEST(MassBalance, EmissionsCountOnlyTheIntegratedSteps)
{
    ScratchFolder folder;
    SimState s = ClosedRoom(0.01f, 5);
    s.EmisType[Air][0] = EmissionType::Constant;
    s.EmisRate[Air][0] = 2;
    s.EmisType[SoftSurfaces][0] = EmissionType::Pulse;
    s.EmisRate[SoftSurfaces][0] = 0.5;
    s.EmisStart[SoftSurfaces][0] = 1.005;
    s.EmisEnd[SoftSurfaces][0] = 2;
    SetShower(s, 4.9f, 30);  // runs past the end of the run
    ASSERT_EQ(RunSimulation(s, folder.Path()).Outcome, RunOutcome::Complete);

    // Only what the 500 passes of 0.01f h cover counts. The constant 2 g/h gives 2 × 500 × h and
    // the pulse from 1.005 to 2 h at 0.5 g/h gives 0.5 × 0.995. The shower from 4.9 h counts only
    // up to 500 × h, about 5 h.
    const double h = static_cast<double>(0.01f);
    const double passes = 500;
    const double water = s.WaterUseEmisRate * (passes * h - 4.9);
    EXPECT_NEAR(s.RoomMassEmitted[0], 2 * passes * h + 0.5 * 0.995 + water, 1e-7);
    EXPECT_NEAR(s.TotalOutputs, s.TotalInputs, 1e-12 * s.TotalInputs);
}

TEST(MassBalance, OpenHouseClosesToWithinTheSumsRectangleRule)
{
    ScratchFolder folder;
    // Three rooms with outdoor air, degradation and a wallboard source; the balance must close to
    // within 0.5 % of the inputs, as the test's name puts down to the sums' rectangle rule.
    SimState s = QuietHouse(3, 0.002f, 4);
    s.InitConc[Air][1] = 2000;
    s.OutdoorConc = 50;
    s.EmisType[Wallboard][2] = EmissionType::Constant;
    s.EmisRate[Wallboard][2] = 1e-4;
    ASSERT_EQ(RunSimulation(s, folder.Path()).Outcome, RunOutcome::Complete);
    EXPECT_GT(s.HouseMassDegraded, 0.0);
    EXPECT_GT(s.HouseMassAdvectedIn, 0.0);
    EXPECT_NEAR(s.TotalOutputs, s.TotalInputs, 5e-3 * s.TotalInputs);

    const double inputs = s.TotalInputs;
    // A second run on the same state must give the same inputs.
    ASSERT_EQ(RunSimulation(s, folder.Path()).Outcome, RunOutcome::Complete);
    EXPECT_EQ(s.TotalInputs, inputs);  // every sum restarts from 0
}

// ---- Failures ----

TEST(TimeLoop, StepAtWhichTheLoopGrowsIsRefusedBeforeAnyFile)
{
    ScratchFolder folder;
    // A 1 h step in this two-room house is above the suggested maximum, so the run is refused
    // before the folder is made. PrintCount, the balance sums and the progress log stay as they
    // were, and the observer hears started and then failed.
    SimState s = QuietHouse(2, 1, 100);
    s.InitConc[Air][0] = 1000;
    s.PrintCount = 77;
    s.TotalInputs = Sentinel;
    Recorder recorder(s);
    const RunResult result = RunSimulation(s, folder / "TempFiles", &recorder);
    ASSERT_EQ(result.Outcome, RunOutcome::Refused);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"started", "failed: " + result.Message}));
    EXPECT_TRUE(recorder.progress.empty());
    EXPECT_TRUE(s.CalcIdle);
    EXPECT_EQ(s.PrintCount, 77);
    EXPECT_EQ(s.TotalInputs, Sentinel);
    EXPECT_FALSE(std::filesystem::exists(folder / "TempFiles"));
    // The suggested maximum as the simulation-time dialog shows it.
    EXPECT_EQ(result.Message,
              "The computation was not started because at this time step its results would grow without bound. "
              "The time step of 1 h is larger than the suggested maximum time step of "
                  + DisplayNumber(s.MaxTimeStep) + " h; use a smaller time step.");
}

struct SpoiledRun {
    const char* name;
    void (*spoil)(SimState&);
    // name labels the case, spoil changes the state, reached is the time in the message and
    // because is its reason.
    const char* reached;  // the time in the message
    const char* because;
};

class SpoiledRuns : public ::testing::TestWithParam<SpoiledRun> {};

TEST_P(SpoiledRuns, SayWhetherTheValuesAreImpossibleOrStoppedBeingNumbers)
{
    ScratchFolder folder;
    SimState s = SlowHouse(1, 0.5f, 5);
    GetParam().spoil(s);
    const RunResult result = RunSimulation(s, folder.Path());
    ASSERT_EQ(result.Outcome, RunOutcome::Failed);
    // rfind from position 0 returns 0 only when the message starts with the given text.
    EXPECT_EQ(result.Message.rfind(std::string("The computation was stopped at ") + GetParam().reached
                                       + " h because the results " + GetParam().because + ". ",
                                   0),
              0u)
        << result.Message;
    // The message must be a single line.
    EXPECT_EQ(result.Message.find('\n'), std::string::npos);
}

TEST(TimeLoop, ValuesOfTimeZeroOutOfRangeAreRefusedBeforeAnyFile)
{
    // Finite, yet far beyond any concentration that can exist: the inputs
    // are at fault, whatever the time step.
    ScratchFolder folder;
    SimState s = SlowHouse(1, 0.5f, 5);
    // 1e292 ng/m3.
    s.InitConc[Air][0] = 1e292;
    const RunResult result = RunSimulation(s, folder / "TempFiles");
    ASSERT_EQ(result.Outcome, RunOutcome::Refused);
    EXPECT_EQ(result.Message,
              "The computation was not started because the values of time zero are beyond any physically possible "
              "value. Check the inputs.");
    EXPECT_FALSE(std::filesystem::exists(folder / "TempFiles"));
    EXPECT_TRUE(s.CalcIdle);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpoiledRuns,
    ::testing::Values(
        // An air volume of 0 divides by 0 in the first pass.
        SpoiledRun{"NoAir",
                   [](SimState& s) {
                       s.InitConc[Air][0] = 1000;
                       s.CompVolume[Air][0] = 0;
                   },
                   "0.5", "are no longer finite numbers"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedTimes {
    float totalTime, timeStep;
    const char* message;
};

class RefusedRun : public ::testing::TestWithParam<RefusedTimes> {};

TEST_P(RefusedRun, NamesTheValueAndOpensNoFile)
{
    const RefusedTimes& p = GetParam();
    ScratchFolder folder;
    SimState s = QuietHouse(1, 0.5f, 5);
    s.TotalTime = p.totalTime;
    s.TimeStep = p.timeStep;
    s.PrintCount = 77;
    s.TotalInputs = Sentinel;
    Recorder recorder(s);
    const RunResult result = RunSimulation(s, folder / "TempFiles", &recorder);
    EXPECT_EQ(result.Outcome, RunOutcome::Refused);
    EXPECT_EQ(result.Message, std::string("The computation was not started because ") + p.message);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"started", "failed: " + result.Message}));
    EXPECT_TRUE(recorder.progress.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "TempFiles"));
    EXPECT_TRUE(s.CalcIdle);
    EXPECT_EQ(s.PrintCount, 77);
    EXPECT_EQ(s.TotalInputs, Sentinel);
}

constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();

// The total time is checked before the time step, as the −1 and 0 case shows. 1e7 h in 0.01 h
// steps is 1e9 steps, and 230.001 h in 0.001 h steps counts 230001, one over the limit, while
// 230.0005 h runs with 230000.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRun,
    ::testing::Values(
        RefusedTimes{-1, 0.5f, "the total time must be a finite number greater than 0 h, not -1 h."},
        RefusedTimes{0, 0.5f, "the total time must be a finite number greater than 0 h, not 0 h."},
        RefusedTimes{-1e30f, 0.5f, "the total time must be a finite number greater than 0 h, not -1E+30 h."},
        RefusedTimes{Infinity, 0.5f, "the total time must be a finite number greater than 0 h, not inf."},
        RefusedTimes{NotANumber, 0.5f, "the total time must be a finite number greater than 0 h, not nan."},
        RefusedTimes{5, 0, "the time step must be a finite number greater than 0 h, not 0 h."},
        RefusedTimes{5, -0.5f, "the time step must be a finite number greater than 0 h, not -0.5 h."},
        RefusedTimes{5, Infinity, "the time step must be a finite number greater than 0 h, not inf."},
        RefusedTimes{5, NotANumber, "the time step must be a finite number greater than 0 h, not nan."},
        RefusedTimes{-1, 0, "the total time must be a finite number greater than 0 h, not -1 h."},
        RefusedTimes{1e7f, 0.01f,
                     "a total time of 1E+07 h in time steps of 0.01 h makes 1E+09 time steps; "
                     "a run may have at most 230000."},
        RefusedTimes{5, 1e-30f,
                     "a total time of 5 h in time steps of 1E-30 h makes 5E+30 time steps; "
                     "a run may have at most 230000."},
        RefusedTimes{230.001f, 0.001f,
                     "a total time of 230.001 h in time steps of 0.001 h makes 230001 time steps; "
                     "a run may have at most 230000."},
        RefusedTimes{230.0012f, 0.001f,
                     "a total time of 230.0012 h in time steps of 0.001 h makes 230001 time steps; "
                     "a run may have at most 230000."}));

TEST(TimeLoop, TheSmallestRunStepIsTheLastStepThatKeepsTheCountOfPasses)
{
    // For each total time, SmallestRunStep gives a step at which SchedulePasses stays within
    // MaxRunSteps while the next float below exceeds it. That step lies within 1e-5 relative of
    // totalTime / MaxRunSteps.
    for (const float totalTime : {1.0f, 5.0f, 23.0f, 150.0f, 230.001f, 1e-30f, 3e7f}) {
        const float smallest = SmallestRunStep(totalTime);
        EXPECT_LE(SchedulePasses(totalTime, smallest).Passes, MaxRunSteps) << totalTime;
        EXPECT_GT(SchedulePasses(totalTime, std::nextafter(smallest, 0.0f)).Passes, MaxRunSteps) << totalTime;
        EXPECT_NEAR(smallest, totalTime / MaxRunSteps, 1e-5 * totalTime / MaxRunSteps) << totalTime;
    }
}

TEST(TimeLoop, ImpossibleRoomCountIsRefused)
{
    ScratchFolder folder;
    SimState s = QuietHouse(1, 0.5f, 5);
    // A house may have 1 to 4 rooms, so 5 is refused.
    s.RoomCount = 5;
    const RunResult result = RunSimulation(s, folder.Path());
    EXPECT_EQ(result.Outcome, RunOutcome::Refused);
    EXPECT_EQ(result.Message, "The computation was not started because the house must have 1 to 4 rooms.");
    EXPECT_TRUE(s.CalcIdle);
}

// Before its first pass: the run was not started, and says so as every
// other refusal does, with the file and the reason on a line of their own.
TEST(TimeLoop, FileThatCannotBeCreatedMeansNoRun)
{
    ScratchFolder folder;
    // A folder named Diagram.csv blocks that file. The message's first line says the run was not
    // started, the second names the file, and there is no third.
    std::filesystem::create_directories(folder / "Diagram.csv");
    SimState s = SlowHouse(1, 0.5f, 5);
    Recorder recorder(s);
    const RunResult result = RunSimulation(s, folder.Path(), &recorder);
    EXPECT_EQ(result.Outcome, RunOutcome::Refused);
    const std::string opening =
        "The computation was not started because its temporary result files could not be created.\n";
    EXPECT_EQ(result.Message.substr(0, opening.size()), opening) << result.Message;
    EXPECT_NE(result.Message.find("Diagram.csv", opening.size()), std::string::npos) << result.Message;
    EXPECT_EQ(result.Message.find('\n', opening.size()), std::string::npos) << result.Message;
    EXPECT_TRUE(recorder.progress.empty());
    EXPECT_EQ(recorder.events.back(), "failed: " + result.Message);
    EXPECT_TRUE(s.CalcIdle);
}

TEST(TimeLoop, FileThatCannotBeWrittenFailsTheRun)
{
    // Writes to /dev/full fail for lack of space, so linking the every-step file to it makes the
    // run fail after its files are open, naming that file and leaving the balance sums alone. The
    // test is skipped where the device does not exist.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "needs /dev/full";
    ScratchFolder folder;
    std::filesystem::create_symlink("/dev/full", folder / "Results-Fugacity-All.csv");
    SimState s = SlowHouse(1, 0.5f, 5);
    s.TotalInputs = Sentinel;
    Recorder recorder(s);
    const RunResult result = RunSimulation(s, folder.Path(), &recorder);
    EXPECT_EQ(result.Outcome, RunOutcome::Failed);
    EXPECT_NE(result.Message.find("Results-Fugacity-All.csv"), std::string::npos) << result.Message;
    EXPECT_EQ(recorder.events.back(), "failed: " + result.Message);
    EXPECT_EQ(s.TotalInputs, Sentinel);
}

TEST(TimeLoop, MissingTempFilesFolderIsCreated)
{
    ScratchFolder folder;
    SimState s = SlowHouse(1, 0.5f, 5);
    ASSERT_EQ(RunSimulation(s, folder / "TempFiles").Outcome, RunOutcome::Complete);
    // 5 h in 0.5 h steps: the title, the column names, time zero and ten passes make 13 lines.
    EXPECT_EQ(ReadLines(folder / "TempFiles" / "Results-Fugacity-All.csv").size(), 13u);
}
