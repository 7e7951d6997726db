/*
 * Maps the chart's ticked boxes to series and fills them from a temporary result file.
 * LoadChartSeries lists the ticked boxes that have a field, samples up to ChartMaxLines row
 * numbers over the run and keeps only those rows while reading. FillChartSeries then resolves each
 * series' field again through ChartField. ChartTimeRange and ChartValueRange size the axes from
 * the run's length and the filled points.
 */
#include "output/ChartSeries.h"

#include <algorithm>
#include <cmath>

#include "engine/RowSampler.h"
#include "engine/TempFileReader.h"

namespace dwello {

namespace {

// A round step (1, 2 or 5 times a power of ten) near span / 5.
double NiceStep(double span)
{
    // Picks the first of 1, 2, 5 or 10 at or above raw scaled into [1, 10). Span 37 gives raw 7.4,
    // power 1, scaled 7.4 and step 10; span 0.3 gives raw 0.06, power 0.01, scaled 6 and step 0.1.
    const double raw = span / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double scaled = raw / power;
    double nice = 10;
    if (scaled <= 1)
        nice = 1;
    else if (scaled <= 2)
        nice = 2;
    else if (scaled <= 5)
        nice = 5;
    return nice * power;
}

}  // namespace

QString ChartTitle(int quantity, const SimState& state)
{
    const QString micro = QString::fromStdString(state.MicroSign);
    switch (quantity) {
    case ChartQuantity::Concentration:
        return "Concentration  (" + micro + "g/m" + QString::fromStdString(state.SuperscriptThree) +
               ")";
    case ChartQuantity::Amount:
        return "Amount - total  (" + micro + "g)";
    default:
        return "Fugacity  (" + micro + "Pa)";
    }
}

TempFileId ChartFile(int quantity)
{
    switch (quantity) {
    case ChartQuantity::Concentration:
        return TempFileId::ConcentrationG;
    case ChartQuantity::Amount:
        return TempFileId::AmountG;
    default:
        return TempFileId::FugacityOnly100;
    }
}

int ChartField(int box, int quantity, int roomCount)
{
    if (box < 0 || box >= ChartBoxCount)
        return -1;
    if (box == ChartWaterBox || box == ChartAirCirculatorBox) {
        if (quantity == ChartQuantity::Amount)
            return -1;
        // Room fields run from 1 to 4 × roomCount, so with three rooms the circulator reads field
        // 13 and the water field 14.
        return box == ChartWaterBox ? 2 + 4 * roomCount : 1 + 4 * roomCount;
    }
    // Box 5, the second room's soft surfaces, has roomIdx 1. It reads field 6, or field 18 in the
    // amount file, and only when the house has at least two rooms.
    const int roomIdx = box / 4;
    if (roomIdx >= roomCount)
        return -1;
    // Amount lines hold sorbed, pure and total per compartment; the total
    // of box k is field 3 (k + 1).
    return quantity == ChartQuantity::Amount ? 3 * (box + 1) : 1 + box;
}

QString ChartLegendLabel(int box, const SimState& state)
{
    if (box == ChartWaterBox)
        return "Water";
    if (box == ChartAirCirculatorBox)
        return "AC";
    const int roomIdx = box / 4;
    const int compartment = box % 4 + 1;
    return "Room " + QString::number(roomIdx + 1) + " " +
           QString::fromStdString(state.CompartmentName[compartment]);
}

std::vector<ChartSeries> ChartSeriesList(const ChartTicks& ticks, int quantity,
                                         const SimState& state)
{
    std::vector<ChartSeries> series;
    for (int box = 0; box < ChartBoxCount; ++box) {
        // A ticked box with no field for this quantity, such as the water under Amount, gets no
        // series and no legend entry.
        if (!ticks[box] || ChartField(box, quantity, state.RoomCount) < 0)
            continue;
        series.push_back({box, ChartLegendLabel(box, state), {}});
    }
    return series;
}

void FillChartSeries(std::vector<ChartSeries>& series,
                     const std::vector<std::vector<std::string>>& lines, int quantity,
                     int roomCount)
{
    const std::size_t used = std::min<std::size_t>(lines.size(), ChartMaxLines);
    for (auto& s : series) {
        s.points.clear();
        const int field = ChartField(s.box, quantity, roomCount);
        if (field < 0)
            continue;
        for (std::size_t j = 0; j < used; ++j) {
            const auto& line = lines[j];
            const auto time = line.empty() ? std::nullopt : ParseTempFileNumber(line[0]);
            const auto value = static_cast<std::size_t>(field) < line.size()
                                   ? ParseTempFileNumber(line[static_cast<std::size_t>(field)])
                                   : std::nullopt;
            // A line whose time or value is missing or not a number is skipped for this series
            // only; other series may still take it.
            if (!time || !value)
                continue;
            // Values are held in single precision before scaling.
            const double y = static_cast<double>(static_cast<float>(*value)) * ChartScale;
            s.points.append(QPointF(static_cast<float>(*time), y));
        }
    }
}

ChartLoad LoadChartSeries(const RecordedRun& run, const std::filesystem::path& tempDir, const ChartTicks& ticks,
                          int quantity)
{
    ChartLoad load{ChartSeriesList(ticks, quantity, run.State()), {}};
    if (load.series.empty())
        return load;
    // The points spread over the whole run, as the result tables' rows are.
    const std::vector<int> sample = SampleResultLines(run.Rows(ChartFile(quantity)), ChartMaxLines);
    std::vector<std::vector<std::string>> lines;
    load.fault = ReadRunRows(run, tempDir, ChartFile(quantity), [&](std::int64_t row, std::vector<std::string>& fields) {
        // A row is kept only when it matches the next sampled row number in turn, so at most
        // sample.size() lines are collected, in the sample's order.
        if (lines.size() < sample.size() && sample[lines.size()] == row)
            lines.push_back(std::move(fields));
    });
    if (!load.fault.empty())
        lines.clear();
    FillChartSeries(load.series, lines, quantity, run.Rooms());
    return load;
}

AxisRange ChartTimeRange(float totalTime)
{
    // A zero, negative or NaN total time gives an axis from 0 to 1 with step 0.2.
    const double end = totalTime > 0 ? static_cast<double>(totalTime) : 1.0;
    return {0.0, end, NiceStep(end)};
}

AxisRange ChartValueRange(const std::vector<ChartSeries>& series)
{
    double lo = 0;
    double hi = 0;
    for (const auto& s : series)
        for (const auto& p : s.points) {
            if (!std::isfinite(p.y()))
                continue;
            lo = std::min(lo, p.y());
            hi = std::max(hi, p.y());
        }
    // A zero span, as with no points or all points at zero, is widened to 1, giving step 0.2 and
    // an axis from 0 to 1. Without this, NiceStep would take log10 of zero.
    if (hi == lo)
        hi = lo + 1;
    const double step = NiceStep(hi - lo);
    // Both bounds snap outward to multiples of the step, and zero stays on the axis because both
    // start at 0: lo 0 and hi 37 give step 10 and an axis from 0 to 40.
    return {std::floor(lo / step) * step, std::ceil(hi / step) * step, step};
}

}  // namespace dwello
