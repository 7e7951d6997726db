// Every reader of the temporary result files against the files of a run the
// engine computed: each table cell, chart point, diagram label, saved row
// and PBPK cell must show the field of the right file for its room and
// compartment. The expected field of each reader is counted here from the
// file layouts (time, then one block per room, then the house-wide fields),
// independently of the readers' own tables.
#include <gtest/gtest.h>

#include "engine/Derivation.h"
#include "engine/TimeLoop.h"
#include "output/ChartSeries.h"
#include "output/DiagramValues.h"
#include "output/FullResults.h"
#include "output/PbpkInput.h"
#include "shell/Format.h"
#include "tests/DecimalCommaLocale.h"
#include "tests/engine/Scenario.h"
#include "tests/output/ResultFixtures.h"
#include "views/FlexGrid.h"
#include "views/SeriesTables.h"
#include "engine/TempFileReader.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <charconv>
#include <fstream>
#include <functional>
#include <system_error>

using namespace dwello;

namespace {

// Keeps a computed state together with the directory holding its result files; QTemporaryDir
// deletes those files when it is destroyed, so a RunFiles must outlive every read of them.
struct RunFiles {
    SimState s;
    QTemporaryDir dir;
    // Converts the Qt path to the std::filesystem form that the readers and the std::ifstream
    // reads here take.
    std::filesystem::path Path() const { return dir.path().toStdString(); }
};

// The scenario computed once per test case; its files stay while the case runs.
std::unique_ptr<RunFiles> Compute(const char* scenarioName, const std::function<void(SimState&)>& change = {})
{
    // Kept on the heap so that the caller owns a single RunFiles whose directory lasts as long as
    // the pointer does.
    auto run = std::make_unique<RunFiles>();
    dwello::testing::FillProgramTexts(run->s);
    // Set after FillProgramTexts, so these two values replace any that it gives.
    run->s.MicroSign = "\u00B5";
    run->s.SuperscriptThree = "\u00B3";
    // The scenario JSON is read from the engine tests' scenarios folder, reached relative to
    // DWELLO_OUTPUT_TEST_DIR.
    std::ifstream in(std::filesystem::path(DWELLO_OUTPUT_TEST_DIR) / "../engine/scenarios" / scenarioName);
    scenario::LoadScenario(nlohmann::json::parse(in), run->s);
    // The change is made after loading and before CalcParameters, so the derived parameters follow
    // the changed time step and total time.
    if (change)
        change(run->s);
    CalcParameters(run->s);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void; an unfinished run is reported and still returned.
    EXPECT_EQ(RunSimulation(run->s, run->Path()).Outcome, RunOutcome::Complete);
    return run;
}

// The data lines of a file split at their commas, blanks around each field
// dropped: read here without the program's reader.
std::vector<std::vector<std::string>> Lines(const RunFiles& run, const char* file)
{
    // Binary mode keeps the '\r' of each CRLF line end, and the trimming below removes it along
    // with the blanks.
    std::ifstream in(run.Path() / file, std::ios::binary);
    std::vector<std::vector<std::string>> lines;
    std::string line;
    // Example: the data line " 0.5, 1e-3 ,\r" becomes the fields "0.5", "1e-3" and "", because a
    // trailing comma leaves an empty last field.
    for (int n = 0; std::getline(in, line); ++n) {
        if (n < 2)
            continue;  // the title and the column names
        std::vector<std::string> fields;
        std::size_t start = 0;
        // Each pass takes the text up to the next comma; the pass that finds no comma takes the
        // rest of the line and ends the loop.
        for (std::size_t comma = 0; comma != std::string::npos; start = comma + 1) {
            comma = line.find(',', start);
            std::string field = line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            const auto first = field.find_first_not_of(" \r");
            const auto last = field.find_last_not_of(" \r");
            fields.push_back(first == std::string::npos ? "" : field.substr(first, last - first + 1));
        }
        lines.push_back(std::move(fields));
    }
    return lines;
}

// The two-room scenario over another total time, in other time steps, and
// the data lines of its fugacity file.
struct FugacityRun {
    std::unique_ptr<RunFiles> run;
    std::vector<std::vector<std::string>> lines;
};

// The day total is the hour total over 24, so 0.3 h gives 0.0125 d.
FugacityRun ComputeTwoRooms(float totalTime, float timeStep)
{
    FugacityRun computed{Compute("two-rooms.json",
                                 [=](SimState& s) {
                                     s.TimeStep = timeStep;
                                     s.TotalTime = totalTime;
                                     s.TotalTime_d = totalTime / 24;
                                 }),
                         {}};
    computed.lines = Lines(*computed.run, "Results-Fugacity-only100.csv");
    return computed;
}

QString Shown(const std::vector<std::string>& line, int field)
{
    // at() throws std::out_of_range for a field beyond the line instead of reading past its end.
    return FormatForDisplay(QString::fromStdString(line.at(static_cast<std::size_t>(field))));
}

// The scenario, and whether the run and its readers work in a decimal-comma
// locale, as on a German desktop.
struct ReaderCase {
    const char* scenario;
    bool decimalComma;
};

// Gives gtest a readable description of each parameter, for example "two-rooms.json in a
// decimal-comma locale".
void PrintTo(const ReaderCase& c, std::ostream* out)
{
    *out << c.scenario << (c.decimalComma ? " in a decimal-comma locale" : "");
}

class ReadersAfterARun : public ::testing::TestWithParam<ReaderCase> {
protected:
    void SetUp() override
    {
        // The locale is made before Compute, so the run writes its files under the decimal-comma
        // locale too, not just the readers.
        if (GetParam().decimalComma) {
            german_ = std::make_unique<dwello::testing::DecimalCommaLocale>();
            ASSERT_TRUE(german_->Active()) << german_->Error();
        }
        run_ = Compute(GetParam().scenario);
    }
    // Only the locale object is reset here; run_ and its directory go when the fixture is
    // destroyed.
    void TearDown() override { german_.reset(); }
    std::unique_ptr<dwello::testing::DecimalCommaLocale> german_;
    std::unique_ptr<RunFiles> run_;
};

// The number a field holds, read here without the program's reader.
double Number(const std::string& field)
{
    double value = 0;
    // std::from_chars ignores the locale and must consume the whole field, so a text such as "1,5"
    // fails the check and 0 is returned.
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    EXPECT_TRUE(ec == std::errc() && end == field.data() + field.size()) << field;
    return value;
}

// Field of column c (1 ..) of a table for room r, or -1 for a "-" cell.
struct TableCase {
    SeriesTable table;
    const char* gFile;
    const char* mFile;
    std::function<int(int c, int r, int rooms, AmountPart part)> field;
    int columns;
};

}  // namespace

