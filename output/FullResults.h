// The full results file: the report of one finished run, from the state and
// the rows of the run's temporary result files.
#pragma once

#include "engine/SimState.h"

#include <QDateTime>
#include <QString>

class QIODevice;

namespace dwello {

// Writes the whole report to `out`: head, chemical, house and condition
// parameters, fate and transport results. `tempDir` is the folder of the
// temporary result files; `now` gives the date and time in the head.
// Throws TempFileError when a temporary file fails the reader's rule
// (engine/TempFileReader.h), SaveError when `out` refuses the bytes.
void WriteFullResults(const SimState& s, const QString& tempDir, QIODevice& out, const QDateTime& now);

}  // namespace dwello
