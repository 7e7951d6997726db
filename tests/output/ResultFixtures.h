// States of finished runs and hand-made temporary result files for the
// tests of the saved files. Every value is set here, none derived, so the
// expected files do not move when a formula of the engine changes.
#pragma once

#include "engine/NumberFormat.h"
#include "engine/SimState.h"
#include "engine/TimeLoop.h"
#include "engine/TempFileReader.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <cmath>
#include <functional>
#include <string>

namespace dwello::testing {

// The clock of every saved file in the tests: 5 March 2024, 14:07:33.
inline QDateTime FixedClock() { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 33)); }

// Program texts that start-up sets.
inline void FillProgramTexts(SimState& s)
{
    s.ProgTitle = "Dwello Model";
    s.VersionText = "Version 2.00";
    s.ReleaseText = "Released August 2014";
    s.CompartmentName = {"", "Air", "Soft Surfaces", "Hard Surfaces", "Wallboard", "", ""};
}

// Half-lives in hours, with their days and rate constants.
inline void SetHalfLives(SimState& s, const PerCompartment<double>& hours)
{
    s.ChemHL_h = hours;
    for (int c = 0; c < CompartmentCount; ++c) {
        s.ChemHL_d[c] = hours[c] / 24;
        s.ReactRateConst[c] = hours[c] == NegligibleHalfLife ? 0 : std::log(2.0) / hours[c];
    }
}

