#include "engine/PassStability.h"

#include <Eigen/Eigenvalues>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/StepCalcs.h"

namespace dwello {

namespace {

using namespace Compartment;

// The integrated fugacities of the most rooms a state holds.
constexpr int MaxCells = 4 * RoomSlots;

// Fixed upper size: the map and the solver's work space live on the stack.
using PassMap = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::ColMajor, MaxCells, MaxCells>;

// Cell i of the map: compartment Air + i % 4 of room i / 4.
int CompartmentOf(int i)
{
    return Air + i % 4;
}

int RoomOf(int i)
{
    return i / 4;
}

// The state with every source off: no emission into any compartment, no
// water running, clean outdoor air; the schedule of the first step set.
void SourcesOff(SimState& s)
{
    for (int r = 0; r < s.RoomCount; ++r)
        for (int c = Air; c <= Wallboard; ++c)
            s.EmisType[c][r] = EmissionType::NoEmission;
    s.HasWaterUse = false;
    s.OutdoorFugacity = 0;
    s.CurrentTime = 0;
    CalcEmissions(s);
}

// How far rounding alone may move the radius, in units of n x eps x |map|
// (n the map's size, |map| its Frobenius norm). Each entry of the map comes
// out of some thirty rounded operations of the step, and a backward-stable
// solver (Hessenberg reduction and shifted QR) adds an error of order
// n x eps x |map|. What the margin must hold is a radius of exactly 1: the
// fugacities of a house that loses nothing settle at one common value, which
// a step carries unchanged. That eigenvalue's right eigenvector holds equal
// fugacities and its left one the capacities (a house without an air
// circulator keeps its chemical exactly through a step; the circulator's
// lag moves it a little off them), so its condition number is about sqrt(n)
// at most, and its error about sqrt(n) x (30 + n) x eps x |map|: under
// 32 n eps |map| for every house (n = 4 per room). Closed houses of one to
// three rooms, with and without a circulator, come out within
// 1.2 n eps |map| of 1 (condition numbers up to 2.4). A radius at the very
// edge of the margin (some 1e-13 above 1) would change a run of the most
// passes a run may have by less than a part in ten million.
constexpr double RoundingFactor = 32;

// The map of one pass at the state's time step: column i holds the
// integrated fugacities after one pass from fugacity i alone at 1.
PassMap BuildPassMap(const SimState& state)
{
    SimState s = state;
    SourcesOff(s);
    const int n = 4 * s.RoomCount;
    PassMap map(n, n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            s.Fugacity[CompartmentOf(j)][RoomOf(j)] = j == i ? 1.0 : 0.0;
        BalanceAirCirculator(s);  // as every step starts
        AdvancePass(s);
        for (int j = 0; j < n; ++j)
            map(j, i) = s.Fugacity[CompartmentOf(j)][RoomOf(j)];
    }
    return map;
}

// The eigenvalues (and, when asked, the eigenvectors) of a map; nothing when
// the map holds a value that is no finite number or they could not be found.
std::optional<Eigen::EigenSolver<PassMap>> Solve(const PassMap& map, bool eigenvectors)
{
    if (!map.allFinite())
        return std::nullopt;
    Eigen::EigenSolver<PassMap> solver(map, eigenvectors);
    if (solver.info() != Eigen::Success)
        return std::nullopt;
    return solver;
}

}  // namespace

PassGrowth MeasurePassGrowth(const SimState& state)
{
    const PassMap map = BuildPassMap(state);
    const auto solver = Solve(map, /*eigenvectors=*/false);
    if (!solver)
        return {};
    PassGrowth growth;
    growth.Known = true;
    growth.Radius = solver->eigenvalues().cwiseAbs().maxCoeff();
    growth.Rounding = RoundingFactor * map.rows() * std::numeric_limits<double>::epsilon() * map.norm();
    return growth;
}

GrowingCell FindGrowingCell(const SimState& state)
{
    const auto solver = Solve(BuildPassMap(state), /*eigenvectors=*/true);
    if (!solver)
        return {};
    Eigen::Index mode = 0;
    solver->eigenvalues().cwiseAbs().maxCoeff(&mode);
    Eigen::Index largest = 0;
    solver->eigenvectors().col(mode).cwiseAbs().maxCoeff(&largest);
    const int cell = static_cast<int>(largest);
    return {true, CompartmentOf(cell), RoomOf(cell)};
}

bool StepKeepsRunBounded(const SimState& s)
{
    const PassGrowth growth = MeasurePassGrowth(s);
    return !growth.Known || growth.Radius <= 1 + growth.Rounding;
}

}  // namespace dwello
