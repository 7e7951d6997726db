// Every reader of the temporary result files (the eight time-series tables,
// the chart, the flux diagram and both saves) takes exactly the rows that the
// run wrote, each field a number and each time the one the run recorded; a
// file that is short, long, cut off, holds something else or cannot be read
// is told by name, and none of its values is shown or written: a save leaves
// a file saved earlier under the chosen name as it was, a window shows the
// other files of the run as usual.
#include <gtest/gtest.h>

#include "engine/Derivation.h"
#include "engine/TimeLoop.h"
#include "output/frmChartsDwello.h"
#include "output/frmDiagram.h"
#include "output/frmSaveFile.h"
#include "shell/MessageBox.h"
#include "tests/FailingRead.h"
#include "tests/engine/RunFixtures.h"
#include "tests/output/ResultFixtures.h"
#include "views/FlexGrid.h"
#include "views/frmResultsF.h"
#include "views/frmResultsT.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

using namespace dwello;
using namespace dwello::testing;

namespace {

constexpr const char* OldContents = "the earlier file\r\n";

std::string ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

void WriteFile(const QString& path, const std::string& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Where each line of the file begins, and its end.
std::vector<std::size_t> LineStarts(const std::string& bytes)
{
    std::vector<std::size_t> starts{0};
    for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
        starts.push_back(at + 1);
    return starts;
}

// A complete one-room run: 120 passes of 0.05 h, an interval record every
// second pass but the last, so 60 rows in the interval files and 121 in the
// every-step file.
class DamagedTempFiles : public ::testing::Test {
public:
    void SetUp() override
    {
        FillProgramTexts(state);
        FillChemical(state, PartitionOption::LogKowAndKaw, KawOption::SolubilityVapourPressure);
        FillHouse(state, 1);
        for (int c = Compartment::Air; c <= Compartment::Wallboard; ++c)
            state.EmisType[c][0] = EmissionType::NoEmission;
        state.EmisType[Compartment::Air][0] = EmissionType::Constant;
        state.EmisRate[Compartment::Air][0] = 2;
        state.TimeStep = 0.05f;
        state.TotalTime = 6;
        CalcParameters(state);
        ASSERT_TRUE(QDir(program.path()).mkpath("TempFiles"));
        ASSERT_EQ(RunSimulation(state, TempDir().toStdString()).Outcome, RunOutcome::Complete);
        const RunRecordCounts rows = CompleteRunRecords(state.TotalTime, state.TimeStep);
        ASSERT_EQ(rows.Interval, 60);
        ASSERT_EQ(rows.AllSteps, 121);

        frmSaveFile::AskSavePath = [this](QWidget*, const SaveAsRequest&) { return target; };
        target = program.path() + "/saved.csv";
        WriteFile(target, OldContents);
    }

    QString TempDir() const { return program.path() + "/TempFiles"; }
    std::filesystem::path TempPath() const { return TempDir().toStdString(); }
    QString TempFile(const char* name) const { return TempDir() + "/" + name; }

    // Changes the bytes of one temporary file.
    void Damage(const char* name, const std::function<void(std::string&)>& change)
    {
        std::string bytes = ReadFile(TempFile(name));
        ASSERT_FALSE(bytes.empty()) << name;
        change(bytes);
        WriteFile(TempFile(name), bytes);
    }

    // Saves the chosen kind through the dialog.
    void Save(int kind)
    {
        frmSaveFile dialog(state, nullptr, program.path());
        dialog.OptFile[kind]->setChecked(true);
        dialog.cmdOK_Click();
    }

    // The save was refused, said so (the one message of `shown`) naming the
    // file and the fault, and left the earlier file and nothing else.
    void ExpectRefused(const char* file, const QString& fault, int countBefore, const ScriptedMessages& shown)
    {
        EXPECT_TRUE(ReadFile(target) == OldContents) << "the earlier file was replaced";
        EXPECT_EQ(QDir(program.path()).entryList(QDir::Files), QStringList{"saved.csv"});
        EXPECT_EQ(frmSaveFile::SaveCount, countBefore);
        ASSERT_EQ(shown.Asked().size(), 1u) << file;
        const QString prompt = shown.Asked()[0].prompt;
        EXPECT_TRUE(prompt.contains(QString::fromLatin1(file))) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(fault)) << prompt.toStdString();
    }

    QTemporaryDir program;
    SimState state;
    QString target;
    ScriptedMessages messages;
};

}  // namespace

