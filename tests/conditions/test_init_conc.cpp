/*
 * Drives the initial-concentration dialog through the shared conditions fixture. Each test sets up
 * a house with SetHouse, builds a frmInitConc, types into its boxes and clicks or presses keys,
 * then checks the widgets and the shared State(). The tests cover loading for each room count,
 * what OK stores, how the first bad box is reported, showing the dialog again after OK or Cancel,
 * relaying it out after the house changes, arrow-key moves along the chain of boxes, and the help
 * button. ScriptedMessages records each message box, so the refusal path can be checked without
 * anyone answering it.
 */
#include "conditions/frmInitConc.h"
#include "tests/conditions/ConditionsFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

using namespace dwello;
using dwello::testing::ConditionsTest;

namespace {

// Adds nothing of its own: SetHouse, State, Type, ShowActive, IsHighlighted and the message script
// all come from ConditionsTest.
class InitConcTest : public ConditionsTest {};

// Every box of the chain, room by room, then outdoor air.
std::vector<QLineEdit*> Chain(frmInitConc& d)
{
    // Hidden columns go into the chain as well, so a box keeps the same index whatever the number
    // of rooms. The navigation cases rely on that when they say a move passes over hidden boxes.
    std::vector<QLineEdit*> chain;
    for (int n = 0; n < MaxRooms; ++n)
        chain.insert(chain.end(), d.RoomBoxes(n).begin(), d.RoomBoxes(n).end());
    // The outdoor box comes last, one index past the final row of the last room. With four rows
    // per room this puts it at 12, the index the navigation cases use.
    chain.push_back(d.txtInitConcOut);
    return chain;
}

}  // namespace

// Loads once for each room count from 1 to MaxRooms. A column, and its heading, must be hidden
// exactly when its index is at or beyond the count; for example, with 2 rooms, columns 2 and 3 are
// hidden.
TEST_F(InitConcTest, LoadShowsTheColumnsOfTheRoomsPresentAllHoldingZero)
{
    for (int rooms = 1; rooms <= MaxRooms; ++rooms) {
        SetHouse(rooms, false);
        // Cleared before the dialog is built, so the later expectation of true can only come from
        // the load itself.
        State().TakeOriginals = false;
        frmInitConc d;
        const std::array<QLabel*, RoomSlots> headings{d.Label5, d.Label6, d.Label7, d.Label10};
        for (int n = 0; n < RoomSlots; ++n) {
            EXPECT_EQ(headings[n]->isHidden(), n >= rooms) << rooms << " rooms, column " << n;
            for (QLineEdit* box : d.RoomBoxes(n)) {
                EXPECT_EQ(box->isHidden(), n >= rooms) << rooms << " rooms, column " << n;
                EXPECT_EQ(box->text(), "0");
            }
        }
        EXPECT_EQ(d.txtInitConcOut->text(), "0");
        EXPECT_EQ(State().TakeOriginals, true);
        EXPECT_EQ(headings[0]->text(), "Room 1");
        EXPECT_EQ(d.framAdvConc->title(), QStringLiteral("Initial Concentrations (ng/m\u00B3)"));
    }
}

