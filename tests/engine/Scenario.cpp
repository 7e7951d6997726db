/*
 * Reads a JSON scenario into a SimState, derives its parameters, runs the time loop with result
 * files in a given folder and prints the mass balance as JSON. LoadScenario looks up each key in a
 * table of setters, and each setter calls the Read overload that matches its member's type. The
 * array overload calls Read again on each cell, so nested tables reach the same scalar checks, and
 * the error path grows one index per level. RunScenarioFile has to load every input before
 * CalcParameters and RunSimulation.
 */
#include "tests/engine/Scenario.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <ostream>
#include <string>

#include "engine/Derivation.h"
#include "engine/TimeLoop.h"

namespace dwello::scenario {

namespace {

using nlohmann::json;

// Every reading error goes through here, so what() starts with the key or cell path, such as
// "EmisRate[2][1]: a number is needed".
[[noreturn]] void Wrong(const std::string& where, const std::string& what)
{
    throw ScenarioError(where + ": " + what);
}

void Read(const json& v, double& out, const std::string& where)
{
    if (!v.is_number())
        Wrong(where, "a number is needed");
    // Integer JSON values convert here too, so 3 and 3.0 both read as 3.0.
    out = v.get<double>();
}

// A number beyond the single-precision range becomes an infinity of its
// sign, which the engine then refuses or reports, rather than an undefined
// conversion.
void Read(const json& v, float& out, const std::string& where)
{
    double value = 0;
    Read(v, value, where);
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    if (std::fabs(value) > std::numeric_limits<float>::max())
        out = value > 0 ? Infinity : -Infinity;
    else
        out = static_cast<float>(value);
}

void Read(const json& v, bool& out, const std::string& where)
{
    // A number passes only if it is exactly 0 or 1; 0.5 or 2 throws rather than rounding.
    if (v.is_boolean())
        out = v.get<bool>();
    else if (v.is_number() && (v.get<double>() == 0 || v.get<double>() == 1))
        out = v.get<double>() == 1;
    else
        Wrong(where, "true, false, 0 or 1 is needed");
}

template <typename Int>
    requires std::is_integral_v<Int>
void Read(const json& v, Int& out, const std::string& where)
{
    double value = 0;
    Read(v, value, where);
    // The check runs in double before the cast, so a fraction or an out-of-range value throws
    // instead of wrapping; for an 8-bit unsigned member, 256 is above the maximum of 255 and -1 is
    // below 0.
    if (value != std::floor(value) || value < std::numeric_limits<Int>::min()
        || value > std::numeric_limits<Int>::max())
        Wrong(where, "a whole number in range is needed");
    out = static_cast<Int>(value);
}

void Read(const json& v, std::string& out, const std::string& where)
{
    if (!v.is_string())
        Wrong(where, "a text is needed");
    out = v.get<std::string>();
}

template <typename T, std::size_t N>
void Read(const json& v, std::array<T, N>& out, const std::string& where)
{
    if (!v.is_array())
        Wrong(where, "an array of at most " + std::to_string(N) + " cells is needed");
    // Cells past the JSON array's length keep their value, so [5] read into a 4-cell row changes
    // only cell 0.
    if (v.size() > N)
        Wrong(where, "more than " + std::to_string(N) + " cells");
    for (std::size_t i = 0; i < v.size(); ++i)
        Read(v[i], out[i], where + "[" + std::to_string(i) + "]");
}

using Setter = std::function<void(const json&, SimState&)>;

// The stringized member name is both the map key and the error prefix, so a key matches only when
// it is spelled exactly as the SimState member.
#define INPUT(name) {#name, [](const json& v, SimState& s) { Read(v, s.name, #name); }}

const std::map<std::string, Setter>& Inputs()
{
    // A function-local static, so the table is built once, on the first call.
    static const std::map<std::string, Setter> inputs = {
        // Chemical
        INPUT(SimChemName), INPUT(ChemMolarMass), INPUT(ChemMolarVol), INPUT(ChemDataTemp), INPUT(ChemPartitionOpt),
        INPUT(ChemKawOpt), INPUT(ChemLogKoa), INPUT(ChemLogKow), INPUT(ChemKaw), INPUT(ChemHenry), INPUT(ChemWatSol),
        INPUT(ChemVapPress), INPUT(ChemMeltPt), INPUT(ChemHL_h),
        // House
        INPUT(SimHouseName), INPUT(RoomCount), INPUT(HasBathroom), INPUT(CompArea), INPUT(RoomHeight),
        INPUT(QLLThick), INPUT(DustLoad), INPUT(DustArea), INPUT(AirExchRate), INPUT(MassTransCoef),
        INPUT(PhaseDensity), INPUT(BulkDensity), INPUT(PhaseVolFract), INPUT(RoomTemp), INPUT(SurfaceNegligible),
        INPUT(DustNegligible),
        // Conditions
        INPUT(InitConc), INPUT(OutdoorConc), INPUT(EmisType), INPUT(EmisRate), INPUT(EmisStart), INPUT(EmisEnd),
        INPUT(HasWaterUse), INPUT(WaterUseTransferEff), INPUT(WaterUseStart), INPUT(WaterUseDuration),
        INPUT(WaterUseConc), INPUT(WaterUseVolume), INPUT(TimeStep), INPUT(TotalTime), INPUT(StepCount),
    };
    return inputs;
}

#undef INPUT

json PerRoomJson(const PerRoom<double>& values, int rooms)
{
    json list = json::array();
    // Only the first rooms cells go out; unused room slots are left out of the balance.
    for (int r = 0; r < rooms; ++r)
        list.push_back(values[r]);
    return list;
}

}  // namespace

void LoadScenario(const json& scenario, SimState& s)
{
    if (!scenario.is_object())
        throw ScenarioError("the scenario must be one JSON object");
    const auto& inputs = Inputs();
    // Each key sets its own member, so the order of the keys does not change the loaded state.
    for (const auto& [key, value] : scenario.items()) {
        const auto input = inputs.find(key);
        if (input == inputs.end())
            Wrong(key, "not an input of the simulation");
        input->second(value, s);
    }
    // The check runs after every key is applied, so a file that leaves out RoomCount has the
    // state's existing value checked instead.
    if (s.RoomCount < 1 || s.RoomCount > RoomSlots)
        Wrong("RoomCount", "1 to " + std::to_string(RoomSlots) + " rooms are needed");
}

json BalanceJson(const SimState& s)
{
    const int n = s.RoomCount;
    return json{
        {"PrintCount", s.PrintCount},
        {"MaxTimeStep", s.MaxTimeStep},
        {"RoomInitialMass", PerRoomJson(s.RoomInitialMass, n)},
        {"RoomMassEmitted", PerRoomJson(s.RoomMassEmitted, n)},
        {"RoomMassAdvectedIn", PerRoomJson(s.RoomMassAdvectedIn, n)},
        {"RoomMassAdvectedOut", PerRoomJson(s.RoomMassAdvectedOut, n)},
        {"RoomMassDegraded", PerRoomJson(s.RoomMassDegraded, n)},
        {"RoomMassInSystem", PerRoomJson(s.RoomMassInSystem, n)},
        {"HouseInitialMass", s.HouseInitialMass},
        {"HouseMassEmitted", s.HouseMassEmitted},
        {"HouseMassAdvectedIn", s.HouseMassAdvectedIn},
        {"HouseMassAdvectedOut", s.HouseMassAdvectedOut},
        {"HouseMassDegraded", s.HouseMassDegraded},
        {"HouseMassInSystem", s.HouseMassInSystem},
        {"TotalInputs", s.TotalInputs},
        {"TotalOutputs", s.TotalOutputs},
    };
}

int RunScenarioFile(const std::filesystem::path& scenarioFile, const std::filesystem::path& outDir,
                    std::ostream& out, std::ostream& err)
{
    SimState s;
    try {
        std::ifstream in(scenarioFile);
        if (!in)
            throw ScenarioError("cannot be read");
        LoadScenario(json::parse(in), s);
    } catch (const std::exception& e) {  // ScenarioError and the parser's errors
        std::string message = e.what();
        // Line breaks are turned into spaces so that err gets exactly one line, as the header
        // promises.
        for (char& c : message)
            if (c == '\n' || c == '\r')
                c = ' ';
        err << "run_scenario: " << scenarioFile.string() << ": " << message << '\n';
        return 1;
    }

    // Parameters are derived only once every input is loaded, because the derivation reads those
    // inputs.
    CalcParameters(s);
    const RunResult result = RunSimulation(s, outDir);
    if (result.Outcome != RunOutcome::Complete) {
        err << "run_scenario: " << result.Message << '\n';
        return 1;
    }
    // The balance is printed only after a complete run; dump(1) indents each level by one space.
    out << BalanceJson(s).dump(1) << '\n';
    return 0;
}

}  // namespace dwello::scenario
