// The time-series chart: which boxes become which series, from which fields,
// how many points, the axis ranges, and the window's box rules.
#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QFile>
#include <QGroupBox>
#include <QLayout>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QValueAxis>

#include "output/ChartSeries.h"
#include "output/frmChartsDwello.h"
#include "shell/MessageBox.h"
#include "shell/NorvCheckBox.h"
#include "shell/UiHelpers.h"
#include "tests/DecimalCommaLocale.h"
#include "tests/output/ChartFixtures.h"
#include "engine/TempFileReader.h"
#include "shell/HelpTopics.h"

using namespace dwello;
using namespace dwello::testing;

namespace {

// A value that names its own line and field; the time of line r is r x 0.5 h.
double Coded(int row, int field)
{
    return field == 0 ? row * 0.5 : (field + 1) * 1e-6 + row * 1e-9;
}

// The fugacity, concentration and amount files of a house of `rooms` rooms,
// as the run of ChartState(rooms, ..., rows, step) wrote them.
void WriteChartFiles(const TempFolder& dir, int rooms, int rows, double step = 0.5)
{
    // Line r lies at r x step hours; with the default 0.5 h, 101 lines end at 50 h, the last point
    // checked below.
    const auto time = [step](int r) { return r * step; };
    // Fugacity and concentration lines hold 3 + 4 x rooms fields, time, four per room, then two
    // house-wide; concentration values are doubled and amounts tripled, so a series read from the
    // wrong file shows.
    WriteCoded(dir, "Results-Fugacity-only100.csv", 3 + 4 * rooms, rows,
               [&](int r, int f) { return f == 0 ? time(r) : Coded(r, f); });
    WriteCoded(dir, "Results-ConcentrationG.csv", 3 + 4 * rooms, rows,
               [&](int r, int f) { return f == 0 ? time(r) : 2 * Coded(r, f); });
    // Amount lines hold 12 fields per room and nothing house-wide, three for each of the four
    // compartments.
    WriteCoded(dir, "Results-AmountG.csv", 1 + 12 * rooms, rows,
               [&](int r, int f) { return f == 0 ? time(r) : 3 * Coded(r, f); });
}

// The series of the ticked boxes from the files of `state`'s run in `dir`;
// the files pass the reader's rule.
std::vector<ChartSeries> Load(const TempFolder& dir, const ChartTicks& ticks, int quantity, const SimState& state)
{
    // The recorded run built from the state gives the lines and times the reader expects; a
    // non-empty fault here means the fixture files broke the reader's rule, not the series logic.
    const RecordedRun run(state);
    ChartLoad load = LoadChartSeries(run, dir.Path(), ticks, quantity);
    EXPECT_EQ(load.fault, "");
    return load.series;
}

QStringList Names(const std::vector<ChartSeries>& series)
{
    QStringList names;
    for (const auto& s : series)
        names << s.legend;
    return names;
}

QStringList ChartNames(QChart* chart)
{
    QStringList names;
    for (auto* s : chart->series())
        names << s->name();
    return names;
}

// The brace initialiser leaves every box clear, so only the listed boxes are ticked.
ChartTicks Tick(std::initializer_list<int> boxes)
{
    ChartTicks ticks{};
    for (int b : boxes)
        ticks[b] = true;
    return ticks;
}

}  // namespace

