/*
 * Checks that CalcParameters turns the inputs of a SimState into chemical properties, compartment
 * volumes and fractions, Z values, D values, equivalent flows and time constants. Most tests fill
 * the state with FillChemical and FillHouse, derive, then recompute the expected field from
 * literal inputs. A few edit a derived state and call CalcChemProps or CalcEquivFlows alone, so
 * that their edits are not overwritten. A negligible volume or intermedia D is exactly 1e-22 and
 * an undefined flow or half-time is 1e11, and the tests compare those exactly. The last test sets
 * every input itself, without the fixtures.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Derivation.h"
#include "tests/engine/Fixtures.h"

using namespace dwello;
using namespace dwello::Compartment;
using dwello::testing::FillChemical;
using dwello::testing::FillHouse;

namespace {

// Gas constant in J/(mol K) for the expected Z of air, 1/(T R), and for Kaw = H/(T R).
// EXPECT_DOUBLE_EQ allows only a few ulps, so this value must be the one the engine divides by.
constexpr double R = 8.314;
// Half-lives become first-order rate constants as ln 2 / half-life, so the expected rates and
// half-times are built from this.
const double Ln2 = std::log(2.0);

// Builds a derived state in the order the derivation needs: chemical first, then the house with
// the given room count, then CalcParameters. The state is returned by value, so each test gets its
// own copy.
SimState Derived(int partitionOpt, int kawOpt, int rooms = 3)
{
    SimState s;
    FillChemical(s, partitionOpt, kawOpt);
    FillHouse(s, rooms);
    CalcParameters(s);
    return s;
}

}  // namespace

// ---- Chemical properties over the six option pairs ----

struct OptionCase {
    // Partition option passed to FillChemical: 1 reads log Koa, 2 derives Koa from Kow and Kaw.
    int partition;
    // Kaw option passed to FillChemical, from 1 to 3; each gives Kaw by a different path, checked
    // below.
    int kaw;
};

class OptionPairs : public ::testing::TestWithParam<OptionCase> {};

// Repeats the chemical derivation for one option pair and compares each property with a formula
// worked from the literals below. Those literals must stay in step with the chemical that
// FillChemical sets up.
TEST_P(OptionPairs, ChemPropsFollowTheChosenOptions)
{
    const auto [partition, kaw] = GetParam();
    SimState s;
    FillChemical(s, partition, kaw);
    FillHouse(s, 3);
    CalcParameters(s);

    // The chemical data are at 25 °C and the room at 21 °C, both stored in kelvin by adding
    // 273.15.
    const double T = 25 + 273.15;
    EXPECT_DOUBLE_EQ(s.ChemDataTemp_K, T);
    EXPECT_DOUBLE_EQ(s.RoomTemp_K, 21 + 273.15);

    // Option 1 takes Kaw as given. Option 2 divides a Henry constant by T R. Option 3 builds the
    // Henry constant from the fugacity ratio and two further inputs, then divides by T R the same
    // way.
    double kawExpected = 0.0174;
    if (kaw == 2)
        kawExpected = 43.0 / (T * R);
    if (kaw == 3) {
        // The fugacity ratio is exp(6.79 (1 - Tm/T)), with the melting point Tm in kelvin. A
        // melting point above the data temperature gives a ratio below 1.
        const double fr = std::exp(6.79 * (1 - (80.2 + 273.15) / T));
        const double henry = (10.4 / fr) / (31.0 / 128.17);
        EXPECT_DOUBLE_EQ(s.ChemFugRatio, fr);
        EXPECT_DOUBLE_EQ(s.ChemHenry, henry);
        kawExpected = henry / (T * R);
        EXPECT_DOUBLE_EQ(s.PureZ, 1 / (1.48e-4 * 10.4));
    } else {
        // Outside option 3 the fugacity ratio and PureZ keep the zero they start with; the
        // derivation does not write them.
        EXPECT_EQ(s.ChemFugRatio, 0) << "solid-state values untouched outside the third option";
        EXPECT_EQ(s.PureZ, 0);
    }
    EXPECT_DOUBLE_EQ(s.ChemKaw, kawExpected);

    // Example for option 2 with Kaw option 1: Kow = 10^3.36 ≈ 2291, so Koa = 2291 / 0.0174 ≈
    // 1.32e5, and log Koa is stored back as its log10.
    if (partition == 1) {
        EXPECT_DOUBLE_EQ(s.ChemKoa, std::pow(10.0, 5.19));
        EXPECT_EQ(s.ChemKow, 0) << "no Kow is derived under log Koa";
    } else {
        EXPECT_DOUBLE_EQ(s.ChemKow, std::pow(10.0, 3.36));
        EXPECT_DOUBLE_EQ(s.ChemKoa, std::pow(10.0, 3.36) / kawExpected);
        EXPECT_DOUBLE_EQ(s.ChemLogKoa, std::log10(s.ChemKoa));
    }
    // Whatever the options, the water Z is the Z of air divided by Kaw and Kqa is 0.593 times Koa,
    // so both follow the chosen Kaw and Koa.
    EXPECT_DOUBLE_EQ(s.WaterZ, 1 / (T * R) / kawExpected);
    EXPECT_DOUBLE_EQ(s.ChemKqa, 0.593 * s.ChemKoa);
}

// Every combination of the two partition options and the three Kaw options.
INSTANTIATE_TEST_SUITE_P(AllPairs, OptionPairs,
                         ::testing::Values(OptionCase{1, 1}, OptionCase{1, 2}, OptionCase{1, 3},
                                           OptionCase{2, 1}, OptionCase{2, 2}, OptionCase{2, 3}));

// The fugacity ratio is 1 when the melting point is at or below the data temperature; only a solid
// gets the exponential.
TEST(ChemProps, FugacityRatioAtAndAboveMeltingPoint)
{
    struct Case {
        double meltPt, dataTemp, ratio;
    };
    // For the solid case: 100 °C is 373.15 K against 298.15 K, so 6.79 (1 - 373.15/298.15) ≈
    // -1.708 and the ratio is exp(-1.708) ≈ 0.181.
    const Case cases[] = {
        {25.0, 25.0, 1.0},                                             // equal: liquid
        {10.0, 25.0, 1.0},                                             // below: liquid
        {100.0, 25.0, std::exp(6.79 * (1 - 373.15 / 298.15))},          // solid
    };
    for (const auto& c : cases) {
        SimState s;
        FillChemical(s, 1, 3);
        s.ChemMeltPt = c.meltPt;
        s.ChemDataTemp = c.dataTemp;
        CalcChemProps(s);
        EXPECT_DOUBLE_EQ(s.ChemFugRatio, c.ratio) << c.meltPt;
        // When the ratio is exactly 1, the subcooled vapour pressure must equal the vapour
        // pressure itself.
        if (c.ratio == 1.0) {
            EXPECT_EQ(s.ChemSubcooledVP, s.ChemVapPress);
        }
    }
    // No data temperature is set here, so this relies on FillChemical's 25 °C to reach the same
    // 0.181.
    SimState s;
    FillChemical(s, 1, 3);
    s.ChemMeltPt = 100;
    CalcChemProps(s);
    EXPECT_NEAR(s.ChemFugRatio, 0.181, 0.001);
}

// Half-lives arrive in hours and are kept in days by dividing by 24. The 1e11 h input of the
// aerosol converts like any other value.
TEST(ChemProps, HalfLivesInDays)
{
    SimState s;
    FillChemical(s, 1, 1);
    CalcChemProps(s);
    EXPECT_DOUBLE_EQ(s.ChemHL_d[Aerosol], 1e11 / 24);
    EXPECT_DOUBLE_EQ(s.ChemHL_d[Air], 17.0 / 24);
}

// ---- Volumes, fractions and Z values ----

TEST(HouseProps, NegligibleFilmAndDustAreExact)
{
    // SurfaceNegligible is indexed 3 × room + surface and DustNegligible 2 × room + surface, with
    // the soft surface first, as the comments on the flags show.
    SimState s;
    FillChemical(s, 1, 1);
    FillHouse(s, 2);
    s.SurfaceNegligible[3 * 1 + 0] = true;  // room 2 soft film
    s.DustNegligible[2 * 1 + 0] = true;     // room 2 soft dust
    s.SurfaceNegligible[3 * 0 + 2] = true;  // room 1 wallboard
    CalcParameters(s);

    // A negligible film or dust volume is replaced by exactly 1e-22, not by a computed small
    // value.
    EXPECT_EQ(s.CompVolume[SoftSurfaces][1], 1e-22);
    EXPECT_EQ(s.DustVolume[SoftSurfaces][1], 1e-22);
    EXPECT_EQ(s.CompVolume[Wallboard][0], 1e-22);
    // With film and dust both at 1e-22, each takes half the soft-surface volume, so the bulk Z is
    // the plain mean of the two phase Z values.
    EXPECT_EQ(s.PhaseVolFract[SoftSurfaces][Phase::Particulate][1], 0.5);
    EXPECT_EQ(s.PhaseVolFract[SoftSurfaces][Phase::SoftFilm][1], 0.5);
    const double zFilm = s.PhaseZ[SoftSurfaces][Phase::SoftFilm];
    const double zPart = s.PhaseZ[Air][Phase::Particulate];
    EXPECT_DOUBLE_EQ(s.BulkZ[SoftSurfaces][1], (zFilm + zPart) / 2);
    // The wallboard has no dust: its bulk Z is Koa times Z of air regardless.
    EXPECT_DOUBLE_EQ(s.BulkZ[Wallboard][0], s.ChemKoa * s.PhaseZ[Air][Phase::Gas]);
    // A negligible film has no time constant of its own.
    EXPECT_EQ(s.CharactTime[Wallboard][0], 0);
    // A compartment whose volume is the 1e-22 placeholder gets a characteristic time of 0, which
    // the maximum time step later skips.
    EXPECT_EQ(s.CharactTime[SoftSurfaces][1], 0);
    // Untouched boxes leave the ordinary volumes.
    EXPECT_DOUBLE_EQ(s.CompVolume[HardSurfaces][1], 3e-6 * 1.5 * 12 * 1.5);
}

// Only the first RoomCount slots are derived. After dropping from three rooms to one, slots 1 and
// up keep their old values, so code reading those slots must go by RoomCount.
TEST(HouseProps, OneRoomHouseLeavesOtherRoomsUntouched)
{
    SimState s = Derived(2, 3, 3);
    // A full copy taken before the second derivation, so every later slot can be compared field by
    // field.
    const SimState before = s;
    FillHouse(s, 1);
    s.RoomHeight[0] = 3.0;  // change room 1 so the derivation has work to do
    CalcParameters(s);
    for (int r = 1; r < RoomSlots; ++r) {
        for (int c = 0; c < CompartmentCount; ++c) {
            EXPECT_EQ(s.CompVolume[c][r], before.CompVolume[c][r]);
            EXPECT_EQ(s.BulkZ[c][r], before.BulkZ[c][r]);
            EXPECT_EQ(s.DTotal[c][r], before.DTotal[c][r]);
            EXPECT_EQ(s.CharactTime[c][r], before.CharactTime[c][r]);
        }
        EXPECT_EQ(s.DProcess[Air][Outdoor][r], before.DProcess[Air][Outdoor][r]);
    }
    // Proves that room 1 was actually derived again, so the equalities above do not simply mean
    // that nothing ran.
    EXPECT_NE(s.CompVolume[Air][0], before.CompVolume[Air][0]);
}

// ---- D values ----

TEST(DValues, NoDegradationHalfLifeGivesZeroRate)
{
    // Under these fixture options the aerosol and hard-surface half-lives are the no-degradation
    // value, which gives a rate and reaction D of exactly 0. Air degrades with a 17 h half-life.
    SimState s = Derived(1, 1);
    EXPECT_EQ(s.ReactRateConst[Aerosol], 0);
    EXPECT_EQ(s.ReactRateConst[HardSurfaces], 0);
    EXPECT_EQ(s.DReact[HardSurfaces][2], 0);
    EXPECT_DOUBLE_EQ(s.ReactRateConst[Air], Ln2 / 17.0);
    // A very long half-life that is not the sentinel still degrades.
    SimState t;
    // At 9.99e10 h the rate is ln 2 / 9.99e10 ≈ 6.9e-12 per hour: small, but not forced to zero.
    FillChemical(t, 1, 1);
    FillHouse(t, 1);
    t.ChemHL_h[Air] = 9.99e10;
    CalcParameters(t);
    EXPECT_DOUBLE_EQ(t.ReactRateConst[Air], Ln2 / 9.99e10);
}

TEST(DValues, ZeroFilmSideCoefficientGivesNegligibleIntermedia)
{
    // A zero film-side coefficient for the hard surfaces, and a zero wallboard area in room 2,
    // each make one side of the series D zero. The intermedia D is then replaced by 1e-22 in both
    // directions.
    SimState s;
    FillChemical(s, 1, 1);
    FillHouse(s, 2);
    s.MassTransCoef[HardSurfaces] = 0;
    s.CompArea[Wallboard][1] = 0;
    CalcParameters(s);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(s.DIntermedia[Air][HardSurfaces][r], 1e-22);
        EXPECT_EQ(s.DIntermedia[HardSurfaces][Air][r], 1e-22);
        // The compartment's total loss then holds only the placeholder plus its reaction, so it
        // stays above zero.
        EXPECT_EQ(s.DTotal[HardSurfaces][r], 1e-22 + s.DReact[HardSurfaces][r]);
    }
    EXPECT_EQ(s.DIntermedia[Air][Wallboard][1], 1e-22);
}

TEST(DValues, ZeroOutdoorExchangeKeepsAirLossPositive)
{
    // Zero outdoor exchange gives advective D values of exactly 0, not the 1e-22 placeholder. The
    // other losses of room air keep DTotal positive.
    SimState s;
    FillChemical(s, 1, 1);
    FillHouse(s, 1);
    s.AirExchRate[Air][Outdoor][0] = s.AirExchRate[Outdoor][Air][0] = 0;
    CalcParameters(s);
    EXPECT_EQ(s.DProcess[Air][Outdoor][0], 0);
    EXPECT_EQ(s.DProcess[Outdoor][Air][0], 0);
    EXPECT_GT(s.DTotal[Air][0], 0);
}

TEST(DValues, AdvectionMultipliesRateVolumeAndZInTurn)
{
    // Exchange rate x air volume, then x Z of air: the product taken in
    // another order differs in the last bits for these rooms, and every
    // advective D value, flux and air-circulator fugacity inherits it.
    SimState s;
    FillChemical(s, 2, 3);
    FillHouse(s, 3);
    // These rates are chosen so that at least one room rounds differently when the product is
    // grouped the other way; the count below guards that choice.
    const double toCirculator[] = {3.1, 1.3, 2.9}, toOutdoor[] = {0.8, 0.3, 0.7};
    for (int r = 0; r < 3; ++r) {
        s.AirExchRate[Air][AirCirculator][r] = s.AirExchRate[AirCirculator][Air][r] = toCirculator[r];
        s.AirExchRate[Air][Outdoor][r] = s.AirExchRate[Outdoor][Air][r] = toOutdoor[r];
    }
    CalcParameters(s);
    int regroupedDiffers = 0;
    for (int r = 0; r < 3; ++r) {
        for (int to : {AirCirculator, Outdoor}) {
            const double rate = s.AirExchRate[Air][to][r];
            const double expected = rate * s.CompVolume[Air][r] * s.BulkZ[Air][r];
            EXPECT_EQ(s.DProcess[Air][to][r], expected) << "room " << r << " to " << to;
            EXPECT_EQ(s.DProcess[to][Air][r], expected) << "room " << r << " from " << to;
            // Counts the cases where rate × (V × Z) differs from the engine's (rate × V) × Z.
            if (rate * (s.CompVolume[Air][r] * s.BulkZ[Air][r]) != expected)
                ++regroupedDiffers;
        }
        // The total advective D is the two inflows to room air, from outdoor plus from the
        // circulator, compared exactly, so the order of the sum matters too.
        EXPECT_EQ(s.DAdvectTotal[r], s.DProcess[Outdoor][Air][r] + s.DProcess[AirCirculator][Air][r]);
    }
    EXPECT_GT(regroupedDiffers, 0) << "the case no longer tells the two orders apart";
}

TEST(DValues, EquivalentFlowPairsAreEqual)
{
    SimState s = Derived(2, 2);
    for (int r = 0; r < 3; ++r)
        for (int j = SoftSurfaces; j <= Wallboard; ++j) {
            // Each equivalent flow and half-time must be the same in both directions. The loop
            // runs over the enum values from SoftSurfaces to Wallboard, so it relies on those
            // surfaces being numbered consecutively.
            EXPECT_EQ(s.EquivFlow[Air][j][r], s.EquivFlow[j][Air][r]);
            EXPECT_EQ(s.HalfTime_h[Air][j][r], s.HalfTime_h[j][Air][r]);
            EXPECT_EQ(s.HalfTime_d[Air][j][r], s.HalfTime_d[j][Air][r]);
            EXPECT_DOUBLE_EQ(s.HalfTime_h[Air][j][r], Ln2 * s.CompVolume[j][r] / s.EquivFlow[Air][j][r]);
        }
}

TEST(DValues, EquivalentFlowSentinels)
{
    // A zero bulk Z makes the flow undefined (1e11) and the half-time 0;
    // a zero intermedia D gives a zero flow and a 1e11 h half-time.
    SimState s = Derived(1, 1, 1);
    s.BulkZ[SoftSurfaces][0] = 0;
    s.DIntermedia[Air][HardSurfaces][0] = s.DIntermedia[HardSurfaces][Air][0] = 0;
    // Only the equivalent flows are recomputed, so the zeroed bulk Z and D values set just above
    // survive.
    CalcEquivFlows(s);
    EXPECT_EQ(s.EquivFlow[Air][SoftSurfaces][0], 1e11);
    EXPECT_EQ(s.HalfTime_h[Air][SoftSurfaces][0], 0);
    EXPECT_EQ(s.EquivFlow[Air][HardSurfaces][0], 0);
    EXPECT_EQ(s.HalfTime_h[Air][HardSurfaces][0], 1e11);
    EXPECT_DOUBLE_EQ(s.HalfTime_d[Air][HardSurfaces][0], 1e11 / 24);
}

TEST(TimeConstants, MaxTimeStepIsShortestNonZeroOverTen)
{
    SimState s = Derived(1, 2, 3);
    double shortest = s.CharactTime[Air][0];
    for (int r = 0; r < 3; ++r)
        for (int c = Air; c <= Wallboard; ++c) {
            EXPECT_DOUBLE_EQ(s.CharactTime[c][r], s.CompVolume[c][r] * s.BulkZ[c][r] / s.DTotal[c][r]);
            if (s.CharactTime[c][r] != 0 && s.CharactTime[c][r] < shortest)
                shortest = s.CharactTime[c][r];
        }
    EXPECT_EQ(s.MaxTimeStep, shortest / 10);

    // Room air as the fastest compartment: a huge air exchange in room 2.
    SimState t;
    FillChemical(t, 1, 2);
    FillHouse(t, 2);
    // An exchange of 1e6 per hour makes the air of room 2 the fastest compartment, so it alone
    // sets the maximum step.
    t.AirExchRate[Air][Outdoor][1] = 1e6;
    CalcParameters(t);
    EXPECT_EQ(t.MaxTimeStep, t.CharactTime[Air][1] / 10);
}

// ---- One scenario worked by hand, independently of the engine's code ----

TEST(HandWorked, OneRoomZAndDValues)
{
    // Every input is set here without the fixtures, so the expected values below follow from these
    // numbers alone.
    SimState s;
    s.ChemMolarMass = 100;
    s.ChemMolarVol = 1e-4;
    s.ChemDataTemp = 26.85;  // 300 K
    s.ChemPartitionOpt = PartitionOption::LogKoaAndKaw;
    s.ChemKawOpt = KawOption::Kaw;
    s.ChemLogKoa = 6;
    s.ChemKaw = 0.01;
    s.ChemHL_h = {NegligibleHalfLife, 10, NegligibleHalfLife, NegligibleHalfLife, NegligibleHalfLife};
    s.RoomCount = 1;
    s.CompArea[Air][0] = 10;       // floor 10 m2
    s.RoomHeight[0] = 2.5;         // air 25 m3
    s.CompArea[SoftSurfaces][0] = 10;
    s.CompArea[HardSurfaces][0] = 20;
    s.CompArea[Wallboard][0] = 40;
    s.QLLThick[SoftSurfaces][0] = 1e-5;  // 1e-4 m3
    s.QLLThick[HardSurfaces][0] = 1e-6;  // 2e-5 m3
    s.QLLThick[Wallboard][0] = 1e-5;     // 4e-4 m3
    s.DustLoad[SoftSurfaces][0] = 1;     // 10 g on 10 m2 -> 10/(1000*1000) = 1e-5 m3
    s.DustLoad[HardSurfaces][0] = 0;
    s.PhaseDensity[Air][Phase::Particulate] = 1000;
    s.PhaseVolFract[Air][Phase::Particulate][0] = 1e-10;
    // Index 1, room air, holds the air-side coefficient of 4 m/h; the surfaces hold the film-side
    // 0.1 m/h.
    s.MassTransCoef = {0, 4, 0.1, 0.1, 0.1};
    s.AirExchRate[Air][Outdoor][0] = 0.5;
    s.AirExchRate[Air][AirCirculator][0] = 1;
    CalcParameters(s);

    const double zAir = 1 / (300 * 8.314);  // 4.00930...e-4
    const double koa = 1e6;
    // The particle Z is Kqa × Z of air, with Kqa = 0.593 Koa.
    const double zPart = 0.593e6 * zAir;
    EXPECT_NEAR(s.PhaseZ[Air][Phase::Gas], 4.009301e-4, 1e-9);
    EXPECT_DOUBLE_EQ(s.CompVolume[Air][0], 25);
    EXPECT_DOUBLE_EQ(s.CompVolume[Aerosol][0], 25e-10);
    EXPECT_DOUBLE_EQ(s.CompVolume[SoftSurfaces][0], 1e-4);
    EXPECT_DOUBLE_EQ(s.DustVolume[SoftSurfaces][0], 1e-5);
    // Soft: 1e-5 dust in 1.1e-4 total.
    const double dustFrac = 1e-5 / 1.1e-4;
    const double zSoft = (1 - dustFrac) * koa * zAir + dustFrac * zPart;
    EXPECT_DOUBLE_EQ(s.BulkZ[SoftSurfaces][0], zSoft);
    EXPECT_DOUBLE_EQ(s.BulkZ[HardSurfaces][0], koa * zAir);  // no dust
    EXPECT_DOUBLE_EQ(s.WaterZ, zAir / 0.01);

    // Advection: 0.5/h x 25 m3 x zAir, and 1/h to the circulator.
    EXPECT_DOUBLE_EQ(s.DProcess[Air][Outdoor][0], 12.5 * zAir);
    EXPECT_DOUBLE_EQ(s.DProcess[AirCirculator][Air][0], 25 * zAir);
    EXPECT_DOUBLE_EQ(s.DAdvectTotal[0], 37.5 * zAir);
    // Soft surface exchange: air side 10 m2 x 4 m/h x zAir, film side 10 x 0.1 x zSoft.
    const double dA = 40 * zAir, dF = 1.0 * zSoft;
    EXPECT_DOUBLE_EQ(s.DIntermedia[Air][SoftSurfaces][0], dA * dF / (dA + dF));
    // Air degrades with a 10 h half-life, the aerosol not at all.
    const double dReactAir = 25 * (std::log(2.0) / 10) * zAir;
    EXPECT_DOUBLE_EQ(s.DReact[Air][0], dReactAir);
    EXPECT_EQ(s.DReact[Aerosol][0], 0);
    // The hard surface and the wallboard have no dust, so their film Z is simply Koa × Z of air.
    const double dHard = 1 / (1 / (20 * 4 * zAir) + 1 / (20 * 0.1 * koa * zAir));
    const double dWall = 1 / (1 / (40 * 4 * zAir) + 1 / (40 * 0.1 * koa * zAir));
    // An absolute tolerance is used because the engine may add these five terms in a different
    // order.
    EXPECT_NEAR(s.DTotal[Air][0], 37.5 * zAir + dA * dF / (dA + dF) + dHard + dWall + dReactAir, 1e-15);
    // The hard film: V Z / D = 2e-5 x koa zAir / dHard.
    EXPECT_DOUBLE_EQ(s.CharactTime[HardSurfaces][0], 2e-5 * koa * zAir / dHard);
    // The desorption rate constant is the film-side coefficient over the film thickness: 0.1 /
    // 1e-6 = 1e5 per hour.
    EXPECT_DOUBLE_EQ(s.DesorbRateConst[HardSurfaces][0], 0.1 / 1e-6);
}
