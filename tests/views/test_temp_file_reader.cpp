#include "views/TempFileReader.h"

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

TEST(TempFileReader, SkipsHeadingsSplitsAndTrimsFields)
{
    TempFolder dir;
    dir.WriteRaw("a.csv",
                 "Concentration (g/m\xB3)\r\n"
                 "Time (h),Room  1  Air, Room  1  Soft Surfaces,Air Circulator\r\n"
                 " 0 , 1.5E-07 ,-2.25 , 0 \r\n"
                 " .5 ,-, 3 , 4 \r\n");
    TempFileReader reader(dir.Path() / "a.csv");
    ASSERT_TRUE(reader.IsOpen());
    EXPECT_EQ(reader.Title(), "Concentration (g/m\xB3)");
    EXPECT_EQ(reader.ColumnNames(),
              (Fields{"Time (h)", "Room  1  Air", "Room  1  Soft Surfaces", "Air Circulator"}));

    Fields fields;
    ASSERT_TRUE(reader.Next(fields));
    EXPECT_EQ(fields, (Fields{"0", "1.5E-07", "-2.25", "0"}));
    ASSERT_TRUE(reader.Next(fields));
    EXPECT_EQ(fields, (Fields{".5", "-", "3", "4"}));
    EXPECT_EQ(reader.LinesRead(), 2u);

    // The end is final: no further line, however often asked.
    EXPECT_FALSE(reader.Next(fields));
    EXPECT_TRUE(fields.empty());
    EXPECT_FALSE(reader.Next(fields));
    EXPECT_EQ(reader.LinesRead(), 2u);
}

TEST(TempFileReader, AcceptsBareLineFeedsAndAMissingFinalLineEnd)
{
    TempFolder dir;
    dir.WriteRaw("b.csv", "T\nTime (h),A\n 1 , 2 \n 3 , 4 ");
    const auto contents = ReadTempFile(dir.Path() / "b.csv");
    ASSERT_EQ(contents.lines.size(), 2u);
    EXPECT_EQ(contents.lines[1], (Fields{"3", "4"}));
}

TEST(TempFileReader, MissingFileReadsAsEmpty)
{
    TempFolder dir;
    TempFileReader reader(dir.Path() / "none.csv");
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_TRUE(reader.Title().empty());
    EXPECT_TRUE(reader.ColumnNames().empty());
    Fields fields{"stale"};
    EXPECT_FALSE(reader.Next(fields));
    EXPECT_TRUE(fields.empty());

    const auto contents = ReadTempFile(dir.Path() / "none.csv", 100);
    EXPECT_FALSE(contents.found);
    EXPECT_TRUE(contents.lines.empty());
}

TEST(TempFileReader, FileWithHeadingsOnlyHasNoDataLines)
{
    TempFolder dir;
    dir.WriteRaw("h.csv", "Fugacity (Pa)\r\nTime (h),Room  1  Air\r\n");
    const auto contents = ReadTempFile(dir.Path() / "h.csv");
    EXPECT_TRUE(contents.found);
    EXPECT_EQ(contents.title, "Fugacity (Pa)");
    EXPECT_EQ(contents.columnNames.size(), 2u);
    EXPECT_TRUE(contents.lines.empty());
}

TEST(TempFileReader, ReadsAtMostTheLinesAskedAndStopsAtTheEnd)
{
    TempFolder dir;
    dir.WriteSeries("s.csv", 80, 3);
    struct Case {
        std::size_t asked, expected;
    };
    for (const Case c : {Case{100, 80}, Case{80, 80}, Case{5, 5}, Case{0, 0},
                         Case{AllTempFileLines, 80}}) {
        const auto contents = ReadTempFile(dir.Path() / "s.csv", c.asked);
        ASSERT_EQ(contents.lines.size(), c.expected) << "asked " << c.asked;
        if (c.expected > 0) {
            EXPECT_EQ(contents.lines.back()[2], testing::ValueText(int(c.expected) - 1, 2));
        }
    }
}

TEST(TempFileReader, TellsACompleteLastLineFromACutOne)
{
    TempFolder dir;
    dir.WriteRaw("c.csv", "T\r\nTime (h),A\r\n 1 , 2 \r\n 3 , 4.5E");
    TempFileReader reader(dir.Path() / "c.csv");
    EXPECT_TRUE(reader.LineEnded());
    Fields fields;
    ASSERT_TRUE(reader.Next(fields));
    EXPECT_TRUE(reader.LineEnded());
    ASSERT_TRUE(reader.Next(fields));
    EXPECT_FALSE(reader.LineEnded());
    EXPECT_FALSE(reader.Next(fields));
    EXPECT_FALSE(reader.ReadFailed());
}

TEST(TempFileReader, AReadErrorEndsTheLinesButIsNoEndOfFile)
{
    TempFolder dir;
    dir.WriteSeries("s.csv", 10, 3);
    std::ifstream in(dir.Path() / "s.csv", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The error strikes in the middle of the sixth data line.
    std::size_t cut = 0;
    for (int line = 0; line < 7; ++line)
        cut = bytes.find('\n', cut) + 1;
    testing::FailingRead failing("s.csv", cut + 4);
    TempFileReader reader(dir.Path() / "s.csv");
    Fields fields;
    while (reader.Next(fields))
        EXPECT_FALSE(reader.ReadFailed());
    EXPECT_TRUE(reader.ReadFailed());
    EXPECT_EQ(reader.LinesRead(), 5u);

    // Other files read to their end as usual.
    dir.WriteSeries("other.csv", 10, 3);
    EXPECT_EQ(ReadTempFile(dir.Path() / "other.csv").lines.size(), 10u);
}

TEST(TempFileReader, ParsesTheNumberFormsTheEngineWritesInEveryLocale)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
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
    expectCases();
}

TEST(TempFileReader, FieldOrEmptyGuardsShortLines)
{
    const Fields fields{"1", "2"};
    EXPECT_EQ(FieldOrEmpty(fields, 1), "2");
    EXPECT_EQ(FieldOrEmpty(fields, 2), "");
    EXPECT_EQ(FieldOrEmpty({}, 0), "");
}

}  // namespace
}  // namespace dwello
