// Save and Delete of the chemical dialog through the clarification and the
// confirmation dialogs, each pending operation to its end, and the reload of
// the chemical dialog afterwards.
#include "chemical/frmConfirmChem.h"
#include "chemical/frmdbClarify.h"
#include "tests/chemical/ChemDialogFixture.h"

#include <QLabel>

namespace dwello {
namespace {

using testing::ChemDialogTest;
using testing::ModalScript;

// Steps for ModalScript.
int ConfirmOk(QDialog* d)
{
    // Presses OK on the confirmation and reports acceptance. This is the last step when an
    // operation should run to its end.
    auto* confirm = qobject_cast<frmConfirmChem*>(d);
    EXPECT_NE(confirm, nullptr);
    confirm->cmdDB_OK_Click();
    return QDialog::Accepted;
}

// Presses Cancel on the confirmation and reports rejection; the tests then expect nothing stored
// or changed.
int ConfirmCancel(QDialog* d)
{
    qobject_cast<frmConfirmChem*>(d)->cmdDB_Canc_Click();
    return QDialog::Rejected;
}

// Adds a ModalScript for the whole test, so each test queues answers for the dialogs that Save and
// Delete open. Any dialog without a queued step is rejected.
class ChemDbTest : public ChemDialogTest {
protected:
    // Reads the row straight from the table rather than through the dialog. searchExact takes the
    // name exactly as the test expects it stored, for example NAPHTHALENE after a change.
    ChemicalRecord StoredRecord(const QString& name)
    {
        ChemicalTable table(db.path());
        const auto found = table.searchExact(name);
        EXPECT_TRUE(found.ok() && found.value) << name.toStdString();
        return table.read(*found.value).value;
    }
    ModalScript modal;
};

TEST_F(ChemDbTest, SaveOfANewNameAddsThroughTheConfirmationDialog)
{
    Open();
    // Picking anthracene fills every field with its values. Save then adds those values under the
    // new name Pyrene, with only the molar mass changed.
    Pick("anthracene");
    dlg->cboChemName->setEditText("Pyrene");
    Type(dlg->txtMolMass, "202.25");
    QString label, button;
    std::uint32_t callerColour = 0;
    int opAtOpening = -1;
    // Records what the confirmation shows while it is open, then accepts it.
    modal.Then([&](QDialog* d) {
        auto* confirm = qobject_cast<frmConfirmChem*>(d);
        opAtOpening = State().DbOperation;
        label = confirm->lblChemName->text();
        button = confirm->cmdDB_OK->text();
        // The caller's title band while the confirmation is open: grey here, and back to the band
        // colour once Save returns.
        callerColour = BackColour(dlg->lblTitle);
        EXPECT_EQ(confirm->lblTitle->text(), "Database Addition");
        EXPECT_EQ(confirm->lblMolMass->text(), "202.25");
        // Anthracene uses partition option 1 and KawFlag 2, so the Koa label and the first Kaw
        // label are disabled.
        EXPECT_FALSE(confirm->lblKoa->isEnabled());
        EXPECT_EQ(confirm->lblKow->text(), "4.54");
        EXPECT_FALSE(confirm->lblKaw[0]->isEnabled());
        EXPECT_EQ(confirm->lblKaw[3]->text(), "0.001");
        return ConfirmOk(d);
    });
    ScriptedMessages script;
    dlg->cmdSave_Click();
    // No message box means the addition went through without a report.
    EXPECT_TRUE(script.Asked().empty());
    EXPECT_EQ(opAtOpening, DatabaseOperation::ChemAddition);
    EXPECT_EQ(label, "Pyrene");
    EXPECT_EQ(button, "&Add");
    EXPECT_EQ(callerColour, TitleGreyColour);

    const ChemicalRecord stored = StoredRecord("Pyrene");
    EXPECT_EQ(stored.MolarMass, 202.25);
    EXPECT_EQ(stored.PartitionFlag, 1);
    EXPECT_EQ(stored.KawFlag, 2);
    EXPECT_EQ(stored.Kaw, std::nullopt);  // not written: no value
    // The list is ordered without regard to letter case, which puts anthracene before Benzene.
    EXPECT_EQ(ListNames(), (QStringList{"anthracene", "Benzene", "Naphthalene", "Pyrene"}));
    EXPECT_EQ(dlg->cboChemName->currentText(), "Pyrene");
    // The pending operation falls back to NoOperation once the addition is done.
    EXPECT_EQ(State().DbOperation, DatabaseOperation::NoOperation);
    EXPECT_EQ(BackColour(dlg->lblTitle), TitleBandColour);
}

// Save compares the entry with the stored record by name regardless of case and by numeric value.
// It finds a match and refuses before any dialog opens.
TEST_F(ChemDbTest, SaveOfAStoredUnchangedChemicalIsRefused)
{
    Open();
    dlg->cboChemName->setEditText("NAPHTHALENE");  // letter case does not matter
    Type(dlg->txtMolMass, "128.170");             // nor the way a number is written
    ScriptedMessages script;
    dlg->cmdSave_Click();
    EXPECT_TRUE(modal.opened.isEmpty());
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].title, "Cannot Save Current Chemical");
    EXPECT_EQ(script.Asked()[0].prompt, Shell().ChemExistsPrompt);
    EXPECT_EQ(State().DbOperation, DatabaseOperation::NoOperation);
}

