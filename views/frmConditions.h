// The conditions window: initial concentrations, simulation times, the
// emissions of the room chosen with optRoom (only the house's rooms are
// offered) and the water use of a bathroom.
// OK emits okClicked (the main window then focuses "Results - Fate").
#pragma once

#include "views/ViewWindow.h"

#include <array>

namespace dwello {

class frmConditions : public ViewWindow {
    Q_OBJECT
public:
    explicit frmConditions(SimState& state, QWidget* parent = nullptr);

    void LoadInitialConc();
    void LoadSimTime();
    void LoadEmissions();
    void LoadBathroom();
    void LoadNoBath();

    QGroupBox* fmChemName = nullptr;
    QLabel* lblChemName = nullptr;
    QGroupBox* fmEnvName = nullptr;
    QLabel* lblHouseName = nullptr;
    QTabWidget* SSTab1 = nullptr;
    FlexGrid* grdInitialConc = nullptr;
    FlexGrid* grdSimTimes = nullptr;
    FlexGrid* grdEmissions = nullptr;
    QGroupBox* fmRooms = nullptr;
    std::array<QRadioButton*, 4> optRoom{};
    FlexGrid* grdBathroom = nullptr;

public slots:
    // The sources of room index `room`.
    void optRoom_Click(int room);

private:
    QWidget* bathPlace_ = nullptr;
};

}  // namespace dwello
