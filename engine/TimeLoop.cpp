#include "engine/TimeLoop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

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

// A double as the time step holds it, in single precision; beyond the
// single-precision range, the infinity of its sign.
float AsSingle(double value)
{
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(value));
    return static_cast<float>(value);
}

// Whether the time step is larger than the suggested maximum time step as the
// user can know it. The step is held in single precision, so the maximum typed
// to its last digit is held a hair above or below it; and the
// simulation-time dialog shows the maximum to three digits (8.41E-03), which
// a step may be typed as. A step is larger only when it is larger than both,
// each held as the step is.
bool AboveSuggestedStep(const SimState& s)
{
    float bound = AsSingle(s.MaxTimeStep);
    if (const std::optional<double> shown = ParseNumber(DisplayNumber(s.MaxTimeStep)))
        bound = std::max(bound, AsSingle(*shown));
    return s.TimeStep > bound;
}

// The time step as a message names it; the suggested maximum time step as the
// simulation-time dialog shows it.
std::string UseASmallerStep(const SimState& s)
{
    return "The time step of " + Plain(s.TimeStep) + " h is larger than the suggested maximum time step of "
           + DisplayNumber(s.MaxTimeStep) + " h; use a smaller time step.";
}

// Why a run was stopped when its values left the range of StateIsInRange or
// no house could hold them (ResultsArePhysical): with every value still
// finite they are merely impossible.
std::string OutOfRangeMessage(const SimState& s, float timeReached)
{
    return "The computation was stopped at " + Plain(timeReached) + " h because the results "
           + (StateIsFinite(s) ? "are no longer physically possible. " : "are no longer finite numbers. ")
           + (AboveSuggestedStep(s)
                  ? UseASmallerStep(s)
                  : "Check the inputs; the suggested maximum time step is " + DisplayNumber(s.MaxTimeStep) + " h.");
}

// Why a run was refused when the values of time zero are out of range: the
// inputs, whatever the time step.
std::string TimeZeroMessage(const SimState& s)
{
    return RunNotStarted(std::string("the values of time zero ")
                      + (StateIsFinite(s) ? "are beyond any physically possible value. "
                                          : "are not all finite numbers. ")
                      + "Check the inputs.");
}

// An integrated compartment of a room as a message names it.
std::string CellName(int compartment, int room)
{
    const std::string ofRoom = " of Room " + std::to_string(room + 1);
    switch (compartment) {
    case Compartment::Air:
        return "the air" + ofRoom;
    case Compartment::SoftSurfaces:
        return "the film on the soft surfaces" + ofRoom;
    case Compartment::HardSurfaces:
        return "the film on the hard surfaces" + ofRoom;
    default:
        return "the film on the wallboard" + ofRoom;
    }
}

bool FilmDeclaredNegligible(const SimState& s, int compartment, int room)
{
    return compartment >= Compartment::SoftSurfaces && s.SurfaceNegligible[3 * room + compartment - 2];
}

// The time in which a compartment of a room takes up or loses its chemical
// (its capacity over everything that leaves it), also for a film declared
// negligible, which the suggested maximum time step leaves out. Empty when
// nothing leaves it.
std::optional<double> TurnoverTime(const SimState& s, int compartment, int room)
{
    const double capacity = s.CompVolume[compartment][room] * s.BulkZ[compartment][room];
    const double loss = s.DTotal[compartment][room];
    if (!(loss > 0) || !std::isfinite(capacity / loss))
        return std::nullopt;
    return capacity / loss;
}

// The compartment whose fugacity grows fastest from pass to pass
// (FindGrowingCell), as the messages name it.
struct GrowingPart {
    int Compartment = 0;
    int Room = 0;
    std::string Name;                     // CellName
    bool NegligibleFilm = false;          // a film declared negligible
    std::optional<double> Turnover;       // TurnoverTime, h
};

std::optional<GrowingPart> FindGrowingPart(const SimState& s)
{
    const GrowingCell cell = FindGrowingCell(s);
    if (!cell.Known)
        return std::nullopt;
    const int c = cell.Compartment;
    const int r = cell.Room;
    return GrowingPart{c, r, CellName(c, r), FilmDeclaredNegligible(s, c, r), TurnoverTime(s, c, r)};
}

// What grows in a run that no time step within its reach holds: the
// compartment whose own exchange is too fast, named with its turnover time.
std::string TooFastCause(const SimState& s, const std::optional<GrowingPart>& part)
{
    if (!part)
        return "this house and chemical change faster than such a step can follow.";
    const double area = s.CompArea[part->Compartment][part->Room];
    const std::string within =
        part->Turnover ? " within " + DisplayNumber(*part->Turnover) + " h" : std::string();
    if (part->NegligibleFilm && area > NegligibleValue)
        return part->Name + " is declared negligible, yet keeps an area of " + Plain(area)
               + " m2, over which it takes up and loses its chemical" + within + ".";
    return part->Name + " takes up and loses its chemical" + within + ", faster than such a step can follow.";
}

