// The one reader of the temporary result files and its rule: the rows of the
// run as the run wrote them, or a refusal that names the file and the fault.
#include "engine/TempFileReader.h"

#include "engine/NumberFormat.h"
#include "engine/TempFiles.h"
#include "TempFiles.h"
#include "tests/DecimalCommaLocale.h"
#include "tests/FailingRead.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace dwello {
namespace {

using testing::TempFolder;
using Fields = std::vector<std::string>;

// A one-room run whose interval files hold two rows, at 0 and 1 h.
SimState TwoRowRun(std::uint8_t kawOpt = KawOption::SolubilityVapourPressure)
{
    SimState s;
    s.RoomCount = 1;
    s.ChemKawOpt = kawOpt;
    // Two recorded rows: every "of the 2 rows" in the messages below counts against this number.
    testing::SetRecordedLines(s, 2);
    return s;
}

// Two heading lines end in CRLF: the title, then the column names. One room gives five columns,
// time plus four compartments, which is why a data row must hold 5 values. The "another house"
// case shows that a different column line is refused.
constexpr const char* Heading = "Reactive Loss Rate (g/h)\r\nTime (h),Room  1  Air, Room  1  Soft Surfaces, Room 1  "
                                "Hard Surfaces, Room 1  Wallboard\r\n";
// This row tests trimming, an exponent, a minus with no space before it, and a value that starts
// with its decimal point.
constexpr const char* Row0 = " 0 , 1.5E-07 ,-2.25 , 0 , .5 \r\n";
// A tab after a comma is trimmed like a space: this field reads back as "3".
constexpr const char* Row1 = " 1 ,\t3 , 4 , 5 , 6 \r\n";

// Every row of the file, or the fault.
std::string ReadAll(const SimState& s, const TempFolder& dir, TempFileId id, std::vector<Fields>* rows = nullptr)
{
    // ReadRunRows returns an empty string when every row was read and checked; otherwise it
    // returns the refusal message.
    const RecordedRun run(s);
    return ReadRunRows(run, dir.Path(), id, [&](std::int64_t row, Fields& fields) {
        // When rows are being collected, each row index must equal the number of rows kept so far,
        // so rows arrive in order from 0 with none skipped. Without a collector the index is
        // compared with itself and the check always holds.
        EXPECT_EQ(row, rows ? static_cast<std::int64_t>(rows->size()) : row);
        if (rows)
            rows->push_back(fields);
    });
}

TEST(TempFileReader, ReadsTheRowsOfTheRunSplitAndTrimmed)
{
    TempFolder dir;
    // The same bytes are read with CRLF endings and then with bare line feeds, and both must give
    // the same fields.
    for (const bool bareLineFeeds : {false, true}) {
        std::string bytes = std::string(Heading) + Row0 + Row1;
        // std::erase removes every carriage return, so every line ends in a bare line feed.
        if (bareLineFeeds)
            std::erase(bytes, '\r');
        // The file name goes with TempFileId::FluxReactG, as the refusal messages below show.
        dir.WriteRaw("Results-FluxReactG.csv", bytes);
        std::vector<Fields> rows;
        EXPECT_EQ(ReadAll(TwoRowRun(), dir, TempFileId::FluxReactG, &rows), "");
        EXPECT_EQ(rows, (std::vector<Fields>{{"0", "1.5E-07", "-2.25", "0", ".5"}, {"1", "3", "4", "5", "6"}}));
    }

    // Row by row, and the end is final.
    const SimState s = TwoRowRun();
    const RecordedRun run(s);
    // The row reader reads the same file that ReadAll just read, one row per Next call.
    TempRowReader reader(run, dir.Path(), TempFileId::FluxReactG);
    Fields fields;
    EXPECT_TRUE(reader.Next(fields));
    EXPECT_TRUE(reader.Next(fields));
    EXPECT_FALSE(reader.Next(fields));
    // At the end, Next returns false and leaves the fields empty instead of keeping the last row's
    // values.
    EXPECT_TRUE(fields.empty());
    // Calling Next again after the end still returns false; the reader never starts over.
    EXPECT_FALSE(reader.Next(fields));
}

TEST(TempFileReader, TheAmountFilesHoldDashesExactlyWhereTheRunWroteThem)
{
    TempFolder dir;
    // One room without a vapour pressure: sorbed and pure amounts are "-".
    const std::string heading = "Mass (g)\r\nTime (h)" + std::string(12, ',') + "\r\n";
    const auto row = [](int time, const std::string& sorbed) {
        return " " + std::to_string(time) + " ," + sorbed + ",-, 1 ,-,-, 2 ,-,-, 3 ,-,-, 4 \r\n";
    };
    dir.WriteRaw("Results-AmountG.csv", heading + row(0, "-") + row(1, "-"));
    // Under the Kaw option, the dash columns are the ones this run wrote, so the file is accepted.
    EXPECT_EQ(ReadAll(TwoRowRun(KawOption::Kaw), dir, TempFileId::AmountG), "");
    // The same file under the solubility and vapour pressure option is refused at its first dash,
    // since that option gives a number there.
    EXPECT_EQ(ReadAll(TwoRowRun(), dir, TempFileId::AmountG),
              "The temporary result file \"Results-AmountG.csv\" is damaged: row 1 holds \"-\" where a number "
              "belongs.");
    // The check goes both ways: a number where the run wrote "-" is refused too, and the message
    // shows the field trimmed (" 0.5 " becomes "0.5").
    dir.WriteRaw("Results-AmountG.csv", heading + row(0, "-") + row(1, " 0.5 "));
    EXPECT_EQ(ReadAll(TwoRowRun(KawOption::Kaw), dir, TempFileId::AmountG),
              "The temporary result file \"Results-AmountG.csv\" is damaged: row 2 holds \"0.5\" where \"-\" "
              "belongs.");
}

// One refusal case: a name printed on failure, the exact file bytes, and the expected end of the
// message.
struct FaultCase {
    const char* name;
    std::string bytes;
    const char* fault;  // after the file's name
};

TEST(TempFileReader, RefusesWhatTheRunDidNotWriteAndSaysWhat)
{
    const std::string heading = Heading;
    const std::string title = "Reactive Loss Rate (g/h)\r\n";
    // A row that stops without its line end is reported as cut off, even where its fields would
    // parse; with the line end, the same short row is reported by its value count. A decimal comma
    // splits a field in two (6 values), and "1e3" parses as a number but fails the time check
    // against the recorded time of 1.
    const FaultCase cases[] = {
        {"empty", "", " is damaged: it is empty."},
        {"title only", title, " is damaged: it ends within its heading lines."},
        {"column names cut off", heading.substr(0, heading.size() - 2), " is damaged: it ends within its heading lines."},
        {"another house", title + "Time (h),a,b,c,d,e,f,g,h\r\n" + Row0 + Row1,
         " does not match the house of this run."},
        {"headings only", heading, " is damaged: it ends after 0 of the 2 rows that the run wrote."},
        {"a row short", heading + Row0, " is damaged: it ends after 1 of the 2 rows that the run wrote."},
        {"a row too many", heading + Row0 + Row1 + Row1, " is damaged: it holds more than the 2 rows that the run wrote."},
        {"cut off in its last row", heading + Row0 + " 1 , 3 , 4 , 5",
         " is damaged: row 2 of the 2 rows that the run wrote is cut off."},
        {"cut off inside an exponent", heading + " 0 , 1.5E", " is damaged: row 1 of the 2 rows that the run wrote is cut off."},
        {"a value missing", heading + Row0 + " 1 , 3 , 4 , 5 \r\n", " is damaged: row 2 holds 4 values instead of 5."},
        {"a letter in a number", heading + " 0 , 1.5x-07 ,-2.25 , 0 , .5 \r\n" + Row1,
         " is damaged: row 1 holds \"1.5x-07\" where a number belongs."},
        {"a decimal comma", heading + Row0 + " 1 , 3,5 , 4 , 5 , 6 \r\n", " is damaged: row 2 holds 6 values instead of 5."},
        {"a time changed that still reads as a number", heading + Row0 + " 1e3 , 3 , 4 , 5 , 6 \r\n",
         " is damaged: row 2 holds the time \"1e3\" where the run recorded 1."},
        {"two rows swapped", heading + Row1 + Row0, " is damaged: row 1 holds the time \"1\" where the run recorded 0."},
    };
    for (const FaultCase& c : cases) {
        // Each case gets a fresh folder, so nothing is left over from the case before.
        TempFolder dir;
        dir.WriteRaw("Results-FluxReactG.csv", c.bytes);
        EXPECT_EQ(ReadAll(TwoRowRun(), dir, TempFileId::FluxReactG),
                  std::string("The temporary result file \"Results-FluxReactG.csv\"") + c.fault)
            << c.name;
    }

    TempFolder dir;
    // The folder is empty here, so the file is missing.
    EXPECT_EQ(ReadAll(TwoRowRun(), dir, TempFileId::FluxReactG),
              "The temporary result file \"Results-FluxReactG.csv\" could not be read.");
    const SimState s = TwoRowRun();
    const RecordedRun run(s);
    // The row reader refuses the missing file as soon as it is built, by throwing TempFileError,
    // before any Next call.
    EXPECT_THROW(TempRowReader(run, dir.Path(), TempFileId::FluxReactG), TempFileError);
}

TEST(TempFileReader, AReadErrorIsRefusedAndNeverTakenForTheEnd)
{
    TempFolder dir;
    const std::string bytes = std::string(Heading) + Row0 + Row1;
    dir.WriteRaw("Results-FluxReactG.csv", bytes);
    dir.WriteRaw("Results-FluxReactM.csv", bytes);
    struct Case {
        std::size_t goodBytes;
        const char* fault;
    };
    // A read failure reported after every byte was read is still refused as not read to its end,
    // and so is one four bytes short of the end. One after 20 bytes, which is inside the 26-byte
    // title line, gets the plain "could not be read.".
    for (const Case c : {Case{bytes.size(), " could not be read to its end."},
                         Case{bytes.size() - 4, " could not be read to its end."},
                         Case{20, " could not be read."}}) {
        // The failure is set for this one file name only and lasts while this object is in scope.
        testing::FailingRead failing("Results-FluxReactG.csv", c.goodBytes);
        EXPECT_EQ(ReadAll(TwoRowRun(), dir, TempFileId::FluxReactG),
                  std::string("The temporary result file \"Results-FluxReactG.csv\"") + c.fault)
            << c.goodBytes;
        // Other files read to their end as usual.
        EXPECT_EQ(ReadAll(TwoRowRun(), dir, TempFileId::FluxReactM), "");
    }
}

TEST(TempFileReader, TheRowsAndTimesAreThoseOfTheRecordClock)
{
    SimState s;
    s.RoomCount = 1;
    s.TotalTime = 6;
    s.TimeStep = 0.05f;
    const RecordedRun run(s);
    // The counts come from the record clock on their own, and the run's row counts and times must
    // agree with them.
    const RunRecordCounts counts = CompleteRunRecords(s.TotalTime, s.TimeStep);
    EXPECT_EQ(run.Rows(TempFileId::FugacityAll), counts.AllSteps);
    EXPECT_EQ(run.Rows(TempFileId::Diagram), counts.Interval);
    ASSERT_EQ(counts.IntervalTimes.size(), static_cast<std::size_t>(counts.Interval));
    // 6 h at one interval record every 0.1 h gives 60 rows, from 0 to 5.9; no interval row falls
    // at 6 h.
    EXPECT_EQ(counts.Interval, 60);
    for (int row = 0; row < 60; ++row)
        EXPECT_EQ(run.Time(TempFileId::FluxAdvG, row), counts.IntervalTimes[static_cast<std::size_t>(row)]);
    // An interval record every 0.1 h but at the end; a row of the every-step
    // file at every pass, the last at the total time.
    EXPECT_EQ(run.Time(TempFileId::FluxAdvG, 0), 0.0f);
    EXPECT_EQ(run.Time(TempFileId::FluxAdvG, 1), 0.1f);
    EXPECT_EQ(run.Time(TempFileId::FluxAdvG, 59), 5.9f);
    EXPECT_EQ(run.Time(TempFileId::FugacityAll, 1), 0.05f);
    // 6 h at 0.05 h per step is 120 steps, so row 120 of the every-step file is the total time and
    // row 0 is time 0.
    EXPECT_EQ(run.Time(TempFileId::FugacityAll, 120), 6.0f);
}

// The loop writes its times in single precision with seven digits, which
// near 20 000 h do not tell neighbouring single-precision values apart: the
// check compares the written text's value, and so passes every time of an
// undamaged file exactly, in any locale.
TEST(TempFileReader, TheTimeCheckPassesEveryTimeTheLoopWritesInEveryLocale)
{
    // The decimal-comma locale is active for the whole test, both while the files are written and
    // while they are read.
    testing::DecimalCommaLocale german;
    ASSERT_TRUE(german.Active()) << german.Error();
    TempFolder dir;
    SimState s;
    s.RoomCount = 1;
    s.TotalTime = 20000;
    s.TimeStep = 0.1f;
    const RecordedRun run(s);
    // 20 000 h at 0.1 h per step gives 200 000 steps, plus row 0 at time 0.
    ASSERT_EQ(run.Rows(TempFileId::FugacityAll), 200001);
    TempFileSet files;
    ASSERT_TRUE(OpenTempFiles(s, files, dir.Path())) << files.Error();
    int ambiguous = 0;  // times whose text reads back as another single
    for (std::int64_t row = 0; row < run.Rows(TempFileId::FugacityAll); ++row) {
        // Each row is written at the time the reader will expect for it, so an undamaged file
        // comes out.
        s.CurrentTime = run.Time(TempFileId::FugacityAll, row);
        WriteFugacityAll(s, files);
        // The number is formatted as it is written, then parsed as the reader would parse it, and
        // any row whose text reads back as a different single-precision value is counted.
        const auto back = ParseTempFileNumber(FormatNumber(s.CurrentTime));
        if (static_cast<float>(*back) != s.CurrentTime)
            ++ambiguous;
    }
    // The files are closed before ReadAll opens the every-step file again.
    ASSERT_TRUE(CloseTempFiles(files)) << files.Error();
    // This shows that such ambiguous times really occur in this run, so the clean read below
    // covers them.
    EXPECT_GT(ambiguous, 0);
    EXPECT_EQ(ReadAll(s, dir, TempFileId::FugacityAll), "");
}

TEST(TempFileReader, ParsesTheNumberFormsTheEngineWritesInEveryLocale)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // The cases cover trimming, a decimal point with no leading digit, exponents with a sign, and
    // refusal of "-", empty or blank text, trailing letters, a decimal comma, an exponent with no
    // digits, and "inf".
    const Case cases[] = {
        {" 12 ", 12.0},   {"-0.5", -0.5},     {".25", 0.25},      {"1.5E-07", 1.5e-7},
        {"2E+10", 2e10},  {" 0 ", 0.0},       {"-", std::nullopt}, {"", std::nullopt},
        {"  ", std::nullopt}, {"12abc", std::nullopt}, {"Room 1", std::nullopt},
        {" 0.25 ", 0.25}, {"0,25", std::nullopt}, {"1.01724923669826E", std::nullopt},
        {"#$%", std::nullopt}, {"inf", std::nullopt},
    };
    const auto expectCases = [&] {
        for (const Case& c : cases) {
            const auto value = ParseTempFileNumber(c.text);
            // An ASSERT inside the lambda only returns from the lambda, so the second pass under
            // the other locale still runs.
            ASSERT_EQ(value.has_value(), c.value.has_value()) << "'" << c.text << "'";
            if (value) {
                EXPECT_EQ(*value, *c.value) << "'" << c.text << "'";
            }
        }
    };
    expectCases();
    // A German desktop writes 0,25; the files never do.
    testing::DecimalCommaLocale german;
    ASSERT_TRUE(german.Active()) << german.Error();
    // The same cases with the same results under a decimal-comma locale show that parsing does not
    // depend on the locale.
    expectCases();
}

}  // namespace
}  // namespace dwello
