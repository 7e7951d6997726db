#include "chemical/ChemicalTable.h"
#include "engine/SimState.h"
#include "tests/chemical/DbTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace dwello {
namespace {

using testing::TempDatabase;

// A chemical with every field of every option filled with a distinct value,
// so that a field written by mistake is seen.
ChemicalRecord FullChemical(const QString& name, std::optional<int> partition,
                            std::optional<int> kaw, double shift = 0)
{
    ChemicalRecord c;
    c.ChemName = name;
    c.MolarMass = 128.17 + shift;
    c.MolarVol = 147.6 + shift;
    c.DataTemp = 25 + shift;
    c.HLAir_h = 17.8 + shift;
    c.HLAero_h = NegligibleHalfLife;
    c.HLSoft_h = 1700 + shift;
    c.HLHard_h = 1800 + shift;
    c.HLWall_h = 1900 + shift;
    c.PartitionFlag = partition;
    c.LogKoa = 5.13 + shift;
    c.LogKow = 3.37 + shift;
    c.KawFlag = kaw;
    c.Kaw = 0.0174 + shift;
    c.Henry = 43 + shift;
    c.WatSol = 31 + shift;
    c.VapPress = 10.4 + shift;
    c.MeltPt = 80.2 + shift;
    return c;
}

// The values of `fields` of record `row` as the database itself shows them,
// separated by "|".
QString Stored(const TempDatabase& db, RowId row, const char* fields)
{
    return db.Sql(QStringLiteral("SELECT %1 FROM \"Chemical Properties\" WHERE rowid = %2;")
                      .arg(QLatin1String(fields))
                      .arg(row));
}

class ChemicalTableTest : public ::testing::Test {
protected:
    TempDatabase db;
    ChemicalTable table{db.path()};

    RowId Add(const ChemicalRecord& record) { return testing::AddOk(table, record); }
    LoadedRecord Load(RowId row) { return testing::LoadOk(table, row); }
    ChemicalRecord Read(RowId row) { return testing::ReadOk(table, row); }

