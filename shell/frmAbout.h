// The about box: the program's icon, name, description, notice line and
// version, and the "New Features" help text. Built anew at every opening
// (building it is its load); "C&lose" is the way out.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

namespace dwello {

struct SimState;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(SimState& state, QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QLabel* imgDwello = nullptr;
    QLabel* lblModel = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* Command1 = nullptr;

public slots:
    void cmdNew_Click();
    void Command1_Click();
    // Escape and the window's close do nothing: "C&lose" is the way out.
    void reject() override {}

private:
    SimState& s_;
};

}  // namespace dwello
