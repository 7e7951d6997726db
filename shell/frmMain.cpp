/*
 * Builds the main window's controls at fixed twip positions, connects each button to its handler,
 * and provides the load that sets up the first step. A file-scope pointer records the latest
 * constructed window for MainForm(); the destructor clears it only while it still points to that
 * window. Form_Load runs after construction: it loads the pictures, arranges the groups for the
 * screen through ComputeMainLayout, disables every workflow step after Simulation ID, and sets
 * CalcIdle. The window owns a ResultsFolderLock, which LetFolderGoWhenUnused releases once no run
 * is going and the outputs are off.
 */
#include "shell/frmMain.h"

#include "shell/AppState.h"
#include "shell/MainLayout.h"
#include "shell/ResultsFolderLock.h"
#include "shell/UiHelpers.h"
#include "shell/WindowKeys.h"
#include "shell/WrapButton.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

namespace dwello {

namespace {

// Latest constructed main window, read through MainForm(); null until one exists.
frmMain* g_mainForm = nullptr;

// Point sizes: FramePoints for the three bold workflow frames, ButtonPoints for every button and
// for the smaller tool frames.
constexpr double ButtonPoints = 8.25;
constexpr double FramePoints = 12.0;

// Creates a group box in twips on its parent; bigBold chooses the large bold caption font,
// otherwise the regular button size.
QGroupBox* MakeFrame(QWidget* parent, const QString& caption, double left, double top,
                     double width, double height, bool bigBold)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setFont(bigBold ? ProgramFont(FramePoints, true) : ProgramFont(ButtonPoints));
    PlaceTwips(frame, left, top, width, height);
    return frame;
}

WrapButton* MakeButton(QWidget* parent, const QString& caption, double left, double top,
                       double width, double height, bool bold)
{
    auto* button = new WrapButton(caption, parent);
    button->setFont(ProgramFont(ButtonPoints, bold));
    PlaceTwips(button, left, top, width, height);
    return button;
}

QLabel* MakeImage(QWidget* parent, double left, double top, double size, bool visible)
{
    auto* image = new QLabel(parent);
    PlaceTwips(image, left, top, size, size);
    image->setAlignment(Qt::AlignCenter);
    image->setVisible(visible);
    return image;
}

// Moves a widget to a twip position without changing its size.
void Place(QWidget* widget, float left, float top)
{
    widget->move(TwipsToPixels(left), TwipsToPixels(top));
}

}  // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent), folderLock_(std::make_unique<ResultsFolderLock>())
{
    BuildControls();
    ConnectHandlers();

    // The default ending for a confirmed Quit closes the window, then leaves the event loop; as a
    // public member it can be replaced.
    EndProgram = [this] {
        close();
        QCoreApplication::quit();
    };
    // Registered last, so MainForm() only ever returns a window whose controls and handlers
    // already exist.
    g_mainForm = this;
}

frmMain::~frmMain()
{
    // Cleared only while this window is still the registered one, so destroying an older window
    // leaves a newer one reachable.
    if (g_mainForm == this)
        g_mainForm = nullptr;
}

frmMain* MainForm()
{
    return g_mainForm;
}

