// The simulation identifier dialog through the main window, and the about
// box.
#include "shell/StepDialogs.h"
#include "shell/UiHelpers.h"
#include "shell/WrapButton.h"
#include "shell/frmAbout.h"
#include "shell/frmHelp.h"
#include "shell/frmMain.h"
#include "shell/frmSimID.h"
#include "tests/shell/ShellTestKit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace dwello;
using namespace dwello::testing;

namespace {

class SimID : public ::testing::Test {
protected:
    // Each test starts from fresh program state and a reset registry, then loads the main window
    // so that only its first step is enabled.
    void SetUp() override
    {
        FreshProgramState();
        ResetStepDialogs();
        form.Form_Load();
    }
    void TearDown() override { ResetStepDialogs(); }

    // Presses Simulation ID and works the dialog with `work`.
    void Open(std::function<void(frmSimID&)> work)
    {
        // The handler has to be set before the click, because the click opens frmSimID modally and
        // the handler runs while it is open. A failed cast returns from the handler before `work`
        // runs.
        OnNextModal([work](QWidget* modal) {
            auto* dialog = qobject_cast<frmSimID*>(modal);
            ASSERT_NE(dialog, nullptr);
            work(*dialog);
        });
        // The tests check the state right after Open, relying on the click returning once the
        // dialog has closed.
        form.cmdSimID->click();
    }

