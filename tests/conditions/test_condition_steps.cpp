// The condition dialogs as steps of the real main window: its buttons open
// them through the step registry, their OK makes the step's row, their
// Cancel moves the focus, and opening the house step again unloads them.
#include "conditions/ConditionSteps.h"
#include "conditions/frmEmis.h"
#include "conditions/frmInitConc.h"
#include "conditions/frmSimTime.h"
#include "shell/StepDialogs.h"
#include "shell/WrapButton.h"
#include "shell/frmHelp.h"
#include "shell/frmMain.h"
#include "tests/conditions/ConditionsFixture.h"
#include "tests/shell/ShellTestKit.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

using namespace dwello;
using dwello::testing::OnNextModal;

namespace {

// Builds the real main window for a house of two rooms with a bathroom. The base SetUp is not
// called, so the state comes from FreshProgramState and the lines after it.
class ConditionSteps : public dwello::testing::ConditionsTest {
protected:
    void SetUp() override
    {
        dwello::testing::FreshProgramState();
        SetHouse(2, true);
        // The simulation time dialog shows this value to four decimals as "0.0500", as the first
        // test checks.
        State().MaxTimeStep = 0.05;
        // The registry is cleared before the condition steps are wired, so no dialog left loaded
        // by an earlier test is reused. TearDown clears it again.
        ResetStepDialogs();
        WireConditionSteps(StepDialogs());
        form = std::make_unique<frmMain>();
        form->Form_Load();
        // The window must be the active window, or the focusWidget checks after each OK or Cancel
        // would see nothing.
        ShowActive(*form);
        // The " -->" step is done.
        form->fmSimCond->setEnabled(true);
        // The initial concentrations button is the first condition step, so it is the one opened
        // first.
        form->cmdInitConc->setEnabled(true);
    }

    void TearDown() override
    {
        // The main window is destroyed first, then the registry's dialogs. The help opener hook is
        // emptied so that no later test inherits it.
        form.reset();
        ResetStepDialogs();
        SetHelpOpener({});
        ConditionsTest::TearDown();
    }

    // Clicks `button` of the main window and works the dialog it opens.
    template <typename Dialog>
    void Open(QPushButton* button, std::function<void(Dialog&)> work)
    {
        bool seen = false;
        // An ASSERT inside the lambda only returns from the lambda. Setting seen after the type
        // check lets the EXPECT after the click tell apart a button that opened nothing and a
        // wrong dialog.
        OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<Dialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            seen = true;
            work(*dialog);
        });
        button->click();
        EXPECT_TRUE(seen);
    }

    // isHidden reads only the widget's own flag, so a row mark counts as shown whatever its
    // parents' visibility.
    static bool Shown(const QWidget* mark) { return !mark->isHidden(); }

    std::unique_ptr<frmMain> form;
};

}  // namespace

TEST_F(ConditionSteps, EachOkMakesItsStepRowAndTheNextButtonAvailable)
{
    Open<frmInitConc>(form->cmdInitConc, [](frmInitConc& d) {
        // Box 0 of room 2 is stored under the air compartment with room index 1, as the next line
        // checks.
        d.txtInitConcR2[0]->setText("12");
        d.cmdInitConc_OK->click();
    });
    EXPECT_EQ(State().InitConc[Compartment::Air][1], 12);
    EXPECT_TRUE(Shown(form->imgInitConc));
    EXPECT_TRUE(form->cmdEmission->isEnabled());
    EXPECT_EQ(form->focusWidget(), form->cmdEmission);

    // The bar is disabled first, so the checks after the emission OK show that the OK enables it
    // again and sets it to 0.
    form->progressBar->setEnabled(false);
    Open<frmEmis>(form->cmdEmission, [](frmEmis& d) {
        d.Source[0][0].optConst->setChecked(true);
        d.Source[0][0].txtE->setText("");  // refused first: the bar is reset all the same
        // The recorded answer covers the refusal of the first OK, so the click does not block on a
        // message box.
        ScriptedMessages script;
        d.cmdE_OK->click();
        d.Source[0][0].txtE->setText("0.5");
        // Command1 fills in the default shower, which is why HasWaterUse is true after the second
        // OK.
        d.Command1->click();
        d.cmdE_OK->click();
    });
    EXPECT_TRUE(form->progressBar->isEnabled());
    EXPECT_EQ(form->progressBar->value(), 0);
    EXPECT_EQ(State().EmisRate[Compartment::Air][0], 0.5);
    EXPECT_TRUE(State().HasWaterUse);
    EXPECT_TRUE(Shown(form->imgEmission));
    EXPECT_TRUE(form->cmdSimTime->isEnabled());
    EXPECT_EQ(form->focusWidget(), form->cmdSimTime);

    Open<frmSimTime>(form->cmdSimTime, [](frmSimTime& d) {
        EXPECT_EQ(d.lblMaxTimeStep->text(), "0.0500");
        d.txtTotalTime->setText("2");
        d.cmdOK->click();
    });
    EXPECT_EQ(State().TotalTime, 2.0f);
    EXPECT_EQ(State().StepCount, 200.0f);
    EXPECT_TRUE(Shown(form->imgSimTime));
    EXPECT_TRUE(form->cmdCompute->isEnabled());
    EXPECT_EQ(form->focusWidget(), form->cmdCompute);

    // Opened again after OK, each shows what it accepted.
    Open<frmEmis>(form->cmdEmission, [](frmEmis& d) {
        EXPECT_EQ(d.KindOf(0, 0), SourceKind::Constant);
        EXPECT_EQ(d.Source[0][0].txtE->text(), "0.5");
        d.cmdE_Canc->click();
    });
    // Cancelling the emission step moves the focus to the button of the step after it.
    EXPECT_EQ(form->focusWidget(), form->cmdSimTime) << "Cancel of a done step";
    Open<frmInitConc>(form->cmdInitConc, [](frmInitConc& d) {
        EXPECT_EQ(d.txtInitConcR2[0]->text(), "12");
        d.cmdInitConc_Canc->click();
    });
    // Cancelling the initial concentrations likewise moves the focus to the emission button, even
    // though a later step is done.
    EXPECT_EQ(form->focusWidget(), form->cmdEmission)
        << "Cancel while the simulation time is done";
    Open<frmSimTime>(form->cmdSimTime, [](frmSimTime& d) {
        EXPECT_EQ(d.txtTotalTime->text(), "2");
        d.cmdCancel->click();
    });
    EXPECT_EQ(State().TotalTime, 2.0f);
}

