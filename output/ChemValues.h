// Which chemical values the chosen options take or derive. A value that
// they neither take nor derive still holds whatever an earlier chemical left
// in the state, so the result files write "-" in its place.
#pragma once

#include "engine/SimState.h"
#include "output/CsvText.h"

#include <string>

namespace dwello {

// Log Kow and Kow: entered under the log Kow option only.
inline bool KowKnown(const SimState& s) { return s.ChemPartitionOpt == PartitionOption::LogKowAndKaw; }

// Water solubility, vapour pressure, melting point and what follows from
// them: entered under the third air-water option only.
inline bool SolubilityKnown(const SimState& s) { return s.ChemKawOpt == KawOption::SolubilityVapourPressure; }

inline std::string NumCellIf(bool known, double value) { return known ? NumCell(value) : std::string("-"); }

}  // namespace dwello
