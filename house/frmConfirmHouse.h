// The confirmation dialog of the house table: shows what an addition, change
// or deletion will store or remove (one tab per room and the shared
// properties), and on OK writes the table and reloads the house dialog.
// The pending operation is State().DbOperation; the dialog is shown modally
// over the house dialog and lives only while it is shown:
//
//   State().DbOperation = DatabaseOperation::HouseAddition;
//   frmConfirmHouse confirm(houseDialog);          // runs its load
//   confirm.exec();
//
// For an addition under a new name (HouseAdditionRenamed) the new name is given
// to the constructor.
//
// A write that fails or is refused (a shipped house, a name stored meanwhile
// in any letter case) is reported and leaves every entry of the house dialog
// as the user left it; only its name list is read again. A read that fails is
// reported and ends the action with the house dialog as it was.
#pragma once

#include "house/StoredHouse.h"
#include "shell/DatabaseFlow.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace dwello {

class frmHouseProp;

class frmConfirmHouse : public QDialog {
    Q_OBJECT
public:
    explicit frmConfirmHouse(frmHouseProp& house, QString newName = QString(),
                             QWidget* parent = nullptr);

    // ---- Load and buttons ----
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void reject() override;  // Esc: Cancel

    // ---- Routines ----
    // Title, explanations, OK caption, house name and values by DbOperation.
    void FormSettings();
    // Values from the house dialog's boxes, rooms 0 to RoomCount - 1.
    void SetFrames();
    // Values of the stored house of the house dialog's name, all four rooms.
    void SetFrames_DEL();
    // Finds the house of the house dialog's name as the house dialog's
    // search does (letter case ignored); gives the failure of a table that
    // cannot be read, or of a name that stands for several houses.
    DbStatus Search_HouseDB();
    // The record that the value labels describe.
    HouseRecord UpdateRecord() const;
    // The table writes; each gives its outcome. Change and deletion refuse a
    // house shipped with the program.
    DbStatus AddRecord();
    DbStatus ChangeRecord();
    DbStatus DeleteRecord();
    // Refills the house dialog's name list and loads the house just written
    // (or the first stored house) into it (ReloadAfterOperation); false,
    // once reported, when the table could not be read: the house dialog then
    // keeps its entries (a deletion still empties its name).
    bool UpdateHouseProp();
    // True when the load could not read what a deletion is to show: the
    // user has been told, and the dialog is not to be shown.
    bool LoadFailed() const { return loadFailed_; }
    // True when the user confirmed and the write did not happen.
    bool WriteFailed() const { return writeFailed_; }

    // The label of a room field (RoomField) of room index r, or a shared field.
    QLabel* RoomLabel(int room, int field) const;
    QLabel* SharedLabel(int field) const;

    // ---- Controls, by their program names ----
    QLabel* lblTitle = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lblDbOp = nullptr;
    QLabel* lblInfo = nullptr;
    QGroupBox* fmEnvName = nullptr;
    QLabel* lblNamePrompt = nullptr;
    QLabel* lblHouseName = nullptr;
    QGroupBox* Frame20 = nullptr;
    QLabel* Label68 = nullptr;
    QLabel* lblNumRooms = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    QLabel* lblOptBath = nullptr;
    std::array<QLabel*, RoomSlots> Label1{}, Label50{}, Label11{}, Label12{};
    std::array<QLabel*, RoomSlots> Label8{}, Label9{}, Label10{};
    std::array<QLabel*, RoomSlots> Label5{}, Label7{}, lblDustAreaLabel{}, lblDustLoadingLabel{};
    std::array<QLabel*, RoomSlots> lblArea{}, lblHeight{};
    std::array<QLabel*, 3 * RoomSlots> lblQLLArea{}, lblTheta{};
    std::array<QLabel*, 2 * RoomSlots> lblDustArea{}, lblDustLoad{}, lblAirEx{};
    QLabel *Label42 = nullptr, *Label43 = nullptr, *Label44 = nullptr, *Label45 = nullptr;
    QLabel *Label38 = nullptr, *Label39 = nullptr, *Label40 = nullptr, *Label41 = nullptr;
    QLabel *Label48 = nullptr, *Label46 = nullptr;
    std::array<QLabel*, 4> lblMTC{}, lblDens{};
    QLabel* lblRoomTemp = nullptr;
    QLabel* lblVolFract = nullptr;

private:
    void BuildControls();
    void BuildRoomTab(int room);
    void BuildSharedTab();
    // The stored house of the house dialog's name (Search_HouseDB); a
    // failure with DbFault::RecordGone when the table no longer holds it.
    DbResult<RowId> FindShownRecord();
    // The record that a change or deletion writes over: `read`, the record
    // as it was read, when it is still the stored house of the house
    // dialog's name, and it may be written (not shipped with the program).
    DbResult<LoadedRecord> StoredRecordToWrite(const std::optional<LoadedRecord>& read);
    // The stored record shown for a deletion when it holds a value that is
    // no number: every field as it is stored.
    void ShowStoredFields(const QSqlRecord& fields);
    // The operation confirmed, as the reload tells it.
    OperationDone Done() const;

    frmHouseProp& house_;
    QString newName_;
    bool loadFailed_ = false;
    bool writeFailed_ = false;
    // The stored house a deletion shows, as it was read: the one it removes.
    std::optional<LoadedRecord> shown_;
    // The record an addition or a change wrote, as the write stored it.
    std::optional<LoadedRecord> written_;
};

// Builds the confirmation dialog for the pending operation and shows it
// modally, unless its load could not read what it is to show; then the house
// dialog's title gets its colour back. False when the user confirmed and the
// write did not happen (told already).
bool ShowHouseConfirmation(frmHouseProp& house, const QString& newName = QString());

}  // namespace dwello