void frmMain::BuildControls()
{
    // All controls hang from one central widget, so the final loop reaches every one of them
    // through findChildren.
    auto* surface = new QWidget(this);
    setCentralWidget(surface);

    // Arguments are left, top, width and height in twips relative to the parent. ArrangeControls
    // later moves the top-level groups but resizes only the progress bar's width.
    fmInputs = MakeFrame(surface, QStringLiteral("MODEL INPUT"), 120, 360, 2790, 5890, true);
    cmdSimID = MakeButton(fmInputs, QStringLiteral("Simulation ID"), 720, 1200, 1935, 495, true);
    cmdChemProp = MakeButton(fmInputs, QStringLiteral("Chemical Properties"), 720, 2760, 1935, 495, true);
    cmdHouseProp = MakeButton(fmInputs, QStringLiteral("House Properties"), 720, 4320, 1935, 495, true);
    imgSimID = MakeImage(fmInputs, 120, 1200, 480, true);
    imgChemProp = MakeImage(fmInputs, 120, 2760, 480, false);
    imgHouseProp = MakeImage(fmInputs, 120, 4320, 480, false);
    // imgPoint and imgCheck only carry pictures; Form_Load copies the pointer picture from
    // imgPoint onto imgSimID.
    imgPoint = MakeImage(fmInputs, 840, 360, 480, false);
    imgCheck = MakeImage(fmInputs, 135, 270, 480, false);

    cmdSimCond = MakeButton(surface, QStringLiteral(" -->"), 3000, 3000, 495, 615, true);

    fmSimCond = MakeFrame(surface, QStringLiteral("CONDITIONS"), 3720, 360, 2790, 5890, true);
    cmdInitConc = MakeButton(fmSimCond, QStringLiteral("Initial Concentration"), 720, 1200, 1935, 495, true);
    cmdEmission = MakeButton(fmSimCond, QStringLiteral("Emissions"), 720, 2760, 1935, 495, true);
    cmdEmission->setEnabled(false);
    cmdSimTime = MakeButton(fmSimCond, QStringLiteral("Simulation Time"), 720, 4320, 1935, 495, true);
    imgInitConc = MakeImage(fmSimCond, 120, 1200, 495, true);
    imgEmission = MakeImage(fmSimCond, 120, 2760, 495, false);
    imgSimTime = MakeImage(fmSimCond, 120, 4320, 495, true);

    cmdCompute = MakeButton(surface, QStringLiteral("Compute       -->"), 6600, 3000, 975, 617, true);
    progressBar = new QProgressBar(surface);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
    PlaceTwips(progressBar, 6480, 6000, 1200, 255);

    fmOutputs = MakeFrame(surface, QStringLiteral("MODEL OUTPUT"), 7800, 360, 2655, 5890, true);
    cmdChemParam = MakeButton(fmOutputs, QStringLiteral("Chemical Parameters"), 360, 600, 1935, 495, true);
    cmdHouseParam = MakeButton(fmOutputs, QStringLiteral("House Parameters"), 360, 1320, 1935, 495, true);
    cmdConditions = MakeButton(fmOutputs, QStringLiteral("Conditions"), 360, 2040, 1935, 495, true);
    cmdConditions->setEnabled(false);
    cmdResultsFate = MakeButton(fmOutputs, QStringLiteral("Results - Fate"), 360, 2760, 1935, 495, true);
    cmdResultsTrans = MakeButton(fmOutputs, QStringLiteral("Results - Transport"), 360, 3480, 1935, 495, true);
    cmdDiag = MakeButton(fmOutputs, QStringLiteral("Diagram"), 360, 4200, 1935, 495, true);
    cmdCharts = MakeButton(fmOutputs, QStringLiteral("Charts"), 360, 4920, 1935, 495, true);

    fmCalc = MakeFrame(surface, QStringLiteral("Calculations"), 10680, 360, 2055, 1005, false);
    cmdCalcs = MakeButton(fmCalc, QStringLiteral("&Display"), 360, 360, 1335, 375, false);
    fmSimTools = MakeFrame(surface, QStringLiteral("Simulation Tools"), 10680, 1850, 2055, 1935, false);
    cmdNewSm = MakeButton(fmSimTools, QStringLiteral("&New Simulation"), 360, 360, 1335, 375, false);
    cmdPrint = MakeButton(fmSimTools, QStringLiteral("&Print Simulation"), 360, 840, 1335, 375, false);
    cmdFile = MakeButton(fmSimTools, QStringLiteral("&Save To File"), 360, 1320, 1335, 375, false);
    fmProgTools = MakeFrame(surface, QStringLiteral("Program Tools"), 10680, 4275, 2055, 1935, false);
    cmdAbout = MakeButton(fmProgTools, QStringLiteral("&About..."), 360, 360, 1335, 375, false);
    cmdHelp = MakeButton(fmProgTools, QStringLiteral("&Help"), 360, 855, 1335, 375, false);
    cmdQuit = MakeButton(fmProgTools, QStringLiteral("&Quit"), 360, 1320, 1335, 375, false);

    // No caption may be clipped, whatever font the machine offers.
    for (QWidget* w : surface->findChildren<QWidget*>())
        FitCaption(w);
}

void frmMain::ConnectHandlers()
{
    // Pairs each button with its handler so one loop connects every clicked signal; a new button
    // needs its own entry here.
    const std::pair<WrapButton*, void (frmMain::*)()> handlers[] = {
        {cmdSimID, &frmMain::cmdSimID_Click},
        {cmdChemProp, &frmMain::cmdChemProp_Click},
        {cmdHouseProp, &frmMain::cmdHouseProp_Click},
        {cmdSimCond, &frmMain::cmdSimCond_Click},
        {cmdInitConc, &frmMain::cmdInitConc_Click},
        {cmdEmission, &frmMain::cmdEmission_Click},
        {cmdSimTime, &frmMain::cmdSimTime_Click},
        {cmdCompute, &frmMain::cmdCompute_Click},
        {cmdChemParam, &frmMain::cmdChemParam_Click},
        {cmdHouseParam, &frmMain::cmdHouseParam_Click},
        {cmdConditions, &frmMain::cmdConditions_Click},
        {cmdResultsFate, &frmMain::cmdResultsFate_Click},
        {cmdResultsTrans, &frmMain::cmdResultsTrans_Click},
        {cmdDiag, &frmMain::cmdDiag_Click},
        {cmdCharts, &frmMain::cmdCharts_Click},
        {cmdCalcs, &frmMain::cmdCalcs_Click},
        {cmdNewSm, &frmMain::cmdNewSm_Click},
        {cmdPrint, &frmMain::cmdPrint_Click},
        {cmdFile, &frmMain::cmdFile_Click},
        {cmdAbout, &frmMain::cmdAbout_Click},
        {cmdHelp, &frmMain::cmdHelp_Click},
        {cmdQuit, &frmMain::cmdQuit_Click},
    };
    for (const auto& [button, handler] : handlers)
        connect(button, &QPushButton::clicked, this, handler);
    // Enter, like Space, presses the focused button; the window has no
    // default button.
    EnterPressesFocusedButton(this, nullptr);
}

