// The pieces of the database access that the chemical and house tables share:
// the exact comparison of a stored record with what was read, and the choice
// of the record that a name stands for.
#include "shell/Database.h"
#include "tests/chemical/DbTestSupport.h"

#include <QSqlRecord>

#include <map>

namespace dwello {
namespace {

using testing::TempDatabase;

// ---- db::sameStored ----

// Records exactly as the database gives them back: one value each, stored in
// a column without a type of its own, which keeps every value in the kind it
// was given (a real number, a whole number, a text, no value).
class StoredValues {
public:
    StoredValues()
    {
        db_.Sql("CREATE TABLE \"Values\" (v); CREATE TABLE \"Other\" (w); CREATE TABLE \"Pairs\" (v, w);");
        for (const auto& [label, literal] : kValues) {
            db_.Sql(QStringLiteral("INSERT INTO \"Values\" (v) VALUES (%1);").arg(QLatin1String(literal)));
            records_[label] = Read("Values", ++rows_);
        }
        db_.Sql("INSERT INTO \"Other\" (w) VALUES (25.0); INSERT INTO \"Pairs\" (v, w) VALUES (25.0, 25.0);");
        records_["25.0 in a field of another name"] = Read("Other", 1);
        records_["25.0 with a second field"] = Read("Pairs", 1);
        // SQLite keeps no sign of a zero; the comparison is made for any
        // real number the driver may give back all the same.
        QSqlRecord negativeZero = records_.at("0.0");
        negativeZero.setValue(0, -0.0);
        records_["-0.0"] = negativeZero;
    }

    const QSqlRecord& operator[](const char* label) const { return records_.at(label); }

private:
    QSqlRecord Read(const char* table, RowId row) const
    {
        const auto read = db::readRow(db_.path(), QString::fromLatin1(table), row);
        EXPECT_TRUE(read.ok()) << read.status.message.toStdString();
        return read.value;
    }

    static constexpr std::pair<const char*, const char*> kValues[] = {
        {"25.0", "25.0"},
        {"25", "25"},
        {"'25'", "'25'"},
        {"25 and a last digit", "25.000000000000004"},
        {"no value", "NULL"},
        {"0.0", "0.0"},
        {"0", "0"},
        {"''", "''"},
        {"'about 120'", "'about 120'"},
        {"'About 120'", "'About 120'"},
    };
    TempDatabase db_;
    std::map<std::string, QSqlRecord> records_;
    RowId rows_ = 0;
};

TEST(SameStored, EachValueIsComparedExactlyAsTheDatabaseGaveItBack)
{
    const StoredValues stored;
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"25.0", "25.0", true},
        {"25", "25", true},
        {"'25'", "'25'", true},
        {"no value", "no value", true},
        {"-0.0", "-0.0", true},
        {"'about 120'", "'about 120'", true},
        // A real number is no whole number, and a text no number, whatever
        // it spells.
        {"25.0", "25", false},
        {"25.0", "'25'", false},
        {"25", "'25'", false},
        // No value is neither 0 nor an empty text.
        {"no value", "0.0", false},
        {"no value", "0", false},
        {"no value", "''", false},
        {"0.0", "''", false},
        // A real number bit for bit: its last digit, and the sign of zero.
        {"25.0", "25 and a last digit", false},
        {"0.0", "-0.0", false},
        {"'about 120'", "'About 120'", false},
        // The same value in a field of another name, or beside a field more.
        {"25.0", "25.0 in a field of another name", false},
        {"25.0", "25.0 with a second field", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " against " + c.b);
        EXPECT_EQ(db::sameStored(stored[c.a], stored[c.b]), c.same);
        EXPECT_EQ(db::sameStored(stored[c.b], stored[c.a]), c.same);
    }
}

// ---- NamedTable::choose: the record a name stands for ----

