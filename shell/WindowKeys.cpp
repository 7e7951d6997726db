#include "shell/WindowKeys.h"

#include "shell/NumericCheck.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace dwello {

namespace {

constexpr char kEdgeName[] = "windowEdge";
constexpr char kButtonFocusName[] = "buttonFocusFrame";
// Pixels between a button's edge and its focus frame.
constexpr int kButtonFocusInset = 3;

// Presses a focused button on Enter (the main keyboard's or the keypad's).
// Installed on the buttons themselves, so it sees only the keys typed while
// that button has the focus.
class EnterOnButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || !button->isEnabled() || !button->isVisible())
            return false;
        button->click();
        return true;
    }
};

EnterOnButton* EnterFilter()
{
    static EnterOnButton* filter = new EnterOnButton;
    return filter;
}

// Paints over what a widget paints itself: the widget paints first (a
// picture may cover it whole), then PaintOver.
class PaintedOver : public QObject {
public:
    explicit PaintedOver(QWidget* widget) : QObject(widget)
    {
        widget->installEventFilter(this);
        widget->update();
    }

protected:
    virtual void PaintOver(QWidget* widget, QPainter& painter) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || watched != parent() || painting_)
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        painting_ = true;
        QCoreApplication::sendEvent(widget, event);
        painting_ = false;
        QPainter painter(widget);
        PaintOver(widget, painter);
        return true;
    }

private:
    bool painting_ = false;
};

// Whether the style draws `widget` with its focus frame now: it has the
// focus, in a window that shows the focus.
bool FocusDrawn(const QWidget* widget)
{
    QStyleOption drawn;
    drawn.initFrom(widget);
    return (drawn.state & QStyle::State_HasFocus) && (drawn.state & QStyle::State_KeyboardFocusChange);
}

// The thin edge of a window without a title bar, painted on the window
// itself over what the window paints, under its controls: a dark outer line
// and a mid-grey inner one. It is no control of its own, so it takes neither
// the mouse nor the focus.
class DrawnEdge : public PaintedOver {
public:
    explicit DrawnEdge(QWidget* window) : PaintedOver(window)
    {
        setObjectName(QString::fromLatin1(kEdgeName));
    }

protected:
    void PaintOver(QWidget* window, QPainter& painter) override
    {
        const QRect outer = window->rect().adjusted(0, 0, -1, -1);
        painter.setPen(window->palette().color(QPalette::Shadow));
        painter.drawRect(outer);
        painter.setPen(window->palette().color(QPalette::Mid));
        painter.drawRect(outer.adjusted(1, 1, -1, -1));
    }
};

// The focus frame of a text area: its outline in the highlight colour while
// it has the focus, as the style draws that of a text box.
class AreaFocusFrame : public PaintedOver {
public:
    using PaintedOver::PaintedOver;

protected:
    void PaintOver(QWidget* area, QPainter& painter) override
    {
        if (!FocusDrawn(area))
            return;
        painter.setPen(area->palette().color(QPalette::Highlight));
        painter.drawRect(area->rect().adjusted(0, 0, -1, -1));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            static_cast<QWidget*>(watched)->update();
        return PaintedOver::eventFilter(watched, event);
    }
};

// The focus of a push button, drawn over what the style draws: a dotted
// frame inside its edge while it has the focus. The style alone draws the
// default button alike with the focus and without it (its outline marks the
// button that Enter presses), so that Tab onto it would show nothing.
class ButtonFocusFrame : public PaintedOver {
public:
    explicit ButtonFocusFrame(QPushButton* button) : PaintedOver(button)
    {
        setObjectName(QString::fromLatin1(kButtonFocusName));
    }

protected:
    void PaintOver(QWidget* button, QPainter& painter) override
    {
        if (!FocusDrawn(button))
            return;
        QPen pen(button->palette().color(QPalette::ButtonText));
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(button->rect().adjusted(kButtonFocusInset, kButtonFocusInset, -kButtonFocusInset - 1,
                                                 -kButtonFocusInset - 1));
    }
};

QObject* EdgeOf(const QWidget* window)
{
    return window->findChild<QObject*>(QString::fromLatin1(kEdgeName), Qt::FindDirectChildrenOnly);
}

