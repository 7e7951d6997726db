// The data rows of one temporary result file, for copying into a saved
// file: unlike a view, a save must not pass over a missing file or a row of
// the wrong shape.
#pragma once

#include "views/TempFileReader.h"

#include <filesystem>
#include <string>
#include <vector>

namespace dwello {

class TempRowReader {
public:
    // Opens the file and passes its title and column-name lines; throws
    // SaveError when the file is missing or lacks them. Every data line
    // must hold `fieldCount` fields.
    TempRowReader(const std::filesystem::path& path, std::size_t fieldCount);
    // The next data line's fields, blanks around each dropped; false at
    // the end of the file. Throws SaveError for a line of another shape,
    // which would shift every cell after it.
    bool Next(std::vector<std::string>& fields);

private:
    TempFileReader reader_;
    std::string name_;
    std::size_t fieldCount_;
};

}  // namespace dwello
