/*
 * Fills the grids that show the run's conditions from the SimState: the starting concentrations
 * per room, the run's length and time step, the emission sources, and the bathroom's water use or
 * a line saying there is none. Each loader except LoadEmissionRows shapes its grid first, which
 * clears it, and ends with FitAllRows to size the grid to every row. LoadEmissionRows never shapes
 * the grid: it writes one room's sources into the frame that LoadEmissions built, so LoadEmissions
 * must run on that grid first.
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

}  // namespace

void LoadInitialConc(FlexGrid& grid, const SimState& s)
{
    // The room count is kept between 1 and MaxRooms, so at least one room column and its unit
    // column exist even when RoomCount is 0. The count also sets where the unit column falls: with
    // 3 rooms the rooms take columns 1 to 3 and the unit takes column 4.
    const int rooms = std::clamp<int>(s.RoomCount, 1, MaxRooms);
    const QString unit = QStringLiteral("ng/m") + StateText(s.SuperscriptThree);
    grid.Shape(8, 7);
    grid.SetColWidthsTwips({1500, 1000, 1000, 1000, 1000, 800, 800});
    // Only the room columns are right-aligned; the unit column after them keeps the general
    // alignment, so its text, which is not a number, sits on the left.
    grid.SetColAlignment(1, rooms, Align::Right);

    grid.SetText(0, 0, QStringLiteral("Outside Air"));
    grid.SetNumber(0, 1, s.OutdoorConc);
    // The outdoor unit always stands in column 2, its trailing blanks keeping
    // it clear of the cell's right edge when that column is a room's.
    grid.SetText(0, 2, unit + QStringLiteral("     "));
    const char* const labels[] = {"Air", "Soft Surfaces", "Hard Surfaces", "Wallboard"};
    for (int m = Air; m <= Wallboard; ++m) {
        grid.SetText(m + 2, 0, QString::fromLatin1(labels[m - Air]));
        // Each compartment's unit goes in the column just after the last room, which moves with
        // the room count inside the fixed seven columns.
        grid.SetText(m + 2, rooms + 1, QStringLiteral(" ") + unit);
    }
    for (int r = 0; r < rooms; ++r) {
        grid.SetText(2, r + 1, RoomHeading(r));
        for (int m = Air; m <= Wallboard; ++m)
            grid.SetNumber(m + 2, r + 1, s.InitConc[m][r]);
    }
    grid.FitAllRows();
}

void LoadSimTime(FlexGrid& grid, const SimState& s)
{
    grid.Shape(3, 5);
    grid.SetColWidthsTwips({2000, 1000, 700, 1000, 700});
    grid.SetColAlignment(1, Align::Right);
    grid.SetColAlignment(3, Align::Right);
    grid.SetText(0, 0, QStringLiteral("Total Simulation Time"));
    // Both lengths are read from the state as stored, days and hours side by side; nothing here
    // converts one into the other.
    grid.SetNumber(0, 1, s.TotalTime_d);
    grid.SetText(0, 2, QStringLiteral("days"));
    grid.SetNumber(0, 3, s.TotalTime);
    grid.SetText(0, 4, QStringLiteral("hours"));
    grid.SetText(2, 0, QStringLiteral("Time Step"));
    grid.SetNumber(2, 1, s.TimeStep);
    grid.SetText(2, 2, QStringLiteral("hours"));
    grid.FitAllRows();
}

// The emission table's empty last column, mostly cut off.
constexpr int EmisLastColTwips = 600;
// FitAllRows is given the difference between these two, 45 - 600 = -555 twips, which narrows the
// widget so that only 45 twips of the 600-twip last column stay visible.
constexpr int EmisLastColShownTwips = 45;

void LoadEmissions(FlexGrid& grid, const SimState& s)
{
    grid.Shape(8, 6);
    grid.SetColWidthsTwips({1500, 1000, 1000, 900, 900, EmisLastColTwips});
    grid.SetColAlignment(1, Align::Centre);
    grid.SetColAlignment(2, 5, Align::Right);
    const char* const headings[3][4] = {{"Emission", "Emission", "Start", "End"},
                                        {"type", "rate", "time", "time"},
                                        {"", "g/h", "h", "h"}};
    for (int row = 0; row < 3; ++row)
        for (int col = 1; col <= 4; ++col)
            grid.SetText(row, col, QString::fromLatin1(headings[row][col - 1]));
    for (int m = Air; m <= Wallboard; ++m)
        grid.SetText(m + 2, 0, StateText(s.CompartmentName[m]));
    // The same negative width adjustment as LoadEmissionRows, so the grid keeps one width
    // whichever of the two loads it last.
    grid.FitAllRows(EmisLastColShownTwips - EmisLastColTwips);
}

void LoadEmissionRows(FlexGrid& grid, const SimState& s, int room)
{
    // The room is kept inside the arrays' slots, so an out-of-range room shows the nearest slot
    // instead of reading past the arrays.
    const int r = std::clamp(room, 0, RoomSlots - 1);
    grid.SetText(0, 0, RoomHeading(r));
    for (int m = Air; m <= Wallboard; ++m) {
        const int row = m + 2;
        const double type = s.EmisType[m][r];
        // The four value cells are blanked first, so a room with fewer or different sources never
        // shows text left over from the room shown before it.
        for (int col = 1; col <= 4; ++col)
            grid.SetText(row, col, QString());
        // The stored type is a double and is matched exactly against the three emission types; any
        // other value leaves the row blank.
        if (type == EmissionType::NoEmission) {
            grid.SetText(row, 1, QStringLiteral("Zero"));
            grid.SetText(row, 3, QStringLiteral("-"));
            grid.SetText(row, 4, QStringLiteral("-"));
        } else if (type == EmissionType::Constant) {
            // A constant source runs from the start to the end of the run.
            grid.SetText(row, 1, QStringLiteral("Constant"));
            grid.SetNumber(row, 3, s.EmisStart[m][r]);
            // The end time of a constant source is the run's total time, not a stored end time.
            grid.SetNumber(row, 4, s.TotalTime);
        } else if (type == EmissionType::Pulse) {
            grid.SetText(row, 1, QStringLiteral("Pulse"));
            grid.SetNumber(row, 3, s.EmisStart[m][r]);
            grid.SetNumber(row, 4, s.EmisEnd[m][r]);
        } else {
            continue;  // a source the emission dialog never set
        }
        grid.SetNumber(row, 2, s.EmisRate[m][r]);
    }
    grid.FitAllRows(EmisLastColShownTwips - EmisLastColTwips);
}

void LoadBathroom(FlexGrid& grid, const SimState& s)
{
    grid.Shape(8, 5);
    grid.SetColWidthsTwips({2200, 1000, 800, 1000, 700});
    grid.SetColAlignment(1, Align::Right);
    grid.SetColAlignment(3, Align::Right);
    grid.SetText(0, 0, QStringLiteral("Type of water use"));
    grid.SetText(0, 1, s.HasWaterUse ? QStringLiteral("shower or bath") : QStringLiteral("none"));
    struct Row {
        const char* label;
        double value;
        const char* unit;
    };
    const Row rows[] = {
        {"Transfer Efficiency", s.WaterUseTransferEff, "%"},
        {"Start time", s.WaterUseStart, "h"},
        {"Duration", s.WaterUseDuration, "minutes"},
        {"Concentration in water", s.WaterUseConc, "mg/L"},
        {"Total volume of water", s.WaterUseVolume, "L"},
        {"Water flow rate", s.WaterUseFlow, "L/h"},
        {"Chemical transfer rate", s.WaterUseEmisRate, "g/h"},
    };
    // Entry i goes on row 1 + i, below the water-use row 0; "Concentration in water" is entry 3
    // and so lands on row 4, the row that gets its molar form below.
    for (int i = 0; i < 7; ++i) {
        grid.SetText(1 + i, 0, QString::fromLatin1(rows[i].label));
        grid.SetNumber(1 + i, 1, rows[i].value);
        grid.SetText(1 + i, 2, QString::fromLatin1(rows[i].unit));
    }
    grid.SetNumber(4, 3, s.WaterUseConc_mol);
    grid.SetText(4, 4, QStringLiteral("mol/m") + StateText(s.SuperscriptThree));
    grid.FitAllRows();
}

void LoadNoBath(FlexGrid& grid)
{
    // A single cell wide enough for the sentence, sized like every other table by FitAllRows.
    grid.Shape(1, 1);
    grid.SetColWidthTwips(0, 2500);
    grid.SetText(0, 0, QStringLiteral("No bathroom was defined."));
    grid.FitAllRows();
}

}  // namespace dwello
