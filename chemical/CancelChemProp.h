// The cancel snapshot of the chemical dialog: what the dialog shows when it
// is opened is kept, and its Cancel writes it back.
//
//     State().TakeOriginals = true;     CancelChemProp(dialog);  // keep
//     State().RestoreOriginals = true;  CancelChemProp(dialog);  // restore
//
// A snapshot request wins over a restore request; each branch clears only
// its own flag, and a call with neither request changes nothing.
#pragma once

#include "shell/TableEntry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <QString>

namespace dwello {

class frmChemProp;

// The chemical part of the snapshot record: every box's text exactly as it
// stood (an empty box stays empty, a typed text is not re-formatted), the
// "Negligible" ticks and the option choices.
struct ChemOriginals {
    QString OrigChemName;
    QString OrigMolMass;
    QString OrigMolVol;
    QString OrigDataTemp;
    std::array<QString, 7> OrigHL{};  // half-life boxes 0..4; 5 and 6 unused
    std::array<std::int16_t, 5> OrigHLNegligible{};
    QString OrigLogKow;
    QString OrigWatSol;
    QString OrigVapPress;
    QString OrigMeltPt;
    // Also kept, so that Cancel shows every entry the dialog showed: log Koa,
    // Kaw, Henry's law constant, the two option groups (-1: none chosen) and
    // the texts that unticking a "Negligible" box would bring back.
    QString OrigLogKoa;
    QString OrigKaw;
    QString OrigHenry;
    int OrigPartition = -1;
    int OrigKawOption = -1;
    std::array<QString, 5> OrigSavedHalfLifeText{};
    // The record the entries came from (none: from no record), so that after
    // Cancel a change or deletion acts on that record, also where another
    // record bears the same name.
    std::optional<RowId> OrigRow;
};

void CancelChemProp(frmChemProp& dialog);

// The snapshot the latest keeping call took (for inspection).
const ChemOriginals& ChemicalOriginals();

}  // namespace dwello
