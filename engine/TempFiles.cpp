/*
 * Writes the seventeen temporary result files of a run as comma-separated text. OpenTempFiles
 * creates the folder, then opens each file in OpenOrder and writes its title and column-name
 * lines. After that, each recorded time adds exactly one row to a file through a Row, which
 * formats the time and values straight into the file writer's reserved buffer. TempFileSet keeps a
 * folder or open error plus each writer's own failure, and reports the first one in OpenOrder.
 * OpenTempFiles must come before any row is written, and CloseTempFiles comes last.
 */
#include "engine/TempFiles.h"

#include <span>
#include <string_view>
#include <system_error>

#include "engine/NumberFormat.h"

namespace dwello {

namespace {

using namespace Compartment;
using Id = TempFileId;

constexpr std::string_view LineEnd = "\r\n";
// File 1 gets a row after every pass of the time loop rather than at print intervals, so it gets a
// 1 MiB buffer (1 048 576 bytes); every other file gets 64 KiB.
constexpr std::size_t EveryStepBuffer = std::size_t{1} << 20;
constexpr std::size_t IntervalBuffer = std::size_t{1} << 16;
// Comma plus the longest number the formatter writes.
constexpr std::size_t MaxFieldBytes = 1 + MaxFormattedNumber;
// Turns Pa, g/m3, g and g/h into nPa, ng/m3, ng and ng/h in Diagram.csv; for example 2.5e-9 g is
// written as 2.5 ng. The outdoor concentration is the one value WriteDiagram leaves unscaled.
constexpr double DiagramScale = 1e9;

// Files 1 to 12, then 16, 17, 13, 14, 15; this order governs opening, closing and which failure
// Error() reports first.
constexpr Id OpenOrder[] = {Id::FugacityAll,    Id::FugacityOnly100, Id::ConcentrationG, Id::ConcentrationM,
                            Id::AmountG,        Id::AmountM,         Id::AmountPerAreaG, Id::AmountPerAreaM,
                            Id::FluxAdvG,       Id::FluxAdvM,        Id::FluxReactG,     Id::FluxReactM,
                            Id::EmisFluxG,      Id::EmisFluxM,       Id::FluxInterG,     Id::FluxInterM,
                            Id::Diagram};

// Indexed by id minus 1, so the entries stay in id order (intermedia 13, 14 before Diagram 15),
// unlike OpenOrder.
constexpr const char* Names[TempFileCount] = {
    "Results-Fugacity-All.csv",   "Results-Fugacity-only100.csv", "Results-ConcentrationG.csv",
    "Results-ConcentrationM.csv", "Results-AmountG.csv",          "Results-AmountM.csv",
    "Results-AmountPerAreaG.csv", "Results-AmountPerAreaM.csv",   "Results-FluxAdvG.csv",
    "Results-FluxAdvM.csv",       "Results-FluxReactG.csv",       "Results-FluxReactM.csv",
    "Results-FluxInterG.csv",     "Results-FluxInterM.csv",       "Diagram.csv",
    "Results-EmisFluxG.csv",      "Results-EmisFluxM.csv",
};

// Column-name groups: the pieces between which the room number stands.
using Group = std::span<const std::string_view>;
// AppendGroup puts the room number between consecutive pieces, so the commas in a group's pieces
// must equal its fields per room in TempFileFieldCount. Here that is 1+1+1+1+0 = 4, and the reader
// rejects a column line with another count.
constexpr std::string_view CompartmentsGroup[] = {
    ",Room ", " Air, Room ", " Soft Surfaces, Room", " Hard Surfaces, Room", " Wallboard"};
// Commas 1+3+3+3+2 = 12 per room: sorbed, pure and total for each of four compartments.
constexpr std::string_view AmountsGroup[] = {
    ",Room ", " Sorbed Air,Pure Air, Total Air, Room ", " Sorbed SS,Pure SS, Total SS, Room",
    " Sorbed HS, Pure HS, Total HS, Room", " Sorbed WB, Pure WB, Total WB"};
constexpr std::string_view SurfacesGroup[] = {
    ",Room ", " Soft Surfaces, Room", " Hard Surfaces, Room", " Wallboard"};
constexpr std::string_view AdvectionGroup[] = {
    ",Room ", " Air-->AC, Room ", " AC-->Air, Room", " Air-->Out, Room", " Out-->Air"};
constexpr std::string_view IntermediaGroup[] = {
    ",Room ", " Air-->Soft Surfaces, Room ", " Soft Surfaces-->Air, Room", " Air-->Hard Surfaces, Room",
    " Hard Surfaces-->Air, Room", " Air-->Wallboard, Room", " Wallboard-->Air"};

// The seven diagram groups give 4+4+4+4+4+4+6 = 30 fields per room, which matches 8 + 30R. They
// must follow the table order WriteDiagram writes.
constexpr std::string_view DiagramFugacity[] = {
    ",Room ", " Air fugacity (nPa),Room ", " Soft Surfaces fugacity (nPa),Room ",
    " Hard Surfaces fugacity (nPa),Room ", " Wallboard fugacity (nPa)"};
constexpr std::string_view DiagramConcentration[] = {
    ",Room ", " Air concn (ng/m3),Room ", " Soft Surfaces concn (ng/m3),Room ",
    " Hard Surfaces concn (ng/m3),Room ", " Wallboard concn (ng/m3)"};
constexpr std::string_view DiagramAmount[] = {
    ",Room ", " Air amount (ng),Room ", " Soft Surfaces amount (ng),Room ", " Hard Surfaces amount (ng),Room ",
    " Wallboard amount (ng)"};
constexpr std::string_view DiagramEmission[] = {
    ",Room ", " Emission air (ng/h),Room ", " Emission SS (ng/h),Room ", " Emission HS (ng/h),Room ",
    " Emission WB (ng/h)"};
constexpr std::string_view DiagramReaction[] = {
    ",Room ", " Reaction loss air (ng/h),Room ", " Reaction loss SS (ng/h),Room ",
    " Reaction loss HS (ng/h),Room ", " Reaction loss WB (ng/h)"};
constexpr std::string_view DiagramAdvection[] = {
    ",Room ", " In->Out flux (ng/h),Room ", " Out->In flux (ng/h),Room ", " In->AC flux (ng/h),Room ",
    " AC->In flux (ng/h)"};
constexpr std::string_view DiagramIntermedia[] = {
    ",Room ", " Air->SS flux (ng/h),Room ", " SS->Air flux (ng/h),Room ", " Air->HS flux (ng/h),Room ",
    " HS->Air flux (ng/h),Room ", " Air->WB flux (ng/h),Room ", " WB->Air flux (ng/h)"};
constexpr Group DiagramGroups[] = {DiagramFugacity, DiagramConcentration, DiagramAmount,    DiagramEmission,
                                   DiagramReaction, DiagramAdvection,     DiagramIntermedia};
// Appended only for ids 1 to 4, adding the two AC and Water fields counted as "+2" there.
constexpr std::string_view PairTail = ",Air Circulator,Water";
// Replaces "Time (h)" in Diagram.csv and supplies its 8 leading fields, the time included.
constexpr std::string_view DiagramLead =
    "Time (h),Outdoor air fugacity (nPa),Air Circulator fugacity (nPa),Water fugacity(nPa)"
    ",Outdoor air concn (ng/m3),Air Circulator concn (ng/m3),Water concn (ng/m3),Emission water (ng/h)";

constexpr std::string_view SupersaturationNote =
    " - note that since no Vapour Pressure was supplied supersaturation is not checked nor calculated";

// Decides both the amount files' titles and whether their sorbed and pure fields are numbers or
// "-". TempFileFieldIsDash uses the same test, so the writer and the reader agree.
bool Capped(const SimState& s)
{
    return s.ChemKawOpt == KawOption::SolubilityVapourPressure;
}

std::string Title(const SimState& s, Id id)
{
    switch (id) {
    case Id::FugacityAll:
    case Id::FugacityOnly100: return "Fugacity (Pa)";
    case Id::ConcentrationG: return "Concentration (g/m\xB3)";
    case Id::ConcentrationM: return "Concentration (mol/m\xB3)";
    case Id::AmountG: return Capped(s) ? "Mass (g)" : "Mass (g)" + std::string(SupersaturationNote);
    case Id::AmountM: return Capped(s) ? "Amount (mol)" : "Amount (mol)" + std::string(SupersaturationNote);
    case Id::AmountPerAreaG: return "Amount per unit area (g/m\xB2)";
    case Id::AmountPerAreaM: return "Amount per unit area (mol/m\xB2)";
    case Id::FluxAdvG: return "Advective Fluxes (g/h)";
    case Id::FluxAdvM: return "Advective Fluxes (mol/h)";
    case Id::FluxReactG: return "Reactive Loss Rate (g/h)";
    case Id::FluxReactM: return "Reactive Loss Rate (mol/h)";
    case Id::FluxInterG: return "Intermedia Fluxes (g/h)";
    case Id::FluxInterM: return "Intermedia Fluxes (mol/h)";
    case Id::Diagram: return "Diagram display values";
    case Id::EmisFluxG: return "Emission Rate (g/h)";
    case Id::EmisFluxM: return "Emission Rate (mol/h)";
    }
    return {};
}

void AppendGroup(std::string& line, Group group, int room)
{
    // Written with the number formatter, so the room number carries its blanks: room index 0
    // appears as " 1 ".
    const std::string n = FormatNumber(static_cast<double>(room + 1));
    bool first = true;
    for (std::string_view piece : group) {
        if (!first)
            line += n;
        line += piece;
        first = false;
    }
}

// One room in file 1 gives "Time (h)", four compartment names and ",Air Circulator,Water": 7
// fields, as TempFileFieldCount(FugacityAll, 1) gives.
std::string ColumnNames(const SimState& s, Id id)
{
    std::string line = id == Id::Diagram ? std::string(DiagramLead) : std::string("Time (h)");
    for (int r = 0; r < s.RoomCount; ++r) {
        switch (id) {
        case Id::FugacityAll:
        case Id::FugacityOnly100:
        case Id::ConcentrationG:
        case Id::ConcentrationM:
        case Id::FluxReactG:
        case Id::FluxReactM:
        case Id::EmisFluxG:
        case Id::EmisFluxM: AppendGroup(line, CompartmentsGroup, r); break;
        case Id::AmountG:
        case Id::AmountM: AppendGroup(line, AmountsGroup, r); break;
        case Id::AmountPerAreaG:
        case Id::AmountPerAreaM: AppendGroup(line, SurfacesGroup, r); break;
        case Id::FluxAdvG:
        case Id::FluxAdvM: AppendGroup(line, AdvectionGroup, r); break;
        case Id::FluxInterG:
        case Id::FluxInterM: AppendGroup(line, IntermediaGroup, r); break;
        case Id::Diagram:
            for (Group g : DiagramGroups)
                AppendGroup(line, g, r);
            break;
        }
    }
    // Relies on ids 1 to 4 being exactly the files with an AC and Water tail.
    if (static_cast<int>(id) <= static_cast<int>(Id::ConcentrationM))
        line += PairTail;
    return line;
}

// One row being formatted straight into a file's buffer: the time on
// construction, ",value" per <<, and the line end when it goes out of scope.
class Row {
public:
    // Reserves enough for `fields` fields of the longest formatted width plus CR LF. A ",-" dash
    // takes one field's place, so the row stays within the reservation as long as the writers put
    // no more values than TempFileFieldCount allows. For example, one room in file 1 reserves 7 *
    // MaxFieldBytes + 2 bytes.
    Row(TextFileWriter& file, int fields, float time)
        : file_(file), p_(file.Reserve(static_cast<std::size_t>(fields) * MaxFieldBytes + LineEnd.size()))
    {
        // The time is single precision and is formatted the same way in every file, so rows of
        // different files can be matched by their first field.
        p_ = FormatNumber(p_, time);
    }
    ~Row()
    {
        *p_++ = '\r';
        *p_++ = '\n';
        file_.Commit(p_);
    }
    // Copying is deleted, so each row is committed once. StartRow can still return a Row because
    // returning a prvalue is guaranteed copy elision.
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;

