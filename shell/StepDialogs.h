// Where the main window finds the window of each step. The shell does not
// know the chemical, house, condition, view and output modules; the program
// fills this registry once at start-up (shell/Wiring.cpp), before the main
// window is shown. An empty entry makes its button show nothing.
//
// Opening a window:
//     StepDialogs().ChemProp.Show = [](QWidget* owner, const StepAccepted& accepted) {
//         ... create the dialog on first use (parent `owner`), hook `accepted`
//         ... to its OK (called once the entries are in the state), exec() it
//     };
// The main window passes an `accepted` that makes the step's row of the
// workflow: the next button on, the step's mark shown, the focus moved on.
// For an output window `accepted` moves the focus to the next output button.
//
// Lifetime: an input dialog lives from its first showing until its Unload
// (New Simulation, or an earlier step opened again); OK and Cancel only hide
// it, so its entries stay. Snapshot keeps what the dialog shows, so that its
// Cancel can put it back; the main window calls it before it shows a step
// that is already done.
#pragma once

#include <functional>

class QWidget;

namespace dwello {

using StepAccepted = std::function<void()>;
using OpenStepWindow = std::function<void(QWidget* owner, const StepAccepted& accepted)>;

struct StepDialog {
    OpenStepWindow Show;             // shows the window modally; empty: nothing shown
    std::function<void()> Snapshot;  // keeps the entries for Cancel; may be empty
    std::function<void()> Unload;    // forgets the window; may be empty
};

struct StepDialogRegistry {
    // Input steps, in workflow order. SimID is the shell's own and filled by
    // default.
    StepDialog SimID, ChemProp, HouseProp, InitConc, Emis, SimTime;
    // Output windows: each is loaded anew at every showing.
    OpenStepWindow ChemPara, HousePara, Conditions, ResultsF, ResultsT, Diagram, Charts,
        SaveFile;
};

// The program's one registry.
StepDialogRegistry& StepDialogs();

// Empties every entry but SimID, which goes back to the shell's own dialog
// (a fresh registry, for tests).
void ResetStepDialogs();

}  // namespace dwello
