// The help topics: which viewer shows which text under which title, and whose
// title band the viewer gives back its colour when it closes. This table is
// the one list of help keys of the program.
//
// A dialog's Help button:
//     SetBackColour(lblTitle, TitleGreyColour);   // not for "Main", "Diag", "NewFeatures"
//     State().HelpTopicKey = "ChemProp";
//     ShowHelp(this, lblTitle);                    // modal; on return the key is empty
#pragma once

#include <QString>

#include <functional>
#include <span>
#include <string>

class QLabel;
class QWidget;

namespace dwello {

enum class HelpViewerKind { Large, Small };

struct HelpTopicRow {
    const char* key;        // compared exactly, letter case included
    HelpViewerKind viewer;
    const char* title;      // the viewer's title
    const char* fileBase;   // HelpFile/<fileBase>.html
    const char* restores;   // the caller's title label given back its colour; nullptr: none
};

// Every key that a Help button sets, in the order of the two viewers' tables.
std::span<const HelpTopicRow> HelpTopicTable();

// What a viewer shows for a key.
struct HelpPage {
    bool known = false;      // false: the small viewer does not know the key
    QString title;           // empty when not known
    QString fileBase;        // empty when not known
    QString restores;        // empty: no title label is given back its colour
};

// The large viewer shows the calculations text, titled ProgTitle followed by
// " Calculations", for every key it does not know (the empty key in
// particular); the small viewer shows nothing for such a key.
HelpPage HelpPageFor(HelpViewerKind viewer, const std::string& key);

// The viewer a key belongs to; a key of neither table goes to the large one.
HelpViewerKind ViewerForKey(const std::string& key);

// The program's folder, HelpFile, then the file of a base name.
QString HelpFilePath(const QString& fileBase);
// Reads the help texts from another folder (tests); empty: HelpFile again.
void SetHelpFolder(const QString& folder);

// Opens the viewer for State().HelpTopicKey modally over `caller` and returns
// when it has closed: the key is empty again and, where the topic says so,
// `callerTitle` (may be null) has its title band colour back. Every Help
// button of the program comes here.
void ShowHelp(QWidget* caller, QLabel* callerTitle);
void ShowHelp(HelpViewerKind viewer, QWidget* caller, QLabel* callerTitle);

// While a help opener is set, ShowHelp hands it the viewer, the caller and
// the caller's title label instead of opening a viewer, so that a test can
// see what a Help button asks for and close the "viewer" itself. An empty
// opener brings the viewers back.
using HelpOpener =
    std::function<void(HelpViewerKind viewer, QWidget* caller, QLabel* callerTitle)>;
void SetHelpOpener(HelpOpener opener);

}  // namespace dwello
