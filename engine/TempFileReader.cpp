/*
 * Reads back the temporary result files a run has written and checks each one against what that
 * run must have produced: heading lines, the number of rows, the number of fields, a "-" or a
 * number in each field, and the recorded time. RecordedRun supplies the expected row counts and
 * times from the run's state and step schedule. TempRowReader reads the headings when it is
 * constructed, and its Next hands out one row at a time, throwing TempFileError on any mismatch.
 * Lines opens the file through a replaceable opener and skips blank lines. ReadRunRows turns a
 * thrown TempFileError into a returned message, which is empty on success.
 */
#include "engine/TempFileReader.h"

#include "engine/NumberFormat.h"

#include <algorithm>
#include <fstream>

namespace dwello {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// One line split at each comma, every field without its surrounding blanks.
void Split(std::string_view line, std::vector<std::string>& fields)
{
    fields.clear();
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        // A substring of length npos takes the rest of the line. Example: "1, 2," splits into "1",
        // "2" and "". A line with no comma gives one field.
        fields.emplace_back(Trim(line.substr(start, comma == std::string_view::npos ? comma : comma - start)));
        if (comma == std::string_view::npos)
            return;
        start = comma + 1;
    }
}

std::unique_ptr<std::istream> OpenFile(const std::filesystem::path& path)
{
    // Binary mode keeps any carriage return, which Trim then removes as a blank.
    auto file = std::make_unique<std::ifstream>(path, std::ios::in | std::ios::binary);
    if (!file->is_open())
        return nullptr;
    return file;
}

TempFileOpener& Opener()
{
    // The default opener stays in force until SetTempFileOpener replaces it.
    static TempFileOpener opener = OpenFile;
    return opener;
}

// A shown field: long texts are cut short.
std::string Shown(const std::string& field)
{
    // Example: a 30-character field shows as its first 24 characters followed by "...".
    return field.size() > 24 ? field.substr(0, 24) + "..." : field;
}

}  // namespace

std::optional<double> ParseTempFileNumber(std::string_view field)
{
    return ParseNumber(Trim(field));
}

void SetTempFileOpener(TempFileOpener opener)
{
    // An empty opener restores the default one.
    Opener() = opener ? std::move(opener) : TempFileOpener(OpenFile);
}

// The file's lines, in order, never past its end; tells a read error from
// the end and a line cut off (no line feed after it) from a whole one.
class TempRowReader::Lines {
public:
    explicit Lines(const std::filesystem::path& path) : in_(Opener()(path)) {}

    bool IsOpen() const { return in_ != nullptr; }
    bool ReadFailed() const { return readFailed_; }
    bool LineEnded() const { return lineEnded_; }

    // The next line that holds more than blanks; false at the end or after
    // a read error.
    bool Next(std::string& line)
    {
        while (!atEnd_ && in_) {
            // A failing read leaves the stream bad (the file buffer's error
            // becomes the stream's bad bit); the end of the file only fails it.
            if (!std::getline(*in_, line)) {
                atEnd_ = true;
                // The end of the file sets only fail and eof, while a read error sets bad.
                readFailed_ = in_->bad();
                return false;
            }
            // getline sets eof when the line it read had no line feed after it.
            lineEnded_ = !in_->eof();
            if (!Trim(line).empty())
                return true;
        }
        return false;
    }

private:
    std::unique_ptr<std::istream> in_;
    bool atEnd_ = false;
    bool readFailed_ = false;
    bool lineEnded_ = false;
};

RecordedRun::RecordedRun(const SimState& s)
    : state_(s),
      rooms_(std::clamp<int>(s.RoomCount, 0, RoomSlots)),
      records_(CompleteRunRecords(s.TotalTime, s.TimeStep)),
      passes_(records_.AllSteps > 0 ? SchedulePasses(s.TotalTime, s.TimeStep) : PassSchedule{})
{
}

std::int64_t RecordedRun::Rows(TempFileId id) const
{
    // The every-step file has a row per step, and the other files have a row per interval record.
    return id == TempFileId::FugacityAll ? records_.AllSteps : records_.Interval;
}

