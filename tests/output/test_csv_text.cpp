/*
 * Checks the CSV text helpers one at a time: how TextCell quotes and converts a cell, how ToCp1252
 * maps UTF-8 to single bytes, that CsvLineWriter ends every line with CRLF and throws SaveError
 * when the device refuses a write, and how NumCell lays out numbers.
 */
#include <gtest/gtest.h>

#include "output/CsvText.h"
#include "output/SaveNames.h"

#include <QBuffer>

using namespace dwello;

struct CellCase {
    const char* text;
    const char* cell;
};

class TextCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(TextCells, StayInTheirOwnCell)
{
    EXPECT_EQ(TextCell(GetParam().text), GetParam().cell);
}

// Plain and empty text pass unchanged, and a comma or a line break puts the cell in quotes. An
// inner quote is doubled inside those quotes, and the last case shows the cell also leaves UTF-8
// as single CP1252 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextCells,
    ::testing::Values(CellCase{"Benzene", "Benzene"}, CellCase{"", ""},
                      CellCase{"1,1,1-trichloroethane", "\"1,1,1-trichloroethane\""},
                      CellCase{"the \"big\" one", "\"the \"\"big\"\" one\""},
                      CellCase{"two\r\nlines", "\"two\r\nlines\""},
                      CellCase{"p-Dichlorobenz\xC3\xA8ne", "p-Dichlorobenz\xE8ne"}));

TEST(Cp1252, UnitCharactersAreSingleBytesAndMissingOnesBecomeQuestionMarks)
{
    EXPECT_EQ(ToCp1252("\xC2\xB0\xC2\xB2\xC2\xB3\xC2\xB5"), "\xB0\xB2\xB3\xB5");
    EXPECT_EQ(ToCp1252("\xE2\x82\xAC 5"), "\x80 5");  // euro sign
    EXPECT_EQ(ToCp1252("x\xC4\x80y\xE4\xB8\xADz"), "x?y?z");
}

TEST(CsvLines, EndWithCrLf)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CsvLineWriter w(buffer);
    w.Line("a,b");
    // Empty(2) writes two empty lines, so together with the first line three CRLFs are expected.
    w.Empty(2);
    EXPECT_EQ(buffer.data().toStdString(), "a,b\r\n\r\n\r\n");
}

TEST(CsvLines, AWriteTheDeviceRefusesIsASaveError)
{
    QBuffer buffer;  // never opened
    CsvLineWriter w(buffer);
    EXPECT_THROW(w.Line("x"), SaveError);
}

TEST(NumberCells, SinglePrecisionValuesKeepSevenDigits)
{
    // A positive value gets a blank where a minus would stand, and every cell ends in a blank. 0.1
    // passed as a float shows seven digits, while the same float widened to double shows fifteen.
    EXPECT_EQ(NumCell(25.0), " 25 ");
    EXPECT_EQ(NumCell(-2.25), "-2.25 ");
    EXPECT_EQ(NumCell(0.1f), " 0.1 ");
    EXPECT_EQ(NumCell(static_cast<double>(0.1f)), " 0.100000001490116 ");
}
