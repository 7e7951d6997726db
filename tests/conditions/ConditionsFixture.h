// A fresh simulation state and message table for each test of the condition
// dialogs, with helpers to show a dialog offscreen as the active window.
#pragma once

#include "shell/AppState.h"
#include "shell/MessageBox.h"
#include "shell/NumericCheck.h"
#include "shell/UiHelpers.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace dwello::testing {

class ConditionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        State() = SimState{};
        Shell() = ShellState{};
        InitErrMsgs();
        State().TakeOriginals = false;
        SetHouse(1, false);
    }

    void TearDown() override { SetDefaultPointer(); }

    static void SetHouse(int rooms, bool bathroom)
    {
        State().RoomCount = static_cast<std::int16_t>(rooms);
        State().HasBathroom = bathroom;
    }

    // Shows the dialog without waiting for it and makes it the active window,
    // so that focus moves can be seen.
    static void ShowActive(QWidget& window)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    static void Type(QLineEdit* box, const char* text) { box->setText(QString::fromUtf8(text)); }
};

}  // namespace dwello::testing