void frmMain::Form_Load(const QIcon& icon)
{
    InitErrMsgs();
    SetHourglass();
    if (!icon.isNull())
        setWindowIcon(icon);
    const SimState& s = State();
    setWindowTitle(QString::fromStdString(s.ProgTitle + " " + s.VersionText));
    move(0, 0);

    // A missing picture leaves its image empty; the window works without it.
    for (QLabel* image : {imgChemProp, imgHouseProp, imgInitConc, imgEmission, imgSimTime, imgCheck})
        image->setPixmap(LoadPicture(QStringLiteral("Check"), image->size()));
    // imgPoint must have its picture before imgSimID copies it below; in the reverse order
    // imgSimID would stay empty.
    imgPoint->setPixmap(LoadPicture(QStringLiteral("Point"), imgPoint->size()));

    ArrangeControls();

    // Among the workflow steps only Simulation ID stays enabled; DisableOutputs also releases the
    // result folder when no run is going.
    for (QWidget* step : {cmdChemProp, cmdHouseProp, cmdSimCond, cmdInitConc, cmdEmission, cmdSimTime})
        step->setEnabled(false);
    DisableOutputs();
    cmdCompute->setEnabled(false);
    DisableTools();

    imgSimID->setVisible(true);
    // imgSimID shows the pointer as the current step, while the other marks, which hold the check
    // picture, stay hidden until their steps are accepted.
    imgSimID->setPixmap(imgPoint->pixmap());
    for (QLabel* mark : {imgChemProp, imgHouseProp, imgInitConc, imgEmission, imgSimTime})
        mark->setVisible(false);

    // Set last, once the window's starting state is complete.
    State().CalcIdle = true;
    SetDefaultPointer();
}

void frmMain::ArrangeControls()
{
    ArrangeControls(GetDesktopSize(), ScreenHeightTwips());
}

void frmMain::ArrangeControls(const QString& desktopSize, float screenHeightTwips)
{
    // Every position comes from ComputeMainLayout in twips; only each group's left and top change,
    // plus the progress bar's width.
    const MainLayout l = ComputeMainLayout(desktopSize, screenHeightTwips);
    Place(fmInputs, l.fmInputsLeft, l.fmInputsTop);
    Place(cmdSimCond, l.cmdSimCondLeft, l.cmdSimCondTop);
    Place(fmSimCond, l.fmSimCondLeft, l.fmSimCondTop);
    Place(cmdCompute, l.cmdComputeLeft, l.cmdComputeTop);
    Place(progressBar, l.progressBarLeft, l.progressBarTop);
    progressBar->resize(TwipsToPixels(l.progressBarWidth), progressBar->height());
    Place(fmOutputs, l.fmOutputsLeft, l.fmOutputsTop);
    Place(fmCalc, l.fmCalcLeft, l.fmCalcTop);
    Place(fmSimTools, l.fmSimToolsLeft, l.fmSimToolsTop);
    Place(fmProgTools, l.fmProgToolsLeft, l.fmProgToolsTop);
}

void frmMain::DisableConditions()
{
    // The casts give the initializer list a single element type, since the frame and the buttons
    // are different classes.
    for (QWidget* w : {static_cast<QWidget*>(fmSimCond), static_cast<QWidget*>(cmdInitConc),
                       static_cast<QWidget*>(cmdEmission), static_cast<QWidget*>(cmdSimTime)})
        w->setEnabled(false);
    for (QLabel* mark : {imgInitConc, imgEmission, imgSimTime})
        mark->setVisible(false);
}

void frmMain::DisableOutputs()
{
    // The frame is disabled as well as its buttons, and it is the frame's state that
    // LetFolderGoWhenUnused reads.
    fmOutputs->setEnabled(false);
    for (QWidget* w : {cmdChemParam, cmdHouseParam, cmdConditions, cmdResultsFate, cmdResultsTrans,
                       cmdDiag, cmdCharts})
        w->setEnabled(false);
    // Disabling the outputs frees the result folder only when no run is going.
    LetFolderGoWhenUnused();
}

void frmMain::LetFolderGoWhenUnused()
{
    // The folder stays held while a run goes or the outputs are on, so another copy of the program
    // cannot rewrite files this window still reads.
    if (!computing_ && !fmOutputs->isEnabled())
        folderLock_->Release();
}

QString frmMain::HeldResultsFolder() const
{
    return folderLock_->Folder();
}

void frmMain::DisableTools()
{
    // Only Print Simulation and Save To File are turned off; New Simulation is left as it is.
    cmdPrint->setEnabled(false);
    cmdFile->setEnabled(false);
}

}  // namespace dwello