TEST_F(DamagedTempFiles, TheUndamagedFilesOfTheRunAreSaved)
{
    Save(SaveFileKind::FullResults);
    EXPECT_TRUE(messages.Asked().empty());
    EXPECT_NE(ReadFile(target), OldContents);
    Save(SaveFileKind::PbpkInput);
    EXPECT_TRUE(messages.Asked().empty());
    const std::string pbpk = ReadFile(target);
    EXPECT_EQ(std::count(pbpk.begin(), pbpk.end(), '\n'), 18 + 121);
}

struct DamageCase {
    const char* name;
    const char* file;
    int kind;
    std::function<void(std::string&)> change;
    const char* fault;  // words of the message
};

void PrintTo(const DamageCase& c, std::ostream* out)
{
    *out << c.name;
}

class DamagedFile : public DamagedTempFiles, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFile, IsRefusedAndTheEarlierFileStays)
{
    const DamageCase& c = GetParam();
    Damage(c.file, c.change);
    const int count = frmSaveFile::SaveCount;
    Save(c.kind);
    ExpectRefused(c.file, QString::fromLatin1(c.fault), count, messages);
}

// The last `n` rows gone.
std::function<void(std::string&)> DropRows(std::size_t n)
{
    return [n](std::string& bytes) {
        const auto starts = LineStarts(bytes);  // the last start is the end
        bytes.resize(starts[starts.size() - 1 - n]);
    };
}

