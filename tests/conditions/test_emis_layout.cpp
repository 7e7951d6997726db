/*
 * Tests how the emission dialog lays itself out and answers the user. It covers the tabs, source
 * frames and water frame set up for the house on load and on a later showing, the boxes and sketch
 * each source kind shows, the default shower button, Cancel and Help. A frame's look is checked in
 * one place, ExpectFrameShows, against the sketch profile that SourceProfile gives for a kind.
 * Loaded frames are no emission with "0" in every box, and the kind-change test runs every ordered
 * pair of kinds in each of the MaxRooms rooms.
 */
#include "conditions/ProfileSketch.h"
#include "conditions/frmEmis.h"
#include "tests/conditions/ConditionsFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace dwello;
using dwello::testing::ConditionsTest;

namespace {

class EmisLayoutTest : public ConditionsTest {};

// The reference sketch for a kind: a laid-out profile with that kind applied, which a frame's
// picture must equal.
SourceProfile ProfileOf(SourceKind kind)
{
    SourceProfile p = SourceProfile::LaidOut();
    p.Apply(kind);
    return p;
}

QRadioButton* OptionOf(const SourceFrame& f, SourceKind kind)
{
    switch (kind) {
    case SourceKind::NoEmission: return f.optNoEmis;
    case SourceKind::Constant: return f.optConst;
    case SourceKind::Pulse: return f.optPulse;
    }
    // Reached only for a value outside the three kinds.
    return nullptr;
}

const char* Name(SourceKind kind)
{
    switch (kind) {
    case SourceKind::NoEmission: return "No Emission";
    case SourceKind::Constant: return "Constant";
    case SourceKind::Pulse: return "Pulse";
    }
    return "";
}

// What a frame shows of its boxes, captions and tick labels.
void ExpectFrameShows(const SourceFrame& f, SourceKind kind, const std::string& where)
{
    const bool pulse = kind == SourceKind::Pulse;
    EXPECT_EQ(f.Picture->Profile(), ProfileOf(kind)) << where;
    EXPECT_FALSE(f.txtE->isHidden()) << where;
    EXPECT_EQ(f.txtE->isEnabled(), kind != SourceKind::NoEmission) << where;
    EXPECT_EQ(f.txtt1->isHidden(), !pulse) << where;
    EXPECT_EQ(f.txtt2->isHidden(), !pulse) << where;
    EXPECT_FALSE(f.lblE->isHidden()) << where;
    EXPECT_EQ(f.lblt1->isHidden(), !pulse) << where;
    EXPECT_EQ(f.lblt2->isHidden(), !pulse) << where;
    EXPECT_EQ(f.lbl1->isHidden(), kind == SourceKind::NoEmission) << where;
    EXPECT_FALSE(f.lbl4->isHidden()) << where;
    EXPECT_EQ(f.lbl2->isHidden(), !pulse) << where;
    EXPECT_EQ(f.lbl3->isHidden(), !pulse) << where;
}

}  // namespace