TEST(ChartField, FollowsTheFileLayoutOfEachQuantity)
{
    struct Case {
        int box, quantity, rooms, field;
    };
    // Fugacity and concentration read field 4 x room + compartment, e.g. ChartBox(2, 4) = 8 + 4 =
    // 12; after the rooms the circulator sits at 4 x rooms + 1 and the water at 4 x rooms + 2 (13
    // and 14 with three rooms). Amounts read 12 x room + 3 x compartment, e.g. 24 + 12 = 36. A
    // result of -1 means no series.
    const Case cases[] = {
        {ChartBox(0, 1), ChartQuantity::Fugacity, 1, 1},
        {ChartBox(0, 4), ChartQuantity::Concentration, 1, 4},
        {ChartBox(1, 2), ChartQuantity::Fugacity, 2, 6},
        {ChartBox(2, 4), ChartQuantity::Fugacity, 3, 12},
        {ChartWaterBox, ChartQuantity::Fugacity, 1, 6},
        {ChartAirCirculatorBox, ChartQuantity::Fugacity, 1, 5},
        {ChartWaterBox, ChartQuantity::Concentration, 3, 14},
        {ChartAirCirculatorBox, ChartQuantity::Concentration, 3, 13},
        // Amount lines: sorbed, pure, total per compartment; the total is read.
        {ChartBox(0, 1), ChartQuantity::Amount, 1, 3},
        {ChartBox(0, 4), ChartQuantity::Amount, 1, 12},
        {ChartBox(2, 4), ChartQuantity::Amount, 3, 36},
        // No series: water and circulator in the amount file, absent rooms.
        {ChartWaterBox, ChartQuantity::Amount, 3, -1},
        {ChartAirCirculatorBox, ChartQuantity::Amount, 3, -1},
        {ChartBox(1, 1), ChartQuantity::Fugacity, 1, -1},
        {ChartBox(2, 1), ChartQuantity::Amount, 2, -1},
    };
    // The message names the case, so a failure points to the row that broke.
    for (const auto& c : cases)
        EXPECT_EQ(ChartField(c.box, c.quantity, c.rooms), c.field)
            << "box " << c.box << " quantity " << c.quantity << " rooms " << c.rooms;
}

TEST(ChartSeriesList, LabelsFollowTheTickedBoxesInIndexOrder)
{
    const SimState s = ChartState(3, true);
    // The boxes are given wallboard first, yet room 1 air comes first: order follows the box
    // index, not the order of ticking.
    EXPECT_EQ(Names(ChartSeriesList(Tick({ChartBox(1, 4), ChartBox(0, 1)}),
                                    ChartQuantity::Fugacity, s)),
              QStringList({"Room 1 Air", "Room 2 Wallboard"}));
    // All room boxes come before Water, and Water before AC, although in the files the
    // circulator's field precedes the water's.
    EXPECT_EQ(Names(ChartSeriesList(Tick({ChartAirCirculatorBox, ChartBox(0, 1), ChartWaterBox,
                                          ChartBox(1, 4), ChartBox(1, 2)}),
                                    ChartQuantity::Concentration, s)),
              QStringList({"Room 1 Air", "Room 2 Soft Surfaces", "Room 2 Wallboard", "Water",
                           "AC"}));
    // Amount plots neither the water nor the air circulator.
    EXPECT_EQ(Names(ChartSeriesList(Tick({ChartBox(2, 3), ChartWaterBox, ChartAirCirculatorBox}),
                                    ChartQuantity::Amount, s)),
              QStringList({"Room 3 Hard Surfaces"}));
    // With nothing ticked, no series is built at all.
    EXPECT_TRUE(ChartSeriesList(ChartTicks{}, ChartQuantity::Fugacity, s).empty());
}

TEST(ChartTitle, NamesTheQuantityInMicroUnits)
{
    const SimState s = ChartState(1, false);
    // The unit sits after two spaces and carries the micro prefix, matching values the loader
    // scales by a million.
    EXPECT_EQ(ChartTitle(ChartQuantity::Fugacity, s), QString("Fugacity  (\u00B5Pa)"));
    EXPECT_EQ(ChartTitle(ChartQuantity::Concentration, s),
              QString("Concentration  (\u00B5g/m\u00B3)"));
    EXPECT_EQ(ChartTitle(ChartQuantity::Amount, s), QString("Amount - total  (\u00B5g)"));
}

TEST(LoadChartSeries, PlotsAtMostOneHundredPointsOfTheRun)
{
    TempFolder dir;
    struct Case {
        int rooms, lines, points;
    };
    // 101 lines are thinned to 100 points, in one room and in three; 24 lines and a single line
    // are kept whole.
    for (const Case c : {Case{1, 101, 100}, Case{3, 101, 100}, Case{2, 24, 24}, Case{1, 1, 1}}) {
        WriteChartFiles(dir, c.rooms, c.lines);
        const SimState s = ChartState(c.rooms, true, c.lines);
        // The last room's soft surfaces reach the highest per-room fields of each house, beside
        // the two house-wide boxes.
        const auto ticks = Tick({ChartBox(c.rooms - 1, 2), ChartWaterBox, ChartAirCirculatorBox});
        for (int q : {ChartQuantity::Fugacity, ChartQuantity::Concentration}) {
            const auto series = Load(dir, ticks, q, s);
            ASSERT_EQ(series.size(), 3u);
            for (const auto& one : series)
                EXPECT_EQ(one.points.size(), c.points) << c.rooms << " rooms, " << c.lines;
        }
        // The amount file has no water or circulator series, so of the three ticks only the room
        // box gives one.
        const auto amount = Load(dir, ticks, ChartQuantity::Amount, s);
        ASSERT_EQ(amount.size(), 1u);
        EXPECT_EQ(amount[0].points.size(), c.points);
    }
}

TEST(LoadChartSeries, FirstAndLastPointsAreTimeAndValueTimesAMillion)
{
    TempFolder dir;
    WriteChartFiles(dir, 3, 101);
    const SimState s = ChartState(3, true);
    const auto ticks = Tick({ChartBox(2, 4), ChartWaterBox});

    const auto fug = Load(dir, ticks, ChartQuantity::Fugacity, s);
    ASSERT_EQ(fug.size(), 2u);
    // Room 3 wallboard is field 12, water field 14 (three rooms).
    const auto single = [](double v) { return static_cast<double>(static_cast<float>(v)) * 1e6; };
    EXPECT_EQ(fug[0].points.first(), QPointF(0, single(Coded(0, 12))));
    // The last point is the run's last record (line 100 of 101), not the
    // 100th: the points spread over the whole run.
    EXPECT_EQ(fug[0].points.size(), ChartMaxLines);
    // The 101st line, at 100 x 0.5 = 50 h, is kept as the last point, so the thinning reaches the
    // run's end.
    EXPECT_EQ(fug[0].points.last(), QPointF(50, single(Coded(100, 12))));
    EXPECT_EQ(fug[1].points.last(), QPointF(50, single(Coded(100, 14))));

    const auto amount = Load(dir, ticks, ChartQuantity::Amount, s);
    ASSERT_EQ(amount.size(), 1u);
    // Room 3 wallboard's total is field 36.
    EXPECT_EQ(amount[0].points.first(), QPointF(0, single(3 * Coded(0, 36))));
    EXPECT_EQ(amount[0].points.last(), QPointF(50, single(3 * Coded(100, 36))));
}

TEST(LoadChartSeries, AFileThatFailsTheRuleGivesNoPointsAndItsFault)
{
    TempFolder dir;
    const SimState s = ChartState(1, false, 5);
    const RecordedRun run(s);
    // The folder is empty, so the file is absent: the ticked box still gets a series, only without
    // points, and the fault names the file.
    const auto none = LoadChartSeries(run, dir.Path(), Tick({0}), ChartQuantity::Fugacity);
    ASSERT_EQ(none.series.size(), 1u);
    EXPECT_TRUE(none.series[0].points.isEmpty());
    EXPECT_EQ(none.fault, "The temporary result file \"Results-Fugacity-only100.csv\" could not be read.");

    // Lines of another house: too few fields.
    WriteCoded(dir, "Results-Fugacity-only100.csv", 3, 5, Coded);
    const auto shortLines = LoadChartSeries(run, dir.Path(), Tick({3}), ChartQuantity::Fugacity);
    EXPECT_TRUE(shortLines.series[0].points.isEmpty());
    EXPECT_EQ(shortLines.fault,
              "The temporary result file \"Results-Fugacity-only100.csv\" does not match the house of this run.");
}

