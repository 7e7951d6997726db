/*
 * Checks HouseTable against a temporary SQLite database: search ignores letter case and takes the
 * first match, while searchExact doesn't. It also checks that add and change write only the room
 * blocks in use and that bathroom captions map to stored values. Further checks cover exact round
 * trips of values and names, removal of a single record, and the faults reported for a missing
 * file or table. FullHouse builds records whose every room block holds its own nonzero values.
 * BlockSum reads the raw table by SQL, so a block written by mistake shows as a nonzero sum. A
 * last test looks into the shipped database for its three protected houses.
 */
#include "house/HouseTable.h"
#include "tests/chemical/DbTestSupport.h"

#include <QFileInfo>

#include <bit>
#include <cstdint>

namespace dwello {
namespace {

using testing::TempDatabase;

// A house whose four room blocks are all filled, each with its own values,
// so that a block written by mistake is seen.
HouseRecord FullHouse(const QString& name, int rooms, double shift = 0)
{
    HouseRecord h;
    h.HouseName = name;
    h.NumRooms = rooms;
    h.Bathroom = BathroomYes;
    for (int r = 0; r < RoomSlots; ++r) {
        HouseRoom& room = h.Rooms[r];
        // k runs from 1 for room 1, plus shift. For example, room 3 with shift 0 has k = 3, so
        // area 30 and height 2.7. With shift ≥ 0 every value is positive, which BlockSum relies
        // on.
        const double k = 1 + r + shift;
        room.Area = 10 * k;
        room.Height = 2.4 + 0.1 * k;
        room.SS_QLL_Area = 8 * k;
        room.HS_QLL_Area = 12 * k;
        room.WB_QLL_Area = 30 * k;
        room.SS_QLL_Thick = 1e-4 * k;
        room.HS_QLL_Thick = 2e-5 * k;
        room.WB_QLL_Thick = 5e-5 * k;
        room.SS_Dust_Area = 4 * k;
        room.HS_Dust_Area = 6 * k;
        room.SS_Dust_Load = 5 * k;
        room.HS_Dust_Load = 0.5 * k;
        room.Ex_AirToAC = 2 * k;
        room.Ex_OutToAir = 0.5 * k;
    }
    // The shared fields move by the same shift, so records built with different shifts differ
    // everywhere.
    h.MTC_Air = 3.6 + shift;
    h.MTC_SS = 2e-3 + shift;
    h.MTC_HS = 1e-3 + shift;
    h.MTC_WB = 1.5e-3 + shift;
    h.Dens_Aero = 1500 + shift;
    h.Dens_SS = 250 + shift;
    h.Dens_HS = 800 + shift;
    h.Dens_WB = 700 + shift;
    h.TempRoom = 22 + shift;
    h.VolFractDust = 2e-11 + shift;
    return h;
}

bool SameRoom(const HouseRoom& a, const HouseRoom& b)
{
    // Compares all fourteen room fields exactly with ==; no tolerance is needed because the tests
    // expect stored values to round-trip bit for bit.
    return a.Area == b.Area && a.Height == b.Height && a.SS_QLL_Area == b.SS_QLL_Area
        && a.HS_QLL_Area == b.HS_QLL_Area && a.WB_QLL_Area == b.WB_QLL_Area
        && a.SS_QLL_Thick == b.SS_QLL_Thick && a.HS_QLL_Thick == b.HS_QLL_Thick
        && a.WB_QLL_Thick == b.WB_QLL_Thick && a.SS_Dust_Area == b.SS_Dust_Area
        && a.HS_Dust_Area == b.HS_Dust_Area && a.SS_Dust_Load == b.SS_Dust_Load
        && a.HS_Dust_Load == b.HS_Dust_Load && a.Ex_AirToAC == b.Ex_AirToAC
        && a.Ex_OutToAir == b.Ex_OutToAir;
}

class HouseTableTest : public ::testing::Test {
protected:
    // The database is declared before the table, so it exists when the table is built from its
    // path.
    TempDatabase db;
    HouseTable table{db.path()};

    RowId Add(const HouseRecord& record) { return testing::AddOk(table, record); }
    LoadedRecord Load(RowId row) { return testing::LoadOk(table, row); }
    HouseRecord Read(RowId row) { return testing::ReadOk(table, row); }