TEST_F(EmisLayoutTest, LoadLaysOutTheRoomsAndTheWaterFrameOfTheHouse)
{
    for (int rooms = 1; rooms <= MaxRooms; ++rooms) {
        for (bool bathroom : {false, true}) {
            SetHouse(rooms, bathroom);
            // Load sets TakeOriginals back to true, as the last check of each house shows.
            State().TakeOriginals = false;
            frmEmis d;
            const std::string house =
                std::to_string(rooms) + (bathroom ? " rooms, bathroom" : " rooms");
            EXPECT_EQ(d.SSTab1->currentIndex(), 0) << house;
            for (int n = 0; n < RoomSlots; ++n) {
                // All RoomSlots tabs keep their "Room n" text, but only the house's rooms are
                // visible.
                EXPECT_EQ(d.SSTab1->isTabVisible(n), n < rooms) << house << ", tab " << n;
                EXPECT_EQ(d.SSTab1->tabText(n), QStringLiteral("Room %1").arg(n + 1));
                for (int k = 0; k < SourcesPerRoom; ++k) {
                    const SourceFrame& f = d.Source[n][k];
                    const std::string where = house + ", room " + std::to_string(n + 1)
                        + ", frame " + std::to_string(k);
                    if (n >= rooms) {
                        // Frames of rooms not in the house have no option selected.
                        EXPECT_FALSE(d.KindOf(n, k).has_value()) << where;
                        continue;
                    }
                    EXPECT_EQ(d.KindOf(n, k), SourceKind::NoEmission) << where;
                    ExpectFrameShows(f, SourceKind::NoEmission, where);
                    EXPECT_EQ(f.txtE->text(), "0") << where;
                    EXPECT_EQ(f.txtt1->text(), "0") << where;
                    EXPECT_EQ(f.txtt2->text(), "0") << where;
                }
            }
            EXPECT_EQ(d.Source[3][0].txtE->text(), "") << "room 4 is never reset";
            // The water frame, its default button, options and boxes are enabled only with a
            // bathroom. The options always start at no emission and the boxes at "0".
            EXPECT_EQ(d.frmWater->isEnabled(), bathroom) << house;
            EXPECT_EQ(d.Command1->isEnabled(), bathroom) << house;
            for (QRadioButton* option : d.optWaterUseType)
                EXPECT_EQ(option->isEnabled(), bathroom) << house;
            EXPECT_TRUE(d.optWaterUseType[WaterUseType::NoEmission]->isChecked()) << house;
            for (QLineEdit* box : {d.txtTE, d.txtTEt1, d.txtTEt2, d.txtTEConc, d.txtTEVol}) {
                EXPECT_EQ(box->isEnabled(), bathroom) << house;
                EXPECT_EQ(box->text(), "0") << house;
            }
            EXPECT_EQ(State().TakeOriginals, true);
        }
    }
}

// Every change of a source's kind, by the user, in room 1 (which keeps the
// rate and the focus) and in rooms 2 and 3 (which empty and focus the rate).
TEST_F(EmisLayoutTest, ChoosingAKindShowsFillsAndFocusesItsFrame)
{
    const SourceKind kinds[] = {SourceKind::NoEmission, SourceKind::Constant, SourceKind::Pulse};
    for (int room = 0; room < MaxRooms; ++room) {
        for (SourceKind from : kinds) {
            for (SourceKind to : kinds) {
                if (from == to)
                    continue;
                SetHouse(3, false);
                frmEmis d;
                ShowActive(d);
                d.SSTab1->setCurrentIndex(room);
                const int k = 2;
                SourceFrame& f = d.Source[room][k];
                // No emission is the loaded kind, so from is only clicked when it differs.
                if (from != SourceKind::NoEmission)
                    QTest::mouseClick(OptionOf(f, from), Qt::LeftButton);
                Type(f.txtE, "5");
                Type(f.txtt1, "1");
                Type(f.txtt2, "2");
                // The boxes are filled and the rate highlighted, to see what the change of kind
                // keeps.
                SetHighlight(f.txtE);
                QTest::mouseClick(OptionOf(f, to), Qt::LeftButton);

                const std::string where = "room " + std::to_string(room + 1) + ", "
                    + Name(from) + " to " + Name(to);
                ASSERT_EQ(d.KindOf(room, k), to) << where;
                ExpectFrameShows(f, to, where);
                // The expected results are as follows. No emission writes "0" to the rate and
                // drops the highlight. Constant keeps "5" and the highlight in room 1 but empties
                // and focuses the rate in rooms 2 and 3, keeping the times. Pulse empties the rate
                // and both times, and focuses the rate outside room 1.
                QString rate, times = QStringLiteral("1");
                QWidget* focus = OptionOf(f, to);
                bool highlighted = false;
                switch (to) {
                case SourceKind::NoEmission: rate = QStringLiteral("0"); break;
                case SourceKind::Constant:
                    rate = room == 0 ? QStringLiteral("5") : QString();
                    highlighted = room == 0;
                    if (room > 0)
                        focus = f.txtE;
                    break;
                case SourceKind::Pulse:
                    times.clear();
                    if (room > 0)
                        focus = f.txtE;
                    break;
                }
                EXPECT_EQ(f.txtE->text(), rate) << where;
                EXPECT_EQ(f.txtt1->text(), times) << where;
                // The end keeps "2" unless the times were emptied.
                EXPECT_EQ(f.txtt2->text(), times.isEmpty() ? QString() : QStringLiteral("2"))
                    << where;
                EXPECT_EQ(IsHighlighted(f.txtE), highlighted) << where;
                EXPECT_EQ(QApplication::focusWidget(), focus) << where;
                // No other frame changes, in this room or another.
                EXPECT_EQ(d.KindOf(room, 1), SourceKind::NoEmission) << where;
                EXPECT_EQ(d.Source[room][1].txtE->text(), "0") << where;
                EXPECT_EQ(d.KindOf((room + 1) % MaxRooms, k), SourceKind::NoEmission) << where;
            }
        }
    }
}

