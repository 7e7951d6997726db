// The shipped chemicals and houses, put through the " -->" derivation: every
// pair gives a usable suggested time step.
#include "chemical/ChemicalTable.h"
#include "engine/Derivation.h"
#include "house/HouseTable.h"
#include "tests/chemical/DbTestSupport.h"

#include <cmath>

namespace dwello {
namespace {

using namespace Compartment;

// The stored chemical as the chemical dialog's OK would place it.
void PlaceChemical(const ChemicalRecord& c, SimState& s)
{
    // Copies every field the derivation reads from the stored record into the state, so each pair
    // is placed the same way the dialog would place it.
    s.SimChemName = c.ChemName.toStdString();
    s.ChemMolarMass = c.MolarMass.value();
    s.ChemMolarVol = c.MolarVol.value() * 1e-6;  // cm3/mol to m3/mol
    s.ChemDataTemp = c.DataTemp.value();
    // The state's option is the stored flag plus one: a stored flag of 0 places option 1.
    s.ChemPartitionOpt = static_cast<std::uint8_t>(*c.PartitionFlag + 1);
    s.ChemKawOpt = static_cast<std::uint8_t>(*c.KawFlag + 1);
    // A property the record leaves empty is placed as 0.
    s.ChemLogKoa = c.LogKoa.value_or(0);
    s.ChemLogKow = c.LogKow.value_or(0);
    s.ChemKaw = c.Kaw.value_or(0);
    s.ChemHenry = c.Henry.value_or(0);
    s.ChemWatSol = c.WatSol.value_or(0);
    s.ChemVapPress = c.VapPress.value_or(0);
    s.ChemMeltPt = c.MeltPt.value_or(0);
    s.ChemHL_h = {c.HLAero_h.value(), c.HLAir_h.value(), c.HLSoft_h.value(), c.HLHard_h.value(), c.HLWall_h.value()};
}

// The stored house as the house dialog's OK would place it.
void PlaceHouse(const HouseRecord& h, SimState& s)
{
    s.SimHouseName = h.HouseName.toStdString();
    s.RoomCount = static_cast<std::int16_t>(h.NumRooms);
    s.HasBathroom = h.Bathroom == BathroomYes;
    // Only the house's first NumRooms rooms are filled; any later room slots keep their SimState
    // defaults.
    for (int r = 0; r < h.NumRooms; ++r) {
        const HouseRoom& room = h.Rooms[r];
        s.CompArea[Air][r] = room.Area.value();
        s.RoomHeight[r] = room.Height.value();
        s.CompArea[SoftSurfaces][r] = room.SS_QLL_Area.value();
        s.CompArea[HardSurfaces][r] = room.HS_QLL_Area.value();
        s.CompArea[Wallboard][r] = room.WB_QLL_Area.value();
        s.QLLThick[SoftSurfaces][r] = room.SS_QLL_Thick.value();
        s.QLLThick[HardSurfaces][r] = room.HS_QLL_Thick.value();
        s.QLLThick[Wallboard][r] = room.WB_QLL_Thick.value();
        s.DustLoad[SoftSurfaces][r] = room.SS_Dust_Load.value();
        s.DustLoad[HardSurfaces][r] = room.HS_Dust_Load.value();
        // Each exchange rate is written in both directions, so the air-to-circulator and
        // air-to-outdoor pairs stay symmetric.
        s.AirExchRate[Air][AirCirculator][r] = s.AirExchRate[AirCirculator][Air][r] = room.Ex_AirToAC.value();
        s.AirExchRate[Air][Outdoor][r] = s.AirExchRate[Outdoor][Air][r] = room.Ex_OutToAir.value();
        // These house-wide values are copied into each room's slot.
        s.BulkDensity[Wallboard][r] = h.Dens_WB;
        s.PhaseVolFract[Air][Phase::Particulate][r] = h.VolFractDust;
    }
    // The first entry is 0; the air, soft surface, hard surface and wallboard coefficients follow
    // it.
    s.MassTransCoef = {0, h.MTC_Air, h.MTC_SS, h.MTC_HS, h.MTC_WB};
    s.PhaseDensity[Air][Phase::Particulate] = h.Dens_Aero;
    s.PhaseDensity[SoftSurfaces][Phase::SoftFilm] = h.Dens_SS;
    s.PhaseDensity[HardSurfaces][Phase::HardFilm] = h.Dens_HS;
    s.RoomTemp = h.TempRoom;
}

// Lists the table's entries and reads each one by its row. The element type is taken from what
// read returns.
template <typename Table>
auto ReadAll(const Table& table)
{
    std::vector<decltype(table.read(0).value)> records;
    const auto entries = table.loadEntries();
    // A failed listing is reported here without stopping the test, and the loop then runs over
    // whatever entries came back.
    EXPECT_TRUE(entries.ok()) << entries.status.message.toStdString();
    for (const TableEntry& entry : entries.value)
        records.push_back(testing::ReadOk(table, entry.row));
    return records;
}

TEST(ShippedDatabase, EveryChemicalInEveryHouseGivesAUsableTimeStep)
{
    const testing::TempDatabase shipped(true);
    const auto chemicals = ReadAll(ChemicalTable(shipped.path()));
    const auto houses = ReadAll(HouseTable(shipped.path()));
    // These lower bounds keep an empty or short read from letting the loops below pass without
    // checking anything.
    ASSERT_GE(chemicals.size(), 6u);
    ASSERT_GE(houses.size(), 3u);
    for (const ChemicalRecord& chemical : chemicals) {
        for (const HouseRecord& house : houses) {
            // A fresh state for each pair, so no value placed for one pair carries over into the
            // next.
            SimState s;
            PlaceChemical(chemical, s);
            PlaceHouse(house, s);
            CalcParameters(s);
            // Checked on its own, so a NaN or infinite step is reported as such rather than only
            // through the bounds below.
            EXPECT_TRUE(std::isfinite(s.MaxTimeStep));
            EXPECT_GE(s.MaxTimeStep, 0.001)
                << chemical.ChemName.toStdString() << " in " << house.HouseName.toStdString();
            // No more than the air's own time constant allows.
            EXPECT_LE(s.MaxTimeStep, 0.1);
        }
    }
}

}  // namespace
}  // namespace dwello
