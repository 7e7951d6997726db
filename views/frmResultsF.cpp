/*
 * Shows the results of a run on six tabs: mass balance, Z values with VZ products, and four
 * time-series tables with option frames for unit or amount part. The constructor builds the pages,
 * checks the default options and only then connects the handlers, so the defaults trigger no
 * reload before each table is loaded once. Afterwards each handler reloads only the tables its
 * choice affects. The room box reloads all six, the row-count option the four series, and each
 * unit or part frame its own series. The chosen room is kept in the shared state as ResultRoomIdx.
 */
#include "views/frmResultsF.h"

#include "engine/SimState.h"
#include "shell/UiHelpers.h"
#include "views/FlexGrid.h"
#include "views/ResultTables.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dwello {

namespace {

// Each two-button unit frame lists grams first and moles second; anything but the second button
// checked, including neither, gives Gram.
QuantityUnit UnitOf(const std::array<QRadioButton*, 2>& options)
{
    return options[1]->isChecked() ? QuantityUnit::Mole : QuantityUnit::Gram;
}

}  // namespace

frmResultsF::frmResultsF(SimState& state, QWidget* parent, std::filesystem::path tempFolder)
    : ResultsWindow(state, QStringLiteral("Results - Fate"), QStringLiteral("ResultsF"), parent,
                    std::move(tempFolder))
{
    SetHourglass();
    BuildControls();

    // The selections a fresh window starts with.
    FillRoomBox();
    // These checks happen before ConnectHandlers, so they start no reloads; the Load calls below
    // read the checked buttons directly.
    optNumber[0]->setChecked(true);
    optConcUnits[0]->setChecked(true);
    optAmtUnits[0]->setChecked(true);
    optAmt[0]->setChecked(true);
    optMassByAreaUnits[0]->setChecked(true);
    // Pure and sorbed amounts exist only for a chemical with a vapour pressure.
    frameAmtUnits->setVisible(s.ChemKawOpt == KawOption::SolubilityVapourPressure);
    CheckResultsDisplay();
    ConnectHandlers();

    LoadMassBal();
    LoadZvalues();
    LoadFugacity();
    LoadConc();
    LoadAmt();
    LoadMassByArea();
    SSTab1->setCurrentIndex(0);
    // A fresh tab widget already has index 0 current, so setCurrentIndex(0) emits no
    // currentChanged, and the tab handler is called by hand to set frameNumResults for the first
    // tab.
    SSTab1_Click(0);

    FinishLoad();
    SetDefaultPointer();
}

void frmResultsF::BuildControls()
{
    // The superscript characters come from the state and are appended to the unit captions, as in
    // "g/m" followed by SuperscriptThree.
    const QString sup3 = QString::fromStdString(s.SuperscriptThree);
    const QString sup2 = QString::fromStdString(s.SuperscriptTwo);

    grdMassBal = {MakeGrid(), MakeGrid()};
    // Both mass balance grids share one page, stacked in its left column.
    AddPage(SSTab1, QStringLiteral("Mass Balance"), {grdMassBal[0], grdMassBal[1]});

    grdZvalues = {MakeGrid(), MakeGrid()};
    grdVZproducts = MakeGrid();
    AddPage(SSTab1, QStringLiteral("Z-values"), {grdZvalues[0]}, {grdZvalues[1], grdVZproducts});

    grdFugacity = MakeGrid();
    auto* fugUnits = new QGroupBox;
    lblFugUnits = new QLabel(QStringLiteral("Pa"), fugUnits);
    lblFugUnits->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(fugUnits))->addWidget(lblFugUnits);
    // Fugacity has no unit choice; its frame only shows the label "Pa".
    AddPage(SSTab1, QStringLiteral("Fugacity"), {SeriesPlace(grdFugacity)}, {fugUnits});

    grdConc = MakeGrid();
    fmUnits = OptionFrame(nullptr, {QStringLiteral("g/m") + sup3, QStringLiteral("mol/m") + sup3},
                          optConcUnits.data());
    AddPage(SSTab1, QStringLiteral("Concentration"), {SeriesPlace(grdConc)}, {fmUnits});

    grdAmt = MakeGrid();
    frameAmtUnits = OptionFrame(nullptr, {QStringLiteral("Total"), QStringLiteral("Pure"),
                                          QStringLiteral("Sorbed")},
                                optAmt.data());
    fmAmtUnits = OptionFrame(nullptr, {QStringLiteral("g"), QStringLiteral("mol")},
                             optAmtUnits.data());
    AddPage(SSTab1, QStringLiteral("Amount"), {SeriesPlace(grdAmt)}, {frameAmtUnits, fmAmtUnits});

    grdMassByArea = MakeGrid();
    Frame3 = OptionFrame(nullptr, {QStringLiteral("g/m") + sup2, QStringLiteral("mol/m") + sup2},
                         optMassByAreaUnits.data());
    AddPage(SSTab1, QStringLiteral("Mass by Area"), {SeriesPlace(grdMassByArea)}, {Frame3});
}

