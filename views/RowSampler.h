// Which data lines of a temporary result file the time-series tables show.
//
// A result table shows a chosen number of rows (5, 10, 20, 50 or 100) out of
// the lines a run recorded, and the chart takes its points the same way. The
// first row is always the time-zero line and the last row always the run's
// last record; the rows between are spread evenly over the whole run:
//
//   L    = the data lines the run recorded. That is PrintCount lines when
//          the print interval is a whole number of time steps, but it may be
//          fewer (a 24 h run at 0.1 h has PrintCount 100 but 80 records) or
//          more (a 1 h run at 0.001 h records every 0.005 h, 200 records:
//          the time since the last record is compared in hundredths);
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

#include <cstdint>
#include <vector>

namespace dwello {

// The numbers (0-based, counted from the time-zero line) of the data lines the
// table rows show, top to bottom, out of the `linesRecorded` data lines of
// the file.
std::vector<int> SampleResultLines(std::int64_t linesRecorded, int rowsAsked);

// The whole part of PrintCount / rows, as the windows keep it in
// ResultRowStep; 0 when no rows are asked.
int ResultRowStepFor(int printCount, int rowsAsked);

}  // namespace dwello
