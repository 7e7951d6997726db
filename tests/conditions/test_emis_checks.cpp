/*
 * Tests what the emission dialog's OK stores in the simulation state, and how its check refuses a
 * bad box. OK is clicked with a ScriptedMessages in scope, which records each message box asked
 * (title, prompt, style, focus) for the assertions. A refusal leaves the dialog visible, empties
 * or keeps the box, highlights it and sets Shell().FieldError. Source[n][k] is frame k of room n.
 * The state arrays take that frame at [k + 1][n], with type 1.0 for no emission, 2.0 for constant
 * and 3.0 for pulse.
 */
#include "conditions/frmEmis.h"
#include "tests/conditions/ConditionsFixture.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>

#include <functional>

using namespace dwello;
using dwello::testing::ConditionsTest;

namespace {

class EmisChecksTest : public ConditionsTest {};

// Clicks the option with the mouse, as a user would. The cases about room 2 emptying its rate and
// room 1 keeping its 0 go through this helper.
void Choose(QRadioButton* option)
{
    QTest::mouseClick(option, Qt::LeftButton);
}

void SetPulse(SourceFrame& f, const char* rate, const char* t1, const char* t2)
{
    // The option is checked before the boxes are typed, so any text the change of kind writes is
    // overwritten by the values given.
    f.optPulse->setChecked(true);
    f.txtE->setText(QString::fromUtf8(rate));
    f.txtt1->setText(QString::fromUtf8(t1));
    f.txtt2->setText(QString::fromUtf8(t2));
}

void SetConstant(SourceFrame& f, const char* rate)
{
    // As in SetPulse, the kind comes first so the rate typed is the one that stays.
    f.optConst->setChecked(true);
    f.txtE->setText(QString::fromUtf8(rate));
}

}  // namespace

TEST_F(EmisChecksTest, RightAfterLoadOkStoresNoEmissionEverywhere)
{
    SetHouse(2, false);
    State().EmisType[1][2] = 3.0;  // room 3 of an earlier house
    State().HasWaterUse = true;
    // OK resets the database operation to NoOperation, as the last check shows.
    State().DbOperation = DatabaseOperation::ChemAddition;
    frmEmis d;
    // OK must both emit okClicked once and accept the dialog.
    QSignalSpy okClicked(&d, &frmEmis::okClicked);
    QSignalSpy accepted(&d, &QDialog::accepted);
    ShowActive(d);
    ScriptedMessages script;
    d.cmdE_OK->click();

    // Every loaded box holds "0", which passes, so no message is asked.
    EXPECT_TRUE(script.Asked().empty());
    EXPECT_EQ(okClicked.count(), 1);
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_TRUE(d.isHidden());
    const SimState& s = State();
    // Rooms 1 and 2 are checked across compartments 1 to 4, which are the four frames of a room.
    for (int r = 0; r < 2; ++r)
        for (int c = 1; c <= 4; ++c) {
            EXPECT_EQ(s.EmisType[c][r], 1.0);
            EXPECT_EQ(s.EmisRate[c][r], 0);
            EXPECT_EQ(s.EmisStart[c][r], 0);
            EXPECT_EQ(s.EmisEnd[c][r], 0);
        }
    EXPECT_EQ(s.EmisType[1][2], 3.0) << "rooms not present keep their values";
    EXPECT_EQ(s.EmisType[0][0], 0) << "the aerosol is never written";
    EXPECT_FALSE(s.HasWaterUse);
    EXPECT_EQ(s.WaterUseVolume, 0.0f);
    EXPECT_EQ(s.DbOperation, DatabaseOperation::NoOperation);
}

