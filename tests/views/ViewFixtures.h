// A state as a complete run leaves it, and its temporary result files, for the
// window tests.
#pragma once

#include "engine/SimState.h"

#include "TempFiles.h"

namespace dwello::testing {

// The G files of the interval series hold values from Base, the M files
// from MoleBase, so a cell tells which file it came from.
inline constexpr int MoleBase = 50000;

inline SimState RunState(int rooms, int kawOpt = KawOption::SolubilityVapourPressure)
{
    SimState s;
    s.SimChemName = "Test chemical";
    s.SimHouseName = "Test house";
    s.RoomCount = static_cast<std::int16_t>(rooms);
    s.ChemPartitionOpt = PartitionOption::LogKowAndKaw;
    s.ChemKawOpt = static_cast<std::uint8_t>(kawOpt);
    s.PrintCount = 100;
    s.TotalTime = 24;
    s.TimeStep = 0.1f;
    s.SuperscriptThree = "\u00B3";
    s.SuperscriptTwo = "\u00B2";
    s.DegreeSign = "\u00B0";
    s.CompartmentName[Compartment::Air] = "Air";
    s.CompartmentName[Compartment::SoftSurfaces] = "Soft Surfaces";
    s.CompartmentName[Compartment::HardSurfaces] = "Hard Surfaces";
    s.CompartmentName[Compartment::Wallboard] = "Wallboard";
    return s;
}

// Every interval file a result window reads, for `rooms` rooms, 100 lines.
inline void WriteRunFiles(const TempFolder& dir, int rooms, int lines = 100)
{
    struct File {
        const char* stem;
        int perRoom, tail;
    };
    const File files[] = {{"Concentration", 4, 2}, {"Amount", 12, 0},   {"AmountPerArea", 3, 0},
                          {"FluxAdv", 4, 0},       {"FluxReact", 4, 0}, {"FluxInter", 6, 0},
                          {"EmisFlux", 4, 0}};
    for (const File& f : files) {
        const int fields = 1 + f.perRoom * rooms + f.tail;
        dir.WriteSeries(std::string("Results-") + f.stem + "G.csv", lines, fields, Base);
        dir.WriteSeries(std::string("Results-") + f.stem + "M.csv", lines, fields, MoleBase);
    }
    dir.WriteSeries("Results-Fugacity-only100.csv", lines, 1 + 4 * rooms + 2, Base);
}

}  // namespace dwello::testing
