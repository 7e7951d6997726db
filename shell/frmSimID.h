// "Simulation ID": the first step. The user types a name or identifier for
// the simulation and, optionally, a description; OK (the only way out) stores
// both in the state, unchecked, and calls onAccepted, where the main window
// makes the step done. The dialog is kept between showings, so its boxes
// still hold what the user left in them.
#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dwello {

struct SimState;

class frmSimID : public QDialog {
    Q_OBJECT
public:
    // Building the dialog is its load: the boxes show SimName and SimComments.
    explicit frmSimID(SimState& state, QWidget* parent = nullptr);

    // Called after OK, once the texts are in the state.
    std::function<void()> onAccepted;

    QLabel* lblTitle = nullptr;
    QLabel* lblSimName = nullptr;
    QLineEdit* txtSimName = nullptr;
    QLabel* lblAddDC = nullptr;
    QLineEdit* txtAddDC = nullptr;
    QPushButton* cmdUseOK = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdUseOK_Click();
    void cmdHelp_Click();
    // There is no Cancel: Escape and the window's close do nothing.
    void reject() override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Every opening puts the caret in the name box.
    void showEvent(QShowEvent* event) override;

private:
    SimState& s_;
};

}  // namespace dwello
