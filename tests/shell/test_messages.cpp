/*
 * Tests the message seam: the text table filled by InitErrMsgs, the mapping from a numeric style
 * to buttons, icon, default and escape, and ShowMessage. ShowMessage either answers from a
 * ScriptedMessages queue or shows a real modal QMessageBox. The table tests reset Shell() first
 * because the messages live in that shared state. Scripts nest, and the innermost living one
 * answers; with no script the real box runs, so those tests press its buttons from a zero-delay
 * timer. PromptAsShown and the title-width test cover how a prompt and a title are laid out in the
 * box.
 */
#include "shell/AppState.h"
#include "shell/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace dwello;

namespace {

// A pointer to a ShellState member lets one loop check every message field against the same table.
struct Entry {
    const char* name;
    QString ShellState::*field;
    // The exact expected text; for the four style entries it is the style number written as text.
    const char* text;
};

// Every entry exactly, blanks, line breaks and typos included.
const Entry Entries[] = {
    {"FieldCheckStyle", &ShellState::FieldCheckStyle, "64"},
    {"InfoStyle", &ShellState::InfoStyle, "64"},
    {"OkCancelStyle", &ShellState::OkCancelStyle, "33"},
    {"YesNoStyle", &ShellState::YesNoStyle, "292"},
    {"IncompleteFieldTitle", &ShellState::IncompleteFieldTitle, "Incomplete Field"},
    {"ZeroNotPermittedTitle", &ShellState::ZeroNotPermittedTitle, "Zero Not Permitted"},
    {"NegativeValueTitle", &ShellState::NegativeValueTitle, "Negative Value Detected"},
    {"InvalidEntryTitle", &ShellState::InvalidEntryTitle, "Invalid Entry"},
    {"NonNumericTitle", &ShellState::NonNumericTitle, "Non-numeric"},
    {"OutsideBoundsTitle", &ShellState::OutsideBoundsTitle, "Outside Reasonable Bounds"},
    {"UnsavedInfoTitle", &ShellState::UnsavedInfoTitle, "Unsaved Information"},
    {"NotInDatabaseTitle", &ShellState::NotInDatabaseTitle, "Not in Database"},
    {"CannotSaveChemTitle", &ShellState::CannotSaveChemTitle, "Cannot Save Current Chemical"},
    {"CannotSaveHouseTitle", &ShellState::CannotSaveHouseTitle, "Cannot Save Current House"},
    {"SelectSaveOptionTitle", &ShellState::SelectSaveOptionTitle, "Select Save Option"},
    {"NewSimulationTitle", &ShellState::NewSimulationTitle, " New Simulation "},
    {"ProgramExitTitle", &ShellState::ProgramExitTitle, " Program Exit "},
    {"StopCalculationsTitle", &ShellState::StopCalculationsTitle, "Stop Calculations"},
    {"CalculationsNotStartedTitle", &ShellState::CalculationsNotStartedTitle, "Calculations Not Started"},
    {"CalculationsStoppedTitle", &ShellState::CalculationsStoppedTitle, "Calculations Stopped"},
    {"FieldIncompletePrompt", &ShellState::FieldIncompletePrompt,
     "The highlighted field has not\r\nbeen completed."},
    {"FieldZeroPrompt", &ShellState::FieldZeroPrompt,
     "The highlighted field may not have\na zero value."},
    {"FieldNonNumericPrompt", &ShellState::FieldNonNumericPrompt,
     "The highlighted field contains a non-numeric\r\ncharacter.  Please enter a number."},
    {"DecimalPointPrompt", &ShellState::DecimalPointPrompt,
     "Numbers are written with a point as the decimal separator\r\nand without thousands separators: 0.25, not "
     "0,25."},
    {"FieldNegativePrompt", &ShellState::FieldNegativePrompt,
     "The highlighted field must not be given a negative value.\r\nPlease enter a positive value."},
    {"ExponentTooLargePrompt", &ShellState::ExponentTooLargePrompt,
     "The absolute value of the exponent\r\n  of the entered value is too large.\r\n"
     " Please enter a reasonable value."},
    {"LogKowBoundsPrompt", &ShellState::LogKowBoundsPrompt,
     "The value entered for the Log Kow is\r\noutside reasonable bounds. This \r\n"
     "value should fall between -3 and +12.\r\nNote that this value is the logarithm\r\n"
     "of \"Kow\". Please enter a valid number."},
    {"NoDegradationPrompt", &ShellState::NoDegradationPrompt,
     "If there is no degradation, this corresponds to an\r\ninfinitely long half-life. "
     "(Use a value of 1e+11,\r\nfor example). Zero implies an infinitely fast\r\ndegradtion."},
    {"FractionBoundsPrompt", &ShellState::FractionBoundsPrompt,
     "The value entered is outside of reasonable bounds.\r\nPlease enter a value between 0 and 1."},
    {"PercentBoundsPrompt", &ShellState::PercentBoundsPrompt,
     "The value entered is outside of reasonable bounds.\r\nPlease enter a value between 0 and 100."},
    {"NameCharsPrompt", &ShellState::NameCharsPrompt,
     "The entered Name must not contain any of the following characters: / , . !"},
    {"PulseTimesPrompt", &ShellState::PulseTimesPrompt,
     "The value for t2 must be greater than the value for t1."},
    {"StepCountPrompt", &ShellState::StepCountPrompt,
     "The total number of time steps must be less than 230001.\r\n"
     "Reduce the total simulation time or increase the step size."},
    {"TotalTimePrompt", &ShellState::TotalTimePrompt,
     "The total simulation time must be greater than the time step."},
    {"ContinueUnsavedPrompt", &ShellState::ContinueUnsavedPrompt,
     "The entry displayed has not been saved to the database.\r\nContinue Simulation without Saving."},
    {"ClearUnsavedPrompt", &ShellState::ClearUnsavedPrompt,
     "The entry displayed has not been saved to the database.\r\nClear all values without Saving."},
    {"ChemExistsPrompt", &ShellState::ChemExistsPrompt,
     "This chemical already exists\r\nin the Chemical Database."},
    {"HouseExistsPrompt", &ShellState::HouseExistsPrompt, "This house already exists\r\nin the Database."},
    {"SelectSaveOptionPrompt", &ShellState::SelectSaveOptionPrompt,
     "Please select one of the provided save options before proceeding."},
    {"NewSimulationPrompt", &ShellState::NewSimulationPrompt,
     "\"New Simulation\" results in all program \r\nforms resetting to their default values\r\n"
     "in order to begin a new simulation.\r\nSelect \"OK\" to proceed."},
    {"ProgramExitPrompt", &ShellState::ProgramExitPrompt, " Do you wish to exit the Dwello Program? "},
    {"StopCalculationsPrompt", &ShellState::StopCalculationsPrompt,
     " Do you wish to stop the calculations? "},
    {"CalculationsIncompletePrompt", &ShellState::CalculationsIncompletePrompt,
     "The calculations could not be completed."},
};

}  // namespace

