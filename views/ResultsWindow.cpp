/*
 * Builds the top row and button row that the two result windows share, and keeps their choices in
 * the shared state. The constructor lays out the chemical name, the room box, the house name, the
 * tab control and a hidden row of five row-count buttons. FillRoomBox and SetRowSettings write
 * ResultRoomIdx, ResultRowCount and ResultRowStep. Request packs those values with a table choice.
 * LoadSeries hands the request to LoadSeriesTable with the recorded run and temp folder, then
 * passes any fault to the notice, which shows each distinct fault once.
 */
#include "views/ResultsWindow.h"

#include "engine/RowSampler.h"
#include "engine/SimState.h"
#include "shell/ProgramFolders.h"
#include "shell/UiHelpers.h"
#include "views/FlexGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace dwello {

namespace {

constexpr int WidthTwips = 9000;
constexpr int HeightTwips = 6585;

}  // namespace

// An empty tempFolder falls back to the program's TempFiles folder. run_ and notice_ are built
// from the same state and title the window gets.
ResultsWindow::ResultsWindow(SimState& state, const QString& title, const QString& helpTopic,
                             QWidget* parent, std::filesystem::path tempFolder)
    : ViewWindow(state, title, helpTopic, WidthTwips, HeightTwips, parent)
    , tempFolder_(tempFolder.empty() ? std::filesystem::path(TempFilesFolder().toStdString())
                                     : std::move(tempFolder))
    , run_(state)
    , notice_(this, title)
{
    lblChemName = NameFrame(fmChemName, QString::fromStdString(s.SimChemName), 3420);

    Frame4 = new QGroupBox(this);
    Frame4->setFixedSize(TwipsToPixels(1680), TwipsToPixels(600));
    AddToTopRow(Frame4);
    Label2 = new QLabel(QStringLiteral("Room"), Frame4);
    comboRoom = new QComboBox(Frame4);
    comboRoom->setEditable(false);
    auto* roomRow = new QHBoxLayout(Frame4);
    roomRow->setContentsMargins(8, 2, 8, 2);
    roomRow->addWidget(Label2);
    roomRow->addWidget(comboRoom, 1);
    lblHouseName = NameFrame(fmHouseName, QString::fromStdString(s.SimHouseName), 3420);

    SSTab1 = MakeTabs();

    frameNumResults = new QGroupBox(this);
    frameNumResults->setFixedHeight(TwipsToPixels(480));
    AddToButtonRow(frameNumResults);
    // Hidden, it keeps its place, so the buttons do not move between tabs.
    QSizePolicy keepPlace = frameNumResults->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    frameNumResults->setSizePolicy(keepPlace);
    auto* numbers = new QHBoxLayout(frameNumResults);
    numbers->setContentsMargins(8, 0, 8, 0);
    numbers->setSpacing(6);
    numbers->addWidget(new QLabel(QStringLiteral("Display"), frameNumResults));
    for (std::size_t i = 0; i < optNumber.size(); ++i) {
        optNumber[i] = new QRadioButton(QString::number(RowChoices[i]), frameNumResults);
        numbers->addWidget(optNumber[i]);
    }
    numbers->addWidget(new QLabel(QStringLiteral("results"), frameNumResults));
    frameNumResults->hide();
}

void ResultsWindow::FillRoomBox()
{
    // Without the blocker, clearing and refilling the box would fire its change signals several
    // times before ResultRoomIdx is reset below.
    const QSignalBlocker block(comboRoom);
    comboRoom->clear();
    // The clamp always lists at least one room and never more than MaxRooms; a RoomCount of 0
    // still gives the single item "1".
    for (int r = 1; r <= std::clamp<int>(s.RoomCount, 1, MaxRooms); ++r)
        comboRoom->addItem(QString::number(r));
    comboRoom->setCurrentIndex(0);
    // Set by hand because the blocked box reported no change; it keeps the state in step with the
    // shown "1".
    s.ResultRoomIdx = 0;
}

int ResultsWindow::SelectedRowCount() const
{
    for (std::size_t i = 0; i < optNumber.size(); ++i)
        if (optNumber[i]->isChecked())
            return RowChoices[i];
    // No button checked, which is the state right after construction.
    return 0;
}

void ResultsWindow::SetRowSettings()
{
    // A result of 0 leaves the previous ResultRowCount in place, but the step is still recomputed
    // from it; with PrintCount 100 and 20 rows the step is 5.
    if (const int rows = SelectedRowCount(); rows > 0)
        s.ResultRowCount = static_cast<std::int16_t>(rows);
    s.ResultRowStep = static_cast<std::int16_t>(ResultRowStepFor(s.PrintCount, s.ResultRowCount));
}

QWidget* ResultsWindow::SeriesPlace(FlexGrid* grid)
{
    // Sized for SeriesVisibleRows, so switching between 5 and 100 rows does not resize the page.
    return new GridRoom(grid, SeriesVisibleRows);
}

SeriesRequest ResultsWindow::Request(SeriesTable table, QuantityUnit unit, AmountPart part) const
{
    SeriesRequest request;
    request.table = table;
    request.unit = unit;
    request.part = part;
    request.room = s.ResultRoomIdx;
    request.rowsAsked = s.ResultRowCount;
    return request;
}

void ResultsWindow::LoadSeries(FlexGrid& grid, const SeriesRequest& request)
{
    // The empty text means the file passed, and Tell ignores it.
    notice_.Tell(LoadSeriesTable(grid, request, run_, tempFolder_));
}

}  // namespace dwello
