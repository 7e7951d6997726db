// The per-step computations of a run: the state at time zero, the emission
// schedule of each step, the Runge-Kutta step with its derivative functions,
// amounts, concentrations, fluxes, running sums and the mass balance.
//
// Each routine reads and writes the shared state; RunSimulation (TimeLoop.h)
// calls them in a fixed order. Every loop runs over the rooms in use,
// 0 to RoomCount - 1, and the integrated compartments 1 to 4 (air, soft
// surfaces, hard surfaces, wallboard). Nothing here allocates.
#pragma once

#include "engine/SimState.h"

namespace dwello {

// ---- Time zero ----

// Fugacities, amounts, concentrations, the outdoor and air-circulator values
// of time zero from the initial concentrations; the running sums and the room
// and house balance values set to 0 (RoomMassEmitted is the time loop's).
void CalcInitialState(SimState& s);

// The ten exchange fluxes and the reaction losses of every room in use set
// to 0, so that the records of time zero show none.
void ClearFluxes(SimState& s);

// ---- Emission schedule ----

// The emissions of the step that starts at CurrentTime (rounded to five
// decimals): StepEmis_g and StepEmisRate of every source, the release from
// bath or shower water into room index 0's air (StepWaterEmis_g,
// StepWaterEmisRate, WaterFugacity) and the water-use values. A constant
// source gets EmisStart 0 and EmisEnd TotalTime + TimeStep written back. A
// source whose EmisType is neither Constant nor Pulse emits nothing.
//
// The emitted mass is not added to RoomMassEmitted here: the step scheduled
// at the last pass is never integrated, so AccumulateEmissions counts a
// step's mass only after RungeKuttaStep has integrated it.
void CalcEmissions(SimState& s);

// RoomMassEmitted += the mass that the schedule of the step just integrated
// released, sources and water alike.
void AccumulateEmissions(SimState& s);

// ---- Runge-Kutta step ----

// Rate of change of the air fugacity of room r (Pa/h) at the trial
// fugacities of its air, soft surfaces, hard surfaces and wallboard. Only
// room index 0's air receives the release from the water.
double DerivAir(const SimState& s, int r, double fA, double fS, double fH, double fW);

// Rate of change of the fugacity of surface j (2, 3 or 4) of room r (Pa/h)
// at the trial fugacity of the room's air and its own.
double DerivSurface(const SimState& s, int j, int r, double fA, double fj);

// Advances the fugacities of every room in use by one TimeStep with the
// classic fourth-order rule (emissions and ACFugacity held at their values
// for the step), then sets ReportedFugacity and the amounts in moles, capped
// at ChemVapPress under KawOption 3. Fugacity itself is never capped.
void RungeKuttaStep(SimState& s);

// ---- After each step ----

// Amounts in grams, concentrations, amounts per area, the air circulator's
// fugacity and concentrations, and the water concentrations.
void CalcAmounts(SimState& s);

// Exchange fluxes and reaction losses of every room, mol/h and g/h.
void CalcFluxes(SimState& s);

// Running sums of mass advected in, degraded and advected out: the fluxes at
// the end of the step times the step.
void AccumulateFluxes(SimState& s);

// The room and house mass balance, once, at the end of a complete run.
void CalcMassBal(SimState& s);

// ---- One pass ----

// The air circulator's fugacity from the rooms' air fugacities: the value at
// which what the rooms send into it equals what it returns to them
// (ACInflowSum, ACOutflowDSum, ACFugacity). CalcInitialState and CalcAmounts
// end with it, so a step always starts from the value balanced from the
// fugacities it starts from.
void BalanceAirCirculator(SimState& s);

// One pass of the time loop, the pass's CurrentTime already set:
// RungeKuttaStep under the schedule of the previous CalcEmissions, then
// AccumulateEmissions, CalcEmissions for the coming step, CalcAmounts,
// CalcFluxes and AccumulateFluxes.
void AdvancePass(SimState& s);

// True when every state value, amount, concentration, flux and running sum of
// the rooms in use is a finite number no larger than 1e280 in magnitude:
// beyond any physical value, yet far enough from the end of the double range
// that it stays finite as the files scale it. False once a run has blown up.
bool StateIsInRange(const SimState& s);

// What a run has seen so far, against which each pass's results are judged
// physically possible or not.
struct PhysicalBounds {
    double LargestFugacity = 0;  // Pa, of any compartment or outdoor air so far
    double InitialMass = 0;      // g, in the house at time zero
};

// The bounds of a run's time zero: the fugacities and the mass that
// CalcInitialState set.
PhysicalBounds StartPhysicalBounds(const SimState& s);

// Judges the pass just computed (after AccumulateFluxes) and takes its
// fugacities into the bounds. False when its results are impossible for any
// house (a step that keeps the loop bounded, StepKeepsRunBounded, may still
// be coarse enough to give them):
// - a fugacity below zero by more than NegativeFugacityTolerance times the
//   largest fugacity seen so far (round-off stays some 1e-15 of it);
// - more chemical in the house (sorbed and pure) than has ever entered it
//   (initial mass, emitted, advected in from outdoors) by more than
//   ExcessMassTolerance of that.
// Expects finite values (FugacitiesAreInRange).
bool ResultsArePhysical(const SimState& s, PhysicalBounds& seen);

inline constexpr double NegativeFugacityTolerance = 1e-9;

// What entered the house is counted exactly (the initial mass, the scheduled
// emissions, advection in from outdoor air of constant fugacity), so any
// chemical beyond it is the integration's own error, never a property of the
// house. A step that keeps the loop bounded can still make such an error: the
// air circulator's fugacity is held over each step at its value from the
// step's start, so while the rooms' air loses chemical to the surfaces within
// the step the circulator hands back more than the rooms sent it. The error
// grows with the step and with the circulator's rate; the suggested maximum
// time step keeps every exchange slow against the step, and the error with
// it. Since that maximum is advice, a step the user chose above it runs, and
// its moderate error is shown as computed, where the mass balance shows it
// too. The tolerance is thus no bound of the method but the line past which
// the amounts are too wrong to show: a house holding a quarter more than ever
// entered it is wrong in the size of its results, not in their last digits,
// and the run stops.
inline constexpr double ExcessMassTolerance = 0.25;

// The same test for the fugacities alone (the integrated and the reported
// ones, the air circulator's and the water's): what the every-step file
// shows and what every other value derives from. Cheap enough for every pass.
bool FugacitiesAreInRange(const SimState& s);

// True when the values that StateIsInRange checks are all finite numbers,
// however large: tells a run whose results are merely impossible from one
// whose numbers overflowed or became undefined.
bool StateIsFinite(const SimState& s);

}  // namespace dwello
