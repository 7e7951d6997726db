// The chemical dialog: loading, picking, the option groups, the half-life
// boxes, the arrow keys, the assignment to the state and OK, Cancel and New
// Chemical.
#include "chemical/CancelChemProp.h"
#include "chemical/frmConfirmChem.h"
#include "chemical/frmdbClarify.h"
#include "tests/chemical/ChemDialogFixture.h"
#include "tests/TextStart.h"

#include <QGroupBox>
#include <QLabel>

namespace dwello {
namespace {

using testing::ChemDialogTest;
using testing::ModalScript;

TEST_F(ChemDialogTest, LoadingListsSortedNamesAndShowsTheFirstRecordInTableOrder)
{
    Open();
    EXPECT_EQ(ListNames(), (QStringList{"anthracene", "Benzene", "Naphthalene"}));
    EXPECT_EQ(dlg->cboChemName->currentText(), "Naphthalene");
    EXPECT_EQ(dlg->txtMolMass->text(), "128.17");
    EXPECT_EQ(dlg->txtMolVol->text(), "147.6");
    EXPECT_EQ(dlg->txtHL[0]->text(), "17.8");
    EXPECT_TRUE(dlg->optPart[0]->isChecked());
    EXPECT_TRUE(dlg->fmKoa->isVisibleTo(dlg.get()));
    EXPECT_FALSE(dlg->fmKow->isVisibleTo(dlg.get()));
    EXPECT_EQ(dlg->txtKoa->text(), "5.13");
    EXPECT_TRUE(dlg->optKaw[0]->isChecked());
    EXPECT_EQ(dlg->txtKaw[0]->text(), "0.0174");
    EXPECT_EQ(State().DbOperation, DatabaseOperation::NoOperation);
}

TEST_F(ChemDialogTest, StoredNegligibleHalfLivesShowTicked)
{
    Open();
    // 1e11 exactly, and 2e11 through the change rule.
    EXPECT_EQ(dlg->txtHL[1]->text(), "100000000000");
    EXPECT_EQ(dlg->chkHL[1]->Value(), 1);
    EXPECT_EQ(dlg->txtHL[4]->text(), "200000000000");
    EXPECT_EQ(dlg->chkHL[4]->Value(), 1);
    EXPECT_EQ(dlg->chkHL[0]->Value(), 0);
    // Picking the same record again writes the same texts: the same ticks.
    Pick("Naphthalene");
    EXPECT_EQ(dlg->chkHL[1]->Value(), 1);
    EXPECT_EQ(dlg->chkHL[4]->Value(), 1);
}

TEST_F(ChemDialogTest, EmptyTableLeavesEmptyBoxesWithTheFirstOptionsChosen)
{
    Open({});
    EXPECT_EQ(dlg->cboChemName->count(), 0);
    EXPECT_EQ(dlg->cboChemName->currentText(), "");
    EXPECT_EQ(dlg->txtMolMass->text(), "");
    EXPECT_TRUE(dlg->optPart[0]->isChecked());
    EXPECT_TRUE(dlg->optKaw[0]->isChecked());
    EXPECT_TRUE(dlg->txtKaw[0]->isEnabled());
    EXPECT_FALSE(dlg->txtKaw[1]->isEnabled());
}

TEST_F(ChemDialogTest, MissingDatabaseFileLoadsNothingAndStaysUsable)
{
    State().DatabasePath = (db.folder() + "/none.sqlite").toStdString();
    ScriptedMessages script;
    dlg = std::make_unique<frmChemProp>();
    // The missing file is said at once.
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_TRUE(script.Asked().front().prompt.contains("was not found"));
    EXPECT_EQ(dlg->cboChemName->count(), 0);
    dlg->Search_ChemDB();
    EXPECT_FALSE(Shell().ChemInDatabase);
}

TEST_F(ChemDialogTest, PickingShowsTheRecordWithItsOptions)
{
    Open();
    Pick("anthracene");
    EXPECT_EQ(dlg->txtMolMass->text(), "178.23");
    EXPECT_TRUE(dlg->optPart[1]->isChecked());
    EXPECT_FALSE(dlg->fmKoa->isVisibleTo(dlg.get()));
    EXPECT_TRUE(dlg->fmKow->isVisibleTo(dlg.get()));
    EXPECT_EQ(dlg->txtKoa->text(), "");
    EXPECT_EQ(dlg->txtKow->text(), "4.54");
    EXPECT_EQ(dlg->txtKaw[0]->text(), "");
    EXPECT_EQ(dlg->txtKaw[1]->text(), "");
    EXPECT_EQ(dlg->txtKaw[2]->text(), "0.045");
    EXPECT_EQ(dlg->txtKaw[3]->text(), "0.001");
    EXPECT_EQ(dlg->txtKaw[4]->text(), "216");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(dlg->txtKaw[i]->isEnabled(), i >= 2) << i;
        EXPECT_EQ(dlg->lblKaw[i]->isEnabled(), i >= 2) << i;
    }
    EXPECT_EQ(dlg->chkHL[1]->Value(), 0);
    EXPECT_EQ(QApplication::focusWidget(), dlg->cmdCPOK);
}

TEST_F(ChemDialogTest, LongNumbersWrittenFromCodeShowTheirBeginning)
{
    Open();
    EXPECT_EQ(dlg->txtHL[1]->cursorPosition(), 0);
    EXPECT_EQ(dlg->cboChemName->currentIndex(), dlg->cboChemName->findText("Naphthalene"));
}

// Chemicals whose every stored number is too long for its box, one for each
// option of the two groups, so that every box gets one.
ChemicalRecord LongValues(const QString& name, int partitionFlag, int kawFlag)
{
    ChemicalRecord c;
    c.ChemName = name;
    c.MolarMass = 123456789.01234567;
    c.MolarVol = 1.0000000000000002;
    c.DataTemp = 20.000000000000004;
    c.HLAir_h = 0.7999999999999999;
    c.HLAero_h = 0.30000000000000004;
    c.HLSoft_h = 1234.5678901234567;
    c.HLHard_h = 98765432.12345679;
    c.HLWall_h = 0.10000000000000002;
    c.PartitionFlag = partitionFlag;
    c.LogKoa = 5.130000000000001;
    c.LogKow = 4.540000000000001;
    c.KawFlag = kawFlag;
    c.Kaw = 0.017400000000000002;
    c.Henry = 557.0000000000001;
    c.WatSol = 0.045000000000000005;
    c.VapPress = 0.0010000000000000002;
    c.MeltPt = -216.00000000000003;
    return c;
}

// Every stored number the dialog writes into a box shows its first digits
// (a number seen from its end reads as another number): at the loading, a
// pick, a pick of the record already shown (the same texts again), a
// Cancel, a "Negligible" box unticked, and the reload after a CHANGE.
TEST_F(ChemDialogTest, EveryLongStoredNumberShowsItsFirstDigits)
{
    // The three records use partition flags 0, 1, 1 and air-water flags 0, 1, 2, so across them
    // every box of both option groups gets a long number to show.
    Open({LongValues("Koa and Kaw", 0, 0), LongValues("Kow and Henry", 1, 1),
          LongValues("Kow and solubility", 1, 2)});
    // Collects only the boxes a user can see: the three fixed boxes, the five half-lives,
    // whichever of Koa or Kow the chosen partition option shows, and the air-water boxes that are
    // enabled.
    auto shownBoxes = [this] {
        std::vector<QLineEdit*> boxes{dlg->txtMolMass, dlg->txtMolVol, dlg->txtDataTemp};
        boxes.insert(boxes.end(), dlg->txtHL.begin(), dlg->txtHL.end());
        boxes.push_back(dlg->optPart[0]->isChecked() ? dlg->txtKoa : dlg->txtKow);
        for (QLineEdit* box : dlg->txtKaw)
            if (box->isEnabled())
                boxes.push_back(box);
        return boxes;
    };
    // Checks that each shown box displays the start of its text, and returns how many boxes were
    // checked, so a caller can confirm the right set was examined.
    auto expectStarts = [&](const char* when) {
        SCOPED_TRACE(when);
        const std::vector<QLineEdit*> boxes = shownBoxes();
        for (QLineEdit* box : boxes)
            EXPECT_TRUE(testing::ShowsTextStart(box));
        return boxes.size();
    };
    // Counts traced: 3 fixed + 5 half-lives + 1 partition box + 1 enabled Kaw box = 10; the
    // solubility option enables three air-water boxes, so 12; the Henry option enables one, so 10
    // again.
    EXPECT_EQ(expectStarts("loaded"), 10u);
    Pick("Kow and solubility");
    EXPECT_EQ(expectStarts("picked"), 12u);
    Pick("Kow and solubility");
    // Picking the record already shown writes identical texts; the start must still be shown even
    // though nothing changed.
    expectStarts("picked again");
    Pick("Kow and Henry");
    EXPECT_EQ(expectStarts("picked Henry"), 10u);

    // A Cancel writes back what the dialog showed when it was opened.
    dlg->txtMolMass->setFocus();
    // The typed "7" is a change that Cancel must undo. The dialog then returns to the record shown
    // at opening, "Koa and Kaw", not the Henry record picked later.
    Type(dlg->txtMolMass, "7");
    dlg->cdmCPCanc_Click();
    // Cancel hides the dialog, so it is shown again before its boxes are examined.
    dlg->show();
    EXPECT_EQ(dlg->txtMolMass->text(), "123456789.01234567");
    EXPECT_EQ(dlg->cboChemName->currentText(), "Koa and Kaw");
    expectStarts("after Cancel");

    // Unticking "Negligible" brings back the text it replaced.
    QTest::mouseClick(dlg->chkHL[0], Qt::LeftButton);
    QTest::mouseClick(dlg->chkHL[0], Qt::LeftButton);
    EXPECT_EQ(dlg->txtHL[0]->text(), "0.7999999999999999");
    expectStarts("after Negligible ticked and unticked");

    // The reload after a CHANGE shows the record as written.
    ModalScript modal;
    // The first modal window is the clarification: its first save option is chosen and OK clicked.
    // The second window confirms the change.
    modal.Then([](QDialog* d) {
        qobject_cast<frmdbClarify*>(d)->optSave[0]->setChecked(true);
        qobject_cast<frmdbClarify*>(d)->cmdOK->click();
        return d->result();
    });
    modal.Then([](QDialog* d) {
        qobject_cast<frmConfirmChem*>(d)->cmdDB_OK_Click();
        return int(QDialog::Accepted);
    });
    // This text differs from the stored 20.000000000000004 only in the last digit. It still counts
    // as a change, and the reload must show it unrounded.
    Type(dlg->txtDataTemp, "20.000000000000007");
    dlg->cmdSave_Click();
    // The titles of the modal windows, in the order they opened, show that the save went through
    // clarification and then confirmation.
    EXPECT_EQ(modal.opened, (QStringList{"Database Operation Clarification", "Database Change"}));
    EXPECT_EQ(dlg->txtDataTemp->text(), "20.000000000000007");
    expectStarts("reloaded after CHANGE");
}

// The air-water boxes of the options not chosen keep the look of disabled
// boxes after a pick, a Cancel and a reload have cleared their highlight.
TEST_F(ChemDialogTest, DisabledAirWaterBoxesKeepTheirDisabledLook)
{
    Open();
    Pick("anthracene");  // water solubility, vapour pressure, melting point
    Pick("Naphthalene");  // Kaw
    dlg->cdmCPCanc_Click();
    // Only boxes 1 to 4 are checked, because Naphthalene's air-water option leaves just box 0
    // enabled.
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        QLineEdit* box = dlg->txtKaw[i];
        ASSERT_FALSE(box->isEnabled());
        // The default disabled and active base colours must differ; otherwise a box still carrying
        // its active colour would pass unnoticed.
        const QPalette normal = QApplication::palette(box);
        ASSERT_NE(normal.color(QPalette::Disabled, QPalette::Base), normal.color(QPalette::Active, QPalette::Base));
        // The box's own disabled colour must equal the application default, so no leftover
        // highlight colour remains.
        EXPECT_EQ(box->palette().color(QPalette::Disabled, QPalette::Base),
                  normal.color(QPalette::Disabled, QPalette::Base));
    }
}

