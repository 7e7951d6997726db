#include "engine/TimeLoop.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/NumberFormat.h"
#include "engine/PassStability.h"
#include "engine/StepCalcs.h"
#include "engine/TempFiles.h"

namespace dwello {

namespace {

constexpr int FullPrintCount = 100;

// TotalTime / TimeStep this close (relative) to a whole number N means N
// passes, the last at TotalTime: far above the single-precision rounding of
// the pass times, far below the 1 / 230000 that one pass in a run adds.
constexpr double WholePassTolerance = 1e-6;

// Beyond this a count of passes is no longer exact in double precision.
constexpr double MaxExactPasses = 9007199254740992.0;  // 2^53

std::int16_t PrintCountFor(float totalTime, float timeStep)
{
    const float ratio = totalTime / timeStep;
    if (ratio >= FullPrintCount)
        return FullPrintCount;
    return static_cast<std::int16_t>(std::nearbyint(ratio));  // halves to even
}

// Hundredths, halves away from zero: the precision of the interval test.
long long Hundredths(double hours)
{
    return std::llround(hours * 100);
}

// A number as the result files write it, without the blanks around it.
template <typename Number>
std::string Plain(Number value)
{
    std::string text = FormatNumber(value);
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// The time step against the suggested maximum time step, which is named as
// the simulation-time dialog shows it (8.41E-03); the time step as it was
// typed.
bool AboveSuggestedStep(const SimState& s)
{
    return static_cast<double>(s.TimeStep) > s.MaxTimeStep;
}

std::string UseASmallerStep(const SimState& s)
{
    return "The time step of " + Plain(s.TimeStep) + " h is larger than the suggested maximum time step of "
           + DisplayNumber(s.MaxTimeStep) + " h; use a smaller time step.";
}

// Why a run stopped when its values left the range of StateIsInRange or no
// house could hold them (ResultsArePhysical): with every value still finite
// they are merely impossible.
std::string OutOfRangeMessage(const SimState& s, float timeReached)
{
    return "The computation was stopped at " + Plain(timeReached) + " h because the results "
           + (StateIsFinite(s) ? "are no longer physically possible. " : "are no longer finite numbers. ")
           + (AboveSuggestedStep(s)
                  ? UseASmallerStep(s)
                  : "Check the inputs; the suggested maximum time step is " + DisplayNumber(s.MaxTimeStep) + " h.");
}

// Why a run was refused before its first pass (StepKeepsRunBounded). A step
// under the suggested maximum can be refused too: the suggestion leaves out
// the films declared negligible, whose exchange with the air may be faster.
std::string UnboundedStepMessage(const SimState& s)
{
    return "The computation was not started because at this time step its results would grow without bound. "
           + (AboveSuggestedStep(s) ? UseASmallerStep(s)
                                    : "The time step of " + Plain(s.TimeStep)
                                          + " h is within the suggested maximum time step of "
                                          + DisplayNumber(s.MaxTimeStep)
                                          + " h, yet too long for this house and chemical; use a smaller time step.");
}

// The hours of a time value as a message names them.
std::string Hours(float value)
{
    return std::isfinite(value) ? Plain(value) + " h" : Plain(value);
}

// A number of passes as a message names it: seven significant digits, like
// the times beside it.
std::string Count(double passes)
{
    return passes <= std::numeric_limits<float>::max() ? Plain(static_cast<float>(passes)) : Plain(passes);
}

bool PositiveFinite(float value)
{
    return std::isfinite(value) && value > 0;
}

// Empty when a run of these times can go ahead, else why not.
std::string TimesRefusal(float totalTime, float timeStep)
{
    if (!PositiveFinite(totalTime))
        return "The total time must be a finite number greater than 0 h, not " + Hours(totalTime) + ".";
    if (!PositiveFinite(timeStep))
        return "The time step must be a finite number greater than 0 h, not " + Hours(timeStep) + ".";
    if (const PassSchedule passes = SchedulePasses(totalTime, timeStep); passes.Passes > MaxRunSteps)
        return "A total time of " + Hours(totalTime) + " in time steps of " + Hours(timeStep) + " makes "
               + Count(passes.Passes) + " time steps; a run may have at most " + std::to_string(MaxRunSteps) + ".";
    return {};
}

class Run {
public:
    Run(SimState& s, RunObserver* observer) : s_(s), observer_(observer) {}

    RunResult Execute(const std::filesystem::path& tempFolder);

private:
    RunResult Fail(std::string message)
    {
        CloseTempFiles(files_);
        s_.CalcIdle = true;
        if (observer_)
            observer_->OnRunFailed(message);
        return {RunOutcome::Failed, std::move(message)};
    }

    SimState& s_;
    RunObserver* observer_;
    TempFileSet files_;
};

RunResult Run::Execute(const std::filesystem::path& tempFolder)
{
    SimState& s = s_;
    s.CalcIdle = false;
    if (observer_)
        observer_->OnRunStarted(s.TotalTime + 1.0f);
    if (std::string refusal = TimesRefusal(s.TotalTime, s.TimeStep); !refusal.empty())
        return Fail(std::move(refusal));
    if (s.RoomCount < 1 || s.RoomCount > RoomSlots)
        return Fail("The house must have 1 to " + std::to_string(RoomSlots) + " rooms.");
    if (!StepKeepsRunBounded(s))
        return Fail(UnboundedStepMessage(s));

    CalcInitialState(s);
    ClearFluxes(s);

    s.CurrentTime = 0;
    IntervalClock intervalRecords(s.TotalTime);
    s.TotalTime_d = s.TotalTime / 24.0f;
    s.PrintCount = PrintCountFor(s.TotalTime, s.TimeStep);
    for (int r = 0; r < s.RoomCount; ++r)
        s.RoomMassEmitted[r] = 0;

    CalcEmissions(s);
    if (!StateIsInRange(s))
        return Fail(OutOfRangeMessage(s, 0));

    if (!OpenTempFiles(s, files_, tempFolder))
        return Fail(files_.Error());
    WriteIntervalRows(s, files_);
    WriteFugacityAll(s, files_);

    PhysicalBounds bounds = StartPhysicalBounds(s);
    const PassSchedule schedule = SchedulePasses(s.TotalTime, s.TimeStep);
    const auto passes = static_cast<std::int64_t>(schedule.Passes);
    for (std::int64_t pass = 1; pass <= passes; ++pass) {
        s.CurrentTime = PassTime(schedule, pass, s.TimeStep);

        AdvancePass(s);
        // Every value derives from the fugacities: those are checked in every
        // pass, the rest before each interval record and before the balance.
        // A pass whose results no house can hold (a step that keeps the loop
        // bounded, yet so coarse that the values swing below zero or the
        // house gains chemical) ends the run before any of its rows is
        // written.
        if (!FugacitiesAreInRange(s) || !ResultsArePhysical(s, bounds))
            return Fail(OutOfRangeMessage(s, s.CurrentTime));

        if (intervalRecords.Due(s.CurrentTime, s.TimeStep)) {
            if (!StateIsInRange(s))
                return Fail(OutOfRangeMessage(s, s.CurrentTime));
            WriteIntervalRows(s, files_);
        }
        WriteFugacityAll(s, files_);
        if (files_.Failed())
            return Fail(files_.Error());

        if (observer_) {
            observer_->OnProgress(s.CurrentTime);
            observer_->Yield();
        }
        if (s.StopRequested) {
            if (!CloseTempFiles(files_))
                return Fail(files_.Error());
            s.CalcIdle = true;
            if (observer_)
                observer_->OnRunStopped();
            return {RunOutcome::Stopped, {}};
        }
    }

    if (!StateIsInRange(s))
        return Fail(OutOfRangeMessage(s, s.CurrentTime));
    // The files must be complete before the run counts as complete.
    if (!CloseTempFiles(files_))
        return Fail(files_.Error());
    CalcMassBal(s);
    s.CalcIdle = true;
    if (observer_)
        observer_->OnRunEnded();
    return {RunOutcome::Complete, {}};
}

}  // namespace

PassSchedule SchedulePasses(float totalTime, float timeStep)
{
    const double step = static_cast<double>(timeStep);
    const double ratio = static_cast<double>(totalTime) / step;
    const double whole = std::round(ratio);
    if (whole >= 1 && std::fabs(ratio - whole) <= WholePassTolerance * whole)
        return {whole, totalTime};
    double passes = std::floor(ratio);
    if (passes > MaxExactPasses)
        return {passes, static_cast<float>(passes * step)};
    // Pass k runs at k x step rounded to single precision, which may land on
    // either side of the exact multiple.
    while (passes > 0 && static_cast<float>(passes * step) > totalTime)
        --passes;
    while (static_cast<float>((passes + 1) * step) <= totalTime)
        ++passes;
    return {passes, passes > 0 ? static_cast<float>(passes * step) : 0.0f};
}

float PassTime(const PassSchedule& schedule, std::int64_t pass, float timeStep)
{
    const auto passes = static_cast<std::int64_t>(schedule.Passes);
    return pass < passes ? static_cast<float>(static_cast<double>(pass) * static_cast<double>(timeStep))
                         : schedule.LastTime;
}

IntervalClock::IntervalClock(float totalTime)
    : totalTime_(totalTime), interval_(Hundredths(static_cast<double>(totalTime) / FullPrintCount))
{
}

bool IntervalClock::Due(float passTime, float timeStep)
{
    sinceRecord_ += static_cast<double>(timeStep);
    if (passTime == totalTime_ || Hundredths(sinceRecord_) < interval_)
        return false;
    sinceRecord_ = 0;
    return true;
}

RunRecordCounts CompleteRunRecords(float totalTime, float timeStep)
{
    if (!TimesRefusal(totalTime, timeStep).empty())
        return {};
    const PassSchedule schedule = SchedulePasses(totalTime, timeStep);
    const auto passes = static_cast<std::int64_t>(schedule.Passes);
    IntervalClock clock(totalTime);
    RunRecordCounts counts{1 + passes, 1, {0.0f}};
    for (std::int64_t pass = 1; pass <= passes; ++pass) {
        const float time = PassTime(schedule, pass, timeStep);
        if (clock.Due(time, timeStep)) {
            ++counts.Interval;
            counts.IntervalTimes.push_back(time);
        }
    }
    return counts;
}

RunResult RunSimulation(SimState& s, const std::filesystem::path& tempFolder, RunObserver* observer)
{
    return Run(s, observer).Execute(tempFolder);
}

}  // namespace dwello
