/*
 * Function-local statics give one SimState and one ShellState, each built on its first call.
 */
#include "shell/AppState.h"

namespace dwello {

SimState& State()
{
    static SimState state;
    return state;
}

ShellState& Shell()
{
    static ShellState shell;
    return shell;
}

}  // namespace dwello
