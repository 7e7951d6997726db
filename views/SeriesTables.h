// The eight time-series tables of the two result windows: fugacity,
// concentration, amount and mass by area ("Results - Fate"), emissions,
// advection, reaction and intermedia fluxes ("Results - Transport").
//
// One loader fills them all. It picks the lines to show spread evenly over
// every row that the run wrote, from time zero to the last record
// (SampleResultLines, engine/RowSampler.h), reads the table's temporary
// result file whole under the reader's rule (TempFileReader.h), shapes the
// grid (headings, widths, fixed rows, scroll bar) with one data row for each
// line shown (a short run gives fewer rows than asked, never empty ones) and
// writes the chosen room's fields through FormatForDisplay.
// A file that fails the rule shows none of its values: the grid keeps its
// headings and has no data row.
#pragma once

#include "engine/TempFiles.h"

#include <filesystem>
#include <string>

namespace dwello {

class FlexGrid;
class RecordedRun;

enum class SeriesTable {
    Fugacity,        // Results-Fugacity-only100.csv, Pa
    Concentration,   // Results-Concentration{G,M}.csv
    Amount,          // Results-Amount{G,M}.csv
    MassByArea,      // Results-AmountPerArea{G,M}.csv
    EmisFlux,        // Results-EmisFlux{G,M}.csv
    FluxAdvect,      // Results-FluxAdv{G,M}.csv
    FluxReact,       // Results-FluxReact{G,M}.csv
    FluxIntermedia,  // Results-FluxInter{G,M}.csv
};

// Unit basis of a result series; also the last letter (G or M) of its file.
enum class QuantityUnit { Gram, Mole };

// Which amount the Amount table shows; also the field's place within the
// compartment's three fields (sorbed, pure, total).
enum class AmountPart { Sorbed = 0, Pure = 1, Total = 2 };

// The file of a table's series in the given unit (the fugacity file has one
// unit only and ignores it).
TempFileId SeriesFile(SeriesTable table, QuantityUnit unit);
std::string SeriesFileName(SeriesTable table, QuantityUnit unit);

struct SeriesRequest {
    SeriesTable table = SeriesTable::Fugacity;
    QuantityUnit unit = QuantityUnit::Gram;
    AmountPart part = AmountPart::Total;  // Amount table only
    int room = 0;         // ResultRoomIdx, 0-based
    int rowsAsked = 5;    // ResultRowCount: data rows of the grid, at most
};

// Rows the grid shows at once when its rows (headings included) do not all
// fit; a grid of fewer rows shows them all.
inline constexpr int SeriesVisibleRows = 18;

// Rebuilds `grid` from the request's file in `tempDir`, written by the
// complete run `run` (whose house gives the rooms). Returns the empty text,
// or the reader's fault when the file failed its rule.
std::string LoadSeriesTable(FlexGrid& grid, const SeriesRequest& request, const RecordedRun& run,
                            const std::filesystem::path& tempDir);

}  // namespace dwello
