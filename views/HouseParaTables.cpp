/*
 * Fills the house-parameter grids from the run's state: room dimensions, the surface properties of
 * one room, and the shared transport, density and temperature values. Each loader shapes its grid,
 * which clears it, then sets widths and alignments, writes labels and numbers, and ends with
 * FitAllRows so columns widen to their final texts. LoadRoom and LoadRoomValues split one table
 * between them. LoadRoom must run first, because its Shape would wipe values written earlier.
 * LoadRoomValues can then be called again for another room without reshaping.
 */
#include "views/ParameterTables.h"

#include "engine/SimState.h"
#include "views/FlexGrid.h"
#include "views/TableText.h"

#include <QString>

#include <algorithm>

namespace dwello {

namespace {

using Align = FlexGrid::Align;
using namespace Compartment;

// Room columns to lay out: the state's count kept between 1 and MaxRooms, so a state with zero
// rooms still gets one room column.
int Rooms(const SimState& s)
{
    return std::clamp<int>(s.RoomCount, 1, MaxRooms);
}

}  // namespace

void LoadSpecific(FlexGrid& grid, const SimState& s)
{
    // Column 0 holds labels, columns 1 to rooms hold one room each, and the last column holds the
    // units; with 3 rooms the grid has 5 columns and the units sit in column 4.
    const int rooms = Rooms(s);
    const int unitCol = rooms + 1;
    grid.Shape(8, rooms + 2);
    grid.SetColWidthTwips(0, 2300);
    for (int c = 1; c <= rooms; ++c)
        grid.SetColWidthTwips(c, 1000);
    grid.SetColWidthTwips(unitCol, 600);
    grid.SetColAlignment(1, rooms, Align::Right);
    grid.SetColAlignment(unitCol, Align::Left);

    // Rows 1 to 6 take these labels; row 4, "Air Exchange", titles the two indented rows below it
    // and gets neither unit nor values, and row 7 stays empty.
    const char* const labels[] = {"Floor Area", "Ceiling Height", "Air Volume", "Air Exchange",
                                  "   Dwello <--> Air Circulator", "   Dwello <--> Outdoor"};
    for (int i = 0; i < 6; ++i)
        grid.SetText(1 + i, 0, QString::fromLatin1(labels[i]));
    grid.SetText(1, unitCol, QStringLiteral("m") + StateText(s.SuperscriptTwo));
    grid.SetText(2, unitCol, QStringLiteral("m"));
    grid.SetText(3, unitCol, QStringLiteral("m") + StateText(s.SuperscriptThree));
    grid.SetText(5, unitCol, QStringLiteral("1/h"));
    grid.SetText(6, unitCol, QStringLiteral("1/h"));
    for (int r = 0; r < rooms; ++r) {
        grid.SetText(0, r + 1, RoomHeading(r));
        grid.SetNumber(1, r + 1, s.CompArea[Air][r]);
        grid.SetNumber(2, r + 1, s.RoomHeight[r]);
        grid.SetNumber(3, r + 1, s.CompVolume[Air][r]);
        grid.SetNumber(5, r + 1, s.AirExchRate[Air][AirCirculator][r]);
        grid.SetNumber(6, r + 1, s.AirExchRate[Air][Outdoor][r]);
    }
    // The negative adjustments trim 200 twips from the fitted width and 10 from the fitted height.
    grid.FitAllRows(-200, -10);
}

void LoadRoom(FlexGrid& grid, const SimState& s)
{
    // Layout only: column 0 holds labels, columns 1 to 3 the soft surfaces, hard surfaces and
    // wallboard, and column 4 the units. Rows 0 and 1 carry two-line column headings, and cell
    // (0,0) is left for the room heading that LoadRoomValues writes.
    grid.Shape(8, 5);
    grid.SetColWidthsTwips({1500, 1000, 1000, 1000, 600});
    grid.SetColAlignment(1, 3, Align::Right);
    grid.SetColAlignment(4, Align::Left);
    grid.SetText(0, 1, QStringLiteral("Soft"));
    grid.SetText(0, 2, QStringLiteral("Hard"));
    grid.SetText(1, 1, QStringLiteral("Surfaces"));
    grid.SetText(1, 2, QStringLiteral("Surfaces"));
    grid.SetText(1, 3, QStringLiteral("Wallboard"));
    const char* const labels[] = {"QLL Area",  "QLL Thickness", "QLL Volume",
                                  "Dust Area", "Dust Loading",  "Dust Volume"};
    const QString sup2 = StateText(s.SuperscriptTwo);
    const QString sup3 = StateText(s.SuperscriptThree);
    const QString units[] = {QStringLiteral("m") + sup2, QStringLiteral("m"),
                             QStringLiteral("m") + sup3, QStringLiteral("m") + sup2,
                             QStringLiteral("g/m") + sup2, QStringLiteral("m") + sup3};
    for (int i = 0; i < 6; ++i) {
        grid.SetText(2 + i, 0, QString::fromLatin1(labels[i]));
        grid.SetText(2 + i, 4, units[i]);
    }
    grid.FitAllRows();
}

void LoadRoomValues(FlexGrid& grid, const SimState& s, int room)
{
    // The index is kept inside the state's room slots, not the current room count, so any index
    // from 0 to RoomSlots - 1 reads that slot.
    const int r = std::clamp(room, 0, RoomSlots - 1);
    grid.SetText(0, 0, RoomHeading(r));
    // Column col shows compartment surfaces[col - 1], so column 3 is the wallboard column that
    // gets "-" in dust rows 5 to 7.
    const int surfaces[] = {SoftSurfaces, HardSurfaces, Wallboard};
    for (int col = 1; col <= 3; ++col) {
        const int c = surfaces[col - 1];
        grid.SetNumber(2, col, s.CompArea[c][r]);
        grid.SetNumber(3, col, s.QLLThick[c][r]);
        grid.SetNumber(4, col, s.CompVolume[c][r]);
        if (c == Wallboard) {  // wallboard holds no dust
            for (int row = 5; row <= 7; ++row)
                grid.SetText(row, col, QStringLiteral("-"));
        } else {
            grid.SetNumber(5, col, s.DustArea[c][r]);
            grid.SetNumber(6, col, s.DustLoad[c][r]);
            grid.SetNumber(7, col, s.DustVolume[c][r]);
        }
    }
    grid.FitAllRows();
}

void LoadShared(FlexGrid& transport, FlexGrid& densities, FlexGrid& other, const SimState& s)
{
    const QString sup3 = StateText(s.SuperscriptThree);
    const int rooms = Rooms(s);

    // Column 0 holds labels, column 1 the mass transfer coefficients, columns 2 to rooms + 1 each
    // room's desorption constants, and the last column is a spacer. Columns 3 on get their widths
    // only with more than one room, so with one room the last column keeps the default width. With
    // 3 rooms there are 6 columns: 3 and 4 at 900 twips and 5 at 100.
    transport.Shape(6, rooms + 3);
    transport.SetColWidthsTwips({1500, 1500, 1000});
    if (rooms > 1) {
        for (int c = 3; c <= rooms + 1; ++c)
            transport.SetColWidthTwips(c, 900);
        transport.SetColWidthTwips(rooms + 2, 100);
    }
    transport.SetColAlignment(1, rooms + 1, Align::Right);
    transport.SetText(0, 1, QStringLiteral("m/h"));
    const char* const labels[] = {"Air boundary layer", "Soft Surfaces", "Hard Surfaces",
                                  "Wallboard"};
    // Each label and coefficient is written to row m for compartment m, with row 0 left as the
    // heading row.
    for (int m = Air; m <= Wallboard; ++m) {
        transport.SetText(m, 0, QString::fromLatin1(labels[m - Air]));
        transport.SetNumber(m, 1, s.MassTransCoef[m]);
    }
    for (int r = 0; r < rooms; ++r) {
        transport.SetText(0, 2 + r, RoomHeading(r));
        transport.SetText(1, 2 + r, QStringLiteral("-"));  // the air has no desorption
        for (int m = SoftSurfaces; m <= Wallboard; ++m)
            transport.SetNumber(m, 2 + r, s.DesorbRateConst[m][r]);
    }
    // The sixth row is mostly hidden.
    transport.FitAllRows(-50, -200);

    densities.Shape(6, 2);
    densities.SetColWidthsTwips({1500, 900});
    densities.SetColAlignment(1, Align::Right);
    densities.SetText(0, 0, QStringLiteral("Density"));
    densities.SetText(0, 1, QStringLiteral("kg/m") + sup3);
    densities.SetText(1, 0, QStringLiteral("Air"));
    densities.SetNumber(1, 1, s.PhaseDensity[Air][Phase::Gas]);
    densities.SetText(2, 0, QStringLiteral("   Particulate"));
    densities.SetNumber(2, 1, s.PhaseDensity[Air][Phase::Particulate]);
    densities.SetText(3, 0, QStringLiteral("Soft Surfaces"));
    densities.SetNumber(3, 1, s.PhaseDensity[SoftSurfaces][Phase::SoftFilm]);
    densities.SetText(4, 0, QStringLiteral("Hard Surfaces"));
    densities.SetNumber(4, 1, s.PhaseDensity[HardSurfaces][Phase::HardFilm]);
    densities.SetText(5, 0, QStringLiteral("Wallboard"));
    densities.SetNumber(5, 1, s.BulkDensity[Wallboard][0]);
    densities.FitAllRows();

    other.Shape(2, 5);
    other.SetColWidthsTwips({2500, 900, 600, 900, 600});
    other.SetColAlignment(1, Align::Right);
    other.SetText(0, 0, QStringLiteral("Room Temperature"));
    other.SetNumber(0, 1, s.RoomTemp);
    other.SetText(0, 2, StateText(s.DegreeSign) + QStringLiteral("C"));
    other.SetNumber(0, 3, s.RoomTemp_K);
    other.SetText(0, 4, QStringLiteral("K"));
    other.SetText(1, 0, QStringLiteral("Volume Fraction of Dust in Air"));
    other.SetNumber(1, 1, s.PhaseVolFract[Air][Phase::Particulate][0]);
    other.SetText(1, 2, QStringLiteral("m") + sup3 + QStringLiteral("/m") + sup3);
    other.FitAllRows();
}

}  // namespace dwello
