// The one message seam: every message box of the program goes through
// ShowMessage, which takes a Visual-Basic style number (buttons + icon +
// default button) and returns the answer code 1 OK, 2 Cancel, 6 Yes, 7 No
// (3 Abort, 4 Retry, 5 Ignore for the rarer button sets).
//
// Tests script the answers with ScriptedMessages, so no test waits for a
// person:
//     dwello::ScriptedMessages script{dwello::MsgResult::Yes};
//     ... code that asks ...
//     EXPECT_EQ(script.Asked().at(0).title, "Stop Calculations");
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <deque>
#include <memory>
#include <vector>

namespace dwello {

namespace MsgStyle {
inline constexpr int OkOnly = 0;
inline constexpr int OkCancel = 1;
inline constexpr int AbortRetryIgnore = 2;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int RetryCancel = 5;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int DefaultButton2 = 256;
inline constexpr int DefaultButton3 = 512;
}  // namespace MsgStyle

namespace MsgResult {
inline constexpr int OK = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace MsgResult

// What a style number asks for: the answer codes of the buttons from left to
// right, the icon, the answer of the default button and of the Escape key.
struct MessageBoxLayout {
    std::vector<int> answers;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int defaultAnswer = MsgResult::OK;
    int escapeAnswer = MsgResult::OK;
};

MessageBoxLayout LayoutForStyle(int style);

// A style kept as decimal text (the message table's style entries) as a
// number; a text that is no number gives 0 (OK alone, no icon).
int StyleNumber(const QString& styleText);

// The prompt as a box shows it: a blank beside a group of characters that
// holds no letter or digit ("/ , . !", a lone dash) does not break, so that a
// long line breaks between words only ("characters: / , . !" stays whole).
QString PromptAsShown(const QString& prompt);

// The box ShowMessage would show, built but not shown. A null title gives the
// application's own title. The box is at least as wide as its title needs in
// a window manager's title bar beside the window's icon and buttons
// (TitleBarButtonsWidth), so that no title is cut short.
inline constexpr int TitleBarButtonsWidth = 120;
std::unique_ptr<QMessageBox> BuildMessageBox(const QString& prompt, int style,
                                             const QString& title, QWidget* parent);

// Shows a modal message box and returns the answer code. With no parent the
// active window owns the box.
int ShowMessage(const QString& prompt, int style, const QString& title = QString(),
                QWidget* parent = nullptr);
int ShowMessage(const QString& prompt, const QString& styleText,
                const QString& title = QString(), QWidget* parent = nullptr);

// One box as the program asked for it.
struct AskedMessage {
    QString prompt;
    int style = 0;
    QString title;
    // The widget that had the keyboard focus when the box was asked for.
    QPointer<QWidget> focus;
};

// While an instance lives, ShowMessage shows nothing: it records what was
// asked and answers from the queue, or with the box's default button once the
// queue is empty. Instances nest; the innermost answers.
class ScriptedMessages {
public:
    explicit ScriptedMessages(std::initializer_list<int> answers = {});
    ~ScriptedMessages();
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    void Answer(int code) { answers_.push_back(code); }
    const std::vector<AskedMessage>& Asked() const { return asked_; }
    std::size_t PendingAnswers() const { return answers_.size(); }

private:
    friend int ShowMessage(const QString&, int, const QString&, QWidget*);
    std::deque<int> answers_;
    std::vector<AskedMessage> asked_;
    ScriptedMessages* outer_ = nullptr;
};

}  // namespace dwello
