/*
 * Fills the result grids from the run's state: overall and per-room mass balances, Z values and VZ
 * products, the D values of one room, and the equivalent flows between air and each surface of one
 * room. Each loader shapes its grids, which clears them, and marks heading rows and columns with
 * SetHeadings and SetSectionHeading so the current cell keeps to values. It then writes labels,
 * units and numbers and ends with FitAllRows. Per-room tables take a room index that ValidRoom
 * brings within the house.
 */
#include "views/ResultTables.h"

#include "engine/SimState.h"
#include "views/FlexGrid.h"
#include "views/TableText.h"

#include <QString>

#include <algorithm>

namespace dwello {

namespace {

using Align = FlexGrid::Align;
using namespace Compartment;

// Rooms the tables show: those of the house, never more than the tables hold.
int ShownRooms(const SimState& s)
{
    // Unlike the house-parameter tables, zero is allowed here: a state without rooms gets no room
    // columns.
    return std::clamp<int>(s.RoomCount, 0, MaxRooms);
}

int ValidRoom(const SimState& s, int room)
{
    // The upper limit is the room count kept between 1 and RoomSlots, minus one; with 3 rooms an
    // index of 5 becomes 2, and with 0 rooms any index becomes 0.
    return std::clamp(room, 0, std::clamp<int>(s.RoomCount, 1, RoomSlots) - 1);
}

}  // namespace

void LoadMassBalTables(FlexGrid& overall, FlexGrid& rooms, const SimState& s)
{
    overall.Shape(3, 3);
    overall.SetColWidthsTwips({1700, 800, 400});
    overall.SetColAlignment(1, 2, Align::Right);
    // Row 0 and column 0 are headings, so the current cell starts on the first value rather than
    // on the title.
    overall.SetHeadings(1, 1);
    overall.SetText(0, 0, QStringLiteral("Overall Mass Balance"));
    overall.SetText(1, 0, QStringLiteral("   Total Inputs"));
    overall.SetText(2, 0, QStringLiteral("   Total Outputs"));
    overall.SetNumber(1, 1, s.TotalInputs);
    overall.SetNumber(2, 1, s.TotalOutputs);
    overall.SetText(1, 2, QStringLiteral("g"));
    overall.SetText(2, 2, QStringLiteral("g"));
    overall.FitAllRows();

    const int count = ShownRooms(s);
    // The shape always has 6 columns: room columns 1 to count, then the house totals. With 2 rooms
    // the totals sit in column 3, and columns 4 and 5 stay empty at the default width.
    const int houseCol = count + 1;
    rooms.Shape(10, 6);
    rooms.SetColWidthTwips(0, 1450);
    for (int c = 1; c <= count; ++c)
        rooms.SetColWidthTwips(c, 800);
    rooms.SetColWidthTwips(houseCol, 1100);
    rooms.SetColAlignment(1, houseCol, Align::Right);
    rooms.SetHeadings(1, 1);
    // Rows 1 and 6 title the input and output sections, so the arrow keys pass over them; rows 0
    // and 5 carry no label.
    rooms.SetSectionHeading(1);  // "Inputs (g)"
    rooms.SetSectionHeading(6);  // "Outputs (g)"
    const char* const labels[] = {"",  "Inputs (g)",  "   Initial Mass",    "   Mass Emitted",
                                  "   Mass Advected", "", "Outputs (g)", "   Mass in System",
                                  "   Mass Degraded", "   Mass Advected"};
    for (int row = 0; row < 10; ++row)
        rooms.SetText(row, 0, QString::fromLatin1(labels[row]));
    for (int r = 0; r < count; ++r) {
        rooms.SetText(0, r + 1, RoomHeading(r));
        rooms.SetNumber(2, r + 1, s.RoomInitialMass[r]);
        rooms.SetNumber(3, r + 1, s.RoomMassEmitted[r]);
        rooms.SetNumber(4, r + 1, s.RoomMassAdvectedIn[r]);
        rooms.SetNumber(7, r + 1, s.RoomMassInSystem[r]);
        rooms.SetNumber(8, r + 1, s.RoomMassDegraded[r]);
        rooms.SetNumber(9, r + 1, s.RoomMassAdvectedOut[r]);
    }
    rooms.SetText(0, houseCol, QStringLiteral("House Totals"));
    rooms.SetNumber(2, houseCol, s.HouseInitialMass);
    rooms.SetNumber(3, houseCol, s.HouseMassEmitted);
    rooms.SetNumber(4, houseCol, s.HouseMassAdvectedIn);
    rooms.SetNumber(7, houseCol, s.HouseMassInSystem);
    rooms.SetNumber(8, houseCol, s.HouseMassDegraded);
    rooms.SetNumber(9, houseCol, s.HouseMassAdvectedOut);
    rooms.FitAllRows();
}

void LoadZvalueTables(FlexGrid& reference, FlexGrid& bulk, FlexGrid& vz, const SimState& s)
{
    // Shared title of the reference and bulk Z tables, with the state's superscript three in the
    // unit.
    const QString zTitle = QStringLiteral("Z Values (mol/m") + StateText(s.SuperscriptThree) +
                           QStringLiteral(".Pa)");

    reference.Shape(8, 2);
    reference.SetColWidthsTwips({1800, 800});
    reference.SetColAlignment(1, Align::Right);
    reference.SetHeadings(1, 1);
    reference.SetText(0, 0, zTitle);
    reference.SetText(1, 0, QStringLiteral("Air"));
    reference.SetText(2, 0, QStringLiteral("Aerosol (dust)"));
    reference.SetText(3, 0, QStringLiteral("Water"));
    reference.SetText(4, 0, QStringLiteral("Octanol"));
    reference.SetText(5, 0, QStringLiteral("Pure chemical"));
    reference.SetNumber(1, 1, s.PhaseZ[Air][Phase::Gas]);
    reference.SetNumber(2, 1, s.PhaseZ[Air][Phase::Particulate]);
    reference.SetNumber(3, 1, s.WaterZ);
    reference.SetNumber(4, 1, s.OctanolZ);
    // The pure-chemical Z is shown only under the solubility and vapour pressure air-water option;
    // any other option leaves "-" in its place.
    if (s.ChemKawOpt == KawOption::SolubilityVapourPressure)
        reference.SetNumber(5, 1, s.PureZ);
    else
        reference.SetText(5, 1, QStringLiteral("-"));
    reference.FitAllRows();

    const int count = ShownRooms(s);
    bulk.Shape(8, 4);
    bulk.SetColWidthsTwips({1800, 800, 800, 800});
    bulk.SetColAlignment(1, 3, Align::Right);
    // Two heading rows: the title in row 0 and the room headings in row 1. The five compartments
    // of bulkComps fill rows 2 to 6, and only columns 1 to 3 are shaped for rooms.
    bulk.SetHeadings(2, 1);
    bulk.SetText(0, 0, zTitle);
    const int bulkComps[] = {Air, Aerosol, SoftSurfaces, HardSurfaces, Wallboard};
    bulk.SetText(2, 0, StateText(s.CompartmentName[Air]));
    // The aerosol row takes a fixed label, not the compartment's name from the state.
    bulk.SetText(3, 0, QStringLiteral("Aerosol (dust)"));
    bulk.SetText(4, 0, StateText(s.CompartmentName[SoftSurfaces]));
    bulk.SetText(5, 0, StateText(s.CompartmentName[HardSurfaces]));
    bulk.SetText(6, 0, StateText(s.CompartmentName[Wallboard]));
    for (int r = 0; r < count; ++r) {
        bulk.SetText(1, r + 1, RoomHeading(r));
        for (int i = 0; i < 5; ++i)
            bulk.SetNumber(2 + i, r + 1, s.BulkZ[bulkComps[i]][r]);
    }
    bulk.FitAllRows();

    vz.Shape(8, 4);
    vz.SetColWidthsTwips({1800, 800, 800, 800});
    vz.SetColAlignment(1, 3, Align::Right);
    vz.SetHeadings(2, 1);
    vz.SetText(0, 0, QStringLiteral("VZ Products (mol/Pa)"));
    // Compartment m goes to row 1 + m, below the title and room-heading rows, and each room's
    // total goes to row 7.
    for (int m = Air; m <= Wallboard; ++m)
        vz.SetText(1 + m, 0, StateText(s.CompartmentName[m]));
    vz.SetText(7, 0, QStringLiteral("Total"));
    for (int r = 0; r < count; ++r) {
        vz.SetText(1, r + 1, RoomHeading(r));
        for (int m = Air; m <= Wallboard; ++m)
            vz.SetNumber(1 + m, r + 1, s.CompVZ[m][r]);
        vz.SetNumber(7, r + 1, s.RoomVZ[r]);
    }
    vz.FitAllRows();
}

void LoadDValueTables(FlexGrid& exchange, FlexGrid& loss, const SimState& s, int room)
{
    // Both tables show this one room's values; no room heading is written here.
    const int r = ValidRoom(s, room);
    const QString dUnit = QStringLiteral("mol/Pa.h");

    exchange.Shape(11, 2);
    exchange.SetColWidthsTwips({2300, 950});
    exchange.SetColAlignment(1, Align::Right);
    exchange.SetHeadings(1, 1);
    // Rows 0 and 6 each title a block and carry the D-value unit in column 1; rows 4, 5 and 10
    // stay empty.
    exchange.SetSectionHeading(6);  // "Intercompartment Exchange"
    exchange.SetText(0, 0, QStringLiteral("Advective Exchange"));
    exchange.SetText(1, 0, QStringLiteral("   Dwello Air <-> Air Circulator"));
    exchange.SetText(2, 0, QStringLiteral("   Dwello Air <-> Outdoor Air"));
    exchange.SetText(3, 0, QStringLiteral("   Total Advective Loss"));
    exchange.SetText(6, 0, QStringLiteral("Intercompartment Exchange"));
    exchange.SetText(7, 0, QStringLiteral("   Air <-> Soft Surfaces"));
    exchange.SetText(8, 0, QStringLiteral("   Air <-> Hard Surfaces"));
    exchange.SetText(9, 0, QStringLiteral("   Air <-> Wallboard"));
    exchange.SetText(0, 1, dUnit);
    exchange.SetNumber(1, 1, s.DProcess[Air][AirCirculator][r]);
    exchange.SetNumber(2, 1, s.DProcess[Air][Outdoor][r]);
    exchange.SetNumber(3, 1, s.DAdvectTotal[r]);
    exchange.SetText(6, 1, dUnit);
    exchange.SetNumber(7, 1, s.DIntermedia[Air][SoftSurfaces][r]);
    exchange.SetNumber(8, 1, s.DIntermedia[Air][HardSurfaces][r]);
    exchange.SetNumber(9, 1, s.DIntermedia[Air][Wallboard][r]);
    exchange.FitAllRows();

    loss.Shape(7, 4);
    loss.SetColWidthsTwips({1300, 1100, 1100, 1100});
    loss.SetColAlignment(1, 3, Align::Right);
    // Row 0 names each column and row 1 gives its unit, making two-line headings such as "Total
    // Charact." over "Time, hours"; compartment m fills row 1 + m.
    loss.SetHeadings(2, 1);
    const char* const names[] = {"Air", "Soft Surfaces", "Hard Surfaces", "Wallboard"};
    for (int m = Air; m <= Wallboard; ++m)
        loss.SetText(1 + m, 0, QString::fromLatin1(names[m - Air]));
    loss.SetText(0, 1, QStringLiteral("Reaction Loss"));
    loss.SetText(1, 1, dUnit);
    loss.SetText(0, 2, QStringLiteral("Total Loss"));
    loss.SetText(1, 2, dUnit);
    loss.SetText(0, 3, QStringLiteral("Total Charact."));
    loss.SetText(1, 3, QStringLiteral("Time, hours"));
    for (int m = Air; m <= Wallboard; ++m) {
        loss.SetNumber(1 + m, 1, s.DReact[m][r]);
        loss.SetNumber(1 + m, 2, s.DTotal[m][r]);
        loss.SetNumber(1 + m, 3, s.CharactTime[m][r]);
    }
    loss.FitAllRows();
}

void LoadEquivFlowTable(FlexGrid& grid, const SimState& s, int room)
{
    const int r = ValidRoom(s, room);
    // Only columns 1 to 4 receive values: half times in hours and in days, equivalent flows and D
    // values, each under a title row and a unit row.
    grid.Shape(8, 7);
    grid.SetColWidthsTwips({1500, 1000, 1000, 1000, 1000, 1000, 1000});
    grid.SetColAlignment(1, 6, Align::Right);
    grid.SetHeadings(2, 1);
    // Each entry names one direction of exchange between air and a surface, with the from and to
    // compartments that index the state's arrays.
    struct Direction {
        const char* label;
        int from, to;
    };
    const Direction directions[] = {
        {"Air-->Soft Surfaces", Air, SoftSurfaces}, {"Soft Surfaces-->Air", SoftSurfaces, Air},
        {"Air-->Hard Surfaces", Air, HardSurfaces}, {"Hard Surfaces-->Air", HardSurfaces, Air},
        {"Air-->Wallboard", Air, Wallboard},        {"Wallboard-->Air", Wallboard, Air},
    };
    for (int i = 0; i < 6; ++i)
        grid.SetText(2 + i, 0, QString::fromLatin1(directions[i].label));
    grid.SetText(0, 1, QStringLiteral("Half Times"));
    grid.SetText(1, 1, QStringLiteral("h"));
    grid.SetText(0, 2, QStringLiteral("Half Times"));
    grid.SetText(1, 2, QStringLiteral("d"));
    grid.SetText(0, 3, QStringLiteral("Equiv. Flows"));
    grid.SetText(1, 3, QStringLiteral("m") + StateText(s.SuperscriptThree) + QStringLiteral("/h"));
    grid.SetText(0, 4, QStringLiteral("D Values"));
    grid.SetText(1, 4, QStringLiteral("mol/Pa.h"));
    for (int i = 0; i < 6; ++i) {
        const auto& d = directions[i];
        grid.SetNumber(2 + i, 1, s.HalfTime_h[d.from][d.to][r]);
        grid.SetNumber(2 + i, 2, s.HalfTime_d[d.from][d.to][r]);
        grid.SetNumber(2 + i, 3, s.EquivFlow[d.from][d.to][r]);
        grid.SetNumber(2 + i, 4, s.DIntermedia[d.from][d.to][r]);
    }
    grid.FitAllRows();
}

}  // namespace dwello
