// Every window of the program carries its own name as its title (a desktop
// shows it in the title bar or the window list), never the application's.
#include "chemical/frmChemProp.h"
#include "chemical/frmConfirmChem.h"
#include "chemical/frmdbClarify.h"
#include "conditions/frmEmis.h"
#include "conditions/frmInitConc.h"
#include "conditions/frmSimTime.h"
#include "house/frmConfirmHouse.h"
#include "house/frmHouseProp.h"
#include "output/frmChartsDwello.h"
#include "output/frmDiagram.h"
#include "output/frmSaveFile.h"
#include "shell/AppState.h"
#include "shell/MessageBox.h"
#include "shell/frmAbout.h"
#include "shell/frmCalcs.h"
#include "shell/frmHelp.h"
#include "shell/frmMain.h"
#include "shell/frmPrinterChoice.h"
#include "shell/frmSimID.h"
#include "shell/frmSplash.h"
#include "tests/chemical/DbTestSupport.h"
#include "tests/shell/ShellTestKit.h"
#include "views/frmChemPara.h"
#include "views/frmConditions.h"
#include "views/frmHousePara.h"
#include "views/frmResultsF.h"
#include "views/frmResultsT.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace dwello;
using namespace dwello::testing;

namespace {

// One table row: the class name for the trace, the expected title (null meaning the main window's
// title), and a factory that builds the window.
struct TitleCase {
    const char* window;
    const char* title;
    std::function<std::unique_ptr<QWidget>()> make;
};

// The lambda captures args by reference, so every object passed to Make must outlive the call made
// later in the loop; s, chem and house are declared before the table for that reason.
template <typename Window, typename... Args>
std::function<std::unique_ptr<QWidget>()> Make(Args&... args)
{
    return [&args...] { return std::make_unique<Window>(args...); };
}

TEST(WindowTitles, EveryWindowIsTitledWithItsOwnName)
{
    FreshProgramState();
    // The database path is pointed at a temporary database so that windows that open the database
    // on construction find one.
    TempDatabase db(true);
    State().DatabasePath = db.path().toStdString();
    QTemporaryDir noFiles;  // the output windows find no results there
    // Any message box a window raises while it is being built goes to the script instead of
    // blocking the loop.
    ScriptedMessages messages;

    SimState& s = State();
    // One chemical window and one house window are shared by the clarification and confirmation
    // windows built from them.
    auto chem = std::make_unique<frmChemProp>();
    auto house = std::make_unique<frmHouseProp>();
    const QString folder = noFiles.path();
    // The main title is the program title, a space and the version text.
    const QString mainTitle = QString::fromStdString(s.ProgTitle + " " + s.VersionText);

    const TitleCase cases[] = {
        {"frmSplash", "Dwello Model", Make<frmSplash>()},
        {"frmMain", nullptr,
         [] {
             auto main = std::make_unique<frmMain>();
             // The main window gets its title only in Form_Load, so the factory loads it before
             // returning.
             main->Form_Load();
             return main;
         }},
        {"frmSimID", "Simulation ID", Make<frmSimID>(s)},
        {"frmAbout", "About Dwello Model", Make<frmAbout>(s)},
        {"frmPrinterChoice", "Select Printer", Make<frmPrinterChoice>()},
        {"frmCalcs", "Dwello Model Calculations", Make<frmCalcs>()},
        {"frmHelpLarge", "Help - Chemical Properties",
         [] {
             // The help viewers take their topic, and with it their title, from HelpTopicKey at
             // construction, so the key is set first.
             State().HelpTopicKey = "ChemProp";
             return std::make_unique<frmHelpLarge>();
         }},
        {"frmHelpSmall", "Help  -  Simulation ID",
         [] {
             // The small viewer's title has two spaces either side of the dash, unlike the large
             // one.
             State().HelpTopicKey = "SimId";
             return std::make_unique<frmHelpSmall>();
         }},
        {"frmChemProp", "Chemical Properties", [] { return std::make_unique<frmChemProp>(); }},
        {"frmdbClarify", "Database Operation Clarification",
         [&] { return std::make_unique<frmdbClarify>(ChemicalClarifySide(*chem)); }},
        {"frmConfirmChem", "Database Addition",
         [&] {
             // DbOperation chooses the confirmation title: the same window class would read
             // differently for another operation.
             State().DbOperation = DatabaseOperation::ChemAddition;
             return std::make_unique<frmConfirmChem>(*chem, QString());
         }},
        {"frmHouseProp", "House Properties", [] { return std::make_unique<frmHouseProp>(); }},
        {"frmConfirmHouse", "Database Deletion",
         [&] {
             State().DbOperation = DatabaseOperation::HouseDeletion;
             return std::make_unique<frmConfirmHouse>(*house);
         }},
        {"frmInitConc", "Initial Concentrations", Make<frmInitConc>()},
        {"frmEmis", "Emissions", Make<frmEmis>()},
        {"frmSimTime", "Simulation Time", Make<frmSimTime>()},
        {"frmChemPara", "Chemical Parameters", Make<frmChemPara>(s)},
        {"frmHousePara", "House Parameters", Make<frmHousePara>(s)},
        {"frmConditions", "Conditions", Make<frmConditions>(s)},
        {"frmResultsF", "Results - Fate", [&] { return std::make_unique<frmResultsF>(s, nullptr, folder.toStdString()); }},
        {"frmResultsT", "Results - Transport",
         [&] { return std::make_unique<frmResultsT>(s, nullptr, folder.toStdString()); }},
        {"frmChartsDwello", "Charts", [&] { return std::make_unique<frmChartsDwello>(s, nullptr, folder); }},
        {"frmDiagram", "Diagram", [&] { return std::make_unique<frmDiagram>(s, nullptr, folder); }},
        {"frmSaveFile", "Save to File", [&] { return std::make_unique<frmSaveFile>(s, nullptr, folder); }},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.window);
        // Each window is destroyed at the end of its pass, before the next one is built.
        const std::unique_ptr<QWidget> window = c.make();
        EXPECT_EQ(window->windowTitle(), c.title ? QString::fromUtf8(c.title) : mainTitle);
        // An empty title would show the application's name in its place.
        EXPECT_FALSE(window->windowTitle().isEmpty());
    }
}

}  // namespace