    Row& operator<<(double v)
    {
        *p_++ = ',';
        p_ = FormatNumber(p_, v);
        return *this;
    }
    // The water values arrive as float and take this overload, so they are written in single
    // precision.
    Row& operator<<(float v)
    {
        *p_++ = ',';
        p_ = FormatNumber(p_, v);
        return *this;
    }
    Row& Dash()
    {
        *p_++ = ',';
        *p_++ = '-';
        return *this;
    }

private:
    TextFileWriter& file_;
    char* p_;
};

// Takes the field count from the run's RoomCount and the row time from CurrentTime.
Row StartRow(const SimState& s, TempFileSet& files, Id id)
{
    return Row(files[id], TempFileFieldCount(id, s.RoomCount), s.CurrentTime);
}

// Files whose columns are one value per compartment 1..4 of each room.
void WriteCompartmentRow(const SimState& s, TempFileSet& files, Id id, const CompartmentRoomArray& values,
                         double divisor = 1)
{
    // Rooms form the outer loop and compartments Air to Wallboard the inner one, matching the
    // column-name order. The divisor is only used by file 17, where StepEmisRate divided by
    // ChemMolarMass turns g/h into mol/h: 2 g/h at 200 g/mol gives 0.01.
    Row row = StartRow(s, files, id);
    for (int r = 0; r < s.RoomCount; ++r)
        for (int c = Air; c <= Wallboard; ++c)
            row << values[c][r] / divisor;
}

void WriteQuantityRow(const SimState& s, TempFileSet& files, Id id, const CompartmentRoomArray& values,
                      double acValue, float waterValue)
{
    Row row = StartRow(s, files, id);
    for (int r = 0; r < s.RoomCount; ++r)
        for (int c = Air; c <= Wallboard; ++c)
            row << values[c][r];
    // The AC value goes out as double and the water value as float, after all rooms.
    row << acValue << waterValue;
}

void WriteAmounts(const SimState& s, TempFileSet& files, Id id, const CompartmentRoomArray& sorbed,
                  const CompartmentRoomArray& pure, const CompartmentRoomArray& total)
{
    const bool capped = Capped(s);
    Row row = StartRow(s, files, id);
    for (int r = 0; r < s.RoomCount; ++r) {
        for (int c = Air; c <= Wallboard; ++c) {
            // When not capped, the sorbed and pure fields become "-" without blanks. Only the
            // total stays a number: "time,-,-, 1.5 ,...".
            if (capped)
                row << sorbed[c][r] << pure[c][r];
            else
                row.Dash().Dash();
            row << total[c][r];
        }
    }
}

void WritePerArea(const SimState& s, TempFileSet& files, Id id, const CompartmentRoomArray& values)
{
    Row row = StartRow(s, files, id);
    // Starts at SoftSurfaces, since air has no per-area amount; that gives 3 fields per room.
    for (int r = 0; r < s.RoomCount; ++r)
        for (int c = SoftSurfaces; c <= Wallboard; ++c)
            row << values[c][r];
}

void WriteAdvection(const SimState& s, TempFileSet& files, Id id, const ExchangeArray& flux)
{
    Row row = StartRow(s, files, id);
    for (int r = 0; r < s.RoomCount; ++r)
        row << flux[Air][AirCirculator][r] << flux[AirCirculator][Air][r] << flux[Air][Outdoor][r]
            << flux[Outdoor][Air][r];
}

void WriteIntermedia(const SimState& s, TempFileSet& files, Id id, const ExchangeArray& flux)
{
    Row row = StartRow(s, files, id);
    for (int r = 0; r < s.RoomCount; ++r)
        for (int j = SoftSurfaces; j <= Wallboard; ++j)
            row << flux[Air][j][r] << flux[j][Air][r];
}

void WriteDiagram(const SimState& s, TempFileSet& files)
{
    const double k = DiagramScale;
    Row row = StartRow(s, files, Id::Diagram);
    // The water values are widened to double before the 1e9 scaling, so they take the double
    // overload here. OutdoorConc is the one unscaled lead value.
    row << s.OutdoorFugacity * k << s.ACFugacity * k << static_cast<double>(s.WaterFugacity) * k << s.OutdoorConc
        << s.ACConc_g * k << static_cast<double>(s.WaterConc_g) * k << s.StepWaterEmisRate * k;
    for (int r = 0; r < s.RoomCount; ++r) {
        for (const CompartmentRoomArray* table :
             {&s.ReportedFugacity, &s.Conc_g, &s.SorbedAmount_g, &s.StepEmisRate, &s.ReactLoss_g})
            for (int c = Air; c <= Wallboard; ++c)
                row << (*table)[c][r] * k;
        // Here the outdoor pair comes before the AC pair, following DiagramAdvection, which is the
        // reverse of the advection files.
        row << s.Flux_g[Air][Outdoor][r] * k << s.Flux_g[Outdoor][Air][r] * k << s.Flux_g[Air][AirCirculator][r] * k
            << s.Flux_g[AirCirculator][Air][r] * k;
        for (int j = SoftSurfaces; j <= Wallboard; ++j)
            row << s.Flux_g[Air][j][r] * k << s.Flux_g[j][Air][r] * k;
    }
}

}  // namespace

const char* TempFileName(TempFileId id)
{
    // Valid only for ids 1 to 17; the index is not checked.
    return Names[static_cast<int>(id) - 1];
}

bool TempFileFieldIsDash(const SimState& s, TempFileId id, int field)
{
    // Each compartment's amounts: sorbed, pure, total.
    return (id == Id::AmountG || id == Id::AmountM) && !Capped(s) && field > 0 && (field - 1) % 3 != 2;
}

// Counts include the time field, and must agree with both ColumnNames and the row writers. For
// example, the amount files of a two-room house have 1 + 24 = 25 fields; an id outside the enum
// gives 0.
int TempFileFieldCount(TempFileId id, int rooms)
{
    switch (id) {
    case Id::FugacityAll:
    case Id::FugacityOnly100:
    case Id::ConcentrationG:
    case Id::ConcentrationM: return 1 + 4 * rooms + 2;
    case Id::AmountG:
    case Id::AmountM: return 1 + 12 * rooms;
    case Id::AmountPerAreaG:
    case Id::AmountPerAreaM: return 1 + 3 * rooms;
    case Id::FluxInterG:
    case Id::FluxInterM: return 1 + 6 * rooms;
    case Id::Diagram: return 8 + 30 * rooms;
    case Id::FluxAdvG:
    case Id::FluxAdvM:
    case Id::FluxReactG:
    case Id::FluxReactM:
    case Id::EmisFluxG:
    case Id::EmisFluxM: return 1 + 4 * rooms;
    }
    return 0;
}

bool TempFileSet::Failed() const
{
    if (!folderError_.empty())
        return true;
    for (const TextFileWriter& f : files_)
        if (f.Failed())
            return true;
    return false;
}

std::string TempFileSet::Error() const
{
    // A folder or open error outranks writer failures. After that, the first failed writer in
    // OpenOrder is named, and the result is empty when nothing failed.
    if (!folderError_.empty())
        return folderError_;
    for (Id id : OpenOrder) {
        const TextFileWriter& f = files_[static_cast<int>(id) - 1];
        if (f.Failed())
            return f.Error();
    }
    return {};
}

bool OpenTempFiles(const SimState& s, TempFileSet& files, const std::filesystem::path& folder)
{
    // Clears any earlier folder error so a reused set reports only this attempt.
    files.folderError_.clear();
    std::error_code ec;
    // An existing folder is not an error; a failure comes back through ec instead of an exception.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        files.folderError_ = "Cannot create the folder " + folder.string() + ": " + ec.message() + ".";
        return false;
    }
    for (Id id : OpenOrder) {
        TextFileWriter& f = files[id];
        const std::size_t buffer = id == Id::FugacityAll ? EveryStepBuffer : IntervalBuffer;
        if (!f.Open(folder / TempFileName(id), buffer)) {
            // The error is copied before the files are closed and stored as folderError_, which
            // Error() checks first, so the close cannot hide the reason.
            const std::string error = f.Error();
            CloseTempFiles(files);
            files.folderError_ = error;
            return false;
        }
        // Write failures of these heading lines are not checked here; they show up later through
        // Failed() and Error().
        f.Write(Title(s, id));
        f.Write(LineEnd);
        f.Write(ColumnNames(s, id));
        f.Write(LineEnd);
    }
    return true;
}