TEST_F(EmisChecksTest, SourcesAndWaterAreStoredAsEntered)
{
    SetHouse(2, true);
    frmEmis d;
    ShowActive(d);
    // "2.5e1" is read as 25, and the pulse is stored as type 3.0 in compartment 1 of room index 0.
    SetPulse(d.Source[0][0], "2.5e1", "1", "3");
    d.Source[1][3].optConst->setChecked(true);
    Type(d.Source[1][3].txtE, "0.75");
    // A pulse turned constant keeps its times in the hidden boxes.
    SetPulse(d.Source[1][1], "1", "4", "6");
    d.Source[1][1].optConst->setChecked(true);
    Type(d.Source[1][1].txtE, "9");
    // The default shower gives the water values checked below: 63, 0, 7, 0.01 and 20.
    d.Command1->click();
    d.cmdE_OK->click();

    const SimState& s = State();
    EXPECT_EQ(s.EmisType[1][0], 3.0);
    EXPECT_EQ(s.EmisRate[1][0], 25);
    EXPECT_EQ(s.EmisStart[1][0], 1);
    EXPECT_EQ(s.EmisEnd[1][0], 3);
    EXPECT_EQ(s.EmisType[4][1], 2.0);
    EXPECT_EQ(s.EmisRate[4][1], 0.75);
    EXPECT_EQ(s.EmisType[2][1], 2.0);
    EXPECT_EQ(s.EmisStart[2][1], 4);
    EXPECT_EQ(s.EmisEnd[2][1], 6);
    EXPECT_TRUE(s.HasWaterUse);
    EXPECT_EQ(s.WaterUseTransferEff, 63.0f);
    EXPECT_EQ(s.WaterUseStart, 0.0f);
    EXPECT_EQ(s.WaterUseDuration, 7.0f);
    EXPECT_EQ(s.WaterUseConc, 0.01f);
    EXPECT_EQ(s.WaterUseVolume, 20.0f);
}

TEST_F(EmisChecksTest, ShowerBathAndNoWaterUseStoreTheFiveValues)
{
    // Each water use stores the same five boxes, here the default shower's. Only HasWaterUse
    // depends on the option, and is true for shower and bath.
    for (int use : {WaterUseType::Shower, WaterUseType::Bath, WaterUseType::NoEmission}) {
        SetHouse(1, true);
        frmEmis d;
        d.Command1->click();
        d.optWaterUseType[use]->setChecked(true);
        d.cmdE_OK->click();
        const SimState& s = State();
        EXPECT_EQ(s.HasWaterUse, use != WaterUseType::NoEmission) << use;
        EXPECT_EQ(s.WaterUseTransferEff, 63.0f) << use;
        EXPECT_EQ(s.WaterUseStart, 0.0f) << use;
        EXPECT_EQ(s.WaterUseDuration, 7.0f) << use;
        EXPECT_EQ(s.WaterUseConc, 0.01f) << use;
        EXPECT_EQ(s.WaterUseVolume, 20.0f) << use;
    }
}

