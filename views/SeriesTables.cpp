#include "views/SeriesTables.h"

#include "engine/RowSampler.h"
#include "engine/TempFileReader.h"
#include "engine/TempFiles.h"
#include "views/FlexGrid.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace dwello {

namespace {

using Align = FlexGrid::Align;

// Where a value column takes its field from.
enum class Source {
    Room,            // the chosen room's block, at `offset` within it
    House,           // the house-wide fields after the room blocks
    HouseRoom0Only,  // house-wide, but shown only for room index 0 ("-" else)
};

struct Column {
    QString heading;
    int widthTwips;
    Source source;
    int offset;
};

struct Layout {
    int headingRows;         // 1, or 2 with a room label row above
    bool fixedHeadings;      // heading rows stay in view while scrolling
    bool fixedTimeColumn;
    Align valueAlign;
    int blockSize;           // fields per room in a data line
    std::vector<Column> columns;  // value columns 1 .. n
};

constexpr int TimeColumnTwips = 700;

std::vector<Column> RoomColumns(std::initializer_list<const char*> headings, int widthTwips)
{
    std::vector<Column> columns;
    int offset = 0;
    for (const char* h : headings)
        columns.push_back({QString::fromLatin1(h), widthTwips, Source::Room, offset++});
    return columns;
}

Layout FugacityLayout()
{
    Layout layout{2, true, true, Align::Centre, 4,
                  RoomColumns({"Air", "Soft Surfaces", "Hard Surfaces", "Wallboard"}, 1100)};
    layout.columns.push_back({QStringLiteral("Air Circulator"), 1100, Source::House, 0});
    layout.columns.push_back({QStringLiteral("Water"), 900, Source::HouseRoom0Only, 1});
    return layout;
}

Layout AmountLayout(AmountPart part)
{
    Layout layout{1, true, true, Align::Right, 12,
                  RoomColumns({"Air", "Soft Surfaces", "Hard Surfaces", "Wallboard"}, 1100)};
    for (std::size_t c = 0; c < layout.columns.size(); ++c)
        layout.columns[c].offset = 3 * static_cast<int>(c) + static_cast<int>(part);
    return layout;
}

Layout LayoutFor(const SeriesRequest& request)
{
    switch (request.table) {
    case SeriesTable::Fugacity:
    case SeriesTable::Concentration:
        return FugacityLayout();
    case SeriesTable::Amount:
        return AmountLayout(request.part);
    case SeriesTable::MassByArea:
        return {1, false, false, Align::Centre, 3,
                RoomColumns({"Soft Surfaces", "Hard Surfaces", "Wallboard"}, 1100)};
    case SeriesTable::FluxAdvect:
        return {1, true, false, Align::Centre, 4,
                RoomColumns({"Dwello-->Circulator", "Circulator-->Dwello", "Dwello-->Outdoor",
                             "Outdoor-->Dwello"},
                            1500)};
    case SeriesTable::FluxReact:
    case SeriesTable::EmisFlux:
        return {1, true, false, Align::Centre, 4,
                RoomColumns({"Air", "Soft Surfaces", "Hard Surfaces", "Wallboard"}, 1500)};
    case SeriesTable::FluxIntermedia:
        return {1, true, false, Align::Centre, 6,
                RoomColumns({"Air-->SS", "SS-->Air", "Air-->HS", "HS-->Air", "Air-->WB", "WB-->Air"},
                            1000)};
    }
    return FugacityLayout();
}

// The fields hold as many values as the run's house has rooms (the reader
// saw to it).
QString CellText(const Layout& layout, const Column& column, const std::vector<std::string>& fields,
                 const SeriesRequest& request, int rooms)
{
    std::size_t index = 0;
    switch (column.source) {
    case Source::Room:
        if (request.room < 0 || request.room >= rooms)
            return QString();
        index = 1 + static_cast<std::size_t>(layout.blockSize * request.room + column.offset);
        break;
    case Source::HouseRoom0Only:
        if (request.room != 0)
            return QStringLiteral("-");
        [[fallthrough]];
    case Source::House:
        index = 1 + static_cast<std::size_t>(layout.blockSize * rooms + column.offset);
        break;
    }
    return QString::fromStdString(fields.at(index));
}

}  // namespace