TEST(ChooseRecord, AnExactNameFirstThenTheRecordHeldElseARefusalWordedForTheNames)
{
    const db::NamedTable table(QStringLiteral("unused.sqlite"), QStringLiteral("Chemical Properties"),
                               QStringLiteral("ChemName"));
    // Names only another program stores beside each other.
    const QList<TableEntry> entries{{1, "Naphthalene"}, {2, "NAPHTHALENE"}, {3, "Benzene"},
                                    {4, "Pyrene"},      {5, "Pyrene"},      {6, " Toluene"},
                                    {7, "Anthracene"},  {8, "ANTHRACENE"},  {9, "ANTHRACENE"}};
    // The refusals, each worded for its names.
    const char* const inSomeCase =
        "The table \"Chemical Properties\" holds 2 records named \"naphthalene\" in some letter case "
        "(\"Naphthalene\", \"NAPHTHALENE\"), and which of them is meant cannot be told. Nothing was done: "
        "pick the one you mean from the list, or type its name exactly as it is stored.";
    const char* const twice =
        "The table \"Chemical Properties\" holds 2 records named \"Pyrene\", and which of them is meant "
        "cannot be told. Nothing was done: pick the one you mean from the list.";
    const char* const twiceOtherCase =
        "The table \"Chemical Properties\" holds 2 records named \"Pyrene\", and which of them \"PYRENE\" "
        "stands for cannot be told. Nothing was done: pick the one you mean from the list.";
    // A name typed exactly would not tell "ANTHRACENE" from "ANTHRACENE".
    const char* const twiceAmongOthers =
        "The table \"Chemical Properties\" holds 3 records named \"anthracene\" in some letter case "
        "(\"Anthracene\", \"ANTHRACENE\", \"ANTHRACENE\"), and which of them is meant cannot be told. "
        "Nothing was done: pick the one you mean from the list.";
    const char* const twiceCapitals =
        "The table \"Chemical Properties\" holds 2 records named \"ANTHRACENE\", and which of them is meant "
        "cannot be told. Nothing was done: pick the one you mean from the list.";
    struct Case {
        const char* name;
        std::optional<RowId> held;
        std::optional<RowId> chosen;  // empty: none, or refused when `refusal` is given
        const char* refusal = nullptr;
    };
    const Case cases[] = {
        {"Naphthalene", std::nullopt, 1},
        {"NAPHTHALENE", std::nullopt, 2},
        // An exact name first, over the record held.
        {"NAPHTHALENE", 1, 2},
        {"Naphthalene", 2, 1},
        // Only other letter cases: the record held when it is one of them.
        {"naphthalene", 1, 1},
        {"naphthalene", 2, 2},
        {"naphthalene", 3, std::nullopt, inSomeCase},
        {"naphthalene", std::nullopt, std::nullopt, inSomeCase},
        // One record in other letter case needs nothing held.
        {"BENZENE", std::nullopt, 3},
        {"benzene", 1, 3},
        // A name stored twice.
        {"Pyrene", std::nullopt, std::nullopt, twice},
        {"Pyrene", 5, 5},
        {"Pyrene", 4, 4},
        {"PYRENE", 4, 4},
        {"PYRENE", 1, std::nullopt, twiceOtherCase},
        // A name stored twice beside the same name in other letter case.
        {"anthracene", std::nullopt, std::nullopt, twiceAmongOthers},
        {"anthracene", 9, 9},
        {"Anthracene", std::nullopt, 7},
        {"ANTHRACENE", std::nullopt, std::nullopt, twiceCapitals},
        {"ANTHRACENE", 7, std::nullopt, twiceCapitals},
        {"ANTHRACENE", 8, 8},
        // Whole names, blanks counting.
        {"Toluene", std::nullopt, std::nullopt},
        {" toluene", std::nullopt, 6},
        {"Naphthalene ", 1, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.name + "\", held " + (c.held ? std::to_string(*c.held) : "none"));
        const auto chosen = table.choose(entries, QString::fromUtf8(c.name), c.held);
        if (c.refusal) {
            EXPECT_EQ(chosen.status.fault, DbFault::Ambiguous);
            EXPECT_EQ(chosen.status.message.toStdString(), c.refusal);
            EXPECT_FALSE(chosen.value.has_value());
        } else {
            ASSERT_TRUE(chosen.ok()) << chosen.status.message.toStdString();
            EXPECT_EQ(chosen.value ? std::optional<RowId>(chosen.value->row) : std::nullopt, c.chosen);
        }
    }
}

