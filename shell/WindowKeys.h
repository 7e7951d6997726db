// How every window answers the keyboard and what its frame carries: one
// place for the rules that all windows share.
//
//  - Enter presses the button that has the focus. With the focus on anything
//    else (a box, an option, a list) it presses the window's default button,
//    or nothing in a window that has none. Space presses the focused button
//    as always.
//  - A tab that is not shown can't be reached by any key: neither Ctrl+Tab
//    on the tab control nor the arrow keys or the wheel on its tab bar.
//  - A window either has a title bar with exactly the buttons it should have,
//    or none at all; a window without a title bar is named by its own title
//    band and gets a thin drawn edge, so that it stands apart from the
//    window under it.
#pragma once

#include <QWidget>

#include <optional>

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