TEST_F(ChemDialogTest, PickingComparesTheNameExactly)
{
    Open({testing::Naphthalene(), testing::Anthracene()});
    // A second record differs from anthracene only by capitals in its name and a mass of 1.
    // Picking it must show 1, not 178.23, so the name lookup does not fold case.
    ChemicalRecord upper = testing::Anthracene();
    upper.ChemName = "ANTHRACENE";
    upper.MolarMass = 1;
    testing::AddAsAnotherProgram(db, ChemicalTable(db.path()), upper, "ANTHRACENE");
    // The dialog is rebuilt because it reads the table when constructed; the record added after
    // opening appears only then.
    dlg = std::make_unique<frmChemProp>();
    Pick("ANTHRACENE");
    EXPECT_EQ(dlg->txtMolMass->text(), "1");
}

TEST_F(ChemDialogTest, TickingNegligibleWritesTheScientificFormAndUntickingBringsTheTextBack)
{
    Open();
    // The typed "5" is the text that ticking replaces with "1.00E+11" and that unticking must
    // bring back.
    Type(dlg->txtHL[0], "5");
    QTest::mouseClick(dlg->chkHL[0], Qt::LeftButton);
    EXPECT_EQ(dlg->chkHL[0]->Value(), 1);
    EXPECT_EQ(dlg->txtHL[0]->text(), "1.00E+11");
    QTest::mouseClick(dlg->chkHL[0], Qt::LeftButton);
    EXPECT_EQ(dlg->chkHL[0]->Value(), 0);
    EXPECT_EQ(dlg->txtHL[0]->text(), "5");
}

