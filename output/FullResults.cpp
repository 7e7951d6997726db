/*
 * Writes the full results report as CSV lines through one FullResultsWriter, whose public section
 * methods WriteFullResults calls in report order: head, chemical parameters, house parameters,
 * conditions, results. Parameter sections are formatted straight from the SimState. Each result
 * time series gets its heading lines from a SeriesBlock, and its rows are copied from one of the
 * run's temporary files through TempRowReader. Per-room columns repeat once for each of rooms_,
 * the room count clamped to 0..RoomSlots. Where an optional group is absent, the blank-line counts
 * keep it the same length, so later sections start on the same line either way.
 */
#include "output/FullResults.h"

#include "output/CsvText.h"
#include "output/SaveNames.h"
#include "views/ParameterTables.h"
#include "engine/TempFileReader.h"


#include <algorithm>
#include <charconv>
#include <vector>

namespace dwello {

namespace {

using namespace Compartment;

// Both overloads hand the value to NumCell with its own type, so float fields reach NumCell's
// float overload instead of being widened to double first.
std::string N(double value) { return NumCell(value); }
std::string N(float value) { return NumCell(value); }
// A room number in number style (" 1 ").
std::string RoomNum(int n) { return NumCell(static_cast<double>(n)); }
std::string Text(const QString& text) { return TextCell(text.toStdString()); }

// The air density: three decimals, no blanks, "." whatever the locale.
std::string Fixed3(double value)
{
    // The largest double has 309 integer digits; with a sign, the point and three decimals that is
    // 314 characters, which fits.
    char buf[400];  // the widest double in fixed notation
    // to_chars writes no terminator, so the text is taken from buf up to result.ptr; 1.2 gives
    // "1.200".
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 3);
    return std::string(buf, result.ptr);
}

// One time series of the result sections.
struct SeriesBlock {
    // Series lays these out as: title line, unit line, a heading of ",Room n" plus filler for each
    // room followed by headingTail, the roomNames line if any, then "Time (h)" plus columns per
    // room and columnTail.
    const char* title;
    const char* unit;
    const char* filler;      // after the room number of the heading line
    bool digitsInHeading;    // room number as plain digits
    const char* headingTail;
    const char* roomNames;   // a first column-name line, repeated per room; "" for none
    const char* columns;     // repeated per room after "Time (h)"
    const char* columnTail;
    // The temporary file whose rows are copied under the headings.
    TempFileId file;
    // Blank lines written after the copied rows.
    int emptyAfter;
};

// Four columns per room; the filler ",,," after ",Room n" makes each room heading span the same
// four columns.
constexpr const char* CompColumns = ",Air,Soft Surfaces,Hard Surfaces,Wallboard";
// Each compartment name is followed by two empty cells, so it sits over its Sorbed, Pure and Total
// triple in AmountColumns.
constexpr const char* AmountNames = ",Air,,,Soft Surfaces,,,Hard Surfaces,,,Wallboard,,";
constexpr const char* AmountColumns = ",Sorbed,Pure,Total,Sorbed,Pure,Total,Sorbed,Pure,Total,Sorbed,Pure,Total";
constexpr const char* AdvColumns =
    ",Dwello --> Circulator,Circulator --> Dwello,Dwello --> Outdoor,Outdoor --> Dwello";
// Six columns per room, matched by the filler ",,,,," in the intermedia blocks.
constexpr const char* InterColumns = ",Air-->Soft Surfaces,Soft Surfaces-->Air,Air-->Hard Surfaces,"
                                     "Hard Surfaces-->Air,Air-->Wallboard,Wallboard-->Air";
// Appended to the amount unit lines when SolubilityKnown is false, since those amounts include a
// pure-chemical column.
constexpr const char* NoVapourPressureNote =
    ", Because no Vapour Pressure was supplied supersaturation is not checked nor calculated.";

// Exchanges of the equivalent-flow block, in their order.
struct Exchange {
    // from and to index the first two dimensions of HalfTime_h, HalfTime_d, EquivFlow and
    // DIntermedia.
    const char* label;
    int from;
    int to;
};
// The same six directions, in the same order, as the columns of InterColumns.
constexpr Exchange SurfaceExchanges[] = {
    {"Air-->Soft Surfaces", Air, SoftSurfaces}, {"Soft Surfaces-->Air", SoftSurfaces, Air},
    {"Air-->Hard Surfaces", Air, HardSurfaces}, {"Hard Surfaces-->Air", HardSurfaces, Air},
    {"Air-->Wallboard", Air, Wallboard},       {"Wallboard-->Air", Wallboard, Air},
};

// Each public method writes one section through w_. No state passes between the sections except
// what has already been written, so the order of the calls is the order of the report.
class FullResultsWriter {
public:
    // rooms_ is clamped so that per-room loops never index past RoomSlots even when RoomCount is
    // out of range; run_ is what CopyRows reads the temporary files through.
    FullResultsWriter(const SimState& s, const QString& tempDir, QIODevice& out)
        : s_(s),
          tempDir_(tempDir),
          w_(out),
          rooms_(std::clamp<int>(s.RoomCount, 0, RoomSlots)),
          run_(s)
    {
    }

