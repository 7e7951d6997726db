/*
 * Fills the FlexGrid tables that describe the chemical from the SimState: its physical properties,
 * its half-lives and degradation rates per compartment, and its partition coefficients with the
 * per-room surface-to-air values. Each loader shapes its grid first, which clears it, then sets
 * widths, alignments and cells, and ends with FitAllRows so the grid is sized to show every row.
 * The chemical's partition and Kaw options decide which property rows appear and which
 * coefficients show "-". KowKnown, HenryKnown and SolubilityKnown hold those rules in one place.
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

// A temperature as entered: as many digits as it needs (25, 298.15).
QString Plain(double value)
{
    // The 'g' format with 15 significant digits drops trailing zeros, so 25 prints as "25" and
    // 298.15 as "298.15".
    return QString::number(value, 'g', 15);
}

// A value, or "-" when the chemical's options neither take nor derive it.
void SetKnown(FlexGrid& grid, int row, int col, bool known, double value)
{
    // A cell for a value the options don't provide still gets text, so the column never has an
    // empty gap.
    if (known)
        grid.SetNumber(row, col, value);
    else
        grid.SetText(row, col, QStringLiteral("-"));
}

}  // namespace

bool KowKnown(const SimState& s)
{
    // Kow is only known under the log Kow and Kaw option; under any other partition option the Kow
    // rows show "-".
    return s.ChemPartitionOpt == PartitionOption::LogKowAndKaw;
}

bool HenryKnown(const SimState& s)
{
    // The Henry constant is known when it is entered directly or derived from solubility and
    // vapour pressure, so SolubilityKnown being true always makes this true as well.
    return s.ChemKawOpt == KawOption::HenryConstant ||
           s.ChemKawOpt == KawOption::SolubilityVapourPressure;
}

bool SolubilityKnown(const SimState& s)
{
    // Only this one Kaw option gives the water solubility, vapour pressure and melting-point rows.
    return s.ChemKawOpt == KawOption::SolubilityVapourPressure;
}

void LoadPartProps(FlexGrid& grid, const SimState& s)
{
    const QString sup3 = StateText(s.SuperscriptThree);
    const QString degreesC = QStringLiteral(" ") + StateText(s.DegreeSign) + QStringLiteral("C");
    // Nine rows always: three common rows, five solubility rows (3 to 7) and the Henry row.
    // Without the solubility rows, the Henry row moves up to row 3 and rows 4 to 8 stay empty, so
    // the grid's height does not change with the options.
    grid.Shape(9, 5);
    grid.SetColWidthsTwips({1800, 900, 900, 900, 700});
    grid.SetColAlignment(1, Align::Right);
    grid.SetColAlignment(3, Align::Right);

    grid.SetText(0, 0, QStringLiteral("Molar Mass"));
    grid.SetNumber(0, 1, s.ChemMolarMass);
    grid.SetText(0, 2, QStringLiteral(" g/mol"));
    grid.SetText(1, 0, QStringLiteral("Molar Volume"));
    // The molar volume is stored in m³/mol; times 1e6 gives cm³/mol, so 1e-4 m³/mol shows as 100
    // cm³/mol beside it.
    grid.SetNumber(1, 1, s.ChemMolarVol * 1e6);
    grid.SetText(1, 2, QStringLiteral("  cm") + sup3 + QStringLiteral("/mol"));
    grid.SetNumber(1, 3, s.ChemMolarVol);
    grid.SetText(1, 4, QStringLiteral("  m") + sup3 + QStringLiteral("/mol"));
    grid.SetText(2, 0, QStringLiteral("Data Temperature"));
    grid.SetText(2, 1, Plain(s.ChemDataTemp));
    grid.SetText(2, 2, degreesC);
    grid.SetText(2, 3, Plain(s.ChemDataTemp_K));
    grid.SetText(2, 4, QStringLiteral(" K"));

    // Under the log Koa option only the three rows above are shown.
    if (s.ChemPartitionOpt == PartitionOption::LogKowAndKaw) {
        // The Henry row comes straight after whatever rows came before it: row 3 when only the
        // common rows are shown, row 8 after the five solubility rows.
        int row = 3;
        if (s.ChemKawOpt == KawOption::SolubilityVapourPressure) {
            grid.SetText(3, 0, QStringLiteral("Water Solubility"));
            grid.SetNumber(3, 1, s.ChemWatSol);
            grid.SetText(3, 2, QStringLiteral(" g/m") + sup3);
            grid.SetNumber(3, 3, s.ChemWatSolMol);
            grid.SetText(3, 4, QStringLiteral(" mol/m") + sup3);
            grid.SetText(4, 0, QStringLiteral("Vapour Pressure"));
            grid.SetNumber(4, 1, s.ChemVapPress);
            grid.SetText(4, 2, QStringLiteral(" Pa"));
            grid.SetText(5, 0, QStringLiteral("    Melting Point"));
            grid.SetText(5, 1, Plain(s.ChemMeltPt));
            grid.SetText(5, 2, degreesC);
            grid.SetText(5, 3, Plain(s.ChemMeltPt_K));
            grid.SetText(5, 4, QStringLiteral(" K"));
            grid.SetText(6, 0, QStringLiteral("    Fugacity Ratio"));
            grid.SetNumber(6, 1, s.ChemFugRatio);
            grid.SetText(7, 0, QStringLiteral("    Sub-cooled Liquid VP"));
            grid.SetNumber(7, 1, s.ChemSubcooledVP);
            grid.SetText(7, 2, QStringLiteral(" Pa"));
            row = 8;
        }
        if (HenryKnown(s)) {
            grid.SetText(row, 0, QStringLiteral("Henry's Law Constant"));
            grid.SetNumber(row, 1, s.ChemHenry);
            grid.SetText(row, 2, QStringLiteral(" Pa.m") + sup3 + QStringLiteral("/mol"));
        }
    }
    grid.FitAllRows();
}

void LoadHalfLives(FlexGrid& grid, const SimState& s)
{
    // Three heading rows (0 to 2) carry the column titles and units, then five compartment rows (3
    // to 7).
    grid.Shape(8, 4);
    grid.SetColWidthsTwips({1250, 1200, 1200, 1200});
    grid.SetColAlignment(1, 3, Align::Right);
    grid.SetText(1, 1, QStringLiteral("Half-Life"));
    grid.SetText(2, 1, QStringLiteral("h"));
    grid.SetText(1, 2, QStringLiteral("Half-Life"));
    grid.SetText(2, 2, QStringLiteral("d"));
    grid.SetText(0, 3, QStringLiteral("Degradation"));
    grid.SetText(1, 3, QStringLiteral("Rate Constant"));
    grid.SetText(2, 3, QStringLiteral("1/h"));
    struct Row {
        const char* label;
        int compartment;
    };
    // Air first, ahead of its aerosol.
    const Row rows[] = {{"Air", Air},
                        {"   Aerosol (dust)", Aerosol},
                        {"Soft Surfaces", SoftSurfaces},
                        {"Hard Surfaces", HardSurfaces},
                        {"Wallboard", Wallboard}};
    // Each row carries its compartment index, so the display order comes from this table; the
    // arrays are read by that index, not in array order.
    for (int i = 0; i < 5; ++i) {
        const int row = 3 + i;
        const int c = rows[i].compartment;
        grid.SetText(row, 0, QString::fromLatin1(rows[i].label));
        grid.SetNumber(row, 1, s.ChemHL_h[c]);
        grid.SetNumber(row, 2, s.ChemHL_d[c]);
        grid.SetNumber(row, 3, s.ReactRateConst[c]);
    }
    grid.FitAllRows();
}

void LoadGrdPartCoef(FlexGrid& grid, const SimState& s)
{
    const QString sup3 = StateText(s.SuperscriptThree);
    // Row 0 holds the unit, rows 2 to 7 the six coefficients, row 9 the room headings and rows 10
    // to 12 the surface-to-air values. Rooms go in columns 2 onward of the five columns, and
    // SetText ignores any cell past the last column.
    grid.Shape(13, 5);
    grid.SetColWidthsTwips({1800, 900, 1100, 1100, 1100});
    grid.SetColAlignment(2, 4, Align::Right);
    grid.SetText(0, 1, QStringLiteral("m") + sup3 + QStringLiteral("/m") + sup3);

    struct Row {
        const char* name;
        const char* symbol;
        double value;
        bool known;
    };
    const bool kow = KowKnown(s);
    const Row rows[] = {
        {"Log Octanol-Water", "Log Kow", s.ChemLogKow, kow},
        {"Octanol-Water", "Kow", s.ChemKow, kow},
        {"Log Octanol-Air", "Log Koa", s.ChemLogKoa, true},
        {"Octanol-Air", "Koa", s.ChemKoa, true},
        {"Air-Water", "Kaw", s.ChemKaw, true},
        {"Aerosol(dust)-Air", "Kqa", s.ChemKqa, true},
    };
    for (int i = 0; i < 6; ++i) {
        grid.SetText(2 + i, 0, QString::fromLatin1(rows[i].name));
        grid.SetText(2 + i, 1, QString::fromLatin1(rows[i].symbol));
        // Log Kow and Kow show "-" unless KowKnown; the other four coefficients are always written
        // as numbers.
        SetKnown(grid, 2 + i, 2, rows[i].known, rows[i].value);
    }

    grid.SetText(10, 0, QStringLiteral("Soft surfaces-Air"));
    grid.SetText(11, 0, QStringLiteral("Hard surfaces-Air"));
    grid.SetText(12, 0, QStringLiteral("Wallboard-Air"));
    // The room count is kept between 0 and MaxRooms, so a bad count never indexes the per-room
    // arrays out of range.
    for (int r = 0; r < std::clamp<int>(s.RoomCount, 0, MaxRooms); ++r) {
        grid.SetText(9, 2 + r, RoomHeading(r));
        grid.SetNumber(10, 2 + r, s.K_SS_Air[r]);
        grid.SetNumber(11, 2 + r, s.K_HS_Air[r]);
        grid.SetNumber(12, 2 + r, s.K_WB_Air[r]);
    }
    grid.FitAllRows();
}

}  // namespace dwello
