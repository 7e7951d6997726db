// Helpers of the workflow, help and dialog tests: a fresh program state, a
// scratch folder, acting on the modal window that a call opens, and whether
// a control shows its focus frame.
#pragma once

#include "engine/SimState.h"
#include "shell/AppState.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace dwello::testing {

// True when `control` is drawn as the one with the focus: the style draws a
// focus frame only for the focused control of a window marked as one whose
// focus the keyboard moves.
inline bool DrawnWithFocusFrame(QWidget* control)
{
    QStyleOption drawn;
    drawn.initFrom(control);
    return (drawn.state & QStyle::State_HasFocus) && (drawn.state & QStyle::State_KeyboardFocusChange);
}

// The program's state as start-up leaves it.
inline void FreshProgramState()
{
    State() = SimState{};
    Shell() = ShellState{};
    ProgInitialize(State(), QCoreApplication::applicationDirPath());
    InitErrMsgs();
}

// Runs `action` on the next modal window that is not `except`, once it is on
// screen; polls the event loop of whatever modal window runs then. Gives up
// after `giveUpMs` (the test then fails on what the action would have set).
inline void OnNextModal(std::function<void(QWidget*)> action, QWidget* except = nullptr,
                        int giveUpMs = 2000)
{
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QPointer<QWidget> skip(except);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, skip, action, giveUpMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != skip && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        } else if (clock->elapsed() > giveUpMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

}  // namespace dwello::testing
