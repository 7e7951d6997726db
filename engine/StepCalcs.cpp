/*
 * Simulates one chemical in the rooms of a house by advancing the fugacity of each room's air,
 * soft surfaces, hard surfaces and wallboard over time, then deriving amounts, concentrations,
 * fluxes, running mass sums and range checks from those fugacities, all read from and written to
 * one SimState. CalcInitialState prepares time zero, and after it AdvancePass is called once per
 * pass. RungeKuttaStep integrates with the emission rates from the previous CalcEmissions and the
 * ACFugacity from the last BalanceAirCirculator, and both are held fixed for the whole step.
 * CalcMassBal closes a run. The range and physical checks can be run on any pass.
 */
#include "engine/StepCalcs.h"

#include <algorithm>
#include <cmath>

namespace dwello {

namespace {

using namespace Compartment;

constexpr double NanogramsPerGram = 1e9;
constexpr float MinutesPerHour = 60;
constexpr float Percent = 100;
constexpr double LitresPerCubicMetre = 1000;

// The step length as the integration uses it: the single-precision step
// widened to double without rounding.
double StepLength(const SimState& s)
{
    return static_cast<double>(s.TimeStep);
}

// The part of the step from t to t + h that lies inside the window a..b.
double TimeInside(double a, double b, double t, double h)
{
    // Example: for the window 1 to 2, t 1.5 and h 1, min(2, 2.5) - max(1, 1.5) gives 0.5. A window
    // that lies wholly before or after the step gives a negative difference, which is clamped to
    // 0.
    return std::max(0.0, std::min(b, t + h) - std::max(a, t));
}

// Reported fugacity and the amounts in moles of one cell from its integrated
// fugacity: the part above the vapour pressure counts as pure chemical.
void SplitAmounts(SimState& s, int c, int r)
{
    // vz is the cell's capacity, the amount per unit of fugacity. Example with ChemVapPress 1 and
    // f 3: the uncapped amount is 3vz, the sorbed amount is vz and the pure amount is 2vz.
    // Fugacity itself is left uncapped for the next step.
    const double vz = s.CompVolume[c][r] * s.BulkZ[c][r];
    const double f = s.Fugacity[c][r];
    if (s.ChemKawOpt == KawOption::SolubilityVapourPressure && f > s.ChemVapPress) {
        s.UncappedAmount_mol[c][r] = vz * f;
        s.ReportedFugacity[c][r] = s.ChemVapPress;
        s.SorbedAmount_mol[c][r] = vz * s.ReportedFugacity[c][r];
        s.PureAmount_mol[c][r] = s.UncappedAmount_mol[c][r] - s.SorbedAmount_mol[c][r];
    } else {
        s.ReportedFugacity[c][r] = f;
        s.SorbedAmount_mol[c][r] = vz * f;
        s.PureAmount_mol[c][r] = 0;
    }
    s.TotalAmount_mol[c][r] = s.PureAmount_mol[c][r] + s.SorbedAmount_mol[c][r];
}

void AirCirculatorAndWaterConc(SimState& s)
{
    const double M = s.ChemMolarMass;
    // The air circulator's concentration uses room index 0's air BulkZ for every room. The water
    // values are narrowed to float.
    s.ACConc_mol = s.ACFugacity * s.BulkZ[Air][0];
    s.WaterConc_mol = static_cast<float>(s.WaterFugacity * s.WaterZ);
    s.ACConc_g = s.ACConc_mol * M;
    s.WaterConc_g = static_cast<float>(s.WaterConc_mol * M);
}

// Beyond any physical value, yet far enough from the end of the double range
// that every value stays finite when the diagram file scales it by 1e9.
constexpr double LargestResult = 1e280;

// False also for infinity and NaN.
bool InRange(double x)
{
    // A comparison with NaN is always false, and an infinity exceeds LargestResult.
    return std::fabs(x) <= LargestResult;
}

bool AllInRange(const CompartmentRoomArray& a, int rooms)
{
    // Only the integrated compartments, Air to Wallboard, of the rooms below the given count are
    // checked.
    for (int c = Air; c <= Wallboard; ++c)
        for (int r = 0; r < rooms; ++r)
            if (!InRange(a[c][r]))
                return false;
    return true;
}

}  // namespace

// ---- Time zero ----

void CalcInitialState(SimState& s)
{
    const double M = s.ChemMolarMass;
    for (int r = 0; r < s.RoomCount; ++r) {
        for (int c = Air; c <= Wallboard; ++c) {
            s.Fugacity[c][r] = 0;
            s.SorbedAmount_mol[c][r] = s.PureAmount_mol[c][r] = s.TotalAmount_mol[c][r] = 0;
            s.SorbedAmount_g[c][r] = s.PureAmount_g[c][r] = s.TotalAmount_g[c][r] = 0;
        }
    }
    s.ACFugacity = 0;
    s.WaterFugacity = 0;
    s.ACInflowSum = 0;
    s.ACOutflowDSum = 0;

    // 1e-9 times the concentration, divided by the molar mass. Example: 500 with M 250 gives 2e-9.
    s.OutdoorConc_mol = 1e-9 * s.OutdoorConc / M;
    for (int r = 0; r < s.RoomCount; ++r) {
        for (int c = Air; c <= Wallboard; ++c) {
            s.Conc_mol[c][r] = 1e-9 * s.InitConc[c][r] / M;
            s.Fugacity[c][r] = s.Conc_mol[c][r] / s.BulkZ[c][r];
            SplitAmounts(s, c, r);
        }
    }
    // Outdoor fugacity uses the gas-phase Z of air, not the bulk Z that the indoor cells use.
    s.OutdoorFugacity = s.OutdoorConc_mol / s.PhaseZ[Air][Phase::Gas];
    // Must follow the loop above, because it reads every room's air Fugacity.
    BalanceAirCirculator(s);

    for (int r = 0; r < s.RoomCount; ++r) {
        for (int c = Air; c <= Wallboard; ++c) {
            s.SorbedAmount_g[c][r] = s.SorbedAmount_mol[c][r] * M;
            s.PureAmount_g[c][r] = s.PureAmount_mol[c][r] * M;
            s.TotalAmount_g[c][r] = s.SorbedAmount_g[c][r] + s.PureAmount_g[c][r];
            // At time zero the initial mass equals the total amount in grams. CalcMassBal sums it
            // later.
            s.InitialMass[c][r] = s.PureAmount_g[c][r] + s.SorbedAmount_g[c][r];
            s.Conc_g[c][r] = M * s.Conc_mol[c][r];
            // Amounts per area exist only for the surface compartments, scaled by QLLThick.
            if (c >= SoftSurfaces) {
                s.AmountPerArea_mol[c][r] = s.Conc_mol[c][r] * s.QLLThick[c][r];
                s.AmountPerArea_g[c][r] = s.QLLThick[c][r] * s.Conc_g[c][r];
            }
        }
    }

    // These sums are added to by AccumulateFluxes and CalcMassBal, so they must start at zero.
    // RoomMassEmitted is not reset here.
    s.HouseInitialMass = s.HouseMassEmitted = s.HouseMassAdvectedIn = 0;
    s.HouseMassAdvectedOut = s.HouseMassInSystem = s.HouseMassDegraded = 0;
    for (int r = 0; r < s.RoomCount; ++r) {
        s.RoomInitialMass[r] = s.RoomMassAdvectedIn[r] = s.RoomMassAdvectedOut[r] = 0;
        s.RoomMassDegraded[r] = s.RoomMassInSystem[r] = 0;
        for (int c = Air; c <= Wallboard; ++c)
            s.MassDegraded[c][r] = 0;
    }

    // Reads the ACFugacity just balanced and the WaterFugacity zeroed above.
    AirCirculatorAndWaterConc(s);
}

void ClearFluxes(SimState& s)
{
    // Each pair is one direction of an exchange between air and another compartment, which gives
    // ten fluxes per room.
    static constexpr int Cells[][2] = {
        {Air, AirCirculator}, {AirCirculator, Air}, {Air, Outdoor}, {Outdoor, Air},
        {Air, SoftSurfaces},  {SoftSurfaces, Air},  {Air, HardSurfaces},
        {HardSurfaces, Air},  {Air, Wallboard},     {Wallboard, Air},
    };
    for (int r = 0; r < s.RoomCount; ++r) {
        for (const auto& cell : Cells)
            s.Flux_mol[cell[0]][cell[1]][r] = s.Flux_g[cell[0]][cell[1]][r] = 0;
        for (int c = Air; c <= Wallboard; ++c)
            s.ReactLoss_mol[c][r] = s.ReactLoss_g[c][r] = 0;
    }
}

// ---- Emission schedule ----

void CalcEmissions(SimState& s)
{
    const double h = StepLength(s);
    // Example: a single-precision time of 2.4999998 becomes 2.5 before it is compared with the
    // emission windows.
    const double t = std::round(static_cast<double>(s.CurrentTime) * 1e5) / 1e5;

    // The duration is in minutes and the times are in hours. Example: start 7 with duration 15
    // ends at 7.25.
    s.WaterUseEnd = s.WaterUseStart + s.WaterUseDuration / MinutesPerHour;
    // Flow per hour. Example: volume 50 over 15 minutes gives 200. A zero duration gives no flow
    // rather than a division by zero.
    s.WaterUseFlow = s.WaterUseDuration != 0 ? s.WaterUseVolume / (s.WaterUseDuration / MinutesPerHour) : 0.0f;
    s.WaterUseConc_mol = static_cast<float>(s.WaterUseConc / s.ChemMolarMass);
    // M times the molar concentration gives back the mass concentration. Example: efficiency 50,
    // concentration 2 and flow 200 give 0.5 * 2 * 200 / 1000 = 0.2 per hour.
    s.WaterUseEmisRate = static_cast<double>(s.WaterUseTransferEff / Percent)
                         * (s.ChemMolarMass * static_cast<double>(s.WaterUseConc_mol))
                         * static_cast<double>(s.WaterUseFlow) / LitresPerCubicMetre;

    const double waterInside = TimeInside(s.WaterUseStart, s.WaterUseEnd, t, h);
    if (s.HasBathroom && s.HasWaterUse && waterInside > 0) {
        // A step that only partly overlaps the window gets the mass of the overlap, spread evenly
        // over the whole step. Example: window 7 to 7.25, t 7.2 and h 0.1 give an overlap of 0.05,
        // a mass of 0.01 at rate 0.2, and a step rate of 0.1.
        s.StepWaterEmis_g = s.WaterUseEmisRate * waterInside;
        s.StepWaterEmisRate = s.StepWaterEmis_g / h;
        s.WaterFugacity = static_cast<float>(s.WaterUseConc_mol / s.WaterZ);
    } else {
        s.StepWaterEmis_g = 0;
        s.StepWaterEmisRate = 0;
        s.WaterFugacity = 0;
    }

    for (int r = 0; r < s.RoomCount; ++r) {
        for (int c = Air; c <= Wallboard; ++c) {
            const double type = s.EmisType[c][r];
            if (type == EmissionType::Constant) {
                // The window ends one step past TotalTime, so the last integrated step lies wholly
                // inside it.
                s.EmisStart[c][r] = 0;
                s.EmisEnd[c][r] = static_cast<double>(s.TotalTime + s.TimeStep);
            }
            if (type == EmissionType::Constant || type == EmissionType::Pulse) {
                s.StepEmis_g[c][r] = s.EmisRate[c][r] * TimeInside(s.EmisStart[c][r], s.EmisEnd[c][r], t, h);
                s.StepEmisRate[c][r] = s.StepEmis_g[c][r] / h;
            } else {
                // No emission, and also a cell that was never given a type.
                s.StepEmis_g[c][r] = 0;
                s.StepEmisRate[c][r] = 0;
            }
        }
    }
}

void AccumulateEmissions(SimState& s)
{
    for (int r = 0; r < s.RoomCount; ++r)
        for (int c = Air; c <= Wallboard; ++c)
            s.RoomMassEmitted[r] += s.StepEmis_g[c][r];
    // Water releases go only to room index 0, matching the air input in GatherRates.
    s.RoomMassEmitted[0] += s.StepWaterEmis_g;
}

// ---- Runge-Kutta step ----

namespace {

// What one room's derivatives hold fixed over a step, gathered once per step.
// Index 0 is the air, 1 to 3 the soft surfaces, hard surfaces and wallboard.
struct RoomRates {
    double airInput;      // (StepEmisRate(Air) + water) / M, mol/h
    double outdoorIn;     // DProcess(Outdoor, Air) x OutdoorFugacity
    double circulatorIn;  // DProcess(AirCirculator, Air) x ACFugacity
    double toAir[4];      // DIntermedia(surface, Air); index 0 unused
    double fromAir[4];    // DIntermedia(Air, surface); index 0 unused
    double surfaceInput[4];  // StepEmisRate(surface) / M; index 0 unused
    double loss[4];       // DTotal
    double capacity[4];   // BulkZ x CompVolume
};

void GatherRates(const SimState& s, int r, RoomRates& k)
{
    const double M = s.ChemMolarMass;
    const double water = r == 0 ? s.StepWaterEmisRate : 0.0;  // bath or shower: room index 0 only
    k.airInput = (s.StepEmisRate[Air][r] + water) / M;
    k.outdoorIn = s.DProcess[Outdoor][Air][r] * s.OutdoorFugacity;
    k.circulatorIn = s.DProcess[AirCirculator][Air][r] * s.ACFugacity;
    for (int i = 0; i < 4; ++i) {
        // Relies on Air, SoftSurfaces, HardSurfaces and Wallboard being consecutive indices.
        const int c = Air + i;
        k.loss[i] = s.DTotal[c][r];
        k.capacity[i] = s.BulkZ[c][r] * s.CompVolume[c][r];
        if (i > 0) {
            k.toAir[i] = s.DIntermedia[c][Air][r];
            k.fromAir[i] = s.DIntermedia[Air][c][r];
            k.surfaceInput[i] = s.StepEmisRate[c][r] / M;
        }
    }
}

double AirRate(const RoomRates& k, double fA, double fS, double fH, double fW)
{
    // Inputs minus the loss from air, divided by capacity. Example: capacity 2, inputs 4, loss 1
    // and fA 2 give (4 - 2) / 2 = 1 Pa/h. The rate is zero where fA equals the inputs divided by
    // the loss.
    return (k.airInput + k.toAir[1] * fS + k.toAir[2] * fH + k.toAir[3] * fW + k.outdoorIn + k.circulatorIn
            - k.loss[0] * fA)
           / k.capacity[0];
}

double SurfaceRate(const RoomRates& k, int i, double fA, double fi)
{
    // Like the air rate, with the room's air as the only exchange partner.
    return (k.fromAir[i] * fA + k.surfaceInput[i] - k.loss[i] * fi) / k.capacity[i];
}

}  // namespace

double DerivAir(const SimState& s, int r, double fA, double fS, double fH, double fW)
{
    // Rates are gathered on every call. RungeKuttaStep does not use these functions and gathers
    // once per room instead.
    RoomRates rates;
    GatherRates(s, r, rates);
    return AirRate(rates, fA, fS, fH, fW);
}

double DerivSurface(const SimState& s, int j, int r, double fA, double fj)
{
    RoomRates rates;
    GatherRates(s, r, rates);
    // j must be a surface, which gives index 1 to 3. Index 0 of fromAir and surfaceInput is never
    // written by GatherRates.
    return SurfaceRate(rates, j - Air, fA, fj);
}

void RungeKuttaStep(SimState& s)
{
    const double h = StepLength(s);
    const int rooms = s.RoomCount;
    // [room][0..3] = air, soft surfaces, hard surfaces, wallboard. The rooms
    // are independent within a step; taking them stage by stage side by side
    // lets the processor overlap their arithmetic.
    RoomRates rates[RoomSlots];
    // The arrays are sized by RoomSlots, so RoomCount must not exceed it.
    double f[RoomSlots][4], k1[RoomSlots][4], k2[RoomSlots][4], k3[RoomSlots][4], k4[RoomSlots][4];
    double trial[RoomSlots][4];
    for (int r = 0; r < rooms; ++r) {
        GatherRates(s, r, rates[r]);
        for (int i = 0; i < 4; ++i)
            f[r][i] = s.Fugacity[Air + i][r];
    }

    // Each k is the step times the derivative at the trial values x, with the rates gathered above
    // held fixed.
    auto stage = [&](const double (*x)[4], double (*k)[4]) {
        for (int r = 0; r < rooms; ++r) {
            k[r][0] = h * AirRate(rates[r], x[r][0], x[r][1], x[r][2], x[r][3]);
            for (int i = 1; i < 4; ++i)
                k[r][i] = h * SurfaceRate(rates[r], i, x[r][0], x[r][i]);
        }
    };
    // Trial values f + k / 2 (half a step) or f + k (a whole step).
    auto advance = [&](const double (*k)[4], bool half) {
        for (int r = 0; r < rooms; ++r)
            for (int i = 0; i < 4; ++i)
                trial[r][i] = f[r][i] + (half ? k[r][i] / 2 : k[r][i]);
    };
    // Classic order: k1 at f, k2 at f + k1/2, k3 at f + k2/2, k4 at f + k3. trial is overwritten
    // only after the stage that read it.
    stage(f, k1);
    advance(k1, true);
    stage(trial, k2);
    advance(k2, true);
    stage(trial, k3);
    advance(k3, false);
    stage(trial, k4);

    for (int r = 0; r < rooms; ++r) {
        for (int i = 0; i < 4; ++i) {
            // Example for df/dt = -f with f 1 and h 0.1: k1 -0.1, k2 -0.095, k3 -0.09525 and k4
            // -0.090475 give 0.9048375.
            s.Fugacity[Air + i][r] = f[r][i] + (k1[r][i] + 2 * k2[r][i] + 2 * k3[r][i] + k4[r][i]) / 6;
            // Must follow each fugacity update, because the reported fugacity and the mole amounts
            // derive from it.
            SplitAmounts(s, Air + i, r);
        }
    }
}

// ---- After each step ----

void CalcAmounts(SimState& s)
{
    const double M = s.ChemMolarMass;
    for (int r = 0; r < s.RoomCount; ++r) {
        for (int c = Air; c <= Wallboard; ++c) {
            s.SorbedAmount_g[c][r] = s.SorbedAmount_mol[c][r] * M;
            s.PureAmount_g[c][r] = s.PureAmount_mol[c][r] * M;
            // Concentration counts only the sorbed amount, so pure chemical above the vapour
            // pressure adds nothing to it.
            s.Conc_mol[c][r] = s.SorbedAmount_mol[c][r] / s.CompVolume[c][r];
            s.Conc_g[c][r] = M * s.Conc_mol[c][r];
            s.TotalAmount_g[c][r] = s.PureAmount_g[c][r] + s.SorbedAmount_g[c][r];
            s.TotalAmount_mol[c][r] = s.PureAmount_mol[c][r] + s.SorbedAmount_mol[c][r];
            if (c >= SoftSurfaces) {
                s.AmountPerArea_mol[c][r] = s.QLLThick[c][r] * s.Conc_mol[c][r];
                s.AmountPerArea_g[c][r] = s.QLLThick[c][r] * s.Conc_g[c][r];
            }
        }
    }
    // Rebalanced from the new air fugacities before the circulator concentration and CalcFluxes
    // read ACFugacity.
    BalanceAirCirculator(s);
    AirCirculatorAndWaterConc(s);
}

void CalcFluxes(SimState& s)
{
    const double M = s.ChemMolarMass;
    for (int r = 0; r < s.RoomCount; ++r) {
        const double fA = s.Fugacity[Air][r];
        // Each flux is the process D times the fugacity of the compartment it leaves.
        s.Flux_mol[Air][AirCirculator][r] = s.DProcess[Air][AirCirculator][r] * fA;
        s.Flux_mol[AirCirculator][Air][r] = s.ACFugacity * s.DProcess[AirCirculator][Air][r];
        s.Flux_mol[Air][Outdoor][r] = s.DProcess[Air][Outdoor][r] * fA;
        s.Flux_mol[Outdoor][Air][r] = s.OutdoorFugacity * s.DProcess[Outdoor][Air][r];
        for (int j = SoftSurfaces; j <= Wallboard; ++j) {
            s.Flux_mol[Air][j][r] = s.DIntermedia[Air][j][r] * fA;
            s.Flux_mol[j][Air][r] = s.DIntermedia[j][Air][r] * s.Fugacity[j][r];
        }
        // The air's reaction loss includes the aerosol's reaction D.
        s.ReactLoss_mol[Air][r] = (s.DReact[Aerosol][r] + s.DReact[Air][r]) * fA;
        for (int c = SoftSurfaces; c <= Wallboard; ++c)
            s.ReactLoss_mol[c][r] = s.DReact[c][r] * s.Fugacity[c][r];

        // All five exchange partners of air, in both directions.
        for (int other : {AirCirculator, Outdoor, SoftSurfaces, HardSurfaces, Wallboard}) {
            s.Flux_g[Air][other][r] = s.Flux_mol[Air][other][r] * M;
            s.Flux_g[other][Air][r] = s.Flux_mol[other][Air][r] * M;
        }
        for (int c = Air; c <= Wallboard; ++c)
            s.ReactLoss_g[c][r] = s.ReactLoss_mol[c][r] * M;
    }
}

void AccumulateFluxes(SimState& s)
{
    const double h = StepLength(s);
    // End-of-step flux times the step. Only exchanges with outdoor air and degradation change the
    // house's total, so circulator and surface flows are not summed.
    for (int r = 0; r < s.RoomCount; ++r)
        s.RoomMassAdvectedIn[r] += h * s.Flux_g[Outdoor][Air][r];
    for (int r = 0; r < s.RoomCount; ++r)
        for (int c = Air; c <= Wallboard; ++c)
            s.MassDegraded[c][r] += h * s.ReactLoss_g[c][r];
    for (int r = 0; r < s.RoomCount; ++r)
        s.RoomMassAdvectedOut[r] += h * s.Flux_g[Air][Outdoor][r];
}

void CalcMassBal(SimState& s)
{
    for (int r = 0; r < s.RoomCount; ++r) {
        for (int c = Air; c <= Wallboard; ++c)
            s.RoomInitialMass[r] += s.InitialMass[c][r];
        s.HouseInitialMass += s.RoomInitialMass[r];
    }
    s.HouseMassAdvectedIn = s.HouseMassEmitted = s.HouseMassAdvectedOut = 0;
    for (int r = 0; r < s.RoomCount; ++r) {
        s.HouseMassAdvectedIn += s.RoomMassAdvectedIn[r];
        s.HouseMassEmitted += s.RoomMassEmitted[r];
        s.HouseMassAdvectedOut += s.RoomMassAdvectedOut[r];
    }
    for (int r = 0; r < s.RoomCount; ++r) {
        for (int c = Air; c <= Wallboard; ++c)
            s.RoomMassInSystem[r] += s.SorbedAmount_g[c][r] + s.PureAmount_g[c][r];
        s.HouseMassInSystem += s.RoomMassInSystem[r];
    }
    for (int r = 0; r < s.RoomCount; ++r) {
        for (int c = Air; c <= Wallboard; ++c)
            s.RoomMassDegraded[r] += s.MassDegraded[c][r];
        s.HouseMassDegraded += s.RoomMassDegraded[r];
    }
    // Inputs and outputs differ only by integration error, because HouseMassInSystem holds the
    // amounts at the end of the run.
    s.TotalInputs = s.HouseMassEmitted + s.HouseInitialMass + s.HouseMassAdvectedIn;
    s.TotalOutputs = s.HouseMassDegraded + s.HouseMassAdvectedOut + s.HouseMassInSystem;
}

// ---- One pass ----

void BalanceAirCirculator(SimState& s)
{
    s.ACInflowSum = 0;
    s.ACOutflowDSum = 0;
    for (int r = 0; r < s.RoomCount; ++r) {
        s.ACInflowSum += s.DProcess[Air][AirCirculator][r] * s.Fugacity[Air][r];
        s.ACOutflowDSum += s.DProcess[AirCirculator][Air][r];
    }
    // Example: two rooms sending D 2 at fA 3 and D 1 at fA 6, with return Ds of 1.5 each, give (6
    // + 6) / 3 = 4. With no return D the fugacity is set to 0.
    s.ACFugacity = s.ACOutflowDSum != 0 ? s.ACInflowSum / s.ACOutflowDSum : 0.0;
}

void AdvancePass(SimState& s)
{
    RungeKuttaStep(s);
    AccumulateEmissions(s);  // the schedule just integrated
    CalcEmissions(s);        // the schedule of the coming step
    // Must precede CalcFluxes, which reads the ACFugacity rebalanced here. AccumulateFluxes then
    // reads those fluxes.
    CalcAmounts(s);
    CalcFluxes(s);
    AccumulateFluxes(s);
}

bool FugacitiesAreInRange(const SimState& s)
{
    return AllInRange(s.Fugacity, s.RoomCount) && AllInRange(s.ReportedFugacity, s.RoomCount)
           && InRange(s.ACFugacity) && InRange(s.WaterFugacity);
}

PhysicalBounds StartPhysicalBounds(const SimState& s)
{
    PhysicalBounds bounds;
    // Outdoor fugacity starts the maximum, floored at zero.
    bounds.LargestFugacity = std::max(0.0, s.OutdoorFugacity);
    for (int r = 0; r < s.RoomCount; ++r) {
        for (int c = Air; c <= Wallboard; ++c) {
            bounds.LargestFugacity = std::max(bounds.LargestFugacity, s.Fugacity[c][r]);
            bounds.InitialMass += s.InitialMass[c][r];
        }
    }
    return bounds;
}

bool ResultsArePhysical(const SimState& s, PhysicalBounds& seen)
{
    double largest = seen.LargestFugacity;
    // Starting at zero means only negative fugacities lower it.
    double lowest = 0;
    double inHouse = 0;
    double entered = seen.InitialMass;
    for (int r = 0; r < s.RoomCount; ++r) {
        for (int c = Air; c <= Wallboard; ++c) {
            largest = std::max(largest, s.Fugacity[c][r]);
            lowest = std::min(lowest, s.Fugacity[c][r]);
            inHouse += s.TotalAmount_g[c][r];
        }
        // Mass that left by advection or degradation is not subtracted from what entered.
        entered += s.RoomMassEmitted[r] + s.RoomMassAdvectedIn[r];
    }
    seen.LargestFugacity = largest;
    // Example: with a largest fugacity of 100, values down to -1e-7 pass. With 12 g entered, at
    // most 15 g may be in the house.
    return lowest >= -NegativeFugacityTolerance * largest && inHouse <= (1 + ExcessMassTolerance) * entered;
}

namespace {

// True when ok(x) holds for every value that StateIsInRange checks.
template <typename Check>
bool EveryResult(const SimState& s, Check ok)
{
    const int n = s.RoomCount;
    for (const CompartmentRoomArray* table :
         {&s.Fugacity, &s.ReportedFugacity, &s.SorbedAmount_mol, &s.PureAmount_mol, &s.TotalAmount_mol,
          &s.SorbedAmount_g, &s.PureAmount_g, &s.TotalAmount_g, &s.Conc_mol, &s.Conc_g, &s.AmountPerArea_mol,
          &s.AmountPerArea_g, &s.ReactLoss_mol, &s.ReactLoss_g, &s.MassDegraded, &s.StepEmisRate}) {
        for (int c = Air; c <= Wallboard; ++c)
            for (int r = 0; r < n; ++r)
                if (!ok((*table)[c][r]))
                    return false;
    }
    for (int r = 0; r < n; ++r) {
        // Every compartment index from Air to Outdoor, in both directions with air.
        for (int from = Air; from <= Outdoor; ++from)
            if (!ok(s.Flux_mol[from][Air][r]) || !ok(s.Flux_mol[Air][from][r]) || !ok(s.Flux_g[from][Air][r])
                || !ok(s.Flux_g[Air][from][r]))
                return false;
        if (!ok(s.RoomMassAdvectedIn[r]) || !ok(s.RoomMassAdvectedOut[r]) || !ok(s.RoomMassEmitted[r]))
            return false;
    }
    // Single-precision values are widened before the check.
    for (double x : {s.ACFugacity, s.ACConc_mol, s.ACConc_g, s.OutdoorFugacity, s.OutdoorConc,
                     static_cast<double>(s.WaterFugacity), static_cast<double>(s.WaterConc_mol),
                     static_cast<double>(s.WaterConc_g), s.StepWaterEmisRate})
        if (!ok(x))
            return false;
    return true;
}

}  // namespace

bool StateIsInRange(const SimState& s)
{
    return EveryResult(s, InRange);
}

bool StateIsFinite(const SimState& s)
{
    return EveryResult(s, [](double x) { return std::isfinite(x); });
}

}  // namespace dwello