// The zero molar volume fails the field checks, so Save stops before clarification or confirmation
// and the table keeps its three rows.
TEST_F(ChemDbTest, SaveWithABadFieldOpensNothing)
{
    Open();
    dlg->cboChemName->setEditText("New one");
    Type(dlg->txtMolVol, "0");
    ScriptedMessages script;
    dlg->cmdSave_Click();
    EXPECT_TRUE(modal.opened.isEmpty());
    EXPECT_EQ(StoredCount(), 3);
}

TEST_F(ChemDbTest, SwitchingThePartitionOptionMakesAStoredChemicalDiffer)
{
    Open();
    // With option 1 and a typed Kow, the entry differs from Naphthalene, which is stored with
    // PartitionFlag 0. Switching back restores the match, so the unused Kow box does not count.
    QTest::mouseClick(dlg->optPart[1], Qt::LeftButton);
    Type(dlg->txtKow, "3");
    dlg->Search_ChemDB();
    ASSERT_TRUE(Shell().ChemInDatabase);
    dlg->CompareFields();
    EXPECT_FALSE(Shell().EntryMatchesRecord);
    QTest::mouseClick(dlg->optPart[0], Qt::LeftButton);
    dlg->CompareFields();
    EXPECT_TRUE(Shell().EntryMatchesRecord);
    // Comparison is by value and not by text: 1E11 parses to the same double as the stored
    // HLAero_h.
    Type(dlg->txtHL[1], "1E11");  // equals a stored 1e11
    dlg->CompareFields();
    EXPECT_TRUE(Shell().EntryMatchesRecord);
}

TEST_F(ChemDbTest, ClarificationShowsTheChemicalSideTexts)
{
    Open();
    // 130 differs from the stored 128.17, so Save asks which way to save before any confirmation.
    Type(dlg->txtMolMass, "130");
    modal.Then([&](QDialog* d) {
        auto* clarify = qobject_cast<frmdbClarify*>(d);
        EXPECT_EQ(State().DbOperation, DatabaseOperation::ChemClarification);
        EXPECT_EQ(clarify->Label2->text(),
                  "The chemical you have selected to save is in the\n\rdatabase.  However, one or "
                  "more of the \n\rchemical properties differ from those in the database.");
        EXPECT_EQ(clarify->optSave[0]->text(), "CHANGE the properties of ");
        EXPECT_EQ(clarify->lblOptSave->text(), "Naphthalene in the database.");
        EXPECT_EQ(clarify->optSave[1]->text(), "RENAME this chemical and add to the database.");
        // Neither option is preselected, so OK without a choice is refused, as the next test
        // shows.
        EXPECT_FALSE(clarify->optSave[0]->isChecked() || clarify->optSave[1]->isChecked());
        EXPECT_EQ(BackColour(dlg->lblTitle), TitleGreyColour);
        clarify->cmdCancel_Click();
        return QDialog::Rejected;
    });
    dlg->cmdSave_Click();
    EXPECT_EQ(modal.opened, QStringList{"Database Operation Clarification"});
    // Cancelling the clarification leaves the operation at ChemClarification while the title band
    // returns to its colour.
    EXPECT_EQ(State().DbOperation, DatabaseOperation::ChemClarification);
    EXPECT_EQ(BackColour(dlg->lblTitle), TitleBandColour);
    EXPECT_EQ(StoredRecord("Naphthalene").MolarMass, 128.17);
}