TEST_F(ChemDialogTest, TypingAHugeHalfLifeTicksAndUntickingRestoresTheLastSmallText)
{
    Open();
    dlg->txtHL[2]->clear();
    dlg->txtHL[2]->setFocus();
    // Keys are typed one at a time, so the box holds "2", "2e", "2e1" and then "2e11". "2e1" is
    // 20, the last text below 1e11; "2e11" is large enough to tick the box by itself.
    QTest::keyClicks(dlg->txtHL[2], "2e11");
    EXPECT_EQ(dlg->chkHL[2]->Value(), 1);
    QTest::mouseClick(dlg->chkHL[2], Qt::LeftButton);
    // The last text below 1e11 that the box held while typing.
    EXPECT_EQ(dlg->txtHL[2]->text(), "2e1");
    EXPECT_EQ(dlg->chkHL[2]->Value(), 0);

    // Here unticking gives back an empty text, so no text below 1e11 was held between the emptying
    // and "3e11".
    Type(dlg->txtHL[3], "");
    Type(dlg->txtHL[3], "3e11");
    QTest::mouseClick(dlg->chkHL[3], Qt::LeftButton);
    EXPECT_EQ(dlg->txtHL[3]->text(), "");
}

TEST_F(ChemDialogTest, KawOptionsEnableTheirOwnBoxes)
{
    Open();
    // Each case clicks one air-water option. It then checks that only that option is checked,
    // which boxes and labels are enabled, and where focus lands. Options 0 and 1 focus their
    // single box; option 2 leaves focus on the option button.
    struct Case {
        int option;
        std::array<bool, 5> enabled;
        QLineEdit* focus;
    };
    const Case cases[] = {
        {1, {false, true, false, false, false}, dlg->txtKaw[1]},
        {2, {false, false, true, true, true}, nullptr},
        {0, {true, false, false, false, false}, dlg->txtKaw[0]},
    };
    for (const Case& c : cases) {
        QTest::mouseClick(dlg->optKaw[c.option], Qt::LeftButton);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(dlg->optKaw[i]->isChecked(), i == c.option);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(dlg->txtKaw[i]->isEnabled(), c.enabled[i]) << c.option << " box " << i;
            EXPECT_EQ(dlg->lblKaw[i]->isEnabled(), c.enabled[i]) << c.option << " label " << i;
            // Unit labels are checked only where one exists, since some entries of lblKawUnits can
            // be null.
            if (dlg->lblKawUnits[i]) {
                EXPECT_EQ(dlg->lblKawUnits[i]->isEnabled(), c.enabled[i]);
            }
        }
        QWidget* expected = c.focus ? static_cast<QWidget*>(c.focus) : dlg->optKaw[c.option];
        EXPECT_EQ(QApplication::focusWidget(), expected) << c.option;
    }
    // The texts stay as they were.
    EXPECT_EQ(dlg->txtKaw[0]->text(), "0.0174");
}