TEST(ChartRanges, TimeAxisIsFixedAndValueAxisCoversTheData)
{
    // The time axis runs from zero to the total time; a total of zero still gets a maximum of 1.
    const AxisRange x = ChartTimeRange(24.0f);
    EXPECT_EQ(x.min, 0);
    EXPECT_EQ(x.max, 24);
    EXPECT_EQ(ChartTimeRange(0).max, 1);

    std::vector<ChartSeries> series(2);
    series[0].points = {{0, 0.3}, {1, 7.4}};
    series[1].points = {{0, 2}, {1, 3}};
    // Data from 0 to 7.4 gives ticks of 2, a floor of 0 and a ceiling of 8, the first tick at or
    // above the top value.
    const AxisRange y = ChartValueRange(series);
    EXPECT_EQ(y.min, 0);
    EXPECT_EQ(y.tickInterval, 2);
    EXPECT_EQ(y.max, 8);

    series[1].points = {{0, -120}, {1, 0}};
    // A minimum of -120 pushes the floor out to -150, and the ceiling becomes 50.
    const AxisRange neg = ChartValueRange(series);
    EXPECT_EQ(neg.min, -150);
    EXPECT_EQ(neg.max, 50);

    // No data, or all zero: still a usable range.
    const AxisRange empty = ChartValueRange({});
    // Only an ordered, non-empty range is required, so the axis can still be set with no series or
    // all-zero data.
    EXPECT_LT(empty.min, empty.max);
}

// ---- The window ----

class ChartWindow : public ::testing::Test {
protected:
    // The files go in before the window is built, because it draws its first chart at construction
    // and the tests inspect that chart straight after Open.
    void Open(int rooms, bool bathroom, int lines = 101)
    {
        WriteChartFiles(dir, rooms, lines);
        state = ChartState(rooms, bathroom, lines);
        window = std::make_unique<frmChartsDwello>(state, nullptr, FolderText(dir));
    }
    // A real mouse press, not a set value, so the window's click handling runs as for a user.
    void Click(NorvCheckBox* box)
    {
        // A user's click: flips the value and raises Click.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, 6));
    }

    TempFolder dir;
    SimState state;
    std::unique_ptr<frmChartsDwello> window;
    // Records every message the window asks, so each test can check how many came, with which
    // title and text.
    ScriptedMessages messages;
};

