// How every window answers the keyboard and what its frame carries: one
// place for the rules that all windows share.
//
//  - Enter presses the button that has the focus. With the focus on anything
//    else (a box, an option, a list) it presses the window's default button,
//    or nothing in a window that has none. Space presses the focused button
//    as always.
//  - A tab that is not shown can't be reached by any key: neither Ctrl+Tab
//    on the tab control nor the arrow keys or the wheel on its tab bar.
//  - The focused control is drawn with its focus frame as soon as its window
//    is active: at every opening, once a dialog over it has closed and at
//    every focus change, not only after Tab or a mnemonic moved the focus.
//  - When a modal window closes, the window it returns to is activated: the
//    topmost modal window still shown, else the nearest shown window it
//    belongs to. That window's focused control gets the keys again, whatever
//    the window manager did with the closed window.
//  - In a window with one tab control, Ctrl+Tab and Ctrl+Shift+Tab switch its
//    tabs from any of the window's controls, not only from within the tab
//    control.
//  - Tab and Shift+Tab into a group of options land on its chosen option,
//    however it came to be chosen: by a click, by the arrow keys, or by the
//    program (a loaded record, a default button, a Cancel that restores the
//    entries). The chosen option is the group's one Tab stop; a group with no
//    option chosen keeps the Tab stops it had.
//  - The focus never lands on an option that is not chosen in a group that
//    has one chosen, except by a click on it or by the arrow keys within the
//    group: a tab page that comes back, or a window that is active again,
//    gives the focus to the chosen option where it would give it to another
//    option of its group, and an option chosen while the focus is on
//    another option of its group takes the focus.
//  - Every focused push button shows its focus, the default button too: a
//    dotted frame inside its edge.
//  - A text box shows the first characters of its text whenever the focus
//    leaves it; one that Tab, Shift+Tab or a mnemonic enters selects its
//    whole text with its first characters in view.
//  - A window either has a title bar with exactly the buttons it should have,
//    or none at all; a window without a title bar is named by its own title
//    band and gets a thin drawn edge, so that it stands apart from the
//    window under it.
//
// The rules on the focus frames, on the activation after a modal window, on
// Ctrl+Tab and on the groups of options hold in every window of the program,
// message boxes and the file and print dialogs included, from the
// construction of the application object on (in the program and in every
// test alike); the others come with the calls below.
#pragma once

#include <QWidget>

#include <optional>

class QFrame;
class QPushButton;
class QTabWidget;

namespace dwello {

// Makes Enter press the focused button among every push button that
// `window` holds now, and otherwise `defaultButton` (nullptr: nothing). Call
// it once the window's buttons are built.
void EnterPressesFocusedButton(QWidget* window, QPushButton* defaultButton);

// Puts the focus on `control` as a dialog's opening does: a text box gets
// its whole text selected, so that typing replaces it.
void FocusAtOpening(QWidget* control);

// Draws the focus frame of a text area (a frame whose style shows no focus
// of its own): its outline in the highlight colour while it has the focus.
void DrawFocusFrame(QFrame* area);

// Shows or hides tab `index` of `tabs` and lets the keys reach it only while
// it is shown.
void ShowTab(QTabWidget* tabs, int index, bool shown);

// The title bars of the program's windows.
enum class TitleBar {
    None,        // no title bar and so no buttons; a thin edge drawn instead
    CloseOnly,   // a title bar with the window's name and the close button
    Full,        // the main window: minimise, maximise and close
};

// Gives a top-level window (a dialog, or the main window) its title bar:
// sets its window flags and, for TitleBar::None, adds the drawn edge. Keeps
// the window type (dialog or window) it already has.
void SetTitleBar(QWidget* window, TitleBar bar);

// The title bar the window's flags give it; empty for flags that match none
// of the three (a title bar with some other set of buttons).
std::optional<TitleBar> TitleBarOf(const QWidget* window);

// True when the window carries the drawn edge of TitleBar::None.
bool HasDrawnEdge(const QWidget* window);

}  // namespace dwello
