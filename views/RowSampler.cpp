#include "views/RowSampler.h"

#include <algorithm>
#include <climits>

namespace dwello {

int ResultRowStepFor(int printCount, int rowsAsked)
{
    if (rowsAsked <= 0)
        return 0;
    return std::max(printCount, 0) / rowsAsked;
}

std::vector<int> SampleResultLines(std::int64_t linesRecorded, int rowsAsked)
{
    // A run records at most one line per pass, and a run has at most
    // MaxRunSteps passes: every line number fits an int.
    const int lines = static_cast<int>(std::clamp<std::int64_t>(linesRecorded, 0, INT_MAX));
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
