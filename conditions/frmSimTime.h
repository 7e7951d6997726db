// The simulation-time dialog "Simulation Time": the total simulated time and
// the fixed time step, in hours, beside the suggested maximum time step of
// the parameter derivation. OK checks both, refuses a step not below the
// total and more than 230000 steps, and stores TimeStep, TotalTime and
// StepCount.
//
// For the main window (see ConditionDialog for the lifetime):
//   * accepted(): the entries are in the state; show imgSimTime, enable
//     cmdCompute and give it the focus;
//   * Cancel unloads the dialog and leaves the state and the main window
//     as they were; the Escape key does nothing.
// The load asks MainForm() whether imgSimTime is shown (step done before).
#pragma once

#include "conditions/ConditionDialog.h"
#include "engine/TimeLoop.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dwello {

class frmSimTime : public ConditionDialog {
    Q_OBJECT
public:
    explicit frmSimTime(QWidget* parent = nullptr);
    ~frmSimTime() override;

    // The loaded simulation-time dialog, nullptr when there is none.
    static frmSimTime* Instance();

    // Field checks; the outcome is Shell().FieldError (the caller clears it).
    void CheckFields();
    // Copies the accepted entries into State().
    void AssignValues();

    // ---- Event handlers ----
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

    // No button answers the Escape key.
    void reject() override {}

    // ---- Controls, by their program names ----
    QGroupBox* Frame2 = nullptr;
    QLabel* lblSimTime = nullptr;
    QLineEdit* txtTotalTime = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblMaxTimeStep = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtTimeStep = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* lblTotalSteps = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

protected:
    void Form_Load() override;
    // Every showing puts the caret in the total simulation time.
    QWidget* OpeningFocus() const override;
};

// The largest number of time steps a run may have: the engine's own limit.
inline constexpr float MaxStepCount = static_cast<float>(MaxRunSteps);

// The number of steps the check shows for a total time and a time step: the
// quotient in single precision, or, where that overflows, in double
// precision, so the count shown is always finite. Up to seven significant
// digits, exponent with a capital E.
QString StepCountText(double totalTime, double timeStep);

}  // namespace dwello