TEST_F(ChemDialogTest, PartitionOptionsSwapTheCoefficientFrames)
{
    Open();
    // Switching options only swaps which frame is visible. The Koa text typed before the switch is
    // still there when its frame returns.
    Type(dlg->txtKoa, "6");
    QTest::mouseClick(dlg->optPart[1], Qt::LeftButton);
    EXPECT_TRUE(dlg->fmKow->isVisibleTo(dlg.get()));
    EXPECT_FALSE(dlg->fmKoa->isVisibleTo(dlg.get()));
    EXPECT_FALSE(dlg->optPart[0]->isChecked());
    QTest::mouseClick(dlg->optPart[0], Qt::LeftButton);
    EXPECT_TRUE(dlg->fmKoa->isVisibleTo(dlg.get()));
    EXPECT_EQ(dlg->txtKoa->text(), "6");
}

TEST_F(ChemDialogTest, ArrowKeysMoveBetweenTheBoxes)
{
    Open();
    struct Case {
        QWidget* from;
        Qt::Key key;
        QWidget* to;
    };
    // Up from molar mass goes to the name box; Down from the last half-life goes to the
    // coefficient box of the chosen partition option; Down from that box goes to Save.
    const Case cases[] = {
        {dlg->txtMolMass, Qt::Key_Up, dlg->cboChemName},
        {dlg->txtMolMass, Qt::Key_Down, dlg->txtMolVol},
        {dlg->txtDataTemp, Qt::Key_Down, dlg->txtHL[0]},
        {dlg->txtHL[0], Qt::Key_Up, dlg->txtDataTemp},
        {dlg->txtHL[2], Qt::Key_Down, dlg->txtHL[3]},
        {dlg->txtHL[4], Qt::Key_Down, dlg->txtKoa},  // log Koa chosen
        {dlg->txtKoa, Qt::Key_Down, dlg->cmdSave},
        {dlg->txtKoa, Qt::Key_Up, dlg->txtHL[4]},
        {dlg->txtKaw[0], Qt::Key_Down, dlg->txtKaw[0]},  // Henry's box disabled: stays
    };
    for (const Case& c : cases) {
        // The key is sent to the focused box, so each case starts by focusing its source box.
        c.from->setFocus();
        QTest::keyClick(c.from, c.key);
        EXPECT_EQ(QApplication::focusWidget(), c.to)
            << c.from->objectName().toStdString() << " key " << c.key;
    }
}

