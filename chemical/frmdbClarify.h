// "Database Operation Clarification": asked by Save when the entry bears the
// name of a stored record but differs from it. The user either CHANGEs the
// stored record or RENAMEs the entry and adds it under a new name; OK sets
// State().DbOperation to the change or the renamed addition of its side and
// opens that side's confirmation dialog, which writes the table.
//
// One dialog serves the chemical table (DbOperation 0 on opening) and the
// house table (10). The caller describes its side and shows the dialog:
//     State().DbOperation = DatabaseOperation::HouseClarification;
//     SetBackColour(lblTitle, TitleGreyColour);
//     ClarifySide side{cboHouseName->currentText(), lblTitle,
//                      HouseTableName, QStringLiteral("HouseName"),
//                      [this](const frmdbClarify& clarify) {
//                          // reads DbOperation 12 or 13
//                          return ShowHouseConfirmation(*this, clarify.NewName());
//                      }};
//     frmdbClarify clarify(side, this);
//     RunModal(&clarify);
// On return the dialog has closed: after Cancel the caller's title has its
// normal colour and DbOperation still holds 0 or 10; after CHANGE or RENAME
// the confirmation dialog has run and closed. A write that did not happen
// keeps the dialog open (its new name as typed) until the user tries again,
// chooses otherwise or cancels.
#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dwello {

class frmChemProp;
class frmdbClarify;

// What the dialog needs of the dialog that opened it.
struct ClarifySide {
    // The caller's name box text, shown under the CHANGE option.
    QString name;
    // The caller's title band, given its normal colour by Cancel.
    QLabel* callerTitle = nullptr;
    // The table that the RENAME search reads, and its name field.
    QString table;
    QString nameField;
    // Shows the side's confirmation dialog modally, once DbOperation holds
    // the change or the renamed addition; the new name is NewName(). False
    // when the user confirmed and the write did not happen: the
    // clarification then stays open.
    std::function<bool(const frmdbClarify&)> showConfirmation;
};

// The chemical dialog's side: its name box, its title and frmConfirmChem.
ClarifySide ChemicalClarifySide(frmChemProp& chem);

class frmdbClarify : public QDialog {
    Q_OBJECT
public:
    explicit frmdbClarify(ClarifySide side, QWidget* parent = nullptr);

    // The name typed for RENAME.
    QString NewName() const;

    // ---- Controls ----
    QLabel* lblTitle = nullptr;
    QLabel* Label2 = nullptr;
    QGroupBox* fraSave = nullptr;
    std::array<QRadioButton*, 2> optSave{};
    QLabel* lblOptSave = nullptr;
    QLabel* lblNewNmPrompt = nullptr;
    QLineEdit* txtNewNm = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

    // Enter and Esc do not close the dialog: only its buttons do.
    void reject() override {}

private:
    // Highlights the new-name box, shows the message, focuses the box.
    void RefuseNewName(const QString& prompt, const QString& title);

    ClarifySide side_;
};

}  // namespace dwello
