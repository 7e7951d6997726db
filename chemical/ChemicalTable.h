// The chemical table "Chemical Properties" of the program's database: its
// record and the operations that read and change it.
//
// Typical use by the chemical dialogs:
//   ChemicalTable table(databasePath);
//   auto names = table.loadNames();              // the name list, table order
//   auto found = table.search(cboChemName text); // first match ignoring case
//   if (found.ok() && found.value) {
//       auto stored = table.read(*found.value);  // fill or compare the dialog
//       table.change(*found.value, record);      // or table.remove(...)
//   } else if (found.ok()) {
//       table.add(record);
//   }
// Every call reports its failure in its DbStatus (a missing file as
// DbFault::MissingFile); nothing is written when a call fails.
#pragma once

#include "shell/Database.h"

#include <QList>
#include <QString>

#include <optional>

namespace dwello {

// One stored chemical. Numbers are the doubles that the dialog's entries
// denote; they are stored and read back bit for bit.
struct ChemicalRecord {
    QString ChemName;       // as entered, letter case and blanks included
    double MolarMass = 0;   // g/mol
    double MolarVol = 0;    // cm3/mol
    double DataTemp = 0;    // degrees C
    double HLAir_h = 0;     // reaction half-lives, h; NegligibleHalfLife for none
    double HLAero_h = 0;
    double HLSoft_h = 0;
    double HLHard_h = 0;
    double HLWall_h = 0;
    // Partition coefficient entered: 0 log Koa, 1 log Kow (PartitionOption
    // minus one). Empty when no option is chosen: then neither flag nor
    // coefficient is written. Always present in a record read back.
    std::optional<int> PartitionFlag;
    double LogKoa = 0;      // written when PartitionFlag is 0
    double LogKow = 0;      // written when PartitionFlag is 1
    // Air-water partition data: 0 Kaw, 1 Henry's law constant, 2 water
    // solubility with vapour pressure and melting point (KawOption minus
    // one). Empty when no option is chosen.
    std::optional<int> KawFlag;
    double Kaw = 0;         // written when KawFlag is 0
    double Henry = 0;       // Pa m3/mol, written when KawFlag is 1
    double WatSol = 0;      // g/m3, written when KawFlag is 2
    double VapPress = 0;    // Pa, written when KawFlag is 2
    double MeltPt = 0;      // degrees C, written when KawFlag is 2
};

inline constexpr char ChemicalTableName[] = "Chemical Properties";

// The chemical table of the database file at `databasePath`. Each call opens
// the file anew and reads or writes the table as it is at that moment:
// - loadEntries(), loadNames(), search(), searchExact(), remove(): db::NamedTable;
// - read(row): the stored record, every field included; the fields of the
//   options not chosen hold what was last stored in them (0 when never);
// - add(record), addUnderNewName(record, name): a new record holding the
//   name, molar mass, molar volume, data temperature and five half-lives and
//   only the flag and fields of the chosen options;
// - change(row, record): the same fields written over the record `row`, the
//   name's letter case included; the other options' fields keep their values.
class ChemicalTable : public db::RecordTable<ChemicalRecord> {
public:
    explicit ChemicalTable(QString databasePath);

protected:
    QList<FieldValue> writtenFields(const ChemicalRecord& record) const override;
    DbStatus fromStored(const QSqlRecord& stored, ChemicalRecord& record) const override;
};

}  // namespace dwello
