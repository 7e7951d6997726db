// A save copies exactly the rows that the run wrote into its temporary
// result files, each field a number; a file that is short, long, cut off,
// holds something else or cannot be read is refused with a message that
// names it, and a file saved earlier under the chosen name stays as it was.
#include <gtest/gtest.h>

#include "engine/Derivation.h"
#include "engine/TimeLoop.h"
#include "output/frmSaveFile.h"
#include "shell/MessageBox.h"
#include "tests/FailingRead.h"
#include "tests/engine/RunFixtures.h"
#include "tests/output/ResultFixtures.h"

#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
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
protected:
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
                   [](std::string& bytes) { bytes.resize(bytes.size() - 3); }, "row 60, its last, is cut off"},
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
