// Which records of a temporary result file the time-series tables and the
// chart show.
//
// A result table shows a chosen number of rows (5, 10, 20, 50 or 100) out of
// the records a run wrote into its interval files, and the chart takes its
// 100 points the same way. The first row is always the time-zero record and
// the last row always the run's last record; the rows between are spread
// evenly over the whole run:
//
//   L    = the records the run wrote. That is PrintCount records when the
//          print interval is a whole number of time steps, but it may be
//          fewer (a 24 h run at 0.1 h has PrintCount 100 but 80 records) or
//          more (a 1 h run at 0.001 h records every 0.005 h, 200 records:
//          the time since the last record is compared in hundredths);
//   rows = min(rows asked, L);
//   row i (0 .. rows-2) shows record floor(i x L / rows); the last row
//   shows record L - 1.
//
// So two neighbouring rows lie floor(L / rows) or one record more apart, and
// the last row, which ends the table on the run's last record, lies less than
// 2 L / rows past the row before it. With L = 100 this is the classic table:
// "5" shows records 0, 20, 40, 60, 99; "10" records 0, 10, ..., 80, 99; "100"
// records 0 to 99. With L = 80, "50" shows 0, 1, 3, 4, 6, ..., 75, 76, 79
// rather than 0 to 48 step 1 and then 79. The result never holds more
// entries than rows asked, its record numbers rise strictly, and it is empty
// only when no record is available.
#pragma once

#include <cstdint>
#include <vector>

namespace dwello {

// The numbers (0-based, counted from the time-zero record) of the records
// the table rows show, top to bottom, out of the `linesRecorded` data lines
// of the file.
std::vector<int> SampleResultLines(std::int64_t linesRecorded, int rowsAsked);

// The value the result windows keep in the shared ResultRowStep when the
// number of rows is chosen: the whole part of PrintCount / rows, 0 when no
// rows are asked. Nothing reads it to pick rows; SampleResultLines alone
// does, from the records the run wrote. For a run of 100 records it is the
// distance between the rows above the last one ("5": 20).
int ResultRowStepFor(int printCount, int rowsAsked);

}  // namespace dwello