TempFileId SeriesFile(SeriesTable table, QuantityUnit unit)
{
    const bool g = unit == QuantityUnit::Gram;
    TempFileId id = TempFileId::FugacityOnly100;
    switch (table) {
    case SeriesTable::Fugacity:
        id = TempFileId::FugacityOnly100;
        break;
    case SeriesTable::Concentration:
        id = g ? TempFileId::ConcentrationG : TempFileId::ConcentrationM;
        break;
    case SeriesTable::Amount:
        id = g ? TempFileId::AmountG : TempFileId::AmountM;
        break;
    case SeriesTable::MassByArea:
        id = g ? TempFileId::AmountPerAreaG : TempFileId::AmountPerAreaM;
        break;
    case SeriesTable::EmisFlux:
        id = g ? TempFileId::EmisFluxG : TempFileId::EmisFluxM;
        break;
    case SeriesTable::FluxAdvect:
        id = g ? TempFileId::FluxAdvG : TempFileId::FluxAdvM;
        break;
    case SeriesTable::FluxReact:
        id = g ? TempFileId::FluxReactG : TempFileId::FluxReactM;
        break;
    case SeriesTable::FluxIntermedia:
        id = g ? TempFileId::FluxInterG : TempFileId::FluxInterM;
        break;
    }
    return id;
}

std::string SeriesFileName(SeriesTable table, QuantityUnit unit)
{
    return TempFileName(SeriesFile(table, unit));
}

std::string LoadSeriesTable(FlexGrid& grid, const SeriesRequest& request, const RecordedRun& run,
                            const std::filesystem::path& tempDir)
{
    const Layout layout = LayoutFor(request);
    const int columns = 1 + static_cast<int>(layout.columns.size());

    // An even sample of every line the run recorded, from time zero to its
    // last record. A run that recorded fewer lines than the rows asked gets
    // a row for each line and no empty rows below them. The whole file is
    // read, so that a fault anywhere in it keeps every value of it out of the
    // table.
    const TempFileId file = SeriesFile(request.table, request.unit);
    const std::vector<int> sample = SampleResultLines(run.Rows(file), request.rowsAsked);
    std::vector<std::vector<std::string>> lines;  // the sample's, in order
    const std::string fault = ReadRunRows(run, tempDir, file, [&](std::int64_t row, std::vector<std::string>& fields) {
        if (lines.size() < sample.size() && sample[lines.size()] == row)
            lines.push_back(std::move(fields));
    });
    const int dataRows = fault.empty() ? static_cast<int>(lines.size()) : 0;

    // Shape, widths and alignment.
    grid.Shape(dataRows + layout.headingRows, columns);
    grid.SetColWidthTwips(0, TimeColumnTwips);
    for (int c = 1; c < columns; ++c) {
        grid.SetColWidthTwips(c, layout.columns[static_cast<std::size_t>(c - 1)].widthTwips);
        grid.SetColAlignment(c, layout.valueAlign);
    }
    grid.SetFixed(layout.fixedHeadings ? layout.headingRows : 0, layout.fixedTimeColumn ? 1 : 0);
    grid.SetHeadings(layout.headingRows, 0);

    // Headings: the last heading row names the columns; a room label row above
    // it names the chosen room and the house-wide columns.
    const int headingRow = layout.headingRows - 1;
    grid.SetText(headingRow, 0, QStringLiteral("Time (h)"));
    for (int c = 1; c < columns; ++c)
        grid.SetText(headingRow, c, layout.columns[static_cast<std::size_t>(c - 1)].heading);
    if (layout.headingRows == 2) {
        grid.SetText(0, 1, QStringLiteral("Room %1").arg(request.room + 1));
        for (int c = 1; c < columns; ++c)
            if (layout.columns[static_cast<std::size_t>(c - 1)].source == Source::House) {
                grid.SetText(0, c, QStringLiteral("Whole House"));
                break;
            }
    }

    for (int i = 0; i < dataRows; ++i) {
        const auto& fields = lines[static_cast<std::size_t>(i)];
        const int row = layout.headingRows + i;
        grid.SetNumberText(row, 0, QString::fromStdString(fields.at(0)));
        for (int c = 1; c < columns; ++c)
            grid.SetNumberText(row, c,
                               CellText(layout, layout.columns[static_cast<std::size_t>(c - 1)],
                                        fields, request, run.Rooms()));
    }

    if (grid.rowCount() < SeriesVisibleRows)
        grid.FitAllRows();
    else
        grid.FitVisibleRows(SeriesVisibleRows);
    return fault;
}

}  // namespace dwello