TEST_P(ReadersAfterARun, EveryTableCellShowsItsFieldOfTheChosenRoom)
{
    const SimState& s = run_->s;
    const int R = s.RoomCount;
    // Room r's k columns sit at fields k*r + c; with k = 4, room 1's column 2 is field 6.
    const auto block = [](int k) {
        return [k](int c, int r, int, AmountPart) { return k * r + c; };
    };
    // Air, soft, hard, wallboard of the room, then the air circulator, then
    // the water, which only room 1 shows.
    const auto withHouseFields = [](int c, int r, int rooms, AmountPart) {
        if (c <= 4)
            return 1 + 4 * r + (c - 1);
        if (c == 5)
            return 1 + 4 * rooms;
        return r == 0 ? 2 + 4 * rooms : -1;
    };
    const std::vector<TableCase> cases = {
        {SeriesTable::Fugacity, "Results-Fugacity-only100.csv", "Results-Fugacity-only100.csv",
         withHouseFields,
         6},
        {SeriesTable::Concentration, "Results-ConcentrationG.csv", "Results-ConcentrationM.csv",
         withHouseFields,
         6},
        {SeriesTable::Amount, "Results-AmountG.csv", "Results-AmountM.csv",
         [](int c, int r, int, AmountPart part) {
             // Each room takes 12 fields, 3 per column, and the part's integer value picks one of
             // the 3; room 1's column 2 with part value p is field 16 + p.
             return 1 + 12 * r + 3 * (c - 1) + static_cast<int>(part);
         },
         4},
        {SeriesTable::MassByArea, "Results-AmountPerAreaG.csv", "Results-AmountPerAreaM.csv", block(3), 3},
        {SeriesTable::FluxAdvect, "Results-FluxAdvG.csv", "Results-FluxAdvM.csv", block(4), 4},
        {SeriesTable::FluxReact, "Results-FluxReactG.csv", "Results-FluxReactM.csv", block(4), 4},
        {SeriesTable::FluxIntermedia, "Results-FluxInterG.csv", "Results-FluxInterM.csv", block(6), 6},
        {SeriesTable::EmisFlux, "Results-EmisFluxG.csv", "Results-EmisFluxM.csv", block(4), 4},
    };
    const RecordedRun recorded(s);
    // Only with this Kaw option are the pure and sorbed parts also tried.
    std::vector<AmountPart> parts = {AmountPart::Total};
    if (s.ChemKawOpt == KawOption::SolubilityVapourPressure)
        parts = {AmountPart::Total, AmountPart::Pure, AmountPart::Sorbed};

    for (const TableCase& t : cases)
        for (const QuantityUnit unit : {QuantityUnit::Gram, QuantityUnit::Mole}) {
            const auto lines = Lines(*run_, unit == QuantityUnit::Gram ? t.gFile : t.mFile);
            // The cells are compared with the first 100 data lines, one for each of the 100 rows
            // asked.
            ASSERT_GE(lines.size(), static_cast<std::size_t>(s.PrintCount));
            for (const AmountPart part : parts) {
                // Parts other than Total apply to the Amount table alone.
                if (part != AmountPart::Total && t.table != SeriesTable::Amount)
                    continue;
                for (int r = 0; r < R; ++r) {
                    SeriesRequest request;
                    request.table = t.table;
                    request.unit = unit;
                    request.part = part;
                    request.room = r;
                    request.rowsAsked = 100;
                    FlexGrid grid;
                    ASSERT_EQ(LoadSeriesTable(grid, request, recorded, run_->Path()), "");
                    // The data fills the grid's last 100 rows; the rows above them are headers.
                    const int first = grid.rowCount() - 100;
                    for (int i = 0; i < 100; ++i) {
                        const auto& line = lines[static_cast<std::size_t>(i)];
                        const std::string where = std::string(t.gFile) + (unit == QuantityUnit::Mole ? " mol" : " g")
                            + " room " + std::to_string(r) + " line " + std::to_string(i);
                        ASSERT_EQ(grid.Text(first + i, 0), Shown(line, 0)) << where;
                        for (int c = 1; c <= t.columns; ++c) {
                            const int field = t.field(c, r, R, part);
                            // A field of -1 marks a cell that must show "-".
                            const QString expected = field < 0 ? QStringLiteral("-") : Shown(line, field);
                            ASSERT_EQ(grid.Text(first + i, c), expected) << where << " column " << c;
                        }
                    }
                }
            }
        }
}