// The first value after the time of data row `row` (from 1) replaced.
std::function<void(std::string&)> ReplaceFirstValue(std::size_t row, std::string text)
{
    return [row, text](std::string& bytes) {
        const std::size_t comma = bytes.find(',', LineStarts(bytes)[1 + row]);
        bytes.replace(comma + 1, bytes.find(',', comma + 1) - comma - 1, text);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    ::testing::Values(
        DamageCase{"IntervalFileFortyRowsShort", "Results-ConcentrationM.csv", SaveFileKind::FullResults,
                   DropRows(40), "ends after 20 of the 60 rows"},
        // The file ends inside an exponent: 1.01724923669826E-05 left as
        // 1.01724923669826, 100 000 times too large, and no row after it.
        DamageCase{"ValueCutInsideItsExponent", "Results-ConcentrationM.csv", SaveFileKind::FullResults,
                   [](std::string& bytes) {
                       const auto starts = LineStarts(bytes);
                       const std::size_t e = bytes.find("E-", starts[2 + 1]);
                       ASSERT_LT(e, starts[starts.size() - 2]) << "no exponent in the rows before the last";
                       bytes.resize(e);
                   },
                   "is cut off"},
        // Every row there, but the last one lacks its end.
        DamageCase{"LastRowWithoutItsLineEnd", "Results-AmountG.csv", SaveFileKind::FullResults,
                   [](std::string& bytes) { bytes.resize(bytes.size() - 3); },
                   "row 60 of the 60 rows that the run wrote is cut off"},
        DamageCase{"AValueReplacedByGarbage", "Results-FluxInterG.csv", SaveFileKind::FullResults,
                   ReplaceFirstValue(10, "#$%"), "row 10 holds \"#$%\" where a number belongs"},
        DamageCase{"ADashWhereTheRunWroteANumber", "Results-AmountM.csv", SaveFileKind::FullResults,
                   ReplaceFirstValue(5, "-"), "row 5 holds \"-\" where a number belongs"},
        DamageCase{"ARowTooMany", "Results-FluxAdvG.csv", SaveFileKind::FullResults,
                   [](std::string& bytes) {
                       const auto starts = LineStarts(bytes);
                       bytes += bytes.substr(starts[starts.size() - 2]);
                   },
                   "more than the 60 rows"},
        DamageCase{"OnlyTheHeadingLines", "Results-EmisFluxM.csv", SaveFileKind::FullResults, DropRows(60),
                   "ends after 0 of the 60 rows"},
        DamageCase{"AValueMissingFromARow", "Results-FluxReactM.csv", SaveFileKind::FullResults,
                   [](std::string& bytes) {
                       const auto starts = LineStarts(bytes);
                       const std::size_t comma = bytes.find(',', starts[2 + 19]);
                       bytes.erase(comma, bytes.find(',', comma + 1) - comma);
                   },
                   "row 20 holds 4 values instead of 5"},
        DamageCase{"EveryStepFileOneRowShort", "Results-Fugacity-All.csv", SaveFileKind::PbpkInput, DropRows(1),
                   "ends after 120 of the 121 rows"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamagedTempFiles, AReadErrorIsRefusedAndNotTakenForTheEnd)
{
    struct Case {
        const char* file;
        int kind;
        bool atTheEnd;  // after every row, where the file should end
    };
    for (const Case c : {Case{"Results-AmountPerAreaM.csv", SaveFileKind::FullResults, true},
                         Case{"Results-Fugacity-All.csv", SaveFileKind::PbpkInput, false}}) {
        const char* file = c.file;
        const std::string bytes = ReadFile(TempFile(file));
        const auto starts = LineStarts(bytes);
        // Else in the middle of the last row.
        FailingRead failing(file, c.atTheEnd ? bytes.size() : starts[starts.size() - 2] + 5);
        const int count = frmSaveFile::SaveCount;
        ScriptedMessages shown;  // this case's message alone
        Save(c.kind);
        ExpectRefused(file, "could not be read", count, shown);
    }
}

// ---- Every damage in every reader ----

namespace {

// A damage: it changes the file's bytes (or makes its reading fail) and says
// what the reader must find, after the file's name.
struct FileDamage {
    const char* name;
    // Changes the bytes of a file of `rows` rows; gives the expected fault.
    std::function<std::string(std::string& bytes, int rows)> change;
    bool unreadable = false;  // a disk error in the middle of the file
};

// The text of the field that begins at `at`, without its blanks.
std::string FieldAt(const std::string& bytes, std::size_t at)
{
    const std::size_t end = std::min(bytes.find(',', at), bytes.find('\r', at));
    std::string field = bytes.substr(at, end - at);
    field.erase(0, field.find_first_not_of(' '));
    field.erase(field.find_last_not_of(' ') + 1);
    return field;
}

const FileDamage Damages[] = {
    {"CutOffInTheMiddle",
     [](std::string& bytes, int rows) {
         const int row = rows / 2;
         bytes.resize(LineStarts(bytes)[1 + static_cast<std::size_t>(row)] + 4);
         return " is damaged: row " + std::to_string(row) + " of the " + std::to_string(rows)
                + " rows that the run wrote is cut off.";
     }},
    {"ARowTooMany",
     [](std::string& bytes, int rows) {
         bytes += bytes.substr(LineStarts(bytes)[1 + static_cast<std::size_t>(rows)]);
         return " is damaged: it holds more than the " + std::to_string(rows) + " rows that the run wrote.";
     }},
    // "6.1E-05" becomes "6x.1E-05", "0" becomes "0x".
    {"ALetterInANumber",
     [](std::string& bytes, int) {
         std::size_t at = bytes.find(',', LineStarts(bytes)[1 + 3]) + 1;
         const std::size_t field = at;
         at = bytes.find_first_not_of(" -", at);
         bytes.insert(at + 1, "x");
         return " is damaged: row 3 holds \"" + FieldAt(bytes, field) + "\" where a number belongs.";
     }},
    // "0.2" becomes "0e2": still a number, but not the recorded time.
    {"ATimeThatIsStillANumber",
     [](std::string& bytes, int) {
         const std::size_t start = LineStarts(bytes)[1 + 3];
         const std::string recorded = FieldAt(bytes, start);
         bytes[bytes.find('.', start)] = 'e';
         return " is damaged: row 3 holds the time \"" + FieldAt(bytes, start) + "\" where the run recorded "
                + recorded + ".";
     }},
    {"Empty",
     [](std::string& bytes, int) {
         bytes.clear();
         return std::string(" is damaged: it is empty.");
     }},
    {"Unreadable", [](std::string&, int) { return std::string(" could not be read to its end."); }, true},
};

// What a reader showed of the run after reading a damaged file.
struct Shown {
    bool anyOfTheFile = true;  // a value of the damaged file
    bool others = false;       // the values of the run's other files, as usual
    QString title;             // the title its messages have
};

struct Reader {
    const char* name;
    const char* file;  // the file it reads that the damage strikes
    std::function<Shown(DamagedTempFiles&)> read;
};

// A time-series grid has data rows below its headings.
bool HasRows(const FlexGrid* grid, int headingRows)
{
    return grid->rowCount() > headingRows;
}

struct SeriesGrid {
    FlexGrid* grid;
    int headingRows;
};

// The damaged grid shows no row; every other grid its rows.
Shown TablesShown(const std::vector<SeriesGrid>& grids, const FlexGrid* damaged, const QString& title)
{
    Shown shown{false, true, title};
    for (const SeriesGrid& g : grids) {
        if (g.grid == damaged)
            shown.anyOfTheFile = HasRows(g.grid, g.headingRows);
        else
            shown.others = shown.others && HasRows(g.grid, g.headingRows);
    }
    return shown;
}

// A table of "Results - Fate"; `units` picks the file.
Reader FateTable(const char* name, const char* file, FlexGrid* frmResultsF::*grid,
                 const std::function<void(frmResultsF&)>& units = {})
{
    return {name, file, [grid, units](DamagedTempFiles& f) {
                frmResultsF w(f.state, nullptr, f.TempPath());
                if (units)
                    units(w);
                return TablesShown({{w.grdFugacity, 2}, {w.grdConc, 2}, {w.grdAmt, 1}, {w.grdMassByArea, 1}},
                                   w.*grid, "Results - Fate");
            }};
}

// A table of "Results - Transport", in g/h or mol/h.
Reader TransportTable(const char* name, const char* file, FlexGrid* frmResultsT::*grid, bool mole)
{
    return {name, file, [grid, mole](DamagedTempFiles& f) {
                frmResultsT w(f.state, nullptr, f.TempPath());
                if (mole)
                    w.optEmisUnits[1]->setChecked(true);  // all four tables follow
                return TablesShown({{w.grdAdvFlux, 1}, {w.grdReactLoss, 1}, {w.grdInterFlux, 1}, {w.grdEmisFlux, 1}},
                                   w.*grid, "Results - Transport");
            }};
}

bool AnyPoint(const frmChartsDwello& w)
{
    for (const ChartSeries& series : w.Series())
        if (!series.points.isEmpty())
            return true;
    return false;
}

// The chart of one quantity, then of another whose file is undamaged.
Reader Chart(const char* name, const char* file, int quantity, int other)
{
    return {name, file, [quantity, other](DamagedTempFiles& f) {
                frmChartsDwello w(f.state, nullptr, f.TempDir());
                w.OptResult[static_cast<std::size_t>(quantity)]->setChecked(true);
                Shown shown{AnyPoint(w), false, "Charts"};
                w.OptResult[static_cast<std::size_t>(other)]->setChecked(true);
                shown.others = AnyPoint(w);
                return shown;
            }};
}

bool AnyLabel(const frmDiagram& w)
{
    for (const auto& field : DiagramLabelFields())
        if (!w.Label(field.array, field.index)->text().isEmpty())
            return true;
    return false;
}

// A save, and whether it left the earlier file alone and wrote no other.
Reader SaveReader(const char* name, const char* file, int kind)
{
    return {name, file, [kind](DamagedTempFiles& f) {
                f.Save(kind);
                const bool untouched = ReadFile(f.target) == OldContents
                                       && QDir(f.program.path()).entryList(QDir::Files) == QStringList{"saved.csv"};
                return Shown{!untouched, true, "Save to File"};
            }};
}

const Reader Readers[] = {
    FateTable("FugacityTable", "Results-Fugacity-only100.csv", &frmResultsF::grdFugacity),
    FateTable("ConcentrationTableInMoles", "Results-ConcentrationM.csv", &frmResultsF::grdConc,
              [](frmResultsF& w) { w.optConcUnits[1]->setChecked(true); }),
    FateTable("AmountTable", "Results-AmountG.csv", &frmResultsF::grdAmt),
    FateTable("MassByAreaTableInMoles", "Results-AmountPerAreaM.csv", &frmResultsF::grdMassByArea,
              [](frmResultsF& w) { w.optMassByAreaUnits[1]->setChecked(true); }),
    TransportTable("EmissionsTable", "Results-EmisFluxG.csv", &frmResultsT::grdEmisFlux, false),
    TransportTable("AdvectionTableInMoles", "Results-FluxAdvM.csv", &frmResultsT::grdAdvFlux, true),
    TransportTable("ReactionTable", "Results-FluxReactG.csv", &frmResultsT::grdReactLoss, false),
    TransportTable("IntermediaTableInMoles", "Results-FluxInterM.csv", &frmResultsT::grdInterFlux, true),
    Chart("FugacityChart", "Results-Fugacity-only100.csv", ChartQuantity::Fugacity, ChartQuantity::Amount),
    Chart("ConcentrationChart", "Results-ConcentrationG.csv", ChartQuantity::Concentration, ChartQuantity::Fugacity),
    Chart("AmountChart", "Results-AmountG.csv", ChartQuantity::Amount, ChartQuantity::Fugacity),
    // The diagram's list of times: without it no time is chosen.
    {"DiagramTimes", "Results-Fugacity-only100.csv",
     [](DamagedTempFiles& f) {
         frmDiagram w(f.state, nullptr, f.TempDir(), f.TempDir());
         return Shown{w.cboTime->count() > 0 || AnyLabel(w), w.cboRoom->count() == 1, "Diagram"};
     }},
    {"DiagramValues", "Diagram.csv",
     [](DamagedTempFiles& f) {
         frmDiagram w(f.state, nullptr, f.TempDir(), f.TempDir());
         w.cboTime->setCurrentIndex(10);  // another time: read again, told no more
         return Shown{AnyLabel(w), w.cboTime->count() == 60, "Diagram"};
     }},
    SaveReader("FullResults", "Results-FluxInterG.csv", SaveFileKind::FullResults),
    SaveReader("PbpkFile", "Results-Fugacity-All.csv", SaveFileKind::PbpkInput),
};

void PrintTo(const FileDamage& damage, std::ostream* out)
{
    *out << damage.name;
}

void PrintTo(const Reader& reader, std::ostream* out)
{
    *out << reader.name << " (" << reader.file << ")";
}

}  // namespace

class DamageInReader : public DamagedTempFiles,
                       public ::testing::WithParamInterface<std::tuple<FileDamage, Reader>> {};

TEST_P(DamageInReader, IsToldByNameAndNoneOfTheFilesValuesIsShown)
{
    const auto& [damage, reader] = GetParam();
    const int rows = std::string(reader.file) == "Results-Fugacity-All.csv" ? 121 : 60;
    std::string fault;
    std::optional<FailingRead> failing;
    if (damage.unreadable) {
        const std::string bytes = ReadFile(TempFile(reader.file));
        failing.emplace(reader.file, LineStarts(bytes)[1 + static_cast<std::size_t>(rows / 2)] + 5);
        std::string unchanged;
        fault = damage.change(unchanged, rows);
    } else {
        Damage(reader.file, [&](std::string& bytes) { fault = damage.change(bytes, rows); });
    }
    const std::string expected = "The temporary result file \"" + std::string(reader.file) + "\"" + fault;

    const Shown shown = reader.read(*this);
    EXPECT_FALSE(shown.anyOfTheFile) << "a value of the damaged file is shown";
    EXPECT_TRUE(shown.others) << "the run's other files are not shown as usual";
    ASSERT_EQ(messages.Asked().size(), 1u);
    const AskedMessage& told = messages.Asked()[0];
    EXPECT_TRUE(told.prompt.contains(QString::fromStdString(expected)))
        << told.prompt.toStdString() << "\n  expected: " << expected;
    EXPECT_EQ(told.title, shown.title);
    if (shown.title != "Save to File") {
        EXPECT_TRUE(told.prompt.startsWith(QString::fromStdString(expected)));
        EXPECT_TRUE(told.prompt.contains("None of its values is shown.")) << told.prompt.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DamageInReader, ::testing::Combine(::testing::ValuesIn(Damages), ::testing::ValuesIn(Readers)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });
