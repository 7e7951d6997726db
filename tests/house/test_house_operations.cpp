// OK, Cancel, Help, New House, Save and Delete of the house dialog, with the
// confirmation and clarification dialogs worked by scripted steps.
#include "tests/house/HouseDialogFixture.h"

#include "engine/Derivation.h"
#include "house/CancelHouseProp.h"
#include "house/HouseStep.h"
#include "shell/StepDialogs.h"
#include "tests/engine/Fixtures.h"
#include "shell/UiHelpers.h"

#include <QLabel>

#include <cmath>
#include <QSignalBlocker>
#include <QSignalSpy>

namespace dwello {
namespace {

using testing::DistinctHouse;
using testing::HouseDialogTest;
using testing::kSorvan;

// Collects the combo box's item texts in list order, so tests can compare the whole name list
// before and after an action, or find where a name was sorted in.
QStringList ListOf(const QComboBox* box)
{
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        names << box->itemText(i);
    return names;
}

// Types a whole house into the dialog: room r field f is 10 (r + 1) + f + 1
// (f = 0 area ... 13 outdoor exchange), shared field f is f + 1.
void TypeHouse(frmHouseProp& form, const QString& name, int rooms)
{
    // The name and room count go in first, then every room box up to the count. For example, for
    // room 2 (r = 1) the area (f = 0) is 10·2 + 0 + 1 = 21 and the indoor dust load (f = 11) is
    // 32. These are the figures the Save test reads back.
    form.cboHouseName->setEditText(name);
    form.cboNumRooms->setEditText(QString::number(rooms));
    for (int r = 0; r < rooms; ++r)
        for (int f = 0; f < RoomField::Count; ++f)
            form.RoomBox(r, f)->setText(QString::number(10 * (r + 1) + f + 1));
    // Shared field f gets f + 1, so the first shared box holds 1, whatever the room count.
    for (int f = 0; f < SharedField::Count; ++f)
        form.SharedBox(f)->setText(QString::number(f + 1));
    form.txtVolFract->setText(QStringLiteral("0.5"));
}

// Finds a house by its exact spelling through searchExact, which cares about letter case unlike
// search, and reads its record. Tests use the result mostly as a yes/no for "is this name stored".
std::optional<HouseRecord> StoredNamed(const QString& path, const QString& name)
{
    const HouseTable table(path);
    const auto found = table.searchExact(name);
    // A failed search and a name that isn't found both give nullopt, so callers can't tell them
    // apart. Both count as "not stored".
    if (!found.ok() || !found.value)
        return std::nullopt;
    return table.read(*found.value).value;
}

// ---- OK and Cancel ----

TEST_F(HouseDialogTest, OkOnAnUnchangedStoredHouseAssignsWithoutAQuestion)
{
    auto form = Open();
    QSignalSpy accepted(form.get(), &QDialog::accepted);
    // The operation is set to something other than NoOperation beforehand, so the last check can
    // show that OK resets it.
    State().DbOperation = DatabaseOperation::HouseDeletion;
    form->cmdHP_OK->click();
    // No question at all: the entry matches a stored house exactly, so OK assigns it at once.
    EXPECT_TRUE(messages_.Asked().empty());
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_FALSE(form->isVisible());
    // The assigned house is the fixture's shipped default with three rooms, as the dialog opened
    // with it.
    EXPECT_EQ(State().SimHouseName, kSorvan);
    EXPECT_EQ(State().RoomCount, 3);
    EXPECT_EQ(State().DbOperation, DatabaseOperation::NoOperation);
}

TEST_F(HouseDialogTest, OkOnAnUnsavedEntryAsksAndCancelKeepsTheDialogOpen)
{
    auto form = Open();
    QSignalSpy accepted(form.get(), &QDialog::accepted);
    form->cboHouseName->setEditText(QStringLiteral("Not stored"));
    // The next message box is answered Cancel; later boxes in this test get the scripted default,
    // which the comment further down calls OK.
    messages_.Answer(MsgResult::Cancel);
    form->cmdHP_OK->click();
    ASSERT_EQ(Titles(), QStringList{"Not in Database"});
    EXPECT_EQ(messages_.Asked()[0].style, 33);
    EXPECT_EQ(accepted.count(), 0);
    EXPECT_TRUE(form->isVisible());
    // Cancelling the question leaves the simulation without a house name, since nothing was
    // assigned.
    EXPECT_TRUE(State().SimHouseName.empty());

    // A stored name with one changed area brings a different question, "Unsaved Information", and
    // accepting it still assigns the typed value.
    form->cboHouseName->setEditText(QString::fromLatin1(kSorvan));
    form->txtArea[0]->setText(QStringLiteral("7"));
    form->cmdHP_OK->click();  // answered OK
    EXPECT_EQ(Titles().last(), QStringLiteral("Unsaved Information"));
    EXPECT_EQ(accepted.count(), 1);
    // The typed area 7 for room 1 reaches the state as the first air-compartment area.
    EXPECT_EQ(State().CompArea[Compartment::Air][0], 7);
}

TEST_F(HouseDialogTest, CancelBringsBackTheSnapshotOfTheOpening)
{
    Store(DistinctHouse(QStringLiteral("Two rooms"), 2));
    auto form = Open();
    Pick(*form, QStringLiteral("Two rooms"));
    // The main window renews the snapshot when it opens a completed step.
    State().TakeOriginals = true;
    CancelHouseProp();

    form->cboNumRooms->setEditText(QStringLiteral("3"));
    form->txtArea[2]->setText(QStringLiteral("77"));
    form->txtArea[0]->setText(QStringLiteral("5"));
    form->cboHouseName->setEditText(QStringLiteral("Renamed"));
    form->cmdHP_Canc->click();

    EXPECT_FALSE(form->isVisible());
    // Name, room count and the visible tabs all return to the snapshot; the third room's tab
    // (index 2) is hidden again.
    EXPECT_EQ(form->cboHouseName->currentText(), QStringLiteral("Two rooms"));
    EXPECT_EQ(form->cboNumRooms->currentText(), QStringLiteral("2"));
    EXPECT_EQ(State().RoomCount, 2);
    EXPECT_FALSE(form->SSTab1->isTabVisible(2));
    // Room 1's area goes back to the stored 101, but room 3's box keeps the typed 77. That room
    // was outside the snapshot's two rooms, so it isn't restored.
    EXPECT_EQ(form->txtArea[0]->text(), QStringLiteral("101"));
    EXPECT_EQ(form->txtArea[2]->text(), QStringLiteral("77"));
    // Cancel leaves RestoreOriginals cleared, so the restore isn't repeated later.
    EXPECT_FALSE(State().RestoreOriginals);
}

TEST_F(HouseDialogTest, HelpGreysTheTitleWhileTheHouseHelpIsUp)
{
    auto form = Open();
    std::string key;
    std::uint32_t colour = 0;
    // Stands in for the help viewer. It records the topic and the title's colour at the moment
    // help opens, then does what closing the help does: resets the title band and clears the
    // topic.
    SetHelpOpener([&](HelpViewerKind viewer, QWidget*, QLabel* title) {
        EXPECT_EQ(viewer, HelpViewerKind::Large);
        key = State().HelpTopicKey;
        colour = BackColour(title);
        SetBackColour(title, TitleBandColour);
        State().HelpTopicKey.clear();
    });
    form->cmdHP_Help->click();
    EXPECT_EQ(key, "HouseProp");
    // While help is up, the title is grey; afterwards it is the band colour again.
    EXPECT_EQ(colour, TitleGreyColour);
    EXPECT_EQ(BackColour(form->lblTitle), TitleBandColour);
    EXPECT_TRUE(State().HelpTopicKey.empty());

    // The confirmation dialog is built from the current DbOperation, so one must be set before
    // constructing it.
    State().DbOperation = DatabaseOperation::HouseSimulationDeletion;
    frmConfirmHouse confirm(*form);
    confirm.cmdHelp->click();
    EXPECT_EQ(key, "dbConfirmHouse");
    EXPECT_EQ(colour, TitleGreyColour);
    EXPECT_EQ(BackColour(confirm.lblTitle), TitleBandColour);
}

// ---- Protected houses ----

TEST_F(HouseDialogTest, ProtectedNamesDisableSaveAndDeleteOnlyWhenExact)
{
    auto form = Open();
    // Activating the dialog on the shipped default house disables Save.
    form->Form_Activate();
    EXPECT_FALSE(form->cmdSave->isEnabled());
    // Only the exact spelling of a protected name disables the buttons; the same name in lower
    // case enables both Save and Delete.
    form->cboHouseName->setEditText(QStringLiteral("Halvik Environment"));
    form->cboHouseName_LostFocus();
    EXPECT_FALSE(form->cmdDBDel->isEnabled());
    form->cboHouseName->setEditText(QStringLiteral("halvik environment"));
    form->cboHouseName_LostFocus();
    EXPECT_TRUE(form->cmdSave->isEnabled());
    EXPECT_TRUE(form->cmdDBDel->isEnabled());
}

TEST_F(HouseDialogTest, AShippedHouseIsNeitherDeletedNorChangedThroughAnotherLetterCase)
{
    auto form = Open();
    // The stored record is kept so that later checks can prove the shipped house's values never
    // changed.
    const auto before = StoredNamed(db_.path(), QStringLiteral("Halvik Environment"));
    ASSERT_TRUE(before);
    Pick(*form, QStringLiteral("Halvik Environment"));

    // The upper-case spelling gets past the button check, so the deletion reaches the confirmation
    // and is then refused.
    form->cboHouseName->setEditText(QStringLiteral("HALVIK ENVIRONMENT"));
    ExpectConfirmation(true, [](frmConfirmHouse& c) {
        EXPECT_EQ(c.lblTitle->text(), QStringLiteral("Database Deletion"));
    });
    form->cmdDBDel->click();
    // Exactly one message box: the refusal, titled like the operation.
    ASSERT_EQ(messages_.Asked().size(), 1u);
    EXPECT_EQ(Titles(), QStringList{"Database Deletion"});
    EXPECT_TRUE(StoredNamed(db_.path(), QStringLiteral("Halvik Environment")));
    // A refused write keeps the entry as the user left it.
    EXPECT_EQ(form->cboHouseName->currentText(), QStringLiteral("HALVIK ENVIRONMENT"));
    EXPECT_EQ(form->txtArea[0]->text(), NumberText(*before->Rooms[0].Area));
    EXPECT_EQ(BackColour(form->lblTitle), TitleBandColour);

    // Reloads the shipped house before the second attempt, so that the refused delete's leftovers
    // don't affect it.
    Pick(*form, QStringLiteral("Halvik Environment"));
    form->cboHouseName->setEditText(QStringLiteral("HALVIK ENVIRONMENT"));
    form->txtArea[0]->setText(QStringLiteral("99"));
    // The clarification step is answered with an empty name and kept open, so the save goes on as
    // a change of the found record.
    ExpectClarificationKeptOpen(QString());
    ExpectConfirmation(true);
    form->cmdSave->click();
    EXPECT_EQ(Titles().last(), QStringLiteral("Database Change"));
    const auto after = StoredNamed(db_.path(), QStringLiteral("Halvik Environment"));
    ASSERT_TRUE(after);
    // The database still holds the original area even though the entry shows 99.
    EXPECT_EQ(after->Rooms[0].Area, before->Rooms[0].Area);
    EXPECT_EQ(form->cboHouseName->currentText(), QStringLiteral("HALVIK ENVIRONMENT"));
    EXPECT_EQ(form->txtArea[0]->text(), QStringLiteral("99"));
}

// ---- New House ----

TEST_F(HouseDialogTest, NewHouseAsksBeforeClearingAnUnsavedEntry)
{
    auto form = Open();
    // With an empty name, New House asks nothing and the room values stay in their boxes.
    form->cboHouseName->setEditText(QString());
    form->cmdNewHouseP->click();
    EXPECT_TRUE(messages_.Asked().empty());
    EXPECT_FALSE(form->txtArea[0]->text().isEmpty());

    form->cboHouseName->setEditText(QStringLiteral("Not stored"));
    messages_.Answer(MsgResult::Cancel);
    form->cmdNewHouseP->click();
    ASSERT_EQ(Titles(), QStringList{"Not in Database"});
    EXPECT_EQ(messages_.Asked()[0].style, 1);  // no icon for a name not stored
    // Cancel in the question leaves the typed name in place.
    EXPECT_EQ(form->cboHouseName->currentText(), QStringLiteral("Not stored"));

    form->cboHouseName->setEditText(QString::fromLatin1(kSorvan));
    // A stored name with a changed height still counts as unsaved information, so New House asks a
    // second time; accepting it clears the name and the room boxes.
    form->txtHeight[1]->setText(QStringLiteral("3"));
    form->cmdNewHouseP->click();  // answered OK
    ASSERT_EQ(messages_.Asked().size(), 2u);
    EXPECT_EQ(messages_.Asked()[1].style, 33);
    EXPECT_TRUE(form->cboHouseName->currentText().isEmpty());
    EXPECT_TRUE(form->txtHeight[1]->text().isEmpty());
}

// ---- Save ----

TEST_F(HouseDialogTest, SaveAddsANewHouseAndOkThenAsksNothing)
{
    auto form = Open();
    form->cmdNewHouseP->click();
    TypeHouse(*form, QStringLiteral("Cottage"), 2);
    form->optBath[0]->setChecked(true);
    QTest::mouseClick(form->chkSurface[3], Qt::LeftButton);  // room 2, soft film

    // The confirmation is checked while it is up. Room 2's area 21 and dust load 32 come from
    // TypeHouse. The negligible film shows as 1.00E-22, and room 3's unused block shows ###. Only
    // two room tabs are visible.
    ExpectConfirmation(true, [](frmConfirmHouse& c) {
        EXPECT_EQ(c.lblTitle->text(), QStringLiteral("Database Addition"));
        EXPECT_EQ(c.cmdOK->text(), QStringLiteral("&Add"));
        EXPECT_EQ(c.lblHouseName->text(), QStringLiteral("Cottage"));
        EXPECT_EQ(c.lblNumRooms->text(), QStringLiteral("2"));
        EXPECT_EQ(c.lblOptBath->text(), QStringLiteral("No"));
        EXPECT_EQ(c.lblArea[1]->text(), QStringLiteral("21"));
        EXPECT_EQ(c.lblTheta[3]->text(), QStringLiteral("1.00E-22"));
        EXPECT_EQ(c.lblDustLoad[3]->text(), QStringLiteral("32"));
        EXPECT_EQ(c.lblArea[2]->text(), QStringLiteral("###"));
        EXPECT_TRUE(c.SSTab1->isTabVisible(1));
        EXPECT_FALSE(c.SSTab1->isTabVisible(2));
    });
    form->cmdSave->click();

    // Saving a new house asks no question besides the scripted confirmation.
    EXPECT_TRUE(messages_.Asked().empty());
    const auto stored = StoredNamed(db_.path(), QStringLiteral("Cottage"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->NumRooms, 2);
    EXPECT_EQ(stored->Bathroom, BathroomNo);
    // Ticking chkSurface[3] stores room 2's soft-surface film thickness as the negligible value.
    EXPECT_EQ(stored->Rooms[1].SS_QLL_Thick, NegligibleValue);
    EXPECT_EQ(stored->Rooms[1].HS_Dust_Load, 32);
    // The list takes the name in its sorted place; the dialog shows the
    // house as read back, its negligible film ticked.
    EXPECT_EQ(ListOf(form->cboHouseName).indexOf(QStringLiteral("Cottage")), 0);
    EXPECT_EQ(form->cboHouseName->currentText(), QStringLiteral("Cottage"));
    // The text read back is formatted differently from the confirmation's label: 1E-22, not
    // 1.00E-22.
    EXPECT_EQ(form->txtTheta[3]->text(), QStringLiteral("1E-22"));
    EXPECT_EQ(form->chkSurface[3]->Value(), 1);
    EXPECT_EQ(BackColour(form->lblTitle), TitleBandColour);
    EXPECT_EQ(form->SSTab1->currentIndex(), 0);

    // After the save the entry matches the stored house, so OK assigns it without asking.
    form->cmdHP_OK->click();
    EXPECT_TRUE(messages_.Asked().empty());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(State().SimHouseName, "Cottage");
    EXPECT_TRUE(State().SurfaceNegligible[3]);
}

TEST_F(HouseDialogTest, SaveOfAnUnchangedStoredHouseCannotSave)
{
    Store(DistinctHouse(QStringLiteral("Cabin"), 1));
    auto form = Open();
    Pick(*form, QStringLiteral("Cabin"));
    // Saving a house identical to its stored record is refused with a message, and no database
    // operation is recorded.
    form->cmdSave->click();
    EXPECT_EQ(Titles(), QStringList{"Cannot Save Current House"});
    EXPECT_EQ(messages_.Asked()[0].prompt, QStringLiteral("This house already exists\r\nin the Database."));
    EXPECT_EQ(State().DbOperation, DatabaseOperation::NoOperation);
}

TEST_F(HouseDialogTest, SaveChangesAStoredHouseFoundInAnotherLetterCase)
{
    Store(DistinctHouse(QStringLiteral("Cabin"), 3));
    auto form = Open();
    Pick(*form, QStringLiteral("Cabin"));
    form->cboHouseName->setEditText(QStringLiteral("CABIN"));
    form->cboNumRooms->setEditText(QStringLiteral("1"));
    form->txtHeight[0]->setText(QStringLiteral("2.75"));

    // Renaming only the letter case, answered with an empty clarification, turns the save into a
    // change of the existing record rather than an addition.
    ExpectClarification(QString());
    ExpectConfirmation(true, [](frmConfirmHouse& c) {
        EXPECT_EQ(c.lblTitle->text(), QStringLiteral("Database Change"));
        EXPECT_EQ(c.cmdOK->text(), QStringLiteral("Chan&ge"));
        EXPECT_EQ(c.lblHouseName->text(), QStringLiteral("CABIN"));
    });
    form->cmdSave->click();

    EXPECT_TRUE(messages_.Asked().empty());
    // The record now carries the new spelling only; the old exact spelling no longer matches
    // anything.
    EXPECT_FALSE(StoredNamed(db_.path(), QStringLiteral("Cabin")));
    const auto stored = StoredNamed(db_.path(), QStringLiteral("CABIN"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->NumRooms, 1);
    EXPECT_EQ(stored->Rooms[0].Height, 2.75);
    EXPECT_EQ(stored->Rooms[2].Area, 301);  // blocks beyond the count keep their values
    EXPECT_EQ(form->cboHouseName->currentText(), QStringLiteral("CABIN"));
    EXPECT_EQ(State().DbOperation, DatabaseOperation::HouseChange);
}

TEST_F(HouseDialogTest, SaveRenamesAChangedHouseUnderANewName)
{
    Store(DistinctHouse(QStringLiteral("Cabin"), 2));
    auto form = Open();
    Pick(*form, QStringLiteral("Cabin"));
    form->txtMTC[1]->setText(QStringLiteral("0.25"));

    // Giving a new name in the clarification makes the save an addition under that name, and the
    // original record keeps its values.
    ExpectClarification(QStringLiteral("Cabin by the lake"));
    ExpectConfirmation(true, [](frmConfirmHouse& c) {
        EXPECT_EQ(c.lblTitle->text(), QStringLiteral("Database Addition"));
        EXPECT_EQ(c.lblHouseName->text(), QStringLiteral("Cabin by the lake"));
    });
    form->cmdSave->click();

    const auto renamed = StoredNamed(db_.path(), QStringLiteral("Cabin by the lake"));
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->MTC_SS, 0.25);
    // The untouched Cabin still holds the generated value 3 for this field, not the typed 0.25.
    EXPECT_EQ(StoredNamed(db_.path(), QStringLiteral("Cabin"))->MTC_SS, 3);
    EXPECT_EQ(form->cboHouseName->currentText(), QStringLiteral("Cabin by the lake"));
    EXPECT_TRUE(ListOf(form->cboHouseName).contains(QStringLiteral("Cabin")));
}

TEST_F(HouseDialogTest, CancelInTheConfirmationChangesNothing)
{
    auto form = Open();
    TypeHouse(*form, QStringLiteral("Draft"), 1);
    const QStringList list = ListOf(form->cboHouseName);
    // Declining the confirmation stores nothing and leaves the entry and the name list exactly as
    // before.
    ExpectConfirmation(false);
    form->cmdSave->click();
    EXPECT_FALSE(StoredNamed(db_.path(), QStringLiteral("Draft")));
    EXPECT_EQ(form->cboHouseName->currentText(), QStringLiteral("Draft"));
    EXPECT_EQ(ListOf(form->cboHouseName), list);
    EXPECT_EQ(BackColour(form->lblTitle), TitleBandColour);
}

// A write the table refuses is reported; every entry stays as the user left
// it, and only the name list is read again.
TEST_F(HouseDialogTest, AWriteTheTableRefusesIsReportedAndKeepsTheEntry)
{
    // Each case makes the table refuse one kind of statement and starts the matching action on the
    // dialog. It then gives the name box and room 1's area expected afterwards. For the addition,
    // 11 is TypeHouse's room 1 area; for the deletion, 101 is Cabin's stored area.
    struct Case {
        const char* name;
        const char* refused;  // the statement the table refuses
        std::function<void(frmHouseProp&)> start;
        QString shownName;    // the name box afterwards: as the user left it
        QString shownArea;    // room 1's floor area afterwards
    };
    const Case cases[] = {
        {"addition", "INSERT",
         [this](frmHouseProp& form) {
             TypeHouse(form, QStringLiteral("Nowhere"), 1);
             ExpectConfirmation(true);
             form.cmdSave->click();
         },
         QStringLiteral("Nowhere"), QStringLiteral("11")},
        {"change", "UPDATE",
         [this](frmHouseProp& form) {
             Pick(form, QStringLiteral("Cabin"));
             form.txtArea[0]->setText(QStringLiteral("5"));
             ExpectClarificationKeptOpen(QString());
             ExpectConfirmation(true);
             form.cmdSave->click();
         },
         QStringLiteral("Cabin"), QStringLiteral("5")},
        {"deletion", "DELETE",
         [this](frmHouseProp& form) {
             Pick(form, QStringLiteral("Cabin"));
             ExpectConfirmation(true);
             form.cmdDBDel->click();
         },
         QStringLiteral("Cabin"), QStringLiteral("101")},
    };
    // Cabin is stored once, before the loop, so the change and deletion cases can both pick it.
    Store(DistinctHouse(QStringLiteral("Cabin"), 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A trigger that aborts every statement of the refused kind on the house table, carrying a
        // text the message must quote.
        db_.Sql(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON \"House Properties\" "
                               "BEGIN SELECT RAISE(ABORT, 'the table is locked'); END;")
                    .arg(QLatin1String(c.refused)));
        // A full dump of the table, taken before the action and compared after it, so any partly
        // written row would show.
        const QString before = db_.Sql(QStringLiteral("SELECT * FROM \"House Properties\";"));
        // The checks below read this local message script, one per case, so each case starts
        // counting from zero.
        ScriptedMessages messages;
        auto form = Open();
        c.start(*form);

        ASSERT_EQ(messages.Asked().size(), 1u);
        EXPECT_TRUE(messages.Asked().front().prompt.contains(QStringLiteral("the table is locked")));
        EXPECT_EQ(db_.Sql(QStringLiteral("SELECT * FROM \"House Properties\";")), before);
        // The name list is read again but holds only the stored names, with Nowhere absent and
        // Cabin still present.
        EXPECT_EQ(ListOf(form->cboHouseName),
                  (QStringList{"Cabin", "Halvik Environment", kSorvan,
                               "Sorvan environment with vegetation added"}));
        EXPECT_EQ(form->cboHouseName->currentText(), c.shownName);
        EXPECT_EQ(form->txtArea[0]->text(), c.shownArea);
        EXPECT_EQ(BackColour(form->lblTitle), TitleBandColour);
        // The trigger is dropped at the end of each pass so that the next case meets only its own
        // refusal.
        db_.Sql(QStringLiteral("DROP TRIGGER refuse;"));
    }
}

// ---- Delete ----

TEST_F(HouseDialogTest, DeleteOfAStoredHouseShowsTheStoredValuesAndRemovesIt)
{
    Store(DistinctHouse(QStringLiteral("Cabin"), 1));
    auto form = Open();
    Pick(*form, QStringLiteral("Cabin"));
    // The entry is edited before deleting. The confirmation must still show the stored values:
    // area 101 and bathroom Yes, not 5 and No.
    form->txtArea[0]->setText(QStringLiteral("5"));
    form->optBath[0]->setChecked(true);

    ExpectConfirmation(true, [](frmConfirmHouse& c) {
        EXPECT_EQ(c.lblTitle->text(), QStringLiteral("Database Deletion"));
        EXPECT_EQ(c.cmdOK->text(), QStringLiteral("D&elete"));
        EXPECT_EQ(c.lblArea[0]->text(), QStringLiteral("101"));
        EXPECT_EQ(c.lblOptBath->text(), QStringLiteral("Yes"));
        EXPECT_EQ(c.lblNumRooms->text(), QStringLiteral("1"));
        EXPECT_EQ(c.lblArea[3]->text(), QString());  // all four blocks; never written
    });
    form->cmdDBDel->click();

    EXPECT_FALSE(StoredNamed(db_.path(), QStringLiteral("Cabin")));
    EXPECT_FALSE(ListOf(form->cboHouseName).contains(QStringLiteral("Cabin")));
    // After the deletion the dialog falls back to the shipped default house, whose room 1 area is
    // 6.
    EXPECT_EQ(form->cboHouseName->currentText(), kSorvan);
    EXPECT_EQ(form->txtArea[0]->text(), QStringLiteral("6"));
}

TEST_F(HouseDialogTest, DeleteOfAnUnsavedEntryDropsItFromTheSimulationOnly)
{
    auto form = Open();
    const QStringList list = ListOf(form->cboHouseName);
    TypeHouse(*form, QStringLiteral("Draft"), 3);
    ExpectConfirmation(true, [](frmConfirmHouse& c) {
        EXPECT_EQ(c.lblTitle->text(), QStringLiteral("Simulation Deletion"));
        // An unsaved entry is only dropped from the simulation. The confirmation shows the typed
        // values, such as room 3's area 10·3 + 1 = 31.
        EXPECT_EQ(c.lblArea[2]->text(), QStringLiteral("31"));
    });
    form->cmdDBDel->click();
    EXPECT_EQ(State().DbOperation, DatabaseOperation::HouseSimulationDeletion);
    // The name list is untouched, since nothing was stored or removed.
    EXPECT_EQ(ListOf(form->cboHouseName), list);
    EXPECT_EQ(form->cboHouseName->currentText(), kSorvan);
    EXPECT_EQ(form->txtQLLArea[8]->text(), QStringLiteral("47"));  // room 3 wallboard
}

TEST_F(HouseDialogTest, TheConfirmationShowsAtMostThreeRooms)
{
    auto form = Open();
    {
        // The blocker keeps the room-count box from reacting to 4, so RoomCount stays at the 1 set
        // below until the confirmation reads the box itself.
        const QSignalBlocker blocker(form->cboNumRooms);
        form->cboNumRooms->setEditText(QStringLiteral("4"));
    }
    State().RoomCount = 1;
    State().DbOperation = DatabaseOperation::HouseSimulationDeletion;
    frmConfirmHouse confirm(*form);
    // The confirmation reads the count of 4 but caps it at three rooms, updating RoomCount and
    // showing tabs up to index 2.
    EXPECT_EQ(State().RoomCount, 3);
    EXPECT_TRUE(confirm.SSTab1->isTabVisible(2));
    EXPECT_FALSE(confirm.SSTab1->isTabVisible(3));
}

TEST_F(HouseDialogTest, TheHouseStepKeepsOneDialogUntilItIsUnloaded)
{
    StepDialogRegistry registry;
    WireHouseStep(registry);
    int accepted = 0;
    frmHouseProp* shown = nullptr;
    // The scripted step stands in for the modal run: it clicks OK on the dialog and returns its
    // result, so Show's accept callback runs once.
    steps_.push_back([&shown](QDialog* dialog) {
        shown = dynamic_cast<frmHouseProp*>(dialog);
        EXPECT_NE(shown, nullptr);
        if (shown)
            shown->cmdHP_OK->click();
        return dialog->result();
    });
    registry.HouseProp.Show(nullptr, [&accepted] { ++accepted; });
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(State().SimHouseName, kSorvan);
    // The registry's dialog is the class's single instance, kept after Show returns.
    ASSERT_EQ(frmHouseProp::Instance(), shown);

    // A completed step shown again: the snapshot, then the same dialog.
    shown->txtArea[0]->setText(QStringLiteral("8"));
    State().TakeOriginals = true;
    // Snapshot copies the current entry, including the edited 8, into the house snapshot before
    // the dialog is shown again.
    registry.HouseProp.Snapshot();
    EXPECT_EQ(HouseSnapshot().OrigArea[0], QStringLiteral("8"));
    // The second showing must reuse the same dialog. Cancel there doesn't call the accept
    // callback, so the count stays at 1.
    steps_.push_back([shown](QDialog* dialog) {
        EXPECT_EQ(dialog, shown);
        shown->cmdHP_Canc->click();
        return dialog->result();
    });
    registry.HouseProp.Show(nullptr, [&accepted] { ++accepted; });
    EXPECT_EQ(accepted, 1);

    // Only Unload clears the single instance.
    registry.HouseProp.Unload();
    EXPECT_EQ(frmHouseProp::Instance(), nullptr);
}

// The whole way of a house: a shipped house taken as a start, made a
// three-room house with a negligible film, saved under its own name, loaded
// again and accepted; the derivation then works from it.
TEST_F(HouseDialogTest, AShippedHouseSavedUnderANewNameReachesTheDerivation)
{
    auto form = Open();
    Pick(*form, QStringLiteral("Halvik Environment"));
    ASSERT_EQ(State().RoomCount, 2);
    form->cboNumRooms->setEditText(QStringLiteral("3"));
    // Ticking chkSurface[7] makes room 3's hard surfaces negligible; the derivation later sees
    // this as a negligible volume.
    QTest::mouseClick(form->chkSurface[7], Qt::LeftButton);  // room 3, hard surfaces
    form->cboHouseName->setEditText(QStringLiteral("Halvik with a guest room"));
    ExpectConfirmation(true);
    form->cmdSave->click();
    ASSERT_TRUE(StoredNamed(db_.path(), QStringLiteral("Halvik with a guest room")));

    // Picking another house and then the new one forces a reload from the database, so the checks
    // below see stored values, not the typed ones.
    Pick(*form, QString::fromLatin1(kSorvan));
    Pick(*form, QStringLiteral("Halvik with a guest room"));
    EXPECT_EQ(form->cboNumRooms->currentText(), QStringLiteral("3"));
    EXPECT_EQ(form->chkSurface[7]->Value(), 1);
    form->cmdHP_OK->click();
    EXPECT_TRUE(messages_.Asked().empty());
    ASSERT_FALSE(form->isVisible());

    SimState& s = State();
    // A chemical is filled in before the derivation, which needs one. CalcParameters then has to
    // give a positive, finite time step for the three-room house.
    testing::FillChemical(s, PartitionOption::LogKowAndKaw, KawOption::Kaw);
    CalcParameters(s);
    EXPECT_EQ(s.RoomCount, 3);
    EXPECT_EQ(s.CompVolume[Compartment::HardSurfaces][2], NegligibleValue);
    EXPECT_GT(s.MaxTimeStep, 0);
    EXPECT_TRUE(std::isfinite(s.MaxTimeStep));
}

}  // namespace
}  // namespace dwello
