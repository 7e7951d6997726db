/*
 * Fills the step registry's Initial Concentration, Emissions and Simulation Time entries with
 * Show, Snapshot and Unload callbacks. Each dialog is held in a QPointer that ShowKept fills on
 * the first showing and that turns null when the step's Unload deletes the dialog, so the next
 * Show builds a fresh one. ShowKept hooks the caller's StepAccepted to accepted() for a single
 * exec(), then each Show callback may move the main window's focus after a Cancel.
 */
#include "conditions/ConditionSteps.h"

#include "conditions/CancelSimTime.h"
#include "conditions/frmEmis.h"
#include "conditions/frmInitConc.h"
#include "conditions/frmSimTime.h"
#include "shell/StepDialogs.h"
#include "shell/frmMain.h"
#include "shell/WrapButton.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>

namespace dwello {

namespace {

// The dialogs, from their first showing until the step's Unload.
QPointer<frmInitConc> g_initConc;
QPointer<frmEmis> g_emis;
QPointer<frmSimTime> g_simTime;

// A null mark counts as not shown, so the focus is moved only when the main window has that mark
// and it is visible.
bool MarkShown(const QLabel* mark)
{
    return mark && !mark->isHidden();
}

// Shows the dialog modally, built first when there is none, with `accepted`
// hooked to its OK for this showing only; gives the main window (or nullptr)
// and the dialog's result.
template <typename Dialog, typename Prepare>
std::pair<frmMain*, int> ShowKept(QPointer<Dialog>& dialog, QWidget* owner,
                                  const StepAccepted& accepted, Prepare prepare)
{
    // QPointer turns null when its dialog is deleted, so a dialog removed by Unload is rebuilt
    // here with `owner` as its parent.
    if (!dialog)
        dialog = new Dialog(owner);
    // main is nullptr when the owner is not a frmMain; the prepare callbacks and the focus moves
    // check for that.
    auto* main = qobject_cast<frmMain*>(owner);
    // The hook lives for this exec() only, so a later showing with another `accepted` does not
    // also run this one; the lambda holds its own copy of `accepted`.
    const QMetaObject::Connection hook =
        QObject::connect(dialog.data(), &QDialog::accepted, dialog.data(), [accepted] {
            if (accepted)
                accepted();
        });
    prepare(*dialog, main);
    const int result = dialog->exec();
    // A dialog deleted during exec() has lost its connections with it and its QPointer is null, so
    // only a living dialog is disconnected.
    if (dialog)
        QObject::disconnect(hook);
    return {main, result};
}

}  // namespace

void WireConditionSteps(StepDialogRegistry& r)
{
    r.InitConc.Show = [](QWidget* owner, const StepAccepted& accepted) {
        const auto [main, result] =
            ShowKept(g_initConc, owner, accepted, [](frmInitConc&, frmMain*) {});
        // Only a Cancel (Rejected) with the Simulation Time mark visible moves the focus to
        // Emissions.
        if (result == QDialog::Rejected && main && MarkShown(main->imgSimTime))
            main->cmdEmission->setFocus(Qt::OtherFocusReason);
    };
    r.InitConc.Unload = [] { delete g_initConc.data(); };

    r.Emis.Show = [](QWidget* owner, const StepAccepted& accepted) {
        const auto [main, result] =
            ShowKept(g_emis, owner, accepted, [](frmEmis& dialog, frmMain* main) {
                if (!main)
                    return;
                // Dropping every receiver of okClicked first keeps exactly one progress-bar
                // handler however many times the kept dialog is shown.
                QObject::disconnect(&dialog, &frmEmis::okClicked, nullptr, nullptr);
                QObject::connect(&dialog, &frmEmis::okClicked, main, [main] {
                    // This runs at each OK press, before the check, so a bad field still leaves
                    // the bar enabled at 0.
                    main->progressBar->setEnabled(true);
                    main->SetProgress(0);
                });
            });
        if (result == QDialog::Rejected && main && MarkShown(main->imgEmission))
            main->cmdSimTime->setFocus(Qt::OtherFocusReason);
    };
    r.Emis.Snapshot = &CancelEmis;
    r.Emis.Unload = [] { delete g_emis.data(); };

    r.SimTime.Show = [](QWidget* owner, const StepAccepted& accepted) {
        ShowKept(g_simTime, owner, accepted, [](frmSimTime&, frmMain*) {});
    };
    r.SimTime.Snapshot = [] { CancelSimTime(); };
    r.SimTime.Unload = [] { delete g_simTime.data(); };
}

}  // namespace dwello
