// The "Charts" window: fugacity, concentration or total amount of the ticked
// compartments of a finished run, plotted against time in one XY chart with
// a legend. Shown modally by the main window after a complete run; OK closes
// it. It reads the state and the temporary result files and changes nothing
// outside itself.
#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

#include "engine/SimState.h"
#include "output/ChartSeries.h"
#include "views/TempFileNotice.h"
#include "engine/TempFileReader.h"

class QChart;
class QChartView;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace dwello {

class NorvCheckBox;

class frmChartsDwello : public QDialog {
    Q_OBJECT
public:
    // Builds the window and runs its Load: room 1's compartments (and the
    // water of a bathroom) ticked, Fugacity selected and drawn. The files are
    // read from `tempFolder`, the program's TempFiles when it is empty; a
    // file that fails the reader's rule is told once and plotted with no
    // point.
    explicit frmChartsDwello(SimState& state, QWidget* parent = nullptr,
                             const QString& tempFolder = {});

    // The legend from the ticked boxes; hides the chart when none is ticked.
    void WriteLegend();
    // Draws the fugacity or concentration file (the selected option).
    void DisplayData();
    // Draws the total amounts of the gram-based amount file.
    void DisplayAmount();

    // Event handlers, as a user's click runs them.
    void OptResult_Click(int index);
    void chkComp_Click(int index);
    void chkRoom_Click(int index);
    void cmd_OK_Click();
    void cmd_Help_Click();

    // The quantity whose option is selected.
    int SelectedQuantity() const;
    // The series drawn by the latest display.
    const std::vector<ChartSeries>& Series() const { return series_; }
    QChart* Chart() const { return chart_; }

    // ---- Controls ----
    QLabel* lblTitle = nullptr;
    QGroupBox* fmChemName = nullptr;
    QLabel* lblChemName = nullptr;
    QGroupBox* fmHouseName = nullptr;
    QLabel* lblHouseName = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 3> OptResult{};
    QGroupBox* Frame3 = nullptr;
    std::array<NorvCheckBox*, ChartBoxCount> chkComp{};
    std::array<QLabel*, ChartBoxCount> LabelCompartment{};
    std::array<NorvCheckBox*, ChartRoomBoxCount> chkRoom{};
    std::array<QLabel*, ChartRoomBoxCount> LabelRoomNum{};
    QChartView* chrtDwello = nullptr;
    QPushButton* cmd_OK = nullptr;
    QPushButton* cmd_Help = nullptr;

public slots:
    // Escape and the window manager's close do nothing: OK is the way out.
    void reject() override {}

private:
    void BuildControls();
    void Load();
    ChartTicks Ticks() const;
    void SetBox(int index, bool enabled, bool untick);
    void Draw(int quantity);

    SimState& state_;
    QString tempFolder_;
    RecordedRun run_;
    TempFileNotice notice_;
    QChart* chart_ = nullptr;
    std::vector<ChartSeries> series_;
};

}  // namespace dwello