TEST_F(InitConcTest, OkStoresTheRoomsPresentAndOutdoorAirAndAccepts)
{
    SetHouse(2, false);
    // This value belongs to a column that the two-room house hides. It must survive OK, which
    // shows that only the columns on screen are written back.
    State().InitConc[1][2] = 9;  // room 3 of an earlier, larger house
    // Set here so the test can see OK return it to NoOperation.
    State().DbOperation = DatabaseOperation::HouseAddition;
    frmInitConc d;
    QSignalSpy accepted(&d, &QDialog::accepted);
    Type(d.txtInitConcR1[0], "1.5");
    // Exponent notation is accepted. Row 3 of room 2 is expected to land at InitConc[4][1] as
    // 2000.
    Type(d.txtInitConcR2[3], "2e3");
    Type(d.txtInitConcR3[0], "4");  // hidden column: checked, not stored
    // The spaces around the outdoor figure are tolerated; 7 is stored.
    Type(d.txtInitConcOut, " 7 ");
    ShowActive(d);

    d.cmdInitConc_OK->click();

    const SimState& s = State();
    // Box row r of room n is stored at InitConc[r + 1][n], so txtInitConcR1[0] maps to [1][0] and
    // txtInitConcR2[3] maps to [4][1].
    EXPECT_EQ(s.InitConc[1][0], 1.5);
    // Room 2's first box was never typed in, so it keeps the "0" it loaded with and stores 0.
    EXPECT_EQ(s.InitConc[2][0], 0);
    EXPECT_EQ(s.InitConc[4][1], 2000);
    EXPECT_EQ(s.InitConc[1][2], 9);
    EXPECT_EQ(s.OutdoorConc, 7);
    EXPECT_EQ(s.DbOperation, DatabaseOperation::NoOperation);
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.isHidden());
    // After OK the dialog stays loaded. Cancel differs: it unloads the dialog, as the reshow test
    // shows.
    EXPECT_TRUE(d.IsLoaded());
    EXPECT_FALSE(HourglassShown());
}

TEST_F(InitConcTest, TheFirstBadBoxIsReportedClearedHighlightedAndFocused)
{
    struct Case {
        const char* text;
        const char* title;  // empty: the box passes
        bool cleared;
    };
    // Worked bounds from these cases: a magnitude above 3E+38 or below 3E-38 is refused, while
    // both limits pass. "-0" counts as zero, not as negative. "1D3" passes, so D works as an
    // exponent letter. An empty box is reported but left as it is, whereas spaces only count as
    // non-numeric and the box is cleared.
    const Case cases[] = {
        {"", "Incomplete Field", false},
        {"   ", "Non-numeric", true},
        {"12abc", "Non-numeric", true},
        {"-5", "Negative Value Detected", true},
        {"1E+400", "Outside Reasonable Bounds", true},
        {"3.1E+38", "Outside Reasonable Bounds", true},
        {"2.9E-38", "Outside Reasonable Bounds", true},
        {"-0", "", false},
        {"0", "", false},
        {"3E+38", "", false},
        {"3E-38", "", false},
        {"1D3", "", false},
    };
    for (const Case& c : cases) {
        SetHouse(2, false);
        frmInitConc d;
        ShowActive(d);
        Type(d.txtInitConcR2[2], c.text);
        // Set only after typing, as a marker. A refusal must leave 42, which proves nothing was
        // stored. A pass overwrites it with 0, taken from the outdoor box's loaded "0".
        State().OutdoorConc = 42;
        ScriptedMessages script;
        d.cmdInitConc_OK->click();
        // An empty title marks a case that must pass without any message.
        if (!*c.title) {
            EXPECT_FALSE(Shell().FieldError) << c.text;
            EXPECT_TRUE(script.Asked().empty()) << c.text;
            EXPECT_EQ(State().OutdoorConc, 0) << c.text;
            continue;
        }
        ASSERT_EQ(script.Asked().size(), 1u) << c.text;
        EXPECT_EQ(script.Asked()[0].title, c.title);
        // Every refusal here is expected with style 64.
        EXPECT_EQ(script.Asked()[0].style, 64);
        // The message comes first; the focus moves when it is closed.
        EXPECT_NE(script.Asked()[0].focus, d.txtInitConcR2[2]) << c.text;
        EXPECT_EQ(d.txtInitConcR2[2]->text(), c.cleared ? "" : c.text) << c.text;
        EXPECT_TRUE(IsHighlighted(d.txtInitConcR2[2])) << c.text;
        // Once the message has gone, the bad box holds the focus so the user can correct it at
        // once.
        EXPECT_EQ(QApplication::focusWidget(), d.txtInitConcR2[2]) << c.text;
        EXPECT_TRUE(Shell().FieldError) << c.text;
        EXPECT_EQ(State().OutdoorConc, 42) << "nothing stored: " << c.text;
        // A refusal keeps the dialog open.
        EXPECT_TRUE(d.isVisible());
    }
}

