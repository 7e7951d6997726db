// The scenarios of tests/engine/scenarios through the run_scenario code path.
// A complete scenario's balance is compared with its golden file
// <name>.expected.json, which is run_scenario's own output; after a change
// that is meant to change the numbers, regenerate it with
//   run_scenario scenarios/<name>.json /tmp/out > scenarios/<name>.expected.json
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/TempFiles.h"
#include "tests/engine/RunFixtures.h"
#include "tests/engine/Scenario.h"

using namespace dwello;
using namespace dwello::testing;
using nlohmann::json;

namespace {

// The scenario folder comes from a build-time definition, so the tests find the scenarios wherever
// they are run from.
const std::filesystem::path ScenarioDir = ENGINE_SCENARIO_DIR;

struct ToolRun {
    int exitCode;
    std::string out, err;
};

// Calls the same function that run_scenario's main calls, with string streams in place of the
// console, so exit code, output and messages can be checked without a separate process.
ToolRun RunTool(const std::filesystem::path& scenario, const std::filesystem::path& outDir)
{
    std::ostringstream out, err;
    const int code = scenario::RunScenarioFile(scenario, outDir, out, err);
    return {code, out.str(), err.str()};
}

// json::parse throws on a file that is not valid JSON, which fails the test that reads it.
json ReadJson(const std::filesystem::path& path)
{
    std::ifstream in(path);
    return json::parse(in);
}

// Every number of the two objects equal to a relative 1e-9.
void ExpectSameNumbers(const json& actual, const json& expected, const std::string& where)
{
    // Numbers are compared with a relative 1e-9 plus 1e-300, so an expected 0 must come out as 0
    // or nearly so. Anything else must match in type and size, and objects and arrays are compared
    // member by member.
    if (expected.is_number()) {
        ASSERT_TRUE(actual.is_number()) << where;
        const double a = actual.get<double>(), e = expected.get<double>();
        EXPECT_NEAR(a, e, 1e-9 * std::fabs(e) + 1e-300) << where;
        return;
    }
    ASSERT_EQ(actual.type(), expected.type()) << where;
    ASSERT_EQ(actual.size(), expected.size()) << where;
    // Since the sizes are already equal, checking every expected key also rules out extra keys in
    // the result.
    if (expected.is_object()) {
        for (const auto& [key, value] : expected.items()) {
            ASSERT_TRUE(actual.contains(key)) << where << "." << key;
            ExpectSameNumbers(actual[key], value, where + "." + key);
        }
    } else if (expected.is_array()) {
        for (std::size_t i = 0; i < expected.size(); ++i)
            ExpectSameNumbers(actual[i], expected[i], where + "[" + std::to_string(i) + "]");
    }
}

struct ScenarioCase {
    const char* name;
    int rooms;
    // Passes of the time loop, which fix the FugacityAll file at passes + 3 lines, for example
    // 2403 for 2400 passes.
    int passes;
    double balanceTolerance;  // relative difference of inputs and outputs
};

void PrintTo(const ScenarioCase& c, std::ostream* os)
{
    *os << c.name;
}

}  // namespace

class Scenarios : public ::testing::TestWithParam<ScenarioCase> {};

