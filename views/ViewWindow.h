// What the five view windows (chemical parameters, house parameters,
// conditions, "Results - Fate", "Results - Transport") have in common: a
// modal dialog without title bar, placed in the middle of the screen, with
// the title band lblTitle across its top (white bold text on dark teal), a
// row of frames that show the chemical's or the house's name, the tab control,
// and the buttons "O&K" (default) and "&Help" at the bottom right; Escape
// does nothing, since there is no Cancel.
//
// The window has its design size and neither the user nor a later choice
// resizes it; should its tables not fit in the current font (a grid widens a
// column rather than clip a text), it grows at its load just enough to show
// them whole, time-series grids with their scroll bars included.
//
// Opening one from the main window:
//     frmResultsF window(State(), this);
//     connect(&window, &ViewWindow::okClicked, cmdResultsTrans,
//             [this] { cmdResultsTrans->setFocus(); });
//     window.exec();
// The window builds its tables in its constructor (the "load"), reads the
// state and the temporary result files and changes no input. OK shows the
// hourglass, hides the window, emits okClicked (the main window moves the
// focus to its next output button), closes the dialog with Accepted and
// restores the pointer.
#pragma once

#include <QDialog>
#include <QRadioButton>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>

class QGroupBox;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;

namespace dwello {

struct SimState;
class FlexGrid;

class ViewWindow : public QDialog {
    Q_OBJECT
public:
    QLabel* lblTitle = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdHelp = nullptr;

    // The help-topic key the Help button stores ("ResultsF", "ChemPara", ...).
    const QString& HelpTopic() const { return helpTopic_; }

signals:
    // OK was clicked and the window has hidden itself.
    void okClicked();

public slots:
    void cmdOK_Click();
    void cmdHelp_Click();
    // There is no Cancel: Escape does nothing, OK is the way out.
    void reject() override {}

protected:
    // A window of the given size in twips with its title band, OK and Help.
    ViewWindow(SimState& state, const QString& title, const QString& helpTopic, int widthTwips,
               int heightTwips, QWidget* parent);

    // Adds to the top row a frame without caption, `widthTwips` wide, holding
    // one bold label aligned to the middle; returns the label.
    QLabel* NameFrame(QGroupBox*& frame, const QString& text, int widthTwips);
    // Adds any widget to the top row.
    void AddToTopRow(QWidget* widget);

    // The tab control between the top row and the buttons.
    QTabWidget* MakeTabs();

    // Puts a widget at the left of the button row.
    void AddToButtonRow(QWidget* widget);

    // A grid with the window's back colour.
    FlexGrid* MakeGrid(QWidget* parent = nullptr);

    // A frame without caption holding option buttons one above the other
    // (or side by side); the buttons are written to `buttons`.
    QGroupBox* OptionFrame(QWidget* parent, std::initializer_list<QString> captions,
                           QRadioButton** buttons, bool sideBySide = false);

    // Adds a tab page to `tabs`: the widgets of `left` one under the other at
    // the top left, those of `right` one under the other beside them.
    QWidget* AddPage(QTabWidget* tabs, const QString& caption,
                     std::initializer_list<QWidget*> left,
                     std::initializer_list<QWidget*> right = {});

    // Calls `handler(i)` when button i becomes selected, by the user or by
    // code; selecting the button already selected calls nothing.
    template <std::size_t N, typename Handler>
    void OnSelect(const std::array<QRadioButton*, N>& buttons, Handler handler);

    // The end of the load: the window's size is final (fixed from here on),
    // centre it.
    void FinishLoad();

    SimState& s;

private:
    QString helpTopic_;
    QHBoxLayout* topRow_ = nullptr;
    QVBoxLayout* tabsPlace_ = nullptr;
    QHBoxLayout* buttonRow_ = nullptr;
};

}  // namespace dwello

template <std::size_t N, typename Handler>
void dwello::ViewWindow::OnSelect(const std::array<QRadioButton*, N>& buttons, Handler handler)
{
    for (std::size_t i = 0; i < N; ++i)
        connect(buttons[i], &QRadioButton::toggled, this, [handler, i](bool on) {
            if (on)
                handler(static_cast<int>(i));
        });
}
