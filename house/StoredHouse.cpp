/*
 * Gives index-based access to the house table's fields for dialogs that loop over rooms and fields
 * by number instead of by member. The four tables here must stay in the order of the RoomField and
 * SharedField enums. Suffix i and member i then describe the same field, and the dialogs map that
 * index to their controls. readStored reads every field into an optional, so a field without a
 * value stays apart from zero. A failure is returned naming the record.
 */
#include "house/StoredHouse.h"

#include "shell/DialogBits.h"

#include <QSqlRecord>
#include <QVariant>

namespace dwello {
namespace {

// Same order as the RoomField enum and as kRoomFields in HouseTable.cpp; a mismatch would pair a
// stored name with the wrong member or control.
constexpr std::array<const char*, RoomField::Count> kRoomSuffixes{
    "Area", "Height", "SS_QLL_Area", "HS_QLL_Area", "WB_QLL_Area", "SS_QLL_Thick",
    "HS_QLL_Thick", "WB_QLL_Thick", "SS_Dust_Area", "HS_Dust_Area", "SS_Dust_Load",
    "HS_Dust_Load", "Ex_AirToAC", "Ex_OutToAir"};

constexpr std::array<const char*, SharedField::Count> kSharedNames{
    "MTC_Air", "MTC_SS", "MTC_HS", "MTC_WB", "Dens_Aero",
    "Dens_SS", "Dens_HS", "Dens_WB", "TempRoom", "VolFractDust"};

constexpr std::array<StoredNumber HouseRoom::*, RoomField::Count> kRoomMembers{
    &HouseRoom::Area, &HouseRoom::Height, &HouseRoom::SS_QLL_Area, &HouseRoom::HS_QLL_Area,
    &HouseRoom::WB_QLL_Area, &HouseRoom::SS_QLL_Thick, &HouseRoom::HS_QLL_Thick,
    &HouseRoom::WB_QLL_Thick, &HouseRoom::SS_Dust_Area, &HouseRoom::HS_Dust_Area,
    &HouseRoom::SS_Dust_Load, &HouseRoom::HS_Dust_Load, &HouseRoom::Ex_AirToAC,
    &HouseRoom::Ex_OutToAir};

constexpr std::array<double HouseRecord::*, SharedField::Count> kSharedMembers{
    &HouseRecord::MTC_Air, &HouseRecord::MTC_SS, &HouseRecord::MTC_HS, &HouseRecord::MTC_WB,
    &HouseRecord::Dens_Aero, &HouseRecord::Dens_SS, &HouseRecord::Dens_HS, &HouseRecord::Dens_WB,
    &HouseRecord::TempRoom, &HouseRecord::VolFractDust};

}  // namespace

const char* RoomFieldSuffix(int field)
{
    // at() throws std::out_of_range for an index outside 0 to Count - 1 instead of reading past
    // the table.
    return kRoomSuffixes.at(static_cast<std::size_t>(field));
}

const char* SharedFieldName(int field)
{
    return kSharedNames.at(static_cast<std::size_t>(field));
}

StoredNumber& RoomValue(HouseRoom& room, int field)
{
    return room.*kRoomMembers.at(static_cast<std::size_t>(field));
}

double& SharedValue(HouseRecord& record, int field)
{
    return record.*kSharedMembers.at(static_cast<std::size_t>(field));
}

int ShownBathroom(const StoredValue& stored)
{
    // For example, no value and 0 give BathroomNo, while 1 or 2 give BathroomYes.
    return stored && *stored != 0 ? BathroomYes : BathroomNo;
}

bool IsProtectedHouseName(const QString& name)
{
    return name == QLatin1String("Sorvan - standard environment")
        || name == QLatin1String("Sorvan environment with vegetation added")
        || name == QLatin1String("Halvik Environment");
}

DbResult<StoredHouse> StoredHouseTable::readStored(RowId row, LoadedRecord* loaded) const
{
    // loaded is filled as soon as the load succeeds, even if a field then fails to read, so a
    // caller can still show or remove the raw record.
    const auto stored = load(row);
    if (stored.ok() && loaded)
        *loaded = stored.value;
    // A failed load passes its status through with an empty house.
    return stored.ok() ? readStored(stored.value) : DbResult<StoredHouse>{stored.status, {}};
}

DbResult<StoredHouse> StoredHouseTable::readStored(const LoadedRecord& loaded) const
{
    DbResult<StoredHouse> result;
    const QSqlRecord& record = loaded.fields;
    StoredHouse house;
    QString name;
    std::optional<int> bathroom;
    // A name field that is present but NULL is forgiven and the house keeps no name; a missing
    // field or any other failure still stops the read.
    DbStatus status = db::textField(record, QStringLiteral("HouseName"), name);
    if (status.ok())
        house.HouseName = name;
    else if (record.contains(QStringLiteral("HouseName")) && record.isNull(QStringLiteral("HouseName")))
        status = {};  // a record without a name is shown without one
    if (status.ok())
        status = db::storedNumber(record, QStringLiteral("NumRooms"), house.NumRooms);
    if (status.ok())
        status = db::storedNumber(record, QStringLiteral("Bathroom"), house.Bathroom);
    // Both loops stop at the first failing field, so its status is the one recordFault receives.
    for (int r = 0; r < RoomSlots && status.ok(); ++r)
        for (int f = 0; f < RoomField::Count && status.ok(); ++f)
            status = db::storedNumber(record, roomFieldName(r, RoomFieldSuffix(f)), house.Rooms[r][f]);
    for (int f = 0; f < SharedField::Count && status.ok(); ++f)
        status = db::storedNumber(record, QString::fromLatin1(SharedFieldName(f)), house.Shared[f]);
    // The house is kept only when every field read; on failure the result carries the fault and a
    // default house.
    if (status.ok())
        result.value = house;
    else
        result.status = recordFault(record, loaded.row, status);
    return result;
}

}  // namespace dwello
