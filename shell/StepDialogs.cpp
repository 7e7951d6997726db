/*
 * Keeps the program's one registry of step windows. It is built on its first use, with the shell's
 * own SimID entry already filled.
 */
#include "shell/StepDialogs.h"

#include "shell/AppState.h"
#include "shell/frmSimID.h"

#include <QPointer>

namespace dwello {

namespace {

QPointer<frmSimID>& SimIdDialog()
{
    static QPointer<frmSimID> dialog;
    return dialog;
}

StepDialog ShellSimID()
{
    StepDialog step;
    step.Show = [](QWidget* owner, const StepAccepted& accepted) {
        // The QPointer turns null once the dialog is deleted, by Unload or along with its owner,
        // so the next showing makes a new dialog. accepted is replaced at every showing.
        QPointer<frmSimID>& dialog = SimIdDialog();
        if (!dialog)
            dialog = new frmSimID(State(), owner);
        dialog->onAccepted = accepted;
        dialog->exec();
    };
    step.Unload = [] { delete SimIdDialog().data(); };
    return step;
}

}  // namespace

StepDialogRegistry& StepDialogs()
{
    static StepDialogRegistry registry = [] {
        StepDialogRegistry r;
        r.SimID = ShellSimID();
        return r;
    }();
    return registry;
}

void ResetStepDialogs()
{
    StepDialogs() = StepDialogRegistry{};
    StepDialogs().SimID = ShellSimID();
}

}  // namespace dwello