TEST_F(EmisLayoutTest, TheSketchIsTheSameWhateverTheValuesTyped)
{
    SetHouse(1, false);
    frmEmis d;
    ShowActive(d);
    SourceFrame& f = d.Source[0][0];
    QTest::mouseClick(f.optPulse, Qt::LeftButton);
    const SourceProfile before = f.Picture->Profile();
    Type(f.txtE, "1000");
    Type(f.txtt1, "0.5");
    Type(f.txtt2, "99");
    // Typing values leaves the sketch as it was, so it depends on the kind alone.
    EXPECT_EQ(f.Picture->Profile(), before);
    EXPECT_EQ(before, ProfileOf(SourceKind::Pulse));
}

TEST_F(EmisLayoutTest, DefaultShowerSelectsShowerAndWritesItsValues)
{
    SetHouse(1, true);
    frmEmis d;
    // A second press gives the same values, so the button writes fixed defaults.
    for (int press = 0; press < 2; ++press) {
        d.Command1->click();
        EXPECT_TRUE(d.optWaterUseType[WaterUseType::Shower]->isChecked());
        EXPECT_EQ(d.txtTE->text(), "63");
        EXPECT_EQ(d.txtTEt1->text(), "0");
        EXPECT_EQ(d.txtTEt2->text(), "7");
        EXPECT_EQ(d.txtTEConc->text(), "0.01");
        EXPECT_EQ(d.txtTEVol->text(), "20");
    }
    d.optWaterUseType[WaterUseType::Bath]->setChecked(true);
    // Choosing bath afterwards does not rewrite the boxes.
    EXPECT_EQ(d.txtTEConc->text(), "0.01");
}