    frmMain form;
};

TEST_F(SimID, OkWithEmptyBoxesIsAcceptedAndEnablesTheChemicalStep)
{
    QString caption;
    Open([&](frmSimID& d) {
        caption = d.lblSimName->text();
        EXPECT_TRUE(d.txtSimName->text().isEmpty());
        d.cmdUseOK->click();
    });
    // The caption is two lines, split by an embedded newline.
    EXPECT_EQ(caption, QStringLiteral("Enter Your Name and/or a Unique\nSimulation Identifier"));
    EXPECT_TRUE(form.cmdChemProp->isEnabled());
    // Comparing the cacheKey values shows that the Simulation ID mark now shows the same pixmap as
    // the check image.
    EXPECT_EQ(form.imgSimID->pixmap().cacheKey(), form.imgCheck->pixmap().cacheKey());
    EXPECT_EQ(form.focusWidget(), form.cmdChemProp);
    EXPECT_EQ(State().SimName, "");
    EXPECT_EQ(State().SimComments, "");
}

TEST_F(SimID, ReopeningShowsTheTextsAsLeftAndOkStoresNewOnes)
{
    Open([](frmSimID& d) {
        d.txtSimName->setText(QStringLiteral("Kitchen test"));
        d.txtAddDC->setText(QStringLiteral("first try"));
        d.cmdUseOK->click();
    });
    EXPECT_EQ(State().SimName, "Kitchen test");
    QString name, comments;
    Open([&](frmSimID& d) {
        name = d.txtSimName->text();
        comments = d.txtAddDC->text();
        d.txtAddDC->setText(QStringLiteral("second try"));
        d.cmdUseOK->click();
    });
    EXPECT_EQ(name, QStringLiteral("Kitchen test"));
    EXPECT_EQ(comments, QStringLiteral("first try"));
    EXPECT_EQ(State().SimComments, "second try");
    EXPECT_EQ(form.imgSimID->pixmap().cacheKey(), form.imgCheck->pixmap().cacheKey());
}

TEST_F(SimID, EnterInEitherBoxPressesOk)
{
    // Each pass opens the dialog anew. The name typed in the first pass survives the second
    // because reopening shows the texts as left, so both fields end up as "typed".
    for (QLineEdit* frmSimID::*box : {&frmSimID::txtSimName, &frmSimID::txtAddDC}) {
        bool closed = false;
        Open([&](frmSimID& d) {
            (d.*box)->setFocus();
            (d.*box)->setText(QStringLiteral("typed"));
            QTest::keyClick(d.*box, Qt::Key_Return);
            // Visibility is read inside the handler right after the key press; if Return had not
            // closed the dialog it would still be showing.
            closed = !d.isVisible();
        });
        EXPECT_TRUE(closed);
    }
    EXPECT_EQ(State().SimName, "typed");
    EXPECT_EQ(State().SimComments, "typed");
}

TEST_F(SimID, ArrowKeysMoveBetweenTheBoxesAndOk)
{
    QWidget *afterDown = nullptr, *afterSecondDown = nullptr, *afterUp = nullptr;
    Open([&](frmSimID& d) {
        // The window is activated first so that key clicks and focusWidget() refer to this dialog.
        d.activateWindow();
        d.txtSimName->setFocus();
        QTest::keyClick(d.txtSimName, Qt::Key_Down);
        afterDown = d.focusWidget();
        QTest::keyClick(d.txtAddDC, Qt::Key_Up);
        afterUp = d.focusWidget();
        d.txtAddDC->setFocus();
        QTest::keyClick(d.txtAddDC, Qt::Key_Down);
        afterSecondDown = d.focusWidget();
        EXPECT_EQ(afterDown, d.txtAddDC);
        EXPECT_EQ(afterUp, d.txtSimName);
        EXPECT_EQ(afterSecondDown, d.cmdUseOK);
        d.cmdUseOK->click();
    });
    // This fails if the handler never ran; in that case none of the EXPECTs inside it would have
    // been evaluated.
    EXPECT_NE(afterDown, nullptr);
}

TEST_F(SimID, EscapeDoesNotLeaveAndHelpGreysTheTitleWhileOpen)
{
    std::uint32_t whileOpen = 0, afterwards = 0;
    QString helpTitle;
    Open([&](frmSimID& d) {
        // reject() is what Escape triggers; the dialog stays open after it.
        d.reject();
        EXPECT_TRUE(d.isVisible());
        // The second argument ties this handler to the help viewer opened from within the dialog,
        // and the title colour is read while that viewer is open.
        OnNextModal(
            [&](QWidget* modal) {
                auto* viewer = qobject_cast<frmHelpSmall*>(modal);
                ASSERT_NE(viewer, nullptr);
                whileOpen = BackColour(d.lblTitle);
                helpTitle = viewer->lblTitle->text();
                viewer->cmdClose->click();
            },
            &d);
        d.cmdHelp->click();
        afterwards = BackColour(d.lblTitle);
        // After help closes, the title band colour comes back and the focus returns to OK.
        EXPECT_EQ(d.focusWidget(), d.cmdUseOK);
        d.cmdUseOK->click();
    });
    EXPECT_EQ(whileOpen, TitleGreyColour);
    EXPECT_EQ(helpTitle, QStringLiteral("Help  -  Simulation ID"));
    EXPECT_EQ(afterwards, TitleBandColour);
    EXPECT_TRUE(State().HelpTopicKey.empty());
}

TEST_F(SimID, NewSimulationGivesEmptyBoxesAgain)
{
    Open([](frmSimID& d) {
        d.txtSimName->setText(QStringLiteral("old"));
        d.cmdUseOK->click();
    });
    // Unloading through the registry, together with clearing SimName, makes the next Open start
    // from empty boxes.
    StepDialogs().SimID.Unload();  // as New Simulation does
    State().SimName.clear();
    // The value starts non-empty, so an empty result proves that the handler ran and read an empty
    // box.
    QString name = QStringLiteral("not read");
    Open([&](frmSimID& d) {
        name = d.txtSimName->text();
        d.cmdUseOK->click();
    });
    EXPECT_TRUE(name.isEmpty());
}

TEST(About, ShowsTheProgramTextsAndOffersNewFeatures)
{
    FreshProgramState();
    frmMain form;
    form.Form_Load();
    frmAbout about(State(), &form);
    EXPECT_EQ(about.lblModel->text(), QStringLiteral("Dwello"));
    EXPECT_EQ(about.Label3->text(), QString::fromStdString(State().ProgDesc));
    // Label7 joins the notice and the version with a newline.
    EXPECT_EQ(about.Label7->text(), QString::fromStdString(State().NoticeText) + QLatin1Char('\n')
                                        + QString::fromStdString(State().VersionText));
    EXPECT_FALSE(about.imgDwello->pixmap().isNull());

    QString title, file;
    about.show();
    OnNextModal([&](QWidget* modal) {
        auto* viewer = qobject_cast<frmHelpLarge*>(modal);
        ASSERT_NE(viewer, nullptr);
        title = viewer->lblTitle->text();
        // fileBase identifies the help page the large viewer opened for New Features.
        file = viewer->Page().fileBase;
        viewer->cmdClose->click();
    });
    about.cmdNew->click();
    EXPECT_EQ(title, QStringLiteral("New Features"));
    EXPECT_EQ(file, QStringLiteral("NewFeatures"));
    EXPECT_EQ(about.focusWidget(), about.Command1);

    about.Command1->click();
    // Command1 closes the about box and puts the focus back on the main window's Help button.
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(form.focusWidget(), form.cmdHelp);
}

}  // namespace