TEST(MessageTable, EveryEntryHoldsItsExactText)
{
    // Resetting first keeps a value left by an earlier test from passing for one InitErrMsgs
    // wrote.
    Shell() = ShellState{};
    InitErrMsgs();
    for (const Entry& e : Entries)
        EXPECT_EQ((Shell().*(e.field)).toStdString(), std::string(e.text)) << e.name;
}

TEST(MessageTable, LeavesTheAnswersAndFlagsAlone)
{
    // InitErrMsgs writes only the message texts, so an answer and an error flag set before it
    // survive, and ChemInDatabase keeps its reset value.
    Shell() = ShellState{};
    Shell().MsgAnswer = QStringLiteral("6");
    Shell().FieldError = true;
    InitErrMsgs();
    EXPECT_EQ(Shell().MsgAnswer, QStringLiteral("6"));
    EXPECT_TRUE(Shell().FieldError);
    EXPECT_FALSE(Shell().ChemInDatabase);
}

namespace {

// Expected layout for one style: the answers in button order, the icon, and which answers Enter
// and Escape give.
struct StyleCase {
    int style;
    std::vector<int> answers;
    QMessageBox::Icon icon;
    int defaultAnswer;
    int escapeAnswer;
};

// Each style is a sum, as the written-out rows show. The low part picks the buttons: 0 OK, 1
// OK/Cancel, 2 Abort/Retry/Ignore, 3 Yes/No/Cancel, 4 Yes/No, 5 Retry/Cancel. 16, 32, 48 and 64
// pick Critical, Question, Warning and Information, and 256 or 512 move the default to the second
// or third button. So 292 = 256 + 32 + 4 is Yes/No with a question icon and No as default.
const StyleCase StyleCases[] = {
    {64, {MsgResult::OK}, QMessageBox::Information, MsgResult::OK, MsgResult::OK},
    {33, {MsgResult::OK, MsgResult::Cancel}, QMessageBox::Question, MsgResult::OK, MsgResult::Cancel},
    {292, {MsgResult::Yes, MsgResult::No}, QMessageBox::Question, MsgResult::No, MsgResult::No},
    {1, {MsgResult::OK, MsgResult::Cancel}, QMessageBox::NoIcon, MsgResult::OK, MsgResult::Cancel},
    {0, {MsgResult::OK}, QMessageBox::NoIcon, MsgResult::OK, MsgResult::OK},
    {4, {MsgResult::Yes, MsgResult::No}, QMessageBox::NoIcon, MsgResult::Yes, MsgResult::No},
    {16 + 2, {MsgResult::Abort, MsgResult::Retry, MsgResult::Ignore}, QMessageBox::Critical,
     MsgResult::Abort, MsgResult::Ignore},
    {48 + 3 + 512, {MsgResult::Yes, MsgResult::No, MsgResult::Cancel}, QMessageBox::Warning,
     MsgResult::Cancel, MsgResult::Cancel},
    {5 + 256, {MsgResult::Retry, MsgResult::Cancel}, QMessageBox::NoIcon, MsgResult::Cancel,
     MsgResult::Cancel},
    // A default beyond the last button falls back to the first.
    {64 + 512, {MsgResult::OK}, QMessageBox::Information, MsgResult::OK, MsgResult::OK},
};

// Turns the standard button behind a box button into its MsgResult code; any other button gives 0,
// which matches no expected answer.
int AnswerOf(QMessageBox& box, QAbstractButton* button)
{
    switch (box.standardButton(button)) {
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

}  // namespace

TEST(MessageSeam, StyleGivesButtonsIconAndDefault)
{
    for (const StyleCase& c : StyleCases) {
        SCOPED_TRACE(c.style);
        // LayoutForStyle is the mapping alone; the built box below must agree with it.
        const MessageBoxLayout layout = LayoutForStyle(c.style);
        EXPECT_EQ(layout.answers, c.answers);
        EXPECT_EQ(layout.icon, c.icon);
        EXPECT_EQ(layout.defaultAnswer, c.defaultAnswer);
        EXPECT_EQ(layout.escapeAnswer, c.escapeAnswer);

        // The real box carries the same buttons, icon, default and escape.
        auto box = BuildMessageBox(QStringLiteral("prompt"), c.style, QStringLiteral("title"), nullptr);
        std::vector<int> shown;
        for (QAbstractButton* b : box->buttons())
            shown.push_back(AnswerOf(*box, b));
        // Both lists are sorted so that only the set of buttons is compared, not the order in
        // which the box lists them.
        std::sort(shown.begin(), shown.end());
        std::vector<int> expected = c.answers;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(box->icon(), c.icon);
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(AnswerOf(*box, box->defaultButton()), c.defaultAnswer);
        ASSERT_NE(box->escapeButton(), nullptr);
        EXPECT_EQ(AnswerOf(*box, box->escapeButton()), c.escapeAnswer);
        EXPECT_EQ(box->text(), QStringLiteral("prompt"));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("title"));
    }
}

TEST(MessageSeam, StyleTextIsReadAsANumber)
{
    EXPECT_EQ(StyleNumber(QStringLiteral("292")), 292);
    EXPECT_EQ(StyleNumber(QStringLiteral("64")), 64);
    // Text that is not a number, including empty text, reads as style 0, a single OK button with
    // no icon.
    EXPECT_EQ(StyleNumber(QStringLiteral("")), 0);
    EXPECT_EQ(StyleNumber(QStringLiteral("abc")), 0);
}

TEST(MessageSeam, ScriptAnswersAndRecordsWhatWasAsked)
{
    // Each ShowMessage call takes one answer from the front of the queue and is recorded with its
    // prompt, style and title.
    ScriptedMessages script{MsgResult::Yes, MsgResult::Cancel};
    EXPECT_EQ(ShowMessage(QStringLiteral("stop?"), QStringLiteral("292"), QStringLiteral("Stop")),
              MsgResult::Yes);
    // The style may be given as text, as in the first call, or as a number, as here.
    EXPECT_EQ(ShowMessage(QStringLiteral("exit?"), 33, QStringLiteral("Exit")), MsgResult::Cancel);
    // With the queue empty the default button answers: No for 292.
    EXPECT_EQ(ShowMessage(QStringLiteral("again?"), 292, QStringLiteral("Stop")), MsgResult::No);
    // All three calls are recorded, including the one the default button answered.
    ASSERT_EQ(script.Asked().size(), 3u);
    EXPECT_EQ(script.Asked()[0].prompt, QStringLiteral("stop?"));
    EXPECT_EQ(script.Asked()[0].style, 292);
    EXPECT_EQ(script.Asked()[1].title, QStringLiteral("Exit"));
    EXPECT_EQ(script.PendingAnswers(), 0u);
}

TEST(MessageSeam, InnerScriptAnswersWhileItLives)
{
    ScriptedMessages outer{MsgResult::OK};
    {
        // While inner lives it answers and records the call. Once it is destroyed, outer answers
        // again and has seen only the later call.
        ScriptedMessages inner{MsgResult::No};
        EXPECT_EQ(ShowMessage(QStringLiteral("q"), 292), MsgResult::No);
        EXPECT_EQ(inner.Asked().size(), 1u);
    }
    EXPECT_EQ(ShowMessage(QStringLiteral("q"), 33), MsgResult::OK);
    EXPECT_EQ(outer.Asked().size(), 1u);
}

TEST(MessageSeam, RealBoxReturnsTheClickedButtonsCode)
{
    // Without a script the real modal box is shown; press its buttons.
    auto press = [](QMessageBox::StandardButton which) {
        // singleShot(0) fires only once ShowMessage has entered the modal loop, so the active
        // modal widget is then the box.
        QTimer::singleShot(0, [which] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            box->button(which)->click();
        });
    };
    press(QMessageBox::Yes);
    EXPECT_EQ(ShowMessage(QStringLiteral("Stop?"), 292, QStringLiteral("Stop")), MsgResult::Yes);
    press(QMessageBox::Cancel);
    EXPECT_EQ(ShowMessage(QStringLiteral("Exit?"), 33, QStringLiteral("Exit")), MsgResult::Cancel);

    // Enter on the stop question answers its default, No.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->defaultButton()->click();
    });
    EXPECT_EQ(ShowMessage(QStringLiteral("Stop?"), 292, QStringLiteral("Stop")), MsgResult::No);
}

TEST(MessageSeam, NullTitleGivesTheApplicationsTitle)
{
    // A null title gives the box the application's display name as its window title.
    auto box = BuildMessageBox(QStringLiteral("p"), 0, QString(), nullptr);
    EXPECT_EQ(box->windowTitle(), QGuiApplication::applicationDisplayName());
}

TEST(MessageSeam, RealBoxShowsTheArrowThenGivesTheCallersPointerBack)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // BlankCursor is a marker that stays if no override cursor is seen while the box is up.
    Qt::CursorShape overBox = Qt::BlankCursor;
    QTimer::singleShot(0, [&overBox] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (const QCursor* cursor = QGuiApplication::overrideCursor())
            overBox = cursor->shape();
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(ShowMessage(QStringLiteral("Busy."), 48, QStringLiteral("Note")), MsgResult::OK);
    // While the box is up, ShowMessage puts an arrow over the caller's wait cursor, and it takes
    // the arrow away afterwards.
    EXPECT_EQ(overBox, Qt::ArrowCursor);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // One restore empties the stack, so the box left no cursor of its own behind.
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // nothing left on the stack
}