// Why a run was refused before its first pass (StepKeepsRunBounded). When a
// smaller time step that the run allows holds the loop, the step is the
// cause: above the suggested maximum it is named so; within it, the cause is
// what the suggestion leaves out, a film declared negligible whose exchange
// with the air is faster. When not even the smallest step the run allows
// holds it, no smaller step cures it, and the compartment that grows is named
// instead. The chemical of a house decays at real rates (what one compartment
// sends another it takes back in proportion to their capacities), and the
// Runge-Kutta rule holds such a decay at every step from zero up to a limit
// inverse to the rate: past that limit at the smallest step the run allows,
// it is past it at every step the run allows.
std::string UnboundedStepMessage(const SimState& s)
{
    SimState finest = s;
    finest.TimeStep = SmallestRunStep(s.TotalTime);
    const bool smallerStepHolds = finest.TimeStep < s.TimeStep && StepKeepsRunBounded(finest);
    const std::string grows = RunNotStarted("at this time step its results would grow without bound. ");
    if (smallerStepHolds && AboveSuggestedStep(s))
        return grows + UseASmallerStep(s);
    const std::optional<GrowingPart> part = FindGrowingPart(s);
    if (!smallerStepHolds)
        return RunNotStarted("its results would grow without bound at every time step that a run of "
                          + Plain(s.TotalTime) + " h allows, down to the smallest of "
                          + DisplayNumber(finest.TimeStep) + " h: " + TooFastCause(s, part));
    const std::string within = grows + "The time step of " + Plain(s.TimeStep)
                               + " h is within the suggested maximum time step of " + DisplayNumber(s.MaxTimeStep)
                               + " h";
    if (part && part->Turnover && part->NegligibleFilm)
        return within + ", which leaves out the films declared negligible; " + part->Name
               + " is one of them and takes up and loses its chemical within " + DisplayNumber(*part->Turnover)
               + " h: use a smaller time step.";
    return within + ", yet too long for this house and chemical; use a smaller time step.";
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
        return RunNotStarted("the total time must be a finite number greater than 0 h, not " + Hours(totalTime) + ".");
    if (!PositiveFinite(timeStep))
        return RunNotStarted("the time step must be a finite number greater than 0 h, not " + Hours(timeStep) + ".");
    if (const PassSchedule passes = SchedulePasses(totalTime, timeStep); passes.Passes > MaxRunSteps)
        return RunNotStarted("a total time of " + Hours(totalTime) + " in time steps of " + Hours(timeStep) + " makes "
                          + Count(passes.Passes) + " time steps; a run may have at most "
                          + std::to_string(MaxRunSteps) + ".");
    return {};
}

class Run {
public:
    Run(SimState& s, RunObserver* observer) : s_(s), observer_(observer) {}

    RunResult Execute(const std::filesystem::path& tempFolder);

private:
    RunResult Fail(std::string message, RunOutcome outcome = RunOutcome::Failed)
    {
        CloseTempFiles(files_);
        s_.CalcIdle = true;
        if (observer_)
            observer_->OnRunFailed(message);
        return {outcome, std::move(message)};
    }

    // Before anything is computed or any file is opened.
    RunResult Refuse(std::string message) { return Fail(std::move(message), RunOutcome::Refused); }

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
        return Refuse(std::move(refusal));
    if (s.RoomCount < 1 || s.RoomCount > RoomSlots)
        return Refuse(RunNotStarted("the house must have 1 to " + std::to_string(RoomSlots) + " rooms."));
    if (!StepKeepsRunBounded(s))
        return Refuse(UnboundedStepMessage(s));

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
        return Refuse(TimeZeroMessage(s));

    // Files that cannot be created end the run before its first pass: it
    // was not started.
    if (!OpenTempFiles(s, files_, tempFolder))
        return Refuse(RunNotStarted("its temporary result files could not be created.") + "\n" + files_.Error());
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

std::string RunNotStarted(const std::string& because)
{
    return "The computation was not started because " + because;
}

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

float SmallestRunStep(float totalTime)
{
    const auto allowed = [totalTime](float step) { return SchedulePasses(totalTime, step).Passes <= MaxRunSteps; };
    float step = static_cast<float>(static_cast<double>(totalTime) / MaxRunSteps);
    if (!(step > 0))
        step = std::numeric_limits<float>::denorm_min();
    while (!allowed(step))
        step = std::nextafter(step, std::numeric_limits<float>::infinity());
    // The last pass may land within a relative 1e-6 of the total time.
    for (float lower = std::nextafter(step, 0.0f); lower > 0 && allowed(lower); lower = std::nextafter(lower, 0.0f))
        step = lower;
    return step;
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