TEST_F(ConditionSteps, OpeningTheHouseStepAgainUnloadsTheConditionDialogs)
{
    Open<frmInitConc>(form->cmdInitConc, [](frmInitConc& d) {
        d.txtInitConcR1[1]->setText("3");
        d.cmdInitConc_OK->click();
    });
    Open<frmEmis>(form->cmdEmission, [](frmEmis& d) {
        d.Source[1][2].optPulse->setChecked(true);
        d.Source[1][2].txtE->setText("1");
        d.Source[1][2].txtt1->setText("0");
        d.Source[1][2].txtt2->setText("1");
        d.cmdE_OK->click();
    });

    form->cmdHouseProp_Click();  // no house dialog is wired here: nothing is shown
    // The house becomes three rooms without a bathroom. The buttons are enabled again by hand,
    // since no house step ran.
    SetHouse(3, false);
    form->fmSimCond->setEnabled(true);
    form->cmdInitConc->setEnabled(true);
    form->cmdEmission->setEnabled(true);

    Open<frmInitConc>(form->cmdInitConc, [](frmInitConc& d) {
        // The dialog was unloaded, so room 1 shows its loaded "0" instead of the 3 entered
        // earlier. The room 3 boxes are shown for the new house.
        EXPECT_EQ(d.txtInitConcR1[1]->text(), "0");
        EXPECT_FALSE(d.txtInitConcR3[0]->isHidden());
        d.cmdInitConc_OK->click();
    });
    Open<frmEmis>(form->cmdEmission, [](frmEmis& d) {
        // The pulse entered before the unload is gone. The water frame is disabled because the new
        // house has no bathroom.
        EXPECT_EQ(d.KindOf(1, 2), SourceKind::NoEmission);
        EXPECT_FALSE(d.frmWater->isEnabled());
        d.cmdE_OK->click();
    });
    EXPECT_EQ(State().InitConc[Compartment::SoftSurfaces][0], 0);
    // Type 1.0 is the stored code for no emission.
    EXPECT_EQ(State().EmisType[Compartment::HardSurfaces][1], 1.0);
}

TEST_F(ConditionSteps, HelpOpensTheProgramsViewerForTheDialogsTopic)
{
    std::vector<QString> titles;
    Open<frmInitConc>(form->cmdInitConc, [&](frmInitConc& d) {
        // Registered while the initial concentrations dialog is open, so it catches the help
        // viewer opened over that dialog.
        OnNextModal(
            [&](QWidget* viewer) {
                auto* help = qobject_cast<HelpViewer*>(viewer);
                ASSERT_NE(help, nullptr);
                titles.push_back(help->lblTitle->text());
                // The dialog's title band is grey while help is open. It returns to the band
                // colour after the viewer closes, as checked below.
                EXPECT_EQ(d.TitleBack(), TitleGreyColour);
                help->cmdClose->click();
            },
            &d);
        d.cmdInitConc_Help->click();
        EXPECT_EQ(d.TitleBack(), TitleBandColour);
        d.cmdInitConc_OK->click();
    });
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0], "Help  -  Initial Concentrations");
    // The help topic key is emptied once help has closed.
    EXPECT_EQ(State().HelpTopicKey, "");
}
