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
// precision and rounded to single precision. When TotalTime / TimeStep (both
// widened to double) lies within a relative 1e-6 of a whole number N, the run
// makes exactly N passes and the last one runs at TotalTime itself, however
// N x TimeStep rounds; otherwise the passes are those whose time is at most
// TotalTime. Every test of a pass time against TotalTime (the interval
// records, the end of a constant source) thus sees TotalTime at that pass.
// An interval record (files 2 to 17) is written at time zero and at every
// pass whose time differs from TotalTime and whose time since the last record,
// rounded to two decimals, reaches TotalTime / 100 rounded to two decimals.
// PrintCount: 100 when TotalTime / TimeStep (single precision) is 100 or
// more, else that ratio rounded to the nearest integer, halves to even.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/RunObserver.h"
#include "engine/SimState.h"

namespace dwello {

enum class RunOutcome {
    Complete,  // every pass done, mass balance formed
    Stopped,   // StopRequested was set during a yield; no mass balance
    Refused,   // not started: no pass computed; see RunResult::Message
    Failed,    // broken off once begun, see RunResult::Message; no mass balance
};

struct RunResult {
    RunOutcome Outcome = RunOutcome::Complete;
    std::string Message;  // why the run was refused or failed; empty otherwise
};

// The most passes (time steps) a run may have.
inline constexpr int MaxRunSteps = 230000;

// The passes of a run of totalTime in steps of timeStep (both finite and
// greater than 0), as described above: how many there are and the time of the
// last one (0 when there is none). A count too large to run is only
// approximate.
struct PassSchedule {
    double Passes = 0;
    float LastTime = 0;
};
PassSchedule SchedulePasses(float totalTime, float timeStep);

// The message of a run turned down before anything was computed or written:
// "The computation was not started because " and `because`.
std::string RunNotStarted(const std::string& because);

// The smallest time step at which a run of totalTime (finite and greater
// than 0) has at most MaxRunSteps passes.
float SmallestRunStep(float totalTime);

// The time of pass `pass` (1 to schedule.Passes) of that schedule.
float PassTime(const PassSchedule& schedule, std::int64_t pass, float timeStep);

// Which passes write an interval record, as described above. The time loop
// and whoever checks the files it wrote ask the same clock.
class IntervalClock {
public:
    explicit IntervalClock(float totalTime);
    // Called once for every pass, in order, with the pass's time; true when
    // that pass writes an interval record.
    bool Due(float passTime, float timeStep);

private:
    float totalTime_;
    long long interval_;      // TotalTime / 100 in hundredths of an hour
    double sinceRecord_ = 0;  // hours since the last record
};

// The data lines a complete run of these times writes: in the every-pass
// fugacity file one for time zero and one per pass, in each of the other 16
// files one for time zero and one per interval record (which may be more or
// fewer than PrintCount). Both 0 for times that no run accepts. The time of
// the every-pass file's line k is that of pass k (PassTime), 0 for k = 0.
struct RunRecordCounts {
    std::int64_t AllSteps = 0;
    std::int64_t Interval = 0;
    // The time of each interval record, time zero first (Interval of them).
    std::vector<float> IntervalTimes;
};
RunRecordCounts CompleteRunRecords(float totalTime, float timeStep);

// Runs one computation on the caller's thread. Requires CalcParameters for
// the current inputs and the conditions set. tempFolder is created when
// missing; the files go there. The observer may be null.
//
// Before its first pass and before any file is opened the run is refused
// (RunOutcome::Refused, with a one-line message that begins "The computation
// was not started because" and names the value at fault) when TotalTime or
// TimeStep is not a finite number greater than 0, when the run would take
// more than MaxRunSteps passes, when the house has no room count a run can
// take, when at this TimeStep the loop would grow without bound
// (StepKeepsRunBounded), or when the values of time zero are out of range.
// It is refused too, once the files are being opened, when one of them
// cannot be created: that message says "The computation was not started
// because its temporary result files could not be created." and, on a
// second line, which file and why; the files already opened are closed.
// A step at which the loop grows is named with the suggested maximum time
// step when a smaller step that the run allows holds the loop; when none
// does, the message names instead the compartment whose exchange is too fast
// (FindGrowingCell). A step that keeps the loop bounded runs, however far
// above the suggested maximum. A step counts as above the suggested maximum
// only when it is above it both as the step holds it (single precision) and
// as the simulation-time dialog shows it.
//
// A pass whose results are physically impossible (ResultsArePhysical: a
// step so coarse that values swing below zero or the house gains chemical)
// or no longer in range ends the run (RunOutcome::Failed) before any of its
// rows is written, with a message naming the time reached, the time step and
// the suggested maximum time step. So does a result file that cannot be
// written.
//
// CalcIdle is false while the loop runs and true again on return, whatever
// the outcome. StopRequested is only read, never reset.
RunResult RunSimulation(SimState& s, const std::filesystem::path& tempFolder, RunObserver* observer = nullptr);

}  // namespace dwello
