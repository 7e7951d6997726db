// "Results - Transport": the D values and equivalent flows, and the time
// series of the advective, reaction, intermedia and emission fluxes of the
// room chosen in comboRoom, after a complete run.
//
// The constructor is the window's load: room 1, five rows, every flux in g/h,
// the "D Values" tab. The four flux tabs share one unit: choosing "mol/h" on
// any of them selects it on all four and rebuilds the four tables. Both the
// D values and the equivalent flows show the chosen room. OK emits okClicked
// (the main window then focuses "Diagram").
#pragma once

#include "views/ResultsWindow.h"

namespace dwello {

class frmResultsT : public ResultsWindow {
    Q_OBJECT
public:
    // `tempFolder`: where the temporary result files lie; the program's
    // TempFiles folder when empty.
    explicit frmResultsT(SimState& state, QWidget* parent = nullptr,
                         std::filesystem::path tempFolder = {});

    void LoadEmisFlux();
    void LoadDValues();
    // The four flux tables: advection, reaction, intermedia, emissions.
    void LoadFlux();
    void LoadFluxAdvect();
    void LoadFluxReact();
    void LoadFluxIntermedia();
    void LoadEquivFlow();

    std::array<FlexGrid*, 2> grdD{};
    FlexGrid* grdAdvFlux = nullptr;
    QGroupBox* fmFluxUnits = nullptr;
    std::array<QRadioButton*, 2> optAdvectUnits{};
    FlexGrid* grdReactLoss = nullptr;
    QGroupBox* fmReactUnits = nullptr;
    std::array<QRadioButton*, 2> optReactUnits{};
    FlexGrid* grdInterFlux = nullptr;
    QGroupBox* Frame6 = nullptr;
    std::array<QRadioButton*, 2> optIntermediaUnits{};
    FlexGrid* grdEquivFlow = nullptr;
    FlexGrid* grdEmisFlux = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 2> optEmisUnits{};

public slots:
    void comboRoom_Click(int index);
    void optNumber_Click(int index);
    // Button `index` (0 g/h, 1 mol/h) of any of the four unit groups.
    void optFluxUnits_Click(int index);
    void SSTab1_Click(int tab);

private:
    void BuildControls();
    void ConnectHandlers();
    void LoadOneFlux(FlexGrid& grid, SeriesTable table,
                     const std::array<QRadioButton*, 2>& units);

    bool syncingUnits_ = false;
};

}  // namespace dwello