// The bad boxes are room 1 row 3 and room 2 row 0. Room 1's box is reported first, even though its
// row comes later, so the check walks room by room rather than row by row.
TEST_F(InitConcTest, BoxesAreCheckedRoomByRoomAndTheHighlightLastsUntilTheTextChanges)
{
    SetHouse(2, false);
    frmInitConc d;
    ShowActive(d);
    Type(d.txtInitConcR1[3], "x");
    Type(d.txtInitConcR2[0], "-1");
    {
        ScriptedMessages script;
        d.cmdInitConc_OK->click();
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].title, "Non-numeric");
        EXPECT_TRUE(IsHighlighted(d.txtInitConcR1[3]));
        EXPECT_FALSE(IsHighlighted(d.txtInitConcR2[0]));
        // Checking stops at the first failure: the second bad box is neither highlighted nor
        // cleared.
        EXPECT_EQ(d.txtInitConcR2[0]->text(), "-1");
    }
    // A change of text alone removes the highlight, before any further OK.
    Type(d.txtInitConcR1[3], "1");
    EXPECT_FALSE(IsHighlighted(d.txtInitConcR1[3]));
    {
        ScriptedMessages script;
        // With room 1 corrected, the next click reaches room 2 and reports its negative value.
        d.cmdInitConc_OK->click();
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].title, "Negative Value Detected");
        EXPECT_EQ(QApplication::focusWidget(), d.txtInitConcR2[0]);
    }
}

// Shows that OK keeps the typed texts for the next showing, while Escape works as Cancel: it
// rejects the dialog and unloads it.
TEST_F(InitConcTest, ShownAgainAfterOkItKeepsItsTextsAfterCancelItLoadsAnew)
{
    SetHouse(1, false);
    frmInitConc d;
    ShowActive(d);
    Type(d.txtInitConcR1[1], "5");
    d.cmdInitConc_OK->click();
    ShowActive(d);
    EXPECT_EQ(d.txtInitConcR1[1]->text(), "5");
    // On showing again, the focus starts on OK, not on a box.
    EXPECT_EQ(QApplication::focusWidget(), d.cmdInitConc_OK);

    Type(d.txtInitConcR1[1], "6");
    QSignalSpy rejected(&d, &QDialog::rejected);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_FALSE(d.IsLoaded());
    // Cancel writes nothing back: the state keeps the 5 stored by the earlier OK, not the 6 typed
    // since.
    EXPECT_EQ(State().InitConc[2][0], 5);
    ShowActive(d);
    // Because it was unloaded, the dialog loads afresh and the box reads "0" again.
    EXPECT_EQ(d.txtInitConcR1[1]->text(), "0");
}

// A house changed while the dialog stayed loaded: it is laid out for the
// current house at its next showing, and no hidden column is stored.
TEST_F(InitConcTest, ShownAfterTheHouseChangedItLaysOutTheCurrentRooms)
{
    SetHouse(1, false);
    frmInitConc d;
    ShowActive(d);
    Type(d.txtInitConcR1[0], "3");
    d.cmdInitConc_OK->click();

    // The house grows to three rooms while the dialog is still loaded from the one-room showing.
    SetHouse(3, false);
    State().InitConc[2][2] = 8;
    ShowActive(d);
    EXPECT_EQ(d.LaidOutRooms(), 3);
    EXPECT_FALSE(d.txtInitConcR3[1]->isHidden());
    EXPECT_FALSE(d.Label7->isHidden());
    EXPECT_EQ(d.txtInitConcR1[0]->text(), "3");
    // The newly shown column reads "0", even though the state holds 8 at that place.
    EXPECT_EQ(d.txtInitConcR3[1]->text(), "0");
    Type(d.txtInitConcR3[1], "4");
    d.cmdInitConc_OK->click();
    EXPECT_EQ(State().InitConc[2][2], 4);

    // Shrinking back hides room 3 again. OK must then leave its stored 8 alone while room 1 keeps
    // its 3.
    SetHouse(1, false);
    State().InitConc[2][2] = 8;
    ShowActive(d);
    EXPECT_TRUE(d.txtInitConcR3[1]->isHidden());
    d.cmdInitConc_OK->click();
    EXPECT_EQ(State().InitConc[2][2], 8);
    EXPECT_EQ(State().InitConc[1][0], 3);
}

