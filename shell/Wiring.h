// Fills the registry of StepDialogs.h with the windows of the chemical,
// house, condition, view and output modules, and gives their Help buttons
// the program's help viewers. The program calls it once, before the main
// window appears; it is the one place where the shell meets those modules.
#pragma once

namespace dwello {

void WireModules();

}  // namespace dwello
