// The house dialog "House Properties": one house at a time, picked from the
// house table or typed in, with its rooms (one to three), surfaces, air
// exchange, shared properties and bathroom. OK checks the entry, asks before
// it goes on with an entry that is not saved, copies it into the simulation
// state (AssignValues) and accepts the dialog; Cancel brings back what the
// dialog showed when it was opened; New House, Save and Delete work on the
// house table through the confirmation dialog frmConfirmHouse.
//
// For the main window (house/HouseStep.h does all of this for the step
// registry):
//   * construct once (the constructor runs the load), show with exec();
//   * OK calls onAccepted once the entry has reached the state (the moment
//     to enable " -->", show the step's check mark and focus " -->"), then
//     hides the dialog through accept(): exec() returns QDialog::Accepted;
//   * Cancel hides it through reject() with the snapshot restored;
//   * the dialog stays alive while hidden; delete it for New Simulation;
//   * Help opens the large help viewer through ShowHelp.
#pragma once

#include "house/StoredHouse.h"
#include "shell/NameBox.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace dwello {

class NorvCheckBox;

class frmHouseProp : public QDialog {
    Q_OBJECT
public:
    // Builds the controls and runs the load: the name list and the first
    // stored house from the database file of State().DatabasePath.
    explicit frmHouseProp(QWidget* parent = nullptr);
    ~frmHouseProp() override;

    // ---- Public methods ----
    // The reads below give false when the table could not be read; the user
    // has been told (ReadSucceededElseReport) and the caller ends its action.
    //
    // Field checks; the outcome is Shell().FieldError (the caller clears it).
    void CheckFields();
    // Sets Shell().EntryMatchesRecord: the entries equal the current record.
    // A value typed where the record holds none is a difference; an empty
    // box against no value is none (EntryEqualsStored). A record holding a
    // value that is no number is reported and counts as different (true):
    // changing or deleting it is how it is put right.
    bool CompareFields();
    // Loads the current record into the boxes (not the name); a record that
    // cannot be read leaves every box as it was.
    bool SetFormValues();
    // Finds the house of the name shown, ignoring letter case; sets
    // Shell().HouseInDatabase and makes it the current record: the house of
    // exactly that name, else the house the entries came from, else the one
    // house of the name in other letter case (NamedTable::find). A name that
    // stands for several houses, none of them told apart so, is reported as
    // a read that failed.
    bool Search_HouseDB();
    // Copies the entries into State(), the "Negligible" boxes included; a
    // film whose box is ticked gets the negligible area, as a click gives it.
    void AssignValues();
    // Sets HouseNameEmpty.
    void CheckFieldsEmpty();

    // ---- Event handlers ----
    void Form_Load();
    // Every opening after the first reads again a name list that could not
    // be read before (ReadUnreadNamesAtOpening).
    void setVisible(bool visible) override;
    void Form_Activate();
    void cboNumRooms_Change();
    void cboNumRooms_Click();
    void cboHouseName_Click();
    void cboHouseName_LostFocus();
    void cboHouseName_Change();
    void chkSurface_Click(int index);
    void chkDust_Click(int index);
    void txtTheta_Change(int index);
    void txtDustLoad_Change(int index);
    void txtTheta_LostFocus(int index);
    void txtDustLoad_LostFocus(int index);
    void cmdHP_OK_Click();
    void cmdHP_Canc_Click();
    void cmdHP_Help_Click();
    void cmdNewHouseP_Click();
    void cmdSave_Click();
    void cmdDBDel_Click();

    // ---- The house data: the current record of the house table ----
    // Empty when no record is current (past the last record).
    std::optional<RowId> CurrentRecord() const { return currentRecord_; }
    void SetCurrentRecord(std::optional<RowId> row) { currentRecord_ = row; }
    StoredHouseTable HouseData() const;
    // The record as the dialog last read it to load or compare its entries:
    // a change is written only over that record as it was read then.
    const std::optional<LoadedRecord>& LoadedHouse() const { return loaded_; }
    void SetLoadedHouse(std::optional<LoadedRecord> loaded) { loaded_ = std::move(loaded); }
    // Its row: the house the entries came from, which the name box stands
    // for among houses of its name, stored twice or in other letter case
    // (NamedTable::find). Empty once New House has cleared the entries.
    std::optional<RowId> HeldRow() const { return RowOf(loaded_); }

    // ---- Used by the confirmation dialog's reload and the cancel restore ----
    // Loads the stored fields of room index r, or the shared fields, into
    // their boxes; a field without a value empties its box.
    void LoadRoomFields(int room, const StoredHouse& house);
    void LoadSharedFields(const StoredHouse& house);
    // Ticks the "Negligible" boxes of room index r by the 1e-20 rule from
    // their thickness and dust loading texts (raises no Click).
    void TickNegligibleBoxes(int room);
    // The air density caption at the chemical's data temperature; left as it
    // is when that temperature gives no density.
    void ShowAirDensity();
    // Brackets code that writes a whole house into the boxes: afterwards the
    // texts kept by "Negligible" clicks are forgotten and the text boxes of
    // every unticked box are enabled (those of a ticked one stay as they were).
    class BoxLoad {
    public:
        explicit BoxLoad(frmHouseProp& form);
        ~BoxLoad();
        BoxLoad(const BoxLoad&) = delete;
        BoxLoad& operator=(const BoxLoad&) = delete;

