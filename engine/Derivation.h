// The derivation behind the " -->" step: derived chemical and house
// properties, fugacity capacities, D values, equivalent flows, the
// characteristic times and the suggested maximum time step.
#pragma once

#include "engine/SimState.h"

namespace dwello {

void CalcChemProps(SimState& s);
void CalcVolumes(SimState& s);
void CalcVolFractions(SimState& s);
void CalcZvalues(SimState& s);
void CalcDIntermedia(SimState& s);
void CalcDAdvect(SimState& s);
void CalcDReact(SimState& s);
void CalcDTotal(SimState& s);
void CalcEquivFlows(SimState& s);
// All of the above in order, then CharactTime and MaxTimeStep.
void CalcParameters(SimState& s);

}  // namespace dwello