    // The sum of the magnitudes of a stored room block, as the database
    // itself gives it: 0 for a block that was never written.
    double BlockSum(RowId row, int roomIndex)
    {
        // abs() on every field keeps values of opposite sign from cancelling, so a sum of 0 can
        // only come from zero values.
        QStringList terms;
        for (const char* field : {"Area", "Height", "SS_QLL_Area", "HS_QLL_Area", "WB_QLL_Area",
                                  "SS_QLL_Thick", "HS_QLL_Thick", "WB_QLL_Thick", "SS_Dust_Area",
                                  "HS_Dust_Area", "SS_Dust_Load", "HS_Dust_Load", "Ex_AirToAC",
                                  "Ex_OutToAir"})
            terms.append(QStringLiteral("abs(\"%1\")").arg(roomFieldName(roomIndex, field)));
        return db.Sql(QStringLiteral("SELECT %1 FROM \"House Properties\" WHERE rowid = %2;")
                          .arg(terms.join('+'))
                          .arg(row))
            .toDouble();
    }
};

TEST_F(HouseTableTest, SearchIgnoresCaseKeepsBlanksAndTakesTheFirst)
{
    const RowId mixed = Add(FullHouse("Sorvan - Standard Environment", 3));
    const RowId lower = Add(FullHouse("halvik environment", 2));
    // The upper-case twin goes in through AddAsAnotherProgram and after the lower-case record, so
    // a case-blind search must pick the lower-case one.
    const RowId upper = testing::AddAsAnotherProgram(db, table, FullHouse("HALVIK ENVIRONMENT", 2), "HALVIK ENVIRONMENT");
    const RowId blank = Add(FullHouse(" Cottage", 1));

    struct Case {
        const char* name;
        std::optional<RowId> found;
    };
    const Case cases[] = {
        {"sorvan - standard environment", mixed},
        {"SORVAN - STANDARD ENVIRONMENT", mixed},
        {"Halvik Environment", lower},  // two names differing in case: the first wins
        {"Cottage", std::nullopt},      // the stored leading blank counts
        {" cottage", blank},
        {"Sorvan", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto found = table.search(QString::fromUtf8(c.name));
        ASSERT_TRUE(found.ok()) << c.name;
        EXPECT_EQ(found.value, c.found) << "'" << c.name << "'";
    }
    // searchExact tells the twins apart, finding the upper-case spelling.
    EXPECT_EQ(table.searchExact("HALVIK ENVIRONMENT").value, upper);
    // The names come back in the order they were added here, unsorted, leading blank included.
    EXPECT_EQ(table.loadNames().value,
              (QStringList{"Sorvan - Standard Environment", "halvik environment",
                           "HALVIK ENVIRONMENT", " Cottage"}));
}

// Room 1 always, rooms 2 and 3 as far as the count reaches, room 4 for a
// count of exactly 4; the other blocks keep the table's default.
TEST_F(HouseTableTest, AddWritesOnlyTheRoomBlocksInUse)
{
    struct Case {
        int rooms;
        std::array<bool, RoomSlots> written;
    };
    // The count of 5 writes rooms 1 to 3 but not room 4, which is written only for a count of
    // exactly 4.
    const Case cases[] = {
        {1, {true, false, false, false}},
        {2, {true, true, false, false}},
        {3, {true, true, true, false}},
        {4, {true, true, true, true}},
        {5, {true, true, true, false}},
    };
    for (const Case& c : cases) {
        const HouseRecord house = FullHouse(QStringLiteral("House of %1 rooms").arg(c.rooms), c.rooms);
        const RowId row = Add(house);
        const HouseRecord back = Read(row);
        EXPECT_EQ(back.NumRooms, c.rooms);
        for (int r = 0; r < RoomSlots; ++r) {
            EXPECT_EQ(BlockSum(row, r) > 0, c.written[r]) << c.rooms << " rooms, room " << r + 1;
            // A block that wasn't written reads back with the table's default, so it differs from
            // FullHouse's values.
            EXPECT_EQ(SameRoom(back.Rooms[r], house.Rooms[r]), c.written[r]);
        }
        EXPECT_EQ(back.VolFractDust, house.VolFractDust);
        EXPECT_EQ(back.MTC_WB, house.MTC_WB);
    }
}

TEST_F(HouseTableTest, ChangeKeepsTheRoomBlocksBeyondTheNewCount)
{
    const HouseRecord original = FullHouse("Sorvan", 3);
    const RowId first = Add(original);
    const RowId second = testing::AddAsAnotherProgram(db, table, FullHouse("SORVAN", 3, 50), "SORVAN");

    const auto found = table.search("sorvan");
    ASSERT_TRUE(found.ok());
    ASSERT_EQ(found.value, first);

    HouseRecord changed = FullHouse("sorVAN", 1, 7);
    changed.Bathroom = BathroomNo;
    // The change goes through a record loaded from the search result, and the search returns the
    // first of the two case-twins.
    ASSERT_TRUE(table.change(Load(*found.value), changed));

    const HouseRecord back = Read(first);
    EXPECT_EQ(back.HouseName, "sorVAN");  // the name's letter case is rewritten
    EXPECT_EQ(back.NumRooms, 1);
    EXPECT_EQ(back.Bathroom, BathroomNo);
    EXPECT_TRUE(SameRoom(back.Rooms[0], changed.Rooms[0]));
    // Rooms 2 and 3 keep the original values even though the new count is 1, and room 4, never
    // written, still sums to 0.
    EXPECT_TRUE(SameRoom(back.Rooms[1], original.Rooms[1]));
    EXPECT_TRUE(SameRoom(back.Rooms[2], original.Rooms[2]));
    EXPECT_EQ(BlockSum(first, 3), 0.0);
    EXPECT_EQ(back.TempRoom, changed.TempRoom);

    // The second record, differing only in case, is untouched.
    EXPECT_EQ(Read(second).HouseName, "SORVAN");
    // FullHouse with shift 50 is built again only to get the expected room values for comparison.
    EXPECT_TRUE(SameRoom(Read(second).Rooms[0], FullHouse("", 3, 50).Rooms[0]));
}

TEST_F(HouseTableTest, BathroomIsStoredOnlyForTheCaptionsNoAndYes)
{
    struct Case {
        const char* caption;
        std::optional<int> stored;
    };
    const Case cases[] = {
        {"No", BathroomNo}, {"Yes", BathroomYes}, {"yes", std::nullopt},
        {"NO", std::nullopt}, {" Yes", std::nullopt}, {"", std::nullopt},
    };
    // Only the exact captions No and Yes give a stored value; any other letter case, blank or
    // empty caption gives none.
    for (const Case& c : cases)
        EXPECT_EQ(bathroomFromCaption(c.caption), c.stored) << "'" << c.caption << "'";

    HouseRecord house = FullHouse("Bath", 1);
    house.Bathroom = bathroomFromCaption("Yes");
    const RowId row = Add(house);
    EXPECT_EQ(Read(row).Bathroom, BathroomYes);
    // The raw column holds 1 for Yes.
    EXPECT_EQ(db.Sql(QStringLiteral("SELECT Bathroom FROM \"House Properties\" WHERE rowid = %1;").arg(row)),
              "1");

    // Another caption leaves the stored value as it was.
    house.Bathroom = bathroomFromCaption("Ja");
    ASSERT_TRUE(table.change(Load(row), house));
    EXPECT_EQ(Read(row).Bathroom, BathroomYes);

    house.Bathroom = bathroomFromCaption("No");
    ASSERT_TRUE(table.change(Load(row), house));
    EXPECT_EQ(Read(row).Bathroom, BathroomNo);

    // A new record without a caption holds no bathroom value.
    house.Bathroom.reset();
    house.HouseName = "Bath without a caption";
    // A new record with no bathroom value reads back with none, not a default.
    EXPECT_EQ(Read(Add(house)).Bathroom, std::nullopt);
}

TEST_F(HouseTableTest, NegligibleValuesAndNamesRoundTripExactly)
{
    HouseRecord house = FullHouse(QString::fromUtf8("Anne's flat, 3rd floor – 100% Größe"), 2);
    house.Rooms[1].HS_QLL_Thick = NegligibleValue;
    house.Rooms[1].SS_Dust_Load = NegligibleValue;
    house.Rooms[0].WB_QLL_Area = NegligibleHalfLife;
    house.VolFractDust = 1.0 / 3;
    const RowId row = Add(house);
    const HouseRecord back = Read(row);
    EXPECT_EQ(back.HouseName, house.HouseName);
    // The bits are compared, not the doubles, so the negligible constants and 1/3 must survive
    // storage exactly.
    for (auto [stored, expected] :
         {std::pair{back.Rooms[1].HS_QLL_Thick.value(), NegligibleValue},
          std::pair{back.Rooms[1].SS_Dust_Load.value(), NegligibleValue},
          std::pair{back.Rooms[0].WB_QLL_Area.value(), NegligibleHalfLife},
          std::pair{back.VolFractDust, 1.0 / 3}})
        EXPECT_EQ(std::bit_cast<std::uint64_t>(stored), std::bit_cast<std::uint64_t>(expected));
    // Searching the all-upper-case spelling, with its accented and sharp-s letters, still finds
    // the record.
    EXPECT_EQ(table.search(QString::fromUtf8("ANNE'S FLAT, 3RD FLOOR – 100% GRÖẞE")).value, row);
}

TEST_F(HouseTableTest, DeleteRemovesOnlyTheFoundRecord)
{
    Add(FullHouse("Halvik Environment", 2));
    Add(FullHouse("Cottage", 1));
    testing::AddAsAnotherProgram(db, table, FullHouse("HALVIK ENVIRONMENT", 2), "HALVIK ENVIRONMENT");
    const auto found = table.search("halvik environment");
    ASSERT_TRUE(found.ok() && found.value);
    const LoadedRecord halvik = Load(*found.value);
    ASSERT_TRUE(table.remove(halvik));
    EXPECT_EQ(table.loadNames().value, (QStringList{"Cottage", "HALVIK ENVIRONMENT"}));
    // Removing the same loaded record again reports RecordGone rather than succeeding.
    EXPECT_EQ(table.remove(halvik).fault, DbFault::RecordGone);
}

TEST_F(HouseTableTest, FailuresAreReportedAndStoreNothing)
{
    const HouseRecord house = FullHouse("Cottage", 2);
    const RowId row = Add(house);

    HouseRecord bad = FullHouse("Changed", 2);
    // A NaN area makes the change fail, and the stored name and room 1 stay as they were.
    bad.Rooms[1].Area = std::nan("");
    const LoadedRecord cottage = Load(row);
    EXPECT_EQ(table.change(cottage, bad).fault, DbFault::Failed);
    EXPECT_EQ(Read(row).HouseName, "Cottage");
    EXPECT_TRUE(SameRoom(Read(row).Rooms[0], house.Rooms[0]));

    const QString missing = db.folder() + "/absent.sqlite";
    const HouseTable absent(missing);
    // Each operation on a file that doesn't exist reports MissingFile, and none of them creates
    // the file.
    for (const DbStatus& status : {absent.loadNames().status, absent.read(row).status,
                                   absent.addNew(house).status, absent.change(cottage, house),
                                   absent.remove(cottage)})
        EXPECT_EQ(status.fault, DbFault::MissingFile);
    EXPECT_FALSE(QFileInfo::exists(missing));

    db.Sql("DROP TABLE \"House Properties\";");
    // With the table dropped, each operation fails, and its message names the table.
    for (const DbStatus& status : {table.loadNames().status, table.read(row).status,
                                   table.addNew(house).status, table.change(cottage, house),
                                   table.remove(cottage)}) {
        EXPECT_EQ(status.fault, DbFault::Failed);
        EXPECT_TRUE(status.message.contains("House Properties")) << status.message.toStdString();
    }
}

TEST(ShippedHouses, HoldTheThreeProtectedHouses)
{
    // The argument selects the shipped database rather than an empty one.
    const TempDatabase shipped(true);
    const HouseTable table(shipped.path());
    bool bathroom = false;
    for (const char* name : {"Sorvan - standard environment", "Sorvan environment with vegetation added",
                             "Halvik Environment"}) {
        const auto found = table.searchExact(name);
        ASSERT_TRUE(found.ok() && found.value) << name;
        const HouseRecord house = table.read(*found.value).value;
        ASSERT_GE(house.NumRooms, 1);
        ASSERT_LE(house.NumRooms, MaxRooms);
        // At least one of the three shipped houses must have a bathroom.
        bathroom = bathroom || house.Bathroom == BathroomYes;
    }
    EXPECT_TRUE(bathroom);
}

}  // namespace
}  // namespace dwello
