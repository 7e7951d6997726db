// The house table "House Properties" of the program's database: its record
// and the operations that read and change it.
//
// Typical use by the house dialogs:
//   HouseTable table(databasePath);
//   auto names = table.loadNames();               // the name list, table order
//   auto found = table.find(cboHouseName text, held row); // its record (NamedTable::find)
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

#include "engine/SimState.h"
#include "shell/Database.h"

#include <QString>

#include <array>
#include <optional>

namespace dwello {

// The 14 fields of one room block; block n (1 to 4) is stored in the fields
// named "R<n>_" followed by the member's name, as R1_Area, R2_SS_QLL_Thick.
// A field that a write leaves out holds no value (NULL) and reads back empty.
struct HouseRoom {
    StoredNumber Area;          // floor area, m2
    StoredNumber Height;        // ceiling height, m
    StoredNumber SS_QLL_Area;   // surface film (QLL) areas, m2
    StoredNumber HS_QLL_Area;
    StoredNumber WB_QLL_Area;
    StoredNumber SS_QLL_Thick;  // film thicknesses, m; NegligibleValue when negligible
    StoredNumber HS_QLL_Thick;
    StoredNumber WB_QLL_Thick;
    StoredNumber SS_Dust_Area;  // dust areas, m2
    StoredNumber HS_Dust_Area;
    StoredNumber SS_Dust_Load;  // dust loadings, g/m2; NegligibleValue when negligible
    StoredNumber HS_Dust_Load;
    StoredNumber Ex_AirToAC;    // air exchange with the air circulator, 1/h
    StoredNumber Ex_OutToAir;   // air exchange with outdoor air, 1/h
};

inline constexpr int BathroomNo = 0;
inline constexpr int BathroomYes = 1;

// One stored house. Numbers are the doubles that the dialog's entries denote;
// they are stored and read back bit for bit.
struct HouseRecord {
    QString HouseName;        // as entered, letter case and blanks included
    int NumRooms = 1;         // 1 to 4
    // BathroomYes when room 1 is a bathroom, BathroomNo when not; empty
    // leaves the field unwritten, and reads back empty when never written.
    std::optional<int> Bathroom;
    // Rooms[r] is the block of room r + 1. Written are the blocks of rooms 1
    // to NumRooms (room 4 only for exactly 4); a record read back holds all
    // four, those beyond NumRooms as last stored (no value when never; 0 in a
    // database file made before fields could hold no value).
    std::array<HouseRoom, RoomSlots> Rooms{};
    double MTC_Air = 0;       // mass transfer coefficients, m/h
    double MTC_SS = 0;
    double MTC_HS = 0;
    double MTC_WB = 0;
    double Dens_Aero = 0;     // densities, kg/m3
    double Dens_SS = 0;
    double Dens_HS = 0;
    double Dens_WB = 0;
    double TempRoom = 0;      // degrees C
    double VolFractDust = 0;  // m3/m3
};

// The stored Bathroom value for the confirmation dialog's caption: BathroomNo
// for exactly "No", BathroomYes for exactly "Yes", empty (not written) for
// any other caption.
std::optional<int> bathroomFromCaption(const QString& caption);

// The stored name of a room block field, such as "R2_Area" for room index 1.
QString roomFieldName(int roomIndex, const char* field);

inline constexpr char HouseTableName[] = "House Properties";

// The house table of the database file at `databasePath`. Each call opens the
// file anew and reads or writes the table as it is at that moment:
// - loadEntries(), loadNames(), search(), searchExact(), find(), load(), remove():
//   db::NamedTable;
// - read(row): the stored record, all four room blocks included;
// - addNew(record[, newName]): a new record, refused when its name is stored
//   already in any letter case (DbFault::NameTaken), holding the
//   name, NumRooms, Bathroom (when set), the room blocks in use and the ten
//   shared fields; the other blocks hold no value (the table's default 0
//   in a database file made before fields could hold no value);
// - change(loaded, record): the same fields written over the record as
//   `loaded` read it, only while it is still stored so (DbFault::Changed
//   otherwise), the name's letter case included; the room blocks beyond
//   NumRooms, and Bathroom when unset, keep what they held.
class HouseTable : public db::RecordTable<HouseRecord> {
public:
    explicit HouseTable(QString databasePath);

protected:
    QList<FieldValue> writtenFields(const HouseRecord& record) const override;
    DbStatus fromStored(const QSqlRecord& stored, HouseRecord& record) const override;
    QStringList storedFields() const override;
};

}  // namespace dwello
