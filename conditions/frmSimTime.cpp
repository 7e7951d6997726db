/*
 * Builds and runs the simulation-time dialog: boxes for the total time and the time step, the
 * suggested maximum step taken from the state, and a step-count row shown only after a refused
 * count. The constructor registers the dialog for Instance() before the load. Form_Load writes the
 * defaults, and when the step mark is shown it first raises RestoreOriginals and calls
 * CancelSimTime. OK runs CheckFields and then AssignValues through RunOk, with the accepted
 * entries taken as the new originals; Cancel restores them and unloads.
 */
#include "conditions/frmSimTime.h"

#include "conditions/BoxNumbers.h"
#include "conditions/CancelSimTime.h"
#include "shell/AppState.h"
#include "shell/Format.h"
#include "shell/MessageBox.h"
#include "shell/NumericCheck.h"
#include "shell/UiHelpers.h"
#include "shell/WindowKeys.h"
#include "shell/frmMain.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace dwello {

namespace {

// Set in the constructor and cleared by the destructor only while it still points at that dialog,
// so destroying an older dialog never clears a newer one's registration.
frmSimTime* g_instance = nullptr;

// Both boxes: no character test, zero not permitted, the focus moves before
// the message at the sign and zero tests.
constexpr NumericCheckOptions TimeBoxSteps{
    false, true, false, FocusBefore({FieldStep::Sign, FieldStep::Zero})};

// The step mark of this dialog on the main window is shown.
bool StepMarkShown()
{
    const frmMain* main = MainForm();
    return main && main->imgSimTime && !main->imgSimTime->isHidden();
}

}  // namespace

QString StepCountText(double totalTime, double timeStep)
{
    const double quotient = totalTime / timeStep;
    const float count = static_cast<float>(quotient);
    // Example: 1 h over 0.01 h gives "100", and 1E10 h over 0.001 h gives "1E+13". A quotient past
    // the float range, such as 1E30 over 1E-10, is printed from the double, as "1E+40", instead of
    // as infinity.
    if (std::isfinite(count))
        return QString::number(count, 'g', 7).toUpper();
    return QString::number(quotient, 'g', 7).toUpper();
}

frmSimTime::frmSimTime(QWidget* parent)
    : ConditionDialog(QStringLiteral("Simulation Time"), 4710, 3390, parent)
{
    PlaceTwips(lblTitle, 0, 0, 4710, 255);

    Frame2 = new QGroupBox(this);
    PlaceTwips(Frame2, 120, 360, 4455, 2295);
    lblSimTime = MakeCaption(Frame2, QStringLiteral("Total Simulation Time"), 360, 360, 2340);
    txtTotalTime = MakeNumberBox(Frame2, 2760, 360);
    Label5 = MakeCaption(Frame2, QStringLiteral("hours"), 3840, 360, 495);
    // Row captions take the room up to the boxes, so that none is shrunk.
    Label1 = MakeCaption(Frame2, QStringLiteral("Maximum Time Step Size"), 360, 840, 2340);
    lblMaxTimeStep = MakeCaption(Frame2, QStringLiteral("###"), 2760, 840, 975,
                               Qt::AlignRight | Qt::AlignVCenter);
    Label3 = MakeCaption(Frame2, QStringLiteral("hours"), 3840, 840, 495);
    Label2 = MakeCaption(Frame2, QStringLiteral("Time Step Size"), 360, 1320, 2340);
    txtTimeStep = MakeNumberBox(Frame2, 2760, 1320);
    Label4 = MakeCaption(Frame2, QStringLiteral("hours"), 3840, 1320, 495);
    Label7 = MakeCaption(Frame2, QStringLiteral("Number of Steps"), 360, 1800, 1860);
    Label7->hide();
    // Wider to the left than the box above it: a count may need seven digits
    // and an exponent.
    lblTotalSteps = MakeCaption(Frame2, QStringLiteral("###"), 2280, 1800, 1455,
                              Qt::AlignRight | Qt::AlignVCenter);
    lblTotalSteps->hide();

    cmdOK = MakeButton(this, QStringLiteral("O&K"), 1080, 2880, 1095);
    cmdCancel = MakeButton(this, QStringLiteral("&Cancel"), 2280, 2880, 1095);
    cmdHelp = MakeButton(this, QStringLiteral("&Help"), 3480, 2880, 1095);
    EnterPressesFocusedButton(this, cmdOK);

    // The tab order follows the rows.
    setTabOrder(txtTotalTime, txtTimeStep);
    setTabOrder(txtTimeStep, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, cmdHelp);

    for (QLineEdit* box : {txtTimeStep, txtTotalTime})
        connect(box, &QLineEdit::textChanged, this, [box] { ClearHighlight(box); });
    connect(cmdOK, &QPushButton::clicked, this, &frmSimTime::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSimTime::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmSimTime::cmdHelp_Click);

    // Registered before RunLoad, so Instance() already returns this dialog while the load runs.
    g_instance = this;
    RunLoad();
}