// The options that exclude each other with `option`, itself included: the
// buttons of its exclusive button group, or else the auto-exclusive buttons
// of its parent that belong to no group. Empty for a button of no exclusive
// group.
QList<QAbstractButton*> ExclusiveGroupOf(QAbstractButton* option)
{
    if (QButtonGroup* group = option->group())
        return group->exclusive() ? group->buttons() : QList<QAbstractButton*>{};
    QList<QAbstractButton*> options;
    if (!option->autoExclusive() || !option->parentWidget())
        return options;
    for (QAbstractButton* sibling :
         option->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (sibling->autoExclusive() && !sibling->group())
            options.append(sibling);
    return options;
}

// Makes the checked `option` the one Tab stop of its group, as Qt does for
// the option that gets the focus; the others keep the click.
void MakeGroupTabStop(QAbstractButton* option)
{
    if (!option->isChecked())
        return;
    for (QAbstractButton* member : ExclusiveGroupOf(option)) {
        if (!member->isCheckable())
            continue;
        const Qt::FocusPolicy policy = member->focusPolicy();
        member->setFocusPolicy(member == option ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

// The chosen option of `option`'s group when `option` itself is not chosen;
// nullptr when it is, or when its group has no option chosen.
QAbstractButton* ChosenInsteadOf(QAbstractButton* option)
{
    if (!option->isCheckable() || option->isChecked())
        return nullptr;
    for (QAbstractButton* member : ExclusiveGroupOf(option))
        if (member != option && member->isChecked())
            return member;
    return nullptr;
}

// Whether `option` can take the focus from the keyboard now.
bool CanTakeFocus(const QAbstractButton* option)
{
    return option->isVisible() && option->isEnabled() && option->focusPolicy() != Qt::NoFocus;
}

// The rules every window follows, watched for on the application: it sees
// each event before the widget it is meant for.
class WindowRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::WindowActivate:
            ShowFocusFrames(watched);
            return false;
        case QEvent::Hide:
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && IsModalWindow(widget))
                ReturnFrom(widget);
            return false;
        case QEvent::KeyPress:
            NoteArrowOnOption(watched, static_cast<QKeyEvent*>(event));
            return SwitchTabs(watched, static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease:
            arrowFrom_ = nullptr;
            return false;
        case QEvent::FocusIn:
            if (auto* option = qobject_cast<QAbstractButton*>(watched))
                return FocusOnChosenOption(option, static_cast<QFocusEvent*>(event)->reason());
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                SelectedFromItsStart(box);
            return false;
        case QEvent::FocusOut:
            if (auto* option = qobject_cast<QAbstractButton*>(watched))
                if (QAbstractButton* chosen = ChosenInsteadOf(option))
                    MakeGroupTabStop(chosen);
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                ShowStartOnLeaving(box, static_cast<QFocusEvent*>(event)->reason());
            return false;
        case QEvent::Polish:
            if (auto* option = qobject_cast<QAbstractButton*>(watched))
                FollowChosenOption(option);
            if (auto* button = qobject_cast<QPushButton*>(watched);
                button && !button->findChild<QObject*>(QString::fromLatin1(kButtonFocusName),
                                                       Qt::FindDirectChildrenOnly))
                new ButtonFocusFrame(button);
            return false;
        default:
            return false;
        }
    }

private:
    static bool IsModalWindow(const QWidget* widget)
    {
        return widget->isWindow() && widget->isModal() && widget->windowType() != Qt::Popup
            && widget->windowType() != Qt::ToolTip;
    }

    // An option is polished once it is complete and before it is first
    // shown: from then on the option checked, by whatever means, becomes its
    // group's Tab stop. Qt moves the Tab stop only with the focus, which a
    // check made by the program does not move.
    void FollowChosenOption(QAbstractButton* option)
    {
        MakeGroupTabStop(option);
        connect(option, &QAbstractButton::toggled, this, [option](bool checked) {
            if (!checked)
                return;
            MakeGroupTabStop(option);
            FocusFollowsChoice(option);
        });
    }

    // The focus rests on no option that is not chosen in a group that has
    // one chosen. A control that gets the focus back without a key of the
    // user's, as a tab page that comes back, or a window that becomes
    // active again, gives the last control of it that had the focus, which
    // may be an option the program has unchosen since; Tab and Shift+Tab
    // then land on it too, since Qt makes the option with the focus its
    // group's Tab stop. The focus goes to the chosen option instead, except
    // for a click (the option the mouse pressed on) and for the arrow keys
    // moving within the group.
    bool FocusOnChosenOption(QAbstractButton* option, Qt::FocusReason reason)
    {
        const bool byArrow =
            arrowFrom_ && arrowFrom_ != option && ExclusiveGroupOf(option).contains(arrowFrom_.data());
        arrowFrom_ = nullptr;
        if (reason == Qt::MouseFocusReason || byArrow)
            return false;
        QAbstractButton* chosen = ChosenInsteadOf(option);
        if (!chosen || !CanTakeFocus(chosen))
            return false;
        chosen->setFocus(reason);
        // The option never had the focus: it stays out of the Tab stops.
        return chosen->hasFocus();
    }

    // An option chosen while the focus is on another option of its group (a
    // mnemonic, which moves the focus before it clicks, or the program)
    // takes the focus.
    static void FocusFollowsChoice(QAbstractButton* option)
    {
        auto* focus = qobject_cast<QAbstractButton*>(option->window()->focusWidget());
        if (focus && focus != option && CanTakeFocus(option) && ExclusiveGroupOf(option).contains(focus))
            option->setFocus(Qt::OtherFocusReason);
    }

    // A text box that Tab, Shift+Tab or a mnemonic enters selects its whole
    // text with the caret at its end, and so shows a long number by its last
    // digits. Once the box has done so, the selection is turned round: the
    // whole text stays selected, so that typing replaces it, with the caret
    // and the view at its start. A text the user has typed into since, or a
    // box entered by a click, is left as it is.
    static void SelectedFromItsStart(QLineEdit* box)
    {
        QTimer::singleShot(0, box, [box] {
            if (box->hasFocus() && box->hasSelectedText() && box->selectedText() == box->text())
                ShowTextStart(box);
        });
    }

    // A text box the focus leaves shows its first characters again, so that
    // a long number is not read from its last digits in a box the user only
    // passed through. The caret stays where it was while another window or
    // a list only takes the keys for a while.
    static void ShowStartOnLeaving(QLineEdit* box, Qt::FocusReason reason)
    {
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            box->setCursorPosition(0);
    }

    // The arrow keys on an option move the focus within its group: the
    // option they leave is kept while the key is down.
    void NoteArrowOnOption(QObject* watched, const QKeyEvent* key)
    {
        auto* option = qobject_cast<QAbstractButton*>(watched);
        if (!option || !option->isCheckable() || option != QApplication::focusWidget())
            return;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            arrowFrom_ = option;
            break;
        default:
            break;
        }
    }

    // The style draws a focus frame only in a window that has seen the
    // keyboard move the focus, which showing the window forgets: each
    // activation marks the window so again.
    static void ShowFocusFrames(QObject* watched)
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow() || window->testAttribute(Qt::WA_KeyboardFocusChange))
            return;
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        window->update();
    }

    // A modal window went: once the event loop runs again (the handler that
    // closed it may close its owner too, as OK after a question does), the
    // window that is left is activated. The window manager is not waited
    // for: one that saw the closed window's owner still open while it
    // looked for the next window to focus may have focused none at all.
    void ReturnFrom(QWidget* closed)
    {
        for (QWidget* owner = closed->parentWidget(); owner; owner = owner->parentWidget())
            owners_.append(owner->window());
        if (!pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] { ActivateWhatIsLeft(); });
        }
    }

    void ActivateWhatIsLeft()
    {
        pending_ = false;
        QWidget* target = QApplication::activeModalWidget();
        if (!target || !target->isVisible()) {
            target = nullptr;
            for (const QPointer<QWidget>& owner : owners_)
                if (owner && owner->isVisible()) {
                    target = owner;
                    break;
                }
        }
        owners_.clear();
        if (!target)
            return;
        // The window gives its keys to the control that had its focus last,
        // or that its handlers gave the focus to while it was behind the
        // modal window.
        target->activateWindow();
    }

    // Ctrl+Tab and Ctrl+Shift+Tab from any control of a window with one tab
    // control: the tab control turns its tabs as it does for the keys typed
    // inside it (skipping tabs that can't be reached).
    bool SwitchTabs(QObject* watched, QKeyEvent* key)
    {
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            return false;
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (!(mods & Qt::ControlModifier) || (mods & (Qt::AltModifier | Qt::MetaModifier)))
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (forwarding_ || !widget || widget != QApplication::focusWidget())
            return false;
        QWidget* window = widget->window();
        QTabWidget* tabs = nullptr;
        for (QTabWidget* candidate : window->findChildren<QTabWidget*>()) {
            if (candidate->window() != window)
                continue;
            if (tabs)
                return false;  // more than one: which one is meant is not clear
            tabs = candidate;
        }
        if (!tabs || !tabs->isVisible())
            return false;
        forwarding_ = true;
        QCoreApplication::sendEvent(tabs, key);
        forwarding_ = false;
        return true;
    }

    QList<QPointer<QWidget>> owners_;
    QPointer<QAbstractButton> arrowFrom_;
    bool pending_ = false;
    bool forwarding_ = false;
};

