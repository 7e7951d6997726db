// The house parameters window: the dimensions and air exchange of every
// room, the surfaces of the room chosen with optRoom (only the house's rooms
// are offered) and the properties all rooms share.
// OK emits okClicked (the main window then focuses "Conditions").
#pragma once

#include "views/ViewWindow.h"

#include <array>

namespace dwello {

class frmHousePara : public ViewWindow {
    Q_OBJECT
public:
    explicit frmHousePara(SimState& state, QWidget* parent = nullptr);

    void LoadSpecific();
    void LoadRoom();
    void LoadShared();

    QGroupBox* frmNumOfRooms = nullptr;
    QLabel* lblNumOfRooms = nullptr;
    QGroupBox* fmEnvName = nullptr;
    QLabel* lblHouseName = nullptr;
    QTabWidget* SSTab1 = nullptr;
    FlexGrid* grdSpecific = nullptr;
    FlexGrid* grdRoom = nullptr;
    QGroupBox* fmRooms = nullptr;
    std::array<QRadioButton*, 4> optRoom{};
    std::array<QLabel*, 2> lblShared{};
    FlexGrid* grdTransport = nullptr;
    FlexGrid* grdDens = nullptr;
    FlexGrid* grdOtherShared = nullptr;

public slots:
    // The surfaces of room index `room`.
    void optRoom_Click(int room);

private:
    void PlaceSharedCaptions();

    QWidget* sharedCaptions_ = nullptr;
};

}  // namespace dwello