// The check walks room by room, frame by frame (rate, then a pulse's start,
// end and their comparison), then the water; the first bad box is reported.
TEST_F(EmisChecksTest, TheFirstBadBoxInCheckOrderIsReported)
{
    using Setup = std::function<void(frmEmis&)>;
    // One OK per case. box gives the box expected to be refused, title is the expected message
    // title, cleared says whether that box is emptied, and focusFirst says whether the focus was
    // already on it when the message was asked.
    struct Case {
        const char* name;
        int rooms;
        Setup setup;
        std::function<QLineEdit*(frmEmis&)> box;  // nullptr: passes
        const char* title;
        bool cleared;
        bool focusFirst;
    };
    // Each builder returns a lookup of the rate, start or end box of frame k in room n, applied to
    // the dialog of each case.
    const auto rate = [](int n, int k) { return [n, k](frmEmis& d) { return d.Source[n][k].txtE; }; };
    const auto start = [](int n, int k) { return [n, k](frmEmis& d) { return d.Source[n][k].txtt1; }; };
    const auto end = [](int n, int k) { return [n, k](frmEmis& d) { return d.Source[n][k].txtt2; }; };
    const Case cases[] = {
        {"room 1 wallboard before room 2 air", 2,
         [](frmEmis& d) {
             // Room 1 frame 3 ("x") is reported before room 2 frame 0 ("-1"), because rooms are
             // walked in order before frames.
             SetConstant(d.Source[0][3], "x");
             SetConstant(d.Source[1][0], "-1");
         },
         rate(0, 3), "Non-numeric", true, true},
        {"constant in room 2 empties its rate", 2,
         [](frmEmis& d) {
             // Choosing constant in room 2 empties its rate, giving an Incomplete Field that is
             // not cleared. Tab 0 is shown again so the last check can see the page does not move.
             d.SSTab1->setCurrentIndex(1);
             Choose(d.Source[1][0].optConst);
             d.SSTab1->setCurrentIndex(0);
         },
         rate(1, 0), "Incomplete Field", false, false},
        {"constant in room 1 keeps its 0", 1,
         [](frmEmis& d) { Choose(d.Source[0][0].optConst); }, nullptr, "", false, false},
        {"pulse of equal times", 1, [](frmEmis& d) { SetPulse(d.Source[0][1], "1", "2", "2"); },
         end(0, 1), "Invalid Entry", true, false},
        {"pulse ending before it starts", 1,
         [](frmEmis& d) { SetPulse(d.Source[0][1], "1", "3", "1"); }, end(0, 1), "Invalid Entry",
         true, false},
        {"pulse with both times empty", 1,
         [](frmEmis& d) { SetPulse(d.Source[0][2], "1", "", ""); }, start(0, 2),
         "Incomplete Field", false, false},
        {"pulse of zeros and one", 1, [](frmEmis& d) { SetPulse(d.Source[0][2], "0", "0", "1"); },
         nullptr, "", false, false},
        {"hidden times of a constant are passed over", 1,
         [](frmEmis& d) {
             // These times are hidden for a constant, so letters and a value beyond double range
             // pass.
             Choose(d.Source[0][0].optConst);
             d.Source[0][0].txtt1->setText("abc");
             d.Source[0][0].txtt2->setText("1E+400");
         },
         nullptr, "", false, false},
        {"room 3 is not looked at in a house of two", 2,
         [](frmEmis& d) { d.Source[2][0].txtE->setText("junk"); }, nullptr, "", false, false},
        {"a comma", 1, [](frmEmis& d) { SetConstant(d.Source[0][0], "1,5"); }, rate(0, 0),
         "Non-numeric", true, true},
        {"a dollar sign", 1, [](frmEmis& d) { SetConstant(d.Source[0][0], "$2"); }, rate(0, 0),
         "Non-numeric", true, true},
        {"magnitude before sign", 1,
         [](frmEmis& d) { SetConstant(d.Source[0][0], "-3.5E+38"); }, rate(0, 0),
         "Outside Reasonable Bounds", true, false},
        {"negative rate, focus first", 1,
         [](frmEmis& d) { SetConstant(d.Source[0][0], "-2"); }, rate(0, 0),
         "Negative Value Detected", true, true},
        {"bounds pass", 1,
         [](frmEmis& d) { SetPulse(d.Source[0][0], "3e38", "3e-38", "1"); }, nullptr, "",
         false, false},
        {"water no emission with letters", 1,
         [](frmEmis& d) { d.txtTE->setText("abc"); }, nullptr, "", false, false},
        {"shower of 150 %", 1,
         [](frmEmis& d) {
             d.Command1->click();
             d.txtTE->setText("150");
         },
         [](frmEmis& d) { return d.txtTE; }, "Outside Reasonable Bounds", true, false},
        {"bath of 100.5 %, before a bad start time", 1,
         [](frmEmis& d) {
             // The transfer efficiency of 100.5 is reported before the bad start "x", so it is
             // checked first among the water boxes.
             d.optWaterUseType[WaterUseType::Bath]->setChecked(true);
             d.txtTE->setText("100.5");
             d.txtTEt1->setText("x");
         },
         [](frmEmis& d) { return d.txtTE; }, "Outside Reasonable Bounds", true, false},
        {"shower of 100 % for no time", 1,
         [](frmEmis& d) {
             d.Command1->click();
             // 100 % is within 0 to 100, and an end time of 0 is not refused.
             d.txtTE->setText("100");
             d.txtTEt2->setText("0");
         },
         nullptr, "", false, false},
        {"shower of 0 %", 1,
         [](frmEmis& d) {
             d.Command1->click();
             d.txtTE->setText("0");
         },
         nullptr, "", false, false},
        {"no water use with 150 %", 1, [](frmEmis& d) { d.txtTE->setText("150"); }, nullptr, "",
         false, false},
        {"bath with a negative volume", 1,
         [](frmEmis& d) {
             d.optWaterUseType[WaterUseType::Bath]->setChecked(true);
             d.txtTEVol->setText("-1");
         },
         [](frmEmis& d) { return d.txtTEVol; }, "Negative Value Detected", true, true},
        {"water checked after every room", 2,
         [](frmEmis& d) {
             // The empty transfer box is not reported: the "?" in room 2 comes first, since the
             // water follows every room.
             d.optWaterUseType[WaterUseType::Shower]->setChecked(true);
             d.txtTE->setText("");
             SetConstant(d.Source[1][3], "?");
         },
         rate(1, 3), "Non-numeric", true, true},
        {"water volume last", 1,
         [](frmEmis& d) {
             d.Command1->click();
             // The other water boxes keep the default shower's values, so only the volume is
             // refused.
             d.txtTEVol->setText("x");
         },
         [](frmEmis& d) { return d.txtTEVol; }, "Non-numeric", true, false},
    };
    for (const Case& c : cases) {
        // Each case gets a new dialog, for a house of c.rooms with a bathroom.
        SetHouse(c.rooms, true);
        frmEmis d;
        ShowActive(d);
        c.setup(d);
        QLineEdit* expected = c.box ? c.box(d) : nullptr;
        // The text before OK lets uncleared cases check that the box kept it.
        const QString before = expected ? expected->text() : QString();
        ScriptedMessages script;
        // The focus is put on OK first, so asked.focus shows whether the check moved the focus to
        // the box before asking.
        d.cmdE_OK->setFocus();
        d.cmdE_OK->click();
        if (!expected) {
            EXPECT_TRUE(script.Asked().empty()) << c.name;
            EXPECT_FALSE(Shell().FieldError) << c.name;
            EXPECT_EQ(d.result(), QDialog::Accepted) << c.name;
            continue;
        }
        ASSERT_EQ(script.Asked().size(), 1u) << c.name;
        const AskedMessage& asked = script.Asked()[0];
        EXPECT_EQ(asked.title, c.title) << c.name;
        EXPECT_EQ(asked.style, 64) << c.name;
        EXPECT_EQ(asked.focus == expected, c.focusFirst) << c.name;
        EXPECT_EQ(expected->text(), c.cleared ? QString() : before) << c.name;
        EXPECT_TRUE(IsHighlighted(expected)) << c.name;
        EXPECT_TRUE(Shell().FieldError) << c.name;
        EXPECT_TRUE(d.isVisible()) << c.name;
        // A refusal does not switch to the tab of the bad box's room.
        EXPECT_EQ(d.SSTab1->currentIndex(), 0) << c.name << ": the page shown stays";
    }
}

