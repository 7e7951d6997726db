// The house dialog as the House Properties step of the main window: fills
// the HouseProp entry of the step registry (shell/StepDialogs.h). Called once
// by the program's wiring.
//
// The dialog is built on its first showing (owned by the main window), kept
// while hidden, and deleted by the step's Unload. Its Snapshot keeps what the
// dialog shows for its Cancel (the main window sets TakeOriginals first).
#pragma once

namespace dwello {

struct StepDialogRegistry;

void WireHouseStep(StepDialogRegistry& registry);

}  // namespace dwello
