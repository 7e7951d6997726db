#include "views/RowSampler.h"

#include <algorithm>

namespace dwello {

int ResultLinesToRead(int printCount)
{
    return std::max(printCount, 1);
}

int ResultRowStepFor(int printCount, int rowsAsked)
{
    if (rowsAsked <= 0)
        return 0;
    return std::max(printCount, 0) / rowsAsked;
}

std::vector<int> SampleResultLines(int printCount, int linesAvailable, int rowsAsked)
{
    const int lines = std::min(std::max(linesAvailable, 0), ResultLinesToRead(printCount));
    const int rows = std::min(std::max(rowsAsked, 0), lines);
    std::vector<int> shown;
    if (rows == 0)
        return shown;
    const int step = lines / rows;
    shown.reserve(static_cast<std::size_t>(rows));
    for (int i = 0; i + 1 < rows; ++i)
        shown.push_back(i * step);
    shown.push_back(lines - 1);
    return shown;
}

}  // namespace dwello
