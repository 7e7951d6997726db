/*
 * Builds the chemical, house and conditions parameter windows from SimState values set here, then
 * checks through FlexGrid::Text what their grids show, cell by cell. ChemState, HouseState and
 * ConditionsState each start from RunState and set distinct numbers, so a cell's text tells which
 * field and room it came from. Most of that text is rounded by FormatForDisplay: 128.17 shows as
 * "128" and 0.061 as "0.0610". Room options, OK and Help are clicked on the built window, and the
 * tests then check the grids, the okClicked signal, the dialog result and the focus. The help test
 * installs its own opener and clears it again before its locals go.
 */
#include "views/frmChemPara.h"
#include "views/frmConditions.h"
#include "views/frmHousePara.h"

#include "shell/Format.h"
#include "views/FlexGrid.h"
#include "views/ParameterTables.h"

#include "ViewFixtures.h"
#include "shell/HelpTopics.h"

#include <QTest>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace dwello {
namespace {

using namespace Compartment;
using testing::RunState;

// A chemical whose state also holds the values of an earlier chemical with
// every option filled, as the state does after a few simulations.
SimState ChemState(int partitionOpt, int kawOpt)
{
    // Two rooms, so room-dependent grids show both a filled and an empty room column; the next
    // line replaces the partition option that RunState set.
    SimState s = RunState(2, kawOpt);
    s.ChemPartitionOpt = static_cast<std::uint8_t>(partitionOpt);
    s.ChemMolarMass = 128.17;
    s.ChemMolarVol = 1.48e-4;
    s.ChemDataTemp = 25;
    // Each Kelvin value is the Celsius one plus 273.15, and the window shows both with their
    // entered digits.
    s.ChemDataTemp_K = 298.15;
    s.ChemWatSol = 31;
    s.ChemWatSolMol = 0.242;
    s.ChemVapPress = 10.4;
    s.ChemMeltPt = 80.2;
    s.ChemMeltPt_K = 353.35;
    s.ChemFugRatio = 0.284;
    s.ChemSubcooledVP = 36.6;
    s.ChemHenry = 151;
    s.ChemLogKow = 3.36;
    // Kow is 10 to the power 3.36, about 2291, and it shows only where the partition option takes
    // Log Kow.
    s.ChemKow = 2291;
    s.ChemLogKoa = 4.57;
    s.ChemKoa = 37569;
    s.ChemKaw = 0.061;
    s.ChemKqa = 22278;
    // Slot 0 holds NegligibleHalfLife, which the aerosol row shows as 1.00E+11 h and, after the
    // division by 24 below, as 4.17E+09 d; slot 1 is air, at 17 h.
    s.ChemHL_h = {NegligibleHalfLife, 17.0, 1000.0, 24.0, 5000.0};
    for (int c = 0; c < CompartmentCount; ++c)
        s.ChemHL_d[c] = s.ChemHL_h[c] / 24;
    // Each rate constant is ln 2 over the half-life in hours: 0.693 / 17 = 0.0408 and 0.693 / 1000
    // = 6.93e-4; the aerosol slot is 0 and shows as "0".
    s.ReactRateConst = {0, 0.0408, 6.93e-4, 0.0289, 1.39e-4};
    // Room k reads element k - 1, so the hundreds give the room (room 2: 200, 210, 220) and the
    // tens give the surface.
    s.K_SS_Air = {100, 200, 300, 400};
    s.K_HS_Air = {110, 210, 310, 410};
    s.K_WB_Air = {120, 220, 320, 420};
    return s;
}

// Collects every row of one column, headings included, so a whole label column compares as one
// list.
QStringList Column(const FlexGrid& g, int col)
{
    QStringList texts;
    for (int row = 0; row < g.rowCount(); ++row)
        texts << g.Text(row, col);
    return texts;
}

struct OptionCase {
    int partition, kaw;
    QStringList labels;  // column 0, rows 0 to 8
};

TEST(ChemicalParameters, RowsFollowTheChemicalsOptions)
{
    const QStringList base{"Molar Mass", "Molar Volume", "Data Temperature"};
    const QStringList none{"", "", "", "", "", ""};
    const QStringList all{"Water Solubility",  "Vapour Pressure",          "    Melting Point",
                          "    Fugacity Ratio", "    Sub-cooled Liquid VP", "Henry's Law Constant"};
    const QStringList henry{"Henry's Law Constant", "", "", "", "", ""};
    // Only the Log Kow partition option brings rows after the first three. The Henry constant
    // option adds one row, and solubility with vapour pressure adds all six, with the three
    // derived ones indented. Under Log Koa, every Kaw option leaves those rows blank.
    const OptionCase cases[] = {
        {PartitionOption::LogKoaAndKaw, KawOption::Kaw, base + none},
        {PartitionOption::LogKoaAndKaw, KawOption::HenryConstant, base + none},
        {PartitionOption::LogKoaAndKaw, KawOption::SolubilityVapourPressure, base + none},
        {PartitionOption::LogKowAndKaw, KawOption::Kaw, base + none},
        {PartitionOption::LogKowAndKaw, KawOption::HenryConstant, base + henry},
        {PartitionOption::LogKowAndKaw, KawOption::SolubilityVapourPressure, base + all},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.partition) + "/" + std::to_string(c.kaw));
        SimState s = ChemState(c.partition, c.kaw);
        frmChemPara w(s);
        const FlexGrid& g = *w.grdChemProp;
        // Nine rows and five columns whatever the options, so the nine labels index rows 0 to 8
        // below.
        ASSERT_EQ(g.rowCount(), 9);
        EXPECT_EQ(g.columnCount(), 5);
        EXPECT_EQ(Column(g, 0), c.labels);
        // A row without label is empty throughout.
        for (int row = 0; row < 9; ++row) {
            // Rows that an option leaves out are blank in every value column, although ChemState
            // filled the fields they would show.
            if (c.labels[row].isEmpty()) {
                for (int col = 1; col < 5; ++col)
                    EXPECT_EQ(g.Text(row, col), "") << row << "," << col;
            }
        }
        // With only the Henry constant, its row moves up to row 3, straight under the data
        // temperature.
        if (c.labels[3] == "Henry's Law Constant") {
            EXPECT_EQ(g.Text(3, 1), "151");
        }
        // In the full layout, Henry's constant sits on row 8 with its unit in column 2. The molar
        // solubility sits beside the mass solubility in column 3 of row 3, and the fugacity ratio
        // is on row 6.
        if (c.labels[8] == "Henry's Law Constant") {
            EXPECT_EQ(g.Text(8, 1), "151");
            EXPECT_EQ(g.Text(8, 2), QString(" Pa.m\u00B3/mol"));
            EXPECT_EQ(g.Text(3, 3), "0.242");
            EXPECT_EQ(g.Text(6, 1), "0.284");
        }
    }
}

