/*
 * Checks the per-step engine calculations on small houses built by the QuietHouse fixture. These
 * cover the emission schedule that CalcEmissions forms for the step starting at CurrentTime, the
 * RungeKuttaStep advance of compartment fugacities with its vapour-pressure cap, and
 * CalcInitialState. They also cover the amount and flux bookkeeping of CalcAmounts, CalcFluxes and
 * AccumulateFluxes. The tests call these in the order the last test runs them: CalcParameters
 * after geometry or exchange changes, then the initial state, schedule, step, amounts and fluxes.
 * One room is also solved exactly, through the matrix exponential of its linear mass balance, to
 * show that halving the step cuts the integrator's error sixteenfold.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/Derivation.h"
#include "engine/StepCalcs.h"
#include "tests/engine/Fixtures.h"
#include "tests/engine/RunFixtures.h"

using namespace dwello;
using namespace dwello::Compartment;
using dwello::testing::QuietHouse;
using dwello::testing::SetShower;

namespace {

// The emission schedule of the step that starts at `time`.
void ScheduleAt(SimState& s, float time)
{
    // CalcEmissions schedules the step that begins at CurrentTime, so the time must be set first;
    // a stale time would schedule a different step.
    s.CurrentTime = time;
    CalcEmissions(s);
}

// Makes compartment c of room r a pulse source of `rate` per hour between `start` and `end` in
// hours, the four values CalcEmissions reads for a pulse.
void SetPulse(SimState& s, int c, int r, double rate, double start, double end)
{
    s.EmisType[c][r] = EmissionType::Pulse;
    s.EmisRate[c][r] = rate;
    s.EmisStart[c][r] = start;
    s.EmisEnd[c][r] = end;
}

}  // namespace

// ---- Emission schedule ----

struct PulseCase {
    // The window's ends are in hours. gramsPerStep[k] is the expected release of the step from k h
    // to k+1 h, which at a rate of 1 equals the hours of the window inside that step.
    double start, end;
    std::vector<double> gramsPerStep;  // steps of 1 h from 0 h
};

class PulseWindows : public ::testing::TestWithParam<PulseCase> {};

// With a 1 h step and rate 1, both the step's grams and its average rate equal the overlap. For
// the window 0.5 to 3.5 h, the steps from 0 h and 3 h each get 0.5 and the two steps between them
// get 1.
TEST_P(PulseWindows, SpreadTheWindowOverTheStepsItTouches)
{
    const PulseCase& p = GetParam();
    // One room, a 1 h step and a 10 h run, so step k runs from k to k+1 h.
    SimState s = QuietHouse(1, 1.0f, 10.0f);
    SetPulse(s, Air, 0, 1.0, p.start, p.end);
    for (std::size_t k = 0; k < p.gramsPerStep.size(); ++k) {
        ScheduleAt(s, static_cast<float>(k));
        EXPECT_DOUBLE_EQ(s.StepEmis_g[Air][0], p.gramsPerStep[k]) << "step from " << k << " h";
        EXPECT_DOUBLE_EQ(s.StepEmisRate[Air][0], p.gramsPerStep[k]) << "step from " << k << " h";
    }
}

// The third window, 1.25 to 1.75 h, lies inside one step and gives it 0.5. A window ending on a
// step boundary, like 5 h in the first case, gives nothing to the step that starts there.
INSTANTIATE_TEST_SUITE_P(Cases, PulseWindows,
                         ::testing::Values(PulseCase{1, 5, {0, 1, 1, 1, 1, 0, 0}},
                                           PulseCase{0.5, 3.5, {0.5, 1, 1, 0.5, 0}},
                                           PulseCase{1.25, 1.75, {0, 0.5, 0}}));

TEST(Emissions, ConstantSourceCoversTheWholeRunAndIsWrittenBack)
{
    // A constant rate of 2 at a 0.5 h step gives 1 g in every step of the run, with the average
    // rate still 2.
    SimState s = QuietHouse(2, 0.5f, 10.0f);
    s.EmisType[SoftSurfaces][1] = EmissionType::Constant;
    s.EmisRate[SoftSurfaces][1] = 2;
    for (float t : {0.0f, 4.5f, 9.5f}) {
        ScheduleAt(s, t);
        EXPECT_DOUBLE_EQ(s.StepEmis_g[SoftSurfaces][1], 1.0);
        EXPECT_DOUBLE_EQ(s.StepEmisRate[SoftSurfaces][1], 2.0);
    }
    // The schedule writes the constant source back as a window from 0 to TotalTime plus one step:
    // 10 + 0.5 = 10.5 h.
    EXPECT_EQ(s.EmisStart[SoftSurfaces][1], 0.0);
    EXPECT_EQ(s.EmisEnd[SoftSurfaces][1], 10.5);
}

TEST(Emissions, TypeNeitherConstantNorPulseEmitsNothing)
{
    // Any other type must clear both step values instead of leaving the 99 from an earlier
    // schedule, even though a rate and a window are set.
    SimState s = QuietHouse(1, 1.0f, 10.0f);
    for (double type : {0.0, 1.0, 4.0}) {
        s.EmisType[Air][0] = type;
        s.EmisRate[Air][0] = 5;
        s.EmisStart[Air][0] = 0;
        s.EmisEnd[Air][0] = 10;
        s.StepEmis_g[Air][0] = 99;  // left over from an earlier schedule
        s.StepEmisRate[Air][0] = 99;
        ScheduleAt(s, 2.0f);
        EXPECT_EQ(s.StepEmis_g[Air][0], 0.0) << "type " << type;
        EXPECT_EQ(s.StepEmisRate[Air][0], 0.0) << "type " << type;
    }
}

TEST(Emissions, TimeJustShortOfTheWindowStartCountsAsTheStart)
{
    // The step starts one float below 1 h yet must get the full 1 g of the step from 1 h, so a
    // time within float rounding of the window start counts as the start.
    SimState s = QuietHouse(1, 1.0f, 10.0f);
    SetPulse(s, Air, 0, 1.0, 1.0, 5.0);
    ScheduleAt(s, std::nextafter(1.0f, 0.0f));
    EXPECT_DOUBLE_EQ(s.StepEmis_g[Air][0], 1.0);
}

TEST(Emissions, ShowerWithTheDialogDefaults)
{
    // Two rooms, a 0.01 h step and a 1 h run; SetShower applies the water-use defaults.
    SimState s = QuietHouse(2, 0.01f, 1.0f);
    SetShower(s);

    // A 7 min shower in hours is about 0.11667 h, so the steps from 0 to 0.11 h all start inside
    // it.
    const float end = 7.0f / 60.0f;
    // 20 over that length gives about 171.43 per hour, the flow checked below.
    const float flow = 20.0f / end;
    const float concMol = static_cast<float>(0.01f / s.ChemMolarMass);
    // Built from the same single-precision inputs the state holds, so it can be matched to within
    // 1e-12; it comes to about 1.08e-3 per hour.
    const double rate = static_cast<double>(0.63f) * (s.ChemMolarMass * static_cast<double>(concMol)) * flow / 1000;
    const double h = static_cast<double>(0.01f);
    std::vector<double> grams;
    std::vector<float> fugacity;
    // Steps starting at 0 through 0.13 h: eleven full shower steps, one partial step and two after
    // the shower.
    for (int k = 0; k <= 13; ++k) {
        ScheduleAt(s, static_cast<float>(k * h));
        grams.push_back(s.StepWaterEmis_g);
        fugacity.push_back(s.WaterFugacity);
        // A step's average rate is its grams divided by the step length.
        EXPECT_DOUBLE_EQ(s.StepWaterEmisRate, s.StepWaterEmis_g / h);
    }
    EXPECT_EQ(s.WaterUseEnd, end);
    EXPECT_NEAR(s.WaterUseFlow, 171.43, 0.01);
    EXPECT_NEAR(s.WaterUseEmisRate, 1.08e-3, 0.001e-3);
    EXPECT_NEAR(s.WaterUseEmisRate, rate, 1e-12);
    // The steps from 0 to 0.10 h lie wholly inside the shower, and each releases rate × 0.01 h.
    for (int k = 0; k < 11; ++k)
        EXPECT_NEAR(grams[k], rate * h, 1e-15) << k;  // about 10.8 micrograms
    // The step from 0.11 h holds only the last 0.0067 h of the shower.
    EXPECT_NEAR(grams[11], rate * (static_cast<double>(end) - 0.11), 1e-12);  // about 7.2 micrograms
    EXPECT_NEAR(grams[11], 7.2e-6, 0.05e-6);
    EXPECT_EQ(grams[12], 0.0);
    // While the shower runs, including its partial step, the water fugacity is the water-use
    // concentration over WaterZ; from the step after its end it is 0.
    const float waterFugacity = static_cast<float>(s.WaterUseConc_mol / s.WaterZ);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(fugacity[k], waterFugacity) << k;
    EXPECT_EQ(fugacity[12], 0.0f);
    EXPECT_EQ(fugacity[13], 0.0f);
}

TEST(Emissions, WaterUseWithoutBathroomReleasesNothing)
{
    SimState s = QuietHouse(1, 0.01f, 1.0f);
    SetShower(s);
    // Clearing HasBathroom after SetShower keeps the shower inputs but blocks the release into the
    // step.
    s.HasBathroom = false;
    ScheduleAt(s, 0.0f);
    EXPECT_EQ(s.StepWaterEmis_g, 0.0);
    EXPECT_EQ(s.WaterFugacity, 0.0f);
    EXPECT_GT(s.WaterUseEmisRate, 0.0);  // the water-use values are still formed
    EXPECT_GT(s.WaterUseFlow, 0.0f);
}

// ---- Runge-Kutta step ----

TEST(RungeKutta, NothingPresentNothingChanges)
{
    // The test relies on QuietHouse holding no source and no outdoor concentration here. With
    // every fugacity at 0, every derivative is 0, so ten steps must leave each one exactly 0, with
    // no rounding residue.
    SimState s = QuietHouse(3, 0.01f, 1.0f);
    CalcInitialState(s);
    CalcEmissions(s);
    for (int k = 0; k < 10; ++k)
        RungeKuttaStep(s);
    for (int r = 0; r < 3; ++r)
        for (int c = Air; c <= Wallboard; ++c)
            EXPECT_EQ(s.Fugacity[c][r], 0.0);
}

TEST(RungeKutta, OnlyRoomsInUseAreStepped)
{
    // With one room in use, only room index 0 is integrated: index 1 keeps its 7 while the small
    // room-0 air fugacity changes. No CalcInitialState is needed because the step works from
    // Fugacity directly.
    SimState s = QuietHouse(1, 0.01f, 1.0f);
    s.Fugacity[Air][1] = 7;  // left from an earlier, larger house
    s.Fugacity[Air][0] = 1e-6;
    RungeKuttaStep(s);
    EXPECT_EQ(s.Fugacity[Air][1], 7.0);
    EXPECT_NE(s.Fugacity[Air][0], 1e-6);
}

TEST(RungeKutta, SourceInAirReachesTheSurfacesThroughTheAir)
{
    // The surfaces have no source of their own and gain chemical only from the air, so after one
    // step each lies between 0 and the air fugacity. The later Runge-Kutta stages see the air
    // raised by the earlier ones, which is why one step is enough.
    SimState s = QuietHouse(1, 0.001f, 1.0f);
    CalcInitialState(s);
    s.EmisType[Air][0] = EmissionType::Constant;
    s.EmisRate[Air][0] = 1;
    CalcEmissions(s);
    RungeKuttaStep(s);
    EXPECT_GT(s.Fugacity[Air][0], 0.0);
    for (int j = SoftSurfaces; j <= Wallboard; ++j) {
        EXPECT_GT(s.Fugacity[j][0], 0.0);
        EXPECT_LT(s.Fugacity[j][0], s.Fugacity[Air][0]);
    }
}

TEST(RungeKutta, WaterReleaseEntersRoomIndexZeroAirOnly)
{
    SimState s = QuietHouse(2, 0.01f, 1.0f);
    CalcInitialState(s);
    s.StepWaterEmisRate = 1e-3;
    const double f[4] = {1e-7, 2e-7, 3e-7, 4e-7};
    // StepWaterEmisRate adds to the air derivative of room index 0 only, by rate / M / (Z V) of
    // that air; room index 1 gives the same derivative with or without water.
    const double withWater0 = DerivAir(s, 0, f[0], f[1], f[2], f[3]);
    const double withWater1 = DerivAir(s, 1, f[0], f[1], f[2], f[3]);
    s.StepWaterEmisRate = 0;
    EXPECT_NEAR(withWater0 - DerivAir(s, 0, f[0], f[1], f[2], f[3]),
                1e-3 / s.ChemMolarMass / (s.BulkZ[Air][0] * s.CompVolume[Air][0]), 1e-15);
    EXPECT_EQ(withWater1, DerivAir(s, 1, f[0], f[1], f[2], f[3]));
}

struct CapCase {
    int kawOpt;
    // The starting soft-surface fugacity as a multiple of ChemVapPress; capped says whether the
    // step must split off pure chemical.
    double fugacityOverVapPress;
    bool capped;
};

class VapourPressureCap : public ::testing::TestWithParam<CapCase> {};

TEST_P(VapourPressureCap, SplitsTheExcessIntoPureChemical)
{
    const CapCase& p = GetParam();
    // A 1e-6 h step barely moves the state, so a start at 5 times the vapour pressure is still
    // above it after the step.
    SimState s = QuietHouse(1, 1e-6f, 1.0f, p.kawOpt);
    CalcInitialState(s);
    CalcEmissions(s);
    const double start = p.fugacityOverVapPress * s.ChemVapPress;
    s.Fugacity[SoftSurfaces][0] = start;
    RungeKuttaStep(s);
    // Fugacity itself is not lowered by the cap; ReportedFugacity carries the capped value, and vz
    // × f is the uncapped amount in moles.
    const double f = s.Fugacity[SoftSurfaces][0];
    const double vz = s.BulkZ[SoftSurfaces][0] * s.CompVolume[SoftSurfaces][0];
    // When capped, the sorbed and pure amounts together make the uncapped vz × f, which
    // UncappedAmount_mol also keeps.
    if (p.capped) {
        EXPECT_GT(f, s.ChemVapPress);
        EXPECT_EQ(s.ReportedFugacity[SoftSurfaces][0], s.ChemVapPress);
        EXPECT_GT(s.PureAmount_mol[SoftSurfaces][0], 0.0);
        EXPECT_DOUBLE_EQ(s.SorbedAmount_mol[SoftSurfaces][0] + s.PureAmount_mol[SoftSurfaces][0], vz * f);
        EXPECT_DOUBLE_EQ(s.UncappedAmount_mol[SoftSurfaces][0], vz * f);
    } else {
        EXPECT_EQ(s.ReportedFugacity[SoftSurfaces][0], f);
        EXPECT_EQ(s.PureAmount_mol[SoftSurfaces][0], 0.0);
        EXPECT_EQ(s.SorbedAmount_mol[SoftSurfaces][0], vz * f);
    }
    EXPECT_EQ(s.TotalAmount_mol[SoftSurfaces][0],
              s.SorbedAmount_mol[SoftSurfaces][0] + s.PureAmount_mol[SoftSurfaces][0]);
}

// Only SolubilityVapourPressure caps, and only above the vapour pressure; the other two options
// leave a fugacity at 5 times the vapour pressure uncapped.
INSTANTIATE_TEST_SUITE_P(Cases, VapourPressureCap,
                         ::testing::Values(CapCase{KawOption::Kaw, 5, false}, CapCase{KawOption::HenryConstant, 5, false},
                                           CapCase{KawOption::SolubilityVapourPressure, 5, true},
                                           CapCase{KawOption::SolubilityVapourPressure, 0.5, false}));

TEST(RungeKutta, FugacityEqualToVapourPressureIsNotCapped)
{
    // The cap needs the fugacity strictly above the vapour pressure; a fugacity exactly at it is
    // reported as it is, with no pure chemical.
    SimState s = QuietHouse(1, 1.0f, 1.0f, KawOption::SolubilityVapourPressure);
    CalcInitialState(s);
    s.Fugacity[Air][0] = s.ChemVapPress;
    s.TimeStep = 0;  // a zero-length step leaves the state as it is
    CalcEmissions(s);
    RungeKuttaStep(s);
    EXPECT_EQ(s.ReportedFugacity[Air][0], s.ChemVapPress);
    EXPECT_EQ(s.PureAmount_mol[Air][0], 0.0);
}

TEST(InitialState, ConcentrationAboveTheVapourPressureStartsCapped)
{
    // At time zero the cap works the same way. The entered concentration sets a fugacity above the
    // vapour pressure and ReportedFugacity is capped, while TotalAmount_mol still counts the whole
    // entered amount.
    SimState s = QuietHouse(1, 0.01f, 1.0f, KawOption::SolubilityVapourPressure);
    const double M = s.ChemMolarMass;
    // Fugacity times Z gives mol/m3, times M gives g/m3 and times 1e9 gives ng/m3, the unit of
    // InitConc.
    const double saturated = s.ChemVapPress * s.BulkZ[HardSurfaces][0] * M * 1e9;  // ng/m3
    s.InitConc[HardSurfaces][0] = 4 * saturated;
    CalcInitialState(s);
    const double V = s.CompVolume[HardSurfaces][0];
    EXPECT_EQ(s.ReportedFugacity[HardSurfaces][0], s.ChemVapPress);
    EXPECT_GT(s.Fugacity[HardSurfaces][0], s.ChemVapPress);  // never capped itself
    EXPECT_GT(s.PureAmount_mol[HardSurfaces][0], 0.0);
    EXPECT_DOUBLE_EQ(s.TotalAmount_mol[HardSurfaces][0], V * s.Conc_mol[HardSurfaces][0]);
    EXPECT_DOUBLE_EQ(s.TotalAmount_g[HardSurfaces][0],
                     s.SorbedAmount_g[HardSurfaces][0] + s.PureAmount_g[HardSurfaces][0]);
    // InitialMass records the whole time-zero mass, the pure part included.
    EXPECT_EQ(s.InitialMass[HardSurfaces][0], s.TotalAmount_g[HardSurfaces][0]);
    EXPECT_DOUBLE_EQ(s.Conc_mol[HardSurfaces][0], 4 * saturated * 1e-9 / M);  // as entered at time zero
}

// ---- One room against its exact solution ----

namespace {

constexpr int N = 5;  // four fugacities and the constant 1 of the forcing
using Matrix = std::array<std::array<long double, N>, N>;

Matrix Multiply(const Matrix& a, const Matrix& b)
{
    Matrix m{};
    for (int i = 0; i < N; ++i)
        for (int k = 0; k < N; ++k)
            for (int j = 0; j < N; ++j)
                m[i][j] += a[i][k] * b[k][j];
    return m;
}

// exp(a t) by scaling and squaring of a Taylor series.
Matrix Exponential(Matrix a, long double t)
{
    // Scales the matrix by t, finds its largest entry and halves that until it is at most 0.01,
    // counting the halvings s. A largest entry of 3, for example, needs 9 halvings, since 3/512 ≈
    // 0.0059.
    long double norm = 0;
    for (auto& row : a)
        for (auto& x : row) {
            x *= t;
            norm = std::max(norm, std::fabs(x));
        }
    int squarings = 0;
    while (norm > 0.01L) {
        norm /= 2;
        ++squarings;
    }
    // ldexp divides every entry by 2^s exactly, without rounding.
    for (auto& row : a)
        for (auto& x : row)
            x = std::ldexp(x, -squarings);
    Matrix result{}, term{};
    for (int i = 0; i < N; ++i)
        result[i][i] = term[i][i] = 1;
    // Term n is the previous term times a, divided by n, so with entries at most 0.01 the terms
    // left out after 29 are negligible.
    for (int n = 1; n < 30; ++n) {
        term = Multiply(term, a);
        for (auto& row : term)
            for (auto& x : row)
                x /= n;
        for (int i = 0; i < N; ++i)
            for (int j = 0; j < N; ++j)
                result[i][j] += term[i][j];
    }
    // exp(a) is exp(a / 2^s) raised to 2^s, formed by s squarings.
    for (int k = 0; k < squarings; ++k)
        result = Multiply(result, result);
    return result;
}

// df/dt = A f + b of one room whose air does not meet the air circulator,
// written out from the mass balance of each compartment.
Matrix RoomSystem(const SimState& s)
{
    // Row and column 0 are the air, 1 to 3 the soft surfaces, hard surfaces and wallboard, and 4
    // the constant 1 whose column holds the forcing. Each compartment loses at DTotal over its V·Z
    // and gains through DIntermedia from the other compartment; surfaces exchange only with the
    // air. Row 4 stays 0, so the constant stays 1.
    const int r = 0;
    const double M = s.ChemMolarMass;
    Matrix a{};
    const double vzA = s.BulkZ[Air][r] * s.CompVolume[Air][r];
    a[0][0] = -s.DTotal[Air][r] / vzA;
    for (int j = SoftSurfaces; j <= Wallboard; ++j) {
        const int i = j - Air;
        const double vz = s.BulkZ[j][r] * s.CompVolume[j][r];
        a[0][i] = s.DIntermedia[j][Air][r] / vzA;
        a[i][0] = s.DIntermedia[Air][j][r] / vz;
        a[i][i] = -s.DTotal[j][r] / vz;
        // A surface source enters as moles per hour, its grams over M, per unit of V·Z.
        a[i][4] = s.StepEmisRate[j][r] / M / vz;
    }
    // The air's forcing is its own source plus the inflow of outdoor air at OutdoorFugacity; the
    // air circulator is absent because the test sets its exchange to 0.
    a[0][4] = (s.StepEmisRate[Air][r] / M + s.DProcess[Outdoor][Air][r] * s.OutdoorFugacity) / vzA;
    return a;
}

}  // namespace

TEST(RungeKutta, OneRoomConvergesToTheExactSolutionAtFourthOrder)
{
    SimState base = QuietHouse(1, 1.0f, 1.0f);
    // Both exchange directions are zeroed so that the room's air meets no air circulator, which
    // RoomSystem leaves out; CalcParameters then rebuilds the D values.
    base.AirExchRate[Air][AirCirculator][0] = base.AirExchRate[AirCirculator][Air][0] = 0;
    CalcParameters(base);
    // A wallboard start, an outdoor concentration and sources in two compartments make every
    // column of the system take part.
    base.InitConc[Wallboard][0] = 5e4;
    base.OutdoorConc = 200;
    base.EmisType[Air][0] = EmissionType::Constant;
    base.EmisRate[Air][0] = 1e-3;
    base.EmisType[HardSurfaces][0] = EmissionType::Constant;
    base.EmisRate[HardSurfaces][0] = 5e-4;
    CalcInitialState(base);
    CalcEmissions(base);

    const long double T = 1;
    // The exact fugacities at T = 1 h are exp(M T) applied to the starting fugacities with the
    // constant 1 appended.
    const Matrix e = Exponential(RoomSystem(base), T);
    std::array<long double, N> start = {base.Fugacity[Air][0], base.Fugacity[SoftSurfaces][0],
                                        base.Fugacity[HardSurfaces][0], base.Fugacity[Wallboard][0], 1};
    std::array<long double, 4> exact{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < N; ++j)
            exact[i] += e[i][j] * start[j];

    std::vector<double> errors;
    for (int halvings = 5; halvings <= 8; ++halvings) {
        SimState s = base;
        s.TimeStep = std::ldexp(1.0f, -halvings);  // exact in single precision
        // The schedule is formed again for the new step; with only constant sources, one schedule
        // serves every pass.
        CalcEmissions(s);
        // 2^halvings passes of 2^-halvings h reach exactly 1 h.
        for (int k = 0; k < (1 << halvings); ++k)
            RungeKuttaStep(s);
        double error = 0;
        for (int i = 0; i < 4; ++i)
            error = std::max(error, static_cast<double>(std::fabs((s.Fugacity[Air + i][0] - exact[i]) / exact[i])));
        errors.push_back(error);
        std::printf("step 2^-%d: largest relative error %g\n", halvings, error);
    }
    // Halving the step should cut a fourth-order error sixteenfold: errors of 1.6e-9 and then
    // 1e-10 give log2(16) = 4, so each ratio must lie within 4 ± 0.2.
    for (std::size_t i = 1; i < errors.size(); ++i) {
        const double order = std::log2(errors[i - 1] / errors[i]);
        EXPECT_NEAR(order, 4.0, 0.2) << "from step 2^-" << i + 4 << " to 2^-" << i + 5;
    }
    EXPECT_LT(errors.back(), 1e-10);
}

// ---- Amounts and fluxes ----

TEST(AirCirculator, EqualExchangeGivesTheMeanOfTheRoomsAirFugacities)
{
    // The second room gets the same exchange, height and air area as the first, so their DProcess
    // toward the air circulator match. The circulator's fugacity should then be the plain mean,
    // (2e-6 + 4e-6) / 2 = 3e-6.
    SimState s = QuietHouse(2, 0.01f, 1.0f);
    s.AirExchRate[Air][AirCirculator][1] = s.AirExchRate[AirCirculator][Air][1] = 2.0;
    s.RoomHeight[1] = s.RoomHeight[0];
    s.CompArea[Air][1] = s.CompArea[Air][0];
    CalcParameters(s);
    ASSERT_EQ(s.DProcess[AirCirculator][Air][0], s.DProcess[AirCirculator][Air][1]);
    s.Fugacity[Air][0] = 2e-6;
    s.Fugacity[Air][1] = 4e-6;
    CalcAmounts(s);
    EXPECT_DOUBLE_EQ(s.ACFugacity, 3e-6);
    EXPECT_DOUBLE_EQ(s.ACConc_mol, 3e-6 * s.BulkZ[Air][0]);

    // With no exchange at all, the circulator's fugacity, concentration and flux must all come out
    // as 0.
    for (int r = 0; r < 2; ++r)
        s.AirExchRate[Air][AirCirculator][r] = s.AirExchRate[AirCirculator][Air][r] = 0;
    CalcParameters(s);
    CalcAmounts(s);
    CalcFluxes(s);
    EXPECT_EQ(s.ACFugacity, 0.0);
    EXPECT_EQ(s.ACConc_g, 0.0);
    EXPECT_EQ(s.Flux_g[AirCirculator][Air][0], 0.0);
}

TEST(Amounts, CappedCompartmentCountsSorbedConcentrationButTotalMass)
{
    SimState s = QuietHouse(1, 0.01f, 1.0f, KawOption::SolubilityVapourPressure);
    // At 3 times the vapour pressure the wallboard is capped; the zero step leaves the fugacity as
    // it is while RungeKuttaStep forms the capped amounts.
    s.Fugacity[Wallboard][0] = 3 * s.ChemVapPress;
    s.TimeStep = 0;
    CalcEmissions(s);
    RungeKuttaStep(s);
    CalcAmounts(s);
    const double M = s.ChemMolarMass;
    const double vz = s.BulkZ[Wallboard][0] * s.CompVolume[Wallboard][0];
    // The concentration counts only the sorbed amount, vz × vapour pressure, while the total mass
    // counts the full vz × 3 × vapour pressure.
    EXPECT_DOUBLE_EQ(s.Conc_mol[Wallboard][0], vz * s.ChemVapPress / s.CompVolume[Wallboard][0]);
    EXPECT_DOUBLE_EQ(s.TotalAmount_g[Wallboard][0], vz * 3 * s.ChemVapPress * M);
    // The amount per area is QLLThick times the gram concentration.
    EXPECT_DOUBLE_EQ(s.AmountPerArea_g[Wallboard][0], s.QLLThick[Wallboard][0] * s.Conc_g[Wallboard][0]);
}

TEST(Fluxes, NoDegradationAndNoOutdoorConcentrationLeaveTheirSumsAtZero)
{
    SimState s = QuietHouse(1, 0.01f, 1.0f);
    // Half-lives of NegligibleHalfLife and no outdoor concentration: after five cycles the air has
    // lost chemical by air exchange, yet reaction loss, degradation and inflow must all be exactly
    // 0.
    s.ChemHL_h.fill(NegligibleHalfLife);
    s.InitConc[Air][0] = 1000;
    CalcParameters(s);
    CalcInitialState(s);
    CalcEmissions(s);
    // Each cycle steps, derives the amounts, forms the fluxes from them and then adds the fluxes
    // to the running sums.
    for (int k = 0; k < 5; ++k) {
        RungeKuttaStep(s);
        CalcAmounts(s);
        CalcFluxes(s);
        AccumulateFluxes(s);
    }
    EXPECT_GT(s.RoomMassAdvectedOut[0], 0.0);
    EXPECT_EQ(s.RoomMassAdvectedIn[0], 0.0);
    EXPECT_EQ(s.Flux_g[Outdoor][Air][0], 0.0);
    for (int c = Air; c <= Wallboard; ++c) {
        EXPECT_EQ(s.ReactLoss_g[c][0], 0.0);
        EXPECT_EQ(s.MassDegraded[c][0], 0.0);
    }
}
