// The tables of the three parameter windows, filled from the state after a
// run: chemical parameters, house parameters and conditions. Each function
// rebuilds its grid completely (FlexGrid::Shape, widths, alignments, cells,
// size); every number goes through FormatForDisplay except the temperatures
// of the chemical table, which show as entered (25 and 298.15).
#pragma once

namespace dwello {

struct SimState;
class FlexGrid;

// ---- Which chemical values the run's options take or derive ----
// A value the chosen options neither take nor derive still holds what an
// earlier chemical left in the state; the tables show "-" in its place.

// Log Kow and Kow: entered only under the log Kow partition option.
bool KowKnown(const SimState& s);
// Henry's law constant: entered under the Henry option, derived from
// solubility and vapour pressure under the third air-water option.
bool HenryKnown(const SimState& s);
// Water solubility, vapour pressure, melting point and what follows from
// them (mol/m3 solubility, kelvin melting point, fugacity ratio, sub-cooled
// vapour pressure): only under the third air-water option.
bool SolubilityKnown(const SimState& s);

// ---- Chemical parameters ----
// "Partitioning Properties": molar mass, molar volume and data temperature;
// under the log Kow option also solubility, vapour pressure, melting point,
// fugacity ratio, sub-cooled vapour pressure and Henry's law constant as the
// air-water option provides them.
void LoadPartProps(FlexGrid& grid, const SimState& s);
// "Half-lives": half-lives in hours and days, degradation rate constants.
void LoadHalfLives(FlexGrid& grid, const SimState& s);
// "Partition Coefficients": Kow, Koa, Kaw, Kqa and the surface-air
// coefficients of every room.
void LoadGrdPartCoef(FlexGrid& grid, const SimState& s);

// ---- House parameters ----
// "Room Dimensions": floor area, height, volume, air exchange of every room.
void LoadSpecific(FlexGrid& grid, const SimState& s);
// "Surface Properties": layout, headings and units; LoadRoomValues writes
// the values of one room index (0 to 3) and its heading.
void LoadRoom(FlexGrid& grid, const SimState& s);
void LoadRoomValues(FlexGrid& grid, const SimState& s, int room);
// "Shared Properties": mass transfer and desorption rate constants,
// densities, room temperature and the dust fraction of air.
void LoadShared(FlexGrid& transport, FlexGrid& densities, FlexGrid& other, const SimState& s);

// ---- Conditions ----
void LoadInitialConc(FlexGrid& grid, const SimState& s);
void LoadSimTime(FlexGrid& grid, const SimState& s);
// The emission table's headings and row labels; LoadEmissionRows writes the
// sources of one room index and the room heading.
void LoadEmissions(FlexGrid& grid, const SimState& s);
void LoadEmissionRows(FlexGrid& grid, const SimState& s, int room);
// The water use of room 1 (a bathroom), or the one-cell note without one.
void LoadBathroom(FlexGrid& grid, const SimState& s);
void LoadNoBath(FlexGrid& grid);

}  // namespace dwello
