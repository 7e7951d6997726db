/*
 * Drives the simulation-time dialog together with SimTimeSnapshot and the free function
 * CancelSimTime, all sharing State(). Building the dialog loads the default texts and shows the
 * suggested maximum step. OK checks both boxes, then the step count TotalTime / TimeStep, and only
 * if all pass stores single-precision values. Cancel and CancelSimTime work through the
 * TakeOriginals and RestoreOriginals flags: the first asks for the box numbers to be snapshotted,
 * the second for the snapshot to be written back.
 */
#include "conditions/CancelSimTime.h"
#include "conditions/frmSimTime.h"
#include "shell/Format.h"
#include "shell/frmMain.h"
#include "tests/TextStart.h"
#include "tests/conditions/ConditionsFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <cmath>

using namespace dwello;
using dwello::testing::ConditionsTest;

namespace {

class SimTimeTest : public ConditionsTest {};

}  // namespace

TEST_F(SimTimeTest, TheFirstOpeningShowsTheDefaultsAndOkStoresAHundredSteps)
{
    // Shown through FormatForDisplay: 0.0123456 appears as "0.0123".
    State().MaxTimeStep = 0.0123456;
    frmSimTime d;
    EXPECT_EQ(d.txtTimeStep->text(), "0.01");
    EXPECT_EQ(d.txtTotalTime->text(), "1");
    EXPECT_EQ(d.lblMaxTimeStep->text(), FormatForDisplay(0.0123456));
    EXPECT_EQ(d.lblMaxTimeStep->text(), "0.0123");
    EXPECT_TRUE(d.Label7->isHidden());
    EXPECT_TRUE(d.lblTotalSteps->isHidden());

    QSignalSpy accepted(&d, &QDialog::accepted);
    ShowActive(d);
    ScriptedMessages script;
    d.cmdOK->click();
    EXPECT_TRUE(script.Asked().empty());
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_TRUE(d.isHidden());
    EXPECT_EQ(State().TimeStep, 0.01f);
    EXPECT_EQ(State().TotalTime, 1.0f);
    // With the default texts, 1 / 0.01 gives the 100 steps that are stored.
    EXPECT_EQ(State().StepCount, 100.0f);
    // OK also records both values in the snapshot.
    EXPECT_EQ(SimTimeSnapshot().OrigTimeStep, 0.01);
    EXPECT_EQ(SimTimeSnapshot().OrigTotalTime, 1);
    EXPECT_EQ(State().TakeOriginals, false);
    EXPECT_FALSE(HourglassShown());
}