TEST_F(ChartWindow, OpensOnRoomOneInFugacity)
{
    Open(3, true);
    auto& w = *window;
    // The window starts in fugacity with room 1's four compartments and the water ticked, five
    // series; the circulator starts clear.
    EXPECT_TRUE(w.OptResult[ChartQuantity::Fugacity]->isChecked());
    EXPECT_EQ(w.Chart()->title(), QString("Fugacity  (\u00B5Pa)"));
    EXPECT_EQ(ChartNames(w.Chart()), QStringList({"Room 1 Air", "Room 1 Soft Surfaces",
                                                  "Room 1 Hard Surfaces", "Room 1 Wallboard",
                                                  "Water"}));
    for (auto* s : w.Chart()->series())
        EXPECT_EQ(static_cast<QLineSeries*>(s)->count(), 100);
    EXPECT_EQ(w.chkRoom[0]->Value(), 1);
    EXPECT_EQ(w.chkComp[ChartAirCirculatorBox]->Value(), 0);
    EXPECT_FALSE(w.chkRoom[1]->isHidden());
    EXPECT_FALSE(w.chkComp[ChartBox(2, 4)]->isHidden());
    // Boxes of rooms 2 and 3 start usable though their room boxes are clear.
    EXPECT_TRUE(w.chkComp[ChartBox(1, 1)]->Enabled());

    auto* axisX = qobject_cast<QValueAxis*>(w.Chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(axisX, nullptr);
    EXPECT_EQ(axisX->min(), 0);
    // The axis maximum is the run's total time, as ChartTimeRange gives.
    EXPECT_EQ(axisX->max(), static_cast<double>(state.TotalTime));
    EXPECT_TRUE(messages.Asked().empty());
    EXPECT_EQ(axisX->titleText(), QString("Time (h)"));
}

TEST_F(ChartWindow, AxisLabelsKeepTheirDecimalPointInADecimalCommaLocale)
{
    DecimalCommaLocale german;
    // If the decimal-comma locale cannot be set, the check stops here, not on a label.
    ASSERT_TRUE(german.Active()) << german.Error();
    WriteChartFiles(dir, 1, 100, 0.025);
    state = ChartState(1, true, 100, 0.025f);
    window = std::make_unique<frmChartsDwello>(state, nullptr, FolderText(dir));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // 100 lines are at the cap, so all are plotted.
    for (auto* s : window->Chart()->series())
        EXPECT_EQ(static_cast<QLineSeries*>(s)->count(), 100);
    QStringList labels;
    for (QGraphicsItem* item : window->Chart()->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            labels << text->toPlainText();
    // The time axis runs from 0 to 2.485 h in steps of 0.5.
    EXPECT_TRUE(labels.contains("0.5")) << labels.join(" | ").toStdString();
    EXPECT_TRUE(labels.contains("1.5")) << labels.join(" | ").toStdString();
    // A label like "0,5" would mean the locale's comma reached the axis text.
    const QRegularExpression decimalComma("^-?[0-9]+,[0-9]+");
    for (const QString& label : labels)
        EXPECT_FALSE(decimalComma.match(label).hasMatch()) << label.toStdString();
}

TEST_F(ChartWindow, RedrawingFreesTheAxesAndSeriesItReplaces)
{
    Open(2, true);
    auto& w = *window;
    // A QPointer turns null when its object is deleted, so the checks below prove each old axis
    // and series was freed, not merely detached.
    QList<QPointer<QObject>> before;
    for (QObject* o : w.Chart()->axes())
        before << o;
    for (QObject* o : w.Chart()->series())
        before << o;
    // Two axes and five series: room 1's four compartments and the water.
    ASSERT_EQ(before.size(), 2 + 5);

    // A compartment box, a room box and a quantity change each redraw the chart.
    Click(w.chkComp[ChartBox(0, 2)]);           // a compartment
    Click(w.chkRoom[1]);                        // a room
    w.OptResult[ChartQuantity::Amount]->click();  // a quantity
    for (const auto& o : before)
        EXPECT_TRUE(o.isNull());
    // After three redraws the chart holds two axes, not two per redraw.
    EXPECT_EQ(w.Chart()->axes().size(), 2);
}

TEST_F(ChartWindow, OneRoomWithoutBathroomShowsOnlyItsGroupAndGreysTheWater)
{
    // One room without a bathroom, with 24 lines, so every series keeps all its points.
    Open(1, false, 24);
    auto& w = *window;
    EXPECT_TRUE(w.chkRoom[1]->isHidden());
    EXPECT_TRUE(w.chkComp[ChartBox(1, 1)]->isHidden());
    EXPECT_TRUE(w.chkComp[ChartBox(2, 4)]->isHidden());
    EXPECT_FALSE(w.chkComp[ChartWaterBox]->isHidden());
    EXPECT_FALSE(w.chkComp[ChartAirCirculatorBox]->isHidden());
    EXPECT_FALSE(w.chkComp[ChartWaterBox]->Enabled());
    EXPECT_FALSE(w.LabelCompartment[ChartWaterBox]->isEnabled());
    // The water is greyed, so only room 1's four compartments are drawn.
    EXPECT_EQ(w.Chart()->series().size(), 4);
    for (auto* s : w.Chart()->series())
        EXPECT_EQ(static_cast<QLineSeries*>(s)->count(), 24);

    // Whatever is clicked, the water never becomes usable.
    Click(w.chkRoom[0]);
    Click(w.chkRoom[0]);
    w.OptResult[ChartQuantity::Concentration]->setChecked(true);
    EXPECT_FALSE(w.chkComp[ChartWaterBox]->Enabled());
}

TEST_F(ChartWindow, AmountDisablesWaterAndAirCirculator)
{
    Open(2, true);
    auto& w = *window;
    Click(w.chkComp[ChartAirCirculatorBox]);
    // Four of room 1, the water, and now the circulator.
    EXPECT_EQ(w.Series().size(), 6u);

    // Amount clears and greys both house-wide boxes and their labels, leaving room 1's four
    // series.
    w.OptResult[ChartQuantity::Amount]->setChecked(true);
    EXPECT_EQ(w.Chart()->title(), QString("Amount - total  (\u00B5g)"));
    for (int box : {ChartWaterBox, ChartAirCirculatorBox}) {
        EXPECT_EQ(w.chkComp[box]->Value(), 0);
        EXPECT_FALSE(w.chkComp[box]->Enabled());
        EXPECT_FALSE(w.LabelCompartment[box]->isEnabled());
    }
    EXPECT_EQ(ChartNames(w.Chart()), QStringList({"Room 1 Air", "Room 1 Soft Surfaces",
                                                  "Room 1 Hard Surfaces", "Room 1 Wallboard"}));

    // Back to fugacity: usable again, still clear.
    w.OptResult[ChartQuantity::Fugacity]->setChecked(true);
    for (int box : {ChartWaterBox, ChartAirCirculatorBox}) {
        EXPECT_EQ(w.chkComp[box]->Value(), 0);
        EXPECT_TRUE(w.chkComp[box]->Enabled());
    }
    EXPECT_EQ(w.Chart()->series().size(), 4);
}

TEST_F(ChartWindow, RoomBoxesEnableAndClearTheirCompartments)
{
    Open(3, true);
    auto& w = *window;
    // Tick room 2 and two of its compartments.
    Click(w.chkRoom[1]);
    EXPECT_EQ(w.chkComp[ChartBox(1, 1)]->Value(), 0);  // ticking a room ticks nothing
    Click(w.chkComp[ChartBox(1, 1)]);
    Click(w.chkComp[ChartBox(1, 3)]);
    EXPECT_EQ(ChartNames(w.Chart()),
              QStringList({"Room 1 Air", "Room 1 Soft Surfaces", "Room 1 Hard Surfaces",
                           "Room 1 Wallboard", "Room 2 Air", "Room 2 Hard Surfaces", "Water"}));

    // Room 3's box is clear, so the room box change greys its compartments.
    for (int m = 1; m <= 4; ++m)
        EXPECT_FALSE(w.chkComp[ChartBox(2, m)]->Enabled());

    // Clearing room 1 clears and greys its compartments; the water of a
    // bathroom stays usable in fugacity.
    Click(w.chkRoom[0]);
    for (int m = 1; m <= 4; ++m) {
        EXPECT_EQ(w.chkComp[ChartBox(0, m)]->Value(), 0);
        EXPECT_FALSE(w.chkComp[ChartBox(0, m)]->Enabled());
    }
    EXPECT_EQ(w.chkComp[ChartWaterBox]->Value(), 0);
    EXPECT_TRUE(w.chkComp[ChartWaterBox]->Enabled());
    // Room 1's series go, and the water too, since clearing room 1 also clears it.
    EXPECT_EQ(ChartNames(w.Chart()), QStringList({"Room 2 Air", "Room 2 Hard Surfaces"}));

    // Ticking room 1 again makes its boxes usable, still clear.
    Click(w.chkRoom[0]);
    for (int m = 1; m <= 4; ++m) {
        EXPECT_EQ(w.chkComp[ChartBox(0, m)]->Value(), 0);
        EXPECT_TRUE(w.chkComp[ChartBox(0, m)]->Enabled());
    }
}

TEST_F(ChartWindow, ClearingEveryBoxHidesTheChart)
{
    Open(1, false);
    auto& w = *window;
    w.show();
    // The chemical's and the house's names keep their frames and places.
    const auto names = [&w] {
        w.layout()->activate();
        return std::vector<QRect>{w.fmChemName->geometry(), w.fmHouseName->geometry(),
                                  w.lblChemName->geometry(), w.lblHouseName->geometry()};
    };
    const std::vector<QRect> withChart = names();
    // Clearing the last of room 1's four compartments leaves no series, which hides the chart.
    for (int m = 1; m <= 4; ++m)
        Click(w.chkComp[ChartBox(0, m)]);
    EXPECT_TRUE(w.chrtDwello->isHidden());
    EXPECT_TRUE(w.Chart()->series().isEmpty());
    // Hiding the chart must not move the chemical's and house's names.
    EXPECT_EQ(names(), withChart);
    // Ticking any box brings the chart back with that one series.
    Click(w.chkComp[ChartAirCirculatorBox]);
    EXPECT_FALSE(w.chrtDwello->isHidden());
    EXPECT_EQ(ChartNames(w.Chart()), QStringList({"AC"}));
}

TEST_F(ChartWindow, MissingFilesLeaveAUsableWindowAndAreToldOnce)
{
    // No files at all: the window still builds its five series, each empty, and stays usable.
    state = ChartState(2, true, 24);
    TempFolder empty;
    frmChartsDwello w(state, nullptr, FolderText(empty));
    EXPECT_EQ(w.Chart()->series().size(), 5);
    for (auto* s : w.Chart()->series())
        EXPECT_EQ(static_cast<QLineSeries*>(s)->count(), 0);
    // The amount file is missing too, so it gives its own message; back in fugacity, ticking the
    // circulator rereads the fugacity file without telling its fault a second time.
    w.OptResult[ChartQuantity::Amount]->setChecked(true);
    EXPECT_EQ(w.Chart()->series().size(), 4);
    w.OptResult[ChartQuantity::Fugacity]->setChecked(true);
    Click(w.chkComp[ChartAirCirculatorBox]);
    // Each file once, by its name, in the window's title.
    ASSERT_EQ(messages.Asked().size(), 2u);
    EXPECT_TRUE(messages.Asked()[0].prompt.startsWith("The temporary result file \"Results-Fugacity-only100.csv\""));
    EXPECT_TRUE(messages.Asked()[1].prompt.startsWith("The temporary result file \"Results-AmountG.csv\""));
    for (const auto& asked : messages.Asked())
        EXPECT_EQ(asked.title, "Charts");
}

// On the screen, the chart first lets go of the axes it replaced, then tells:
// a box in the middle of the redraw would stand over old and new axes.
TEST_F(ChartWindow, AWindowOnTheScreenTellsAfterItsRedraw)
{
    // The amount file alone is removed, so only the switch to amount can fail.
    Open(1, false);
    QFile::remove(FolderText(dir) + "/Results-AmountG.csv");
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->OptResult[ChartQuantity::Amount]->setChecked(true);
    // While on the screen, the message waits until the redraw has finished; the zero wait lets the
    // event loop deliver it.
    EXPECT_TRUE(messages.Asked().empty());
    QTest::qWait(0);
    ASSERT_EQ(messages.Asked().size(), 1u);
    EXPECT_TRUE(messages.Asked()[0].prompt.startsWith(
        "The temporary result file \"Results-AmountG.csv\" could not be read."));
    for (auto* s : window->Chart()->series())
        EXPECT_EQ(static_cast<QLineSeries*>(s)->count(), 0);
}

TEST_F(ChartWindow, HelpGreysTheTitleWhileTheViewerIsOpen)
{
    // The viewer gives the title its colour back; here a stand-in does.
    Open(1, false);
    QString key;
    QColor titleWhileOpen;
    // The opener takes the place of the help viewer: it checks the small viewer is asked for with
    // the title label, records the topic and the title's colour while open, then restores the band
    // colour.
    SetHelpOpener([&](HelpViewerKind viewer, QWidget*, QLabel* title) {
        EXPECT_EQ(viewer, HelpViewerKind::Small);
        EXPECT_EQ(title, window->lblTitle);
        key = QString::fromStdString(state.HelpTopicKey);
        titleWhileOpen = window->lblTitle->palette().color(QPalette::Window);
        SetBackColour(window->lblTitle, TitleBandColour);
    });
    window->cmd_Help_Click();
    // The empty opener ends this replacement, so later tests do not reach this lambda.
    SetHelpOpener({});
    EXPECT_EQ(key, QString("Charts"));
    // While the viewer is open the title band is grey, 0x80 in each channel.
    EXPECT_EQ(titleWhileOpen, QColor(0x80, 0x80, 0x80));
    // After help, focus goes to the OK button.
    EXPECT_EQ(window->focusWidget(), window->cmd_OK);
}
