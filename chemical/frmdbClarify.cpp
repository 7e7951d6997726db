/*
 * Implements the clarification dialog that a Save opens when its entry carries a stored record's
 * name but differs from it, together with the chemical dialog's description of its side. The
 * constructor builds the controls and then calls Form_Load, which fills the texts from
 * State().DbOperation; only the chemical and house clarification values give them captions. OK
 * turns that value into a change or a renamed addition, checking a new name against the rules and
 * the table first, and hands over to side_.showConfirmation. When that call reports a write that
 * did not happen, DbOperation and the caller's grey title are put back so the choice can be made
 * again.
 */
#include "chemical/frmdbClarify.h"

#include "shell/DialogBits.h"
#include "shell/DatabaseFlow.h"
#include "shell/ElidedLabel.h"
#include "chemical/frmChemProp.h"
#include "chemical/frmConfirmChem.h"
#include "shell/AppState.h"
#include "shell/HelpTopics.h"
#include "shell/MessageBox.h"
#include "shell/NumericCheck.h"
#include "shell/UiHelpers.h"
#include "shell/WindowKeys.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace dwello {

namespace {

// Appended after the stored name under the CHANGE option, and kept visible by the elided label
// when the name is cut short.
const char kInTheDatabase[] = " in the database.";

}  // namespace

ClarifySide ChemicalClarifySide(frmChemProp& chem)
{
    ClarifySide side;
    side.name = chem.cboChemName->currentText();
    side.callerTitle = chem.lblTitle;
    side.table = QString::fromLatin1(ChemicalTableName);
    side.nameField = QStringLiteral("ChemName");
    // The lambda holds a reference to the chemical dialog, so this side works only while that
    // dialog exists. The confirmation gets the chemical dialog as its parent only while that
    // dialog is visible, and no parent otherwise.
    side.showConfirmation = [&chem](const frmdbClarify& clarify) {
        return ShowChemConfirmation(chem, clarify.NewName(), chem.isVisible() ? &chem : nullptr);
    };
    return side;
}