TEST(ChemicalParameters, TemperaturesShowAsEnteredAndInKelvin)
{
    SimState s = ChemState(PartitionOption::LogKowAndKaw, KawOption::SolubilityVapourPressure);
    frmChemPara w(s);
    const FlexGrid& g = *w.grdChemProp;
    // Temperatures keep their entered digits: 298.15 is not cut to three figures the way 128.17 is
    // below.
    EXPECT_EQ(g.Text(2, 1), "25");
    EXPECT_EQ(g.Text(2, 2), QString(" \u00B0C"));
    EXPECT_EQ(g.Text(2, 3), "298.15");
    EXPECT_EQ(g.Text(2, 4), " K");
    EXPECT_EQ(g.Text(5, 1), "80.2");
    EXPECT_EQ(g.Text(5, 3), "353.35");
    // The other numbers follow the display format.
    EXPECT_EQ(g.Text(0, 1), "128");
    // Column 1 shows the molar volume times a million (1.48e-4 becomes 148), and column 3 shows
    // the stored value in exponent form.
    EXPECT_EQ(g.Text(1, 1), "148");
    EXPECT_EQ(g.Text(1, 3), "1.48E-04");
}

TEST(ChemicalParameters, ValuesTheOptionsNeitherTakeNorDeriveShowADash)
{
    // Log Kow and Kow depend on the partition option, while Log Koa, Koa, Kaw and Kqa show under
    // both partition options.
    for (int partition : {PartitionOption::LogKoaAndKaw, PartitionOption::LogKowAndKaw}) {
        SimState s = ChemState(partition, KawOption::Kaw);
        frmChemPara w(s);
        const FlexGrid& g = *w.grdPartCoef;
        const bool kow = partition == PartitionOption::LogKowAndKaw;
        EXPECT_EQ(g.Text(2, 1), "Log Kow");
        EXPECT_EQ(g.Text(2, 2), kow ? "3.36" : "-");
        EXPECT_EQ(g.Text(3, 2), kow ? "2291" : "-");
        EXPECT_EQ(g.Text(4, 2), "4.57");
        EXPECT_EQ(g.Text(5, 2), "37569");
        EXPECT_EQ(g.Text(6, 2), "0.0610");
        EXPECT_EQ(g.Text(7, 2), "22278");
    }
    // The predicates are checked on a default state in which only the two options are set.
    SimState s;
    s.ChemPartitionOpt = PartitionOption::LogKoaAndKaw;
    s.ChemKawOpt = KawOption::Kaw;
    EXPECT_FALSE(KowKnown(s));
    EXPECT_FALSE(HenryKnown(s));
    EXPECT_FALSE(SolubilityKnown(s));
    // The Henry constant option makes Henry's constant known, but still not the solubility.
    s.ChemKawOpt = KawOption::HenryConstant;
    EXPECT_TRUE(HenryKnown(s));
    EXPECT_FALSE(SolubilityKnown(s));
}

