/*
 * Maps a ChemicalRecord onto the columns of the chemical table for the generic db::RecordTable
 * base. Three tables of column names paired with pointers to record members (the fields every
 * record has, the partition fields, the air-water fields) drive writing, reading and listing, so
 * one loop serves each group. writtenFields builds what a write stores: the name, the
 * always-written numbers, then the flag and fields of each chosen option only. fromStored reads
 * back every column, the options not chosen included, and storedFields lists the columns in the
 * same order that fromStored reads them.
 */
#include "chemical/ChemicalTable.h"

#include <QSqlRecord>

#include <array>
#include <utility>

namespace dwello {
namespace {

// The table name as the base class takes it, built once from the shared constant.
const QString kTable = QString::fromLatin1(ChemicalTableName);

// A column name and the ChemicalRecord member it holds; the member pointer lets the same entry
// serve both writing (record.*member read) and reading (record.*member filled).
struct NumberField {
    const char* name;
    StoredNumber ChemicalRecord::*member;
};

// Written for every record, in this order after the name.
constexpr std::array<NumberField, 8> kAlwaysWritten{{
    {"MolarMass", &ChemicalRecord::MolarMass},
    {"MolarVol", &ChemicalRecord::MolarVol},
    {"DataTemp", &ChemicalRecord::DataTemp},
    {"HLAir_h", &ChemicalRecord::HLAir_h},
    {"HLAero_h", &ChemicalRecord::HLAero_h},
    {"HLSoft_h", &ChemicalRecord::HLSoft_h},
    {"HLHard_h", &ChemicalRecord::HLHard_h},
    {"HLWall_h", &ChemicalRecord::HLWall_h},
}};

// Fields of each partition option, by PartitionFlag.
constexpr std::array<NumberField, 2> kPartitionFields{{
    {"LogKoa", &ChemicalRecord::LogKoa},
    {"LogKow", &ChemicalRecord::LogKow},
}};

// Fields of the air-water options: Kaw for flag 0, Henry for 1, the last
// three for 2.
constexpr std::array<NumberField, 5> kKawFields{{
    {"Kaw", &ChemicalRecord::Kaw},
    {"Henry", &ChemicalRecord::Henry},
    {"WatSol", &ChemicalRecord::WatSol},
    {"VapPress", &ChemicalRecord::VapPress},
    {"MeltPt", &ChemicalRecord::MeltPt},
}};

// A number without a value goes to the table as no value.
void append(QList<FieldValue>& fields, const NumberField& field, const ChemicalRecord& record)
{
    // record.*field.member selects the named member of this record, e.g. &ChemicalRecord::LogKow
    // gives record.LogKow.
    const StoredNumber& value = record.*field.member;
    // An empty StoredNumber becomes a null QVariant, so an empty LogKoa is written as ("LogKoa",
    // no value) rather than as 0.
    fields.append({QString::fromLatin1(field.name), value ? QVariant(*value) : QVariant()});
}

// Takes any of the three field arrays (an abbreviated template through auto) and fills the
// matching members in array order; the first failing column ends the loop and its status is
// returned, leaving the later members as they were.
DbStatus readNumbers(const QSqlRecord& stored, ChemicalRecord& record,
                     const auto& fields)
{
    for (const NumberField& field : fields) {
        const DbStatus status =
            db::storedNumber(stored, QString::fromLatin1(field.name), record.*field.member);
        if (!status.ok())
            return status;
    }
    // An empty DbStatus stands for success here, as ok() on it is what the callers test.
    return {};
}

DbStatus readFlag(const QSqlRecord& stored, const char* name, std::optional<int>& flag)
{
    return db::storedInteger(stored, QString::fromLatin1(name), flag);
}

// Appends the column names of one field array in array order, matching the order readNumbers uses.
void appendNames(QStringList& names, const auto& fields)
{
    for (const NumberField& field : fields)
        names.append(QString::fromLatin1(field.name));
}

}  // namespace

// The name column "ChemName" is handed to the base as the column that names each record.
ChemicalTable::ChemicalTable(QString databasePath)
    : RecordTable(std::move(databasePath), kTable, QStringLiteral("ChemName"))
{
}

// The name and the fields every record has, then the flag and fields of each
// chosen option. A flag outside its options stores nothing of its group.
QList<FieldValue> ChemicalTable::writtenFields(const ChemicalRecord& record) const
{
    // The name always comes first, before the eight always-written numbers.
    QList<FieldValue> fields{{QStringLiteral("ChemName"), record.ChemName}};
    for (const NumberField& field : kAlwaysWritten)
        append(fields, field, record);

    const std::optional<int> partition = record.PartitionFlag;
    // Only 0 and 1 index kPartitionFields, so any other value, or none, writes neither the flag
    // nor a coefficient. PartitionFlag 1 adds ("PartitionFlag", 1) and ("LogKow", value).
    if (partition && (*partition == 0 || *partition == 1)) {
        fields.append({QStringLiteral("PartitionFlag"), *partition});
        append(fields, kPartitionFields[*partition], record);
    }

    const std::optional<int> kaw = record.KawFlag;
    // Flags 0 and 1 each pick one field by index: KawFlag 1 adds ("KawFlag", 1) and ("Henry",
    // value). Flag 2 writes the last three fields, WatSol, VapPress and MeltPt; any other value
    // writes nothing of the group.
    if (kaw && (*kaw == 0 || *kaw == 1)) {
        fields.append({QStringLiteral("KawFlag"), *kaw});
        append(fields, kKawFields[*kaw], record);
    } else if (kaw && *kaw == 2) {
        fields.append({QStringLiteral("KawFlag"), *kaw});
        for (std::size_t i = 2; i < kKawFields.size(); ++i)
            append(fields, kKawFields[i], record);
    }
    return fields;
}

DbStatus ChemicalTable::fromStored(const QSqlRecord& stored, ChemicalRecord& record) const
{
    // Every column is read, whatever the flags say, so a record holds the last stored values of
    // the options not chosen too; each step runs only while the previous ones succeeded, and the
    // first failure is the status returned.
    DbStatus status = db::textField(stored, QStringLiteral("ChemName"), record.ChemName);
    if (status.ok())
        status = readNumbers(stored, record, kAlwaysWritten);
    if (status.ok())
        status = readFlag(stored, "PartitionFlag", record.PartitionFlag);
    if (status.ok())
        status = readNumbers(stored, record, kPartitionFields);
    if (status.ok())
        status = readFlag(stored, "KawFlag", record.KawFlag);
    if (status.ok())
        status = readNumbers(stored, record, kKawFields);
    return status;
}

QStringList ChemicalTable::storedFields() const
{
    // Same order as fromStored reads and as writtenFields writes: name, always-written numbers,
    // partition flag and fields, air-water flag and fields.
    QStringList names{QStringLiteral("ChemName")};
    appendNames(names, kAlwaysWritten);
    names.append(QStringLiteral("PartitionFlag"));
    appendNames(names, kPartitionFields);
    names.append(QStringLiteral("KawFlag"));
    appendNames(names, kKawFields);
    return names;
}

}  // namespace dwello