    void Head(const QDateTime& now);
    void ChemParams();
    void HouseParams();
    void Conditions();
    void Results();

private:
    void AirWaterBlock();
    std::string EmissionCells(int c, int r) const;
    void WaterUse();
    void MassBal();
    void Zvalues();
    void DValues();
    void EquivFlows();
    void Series(const SeriesBlock& b, bool fate);
    void CopyRows(TempFileId file);

    // The pieces that `piece(r)` gives for every room, joined.
    template <typename F>
    std::string ForRooms(F piece) const
    {
        std::string text;
        for (int r = 0; r < rooms_; ++r)
            text += piece(r);
        return text;
    }
    // The room number goes through RoomNum's number style, with the filler after each heading;
    // RoomDigitHeadings below gives plain ",Room 1".
    std::string RoomHeadings(const char* filler = "") const
    {
        return ForRooms([&](int r) { return ",Room " + RoomNum(r + 1) + filler; });
    }
    std::string RoomDigitHeadings(const char* filler = "") const
    {
        return ForRooms([&](int r) { return ",Room " + std::to_string(r + 1) + filler; });
    }
    // The same piece once per room, with no room number, for column-name and unit lines under the
    // room headings.
    std::string Repeat(const std::string& piece) const
    {
        return ForRooms([&](int) { return piece; });
    }
    // "," + value for every room.
    template <typename F>
    std::string RoomValues(F value) const
    {
        return ForRooms([&](int r) { return "," + N(value(r)); });
    }

