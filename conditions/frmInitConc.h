// The initial-concentration dialog "Initial Concentrations": the
// concentration at time zero in each compartment of each room of the house
// and in outdoor air, in ng/m3. OK checks the boxes and stores InitConc and
// OutdoorConc.
//
// For the main window (see ConditionDialog for the lifetime):
//   * accepted(): the entries are in the state; enable cmdEmission, show
//     imgInitConc and give cmdEmission the focus;
//   * rejected() by Cancel or Escape: the dialog is unloaded and the state
//     keeps the last accepted values; when imgSimTime is shown the focus
//     goes to cmdEmission.
// Each showing after the house changed its room count lays the room columns
// out for the current house; a column shown anew holds "0".
#pragma once

#include "conditions/ConditionDialog.h"
#include "engine/SimState.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dwello {

class frmInitConc : public ConditionDialog {
    Q_OBJECT
public:
    explicit frmInitConc(QWidget* parent = nullptr);

    // Field checks; the outcome is Shell().FieldError (the caller clears it).
    void CheckFields();
    // Copies the boxes of the rooms present and of outdoor air into State().
    void AssignValues();

    // ---- Event handlers ----
    void cmdInitConc_OK_Click();
    void cmdInitConc_Canc_Click();
    void cmdInitConc_Help_Click();
    void reject() override;  // the Escape key: Cancel

    // The boxes of room column n (0-based), by row 0 Air, 1 Soft Surfaces,
    // 2 Hard Surfaces, 3 Wallboard.
    std::array<QLineEdit*, 4>& RoomBoxes(int room);
    const std::array<QLineEdit*, 4>& RoomBoxes(int room) const;
    // The room count the columns are laid out for.
    int LaidOutRooms() const { return laidOutRooms_; }

    // ---- Controls, by their program names ----
    QGroupBox* framAdvConc = nullptr;
    QLabel* Label24 = nullptr;  // "Air"
    QLabel* Label2 = nullptr;   // "Soft Surfaces"
    QLabel* Label3 = nullptr;   // "Hard Surfaces"
    QLabel* Label4 = nullptr;   // "Wallboard"
    QLabel* Label5 = nullptr;   // "Room 1"
    QLabel* Label6 = nullptr;   // "Room 2"
    QLabel* Label7 = nullptr;   // "Room 3"
    QLabel* Label10 = nullptr;  // "Room 4"
    std::array<QLineEdit*, 4> txtInitConcR1{};
    std::array<QLineEdit*, 4> txtInitConcR2{};
    std::array<QLineEdit*, 4> txtInitConcR3{};
    std::array<QLineEdit*, 4> txtInitConcR4{};
    QGroupBox* Frame1 = nullptr;
    QLabel* Label8 = nullptr;   // "Outdoor Air"
    QLineEdit* txtInitConcOut = nullptr;
    QLabel* Label9 = nullptr;   // "ng/m3"
    QPushButton* cmdInitConc_OK = nullptr;
    QPushButton* cmdInitConc_Canc = nullptr;
    QPushButton* cmdInitConc_Help = nullptr;

protected:
    void Form_Load() override;
    void BeforeShowLoaded() override;
    // Every showing puts the focus on OK (and so does the help viewer's close).
    QWidget* OpeningFocus() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the columns of the rooms of the house; a column shown anew gets
    // "0" in its boxes.
    void LayOutRooms(int roomCount, bool fresh);
    QLabel* ColumnHeading(int room) const;
    // Up and Down: the box before or after `box` in the chain of shown
    // boxes, or OK at either end.
    QWidget* ChainNeighbour(QWidget* box, int step) const;

    int laidOutRooms_ = 0;
};

}  // namespace dwello