TEST_P(ReadersAfterARun, ChartPointsAreTheBoxesFieldsTimesAMillion)
{
    const SimState& s = run_->s;
    const int R = s.RoomCount;
    ChartTicks ticks{};
    // Ticking every box makes the chart load one series per box.
    ticks.fill(true);
    const struct {
        int quantity;
        const char* file;
    } quantities[] = {{ChartQuantity::Fugacity, "Results-Fugacity-only100.csv"},
                      {ChartQuantity::Concentration, "Results-ConcentrationG.csv"},
                      {ChartQuantity::Amount, "Results-AmountG.csv"}};
    for (const auto& q : quantities) {
        const auto lines = Lines(*run_, q.file);
        const ChartLoad load = LoadChartSeries(RecordedRun(s), run_->Path(), ticks, q.quantity);
        ASSERT_EQ(load.fault, "");
        const auto& series = load.series;
        const bool amount = q.quantity == ChartQuantity::Amount;
        // Four boxes per room, plus the air circulator and the water except for amounts: with 3
        // rooms, 14 series for fugacity and 12 for amount.
        ASSERT_EQ(series.size(), static_cast<std::size_t>(4 * R + (amount ? 0 : 2)));
        for (const ChartSeries& one : series) {
            int field = 0;
            // Amount series take field 3*(box + 1), so box 2 reads field 9; the other files take
            // field 1 + box.
            if (one.box == ChartWaterBox)
                field = 2 + 4 * R;
            else if (one.box == ChartAirCirculatorBox)
                field = 1 + 4 * R;
            else
                field = amount ? 3 * (one.box + 1) : 1 + one.box;
            // At most 100 points per series; a shorter file gives one point per line.
            ASSERT_EQ(one.points.size(), std::min<qsizetype>(100, static_cast<qsizetype>(lines.size())));
            for (qsizetype j = 0; j < one.points.size(); ++j) {
                const auto& line = lines[static_cast<std::size_t>(j)];
                EXPECT_EQ(one.points[j].x(), static_cast<float>(Number(line[0])));
                // The field is narrowed to float before the 1e6 scale, so the expected value has
                // float precision, as the x value does.
                EXPECT_EQ(one.points[j].y(),
                          static_cast<double>(static_cast<float>(Number(line[static_cast<std::size_t>(field)]))) * 1e6)
                    << q.file << " box " << one.box << " line " << j;
            }
        }
    }
}

