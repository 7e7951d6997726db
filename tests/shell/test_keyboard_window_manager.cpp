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
#include "shell/MessageBox.h"
#include "shell/StepDialogs.h"
#include "shell/UiHelpers.h"
#include "shell/Wiring.h"
#include "shell/frmMain.h"
#include "shell/WrapButton.h"
#include "tests/chemical/DbTestSupport.h"
#include "tests/shell/ShellTestKit.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace dwello;
using namespace dwello::testing;

namespace {

constexpr int Tries = 10;
// How long a window may take to come or to get the keys; ample even for a
// loaded machine and the sanitizers' build, where a dialog's load is slow.
constexpr int WaitMs = 30000;
// How long the keys may take to come back to a window once the one over it
// has closed: a few round trips to the window manager.
constexpr int ReturnMs = 5000;

// The next modal window other than `except`, for `action`.
void OnNextWindow(std::function<void(QWidget*)> action, QWidget* except = nullptr)
{
    OnNextModal(std::move(action), except, WaitMs);
}

// Waits until `window` is the active one and one of its controls has the
// keys.
void WaitUntilActive(QWidget* window)
{
    const bool active = QTest::qWaitFor(
        [window] {
            return QApplication::activeWindow() == window && QApplication::focusWidget()
                && QApplication::focusWidget()->window() == window;
        },
        WaitMs);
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
    OnNextWindow(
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
        ReturnMs);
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
        // A step that went wrong may leave a modal window open that nothing
        // closes: past the deadline each is closed, so that the test ends
        // with its failure instead of waiting for the test runner's time-out.
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            if (clock.elapsed() < DeadlineMs)
                return;
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "still open past the deadline: " << modal->windowTitle().toStdString();
                modal->QDialog::done(QDialog::Rejected);
            }
        });
        clock.start();
        watchdog.start(500);
    }
    void TearDown() override
    {
        for (StepDialog* step : {&StepDialogs().ChemProp, &StepDialogs().HouseProp})
            if (step->Unload)
                step->Unload();
        ResetStepDialogs();
        SetDefaultPointer();
    }

    static constexpr int DeadlineMs = 120000;
    TempDatabase db{true};
    frmMain main;
    QTimer watchdog;
    QElapsedTimer clock;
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
            OnNextWindow([&step, attempt](QWidget* dialog) {
                WaitUntilActive(dialog);
                step.edit(dialog, attempt);
                AnswerNextQuestion(Shell().UnsavedInfoTitle, dialog);
                EnterOnceActive(dialog);
            });
            WrapButton* button = main.*step.button;
            button->setFocus(Qt::TabFocusReason);
            button->click();
            ExpectFocusReturnsTo(&main, main.*step.next);
            if (HasFailure())
                return;  // one failed attempt tells it all
        }
    }
}

// Save of a changed chemical: the clarification dialog, then over it the
// confirmation; its OK writes and closes both at once, and the chemical
// dialog under them has the keys again, on its Save button.
TEST_F(KeyboardWithWindowManager, TwoDialogsClosingAtOnceReturnToTheChemicalDialog)
{
    main.SimIDAccepted();
    OnNextWindow([this](QWidget* modal) {
        auto* chem = qobject_cast<frmChemProp*>(modal);
        ASSERT_NE(chem, nullptr);
        WaitUntilActive(chem);
        for (int attempt = 1; attempt <= Tries; ++attempt) {
            SCOPED_TRACE(attempt);
            chem->txtMolVol->setText(QString::number(300 + attempt));
            chem->cmdSave->setFocus(Qt::TabFocusReason);
            OnNextWindow(
                [chem](QWidget* clarifyWindow) {
                    auto* clarify = qobject_cast<frmdbClarify*>(clarifyWindow);
                    ASSERT_NE(clarify, nullptr);
                    WaitUntilActive(clarify);
                    clarify->optSave[0]->setChecked(true);  // change the stored chemical
                    clarify->cmdOK->setFocus(Qt::TabFocusReason);
                    OnNextWindow(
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
            if (::testing::Test::HasFailure())
                break;
        }
        chem->cdmCPCanc->click();
    });
    main.cmdChemProp->click();
}

// The house dialog with the focus on a chosen option: while a message box is
// over it, the program chooses another option of the group; once the box has
// closed, the dialog has the keys again on the option now chosen, never on
// the one the group had before.
TEST_F(KeyboardWithWindowManager, AWindowActiveAgainGivesTheFocusToTheChosenOption)
{
    main.SimIDAccepted();
    main.ChemPropAccepted();
    OnNextWindow([](QWidget* modal) {
        auto* house = qobject_cast<frmHouseProp*>(modal);
        ASSERT_NE(house, nullptr);
        WaitUntilActive(house);
        house->SSTab1->setCurrentIndex(0);
        for (int attempt = 1; attempt <= Tries; ++attempt) {
            SCOPED_TRACE(attempt);
            QRadioButton* before = house->optBath[attempt % 2];
            QRadioButton* after = house->optBath[(attempt + 1) % 2];
            before->setChecked(true);
            before->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(before->hasFocus());
            OnNextWindow(
                [after](QWidget* box) {
                    WaitUntilActive(box);
                    after->setChecked(true);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                },
                house);
            ShowMessage(QStringLiteral("Go on?"), 64, QStringLiteral("A question"), house);
            ExpectFocusReturnsTo(house, after);
            if (::testing::Test::HasFailure())
                break;
        }
        house->cmdHP_Canc->click();
    });
    main.cmdHouseProp->click();
}

}  // namespace