    private:
        frmHouseProp& form_;
    };

    // The loaded house dialog, for the cancel snapshot; nullptr when none.
    static frmHouseProp* Instance();

    // ---- Controls, by their program names ----
    QLabel* lblTitle = nullptr;
    QLabel* lblHouseName = nullptr;
    NameBox* cboHouseName = nullptr;
    QLabel* Label22 = nullptr;
    QComboBox* cboNumRooms = nullptr;
    QPushButton* cmdNewHouseP = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QGroupBox* frDatabase = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDBDel = nullptr;
    QPushButton* cmdHP_OK = nullptr;
    QPushButton* cmdHP_Canc = nullptr;
    QPushButton* cmdHP_Help = nullptr;

    // Room tabs.
    std::array<QGroupBox*, RoomSlots> fmDimensions{};
    std::array<QGroupBox*, RoomSlots> fmAirExchange{};
    std::array<QGroupBox*, RoomSlots> fmVolume{};
    std::array<QLabel*, RoomSlots> Label10{};  // floor area
    std::array<QLabel*, RoomSlots> Label11{};  // ceiling height
    std::array<QLabel*, RoomSlots> Label31{};  // exchange with the air circulator
    std::array<QLabel*, RoomSlots> Label28{};  // exchange with outdoor air
    std::array<QLabel*, 3 * RoomSlots> lblSurfaceName{};
    std::array<QLabel*, RoomSlots> lblSurfaceAreaLabel{};
    std::array<QLabel*, RoomSlots> Label18{};  // film thickness heading
    std::array<QLabel*, 2 * RoomSlots> Label5{};  // "Negligible" headings
    std::array<QLabel*, RoomSlots> lblDustAreaLabel{};
    std::array<QLabel*, RoomSlots> lblDustLoadingLabel{};
    std::array<QLineEdit*, RoomSlots> txtArea{};
    std::array<QLineEdit*, RoomSlots> txtHeight{};
    std::array<QLineEdit*, 3 * RoomSlots> txtQLLArea{};
    std::array<QLineEdit*, 3 * RoomSlots> txtTheta{};
    std::array<QLineEdit*, 2 * RoomSlots> txtDustArea{};
    std::array<QLineEdit*, 2 * RoomSlots> txtDustLoad{};
    std::array<QLineEdit*, 2 * RoomSlots> txtAirEx{};
    std::array<NorvCheckBox*, 3 * RoomSlots> chkSurface{};
    std::array<NorvCheckBox*, 2 * RoomSlots> chkDust{};
    QGroupBox* Frame2 = nullptr;  // "Bathroom"
    std::array<QRadioButton*, 2> optBath{};

    // Tab "Shared properties".
    QGroupBox* Frame6 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label30 = nullptr;
    QLabel* Label34 = nullptr;
    std::array<QLineEdit*, 4> txtMTC{};
    QGroupBox* Frame10 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* lblDensAir = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;
    std::array<QLineEdit*, 4> txtDens{};
    QGroupBox* Frame4 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* lblVolFractDustLabel = nullptr;
    QLineEdit* txtRoomTemp = nullptr;
    QLineEdit* txtVolFract = nullptr;

    // Called by an accepted OK, after AssignValues.
    std::function<void()> onAccepted;

    // Set by CheckFieldsEmpty: the name box holds the empty text.
    bool HouseNameEmpty = false;

    // Texts that a click on a "Negligible" box replaced, kept until a click
    // unticks it and writes them back; indexed like chkSurface and chkDust.
    // Empty when no click on the house shown kept any (a whole-house load
    // forgets them).
    std::array<QString, 3 * RoomSlots> PrevQLLArea{}, PrevTheta{};
    std::array<QString, 2 * RoomSlots> PrevDustArea{}, PrevDustLoad{};

    // The room tabs that show: tab r for room index r.
    void ShowRoomTabs(int count);
    // The box of a room field (RoomField) of room index r, or a shared field.
    QLineEdit* RoomBox(int room, int field) const;
    QLineEdit* SharedBox(int field) const;

    void reject() override;  // the Esc key and the window's close: Cancel

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildRoomTab(int room);
    void BuildSharedTab();
    void ConnectHandlers();
    // Whether a film thickness or dust loading box ticks its "Negligible"
    // box: its text reads as a number below 1e-20 (an empty text reads as 0).
    static bool ReadsNegligible(const QLineEdit* box);
    // The 1e-20 rule of a film thickness or dust loading box.
    void ApplyNegligibleRule(NorvCheckBox* box, const QLineEdit* source,
                             QLineEdit* first, QLineEdit* second);
    void SyncNegligibleEnabled();
    void ClearNewHouse();
    bool CheckHouseName();
    bool CheckRoomCount();
    void ShowConfirmation();
    void ShowClarification();
    // The current record as stored: a failure with DbFault::RecordGone when
    // none is current. With `loaded`, as StoredHouseTable::readStored.
    DbResult<StoredHouse> ReadCurrent(LoadedRecord* loaded = nullptr) const;

    std::optional<RowId> currentRecord_;
    std::optional<LoadedRecord> loaded_;
    int loadDepth_ = 0;
    bool openedBefore_ = false;
};

}  // namespace dwello