TEST(ChemicalParameters, PartitionCoefficientsPerRoomAndHalfLives)
{
    for (int rooms : {1, 3}) {
        SimState s = ChemState(PartitionOption::LogKowAndKaw, KawOption::Kaw);
        s.RoomCount = static_cast<std::int16_t>(rooms);
        frmChemPara w(s);
        const FlexGrid& g = *w.grdPartCoef;
        EXPECT_EQ(g.rowCount(), 13);
        EXPECT_EQ(g.Text(0, 1), QString("m\u00B3/m\u00B3"));
        for (int c = 2; c <= 4; ++c) {
            // Column c is room c - 1, so with one room, columns 3 and 4 stay empty.
            const bool present = c - 2 < rooms;
            EXPECT_EQ(g.Text(9, c), present ? QString("Room %1").arg(c - 1) : "");
            // Room c - 1 shows element c - 2 of K_SS_Air, so column 4 shows 300; row 12 does the
            // same with K_WB_Air, giving 320.
            EXPECT_EQ(g.Text(10, c), present ? FormatForDisplay(100.0 * (c - 1)) : "");
            EXPECT_EQ(g.Text(12, c), present ? FormatForDisplay(20.0 + 100.0 * (c - 1)) : "");
        }
    }
    SimState s = ChemState(PartitionOption::LogKowAndKaw, KawOption::Kaw);
    frmChemPara w(s);
    const FlexGrid& h = *w.grdHalfLives;
    EXPECT_EQ(Column(h, 0), (QStringList{"", "", "", "Air", "   Aerosol (dust)", "Soft Surfaces",
                                         "Hard Surfaces", "Wallboard"}));
    EXPECT_EQ(h.Text(3, 1), "17.0");           // air
    // The aerosol slot's NegligibleHalfLife shows in hours, then in days divided by 24, and then
    // as a rate constant of 0.
    EXPECT_EQ(h.Text(4, 1), "1.00E+11");       // aerosol: no degradation
    EXPECT_EQ(h.Text(4, 2), "4.17E+09");
    EXPECT_EQ(h.Text(4, 3), "0");
    EXPECT_EQ(h.Text(0, 3), "Degradation");
    EXPECT_EQ(h.LayoutWidthTwips(), 4850);
}