TEST_F(SimTimeTest, ChecksOfTheTwoBoxesTheirOrderAndTheNumberOfSteps)
{
    struct Case {
        const char* timeStep;
        const char* totalTime;
        const char* title;  // empty: accepted
        // focusFirst means the box already has the focus when the message is shown.
        bool onTimeStep;    // the box reported (else the total time)
        bool cleared;
        bool focusFirst;
        float steps;        // accepted: StepCount
        const char* count;  // refused count shown, or empty
    };
    // Worked step counts: 23 / 0.0001 is 230000, which is accepted, while 230.001 / 0.001 is
    // 230001, which is refused with the count shown. A total equal to the step, 1 and 1, is
    // refused. An empty step is reported before an empty total. "1D1" reads as 10, so 10 / 0.5
    // gives 20 steps.
    const Case cases[] = {
        {"0.01", "1", "", false, false, false, 100, ""},
        {"0.0001", "23", "", false, false, false, 230000, ""},
        {" 0.5 ", "1D1", "", false, false, false, 20, ""},
        {"1", "1", "Invalid Entry", false, true, true, 0, ""},
        {"2", "1", "Invalid Entry", false, true, true, 0, ""},
        {"", "", "Incomplete Field", true, false, false, 0, ""},
        {"x", "", "Non-numeric", true, true, false, 0, ""},
        {"0.1", "", "Incomplete Field", false, false, false, 0, ""},
        {"0", "1", "Zero Not Permitted", true, true, true, 0, ""},
        {"-0", "1", "Zero Not Permitted", true, true, true, 0, ""},
        {"0.01", "0", "Zero Not Permitted", false, true, true, 0, ""},
        {"-1", "1", "Negative Value Detected", true, true, true, 0, ""},
        {"0.01", "-1", "Negative Value Detected", false, true, true, 0, ""},
        {"1E+400", "1", "Outside Reasonable Bounds", true, true, false, 0, ""},
        {"0.001", "230.001", "Invalid Entry", false, false, false, 0, "230001"},
        {"1E-5", "1E+5", "Invalid Entry", false, false, false, 0, "1E+10"},
        // The quotient overflows single precision: still refused, with a
        // finite count shown.
        {"3E-38", "3E+38", "Invalid Entry", false, false, false, 0, "1E+76"},
    };
    for (const Case& c : cases) {
        frmSimTime d;
        ShowActive(d);
        Type(d.txtTimeStep, c.timeStep);
        Type(d.txtTotalTime, c.totalTime);
        // Marker values: a refusal must leave these exactly as set.
        State().TimeStep = 5;
        State().TotalTime = 6;
        State().StepCount = 77;
        ScriptedMessages script;
        // The focus starts on OK, so the later focus checks show that it moved to the reported
        // box.
        d.cmdOK->setFocus();
        d.cmdOK->click();
        const std::string name = std::string(c.timeStep) + " / " + c.totalTime;
        if (!*c.title) {
            EXPECT_TRUE(script.Asked().empty()) << name;
            EXPECT_EQ(State().StepCount, c.steps) << name;
            continue;
        }
        ASSERT_EQ(script.Asked().size(), 1u) << name;
        EXPECT_EQ(script.Asked()[0].title, c.title) << name;
        EXPECT_EQ(script.Asked()[0].style, 64) << name;
        EXPECT_TRUE(Shell().FieldError) << name;
        EXPECT_EQ(State().TimeStep, 5.0f) << name;
        EXPECT_EQ(State().TotalTime, 6.0f) << name;
        EXPECT_EQ(State().StepCount, 77.0f) << "a refused count is never stored: " << name;
        EXPECT_TRUE(d.isVisible()) << name;
        // A refused count highlights neither box and keeps the total's text. Instead the count is
        // shown in the otherwise hidden label, for example "1E+10" for 1E+5 / 1E-5.
        if (*c.count) {
            EXPECT_EQ(script.Asked()[0].prompt,
                      "The total number of time steps must be less than 230001.\r\n"
                      "Reduce the total simulation time or increase the step size.");
            EXPECT_FALSE(d.Label7->isHidden()) << name;
            EXPECT_FALSE(d.lblTotalSteps->isHidden()) << name;
            EXPECT_EQ(d.lblTotalSteps->text(), c.count) << name;
            EXPECT_FALSE(IsHighlighted(d.txtTimeStep)) << name;
            EXPECT_FALSE(IsHighlighted(d.txtTotalTime)) << name;
            EXPECT_EQ(d.txtTotalTime->text(), c.totalTime) << name;
            continue;
        }
        EXPECT_TRUE(d.Label7->isHidden()) << name;
        QLineEdit* box = c.onTimeStep ? d.txtTimeStep : d.txtTotalTime;
        QLineEdit* other = c.onTimeStep ? d.txtTotalTime : d.txtTimeStep;
        // The reported box is either cleared or keeps what was typed, depending on the case.
        EXPECT_EQ(box->text(), c.cleared ? "" : (c.onTimeStep ? c.timeStep : c.totalTime))
            << name;
        EXPECT_TRUE(IsHighlighted(box)) << name;
        EXPECT_FALSE(IsHighlighted(other)) << name;
        EXPECT_EQ(script.Asked()[0].focus == box, c.focusFirst) << name;
        EXPECT_EQ(QApplication::focusWidget(), box) << name;
        if (std::string(c.title) == "Invalid Entry") {
            EXPECT_EQ(script.Asked()[0].prompt,
                      "The total simulation time must be greater than the time step.");
        }
    }
}

