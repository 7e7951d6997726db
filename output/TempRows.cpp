/*
 * Reads one temporary result file for a save and accepts only the exact rows the run wrote. The
 * constructor opens the file, checks its header lines, and checks that their column count fits the
 * run's rooms. Each Next call then reads one row, counts it against the expected total and checks
 * it with CheckRow. Damaged turns any fault into a SaveError naming the file. Callers call Next
 * until it returns false.
 */
#include "output/TempRows.h"

#include "output/CsvText.h"

#include <algorithm>

namespace dwello {

// The room count is clamped to 0..RoomSlots before sizing a row. The all-steps fugacity file is
// held to the count of every step; every other file is held to the interval count.
TempRowReader::TempRowReader(const SimState& s, const RunRecordCounts& written, const std::filesystem::path& folder,
                             TempFileId id)
    : state_(s),
      id_(id),
      reader_(folder / TempFileName(id)),
      name_(TempFileName(id)),
      fieldCount_(static_cast<std::size_t>(TempFileFieldCount(id, std::clamp<int>(s.RoomCount, 0, RoomSlots)))),
      expectedRows_(id == TempFileId::FugacityAll ? written.AllSteps : written.Interval)
{
    if (!reader_.IsOpen() || reader_.ReadFailed())
        throw SaveError("The temporary result file \"" + name_ + "\" could not be read.");
    if (reader_.ColumnNames().empty() || !reader_.LineEnded())
        throw SaveError("The temporary result file \"" + name_ + "\" is incomplete.");
    if (reader_.ColumnNames().size() != fieldCount_)
        throw SaveError("The temporary result file \"" + name_ + "\" does not match the house of this run.");
}

void TempRowReader::Damaged(const std::string& why) const
{
    throw SaveError("The temporary result file \"" + name_ + "\" is damaged: " + why);
}

bool TempRowReader::Next(std::vector<std::string>& fields)
{
    const bool got = reader_.Next(fields);
    // Checked before `got`, so a failed read is never taken for the file's end.
    if (reader_.ReadFailed())
        throw SaveError("The temporary result file \"" + name_ + "\" could not be read to its end.");
    if (!got) {
        // For example, if a run wrote 100 rows and the file ends after 98, the file is refused as
        // ending early.
        if (rowsRead_ != expectedRows_)
            Damaged("it ends after " + std::to_string(rowsRead_) + " of the " + std::to_string(expectedRows_)
                    + " rows that the run wrote.");
        return false;
    }
    ++rowsRead_;
    // Counting happens before CheckRow, so a 101st row of that run is refused as surplus before
    // its fields are looked at.
    if (rowsRead_ > expectedRows_)
        Damaged("it holds more than the " + std::to_string(expectedRows_) + " rows that the run wrote.");
    CheckRow(fields);
    return true;
}

void TempRowReader::CheckRow(const std::vector<std::string>& fields) const
{
    // rowsRead_ is already incremented here, so rows are numbered from 1.
    const std::string row = "row " + std::to_string(rowsRead_);
    if (!reader_.LineEnded())
        Damaged(row + ", its last, is cut off.");
    if (fields.size() != fieldCount_)
        Damaged(row + " holds " + std::to_string(fields.size()) + " values instead of "
                + std::to_string(fieldCount_) + ".");
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const bool dash = TempFileFieldIsDash(state_, id_, static_cast<int>(i));
        if (dash ? fields[i] != "-" : !ParseTempFileNumber(fields[i])) {
            // A long field is cut to its first 24 characters plus "..." so the message stays
            // short.
            const std::string shown = fields[i].size() > 24 ? fields[i].substr(0, 24) + "..." : fields[i];
            Damaged(row + " holds \"" + shown + "\" where " + (dash ? "\"-\"" : "a number") + " belongs.");
        }
    }
}

}  // namespace dwello