TEST(ParameterWindows, OkHandsTheFocusOnAlongTheOutputButtons)
{
    SimState s = ChemState(PartitionOption::LogKowAndKaw, KawOption::Kaw);
    frmChemPara chem(s);
    frmHousePara house(s);
    frmConditions conditions(s);
    // All three windows are driven through the ViewWindow base they share.
    for (ViewWindow* w : std::initializer_list<ViewWindow*>{&chem, &house, &conditions}) {
        QSignalSpy ok(w, &ViewWindow::okClicked);
        // OK is the default button, so Enter presses it; one click emits okClicked once and
        // accepts the dialog.
        EXPECT_TRUE(w->cmdOK->isDefault());
        w->cmdOK->click();
        EXPECT_EQ(ok.count(), 1);
        EXPECT_EQ(w->result(), QDialog::Accepted);
    }
    EXPECT_EQ(chem.HelpTopic(), "ChemPara");
    EXPECT_EQ(house.HelpTopic(), "HousePara");
    EXPECT_EQ(conditions.HelpTopic(), "Conditions");
    EXPECT_EQ(house.lblTitle->text(), "House Parameters ");
}

TEST(ParameterWindows, HelpGreysTheTitleAndOpensTheWindowsTopic)
{
    SimState s = ChemState(PartitionOption::LogKowAndKaw, KawOption::Kaw);
    frmHousePara w(s);
    // The window is shown and made active first, so that Help can take the focus and OK can be
    // checked for it afterwards.
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.cmdHelp->setFocus();
    QString key;
    QColor titleWhileOpen;
    // Replaces the help opener. The click below runs it before returning, so the topic key and the
    // title's background recorded while help is open can be read straight after.
    SetHelpOpener([&](HelpViewerKind viewer, QWidget* caller, QLabel* title) {
        EXPECT_EQ(viewer, HelpViewerKind::Small);
        EXPECT_EQ(caller, &w);
        EXPECT_EQ(title, w.lblTitle);
        key = QString::fromStdString(s.HelpTopicKey);
        titleWhileOpen = w.lblTitle->palette().color(QPalette::Window);
    });
    w.cmdHelp->click();
    // Clears the opener before key and titleWhileOpen leave scope, so no later help click reaches
    // this lambda.
    SetHelpOpener({});
    EXPECT_EQ(key, "HousePara");
    EXPECT_EQ(titleWhileOpen, QColor(0x80, 0x80, 0x80));
    // After help closes, the focus lands on OK rather than going back to Help.
    EXPECT_TRUE(w.cmdOK->hasFocus());
}

// Area digits carry the room and the surface: 100 (r + 1) + c gives 102 for room 1's soft surfaces
// and 204 for room 2's wallboard, and desorption constants use thousands the same way.
SimState HouseState(int rooms)
{
    SimState s = RunState(rooms);
    for (int r = 0; r < rooms; ++r) {
        s.CompArea[Air][r] = 10 + r;
        s.RoomHeight[r] = 2.5;
        s.CompVolume[Air][r] = 25 + r;
        s.AirExchRate[Air][AirCirculator][r] = 2 + r;
        s.AirExchRate[Air][Outdoor][r] = 0.5;
        for (int c = SoftSurfaces; c <= Wallboard; ++c) {
            s.CompArea[c][r] = 100 * (r + 1) + c;
            s.QLLThick[c][r] = 1e-5;
            // The room grid shows a volume set to NegligibleValue as 1.00E-22.
            s.CompVolume[c][r] = NegligibleValue;
            s.DesorbRateConst[c][r] = 1000 * (r + 1) + c;
        }
        // Only soft surfaces (area, load) and hard surfaces (volume) get dust, so the wallboard
        // column shows "-" on the three dust rows.
        s.DustArea[SoftSurfaces][r] = 7;
        s.DustLoad[SoftSurfaces][r] = 0.5;
        s.DustVolume[HardSurfaces][r] = 3e-6;
    }
    s.MassTransCoef = {0, 5, 0.01, 0.02, 0.005};
    // Unlike the chemical's temperatures, the room's go through the display format: 293.15 shows
    // as "293".
    s.RoomTemp = 20;
    s.RoomTemp_K = 293.15;
    s.BulkDensity[Wallboard][0] = 800;
    s.PhaseVolFract[Air][Phase::Particulate][0] = 1e-11;
    return s;
}

