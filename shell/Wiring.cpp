/*
 * Fills the step-dialog registry with the function that shows each step's dialog, plus snapshot
 * and unload functions for the chemical-properties dialog. WireModules fetches the registry and
 * passes it to each wiring function in turn. The chemical-properties dialog is kept between
 * showings. Each view, diagram, chart and save window is built anew on the stack, run modally and
 * destroyed when it closes.
 */
#include "shell/Wiring.h"

#include "chemical/CancelChemProp.h"
#include "shell/DialogBits.h"
#include "chemical/frmChemProp.h"
#include "conditions/ConditionSteps.h"
#include "house/HouseStep.h"
#include "output/frmChartsDwello.h"
#include "output/frmDiagram.h"
#include "output/frmSaveFile.h"
#include "shell/AppState.h"
#include "shell/HelpTopics.h"
#include "shell/StepDialogs.h"
#include "views/ViewWindow.h"
#include "views/frmChemPara.h"
#include "views/frmConditions.h"
#include "views/frmHousePara.h"
#include "views/frmResultsF.h"
#include "views/frmResultsT.h"

#include <QLabel>
#include <QPointer>

namespace dwello {

namespace {

// An input dialog lives from its first showing until it is unloaded.
template <typename Dialog>
QPointer<Dialog>& Kept()
{
    // One static pointer per dialog type. QPointer becomes null once the dialog is deleted, so the
    // next Show builds a fresh one.
    static QPointer<Dialog> dialog;
    return dialog;
}

template <typename Dialog>
void UnloadKept()
{
    // Deleting a null pointer does nothing, so unloading a dialog never shown is harmless.
    delete Kept<Dialog>().data();
}

void WireChemical(StepDialogRegistry& r)
{
    r.ChemProp.Show = [](QWidget* owner, const StepAccepted& accepted) {
        auto& dialog = Kept<frmChemProp>();
        if (!dialog)
            dialog = new frmChemProp(owner);
        // Replaced at every showing, so the kept dialog calls the callback of the current request.
        dialog->onAccepted = accepted;
        dialog->exec();
    };
    r.ChemProp.Snapshot = [] {
        // Only a dialog that exists is passed to CancelChemProp; otherwise nothing happens.
        if (frmChemProp* dialog = Kept<frmChemProp>())
            CancelChemProp(*dialog);
    };
    r.ChemProp.Unload = &UnloadKept<frmChemProp>;
}

// A view window is loaded at every showing; its OK moves the focus on.
template <typename View>
OpenStepWindow ViewOpener()
{
    return [](QWidget* owner, const StepAccepted& accepted) {
        View view(State(), owner);
        // The connection's context is the view itself, so the connection ends when the view is
        // destroyed as the lambda returns.
        QObject::connect(&view, &ViewWindow::okClicked, &view, [accepted] { accepted(); });
        view.exec();
    };
}

void WireOutputs(StepDialogRegistry& r)
{
    r.ChemPara = ViewOpener<frmChemPara>();
    r.HousePara = ViewOpener<frmHousePara>();
    r.Conditions = ViewOpener<frmConditions>();
    r.ResultsF = ViewOpener<frmResultsF>();
    r.ResultsT = ViewOpener<frmResultsT>();
    r.Diagram = [](QWidget* owner, const StepAccepted& accepted) {
        frmDiagram diagram(State(), owner);
        QObject::connect(&diagram, &frmDiagram::okClicked, &diagram, [accepted] { accepted(); });
        diagram.exec();
    };
    // Closing the charts window never calls the accepted callback.
    r.Charts = [](QWidget* owner, const StepAccepted&) {
        frmChartsDwello charts(State(), owner);
        charts.exec();
    };
    r.SaveFile = [](QWidget* owner, const StepAccepted& accepted) {
        frmSaveFile save(State(), owner);
        // Accepted follows only fullResultsWritten, not merely closing the window.
        QObject::connect(&save, &frmSaveFile::fullResultsWritten, &save, [accepted] { accepted(); });
        save.exec();
    };
}

}  // namespace

void WireModules()
{
    StepDialogRegistry& r = StepDialogs();
    WireChemical(r);
    WireHouseStep(r);
    WireConditionSteps(r);
    WireOutputs(r);
}

}  // namespace dwello
