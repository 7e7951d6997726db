// The cancel snapshot of the chemical dialog: what the dialog shows when it
// is opened is kept, and its Cancel writes it back.
//
//     State().TakeOriginals = true;     CancelChemProp(dialog);  // keep
//     State().RestoreOriginals = true;  CancelChemProp(dialog);  // restore
//
// A snapshot request wins over a restore request; each branch clears only
// its own flag, and a call with neither request changes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <QString>

namespace dwello {

class frmChemProp;

// The chemical part of the snapshot record. Numbers are the values the boxes'
// texts begin with (Val), so a restore writes them in their plain text form.
struct ChemOriginals {
    QString OrigChemName;
    double OrigMolMass = 0;
    double OrigMolVol = 0;
    double OrigDataTemp = 0;
    std::array<double, 7> OrigHL{};  // half-life boxes 0..4; 5 and 6 unused
    std::array<std::int16_t, 5> OrigHLNegligible{};
    double OrigLogKow = 0;
    double OrigWatSol = 0;
    double OrigVapPress = 0;
    double OrigMeltPt = 0;
    // Also kept, so that Cancel shows every entry the dialog showed: log Koa,
    // Kaw, Henry's law constant and the two option groups (-1: none chosen).
    double OrigLogKoa = 0;
    double OrigKaw = 0;
    double OrigHenry = 0;
    int OrigPartition = -1;
    int OrigKawOption = -1;
};

void CancelChemProp(frmChemProp& dialog);

// The snapshot the latest keeping call took (for inspection).
const ChemOriginals& ChemicalOriginals();

}  // namespace dwello
