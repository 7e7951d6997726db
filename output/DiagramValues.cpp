/*
 * Supplies the values for the house diagram's labels. A fixed table says, for each label, which
 * label array and slot it fills and which field of a diagram-file row it reads. It also says
 * whether that field is offset by the room's block and how the label is worded. DiagramTimeList
 * gives the selectable times from the fugacity file, and DiagramRowAt fetches the diagram row for
 * one time. DiagramLabelTexts then turns that row into one text per slot of an array.
 */
#include "output/DiagramValues.h"

#include "shell/Format.h"
#include "engine/TempFileReader.h"

namespace dwello {

namespace {

using A = DiagramLabelArray;
using K = DiagramLabelKind;

// Outdoor air, air circulator and water are house-wide; the rest follows the
// room's block: fugacities +0..3, concentrations +4..7, amounts +8..11,
// emissions +12..15, reaction losses +16..19, advective fluxes +20..23
// (to outdoor, from outdoor, to circulator, from circulator) and intermedia
// fluxes +24..29 (air to soft, soft to air, air to hard, hard to air, air to
// wallboard, wallboard to air). Each flux pair shows the flux toward the
// room air on its upper arrow between a surface and the air.
constexpr std::array<DiagramLabelField, 37> kLabels{{
    {A::Fugacity, 0, 1, false, K::Fugacity},
    {A::Conc, 0, 4, false, K::Concentration},
    {A::Fugacity, 1, 2, false, K::Fugacity},
    {A::Conc, 1, 5, false, K::Concentration},
    {A::Fugacity, 2, 3, false, K::Fugacity},
    {A::Conc, 2, 6, false, K::Concentration},
    {A::FluxEmis, 0, 7, false, K::Rate},
    {A::Fugacity, 3, 0, true, K::Fugacity},
    {A::Conc, 3, 4, true, K::Concentration},
    {A::Amount, 0, 8, true, K::Amount},
    {A::Fugacity, 4, 1, true, K::Fugacity},
    {A::Conc, 4, 5, true, K::Concentration},
    {A::Amount, 1, 9, true, K::Amount},
    {A::Fugacity, 5, 2, true, K::Fugacity},
    {A::Conc, 5, 6, true, K::Concentration},
    {A::Amount, 2, 10, true, K::Amount},
    {A::Fugacity, 6, 3, true, K::Fugacity},
    {A::Conc, 6, 7, true, K::Concentration},
    {A::Amount, 3, 11, true, K::Amount},
    {A::FluxEmis, 1, 12, true, K::Rate},
    {A::FluxEmis, 2, 13, true, K::Rate},
    {A::FluxEmis, 3, 14, true, K::Rate},
    {A::FluxEmis, 4, 15, true, K::Rate},
    {A::FluxReact, 0, 16, true, K::Rate},
    {A::FluxReact, 1, 17, true, K::Rate},
    {A::FluxReact, 2, 18, true, K::Rate},
    {A::FluxReact, 3, 19, true, K::Rate},
    {A::Flux0, 0, 20, true, K::Rate},
    {A::Flux0, 1, 21, true, K::Rate},
    {A::Flux0, 2, 22, true, K::Rate},
    {A::Flux0, 3, 23, true, K::Rate},
    {A::Flux1, 0, 25, true, K::Rate},
    {A::Flux1, 1, 24, true, K::Rate},
    {A::Flux1, 2, 27, true, K::Rate},
    {A::Flux1, 3, 26, true, K::Rate},
    {A::Flux1, 4, 29, true, K::Rate},
    {A::Flux1, 5, 28, true, K::Rate},
}};

}  // namespace

const std::array<DiagramLabelField, 37>& DiagramLabelFields()
{
    return kLabels;
}

// The count comes from the table, so Fugacity has 7 slots and Flux1 has 6.
int DiagramLabelCount(DiagramLabelArray array)
{
    int count = 0;
    for (const auto& label : kLabels)
        if (label.array == array)
            ++count;
    return count;
}

bool DiagramShowsWater(int roomIdx, bool hasBathroom)
{
    // Water appears only in the first room's diagram, and only when the house has a bathroom.
    return roomIdx == 0 && hasBathroom;
}

DiagramTimes DiagramTimeList(const RecordedRun& run, const std::filesystem::path& tempDir)
{
    DiagramTimes list;
    list.fault = ReadRunRows(run, tempDir, TempFileId::FugacityOnly100,
                             [&](std::int64_t, std::vector<std::string>& fields) {
                                 // The times are kept as text from field 0 of every row; a read
                                 // fault leaves the list empty.
                                 list.times.append(QString::fromStdString(fields[0]));
                             });
    if (!list.fault.empty())
        list.times.clear();
    return list;
}

DiagramRow DiagramRowAt(const RecordedRun& run, const std::filesystem::path& tempDir, float time)
{
    DiagramRow found;
    found.fault = ReadRunRows(run, tempDir, TempFileId::Diagram, [&](std::int64_t, std::vector<std::string>& fields) {
        // Times are compared after rounding to float, and only the first row with an equal time is
        // kept; later equal rows are ignored.
        if (!found.row && static_cast<float>(*ParseTempFileNumber(fields[0])) == time)
            found.row = std::move(fields);
    });
    if (!found.fault.empty())
        found.row.reset();
    return found;
}

QString DiagramLabelText(const DiagramLabelField& label, const std::vector<std::string>& row,
                         int roomIdx, const QString& superscriptThree)
{
    // Room fields are offset by DiagramRoomBase for the room, and house-wide fields are read as
    // they stand. A field past the row's end gives an empty label.
    const int field = label.roomField ? DiagramRoomBase(roomIdx) + label.field : label.field;
    if (field < 0 || static_cast<std::size_t>(field) >= row.size())
        return {};
    const QString number = FormatForDisplay(QString::fromStdString(row[field]));
    // A cell that formats to empty text leaves the label empty rather than showing a bare prefix
    // and unit.
    if (number.isEmpty())
        return {};
    switch (label.kind) {
    case K::Fugacity:
        return "Fug. " + number + " nPa";
    case K::Concentration:
        return "Conc. " + number + " ng/m" + superscriptThree;
    case K::Amount:
        return "Amount " + number + " ng";
    case K::Rate:
        break;
    }
    // Rates carry no prefix or unit; the number stands alone.
    return number;
}

QStringList DiagramLabelTexts(DiagramLabelArray array, const std::vector<std::string>& row,
                              int roomIdx, const QString& superscriptThree)
{
    QStringList texts;
    // The list is sized by the array's entry count and then filled by each entry's index, which
    // works only while each array's indices run from 0 without gaps. Slots whose field is missing
    // stay empty.
    for (int i = 0; i < DiagramLabelCount(array); ++i)
        texts.append(QString());
    for (const auto& label : kLabels)
        if (label.array == array)
            texts[label.index] = DiagramLabelText(label, row, roomIdx, superscriptThree);
    return texts;
}

}  // namespace dwello
