// The main window: the workflow steps (inputs, conditions, compute, outputs)
// with the tools at the right. The constructor builds the controls in their
// design state; Form_Load fills the message table, loads the pictures, lays
// the groups out for the screen and enables only the first step.
//
// Each button's click goes to its own public slot cmdXxx_Click (in
// frmMainHandlers.cpp), where the workflow of that step lives. The windows
// the steps open come from the registry of StepDialogs.h.
//
// Compute runs the time loop on this thread and, pressed again during the
// run, asks whether to stop it. While a run goes, the input steps, the
// outputs, the save and print tools and New Simulation are off; the outputs
// and tools come back only after a complete run.
//
// The window holds its result folder (ResultsFolderLock.h) from Compute for
// as long as a run goes or its outputs are on, so that no other copy of the
// program rewrites the files that its windows and Save read; Compute refuses
// to run while another copy holds the folder.
#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QProgressBar;

namespace dwello {

class ResultsFolderLock;
class WrapButton;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The load of the window; `icon` is the splash window's icon.
    void Form_Load(const QIcon& icon = QIcon());

    // Switch groups of buttons off.
    void DisableConditions();
    void DisableOutputs();
    void DisableTools();

    // The main window's part of a step's OK: the next step's button on, the
    // step's mark shown, the focus on the next button.
    void SimIDAccepted();
    void ChemPropAccepted();
    void HousePropAccepted();
    void InitConcAccepted();
    void EmissionAccepted();
    void SimTimeAccepted();

    // The seven input-step buttons and the frames fmInputs and fmSimCond
    // off and the six step marks hidden (a run going), or all back on.
    void DisableInputs();
    void EnableInputs();

    // The progress bar from 0 to `maximum` (hours; TotalTime + 1 for a run).
    void SetProgressRange(float maximum);
    void SetProgress(float value);
    // The progress bar's value in the hours of SetProgressRange.
    float Progress() const;

    // Where Compute writes the temporary result files; empty: the program's
    // TempFiles folder.
    QString TempFolder;
    // The folder this window holds for its run and results; empty when it
    // holds none.
    QString HeldResultsFolder() const;
    // The shortest time between two yields of a run to the event loop, in
    // milliseconds: often enough that a click is answered at once, seldom
    // enough that the run does not slow down.
    int YieldIntervalMs = 30;
    // Ends the program after Quit was confirmed (by default: closes the
    // window and leaves the event loop).
    std::function<void()> EndProgram;

    // Lays the groups out for the screen: from GetDesktopSize() and the
    // screen height, or from the given ones.
    void ArrangeControls();
    void ArrangeControls(const QString& desktopSize, float screenHeightTwips);

    // ---- Controls, by their program names ----
    QGroupBox* fmInputs = nullptr;
    WrapButton* cmdSimID = nullptr;
    WrapButton* cmdChemProp = nullptr;
    WrapButton* cmdHouseProp = nullptr;
    QLabel* imgSimID = nullptr;
    QLabel* imgChemProp = nullptr;
    QLabel* imgHouseProp = nullptr;
    QLabel* imgPoint = nullptr;  // holds the pointer picture, never shown
    QLabel* imgCheck = nullptr;  // holds the check-mark picture, never shown

    WrapButton* cmdSimCond = nullptr;

    QGroupBox* fmSimCond = nullptr;
    WrapButton* cmdInitConc = nullptr;
    WrapButton* cmdEmission = nullptr;
    WrapButton* cmdSimTime = nullptr;
    QLabel* imgInitConc = nullptr;
    QLabel* imgEmission = nullptr;
    QLabel* imgSimTime = nullptr;

    WrapButton* cmdCompute = nullptr;
    QProgressBar* progressBar = nullptr;

    QGroupBox* fmOutputs = nullptr;
    WrapButton* cmdChemParam = nullptr;
    WrapButton* cmdHouseParam = nullptr;
    WrapButton* cmdConditions = nullptr;
    WrapButton* cmdResultsFate = nullptr;
    WrapButton* cmdResultsTrans = nullptr;
    WrapButton* cmdDiag = nullptr;
    WrapButton* cmdCharts = nullptr;

    QGroupBox* fmCalc = nullptr;
    WrapButton* cmdCalcs = nullptr;
    QGroupBox* fmSimTools = nullptr;
    WrapButton* cmdNewSm = nullptr;
    WrapButton* cmdPrint = nullptr;
    WrapButton* cmdFile = nullptr;
    QGroupBox* fmProgTools = nullptr;
    WrapButton* cmdAbout = nullptr;
    WrapButton* cmdHelp = nullptr;
    WrapButton* cmdQuit = nullptr;

public slots:
    // One handler per button (frmMainHandlers.cpp).
    void cmdSimID_Click();
    void cmdChemProp_Click();
    void cmdHouseProp_Click();
    void cmdSimCond_Click();
    void cmdInitConc_Click();
    void cmdEmission_Click();
    void cmdSimTime_Click();
    void cmdCompute_Click();
    void cmdChemParam_Click();
    void cmdHouseParam_Click();
    void cmdConditions_Click();
    void cmdResultsFate_Click();
    void cmdResultsTrans_Click();
    void cmdDiag_Click();
    void cmdCharts_Click();
    void cmdCalcs_Click();
    void cmdNewSm_Click();
    void cmdPrint_Click();
    void cmdFile_Click();
    void cmdAbout_Click();
    void cmdHelp_Click();
    void cmdQuit_Click();

protected:
    // Closing the window asks as Quit does, idle or during a run.
    void closeEvent(QCloseEvent* event) override;

private:
    friend class ComputeRun;
    void BuildControls();
    void ConnectHandlers();
    void EnableOutputsAndTools();
    // Lets the result folder go once nothing of this window can read it: no
    // run going and the outputs off.
    void LetFolderGoWhenUnused();
    // Takes the result folder for a run; false, after a message, when
    // another copy holds it or it cannot be made.
    bool TakeResultsFolder(const QString& folder);

    float progressMax_ = 100;
    // Quit was confirmed during a run: the program ends once the run stops.
    bool quitPending_ = false;
    // Quit was confirmed: the window closes without asking again.
    bool quitConfirmed_ = false;
    void EndConfirmed();
    std::unique_ptr<ResultsFolderLock> folderLock_;
    bool computing_ = false;
};

// The program's main window while one exists (the latest constructed), for
// the dialogs that switch its steps; nullptr before the splash has shown it.
frmMain* MainForm();

}  // namespace dwello
