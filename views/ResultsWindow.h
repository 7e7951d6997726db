// What "Results - Fate" and "Results - Transport" share: the chemical's and
// the house's names, the room box (only the rooms of the house; it takes no
// typed text, so the room index never leaves 0 .. RoomCount - 1), the tab
// control and the "Display 5 10 20 50 100 results" row under it.
#pragma once

#include "views/SeriesTables.h"
#include "views/TempFileNotice.h"
#include "engine/TempFileReader.h"
#include "views/ViewWindow.h"

#include <array>
#include <filesystem>

class QComboBox;

namespace dwello {

class ResultsWindow : public ViewWindow {
    Q_OBJECT
public:
    QGroupBox* fmChemName = nullptr;
    QLabel* lblChemName = nullptr;
    QGroupBox* Frame4 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* comboRoom = nullptr;
    QGroupBox* fmHouseName = nullptr;
    QLabel* lblHouseName = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QGroupBox* frameNumResults = nullptr;
    std::array<QRadioButton*, 5> optNumber{};

    // The row counts optNumber offers, buttons 0 to 4.
    static constexpr std::array<int, 5> RowChoices{5, 10, 20, 50, 100};

protected:
    ResultsWindow(SimState& state, const QString& title, const QString& helpTopic,
                  QWidget* parent, std::filesystem::path tempFolder);

    // Fills comboRoom with "1" .. RoomCount and shows "1"; ResultRoomIdx = 0.
    void FillRoomBox();
    // The rows of the selected optNumber button, or 0 when none is selected.
    int SelectedRowCount() const;
    // ResultRowCount and ResultRowStep from optNumber (unchanged when no
    // button is selected). The tables take ResultRowCount as the rows asked;
    // ResultRowStep is kept for the shared state only (ResultRowStepFor).
    void SetRowSettings();
    // A request for one time-series table with the shared values.
    SeriesRequest Request(SeriesTable table, QuantityUnit unit,
                          AmountPart part = AmountPart::Total) const;
    // Rebuilds a time-series grid; a file that fails the reader's rule is
    // told (once while the window is open) and shows no value.
    void LoadSeries(FlexGrid& grid, const SeriesRequest& request);

    // The place of a time-series grid on its page, with room for the grid
    // at its largest, so the window keeps its size whatever rows are chosen.
    QWidget* SeriesPlace(FlexGrid* grid);

private:
    std::filesystem::path tempFolder_;
    RecordedRun run_;
    TempFileNotice notice_;
};

}  // namespace dwello
