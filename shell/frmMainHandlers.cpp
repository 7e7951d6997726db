// The workflow of the main window: one handler per button. Each step's
// handler opens its dialog (through the registry of StepDialogs.h) or runs
// its part of the computation; a dialog's OK comes back through the step's
// XxxAccepted method, which enables the next step.
#include "shell/frmMain.h"

#include "engine/Derivation.h"
#include "engine/TimeLoop.h"
#include "shell/AppState.h"
#include "shell/HelpTopics.h"
#include "shell/MessageBox.h"
#include "shell/ProgramFolders.h"
#include "shell/ResultsFolderLock.h"
#include "shell/StepDialogs.h"
#include "shell/UiHelpers.h"
#include "shell/WrapButton.h"
#include "shell/frmAbout.h"
#include "shell/frmHelp.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <cmath>

namespace dwello {

namespace {

// The progress bar counts in these steps over its whole length.
constexpr int ProgressSteps = 10000;

// The Compute button carries one of these two captions. ComputeRun switches it to StopCaption when
// a run starts and back when the run finishes. A click on it during the run reaches
// cmdCompute_Click while CalcIdle is false, and that handler asks whether to stop.
const QString ComputeCaption = QStringLiteral("Compute -->");
const QString StopCaption = QStringLiteral("Stop ...");

// A mark is "shown" when it is not hidden, whether the window is on screen
// or not.
bool Shown(const QWidget* mark)
{
    return !mark->isHidden();
}

// Does nothing for a step with no Show function. The dialog is expected to call `accepted` on its
// OK, which is how the step's XxxAccepted method runs.
void Show(StepDialog& step, QWidget* owner, const StepAccepted& accepted)
{
    if (step.Show)
        step.Show(owner, accepted);
}

void Unload(StepDialog& step)
{
    if (step.Unload)
        step.Unload();
}

// TakeOriginals is set only when the step has a Snapshot function, and it is set before that
// function runs. A step without one leaves the flag as it was.
void Snapshot(StepDialog& step)
{
    if (step.Snapshot) {
        State().TakeOriginals = true;
        step.Snapshot();
    }
}

// The callback handed to `open` moves focus to `next`. With a null `next`, as for Charts, focus
// stays where it is.
void ShowOutput(const OpenStepWindow& open, QWidget* owner, QWidget* next)
{
    if (!open)
        return;
    open(owner, [next] {
        if (next)
            next->setFocus(Qt::OtherFocusReason);
    });
}

}  // namespace

// ---- The run as the window shows it ----

class ComputeRun : public RunObserver {
public:
    // Receives RunSimulation's reports for one run and mirrors them on the window. It lives on the
    // stack of cmdCompute_Click, so the reference to the window never outlives the call.
    explicit ComputeRun(frmMain& window) : w_(window) {}

    // progressMax is the run's end value. Later OnProgress times are scaled against it, so a
    // progressMax of 3600 makes time 1800 half the bar.
    void OnRunStarted(float progressMax) override
    {
        w_.cmdCompute->setText(StopCaption);
        SetHourglass();
        w_.SetProgressRange(progressMax);
        w_.SetProgress(0);
        w_.DisableInputs();
        // The temporary result files are being rewritten: nothing may read
        // them, and the dialogs must stay loaded, until the run is over.
        w_.DisableOutputs();
        w_.DisableTools();
        w_.cmdNewSm->setEnabled(false);
        // Clearing yielded_ makes the first Yield of every run process events at once, whatever
        // the clock reads.
        clock_.start();
        yielded_ = false;
    }

    void OnProgress(float currentTime) override { w_.SetProgress(currentTime); }

    // Pending events are processed at most once per YieldIntervalMs, apart from the first call of
    // a run. With a 100 ms interval and calls at 0, 30 and 120 ms, the first and third call yield
    // and the second returns at once. The events processed here include clicks on Stop or Quit,
    // which set StopRequested for the run to see.
    void Yield() override
    {
        if (yielded_ && clock_.elapsed() < w_.YieldIntervalMs)
            return;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        clock_.restart();
        yielded_ = true;
    }

    // A finished run fills the bar to progressMax_, while a stop or a failure empties it. None of
    // these outcomes enables the outputs; cmdCompute_Click does that only for a complete run.
    void OnRunEnded() override { Finish(w_.progressMax_); }
    void OnRunStopped() override { Finish(0); }
    void OnRunFailed(const std::string&) override { Finish(0); }

private:
    // EnableInputs also sets CalcIdle, so after Finish a Compute click starts a new run again
    // instead of offering to stop.
    void Finish(float progress)
    {
        w_.SetProgress(progress);
        w_.cmdCompute->setText(ComputeCaption);
        w_.EnableInputs();
        w_.cmdNewSm->setEnabled(true);
    }

    frmMain& w_;
    QElapsedTimer clock_;
    bool yielded_ = false;
};

// ---- Switching groups ----

void frmMain::DisableInputs()
{
    // The step marks are hidden together with the buttons, so no step looks done while its inputs
    // are locked.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSimID, cmdChemProp, cmdHouseProp,
                                                      cmdSimCond, cmdInitConc, cmdEmission,
                                                      cmdSimTime, fmSimCond, fmInputs})
        w->setEnabled(false);
    for (QLabel* mark : {imgSimID, imgChemProp, imgHouseProp, imgInitConc, imgEmission, imgSimTime})
        mark->setVisible(false);
}

// All six marks are made visible again, whichever steps had been accepted.
void frmMain::EnableInputs()
{
    State().CalcIdle = true;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSimID, cmdChemProp, cmdHouseProp,
                                                      cmdSimCond, cmdInitConc, cmdEmission,
                                                      cmdSimTime, fmSimCond, fmInputs})
        w->setEnabled(true);
    for (QLabel* mark : {imgSimID, imgChemProp, imgHouseProp, imgInitConc, imgEmission, imgSimTime})
        mark->setVisible(true);
}

void frmMain::EnableOutputsAndTools()
{
    fmOutputs->setEnabled(true);
    for (QWidget* w : {cmdChemParam, cmdHouseParam, cmdConditions, cmdResultsFate, cmdResultsTrans,
                       cmdDiag, cmdCharts})
        w->setEnabled(true);
    fmSimTools->setEnabled(true);
    for (QWidget* w : {cmdNewSm, cmdPrint, cmdFile})
        w->setEnabled(true);
}

// A maximum of zero or less becomes 1, so SetProgress never divides by zero. The bar itself always
// runs from 0 to ProgressSteps, so fractional times still move it smoothly.
void frmMain::SetProgressRange(float maximum)
{
    progressMax_ = maximum > 0 ? maximum : 1;
    progressBar->setRange(0, ProgressSteps);
}

// The value is taken as a fraction of progressMax_, clamped to 0..1 and rounded to bar steps. With
// progressMax_ 3600, a value of 900 gives 0.25, that is 2500 of 10000. A value of 4000 clamps to
// 10000.
void frmMain::SetProgress(float value)
{
    const double fraction = std::clamp(static_cast<double>(value) / progressMax_, 0.0, 1.0);
    progressBar->setValue(static_cast<int>(std::lround(fraction * progressBar->maximum())));
}

// Undoes SetProgress to within one bar step: bar value 2500 with progressMax_ 3600 gives 900. A
// bar whose maximum is not positive reads as 0.
float frmMain::Progress() const
{
    if (progressBar->maximum() <= 0)
        return 0;
    return static_cast<float>(static_cast<double>(progressBar->value()) / progressBar->maximum()
                              * progressMax_);
}

// ---- Accepted steps ----

void frmMain::SimIDAccepted()
{
    cmdChemProp->setEnabled(true);
    // imgSimID also carries the pointer picture set by cmdNewSm_Click, so this step swaps in
    // imgCheck's picture. The other marks only change visibility.
    imgSimID->setPixmap(imgCheck->pixmap());
    cmdChemProp->setFocus(Qt::OtherFocusReason);
}

void frmMain::ChemPropAccepted()
{
    cmdHouseProp->setEnabled(true);
    imgChemProp->setVisible(true);
    cmdHouseProp->setFocus(Qt::OtherFocusReason);
}

void frmMain::HousePropAccepted()
{
    cmdSimCond->setEnabled(true);
    imgHouseProp->setVisible(true);
    cmdSimCond->setFocus(Qt::OtherFocusReason);
}

void frmMain::InitConcAccepted()
{
    cmdEmission->setEnabled(true);
    imgInitConc->setVisible(true);
    cmdEmission->setFocus(Qt::OtherFocusReason);
}

void frmMain::EmissionAccepted()
{
    cmdSimTime->setEnabled(true);
    imgEmission->setVisible(true);
    cmdSimTime->setFocus(Qt::OtherFocusReason);
}

void frmMain::SimTimeAccepted()
{
    cmdCompute->setEnabled(true);
    imgSimTime->setVisible(true);
    cmdCompute->setFocus(Qt::OtherFocusReason);
}

// ---- Input steps ----

void frmMain::cmdSimID_Click()
{
    SetHourglass();
    SetProgress(0);
    // Compute stays off until SimTimeAccepted enables it again.
    cmdCompute->setEnabled(false);
    DisableTools();
    SetDefaultPointer();
    Show(StepDialogs().SimID, this, [this] { SimIDAccepted(); });
}

void frmMain::cmdChemProp_Click()
{
    SetHourglass();
    SetProgress(0);
    cmdCompute->setEnabled(false);
    if (Shown(imgInitConc))
        Unload(StepDialogs().SimTime);
    DisableConditions();
    // A new chemical changes every derived parameter: the results of the run
    // before must no longer be shown or saved beside it.
    DisableOutputs();
    DisableTools();
    // A snapshot is taken only when the step's mark is shown, that is, when it was accepted
    // before. The values it had then are kept as originals.
    if (Shown(imgChemProp))
        Snapshot(StepDialogs().ChemProp);
    SetDefaultPointer();
    Show(StepDialogs().ChemProp, this, [this] { ChemPropAccepted(); });
}

void frmMain::cmdHouseProp_Click()
{
    SetHourglass();
    SetProgress(0);
    cmdCompute->setEnabled(false);
    // Once the initial concentrations were accepted, new house properties unload the dialogs of
    // the initial concentrations, the emissions and the simulation time.
    if (Shown(imgInitConc)) {
        Unload(StepDialogs().InitConc);
        Unload(StepDialogs().Emis);
        Unload(StepDialogs().SimTime);
    }
    DisableConditions();
    DisableOutputs();
    DisableTools();
    if (Shown(imgHouseProp))
        Snapshot(StepDialogs().HouseProp);
    SetDefaultPointer();
    Show(StepDialogs().HouseProp, this, [this] { HousePropAccepted(); });
}

// This step has no dialog. It derives the parameters from the state at once, hides the marks of
// the two last steps and opens the way to the initial concentrations.
void frmMain::cmdSimCond_Click()
{
    SetHourglass();
    CalcParameters(State());
    imgEmission->setVisible(false);
    imgSimTime->setVisible(false);
    fmSimCond->setEnabled(true);
    cmdInitConc->setEnabled(true);
    cmdInitConc->setFocus(Qt::OtherFocusReason);
    SetDefaultPointer();
}

void frmMain::cmdInitConc_Click()
{
    // Unlike cmdEmission_Click, there is no snapshot here and no busy pointer.
    SetProgress(0);
    DisableOutputs();
    DisableTools();
    Show(StepDialogs().InitConc, this, [this] { InitConcAccepted(); });
}

void frmMain::cmdEmission_Click()
{
    SetHourglass();
    SetProgress(0);
    DisableOutputs();
    DisableTools();
    if (Shown(imgEmission))
        Snapshot(StepDialogs().Emis);
    SetDefaultPointer();
    Show(StepDialogs().Emis, this, [this] { EmissionAccepted(); });
}

void frmMain::cmdSimTime_Click()
{
    SetProgress(0);
    DisableOutputs();
    DisableTools();
    Show(StepDialogs().SimTime, this, [this] { SimTimeAccepted(); });
}

// ---- Compute and stop ----

void frmMain::cmdCompute_Click()
{
    SetHourglass();
    SimState& s = State();
    ShellState& m = Shell();
    if (!s.CalcIdle) {
        // A click that reached the window while the run yielded.
        m.MsgAnswer = QString::number(
            ShowMessage(m.StopCalculationsPrompt, m.YesNoStyle, m.StopCalculationsTitle, this));
        if (StyleNumber(m.MsgAnswer) == MsgResult::Yes)
            s.StopRequested = true;
        return;
    }

    // TempFolder is used unless it is empty, in which case TempFilesFolder() is used.
    const QString folder = TempFolder.isEmpty() ? TempFilesFolder() : TempFolder;
    // TakeResultsFolder shows its own message on refusal, so a false result simply ends the click
    // with no run.
    if (!TakeResultsFolder(folder))
        return;

    // Clearing the flag before the run keeps an earlier stop request from ending this run at once.
    // Clearing it after keeps this run's request from reaching the next one.
    s.StopRequested = false;
    ComputeRun observer(*this);
    // computing_ is true only while RunSimulation is on the stack.
    computing_ = true;
    const RunResult result =
        RunSimulation(s, std::filesystem::path(QFile::encodeName(folder).toStdString()), &observer);
    computing_ = false;
    s.StopRequested = false;

    switch (result.Outcome) {
    case RunOutcome::Complete:
        EnableOutputsAndTools();
        cmdChemParam->setFocus(Qt::OtherFocusReason);
        break;
    // Nothing more is needed: ComputeRun already reset the bar and the inputs, and the outputs
    // stay off as OnRunStarted left them.
    case RunOutcome::Stopped:
        break;
    case RunOutcome::Refused:
        // Its message says that, and why, the computation was not started.
        SetDefaultPointer();
        ShowMessage(QString::fromStdString(result.Message), MsgStyle::Exclamation, m.CalculationsNotStartedTitle,
                    this);
        break;
    case RunOutcome::Failed:
        SetDefaultPointer();
        ShowMessage(m.CalculationsIncompletePrompt + QLatin1Char('\n') + QString::fromStdString(result.Message),
                    MsgStyle::Exclamation, m.CalculationsStoppedTitle, this);
        break;
    }
    LetFolderGoWhenUnused();
    SetDefaultPointer();

    // cmdQuit_Click set quitPending_ when the user confirmed quitting during a run. The program
    // ends only here, after RunSimulation has returned.
    if (quitPending_) {
        quitPending_ = false;
        EndConfirmed();
    }
}

// The folder is taken with folderLock_. Held allows the run. HeldByOther shows which other process
// has the folder. Failed turns outputs and tools off and shows the lock's reason.
bool frmMain::TakeResultsFolder(const QString& folder)
{
    const ResultsFolderLock::Attempt attempt = folderLock_->Acquire(folder);
    switch (attempt.outcome) {
    case ResultsFolderLock::Outcome::Held:
        return true;
    case ResultsFolderLock::Outcome::HeldByOther:
        SetDefaultPointer();
        ShowMessage(FolderInUseMessage(folder, attempt.otherPid), MsgStyle::Exclamation,
                    QStringLiteral("Results Folder in Use"), this);
        return false;
    case ResultsFolderLock::Outcome::Failed:
        break;
    }
    // As after a run that failed: the outputs and tools off.
    SetProgress(0);
    DisableOutputs();
    DisableTools();
    SetDefaultPointer();
    // Nothing was computed: the run was never begun.
    ShowMessage(QString::fromStdString(RunNotStarted("the results folder could not be prepared.")) + QLatin1Char('\n')
                    + attempt.reason,
                MsgStyle::Exclamation, Shell().CalculationsNotStartedTitle, this);
    return false;
}

// ---- Outputs ----

void frmMain::cmdChemParam_Click()
{
    // Each output button opens its window and then hands focus along the row ChemParam,
    // HouseParam, Conditions, ResultsFate, ResultsTrans, Diag and Charts. Charts ends the row.
    ShowOutput(StepDialogs().ChemPara, this, cmdHouseParam);
}

void frmMain::cmdHouseParam_Click()
{
    ShowOutput(StepDialogs().HousePara, this, cmdConditions);
}

void frmMain::cmdConditions_Click()
{
    ShowOutput(StepDialogs().Conditions, this, cmdResultsFate);
}

void frmMain::cmdResultsFate_Click()
{
    ShowOutput(StepDialogs().ResultsF, this, cmdResultsTrans);
}

void frmMain::cmdResultsTrans_Click()
{
    ShowOutput(StepDialogs().ResultsT, this, cmdDiag);
}

void frmMain::cmdDiag_Click()
{
    ShowOutput(StepDialogs().Diagram, this, cmdCharts);
}

