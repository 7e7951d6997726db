// The saved files of a run that the engine computed: every series block
// lines up, and every recorded row arrives.
#include <gtest/gtest.h>

#include "engine/Derivation.h"
#include "engine/TimeLoop.h"
#include "output/FullResults.h"
#include "output/PbpkInput.h"
#include "tests/engine/RunFixtures.h"
#include "tests/output/CsvChecks.h"
#include "tests/output/ResultFixtures.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

using namespace dwello;
using namespace dwello::testing;

namespace {

// One house for a run: its room count, the way Kaw is given (passed to FillChemical), and whether
// SetShower adds water use.
struct RunCase {
    int rooms;
    int kawOpt;
    bool water;
};

class AfterARun : public ::testing::TestWithParam<RunCase> {};

// Runs a save into an in-memory buffer and returns the bytes it wrote, so both saves are checked
// without a file of their own.
QByteArray Written(const std::function<void(QIODevice&)>& write)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    write(out);
    return out.data();
}

}  // namespace

TEST_P(AfterARun, BothFilesLineUpAndHoldEveryRecordedRow)
{
    const auto [rooms, kawOpt, water] = GetParam();
    SimState s;
    FillProgramTexts(s);
    FillChemical(s, PartitionOption::LogKowAndKaw, kawOpt);
    FillHouse(s, rooms);
    for (int r = 0; r < rooms; ++r)
        for (int c = Compartment::Air; c <= Compartment::Wallboard; ++c)
            s.EmisType[c][r] = EmissionType::NoEmission;
    s.EmisType[Compartment::Air][0] = EmissionType::Constant;
    s.EmisRate[Compartment::Air][0] = 2;
    if (water)
        SetShower(s);
    // A step of 0.05 h over 6 h gives 120 passes, which fixes the PBPK line count asserted below
    // as 120 rows plus one for time zero.
    s.TimeStep = 0.05f;
    s.TotalTime = 6;
    CalcParameters(s);
    QTemporaryDir temp;
    // The run writes the temporary result files into temp, and both saves read them from there, so
    // a run that stops early leaves nothing to check.
    ASSERT_EQ(RunSimulation(s, temp.path().toStdString()).Outcome, RunOutcome::Complete);

    const QByteArray full = Written([&](QIODevice& out) { WriteFullResults(s, temp.path(), out, FixedClock()); });
    const std::vector<int> rows = SeriesRowCounts(full);
    ASSERT_EQ(rows.size(), 15u);
    for (const int count : rows)
        EXPECT_EQ(count, rows[0]);
    QFile interval(temp.path() + "/Results-Fugacity-only100.csv");
    ASSERT_TRUE(interval.open(QIODevice::ReadOnly));
    // The interval file starts with a title line and a column-name line, so its newline count
    // minus two is its record count; every series block must hold exactly that many rows.
    EXPECT_EQ(rows[0], interval.readAll().count('\n') - 2);

    const QByteArray pbpk = Written([&](QIODevice& out) { WritePbpkInput(s, temp.path(), out); });
    const QList<QByteArray> lines = pbpk.split('\n');
    // 18 heading lines, one row per pass and time zero, the empty end.
    ASSERT_EQ(lines.size(), 18 + 120 + 1 + 1);
    // The bound stops before the empty piece after the last newline; each line checked carries
    // rooms + 1 commas, that is rooms + 2 fields.
    for (qsizetype i = 17; i < lines.size() - 1; ++i)
        EXPECT_EQ(lines[i].count(','), rooms + 1) << lines[i].toStdString();
}

// Each Kaw option appears once, with one, three and two rooms; only the last two use water.
INSTANTIATE_TEST_SUITE_P(Houses, AfterARun,
                         ::testing::Values(RunCase{1, KawOption::Kaw, false},
                                           RunCase{3, KawOption::SolubilityVapourPressure, true},
                                           RunCase{2, KawOption::HenryConstant, true}));
