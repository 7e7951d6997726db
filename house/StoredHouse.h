// A stored house as the house dialogs show it: every field of one record of
// the house table, each either a value or nothing (a field without a value).
// The dialogs load a field without a value as an empty box and never count it
// as a difference.
#pragma once

#include "house/HouseTable.h"

#include <QString>

#include <array>
#include <optional>

namespace dwello {

// The fields of one room block in their stored order; the dialogs' control
// arrays take them as: Area txtArea(r), Height txtHeight(r), the film areas
// txtQLLArea(3r + k), the film thicknesses txtTheta(3r + k), the dust areas
// txtDustArea(2r + k), the dust loadings txtDustLoad(2r + k), the exchanges
// txtAirEx(2r) and txtAirEx(2r + 1).
namespace RoomField {
enum : int {
    Area, Height,
    SS_QLL_Area, HS_QLL_Area, WB_QLL_Area,
    SS_QLL_Thick, HS_QLL_Thick, WB_QLL_Thick,
    SS_Dust_Area, HS_Dust_Area,
    SS_Dust_Load, HS_Dust_Load,
    Ex_AirToAC, Ex_OutToAir,
    Count
};
}  // namespace RoomField

// The shared fields in their stored order: txtMTC(0..3), txtDens(0..3),
// txtRoomTemp, txtVolFract.
namespace SharedField {
enum : int {
    MTC_Air, MTC_SS, MTC_HS, MTC_WB,
    Dens_Aero, Dens_SS, Dens_HS, Dens_WB,
    TempRoom, VolFractDust,
    Count
};
}  // namespace SharedField

// The stored name of a room field ("Area", "SS_QLL_Thick", ...) without its
// room prefix, and of a shared field.
const char* RoomFieldSuffix(int field);
const char* SharedFieldName(int field);

// The control of a room field of room index r among a dialog's control
// arrays (boxes or value labels), indexed as above.
template <typename Control>
Control* RoomFieldControl(int r, int field, const std::array<Control*, RoomSlots>& area,
                          const std::array<Control*, RoomSlots>& height,
                          const std::array<Control*, 3 * RoomSlots>& filmArea,
                          const std::array<Control*, 3 * RoomSlots>& filmThickness,
                          const std::array<Control*, 2 * RoomSlots>& dustArea,
                          const std::array<Control*, 2 * RoomSlots>& dustLoad,
                          const std::array<Control*, 2 * RoomSlots>& airExchange)
{
    using namespace RoomField;
    if (field == Area)
        return area[r];
    if (field == Height)
        return height[r];
    if (field >= SS_QLL_Area && field <= WB_QLL_Area)
        return filmArea[3 * r + field - SS_QLL_Area];
    if (field >= SS_QLL_Thick && field <= WB_QLL_Thick)
        return filmThickness[3 * r + field - SS_QLL_Thick];
    if (field >= SS_Dust_Area && field <= HS_Dust_Area)
        return dustArea[2 * r + field - SS_Dust_Area];
    if (field >= SS_Dust_Load && field <= HS_Dust_Load)
        return dustLoad[2 * r + field - SS_Dust_Load];
    if (field >= Ex_AirToAC && field <= Ex_OutToAir)
        return airExchange[2 * r + field - Ex_AirToAC];
    return nullptr;
}

// The control of a shared field.
template <typename Control>
Control* SharedFieldControl(int field, const std::array<Control*, 4>& mtc,
                            const std::array<Control*, 4>& density, Control* temperature,
                            Control* volumeFraction)
{
    using namespace SharedField;
    if (field >= MTC_Air && field <= MTC_WB)
        return mtc[field - MTC_Air];
    if (field >= Dens_Aero && field <= Dens_WB)
        return density[field - Dens_Aero];
    if (field == TempRoom)
        return temperature;
    if (field == VolFractDust)
        return volumeFraction;
    return nullptr;
}

using StoredValue = std::optional<double>;

struct StoredHouse {
    std::optional<QString> HouseName;
    StoredValue NumRooms;
    StoredValue Bathroom;
    std::array<std::array<StoredValue, RoomField::Count>, RoomSlots> Rooms{};
    std::array<StoredValue, SharedField::Count> Shared{};
};

// The bathroom option (BathroomNo or BathroomYes) that the house dialog shows
// for a stored Bathroom: "No" for 0 and for no value, "Yes" for any other
// value, such as a 2 that another program wrote. The dialog compares its
// choice with the one shown.
int ShownBathroom(const StoredValue& stored);

// The member of a HouseRoom or HouseRecord that holds a room or shared field.
StoredNumber& RoomValue(HouseRoom& room, int field);
double& SharedValue(HouseRecord& record, int field);

// The one protected-name rule: the houses shipped with the program, compared
// exactly (letter case and blanks count).
bool IsProtectedHouseName(const QString& name);

// The house table with access to single fields, so that a field without a
// value can be told from the others.
class StoredHouseTable : public HouseTable {
public:
    using HouseTable::HouseTable;

    // Every field of the record `row`. A field holding something that is not
    // a number fails the whole record, naming the record and the field.
    // With `loaded`, as RecordTable::read.
    DbResult<StoredHouse> readStored(RowId row, LoadedRecord* loaded = nullptr) const;
    // The same for a record already loaded.
    DbResult<StoredHouse> readStored(const LoadedRecord& loaded) const;
};

}  // namespace dwello