TEST_F(ChemDbTest, ClarificationChangeReplacesTheStoredValues)
{
    Open();
    // The name differs only in letter case, so the clarification still opens for the stored
    // Naphthalene.
    dlg->cboChemName->setEditText("NAPHTHALENE");
    Type(dlg->txtMolMass, "130");
    modal.Then([&](QDialog* d) {
        auto* clarify = qobject_cast<frmdbClarify*>(d);
        {
            ScriptedMessages script;
            clarify->cmdOK_Click();  // no option chosen
            EXPECT_EQ(script.Asked().size(), 1u);
            EXPECT_EQ(script.Asked()[0].title, "Select Save Option");
            EXPECT_EQ(State().DbOperation, DatabaseOperation::ChemClarification);
            // The missing-choice refusal does not highlight the new-name box.
            EXPECT_FALSE(IsHighlighted(clarify->txtNewNm));
        }
        clarify->optSave[0]->setChecked(true);
        // A name typed under the change option plays no part in the change.
        clarify->txtNewNm->setText("ignored");
        clarify->cmdOK_Click();
        return QDialog::Accepted;
    });
    modal.Then([&](QDialog* d) {
        auto* confirm = qobject_cast<frmConfirmChem*>(d);
        // Accepting with option 0 moves the pending operation to ChemChange before the
        // confirmation opens.
        EXPECT_EQ(State().DbOperation, DatabaseOperation::ChemChange);
        EXPECT_EQ(confirm->lblTitle->text(), "Database Change");
        EXPECT_EQ(confirm->cmdDB_OK->text(), "Chan&ge");
        EXPECT_EQ(confirm->lblChemName->text(), "NAPHTHALENE");
        return ConfirmOk(d);
    });
    dlg->cmdSave_Click();
    // Still three rows: the change replaced Naphthalene's row rather than adding one.
    EXPECT_EQ(StoredCount(), 3);
    const ChemicalRecord stored = StoredRecord("NAPHTHALENE");  // the name as shown
    EXPECT_EQ(stored.MolarMass, 130);
    EXPECT_EQ(dlg->cboChemName->currentText(), "NAPHTHALENE");
    EXPECT_EQ(dlg->txtMolMass->text(), "130");
    EXPECT_EQ(State().DbOperation, DatabaseOperation::NoOperation);
}