TEST_F(ChemDialogTest, ChangedFieldLosesItsHighlightOnlyWhenItsOwnTextChanges)
{
    Open();
    // A molar mass of 0 is flagged by CheckFields. The scripted messages absorb whatever it
    // reports, and the highlight stays until this box's own text changes.
    Type(dlg->txtMolMass, "0");
    ScriptedMessages script;
    dlg->CheckFields();
    ASSERT_TRUE(IsHighlighted(dlg->txtMolMass));
    Type(dlg->txtMolVol, "100");
    EXPECT_TRUE(IsHighlighted(dlg->txtMolMass));
    Type(dlg->txtMolMass, "1");
    EXPECT_FALSE(IsHighlighted(dlg->txtMolMass));
}

TEST_F(ChemDialogTest, AssignVarConvertsUnitsAndMapsHalfLivesToCompartments)
{
    Open();
    Pick("anthracene");
    Type(dlg->txtMolVol, "150");
    Type(dlg->txtDataTemp, "25");
    // Half-lives 10, 20, 30, 40 and 50 are typed into boxes 0 to 4. They must land in Air,
    // Aerosol, Soft surfaces, Hard surfaces and Wallboard in that order.
    for (int i = 0; i < 5; ++i)
        Type(dlg->txtHL[i], QString::number(10 * (i + 1)));
    SimState& s = State();
    // These values are deliberately impossible, so they show whether AssignVar touches the
    // variables of options that are not chosen.
    s.ChemLogKoa = -99;
    s.ChemKaw = -98;
    s.ChemHenry = -97;
    dlg->AssignVar();
    EXPECT_EQ(s.SimChemName, "anthracene");
    // The box's 150 becomes 1.5e-4 in the state, a factor of 1e-6. The temperature of 25 becomes
    // 298.15 in kelvin, 25 + 273.15.
    EXPECT_DOUBLE_EQ(s.ChemMolarVol, 1.5e-4);
    EXPECT_EQ(s.ChemDataTemp, 25);
    EXPECT_DOUBLE_EQ(s.ChemDataTemp_K, 298.15);
    EXPECT_EQ(s.ChemHL_h[Compartment::Air], 10);
    EXPECT_EQ(s.ChemHL_h[Compartment::Aerosol], 20);
    EXPECT_EQ(s.ChemHL_h[Compartment::SoftSurfaces], 30);
    EXPECT_EQ(s.ChemHL_h[Compartment::HardSurfaces], 40);
    EXPECT_EQ(s.ChemHL_h[Compartment::Wallboard], 50);
    EXPECT_EQ(s.ChemPartitionOpt, PartitionOption::LogKowAndKaw);
    EXPECT_EQ(s.ChemLogKow, 4.54);
    EXPECT_EQ(s.ChemKawOpt, KawOption::SolubilityVapourPressure);
    EXPECT_EQ(s.ChemWatSol, 0.045);
    EXPECT_EQ(s.ChemVapPress, 0.001);
    EXPECT_EQ(s.ChemMeltPt, 216);
    // The options not chosen keep what they held.
    EXPECT_EQ(s.ChemLogKoa, -99);
    EXPECT_EQ(s.ChemKaw, -98);
    EXPECT_EQ(s.ChemHenry, -97);
}

