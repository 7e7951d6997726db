#include "engine/RowSampler.h"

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
    const std::int64_t lines = std::clamp<std::int64_t>(linesRecorded, 0, INT_MAX);
    const int rows = static_cast<int>(std::min<std::int64_t>(std::max(rowsAsked, 0), lines));
    std::vector<int> shown;
    if (rows == 0)
        return shown;
    shown.reserve(static_cast<std::size_t>(rows));
    // i x lines stays below 2^62; the quotient is below lines.
    for (int i = 0; i + 1 < rows; ++i)
        shown.push_back(static_cast<int>(i * lines / rows));
    shown.push_back(static_cast<int>(lines - 1));
    return shown;
}

}  // namespace dwello
