// The cancel snapshots of the condition dialogs.
//
// The simulation-time dialog keeps the numbers of its two boxes when its OK
// has accepted them, and its Cancel writes them back:
//   State().TakeOriginals = true;     CancelSimTime();  // keep
//   State().RestoreOriginals = true;  CancelSimTime();  // write back
// A snapshot request wins over a restore request; each branch clears only its
// own flag, and a call with neither request changes nothing.
//
// The emission dialog keeps nothing: CancelEmis() does nothing, and a
// snapshot request left beside it is served by the next snapshot routine.
#pragma once

namespace dwello {

class frmSimTime;

struct SimTimeOriginals {
    double OrigTimeStep = 0;
    double OrigTotalTime = 0;
};

// The snapshot, living as long as the program.
const SimTimeOriginals& SimTimeSnapshot();

// Serves the pending request on the given dialog.
void CancelSimTime(frmSimTime& dialog);
// The same on the loaded simulation-time dialog; without one only the
// pointer is switched.
void CancelSimTime();

void CancelEmis();

}  // namespace dwello
