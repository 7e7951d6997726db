/*
 * Builds the transport results window and fills its six tabs of grids from the simulation state,
 * for the room held in s.ResultRoomIdx. The constructor builds the controls and sets the starting
 * selections before ConnectHandlers runs, so those first setChecked calls reach none of this
 * class's slots. A room or row-count change reloads every table. A unit change on any flux tab is
 * copied to all four unit groups and reloads only the flux tables, with a flag stopping the copied
 * selections from reloading again.
 */
#include "views/frmResultsT.h"

#include "engine/SimState.h"
#include "shell/UiHelpers.h"
#include "views/FlexGrid.h"
#include "views/ResultTables.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>

namespace dwello {

frmResultsT::frmResultsT(SimState& state, QWidget* parent, std::filesystem::path tempFolder)
    : ResultsWindow(state, QStringLiteral("Results - Transport"), QStringLiteral("ResultsT"),
                    parent, std::move(tempFolder))
{
    SetHourglass();
    BuildControls();

    // The selections a fresh window starts with.
    FillRoomBox();
    optNumber[0]->setChecked(true);
    for (auto* units : {&optAdvectUnits, &optReactUnits, &optIntermediaUnits, &optEmisUnits})
        (*units)[0]->setChecked(true);
    SetRowSettings();
    ConnectHandlers();

    LoadDValues();
    LoadFlux();
    LoadEquivFlow();
    SSTab1->setCurrentIndex(0);
    // Called directly because setCurrentIndex does not emit currentChanged when tab 0 is already
    // current, and the visibility of frameNumResults must still be set.
    SSTab1_Click(0);

    FinishLoad();
    SetDefaultPointer();
}

void frmResultsT::BuildControls()
{
    // Each unit frame puts its g/h button at index 0 and mol/h at index 1, and LoadOneFlux and
    // optFluxUnits_Click index the arrays by that order.
    const auto unitFrame = [this](std::array<QRadioButton*, 2>& buttons) {
        return OptionFrame(nullptr, {QStringLiteral("g/h"), QStringLiteral("mol/h")},
                           buttons.data());
    };

    grdD = {MakeGrid(), MakeGrid()};
    // The order of pages fixes the tab indexes SSTab1_Click tests: 0 is D Values and 4 is Equiv.
    // Flows.
    AddPage(SSTab1, QStringLiteral("D Values"), {grdD[0]}, {grdD[1]});

    grdAdvFlux = MakeGrid();
    fmFluxUnits = unitFrame(optAdvectUnits);
    AddPage(SSTab1, QStringLiteral("Advection"), {SeriesPlace(grdAdvFlux)}, {fmFluxUnits});

    grdReactLoss = MakeGrid();
    fmReactUnits = unitFrame(optReactUnits);
    AddPage(SSTab1, QStringLiteral("Reaction"), {SeriesPlace(grdReactLoss)}, {fmReactUnits});

    grdInterFlux = MakeGrid();
    Frame6 = unitFrame(optIntermediaUnits);
    AddPage(SSTab1, QStringLiteral("Intermedia"), {SeriesPlace(grdInterFlux)}, {Frame6});

    grdEquivFlow = MakeGrid();
    AddPage(SSTab1, QStringLiteral("Equiv. Flows"), {grdEquivFlow});

    grdEmisFlux = MakeGrid();
    Frame1 = unitFrame(optEmisUnits);
    AddPage(SSTab1, QStringLiteral("Emissions"), {SeriesPlace(grdEmisFlux)}, {Frame1});
}

void frmResultsT::ConnectHandlers()
{
    connect(comboRoom, &QComboBox::activated, this, &frmResultsT::comboRoom_Click);
    connect(SSTab1, &QTabWidget::currentChanged, this, &frmResultsT::SSTab1_Click);
    OnSelect(optNumber, [this](int i) { optNumber_Click(i); });
    for (auto* units : {&optAdvectUnits, &optReactUnits, &optIntermediaUnits, &optEmisUnits})
        OnSelect(*units, [this](int i) { optFluxUnits_Click(i); });
}

void frmResultsT::LoadOneFlux(FlexGrid& grid, SeriesTable table,
                              const std::array<QRadioButton*, 2>& units)
{
    // Moles only when the second button is checked; any other state, including neither checked,
    // gives grams.
    const QuantityUnit unit = units[1]->isChecked() ? QuantityUnit::Mole : QuantityUnit::Gram;
    LoadSeries(grid, Request(table, unit));
}

void frmResultsT::LoadEmisFlux()
{
    LoadOneFlux(*grdEmisFlux, SeriesTable::EmisFlux, optEmisUnits);
}

void frmResultsT::LoadFluxAdvect()
{
    LoadOneFlux(*grdAdvFlux, SeriesTable::FluxAdvect, optAdvectUnits);
}

void frmResultsT::LoadFluxReact()
{
    LoadOneFlux(*grdReactLoss, SeriesTable::FluxReact, optReactUnits);
}

void frmResultsT::LoadFluxIntermedia()
{
    LoadOneFlux(*grdInterFlux, SeriesTable::FluxIntermedia, optIntermediaUnits);
}

void frmResultsT::LoadFlux()
{
    LoadFluxAdvect();
    LoadFluxReact();
    LoadFluxIntermedia();
    LoadEmisFlux();
}

void frmResultsT::LoadDValues()
{
    LoadDValueTables(*grdD[0], *grdD[1], s, s.ResultRoomIdx);
}

void frmResultsT::LoadEquivFlow()
{
    LoadEquivFlowTable(*grdEquivFlow, s, s.ResultRoomIdx);
}

void frmResultsT::comboRoom_Click(int index)
{
    // Index -1 (no item) or one past the box leaves the room and tables unchanged.
    if (index < 0 || index >= comboRoom->count())
        return;
    s.ResultRoomIdx = static_cast<std::uint8_t>(index);
    LoadDValues();
    LoadFlux();
    LoadEquivFlow();
}

void frmResultsT::optNumber_Click(int)
{
    // Applied before the reloads below, so they are rebuilt after the new row setting is in place.
    SetRowSettings();
    // The room box holds only the rooms of the house.
    s.ResultRoomIdx = static_cast<std::uint8_t>(std::max(comboRoom->currentIndex(), 0));
    LoadDValues();
    LoadFlux();
    LoadEquivFlow();
}

void frmResultsT::optFluxUnits_Click(int index)
{
    // Selecting the same unit in the other groups raises their handlers too;
    // the tables are rebuilt once, by the outermost call.
    if (syncingUnits_)
        return;
    syncingUnits_ = true;
    for (auto* units : {&optAdvectUnits, &optReactUnits, &optIntermediaUnits, &optEmisUnits})
        (*units)[static_cast<std::size_t>(index)]->setChecked(true);
    syncingUnits_ = false;
    LoadFlux();
}

void frmResultsT::SSTab1_Click(int tab)
{
    // Only the two pages built without SeriesPlace, D Values (0) and Equiv. Flows (4), hide the
    // frame; the four flux tabs show it.
    frameNumResults->setVisible(tab != 0 && tab != 4);
}

}  // namespace dwello