// A pick from the name list: the entry picked stands for its own record,
// also beside another record of the same name, while that record still bears
// the name in some letter case. An entry whose record the list does not know,
// or whose record has gone, goes by the name alone: a name it cannot tell
// apart is refused, a name no longer stored is gone.
TEST(ChooseRecord, APickTakesTheRecordOfItsEntry)
{
    const db::NamedTable table(QStringLiteral("unused.sqlite"), QStringLiteral("Chemical Properties"),
                               QStringLiteral("ChemName"));
    // As the table stands at the pick; the list was read before.
    const QList<TableEntry> entries{{1, "Naphthalene"}, {2, "NAPHTHALENE"}, {3, "Benzene"},
                                    {4, "Pyrene"},      {5, "Pyrene"},      {7, "CHRYSENE"},
                                    {8, "Chrysene"}};
    struct Case {
        const char* name;
        std::optional<RowId> row;     // the record of the entry picked
        std::optional<RowId> picked;  // empty: refused with `fault`
        DbFault fault = DbFault::None;
    };
    const Case cases[] = {
        {"Pyrene", 4, 4},
        {"Pyrene", 5, 5},
        {"naphthalene", 1, 1},
        {"NAPHTHALENE", 2, 2},
        // Renamed in letter case only since the list was read, beside a
        // record that bears the name exactly.
        {"Chrysene", 7, 7},
        // Its record gone, the name stored anew under another row.
        {"Benzene", 6, 3},
        // Its record gone, the name stored twice, or not at all; a row that
        // now holds another name.
        {"Pyrene", 6, std::nullopt, DbFault::Ambiguous},
        {"Xylene", 6, std::nullopt, DbFault::RecordGone},
        {"Xylene", 4, std::nullopt, DbFault::RecordGone},
        // An entry of no known record.
        {"NAPHTHALENE", std::nullopt, 2},
        {"benzene", std::nullopt, 3},
        {"naphthalene", std::nullopt, std::nullopt, DbFault::Ambiguous},
        {"Pyrene", std::nullopt, std::nullopt, DbFault::Ambiguous},
        {"Xylene", std::nullopt, std::nullopt, DbFault::RecordGone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.name + "\", row " + (c.row ? std::to_string(*c.row) : "none"));
        const DbResult<TableEntry> picked = table.pickedEntry(entries, QString::fromUtf8(c.name), c.row);
        if (c.picked) {
            ASSERT_TRUE(picked.ok()) << picked.status.message.toStdString();
            EXPECT_EQ(picked.value.row, *c.picked);
        } else {
            EXPECT_EQ(picked.status.fault, c.fault) << picked.status.message.toStdString();
        }
    }
    EXPECT_EQ(table.pickedEntry(entries, "Xylene", 4).status.message.toStdString(),
              "The record \"Xylene\" is no longer stored in the table \"Chemical Properties\".");
}

// The same choice over the file as it is stored now; a file that cannot be
// read gives its failure and no record.
TEST(ChooseRecord, FindReadsTheNamesStoredNow)
{
    const TempDatabase db;
    const db::NamedTable table(db.path(), QStringLiteral("Chemical Properties"), QStringLiteral("ChemName"));
    db.Sql("INSERT INTO \"Chemical Properties\" (ChemName) VALUES ('Naphthalene'), ('NAPHTHALENE');");
    EXPECT_EQ(table.find("NAPHTHALENE").value, 2);
    EXPECT_EQ(table.find("naphthalene", 1).value, 1);
    EXPECT_EQ(table.find("naphthalene").status.fault, DbFault::Ambiguous);
    EXPECT_EQ(table.find("Benzene").value, std::nullopt);
    const db::NamedTable missing(db.folder() + "/absent.sqlite", table.tableName(), table.nameField());
    EXPECT_EQ(missing.find("Naphthalene", 1).status.fault, DbFault::MissingFile);
}

}  // namespace
}  // namespace dwello
