// Small ready-made states for the engine tests.
#pragma once

#include "engine/Derivation.h"
#include "engine/SimState.h"

namespace dwello::testing {

// A chemical with every input of every option filled, so that switching the
// options alone changes what the derivation reads.
inline void FillChemical(SimState& s, int partitionOpt, int kawOpt)
{
    s.SimChemName = "Test chemical";
    s.ChemMolarMass = 128.17;
    s.ChemMolarVol = 1.48e-4;
    s.ChemDataTemp = 25;
    s.ChemPartitionOpt = static_cast<std::uint8_t>(partitionOpt);
    s.ChemKawOpt = static_cast<std::uint8_t>(kawOpt);
    s.ChemLogKoa = 5.19;
    s.ChemLogKow = 3.36;
    s.ChemKaw = 0.0174;
    s.ChemHenry = 43.0;
    s.ChemWatSol = 31.0;
    s.ChemVapPress = 10.4;
    s.ChemMeltPt = 80.2;
    s.ChemHL_h = {NegligibleHalfLife, 17.0, 1000.0, NegligibleHalfLife, 5000.0};
}

// A house of `rooms` rooms (1 to 3) in which every room differs.
inline void FillHouse(SimState& s, int rooms)
{
    using namespace Compartment;
    s.SimHouseName = "Test house";
    s.RoomCount = static_cast<std::int16_t>(rooms);
    s.HasBathroom = true;
    s.RoomTemp = 21;
    s.MassTransCoef = {0, 5.0, 0.01, 0.02, 0.005};
    s.PhaseDensity[Air][Phase::Particulate] = 1500;
    s.PhaseDensity[SoftSurfaces][Phase::SoftFilm] = 900;
    s.PhaseDensity[HardSurfaces][Phase::HardFilm] = 2000;
    for (int r = 0; r < rooms; ++r) {
        const double k = 1 + 0.5 * r;
        s.CompArea[Air][r] = 6 * k;
        s.CompArea[SoftSurfaces][r] = 8 * k;
        s.CompArea[HardSurfaces][r] = 12 * k;
        s.CompArea[Wallboard][r] = 30 * k;
        s.RoomHeight[r] = 2.4 + 0.1 * r;
        s.QLLThick[SoftSurfaces][r] = 2e-5 * k;
        s.QLLThick[HardSurfaces][r] = 3e-6 * k;
        s.QLLThick[Wallboard][r] = 1e-4 * k;
        s.DustLoad[SoftSurfaces][r] = 0.5 * k;
        s.DustLoad[HardSurfaces][r] = 0.1 * k;
        s.AirExchRate[Air][AirCirculator][r] = s.AirExchRate[AirCirculator][Air][r] = 2.0 + r;
        s.AirExchRate[Air][Outdoor][r] = s.AirExchRate[Outdoor][Air][r] = 0.5 + 0.25 * r;
        s.PhaseVolFract[Air][Phase::Particulate][r] = 1e-11;
        s.BulkDensity[Wallboard][r] = 800;
    }
}

// The largest run the program allows: 3 rooms, 230 000 steps of 0.01 h, a
// source into every compartment, a pulse, a shower and outdoor air carrying
// the chemical, derived and ready to run. The engine benchmark times it.
inline constexpr int MaximalRooms = 3;
inline constexpr int MaximalPasses = 230000;
inline constexpr float MaximalStep = 0.01f;

inline SimState MaximalRun()
{
    using namespace Compartment;
    SimState s;
    FillChemical(s, PartitionOption::LogKoaAndKaw, KawOption::SolubilityVapourPressure);
    FillHouse(s, MaximalRooms);
    for (int r = 0; r < MaximalRooms; ++r) {
        for (int c = Air; c <= Wallboard; ++c) {
            s.EmisType[c][r] = EmissionType::Constant;
            s.EmisRate[c][r] = 1e-4 * (c + r);
            s.InitConc[c][r] = 1000.0 * (r + 1) * c;
        }
    }
    s.EmisType[SoftSurfaces][2] = EmissionType::Pulse;
    s.EmisStart[SoftSurfaces][2] = 10;
    s.EmisEnd[SoftSurfaces][2] = 500;
    s.OutdoorConc = 3;
    s.HasWaterUse = true;
    s.WaterUseTransferEff = 63;
    s.WaterUseStart = 7;
    s.WaterUseDuration = 12;
    s.WaterUseConc = 0.01f;
    s.WaterUseVolume = 60;
    s.TimeStep = MaximalStep;
    s.TotalTime = static_cast<float>(MaximalPasses * static_cast<double>(MaximalStep));
    CalcParameters(s);
    return s;
}

}  // namespace dwello::testing
