// The first window: gives the shared state its start values, shows the
// program's title for 3000 ms, then shows the main window and closes itself.
#pragma once

#include "engine/SimState.h"

#include <QWidget>

class QFrame;
class QLabel;
class QTimer;

namespace dwello {

// Every start value of the state that is not simply zero or empty.
// `programFolder` is the folder of the program's own file.
void ProgInitialize(SimState& s, const QString& programFolder);

class frmSplash : public QWidget {
    Q_OBJECT
public:
    // Constructing the window is its load: hourglass, ProgInitialize,
    // captions, icon, centring; the timer starts at once.
    explicit frmSplash(QWidget* parent = nullptr);

    // ProgInitialize on the program's state and folder.
    void ProgInitialize();

    QFrame* Frame1 = nullptr;
    QLabel* lblModelName = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lblExpandName = nullptr;
    QLabel* lblModelDesc = nullptr;
    QLabel* lblNotice = nullptr;
    QLabel* Label4 = nullptr;
    QTimer* SplashTimer = nullptr;

public slots:
    // Shows the main window, closes the splash, default pointer.
    void SplashTimer_Timer();
};

}  // namespace dwello
