#include "house/StoredHouse.h"

#include "shell/DialogBits.h"

#include <QSqlRecord>
#include <QVariant>

namespace dwello {
namespace {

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

StoredValue NumberOf(const QSqlRecord& record, const QString& field)
{
    const QVariant value = record.value(field);
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

}  // namespace

const char* RoomFieldSuffix(int field)
{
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

bool IsProtectedHouseName(const QString& name)
{
    return name == QLatin1String("Sorvan - standard environment")
        || name == QLatin1String("Sorvan environment with vegetation added")
        || name == QLatin1String("Halvik Environment");
}

DbResult<StoredHouse> StoredHouseTable::readStored(RowId row) const
{
    const auto stored = readRow(row);
    DbResult<StoredHouse> result{stored.status, {}};
    if (!stored.ok())
        return result;
    const QSqlRecord& record = stored.value;
    StoredHouse& house = result.value;
    const QVariant name = record.value(QStringLiteral("HouseName"));
    if (name.isValid() && !name.isNull())
        house.HouseName = name.toString();
    house.NumRooms = NumberOf(record, QStringLiteral("NumRooms"));
    house.Bathroom = NumberOf(record, QStringLiteral("Bathroom"));
    for (int r = 0; r < RoomSlots; ++r)
        for (int f = 0; f < RoomField::Count; ++f)
            house.Rooms[r][f] = NumberOf(record, roomFieldName(r, RoomFieldSuffix(f)));
    for (int f = 0; f < SharedField::Count; ++f)
        house.Shared[f] = NumberOf(record, QString::fromLatin1(SharedFieldName(f)));
    return result;
}

}  // namespace dwello