TEST_F(SimTimeTest, TheSuggestedMaximumTypedInFullOrAsShownIsTakenAsItIsHeld)
{
    // A suggested maximum whose single-precision value lies a hair above it:
    // typed to its last digit, the step is held as that value, which the run
    // compares as it holds it; typed as shown, it is held as the text reads.
    const double maximum = std::nextafter(static_cast<double>(0.00491f), 0.0);
    // A precondition: rounded to single precision, this value lands above itself, which is the
    // case the test is about.
    ASSERT_GT(static_cast<double>(static_cast<float>(maximum)), maximum);
    State().MaxTimeStep = maximum;
    frmSimTime d;
    // The suggestion is shown with three significant digits in exponent form.
    ASSERT_EQ(d.lblMaxTimeStep->text(), "4.91E-03");
    // The step is entered twice: first with all seventeen digits, then exactly as the label reads.
    for (const QString& typed : {QString::number(maximum, 'g', 17), d.lblMaxTimeStep->text()}) {
        ShowActive(d);
        d.txtTimeStep->setText(typed);
        Type(d.txtTotalTime, "2");
        ScriptedMessages script;
        d.cmdOK->click();
        EXPECT_TRUE(script.Asked().empty()) << typed.toStdString();
        EXPECT_TRUE(d.isHidden()) << typed.toStdString();
        // Whatever was typed is held as the single-precision value of its text.
        EXPECT_EQ(State().TimeStep, static_cast<float>(typed.toDouble())) << typed.toStdString();
    }
    EXPECT_EQ(State().TimeStep, static_cast<float>(maximum)) << "both read as the same single";
}

// OK keeps the texts for the next showing. Escape does nothing here; Cancel rejects and unloads
// the dialog without touching the stored values, so the next showing loads the defaults.
TEST_F(SimTimeTest, CancelLeavesTheStateAndTheNextOpeningShowsTheDefaults)
{
    frmSimTime d;
    ShowActive(d);
    Type(d.txtTimeStep, "0.5");
    Type(d.txtTotalTime, "10");
    d.cmdOK->click();
    ASSERT_EQ(State().TotalTime, 10.0f);

    ShowActive(d);
    EXPECT_EQ(d.txtTotalTime->text(), "10") << "OK keeps the texts";
    Type(d.txtTotalTime, "20");
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible()) << "no button answers Escape";

    QSignalSpy rejected(&d, &QDialog::rejected);
    d.cmdCancel->click();
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_FALSE(d.IsLoaded());
    EXPECT_EQ(State().TimeStep, 0.5f);
    EXPECT_EQ(State().TotalTime, 10.0f);
    // After Cancel the restore request is expected to be clear.
    EXPECT_EQ(State().RestoreOriginals, false);
    ShowActive(d);
    EXPECT_EQ(d.txtTimeStep->text(), "0.01");
    EXPECT_EQ(d.txtTotalTime->text(), "1");
}

TEST_F(SimTimeTest, TheSnapshotKeepsAndWritesBackTheNumbersOfTheBoxes)
{
    frmSimTime d;
    Type(d.txtTimeStep, "0.25 h");
    Type(d.txtTotalTime, "");
    State().TakeOriginals = true;
    State().RestoreOriginals = true;
    // Called without a dialog while a snapshot is requested. The numbers are read from the boxes:
    // "0.25 h" gives its leading 0.25 and an empty box gives 0.
    CancelSimTime();
    EXPECT_EQ(SimTimeSnapshot().OrigTimeStep, 0.25);
    EXPECT_EQ(SimTimeSnapshot().OrigTotalTime, 0);
    EXPECT_EQ(State().TakeOriginals, false);
    EXPECT_EQ(State().RestoreOriginals, true) << "a snapshot leaves the restore request";

    Type(d.txtTimeStep, "9");
    Type(d.txtTotalTime, "9");
    // A restore request writes the snapshot back as texts and then clears the request.
    CancelSimTime(d);
    EXPECT_EQ(d.txtTimeStep->text(), "0.25");
    EXPECT_EQ(d.txtTotalTime->text(), "0");
    EXPECT_EQ(State().RestoreOriginals, false);

    Type(d.txtTimeStep, "9");
    // With no request pending, the call leaves the boxes alone.
    CancelSimTime(d);
    EXPECT_EQ(d.txtTimeStep->text(), "9") << "no request, no change";
    CancelEmis();
    EXPECT_FALSE(HourglassShown());
}