// The house changed while the dialog stayed loaded: its next showing lays the
// tabs and the water frame out for the current house.
TEST_F(EmisLayoutTest, ShownAfterTheHouseChangedItLaysOutTheCurrentHouse)
{
    SetHouse(1, true);
    frmEmis d;
    ShowActive(d);
    // Room 1 gets a constant of 2.5 and the house a shower, then OK keeps the dialog loaded.
    QTest::mouseClick(d.Source[0][1].optConst, Qt::LeftButton);
    Type(d.Source[0][1].txtE, "2.5");
    d.Command1->click();
    d.cmdE_OK->click();
    ASSERT_TRUE(State().HasWaterUse);

    SetHouse(3, false);
    ShowActive(d);
    // Showing again lays out three rooms, hides the fourth tab and resets rooms 2 and 3 to no
    // emission.
    EXPECT_EQ(d.LaidOutRooms(), 3);
    EXPECT_TRUE(d.SSTab1->isTabVisible(1));
    EXPECT_TRUE(d.SSTab1->isTabVisible(2));
    EXPECT_FALSE(d.SSTab1->isTabVisible(3));
    for (int n = 1; n < 3; ++n)
        for (int k = 0; k < SourcesPerRoom; ++k) {
            EXPECT_EQ(d.KindOf(n, k), SourceKind::NoEmission);
            ExpectFrameShows(d.Source[n][k], SourceKind::NoEmission, "room shown anew");
        }
    EXPECT_EQ(d.KindOf(0, 1), SourceKind::Constant) << "room 1 keeps its entries";
    EXPECT_EQ(d.Source[0][1].txtE->text(), "2.5");
    EXPECT_FALSE(d.frmWater->isEnabled());
    EXPECT_FALSE(d.Command1->isEnabled());
    // With no bathroom the water returns to no emission.
    EXPECT_TRUE(d.optWaterUseType[WaterUseType::NoEmission]->isChecked());

    d.cmdE_OK->click();
    const SimState& s = State();
    EXPECT_FALSE(s.HasWaterUse);
    // Frame 1 of room 1 is stored at [2][0] as constant 2.5, and the new rooms as no emission.
    EXPECT_EQ(s.EmisType[2][0], 2.0);
    EXPECT_EQ(s.EmisRate[2][0], 2.5);
    for (int n = 1; n < 3; ++n)
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(s.EmisType[c][n], 1.0) << "room " << n + 1;

    SetHouse(1, true);
    d.SSTab1->setCurrentIndex(2);
    ShowActive(d);
    EXPECT_FALSE(d.SSTab1->isTabVisible(1));
    // Tab 2 was current, but showing for a one-room house returns to the first tab.
    EXPECT_EQ(d.SSTab1->currentIndex(), 0);
    EXPECT_TRUE(d.frmWater->isEnabled());
    EXPECT_TRUE(d.Command1->isEnabled());
}

TEST_F(EmisLayoutTest, CancelUnloadsAndTheNextShowingStartsFromNoEmission)
{
    SetHouse(2, true);
    frmEmis d;
    ShowActive(d);
    QTest::mouseClick(d.Source[0][0].optConst, Qt::LeftButton);
    Type(d.Source[0][0].txtE, "4");
    d.cmdE_OK->click();
    ShowActive(d);
    // OK keeps the entries for the next showing.
    EXPECT_EQ(d.KindOf(0, 0), SourceKind::Constant) << "OK keeps the entries";
    EXPECT_EQ(d.Source[0][0].txtE->text(), "4");

    // Escape cancels: the dialog unloads and is rejected, so the next showing loads afresh with no
    // emission and "0".
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.IsLoaded());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    ShowActive(d);
    EXPECT_EQ(d.KindOf(0, 0), SourceKind::NoEmission);
    EXPECT_EQ(d.Source[0][0].txtE->text(), "0");
    EXPECT_EQ(State().EmisRate[1][0], 4) << "the state keeps the last OK";
}

TEST_F(EmisLayoutTest, HelpOpensTheLargeViewerWithTheTitleGreyed)
{
    frmEmis d;
    ShowActive(d);
    int calls = 0;
    // While the hook runs, the large viewer is requested with the topic key "Emis", the title is
    // grey and the focus stays on OK. Afterwards the title band returns and the key is emptied.
    SetHelpOpener([&](HelpViewerKind viewer, QWidget*, QLabel*) {
        ++calls;
        EXPECT_EQ(viewer, HelpViewerKind::Large);
        EXPECT_EQ(State().HelpTopicKey, "Emis");
        EXPECT_EQ(d.TitleBack(), TitleGreyColour);
        EXPECT_EQ(QApplication::focusWidget(), d.cmdE_OK);
    });
    d.cmdE_Help->click();
    SetHelpOpener({});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(d.TitleBack(), TitleBandColour);
    EXPECT_EQ(State().HelpTopicKey, "");
}
