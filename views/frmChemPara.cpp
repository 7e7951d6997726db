/*
 * Builds the chemical parameters dialog: a name frame with the simulated chemical's name, then
 * three grids, each on its own tab. The three Load methods forward to the parameter-table
 * functions of the same name, which fill the grids from the shared state. They run after the pages
 * exist and before FinishLoad, so the frozen size already fits the filled tables.
 */
#include "views/frmChemPara.h"

#include "engine/SimState.h"
#include "shell/UiHelpers.h"
#include "views/FlexGrid.h"
#include "views/ParameterTables.h"

#include <QTabWidget>

namespace dwello {

frmChemPara::frmChemPara(SimState& state, QWidget* parent)
    : ViewWindow(state, QStringLiteral("Chemical Parameters"), QStringLiteral("ChemPara"), 8925,
                 6465, parent)
{
    SetHourglass();
    lblChemName = NameFrame(fmChemName, QString::fromStdString(s.SimChemName), 5000);
    SSTab1 = MakeTabs();
    grdChemProp = MakeGrid();
    grdPartCoef = MakeGrid();
    grdHalfLives = MakeGrid();
    AddPage(SSTab1, QStringLiteral("Partitioning Properties"), {grdChemProp});
    AddPage(SSTab1, QStringLiteral("Partition Coefficients"), {grdPartCoef});
    AddPage(SSTab1, QStringLiteral("Half-lives"), {grdHalfLives});

    LoadPartProps();
    LoadHalfLives();
    LoadGrdPartCoef();
    SSTab1->setCurrentIndex(0);
    FinishLoad();
    SetDefaultPointer();
}

void frmChemPara::LoadPartProps()
{
    // The namespace qualifier is needed, because inside the class the unqualified name would find
    // this member and call it again.
    dwello::LoadPartProps(*grdChemProp, s);
}

void frmChemPara::LoadHalfLives()
{
    dwello::LoadHalfLives(*grdHalfLives, s);
}

void frmChemPara::LoadGrdPartCoef()
{
    dwello::LoadGrdPartCoef(*grdPartCoef, s);
}

}  // namespace dwello
