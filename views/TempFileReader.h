// The one reader of the temporary result files.
//
// Every computation rewrites seventeen comma-separated files in the program's
// TempFiles folder; the result windows, the chart, the flux diagram and the
// save functions read the time series back from them through this reader and
// nothing else.
//
// File layout (as the engine writes it):
//   line 1   the title, one text without a comma, e.g. "Fugacity (Pa)";
//   line 2   the column names, "Time (h)" first, as many fields as a data line;
//   line 3.. one data line per recorded time: the time in hours, then one block
//            of fields per room in room order (room index 0 first), then the
//            file's house-wide fields, if any.
// Lines end with CR LF (a bare LF is accepted too). Fields are separated by
// commas only and are never quoted. Numbers carry one blank before a value
// that is not negative and one blank after every value; the amount files hold
// the text "-" where a value is not computed.
//
// What the reader does:
//   - The title is kept whole (surrounding blanks dropped). It is single-byte
//     Windows-1252 text: the superscript characters of the titles are the
//     bytes 0xB2 and 0xB3, which read the same in Latin-1
//     (QString::fromLatin1 turns them into the right characters).
//   - The column names and every data line are split at each comma, and every
//     field loses its surrounding blanks, tabs and the line's CR. A line that
//     is empty after that is skipped (no data line is ever empty).
//   - Data lines are handed out one at a time, in file order, and never past
//     the end of the file: at the end Next() returns false and keeps returning
//     false. A caller that wants at most N lines stops asking after N.
//   - A file that does not exist or cannot be opened reads as an empty file:
//     IsOpen() is false, the title and column names are empty and Next()
//     returns false at once. Nothing throws and nothing is reported.
//   - A read that fails (a disk error) ends the lines as the end of the file
//     does, but ReadFailed() tells the two apart; and LineEnded() tells
//     whether the line last read was complete, i.e. ended with its line feed
//     (the last line of a file cut off in mid-write is not).
//   - Fields are returned as texts, exactly as written apart from the blanks;
//     ParseTempFileNumber turns one into a number when the caller needs one,
//     whatever the locale of the process.
//     Field counts are not checked: a short line simply has fewer fields, and
//     a caller asking for a field that is not there should treat it as empty
//     (FieldOrEmpty does that).
//
// Typical use, streaming (the PBPK writer reads every line of the all-steps
// file, which can hold over 200 000 lines):
//     dwello::TempFileReader reader(dir / "Results-Fugacity-All.csv");
//     std::vector<std::string> fields;
//     while (reader.Next(fields)) { ... fields[0] is the time ... }
// or, for the small interval files, all at once:
//     auto contents = dwello::ReadTempFile(dir / "Results-AmountG.csv", 100);
//     for (const auto& line : contents.lines) { ... }
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <istream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dwello {

// Splits one line at its commas; every field loses its surrounding blanks,
// tabs and any CR or LF. An empty line gives one empty field.
std::vector<std::string> SplitTempFileLine(std::string_view line);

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

// fields[index], or the empty text when the line has no such field.
const std::string& FieldOrEmpty(const std::vector<std::string>& fields, std::size_t index);

class TempFileReader {
public:
    // Opens the file and reads its two heading lines at once.
    explicit TempFileReader(const std::filesystem::path& path);

    TempFileReader(const TempFileReader&) = delete;
    TempFileReader& operator=(const TempFileReader&) = delete;

    // False when the file does not exist or could not be opened.
    bool IsOpen() const { return open_; }

    // Line 1, whole, without its surrounding blanks; empty for a missing file.
    const std::string& Title() const { return title_; }

    // Line 2 split into its fields; empty for a missing or one-line file.
    const std::vector<std::string>& ColumnNames() const { return columnNames_; }

    // Reads the next data line into `fields` (replacing its contents) and
    // returns true; at the end of the file clears `fields` and returns false.
    bool Next(std::vector<std::string>& fields);

    // Data lines handed out so far.
    std::size_t LinesRead() const { return linesRead_; }

    // True once a read failed: the lines ended there, not at the file's end.
    bool ReadFailed() const { return readFailed_; }

    // True when the line last read (a heading or a data line) ended with a
    // line feed.
    bool LineEnded() const { return lineEnded_; }

private:
    bool ReadRawLine(std::string& line);

    std::unique_ptr<std::istream> in_;
    bool open_ = false;
    bool atEnd_ = false;
    bool readFailed_ = false;
    bool lineEnded_ = false;
    std::string title_;
    std::vector<std::string> columnNames_;
    std::size_t linesRead_ = 0;
};

inline constexpr std::size_t AllTempFileLines = std::numeric_limits<std::size_t>::max();

// A whole file in memory (for the small interval files).
struct TempFileContents {
    bool found = false;  // the file existed and could be opened
    std::string title;
    std::vector<std::string> columnNames;
    std::vector<std::vector<std::string>> lines;  // data lines, file order
};

// Reads the heading lines and at most `maxLines` data lines (all of them by
// default), stopping cleanly at the end of the file. A missing file gives
// empty contents with `found` false.
TempFileContents ReadTempFile(const std::filesystem::path& path,
                              std::size_t maxLines = AllTempFileLines);

}  // namespace dwello
