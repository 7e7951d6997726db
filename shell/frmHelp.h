// The two help viewers: a title band over the help text, with "C&lose" (the
// default button, the only way out) and "&Print". Building a viewer is its
// load: it sets its title and loads the text for State().HelpTopicKey (see
// HelpTopics.h). Closing gives the caller's title band its colour back where
// the topic says so, and empties the key.
//
// frmHelpLarge serves the main window, the input and the database dialogs,
// the diagram, "New Features" and the calculations text; frmHelpSmall the
// simulation identifier, the initial concentrations, the views, the chart and
// the save dialog. Use ShowHelp (HelpTopics.h) rather than these directly.
#pragma once

#include "shell/HelpTopics.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace dwello {

// The window of a help text, as the help viewers and the calculations window
// have it: a fixed dialog without title bar of the given size in twips, the
// title band across the top, the text below it with the system's window
// background, and "&Print" and the close button (the default button) at the
// bottom right.
struct TextWindowParts {
    QLabel* title = nullptr;
    QTextBrowser* text = nullptr;
    QPushButton* print = nullptr;
    QPushButton* close = nullptr;
};
TextWindowParts BuildTextWindow(QDialog* window, double widthTwips, double heightTwips,
                                const QString& closeCaption);

// Loads the help text HelpFile/<fileBase>.html into `area`; where it cannot
// be read, the area says so instead and the result is false.
bool LoadHelpFile(QTextBrowser& area, const QString& fileBase);

class HelpViewer : public QDialog {
    Q_OBJECT
public:
    // The page the viewer found for the key at its load.
    const HelpPage& Page() const { return page_; }
    // The key the viewer was loaded with.
    const std::string& TopicKey() const { return key_; }
    // True when the help file could be read.
    bool TextLoaded() const { return textLoaded_; }

    // Sets the title and loads the text for the key.
    void SetFile();
    // Gives the caller's title band its colour back (or, for a key the
    // viewer does not know, says so).
    void ResetColour();

    QLabel* lblTitle = nullptr;
    QTextBrowser* rtbHelp = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdPrint = nullptr;

public slots:
    void cmdClose_Click();
    void cmdPrint_Click();
    // Escape does nothing: the close button is the way out.
    void reject() override {}

protected:
    HelpViewer(HelpViewerKind kind, double widthTwips, double heightTwips, QLabel* callerTitle,
               QWidget* parent);

private:
    HelpViewerKind kind_;
    std::string key_;
    HelpPage page_;
    bool textLoaded_ = false;
    QPointer<QLabel> callerTitle_;
};

class frmHelpLarge : public HelpViewer {
    Q_OBJECT
public:
    explicit frmHelpLarge(QLabel* callerTitle = nullptr, QWidget* parent = nullptr);
};

class frmHelpSmall : public HelpViewer {
    Q_OBJECT
public:
    explicit frmHelpSmall(QLabel* callerTitle = nullptr, QWidget* parent = nullptr);
};

}  // namespace dwello