TEST_F(ChemDbTest, ClarificationRenameRefusesBadOrStoredNamesThenAdds)
{
    Open();
    Type(dlg->txtMolMass, "131");
    struct Refusal {
        QString name;
        QString title;
        QString left;  // the box's text afterwards
    };
    // Empty and blank names are refused as incomplete and emptied, and a slash is invalid. BENZENE
    // matches the stored Benzene in another case, so it is refused but left in the box.
    const std::vector<Refusal> refusals = {
        {"", "Incomplete Field", ""},
        {"   ", "Incomplete Field", ""},
        {"a/b", "Invalid Entry", ""},
        {"BENZENE", "Cannot Save Current Chemical", "BENZENE"},
    };
    modal.Then([&](QDialog* d) {
        auto* clarify = qobject_cast<frmdbClarify*>(d);
        clarify->optSave[1]->setChecked(true);
        // Every refusal runs in the same open dialog and leaves the operation at
        // ChemClarification, so the dialog stays usable for the next name.
        for (const Refusal& r : refusals) {
            SCOPED_TRACE(r.name.toStdString());
            clarify->txtNewNm->setText(r.name);
            ScriptedMessages script;
            clarify->cmdOK_Click();
            EXPECT_EQ(script.Asked().size(), 1u);
            if (!script.Asked().empty()) {
                EXPECT_EQ(script.Asked()[0].title, r.title);
            }
            EXPECT_EQ(clarify->txtNewNm->text(), r.left);
            EXPECT_TRUE(IsHighlighted(clarify->txtNewNm));
            EXPECT_EQ(State().DbOperation, DatabaseOperation::ChemClarification);
        }
        clarify->txtNewNm->setText("Naphthalene B");
        clarify->cmdOK_Click();
        return QDialog::Accepted;
    });
    QString shownName;
    modal.Then([&](QDialog* d) {
        // A rename adds under a new name, so the operation becomes ChemAdditionRenamed rather than
        // ChemChange.
        EXPECT_EQ(State().DbOperation, DatabaseOperation::ChemAdditionRenamed);
        shownName = qobject_cast<frmConfirmChem*>(d)->lblChemName->text();
        return ConfirmOk(d);
    });
    dlg->cmdSave_Click();
    EXPECT_EQ(shownName, "Naphthalene B");
    EXPECT_EQ(StoredRecord("Naphthalene B").MolarMass, 131);
    // The original row is untouched, because the rename added a second record.
    EXPECT_EQ(StoredRecord("Naphthalene").MolarMass, 128.17);
    EXPECT_EQ(dlg->cboChemName->currentText(), "Naphthalene B");
    EXPECT_TRUE(ListNames().contains("Naphthalene B"));
}

TEST_F(ChemDbTest, CancellingTheConfirmationAlsoClosesTheClarification)
{
    Open();
    Type(dlg->txtMolMass, "140");
    bool clarifyClosed = false;
    modal.Then([&](QDialog* d) {
        auto* clarify = qobject_cast<frmdbClarify*>(d);
        clarify->optSave[0]->setChecked(true);
        clarify->cmdOK_Click();
        // cmdOK_Click opens the confirmation from inside this step, so the queued ConfirmCancel
        // runs before this step returns. The clarification's result is read only after that.
        clarifyClosed = clarify->result() == QDialog::Accepted;
        return clarify->result();
    });
    modal.Then(ConfirmCancel);
    dlg->cmdSave_Click();
    EXPECT_TRUE(clarifyClosed);
    EXPECT_EQ(StoredRecord("Naphthalene").MolarMass, 128.17);
    // The typed 140 stays in its box because the cancelled confirmation reloads nothing.
    EXPECT_EQ(dlg->txtMolMass->text(), "140");
    EXPECT_EQ(State().DbOperation, DatabaseOperation::NoOperation);
    EXPECT_EQ(BackColour(dlg->lblTitle), TitleBandColour);
}

TEST_F(ChemDbTest, DeleteShowsTheStoredValuesAndRemovesTheRecord)
{
    Open();
    Pick("anthracene");
    Type(dlg->txtMolMass, "999");  // shown, but the deletion shows the table
    modal.Then([&](QDialog* d) {
        auto* confirm = qobject_cast<frmConfirmChem*>(d);
        EXPECT_EQ(State().DbOperation, DatabaseOperation::ChemDeletion);
        EXPECT_EQ(confirm->lblTitle->text(), "Database Deletion");
        EXPECT_EQ(confirm->cmdDB_OK->text(), "D&elete");
        // The deletion confirmation shows the stored 178.23, not the typed 999.
        EXPECT_EQ(confirm->lblMolMass->text(), "178.23");
        EXPECT_EQ(confirm->lblKow->text(), "4.54");
        EXPECT_FALSE(confirm->lblKoa->isEnabled());
        EXPECT_EQ(confirm->lblKaw[2]->text(), "0.045");
        EXPECT_FALSE(confirm->lblKaw[0]->isEnabled());
        return ConfirmOk(d);
    });
    dlg->cmdDBDel_Click();
    EXPECT_EQ(StoredCount(), 2);
    EXPECT_EQ(ListNames(), (QStringList{"Benzene", "Naphthalene"}));
    // The first stored chemical is shown again.
    EXPECT_EQ(dlg->cboChemName->currentText(), "Naphthalene");
    // The reload after the deletion brings back the first listed chemical's stored values.
    EXPECT_EQ(dlg->txtMolMass->text(), "128.17");
}

