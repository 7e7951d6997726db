#include "output/TempRows.h"

#include "output/CsvText.h"

namespace dwello {

TempRowReader::TempRowReader(const std::filesystem::path& path, std::size_t fieldCount)
    : reader_(path), name_(path.filename().string()), fieldCount_(fieldCount)
{
    if (!reader_.IsOpen())
        throw SaveError("The temporary result file \"" + name_ + "\" could not be read.");
    if (reader_.ColumnNames().empty())
        throw SaveError("The temporary result file \"" + name_ + "\" is incomplete.");
}

bool TempRowReader::Next(std::vector<std::string>& fields)
{
    if (!reader_.Next(fields))
        return false;
    if (fields.size() != fieldCount_)
        throw SaveError("The temporary result file \"" + name_ + "\" does not match the house of this run.");
    return true;
}

}  // namespace dwello