// Run by the application object's constructor.
void InstallWindowRules()
{
    auto* application = QCoreApplication::instance();
    application->installEventFilter(new WindowRules(application));
}

constexpr Qt::WindowFlags kButtonHints = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
    | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint
    | Qt::WindowContextHelpButtonHint;

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallWindowRules)

void EnterPressesFocusedButton(QWidget* window, QPushButton* defaultButton)
{
    // In a dialog with a default button, Qt's auto-default buttons show which
    // button Enter presses: the focused one, else the default. A dialog
    // without one must have no auto-default button, or Qt would make the
    // first one its default; the filter alone then serves the focused button.
    const bool autoDefault = defaultButton && qobject_cast<QDialog*>(window);
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->window() != window)
            continue;
        button->setAutoDefault(autoDefault);
        button->removeEventFilter(EnterFilter());
        button->installEventFilter(EnterFilter());
    }
    if (defaultButton)
        defaultButton->setDefault(true);
}

void FocusAtOpening(QWidget* control)
{
    control->setFocus(Qt::TabFocusReason);
    // The whole text selected, its start in view (caret at the start).
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        const int length = static_cast<int>(box->text().size());
        box->setSelection(length, -length);
    }
}

void DrawFocusFrame(QFrame* area)
{
    new AreaFocusFrame(area);
}