TEST_F(ChemDialogTest, OkOnAStoredUnchangedChemicalAcceptsWithoutAQuestion)
{
    Open();
    int accepted = 0;
    // The counter shows whether acceptance ran and how many times; a repeated acceptance would
    // show 2.
    dlg->onAccepted = [&accepted] { ++accepted; };
    ScriptedMessages script;
    QTest::mouseClick(dlg->cmdCPOK, Qt::LeftButton);
    // A stored, unchanged chemical passes straight through. No message is shown, the dialog hides
    // with an Accepted result, and the shown values are written to the state.
    EXPECT_TRUE(script.Asked().empty());
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(State().SimChemName, "Naphthalene");
    EXPECT_EQ(State().ChemMolarMass, 128.17);
    EXPECT_EQ(State().ChemKawOpt, KawOption::Kaw);
}

TEST_F(ChemDialogTest, NumbersStoredWithSeventeenDigitsShowWholeAndCountAsUnchanged)
{
    // Numbers that another program stored to the last bit: 15 digits would
    // show them rounded, and the rounded text is another number.
    ChemicalRecord c = testing::Naphthalene();
    c.MolarMass = 1.0000000000000002;
    c.HLAir_h = 0.1 + 0.2;
    c.LogKoa = 2.9999999999999996;
    Open({c});
    EXPECT_EQ(dlg->txtMolMass->text(), "1.0000000000000002");
    EXPECT_EQ(dlg->txtHL[0]->text(), "0.30000000000000004");
    EXPECT_EQ(dlg->txtKoa->text(), "2.9999999999999996");
    EXPECT_EQ(dlg->txtMolVol->text(), "147.6");  // shorter numbers as before

    {
        ModalScript modal;
        ScriptedMessages script;
        // Save refuses with "Cannot Save Current Chemical" and opens no modal window. This shows
        // that the full-digit texts compare equal to the stored numbers.
        dlg->cmdSave_Click();
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].title, "Cannot Save Current Chemical");
        EXPECT_TRUE(modal.opened.isEmpty());
    }
    ScriptedMessages script;
    // OK also asks nothing, and the state gets the exact stored numbers back through the texts.
    QTest::mouseClick(dlg->cmdCPOK, Qt::LeftButton);
    EXPECT_TRUE(script.Asked().empty());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(State().ChemMolarMass, 1.0000000000000002);
    EXPECT_EQ(State().ChemHL_h[Compartment::Air], 0.1 + 0.2);
    EXPECT_EQ(State().ChemLogKoa, 2.9999999999999996);
}

TEST_F(ChemDialogTest, OkOnAChangedChemicalAsksAndCancelKeepsTheDialogOpen)
{
    Open();
    int accepted = 0;
    dlg->onAccepted = [&accepted] { ++accepted; };
    Type(dlg->txtMolMass, "130");
    {
        // Answering Cancel to "Unsaved Information" leaves the dialog open with the typed 130 and
        // accepts nothing.
        ScriptedMessages script{MsgResult::Cancel};
        QTest::mouseClick(dlg->cmdCPOK, Qt::LeftButton);
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].title, "Unsaved Information");
        EXPECT_EQ(script.Asked()[0].style, 33);
        EXPECT_EQ(accepted, 0);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(dlg->txtMolMass->text(), "130");
    }
    // Answering OK to the same question accepts once and writes 130 to the state.
    ScriptedMessages script{MsgResult::OK};
    QTest::mouseClick(dlg->cmdCPOK, Qt::LeftButton);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(State().ChemMolarMass, 130);
}

