/*
 * Shows message boxes described by a numeric style code. The low three bits choose the buttons,
 * bits 0x70 choose the icon, and the default-button flags choose the default; the escape answer
 * follows a fixed rule. BuildMessageBox assembles the QMessageBox, and ShowMessage runs it modally
 * and turns the clicked standard button back into a MsgResult number. While a ScriptedMessages
 * object is alive, no box appears: each ShowMessage call records what was asked and returns the
 * next scripted answer, or the default answer once the script runs out.
 */
#include "shell/MessageBox.h"

#include <QAbstractButton>
#include <algorithm>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QPushButton>

namespace dwello {

namespace {

// Points to the innermost live ScriptedMessages; null means real dialogs are shown.
ScriptedMessages* g_script = nullptr;

// Any number outside the seven answers gives NoButton; LayoutForStyle only ever produces the
// seven.
QMessageBox::StandardButton ButtonFor(int answer)
{
    switch (answer) {
    case MsgResult::OK: return QMessageBox::Ok;
    case MsgResult::Cancel: return QMessageBox::Cancel;
    case MsgResult::Abort: return QMessageBox::Abort;
    case MsgResult::Retry: return QMessageBox::Retry;
    case MsgResult::Ignore: return QMessageBox::Ignore;
    case MsgResult::Yes: return QMessageBox::Yes;
    case MsgResult::No: return QMessageBox::No;
    default: return QMessageBox::NoButton;
    }
}

// A standard button outside the seven maps to 0.
int AnswerFor(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok: return MsgResult::OK;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Abort: return MsgResult::Abort;
    case QMessageBox::Retry: return MsgResult::Retry;
    case QMessageBox::Ignore: return MsgResult::Ignore;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    default: return 0;
    }
}

// True for a run of characters that holds a letter or a digit.
bool IsWord(QStringView token)
{
    return std::any_of(token.begin(), token.end(),
                       [](QChar c) { return c.isLetterOrNumber(); });
}

}  // namespace

// Turns a plain space into a no-break space (U+00A0) wherever the run of non-blank characters on
// either side of it holds no letter or digit, so wrapping cannot split a lone symbol from its
// neighbour. In "Value : 5" both spaces around ":" become no-break spaces, while "a b" is left
// unchanged.
QString PromptAsShown(const QString& prompt)
{
    QString shown = prompt;
    // Walks from the blank's neighbour in the given direction until it meets whitespace or an end
    // of the string, and returns that run. A run is empty when the neighbour is itself a blank or
    // the blank sits at an end.
    auto tokenAround = [&shown](qsizetype blank, int direction) {
        qsizetype i = blank + direction;
        qsizetype from = i;
        while (i >= 0 && i < shown.size() && !shown.at(i).isSpace())
            i += direction;
        return direction > 0 ? QStringView(shown).sliced(from, i - from)
                             : QStringView(shown).sliced(i + 1, from - i);
    };
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown.at(i) != u' ')
            continue;
        const QStringView before = tokenAround(i, -1);
        const QStringView after = tokenAround(i, +1);
        // Empty runs, from doubled spaces or a space at either end, never force a no-break space.
        if ((!before.isEmpty() && !IsWord(before)) || (!after.isEmpty() && !IsWord(after)))
            shown[i] = QChar(0x00A0);
    }
    return shown;
}

MessageBoxLayout LayoutForStyle(int style)
{
    using namespace MsgResult;
    MessageBoxLayout layout;
    switch (style & 0x7) {
    case MsgStyle::OkCancel: layout.answers = {OK, Cancel}; break;
    case MsgStyle::AbortRetryIgnore: layout.answers = {Abort, Retry, Ignore}; break;
    case MsgStyle::YesNoCancel: layout.answers = {Yes, No, Cancel}; break;
    case MsgStyle::YesNo: layout.answers = {Yes, No}; break;
    case MsgStyle::RetryCancel: layout.answers = {Retry, Cancel}; break;
    default: layout.answers = {OK}; break;
    }
    switch (style & 0x70) {
    case MsgStyle::Critical: layout.icon = QMessageBox::Critical; break;
    case MsgStyle::Question: layout.icon = QMessageBox::Question; break;
    case MsgStyle::Exclamation: layout.icon = QMessageBox::Warning; break;
    case MsgStyle::Information: layout.icon = QMessageBox::Information; break;
    default: layout.icon = QMessageBox::NoIcon; break;
    }
    // A default beyond the last button falls back to the first.
    std::size_t defaultIndex = 0;
    if (style & MsgStyle::DefaultButton3)
        defaultIndex = 2;
    else if (style & MsgStyle::DefaultButton2)
        defaultIndex = 1;
    // Example: OkCancel with DefaultButton3 asks for index 2, but only two answers exist, so OK
    // becomes the default.
    if (defaultIndex >= layout.answers.size())
        defaultIndex = 0;
    layout.defaultAnswer = layout.answers[defaultIndex];

    // Escape answers Cancel where there is one; a lone button answers
    // itself; Yes/No takes the harmless No; Abort/Retry/Ignore takes Ignore.
    const auto& a = layout.answers;
    if (std::find(a.begin(), a.end(), Cancel) != a.end())
        layout.escapeAnswer = Cancel;
    else if (a.size() == 1)
        layout.escapeAnswer = a.front();
    else if (std::find(a.begin(), a.end(), No) != a.end())
        layout.escapeAnswer = No;
    else
        layout.escapeAnswer = Ignore;
    return layout;
}