// The water cannot release more chemical than it holds.
TEST_F(EmisChecksTest, ATransferEfficiencyAbove100IsRefusedWithItsRange)
{
    SetHouse(1, true);
    // A prior value of 42 shows that a refused OK stores nothing.
    State().WaterUseTransferEff = 42;
    frmEmis d;
    ShowActive(d);
    d.Command1->click();
    Type(d.txtTE, "150");
    ScriptedMessages script;
    d.cmdE_OK->click();

    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].title, "Outside Reasonable Bounds");
    EXPECT_EQ(script.Asked()[0].prompt,
              "The value entered is outside of reasonable bounds.\r\nPlease enter a value between 0 and 100.");
    EXPECT_EQ(d.txtTE->text(), "");
    EXPECT_TRUE(IsHighlighted(d.txtTE));
    EXPECT_EQ(QApplication::focusWidget(), d.txtTE);
    EXPECT_TRUE(Shell().FieldError);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(State().WaterUseTransferEff, 42.0f) << "nothing is stored";

    Type(d.txtTE, "100");
    // Typing into the box clears its highlight.
    EXPECT_FALSE(IsHighlighted(d.txtTE));
    d.cmdE_OK->click();
    // The count stays at 1, so the second OK asked nothing.
    EXPECT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(State().WaterUseTransferEff, 100.0f);
}