TEST_F(ChemDialogTest, OkOnAnUnstoredNameAsksAndABadFieldAsksNothingElse)
{
    Open();
    // A name not in the list counts as unsaved, so OK asks the continue question. The Cancel
    // answer stops there.
    dlg->cboChemName->setEditText("Something new");
    {
        ScriptedMessages script{MsgResult::Cancel};
        dlg->cmdCPOK_Click();
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].prompt, Shell().ContinueUnsavedPrompt);
    }
    // With a non-numeric mass, the only message is "Non-numeric". Field checking runs first and
    // ends the click before the unsaved question can be asked.
    Type(dlg->txtMolMass, "x");
    ScriptedMessages script;
    dlg->cmdCPOK_Click();
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].title, "Non-numeric");
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(ChemDialogTest, CancelRestoresWhatTheDialogShowedWhenOpened)
{
    Open();
    // Every kind of control is changed before Cancel: texts, a partition option, a "Negligible"
    // tick and the name. Each must return to what was shown when the dialog opened.
    Type(dlg->txtHL[0], "99");
    Type(dlg->txtMolMass, "1");
    Type(dlg->txtKaw[0], "0.5");
    QTest::mouseClick(dlg->optPart[1], Qt::LeftButton);
    QTest::mouseClick(dlg->chkHL[1], Qt::LeftButton);  // untick aerosols
    dlg->cboChemName->setEditText("Other");
    QTest::mouseClick(dlg->cdmCPCanc, Qt::LeftButton);

    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->cboChemName->currentText(), "Naphthalene");
    EXPECT_EQ(dlg->txtMolMass->text(), "128.17");
    EXPECT_EQ(dlg->txtHL[0]->text(), "17.8");
    EXPECT_EQ(dlg->chkHL[0]->Value(), 0);
    EXPECT_EQ(dlg->chkHL[1]->Value(), 1);
    EXPECT_EQ(dlg->txtKaw[0]->text(), "0.0174");
    EXPECT_TRUE(dlg->optPart[0]->isChecked());
    EXPECT_TRUE(dlg->fmKoa->isVisibleTo(dlg.get()));
    // Cancel also leaves no pending restore request and no database operation in the shared state.
    EXPECT_FALSE(State().RestoreOriginals);
    EXPECT_EQ(State().DbOperation, DatabaseOperation::NoOperation);
    // The data cursor is moved back as well; its current row reads Naphthalene again.
    ASSERT_TRUE(dlg->dBChemData.CurrentRow.has_value());
    const auto current = dlg->dBChemData.Read();
    ASSERT_TRUE(current.ok()) << current.status.message.toStdString();
    EXPECT_EQ(current.value.ChemName, "Naphthalene");
}

TEST_F(ChemDialogTest, ReopeningTakesANewSnapshotThatCancelBringsBack)
{
    Open();
    Pick("Benzene");
    ScriptedMessages script;
    // With no unsaved change, OK accepts without asking, which hides the dialog before the
    // reopening.
    dlg->cmdCPOK_Click();  // stored, unchanged: accepted
    ASSERT_FALSE(dlg->isVisible());
    // The main window reopens a completed step with a fresh snapshot.
    State().TakeOriginals = true;
    // With TakeOriginals set, CancelChemProp records the Benzene values now shown as the new
    // snapshot.
    CancelChemProp(*dlg);
    dlg->show();
    // Typing "1e11" ticks the box. Cancel must then bring back Benzene's 200 and its air-water
    // option 1, not the Naphthalene values of the first opening.
    Type(dlg->txtHL[0], "1e11");
    EXPECT_EQ(dlg->chkHL[0]->Value(), 1);
    dlg->cdmCPCanc_Click();
    EXPECT_EQ(dlg->cboChemName->currentText(), "Benzene");
    EXPECT_EQ(dlg->txtHL[0]->text(), "200");
    EXPECT_EQ(dlg->chkHL[0]->Value(), 0);
    EXPECT_TRUE(dlg->optKaw[1]->isChecked());
}