int StyleNumber(const QString& styleText)
{
    bool ok = false;
    // Blanks are trimmed; any text that is not an integer gives style 0.
    const int style = styleText.trimmed().toInt(&ok);
    return ok ? style : 0;
}

std::unique_ptr<QMessageBox> BuildMessageBox(const QString& prompt, int style,
                                             const QString& title, QWidget* parent)
{
    const MessageBoxLayout layout = LayoutForStyle(style);
    auto box = std::make_unique<QMessageBox>(parent);
    // Only a null title falls back to the application's display name; an empty but non-null title
    // stays empty.
    box->setWindowTitle(title.isNull() ? QGuiApplication::applicationDisplayName() : title);
    box->setText(PromptAsShown(prompt));
    // Plain text keeps the prompt's characters from being read as rich-text markup.
    box->setTextFormat(Qt::PlainText);
    box->setIcon(layout.icon);
    // Buttons are added in the order of answers, and the default and escape buttons are attached
    // to the matching ones.
    for (int answer : layout.answers) {
        QPushButton* button = box->addButton(ButtonFor(answer));
        if (answer == layout.defaultAnswer)
            box->setDefaultButton(button);
        if (answer == layout.escapeAnswer)
            box->setEscapeButton(button);
    }
    // Qt leaves 50 pixels beside the title for the title bar's icon and
    // buttons; a window manager that shows a menu, minimise, maximise and
    // close button needs more, or it cuts the title short. A fixed spacer
    // across the box's grid keeps it wide enough (added last: setting the
    // text or the icon lays the grid out anew).
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        QFont titleFont = box->font();
        titleFont.setBold(true);
        // The width is the title's advance in the bold box font plus TitleBarButtonsWidth; the
        // spacer takes a new bottom row spanning every column.
        const int width = QFontMetrics(titleFont).horizontalAdvance(box->windowTitle()) + TitleBarButtonsWidth;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    return box;
}

int ShowMessage(const QString& prompt, int style, const QString& title, QWidget* parent)
{
    if (g_script) {
        // The widget holding focus is recorded at the moment of asking. No box is built and the
        // parent is not used.
        g_script->asked_.push_back({prompt, style, title, QApplication::focusWidget()});
        if (g_script->answers_.empty())
            return LayoutForStyle(style).defaultAnswer;
        const int answer = g_script->answers_.front();
        g_script->answers_.pop_front();
        return answer;
    }
    if (!parent)
        parent = QApplication::activeWindow();
    auto box = BuildMessageBox(prompt, style, title, parent);
    // The normal arrow over the box, whatever pointer the caller has set;
    // the caller's pointer comes back once the box is answered.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    box->exec();
    QGuiApplication::restoreOverrideCursor();
    QAbstractButton* clicked = box->clickedButton();
    // A box closed without any button being clicked answers with the style's escape answer.
    if (!clicked)
        return LayoutForStyle(style).escapeAnswer;
    return AnswerFor(box->standardButton(clicked));
}

int ShowMessage(const QString& prompt, const QString& styleText, const QString& title,
                QWidget* parent)
{
    return ShowMessage(prompt, StyleNumber(styleText), title, parent);
}

ScriptedMessages::ScriptedMessages(std::initializer_list<int> answers)
    : answers_(answers), outer_(g_script)
{
    g_script = this;
}

ScriptedMessages::~ScriptedMessages()
{
    g_script = outer_;
}

}  // namespace dwello