void ShowTab(QTabWidget* tabs, int index, bool shown)
{
    tabs->setTabVisible(index, shown);
    // Ctrl+Tab and the tab bar's keys and wheel skip the disabled tabs.
    tabs->tabBar()->setTabEnabled(index, shown);
    if (!shown && tabs->currentIndex() == index) {
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i)) {
                tabs->setCurrentIndex(i);
                break;
            }
    }
}

void SetTitleBar(QWidget* window, TitleBar bar)
{
    const Qt::WindowFlags type = window->windowFlags() & Qt::WindowType_Mask;
    Qt::WindowFlags flags = type;
    switch (bar) {
    case TitleBar::None:
        flags |= Qt::CustomizeWindowHint;
        break;
    case TitleBar::CloseOnly:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case TitleBar::Full:
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
        break;
    }
    window->setWindowFlags(flags);
    QObject* edge = EdgeOf(window);
    if (bar == TitleBar::None && !edge)
        new DrawnEdge(window);
    else if (bar != TitleBar::None && edge) {
        delete edge;
        window->update();
    }
}

std::optional<TitleBar> TitleBarOf(const QWidget* window)
{
    const Qt::WindowFlags flags = window->windowFlags();
    const Qt::WindowFlags buttons = flags & kButtonHints;
    if (flags & Qt::FramelessWindowHint
        || (flags & Qt::CustomizeWindowHint && !(flags & Qt::WindowTitleHint) && !buttons))
        return TitleBar::None;
    // Qt adds the system menu to any button.
    if (flags & Qt::CustomizeWindowHint && flags & Qt::WindowTitleHint
        && (buttons & ~Qt::WindowSystemMenuHint) == Qt::WindowCloseButtonHint)
        return TitleBar::CloseOnly;
    // Without the customise hint a window gets every button its type allows.
    if (!(flags & Qt::CustomizeWindowHint)
        || buttons == (kButtonHints & ~Qt::WindowContextHelpButtonHint))
        return TitleBar::Full;
    return std::nullopt;
}

bool HasDrawnEdge(const QWidget* window)
{
    return EdgeOf(window) != nullptr;
}

}  // namespace dwello