void WriteAmountRows(const SimState& s, TempFileSet& files)
{
    WriteAmounts(s, files, Id::AmountG, s.SorbedAmount_g, s.PureAmount_g, s.TotalAmount_g);
    WriteAmounts(s, files, Id::AmountM, s.SorbedAmount_mol, s.PureAmount_mol, s.TotalAmount_mol);
}

void WriteIntervalRows(const SimState& s, TempFileSet& files)
{
    WriteQuantityRow(s, files, Id::FugacityOnly100, s.ReportedFugacity, s.ACFugacity, s.WaterFugacity);
    WriteQuantityRow(s, files, Id::ConcentrationG, s.Conc_g, s.ACConc_g, s.WaterConc_g);
    WriteQuantityRow(s, files, Id::ConcentrationM, s.Conc_mol, s.ACConc_mol, s.WaterConc_mol);
    // Each file gets exactly one row per call, so all sixteen interval files hold the same row
    // count.
    WriteAmountRows(s, files);
    WritePerArea(s, files, Id::AmountPerAreaG, s.AmountPerArea_g);
    WritePerArea(s, files, Id::AmountPerAreaM, s.AmountPerArea_mol);
    WriteAdvection(s, files, Id::FluxAdvG, s.Flux_g);
    WriteAdvection(s, files, Id::FluxAdvM, s.Flux_mol);
    WriteCompartmentRow(s, files, Id::FluxReactG, s.ReactLoss_g);
    WriteCompartmentRow(s, files, Id::FluxReactM, s.ReactLoss_mol);
    WriteCompartmentRow(s, files, Id::EmisFluxG, s.StepEmisRate);
    WriteCompartmentRow(s, files, Id::EmisFluxM, s.StepEmisRate, s.ChemMolarMass);
    WriteIntermedia(s, files, Id::FluxInterG, s.Flux_g);
    WriteIntermedia(s, files, Id::FluxInterM, s.Flux_mol);
    WriteDiagram(s, files);
}

void WriteFugacityAll(const SimState& s, TempFileSet& files)
{
    // Kept apart from the interval rows because file 1 gets a row after every pass.
    WriteQuantityRow(s, files, Id::FugacityAll, s.ReportedFugacity, s.ACFugacity, s.WaterFugacity);
}

bool CloseTempFiles(TempFileSet& files)
{
    bool ok = true;
    for (Id id : OpenOrder)
        ok = files[id].Close() && ok;
    // Failed() also catches a write that failed earlier even when every close succeeds.
    return ok && !files.Failed();
}

}  // namespace dwello