TEST(HouseParameters, ColumnsFollowTheRoomCount)
{
    for (int rooms : {1, 3}) {
        SimState s = HouseState(rooms);
        frmHousePara w(s);
        EXPECT_EQ(w.lblNumOfRooms->text(), QString("%1 Rooms").arg(rooms));
        EXPECT_EQ(w.grdSpecific->columnCount(), rooms + 2);
        EXPECT_EQ(w.grdSpecific->Text(0, rooms), QString("Room %1").arg(rooms));
        EXPECT_EQ(w.grdSpecific->Text(1, rooms + 1), QString("m\u00B2"));
        EXPECT_EQ(w.grdSpecific->Text(5, 0), "   Dwello <--> Air Circulator");
        // Row 5 holds the air circulator exchange; room k's rate is 2 + (k - 1), so the last room
        // shows 1 + rooms.
        EXPECT_EQ(w.grdSpecific->Text(5, rooms), FormatForDisplay(1.0 + rooms));
        EXPECT_EQ(w.grdSpecific->Text(4, 1), "");
        EXPECT_EQ(w.grdTransport->columnCount(), rooms + 3);
        // Air has no desorption constant, so its row shows "-" under room 1 in column 2, while
        // column 1 holds the mass transfer coefficient.
        EXPECT_EQ(w.grdTransport->Text(1, 2), "-");
        // The wallboard row for the last room shows 1000 rooms + 4, which is 3004 for three rooms.
        EXPECT_EQ(w.grdTransport->Text(4, rooms + 1), FormatForDisplay(1000.0 * rooms + 4));
        EXPECT_EQ(w.grdTransport->ColWidthTwips(rooms + 2), rooms == 1 ? 960 : 100);
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(w.optRoom[r]->isHidden(), r >= rooms);
        EXPECT_TRUE(w.optRoom[0]->isChecked());
        EXPECT_EQ(w.grdRoom->columnCount(), 5);
        EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    }
}

TEST(HouseParameters, SurfacesOfTheChosenRoom)
{
    SimState s = HouseState(3);
    frmHousePara w(s);
    // The same grid is refilled for whichever room is chosen, so this reference stays valid across
    // the click below.
    const FlexGrid& g = *w.grdRoom;
    EXPECT_EQ(g.Text(0, 0), "Room 1");
    EXPECT_EQ(g.Text(2, 1), "102");
    EXPECT_EQ(g.Text(4, 1), "1.00E-22");  // a film declared negligible
    EXPECT_EQ(g.Text(5, 1), "7.00");
    EXPECT_EQ(g.Text(6, 1), "0.500");
    EXPECT_EQ(g.Text(7, 2), "3.00E-06");
    for (int row = 5; row <= 7; ++row)
        EXPECT_EQ(g.Text(row, 3), "-");
    EXPECT_EQ(g.Text(6, 4), QString("g/m\u00B2"));

    // Choosing room 2 refills the grid: the soft surface area becomes 202 and the wallboard area
    // 204.
    w.optRoom[1]->click();
    EXPECT_EQ(g.Text(0, 0), "Room 2");
    EXPECT_EQ(g.Text(2, 1), "202");
    EXPECT_EQ(g.Text(2, 3), "204");
    EXPECT_EQ(g.Text(7, 3), "-");
}

