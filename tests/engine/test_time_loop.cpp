#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/NumberFormat.h"
#include "engine/TimeLoop.h"
#include "tests/engine/RunFixtures.h"

using namespace dwello;
using namespace dwello::Compartment;
using namespace dwello::testing;

namespace {

// The times (first fields) of the records of a file.
std::vector<std::string> RecordTimes(const ScratchFolder& folder, TempFileId id)
{
    std::vector<std::string> times;
    const auto lines = FileLines(folder, id);
    for (std::size_t i = 2; i < lines.size(); ++i)
        times.push_back(Fields(lines[i])[0]);
    return times;
}

// The time of pass k as the loop computes it.
float PassTime(int k, float timeStep)
{
    return static_cast<float>(k * static_cast<double>(timeStep));
}

std::vector<std::string> Times(int passesApart, int count, float timeStep)
{
    std::vector<std::string> times;
    for (int i = 0; i < count; ++i)
        times.push_back(FormatNumber(PassTime(i * passesApart, timeStep)));
    return times;
}

// Records what the loop reports and stops it at a chosen pass.
class Recorder : public RunObserver {
public:
    Recorder(SimState& s, int stopAtPass = 0) : s_(s), stopAtPass_(stopAtPass) {}

    void OnRunStarted(float progressMax) override
    {
        events.push_back("started");
        this->progressMax = progressMax;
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

constexpr double Sentinel = 123.5;

}  // namespace

// ---- Records and times ----

struct RecordCase {
    float totalTime, timeStep;
    int printCount;
    int passesApart, intervalRows;  // interval records from time zero on
    int passes;
};

class RecordTimesTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordTimesTest, IntervalRecordsAndPrintCount)
{
    const RecordCase& p = GetParam();
    ScratchFolder folder;
    SimState s = QuietHouse(1, p.timeStep, p.totalTime);
    ASSERT_EQ(RunSimulation(s, folder.Path()).Outcome, RunOutcome::Complete);
    EXPECT_EQ(s.PrintCount, p.printCount);
    const auto interval = RecordTimes(folder, TempFileId::FugacityOnly100);
    EXPECT_EQ(interval, Times(p.passesApart, p.intervalRows, p.timeStep));
    for (TempFileId id : AllTempFiles) {
        if (id != TempFileId::FugacityAll) {
            EXPECT_EQ(RecordTimes(folder, id), interval) << TempFileName(id);
        }
    }
    const auto every = RecordTimes(folder, TempFileId::FugacityAll);
    EXPECT_EQ(every, Times(1, p.passes + 1, p.timeStep));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordTimesTest,
    ::testing::Values(RecordCase{100, 1, 100, 1, 100, 100},    // none at 100 h, which equals TotalTime
                      RecordCase{24, 1, 24, 1, 24, 24},          //
                      RecordCase{2000, 1, 100, 20, 100, 2000},   // every 20 passes
                      RecordCase{1, 0.01f, 100, 1, 100, 100},    // pass 100 falls exactly on 1 h
                      RecordCase{0.4f, 0.01f, 40, 1, 41, 40},    // interval rounds to 0.00; pass 40 is short of 0.4 h
                      RecordCase{2.5, 1, 2, 1, 3, 2},            // 2.5 steps: PrintCount 2
                      RecordCase{3.5, 1, 4, 1, 4, 3}));          // 3.5 steps: PrintCount 4

TEST(TimeLoop, LongRunEndsAtItsTotalTimeWithoutDrift)
{
    // A running single-precision sum of 0.01 h would end about 1.6 h short.
    ScratchFolder folder;
    SimState s = QuietHouse(1, 0.01f, 2000);
    Recorder recorder(s);
    ASSERT_EQ(RunSimulation(s, folder.Path(), &recorder).Outcome, RunOutcome::Complete);
    ASSERT_EQ(recorder.progress.size(), 200000u);
    EXPECT_EQ(recorder.progress.back(), 2000.0f);
    EXPECT_EQ(recorder.progress[99999], static_cast<float>(100000 * static_cast<double>(0.01f)));
    EXPECT_EQ(RecordTimes(folder, TempFileId::FugacityAll).back(), " 2000 ");
    EXPECT_EQ(RecordTimes(folder, TempFileId::FugacityOnly100).size(), 100u);
}

TEST(TimeLoop, ReportsStartProgressAndEnd)
{
    ScratchFolder folder;
    SimState s = QuietHouse(2, 0.5f, 5);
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

    const double h = static_cast<double>(0.01f);
    const double passes = 500;
    const double water = s.WaterUseEmisRate * (passes * h - 4.9);
    EXPECT_NEAR(s.RoomMassEmitted[0], 2 * passes * h + 0.5 * 0.995 + water, 1e-7);
    EXPECT_NEAR(s.TotalOutputs, s.TotalInputs, 1e-12 * s.TotalInputs);
}

TEST(MassBalance, OpenHouseClosesToWithinTheSumsRectangleRule)
{
    ScratchFolder folder;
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
    ASSERT_EQ(RunSimulation(s, folder.Path()).Outcome, RunOutcome::Complete);
    EXPECT_EQ(s.TotalInputs, inputs);  // every sum restarts from 0
}

// ---- Failures ----

TEST(TimeLoop, StepTooLargeStopsWithAClearErrorAndNoBalance)
{
    ScratchFolder folder;
    SimState s = QuietHouse(2, 1, 100);
    s.InitConc[Air][0] = 1000;
    s.TotalInputs = Sentinel;
    Recorder recorder(s);
    const RunResult result = RunSimulation(s, folder.Path(), &recorder);
    ASSERT_EQ(result.Outcome, RunOutcome::Failed);
    ASSERT_EQ(recorder.events.size(), 2u);
    EXPECT_EQ(recorder.events[1], "failed: " + result.Message);
    EXPECT_TRUE(s.CalcIdle);
    EXPECT_EQ(s.TotalInputs, Sentinel);

    const std::string reached = FormatNumber(s.CurrentTime);
    EXPECT_NE(result.Message.find(reached.substr(1, reached.size() - 2) + " h"), std::string::npos)
        << result.Message;
    const std::string maxStep = FormatNumber(s.MaxTimeStep);
    EXPECT_NE(result.Message.find(maxStep.substr(1, maxStep.size() - 2) + " h"), std::string::npos)
        << result.Message;

    // Every row that was written holds finite numbers only.
    for (TempFileId id : AllTempFiles)
        for (const std::string& line : FileLines(folder, id)) {
            EXPECT_EQ(line.find("inf"), std::string::npos) << TempFileName(id);
            EXPECT_EQ(line.find("nan"), std::string::npos) << TempFileName(id);
        }
    EXPECT_EQ(RecordTimes(folder, TempFileId::FugacityAll).size(), recorder.progress.size() + 1);
}

TEST(TimeLoop, ImpossibleStepOrRoomCountIsRefused)
{
    ScratchFolder folder;
    SimState s = QuietHouse(1, 0.0f, 5);
    EXPECT_EQ(RunSimulation(s, folder.Path()).Outcome, RunOutcome::Failed);
    s = QuietHouse(1, 0.5f, 5);
    s.RoomCount = 5;
    EXPECT_EQ(RunSimulation(s, folder.Path()).Outcome, RunOutcome::Failed);
    EXPECT_TRUE(s.CalcIdle);
}

TEST(TimeLoop, FileThatCannotBeCreatedMeansNoRun)
{
    ScratchFolder folder;
    std::filesystem::create_directories(folder / "Diagram.csv");
    SimState s = QuietHouse(1, 0.5f, 5);
    Recorder recorder(s);
    const RunResult result = RunSimulation(s, folder.Path(), &recorder);
    EXPECT_EQ(result.Outcome, RunOutcome::Failed);
    EXPECT_NE(result.Message.find("Diagram.csv"), std::string::npos) << result.Message;
    EXPECT_TRUE(recorder.progress.empty());
    EXPECT_TRUE(s.CalcIdle);
}

TEST(TimeLoop, FileThatCannotBeWrittenFailsTheRun)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "needs /dev/full";
    ScratchFolder folder;
    std::filesystem::create_symlink("/dev/full", folder / "Results-Fugacity-All.csv");
    SimState s = QuietHouse(1, 0.5f, 5);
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
    SimState s = QuietHouse(1, 0.5f, 5);
    ASSERT_EQ(RunSimulation(s, folder / "TempFiles").Outcome, RunOutcome::Complete);
    EXPECT_EQ(ReadLines(folder / "TempFiles" / "Results-Fugacity-All.csv").size(), 13u);
}
