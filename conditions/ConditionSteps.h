// The condition dialogs as steps of the main window: fills the Initial
// Concentration, Emissions and Simulation Time entries of the step registry
// (shell/StepDialogs.h). Called once by the program's wiring.
//
// Each dialog is built on its first showing (owned by the main window) and
// deleted by the step's Unload. What the main window does besides its step
// row happens here: the Emissions OK enables the progress bar and sets it to
// 0 whatever its check finds; a Cancel of the initial concentrations moves
// the focus to "Emissions" when the Simulation Time step is done, and a
// Cancel of the emissions moves it to "Simulation Time" when the Emissions
// step is done.
#pragma once

namespace dwello {

struct StepDialogRegistry;

void WireConditionSteps(StepDialogRegistry& registry);

}  // namespace dwello