frmSimTime::~frmSimTime()
{
    if (g_instance == this)
        g_instance = nullptr;
}

frmSimTime* frmSimTime::Instance()
{
    return g_instance;
}

void frmSimTime::Form_Load()
{
    SetHourglass();
    CentreOnScreen(this);
    lblMaxTimeStep->setText(FormatForDisplay(State().MaxTimeStep));
    // A dialog loaded anew shows no refused count.
    Label7->hide();
    lblTotalSteps->hide();
    // The restore runs before the defaults are written, so the boxes still end at 0.01 and 1
    // hours, that is 100 steps.
    if (StepMarkShown()) {
        State().RestoreOriginals = true;
        CancelSimTime(*this);
    }
    SetFieldText(txtTimeStep, QStringLiteral("0.01"));
    SetFieldText(txtTotalTime, QStringLiteral("1"));
    SetDefaultPointer();
}

QWidget* frmSimTime::OpeningFocus() const
{
    return txtTotalTime;
}

void frmSimTime::CheckFields()
{
    ShellState& m = Shell();
    if (!CheckNumericField(txtTimeStep, TimeBoxSteps))
        return;
    if (!CheckNumericField(txtTotalTime, TimeBoxSteps))
        return;

    const double timeStep = StoredNumber(txtTimeStep->text());
    const double totalTime = StoredNumber(txtTotalTime->text());
    // Equal values are refused too: a 1-hour step over a 1-hour total fails, and the total-time
    // box is flagged.
    if (!(timeStep < totalTime)) {
        FailField(txtTotalTime, m.InvalidEntryTitle, m.TotalTimePrompt, m.FieldCheckStyle,
                  true, true);
        return;
    }

    // The count is only shown here; StepCount changes with an accepted OK.
    const float count = static_cast<float>(totalTime / timeStep);
    if (count > MaxStepCount) {
        Label7->show();
        lblTotalSteps->show();
        lblTotalSteps->setText(StepCountText(totalTime, timeStep));
        // The message's answer is kept as text in MsgAnswer. FieldError is set here directly
        // because no box check failed.
        m.MsgAnswer = QString::number(
            ShowMessage(m.StepCountPrompt, m.FieldCheckStyle, m.InvalidEntryTitle, this));
        m.FieldError = true;
    }
}

void frmSimTime::AssignValues()
{
    SimState& s = State();
    s.TimeStep = StoredSingle(txtTimeStep->text());
    s.TotalTime = StoredSingle(txtTotalTime->text());
    // StepCount is derived from the values as stored, not from the quotient the check used.
    s.StepCount = s.TotalTime / s.TimeStep;
}

void frmSimTime::cmdOK_Click()
{
    RunOk([this] { CheckFields(); },
          [this] {
              AssignValues();
              // The accepted entries are what Cancel gives back.
              State().TakeOriginals = true;
              CancelSimTime(*this);
          });
}

void frmSimTime::cmdCancel_Click()
{
    // The restore flag is raised before CancelSimTime runs, the same order the load uses when the
    // step mark is shown.
    State().RestoreOriginals = true;
    CancelSimTime(*this);
    MarkUnloaded();
    QDialog::reject();
}

void frmSimTime::cmdHelp_Click()
{
    OpenHelp(HelpViewerKind::Large, "SimTime");
    cmdOK->setFocus();
}

}  // namespace dwello