TEST(MessageSeam, ALongLineBreaksBetweenWordsOnly)
{
    const QChar nb(0x00A0);
    // As the cases show, a blank next to a token with no letters becomes a non-breaking space
    // (U+00A0), so "/ , . !" and "- step" stay with the word before them. Blanks between words,
    // leading, trailing and doubled blanks and line breaks are kept.
    const std::pair<QString, QString> cases[] = {
        {"characters: / , . !", QString("characters:") + nb + "/" + nb + "," + nb + "." + nb + "!"},
        {"time - step", QString("time") + nb + "-" + nb + "step"},
        {"The entered Name must", "The entered Name must"},
        {" Do you wish to exit? ", " Do you wish to exit? "},
        {"two  blanks", "two  blanks"},
        {"first\r\nsecond line", "first\r\nsecond line"},
        {"", ""},
    };
    for (const auto& [prompt, shown] : cases)
        EXPECT_EQ(PromptAsShown(prompt), shown) << prompt.toStdString();

    // The box shows the list of characters of the name message on one line,
    // and the scripted seam still records the prompt as the program gave it.
    const QString prompt = Shell().NameCharsPrompt.isEmpty()
        ? QStringLiteral("The entered Name must not contain any of the following characters: / , . !")
        : Shell().NameCharsPrompt;
    auto box = BuildMessageBox(prompt, 64, QStringLiteral("Invalid Entry"), nullptr);
    EXPECT_EQ(box->text(), PromptAsShown(prompt));
    // The scripted seam records the prompt as passed in, not the non-breaking form the box shows.
    ScriptedMessages script;
    ShowMessage(prompt, 64, QStringLiteral("Invalid Entry"));
    EXPECT_EQ(script.Asked().at(0).prompt, prompt);
}

// A long title is shown whole: the box is wide enough for it beside the
// icon and buttons of a title bar, also when the prompt is short.
TEST(MessageSeam, TheBoxIsWideEnoughForItsTitle)
{
    // Each title is paired with a short prompt so that only the title can set the width.
    for (const char* title : {"Outside Reasonable Bounds", "Cannot Save Current Chemical", "Calculations Stopped",
                              "Calculations Not Started"}) {
        auto box = BuildMessageBox(QStringLiteral("Short."), 64, QString::fromUtf8(title), nullptr);
        // The box is shown so that its width is the laid-out width.
        box->show();
        QFont bold = box->font();
        bold.setBold(true);
        // The title is measured in bold, with TitleBarButtonsWidth added for the icon and buttons
        // beside it.
        EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + TitleBarButtonsWidth)
            << title;
        box->hide();
    }
}
