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
    SetRecordedLines(s, 100);
    s.SuperscriptThree = "\u00B3";
    s.SuperscriptTwo = "\u00B2";
    s.DegreeSign = "\u00B0";
    s.CompartmentName[Compartment::Air] = "Air";
    s.CompartmentName[Compartment::SoftSurfaces] = "Soft Surfaces";
    s.CompartmentName[Compartment::HardSurfaces] = "Hard Surfaces";
    s.CompartmentName[Compartment::Wallboard] = "Wallboard";
    return s;
}

// Every interval file a result window reads, for `rooms` rooms, 100 lines
// (the rows of the run of RunState). The amount files hold "-" for the
// sorbed and pure amounts unless the chemical came with a vapour pressure.
inline void WriteRunFiles(const TempFolder& dir, int rooms, int lines = 100,
                          int kawOpt = KawOption::SolubilityVapourPressure)
{
    struct File {
        const char* stem;
        int perRoom, tail;
    };
    const File files[] = {{"Concentration", 4, 2}, {"Amount", 12, 0},   {"AmountPerArea", 3, 0},
                          {"FluxAdv", 4, 0},       {"FluxReact", 4, 0}, {"FluxInter", 6, 0},
                          {"EmisFlux", 4, 0}};
    const bool dashes = kawOpt != KawOption::SolubilityVapourPressure;
    for (const File& f : files) {
        const int fields = 1 + f.perRoom * rooms + f.tail;
        const bool amounts = f.perRoom == 12;
        const auto text = [&](int, int field) {
            return amounts && dashes && field > 0 && field % 3 != 0 ? std::string("-") : std::string();
        };
        dir.WriteSeries(std::string("Results-") + f.stem + "G.csv", lines, fields, Base, text);
        dir.WriteSeries(std::string("Results-") + f.stem + "M.csv", lines, fields, MoleBase, text);
    }
    dir.WriteSeries("Results-Fugacity-only100.csv", lines, 1 + 4 * rooms + 2, Base);
}

}  // namespace dwello::testing
