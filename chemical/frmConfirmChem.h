// The last step of every change to the chemical table started from the
// chemical dialog: shows what is about to happen with the chemical's values
// and, on confirmation, runs the record operation and reloads the chemical
// dialog's name list and entries from the table.
//
// The pending operation comes in State().DbOperation (ChemAddition,
// ChemAdditionRenamed, ChemChange, ChemDeletion, ChemSimulationDeletion); the caller has
// greyed the chemical dialog's title. On return the dialog has closed,
// DbOperation is NoOperation and the chemical dialog's title is back to
// its normal colour.
//
// A write that fails or is refused (a name stored meanwhile, in any letter
// case) is reported and leaves every entry of the chemical dialog as the
// user left it; only its name list is read again. A read that fails is
// reported and ends the action with the chemical dialog as it was. The table
// is read when the dialog loads and when the user confirms, never because
// the dialog becomes the active window again (after its help viewer).
#pragma once

#include "chemical/ChemicalTable.h"
#include "shell/DatabaseFlow.h"

#include <QDialog>

#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace dwello {

class frmChemProp;

class frmConfirmChem : public QDialog {
    Q_OBJECT
public:
    // `newName`: the name typed in the clarification dialog, used for an
    // addition under a new name.
    frmConfirmChem(frmChemProp& chem, QString newName, QWidget* parent = nullptr);

    // ---- Public methods ----
    // The texts of the pending operation and the values to show.
    void FormSettings();
    // The values as the chemical dialog shows them.
    void SetFrames();
    // The values as the table holds them (deletion).
    void SetFrames_DEL();
    // Refills the chemical dialog's name list and entries from the table
    // after the operation (ReloadAfterOperation); false, once reported,
    // when the table could not be read: the chemical dialog then keeps its
    // entries (a deletion still empties its name).
    bool UpdateChemProp();
    // Looks for lblChemName in the table as the chemical dialog's search
    // does; sets ChemInDatabase and leaves the record found current in the
    // chemical dialog's data control. Gives the failure of a table that
    // cannot be read, or of a name that stands for several records (the
    // data control then stays).
    DbStatus Search_ChemDB();
    // True when the load could not read what a deletion is to show: the
    // user has been told, and the dialog is not to be shown.
    bool LoadFailed() const { return loadFailed_; }
    // True when the user confirmed and the write did not happen.
    bool WriteFailed() const { return writeFailed_; }
    // The record that an addition or a change writes: the labels' values and
    // the chemical dialog's chosen options.
    ChemicalRecord UpdateRecord() const;
    DbStatus AddRecord();
    DbStatus ChangeRecord();
    DbStatus DeleteRecord();

    // ---- Controls ----
    QLabel* lblTitle = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblChemName = nullptr;
    QLabel* lblMolMass = nullptr;
    QLabel* lblMolVol = nullptr;
    QLabel* lblDataTemp = nullptr;
    QGroupBox* fmHL = nullptr;
    std::array<QLabel*, 5> lblHL{};
    QGroupBox* fmKaw = nullptr;
    QLabel* lblKoa = nullptr;
    QLabel* lblKow = nullptr;
    std::array<QLabel*, 5> lblKaw{};
    QPushButton* cmdDB_OK = nullptr;
    QPushButton* cmdDB_Canc = nullptr;
    QPushButton* cmdDB_Help = nullptr;

public slots:
    void cmdDB_OK_Click();
    void cmdDB_Canc_Click();
    void cmdDB_Help_Click();
    // Esc runs the Cancel handler.
    void reject() override;

private:
    void BuildControls();
    // Makes the stored record with the shown name current; a failure when
    // the table no longer holds it.
    DbStatus FindShownRecord();
    // The stored record shown for a deletion when it holds a value that is
    // no number: every field as it is stored.
    void ShowStoredFields(const QSqlRecord& fields);
    // The operation confirmed, as the reload tells it.
    OperationDone Done() const;

    frmChemProp& chem_;
    QString newName_;
    bool loadFailed_ = false;
    bool writeFailed_ = false;
    // The stored record a deletion shows, as it was read: the one it removes.
    std::optional<LoadedRecord> shown_;
    // The record an addition or a change wrote, as the write stored it.
    std::optional<LoadedRecord> written_;
};

// Builds the confirmation dialog for the pending operation and shows it
// modally, unless its load could not read what it is to show; then the
// chemical dialog's title gets its colour back and nothing is pending.
// False when the user confirmed and the write did not happen (told already).
bool ShowChemConfirmation(frmChemProp& chem, const QString& newName, QWidget* parent);

}  // namespace dwello
