// The input file for the companion PBPK model: the air fugacity of every
// room and the water fugacity at every time step of the run.
#pragma once

#include "engine/SimState.h"

#include <QString>

class QIODevice;

namespace dwello {

// Writes the file to `out` from the state and the all-steps fugacity file in
// `tempDir`. Throws TempFileError when that file fails the reader's rule
// (engine/TempFileReader.h), SaveError when `out` refuses the bytes.
void WritePbpkInput(const SimState& s, const QString& tempDir, QIODevice& out);

}  // namespace dwello