TEST_F(InitConcTest, UpAndDownWalkTheChainOfShownBoxes)
{
    struct Case {
        int rooms;
        int from;  // index in the chain: 4 n + row, 12 outdoor air
        Qt::Key key;
        int to;  // -1: OK
    };
    // Up from the first box and Down from the outdoor box both go to OK. With one room, Down from
    // index 3, the last row of room 1, jumps straight to the outdoor box at 12, passing over the
    // hidden boxes 4 to 11.
    const Case cases[] = {
        {3, 0, Qt::Key_Up, -1},  {3, 0, Qt::Key_Down, 1},  {3, 8, Qt::Key_Up, 7},
        {3, 7, Qt::Key_Down, 8}, {3, 5, Qt::Key_Up, 4},    {3, 11, Qt::Key_Down, 12},
        {3, 12, Qt::Key_Up, 11}, {3, 12, Qt::Key_Down, -1},
        // Hidden columns are passed over.
        {1, 3, Qt::Key_Down, 12}, {1, 12, Qt::Key_Up, 3}, {2, 7, Qt::Key_Down, 12},
    };
    for (const Case& c : cases) {
        SetHouse(c.rooms, false);
        frmInitConc d;
        ShowActive(d);
        const std::vector<QLineEdit*> chain = Chain(d);
        chain[c.from]->setFocus();
        QTest::keyClick(chain[c.from], c.key);
        // A target of -1 means the OK button rather than a box.
        QWidget* expected = c.to < 0 ? static_cast<QWidget*>(d.cmdInitConc_OK) : chain[c.to];
        EXPECT_EQ(QApplication::focusWidget(), expected)
            << c.rooms << " rooms, from " << c.from << (c.key == Qt::Key_Up ? " up" : " down");
    }
}

TEST_F(InitConcTest, HelpGreysTheTitleWhileTheSmallViewerIsOpen)
{
    frmInitConc d;
    ShowActive(d);
    // For each opening it records the viewer kind, the help topic key and the title background,
    // all as they stood while the viewer was open.
    std::vector<std::tuple<HelpViewerKind, std::string, std::uint32_t>> opened;
    SetHelpOpener(
        [&](HelpViewerKind viewer, QWidget* caller, QLabel* title) {
            EXPECT_EQ(caller, &d);
            EXPECT_EQ(title, d.lblTitle);
            // Read inside the callback, so the colour is the one shown while the viewer is open,
            // not the one after it closes.
            opened.emplace_back(viewer, State().HelpTopicKey, d.TitleBack());
        });
    d.cmdInitConc_Help->click();
    // Reset straight after the click, so the opener, whose lambda refers to locals by reference,
    // is not kept beyond this test.
    SetHelpOpener({});

    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(std::get<0>(opened[0]), HelpViewerKind::Small);
    EXPECT_EQ(std::get<1>(opened[0]), "InitialConc");
    // The title is grey while the small viewer is open and returns to the band colour afterwards.
    // The topic key is cleared and the focus goes back to OK.
    EXPECT_EQ(std::get<2>(opened[0]), TitleGreyColour);
    EXPECT_EQ(d.TitleBack(), TitleBandColour);
    EXPECT_EQ(State().HelpTopicKey, "");
    EXPECT_EQ(QApplication::focusWidget(), d.cmdInitConc_OK);
}