    int Count() { return db.Sql(QStringLiteral("SELECT count(*) FROM \"Chemical Properties\";")).toInt(); }
};

TEST_F(ChemicalTableTest, NamesComeInTableOrder)
{
    for (const char* name : {"Toluene", "benzene", "Acetone"})
        Add(FullChemical(QString::fromUtf8(name), 0, 0));
    const auto names = table.loadNames();
    ASSERT_TRUE(names.ok());
    EXPECT_EQ(names.value, (QStringList{"Toluene", "benzene", "Acetone"}));
}

TEST_F(ChemicalTableTest, SearchIgnoresCaseKeepsBlanksAndTakesTheFirst)
{
    const RowId lower = Add(FullChemical("chloroform", 0, 0));
    const RowId upper = testing::AddAsAnotherProgram(db, table, FullChemical("CHLOROFORM", 0, 0), "CHLOROFORM");
    const RowId mixed = Add(FullChemical("Naphthalene", 0, 0));
    const RowId blank = Add(FullChemical(" Diazinon", 0, 0));
    const RowId umlaut = Add(FullChemical(QString::fromUtf8("Ölsäure-Ester"), 0, 0));

    struct Case {
        const char* name;
        std::optional<RowId> found;
    };
    const Case cases[] = {
        {"Chloroform", lower},  // two names differing in case: the first wins
        {"CHLOROFORM", lower},
        {"naphthalene", mixed},
        {"NAPHTHALENE", mixed},
        {"Diazinon", std::nullopt},  // the stored leading blank counts
        {" diazinon", blank},
        {"Naphthalene ", std::nullopt},
        {"ÖLSÄURE-ESTER", umlaut},  // Unicode lower case, not only ASCII
        {"", std::nullopt},
        {"Chloro", std::nullopt},  // whole names only
    };
    for (const Case& c : cases) {
        const auto found = table.search(QString::fromUtf8(c.name));
        ASSERT_TRUE(found.ok()) << c.name;
        EXPECT_EQ(found.value, c.found) << "'" << c.name << "'";
    }

    EXPECT_EQ(table.searchExact("CHLOROFORM").value, upper);
    EXPECT_EQ(table.searchExact("Chloroform").value, std::nullopt);
}

TEST_F(ChemicalTableTest, SearchOfAnEmptyTableFindsNothing)
{
    const auto found = table.search("Chloroform");
    ASSERT_TRUE(found.ok());
    EXPECT_FALSE(found.value.has_value());
    EXPECT_TRUE(table.loadNames().value.isEmpty());
}

// Add stores only the flag and fields of each chosen option; the fields of
// the other options hold no value and read back empty.
TEST_F(ChemicalTableTest, AddWritesOnlyTheChosenOptions)
{
    const char* optionFields[] = {"LogKoa", "LogKow", "Kaw", "Henry", "WatSol", "VapPress", "MeltPt"};
    struct Case {
        std::optional<int> partition, kaw;
        std::set<std::string> written;
    };
    const Case cases[] = {
        {0, 0, {"LogKoa", "Kaw"}},
        {0, 1, {"LogKoa", "Henry"}},
        {0, 2, {"LogKoa", "WatSol", "VapPress", "MeltPt"}},
        {1, 0, {"LogKow", "Kaw"}},
        {1, 1, {"LogKow", "Henry"}},
        {1, 2, {"LogKow", "WatSol", "VapPress", "MeltPt"}},
        {std::nullopt, std::nullopt, {}},
    };
    int added = 0;
    for (const Case& c : cases) {
        const QString name = QStringLiteral("Test %1").arg(++added);
        const ChemicalRecord chemical = FullChemical(name, c.partition, c.kaw);
        const RowId row = Add(chemical);
        const ChemicalRecord back = Read(row);
        EXPECT_EQ(back.PartitionFlag, c.partition);
        EXPECT_EQ(back.KawFlag, c.kaw);
        EXPECT_EQ(Stored(db, row, "typeof(PartitionFlag)"), c.partition ? "integer" : "null");
        const QStringList stored =
            Stored(db, row,
                   "typeof(LogKoa), typeof(LogKow), typeof(Kaw), typeof(Henry), typeof(WatSol), "
                   "typeof(VapPress), typeof(MeltPt)")
                .split('|');
        const std::array<StoredNumber, 7> read{back.LogKoa, back.LogKow, back.Kaw, back.Henry,
                                               back.WatSol, back.VapPress, back.MeltPt};
        ASSERT_EQ(stored.size(), 7);
        for (int i = 0; i < 7; ++i) {
            const char* field = optionFields[i];
            const bool written = c.written.count(field) > 0;
            EXPECT_EQ(stored[i], written ? "real" : "null")
                << field << " for options " << c.partition.value_or(-1) << "/" << c.kaw.value_or(-1);
            EXPECT_EQ(read[i].has_value(), written) << field;
        }
        EXPECT_EQ(back.HLSoft_h, chemical.HLSoft_h);
        EXPECT_EQ(back.ChemName, name);
    }
}

TEST_F(ChemicalTableTest, ChangeRewritesTheFoundRecordAndKeepsOtherOptionsFields)
{
    const ChemicalRecord original = FullChemical("Naphthalene", 0, 2);
    const RowId first = Add(original);
    const RowId second =
        testing::AddAsAnotherProgram(db, table, FullChemical("NAPHTHALENE", 0, 2, 100), "NAPHTHALENE");

    const auto found = table.search("naphthalene");
    ASSERT_TRUE(found.ok());
    ASSERT_EQ(found.value, first);

    // From log Koa to log Kow, from solubility and vapour pressure to Kaw.
    ChemicalRecord changed = FullChemical("NaPhThAlEnE", 1, 0, 1);
    ASSERT_TRUE(table.change(Load(*found.value), changed));

    const ChemicalRecord back = Read(first);
    EXPECT_EQ(back.ChemName, "NaPhThAlEnE");  // the name's letter case is rewritten
    EXPECT_EQ(back.MolarMass, changed.MolarMass);
    EXPECT_EQ(back.PartitionFlag, 1);
    EXPECT_EQ(back.LogKow, changed.LogKow);
    EXPECT_EQ(back.KawFlag, 0);
    EXPECT_EQ(back.Kaw, changed.Kaw);
    // The fields of the options no longer chosen keep their former values.
    EXPECT_EQ(back.LogKoa, original.LogKoa);
    EXPECT_EQ(back.WatSol, original.WatSol);
    EXPECT_EQ(back.VapPress, original.VapPress);
    EXPECT_EQ(back.MeltPt, original.MeltPt);
    EXPECT_EQ(back.Henry, std::nullopt);  // never written: no value

    // The second record, differing only in case, is untouched.
    EXPECT_EQ(Read(second).ChemName, "NAPHTHALENE");
    EXPECT_EQ(Read(second).MolarMass, *original.MolarMass + 100);
    EXPECT_EQ(table.loadNames().value, (QStringList{"NaPhThAlEnE", "NAPHTHALENE"}));
}

TEST_F(ChemicalTableTest, AddUnderANewNameStoresTheNewName)
{
    Add(FullChemical("Chloroform", 1, 1));
    const auto added = table.addNew(FullChemical("Chloroform", 1, 1, 2), "Chloroform (wet)");
    ASSERT_TRUE(added.ok());
    EXPECT_EQ(Read(added.value).ChemName, "Chloroform (wet)");
    EXPECT_EQ(Read(added.value).Henry, 45.0);
    EXPECT_EQ(table.loadNames().value, (QStringList{"Chloroform", "Chloroform (wet)"}));
}

TEST_F(ChemicalTableTest, DeleteRemovesOnlyTheFoundRecord)
{
    Add(FullChemical("Diazinon", 1, 0));
    Add(FullChemical("Permethrin", 0, 0));
    testing::AddAsAnotherProgram(db, table, FullChemical("DIAZINON", 1, 0), "DIAZINON");

    const auto found = table.search("diazinon");
    ASSERT_TRUE(found.ok() && found.value);
    const LoadedRecord diazinon = Load(*found.value);
    ASSERT_TRUE(table.remove(diazinon));
    EXPECT_EQ(table.loadNames().value, (QStringList{"Permethrin", "DIAZINON"}));

    // A second deletion of the same row finds nothing to delete.
    const DbStatus again = table.remove(diazinon);
    EXPECT_EQ(again.fault, DbFault::RecordGone);
    EXPECT_EQ(table.read(*found.value).status.fault, DbFault::RecordGone);
    EXPECT_EQ(table.change(diazinon, FullChemical("X", 0, 0)).fault, DbFault::RecordGone);
    EXPECT_EQ(Count(), 2);
}

// A change or deletion goes only over the record as it was read: whatever
// another program has changed in it since (compared exactly as the database
// gives it back) refuses the write, and nothing is written. Writing the same
// values again is no change.
TEST_F(ChemicalTableTest, AChangeOrDeletionGoesOnlyOverTheRecordAsItWasRead)
{
    struct Case {
        const char* name;
        const char* sql;  // what another program does to the record after it was read
        bool changed;
    };
    const Case cases[] = {
        {"a number in its last digit", "UPDATE \"Chemical Properties\" SET MolarMass = MolarMass + 1e-13;", true},
        {"the name in letter case", "UPDATE \"Chemical Properties\" SET ChemName = upper(ChemName);", true},
        {"a field emptied", "UPDATE \"Chemical Properties\" SET LogKow = NULL;", true},
        {"a field of an option not chosen", "UPDATE \"Chemical Properties\" SET Henry = 5;", true},
        {"the same values written again", "UPDATE \"Chemical Properties\" SET MolarMass = MolarMass, ChemName = ChemName;", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.Sql("DELETE FROM \"Chemical Properties\";");
        const RowId row = Add(FullChemical("Permethrin", 1, 2));
        const LoadedRecord loaded = Load(row);
        db.Sql(QString::fromLatin1(c.sql));
        const QString stored = db.Sql("SELECT * FROM \"Chemical Properties\";");

        const DbStatus changed = table.change(loaded, FullChemical("Permethrin", 0, 0, 7));
        const DbStatus removed = table.remove(loaded);
        if (c.changed) {
            for (const DbStatus& status : {changed, removed}) {
                EXPECT_EQ(status.fault, DbFault::Changed);
                EXPECT_TRUE(status.message.contains(
                    "Another program has changed the record \"Permethrin\" of the table \"Chemical Properties\""))
                    << status.message.toStdString();
            }
            EXPECT_EQ(db.Sql("SELECT * FROM \"Chemical Properties\";"), stored);
        } else {
            EXPECT_TRUE(changed) << changed.message.toStdString();
            // The change made the record other than it was read.
            EXPECT_EQ(removed.fault, DbFault::Changed);
            EXPECT_TRUE(table.remove(Load(row)));
            EXPECT_EQ(Count(), 0);
        }
    }
}

// An addition or a change gives the record as its write stored it, read in
// the same write transaction: what the table made of the values (also what a
// trigger of the file did to them), every field as a later read gives it
// back. It is the base of a later change: another program's change after it
// refuses that change. A write that fails gives nothing.
TEST_F(ChemicalTableTest, AWriteGivesTheRecordAsItStoredItTheBaseOfTheNextChange)
{
    LoadedRecord added;
    const auto row = table.addNew(FullChemical("Permethrin", 1, 2), {}, &added);
    ASSERT_TRUE(row.ok()) << row.status.message.toStdString();
    EXPECT_EQ(added.row, row.value);
    EXPECT_TRUE(db::sameStored(added.fields, Load(row.value).fields));
    EXPECT_TRUE(added.fields.isNull("Kaw"));  // an option not chosen: no value

    // A trigger of the file puts its own value in at every change.
    db.Sql("CREATE TRIGGER own AFTER UPDATE ON \"Chemical Properties\" WHEN NEW.MolarVol <> 1 BEGIN "
           "UPDATE \"Chemical Properties\" SET MolarVol = 1 WHERE rowid = NEW.rowid; END;");
    LoadedRecord changed;
    ASSERT_TRUE(table.change(added, FullChemical("Permethrin", 0, 0, 5), &changed));
    EXPECT_EQ(changed.row, row.value);
    EXPECT_EQ(changed.fields.value("MolarVol").toDouble(), 1);
    EXPECT_EQ(changed.fields.value("MolarMass").toDouble(), 128.17 + 5);
    EXPECT_TRUE(db::sameStored(changed.fields, Load(row.value).fields));

    // The next change goes over the record as written, and only so.
    db.Sql("UPDATE \"Chemical Properties\" SET DataTemp = 20;");
    LoadedRecord untouched{-1, {}};
    EXPECT_EQ(table.change(changed, FullChemical("Permethrin", 0, 0, 6), &untouched).fault, DbFault::Changed);
    EXPECT_EQ(untouched.row, -1);
    EXPECT_EQ(Read(row.value).MolarMass, 128.17 + 5);
    EXPECT_EQ(table.addNew(FullChemical("PERMETHRIN", 0, 0), {}, &untouched).status.fault, DbFault::NameTaken);
    EXPECT_EQ(untouched.row, -1);
}

// Sentinels and extremes come back as the very same doubles, and names with
// quotes, separators, wildcards and non-ASCII letters as the very same text.
TEST_F(ChemicalTableTest, ValuesAndNamesRoundTripExactly)
{
    const double values[] = {NegligibleHalfLife, 0.1, 1.0 / 3, -273.15,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max(), 4.0, NegligibleValue};
    const char* names[] = {"O'Brien's solvent",
                           "2,4-D, 50% in \"oil\"",
                           "100% _pure_ [x]",
                           "Äthylbenzol – Größe µ³",
                           "x'); DROP TABLE \"Chemical Properties\"; --",
                           "  blanks  "};
    for (const char* name : names) {
        for (double value : values) {
            ChemicalRecord c = FullChemical(QString::fromUtf8(name), 1, 2);
            c.MolarVol = value;
            c.HLAero_h = value;
            c.LogKow = value;
            c.MeltPt = value;
            // One record of the name at a time, the one of the last value
            // kept.
            const RowId row = Add(c);
            const ChemicalRecord back = Read(row);
            if (value != NegligibleValue) {
                EXPECT_TRUE(table.remove(Load(row)));
            }
            EXPECT_EQ(back.ChemName, QString::fromUtf8(name));
            for (const StoredNumber& stored : {back.MolarVol, back.HLAero_h, back.LogKow, back.MeltPt})
                EXPECT_EQ(std::bit_cast<std::uint64_t>(stored.value()), std::bit_cast<std::uint64_t>(value))
                    << name << " " << value;
        }
        const auto found = table.search(QString::fromUtf8(name).toLower());
        ASSERT_TRUE(found.ok());
        EXPECT_TRUE(found.value.has_value()) << name;
    }
    EXPECT_EQ(Read(*table.search("O'BRIEN'S SOLVENT").value).HLAero_h, NegligibleValue);
    // Capital letters outside ASCII find their small letters.
    EXPECT_TRUE(table.search(QString::fromUtf8("ÄTHYLBENZOL – GRÖẞE µ³")).value.has_value());
}

TEST_F(ChemicalTableTest, MissingFileIsReportedAndNotCreated)
{
    const QString missing = db.folder() + "/no such folder/dbDwello.sqlite";
    const QString missingHere = db.folder() + "/absent.sqlite";
    for (const QString& path : {missing, missingHere}) {
        const ChemicalTable absent(path);
        const ChemicalRecord c = FullChemical("Chloroform", 1, 1);
        const DbStatus statuses[] = {absent.loadNames().status, absent.search("Chloroform").status,
                                     absent.read(1).status,       absent.addNew(c).status,
                                     absent.change({1, {}}, c),   absent.remove({1, {}})};
        for (const DbStatus& status : statuses) {
            EXPECT_EQ(status.fault, DbFault::MissingFile);
            EXPECT_TRUE(status.message.contains("was not found")) << status.message.toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(path));
    }
}

TEST_F(ChemicalTableTest, FailedWritesAreReportedAndStoreNothing)
{
    const ChemicalRecord original = FullChemical("Permethrin", 0, 0);
    const RowId row = Add(original);

    // A value the table refuses (NaN would be stored as no value).
    ChemicalRecord bad = FullChemical("Bad", 0, 0);
    bad.MolarMass = std::nan("");
    const auto added = table.addNew(bad);
    EXPECT_EQ(added.status.fault, DbFault::Failed);
    EXPECT_FALSE(added.status.message.isEmpty());
    EXPECT_EQ(Count(), 1);

    bad.ChemName = "Permethrin changed";
    EXPECT_EQ(table.change(Load(row), bad).fault, DbFault::Failed);
    EXPECT_EQ(Read(row).ChemName, "Permethrin");
    EXPECT_EQ(Read(row).MolarMass, original.MolarMass);

    // A table that refuses every change: nothing of a change is stored.
    db.Sql("CREATE TRIGGER refuse BEFORE UPDATE ON \"Chemical Properties\" "
           "BEGIN SELECT RAISE(ABORT, 'read-only table'); END;");
    const DbStatus refused = table.change(Load(row), FullChemical("Other", 1, 1, 5));
    EXPECT_EQ(refused.fault, DbFault::Failed);
    EXPECT_TRUE(refused.message.contains("read-only table")) << refused.message.toStdString();
    EXPECT_EQ(Read(row).ChemName, "Permethrin");
    EXPECT_EQ(Read(row).MolarMass, original.MolarMass);

    // The table is gone: every operation says so.
    const LoadedRecord permethrin = Load(row);
    db.Sql("DROP TABLE \"Chemical Properties\";");
    const DbStatus statuses[] = {table.loadNames().status, table.search("x").status,
                                 table.read(row).status,   table.addNew(original).status,
                                 table.change(permethrin, original), table.remove(permethrin)};
    for (const DbStatus& status : statuses) {
        EXPECT_EQ(status.fault, DbFault::Failed);
        EXPECT_TRUE(status.message.contains("no such table")) << status.message.toStdString();
    }
}

// Another program's lock: every operation waits for it a bounded time, then
// says so in words, naming the file; a read-only file is read but never
// written; an addition refuses a name stored in any letter case.
TEST_F(ChemicalTableTest, LocksReadOnlyFilesAndStoredNamesAreToldApart)
{
    const ChemicalRecord chloroform = FullChemical("Chloroform", 1, 1);
    const RowId row = Add(chloroform);
    const LoadedRecord loaded = Load(row);
    {
        const testing::LockWaitFor shortWait(100);
        const testing::HeldLock lock(db.path());
        const DbStatus statuses[] = {table.loadNames().status,      table.search("x").status,
                                     table.read(row).status,        table.addNew(chloroform, "Other").status,
                                     table.change(loaded, chloroform), table.remove(loaded),
                                     table.check()};
        for (const DbStatus& status : statuses) {
            EXPECT_EQ(status.fault, DbFault::Locked);
            EXPECT_TRUE(status.message.contains(QDir::toNativeSeparators(db.path())));
            EXPECT_TRUE(status.message.contains("Another program is using the database file"))
                << status.message.toStdString();
        }
    }
    EXPECT_EQ(Count(), 1);

    const auto taken = table.addNew(FullChemical("CHLOROFORM", 0, 0));
    EXPECT_EQ(taken.status.fault, DbFault::NameTaken);
    EXPECT_EQ(table.addNew(FullChemical("Anything", 0, 0), QStringLiteral("chloroFORM")).status.fault,
              DbFault::NameTaken);
    EXPECT_EQ(Count(), 1);
    const auto added = table.addNew(FullChemical("Chloroform", 0, 0), QStringLiteral("Chloroform (wet)"));
    ASSERT_TRUE(added.ok()) << added.status.message.toStdString();
    EXPECT_EQ(Read(added.value).ChemName, "Chloroform (wet)");

    QFile::setPermissions(db.path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_EQ(table.loadNames().value, (QStringList{"Chloroform", "Chloroform (wet)"}));
    EXPECT_EQ(Read(row).ChemName, "Chloroform");
    const DbStatus writes[] = {table.addNew(FullChemical("New", 0, 0)).status,
                               table.change(loaded, FullChemical("Chloroform", 0, 0, 9)), table.remove(loaded)};
    for (const DbStatus& status : writes) {
        EXPECT_EQ(status.fault, DbFault::ReadOnly);
        EXPECT_TRUE(status.message.contains("read-only")) << status.message.toStdString();
    }
    QFile::setPermissions(db.path(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Read(row).MolarMass, chloroform.MolarMass);
}

// The file is opened by its path whatever characters the folders hold.
TEST_F(ChemicalTableTest, PathsWithSpecialCharactersOpenTheFileItself)
{
    const QString folder = db.folder() + QString::fromUtf8("/Dwello #1 ?x=%20 Bäder's");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/dbDwello.sqlite";
    ASSERT_TRUE(QFile::copy(db.path(), path));
    const ChemicalTable there(path);
    ASSERT_TRUE(testing::AddOk(there, FullChemical("Chloroform", 1, 1)) > 0);
    EXPECT_EQ(there.loadNames().value, QStringList{"Chloroform"});
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"dbDwello.sqlite"});
    EXPECT_EQ(Count(), 0);  // the original file is another one
}

TEST_F(ChemicalTableTest, AFileThatIsNoDatabaseIsReported)
{
    const QString path = db.folder() + "/text.sqlite";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    const auto names = ChemicalTable(path).loadNames();
    EXPECT_EQ(names.status.fault, DbFault::Failed);
    EXPECT_FALSE(names.status.message.isEmpty());
}

// The shipped chemicals cover every combination of the partition and
// air-water options and hold the chemicals an indoor study needs.
TEST(ShippedChemicals, CoverEveryOptionCombination)
{
    const TempDatabase shipped(true);
    const ChemicalTable table(shipped.path());
    const auto entries = table.loadEntries();
    ASSERT_TRUE(entries.ok()) << entries.status.message.toStdString();
    ASSERT_GE(entries.value.size(), 6);

    std::set<std::pair<int, int>> combinations;
    for (const TableEntry& entry : entries.value) {
        const auto read = table.read(entry.row);
        ASSERT_TRUE(read.ok()) << read.status.message.toStdString();
        const ChemicalRecord& c = read.value;
        combinations.insert({*c.PartitionFlag, *c.KawFlag});
        EXPECT_GT(c.MolarMass, 0) << entry.name.toStdString();
        EXPECT_GT(c.MolarVol, 0);
        for (const StoredNumber& halfLife : {c.HLAir_h, c.HLAero_h, c.HLSoft_h, c.HLHard_h, c.HLWall_h})
            EXPECT_GT(halfLife, 0);
        const StoredNumber kawData[] = {c.Kaw, c.Henry, std::min(c.WatSol, c.VapPress)};
        EXPECT_GT(kawData[*c.KawFlag], 0) << entry.name.toStdString();
    }
    EXPECT_EQ(combinations.size(), 6u);
    for (const char* name : {"chloroform", "tetrachloroethylene", "naphthalene", "chlorpyrifos",
                             "diazinon", "permethrin"})
        EXPECT_TRUE(table.search(name).value.has_value()) << name;
}

}  // namespace
}  // namespace dwello
