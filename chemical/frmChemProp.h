// "Chemical Properties": the dialog of the chemical step. The user picks a
// stored chemical from the name list or types one in; OK checks the entries
// and copies them into the simulation state; Save and Delete hand the entry
// to the clarification and confirmation dialogs, which change the chemical
// table and reload this dialog.
//
// Use by the main window (the dialog is created on first use and kept; OK and
// Cancel only hide it):
//     if (!chem) chem = new frmChemProp(this);     // loads the name list
//     chem->onAccepted = [this] { enable cmdHouseProp, show imgChemProp };
//     chem->exec();                                 // QDialog::Accepted after OK
// OK also raises StepAccepted(). Reopening a completed step first takes a
// cancel snapshot: State().TakeOriginals = true; CancelChemProp(*chem).
//
// The other dialogs of the chemical table and the cancel snapshot reach the
// controls below directly by name.
#pragma once

#include "chemical/ChemicalTable.h"
#include "shell/NameBox.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dwello {

class NorvCheckBox;

// The dialog's path to the chemical table: the table of the database file
// that State().DatabasePath names, the record the latest search, choice or
// operation left current (empty: none, or past the last record), and the
// record as the dialog last read it to load or compare its entries: a change
// is written only over that record as it was read then.
struct ChemDataControl {
    std::optional<RowId> CurrentRow;
    std::optional<LoadedRecord> Loaded;
    ChemicalTable Table() const;
    // The row of Loaded: the record the entries came from, which the name
    // box stands for among records of its name, stored twice or in other
    // letter case (NamedTable::find). Empty once New Chemical has cleared
    // the entries.
    std::optional<RowId> HeldRow() const { return RowOf(Loaded); }
    // The current record, read from the table: a failure with
    // DbFault::RecordGone when none is current or it has gone meanwhile.
    // With `loaded`, as ChemicalTable::read.
    DbResult<ChemicalRecord> Read(LoadedRecord* loaded = nullptr) const;
};

// A record's five half-lives in the order of the half-life boxes (air,
// aerosols and dust, soft surfaces, hard surfaces, wallboard), and its five
// air-water values in the order of the Kaw boxes (Kaw, Henry's law constant,
// water solubility, vapour pressure, melting point).
std::array<StoredNumber, 5> HalfLives(const ChemicalRecord& record);
std::array<StoredNumber, 5> KawValues(const ChemicalRecord& record);

class frmChemProp : public QDialog {
    Q_OBJECT
public:
    // Builds the controls and runs the loading (Form_Load).
    explicit frmChemProp(QWidget* parent = nullptr);
    ~frmChemProp() override;

    // ---- Public methods ----
    // The reads below give false when the table could not be read; the user
    // has been told (ReadSucceededElseReport) and the caller ends its action.
    //
    // Looks for the name box's text in the table, ignoring letter case; sets
    // ChemInDatabase and leaves the record found current: the record of
    // exactly that name, else the record the entries came from, else the one
    // record of the name in other letter case (NamedTable::find). A name
    // that stands for several records, none of them told apart so, is
    // reported as a read that failed.
    bool Search_ChemDB();
    // Compares the entries with the current record; sets EntryMatchesRecord.
    // A value typed where the record holds none is a difference; an empty
    // box against no value is none (EntryEqualsStored).
    // A record holding a value that is no number is reported and counts as
    // different (true): changing or deleting it is how it is put right.
    bool CompareFields();
    // Copies the entries into the simulation state.
    void AssignVar();
    // The field checks: stops at the first bad field (FieldError).
    void CheckFields();
    // Fills the controls from the current record; a record that cannot be
    // read leaves every control as it was.
    bool SetFormValues();
    // Fills the controls from `record` (not the name box).
    void ShowRecord(const ChemicalRecord& record);

    // The loading: name list, first record, cancel snapshot.
    void Form_Load();
    // Every opening after the first reads again a name list that could not
    // be read before (ReadUnreadNamesAtOpening).
    void setVisible(bool visible) override;

    // Called after an accepted OK, once the entries are in the state (the
    // main window enables its next step and shows the check mark here).
    std::function<void()> onAccepted;

    // ---- Controls ----
    QLabel* lblTitle = nullptr;
    NameBox* cboChemName = nullptr;
    QPushButton* cmdNewChem = nullptr;
    QLineEdit* txtMolMass = nullptr;
    QLineEdit* txtMolVol = nullptr;
    QLineEdit* txtDataTemp = nullptr;
    std::array<QRadioButton*, 2> optPart{};
    QGroupBox* fmKoa = nullptr;
    QLineEdit* txtKoa = nullptr;
    QGroupBox* fmKow = nullptr;
    QLineEdit* txtKow = nullptr;
    QGroupBox* fmKaw = nullptr;
    std::array<QRadioButton*, 3> optKaw{};
    std::array<QLineEdit*, 5> txtKaw{};
    std::array<QLabel*, 5> lblKaw{};
    // Units of the Henry's law constant, water solubility, vapour pressure
    // and melting point; element 0 (Kaw has no unit) is null.
    std::array<QLabel*, 5> lblKawUnits{};
    QGroupBox* fmHL = nullptr;
    std::array<QLineEdit*, 5> txtHL{};
    std::array<NorvCheckBox*, 5> chkHL{};
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDBDel = nullptr;
    QPushButton* cmdCPOK = nullptr;
    QPushButton* cdmCPCanc = nullptr;
    QPushButton* cmdCPHelp = nullptr;
    ChemDataControl dBChemData;

    // The last text below NegligibleHalfLife each half-life box showed.
    std::array<QString, 5> SavedHalfLifeText;

    // Index of the selected option of each group, empty when none is.
    std::optional<int> SelectedPart() const;
    std::optional<int> SelectedKaw() const;
    // Selects an option as the user's click does (handlers run when the
    // selection changes); an empty index clears the group.
    void SelectPart(std::optional<int> index);
    void SelectKaw(std::optional<int> index);

    // Puts a name into the name box, the list on the same name when it
    // holds it, on the entry of the record `row` when that is one of them
    // (nothing is loaded).
    void ShowName(const QString& name, std::optional<RowId> row = {});

signals:
    void StepAccepted();

public slots:
    // ---- Event handlers ----
    void cboChemName_Click();
    void cboChemName_Change();
    void optPart_Click(int index);
    void optKaw_Click(int index);
    void chkHL_Click(int index);
    void txtHL_Change(int index);
    void cmdCPOK_Click();
    void cdmCPCanc_Click();
    void cmdNewChem_Click();
    void cmdSave_Click();
    void cmdDBDel_Click();
    void cmdCPHelp_Click();

    // Esc and the window's close run the Cancel handler.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Every opening puts the focus on OK, as the loading does.
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void ConnectHandlers();
    void ClearFields();
    // The arrow-key move of a box: the control Up or Down leads to, or null.
    QWidget* ArrowTarget(QWidget* box, bool up) const;
    // Checks a number box with the dialog's numeric steps; false after a
    // failure has been reported.
    bool CheckNumber(QLineEdit* box);
    bool CheckName();
    bool CheckPositive(QLineEdit* box);

    bool selecting_ = false;
    bool openedBefore_ = false;
};

}  // namespace dwello