TEST_F(ChemDbTest, DeleteOfAnUnstoredNameRemovesItFromTheSimulationOnly)
{
    Open();
    Pick("Benzene");
    // Benzene's values stay in the fields under an unlisted name, so the confirmation shows its
    // Henry constant 557 for a simulation-only removal.
    dlg->cboChemName->setEditText("Not stored");
    modal.Then([&](QDialog* d) {
        auto* confirm = qobject_cast<frmConfirmChem*>(d);
        EXPECT_EQ(State().DbOperation, DatabaseOperation::ChemSimulationDeletion);
        EXPECT_EQ(confirm->lblTitle->text(), "Simulation Deletion");
        EXPECT_EQ(confirm->lblKaw[1]->text(), "557");
        return ConfirmOk(d);
    });
    dlg->cmdDBDel_Click();
    // Nothing leaves the table and the list keeps its three names, while the dialog returns to the
    // first one.
    EXPECT_EQ(StoredCount(), 3);
    EXPECT_EQ(dlg->cboChemName->currentText(), "Naphthalene");
    EXPECT_EQ(dlg->cboChemName->count(), 3);
}

TEST_F(ChemDbTest, CancelInTheConfirmationChangesNothing)
{
    Open();
    modal.Then(ConfirmCancel);
    // Without a pick, Naphthalene is the chemical the deletion would remove; the cancel leaves it
    // shown.
    dlg->cmdDBDel_Click();
    EXPECT_EQ(StoredCount(), 3);
    EXPECT_EQ(State().DbOperation, DatabaseOperation::NoOperation);
    EXPECT_EQ(dlg->cboChemName->currentText(), "Naphthalene");
}

TEST_F(ChemDbTest, DeletingTheLastChemicalLeavesAnEmptyListAndTheFirstOptions)
{
    // Only anthracene is stored, so this deletion empties the table.
    Open({testing::Anthracene()});
    modal.Then(ConfirmOk);
    dlg->cmdDBDel_Click();
    EXPECT_EQ(StoredCount(), 0);
    EXPECT_EQ(dlg->cboChemName->count(), 0);
    EXPECT_EQ(dlg->cboChemName->currentText(), "");
    // The half-life and molar fields keep the deleted record's values. The partition and air-water
    // boxes return to their first options, empty.
    EXPECT_EQ(dlg->txtMolMass->text(), "178.23");
    EXPECT_EQ(dlg->txtHL[4]->text(), "9");
    EXPECT_EQ(dlg->txtKoa->text(), "");
    EXPECT_EQ(dlg->txtKow->text(), "");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(dlg->txtKaw[i]->text(), "");
        // Only the first air-water box stays enabled, matching option 0 checked below.
        EXPECT_EQ(dlg->txtKaw[i]->isEnabled(), i == 0);
    }
    EXPECT_TRUE(dlg->optPart[0]->isChecked());
    EXPECT_TRUE(dlg->fmKoa->isVisibleTo(dlg.get()));
    EXPECT_TRUE(dlg->optKaw[0]->isChecked());
}