float RecordedRun::Time(TempFileId id, std::int64_t row) const
{
    // Row 0 and rows outside the file both give time 0.
    if (row <= 0 || row >= Rows(id))
        return 0;
    if (id == TempFileId::FugacityAll)
        return PassTime(passes_, row, state_.TimeStep);
    return records_.IntervalTimes[static_cast<std::size_t>(row)];
}

TempRowReader::TempRowReader(const RecordedRun& run, const std::filesystem::path& folder, TempFileId id)
    : run_(run),
      id_(id),
      name_(TempFileName(id)),
      lines_(std::make_unique<Lines>(folder / name_)),
      fieldCount_(static_cast<std::size_t>(TempFileFieldCount(id, run.Rooms()))),
      expectedRows_(run.Rows(id))
{
    const std::string file = "The temporary result file \"" + name_ + "\"";
    if (!lines_->IsOpen())
        throw TempFileError(file + " could not be read.");
    std::string title;
    std::string columnNames;
    // Column names are read only when a title was found. Only their count is checked.
    const bool hasTitle = lines_->Next(title);
    const bool hasColumnNames = hasTitle && lines_->Next(columnNames);
    if (lines_->ReadFailed())
        throw TempFileError(file + " could not be read.");
    if (!hasTitle)
        Damaged("it is empty.");
    // The column-name line must end with a line feed, like every row.
    if (!hasColumnNames || !lines_->LineEnded())
        Damaged("it ends within its heading lines.");
    std::vector<std::string> names;
    Split(columnNames, names);
    if (names.size() != fieldCount_)
        throw TempFileError(file + " does not match the house of this run.");
}

TempRowReader::~TempRowReader() = default;

void TempRowReader::Damaged(const std::string& why) const
{
    throw TempFileError("The temporary result file \"" + name_ + "\" is damaged: " + why);
}

bool TempRowReader::Next(std::vector<std::string>& fields)
{
    std::string line;
    const bool got = lines_->Next(line);
    if (lines_->ReadFailed())
        throw TempFileError("The temporary result file \"" + name_ + "\" could not be read to its end.");
    const std::string written = std::to_string(expectedRows_) + " rows that the run wrote";
    if (!got) {
        fields.clear();
        if (rowsRead_ != expectedRows_)
            Damaged("it ends after " + std::to_string(rowsRead_) + " of the " + written + ".");
        return false;
    }
    ++rowsRead_;
    // A surplus row fails as soon as it is read, before it is split.
    if (rowsRead_ > expectedRows_)
        Damaged("it holds more than the " + written + ".");
    if (!lines_->LineEnded())
        Damaged("row " + std::to_string(rowsRead_) + " of the " + written + " is cut off.");
    Split(line, fields);
    CheckRow(fields);
    return true;
}

void TempRowReader::CheckRow(const std::vector<std::string>& fields) const
{
    const std::string row = "row " + std::to_string(rowsRead_);
    if (fields.size() != fieldCount_)
        Damaged(row + " holds " + std::to_string(fields.size()) + " values instead of " + std::to_string(fieldCount_)
                + ".");
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const bool dash = TempFileFieldIsDash(run_.State(), id_, static_cast<int>(i));
        // A dash field must be exactly "-". Any other field must parse as a number.
        if (dash ? fields[i] != "-" : !ParseNumber(fields[i]))
            Damaged(row + " holds \"" + Shown(fields[i]) + "\" where " + (dash ? "\"-\"" : "a number") + " belongs.");
    }
    // The time as the loop wrote it, read back the same way: equal for an
    // undamaged row whatever the digits of single precision make of it.
    const std::string recorded(Trim(FormatNumber(run_.Time(id_, rowsRead_ - 1))));
    // Comparing parsed values means different spellings of the same number are accepted.
    if (ParseNumber(fields[0]) != ParseNumber(recorded))
        Damaged(row + " holds the time \"" + Shown(fields[0]) + "\" where the run recorded " + recorded + ".");
}

std::string ReadRunRows(const RecordedRun& run, const std::filesystem::path& folder, TempFileId id,
                        const TempRowTaker& take)
{
    try {
        TempRowReader rows(run, folder, id);
        std::vector<std::string> fields;
        for (std::int64_t row = 0; rows.Next(fields); ++row)
            take(row, fields);
        return {};
    } catch (const TempFileError& e) {
        // Errors thrown by take are caught too. Other exceptions propagate.
        return e.what();
    }
}

}  // namespace dwello