TEST_P(ReadersAfterARun, DiagramLabelsShowTheRoomsFieldsAtEachListedTime)
{
    const SimState& s = run_->s;
    const RecordedRun recorded(s);
    // The list must hold one time for each data line of Diagram.csv.
    const DiagramTimes list = DiagramTimeList(recorded, run_->Path());
    ASSERT_EQ(list.fault, "");
    const QStringList& times = list.times;
    const auto diagram = Lines(*run_, "Diagram.csv");
    ASSERT_EQ(static_cast<std::size_t>(times.size()), diagram.size());
    // Checks the first, the second and the last listed time.
    for (const int at : {0, 1, static_cast<int>(times.size()) - 1}) {
        // The listed time text converted back to a number must find the very line the list came
        // from.
        const DiagramRow found = DiagramRowAt(recorded, run_->Path(), times[at].toFloat());
        ASSERT_EQ(found.fault, "");
        const auto& row = found.row;
        ASSERT_TRUE(row.has_value());
        ASSERT_EQ(*row, diagram[static_cast<std::size_t>(at)]);
        for (int r = 0; r < s.RoomCount; ++r) {
            // Each room has a block of 30 fields starting at field 8, so room 1's block starts at
            // field 38; fields 1, 4 and 7 are house-wide.
            const int base = 8 + 30 * r;
            const QStringList fug = DiagramLabelTexts(DiagramLabelArray::Fugacity, *row, r, "3");
            EXPECT_EQ(fug[0], "Fug. " + Shown(*row, 1) + " nPa");
            EXPECT_EQ(fug[3], "Fug. " + Shown(*row, base) + " nPa");
            EXPECT_EQ(fug[6], "Fug. " + Shown(*row, base + 3) + " nPa");
            const QStringList conc = DiagramLabelTexts(DiagramLabelArray::Conc, *row, r, "3");
            EXPECT_EQ(conc[0], "Conc. " + Shown(*row, 4) + " ng/m3");
            EXPECT_EQ(conc[4], "Conc. " + Shown(*row, base + 5) + " ng/m3");
            const QStringList amount = DiagramLabelTexts(DiagramLabelArray::Amount, *row, r, "3");
            EXPECT_EQ(amount[2], "Amount " + Shown(*row, base + 10) + " ng");
            const QStringList emis = DiagramLabelTexts(DiagramLabelArray::FluxEmis, *row, r, "3");
            EXPECT_EQ(emis[0], Shown(*row, 7));
            EXPECT_EQ(emis[1], Shown(*row, base + 12));
            const QStringList react = DiagramLabelTexts(DiagramLabelArray::FluxReact, *row, r, "3");
            EXPECT_EQ(react[3], Shown(*row, base + 19));
            const QStringList flux0 = DiagramLabelTexts(DiagramLabelArray::Flux0, *row, r, "3");
            EXPECT_EQ(flux0, (QStringList{Shown(*row, base + 20), Shown(*row, base + 21), Shown(*row, base + 22),
                                          Shown(*row, base + 23)}));
            const QStringList flux1 = DiagramLabelTexts(DiagramLabelArray::Flux1, *row, r, "3");
            // Flux1 takes its fields in swapped pairs: 25 before 24, 27 before 26, 29 before 28.
            EXPECT_EQ(flux1, (QStringList{Shown(*row, base + 25), Shown(*row, base + 24), Shown(*row, base + 27),
                                          Shown(*row, base + 26), Shown(*row, base + 29), Shown(*row, base + 28)}));
        }
    }
}