TEST_F(ChemDbTest, ReloadAfterAChangeOfKawOptionKeepsTheFormerKawDisabled)
{
    Open();
    Type(dlg->txtHL[0], "1e11");   // stored as 1e11: back ticked
    Type(dlg->txtHL[3], "2e11");   // not exactly 1e11: back unticked
    // Option 2 replaces Naphthalene's stored option 0, yet the stored Kaw of 0.0174 is not cleared
    // by the change.
    QTest::mouseClick(dlg->optKaw[2], Qt::LeftButton);
    Type(dlg->txtKaw[2], "31");
    Type(dlg->txtKaw[3], "10.4");
    Type(dlg->txtKaw[4], "80.2");
    modal.Then([](QDialog* d) {
        qobject_cast<frmdbClarify*>(d)->optSave[0]->setChecked(true);
        qobject_cast<frmdbClarify*>(d)->cmdOK_Click();
        return QDialog::Accepted;
    });
    modal.Then(ConfirmOk);
    dlg->cmdSave_Click();
    const ChemicalRecord stored = StoredRecord("Naphthalene");
    EXPECT_EQ(stored.KawFlag, 2);
    EXPECT_EQ(stored.Kaw, 0.0174);  // kept from before
    EXPECT_EQ(stored.HLAir_h, 1e11);
    EXPECT_EQ(dlg->txtKaw[0]->text(), "0.0174");
    // After the reload the former Kaw box shows its kept value but stays disabled, because option
    // 2 is selected.
    EXPECT_FALSE(dlg->txtKaw[0]->isEnabled());
    for (int i = 2; i <= 4; ++i)
        EXPECT_TRUE(dlg->txtKaw[i]->isEnabled());
    EXPECT_EQ(dlg->txtKaw[2]->text(), "31");
    // The ticks follow whether a half-life is exactly 1e11: 1 for air, 0 for the 2e11 hard
    // surface.
    EXPECT_EQ(dlg->chkHL[0]->Value(), 1);
    EXPECT_EQ(dlg->chkHL[3]->Value(), 0);
}

TEST_F(ChemDbTest, AWriteTheTableRefusesIsReported)
{
    Open();
    dlg->cboChemName->setEditText("Lost");
    // The file goes while the confirmation dialog is open.
    modal.Then([this](QDialog* d) {
        // Removing the file inside the step makes the write after ConfirmOk fail. That failure is
        // reported under the operation's title with a not-found message.
        QFile::remove(db.path());
        return ConfirmOk(d);
    });
    ScriptedMessages script;
    dlg->cmdSave_Click();
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].title, "Database Addition");
    EXPECT_TRUE(script.Asked()[0].prompt.contains("was not found"));
    EXPECT_EQ(State().DbOperation, DatabaseOperation::NoOperation);
    // The entry stays as the user left it.
    EXPECT_EQ(dlg->cboChemName->currentText(), "Lost");
    // 128.17 is Naphthalene's value from when the dialog opened; the failed addition reloads
    // nothing.
    EXPECT_EQ(dlg->txtMolMass->text(), "128.17");
    EXPECT_EQ(ListNames().size(), 3);
}

TEST_F(ChemDbTest, HelpOfTheClarificationAndConfirmationDialogsOpensTheirTopics)
{
    Open();
    std::vector<std::string> keys;
    std::vector<std::uint32_t> colours;
    // Records the topic key and title colour that each help request sees, then puts the band
    // colour back and clears the key.
    SetHelpOpener([&](HelpViewerKind viewer, QWidget*, QLabel* title) {
        EXPECT_EQ(viewer, HelpViewerKind::Large);
        keys.push_back(State().HelpTopicKey);
        colours.push_back(BackColour(title));
        SetBackColour(title, TitleBandColour);
        State().HelpTopicKey.clear();
    });
    // Set before each dialog is built, since the dialogs' texts follow the pending operation.
    State().DbOperation = DatabaseOperation::ChemClarification;
    frmdbClarify clarify(ChemicalClarifySide(*dlg));
    clarify.cmdHelp_Click();
    State().DbOperation = DatabaseOperation::ChemSimulationDeletion;
    frmConfirmChem confirm(*dlg, QString());
    confirm.cmdDB_Help_Click();
    // Cleared so later tests get the usual help opener.
    SetHelpOpener({});
    EXPECT_EQ(keys, (std::vector<std::string>{"dbClarify", "dbConfirmChem"}));
    EXPECT_EQ(colours, (std::vector<std::uint32_t>{TitleGreyColour, TitleGreyColour}));
    EXPECT_EQ(BackColour(confirm.lblTitle), TitleBandColour);
    // The removal's explanation begins with a line feed and a carriage return.
    EXPECT_EQ(confirm.Label1->text(),
              "\n\rThe following chemical will be deleted from the current simulation");
    EXPECT_EQ(State().HelpTopicKey, "");
}