// Every house, Z, D and mass-balance value of `rooms` rooms, each room's
// values differing from the others'.
inline void FillHouseAndResults(SimState& s, int rooms)
{
    using namespace Compartment;
    s.RoomCount = static_cast<std::int16_t>(rooms);
    s.RoomTemp = 21;
    s.RoomTemp_K = 294.15;
    s.MassTransCoef = {0, 5.4, 0.01, 0.02, 0.005};
    s.PhaseDensity[Air][Phase::Gas] = 1.18517;
    s.PhaseDensity[Air][Phase::Particulate] = 1500;
    s.PhaseDensity[SoftSurfaces][Phase::SoftFilm] = 900;
    s.PhaseDensity[HardSurfaces][Phase::HardFilm] = 2000;
    s.PhaseZ[Air][Phase::Gas] = 4.03434e-4;
    s.PhaseZ[Air][Phase::Particulate] = 1.23456789e5;
    s.WaterZ = 0.0231;
    s.OctanolZ = 61.7;
    s.TotalInputs = 12.5;
    s.TotalOutputs = 12.4999999;
    s.HouseInitialMass = 0.5 * rooms;
    s.HouseMassEmitted = 12;
    s.HouseMassAdvectedIn = 0;
    s.HouseMassInSystem = 3.25;
    s.HouseMassDegraded = 1.5e-7;
    s.HouseMassAdvectedOut = 9.2499998;
    for (int r = 0; r < rooms; ++r) {
        const double k = r + 1;
        s.CompArea[Air][r] = 12.5 * k;
        s.CompArea[SoftSurfaces][r] = 20 * k;
        s.CompArea[HardSurfaces][r] = 30 * k;
        s.CompArea[Wallboard][r] = 45 * k;
        s.RoomHeight[r] = 2.4;
        s.CompVolume[Air][r] = 30 * k;
        s.CompVolume[SoftSurfaces][r] = 2e-4 * k;
        s.CompVolume[HardSurfaces][r] = NegligibleValue;
        s.CompVolume[Wallboard][r] = 4.5e-3 * k;
        s.AirExchRate[Air][AirCirculator][r] = 2 + r;
        s.AirExchRate[Air][Outdoor][r] = 0.5;
        s.QLLThick[SoftSurfaces][r] = 1e-5;
        s.QLLThick[HardSurfaces][r] = NegligibleValue;
        s.QLLThick[Wallboard][r] = 1e-4;
        s.DustArea[SoftSurfaces][r] = 10.1f * static_cast<float>(k);
        s.DustArea[HardSurfaces][r] = 0.3f;
        s.DustLoad[SoftSurfaces][r] = 0.5;
        s.DustLoad[HardSurfaces][r] = NegligibleValue;
        s.DustVolume[SoftSurfaces][r] = 6.66666666666667e-6 * k;
        s.DustVolume[HardSurfaces][r] = NegligibleValue;
        s.DesorbRateConst[SoftSurfaces][r] = 1000;
        s.DesorbRateConst[HardSurfaces][r] = 2e20;
        s.DesorbRateConst[Wallboard][r] = 50;
        s.BulkDensity[Wallboard][r] = 800;
        s.PhaseVolFract[Air][Phase::Particulate][r] = 1e-11;
        s.K_SS_Air[r] = 152870.5 * k;
        s.K_HS_Air[r] = 0.000123 * k;
        s.K_WB_Air[r] = 154881.66;
        s.BulkZ[Aerosol][r] = 1.23456789e5;
        s.BulkZ[Air][r] = 4.03434e-4;
        s.BulkZ[SoftSurfaces][r] = 61.67 * k;
        s.BulkZ[HardSurfaces][r] = 5e-8;
        s.BulkZ[Wallboard][r] = 62.48;
        s.CompVZ[Air][r] = 0.0121 * k;
        s.CompVZ[SoftSurfaces][r] = 0.012334 * k;
        s.CompVZ[HardSurfaces][r] = 5e-30;
        s.CompVZ[Wallboard][r] = 0.28116;
        s.RoomVZ[r] = 0.305594 + 0.024434 * r;
        s.DProcess[Air][AirCirculator][r] = 0.0242 * k;
        s.DProcess[Air][Outdoor][r] = 0.00605 * k;
        s.DAdvectTotal[r] = 0.03025 * k;
        for (int c = SoftSurfaces; c <= Wallboard; ++c) {
            const double d = 0.01 * c * k;
            s.DIntermedia[Air][c][r] = s.DIntermedia[c][Air][r] = d;
            s.EquivFlow[Air][c][r] = d / 4.03434e-4;
            s.EquivFlow[c][Air][r] = c == HardSurfaces ? NegligibleHalfLife : d / 61.67;
            s.HalfTime_h[Air][c][r] = 0.75 * c;
            s.HalfTime_d[Air][c][r] = 0.75 * c / 24;
            s.HalfTime_h[c][Air][r] = c == HardSurfaces ? NegligibleHalfLife : 12.0 * c;
            s.HalfTime_d[c][Air][r] = s.HalfTime_h[c][Air][r] / 24;
        }
        for (int c = Air; c <= Wallboard; ++c) {
            s.DReact[c][r] = c == Air ? 0 : 1e-3 * c;
            s.DTotal[c][r] = 0.05 * c;
            s.CharactTime[c][r] = 3.5 * c * k;
        }
        s.RoomInitialMass[r] = 0.5;
        s.RoomMassEmitted[r] = r == 0 ? 12 : 0;
        s.RoomMassAdvectedIn[r] = 0;
        s.RoomMassInSystem[r] = 3.25 / rooms;
        s.RoomMassDegraded[r] = 1.5e-7 / rooms;
        s.RoomMassAdvectedOut[r] = -0.125 * r;
    }
}