TEST_P(ReadersAfterARun, SavedRowsAreTheFilesLinesAndPbpkCellsTheirFugacities)
{
    const SimState& s = run_->s;
    const int R = s.RoomCount;
    QBuffer full;
    full.open(QIODevice::WriteOnly);
    WriteFullResults(s, run_->dir.path(), full, dwello::testing::FixedClock());
    // Splitting at '\n' leaves the '\r' of each CRLF at the end of every piece, so the expected
    // lines below also end in "\r".
    const QList<QByteArray> saved = full.data().split('\n');

    // Each copied file's lines, blanks dropped and joined by commas, stand
    // together under their block's column names, in file order.
    const char* copied[] = {"Results-Fugacity-only100.csv", "Results-ConcentrationG.csv", "Results-ConcentrationM.csv",
                            "Results-AmountG.csv",          "Results-AmountM.csv",        "Results-AmountPerAreaG.csv",
                            "Results-AmountPerAreaM.csv",   "Results-FluxAdvG.csv",       "Results-FluxAdvM.csv",
                            "Results-FluxReactG.csv",       "Results-FluxReactM.csv",     "Results-FluxInterG.csv",
                            "Results-FluxInterM.csv",       "Results-EmisFluxG.csv",      "Results-EmisFluxM.csv"};
    qsizetype from = 0;
    for (const char* file : copied) {
        const auto lines = Lines(*run_, file);
        std::vector<QByteArray> expected;
        for (const auto& fields : lines) {
            std::string joined = fields[0];
            for (std::size_t i = 1; i < fields.size(); ++i)
                joined += "," + fields[i];
            expected.push_back(QByteArray::fromStdString(joined + "\r"));
        }
        qsizetype at = from;
        // The search starts where the previous file's block ended, so the blocks must appear in
        // the order listed above.
        while (at < saved.size() && saved[at] != expected[0])
            ++at;
        ASSERT_LT(at, saved.size()) << file;
        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(saved[at + static_cast<qsizetype>(i)], expected[i]) << file << " line " << i;
        // Each copied block must be followed by an empty line.
        EXPECT_EQ(saved[at + static_cast<qsizetype>(expected.size())], "\r") << file;
        from = at + static_cast<qsizetype>(expected.size());
    }

    QBuffer pbpk;
    pbpk.open(QIODevice::WriteOnly);
    WritePbpkInput(s, run_->dir.path(), pbpk);
    const QList<QByteArray> out = pbpk.data().split('\n');
    const auto all = Lines(*run_, "Results-Fugacity-All.csv");
    // Eighteen lines come before the data, then one line per all-steps record, and one more piece
    // after the last line break.
    ASSERT_EQ(static_cast<std::size_t>(out.size()), 18 + all.size() + 1);
    for (std::size_t i = 0; i < all.size(); ++i) {
        std::string line = all[i][0];
        for (int r = 0; r < R; ++r)
            line += "," + all[i][static_cast<std::size_t>(1 + 4 * r)];
        line += "," + all[i][static_cast<std::size_t>(2 + 4 * R)] + "\r";
        ASSERT_EQ(out[18 + static_cast<qsizetype>(i)].toStdString(), line) << "line " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ReadersAfterARun,
                         ::testing::Values(ReaderCase{"three-rooms-supersaturated.json", false},
                                           ReaderCase{"two-rooms.json", false},
                                           ReaderCase{"two-rooms.json", true}),
                         [](const auto& info) {
                             // "two-rooms.json" becomes "two_rooms", as gtest allows only letters,
                             // digits and underscores in parameter names.
                             std::string name = info.param.scenario;
                             name = name.substr(0, name.find('.'));
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name + (info.param.decimalComma ? "_decimal_comma" : "");
                         });

// A 1 h run at 0.001 h writes an interval record whenever the time since the
// last one, in hundredths of an hour, reaches 0.01: every 0.005 h, 200
// records against a PrintCount of 100. The tables and the chart spread over
// all of them and end at the run's last record, not halfway through the run.
TEST(ReadersOfMoreRecordsThanPrintCount, TablesAndChartReachTheRunsLastRecord)
{
    // Binds the run and the data lines of its fugacity file.
    const auto [run, lines] = ComputeTwoRooms(1, 0.001f);
    const SimState& s = run->s;
    ASSERT_EQ(s.PrintCount, 100);
    ASSERT_EQ(lines.size(), 200u);
    EXPECT_GT(Number(lines.back()[0]), 0.99);  // the last record, near the end

    const RecordedRun recorded(s);
    // With 5 rows, row i shows record 40*i, so row 3 shows record 120, but the last row shows
    // record 199 rather than 160.
    for (const int rows : {5, 100}) {
        SeriesRequest request;
        request.table = SeriesTable::Fugacity;
        request.room = 0;
        request.rowsAsked = rows;
        FlexGrid grid;
        ASSERT_EQ(LoadSeriesTable(grid, request, recorded, run->Path()), "");
        const int first = grid.rowCount() - rows;
        // Two header rows stand above the data.
        ASSERT_EQ(first, 2);
        for (int i = 0; i + 1 < rows; ++i)
            EXPECT_EQ(grid.Text(first + i, 0), Shown(lines[static_cast<std::size_t>(i * (200 / rows))], 0))
                << rows << " rows, row " << i;
        EXPECT_EQ(grid.Text(first + rows - 1, 0), Shown(lines.back(), 0)) << rows << " rows";
        EXPECT_EQ(grid.Text(first + rows - 1, 1), Shown(lines.back(), 1)) << rows << " rows";
    }

    ChartTicks ticks{};
    // Only this one box is ticked, so exactly one series loads.
    ticks[ChartBox(0, 1)] = true;
    const ChartLoad chart = LoadChartSeries(recorded, run->Path(), ticks, ChartQuantity::Fugacity);
    ASSERT_EQ(chart.fault, "");
    ASSERT_EQ(chart.series.size(), 1u);
    const QList<QPointF>& points = chart.series[0].points;
    ASSERT_EQ(points.size(), ChartMaxLines);
    // The first point is at time 0.
    EXPECT_EQ(points.first().x(), 0);
    // The second point falls on record 2, as two records go to each of the 100 points.
    EXPECT_EQ(points[1].x(), static_cast<float>(Number(lines[2][0])));
    EXPECT_EQ(points.last().x(), static_cast<float>(Number(lines.back()[0])));
}

// A 0.3 h run at 0.002 h writes a record at every pass but the last (its
// print interval rounds to 0.00 h; the last pass falls on the total time):
// 150 records, between the 100 rows asked and twice that. The table's 100
// rows and the chart's 100 points lie one or two records apart over the
// whole run and end on its last record, with no gap over the rest of it.
TEST(ReadersOfMoreRecordsThanPrintCount, HundredRowsSpreadOverOneHundredAndFiftyRecords)
{
    const auto [run, lines] = ComputeTwoRooms(0.3f, 0.002f);
    const SimState& s = run->s;
    ASSERT_EQ(s.PrintCount, 100);
    ASSERT_EQ(lines.size(), 150u);
    // Records 3k and 3k + 1, then 147 and the last, 149.
    const std::size_t shown[] = {0,   1,   3,   4,   6,   7,   9,   10,  12,  13,  15,  16,  18,  19,  21,
                                 22,  24,  25,  27,  28,  30,  31,  33,  34,  36,  37,  39,  40,  42,  43,
                                 45,  46,  48,  49,  51,  52,  54,  55,  57,  58,  60,  61,  63,  64,  66,
                                 67,  69,  70,  72,  73,  75,  76,  78,  79,  81,  82,  84,  85,  87,  88,
                                 90,  91,  93,  94,  96,  97,  99,  100, 102, 103, 105, 106, 108, 109, 111,
                                 112, 114, 115, 117, 118, 120, 121, 123, 124, 126, 127, 129, 130, 132, 133,
                                 135, 136, 138, 139, 141, 142, 144, 145, 147, 149};
    static_assert(std::size(shown) == 100);

    const RecordedRun recorded(s);
    SeriesRequest request;
    request.table = SeriesTable::Fugacity;
    request.room = 0;
    request.rowsAsked = 100;
    FlexGrid grid;
    ASSERT_EQ(LoadSeriesTable(grid, request, recorded, run->Path()), "");
    ASSERT_EQ(grid.rowCount(), 2 + 100);
    // Row i must show record shown[i], both its time and room 1's first field.
    for (int i = 0; i < 100; ++i) {
        const auto& line = lines[shown[i]];
        EXPECT_EQ(grid.Text(2 + i, 0), Shown(line, 0)) << "row " << i;
        EXPECT_EQ(grid.Text(2 + i, 1), Shown(line, 1)) << "row " << i;
    }
    EXPECT_EQ(grid.Text(2 + 99, 0), Shown(lines.back(), 0));

    ChartTicks ticks{};
    ticks[ChartBox(1, 1)] = true;  // room 2's air: field 5
    const ChartLoad chart = LoadChartSeries(recorded, run->Path(), ticks, ChartQuantity::Fugacity);
    ASSERT_EQ(chart.fault, "");
    ASSERT_EQ(chart.series.size(), 1u);
    const QList<QPointF>& points = chart.series[0].points;
    ASSERT_EQ(points.size(), ChartMaxLines);
    // The chart points pick the same records as the table rows.
    for (int i = 0; i < 100; ++i) {
        const auto& line = lines[shown[i]];
        EXPECT_EQ(points[i].x(), static_cast<float>(Number(line[0]))) << "point " << i;
        EXPECT_EQ(points[i].y(), static_cast<double>(static_cast<float>(Number(line[5]))) * 1e6) << "point " << i;
    }
}