TEST_F(ChemDbTest, AChangeOfARecordRemovedMeanwhileIsReported)
{
    Open();
    Type(dlg->txtMolMass, "150");
    modal.Then([](QDialog* d) {
        qobject_cast<frmdbClarify*>(d)->optSave[0]->setChecked(true);
        qobject_cast<frmdbClarify*>(d)->cmdOK_Click();
        return QDialog::Accepted;
    });
    modal.Then([this](QDialog* d) {
        // The row goes between the clarification and the write, so the change finds nothing to
        // update and reports under Database Change. The table is left with two rows.
        db.Sql("DELETE FROM \"Chemical Properties\" WHERE \"ChemName\" = 'Naphthalene';");
        return ConfirmOk(d);
    });
    ScriptedMessages script;
    dlg->cmdSave_Click();
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].title, "Database Change");
    EXPECT_EQ(StoredCount(), 2);
}

// The house side of the clarification dialog, as the house dialog uses it.
TEST_F(ChemDbTest, ClarificationServesTheHouseSide)
{
    // A stored house named Bungalow, so a rename to bungalow in another case is refused as an
    // existing house.
    db.Sql("INSERT INTO \"House Properties\" (\"HouseName\") VALUES ('Bungalow');");
    QLabel houseTitle;
    MakeTitleBandLabel(&houseTitle, "House Properties");
    SetBackColour(&houseTitle, TitleGreyColour);
    QString confirmedName;
    int confirmedOp = -1;
    // Stored name, caller's title label, table, name field and the step run on acceptance. Here
    // that step records the chosen name and operation and returns true.
    ClarifySide side{"Bungalow", &houseTitle, "House Properties", "HouseName",
                     [&](const frmdbClarify& clarify) {
                         confirmedName = clarify.NewName();
                         confirmedOp = State().DbOperation;
                         return true;
                     }};

    // Each block builds a fresh clarification, so the operation is set back to HouseClarification
    // before each one.
    State().DbOperation = DatabaseOperation::HouseClarification;
    {
        frmdbClarify clarify(side);
        EXPECT_EQ(clarify.Label2->text(),
                  "The House you have selected to save is in the\n\rdatabase.  However, one or "
                  "more of the House\n\rproperties differ from those in the database.");
        EXPECT_EQ(clarify.optSave[1]->text(), "RENAME this House and add to the database.");
        EXPECT_EQ(clarify.lblOptSave->text(), "Bungalow in the database.");
        clarify.optSave[1]->setChecked(true);
        ScriptedMessages script;
        clarify.txtNewNm->setText("bungalow");
        clarify.cmdOK_Click();
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].title, "Cannot Save Current House");
        EXPECT_EQ(script.Asked()[0].prompt, Shell().HouseExistsPrompt);
        clarify.txtNewNm->clear();
        clarify.cmdOK_Click();
        // The emptied name is caught as incomplete; back() is the latest message.
        EXPECT_EQ(script.Asked().back().title, "Incomplete Field");
        clarify.txtNewNm->setText("Villa");
        clarify.cmdOK_Click();
        EXPECT_EQ(confirmedOp, DatabaseOperation::HouseAdditionRenamed);
        EXPECT_EQ(confirmedName, "Villa");
    }
    State().DbOperation = DatabaseOperation::HouseClarification;
    {
        frmdbClarify clarify(side);
        clarify.optSave[0]->setChecked(true);
        clarify.cmdOK_Click();
        // Option 0 turns the pending house operation into HouseChange without asking for a name.
        EXPECT_EQ(confirmedOp, DatabaseOperation::HouseChange);
    }
    State().DbOperation = DatabaseOperation::HouseClarification;
    {
        frmdbClarify clarify(side);
        clarify.cmdCancel_Click();
        // Cancel restores the caller's title band but leaves the operation pending.
        EXPECT_EQ(BackColour(&houseTitle), TitleBandColour);
        EXPECT_EQ(State().DbOperation, DatabaseOperation::HouseClarification);
    }
}

}  // namespace
}  // namespace dwello
