// The one reader of the temporary result files, and the one rule it keeps.
//
// Every computation rewrites seventeen comma-separated files in the program's
// TempFiles folder; the result tables, the chart, the flux diagram and the
// two saves read the time series back from them through this reader and
// nothing else.
//
// File layout (as the engine writes it, engine/TempFiles.h):
//   line 1   the title, one text without a comma, e.g. "Fugacity (Pa)";
//   line 2   the column names, "Time (h)" first, as many fields as a data line;
//   line 3.. one data line (a row) per recorded time: the time in hours, then
//            one block of fields per room in room order, then the file's
//            house-wide fields, if any.
// Lines end with CR LF (a bare LF is accepted too). Fields are separated by
// commas only and are never quoted; every field loses its surrounding blanks.
// Numbers are read whatever the locale of the process ("." is the decimal
// point); the amount files hold the text "-" where a value is not computed.
//
// The rule: a file is taken as the complete run of the state wrote it, or
// not at all. The reader refuses, with a TempFileError that names the file
// and says what is wrong, a file that
//   - is missing or cannot be read (a read error is never taken for the end
//     of the file);
//   - is empty, or ends within its two heading lines;
//   - has a column-name line of another house (another number of fields);
//   - holds fewer or more rows than the run wrote;
//   - has a row that is cut off, that holds another number of fields, or a
//     field that is no number ("-" only where the engine writes it);
//   - has a row whose time is not the time the run recorded for that row
//     (the record clock of the time loop, CompleteRunRecords).
// Since the last row can be at fault, a reader that shows values takes the
// whole file before it shows any of them (ReadRunRows); a save streams the
// rows into a file that takes the place of the old one only when complete.
#pragma once

#include "engine/SimState.h"
#include "engine/TempFiles.h"
#include "engine/TimeLoop.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dwello {

// A temporary result file that failed the rule; what() names the file and
// the fault, for the user.
class TempFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The number a field holds, or nothing for "-", an empty field or any text
// that is not entirely a number (surrounding blanks allowed). Accepts the
// forms the engine writes: "12", "-0.5", ".25", "1.5E-07", "2E+10"; "." is
// the decimal point in every locale (ParseNumber).
std::optional<double> ParseTempFileNumber(std::string_view field);

// Opens the stream that a reader reads a file from, or gives null when the
// file cannot be opened. Tests put a stream that fails in mid-file in place
// of the file's own; an empty opener restores the default.
using TempFileOpener = std::function<std::unique_ptr<std::istream>(const std::filesystem::path&)>;
void SetTempFileOpener(TempFileOpener opener);

// What the complete run of a state wrote into its temporary files: the
// rooms, which fields hold "-", and the number and times of the rows. Worked
// out once for all the files a window or a save reads.
class RecordedRun {
public:
    explicit RecordedRun(const SimState& s);

    const SimState& State() const { return state_; }
    // The rooms of the run's house, within 0 .. RoomSlots.
    int Rooms() const { return rooms_; }
    // The rows the run wrote into the file.
    std::int64_t Rows(TempFileId id) const;
    // The time (single precision, as the loop keeps it) that the run wrote
    // into row `row` (0 for time zero) of the file.
    float Time(TempFileId id, std::int64_t row) const;

private:
    const SimState& state_;
    int rooms_;
    RunRecordCounts records_;
    PassSchedule passes_;
};

// Reads the rows of one file under the rule, one at a time.
class TempRowReader {
public:
    // Opens the file `id` in `folder` and reads its heading lines. Throws
    // TempFileError when the file is missing, cannot be read, ends within
    // its heading lines or has the column names of another house.
    TempRowReader(const RecordedRun& run, const std::filesystem::path& folder, TempFileId id);
    ~TempRowReader();
    TempRowReader(const TempRowReader&) = delete;
    TempRowReader& operator=(const TempRowReader&) = delete;

    // The next row's fields, blanks around each dropped; false after the
    // last row the run wrote. Throws TempFileError at the first fault.
    bool Next(std::vector<std::string>& fields);

private:
    class Lines;
    [[noreturn]] void Damaged(const std::string& why) const;
    void CheckRow(const std::vector<std::string>& fields) const;

    const RecordedRun& run_;
    TempFileId id_;
    std::string name_;
    std::unique_ptr<Lines> lines_;
    std::size_t fieldCount_;
    std::int64_t expectedRows_;
    std::int64_t rowsRead_ = 0;
};

// Reads every row of the file under the rule, handing each to `take` with
// its number (0 for time zero) as it comes. Returns the empty text when the
// whole file passed; otherwise what is wrong, and the caller shows nothing
// that `take` was handed.
using TempRowTaker = std::function<void(std::int64_t row, std::vector<std::string>& fields)>;
std::string ReadRunRows(const RecordedRun& run, const std::filesystem::path& folder, TempFileId id,
                        const TempRowTaker& take);

}  // namespace dwello
