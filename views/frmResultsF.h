// "Results - Fate": the mass balance, the Z values and VZ products, and the
// time series of fugacity, concentration, amount and mass by area of the room
// chosen in comboRoom, after a complete run.
//
// The constructor is the window's load: room 1, five rows, the first unit of
// every table, "Total" amounts, the "Mass Balance" tab. The room box offers
// only the rooms of the house and cannot be typed into. OK emits okClicked
// (the main window then focuses "Results - Transport").
#pragma once

#include "views/ResultsWindow.h"

#include <array>
#include <filesystem>


namespace dwello {

class frmResultsF : public ResultsWindow {
    Q_OBJECT
public:
    // `tempFolder`: where the temporary result files lie; the program's
    // TempFiles folder when empty.
    explicit frmResultsF(SimState& state, QWidget* parent = nullptr,
                         std::filesystem::path tempFolder = {});

    // ResultRowCount from optNumber, and ResultRowStep.
    void CheckResultsDisplay();
    void LoadFugacity();
    void LoadAmt();
    void LoadMassByArea();
    void LoadConc();
    void LoadMassBal();
    void LoadZvalues();

    std::array<FlexGrid*, 2> grdMassBal{};
    std::array<FlexGrid*, 2> grdZvalues{};
    FlexGrid* grdVZproducts = nullptr;
    FlexGrid* grdFugacity = nullptr;
    QLabel* lblFugUnits = nullptr;
    FlexGrid* grdConc = nullptr;
    QGroupBox* fmUnits = nullptr;
    std::array<QRadioButton*, 2> optConcUnits{};
    FlexGrid* grdAmt = nullptr;
    QGroupBox* fmAmtUnits = nullptr;
    std::array<QRadioButton*, 2> optAmtUnits{};
    QGroupBox* frameAmtUnits = nullptr;
    std::array<QRadioButton*, 3> optAmt{};
    FlexGrid* grdMassByArea = nullptr;
    QGroupBox* Frame3 = nullptr;
    std::array<QRadioButton*, 2> optMassByAreaUnits{};

public slots:
    void comboRoom_Click(int index);
    void optNumber_Click(int index);
    void optConcUnits_Click(int index);
    void optAmtUnits_Click(int index);
    void optAmt_Click(int index);
    void optMassByAreaUnits_Click(int index);
    void SSTab1_Click(int tab);

private:
    void BuildControls();
    void ConnectHandlers();
    QuantityUnit ConcUnit() const;
    QuantityUnit AmtUnit() const;
    QuantityUnit MassByAreaUnit() const;
    AmountPart AmtPart() const;
};

}  // namespace dwello