TEST_F(EmisChecksTest, ThePulseComparisonEmptiesTheEndAndKeepsTheStart)
{
    SetHouse(1, false);
    frmEmis d;
    ShowActive(d);
    SetPulse(d.Source[0][0], "1", "2", "2");
    ScriptedMessages script;
    d.cmdE_OK->click();
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].prompt, "The value for t2 must be greater than the value for t1.");
    // The start is kept and not highlighted. Only the end is emptied and focused.
    EXPECT_EQ(d.Source[0][0].txtt1->text(), "2");
    EXPECT_FALSE(IsHighlighted(d.Source[0][0].txtt1));
    EXPECT_EQ(QApplication::focusWidget(), d.Source[0][0].txtt2);

    // A second OK starts again from the first box.
    Type(d.Source[0][0].txtt2, "5");
    // The emptied rate is reported, not the times, because the check restarts from the rate of the
    // first frame.
    Type(d.Source[0][0].txtE, "");
    d.cmdE_OK->click();
    ASSERT_EQ(script.Asked().size(), 2u);
    EXPECT_EQ(script.Asked()[1].title, "Incomplete Field");
}

// Boxes the check passes over may hold numbers beyond the range of their
// variable: the assignment stores 0 for them and goes on.
TEST_F(EmisChecksTest, UncheckedBoxesBeyondRangeStoreZero)
{
    SetHouse(1, true);
    frmEmis d;
    // The constant hides the times, so 1E+400 and -1E+400 pass the check and are then stored as 0.
    Choose(d.Source[0][0].optConst);
    Type(d.Source[0][0].txtE, "1");
    Type(d.Source[0][0].txtt1, "1E+400");
    Type(d.Source[0][0].txtt2, "-1E+400");
    // With no water use the water boxes are not checked, so these values reach the assignment.
    Type(d.txtTE, "1E+39");      // beyond single precision
    Type(d.txtTEt1, "1E+400");   // beyond double precision
    Type(d.txtTEVol, "2.5e1");
    // A prior 7 shows that the start is overwritten with 0, not left as it was.
    State().EmisStart[1][0] = 7;
    d.cmdE_OK->click();

    const SimState& s = State();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(s.EmisType[1][0], 2.0);
    EXPECT_EQ(s.EmisStart[1][0], 0);
    EXPECT_EQ(s.EmisEnd[1][0], 0);
    EXPECT_FALSE(s.HasWaterUse);
    // 1E+39 does not fit a float, so the transfer efficiency is stored as 0, while the volume
    // "2.5e1" is stored as 25.
    EXPECT_EQ(s.WaterUseTransferEff, 0.0f);
    EXPECT_EQ(s.WaterUseStart, 0.0f);
    EXPECT_EQ(s.WaterUseVolume, 25.0f);
}

// Rooms added to the house that the dialog was never laid out for (it was
// not shown since) still get a source type: no emission.
TEST_F(EmisChecksTest, ASourceWithNoOptionSelectedIsStoredAsNoEmission)
{
    SetHouse(1, false);
    frmEmis d;
    // The dialog was built for one room and the house then grows to four without a showing.
    // AssignValues is called directly, and every RoomSlots room, including the prior 3.0 at
    // [2][3], is stored as 1.0.
    SetHouse(4, false);
    State().EmisType[2][3] = 3.0;
    d.AssignValues();
    for (int r = 0; r < RoomSlots; ++r)
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(State().EmisType[c][r], 1.0) << "room " << r + 1 << ", compartment " << c;
}