TEST_P(Scenarios, MatchGoldenBalanceAndWriteAllFiles)
{
    const ScenarioCase& p = GetParam();
    ScratchFolder folder;
    // The results go into a TempFiles folder inside the scratch folder, which is created for the
    // run.
    const ToolRun run = RunTool(ScenarioDir / (std::string(p.name) + ".json"), folder / "TempFiles");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.empty());

    const json balance = json::parse(run.out);
    ExpectSameNumbers(balance, ReadJson(ScenarioDir / (std::string(p.name) + ".expected.json")), p.name);
    const double in = balance["TotalInputs"].get<double>();
    const double out = balance["TotalOutputs"].get<double>();
    EXPECT_GT(in, 0.0);
    // Inputs and outputs must agree to the case's relative tolerance. The sealed room is held to
    // 1e-12, the others to 1e-3.
    EXPECT_NEAR(out, in, p.balanceTolerance * in);

    for (TempFileId id : AllTempFiles) {
        const auto lines = ReadLines(folder / "TempFiles" / TempFileName(id));
        ASSERT_GE(lines.size(), 3u) << TempFileName(id);
        if (id == TempFileId::FugacityAll) {
            EXPECT_EQ(lines.size(), static_cast<std::size_t>(p.passes) + 3);
        }
        // The field count depends on the room count. The first line is not counted, and every
        // later line must have exactly this many fields.
        const std::size_t fields = static_cast<std::size_t>(TempFileFieldCount(id, p.rooms));
        for (std::size_t i = 1; i < lines.size(); ++i)
            ASSERT_EQ(Fields(lines[i]).size(), fields) << TempFileName(id) << " line " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Golden, Scenarios,
                         ::testing::Values(ScenarioCase{"two-rooms", 2, 2400, 1e-3},
                                           ScenarioCase{"closed-room", 1, 6000, 1e-12},  // 6000 x 0.004f rounds above 24 h
                                           ScenarioCase{"three-rooms-supersaturated", 3, 9600, 1e-3}),
                         [](const auto& info) {
                             // Hyphens become underscores because test names may hold only
                             // letters, digits and underscores.
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

namespace {

struct FailedRun {
    const char* name;
    const char* scenario;  // in tests/engine/scenarios
    // A positive value replaces the scenario's TimeStep before the run.
    double timeStep;       // 0: the scenario's own
    const char* message;   // after "run_scenario: "
    // Whether the output folder must exist afterwards, telling a run refused up front from one
    // stopped midway.
    bool started;          // the result files were begun
};

void PrintTo(const FailedRun& c, std::ostream* os)
{
    *os << c.name;
}

}  // namespace

class FailedRuns : public ::testing::TestWithParam<FailedRun> {};

TEST_P(FailedRuns, ExitOneWithOneLine)
{
    const FailedRun& p = GetParam();
    ScratchFolder folder;
    json scenario = ReadJson(ScenarioDir / (std::string(p.scenario) + ".json"));
    // The edited scenario is written into the scratch folder, so the files in the scenario folder
    // stay untouched.
    if (p.timeStep > 0)
        scenario["TimeStep"] = p.timeStep;
    std::ofstream(folder / "run.json") << scenario.dump();
    const ToolRun run = RunTool(folder / "run.json", folder / "out");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(run.err, std::string("run_scenario: ") + p.message + "\n");
    // The blow-up case is refused before the folder is made. The coarse closed room starts writing
    // and then stops.
    EXPECT_EQ(std::filesystem::exists(folder / "out"), p.started);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedRuns,
    ::testing::Values(
        // The loop would grow without bound at this step: refused before a
        // file is written.
        FailedRun{"blow_up", "blow-up", 0,
                  "The computation was not started because at this time step its results would grow without bound. "
                  "The time step of 1 h is larger than the suggested maximum time step of 7.75E-03 h; use a smaller "
                  "time step.",
                  false},
        // The sealed room at a step that keeps the loop bounded, yet so
        // coarse that the first pass swings a surface below zero.
        FailedRun{"closed_room_at_0_16_h", "closed-room", 0.16,
                  "The computation was stopped at 0.16 h because the results are no longer physically possible. "
                  "The time step of 0.16 h is larger than the suggested maximum time step of 9.23E-03 h; use a "
                  "smaller time step.",
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadScenario {
    const char* json;
    const char* named;  // what the message must mention
};

class BadScenarios : public ::testing::TestWithParam<BadScenario> {};

TEST_P(BadScenarios, AreRefusedWithAOneLineMessage)
{
    ScratchFolder folder;
    const auto file = folder / "bad.json";
    std::ofstream(file) << GetParam().json;
    const ToolRun run = RunTool(file, folder / "out");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(GetParam().named), std::string::npos) << run.err;
    // The message must be a single line: its only newline is its last character.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    // A scenario that cannot be read must not create the output folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "out"));
}

// The cases cover a wrong array shape, an array that is too long, a string where a number belongs,
// a room count that is fractional or too large, a flag outside 0 and 1, truncated JSON (reported
// by file name) and a top-level array.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadScenarios,
    ::testing::Values(BadScenario{R"({"RoomCount": 1, "Fugacity": [[1]]})", "Fugacity"},
                      BadScenario{R"({"RoomCount": 1, "ChemHL_h": [1, 2, 3, 4, 5, 6]})", "ChemHL_h"},
                      BadScenario{R"({"RoomCount": 1, "CompArea": [1, 2]})", "CompArea[0]"},
                      BadScenario{R"({"RoomCount": 1, "TimeStep": "0.1"})", "TimeStep"},
                      BadScenario{R"({"RoomCount": 1.5})", "RoomCount"},
                      BadScenario{R"({"RoomCount": 5})", "RoomCount"},
                      BadScenario{R"({"RoomCount": 1, "HasBathroom": 2})", "HasBathroom"},
                      BadScenario{R"({"RoomCount": 1,)", "bad.json"},
                      BadScenario{R"([1, 2])", "one JSON object"}));

namespace {

// Local to this file: the time loop's tests have a table of their own by the
// same name.
struct RefusedTimes {
    // Top-level key of closed-room.json that gets overwritten with the value.
    const char* key;
    double value;
    const char* message;  // after "run_scenario: The computation was not started because "
};

}  // namespace

class RefusedTimesScenario : public ::testing::TestWithParam<RefusedTimes> {};

TEST_P(RefusedTimesScenario, ExitsOneBeforeWritingAFile)
{
    const RefusedTimes& p = GetParam();
    ScratchFolder folder;
    json scenario = ReadJson(ScenarioDir / "closed-room.json");
    // Only the one key changes, so any refusal comes from that value.
    scenario[p.key] = p.value;
    std::ofstream(folder / "times.json") << scenario.dump();
    const ToolRun run = RunTool(folder / "times.json", folder / "out");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(run.err, std::string("run_scenario: The computation was not started because ") + p.message + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "out"));
}

// 1e39 lies beyond the largest float, and the messages report it as inf and -inf. The step limit
// is 230000: for example 1e7 h / 0.004 h = 2.5e9 steps.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedTimesScenario,
    ::testing::Values(
        RefusedTimes{"TotalTime", -1, "the total time must be a finite number greater than 0 h, not -1 h."},
        RefusedTimes{"TotalTime", 0, "the total time must be a finite number greater than 0 h, not 0 h."},
        RefusedTimes{"TotalTime", -1e30, "the total time must be a finite number greater than 0 h, not -1E+30 h."},
        RefusedTimes{"TotalTime", 1e39, "the total time must be a finite number greater than 0 h, not inf."},
        RefusedTimes{"TotalTime", -1e39, "the total time must be a finite number greater than 0 h, not -inf."},
        RefusedTimes{"TimeStep", 0, "the time step must be a finite number greater than 0 h, not 0 h."},
        RefusedTimes{"TotalTime", 1e7,
                     "a total time of 1E+07 h in time steps of 0.004 h makes 2.5E+09 time steps; "
                     "a run may have at most 230000."},
        RefusedTimes{"TimeStep", 1e-30,
                     "a total time of 24 h in time steps of 1E-30 h makes 2.4E+31 time steps; "
                     "a run may have at most 230000."}));

TEST(Scenarios, FolderThatCannotBeCreatedIsAnError)
{
    ScratchFolder folder;
    // A plain file sits where a parent folder is needed, so the output folder cannot be created
    // and the message must name the path.
    std::ofstream(folder / "occupied") << "a file where the folder should go";
    const ToolRun run = RunTool(ScenarioDir / "closed-room.json", folder / "occupied" / "TempFiles");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("occupied"), std::string::npos) << run.err;
}
