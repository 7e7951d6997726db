// What the time-series chart plots, apart from the window: which ticked box
// becomes which series, under which legend label, from which field of which
// temporary result file, and the ranges of the two axes.
//
// Boxes (chkComp): room index r (0 to 2) and compartment m (1 Air, 2 Soft
// Surfaces, 3 Hard Surfaces, 4 Wallboard) at 4r + m - 1; the bath or shower
// water at 12; the air circulator at 13. Series follow the ticked boxes in
// index order. Every value is plotted times 10^6 (micro units).
#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/SimState.h"
#include "engine/TempFiles.h"

namespace dwello {

class RecordedRun;

// The quantity plotted: the index of the window's option buttons.
namespace ChartQuantity {
inline constexpr int Fugacity = 0;
inline constexpr int Concentration = 1;
inline constexpr int Amount = 2;
}  // namespace ChartQuantity

inline constexpr int ChartBoxCount = 14;
inline constexpr int ChartWaterBox = 12;
inline constexpr int ChartAirCirculatorBox = 13;
inline constexpr int ChartRoomBoxCount = MaxRooms;
// The most data lines of a file that the chart draws.
inline constexpr int ChartMaxLines = 100;
inline constexpr double ChartScale = 1e6;

// Ticked (true) or not, by chkComp index.
using ChartTicks = std::array<bool, ChartBoxCount>;

inline constexpr int ChartBox(int roomIdx, int compartment)
{
    return 4 * roomIdx + compartment - 1;
}

// "Fugacity  (µPa)", "Concentration  (µg/m³)", "Amount - total  (µg)".
QString ChartTitle(int quantity, const SimState& state);

// The file in TempFiles that holds the quantity (gram-based files).
TempFileId ChartFile(int quantity);

// The field of a data line that holds the box's value for the quantity, or
// -1 when the box has no series in that mode (water and air circulator in
// the amount file, boxes of rooms the house lacks).
int ChartField(int box, int quantity, int roomCount);

// "Room 2 Soft Surfaces", "Water" or "AC".
QString ChartLegendLabel(int box, const SimState& state);

struct ChartSeries {
    int box = 0;
    QString legend;
    QList<QPointF> points;  // (time in h, value x 10^6)
};

// The series of the ticked boxes, in index order, without points.
std::vector<ChartSeries> ChartSeriesList(const ChartTicks& ticks, int quantity,
                                         const SimState& state);

// Fills the series from data lines already split into fields (field 0 the
// time). At most ChartMaxLines lines are used. A value is taken in single
// precision, then multiplied by 10^6; a line whose field is missing or holds
// no number gives that series no point.
void FillChartSeries(std::vector<ChartSeries>& series,
                     const std::vector<std::vector<std::string>>& lines, int quantity,
                     int roomCount);

struct ChartLoad {
    std::vector<ChartSeries> series;
    std::string fault;  // empty, or why the file was refused
};

// The series of the ticked boxes, with the points of ChartMaxLines rows of
// the quantity's file in `tempDir`, spread over the whole run
// (SampleResultLines), written by the complete run `run`. The whole file is read under the reader's rule (TempFileReader.h);
// a file that fails it gives series without points, and its fault.
ChartLoad LoadChartSeries(const RecordedRun& run, const std::filesystem::path& tempDir, const ChartTicks& ticks,
                          int quantity);

struct AxisRange {
    double min = 0;
    double max = 1;
    double tickInterval = 0.2;  // distance between labelled ticks
};

// The time axis: fixed from 0 to the total simulation time.
AxisRange ChartTimeRange(float totalTime);

// The value axis, scaled to the data: from 0 (or below it for negative
// values) to the largest value, widened to round tick steps of 1, 2 or 5
// times a power of ten.
AxisRange ChartValueRange(const std::vector<ChartSeries>& series);

}  // namespace dwello
