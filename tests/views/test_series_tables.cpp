/*
 * Tests for LoadSeriesTable, which fills a FlexGrid from one of a run's temporary CSV result
 * files. The checks cover how the table and unit choose the file, how the room and amount part
 * choose the field columns, how rows are sampled across the recorded lines, and the grid's shape,
 * scrolling, widths and alignment. They also cover the message for a missing file and a reload
 * over an earlier table. Each test writes series files into a TempFolder and builds a request and
 * SimState through the helpers below. It then compares cells with ValueText passed through
 * FormatForDisplay, so each expectation is the text the grid should show for that line and field.
 */
#include "views/SeriesTables.h"

#include "shell/Format.h"
#include "views/FlexGrid.h"
#include "engine/TempFileReader.h"

#include "TempFiles.h"

#include <gtest/gtest.h>

namespace dwello {
namespace {

using testing::TempFolder;
using testing::ValueText;

// Expected cell text for field `field` of data line `line`; going through FormatForDisplay keeps
// the comparison independent of how the grid formats numbers.
QString Shown(int line, int field, int base = testing::Base)
{
    return FormatForDisplay(QString::fromStdString(ValueText(line, field, base)));
}

// The fields a table row shows, as (column, field) of the data line.
void ExpectRow(const FlexGrid& grid, int row, int line, const std::vector<int>& fields,
               int base = testing::Base)
{
    // Column 0 always holds field 0 of the line, the time column; fields[c] lands in column c + 1,
    // so {1, 2, 3, 4, 13, 14} puts field 13 in column 5.
    EXPECT_EQ(grid.Text(row, 0), Shown(line, 0, base)) << "row " << row;
    for (std::size_t c = 0; c < fields.size(); ++c)
        EXPECT_EQ(grid.Text(row, int(c) + 1), Shown(line, fields[c], base))
            << "row " << row << " column " << c + 1;
}

// A table's request, and the rooms of the run's house.
struct Req : SeriesRequest {
    // Not part of SeriesRequest; Load uses it only to set RoomCount in the SimState, so it must
    // match the room count the written file was laid out for.
    int rooms = 1;
};

// `rows` is the number of data rows asked for; the unit is left at its default, which the
// concentration test shows reads the G file, so tests needing M set it afterwards.
Req Request(SeriesTable table, int rooms, int room, int rows = 5)
{
    Req r;
    r.table = table;
    r.rooms = rooms;
    r.room = room;
    r.rowsAsked = rows;
    return r;
}

// The state of a run of `rooms` rooms that recorded `lines` rows.
SimState RunOf(int rooms, int lines = 100, std::uint8_t kawOpt = KawOption::SolubilityVapourPressure)
{
    SimState s;
    s.RoomCount = static_cast<std::int16_t>(rooms);
    s.ChemKawOpt = kawOpt;
    // The loader samples rows from this recorded-line count, so each test passes the same count it
    // gave WriteSeries, e.g. 101 in the fugacity test.
    testing::SetRecordedLines(s, lines);
    return s;
}

// Loads the table from the files of a run that recorded `lines` rows; the
// files are the run's.
void Load(FlexGrid& grid, const Req& r, const TempFolder& dir, int lines = 100,
          std::uint8_t kawOpt = KawOption::SolubilityVapourPressure)
{
    const SimState s = RunOf(r.rooms, lines, kawOpt);
    const RecordedRun run(s);
    // An empty string means the load succeeded; the missing-file test shows the error text
    // otherwise. `run` lives only for this call.
    EXPECT_EQ(LoadSeriesTable(grid, r, run, dir.Path()), "");
}

TEST(SeriesTables, FileNamesFollowTableAndUnit)
{
    // Each table maps to a fixed stem; all but the fugacity name end in G or M from the unit.
    EXPECT_EQ(SeriesFileName(SeriesTable::Fugacity, QuantityUnit::Mole),
              "Results-Fugacity-only100.csv");
    EXPECT_EQ(SeriesFileName(SeriesTable::Concentration, QuantityUnit::Gram),
              "Results-ConcentrationG.csv");
    EXPECT_EQ(SeriesFileName(SeriesTable::Amount, QuantityUnit::Mole), "Results-AmountM.csv");
    EXPECT_EQ(SeriesFileName(SeriesTable::MassByArea, QuantityUnit::Gram),
              "Results-AmountPerAreaG.csv");
    EXPECT_EQ(SeriesFileName(SeriesTable::EmisFlux, QuantityUnit::Mole), "Results-EmisFluxM.csv");
    EXPECT_EQ(SeriesFileName(SeriesTable::FluxAdvect, QuantityUnit::Gram), "Results-FluxAdvG.csv");
    EXPECT_EQ(SeriesFileName(SeriesTable::FluxReact, QuantityUnit::Mole), "Results-FluxReactM.csv");
    EXPECT_EQ(SeriesFileName(SeriesTable::FluxIntermedia, QuantityUnit::Gram),
              "Results-FluxInterG.csv");
}

TEST(SeriesTables, FugacityShowsTheSampledLinesOfTheChosenRoom)
{
    TempFolder dir;
    // Three rooms: 1 + 4 x 3 + 2 fields; one line more than PrintCount (a
    // 0.1005 h run at 0.001 h records every pass, and its last pass, at
    // 0.1 h, falls short of the total time), which is the last row.
    dir.WriteSeries("Results-Fugacity-only100.csv", 101, 15);
    FlexGrid grid;

    Load(grid, Request(SeriesTable::Fugacity, 3, 0), dir, 101);
    // Two heading rows plus five data rows, and time plus six value columns.
    EXPECT_EQ(grid.rowCount(), 7);
    EXPECT_EQ(grid.columnCount(), 7);
    EXPECT_EQ(grid.Text(0, 1), "Room 1");
    EXPECT_EQ(grid.Text(0, 5), "Whole House");
    EXPECT_EQ(grid.Text(0, 0), "");
    const QStringList headings{"Time (h)",      "Air",          "Soft Surfaces", "Hard Surfaces",
                               "Wallboard",     "Air Circulator", "Water"};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(grid.Text(1, c), headings[c]);
    // 101 lines sampled into 5 rows step by 20, and the last row takes the final line, 100, not
    // 80.
    const int lines[] = {0, 20, 40, 60, 100};
    for (int i = 0; i < 5; ++i)
        ExpectRow(grid, 2 + i, lines[i], {1, 2, 3, 4, 13, 14});

    // Room 2: its own block, the same air circulator, "-" for the water.
    Load(grid, Request(SeriesTable::Fugacity, 3, 1), dir, 101);
    EXPECT_EQ(grid.Text(0, 1), "Room 2");
    for (int i = 0; i < 5; ++i) {
        // Room index 1 starts its four-field block at 1 + 4 x 1 = 5; the air circulator stays at
        // field 13 for every room.
        EXPECT_EQ(grid.Text(2 + i, 1), Shown(lines[i], 5));
        EXPECT_EQ(grid.Text(2 + i, 4), Shown(lines[i], 8));
        EXPECT_EQ(grid.Text(2 + i, 5), Shown(lines[i], 13));
        EXPECT_EQ(grid.Text(2 + i, 6), "-");
    }
}

TEST(SeriesTables, ConcentrationReadsTheFileOfTheChosenUnit)
{
    TempFolder dir;
    // Different bases make every value differ between the two files, so a cell shows which file it
    // came from.
    dir.WriteSeries("Results-ConcentrationG.csv", 100, 7, 10000);
    dir.WriteSeries("Results-ConcentrationM.csv", 100, 7, 50000);
    FlexGrid grid;
    auto request = Request(SeriesTable::Concentration, 1, 0);
    Load(grid, request, dir);
    ExpectRow(grid, 6, 99, {1, 2, 3, 4, 5, 6}, 10000);
    request.unit = QuantityUnit::Mole;
    Load(grid, request, dir);
    ExpectRow(grid, 2, 0, {1, 2, 3, 4, 5, 6}, 50000);
    ExpectRow(grid, 6, 99, {1, 2, 3, 4, 5, 6}, 50000);
    // Concentration also keeps two heading rows, the media names on row 1.
    EXPECT_EQ(grid.Text(1, 1), "Air");
}

TEST(SeriesTables, AmountTakesTheFieldsOfRoomAndKind)
{
    TempFolder dir;
    // 37 fields = time + 3 rooms x 12. A room's block starts at 1 + 12 x room and holds each
    // medium's sorbed, pure and total values in that order. So room 1 pure is 13 + 1 = 14, then
    // every third field: 17, 20, 23.
    dir.WriteSeries("Results-AmountG.csv", 100, 37);
    struct Case {
        AmountPart part;
        int room;
        std::vector<int> fields;
    };
    const Case cases[] = {
        {AmountPart::Total, 0, {3, 6, 9, 12}},    {AmountPart::Pure, 0, {2, 5, 8, 11}},
        {AmountPart::Pure, 1, {14, 17, 20, 23}},  {AmountPart::Total, 1, {15, 18, 21, 24}},
        {AmountPart::Sorbed, 2, {25, 28, 31, 34}}, {AmountPart::Sorbed, 0, {1, 4, 7, 10}},
    };
    FlexGrid grid;
    for (const Case& c : cases) {
        auto request = Request(SeriesTable::Amount, 3, c.room, 10);
        request.part = c.part;
        Load(grid, request, dir);
        // One heading row plus the 10 rows asked for, and time plus four media.
        EXPECT_EQ(grid.rowCount(), 11);
        EXPECT_EQ(grid.columnCount(), 5);
        ExpectRow(grid, 1, 0, c.fields);
        ExpectRow(grid, 2, 10, c.fields);
        ExpectRow(grid, 10, 99, c.fields);
    }
}

TEST(SeriesTables, AmountWithoutVapourPressureShowsTotalsAndNoDash)
{
    TempFolder dir;
    // One room, sorbed and pure fields hold "-".
    dir.WriteSeries("Results-AmountM.csv", 100, 13, testing::Base,
                    [](int, int field) { return field > 0 && field % 3 != 0 ? "-" : ""; });
    FlexGrid grid;
    auto request = Request(SeriesTable::Amount, 1, 0);
    request.unit = QuantityUnit::Mole;
    // Under KawOption::Kaw the sorbed and pure fields hold "-". Whatever part the request defaults
    // to, no shown cell is "-", and row 5 holds the total fields 3, 6, 9, 12.
    Load(grid, request, dir, 100, KawOption::Kaw);
    for (int row = 1; row <= 5; ++row)
        for (int c = 0; c < 5; ++c)
            EXPECT_NE(grid.Text(row, c), "-");
    ExpectRow(grid, 5, 99, {3, 6, 9, 12});
}

TEST(SeriesTables, MassByAreaAndTransportTablesTakeTheRoomBlock)
{
    TempFolder dir;
    dir.WriteSeries("Results-AmountPerAreaM.csv", 100, 10);  // 3 rooms x 3
    dir.WriteSeries("Results-FluxAdvG.csv", 100, 13);        // 3 rooms x 4
    dir.WriteSeries("Results-FluxReactG.csv", 100, 13);
    dir.WriteSeries("Results-EmisFluxM.csv", 100, 13);
    dir.WriteSeries("Results-FluxInterG.csv", 100, 19);      // 3 rooms x 6
    struct Case {
        SeriesTable table;
        QuantityUnit unit;
        int room;
        std::vector<int> fields;
        QStringList headings;
    };
    // Each room takes a block of the table's width starting at 1 + width x room. Mass by area room
    // 1 gives 1 + 3 = 4..6, and advective room 1 gives 5..8. Reaction room 2 gives 9..12, and
    // intermedia room 2 gives 1 + 6 x 2 = 13..18.
    const Case cases[] = {
        {SeriesTable::MassByArea, QuantityUnit::Mole, 1, {4, 5, 6},
         {"Time (h)", "Soft Surfaces", "Hard Surfaces", "Wallboard"}},
        {SeriesTable::FluxAdvect, QuantityUnit::Gram, 1, {5, 6, 7, 8},
         {"Time (h)", "Dwello-->Circulator", "Circulator-->Dwello", "Dwello-->Outdoor",
          "Outdoor-->Dwello"}},
        {SeriesTable::FluxReact, QuantityUnit::Gram, 2, {9, 10, 11, 12},
         {"Time (h)", "Air", "Soft Surfaces", "Hard Surfaces", "Wallboard"}},
        {SeriesTable::EmisFlux, QuantityUnit::Mole, 0, {1, 2, 3, 4},
         {"Time (h)", "Air", "Soft Surfaces", "Hard Surfaces", "Wallboard"}},
        {SeriesTable::FluxIntermedia, QuantityUnit::Gram, 1, {7, 8, 9, 10, 11, 12},
         {"Time (h)", "Air-->SS", "SS-->Air", "Air-->HS", "HS-->Air", "Air-->WB", "WB-->Air"}},
        {SeriesTable::FluxIntermedia, QuantityUnit::Gram, 2, {13, 14, 15, 16, 17, 18},
         {"Time (h)", "Air-->SS", "SS-->Air", "Air-->HS", "HS-->Air", "Air-->WB", "WB-->Air"}},
    };
    FlexGrid grid;
    for (const Case& c : cases) {
        auto request = Request(c.table, 3, c.room);
        request.unit = c.unit;
        Load(grid, request, dir);
        ASSERT_EQ(grid.columnCount(), c.headings.size());
        // These tables have one heading row, row 0, above the five data rows.
        EXPECT_EQ(grid.rowCount(), 6);
        for (int col = 0; col < grid.columnCount(); ++col)
            EXPECT_EQ(grid.Text(0, col), c.headings[col]);
        const int lines[] = {0, 20, 40, 60, 99};
        for (int i = 0; i < 5; ++i)
            ExpectRow(grid, 1 + i, lines[i], c.fields);
    }
}

TEST(SeriesTables, GridShapeFollowsTheRowsShown)
{
    TempFolder dir;
    dir.WriteSeries("Results-Fugacity-only100.csv", 100, 7);
    dir.WriteSeries("Results-AmountG.csv", 100, 13);
    dir.WriteSeries("Results-AmountPerAreaG.csv", 100, 4);
    dir.WriteSeries("Results-FluxAdvG.csv", 100, 5);
    dir.WriteSeries("Results-FluxInterG.csv", 100, 7);
    struct Case {
        SeriesTable table;
        int rows;
        int gridRows;
        bool scrolls;
        int widthTwips;
        int fixedRows, fixedCols;
    };
    const Case cases[] = {
        {SeriesTable::Fugacity, 5, 7, false, 7100, 2, 1},
        {SeriesTable::Fugacity, 10, 12, false, 7100, 2, 1},
        {SeriesTable::Fugacity, 20, 22, true, 7400, 2, 1},
        {SeriesTable::Fugacity, 100, 102, true, 7400, 2, 1},
        {SeriesTable::Amount, 5, 6, false, 5100, 1, 1},
        {SeriesTable::Amount, 20, 21, true, 5400, 1, 1},
        {SeriesTable::MassByArea, 5, 6, false, 4000, 0, 0},
        {SeriesTable::MassByArea, 50, 51, true, 4300, 0, 0},
        {SeriesTable::FluxAdvect, 10, 11, false, 6700, 1, 0},
        {SeriesTable::FluxAdvect, 20, 21, true, 7000, 1, 0},
        {SeriesTable::FluxIntermedia, 5, 6, false, 6700, 1, 0},
        {SeriesTable::FluxIntermedia, 50, 51, true, 7000, 1, 0},
    };
    FlexGrid grid;
    for (const Case& c : cases) {
        Load(grid, Request(c.table, 1, 0, c.rows), dir);
        SCOPED_TRACE(testing::ValueText(0, c.rows));
        EXPECT_EQ(grid.rowCount(), c.gridRows);
        EXPECT_EQ(grid.HasScrollBar(), c.scrolls);
        // With a scroll bar only SeriesVisibleRows rows are visible; without one every grid row
        // is.
        EXPECT_EQ(grid.VisibleRows(), c.scrolls ? SeriesVisibleRows : c.gridRows);
        // A scroll bar adds 300 twips to the table's width, e.g. fugacity 7100 grows to 7400.
        EXPECT_EQ(grid.LayoutWidthTwips(), c.widthTwips);
        EXPECT_EQ(grid.FixedRows(), c.fixedRows);
        EXPECT_EQ(grid.FixedCols(), c.fixedCols);
        // The time column keeps 700 twips in every table family.
        EXPECT_EQ(grid.ColWidthTwips(0), 700);
        // The last data row holds the last line read.
        EXPECT_EQ(grid.Text(c.gridRows - 1, 0), Shown(99, 0));
    }
    // The value columns' alignment of each family.
    Load(grid, Request(SeriesTable::Amount, 1, 0), dir);
    // Amount values align right, fugacity values centre, and the time column keeps general
    // alignment.
    EXPECT_EQ(grid.ColAlignment(1), FlexGrid::Align::Right);
    Load(grid, Request(SeriesTable::Fugacity, 1, 0), dir);
    EXPECT_EQ(grid.ColAlignment(6), FlexGrid::Align::Centre);
    EXPECT_EQ(grid.ColAlignment(0), FlexGrid::Align::General);
}

TEST(SeriesTables, ShortFileFillsTheRowsItHasAndNeverWritesPastTheGrid)
{
    TempFolder dir;
    // A 24 h run at 0.1 h: PrintCount 100, 80 records.
    dir.WriteSeries("Results-FluxReactG.csv", 80, 5);
    FlexGrid grid;
    Load(grid, Request(SeriesTable::FluxReact, 1, 0, 5), dir, 80);
    EXPECT_EQ(grid.rowCount(), 6);
    const int lines[] = {0, 16, 32, 48, 79};
    for (int i = 0; i < 5; ++i)
        ExpectRow(grid, 1 + i, lines[i], {1, 2, 3, 4});

    // A 24 h run at 1 h: PrintCount 24 records, not a multiple of the 5 rows;
    // the rows lie 4 or 5 records apart up to the last.
    dir.WriteSeries("Results-FluxReactG.csv", 24, 5);
    Load(grid, Request(SeriesTable::FluxReact, 1, 0, 5), dir, 24);
    EXPECT_EQ(grid.rowCount(), 6);
    // The last row is record 23, nine after 14, so the final record is always shown.
    const int spread[] = {0, 4, 9, 14, 23};
    for (int i = 0; i < 5; ++i)
        ExpectRow(grid, 1 + i, spread[i], {1, 2, 3, 4});


    // Three records and 10 rows: three rows, no empty ones below them.
    dir.WriteSeries("Results-FluxReactG.csv", 3, 5);
    Load(grid, Request(SeriesTable::FluxReact, 1, 0, 10), dir, 3);
    // One heading row plus one row per record, since fewer records than rows are shown once each.
    EXPECT_EQ(grid.rowCount(), 4);
    ExpectRow(grid, 1, 0, {1, 2, 3, 4});
    ExpectRow(grid, 3, 2, {1, 2, 3, 4});
}

TEST(SeriesTables, FewerLinesThanRowsGiveOneRowPerLine)
{
    // A run of 50 steps records 51 lines (time zero and 50 steps), and each
    // of them is a row, the last step's included.
    TempFolder dir;
    dir.WriteSeries("Results-Fugacity-only100.csv", 51, 7);
    dir.WriteSeries("Results-AmountG.csv", 51, 13);
    struct Case {
        SeriesTable table;
        int headingRows;
    };
    FlexGrid grid;
    for (const Case c : {Case{SeriesTable::Fugacity, 2}, Case{SeriesTable::Amount, 1}}) {
        Load(grid, Request(c.table, 1, 0, 100), dir, 51);
        ASSERT_EQ(grid.rowCount(), c.headingRows + 51);
        for (int i = 0; i < 51; ++i)
            EXPECT_EQ(grid.Text(c.headingRows + i, 0), Shown(i, 0)) << "row " << i;
        // 52 or 53 grid rows are more than fit without scrolling.
        EXPECT_TRUE(grid.HasScrollBar());
    }
    // 12 lines and "20": 14 rows fit without a scroll bar.
    dir.WriteSeries("Results-Fugacity-only100.csv", 12, 7);
    Load(grid, Request(SeriesTable::Fugacity, 1, 0, 20), dir, 12);
    // Two heading rows plus 12 lines; 14 rows still show without a scroll bar, unlike the 21-row
    // grids above.
    EXPECT_EQ(grid.rowCount(), 14);
    EXPECT_EQ(grid.Text(13, 0), Shown(11, 0));
    EXPECT_FALSE(grid.HasScrollBar());
    EXPECT_EQ(grid.VisibleRows(), 14);
}

TEST(SeriesTables, MissingFileGivesTheHeadingsOnlyAndSaysWhy)
{
    TempFolder dir;
    FlexGrid grid;
    const SimState s = RunOf(2);
    const RecordedRun run(s);
    // The message names the file in quotes; the grid still gets both heading rows and the chosen
    // room's label.
    EXPECT_EQ(LoadSeriesTable(grid, Request(SeriesTable::Fugacity, 2, 1), run, dir.Path()),
              "The temporary result file \"Results-Fugacity-only100.csv\" could not be read.");
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.Text(1, 0), "Time (h)");
    EXPECT_EQ(grid.Text(0, 1), "Room 2");
}

TEST(SeriesTables, RebuildLeavesNothingOfTheEarlierLoad)
{
    TempFolder dir;
    dir.WriteSeries("Results-FluxAdvG.csv", 100, 9);
    FlexGrid grid;
    // The first load gives 10 data rows for room 0 over 100 lines; the rewrite below shrinks the
    // file to 2 lines.
    Load(grid, Request(SeriesTable::FluxAdvect, 2, 0, 10), dir);
    dir.WriteSeries("Results-FluxAdvG.csv", 2, 9);
    Load(grid, Request(SeriesTable::FluxAdvect, 2, 1, 10), dir, 2);
    // Room 1 of two in a 9-field file starts at 1 + 4 = 5; row 2 is the second and last line.
    ExpectRow(grid, 2, 1, {5, 6, 7, 8});
    // Looping to rowCount checks every row left after the reload, so no text from the 11-row load
    // may survive below the new data.
    for (int row = 3; row < grid.rowCount(); ++row)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(grid.Text(row, c), "");
}

}  // namespace
}  // namespace dwello
