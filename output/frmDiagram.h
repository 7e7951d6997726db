// The flux diagram: one room of a finished run at one recorded time, drawn
// as a picture of its four compartments, the outdoor air, the air circulator
// and the bath or shower water, with the fugacities, concentrations, amounts,
// emissions, reaction losses and fluxes laid over it as labels. Shown modally
// by the main window after a complete run; OK closes it. It writes only the
// state's RoomIdx and CurrentTime.
#pragma once

#include <QDialog>

#include <array>
#include <functional>

#include "engine/SimState.h"
#include "output/DiagramValues.h"
#include "views/TempFileNotice.h"
#include "engine/TempFileReader.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSvgRenderer;

namespace dwello {

class frmDiagram : public QDialog {
    Q_OBJECT
public:
    // Builds the window and runs its Load: room 1 at the last recorded time.
    // The files are read from `tempFolder` and the picture from
    // `imagesFolder`; empty means the program's TempFiles and Images.
    explicit frmDiagram(SimState& state, QWidget* parent = nullptr,
                        const QString& tempFolder = {}, const QString& imagesFolder = {});

    // Fills the time list with the recorded times of the fugacity file.
    void SetComboTime();
    // Shows the values of room RoomIdx at CurrentTime; a time without a row
    // in Diagram.csv leaves every value label as it was.
    // A file that fails the reader's rule is told once while the window is
    // open and shows nothing: no time in the list (and so no value), or no
    // value in a label.
    void SetForm();

    void cboRoom_Click();
    void cboTime_Click();
    void cmdDiag_OK_Click();
    void cmdDiag_Help_Click();

    // True when the background picture could be loaded.
    bool HasPicture() const;

    // The label of an array by index (lblFugacity(3) is Label(Fugacity, 3)).
    QLabel* Label(DiagramLabelArray array, int index) const;

    // ---- Controls ----
    QLabel* lblModelName = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* lblChemName = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* lblHouseName = nullptr;
    QLabel* lblRoom = nullptr;
    QComboBox* cboRoom = nullptr;
    QLabel* lblTime = nullptr;
    QComboBox* cboTime = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdDiag_OK = nullptr;
    QPushButton* cmdDiag_Help = nullptr;
    QWidget* Shape1 = nullptr;
    std::array<QLabel*, 7> lblFugacity{};
    std::array<QLabel*, 7> lblConc{};
    std::array<QLabel*, 4> lblAmount{};
    std::array<QLabel*, 5> lblFluxEmis{};
    std::array<QLabel*, 4> lblFluxReact{};
    std::array<QLabel*, 4> lblFlux0{};
    std::array<QLabel*, 6> lblFlux1{};

signals:
    // OK was clicked; the main window moves the focus to its Charts button.
    void okClicked();

public slots:
    // There is no Cancel: Escape and the window manager's close do nothing.
    void reject() override {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildControls();
    void Load();

    SimState& state_;
    QString tempFolder_;
    QString imagesFolder_;
    RecordedRun run_;
    TempFileNotice notice_;
    QSvgRenderer* picture_ = nullptr;
};

}  // namespace dwello
