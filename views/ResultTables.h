// The result tables filled from the state alone: the mass balance and the Z
// values of "Results - Fate", the D values and equivalent flows of
// "Results - Transport". Each call rebuilds its grids completely; every
// number goes through FormatForDisplay.
#pragma once

namespace dwello {

struct SimState;
class FlexGrid;

// `overall`: total inputs and outputs of the house; `rooms`: the six terms of
// every room side by side, then the house totals.
void LoadMassBalTables(FlexGrid& overall, FlexGrid& rooms, const SimState& s);

// `reference`: Z values of air, aerosol, water, octanol and the pure chemical
// ("-" unless the chemical came with solubility and vapour pressure);
// `bulk`: the compartments' bulk Z values per room; `vz`: VZ products per room.
void LoadZvalueTables(FlexGrid& reference, FlexGrid& bulk, FlexGrid& vz, const SimState& s);

// `exchange`: advective and intercompartment D values; `loss`: reaction and
// total loss D values and characteristic times; both for room index `room`.
void LoadDValueTables(FlexGrid& exchange, FlexGrid& loss, const SimState& s, int room);

// Half-times, equivalent flows and D values of the air-surface exchanges of
// room index `room`.
void LoadEquivFlowTable(FlexGrid& grid, const SimState& s, int room);

}  // namespace dwello
