/*
 * Derives the model's parameters in place in one SimState from the entered data. It works out
 * chemical partition properties, compartment volumes and phase fractions, and Z values, where
 * air's is 1/(RT) at the chemical-data temperature. From these come D values for surface exchange,
 * ventilation and reaction, their totals, equivalent flows and half-times, characteristic times
 * and a suggested maximum time step. Each step reads what earlier steps wrote, so CalcParameters
 * runs them in a fixed order. The room loops cover rooms 0 to RoomCount-1 only.
 */
#include "engine/Derivation.h"

#include <cmath>

namespace dwello {

namespace {

constexpr double KelvinOffset = 273.15;
constexpr double GasConstant = 8.314;
constexpr double FugRatioConstant = 6.79;
constexpr double AirDensityNumerator = 2938.425;
constexpr double AerosolAirFactor = 0.593;
constexpr double GramsPerKilogram = 1000;
constexpr double HoursPerDay = 24;
const double Ln2 = std::log(2.0);

using namespace Compartment;

bool FilmNegligible(const SimState& s, int room, int surfComp)
{
    // Flags are stored flat, three per room for the surface kinds from SoftSurfaces on;
    // DustIsNegligible uses two per room, for soft and hard surfaces only.
    return s.SurfaceNegligible[3 * room + surfComp - 2];
}

bool DustIsNegligible(const SimState& s, int room, int surfComp)
{
    return s.DustNegligible[2 * room + surfComp - 2];
}

// Dust and film fractions of one surface kind of one room.
void SurfaceFractions(SimState& s, int comp, int filmPhase, int r)
{
    const double dust = s.DustVolume[comp][r];
    // Example: a dust volume of 1 over a film volume of 3 gives 0.25 particulate and 0.75 film.
    // CompVolume is read here, so CalcVolumes must have run first.
    const double dustFraction = dust / (dust + s.CompVolume[comp][r]);
    s.PhaseVolFract[comp][Phase::Particulate][r] = dustFraction;
    s.PhaseVolFract[comp][filmPhase][r] = 1 - dustFraction;
}

// Equivalent flow and transfer half-time of one direction of an exchange.
void EquivFlowCell(SimState& s, int from, int to, int surf, int r)
{
    double& flow = s.EquivFlow[from][to][r];
    double& half = s.HalfTime_h[from][to][r];
    // A zero surface Z gives the sentinel flow and a zero half-time, and a zero flow gives the
    // sentinel half-time. Otherwise half = ln2·V/flow: a volume of 10 and a flow of 1 give about
    // 6.93 h, or 0.289 d.
    if (s.BulkZ[surf][r] != 0)
        flow = s.DIntermedia[from][to][r] / s.BulkZ[surf][r];
    else
        flow = NegligibleHalfLife;
    if (flow == NegligibleHalfLife)
        half = 0;
    else if (flow != 0)
        half = Ln2 * s.CompVolume[surf][r] / flow;
    else
        half = NegligibleHalfLife;
    s.HalfTime_d[from][to][r] = half / HoursPerDay;
}

}  // namespace

void CalcChemProps(SimState& s)
{
    s.RoomTemp_K = s.RoomTemp + KelvinOffset;
    s.ChemDataTemp_K = s.ChemDataTemp + KelvinOffset;
    const double T = s.ChemDataTemp_K;

    switch (s.ChemKawOpt) {
    case KawOption::HenryConstant:
        s.ChemKaw = s.ChemHenry / (T * GasConstant);
        break;
    case KawOption::SolubilityVapourPressure:
        s.ChemMeltPt_K = s.ChemMeltPt + KelvinOffset;
        // Only a chemical whose melting point lies above the data temperature gets a fugacity
        // ratio below 1. Example: melting at 125 °C with data at 25 °C gives exp(6.79·(1 −
        // 398.15/298.15)) ≈ 0.103, which raises the subcooled vapour pressure about 9.8 times.
        if (s.ChemMeltPt > s.ChemDataTemp)
            s.ChemFugRatio = std::exp(FugRatioConstant * (1 - s.ChemMeltPt_K / T));
        else
            s.ChemFugRatio = 1;
        s.ChemSubcooledVP = s.ChemVapPress / s.ChemFugRatio;
        s.ChemWatSolMol = s.ChemWatSol / s.ChemMolarMass;
        s.ChemHenry = s.ChemSubcooledVP / s.ChemWatSolMol;
        s.ChemKaw = s.ChemHenry / (T * GasConstant);
        break;
    default:  // Kaw entered as it is
        break;
    }

    if (s.ChemPartitionOpt == PartitionOption::LogKowAndKaw) {
        s.ChemKow = std::pow(10.0, s.ChemLogKow);
        // Example: logKow 5 and Kaw 0.01 give Koa 1E7 and logKoa 7; the other option leaves Kow as
        // it was.
        s.ChemKoa = s.ChemKow / s.ChemKaw;
        s.ChemLogKoa = std::log10(s.ChemKoa);
    } else {
        s.ChemKoa = std::pow(10.0, s.ChemLogKoa);
    }

    for (int c = 0; c < CompartmentCount; ++c)
        s.ChemHL_d[c] = s.ChemHL_h[c] / HoursPerDay;
}

void CalcVolumes(SimState& s)
{
    for (int r = 0; r < s.RoomCount; ++r) {
        for (int c = SoftSurfaces; c <= Wallboard; ++c) {
            s.CompVolume[c][r] = s.QLLThick[c][r] * s.CompArea[c][r];
            if (FilmNegligible(s, r, c))
                s.CompVolume[c][r] = NegligibleValue;
        }
        s.CompVolume[Air][r] = s.RoomHeight[r] * s.CompArea[Air][r];
        // The aerosol volume uses the air particulate fraction as entered; CalcVolFractions sets
        // only the surface fractions.
        s.CompVolume[Aerosol][r] = s.PhaseVolFract[Air][Phase::Particulate][r] * s.CompVolume[Air][r];
    }
}

void CalcVolFractions(SimState& s)
{
    s.PhaseDensity[Air][Phase::Gas] = AirDensityNumerator / GasConstant / s.ChemDataTemp_K;
    const double particleDensity = s.PhaseDensity[Air][Phase::Particulate];
    for (int r = 0; r < s.RoomCount; ++r) {
        for (int c = SoftSurfaces; c <= HardSurfaces; ++c) {
            // Only soft and hard surfaces carry dust, and a flagged dust layer is replaced by
            // NegligibleValue before the fractions are taken.
            s.DustVolume[c][r] = s.CompArea[c][r] * s.DustLoad[c][r] / (particleDensity * GramsPerKilogram);
            if (DustIsNegligible(s, r, c))
                s.DustVolume[c][r] = NegligibleValue;
        }
        SurfaceFractions(s, SoftSurfaces, Phase::SoftFilm, r);
        SurfaceFractions(s, HardSurfaces, Phase::HardFilm, r);
    }
}

void CalcZvalues(SimState& s)
{
    const double T = s.ChemDataTemp_K;
    for (int r = 0; r < s.RoomCount; ++r)
        s.RoomVZ[r] = 0;
    s.ChemKqa = AerosolAirFactor * s.ChemKoa;
    const double zAir = 1 / (T * GasConstant);
    s.PhaseZ[Air][Phase::Gas] = zAir;
    s.OctanolZ = s.ChemKoa * zAir;
    const double zParticle = s.ChemKqa * zAir;
    s.PhaseZ[Air][Phase::Particulate] = zParticle;
    s.PhaseZ[SoftSurfaces][Phase::SoftFilm] = s.ChemKoa * zAir;
    s.PhaseZ[HardSurfaces][Phase::HardFilm] = s.ChemKoa * zAir;
    s.WaterZ = zAir / s.ChemKaw;

    for (int r = 0; r < s.RoomCount; ++r) {
        s.BulkZ[Aerosol][r] = zParticle;
        s.BulkZ[Air][r] = zAir;
        // A surface's bulk Z mixes film and dust by volume fraction. With fractions of 0.75 and
        // 0.25 and Koa 1E7, it is (0.75 + 0.25·0.593)·1E7·zAir ≈ 8.98E6·zAir.
        s.BulkZ[SoftSurfaces][r] = s.PhaseVolFract[SoftSurfaces][Phase::SoftFilm][r] * s.PhaseZ[SoftSurfaces][Phase::SoftFilm]
                                   + s.PhaseVolFract[SoftSurfaces][Phase::Particulate][r] * zParticle;
        s.BulkZ[HardSurfaces][r] = s.PhaseVolFract[HardSurfaces][Phase::HardFilm][r] * s.PhaseZ[HardSurfaces][Phase::HardFilm]
                                   + s.PhaseVolFract[HardSurfaces][Phase::Particulate][r] * zParticle;
        s.BulkZ[Wallboard][r] = s.ChemKoa * zAir;
        // PureZ depends on no room, so each pass writes the same value, and only under the
        // solubility–vapour-pressure option.
        if (s.ChemKawOpt == KawOption::SolubilityVapourPressure)
            s.PureZ = 1 / (s.ChemMolarVol * s.ChemVapPress);
        s.K_SS_Air[r] = s.BulkZ[SoftSurfaces][r] / s.BulkZ[Air][r];
        s.K_HS_Air[r] = s.BulkZ[HardSurfaces][r] / s.BulkZ[Air][r];
        s.K_WB_Air[r] = s.BulkZ[Wallboard][r] / s.BulkZ[Air][r];
        for (int c = Air; c <= Wallboard; ++c) {
            s.CompVZ[c][r] = s.CompVolume[c][r] * s.BulkZ[c][r];
            s.RoomVZ[r] += s.CompVZ[c][r];
        }
    }
}

void CalcDIntermedia(SimState& s)
{
    for (int r = 0; r < s.RoomCount; ++r) {
        for (int j = SoftSurfaces; j <= Wallboard; ++j) {
            s.DesorbRateConst[j][r] = s.MassTransCoef[j] / s.QLLThick[j][r];
            s.DProcess[Air][j][r] = s.CompArea[j][r] * s.MassTransCoef[Air] * s.BulkZ[Air][r];
            s.DProcess[j][Air][r] = s.CompArea[j][r] * s.MassTransCoef[j] * s.BulkZ[j][r];
        }
    }
    for (int r = 0; r < s.RoomCount; ++r) {
        for (int j = SoftSurfaces; j <= Wallboard; ++j) {
            const double airSide = s.DProcess[Air][j][r];
            const double filmSide = s.DProcess[j][Air][r];
            // The air-side and film-side resistances add in series, so D values of 2 and 2 combine
            // to 1. A side that is not positive makes the exchange NegligibleValue, and both
            // directions share the result.
            if (filmSide > 0 && airSide > 0)
                s.DIntermedia[Air][j][r] = 1 / (1 / airSide + 1 / filmSide);
            else
                s.DIntermedia[Air][j][r] = NegligibleValue;
            s.DIntermedia[j][Air][r] = s.DIntermedia[Air][j][r];
        }
    }
}

void CalcDAdvect(SimState& s)
{
    for (int r = 0; r < s.RoomCount; ++r) {
        // Rate x volume, then x Z, in this order for every advective D value.
        s.DProcess[Air][AirCirculator][r] = s.AirExchRate[Air][AirCirculator][r] * s.CompVolume[Air][r] * s.BulkZ[Air][r];
        s.DProcess[AirCirculator][Air][r] = s.DProcess[Air][AirCirculator][r];
        s.DProcess[Air][Outdoor][r] = s.AirExchRate[Air][Outdoor][r] * s.CompVolume[Air][r] * s.BulkZ[Air][r];
        s.DProcess[Outdoor][Air][r] = s.DProcess[Air][Outdoor][r];
        s.DAdvectTotal[r] = s.DProcess[Outdoor][Air][r] + s.DProcess[AirCirculator][Air][r];
    }
}

void CalcDReact(SimState& s)
{
    for (int c = 0; c < CompartmentCount; ++c)
        s.ReactRateConst[c] = s.ChemHL_h[c] == NegligibleHalfLife ? 0.0 : Ln2 / s.ChemHL_h[c];
    for (int r = 0; r < s.RoomCount; ++r)
        for (int c = 0; c < CompartmentCount; ++c)
            s.DReact[c][r] = s.CompVolume[c][r] * s.ReactRateConst[c] * s.BulkZ[c][r];
}

void CalcDTotal(SimState& s)
{
    for (int r = 0; r < s.RoomCount; ++r) {
        // Air loses chemical to outdoors, the circulator, all three surfaces, and reaction in air
        // and aerosol; a surface loses it only to reaction and back to air.
        s.DTotal[Air][r] = s.DProcess[Air][Outdoor][r] + s.DIntermedia[Air][Wallboard][r]
                           + s.DIntermedia[Air][SoftSurfaces][r] + s.DIntermedia[Air][HardSurfaces][r]
                           + s.DProcess[Air][AirCirculator][r] + s.DReact[Air][r] + s.DReact[Aerosol][r];
        for (int j = SoftSurfaces; j <= Wallboard; ++j)
            s.DTotal[j][r] = s.DReact[j][r] + s.DIntermedia[j][Air][r];
    }
}

void CalcEquivFlows(SimState& s)
{
    for (int r = 0; r < s.RoomCount; ++r) {
        for (int j = SoftSurfaces; j <= Wallboard; ++j) {
            // Both directions divide by the surface's Z and use the surface's volume.
            EquivFlowCell(s, Air, j, j, r);
            EquivFlowCell(s, j, Air, j, r);
        }
    }
}

void CalcParameters(SimState& s)
{
    CalcChemProps(s);
    CalcVolumes(s);
    CalcVolFractions(s);
    CalcZvalues(s);
    CalcDIntermedia(s);
    CalcDAdvect(s);
    CalcDReact(s);
    CalcDTotal(s);
    CalcEquivFlows(s);

    for (int r = 0; r < s.RoomCount; ++r) {
        for (int c = Air; c <= Wallboard; ++c) {
            // The characteristic time is V·Z/DTotal. A compartment whose volume is the negligible
            // value gets 0 and is left out of the minimum below.
            if (s.CompVolume[c][r] == NegligibleValue)
                s.CharactTime[c][r] = 0;
            else
                s.CharactTime[c][r] = s.CompVolume[c][r] * s.BulkZ[c][r] / s.DTotal[c][r];
        }
    }
    s.MaxTimeStep = s.CharactTime[Air][0];
    for (int r = 0; r < s.RoomCount; ++r)
        for (int c = Air; c <= Wallboard; ++c)
            if (s.CharactTime[c][r] != 0 && s.CharactTime[c][r] < s.MaxTimeStep)
                s.MaxTimeStep = s.CharactTime[c][r];
    // Example: with room 1's air at 5 hours and other times of 0.8 and 0 hours, the minimum is
    // 0.8, so the suggested maximum step is 0.08 hours.
    s.MaxTimeStep = s.MaxTimeStep / 10;
}

}  // namespace dwello
