// The data rows of one temporary result file, for copying into a saved
// file: unlike a view, a save must not pass over a missing or damaged file.
// It takes exactly the rows the run wrote, each of the run's shape and each
// field a number, or refuses.
#pragma once

#include "engine/SimState.h"
#include "engine/TempFiles.h"
#include "engine/TimeLoop.h"
#include "views/TempFileReader.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace dwello {

class TempRowReader {
public:
    // Opens the file `id` in `folder`, written by the complete run whose
    // state is `s` and whose files hold `written` rows (CompleteRunRecords
    // of its times: worked out once by a writer that reads several files),
    // and passes its title and column-name lines. Throws SaveError naming
    // the file when it is missing, cannot be read or lacks those lines.
    TempRowReader(const SimState& s, const RunRecordCounts& written, const std::filesystem::path& folder,
                  TempFileId id);

    // The next data line's fields, blanks around each dropped; false after
    // the last row the run wrote. Throws SaveError naming the file when a
    // read fails, when a row has another number of fields (a line cut short,
    // or another house), when a field is not a number ("-" only where the
    // engine writes it), when a row lacks its line end (a file cut off in
    // mid-write), or when the file holds fewer or more rows than the run
    // wrote.
    bool Next(std::vector<std::string>& fields);

private:
    [[noreturn]] void Damaged(const std::string& why) const;
    void CheckRow(const std::vector<std::string>& fields) const;

    const SimState& state_;
    TempFileId id_;
    TempFileReader reader_;
    std::string name_;
    std::size_t fieldCount_;
    std::int64_t expectedRows_;
    std::int64_t rowsRead_ = 0;
};

}  // namespace dwello
