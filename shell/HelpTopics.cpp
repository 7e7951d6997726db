/*
 * Maps each help key to its viewer, title, HTML file base and the caller's title label to restore,
 * all through one constant table searched in order. HelpPageFor and ViewerForKey both look keys up
 * through FindRow, and ShowHelp picks the viewer from State().HelpTopicKey. ShowHelp then either
 * hands the request to a test opener or runs a modal frmHelpSmall or frmHelpLarge. Two
 * function-local statics, the folder override and the opener, hold the only state shared between
 * the setters and HelpFilePath and ShowHelp.
 */
#include "shell/HelpTopics.h"

#include "shell/AppState.h"
#include "shell/ProgramFolders.h"
#include "shell/frmHelp.h"

#include <array>

namespace dwello {

namespace {

using enum HelpViewerKind;

// Where a title shows two blanks on each side of the dash, they belong to it.
constexpr std::array<HelpTopicRow, 19> Topics{{
    {"Main", Large, "Help  -  General Program Information", "General", nullptr},
    {"ChemProp", Large, "Help - Chemical Properties", "ChemProp", "frmChemProp.lblTitle"},
    {"dbClarify", Large, "Help  -  Database Operations", "dbClarify", "frmdbClarify.lblTitle"},
    {"dbConfirmChem", Large, "Help  -  Database Confirmation", "dbConfirm", "frmConfirmChem.lblTitle"},
    {"HouseProp", Large, "Help - House Properties", "HouseProp", "frmHouseProp.lblTitle"},
    {"dbConfirmHouse", Large, "Help  -  Database Confirmation", "dbConfirm", "frmConfirmHouse.lblTitle"},
    {"SimTime", Large, "Help  -  Simulation Time", "SimTime", "frmSimTime.lblTitle"},
    {"Emis", Large, "Help  -  Emissions", "Emis", "frmEmis.lblTitle"},
    {"Diag", Large, "Help  -  Diagrams", "Diag", nullptr},
    {"NewFeatures", Large, "New Features", "NewFeatures", nullptr},
    {"SimId", Small, "Help  -  Simulation ID", "SimId", "frmSimID.lblTitle"},
    {"InitialConc", Small, "Help  -  Initial Concentrations", "InitialCond", "frmInitConc.lblTitle"},
    {"ChemPara", Small, "Help  -  Chemical Parameters", "ChemPara", "frmChemPara.lblTitle"},
    {"HousePara", Small, "Help  -  House Parameters", "HousePara", "frmHousePara.lblTitle"},
    {"Conditions", Small, "Help  -  Conditions", "Conditions", "frmConditions.lblTitle"},
    {"ResultsF", Small, "Help  -  Results", "Results", "frmResultsF.lblTitle"},
    {"ResultsT", Small, "Help  -  Results", "Results", "frmResultsT.lblTitle"},
    {"Charts", Small, "Help  -  Charts", "Charts", "frmChartsDwello.lblTitle"},
    {"SaveFile", Small, "Help  -  Save-to-file", "SaveFile", "frmSaveFile.lblTitle"},
}};

// Linear search in which a row must match both viewer and key, and the first such row wins. The
// key is compared as std::string against the row's text, letter case included; no match gives
// null.
const HelpTopicRow* FindRow(HelpViewerKind viewer, const std::string& key)
{
    for (const HelpTopicRow& row : Topics)
        if (row.viewer == viewer && key == row.key)
            return &row;
    return nullptr;
}

// A function-local static is built on first use. While it is empty, HelpFilePath falls back to
// HelpFileFolder().
QString& HelpFolder()
{
    static QString folder;
    return folder;
}

// Starts as an empty std::function, so ShowHelp opens the real viewers until SetHelpOpener
// installs one.
HelpOpener& Opener()
{
    static HelpOpener opener;
    return opener;
}

}  // namespace

std::span<const HelpTopicRow> HelpTopicTable()
{
    return Topics;
}

HelpPage HelpPageFor(HelpViewerKind viewer, const std::string& key)
{
    HelpPage page;
    if (const HelpTopicRow* row = FindRow(viewer, key)) {
        page.known = true;
        page.title = QString::fromUtf8(row->title);
        page.fileBase = QString::fromUtf8(row->fileBase);
        // A row with a null restores leaves page.restores as an empty QString, meaning no label
        // gets its colour back.
        if (row->restores)
            page.restores = QString::fromUtf8(row->restores);
    } else if (viewer == Large) {
        page.known = true;
        page.title = QString::fromStdString(State().ProgTitle) + QStringLiteral(" Calculations");
        page.fileBase = QStringLiteral("Calcs");
    }
    return page;
}

HelpViewerKind ViewerForKey(const std::string& key)
{
    // Only the small viewer's rows are searched. Both "Main" and an unknown "xyz" therefore go to
    // the large viewer, where HelpPageFor gives "General" and "Calcs" respectively.
    return FindRow(Small, key) ? Small : Large;
}

QString HelpFilePath(const QString& fileBase)
{
    // Example: after SetHelpFolder("/tmp/h"), HelpFilePath("SimId") gives "/tmp/h/SimId.html".
    // SetHelpFolder("") returns to HelpFileFolder().
    const QString folder = HelpFolder().isEmpty() ? HelpFileFolder() : HelpFolder();
    return folder + QLatin1Char('/') + fileBase + QStringLiteral(".html");
}

void SetHelpFolder(const QString& folder)
{
    HelpFolder() = folder;
}

void ShowHelp(QWidget* caller, QLabel* callerTitle)
{
    // The key is read at the moment of the call, so the caller must set State().HelpTopicKey
    // before calling.
    ShowHelp(ViewerForKey(State().HelpTopicKey), caller, callerTitle);
}

void SetHelpOpener(HelpOpener opener)
{
    Opener() = std::move(opener);
}

void ShowHelp(HelpViewerKind viewer, QWidget* caller, QLabel* callerTitle)
{
    // The opener is checked first, so while one is set no dialog is ever constructed.
    if (Opener()) {
        Opener()(viewer, caller, callerTitle);
        return;
    }
    if (viewer == Small) {
        // The dialog lives on the stack, and exec() blocks until the user closes it.
        frmHelpSmall help(callerTitle, caller);
        help.exec();
    } else {
        frmHelpLarge help(callerTitle, caller);
        help.exec();
    }
}

}  // namespace dwello