// One room, no comments, log Koa and Kaw entered, no water use. Log Kow and
// Kow hold an earlier chemical's values, which the option does not take.
inline SimState OneRoomRun()
{
    using namespace Compartment;
    SimState s;
    FillProgramTexts(s);
    s.SimName = "Kitchen test";
    s.SimChemName = "Toluene";
    s.SimHouseName = "Bungalow";
    s.ChemPartitionOpt = PartitionOption::LogKoaAndKaw;
    s.ChemKawOpt = KawOption::Kaw;
    s.ChemMolarMass = 92.14;
    s.ChemMolarVol = 1.068e-4;
    s.ChemDataTemp = 25;
    s.ChemDataTemp_K = 298.15;
    s.ChemLogKow = 9.99;  // an earlier chemical's
    s.ChemKow = 9.77e9;   // an earlier chemical's
    s.ChemLogKoa = 3.31;
    s.ChemKoa = 2041.73838;
    s.ChemKaw = 0.272;
    s.ChemKqa = 1210.75086;
    SetHalfLives(s, {NegligibleHalfLife, 17.5, 240, NegligibleHalfLife, 1000});
    FillHouseAndResults(s, 1);
    s.OutdoorConc = 0;
    s.InitConc[Air][0] = 1000;
    s.InitConc[SoftSurfaces][0] = 0;
    s.InitConc[HardSurfaces][0] = 2.5e6;
    s.InitConc[Wallboard][0] = 0;
    s.EmisType[Air][0] = EmissionType::Constant;
    s.EmisRate[Air][0] = 2;
    s.EmisStart[Air][0] = 0;
    s.EmisEnd[Air][0] = 24.5f;
    s.EmisType[SoftSurfaces][0] = EmissionType::NoEmission;
    s.EmisRate[SoftSurfaces][0] = 0;
    s.EmisType[HardSurfaces][0] = EmissionType::NoEmission;
    s.EmisRate[HardSurfaces][0] = 3;  // left from an earlier choice
    s.EmisType[Wallboard][0] = EmissionType::Pulse;
    s.EmisRate[Wallboard][0] = 0.125;
    s.EmisStart[Wallboard][0] = 1.5;
    s.EmisEnd[Wallboard][0] = 2.25;
    // Three steps: three interval records and four of every step (time zero
    // each time), so the copied files stay short.
    s.TotalTime = 24;
    s.TotalTime_d = 1;
    s.TimeStep = 8;
    s.StepCount = 3;
    s.HasWaterUse = false;
    return s;
}

// Three rooms with comments, a bathroom with a shower, log Kow entered with
// water solubility, vapour pressure and melting point; names that hold
// commas and quotes.
inline SimState ThreeRoomRun()
{
    using namespace Compartment;
    SimState s;
    FillProgramTexts(s);
    s.SimName = "Shower, \"hot\" case";
    s.SimComments = "Three rooms, bathroom first";
    s.SimChemName = "1,1,1-Trichloroethane";
    s.SimHouseName = "Semi-detached";
    s.ChemPartitionOpt = PartitionOption::LogKowAndKaw;
    s.ChemKawOpt = KawOption::SolubilityVapourPressure;
    s.ChemMolarMass = 133.4;
    s.ChemMolarVol = 1e-4;
    s.ChemDataTemp = -5.5;
    s.ChemDataTemp_K = 267.65;
    s.ChemWatSol = 1290;
    s.ChemWatSolMol = 9.67016491754123;
    s.ChemVapPress = 16500;
    s.ChemMeltPt = -30.4;
    s.ChemMeltPt_K = 242.75;
    s.ChemFugRatio = 1;
    s.ChemSubcooledVP = 16500;
    s.ChemHenry = 1706.27;
    s.ChemLogKow = -0.49;
    s.ChemKow = 0.323593656929628;
    s.ChemLogKoa = 0.0;
    s.ChemKoa = 1;
    s.ChemKaw = 0.766;
    s.ChemKqa = 0.593;
    SetHalfLives(s, {NegligibleHalfLife, 1.5e4, NegligibleHalfLife, NegligibleHalfLife, NegligibleHalfLife});
    FillHouseAndResults(s, 3);
    s.PureZ = 6.06060606060606e-4;
    s.HasBathroom = true;
    s.OutdoorConc = 5;
    for (int r = 0; r < 3; ++r)
        for (int c = Air; c <= Wallboard; ++c) {
            s.InitConc[c][r] = 10.0 * c + r;
            s.EmisType[c][r] = 1 + (c + r) % 3;
            s.EmisRate[c][r] = 0.5 * c;
            s.EmisStart[c][r] = s.EmisType[c][r] == EmissionType::Constant ? 0 : 1.25 * r;
            s.EmisEnd[c][r] = s.EmisType[c][r] == EmissionType::Constant ? 72.1 : 4.0 + r;
        }
    s.TotalTime = 72;
    s.TotalTime_d = 3;
    s.TimeStep = 24;
    s.StepCount = 3;
    s.HasWaterUse = true;
    s.WaterUseTransferEff = 63.5f;
    s.WaterUseStart = 7.25f;
    s.WaterUseDuration = 10;
    s.WaterUseConc = 0.3f;
    s.WaterUseConc_mol = 0.3f / 133.4f;
    s.WaterUseVolume = 80;
    s.WaterUseFlow = 480;
    s.WaterUseEmisRate = 0.09144;
    return s;
}