void frmMain::cmdCharts_Click()
{
    ShowOutput(StepDialogs().Charts, this, nullptr);
}

void frmMain::cmdFile_Click()
{
    // Saving to a file passes focus on to About.
    ShowOutput(StepDialogs().SaveFile, this, cmdAbout);
}

// ---- Tools ----

void frmMain::cmdCalcs_Click()
{
    frmHelpLarge viewer(nullptr, this);
    viewer.lblTitle->setText(QStringLiteral("Dwello Model Calculations"));
    viewer.exec();
}

void frmMain::cmdNewSm_Click()
{
    // The button is off during a run: the dialogs stay loaded while it goes.
    if (!State().CalcIdle)
        return;
    ShellState& m = Shell();
    // The answer is kept as a number in text form and read back through StyleNumber. Anything but
    // OK leaves the simulation untouched.
    m.MsgAnswer = QString::number(
        ShowMessage(m.NewSimulationPrompt, m.OkCancelStyle, m.NewSimulationTitle, this));
    if (StyleNumber(m.MsgAnswer) != MsgResult::OK)
        return;
    SetHourglass();

    // Only SimID stays enabled. The later steps open again one by one as each earlier step is
    // accepted.
    cmdSimID->setEnabled(true);
    for (QWidget* w : {cmdChemProp, cmdHouseProp, cmdSimCond})
        w->setEnabled(false);
    State().SimName.clear();
    State().SimComments.clear();
    cmdCompute->setEnabled(false);
    DisableConditions();
    DisableOutputs();
    DisableTools();

    // imgSimID shows the pointer picture instead of its check, and every other mark is hidden.
    imgSimID->setPixmap(imgPoint->pixmap());
    imgSimID->setVisible(true);
    for (QLabel* mark : {imgChemProp, imgHouseProp, imgInitConc, imgEmission, imgSimTime})
        mark->setVisible(false);

    // All six input dialogs are unloaded after SimName and SimComments were cleared.
    StepDialogRegistry& steps = StepDialogs();
    for (StepDialog* step : {&steps.SimID, &steps.ChemProp, &steps.HouseProp, &steps.InitConc,
                             &steps.Emis, &steps.SimTime})
        Unload(*step);

    cmdSimID->setFocus(Qt::OtherFocusReason);
    SetDefaultPointer();
}

void frmMain::cmdPrint_Click()
{
    ShowMessage(QStringLiteral("Unlike other Norv models, the results of this model must be saved "
                               "to a file and printed from the file. It is not permitted to print "
                               "directly from the model."),
                MsgStyle::OkOnly, QString(), this);
}

void frmMain::cmdAbout_Click()
{
    frmAbout about(State(), this);
    about.exec();
}

void frmMain::cmdHelp_Click()
{
    SetHourglass();
    // HelpTopicKey tells the viewer which topic to open.
    State().HelpTopicKey = "Main";
    SetDefaultPointer();
    ShowHelp(HelpViewerKind::Large, this, nullptr);
}

void frmMain::cmdQuit_Click()
{
    ShellState& m = Shell();
    m.MsgAnswer = QString::number(
        ShowMessage(m.ProgramExitPrompt, m.OkCancelStyle, m.ProgramExitTitle, this));
    if (StyleNumber(m.MsgAnswer) != MsgResult::OK)
        return;
    // Quitting during a run is deferred, not forced.
    if (!State().CalcIdle) {
        // The run stops at its next yield; the Compute handler, once the run
        // has closed its files, ends the program.
        State().StopRequested = true;
        quitPending_ = true;
        return;
    }
    EndConfirmed();
}

// quitConfirmed_ is set before EndProgram runs, so the close that ending the program causes passes
// closeEvent without asking again.
void frmMain::EndConfirmed()
{
    quitConfirmed_ = true;
    folderLock_->Release();
    if (EndProgram)
        EndProgram();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // The close that ending the program makes itself goes through; any
    // other close (the window's own close button) asks first.
    if (!quitConfirmed_)
        cmdQuit_Click();
    // cmdQuit_Click sets quitConfirmed_ only when it ends the program at once. A refusal, or a
    // quit deferred until a run stops, leaves the flag false, so this close is ignored.
    if (quitConfirmed_)
        QMainWindow::closeEvent(event);
    else
        event->ignore();
}

}  // namespace dwello
