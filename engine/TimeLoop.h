// The computation behind Compute: the time loop over the whole house.
//
// RunSimulation sets the state of time zero, schedules the first step's
// emissions, opens the 17 temporary result files (TempFiles.h) and writes the
// records of time zero; then pass by pass it advances every room in use by
// one Runge-Kutta step, schedules the next step's emissions, forms amounts,
// concentrations, fluxes and running sums, writes the rows that are due,
// reports progress and yields. A complete run ends with the mass balance.
//
// Times: pass k runs at CurrentTime = k x TimeStep, computed in double
// precision and rounded to single precision, while CurrentTime <= TotalTime.
// An interval record (files 2 to 17) is written at time zero and at every
// pass whose time differs from TotalTime and whose time since the last record,
// rounded to two decimals, reaches TotalTime / 100 rounded to two decimals.
// PrintCount: 100 when TotalTime / TimeStep (single precision) is 100 or
// more, else that ratio rounded to the nearest integer, halves to even.
#pragma once

#include <filesystem>
#include <string>

#include "engine/RunObserver.h"
#include "engine/SimState.h"

namespace dwello {

enum class RunOutcome {
    Complete,  // every pass done, mass balance formed
    Stopped,   // StopRequested was set during a yield; no mass balance
    Failed,    // see RunResult::Message; no mass balance
};

struct RunResult {
    RunOutcome Outcome = RunOutcome::Complete;
    std::string Message;  // why the run failed; empty otherwise
};

// Runs one computation on the caller's thread. Requires CalcParameters for
// the current inputs and the conditions set. tempFolder is created when
// missing; the files go there. The observer may be null.
//
// CalcIdle is false while the loop runs and true again on return, whatever
// the outcome. StopRequested is only read, never reset.
RunResult RunSimulation(SimState& s, const std::filesystem::path& tempFolder, RunObserver* observer = nullptr);

}  // namespace dwello
