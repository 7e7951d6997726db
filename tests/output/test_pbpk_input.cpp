/*
 * Checks the PBPK input writer, which reads a run's temporary result files from a directory and
 * writes a CSV into an in-memory buffer. Golden files cover a one-room and a three-room fixture,
 * and a decimal-comma locale must give the same bytes as the three-room golden file. Chemical
 * values that the chosen options do not take print as dashes. With no temporary files written, the
 * writer throws TempFileError.
 */
#include <gtest/gtest.h>

#include "output/CsvText.h"
#include "output/PbpkInput.h"
#include "tests/DecimalCommaLocale.h"
#include "tests/output/Golden.h"
#include "tests/output/ResultFixtures.h"
#include "engine/TempFileReader.h"

#include <QBuffer>
#include <QTemporaryDir>

using namespace dwello;
using namespace dwello::testing;

namespace {

class PbpkInput : public ::testing::Test {
protected:
    QByteArray Write(const SimState& s)
    {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        WritePbpkInput(s, temp.path(), out);
        return out.data();
    }

    QTemporaryDir temp;
};

}  // namespace

TEST_F(PbpkInput, OneRoomMatchesItsGoldenFile)
{
    WriteTempFiles(temp.path(), OneRoomRun());
    ExpectGolden(Write(OneRoomRun()), "pbpk-1-room.csv");
}

TEST_F(PbpkInput, ThreeRoomsMatchTheirGoldenFile)
{
    WriteTempFiles(temp.path(), ThreeRoomRun());
    ExpectGolden(Write(ThreeRoomRun()), "pbpk-3-rooms.csv");
}

TEST_F(PbpkInput, ADecimalCommaLocaleWritesTheSameFile)
{
    WriteTempFiles(temp.path(), ThreeRoomRun());
    // The locale object stays alive until the end of the test, so the Write call below runs under
    // the decimal-comma locale.
    DecimalCommaLocale german;
    ASSERT_TRUE(german.Active()) << german.Error();
    ExpectGolden(Write(ThreeRoomRun()), "pbpk-3-rooms.csv");
}

TEST_F(PbpkInput, ValuesTheChemicalOptionsDoNotTakeAreDashes)
{
    WriteTempFiles(temp.path(), OneRoomRun());
    const QByteArray file = Write(OneRoomRun());  // log Koa and Kaw entered
    EXPECT_TRUE(file.contains("\r\nWater Solubility,-,g/m\xB3\r\nVapour Pressure,-,Pa\r\n    Melting Point,-,\xB0"
                              "C\r\nLog Kow,-\r\n"));
}

TEST_F(PbpkInput, AMissingAllStepsFileIsRefused)
{
    // Nothing is written to the temporary directory first, so the writer finds no all-steps file
    // and must throw.
    EXPECT_THROW(Write(OneRoomRun()), TempFileError);
}
