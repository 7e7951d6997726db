// What the flux diagram shows, apart from the window: the list of recorded
// times, the row of Diagram.csv for a chosen time, and the texts of the 37
// value labels for a chosen room.
//
// A row of Diagram.csv: field 0 the time; fields 1 to 7 the house-wide values
// (outdoor air, air circulator and water fugacities, their concentrations and
// the release from the water into room 1's air); then 30 fields per room
// starting at 8 + 30 x room index. Values are already in nPa, ng/m3, ng and
// ng/h and are shown without conversion.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dwello {

class RecordedRun;

inline constexpr int DiagramHouseFields = 8;
inline constexpr int DiagramRoomFields = 30;

inline constexpr int DiagramRoomBase(int roomIdx)
{
    return DiagramHouseFields + DiagramRoomFields * roomIdx;
}

// The label arrays laid over the picture.
enum class DiagramLabelArray { Fugacity, Conc, Amount, FluxEmis, FluxReact, Flux0, Flux1 };

// How a label's number is framed: "Fug. x nPa", "Conc. x ng/m³",
// "Amount x ng", or the number alone (rates in ng/h).
enum class DiagramLabelKind { Fugacity, Concentration, Amount, Rate };

struct DiagramLabelField {
    DiagramLabelArray array;
    int index;          // index within its array
    int field;          // field of the row: house-wide, or offset in the room block
    bool roomField;     // field is an offset from 8 + 30 x room index
    DiagramLabelKind kind;
};

// Every value label, with the field it shows.
const std::array<DiagramLabelField, 37>& DiagramLabelFields();

// The number of labels of each array.
int DiagramLabelCount(DiagramLabelArray array);

// The water group (water fugacity, concentration and release) is shown only
// for room 1 of a house whose room 1 is a bathroom.
bool DiagramShowsWater(int roomIdx, bool hasBathroom);

// Both files are read whole under the reader's rule (TempFileReader.h), as
// the complete run `run` wrote them into `tempDir`; a file that fails it
// gives nothing, and its fault.

// Field 0 of every row of Results-Fugacity-only100.csv, in file order.
struct DiagramTimes {
    QStringList times;
    std::string fault;
};
DiagramTimes DiagramTimeList(const RecordedRun& run, const std::filesystem::path& tempDir);

// The first row of Diagram.csv whose time, taken in single precision, equals
// `time` exactly; nothing when no row has it.
struct DiagramRow {
    std::optional<std::vector<std::string>> row;
    std::string fault;
};
DiagramRow DiagramRowAt(const RecordedRun& run, const std::filesystem::path& tempDir, float time);

// The text of one label from a row: the field formatted for display and
// framed by its kind; the empty text when the row lacks the field.
QString DiagramLabelText(const DiagramLabelField& label, const std::vector<std::string>& row,
                         int roomIdx, const QString& superscriptThree);

// The texts of all labels of one array, by index.
QStringList DiagramLabelTexts(DiagramLabelArray array, const std::vector<std::string>& row,
                              int roomIdx, const QString& superscriptThree);

}  // namespace dwello
