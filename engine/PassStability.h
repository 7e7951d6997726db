// Whether a time step keeps a run bounded, decided before its first pass.
//
// With every source off (no emission, no release from water, clean outdoor
// air) one pass of the time loop is a linear map of the integrated
// fugacities of the rooms in use: the Runge-Kutta step is linear in them, and
// the one other value a step holds, the air circulator's fugacity, is
// balanced from the fugacities the step starts from. Nothing else carries
// over from pass to pass: the water's fugacity and every emission are set by
// the schedule alone. The map's coefficients depend on the house, the
// chemical and the step only, so every pass of a run applies the same map,
// and the sources add to each pass an input that does not depend on the
// state. A spectral radius above 1 therefore makes some combination of
// fugacities grow by that factor in every pass, whatever the sources; at
// most 1, nothing grows by itself. (A closed house that loses nothing keeps
// its chemical: radius exactly 1.)
#pragma once

#include "engine/SimState.h"

namespace dwello {

struct PassGrowth {
    // False when the map holds a value that is no finite number (a derived
    // parameter of 0 that divides) or its eigenvalues could not be found:
    // then nothing is known, and the run's own checks must judge it.
    bool Known = false;
    double Radius = 0;    // spectral radius of the map
    double Rounding = 0;  // how far the radius may be off from rounding alone
};

// Builds the map by putting each fugacity in turn, alone, through one pass of
// the time loop (AdvancePass, the code every pass of a run goes through) on a
// copy of the state with every source off, and takes its spectral radius.
// Requires CalcParameters for the current inputs and TimeStep set; s is not
// changed.
PassGrowth MeasurePassGrowth(const SimState& s);

// Where the combination of fugacities that grows fastest from pass to pass
// (the eigenvector of the map's largest eigenvalue) sits: the integrated
// compartment, of the rooms in use, whose fugacity it moves most. A mode
// that no step within a run's reach can hold belongs to one compartment
// whose own exchange is far faster than the rest of the house: the mode
// moves that compartment's fugacity and hardly any other. Known is false
// when the map holds a value that is no finite number or its eigenvectors
// could not be found. Requires what MeasurePassGrowth requires.
struct GrowingCell {
    bool Known = false;
    int Compartment = 0;  // Compartment::Air to Compartment::Wallboard
    int Room = 0;
};
GrowingCell FindGrowingCell(const SimState& s);

// False when the spectral radius is above 1 by more than rounding: a run at
// this step would grow without bound. True also when nothing is known.
bool StepKeepsRunBounded(const SimState& s);

}  // namespace dwello