void frmResultsF::ConnectHandlers()
{
    // activated fires only on a user's choice, even when the same room is chosen again, and never
    // when code changes the selection, so FillRoomBox starts no reload.
    connect(comboRoom, &QComboBox::activated, this, &frmResultsF::comboRoom_Click);
    connect(SSTab1, &QTabWidget::currentChanged, this, &frmResultsF::SSTab1_Click);
    OnSelect(optNumber, [this](int i) { optNumber_Click(i); });
    OnSelect(optConcUnits, [this](int i) { optConcUnits_Click(i); });
    OnSelect(optAmtUnits, [this](int i) { optAmtUnits_Click(i); });
    OnSelect(optAmt, [this](int i) { optAmt_Click(i); });
    OnSelect(optMassByAreaUnits, [this](int i) { optMassByAreaUnits_Click(i); });
}

QuantityUnit frmResultsF::ConcUnit() const
{
    return UnitOf(optConcUnits);
}

QuantityUnit frmResultsF::AmtUnit() const
{
    return UnitOf(optAmtUnits);
}

QuantityUnit frmResultsF::MassByAreaUnit() const
{
    return UnitOf(optMassByAreaUnits);
}

// Total is returned when the first button or no button is checked.
AmountPart frmResultsF::AmtPart() const
{
    if (optAmt[1]->isChecked())
        return AmountPart::Pure;
    if (optAmt[2]->isChecked())
        return AmountPart::Sorbed;
    return AmountPart::Total;
}

// Every series load calls this first, so the row settings always follow the current optNumber
// choice.
void frmResultsF::CheckResultsDisplay()
{
    SetRowSettings();
}

void frmResultsF::LoadFugacity()
{
    CheckResultsDisplay();
    // Fugacity has no unit option, so the request always carries Gram.
    LoadSeries(*grdFugacity, Request(SeriesTable::Fugacity, QuantityUnit::Gram));
}

void frmResultsF::LoadConc()
{
    CheckResultsDisplay();
    LoadSeries(*grdConc, Request(SeriesTable::Concentration, ConcUnit()));
}

void frmResultsF::LoadAmt()
{
    CheckResultsDisplay();
    LoadSeries(*grdAmt, Request(SeriesTable::Amount, AmtUnit(), AmtPart()));
}

void frmResultsF::LoadMassByArea()
{
    CheckResultsDisplay();
    LoadSeries(*grdMassByArea, Request(SeriesTable::MassByArea, MassByAreaUnit()));
}

void frmResultsF::LoadMassBal()
{
    LoadMassBalTables(*grdMassBal[0], *grdMassBal[1], s);
}

void frmResultsF::LoadZvalues()
{
    LoadZvalueTables(*grdZvalues[0], *grdZvalues[1], *grdVZproducts, s);
}

void frmResultsF::comboRoom_Click(int index)
{
    // An index outside the box's items is ignored, before it could be narrowed to uint8_t and
    // stored.
    if (index < 0 || index >= comboRoom->count())
        return;
    // The new room goes into the shared state first, and all six tables are then reloaded.
    s.ResultRoomIdx = static_cast<std::uint8_t>(index);
    LoadMassBal();
    LoadZvalues();
    LoadFugacity();
    LoadConc();
    LoadAmt();
    LoadMassByArea();
}

// The index is not used: the row settings are reread from optNumber and the four series reloaded,
// while the mass balance and Z-value tables stay as they are.
void frmResultsF::optNumber_Click(int)
{
    CheckResultsDisplay();
    LoadFugacity();
    LoadConc();
    LoadAmt();
    LoadMassByArea();
}

void frmResultsF::optConcUnits_Click(int)
{
    LoadConc();
}

void frmResultsF::optAmtUnits_Click(int)
{
    LoadAmt();
}

void frmResultsF::optAmt_Click(int)
{
    // Unit and part are read together in LoadAmt, so both amount frames lead to the same reload.
    LoadAmt();
}

void frmResultsF::optMassByAreaUnits_Click(int)
{
    LoadMassByArea();
}

void frmResultsF::SSTab1_Click(int tab)
{
    // Tabs are indexed Mass Balance 0, Z-values 1, Fugacity 2 onward, so the row-count frame shows
    // only on the four time-series tabs.
    frameNumResults->setVisible(tab >= 2);
}

}  // namespace dwello