TEST_F(ChemDialogTest, SnapshotRequestWinsOverARestoreRequest)
{
    Open();
    Type(dlg->txtMolMass, "5");
    // Both requests are set at once. The snapshot is taken from the typed "5", the restore flag is
    // left set, and the box keeps "5".
    State().TakeOriginals = true;
    State().RestoreOriginals = true;
    CancelChemProp(*dlg);
    EXPECT_EQ(ChemicalOriginals().OrigMolMass, "5");
    EXPECT_TRUE(State().RestoreOriginals);
    EXPECT_EQ(dlg->txtMolMass->text(), "5");
}

TEST_F(ChemDialogTest, NewChemicalAsksForAnUnsavedEntryAndClears)
{
    Open();
    // A typed name that is not stored makes New Chemical ask before clearing. The Cancel answer
    // keeps the shown record, as the mass of 128.17 shows.
    dlg->cboChemName->setEditText("Typed in");
    {
        ScriptedMessages script{MsgResult::Cancel};
        dlg->cmdNewChem_Click();
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].prompt, Shell().ClearUnsavedPrompt);
        EXPECT_EQ(dlg->txtMolMass->text(), "128.17");
    }
    // Non-default options are chosen first, to show which group New Chemical resets and which it
    // leaves alone.
    QTest::mouseClick(dlg->optPart[1], Qt::LeftButton);
    QTest::mouseClick(dlg->optKaw[1], Qt::LeftButton);
    ScriptedMessages script{MsgResult::OK};
    // Clearing empties every box and unticks every "Negligible" box. The partition option goes
    // back to log Koa, and focus goes to the name box for the new entry.
    dlg->cmdNewChem_Click();
    EXPECT_EQ(dlg->cboChemName->currentText(), "");
    EXPECT_EQ(dlg->cboChemName->count(), 3);  // the list stays
    for (QLineEdit* box : {dlg->txtMolMass, dlg->txtMolVol, dlg->txtKoa, dlg->txtKow})
        EXPECT_EQ(box->text(), "");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(dlg->txtHL[i]->text(), "");
        EXPECT_EQ(dlg->chkHL[i]->Value(), 0);
        EXPECT_EQ(dlg->txtKaw[i]->text(), "");
    }
    EXPECT_TRUE(dlg->optPart[0]->isChecked());
    EXPECT_TRUE(dlg->fmKoa->isVisibleTo(dlg.get()));
    EXPECT_TRUE(dlg->optKaw[1]->isChecked());  // the air-water option stays
    EXPECT_EQ(QApplication::focusWidget(), dlg->cboChemName);
}

TEST_F(ChemDialogTest, NewChemicalOnAStoredUnchangedChemicalClearsWithoutAsking)
{
    Open();
    // A stored, unchanged chemical has nothing to lose, so New Chemical clears without a message.
    ScriptedMessages script;
    dlg->cmdNewChem_Click();
    EXPECT_TRUE(script.Asked().empty());
    EXPECT_EQ(dlg->txtMolMass->text(), "");
}

TEST_F(ChemDialogTest, HelpStoresItsTopicAndGreysTheTitleUntilTheViewerCloses)
{
    Open();
    std::string seenKey;
    std::uint32_t seenColour = 0;
    // The replacement opener sees the state at the moment the viewer opens. It records the topic
    // key and the title's colour, then sets the band colour and clears the key.
    SetHelpOpener([&](HelpViewerKind viewer, QWidget*, QLabel* title) {
        EXPECT_EQ(viewer, HelpViewerKind::Large);
        seenKey = State().HelpTopicKey;
        seenColour = BackColour(title);
        SetBackColour(title, TitleBandColour);
        State().HelpTopicKey.clear();
    });
    dlg->cmdCPHelp_Click();
    // The empty opener is put back so later code does not call this test's lambda.
    SetHelpOpener({});
    EXPECT_EQ(seenKey, "ChemProp");
    EXPECT_EQ(seenColour, TitleGreyColour);
    // The title keeps the band colour set during the opener call; the dialog does not repaint it
    // afterwards.
    EXPECT_EQ(BackColour(dlg->lblTitle), TitleBandColour);
}

}  // namespace
}  // namespace dwello
