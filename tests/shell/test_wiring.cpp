// The program's wiring: every step and output window of the main window is
// attached, and the database dialogs' Help reaches the large viewer.
#include "shell/DialogBits.h"
#include "shell/StepDialogs.h"
#include "shell/UiHelpers.h"
#include "shell/Wiring.h"
#include "shell/frmHelp.h"
#include "tests/shell/ShellTestKit.h"
#include "shell/HelpTopics.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace dwello;
using namespace dwello::testing;

TEST(Wiring, EveryStepAndOutputWindowIsAttached)
{
    // The reset comes first so that every filled slot checked below was filled by WireModules, not
    // by an earlier test.
    ResetStepDialogs();
    WireModules();
    const StepDialogRegistry& r = StepDialogs();
    const std::pair<const char*, const StepDialog*> steps[] = {
        {"SimID", &r.SimID},       {"ChemProp", &r.ChemProp}, {"HouseProp", &r.HouseProp},
        {"InitConc", &r.InitConc}, {"Emis", &r.Emis},         {"SimTime", &r.SimTime},
    };
    for (const auto& [name, step] : steps) {
        EXPECT_TRUE(step->Show) << name;
        EXPECT_TRUE(step->Unload) << name;
    }
    // Only the chemical and house steps (steps[1] and steps[2]) provide a Snapshot.
    for (const auto& [name, step] : {steps[1], steps[2]})
        EXPECT_TRUE(step->Snapshot) << name;
    const std::pair<const char*, const OpenStepWindow*> outputs[] = {
        {"ChemPara", &r.ChemPara}, {"HousePara", &r.HousePara}, {"Conditions", &r.Conditions},
        {"ResultsF", &r.ResultsF}, {"ResultsT", &r.ResultsT},   {"Diagram", &r.Diagram},
        {"Charts", &r.Charts},     {"SaveFile", &r.SaveFile},
    };
    // Each output slot must hold a callable.
    for (const auto& [name, open] : outputs)
        EXPECT_TRUE(*open) << name;
    // The reset stops this wiring from reaching later tests.
    ResetStepDialogs();
}

TEST(Wiring, TheDatabaseDialogsHelpOpensTheLargeViewer)
{
    FreshProgramState();
    WireModules();
    QLabel title;
    MakeTitleBandLabel(&title, QStringLiteral("Chemical Properties"));
    // The title is greyed first so the test can show that ShowHelp restores the band colour after
    // the viewer closes.
    SetBackColour(&title, TitleGreyColour);
    State().HelpTopicKey = "ChemProp";
    QString shown;
    OnNextModal([&](QWidget* modal) {
        auto* viewer = qobject_cast<frmHelpLarge*>(modal);
        ASSERT_NE(viewer, nullptr);
        shown = viewer->lblTitle->text();
        viewer->cmdClose->click();
    });
    ShowHelp(HelpViewerKind::Large, nullptr, &title);
    EXPECT_EQ(shown, QStringLiteral("Help - Chemical Properties"));
    EXPECT_EQ(BackColour(&title), TitleBandColour);
    // Closing the viewer also clears the help topic key.
    EXPECT_TRUE(State().HelpTopicKey.empty());
    ResetStepDialogs();
}