    const SimState& s_;
    QString tempDir_;
    // Every line of the report goes through this writer, in call order.
    CsvLineWriter w_;
    int rooms_;
    RecordedRun run_;  // the rows of every temporary file
};

void FullResultsWriter::Head(const QDateTime& now)
{
    w_.Line(TextCell(s_.ProgTitle));
    w_.Line(TextCell(s_.VersionText));
    w_.Line(TextCell(s_.ReleaseText));
    w_.Empty();
    w_.Line("Simulation ID:," + TextCell(s_.SimName));
    // The comments line is written only when there are comments, so the head is one line shorter
    // without them.
    if (!s_.SimComments.empty())
        w_.Line("Addition Description/Comments:," + TextCell(s_.SimComments));
    w_.Line("Date:," + Text(DateText(now)) + ",Time:," + Text(TimeText(now)));
    w_.Empty(2);
    w_.Line("CHEMICAL NAME:," + TextCell(s_.SimChemName));
    w_.Line("HOUSE NAME:," + TextCell(s_.SimHouseName));
    w_.Empty(2);
}

void FullResultsWriter::ChemParams()
{
    // Only the two Kow rows go through NumCellIf with this flag; Koa, Kaw and Kqa are always
    // written as numbers.
    const bool kowKnown = KowKnown(s_);
    w_.Line("CHEMICAL PARAMETERS");
    w_.Empty();
    w_.Line("Chemical Properties");
    w_.Empty();
    w_.Line("Molar Mass," + N(s_.ChemMolarMass) + ",g/mol");
    // The molar volume is held in m³/mol; times 1,000,000 it is shown in cm³/mol as well, so
    // 0.0002 m³/mol also appears as 200.
    w_.Line("Molar Volume," + N(s_.ChemMolarVol * 1000000) + ",cm" + Cube + "/mol," + N(s_.ChemMolarVol) + ",m"
            + Cube + "/mol");
    w_.Line("Data Temperature," + N(s_.ChemDataTemp) + "," + Degree + "C," + N(s_.ChemDataTemp_K) + ",K");
    AirWaterBlock();
    w_.Empty(2);
    w_.Line("Partition Coefficients (m" + Cube + "/m" + Cube + ")");
    w_.Empty();
    w_.Line("Log Octanol-Water,Log Kow," + NumCellIf(kowKnown, s_.ChemLogKow));
    w_.Line("Octanol-Water,Kow," + NumCellIf(kowKnown, s_.ChemKow));
    w_.Line("Log Octanol-Air,Log Koa," + N(s_.ChemLogKoa));
    w_.Line("Octanol-Air,Koa," + N(s_.ChemKoa));
    w_.Line("Air-Water,Kaw," + N(s_.ChemKaw));
    w_.Line("Aerosol(dust)-Air,Kqa," + N(s_.ChemKqa));
    w_.Empty();
    w_.Line("m" + Cube + "/m" + Cube + RoomHeadings());
    // Here each room writes its value followed by a comma after a label that already ends in one,
    // so with two rooms the row reads "Soft surfaces-Air,a,b," with a trailing comma.
    w_.Line("Soft surfaces-Air," + ForRooms([&](int r) { return N(s_.K_SS_Air[r]) + ","; }));
    w_.Line("Hard surfaces-Air," + ForRooms([&](int r) { return N(s_.K_HS_Air[r]) + ","; }));
    w_.Line("Wallboard-Air," + ForRooms([&](int r) { return N(s_.K_WB_Air[r]) + ","; }));
    w_.Empty();
    w_.Line(",Half-Life,Half-Life,Degradation Rate Constant");
    w_.Line(",h,d,1/h");
    // Each label carries its own comma; the row gives the half-life in hours and in days and the
    // rate constant of compartment c, with aerosol indented under air.
    const std::pair<const char*, int> halfLives[] = {{"Air,", Air},
                                                     {"   Aerosol (dust),", Aerosol},
                                                     {"Soft Surfaces,", SoftSurfaces},
                                                     {"Hard Surfaces,", HardSurfaces},
                                                     {"Wallboard,", Wallboard}};
    for (const auto& [label, c] : halfLives)
        w_.Line(label + N(s_.ChemHL_h[c]) + "," + N(s_.ChemHL_d[c]) + "," + N(s_.ReactRateConst[c]));
    w_.Empty(2);
}

void FullResultsWriter::AirWaterBlock()
{
    // This block appears only for the LogKowAndKaw option; any other option writes nothing here.
    if (s_.ChemPartitionOpt != PartitionOption::LogKowAndKaw)
        return;
    const std::string henry = "Henry's Law Constant," + N(s_.ChemHenry) + ",Pa.m" + Cube + "/mol";
    // Henry's line plus five blanks takes six lines, as many as the solubility path below, so the
    // partition section starts at the same place in both cases. A Kaw option other than these two
    // writes nothing.
    if (s_.ChemKawOpt == KawOption::HenryConstant) {
        w_.Line(henry);
        w_.Empty(5);
    } else if (s_.ChemKawOpt == KawOption::SolubilityVapourPressure) {
        w_.Line("Water Solubility," + N(s_.ChemWatSol) + ",g/m" + Cube + "," + N(s_.ChemWatSolMol) + ", mol/m"
                + Cube);
        w_.Line("Vapour Pressure," + N(s_.ChemVapPress) + ",Pa");
        w_.Line("    Melting Point," + N(s_.ChemMeltPt) + "," + Degree + "C," + N(s_.ChemMeltPt_K) + ",K");
        w_.Line("    Fugacity Ratio," + N(s_.ChemFugRatio));
        w_.Line("    Sub-cooled Liquid VP, " + N(s_.ChemSubcooledVP) + ",Pa");
        w_.Line(henry);
    }
}

void FullResultsWriter::HouseParams()
{
    constexpr int surfaces[] = {SoftSurfaces, HardSurfaces, Wallboard};
    // Three cells per room, in soft surface, hard surface and wallboard order, read from a table
    // indexed by compartment, then room.
    const auto surfaceValues = [&](const CompartmentRoomArray& table) {
        return ForRooms([&](int r) {
            std::string cells;
            for (const int c : surfaces)
                cells += "," + N(table[c][r]);
            return cells;
        });
    };
    // Soft and hard surfaces, then "-" in the wallboard's column.
    const auto dustValues = [&](const auto& table) {
        return ForRooms([&](int r) {
            return "," + N(table[SoftSurfaces][r]) + "," + N(table[HardSurfaces][r]) + ",-";
        });
    };

    w_.Line("HOUSE PARAMETERS");
    w_.Empty();
    // The count is written as stored, not clamped like rooms_.
    w_.Line("Number of Rooms:," + RoomNum(s_.RoomCount));
    w_.Empty();
    w_.Line("Room Dimensions");
    w_.Empty();
    w_.Line(RoomHeadings());
    // The floor area is the air compartment's area for each room.
    w_.Line("Floor Area" + RoomValues([&](int r) { return s_.CompArea[Air][r]; }) + ",m" + Square);
    w_.Line("Ceiling Height" + RoomValues([&](int r) { return s_.RoomHeight[r]; }) + ",m");
    w_.Line("Volume" + RoomValues([&](int r) { return s_.CompVolume[Air][r]; }) + ",m" + Cube);
    w_.Line("Air Exchange");
    w_.Line("   Dwello <--> Air Circulator" + RoomValues([&](int r) { return s_.AirExchRate[Air][AirCirculator][r]; })
            + ",1/h");
    w_.Line("   Dwello <--> Outdoor" + RoomValues([&](int r) { return s_.AirExchRate[Air][Outdoor][r]; }) + ",1/h");
    w_.Empty();
    w_.Line("Surface Properties");
    // The filler ",," makes each room heading span the three surface columns of the next line.
    w_.Line(RoomHeadings(",,"));
    w_.Line(Repeat(",Soft Surfaces,Hard Surfaces,Wallboard"));
    w_.Line("QLL Area" + surfaceValues(s_.CompArea) + ",m" + Square);
    w_.Line("QLL Thickness" + surfaceValues(s_.QLLThick) + ",m");
    w_.Line("QLL Volume" + surfaceValues(s_.CompVolume) + ",m" + Cube);
    w_.Line("Dust Area" + dustValues(s_.DustArea) + ",m" + Square);
    w_.Line("Dust Loading" + dustValues(s_.DustLoad) + ",g/m" + Square);
    w_.Line("Dust Volume" + dustValues(s_.DustVolume) + ",m" + Cube);
    w_.Empty();
    w_.Line("Shared Properties");
    w_.Empty();
    w_.Line(",,Desorption Rate Constants");
    w_.Line(",Sorption Mass Transfer Coefficient" + RoomDigitHeadings());
    w_.Line(",m/h" + Repeat(",1/h"));
    // Air has a mass transfer coefficient but no desorption rate constant, so every room column
    // gets "-".
    w_.Line("Air boundary layer," + N(s_.MassTransCoef[Air]) + Repeat(",-"));
    const std::pair<const char*, int> films[] = {
        {"Soft Surfaces,", SoftSurfaces}, {"Hard Surfaces,", HardSurfaces}, {"Wallboard,", Wallboard}};
    for (const auto& [label, c] : films)
        w_.Line(label + N(s_.MassTransCoef[c]) + RoomValues([&](int r) { return s_.DesorbRateConst[c][r]; }));
    w_.Empty();
    w_.Line("Density,kg/m" + Cube);
    // Only the air density uses Fixed3; the other densities go through NumCell.
    w_.Line("Air," + Fixed3(s_.PhaseDensity[Air][Phase::Gas]));
    w_.Line("  Aerosol," + N(s_.PhaseDensity[Air][Phase::Particulate]));
    w_.Line("Soft Surfaces," + N(s_.PhaseDensity[SoftSurfaces][Phase::SoftFilm]));
    w_.Line("Hard Surfaces," + N(s_.PhaseDensity[HardSurfaces][Phase::HardFilm]));
    // The wallboard density is read from the first room's slot only.
    w_.Line("Wallboard," + N(s_.BulkDensity[Wallboard][0]));
    w_.Empty();
    w_.Line("Room Temperature," + N(s_.RoomTemp) + "," + Degree + "C," + N(s_.RoomTemp_K) + ",K");
    w_.Empty();
    // Read from the first room's slot only, as one house-wide value.
    w_.Line("Volume Fraction of Dust in Air," + N(s_.PhaseVolFract[Air][Phase::Particulate][0]) + ",m" + Cube + "/m"
            + Cube);
    w_.Empty(2);
}

std::string FullResultsWriter::EmissionCells(int c, int r) const
{
    const double type = s_.EmisType[c][r];
    const std::string rate = N(s_.EmisRate[c][r]);
    // The kind is stored as a number and compared with the EmissionType values; a constant
    // emission runs from its start to the end of the run, TotalTime.
    if (type == EmissionType::Constant)
        return ",Constant," + rate + "," + N(s_.EmisStart[c][r]) + "," + N(s_.TotalTime);
    // A pulse writes its own end time, so a pulse from 2 h to 5 h gives ",Pulse,rate,2,5" in
    // number style.
    if (type == EmissionType::Pulse)
        return ",Pulse," + rate + "," + N(s_.EmisStart[c][r]) + "," + N(s_.EmisEnd[c][r]);
    // No emission, and a cell that was never given a kind, which the run
    // also treats as none: four cells either way, so the columns stay.
    return ",Zero," + rate + ",-,-";
}

void FullResultsWriter::Conditions()
{
    w_.Line("CONDITIONS");
    w_.Empty();
    w_.Line("Initial Concentrations");
    w_.Empty();
    w_.Line("Outside Air," + N(s_.OutdoorConc) + ",ng/m" + Cube);
    w_.Empty();
    w_.Line(RoomHeadings());
    const std::pair<const char*, int> initial[] = {
        {"Air,", Air}, {"Soft Surfaces,", SoftSurfaces}, {"Hard Surfaces,", HardSurfaces}, {"Wallboard,", Wallboard}};
    // As in the partition rows, each room writes its value followed by a comma, and the unit ends
    // the row.
    for (const auto& [label, c] : initial)
        w_.Line(label + ForRooms([&](int r) { return N(s_.InitConc[c][r]) + ","; }) + "ng/m" + Cube);
    w_.Empty();
    w_.Line("Simulation Times");
    w_.Empty();
    w_.Line("Total Simulation Time," + N(s_.TotalTime_d) + ",days," + N(s_.TotalTime) + ",hours");
    w_.Line("Time Step," + N(s_.TimeStep) + ",hours");
    w_.Empty();
    w_.Line("Emissions");
    w_.Empty();
    // The filler ",,," makes each room heading span the four cells that EmissionCells writes.
    w_.Line(RoomDigitHeadings(",,,"));
    w_.Line(Repeat(",Emission type,Emission rate,Start time,End time"));
    w_.Line(Repeat(",,g/h,h,h"));
    // One row for each compartment index from Air through Wallboard, labelled with that
    // compartment's name.
    for (int c = Air; c <= Wallboard; ++c)
        w_.Line(TextCell(s_.CompartmentName[c]) + ForRooms([&](int r) { return EmissionCells(c, r); }));
    w_.Empty();
    w_.Line("If Room is a bathroom:, (Note that only room 1 is permitted to be a bathroom");
    // WaterUse writes seven lines; without water use seven blanks take their place, so the results
    // start on the same line either way.
    w_.Line(std::string("Type of water use,") + (s_.HasWaterUse ? "shower or bath" : "none"));
    if (s_.HasWaterUse)
        WaterUse();
    else
        w_.Empty(7);
    w_.Empty(2);
}

void FullResultsWriter::WaterUse()
{
    w_.Line("Transfer Efficiency," + N(s_.WaterUseTransferEff) + ",%");
    w_.Line("Start time," + N(s_.WaterUseStart) + ",h");
    w_.Line("Duration," + N(s_.WaterUseDuration) + ",minutes");
    w_.Line("Concentration in water," + N(s_.WaterUseConc) + ",mg/L," + N(s_.WaterUseConc_mol) + ",mol/m" + Cube);
    w_.Line("Total volume of water," + N(s_.WaterUseVolume) + ",L");
    w_.Line("Water flow rate," + N(s_.WaterUseFlow) + ",L/h");
    w_.Line("Chemical transfer rate," + N(s_.WaterUseEmisRate) + ",g/h");
}

void FullResultsWriter::MassBal()
{
    // rooms refers to the state's per-room array; house is that quantity's house total, written in
    // the last column.
    struct Row {
        const char* label;
        const PerRoom<double>& rooms;
        double house;
    };
    // Writes ",label", the room values and ",total"; the leading comma leaves the first column for
    // the "Inputs (g)" and "Outputs (g)" group lines.
    const auto row = [&](const Row& x) {
        w_.Line(std::string(",") + x.label + RoomValues([&](int r) { return x.rooms[r]; }) + "," + N(x.house));
    };
    w_.Line("Mass Balance");
    w_.Empty();
    w_.Line("Overall Mass Balance");
    w_.Line(",Total Inputs," + N(s_.TotalInputs) + ",g");
    w_.Line(",Total Outputs," + N(s_.TotalOutputs) + ",g");
    w_.Empty();
    // With two rooms this gives ",,Room 1,Room 2,House Totals", over rows such as ",Initial
    // Mass,v1,v2,total".
    w_.Line("," + RoomDigitHeadings() + ",House Totals");
    w_.Line("Inputs (g)");
    row({"Initial Mass", s_.RoomInitialMass, s_.HouseInitialMass});
    row({"Mass Emitted", s_.RoomMassEmitted, s_.HouseMassEmitted});
    row({"Mass Advected", s_.RoomMassAdvectedIn, s_.HouseMassAdvectedIn});
    w_.Line("Outputs (g)");
    row({"Mass in System", s_.RoomMassInSystem, s_.HouseMassInSystem});
    row({"Mass Degraded", s_.RoomMassDegraded, s_.HouseMassDegraded});
    row({"Mass Advected", s_.RoomMassAdvectedOut, s_.HouseMassAdvectedOut});
    w_.Empty();
}

void FullResultsWriter::Zvalues()
{
    const std::string heading = "Z Values (mol/m" + Cube + ".Pa)";
    w_.Line(heading);
    w_.Line("Air," + N(s_.PhaseZ[Air][Phase::Gas]));
    w_.Line("Aerosol (dust)," + N(s_.PhaseZ[Air][Phase::Particulate]));
    w_.Line("Water," + N(s_.WaterZ));
    w_.Line("Octanol," + N(s_.OctanolZ));
    // The pure-chemical Z value is shown only when the solubility data are known; otherwise the
    // row keeps its label and a note.
    if (SolubilityKnown(s_))
        w_.Line("Pure chemical," + N(s_.PureZ));
    else
        w_.Line("Pure chemical,-, Because no Vapour Pressure was supplied this Z value is not calculated.");
    w_.Empty();
    w_.Line(heading);
    w_.Line(RoomHeadings());
    // The labels carry no comma, because RoomValues starts every cell with one.
    const std::pair<const char*, int> bulk[] = {{"Air", Air},
                                                {"Aerosol (dust)", Aerosol},
                                                {"Soft Surfaces", SoftSurfaces},
                                                {"Hard Surfaces", HardSurfaces},
                                                {"Wallboard", Wallboard}};
    for (const auto& [label, c] : bulk)
        w_.Line(label + RoomValues([&](int r) { return s_.BulkZ[c][r]; }));
    w_.Empty();
    w_.Line("VZ Products (mol/Pa)");
    w_.Line(RoomHeadings());
    // The VZ table has no aerosol row; the Total row after it comes from RoomVZ.
    for (const auto& [label, c] : bulk)
        if (c != Aerosol)
            w_.Line(label + RoomValues([&](int r) { return s_.CompVZ[c][r]; }));
    w_.Line("Total" + RoomValues([&](int r) { return s_.RoomVZ[r]; }));
    w_.Empty();
}

void FullResultsWriter::DValues()
{
    w_.Line("D Values (mol/Pa.h)");
    w_.Empty();
    w_.Line("Advective Exchange (mol/Pa.h)");
    // The house-wide D values are read from the first slot of their room index, one value each.
    w_.Line("Dwello Air <--> Air Circulator," + N(s_.DProcess[Air][AirCirculator][0]));
    w_.Line("Dwello Air <--> Outdoor Air," + N(s_.DProcess[Air][Outdoor][0]));
    w_.Line("Total Advective Loss," + N(s_.DAdvectTotal[0]));
    w_.Empty();
    w_.Line("Intercompartment Exchange (mol/Pa.h)");
    w_.Line("Air <--> Soft Surfaces," + N(s_.DIntermedia[Air][SoftSurfaces][0]));
    w_.Line("Air <--> Hard Surfaces," + N(s_.DIntermedia[Air][HardSurfaces][0]));
    w_.Line("Air <--> Wallboard," + N(s_.DIntermedia[Air][Wallboard][0]));
    w_.Empty();
    w_.Line(",Reaction Loss,Total Loss,Total Characteristic Time");
    w_.Line(",mol/Pa.h,mol/Pa.h,hours");
    const std::pair<const char*, int> losses[] = {
        {"Air,", Air}, {"Soft surfaces,", SoftSurfaces}, {"Hard surfaces,", HardSurfaces}, {"Wallboard,", Wallboard}};
    for (const auto& [label, c] : losses)
        w_.Line(label + N(s_.DReact[c][0]) + "," + N(s_.DTotal[c][0]) + "," + N(s_.CharactTime[c][0]));
    w_.Empty();
}

void FullResultsWriter::EquivFlows()
{
    w_.Line("Equivalent Flows");
    w_.Empty(2);
    w_.Line(RoomHeadings(",,,"));
    w_.Line(Repeat(",Half Times,Half Times,Equivalent Flows,D Values"));
    w_.Line(Repeat(",hours,days,m" + Cube + "/h,mol/Pa.h"));
    // Four cells per room for each exchange: half time in hours and days, equivalent flow and D
    // value, for the direction from x.from to x.to.
    for (const Exchange& x : SurfaceExchanges)
        w_.Line(x.label + ForRooms([&](int r) {
                    return "," + N(s_.HalfTime_h[x.from][x.to][r]) + "," + N(s_.HalfTime_d[x.from][x.to][r]) + ","
                        + N(s_.EquivFlow[x.from][x.to][r]) + "," + N(s_.DIntermedia[x.from][x.to][r]);
                }));
    w_.Empty();
}

void FullResultsWriter::Series(const SeriesBlock& b, bool fate)
{
    w_.Line(b.title);
    w_.Line(b.unit);
    // Only the fate series have a blank line between the unit line and the room headings.
    if (fate)
        w_.Empty();
    w_.Line((b.digitsInHeading ? RoomDigitHeadings(b.filler) : RoomHeadings(b.filler)) + b.headingTail);
    // An empty roomNames has a terminating first character, so no column-name line is written.
    if (*b.roomNames)
        w_.Line(Repeat(b.roomNames));
    w_.Line("Time (h)" + Repeat(b.columns) + b.columnTail);
    // Rows come after the headings, so a failing temporary file leaves the headings of that block
    // already written.
    CopyRows(b.file);
    w_.Empty(b.emptyAfter);
}

void FullResultsWriter::CopyRows(TempFileId file)
{
    TempRowReader rows(run_, std::filesystem::path(tempDir_.toStdString()), file);
    // With a room count outside 1..RoomSlots no rows are copied, and the block keeps only its
    // headings and blank lines.
    if (s_.RoomCount < 1 || s_.RoomCount > RoomSlots)
        return;
    std::vector<std::string> fields;
    while (rows.Next(fields)) {
        // Fields are joined again with commas exactly as read, without reformatting.
        std::string line = fields[0];
        for (std::size_t i = 1; i < fields.size(); ++i)
            line += "," + fields[i];
        w_.Line(line);
    }
}

void FullResultsWriter::Results()
{
    const bool pure = SolubilityKnown(s_);
    // These unit strings must outlive the SeriesBlock arrays below, which keep only their c_str
    // pointers; they are locals that last until Results returns.
    const std::string gramUnit = pure ? "g" : std::string("g") + NoVapourPressureNote;
    const std::string moleUnit = pure ? "mol" : std::string("mol") + NoVapourPressureNote;
    const std::string cube = Cube;
    const std::string square = Square;
    const std::string gPerCube = "g/m" + cube, molPerCube = "mol/m" + cube;
    const std::string gPerSquare = "g/m" + square, molPerSquare = "mol/m" + square;

    // clang-format off
    const SeriesBlock fateSeries[] = {
        {"Fugacity", "Pa", ",,,", false, ",Whole House,Room 1", "", CompColumns, ",Air Circulator, Water", TempFileId::FugacityOnly100, 1},
        {"Concentration", gPerCube.c_str(), ",,,", false, ",Whole House,Room 1", "", CompColumns, ",Air Circulator,Water", TempFileId::ConcentrationG, 1},
        {"Concentration", molPerCube.c_str(), ",,,", false, ",Whole House,Room 1", "", CompColumns, ",Air Circulator,Water", TempFileId::ConcentrationM, 2},
        {"Amount", gramUnit.c_str(), ",,,,,,,,,,,", false, "", AmountNames, AmountColumns, "", TempFileId::AmountG, 2},
        {"Amount", moleUnit.c_str(), ",,,,,,,,,,,", false, "", AmountNames, AmountColumns, "", TempFileId::AmountM, 2},
        {"Mass by Area", gPerSquare.c_str(), ",,", true, "", "", ",Soft surfaces,Hard Surfaces,Wallboard", "", TempFileId::AmountPerAreaG, 1},
        {"Mass by Area", molPerSquare.c_str(), ",,", true, "", "", ",Soft surfaces,Hard Surfaces,Wallboard", "", TempFileId::AmountPerAreaM, 2},
    };
    // Only the last intermedia block is followed by two blank lines, before the D values'
    // equivalent-flow table.
    const SeriesBlock transportSeries[] = {
        {"Advection", "g/h", ",,,", false, "", "", AdvColumns, "", TempFileId::FluxAdvG, 1},
        {"Advection", "mol/h", ",,,", false, "", "", AdvColumns, "", TempFileId::FluxAdvM, 1},
        {"Reaction", "g/h", ",,,", false, "", "", CompColumns, "", TempFileId::FluxReactG, 1},
        {"Reaction", "mol/h", ",,,", false, "", "", CompColumns, "", TempFileId::FluxReactM, 1},
        {"Intermedia", "g/h", ",,,,,", false, "", "", InterColumns, "", TempFileId::FluxInterG, 1},
        {"Intermedia", "mol/h", ",,,,,", false, "", "", InterColumns, "", TempFileId::FluxInterM, 2},
    };
    const SeriesBlock emissionSeries[] = {
        {"Emissions", "g/h", ",,,", false, "", "", CompColumns, "", TempFileId::EmisFluxG, 1},
        {"Emissions", "mol/h", ",,,", false, "", "", CompColumns, "", TempFileId::EmisFluxM, 1},
    };
    // clang-format on

    w_.Line("RESULTS - FATE");
    w_.Empty();
    // The fate part is the mass balance, the Z and VZ values, then the seven fate series in the
    // order of fateSeries.
    MassBal();
    Zvalues();
    for (const SeriesBlock& b : fateSeries)
        Series(b, true);
    // The transport part is the D values, the six transport series, the equivalent flows and last
    // the two emission series.
    w_.Line("RESULTS - TRANSPORT");
    w_.Empty();
    DValues();
    for (const SeriesBlock& b : transportSeries)
        Series(b, false);
    EquivFlows();
    for (const SeriesBlock& b : emissionSeries)
        Series(b, false);
}

}  // namespace

void WriteFullResults(const SimState& s, const QString& tempDir, QIODevice& out, const QDateTime& now)
{
    // The writer holds the reference to out and reads the temporary files only while Results runs.
    FullResultsWriter writer(s, tempDir, out);
    writer.Head(now);
    writer.ChemParams();
    writer.HouseParams();
    writer.Conditions();
    writer.Results();
}

}  // namespace dwello
