// Loading a stored house into the house dialog, comparing the dialog with
// it, the "Negligible" boxes and the assignment to the simulation state.
#include "tests/house/HouseDialogFixture.h"

#include "engine/Derivation.h"
#include "house/CancelHouseProp.h"
#include "shell/NumericCheck.h"
#include "tests/TextStart.h"

#include <QFile>
#include <QTest>
#include <QLabel>

namespace dwello {
namespace {

using testing::DistinctHouse;
using testing::HouseDialogTest;
using testing::kSorvan;

// ---- CompareFields ----

struct CompareCase {
    // Label for the case; PrintTo writes it out, so a failing case is named by its block.
    const char* block;
    // The single edit made to the loaded dialog. It runs after Search_HouseDB, so the search still
    // sees the stored texts.
    std::function<void(frmHouseProp&)> change;
    // The value EntryMatchesRecord must hold after CompareFields.
    bool matches;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to name each parameter
// in test output, instead of dumping the struct's bytes.
void PrintTo(const CompareCase& c, std::ostream* out)
{
    *out << c.block;
}

class CompareTable : public HouseDialogTest, public ::testing::WithParamInterface<CompareCase> {};

// Each case stores a three-room house, loads it and checks that the search found it. It then
// applies one edit and checks whether CompareFields still reports a match.
TEST_P(CompareTable, OneDifferingFieldPerBlock)
{
    const CompareCase& c = GetParam();
    Store(DistinctHouse(QStringLiteral("Compared"), 3));
    auto form = Open();
    Pick(*form, QStringLiteral("Compared"));
    form->Search_HouseDB();
    // The assertion stops the case if the search failed. A comparison against a house that was
    // never found would say nothing about the block.
    ASSERT_TRUE(Shell().HouseInDatabase);

    c.change(*form);
    form->CompareFields();
    EXPECT_EQ(Shell().EntryMatchesRecord, c.matches) << c.block;
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, CompareTable,
    ::testing::Values(
        CompareCase{"nothing changed", [](frmHouseProp&) {}, true},
        CompareCase{"same numbers in other words",
                    [](frmHouseProp& f) {
                        // The case expects a match, so the comparison reads numbers rather than
                        // texts. "1.01E+02" is 101, the value the stored house holds here. The
                        // spaces around " 1.5 " make no difference.
                        f.txtArea[0]->setText(QStringLiteral("1.01E+02"));
                        f.txtMTC[0]->setText(QStringLiteral(" 1.5 "));
                    },
                    true},
        CompareCase{"room count", [](frmHouseProp& f) { f.cboNumRooms->setEditText(QStringLiteral("2")); }, false},
        CompareCase{"bathroom", [](frmHouseProp& f) { f.optBath[0]->setChecked(true); }, false},
        CompareCase{"room 1", [](frmHouseProp& f) { f.txtAirEx[1]->setText(QStringLiteral("7")); }, false},
        CompareCase{"room 2", [](frmHouseProp& f) { f.txtDustLoad[3]->setText(QStringLiteral("7")); }, false},
        CompareCase{"room 3", [](frmHouseProp& f) { f.txtTheta[8]->setText(QStringLiteral("7")); }, false},
        CompareCase{"shared", [](frmHouseProp& f) { f.txtVolFract->setText(QStringLiteral("0.1")); }, false},
        CompareCase{"room 4 is never compared",
                    [](frmHouseProp& f) { f.txtArea[3]->setText(QStringLiteral("7")); }, true}));

TEST_F(HouseDialogTest, RoomsBeyondTheCountAreNotComparedAndAnEmptyBoxEqualsZero)
{
    // Ex_AirToAC is stored as 0 so that the emptied exchange box below can be compared against it.
    HouseRecord one = DistinctHouse(QStringLiteral("One room"), 1);
    one.Rooms[0].Ex_AirToAC = 0;
    Store(one);
    auto form = Open();
    Pick(*form, QStringLiteral("One room"));
    // Room 2's area lies beyond the count of one and is ignored, even as 999. The edits are made
    // before Search_HouseDB, unlike in the table above.
    form->txtArea[1]->setText(QStringLiteral("999"));
    form->txtAirEx[0]->clear();
    form->Search_HouseDB();
    form->CompareFields();
    EXPECT_TRUE(Shell().EntryMatchesRecord);
}

TEST_F(HouseDialogTest, NumbersStoredWithSeventeenDigitsShowWholeAndCountAsUnchanged)
{
    HouseRecord h = DistinctHouse(QStringLiteral("Exact"), 2);
    // These values need 17 significant digits to read back as the same double; 0.1 + 0.2 is one
    // such sum. The dialog must show them in full for the compare and the assignment to see the
    // stored value.
    h.Rooms[0].Area = 1.0000000000000002;
    h.Rooms[1].Ex_AirToAC = 0.1 + 0.2;
    h.MTC_Air = 2.9999999999999996;
    Store(h);
    auto form = Open();
    Pick(*form, QStringLiteral("Exact"));
    EXPECT_EQ(form->txtArea[0]->text(), QStringLiteral("1.0000000000000002"));
    // Room 2's Ex_AirToAC lands in txtAirEx[2], its first exchange box, because 2 × 1 + 0 = 2.
    EXPECT_EQ(form->txtAirEx[2]->text(), QStringLiteral("0.30000000000000004"));
    EXPECT_EQ(form->txtMTC[0]->text(), QStringLiteral("2.9999999999999996"));
    EXPECT_EQ(form->txtArea[1]->text(), QStringLiteral("201"));  // shorter numbers as before

    // Nothing was edited, so the save offers only the one "Cannot Save Current House" message.
    form->cmdSave_Click();
    EXPECT_EQ(Titles(), QStringList{"Cannot Save Current House"});
    form->cmdHP_OK->click();
    // A single title after OK means OK raised no message of its own for an entry that matches its
    // record.
    EXPECT_EQ(Titles().size(), 1);  // OK asked nothing
    EXPECT_FALSE(form->isVisible());
    // The assignment receives the full-precision area. The shown text therefore round-trips to the
    // exact double.
    EXPECT_EQ(State().CompArea[Compartment::Air][0], 1.0000000000000002);
}

// A house whose every stored number is too long for its box.
HouseRecord LongValues(const QString& name)
{
    // Eight long values, each longer than its box is wide, handed out in turn.
    const double values[] = {123456789.01234567, 1.0000000000000002,  1234.5678901234567,
                             0.30000000000000004, 1.0000000000000002e-05, 557.0000000000001,
                             0.7999999999999999, 0.10000000000000002};
    HouseRecord h = DistinctHouse(name, 3);
    // next keeps running across rooms and into the shared fields, so the cycle carries on where
    // the rooms stopped.
    int next = 0;
    // MaxRooms covers every slot, including those beyond the house's three rooms, so every room
    // box gets a long text.
    for (int r = 0; r < MaxRooms; ++r)
        for (int f = 0; f < RoomField::Count; ++f)
            RoomValue(h.Rooms[r], f) = values[next++ % std::size(values)];
    for (int f = 0; f < SharedField::Count; ++f)
        SharedValue(h, f) = values[next++ % std::size(values)];
    // Set by name after the loops; the test later expects txtRoomTemp to show exactly this text.
    h.TempRoom = 20.000000000000004;
    h.VolFractDust = 2.0000000000000003e-11;
    return h;
}

// Every stored number the dialog writes into a box shows its first digits
// (a number seen from its end reads as another number): at a pick, a pick
// of the house already shown (the same texts again), a Cancel, a
// "Negligible" box unticked, and the reload after a CHANGE.
TEST_F(HouseDialogTest, EveryLongStoredNumberShowsItsFirstDigits)
{
    Store(LongValues(QStringLiteral("Long")));
    auto form = Open();
    // Checks, under a trace naming the phase, that every room and shared box has its first
    // characters in view.
    auto expectStarts = [&form](const char* when) {
        SCOPED_TRACE(when);
        for (int r = 0; r < MaxRooms; ++r)
            for (int f = 0; f < RoomField::Count; ++f)
                EXPECT_TRUE(testing::ShowsTextStart(form->RoomBox(r, f))) << "room " << r << " field " << f;
        for (int f = 0; f < SharedField::Count; ++f)
            EXPECT_TRUE(testing::ShowsTextStart(form->SharedBox(f))) << "shared field " << f;
    };
    Pick(*form, QStringLiteral("Long"));
    EXPECT_EQ(form->txtArea[0]->text(), QStringLiteral("123456789.01234567"));
    EXPECT_EQ(form->txtRoomTemp->text(), QStringLiteral("20.000000000000004"));
    expectStarts("picked");
    // Picking the house that is already shown writes the same texts again. Their scroll position
    // must be reset as well.
    Pick(*form, QStringLiteral("Long"));
    expectStarts("picked again");

    // A Cancel writes back what the dialog showed when it was opened.
    State().TakeOriginals = true;
    CancelHouseProp(*form);
    // The edit is made in the focused box, so the restore is checked on a box that holds the
    // focus.
    form->txtArea[0]->setFocus();
    form->txtArea[0]->setText(QStringLiteral("7"));
    form->cmdHP_Canc->click();
    // Shown again after Cancel so the boxes are checked as displayed.
    form->show();
    EXPECT_EQ(form->txtArea[0]->text(), QStringLiteral("123456789.01234567"));
    expectStarts("after Cancel");

    // Unticking "Negligible" brings back the texts it replaced.
    for (NorvCheckBox* box : {form->chkSurface[0], form->chkDust[0]}) {
        // Two clicks tick and then untick. The value must end at 0 for the restored texts to be
        // the ones checked.
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(box->Value(), 0);
    }
    // The kept long thickness comes back whole, not as the text written by the tick.
    EXPECT_EQ(form->txtTheta[0]->text(), QStringLiteral("557.0000000000001"));
    expectStarts("after Negligible ticked and unticked");

    // The reload after a CHANGE shows the house as written.
    ExpectClarification(QString());
    ExpectConfirmation(true);
    // A changed height makes the entry differ from its record, so the save takes the change path.
    form->txtHeight[0]->setText(QStringLiteral("2.0000000000000004"));
    form->cmdSave_Click();
    EXPECT_EQ(form->txtHeight[0]->text(), QStringLiteral("2.0000000000000004"));
    expectStarts("reloaded after CHANGE");
}

// Tabbed through by the keyboard: the box with the focus has its whole text
// selected with its first digits in view, and every box the focus left shows
// its first digits again.
TEST_F(HouseDialogTest, ALongNumberTabbedThroughShowsItsFirstDigits)
{
    Store(LongValues(QStringLiteral("Long")));
    auto form = Open();
    Pick(*form, QStringLiteral("Long"));
    // Tab and focus events only move inside an active window. The wait asserts activation before
    // any key is sent.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Tab 0 is made current so room 1's boxes are visible and receive the tabbed focus.
    form->SSTab1->setCurrentIndex(0);
    // TabFocusReason mimics arrival by keyboard, which is when the whole text should be selected.
    form->txtArea[0]->setFocus(Qt::TabFocusReason);
    QList<QLineEdit*> passed;
    // Twelve Tab presses walk the focus chain. Only visible line edits whose text is wider than
    // the box are checked, since only those can scroll.
    for (int i = 0; i < 12; ++i) {
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // Events are processed first so focus-in handling has selected the text before the check.
        QCoreApplication::processEvents();
        if (box && box->isVisible() && box->fontMetrics().horizontalAdvance(box->text()) > box->width()) {
            SCOPED_TRACE(box->objectName().toStdString() + " " + box->text().toStdString());
            EXPECT_EQ(box->selectedText(), box->text());
            EXPECT_TRUE(testing::ShowsTextStart(box));
            passed << box;
        }
        // The key goes to whatever widget has focus, which need not be a line edit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    // At least three long boxes must have been checked, or the walk never reached the long texts.
    ASSERT_GE(passed.size(), 3);
    for (QLineEdit* box : passed) {
        // The box still holding the focus is skipped; its state is the selected one checked in the
        // loop.
        if (!box->hasFocus()) {
            EXPECT_TRUE(testing::ShowsTextStart(box)) << box->text().toStdString();
        }
    }

    // A box left with its caret at the end shows its start again too.
    form->txtArea[0]->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClick(form->txtArea[0], Qt::Key_End);
    // 18 is the length of "123456789.01234567" (nine digits, a point, eight digits), so End put
    // the caret after the last character.
    ASSERT_EQ(form->txtArea[0]->cursorPosition(), 18);
    QTest::keyClick(form->txtArea[0], Qt::Key_Tab);
    QCoreApplication::processEvents();
    // The Tab must have moved the focus away before the start of the text is checked.
    ASSERT_FALSE(form->txtArea[0]->hasFocus());
    EXPECT_EQ(form->txtArea[0]->text(), QStringLiteral("123456789.01234567"));
    EXPECT_TRUE(testing::ShowsTextStart(form->txtArea[0]));
}

// ---- Loading ----

TEST_F(HouseDialogTest, PickingAHouseLoadsItsRoomsAndTabs)
{
    Store(DistinctHouse(QStringLiteral("Two rooms"), 2));
    auto form = Open();
    // Before any pick, the dialog shows a three-room house. Room 3's text is kept here to check
    // later that a two-room load leaves it alone.
    ASSERT_EQ(form->cboNumRooms->currentText(), QStringLiteral("3"));
    const QString room3Area = form->txtArea[2]->text();

    Pick(*form, QStringLiteral("Two rooms"));

    // Loading sets RoomCount to the stored count, not to the number of boxes filled.
    EXPECT_EQ(State().RoomCount, 2);
    // Tab index r is room r + 1, so tab 1 (room 2) shows and tab 2 (room 3) hides.
    EXPECT_TRUE(form->SSTab1->isTabVisible(1));
    EXPECT_FALSE(form->SSTab1->isTabVisible(2));
    EXPECT_EQ(form->txtArea[1]->text(), QStringLiteral("201"));
    // txtAirEx[3] is room 2's second exchange box (2 × 1 + 1).
    EXPECT_EQ(form->txtAirEx[3]->text(), QStringLiteral("214"));
    EXPECT_EQ(form->txtVolFract->text(), QStringLiteral("2E-11"));
    EXPECT_TRUE(form->optBath[1]->isChecked());
    // The boxes of room 3 keep the three-room house's texts.
    EXPECT_EQ(form->txtArea[2]->text(), room3Area);
}

TEST_F(HouseDialogTest, AFieldWithoutAValueLoadsAsAnEmptyBoxAndTheLoadGoesOn)
{
    // A database file whose house table allows fields without values.
    testing::TempDatabase loose(false);
    // The stored schema is read and every NOT NULL is stripped, so the house table accepts NULL
    // fields.
    QFile schema(QStringLiteral(DWELLO_DATABASE_SCHEMA));
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    const QString sql = QString::fromUtf8(schema.readAll()).replace(QStringLiteral("NOT NULL"), QString());
    // The file is removed so the stripped schema builds the tables in an empty file.
    QFile::remove(loose.path());
    testing::RunSqlite(loose.path(), sql);
    testing::AddOk(HouseTable(loose.path()), DistinctHouse(QStringLiteral("First"), 3));
    // The extra 0.25 is added to each value, giving texts such as 103.25. These cannot be confused
    // with the first house's.
    testing::AddOk(HouseTable(loose.path()), DistinctHouse(QStringLiteral("Holes"), 3, 0.25));
    // Three fields across room 1, room 2 and the shared block are set to NULL.
    loose.Sql(QStringLiteral("UPDATE \"House Properties\" SET R1_Height = NULL, R2_SS_QLL_Thick = NULL, "
                             "MTC_Air = NULL WHERE HouseName = 'Holes';"));
    // The dialog reads from the loose database instead of the fixture's.
    State().DatabasePath = loose.path().toStdString();

    auto form = Open();
    // On opening, the first stored house is shown, so picking "Holes" replaces every box.
    ASSERT_EQ(form->cboHouseName->currentText(), QStringLiteral("First"));
    Pick(*form, QStringLiteral("Holes"));

    EXPECT_TRUE(form->txtHeight[0]->text().isEmpty());
    // txtTheta[3] is room 2's first film box (3 × 1 + 0), the soft-surface thickness set to NULL
    // above.
    EXPECT_TRUE(form->txtTheta[3]->text().isEmpty());
    EXPECT_TRUE(form->txtMTC[0]->text().isEmpty());
    // Everything after the holes is the new house's.
    EXPECT_EQ(form->txtQLLArea[0]->text(), QStringLiteral("103.25"));
    EXPECT_EQ(form->txtAirEx[5]->text(), QStringLiteral("314.25"));
    EXPECT_EQ(form->txtDens[3]->text(), QStringLiteral("12.25"));
    // A missing value is no difference.
    form->Search_HouseDB();
    form->CompareFields();
    EXPECT_TRUE(Shell().EntryMatchesRecord);
}

struct DensityCase {
    // The data temperature set in the state before the pick.
    double kelvin;
    // The text lblDensAir must show afterwards.
    const char* caption;
};

void PrintTo(const DensityCase& c, std::ostream* out)
{
    *out << c.kelvin << " K";
}

class AirDensityTable : public HouseDialogTest, public ::testing::WithParamInterface<DensityCase> {};

TEST_P(AirDensityTable, TheCaptionFollowsTheDataTemperature)
{
    // The caption is first set to "before", so a pick that leaves it alone can be told from one
    // that clears it.
    auto form = Open();
    form->lblDensAir->setText(QStringLiteral("before"));
    // The temperature is set before the pick because the caption is written during the load.
    State().ChemDataTemp_K = GetParam().kelvin;
    Pick(*form, QString::fromLatin1(kSorvan));
    EXPECT_EQ(form->lblDensAir->text(), QString::fromLatin1(GetParam().caption));
}

INSTANTIATE_TEST_SUITE_P(Temperatures, AirDensityTable,
                         ::testing::Values(DensityCase{298.15, "1.19"}, DensityCase{273.15, "1.29"},
                                           // No temperature, no density: the caption stays.
                                           DensityCase{0, "before"}));

TEST_F(HouseDialogTest, AStoredNumRoomsOfFourLoadsThreeRoomsAfterTheLimitMessage)
{
    // Stored with four rooms, one more than the dialog shows.
    HouseRecord four = DistinctHouse(QStringLiteral("Four"), 4);
    Store(four);
    auto form = Open();
    Pick(*form, QStringLiteral("Four"));
    // The load shows exactly one message, "Room Limit", and still goes on, with three rooms.
    EXPECT_EQ(Titles(), QStringList{"Room Limit"});
    EXPECT_EQ(form->cboNumRooms->currentText(), QStringLiteral("3"));
    EXPECT_EQ(State().RoomCount, 3);
    EXPECT_FALSE(form->SSTab1->isTabVisible(3));
    // Room 3 is loaded, as its area 301 shows; only the fourth room is dropped.
    EXPECT_EQ(form->txtArea[2]->text(), QStringLiteral("301"));
}

// ---- "Negligible" boxes ----

TEST_F(HouseDialogTest, AClickTicksAndUntickingBringsBackTheTexts)
{
    auto form = Open();
    // Texts typed before the tick, so the untick can be checked to bring them back.
    form->txtQLLArea[4]->setText(QStringLiteral("12"));
    form->txtTheta[4]->setText(QStringLiteral("1E-8"));

    // chkSurface[4] is room 2's hard-surface film. A tick writes "1.00E-22" into both its boxes
    // and disables them.
    QTest::mouseClick(form->chkSurface[4], Qt::LeftButton);
    EXPECT_EQ(form->chkSurface[4]->Value(), 1);
    EXPECT_EQ(form->txtQLLArea[4]->text(), QStringLiteral("1.00E-22"));
    EXPECT_EQ(form->txtTheta[4]->text(), QStringLiteral("1.00E-22"));
    EXPECT_FALSE(form->txtQLLArea[4]->isEnabled());
    EXPECT_FALSE(form->txtTheta[4]->isEnabled());

    // The second click restores the typed texts and enables the boxes again.
    QTest::mouseClick(form->chkSurface[4], Qt::LeftButton);
    EXPECT_EQ(form->chkSurface[4]->Value(), 0);
    EXPECT_EQ(form->txtQLLArea[4]->text(), QStringLiteral("12"));
    EXPECT_EQ(form->txtTheta[4]->text(), QStringLiteral("1E-8"));
    EXPECT_TRUE(form->txtQLLArea[4]->isEnabled());
    EXPECT_TRUE(form->txtTheta[4]->isEnabled());

    // chkDust[1] is room 1's hard-surface dust. Unticking restores "6" and "0.5", the texts the
    // dialog opened with.
    QTest::mouseClick(form->chkDust[1], Qt::LeftButton);
    EXPECT_EQ(form->txtDustArea[1]->text(), QStringLiteral("1.00E-22"));
    EXPECT_EQ(form->txtDustLoad[1]->text(), QStringLiteral("1.00E-22"));
    EXPECT_FALSE(form->txtDustLoad[1]->isEnabled());
    QTest::mouseClick(form->chkDust[1], Qt::LeftButton);
    EXPECT_EQ(form->txtDustArea[1]->text(), QStringLiteral("6"));
    EXPECT_EQ(form->txtDustLoad[1]->text(), QStringLiteral("0.5"));
    EXPECT_TRUE(form->txtDustArea[1]->isEnabled());
}

TEST_F(HouseDialogTest, ALoadForgetsTheKeptTextsAndTheBoxesFollowTheTicks)
{
    HouseRecord thin = DistinctHouse(QStringLiteral("Thin film"), 3);
    // Room 2's hard-surface film is stored with NegligibleValue, so loading this house must show
    // chkSurface[4] ticked.
    thin.Rooms[1].HS_QLL_Thick = NegligibleValue;
    thin.Rooms[1].HS_QLL_Area = NegligibleValue;
    Store(thin);
    auto form = Open();
    // A click on the shown house keeps its texts ...
    QTest::mouseClick(form->chkSurface[0], Qt::LeftButton);
    QTest::mouseClick(form->chkSurface[4], Qt::LeftButton);
    ASSERT_FALSE(form->txtTheta[0]->isEnabled());

    Pick(*form, QStringLiteral("Thin film"));

    // ... a loaded thickness of 1e-20 or more unticks and frees its boxes,
    EXPECT_EQ(form->chkSurface[0]->Value(), 0);
    EXPECT_TRUE(form->txtTheta[0]->isEnabled());
    EXPECT_EQ(form->txtTheta[0]->text(), QStringLiteral("106"));
    // ... a stored negligible film shows ticked with its boxes held,
    EXPECT_EQ(form->chkSurface[4]->Value(), 1);
    EXPECT_FALSE(form->txtTheta[4]->isEnabled());
    // ... and unticking it brings back nothing of the other house: the
    // boxes are emptied, and the empty thickness ticks the box again.
    QTest::mouseClick(form->chkSurface[4], Qt::LeftButton);
    // With the kept texts forgotten, the untick empties both boxes.
    EXPECT_EQ(form->txtTheta[4]->text(), QString());
    EXPECT_EQ(form->txtQLLArea[4]->text(), QString());
    // An empty thickness reads as below 1e-20 and ticks the box again, while the boxes stay
    // enabled.
    EXPECT_EQ(form->chkSurface[4]->Value(), 1);
    EXPECT_TRUE(form->txtTheta[4]->isEnabled());
}

TEST_F(HouseDialogTest, NewHouseClearsEveryBoxAndFreesTheNegligibleBoxes)
{
    auto form = Open();
    // The bath choice is set before New so the test can check that New leaves it as it is.
    form->optBath[1]->setChecked(true);
    QTest::mouseClick(form->chkDust[2], Qt::LeftButton);
    form->cmdNewHouseP->click();  // the changed entry is cleared after OK

    // The only message is "Not in Database"; its OK lets the reset go on.
    EXPECT_EQ(Titles(), QStringList{"Not in Database"});
    EXPECT_TRUE(form->cboHouseName->currentText().isEmpty());
    EXPECT_EQ(form->cboNumRooms->currentText(), QStringLiteral("1"));
    EXPECT_EQ(State().RoomCount, 1);
    EXPECT_FALSE(form->SSTab1->isTabVisible(1));
    // Three film boxes per room slot, each cleared, unticked and enabled.
    for (int i = 0; i < 3 * RoomSlots; ++i) {
        EXPECT_EQ(form->chkSurface[i]->Value(), 0);
        EXPECT_TRUE(form->txtTheta[i]->text().isEmpty());
        EXPECT_TRUE(form->txtTheta[i]->isEnabled());
    }
    // Two dust boxes per room slot, each unticked and enabled.
    for (int j = 0; j < 2 * RoomSlots; ++j) {
        EXPECT_EQ(form->chkDust[j]->Value(), 0);
        EXPECT_TRUE(form->txtDustLoad[j]->isEnabled());
    }
    EXPECT_TRUE(form->lblDensAir->text().isEmpty());
    EXPECT_TRUE(form->txtVolFract->text().isEmpty());
    EXPECT_TRUE(form->optBath[1]->isChecked());
    // A click now keeps nothing of the house before.
    QTest::mouseClick(form->chkDust[2], Qt::LeftButton);
    QTest::mouseClick(form->chkDust[2], Qt::LeftButton);
    EXPECT_TRUE(form->txtDustLoad[2]->text().isEmpty());
}

// ---- The tick rule in every state ----

// One "Negligible" box with the two text boxes it governs.
struct NegligibleBox {
    // The "Negligible" box whose Value is 1 while ticked.
    NorvCheckBox* tick;
    // The area box that a tick overwrites and disables together with the value box.
    QLineEdit* area;
    QLineEdit* value;  // the film thickness or the dust loading
};

// Room 2 of the shipped house: the hard-surface film (area 46, thickness
// 2E-05) and the soft-surface dust (area 20, loading 5).
enum class BoxKind { Film, Dust };

NegligibleBox BoxOf(frmHouseProp& form, BoxKind kind)
{
    // Index 4 of the films and index 2 of the dust are both room 2, the room the Thin house marks
    // as negligible.
    if (kind == BoxKind::Film)
        return {form.chkSurface[4], form.txtQLLArea[4], form.txtTheta[4]};
    return {form.chkDust[2], form.txtDustArea[2], form.txtDustLoad[2]};
}

// Declared ahead so TickSteps can name the fixture the steps receive.
class TickRuleTable;
using TickSteps = std::function<void(TickRuleTable&, frmHouseProp&, NegligibleBox)>;

struct TickCase {
    // Label printed for the case.
    const char* state;
    // Actions applied to the fresh dialog, given the fixture so they can pick a house.
    TickSteps steps;
    // What the box and its text boxes show afterwards; "film|dust" where
    // the two kinds differ.
    const char* area;
    const char* value;
    // The expected tick Value, 1 or 0.
    int ticked;
    // Whether both text boxes are expected to be enabled.
    bool enabled;
    // The entry is complete: OK hands the tick to the state.
    bool throughOk = false;
};

void PrintTo(const TickCase& c, std::ostream* out)
{
    *out << c.state;
}

class TickRuleTable : public HouseDialogTest, public ::testing::WithParamInterface<TickCase> {
public:
    // Lets the case lambdas, which live outside the class, pick a stored house.
    void PickHouse(frmHouseProp& form, const QString& name) { Pick(form, name); }

protected:
    void SetUp() override
    {
        // The base SetUp runs first so the stores below go into the fixture's database.
        HouseDialogTest::SetUp();
        // "Plain" holds plain values; "Thin" a negligible film and dust in room 2.
        Store(DistinctHouse(QStringLiteral("Plain"), 3));
        HouseRecord thin = DistinctHouse(QStringLiteral("Thin"), 3);
        // Both the film thickness and the dust loading of room 2 are negligible.
        thin.Rooms[1].HS_QLL_Thick = NegligibleValue;
        thin.Rooms[1].SS_Dust_Load = NegligibleValue;
        Store(thin);
    }
};

QString Expected(const char* text, BoxKind kind)
{
    // Splits the expected text on '|'. "204|209" gives "204" for the film and "209" for the dust,
    // while "1E-25" serves both kinds. An empty text yields an empty string for both.
    const QStringList kinds = QString::fromLatin1(text).split(QLatin1Char('|'));
    return kinds.value(kinds.size() == 2 && kind == BoxKind::Dust ? 1 : 0);
}

void Click(const NegligibleBox& box)
{
    QTest::mouseClick(box.tick, Qt::LeftButton);
}

// The opening is kept again, as the main window does for a completed step.
void RenewSnapshot()
{
    // With TakeOriginals set, this CancelHouseProp call records the current texts as those a later
    // Cancel restores.
    State().TakeOriginals = true;
    CancelHouseProp();
}

TEST_P(TickRuleTable, TheBoxIsTickedExactlyWhileItsValueIsBelow1e20)
{
    const TickCase& c = GetParam();
    // Each kind gets its own fresh dialog, so the steps for the film never see those for the dust.
    for (BoxKind kind : {BoxKind::Film, BoxKind::Dust}) {
        SCOPED_TRACE(kind == BoxKind::Film ? "film" : "dust");
        auto form = Open();
        const NegligibleBox box = BoxOf(*form, kind);
        c.steps(*this, *form, box);

        // The rule under test: ticked exactly while the value reads below 1e-20. "1E-25" gives 1,
        // "0.25" gives 0, and an empty box, in the cases here, counts as ticked.
        EXPECT_EQ(box.tick->Value(), Val(box.value->text()) < 1e-20 ? 1 : 0);
        EXPECT_EQ(box.tick->Value(), c.ticked);
        EXPECT_EQ(box.area->text(), Expected(c.area, kind));
        EXPECT_EQ(box.value->text(), Expected(c.value, kind));
        EXPECT_EQ(box.area->isEnabled(), c.enabled);
        EXPECT_EQ(box.value->isEnabled(), c.enabled);
        if (!c.throughOk)
            continue;
        // The answer is queued before OK, so the unsaved-entry message continues instead of
        // stopping the close.
        messages_.Answer(MsgResult::OK);  // goes on unsaved
        form->cmdHP_OK->click();
        ASSERT_FALSE(form->isVisible()) << Titles().join(QStringLiteral(", ")).toStdString();
        SimState& s = State();
        // Room 2 is film index 4 and dust index 2 in the dialog, and engine column 1.
        const bool negligible = kind == BoxKind::Film ? s.SurfaceNegligible[4] : s.DustNegligible[2];
        EXPECT_EQ(negligible, c.ticked == 1);
        // Volumes are computed before the fractions, in the same order as the later engine test.
        CalcVolumes(s);
        CalcVolFractions(s);
        const double volume = kind == BoxKind::Film ? s.CompVolume[Compartment::HardSurfaces][1]
                                                    : s.DustVolume[Compartment::SoftSurfaces][1];
        if (c.ticked == 1)
            EXPECT_EQ(volume, NegligibleValue);
        else
            EXPECT_GT(volume, NegligibleValue);
        if (kind == BoxKind::Film) {
            // A ticked film trades with the air over the negligible area a
            // click gives it, whatever area its box still shows.
            const double area = s.CompArea[Compartment::HardSurfaces][1];
            // The expected film area follows the tick, not what the area box shows.
            EXPECT_EQ(area, c.ticked == 1 ? NegligibleValue : Val(box.area->text()));
        } else {
            // What the run takes of the dust is its volume: the dust area
            // stays as shown.
            EXPECT_EQ(s.DustArea[Compartment::SoftSurfaces][1], static_cast<float>(Val(box.area->text())));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, TickRuleTable,
    ::testing::Values(
        TickCase{"a click ticks",
                 [](TickRuleTable&, frmHouseProp&, NegligibleBox b) { Click(b); },
                 "1.00E-22", "1.00E-22", 1, false, true},
        TickCase{"a click unticks what a click ticked",
                 [](TickRuleTable&, frmHouseProp& f, NegligibleBox b) {
                     // The film and the dust kinds restore different kept texts, so the kind is
                     // worked out from the tick box.
                     const bool film = b.tick == f.chkSurface[4];
                     Click(b);
                     Click(b);
                     // The kept texts are back, whatever the kind.
                     EXPECT_EQ(b.area->text(), film ? QStringLiteral("46") : QStringLiteral("20"));
                     b.area->setText(QStringLiteral("9"));
                     b.value->setText(QStringLiteral("0.25"));
                 },
                 "9", "0.25", 0, true, true},
        TickCase{"a typed value below 1e-20 ticks",
                 [](TickRuleTable&, frmHouseProp&, NegligibleBox b) { b.value->setText(QStringLiteral("1E-25")); },
                 "46|20", "1E-25", 1, true, true},
        TickCase{"a click unticks what a typed value ticked: nothing kept comes back",
                 [](TickRuleTable&, frmHouseProp&, NegligibleBox b) {
                     // A typed 0 ticks the box without keeping texts. The click then empties both
                     // boxes, and the empty value ticks again.
                     b.value->setText(QStringLiteral("0"));
                     Click(b);
                 },
                 "", "", 1, true},
        TickCase{"a click unticks what an emptied value ticked",
                 [](TickRuleTable&, frmHouseProp&, NegligibleBox b) {
                     b.value->clear();
                     Click(b);
                 },
                 "", "", 1, true},
        TickCase{"values typed again after the untick",
                 [](TickRuleTable&, frmHouseProp&, NegligibleBox b) {
                     // After the untick, new values are typed; 1E-30 is below 1e-20, so the box
                     // ends ticked with its boxes free.
                     b.value->setText(QStringLiteral("0"));
                     Click(b);
                     Click(b);
                     b.area->setText(QStringLiteral("6"));
                     b.value->setText(QStringLiteral("1E-30"));
                 },
                 "6", "1E-30", 1, true, true},
        TickCase{"a stored negligible value loaded over a click's tick",
                 [](TickRuleTable& t, frmHouseProp& f, NegligibleBox b) {
                     // The click keeps room 2's texts, but loading "Thin" replaces them with its
                     // own area and its negligible value.
                     Click(b);
                     t.PickHouse(f, QStringLiteral("Thin"));
                 },
                 "204|209", "1E-22", 1, false},
        TickCase{"a click unticks the loaded negligible value",
                 [](TickRuleTable& t, frmHouseProp& f, NegligibleBox b) {
                     Click(b);
                     t.PickHouse(f, QStringLiteral("Thin"));
                     Click(b);
                 },
                 "", "", 1, true},
        TickCase{"a stored plain value loaded over a click's tick",
                 [](TickRuleTable& t, frmHouseProp& f, NegligibleBox b) {
                     // Loading a plain house over a click's tick unticks the box and frees it with
                     // the loaded values.
                     Click(b);
                     t.PickHouse(f, QStringLiteral("Plain"));
                 },
                 "204|209", "207|211", 0, true, true},
        TickCase{"a click unticks what Cancel brought back",
                 [](TickRuleTable&, frmHouseProp& f, NegligibleBox b) {
                     b.value->setText(QStringLiteral("0"));
                     // The snapshot is taken while the typed 0 has the box ticked. Typing 5
                     // unticks it, and Cancel brings back the 0 and the tick.
                     RenewSnapshot();
                     b.value->setText(QStringLiteral("5"));
                     f.cmdHP_Canc->click();
                     EXPECT_EQ(b.tick->Value(), 1);
                     // The tick came from Cancel, not from a click, so the untick finds no kept
                     // texts and empties the boxes.
                     Click(b);
                 },
                 "", "", 1, true}));

// ---- Assignment ----

// Fills every box of the dialog with its own value: room r field f is
// 1000 (r + 1) + f + 1, shared field f is f + 1 hundredths.
void FillDistinct(frmHouseProp& form, const QString& name, int rooms)
{
    // Entries go into the combo boxes' edit texts, as typed, not chosen from their lists.
    form.cboHouseName->setEditText(name);
    form.cboNumRooms->setEditText(QString::number(rooms));
    for (int r = 0; r < RoomSlots; ++r)
        for (int f = 0; f < RoomField::Count; ++f)
            form.RoomBox(r, f)->setText(QString::number(1000 * (r + 1) + f + 1));
    for (int f = 0; f < SharedField::Count; ++f)
        form.SharedBox(f)->setText(QString::number((f + 1) / 100.0));
}

void ExpectRoomAssigned(const SimState& s, int r, double base)
{
    using namespace Compartment;
    // Each field's expected value is base + field + 1, matching FillDistinct.
    auto v = [base](int field) { return base + field + 1; };
    EXPECT_EQ(s.CompArea[Air][r], v(RoomField::Area)) << "room " << r;
    EXPECT_EQ(s.RoomHeight[r], v(RoomField::Height));
    EXPECT_EQ(s.CompArea[SoftSurfaces][r], v(RoomField::SS_QLL_Area));
    EXPECT_EQ(s.CompArea[HardSurfaces][r], v(RoomField::HS_QLL_Area));
    EXPECT_EQ(s.CompArea[Wallboard][r], v(RoomField::WB_QLL_Area));
    EXPECT_EQ(s.QLLThick[SoftSurfaces][r], v(RoomField::SS_QLL_Thick));
    EXPECT_EQ(s.QLLThick[HardSurfaces][r], v(RoomField::HS_QLL_Thick));
    EXPECT_EQ(s.QLLThick[Wallboard][r], v(RoomField::WB_QLL_Thick));
    EXPECT_EQ(s.DustArea[SoftSurfaces][r], static_cast<float>(v(RoomField::SS_Dust_Area)));
    EXPECT_EQ(s.DustArea[HardSurfaces][r], static_cast<float>(v(RoomField::HS_Dust_Area)));
    EXPECT_EQ(s.DustLoad[SoftSurfaces][r], v(RoomField::SS_Dust_Load));
    EXPECT_EQ(s.DustLoad[HardSurfaces][r], v(RoomField::HS_Dust_Load));
    // Each exchange rate is expected in both directions of the same pair, so the matrix cell and
    // its mirror hold one box's value.
    EXPECT_EQ(s.AirExchRate[Air][AirCirculator][r], v(RoomField::Ex_AirToAC));
    EXPECT_EQ(s.AirExchRate[AirCirculator][Air][r], v(RoomField::Ex_AirToAC));
    EXPECT_EQ(s.AirExchRate[Air][Outdoor][r], v(RoomField::Ex_OutToAir));
    EXPECT_EQ(s.AirExchRate[Outdoor][Air][r], v(RoomField::Ex_OutToAir));
}

TEST_F(HouseDialogTest, AssignmentWritesEveryBoxIntoItsCellAndOnlyTheRoomsPresent)
{
    using namespace Compartment;
    auto form = Open();
    FillDistinct(*form, QStringLiteral("Every cell"), 3);
    form->optBath[1]->setChecked(true);
    form->AssignValues();

    const SimState& s = State();
    EXPECT_EQ(s.SimHouseName, "Every cell");
    EXPECT_EQ(s.RoomCount, 3);
    EXPECT_TRUE(s.HasBathroom);
    for (int r = 0; r < 3; ++r) {
        ExpectRoomAssigned(s, r, 1000 * (r + 1));
        // 0.08 and 0.1 are shared fields 7 and 9, written into the cell of every present room.
        EXPECT_EQ(s.BulkDensity[Wallboard][r], 0.08);
        EXPECT_EQ(s.PhaseVolFract[Air][Phase::Particulate][r], 0.1);
    }
    // Slot 3 is beyond a three-room house and keeps 0.
    EXPECT_EQ(s.CompArea[Air][3], 0);  // the fourth slot is never written
    EXPECT_EQ(s.MassTransCoef[Air], 0.01);
    EXPECT_EQ(s.MassTransCoef[SoftSurfaces], 0.02);
    EXPECT_EQ(s.MassTransCoef[HardSurfaces], 0.03);
    EXPECT_EQ(s.MassTransCoef[Wallboard], 0.04);
    EXPECT_EQ(s.PhaseDensity[Air][Phase::Particulate], 0.05);
    EXPECT_EQ(s.PhaseDensity[SoftSurfaces][Phase::SoftFilm], 0.06);
    EXPECT_EQ(s.PhaseDensity[HardSurfaces][Phase::HardFilm], 0.07);
    // 0.09 is shared field 8. The assignment keeps it unconverted.
    EXPECT_EQ(s.RoomTemp, 0.09);  // as entered, in degrees Celsius

    // A one-room house afterwards: room 1 takes the new values, the cells of
    // rooms 2 and 3 keep the three-room house's.
    FillDistinct(*form, QStringLiteral("One"), 1);
    for (int f = 0; f < RoomField::Count; ++f)
        form->RoomBox(0, f)->setText(QString::number(5000 + f + 1));
    // Room 1's wallboard density becomes 9. Room 2's cell still holds the shared 0.08 written by
    // the three-room assignment.
    form->txtDens[3]->setText(QStringLiteral("9"));
    form->optBath[0]->setChecked(true);
    form->AssignValues();
    EXPECT_EQ(s.RoomCount, 1);
    EXPECT_FALSE(s.HasBathroom);
    ExpectRoomAssigned(s, 0, 5000);
    ExpectRoomAssigned(s, 1, 2000);
    ExpectRoomAssigned(s, 2, 3000);
    EXPECT_EQ(s.BulkDensity[Wallboard][0], 9);
    EXPECT_EQ(s.BulkDensity[Wallboard][1], 0.08);
}

TEST_F(HouseDialogTest, ANegligibleFilmReachesTheEngineAsExactly1e22)
{
    auto form = Open();
    // Both ticks write their negligible texts. The entry then differs from its record, hence the
    // unsaved-entry message answered next.
    QTest::mouseClick(form->chkSurface[5], Qt::LeftButton);  // room 2, wallboard
    QTest::mouseClick(form->chkDust[0], Qt::LeftButton);     // room 1, soft surfaces
    messages_.Answer(MsgResult::OK);  // the changed entry goes on unsaved
    form->cmdHP_OK->click();
    ASSERT_EQ(Titles(), QStringList{"Unsaved Information"});
    ASSERT_FALSE(form->isVisible());

    SimState& s = State();
    // The dialog hands each tick to the state by index; room 2's hard surface, index 4, stays
    // unticked.
    EXPECT_TRUE(s.SurfaceNegligible[5]);
    EXPECT_TRUE(s.DustNegligible[0]);
    EXPECT_FALSE(s.SurfaceNegligible[4]);
    CalcVolumes(s);
    CalcVolFractions(s);
    // After the volume calculations, the ticked film's volume and the ticked dust's volume both
    // equal NegligibleValue exactly, while room 2's hard-surface film does not.
    EXPECT_EQ(s.CompVolume[Compartment::Wallboard][1], NegligibleValue);
    EXPECT_NE(s.CompVolume[Compartment::HardSurfaces][1], NegligibleValue);
    EXPECT_EQ(s.DustVolume[Compartment::SoftSurfaces][0], NegligibleValue);
}

}  // namespace
}  // namespace dwello
