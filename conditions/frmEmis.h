// The emission dialog "Emissions": for each room of the house and each
// compartment that can receive a source (air, soft surfaces, hard surfaces,
// wallboard) a source of no emission, a constant rate, or a pulse from t1 to
// t2, each frame with its time-profile sketch; and the bath or shower water
// of room 1 when room 1 is a bathroom, with its "Default shower" values. OK
// checks the entries and stores the sources and the water use.
//
// For the main window (see ConditionDialog for the lifetime):
//   * okClicked(): OK was pressed, whatever the check will find: enable the
//     progress bar and set it to 0;
//   * accepted(): the entries are in the state; show imgEmission, enable
//     cmdSimTime and give it the focus;
//   * rejected() by Cancel or Escape: the dialog is unloaded and the state
//     keeps what the last OK stored; when imgEmission is shown the focus
//     goes to cmdSimTime.
// Each showing after the house changed its room count or its bathroom lays
// the tabs and the water frame out for the current house: a room shown anew
// starts with "No Emission" in every frame; without a bathroom the water use
// is "No Emission".
//
// The controls of a frame are arrays by room and compartment index:
// Source[n - 1][k].optNoEmis is optRnNoEmis(k), .txtE is txtRnE(k),
// .Picture is PictureRn(k) and so on (the object names say so too).
#pragma once

#include "conditions/ConditionDialog.h"
#include "conditions/SourceProfile.h"
#include "engine/SimState.h"

#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace dwello {

class ProfileSketch;

// One source frame: compartment index k (0 air, 1 soft surfaces, 2 hard
// surfaces, 3 wallboard) on the tab of one room.
struct SourceFrame {
    QGroupBox* frame = nullptr;
    QRadioButton* optNoEmis = nullptr;
    QRadioButton* optConst = nullptr;
    QRadioButton* optPulse = nullptr;
    QLineEdit* txtE = nullptr;   // rate E, g/h
    QLineEdit* txtt1 = nullptr;  // start t1, h
    QLineEdit* txtt2 = nullptr;  // end t2, h
    QLabel* lblE = nullptr;      // "E (g/h)"
    QLabel* lblt1 = nullptr;     // "t1 (h)"
    QLabel* lblt2 = nullptr;     // "t2 (h)"
    ProfileSketch* Picture = nullptr;
    QLabel* lbl1 = nullptr;  // "E " beside the rate tick
    QLabel* lbl4 = nullptr;  // "0" beside the zero tick
    QLabel* lbl2 = nullptr;  // "  t1" below the t1 tick
    QLabel* lbl3 = nullptr;  // "  t2" below the t2 tick
};

// The water-use choice of room 1, the index of optWaterUseType.
namespace WaterUseType {
inline constexpr int NoEmission = 0;
inline constexpr int Shower = 1;
inline constexpr int Bath = 2;
}  // namespace WaterUseType

inline constexpr int SourcesPerRoom = 4;

class frmEmis : public ConditionDialog {
    Q_OBJECT
public:
    explicit frmEmis(QWidget* parent = nullptr);

    // Field checks; sets `fieldError` at the first bad box, never clears it.
    void CheckFields(bool& fieldError);
    // Copies the sources of the rooms present and the water use into State().
    void AssignValues();

    // ---- Event handlers ----
    // The source options of room index `room`, compartment index `k`.
    void optNoEmis_Click(int room, int k);
    void optConst_Click(int room, int k);
    void optPulse_Click(int room, int k);
    void Command1_Click();  // "Default shower"
    void cmdE_OK_Click();
    void cmdE_Canc_Click();
    void cmdE_Help_Click();
    void reject() override;  // the Escape key: Cancel

    // The selected kind of a source; empty when no option is selected.
    std::optional<SourceKind> KindOf(int room, int k) const;
    // The room count and bathroom the tabs and the water frame are laid
    // out for.
    int LaidOutRooms() const { return laidOutRooms_; }
    bool LaidOutBathroom() const { return laidOutBathroom_; }

    // ---- Controls, by their program names ----
    QTabWidget* SSTab1 = nullptr;
    std::array<std::array<SourceFrame, SourcesPerRoom>, RoomSlots> Source{};
    QGroupBox* frmWater = nullptr;
    std::array<QRadioButton*, 3> optWaterUseType{};
    QLineEdit* txtTE = nullptr;
    QLineEdit* txtTEt1 = nullptr;
    QLineEdit* txtTEt2 = nullptr;
    QLineEdit* txtTEConc = nullptr;
    QLineEdit* txtTEVol = nullptr;
    std::array<QLabel*, 5> Label1{};
    QPushButton* Command1 = nullptr;
    QPushButton* cmdE_OK = nullptr;
    QPushButton* cmdE_Canc = nullptr;
    QPushButton* cmdE_Help = nullptr;

signals:
    void okClicked();

protected:
    void Form_Load() override;
    void BeforeShowLoaded() override;
    // Every showing puts the focus on OK, as the first one does.
    QWidget* OpeningFocus() const override;

private:
    void BuildRoomTab(int room);
    void BuildSourceFrame(int room, int k, QWidget* page);
    void BuildWaterFrame(QWidget* page);
    void InitFormValues();
    // Writes "0" into the rate, start and end boxes of a room.
    void ZeroRoomBoxes(int room);
    // Selects a kind from code, which runs its handler.
    void SelectKind(int room, int k, SourceKind kind);
    void SetWaterEnabled(bool enabled);
    // Shows the sketch and its tick labels as the frame's profile has them.
    void ShowProfile(SourceFrame& frame, SourceKind kind);
    std::array<QLineEdit*, 5> WaterBoxes() const;

    int laidOutRooms_ = 0;
    bool laidOutBathroom_ = false;
};

}  // namespace dwello
