#include "engine/TimeLoop.h"

#include <cmath>
#include <cstdint>

#include "engine/NumberFormat.h"
#include "engine/StepCalcs.h"
#include "engine/TempFiles.h"

namespace dwello {

namespace {

constexpr int FullPrintCount = 100;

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

std::string NotFiniteMessage(const SimState& s, float timeReached)
{
    std::string message = "The computation was stopped at " + Plain(timeReached)
                          + " h because the results are no longer finite numbers. ";
    if (static_cast<double>(s.TimeStep) > s.MaxTimeStep)
        message += "The time step of " + Plain(s.TimeStep)
                   + " h is larger than the suggested maximum time step of " + Plain(s.MaxTimeStep)
                   + " h; use a smaller time step.";
    else
        message += "Check the inputs; the suggested maximum time step is " + Plain(s.MaxTimeStep) + " h.";
    return message;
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
    if (!(s.TimeStep > 0) || !std::isfinite(s.TimeStep) || !std::isfinite(s.TotalTime))
        return Fail("The time step must be a number greater than 0 h.");
    if (s.RoomCount < 1 || s.RoomCount > RoomSlots)
        return Fail("The house must have 1 to " + std::to_string(RoomSlots) + " rooms.");

    CalcInitialState(s);
    ClearFluxes(s);

    s.CurrentTime = 0;
    const double step = static_cast<double>(s.TimeStep);
    double sinceRecord = 0;
    s.TotalTime_d = s.TotalTime / 24.0f;
    const long long printInterval = Hundredths(static_cast<double>(s.TotalTime) / FullPrintCount);
    s.PrintCount = PrintCountFor(s.TotalTime, s.TimeStep);
    for (int r = 0; r < s.RoomCount; ++r)
        s.RoomMassEmitted[r] = 0;

    CalcEmissions(s);
    if (!StateIsFinite(s))
        return Fail(NotFiniteMessage(s, 0));

    if (!OpenTempFiles(s, files_, tempFolder))
        return Fail(files_.Error());
    WriteIntervalRows(s, files_);
    WriteFugacityAll(s, files_);

    float lastPassTime = 0;
    for (std::int64_t pass = 1;; ++pass) {
        s.CurrentTime = static_cast<float>(static_cast<double>(pass) * step);
        sinceRecord += step;
        if (!(s.CurrentTime <= s.TotalTime))
            break;
        lastPassTime = s.CurrentTime;

        RungeKuttaStep(s);
        AccumulateEmissions(s);  // the schedule just integrated
        CalcEmissions(s);        // the schedule of the coming step
        CalcAmounts(s);
        CalcFluxes(s);
        AccumulateFluxes(s);
        // Every value derives from the fugacities: those are checked in every
        // pass, the rest before each interval record and before the balance.
        if (!FugacitiesAreFinite(s))
            return Fail(NotFiniteMessage(s, s.CurrentTime));

        if (s.CurrentTime != s.TotalTime && Hundredths(sinceRecord) >= printInterval) {
            if (!StateIsFinite(s))
                return Fail(NotFiniteMessage(s, s.CurrentTime));
            WriteIntervalRows(s, files_);
            sinceRecord = 0;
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

    if (!StateIsFinite(s))
        return Fail(NotFiniteMessage(s, lastPassTime));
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

RunResult RunSimulation(SimState& s, const std::filesystem::path& tempFolder, RunObserver* observer)
{
    return Run(s, observer).Execute(tempFolder);
}

}  // namespace dwello