TEST(HouseParameters, SharedProperties)
{
    SimState s = HouseState(2);
    frmHousePara w(s);
    EXPECT_EQ(w.lblShared[0]->text(), "Sorption Mass Transfer Coefficient");
    EXPECT_EQ(w.lblShared[1]->text(), "Desorption Rate Constants (1/h)");
    EXPECT_EQ(w.grdTransport->Text(1, 0), "Air boundary layer");
    EXPECT_EQ(w.grdTransport->Text(1, 1), "5.00");
    EXPECT_EQ(w.grdDens->Text(5, 1), "800");
    EXPECT_EQ(w.grdOtherShared->Text(0, 1), "20.0");
    EXPECT_EQ(w.grdOtherShared->Text(0, 3), "293");
    EXPECT_EQ(w.grdOtherShared->Text(1, 1), "1.00E-11");
}

// Initial concentrations carry room and compartment in their digits as 10 (r + 1) + m. Every
// source starts as no emission before two sources are set.
SimState ConditionsState(int rooms)
{
    SimState s = RunState(rooms);
    s.OutdoorConc = 5;
    // Replaces the times that SetRecordedLines gave with 48 h (2 days) and steps of 0.5 h.
    s.TotalTime = 48;
    s.TotalTime_d = 2;
    s.TimeStep = 0.5f;
    for (int r = 0; r < rooms; ++r)
        for (int m = Air; m <= Wallboard; ++m) {
            s.InitConc[m][r] = 10 * (r + 1) + m;
            s.EmisType[m][r] = EmissionType::NoEmission;
        }
    // A constant source keeps the end the run gave it, past the total time.
    s.EmisType[Air][0] = EmissionType::Constant;
    s.EmisRate[Air][0] = 2;
    s.EmisStart[Air][0] = 0;
    s.EmisEnd[Air][0] = 48.5;
    // The pulse goes in the last room, which is the same room as the constant source when there is
    // only one room.
    s.EmisType[HardSurfaces][rooms - 1] = EmissionType::Pulse;
    s.EmisRate[HardSurfaces][rooms - 1] = 0.25;
    s.EmisStart[HardSurfaces][rooms - 1] = 1;
    s.EmisEnd[HardSurfaces][rooms - 1] = 3;
    s.EmisRate[Wallboard][0] = 7;  // stored, but no emission
    return s;
}

TEST(Conditions, InitialConcentrationsAndTheOutdoorUnit)
{
    const QString unit = QString("ng/m\u00B3");
    for (int rooms : {1, 3}) {
        SimState s = ConditionsState(rooms);
        frmConditions w(s);
        const FlexGrid& g = *w.grdInitialConc;
        // Eight rows and seven columns whatever the room count; columns after the unit column are
        // blank.
        EXPECT_EQ(g.rowCount(), 8);
        EXPECT_EQ(g.columnCount(), 7);
        EXPECT_EQ(g.Text(0, 0), "Outside Air");
        EXPECT_EQ(g.Text(0, 1), "5.00");
        // Always column 2, whatever the room count.
        EXPECT_EQ(g.Text(0, 2), unit + "     ");
        // Room k is in column k. Rows 3 to 6 run from air (11 for room 1) to wallboard (10 k + 4
        // for room k).
        EXPECT_EQ(g.Text(2, rooms), QString("Room %1").arg(rooms));
        EXPECT_EQ(g.Text(3, 1), "11.0");
        EXPECT_EQ(g.Text(6, rooms), FormatForDisplay(10.0 * rooms + 4));
        // The unit column follows the last room and carries a leading space.
        EXPECT_EQ(g.Text(4, rooms + 1), " " + unit);
        for (int c = rooms + 2; c < 7; ++c)
            EXPECT_EQ(g.Text(4, c), "");
        EXPECT_EQ(g.ColAlignment(rooms), FlexGrid::Align::Right);
    }
}

TEST(Conditions, SimulationTimes)
{
    SimState s = ConditionsState(1);
    frmConditions w(s);
    const FlexGrid& g = *w.grdSimTimes;
    // Total time in days and in hours, from TotalTime_d and TotalTime.
    EXPECT_EQ(g.Text(0, 1), "2.00");
    EXPECT_EQ(g.Text(0, 2), "days");
    EXPECT_EQ(g.Text(0, 3), "48.0");
    EXPECT_EQ(g.Text(0, 4), "hours");
    EXPECT_EQ(g.Text(2, 0), "Time Step");
    EXPECT_EQ(g.Text(2, 1), "0.500");
}

