/*
 * Checks that the full-results CSV writer, given a SimState and the temporary result files of the
 * same fixture run in a fresh directory, produces the bytes of a golden file. Each test first
 * writes the temporary files for the run it then passes to the writer, so the rows the writer
 * copies match the state's room count. The fixture's Write sends the output to an in-memory buffer
 * with a fixed clock, so the date and time lines stay constant. SetUp makes C the default locale
 * before each test. Further tests check that series rows line up under their column names, that
 * unknown chemical values print as dashes, and that a missing or misshapen temporary file raises
 * TempFileError.
 */
#include <gtest/gtest.h>

#include "output/CsvText.h"
#include "output/FullResults.h"
#include "tests/output/CsvChecks.h"
#include "tests/DecimalCommaLocale.h"
#include "tests/output/Golden.h"
#include "tests/output/ResultFixtures.h"
#include "engine/TempFileReader.h"

#include <QBuffer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

using namespace dwello;
using namespace dwello::testing;

namespace {

class FullResults : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }

    QByteArray Write(const SimState& s)
    {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        // The writer reads the temporary files from the fixture's directory, and any TempFileError
        // it throws passes out of Write to the test.
        WriteFullResults(s, temp.path(), out, FixedClock());
        return out.data();
    }

    // Each test gets its own fixture and so its own empty directory, which QTemporaryDir removes
    // when the fixture is destroyed.
    QTemporaryDir temp;
};

}  // namespace

TEST_F(FullResults, OneRoomWithoutCommentsMatchesItsGoldenFile)
{
    WriteTempFiles(temp.path(), OneRoomRun());
    ExpectGolden(Write(OneRoomRun()), "full-results-1-room.csv");
}

TEST_F(FullResults, ADecimalCommaLocaleWritesTheSameFileInItsOwnDateForm)
{
    // Runs both fixtures: the one-room run without comments and the three-room run with them, so
    // each golden file is also checked under the decimal-comma locale.
    for (const bool comments : {false, true}) {
        const SimState s = comments ? ThreeRoomRun() : OneRoomRun();
        WriteTempFiles(temp.path(), s);
        QByteArray file;
        {
            // The locale object lives only for the Write call in this block, so the comparisons
            // below run after it is gone.
            DecimalCommaLocale german;
            ASSERT_TRUE(german.Active()) << german.Error();
            file = Write(s);
        }
        // The date is in the user's short form; every number as in C.
        const QByteArray germanDate = "\r\nDate:,05.03.24,Time:,14:07:33\r\n";
        ASSERT_TRUE(file.contains(germanDate)) << file.left(400).toStdString();
        // Putting the C-locale date form back leaves a file that must equal the same golden file
        // as the C run, byte for byte.
        file.replace(germanDate, "\r\nDate:,5 Mar 2024,Time:,14:07:33\r\n");
        // A number keeps its decimal point even under a decimal-comma locale.
        EXPECT_TRUE(file.contains("\r\nAir,1.185\r\n"));
        ExpectGolden(file, comments ? "full-results-3-rooms.csv" : "full-results-1-room.csv");
    }
}

TEST_F(FullResults, ThreeRoomsWithCommentsAndWaterUseMatchGoldenFile)
{
    WriteTempFiles(temp.path(), ThreeRoomRun());
    ExpectGolden(Write(ThreeRoomRun()), "full-results-3-rooms.csv");
}

TEST_F(FullResults, EverySeriesLinesUpUnderItsColumnNames)
{
    WriteTempFiles(temp.path(), ThreeRoomRun());
    // The three-room run gives fifteen series counts, each of them 3.
    EXPECT_EQ(SeriesRowCounts(Write(ThreeRoomRun())), std::vector<int>(15, 3));
}

TEST_F(FullResults, UnknownValuesOfTheChemicalOptionsAreDashes)
{
    WriteTempFiles(temp.path(), OneRoomRun());
    const QByteArray file = Write(OneRoomRun());
    EXPECT_TRUE(file.contains("\r\nLog Octanol-Water,Log Kow,-\r\nOctanol-Water,Kow,-\r\n"));
    EXPECT_FALSE(file.contains("9.99"));
    EXPECT_TRUE(file.contains("\r\nPure chemical,-, Because no Vapour Pressure was supplied this Z value is not "
                              "calculated.\r\n"));
}

TEST_F(FullResults, AMissingTemporaryFileEndsTheWriteWithItsName)
{
    WriteTempFiles(temp.path(), OneRoomRun());
    // All files are written first and then one is removed, so only that file is missing and the
    // error text must name it.
    QFile::remove(temp.path() + "/Results-FluxInterG.csv");
    try {
        Write(OneRoomRun());
        // Reached only if Write returns without throwing.
        FAIL() << "no error";
    } catch (const TempFileError& e) {
        EXPECT_NE(std::string(e.what()).find("Results-FluxInterG.csv"), std::string::npos);
    }
}

TEST_F(FullResults, ARowOfAnotherShapeIsNotCopied)
{
    WriteTempFiles(temp.path(), OneRoomRun());
    // Rows of a three-room run under a one-room state.
    WriteTempFile(temp.path(), {"Results-AmountG.csv", 12, 0}, 3, 2, false);
    // The one-room state must make the writer throw rather than copy rows shaped for another room
    // count.
    EXPECT_THROW(Write(OneRoomRun()), TempFileError);
}
