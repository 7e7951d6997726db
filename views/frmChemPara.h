// The chemical parameters window: the chemical's inputs and the partition
// coefficients and degradation parameters derived from them, on three tabs.
// Values the chemical's options neither take nor derive show "-".
// OK emits okClicked (the main window then focuses "House Parameters").
#pragma once

#include "views/ViewWindow.h"

namespace dwello {

class frmChemPara : public ViewWindow {
    Q_OBJECT
public:
    explicit frmChemPara(SimState& state, QWidget* parent = nullptr);

    void LoadPartProps();
    void LoadHalfLives();
    void LoadGrdPartCoef();

    QGroupBox* fmChemName = nullptr;
    QLabel* lblChemName = nullptr;
    QTabWidget* SSTab1 = nullptr;
    FlexGrid* grdChemProp = nullptr;
    FlexGrid* grdPartCoef = nullptr;
    FlexGrid* grdHalfLives = nullptr;
};

}  // namespace dwello
