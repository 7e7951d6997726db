// The chemical table "Chemical Properties" of the program's database: its
// record and the operations that read and change it.
//
// Typical use by the chemical dialogs:
//   ChemicalTable table(databasePath);
//   auto names = table.loadNames();              // the name list, table order
//   auto found = table.find(cboChemName text, held row); // its record (NamedTable::find)
//   if (found.ok() && found.value) {
//       LoadedRecord loaded;                     // every field as stored
//       auto stored = table.read(*found.value, &loaded); // fill or compare the dialog
//       table.change(loaded, record);            // or table.remove(loaded): only
//   } else if (found.ok()) {                     // while stored as it was read
//       table.addNew(record);                    // refused if the name is stored
//   }                                            // by then (DbFault::NameTaken)
// Every call reports its failure in its DbStatus (a missing file as
// DbFault::MissingFile, a lock held too long by another program as
// DbFault::Locked); a failed read is no answer, and nothing is written when a
// call fails.
#pragma once

#include "shell/Database.h"

#include <QList>
#include <QString>

#include <optional>

namespace dwello {

// One stored chemical. Numbers are the doubles that the dialog's entries
// denote; they are stored and read back bit for bit. A number without a value
// is stored as no value (NULL) and read back empty: a new record holds no
// value in the fields of the options not chosen.
struct ChemicalRecord {
    QString ChemName;             // as entered, letter case and blanks included
    StoredNumber MolarMass;       // g/mol
    StoredNumber MolarVol;        // cm3/mol
    StoredNumber DataTemp;        // degrees C
    StoredNumber HLAir_h;         // reaction half-lives, h; NegligibleHalfLife for none
    StoredNumber HLAero_h;
    StoredNumber HLSoft_h;
    StoredNumber HLHard_h;
    StoredNumber HLWall_h;
    // Partition coefficient entered: 0 log Koa, 1 log Kow (PartitionOption
    // minus one). Empty when no option is chosen: then neither flag nor
    // coefficient is written; empty too in a record read back without one.
    std::optional<int> PartitionFlag;
    StoredNumber LogKoa;          // written when PartitionFlag is 0
    StoredNumber LogKow;          // written when PartitionFlag is 1
    // Air-water partition data: 0 Kaw, 1 Henry's law constant, 2 water
    // solubility with vapour pressure and melting point (KawOption minus
    // one). Empty when no option is chosen.
    std::optional<int> KawFlag;
    StoredNumber Kaw;             // written when KawFlag is 0
    StoredNumber Henry;           // Pa m3/mol, written when KawFlag is 1
    StoredNumber WatSol;          // g/m3, written when KawFlag is 2
    StoredNumber VapPress;        // Pa, written when KawFlag is 2
    StoredNumber MeltPt;          // degrees C, written when KawFlag is 2
};

inline constexpr char ChemicalTableName[] = "Chemical Properties";

// The chemical table of the database file at `databasePath`. Each call opens
// the file anew and reads or writes the table as it is at that moment:
// - loadEntries(), loadNames(), search(), searchExact(), find(), load(), remove():
//   db::NamedTable;
// - read(row): the stored record, every field included; the fields of the
//   options not chosen hold what was last stored in them (no value when
//   never; 0 in a database file made before fields could hold no value,
//   whose table fills a field left out with its default 0);
// - addNew(record[, newName]): a new record, refused when its name is stored
//   already in any letter case (DbFault::NameTaken), holding the
//   name, molar mass, molar volume, data temperature and five half-lives and
//   only the flag and fields of the chosen options;
// - change(loaded, record): the same fields written over the record as
//   `loaded` read it, only while it is still stored so (DbFault::Changed
//   otherwise), the name's letter case included; the other options' fields
//   keep their values.
class ChemicalTable : public db::RecordTable<ChemicalRecord> {
public:
    explicit ChemicalTable(QString databasePath);

protected:
    QList<FieldValue> writtenFields(const ChemicalRecord& record) const override;
    DbStatus fromStored(const QSqlRecord& stored, ChemicalRecord& record) const override;
    QStringList storedFields() const override;
};

}  // namespace dwello
