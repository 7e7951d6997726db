/*
 * Builds the fate and transport result windows from RunState and the series files that
 * WriteRunFiles puts in a TempFolder, then checks what their grids read. Every file value encodes
 * its record and field, so each expected cell is written as Shown(record, field, base). That names
 * the record, the column and the file the cell must come from: Base for the G files, MoleBase for
 * the M files. Building a window resets the state to the first room and to five rows 20 records
 * apart. Picking a room, a row count, a unit or an amount kind rebuilds the tables from the files.
 * The fixtures' ScriptedMessages collects the message boxes raised for missing files.
 */
#include "views/frmResultsF.h"
#include "views/frmResultsT.h"

#include "shell/Format.h"
#include "shell/MessageBox.h"
#include "views/FlexGrid.h"

#include "ViewFixtures.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace dwello {
namespace {

using namespace testing;

// The text a cell shows for a file value, namely FormatForDisplay of its digits; Shown(99, 1)
// gives "19901".
QString Shown(int line, int field, int base = Base)
{
    return FormatForDisplay(QString::fromStdString(ValueText(line, field, base)));
}

QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Picks a room in the room box as a user does.
void PickRoom(QComboBox* box, int index)
{
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so
    // emitting it here runs the window's room handler.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

class ResultsFate : public ::testing::Test {
protected:
    TempFolder dir;
    ScriptedMessages messages;  // the tables without files say so
};

TEST_F(ResultsFate, LoadsOnRoomOneWithFiveRowsAndTheFirstUnits)
{
    for (int rooms : {1, 3}) {
        // Both room counts write into the same folder, and the three-room files replace the
        // one-room ones.
        WriteRunFiles(dir, rooms);
        SimState s = RunState(rooms);
        s.ResultRoomIdx = 2;  // left over from an earlier window
        // Also left over from an earlier window; building the window sets it back to five.
        s.ResultRowCount = 100;
        frmResultsF w(s, nullptr, dir.Path());

        EXPECT_EQ(w.lblTitle->text(), "Results - Fate");
        EXPECT_EQ(w.lblChemName->text(), "Test chemical");
        EXPECT_EQ(w.lblHouseName->text(), "Test house");
        const QStringList rooms1{"1"}, rooms3{"1", "2", "3"};
        EXPECT_EQ(Items(w.comboRoom), rooms == 1 ? rooms1 : rooms3);
        EXPECT_FALSE(w.comboRoom->isEditable());
        EXPECT_EQ(w.comboRoom->currentText(), "1");
        EXPECT_EQ(s.ResultRoomIdx, 0);
        // Five rows, 20 records apart, since PrintCount 100 / 5 = 20.
        EXPECT_EQ(s.ResultRowCount, 5);
        EXPECT_EQ(s.ResultRowStep, 20);
        EXPECT_TRUE(w.optNumber[0]->isChecked());
        EXPECT_TRUE(w.optConcUnits[0]->isChecked());
        EXPECT_TRUE(w.optAmtUnits[0]->isChecked());
        EXPECT_TRUE(w.optAmt[0]->isChecked());
        EXPECT_TRUE(w.optMassByAreaUnits[0]->isChecked());
        EXPECT_EQ(w.SSTab1->currentIndex(), 0);
        EXPECT_TRUE(w.frameNumResults->isHidden());
        const QStringList tabs{"Mass Balance", "Z-values",     "Fugacity",
                               "Concentration", "Amount",      "Mass by Area"};
        ASSERT_EQ(w.SSTab1->count(), 6);
        for (int t = 0; t < 6; ++t)
            EXPECT_EQ(w.SSTab1->tabText(t), tabs[t]);
        EXPECT_EQ(w.optConcUnits[0]->text(), QString("g/m\u00B3"));
        EXPECT_EQ(w.optMassByAreaUnits[1]->text(), QString("mol/m\u00B2"));

        // Every time-series table: room 1, five rows, the G file.
        EXPECT_EQ(w.grdFugacity->rowCount(), 7);
        EXPECT_EQ(w.grdFugacity->Text(6, 1), Shown(99, 1));
        // Column 6 of room 1 reads the file's last field. With 4 fields per room plus 2 after
        // them, that is field 6 for one room and 14 for three.
        EXPECT_EQ(w.grdConc->Text(2, 6), Shown(0, 4 * rooms + 2));
        // This grid has one heading row; room 1's column 1 reads field 3 of the amount file.
        EXPECT_EQ(w.grdAmt->Text(5, 1), Shown(99, 3));
        EXPECT_EQ(w.grdMassByArea->Text(1, 3), Shown(0, 3));
    }
}

TEST_F(ResultsFate, KindFrameOnlyForAChemicalWithVapourPressure)
{
    // Kaw option numbers 1 to 3; the amount files hold dashes unless the option is
    // SolubilityVapourPressure.
    for (int kaw : {1, 2, 3}) {
        WriteRunFiles(dir, 1, 100, kaw);
        SimState s = RunState(1, kaw);
        frmResultsF w(s, nullptr, dir.Path());
        EXPECT_EQ(w.frameAmtUnits->isHidden(), kaw != KawOption::SolubilityVapourPressure);
        EXPECT_TRUE(w.optAmt[0]->isChecked());
    }
}

TEST_F(ResultsFate, TabsShowTheRowChoiceOnlyWithTimeSeries)
{
    WriteRunFiles(dir, 1);
    SimState s = RunState(1);
    frmResultsF w(s, nullptr, dir.Path());
    // Starts on a time-series tab, where the frame must show, and ends on tab 0, where it must
    // hide again after having been shown.
    for (int t : {2, 3, 4, 5, 1, 0}) {
        w.SSTab1->setCurrentIndex(t);
        EXPECT_EQ(w.frameNumResults->isHidden(), t < 2) << "tab " << t;
    }
}

TEST_F(ResultsFate, RoomRowsUnitsAndKindRebuildTheirTables)
{
    WriteRunFiles(dir, 3);
    SimState s = RunState(3);
    frmResultsF w(s, nullptr, dir.Path());

    // Room 2 starts at field 5 in the fugacity file (four fields per room), at field 15 in the
    // amounts (12 plus the 3 that room 1 reads) and at field 4 in mass by area.
    PickRoom(w.comboRoom, 1);
    EXPECT_EQ(s.ResultRoomIdx, 1);
    EXPECT_EQ(w.grdFugacity->Text(0, 1), "Room 2");
    EXPECT_EQ(w.grdFugacity->Text(2, 1), Shown(0, 5));
    EXPECT_EQ(w.grdFugacity->Text(2, 6), "-");
    EXPECT_EQ(w.grdAmt->Text(1, 1), Shown(0, 15));
    EXPECT_EQ(w.grdMassByArea->Text(1, 1), Shown(0, 4));

    // Twenty rows, 100 / 20 = 5 records apart. The fugacity and concentration grids have two
    // heading rows; the amount and mass-by-area grids have one.
    w.optNumber[2]->setChecked(true);
    EXPECT_EQ(s.ResultRowCount, 20);
    EXPECT_EQ(s.ResultRowStep, 5);
    EXPECT_EQ(w.grdFugacity->rowCount(), 22);
    EXPECT_EQ(w.grdConc->rowCount(), 22);
    EXPECT_EQ(w.grdAmt->rowCount(), 21);
    EXPECT_EQ(w.grdMassByArea->rowCount(), 21);
    EXPECT_TRUE(w.grdAmt->HasScrollBar());
    // The second value row is record 5, whose time field reads 5.
    EXPECT_EQ(w.grdAmt->Text(2, 0), Shown(5, 0));

    // Moles switch only the concentration table to the M file, because each table on this window
    // keeps its own unit.
    w.optConcUnits[1]->setChecked(true);
    EXPECT_EQ(w.grdConc->Text(2, 1), Shown(0, 5, MoleBase));
    EXPECT_EQ(w.grdAmt->Text(1, 1), Shown(0, 15));  // its own unit stays g

    w.optAmtUnits[1]->setChecked(true);
    // Sorbed amounts in moles: room 2's column 1 reads field 13 and column 4 reads field 22, three
    // fields per column.
    w.optAmt[2]->setChecked(true);  // sorbed
    EXPECT_EQ(w.grdAmt->Text(1, 1), Shown(0, 13, MoleBase));
    EXPECT_EQ(w.grdAmt->Text(1, 4), Shown(0, 22, MoleBase));

    w.optMassByAreaUnits[1]->setChecked(true);
    EXPECT_EQ(w.grdMassByArea->Text(1, 1), Shown(0, 4, MoleBase));
}

TEST_F(ResultsFate, RowsSpreadOverTheRecordsTheRunWroteWhateverStepIsKept)
{
    // PrintCount 100, as a 24 h run at 0.1 h has, but 80 records written.
    WriteRunFiles(dir, 1, 80);
    SimState s = RunState(1);
    SetRecordedLines(s, 80);
    frmResultsF w(s, nullptr, dir.Path());
    w.optNumber[3]->setChecked(true);  // "50"
    EXPECT_EQ(s.ResultRowCount, 50);
    EXPECT_EQ(s.ResultRowStep, 2);  // the shared value: PrintCount / 50
    ASSERT_EQ(w.grdFugacity->rowCount(), 52);
    // Records one or two apart up to the last: not every second one, which
    // the kept step would give and which runs past the 80th record.
    const std::pair<int, int> rowRecord[] = {{0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 6}, {5, 8},
                                             {46, 73}, {47, 75}, {48, 76}, {49, 79}};
    // Every pair but the last fits row × 80 / 50 rounded down (row 46: 73.6 becomes 73); row 49
    // lands on 79, the last record.
    for (const auto& [row, record] : rowRecord) {
        EXPECT_EQ(w.grdFugacity->Text(2 + row, 0), Shown(record, 0)) << "row " << row;
        EXPECT_EQ(w.grdAmt->Text(1 + row, 1), Shown(record, 3)) << "row " << row;
    }
}

// No files are written here: the grids checked come from the state, and the fixture's
// ScriptedMessages takes the missing-file messages.
TEST_F(ResultsFate, MassBalanceForOneAndThreeRooms)
{
    for (int rooms : {1, 3}) {
        SimState s = RunState(rooms);
        for (int r = 0; r < rooms; ++r) {
            s.RoomInitialMass[r] = 1 + r;
            s.RoomMassEmitted[r] = 10 + r;
            s.RoomMassAdvectedIn[r] = 0.005;
            s.RoomMassInSystem[r] = 200 + r;
            s.RoomMassDegraded[r] = 0;
            s.RoomMassAdvectedOut[r] = 3000 + r;
        }
        s.HouseInitialMass = 111;
        s.HouseMassAdvectedOut = 222;
        // 12.25 shows as "12.3" below, rounded to three significant figures.
        s.TotalInputs = 12.5;
        s.TotalOutputs = 12.25;
        frmResultsF w(s, nullptr, dir.Path());
        const FlexGrid& overall = *w.grdMassBal[0];
        EXPECT_EQ(overall.Text(0, 0), "Overall Mass Balance");
        EXPECT_EQ(overall.Text(1, 0), "   Total Inputs");
        EXPECT_EQ(overall.Text(1, 1), "12.5");
        EXPECT_EQ(overall.Text(2, 1), "12.3");
        EXPECT_EQ(overall.Text(2, 2), "g");

        const FlexGrid& g = *w.grdMassBal[1];
        EXPECT_EQ(g.rowCount(), 10);
        EXPECT_EQ(g.columnCount(), 6);
        EXPECT_EQ(g.Text(1, 0), "Inputs (g)");
        EXPECT_EQ(g.Text(4, 0), "   Mass Advected");
        EXPECT_EQ(g.Text(9, 0), "   Mass Advected");
        // Room r + 1 is in column r + 1: its advected-in mass 0.005 shows as "5.00E-03" and its
        // degraded mass 0 as "0".
        for (int r = 0; r < rooms; ++r) {
            EXPECT_EQ(g.Text(0, r + 1), QString("Room %1").arg(r + 1));
            EXPECT_EQ(g.Text(2, r + 1), FormatForDisplay(1.0 + r));
            EXPECT_EQ(g.Text(4, r + 1), "5.00E-03");
            EXPECT_EQ(g.Text(8, r + 1), "0");
            EXPECT_EQ(g.Text(9, r + 1), FormatForDisplay(3000.0 + r));
        }
        // House totals come from the house fields, not from the rooms: 111 is neither 1 nor 1 + 2
        // + 3.
        EXPECT_EQ(g.Text(0, rooms + 1), "House Totals");
        EXPECT_EQ(g.Text(2, rooms + 1), "111");
        EXPECT_EQ(g.Text(9, rooms + 1), "222");
        // Columns after the totals stay blank for either room count.
        for (int c = rooms + 2; c < 6; ++c)
            for (int row = 0; row < 10; ++row)
                EXPECT_EQ(g.Text(row, c), "");
        EXPECT_EQ(g.ColWidthTwips(rooms + 1), 1100);
        EXPECT_EQ(g.ColAlignment(rooms + 1), FlexGrid::Align::Right);
    }
}

TEST_F(ResultsFate, ZValuesForOneAndThreeRoomsAndThePureChemical)
{
    for (int rooms : {1, 3}) {
        for (int kaw : {1, 2, 3}) {
            SimState s = RunState(rooms, kaw);
            s.PhaseZ[Compartment::Air][Phase::Gas] = 4.03e-4;
            s.WaterZ = 0.025;
            s.PureZ = 650;
            for (int r = 0; r < rooms; ++r) {
                s.BulkZ[Compartment::Aerosol][r] = 8 + r;
                s.BulkZ[Compartment::Wallboard][r] = 15 + r;
                s.CompVZ[Compartment::Air][r] = 0.5 + r;
                s.RoomVZ[r] = 100 + r;
            }
            frmResultsF w(s, nullptr, dir.Path());
            const FlexGrid& ref = *w.grdZvalues[0];
            EXPECT_EQ(ref.Text(0, 0), QString("Z Values (mol/m\u00B3.Pa)"));
            EXPECT_EQ(ref.Text(1, 1), "4.03E-04");
            EXPECT_EQ(ref.Text(3, 1), "0.0250");
            EXPECT_EQ(ref.Text(5, 0), "Pure chemical");
            // The pure chemical's Z value shows only for SolubilityVapourPressure, and "-"
            // otherwise.
            EXPECT_EQ(ref.Text(5, 1), kaw == KawOption::SolubilityVapourPressure ? "650" : "-");

            const FlexGrid& bulk = *w.grdZvalues[1];
            const FlexGrid& vz = *w.grdVZproducts;
            EXPECT_EQ(bulk.columnCount(), 4);
            EXPECT_EQ(vz.Text(0, 0), "VZ Products (mol/Pa)");
            EXPECT_EQ(vz.Text(7, 0), "Total");
            // Room c shows BulkZ 8 + (c - 1), that is 7 + c, for aerosol on row 3, and 14 + c for
            // wallboard on row 6. The VZ grid shows c - 0.5 for air and 99 + c in its total row.
            for (int c = 1; c <= 3; ++c) {
                const bool present = c <= rooms;
                EXPECT_EQ(bulk.Text(1, c), present ? QString("Room %1").arg(c) : "");
                EXPECT_EQ(bulk.Text(3, c), present ? FormatForDisplay(7.0 + c) : "");
                EXPECT_EQ(bulk.Text(6, c), present ? FormatForDisplay(14.0 + c) : "");
                EXPECT_EQ(vz.Text(2, c), present ? FormatForDisplay(c - 0.5) : "");
                EXPECT_EQ(vz.Text(7, c), present ? FormatForDisplay(99.0 + c) : "");
            }
        }
    }
}

TEST_F(ResultsFate, OkHidesTheWindowAndHandsTheFocusOn)
{
    WriteRunFiles(dir, 1);
    SimState s = RunState(1);
    frmResultsF w(s, nullptr, dir.Path());
    w.show();
    QSignalSpy ok(&w, &ViewWindow::okClicked);
    bool hiddenWhenSignalled = false;
    // Connected after the spy, this records whether the window was already hidden when okClicked
    // fired.
    QObject::connect(&w, &ViewWindow::okClicked, [&] { hiddenWhenSignalled = w.isHidden(); });
    w.cmdOK->click();
    EXPECT_EQ(ok.count(), 1);
    EXPECT_TRUE(hiddenWhenSignalled);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(w.cmdOK->isDefault());
}

class ResultsTransport : public ::testing::Test {
protected:
    TempFolder dir;
    ScriptedMessages messages;
};

TEST_F(ResultsTransport, LoadsOnRoomOneWithFiveRowsInGramsPerHour)
{
    WriteRunFiles(dir, 3);
    SimState s = RunState(3);
    // Left over from an earlier window; building the window resets it to 0.
    s.ResultRoomIdx = 2;
    frmResultsT w(s, nullptr, dir.Path());
    EXPECT_EQ(w.lblTitle->text(), "Results - Transport");
    EXPECT_EQ(Items(w.comboRoom), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(s.ResultRoomIdx, 0);
    EXPECT_EQ(s.ResultRowCount, 5);
    EXPECT_EQ(s.ResultRowStep, 20);
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    EXPECT_TRUE(w.frameNumResults->isHidden());
    for (auto* units : {&w.optAdvectUnits, &w.optReactUnits, &w.optIntermediaUnits, &w.optEmisUnits})
        EXPECT_TRUE((*units)[0]->isChecked());
    const QStringList tabs{"D Values", "Advection",     "Reaction",
                           "Intermedia", "Equiv. Flows", "Emissions"};
    for (int t = 0; t < 6; ++t)
        EXPECT_EQ(w.SSTab1->tabText(t), tabs[t]);
    // One heading row, so row 5 is the fifth value row, record 99; column 4 reads field 4 of the
    // advection file.
    EXPECT_EQ(w.grdAdvFlux->Text(5, 4), Shown(99, 4));
    EXPECT_EQ(w.grdInterFlux->Text(1, 6), Shown(0, 6));
    EXPECT_EQ(w.grdEmisFlux->rowCount(), 6);

    for (int t : {1, 2, 3, 4, 5, 0}) {
        w.SSTab1->setCurrentIndex(t);
        // The D values (tab 0) and the equivalent flows (tab 4) do not change with the row count,
        // so both hide the row choice.
        EXPECT_EQ(w.frameNumResults->isHidden(), t == 0 || t == 4) << "tab " << t;
    }
}

TEST_F(ResultsTransport, OneUnitChoiceServesAllFourFluxTables)
{
    WriteRunFiles(dir, 2);
    SimState s = RunState(2);
    frmResultsT w(s, nullptr, dir.Path());
    // Clicking the moles option in one group checks it in all four groups, and every flux table
    // then reads its M file.
    w.optReactUnits[1]->click();
    for (auto* units : {&w.optAdvectUnits, &w.optReactUnits, &w.optIntermediaUnits, &w.optEmisUnits}) {
        EXPECT_FALSE((*units)[0]->isChecked());
        EXPECT_TRUE((*units)[1]->isChecked());
    }
    for (FlexGrid* g : {w.grdAdvFlux, w.grdReactLoss, w.grdInterFlux, w.grdEmisFlux})
        EXPECT_EQ(g->Text(1, 1), Shown(0, 1, MoleBase));
    // The grams option of a different group turns all four back.
    w.optEmisUnits[0]->click();
    for (FlexGrid* g : {w.grdAdvFlux, w.grdReactLoss, w.grdInterFlux, w.grdEmisFlux})
        EXPECT_EQ(g->Text(1, 1), Shown(0, 1));
}

TEST_F(ResultsTransport, RoomAndRowsRebuildEveryTableForTheChosenRoom)
{
    WriteRunFiles(dir, 3);
    SimState s = RunState(3);
    // D values carry the room: room r + 1 gets 1 + r, 10 + r, 20 + r and 30 + r.
    for (int r = 0; r < 3; ++r) {
        s.DProcess[Compartment::Air][Compartment::Outdoor][r] = 1 + r;
        s.DReact[Compartment::Wallboard][r] = 10 + r;
        s.EquivFlow[Compartment::HardSurfaces][Compartment::Air][r] = 20 + r;
        s.DIntermedia[Compartment::Air][Compartment::SoftSurfaces][r] = 30 + r;
    }
    frmResultsT w(s, nullptr, dir.Path());
    EXPECT_EQ(w.grdD[0]->Text(2, 1), "1.00");
    EXPECT_EQ(w.grdD[1]->Text(5, 1), "10.0");

    // For room 2, advection (four fields per room) starts at field 5 and intermedia (six per room)
    // at field 7.
    PickRoom(w.comboRoom, 1);
    EXPECT_EQ(s.ResultRoomIdx, 1);
    // The D values follow the room chosen.
    EXPECT_EQ(w.grdD[0]->Text(2, 1), "2.00");
    EXPECT_EQ(w.grdD[0]->Text(7, 1), "31.0");
    EXPECT_EQ(w.grdD[1]->Text(5, 1), "11.0");
    EXPECT_EQ(w.grdEquivFlow->Text(5, 3), "21.0");
    EXPECT_EQ(w.grdAdvFlux->Text(1, 1), Shown(0, 5));
    EXPECT_EQ(w.grdInterFlux->Text(1, 1), Shown(0, 7));

    w.optNumber[3]->setChecked(true);
    EXPECT_EQ(s.ResultRowCount, 50);
    EXPECT_EQ(s.ResultRowStep, 2);
    EXPECT_EQ(s.ResultRoomIdx, 1);
    for (FlexGrid* g : {w.grdAdvFlux, w.grdReactLoss, w.grdInterFlux, w.grdEmisFlux}) {
        // One heading row plus 50 value rows; the last reads record 99, the final one of 100.
        EXPECT_EQ(g->rowCount(), 51);
        EXPECT_EQ(g->Text(50, 0), Shown(99, 0));
    }
    // The equivalent flows are unchanged by the row count.
    EXPECT_EQ(w.grdEquivFlow->Text(5, 3), "21.0");
}

TEST_F(ResultsTransport, OkHidesTheWindowAndHandsTheFocusOn)
{
    WriteRunFiles(dir, 1);
    SimState s = RunState(1);
    frmResultsT w(s, nullptr, dir.Path());
    QSignalSpy ok(&w, &ViewWindow::okClicked);
    w.cmdOK->click();
    EXPECT_EQ(ok.count(), 1);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

// The window keeps its size and its place whatever number of rows is chosen,
// and every time-series grid, scroll bar included, lies whole inside its page
// beside its unit frame.
void ExpectFixedWhileRowsChange(ResultsWindow& w, QTabWidget* tabs,
                                const std::vector<std::pair<int, FlexGrid*>>& grids)
{
    w.show();
    const QRect at = w.geometry();
    // Equal minimum and maximum sizes fix the window's size.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    for (const auto& [tab, grid] : grids) {
        tabs->setCurrentIndex(tab);
        for (QRadioButton* option : w.optNumber) {
            option->click();
            // Runs pending events, such as layout requests, before the geometry is read.
            QApplication::processEvents();
            SCOPED_TRACE(option->text().toStdString() + " rows, tab " + std::to_string(tab));
            EXPECT_EQ(w.geometry(), at);
            QWidget* page = tabs->widget(tab);
            // The grid's rectangle in page coordinates, so it can be compared with the page and
            // its frames.
            const QRect onPage(grid->mapTo(page, QPoint(0, 0)), grid->size());
            EXPECT_TRUE(page->rect().contains(onPage));
            // Checks only the page's direct group boxes, and skips the hidden ones.
            for (QGroupBox* frame : page->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
                if (frame->isVisible()) {
                    EXPECT_FALSE(frame->geometry().intersects(onPage));
                }
            }
        }
    }
}

TEST(ResultsWindows, KeepTheirSizeAndPlaceWhateverRowsAreChosen)
{
    TempFolder dir;
    WriteRunFiles(dir, 3);
    SimState s = RunState(3);
    {
        // The braces close the fate window before the transport window is built on the same state.
        frmResultsF w(s, nullptr, dir.Path());
        ExpectFixedWhileRowsChange(
            w, w.SSTab1,
            {{2, w.grdFugacity}, {3, w.grdConc}, {4, w.grdAmt}, {5, w.grdMassByArea}});
    }
    frmResultsT w(s, nullptr, dir.Path());
    // Tab 4, the equivalent flows, has no time series and is left out.
    ExpectFixedWhileRowsChange(
        w, w.SSTab1,
        {{1, w.grdAdvFlux}, {2, w.grdReactLoss}, {3, w.grdInterFlux}, {5, w.grdEmisFlux}});
}

TEST(ResultsWindows, MissingFilesGiveEmptyTablesAndAreToldOnceEach)
{
    TempFolder dir;
    SimState s = RunState(2);
    ScriptedMessages messages;
    frmResultsF fate(s, nullptr, dir.Path());
    // Only the two heading rows remain, and heading row 1 still reads "Air".
    EXPECT_EQ(fate.grdFugacity->rowCount(), 2);
    EXPECT_EQ(fate.grdFugacity->Text(1, 1), "Air");
    // Another room reads the same four files again: nothing more is told.
    PickRoom(fate.comboRoom, 1);
    QStringList told;
    // Each message must be an OK-only exclamation under the window's title; only its first line is
    // kept.
    for (const AskedMessage& m : messages.Asked()) {
        EXPECT_EQ(m.title, "Results - Fate");
        EXPECT_EQ(m.style, MsgStyle::OkOnly | MsgStyle::Exclamation);
        told << m.prompt.section('\n', 0, 0);
    }
    // One message per file that the fate tables read with their first units, in this order.
    EXPECT_EQ(told, (QStringList{
                        "The temporary result file \"Results-Fugacity-only100.csv\" could not be read.",
                        "The temporary result file \"Results-ConcentrationG.csv\" could not be read.",
                        "The temporary result file \"Results-AmountG.csv\" could not be read.",
                        "The temporary result file \"Results-AmountPerAreaG.csv\" could not be read.",
                    }));
    frmResultsT transport(s, nullptr, dir.Path());
    // Only the heading row remains.
    EXPECT_EQ(transport.grdAdvFlux->rowCount(), 1);
    // Four more messages, raised by the transport window under its own title.
    EXPECT_EQ(messages.Asked().size(), 8u);
    EXPECT_EQ(messages.Asked().back().title, "Results - Transport");
}

}  // namespace
}  // namespace dwello