// The fields of a temporary file's rows: the time, `perRoom` per room,
// `houseWide` after them.
struct TempFileShape {
    const char* name;
    int perRoom;
    int houseWide;
};

inline constexpr TempFileShape TempFileShapes[] = {
    {"Results-Fugacity-All.csv", 4, 2},   {"Results-Fugacity-only100.csv", 4, 2},
    {"Results-ConcentrationG.csv", 4, 2}, {"Results-ConcentrationM.csv", 4, 2},
    {"Results-AmountG.csv", 12, 0},       {"Results-AmountM.csv", 12, 0},
    {"Results-AmountPerAreaG.csv", 3, 0}, {"Results-AmountPerAreaM.csv", 3, 0},
    {"Results-FluxAdvG.csv", 4, 0},       {"Results-FluxAdvM.csv", 4, 0},
    {"Results-FluxReactG.csv", 4, 0},     {"Results-FluxReactM.csv", 4, 0},
    {"Results-FluxInterG.csv", 6, 0},     {"Results-FluxInterM.csv", 6, 0},
    {"Results-EmisFluxG.csv", 4, 0},      {"Results-EmisFluxM.csv", 4, 0},
};

// Writes one temporary file the way the engine does: a title, column names,
// `rows` rows whose numbers carry their blanks, row k at time(k). Amount
// files hold "-" for sorbed and pure amounts unless `pureComputed`. Every
// value differs, so a field written in the wrong place shows.
inline void WriteTempFile(const QString& dir, const TempFileShape& shape, int rooms, int rows, bool pureComputed,
                          const std::function<float(int row)>& time = [](int row) { return 8.0f * row; })
{
    const int fields = 1 + shape.perRoom * rooms + shape.houseWide;
    const bool amounts = shape.perRoom == 12;
    std::string text = std::string("Title of ") + shape.name + "\r\nTime (h)";
    for (int f = 1; f < fields; ++f)
        text += ", Column " + std::to_string(f);
    text += "\r\n";
    for (int row = 0; row < rows; ++row) {
        text += FormatNumber(time(row));
        for (int f = 1; f < fields; ++f) {
            text += ",";
            if (amounts && !pureComputed && (f - 1) % 3 != 2) {
                text += "-";
                continue;
            }
            const double value = (f + 0.5) * std::pow(10.0, f % 9 - 4) * (row + 1) * (f % 5 == 0 ? -1 : 1);
            text += FormatNumber(row == 0 && f % 4 == 0 ? 0.0 : value);
        }
        text += "\r\n";
    }
    QFile file(dir + "/" + shape.name);
    file.open(QIODevice::WriteOnly);
    file.write(text.data(), static_cast<qint64>(text.size()));
}

// All sixteen files that the saves read, with the rows and times that a
// complete run of the state writes.
inline void WriteTempFiles(const QString& dir, const SimState& s)
{
    const RecordedRun run(s);
    const bool pureComputed = s.ChemKawOpt == KawOption::SolubilityVapourPressure;
    for (const TempFileShape& shape : TempFileShapes) {
        const TempFileId id = std::string(shape.name) == "Results-Fugacity-All.csv" ? TempFileId::FugacityAll
                                                                                      : TempFileId::FugacityOnly100;
        WriteTempFile(dir, shape, s.RoomCount, static_cast<int>(run.Rows(id)), pureComputed,
                      [&](int row) { return run.Time(id, row); });
    }
}

}  // namespace dwello::testing
