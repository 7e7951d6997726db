/*
 * Builds the conditions dialog: two name frames, then tabs for initial concentrations, simulation
 * times, per-room emissions and bathroom water use. Each grid is filled from the shared state by
 * the parameter-table functions. Room option buttons are shown only for rooms the house has, and
 * selecting one reloads the emission rows for that room.
 */
#include "views/frmConditions.h"

#include "engine/SimState.h"
#include "shell/UiHelpers.h"
#include "views/FlexGrid.h"
#include "views/ParameterTables.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dwello {

frmConditions::frmConditions(SimState& state, QWidget* parent)
    : ViewWindow(state, QStringLiteral("Conditions"), QStringLiteral("Conditions"), 8925, 6465,
                 parent)
{
    SetHourglass();
    lblChemName = NameFrame(fmChemName, QString::fromStdString(s.SimChemName), 3900);
    lblHouseName = NameFrame(fmEnvName, QString::fromStdString(s.SimHouseName), 3900);
    SSTab1 = MakeTabs();

    grdInitialConc = MakeGrid();
    AddPage(SSTab1, QStringLiteral("Initial Concentrations"), {grdInitialConc});
    grdSimTimes = MakeGrid();
    AddPage(SSTab1, QStringLiteral("Simulation Times"), {grdSimTimes});
    grdEmissions = MakeGrid();
    fmRooms = OptionFrame(nullptr, {QStringLiteral("Room 1"), QStringLiteral("Room 2"),
                                    QStringLiteral("Room 3"), QStringLiteral("Room 4")},
                          optRoom.data());
    AddPage(SSTab1, QStringLiteral("Emissions"), {grdEmissions}, {fmRooms});
    bathPlace_ = new QWidget;
    grdBathroom = MakeGrid(bathPlace_);
    (new QVBoxLayout(bathPlace_))->addWidget(grdBathroom);
    AddPage(SSTab1, QStringLiteral("Bathroom"), {bathPlace_});

    // A house without a bathroom gets a note in the same grid instead of the water-use table, and
    // each loader sets the margins of the bathroom page to match.
    if (s.HasBathroom)
        LoadBathroom();
    else
        LoadNoBath();
    LoadInitialConc();
    LoadSimTime();
    LoadEmissions();
    // With RoomCount 2, for example, Room 3 and Room 4 are hidden and only rooms 1 and 2 can be
    // chosen.
    for (int r = 0; r < RoomSlots; ++r)
        optRoom[static_cast<std::size_t>(r)]->setVisible(r < s.RoomCount);
    // The handler is connected before Room 1 is checked, so that checking it calls
    // optRoom_Click(0) and loads room 1's emission rows on top of the table LoadEmissions built.
    OnSelect(optRoom, [this](int room) { optRoom_Click(room); });
    optRoom[0]->setChecked(true);
    SSTab1->setCurrentIndex(0);
    FinishLoad();
    SetDefaultPointer();
}

void frmConditions::LoadInitialConc()
{
    dwello::LoadInitialConc(*grdInitialConc, s);
}

void frmConditions::LoadSimTime()
{
    dwello::LoadSimTime(*grdSimTimes, s);
}

void frmConditions::LoadEmissions()
{
    dwello::LoadEmissions(*grdEmissions, s);
}

void frmConditions::LoadBathroom()
{
    // Margins are reset to zero because the page may also hold the offset the note uses.
    bathPlace_->layout()->setContentsMargins(0, 0, 0, 0);
    dwello::LoadBathroom(*grdBathroom, s);
}

void frmConditions::LoadNoBath()
{
    // The note stands further right and down than the water-use table.
    bathPlace_->layout()->setContentsMargins(TwipsToPixels(600), TwipsToPixels(600), 0, 0);
    dwello::LoadNoBath(*grdBathroom);
}

// `room` is the 0-based button index from OnSelect, so Room 1 passes 0.
void frmConditions::optRoom_Click(int room)
{
    LoadEmissionRows(*grdEmissions, s, room);
}

}  // namespace dwello