// A long number written back by a Cancel shows its first digits: seen from
// its end it reads as another number.
TEST_F(SimTimeTest, ALongNumberWrittenBackShowsItsFirstDigits)
{
    frmSimTime d;
    ShowActive(d);
    Type(d.txtTimeStep, "0.30000000000000004");
    Type(d.txtTotalTime, "123456789.01234567");
    // This first call serves the snapshot request, keeping both long numbers.
    State().TakeOriginals = true;
    CancelSimTime(d);
    d.txtTimeStep->setFocus();
    Type(d.txtTimeStep, "9");
    Type(d.txtTotalTime, "9");
    // The restore request makes the second call write those numbers back over the 9s.
    State().RestoreOriginals = true;
    CancelSimTime(d);
    // The texts come back digit for digit, not rounded to a shorter form.
    EXPECT_EQ(d.txtTimeStep->text(), "0.30000000000000004");
    EXPECT_EQ(d.txtTotalTime->text(), "123456789.01234567");
    for (QLineEdit* box : {d.txtTimeStep, d.txtTotalTime})
        EXPECT_TRUE(dwello::testing::ShowsTextStart(box)) << box->text().toStdString();
    // The box with the focus holds the whole number selected from its start,
    // so that typing replaces it.
    EXPECT_EQ(d.txtTimeStep->selectedText(), "0.30000000000000004");
}

// A snapshot request left by the emission dialog is served by the next
// simulation-time Cancel, which then keeps the boxes instead of restoring.
TEST_F(SimTimeTest, APendingSnapshotRequestWinsOverTheCancelRestore)
{
    frmSimTime d;
    ShowActive(d);
    Type(d.txtTimeStep, "0.2");
    Type(d.txtTotalTime, "4");
    // A committed OK, followed below by an uncommitted change to the step.
    d.cmdOK->click();
    ShowActive(d);
    Type(d.txtTimeStep, "0.3");
    // Set as if the emission dialog had asked for a snapshot.
    State().TakeOriginals = true;
    d.cmdCancel->click();
    // Cancel serves the snapshot with the box's uncommitted 0.3, and the restore request is left
    // standing.
    EXPECT_EQ(SimTimeSnapshot().OrigTimeStep, 0.3);
    EXPECT_EQ(State().RestoreOriginals, true);
}

TEST_F(SimTimeTest, LoadedAgainAfterTheStepWasDoneItSettlesTheRestoreRequest)
{
    frmMain main;
    // The visible image stands for the simulation-time step having been done, which the load
    // consults.
    main.imgSimTime->setVisible(true);
    {
        frmSimTime first;
        Type(first.txtTimeStep, "0.5");
        first.cmdOK->click();
    }
    State().RestoreOriginals = false;
    frmSimTime d;
    // The step is done and no restore is requested: the load leaves the flag clear and shows the
    // defaults, not the 0.5 from the first dialog.
    EXPECT_EQ(State().RestoreOriginals, false);
    EXPECT_EQ(d.txtTimeStep->text(), "0.01");
    EXPECT_EQ(d.txtTotalTime->text(), "1");

    main.imgSimTime->setVisible(false);
    State().RestoreOriginals = true;
    frmSimTime other;
    // With the image hidden, the load does not touch the restore flag.
    EXPECT_EQ(State().RestoreOriginals, true) << "step not done: the load leaves the flags";
}

TEST_F(SimTimeTest, HelpOpensTheLargeViewerThenFocusesOk)
{
    frmSimTime d;
    ShowActive(d);
    d.txtTimeStep->setFocus();
    std::string key;
    // Inside the callback it checks that the large viewer was chosen and that the title is grey
    // while it is open.
    SetHelpOpener([&](HelpViewerKind viewer, QWidget*, QLabel*) {
        EXPECT_EQ(viewer, HelpViewerKind::Large);
        key = State().HelpTopicKey;
        EXPECT_EQ(d.TitleBack(), TitleGreyColour);
    });
    d.cmdHelp->click();
    SetHelpOpener({});
    EXPECT_EQ(key, "SimTime");
    // When help returns, the title is back to the band colour and the focus has moved from the box
    // to OK.
    EXPECT_EQ(d.TitleBack(), TitleBandColour);
    EXPECT_EQ(QApplication::focusWidget(), d.cmdOK);
}
