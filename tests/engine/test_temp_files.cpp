/*
 * Checks the temporary CSV result files. OpenTempFiles creates one file for each TempFileId in a
 * folder, making the folder when it is missing, and writes a title line and a column-name line.
 * WriteIntervalRows and WriteFugacityAll then add a record of the state's current values, and
 * CloseTempFiles finishes the set, with Error naming any file that failed. The tests read the
 * files back through FileLines and Fields and check the titles, the column names for one to three
 * rooms and the field counts. They also check the dashes written when no vapour pressure is known,
 * the Windows-1252 title bytes, and the time written from its single-precision value.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/NumberFormat.h"
#include "engine/StepCalcs.h"
#include "engine/TempFiles.h"
#include "tests/engine/RunFixtures.h"

using namespace dwello;
using namespace dwello::Compartment;
using namespace dwello::testing;

namespace {

// Opens the files for the state, writes the records of its current values
// at time zero and closes them again.
void WriteOneRecord(SimState& s, const ScratchFolder& folder)
{
    // Opens the files, writes both kinds of record and closes them, in that order. An ASSERT here
    // leaves only this helper, so the calling test goes on and fails on what the files lack.
    TempFileSet files;
    ASSERT_TRUE(OpenTempFiles(s, files, folder.Path())) << files.Error();
    WriteIntervalRows(s, files);
    WriteFugacityAll(s, files);
    ASSERT_TRUE(CloseTempFiles(files)) << files.Error();
}

SimState TimeZero(int rooms, int kawOpt = KawOption::Kaw)
{
    // A half-hour step and a 10 h run. The initial state, cleared fluxes, time 0 and that step's
    // schedule give a record of time-zero values.
    SimState s = QuietHouse(rooms, 0.5f, 10.0f, kawOpt);
    CalcInitialState(s);
    ClearFluxes(s);
    s.CurrentTime = 0;
    CalcEmissions(s);
    return s;
}

}  // namespace

TEST(TempFiles, AllZeroRowOfOneRoom)
{
    ScratchFolder folder;
    SimState s = TimeZero(1);
    WriteOneRecord(s, folder);
    const auto lines = FileLines(folder, TempFileId::FugacityAll);
    // The title, the column names and the one record.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Fugacity (Pa)");
    // Time, four compartments, the air circulator and water, each number padded by a space on
    // either side.
    EXPECT_EQ(lines[2], " 0 , 0 , 0 , 0 , 0 , 0 , 0 ");
}

TEST(TempFiles, AmountsWithoutVapourPressureShowDashes)
{
    ScratchFolder folder;
    SimState s = TimeZero(1, KawOption::HenryConstant);
    // With HenryConstant no vapour pressure is given: the title says so, the sorbed and pure
    // columns hold "-" and only the totals are numbers.
    s.InitConc[Air][0] = 1000;
    CalcInitialState(s);
    WriteOneRecord(s, folder);

    const auto grams = FileLines(folder, TempFileId::AmountG);
    ASSERT_EQ(grams.size(), 3u);
    EXPECT_EQ(grams[0], "Mass (g) - note that since no Vapour Pressure was supplied supersaturation is not "
                        "checked nor calculated");
    EXPECT_EQ(grams[1], "Time (h),Room  1  Sorbed Air,Pure Air, Total Air, Room  1  Sorbed SS,Pure SS, Total SS, "
                        "Room 1  Sorbed HS, Pure HS, Total HS, Room 1  Sorbed WB, Pure WB, Total WB");
    // Time plus three columns for each of the four compartments makes 13 fields.
    EXPECT_EQ(grams[2], " 0 ,-,-," + FormatNumber(s.TotalAmount_g[Air][0]) + ",-,-, 0 ,-,-, 0 ,-,-, 0 ");
    const auto moles = FileLines(folder, TempFileId::AmountM);
    EXPECT_EQ(moles[0].rfind("Amount (mol) - note that", 0), 0u);
    EXPECT_EQ(moles[2], " 0 ,-,-," + FormatNumber(s.TotalAmount_mol[Air][0]) + ",-,-, 0 ,-,-, 0 ,-,-, 0 ");
}

TEST(TempFiles, AmountsWithVapourPressureShowSorbedPureAndTotal)
{
    ScratchFolder folder;
    SimState s = TimeZero(1, KawOption::SolubilityVapourPressure);
    WriteOneRecord(s, folder);
    const auto lines = FileLines(folder, TempFileId::AmountG);
    EXPECT_EQ(lines[0], "Mass (g)");
    // With a vapour pressure all 13 fields are numbers and the title has no note.
    EXPECT_EQ(lines[2], " 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 ");
    EXPECT_EQ(FileLines(folder, TempFileId::AmountM)[0], "Amount (mol)");
}

TEST(TempFiles, ThreeRoomsFieldCountsAndRoomNumbers)
{
    ScratchFolder folder;
    SimState s = TimeZero(3);
    WriteOneRecord(s, folder);
    for (TempFileId id : AllTempFiles) {
        const auto lines = FileLines(folder, id);
        ASSERT_EQ(lines.size(), 3u) << TempFileName(id);
        // The title has one field, and the other two lines each have the count TempFileFieldCount
        // gives. The 15 of the fugacity-all file are the time, four compartments in each of three
        // rooms, the air circulator and water.
        const std::size_t fields = static_cast<std::size_t>(TempFileFieldCount(id, 3));
        EXPECT_EQ(Fields(lines[1]).size(), fields) << TempFileName(id);
        EXPECT_EQ(Fields(lines[2]).size(), fields) << TempFileName(id);
        EXPECT_EQ(Fields(lines[0]).size(), 1u) << TempFileName(id);
        // The room groups follow each other as 1, 2, 3.
        const std::size_t first = lines[1].find(" 1 ");
        const std::size_t second = lines[1].find(" 2 ");
        const std::size_t third = lines[1].find(" 3 ");
        EXPECT_TRUE(first < second && second < third && third != std::string::npos) << TempFileName(id);
        EXPECT_EQ(lines[1].find(" 4 "), std::string::npos) << TempFileName(id);
    }
    EXPECT_EQ(TempFileFieldCount(TempFileId::FugacityAll, 3), 15);
    EXPECT_EQ(TempFileFieldCount(TempFileId::AmountG, 3), 37);
    // The diagram's 98 are the eight leading fields its column names show plus 30 for each room.
    EXPECT_EQ(TempFileFieldCount(TempFileId::Diagram, 3), 98);
}

TEST(TempFiles, ColumnNamesOfTwoRooms)
{
    ScratchFolder folder;
    SimState s = TimeZero(2);
    WriteOneRecord(s, folder);
    // Column names are compared byte for byte, their uneven spacing included.
    EXPECT_EQ(FileLines(folder, TempFileId::FugacityAll)[1],
              "Time (h),Room  1  Air, Room  1  Soft Surfaces, Room 1  Hard Surfaces, Room 1  Wallboard,Room  2  Air, "
              "Room  2  Soft Surfaces, Room 2  Hard Surfaces, Room 2  Wallboard,Air Circulator,Water");
    EXPECT_EQ(FileLines(folder, TempFileId::FluxAdvG)[1],
              "Time (h),Room  1  Air-->AC, Room  1  AC-->Air, Room 1  Air-->Out, Room 1  Out-->Air,Room  2  Air-->AC, "
              "Room  2  AC-->Air, Room 2  Air-->Out, Room 2  Out-->Air");
    const std::string diagram = FileLines(folder, TempFileId::Diagram)[1];
    EXPECT_EQ(diagram.rfind("Time (h),Outdoor air fugacity (nPa),Air Circulator fugacity (nPa),Water fugacity(nPa),"
                            "Outdoor air concn (ng/m3),Air Circulator concn (ng/m3),Water concn (ng/m3),"
                            "Emission water (ng/h),Room  1  Air fugacity (nPa),Room  1  Soft Surfaces fugacity (nPa),",
                            0),
              0u);
    EXPECT_NE(diagram.find(",Room  2  Air->WB flux (ng/h),Room  2  WB->Air flux (ng/h)"), std::string::npos);
}

TEST(TempFiles, TitlesAreWindows1252)
{
    ScratchFolder folder;
    SimState s = TimeZero(1);
    WriteOneRecord(s, folder);
    // \xB3 and \xB2 are the single Windows-1252 bytes of superscript 3 and 2.
    EXPECT_EQ(FileLines(folder, TempFileId::ConcentrationG)[0], "Concentration (g/m\xB3)");
    EXPECT_EQ(FileLines(folder, TempFileId::ConcentrationM)[0], "Concentration (mol/m\xB3)");
    EXPECT_EQ(FileLines(folder, TempFileId::AmountPerAreaG)[0], "Amount per unit area (g/m\xB2)");
    EXPECT_EQ(FileLines(folder, TempFileId::AmountPerAreaM)[0], "Amount per unit area (mol/m\xB2)");
    EXPECT_EQ(FileLines(folder, TempFileId::Diagram)[0], "Diagram display values");
    EXPECT_EQ(FileLines(folder, TempFileId::EmisFluxM)[0], "Emission Rate (mol/h)");
}

TEST(TempFiles, SourceOfTwoGramsPerHourAndOutdoorConcentration)
{
    ScratchFolder folder;
    SimState s = TimeZero(1);
    // A 2 g/h air source and an outdoor concentration of 5: the gram emission field reads 2 and
    // the mole field 2 / M.
    s.EmisType[Air][0] = EmissionType::Constant;
    s.EmisRate[Air][0] = 2;
    s.OutdoorConc = 5;
    CalcInitialState(s);
    CalcEmissions(s);
    WriteOneRecord(s, folder);

    EXPECT_EQ(Fields(FileLines(folder, TempFileId::EmisFluxG)[2])[1], " 2 ");
    EXPECT_EQ(Fields(FileLines(folder, TempFileId::EmisFluxM)[2])[1], FormatNumber(2 / s.ChemMolarMass));
    const auto diagram = Fields(FileLines(folder, TempFileId::Diagram)[2]);
    EXPECT_EQ(diagram[4], " 5 ");  // outdoor concentration as entered
    // The diagram's fugacities are in nPa, hence the factor 1e9; its air emission field of 2 g/h
    // reads 2e9 ng/h.
    EXPECT_EQ(diagram[1], FormatNumber(s.OutdoorFugacity * 1e9));
    EXPECT_EQ(diagram[8 + 12], " 2000000000 ");  // emission group, air
}

TEST(TempFiles, TimeIsWrittenInSinglePrecisionAndIdenticallyEverywhere)
{
    ScratchFolder folder;
    SimState s = TimeZero(2);
    TempFileSet files;
    ASSERT_TRUE(OpenTempFiles(s, files, folder.Path()));
    // 3 × 0.1f multiplied in double and rounded to float, as a loop pass forms its time; every
    // file must show it as 0.3.
    s.CurrentTime = static_cast<float>(3 * static_cast<double>(0.1f));
    WriteIntervalRows(s, files);
    WriteFugacityAll(s, files);
    ASSERT_TRUE(CloseTempFiles(files));
    for (TempFileId id : AllTempFiles)
        EXPECT_EQ(Fields(FileLines(folder, id)[2])[0], " 0.3 ") << TempFileName(id);
}

TEST(TempFiles, MissingFolderIsCreated)
{
    ScratchFolder folder;
    SimState s = TimeZero(1);
    TempFileSet files;
    // Both missing folder levels are created.
    ASSERT_TRUE(OpenTempFiles(s, files, folder / "a" / "TempFiles")) << files.Error();
    ASSERT_TRUE(CloseTempFiles(files));
    for (TempFileId id : AllTempFiles)
        EXPECT_TRUE(std::filesystem::exists(folder / "a" / "TempFiles" / TempFileName(id)));
}

TEST(TempFiles, FileThatCannotBeCreatedIsNamed)
{
    ScratchFolder folder;
    // A folder bearing a result file's name makes that file impossible to create, so the open
    // fails and Error names it.
    std::filesystem::create_directories(folder / "Results-FluxReactM.csv");
    SimState s = TimeZero(1);
    TempFileSet files;
    EXPECT_FALSE(OpenTempFiles(s, files, folder.Path()));
    EXPECT_NE(files.Error().find("Results-FluxReactM.csv"), std::string::npos) << files.Error();
}
