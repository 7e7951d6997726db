// Scenario files of the run_scenario test tool.
//
// A scenario is one JSON object whose keys are input variables of the
// simulation state, spelled and shaped as in SimState and in its units:
// numbers for scalars (true/false or 0/1 for booleans), arrays indexed like
// the state's tables ([compartment][room], [from][to][room], ...). Shorter
// arrays fill the leading cells. The tool derives the parameters, runs the
// time loop exactly as the program does after its dialogs, writes the 17
// temporary result files and prints PrintCount, MaxTimeStep and the mass
// balance as one JSON object with full double precision.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/SimState.h"

namespace dwello::scenario {

// A scenario that cannot be read: what() says which key and why.
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fills the inputs named in the object into s. Unknown keys, values of the
// wrong shape (too many cells, a text for a number, ...) and a RoomCount
// outside 1..4 throw ScenarioError. Missing keys and cells keep their value.
void LoadScenario(const nlohmann::json& scenario, SimState& s);

// PrintCount, MaxTimeStep and the mass balance of the rooms in use.
nlohmann::json BalanceJson(const SimState& s);

// The whole tool: reads the scenario file, runs it with its temporary result
// files in outDir and prints the balance to out. Returns 0 after a complete
// run; otherwise writes one line to err and returns 1.
int RunScenarioFile(const std::filesystem::path& scenarioFile, const std::filesystem::path& outDir,
                    std::ostream& out, std::ostream& err);

}  // namespace dwello::scenario
