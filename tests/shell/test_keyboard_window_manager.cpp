// The keyboard under a real window manager (openbox on a screen of its own,
// started by tests/with_window_manager.sh): whenever a modal window closes
// right after another one (a question, or the confirmation over the
// clarification dialog), the window it returns to is the active one, with
// the focus on the control its handlers chose, drawn with its focus frame.
// Which window the window manager focuses then varies from one try to the
// next, so each case is tried several times.
#include "chemical/frmChemProp.h"
#include "chemical/frmConfirmChem.h"
#include "chemical/frmdbClarify.h"
#include "house/frmHouseProp.h"
#include "shell/AppState.h"
#include "shell/StepDialogs.h"
#include "shell/UiHelpers.h"
#include "shell/Wiring.h"
#include "shell/frmMain.h"
#include "shell/WrapButton.h"
#include "tests/chemical/DbTestSupport.h"
#include "tests/shell/ShellTestKit.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace dwello;
using namespace dwello::testing;

namespace {

constexpr int Tries = 10;

// Waits until `window` is the active one and one of its controls has the
// keys.
void WaitUntilActive(QWidget* window)
{
    const bool active = QTest::qWaitFor(
        [window] {
            return QApplication::activeWindow() == window && QApplication::focusWidget()
                && QApplication::focusWidget()->window() == window;
        },
        5000);
    ASSERT_TRUE(active) << window->windowTitle().toStdString();
}

// Waits, as a user does, until `window` is the active one, then presses
// Enter on its focused control.
void EnterOnceActive(QWidget* window)
{
    WaitUntilActive(window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Answers the next message box with Enter (its default button) once it is
// the active window; checks its title.
void AnswerNextQuestion(const QString& title, QWidget* under)
{
    OnNextModal(
        [title](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), title);
            EnterOnceActive(box);
        },
        under);
}

// Waits for the keys to reach `expected` in `window`, once a modal window
// over it has closed; `expected` is then drawn with its focus frame.
void ExpectFocusReturnsTo(QWidget* window, QWidget* expected)
{
    const bool back = QTest::qWaitFor(
        [&] { return QApplication::activeWindow() == window && QApplication::focusWidget() == expected; },
        3000);
    EXPECT_TRUE(back) << "active: "
                      << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString()
                                                       : std::string("none"))
                      << ", focus on: "
                      << (QApplication::focusWidget()
                              ? QApplication::focusWidget()->metaObject()->className()
                              : "nothing");
    EXPECT_TRUE(DrawnWithFocusFrame(expected));
}

class KeyboardWithWindowManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreshProgramState();
        State().DatabasePath = db.path().toStdString();
        WireModules();
        main.Form_Load();
        main.show();
        main.activateWindow();
        WaitUntilActive(&main);
    }
    void TearDown() override
    {
        for (StepDialog* step : {&StepDialogs().ChemProp, &StepDialogs().HouseProp})
            if (step->Unload)
                step->Unload();
        ResetStepDialogs();
        SetDefaultPointer();
    }

    TempDatabase db{true};
    frmMain main;
};

// OK of a step's dialog asks first whether to go on with entries that are
// not stored; Enter answers it, the dialog closes at once, and the main
// window has the keys on its next step.
TEST_F(KeyboardWithWindowManager, OkAfterAQuestionReturnsToTheMainWindow)
{
    struct Step {
        const char* dialog;
        WrapButton* frmMain::*button;   // opens the dialog
        WrapButton* frmMain::*next;     // has the focus once it is accepted
        // Makes the entries differ from the stored record at each attempt
        // and gives the focus to OK.
        std::function<void(QWidget* dialog, int attempt)> edit;
    };
    const Step steps[] = {
        {"frmChemProp", &frmMain::cmdChemProp, &frmMain::cmdHouseProp,
         [](QWidget* dialog, int attempt) {
             auto* chem = qobject_cast<frmChemProp*>(dialog);
             ASSERT_NE(chem, nullptr);
             chem->txtMolVol->setText(QString::number(200 + attempt));
             chem->cmdCPOK->setFocus(Qt::TabFocusReason);
         }},
        {"frmHouseProp", &frmMain::cmdHouseProp, &frmMain::cmdSimCond,
         [](QWidget* dialog, int) {
             auto* house = qobject_cast<frmHouseProp*>(dialog);
             ASSERT_NE(house, nullptr);
             house->cboNumRooms->setEditText(QStringLiteral("1"));
             house->cmdHP_OK->setFocus(Qt::TabFocusReason);
         }},
    };
    main.SimIDAccepted();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.dialog);
        for (int attempt = 1; attempt <= Tries; ++attempt) {
            SCOPED_TRACE(attempt);
            OnNextModal([&step, attempt](QWidget* dialog) {
                WaitUntilActive(dialog);
                step.edit(dialog, attempt);
                AnswerNextQuestion(Shell().UnsavedInfoTitle, dialog);
                EnterOnceActive(dialog);
            });
            WrapButton* button = main.*step.button;
            button->setFocus(Qt::TabFocusReason);
            button->click();
            ExpectFocusReturnsTo(&main, main.*step.next);
        }
    }
}

// Save of a changed chemical: the clarification dialog, then over it the
// confirmation; its OK writes and closes both at once, and the chemical
// dialog under them has the keys again, on its Save button.
TEST_F(KeyboardWithWindowManager, TwoDialogsClosingAtOnceReturnToTheChemicalDialog)
{
    main.SimIDAccepted();
    OnNextModal([this](QWidget* modal) {
        auto* chem = qobject_cast<frmChemProp*>(modal);
        ASSERT_NE(chem, nullptr);
        WaitUntilActive(chem);
        for (int attempt = 1; attempt <= Tries; ++attempt) {
            SCOPED_TRACE(attempt);
            chem->txtMolVol->setText(QString::number(300 + attempt));
            chem->cmdSave->setFocus(Qt::TabFocusReason);
            OnNextModal(
                [chem](QWidget* clarifyWindow) {
                    auto* clarify = qobject_cast<frmdbClarify*>(clarifyWindow);
                    ASSERT_NE(clarify, nullptr);
                    WaitUntilActive(clarify);
                    clarify->optSave[0]->setChecked(true);  // change the stored chemical
                    clarify->cmdOK->setFocus(Qt::TabFocusReason);
                    OnNextModal(
                        [](QWidget* confirm) {
                            ASSERT_NE(qobject_cast<frmConfirmChem*>(confirm), nullptr);
                            WaitUntilActive(confirm);
                            auto* ok = static_cast<frmConfirmChem*>(confirm)->cmdDB_OK;
                            ok->setFocus(Qt::TabFocusReason);
                            QTest::keyClick(ok, Qt::Key_Return);
                        },
                        clarify);
                    QTest::keyClick(clarify->cmdOK, Qt::Key_Return);
                },
                chem);
            QTest::keyClick(chem->cmdSave, Qt::Key_Return);
            EXPECT_EQ(db.Sql(QStringLiteral("SELECT COUNT(*) FROM \"Chemical Properties\" WHERE MolarVol = %1")
                                 .arg(300 + attempt)),
                      QStringLiteral("1"));
            ExpectFocusReturnsTo(chem, chem->cmdSave);
        }
        chem->cdmCPCanc->click();
    });
    main.cmdChemProp->click();
}

}  // namespace
