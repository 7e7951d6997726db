/*
 * Maps a HouseRecord to and from the named fields of the house table for RecordTable. Two tables
 * drive all three overrides, so writing, reading and the field list keep one order. One table
 * pairs the fourteen per-room fields with their members, and the other does the same for the ten
 * shared ones. A write leaves out the room blocks beyond the room count. The read and the field
 * list cover every room slot.
 */
#include "house/HouseTable.h"

#include <QSqlRecord>

#include <utility>

namespace dwello {
namespace {

const QString kTable = QString::fromLatin1(HouseTableName);

// Pairs a stored field suffix with the HouseRoom member that holds it; roomFieldName adds the room
// prefix.
struct RoomField {
    const char* name;
    StoredNumber HouseRoom::*member;
};

// A room block in its stored order.
constexpr std::array<RoomField, 14> kRoomFields{{
    {"Area", &HouseRoom::Area},
    {"Height", &HouseRoom::Height},
    {"SS_QLL_Area", &HouseRoom::SS_QLL_Area},
    {"HS_QLL_Area", &HouseRoom::HS_QLL_Area},
    {"WB_QLL_Area", &HouseRoom::WB_QLL_Area},
    {"SS_QLL_Thick", &HouseRoom::SS_QLL_Thick},
    {"HS_QLL_Thick", &HouseRoom::HS_QLL_Thick},
    {"WB_QLL_Thick", &HouseRoom::WB_QLL_Thick},
    {"SS_Dust_Area", &HouseRoom::SS_Dust_Area},
    {"HS_Dust_Area", &HouseRoom::HS_Dust_Area},
    {"SS_Dust_Load", &HouseRoom::SS_Dust_Load},
    {"HS_Dust_Load", &HouseRoom::HS_Dust_Load},
    {"Ex_AirToAC", &HouseRoom::Ex_AirToAC},
    {"Ex_OutToAir", &HouseRoom::Ex_OutToAir},
}};

// The same pairing for the fields stored once per house, held as plain doubles.
struct SharedField {
    const char* name;
    double HouseRecord::*member;
};

constexpr std::array<SharedField, 10> kSharedFields{{
    {"MTC_Air", &HouseRecord::MTC_Air},
    {"MTC_SS", &HouseRecord::MTC_SS},
    {"MTC_HS", &HouseRecord::MTC_HS},
    {"MTC_WB", &HouseRecord::MTC_WB},
    {"Dens_Aero", &HouseRecord::Dens_Aero},
    {"Dens_SS", &HouseRecord::Dens_SS},
    {"Dens_HS", &HouseRecord::Dens_HS},
    {"Dens_WB", &HouseRecord::Dens_WB},
    {"TempRoom", &HouseRecord::TempRoom},
    {"VolFractDust", &HouseRecord::VolFractDust},
}};

// Whether a write stores the block of room index r: room 1 always, rooms 2
// and 3 as far as the room count reaches, room 4 for a count of exactly 4.
bool blockWritten(int roomIndex, int numRooms)
{
    // For example, with numRooms 3 and RoomSlots 4: room 1 is written, room 2 (3 >= 2) and room 3
    // (3 >= 3) are written, and room 4 is skipped because 3 != 4.
    const int room = roomIndex + 1;
    if (room == 1)
        return true;
    if (room < RoomSlots)
        return numRooms >= room;
    return numRooms == RoomSlots;
}

}  // namespace

// Exact, case-sensitive match, so a caption like "yes" or an empty one gives no value and the
// Bathroom field is left out of the write.
std::optional<int> bathroomFromCaption(const QString& caption)
{
    if (caption == QLatin1String("No"))
        return BathroomNo;
    if (caption == QLatin1String("Yes"))
        return BathroomYes;
    return std::nullopt;
}

QString roomFieldName(int roomIndex, const char* field)
{
    // The index is zero-based and the prefix one-based: index 2 with "Height" gives "R3_Height".
    return QStringLiteral("R%1_%2").arg(roomIndex + 1).arg(QLatin1String(field));
}

HouseTable::HouseTable(QString databasePath)
    : RecordTable(std::move(databasePath), kTable, QStringLiteral("HouseName"))
{
}

// The name, the room count, the bathroom when set, the blocks of the rooms in
// use and the shared fields.
QList<FieldValue> HouseTable::writtenFields(const HouseRecord& record) const
{
    // Name and room count are always written, whatever the rest holds.
    QList<FieldValue> fields{{QStringLiteral("HouseName"), record.HouseName},
                             {QStringLiteral("NumRooms"), record.NumRooms}};
    // An unset bathroom is left out, so a change keeps whatever the field already held.
    if (record.Bathroom)
        fields.append({QStringLiteral("Bathroom"), *record.Bathroom});
    for (int r = 0; r < RoomSlots; ++r) {
        if (!blockWritten(r, record.NumRooms))
            continue;
        for (const RoomField& field : kRoomFields) {
            // A room value with no number becomes a null QVariant, so the field is written as
            // holding no value.
            const StoredNumber& value = record.Rooms[r].*field.member;
            fields.append({roomFieldName(r, field.name), value ? QVariant(*value) : QVariant()});
        }
    }
    for (const SharedField& field : kSharedFields)
        fields.append({QString::fromLatin1(field.name), record.*field.member});
    return fields;
}

DbStatus HouseTable::fromStored(const QSqlRecord& stored, HouseRecord& record) const
{
    // Each step runs only while the previous one succeeded, so the first failing field's status is
    // returned and the members after it keep what they held.
    DbStatus status = db::textField(stored, QStringLiteral("HouseName"), record.HouseName);
    if (status.ok())
        status = db::integerField(stored, QStringLiteral("NumRooms"), record.NumRooms);
    if (status.ok())
        status = db::storedInteger(stored, QStringLiteral("Bathroom"), record.Bathroom);
    // Every room slot is read, including blocks a write skipped; those come back as last stored or
    // empty.
    for (int r = 0; r < RoomSlots && status.ok(); ++r) {
        for (const RoomField& field : kRoomFields) {
            status = db::storedNumber(stored, roomFieldName(r, field.name), record.Rooms[r].*field.member);
            if (!status.ok())
                break;
        }
    }
    for (const SharedField& field : kSharedFields) {
        if (!status.ok())
            break;
        status = db::numberField(stored, QString::fromLatin1(field.name), record.*field.member);
    }
    return status;
}

QStringList HouseTable::storedFields() const
{
    // Lists every field that fromStored reads, so Bathroom and all room blocks are requested even
    // when a write left them out.
    QStringList names{QStringLiteral("HouseName"), QStringLiteral("NumRooms"), QStringLiteral("Bathroom")};
    for (int r = 0; r < RoomSlots; ++r)
        for (const RoomField& field : kRoomFields)
            names.append(roomFieldName(r, field.name));
    for (const SharedField& field : kSharedFields)
        names.append(QString::fromLatin1(field.name));
    return names;
}

}  // namespace dwello
