// Which data lines of a temporary result file the time-series tables show.
//
// A result table shows a chosen number of rows (5, 10, 20, 50 or 100) out of
// the lines a run recorded. The first row is always the time-zero line and the
// last row always the last line taken; the rows between are spread evenly:
//
//   L    = the data lines actually available, but at most PrintCount
//          (a run records PrintCount lines or fewer: a 24 h run at 0.1 h has
//          PrintCount 100 but only 80 records in its interval files);
//   rows = min(rows asked, L);
//   step = floor(L / rows);
//   rows 0 .. rows-2 show the lines 0, step, 2 step, ...; the last row shows
//   line L - 1.
//
// With L = 100 this is the classic table: "5" shows lines 0, 20, 40, 60, 99;
// "10" lines 0, 10, ..., 80, 99; "100" lines 0 to 99. The result never holds
// more entries than rows asked, its line numbers rise strictly, and it is empty
// only when no line is available.
#pragma once

#include <vector>

namespace dwello {

// The numbers (0-based, counted from the time-zero line) of the data lines the
// table rows show, top to bottom. `printCount` below 1 counts as 1, since even
// the shortest run records its time-zero line.
std::vector<int> SampleResultLines(int printCount, int linesAvailable, int rowsAsked);

// The data lines a table reads from its file: PrintCount, at least 1.
int ResultLinesToRead(int printCount);

// The whole part of PrintCount / rows, as the windows keep it in
// ResultRowStep; 0 when no rows are asked.
int ResultRowStepFor(int printCount, int rowsAsked);

}  // namespace dwello