TEST(Conditions, EmissionTextsPerSourceKind)
{
    SimState s = ConditionsState(2);
    frmConditions w(s);
    const FlexGrid& g = *w.grdEmissions;
    // Row 0 names the room shown, and rows 3 to 6 run from air to wallboard.
    EXPECT_EQ(g.Text(0, 0), "Room 1");
    EXPECT_EQ(g.Text(0, 1), "Emission");
    EXPECT_EQ(g.Text(2, 2), "g/h");
    EXPECT_EQ(g.Text(3, 0), "Air");
    // Constant: start 0 and the end of the run, not the end used inside it.
    EXPECT_EQ(g.Text(3, 1), "Constant");
    EXPECT_EQ(g.Text(3, 2), "2.00");
    EXPECT_EQ(g.Text(3, 3), "0");
    EXPECT_EQ(g.Text(3, 4), "48.0");
    // No emission: the stored rate and no times.
    EXPECT_EQ(g.Text(6, 1), "Zero");
    EXPECT_EQ(g.Text(6, 2), "7.00");
    EXPECT_EQ(g.Text(6, 3), "-");
    EXPECT_EQ(g.Text(6, 4), "-");
    EXPECT_EQ(w.optRoom[1]->isHidden(), false);
    EXPECT_EQ(w.optRoom[2]->isHidden(), true);

    // Room 2 has only the hard-surface pulse (row 5), from 1 h to 3 h; its air row reads Zero.
    w.optRoom[1]->click();
    EXPECT_EQ(g.Text(0, 0), "Room 2");
    EXPECT_EQ(g.Text(0, 1), "Emission");
    EXPECT_EQ(g.Text(3, 1), "Zero");
    EXPECT_EQ(g.Text(5, 1), "Pulse");
    EXPECT_EQ(g.Text(5, 2), "0.250");
    EXPECT_EQ(g.Text(5, 3), "1.00");
    EXPECT_EQ(g.Text(5, 4), "3.00");
}

TEST(Conditions, BathroomOrItsAbsence)
{
    SimState s = ConditionsState(1);
    s.HasBathroom = false;
    {
        frmConditions w(s);
        // Without a bathroom, the grid shrinks to one cell holding the message.
        EXPECT_EQ(w.grdBathroom->rowCount(), 1);
        EXPECT_EQ(w.grdBathroom->columnCount(), 1);
        EXPECT_EQ(w.grdBathroom->Text(0, 0), "No bathroom was defined.");
    }
    s.HasBathroom = true;
    s.WaterUseTransferEff = 63;
    s.WaterUseStart = 0.5f;
    s.WaterUseDuration = 7;
    s.WaterUseConc = 0.25f;
    s.WaterUseVolume = 20;
    s.WaterUseConc_mol = 0.002f;
    s.WaterUseFlow = 171.4f;
    s.WaterUseEmisRate = 0.0108;
    // With or without water use, only the kind in row 0 changes, and the rows below keep the
    // stored values.
    for (bool water : {true, false}) {
        s.HasWaterUse = water;
        frmConditions w(s);
        const FlexGrid& g = *w.grdBathroom;
        EXPECT_EQ(g.rowCount(), 8);
        EXPECT_EQ(g.Text(0, 1), water ? "shower or bath" : "none");
        // Rows 1 to 7 of column 1: 171.4 shows as "171".
        EXPECT_EQ(Column(g, 1).mid(1),
                  (QStringList{"63.0", "0.500", "7.00", "0.250", "20.0", "171", "0.0108"}));
        // The molar concentration sits in column 3 beside its unit: 0.002 shows as "2.00E-03".
        EXPECT_EQ(g.Text(4, 3), "2.00E-03");
        EXPECT_EQ(g.Text(4, 4), QString("mol/m\u00B3"));
        EXPECT_EQ(g.Text(7, 2), "g/h");
    }
}

}  // namespace
}  // namespace dwello
