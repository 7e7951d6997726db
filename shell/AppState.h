// The program-wide state: the one simulation state and the shell's own
// variables (message table, answers and check flags). Both live as long as
// the program and are never freed.
#pragma once

#include "engine/SimState.h"
#include "shell/ShellState.h"

namespace dwello {

// The one simulation state of the program.
SimState& State();

// The shell's message table and its companion variables.
ShellState& Shell();

}  // namespace dwello