// Builds every control at fixed twip positions and calls Form_Load last, so the texts it sets land
// on controls that already exist. The side is moved in here and read later by OK and Cancel.
frmdbClarify::frmdbClarify(ClarifySide side, QWidget* parent)
    : QDialog(parent), side_(std::move(side))
{
    setWindowTitle(QStringLiteral("Database Operation Clarification"));
    SetTitleBar(this, TitleBar::None);
    setModal(true);
    setFont(ProgramFont(8));
    setFixedSize(TwipsToPixels(5595), TwipsToPixels(4680));

    lblTitle = new QLabel(this);
    MakeTitleBandLabel(lblTitle, QStringLiteral("Database Operation Clarification"));
    PlaceTwips(lblTitle, 0, 0, 5655, 300);

    Label2 = new QLabel(this);
    Label2->setAlignment(Qt::AlignCenter);
    PlaceTwips(Label2, 240, 405, 5115, 840);

    fraSave = new QGroupBox(this);
    PlaceTwips(fraSave, 240, 1320, 5055, 2535);
    optSave[0] = new QRadioButton(fraSave);
    PlaceTwips(optSave[0], 240, 450, 4695, 285);
    // A long name is cut short with its whole text as tool tip; the end of
    // the sentence always shows.
    auto* optSaveLabel = new ElidedLabel(fraSave);
    optSaveLabel->SetKeptEnd(QString::fromLatin1(kInTheDatabase));
    lblOptSave = optSaveLabel;
    lblOptSave->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(lblOptSave, 600, 750, 4335, 375);
    optSave[1] = new QRadioButton(fraSave);
    PlaceTwips(optSave[1], 240, 1290, 4695, 285);
    lblNewNmPrompt = new QLabel(QStringLiteral("New Name"), fraSave);
    lblNewNmPrompt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(lblNewNmPrompt, 600, 1800, 1080, 300);
    txtNewNm = new QLineEdit(fraSave);
    PlaceTwips(txtNewNm, 1800, 1785, 2775, 315);

    const QFont bold = ProgramFont(8, true);
    cmdOK = new QPushButton(QStringLiteral("O&K"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    const std::array<QPushButton*, 3> buttons{cmdOK, cmdCancel, cmdHelp};
    // The buttons share one row, each 1320 twips right of the one before: OK at 1560, Cancel at
    // 2880 and Help at 4200.
    for (int i = 0; i < 3; ++i) {
        PlaceTwips(buttons[i], 1560 + 1320 * i, 4080, 1095, 375);
        buttons[i]->setFont(bold);
    }
    // No default button: Enter presses a focused button and nothing else,
    // and neither Enter nor Esc closes the dialog.
    EnterPressesFocusedButton(this, nullptr);

    connect(cmdOK, &QPushButton::clicked, this, &frmdbClarify::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmdbClarify::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmdbClarify::cmdHelp_Click);

    Form_Load();
}

QString frmdbClarify::NewName() const
{
    return txtNewNm->text();
}

void frmdbClarify::Form_Load()
{
    CentreOnScreen(this);
    SetHourglass();
    // Any value other than the two clarifications leaves the message and both options without
    // captions.
    const int op = State().DbOperation;
    const QString change = QStringLiteral("CHANGE the properties of ");
    // Both sides put the same CHANGE text and the stored name under the first option; only the
    // message and the RENAME caption name the kind of record.
    if (op == DatabaseOperation::ChemClarification) {
        Label2->setText(QStringLiteral(
            "The chemical you have selected to save is in the\n\rdatabase.  However, one or more "
            "of the \n\rchemical properties differ from those in the database."));
        optSave[0]->setText(change);
        lblOptSave->setText(side_.name + QString::fromLatin1(kInTheDatabase));
        optSave[1]->setText(QStringLiteral("RENAME this chemical and add to the database."));
    } else if (op == DatabaseOperation::HouseClarification) {
        Label2->setText(QStringLiteral(
            "The House you have selected to save is in the\n\rdatabase.  However, one or more "
            "of the House\n\rproperties differ from those in the database."));
        optSave[0]->setText(change);
        lblOptSave->setText(side_.name + QString::fromLatin1(kInTheDatabase));
        optSave[1]->setText(QStringLiteral("RENAME this House and add to the database."));
    }
    // Runs after the branch, so it works on the captions just set.
    for (QWidget* w : {static_cast<QWidget*>(optSave[0]), static_cast<QWidget*>(optSave[1])})
        FitCaption(w);
    SetDefaultPointer();
}

void frmdbClarify::RefuseNewName(const QString& prompt, const QString& title)
{
    SetHighlight(txtNewNm);
    // The message box's reply is kept in the shell state as text, as the other messages here do.
    // Focus then returns to the box so the user can type again.
    Shell().MsgAnswer = QString::number(ShowMessage(prompt, Shell().InfoStyle, title, this));
    txtNewNm->setFocus(Qt::OtherFocusReason);
}

void frmdbClarify::cmdOK_Click()
{
    ShellState& m = Shell();
    SimState& s = State();
    // With neither option chosen, the user is asked to pick one; the dialog stays open and
    // DbOperation is untouched.
    if (!optSave[0]->isChecked() && !optSave[1]->isChecked()) {
        m.MsgAnswer = QString::number(
            ShowMessage(m.SelectSaveOptionPrompt, m.FieldCheckStyle, m.SelectSaveOptionTitle, this));
        return;
    }
    // The clarification value is kept so it can be put back if the confirmation's write does not
    // happen.
    const int clarification = s.DbOperation;
    const bool chemical = clarification == DatabaseOperation::ChemClarification;
    // Any value other than the two clarifications closes the dialog as rejected, without opening a
    // confirmation.
    if (!chemical && clarification != DatabaseOperation::HouseClarification) {
        done(QDialog::Rejected);
        return;
    }

    // CHANGE sets the change operation directly; no name is checked or searched.
    if (optSave[0]->isChecked()) {
        s.DbOperation = chemical ? DatabaseOperation::ChemChange : DatabaseOperation::HouseChange;
    } else {
        const QString name = txtNewNm->text();
        // A new name obeys the rules of the name box it stands for; an empty
        // one is only highlighted, a refused text is emptied.
        switch (JudgeName(name)) {
        case NameFault::None:
            break;
        case NameFault::Empty:
            RefuseNewName(m.FieldIncompletePrompt, m.IncompleteFieldTitle);
            return;
        // A text that the rules refuse is emptied before the message, so the user starts again. An
        // empty box, the case above, has nothing to clear.
        case NameFault::Blank:
            txtNewNm->clear();
            RefuseNewName(m.FieldIncompletePrompt, m.IncompleteFieldTitle);
            return;
        case NameFault::Slash:
            txtNewNm->clear();
            RefuseNewName(m.NameCharsPrompt, m.InvalidEntryTitle);
            return;
        }
        const QString& cannotSave = chemical ? m.CannotSaveChemTitle : m.CannotSaveHouseTitle;
        // The search reads the side's own table and name field at the current database path, so
        // one path through the code serves both chemicals and houses.
        const db::NamedTable table(QString::fromStdString(s.DatabasePath), side_.table,
                                   side_.nameField);
        SetHourglass();
        const auto found = table.search(name);
        // Without the stored names nothing may be added under this one: the
        // failure is told and the dialog stays as it was.
        if (!ReadSucceededElseReport(found.status, this))
            return;
        SetDefaultPointer();
        // A name already stored stops the RENAME from adding a second record under it: the box is
        // highlighted and the user is asked for another name.
        if (found.value) {
            RefuseNewName(chemical ? m.ChemExistsPrompt : m.HouseExistsPrompt, cannotSave);
            return;
        }
        // Only a new name that passed both the rules and the search reaches the renamed addition.
        s.DbOperation = chemical ? DatabaseOperation::ChemAdditionRenamed
                                 : DatabaseOperation::HouseAdditionRenamed;
    }
    // The new name stays readable until the confirmation dialog has closed.
    if (side_.showConfirmation && !side_.showConfirmation(*this)) {
        // The write did not happen (the user has been told why): the dialog
        // stays open with the choice and the new name as the user left them,
        // to be tried again, chosen otherwise or cancelled.
        s.DbOperation = clarification;
        // Greyed again, as the caller left it when the clarification opened, since the
        // clarification stays open as the step in progress.
        if (side_.callerTitle)
            SetBackColour(side_.callerTitle, TitleGreyColour);
        return;
    }
    // Accepted only once the confirmation has run without reporting a failed write. With no
    // confirmation set, OK closes right after setting DbOperation.
    done(QDialog::Accepted);
}

void frmdbClarify::cmdCancel_Click()
{
    const int op = State().DbOperation;
    // The title is reset only while a clarification is still pending. DbOperation is left holding
    // that value for the caller.
    if ((op == DatabaseOperation::ChemClarification || op == DatabaseOperation::HouseClarification)
        && side_.callerTitle)
        SetBackColour(side_.callerTitle, TitleBandColour);
    done(QDialog::Rejected);
}

void frmdbClarify::cmdHelp_Click()
{
    SetBackColour(lblTitle, TitleGreyColour);
    cmdOK->setFocus(Qt::OtherFocusReason);
    // The topic key is set before ShowHelp, which receives the greyed title band.
    State().HelpTopicKey = "dbClarify";
    ShowHelp(HelpViewerKind::Large, this, lblTitle);
}

}  // namespace dwello
