/*
 * Tests number reading and the field check built on it. Val and TryVal read the leading number of
 * a text, and IsNumericText demands that the whole text be one plain number. JudgeNumericText runs
 * the FieldStep checks under a set of options and gives the first failing step and any value read.
 * CheckNumericField applies that verdict to a QLineEdit or an editable QComboBox: a refused box is
 * emptied and highlighted, the step's message goes through ShowMessage, and the focus moves, with
 * the outcome kept in Shell(). The text table is run again under a decimal-comma locale, and it
 * gives the same results there.
 */
#include "shell/AppState.h"
#include "shell/MessageBox.h"
#include "shell/NumericCheck.h"
#include "tests/DecimalCommaLocale.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>
#include <map>

#include <gtest/gtest.h>

using namespace dwello;

TEST(Val, ReadsTheLeadingNumber)
{
    // The number stops at the first character that cannot continue it: "1 2", "1,000" and "5-"
    // give 1, 1 and 5. A sign must touch the digits ("- 3" gives 0), D works like E, an incomplete
    // exponent is dropped ("1E+" gives 1), and &H and &O prefixes are not read. An underflow such
    // as 1e-400 gives 0, while "0.001E+310" still gives 1e307.
    const std::pair<const char*, double> cases[] = {
        {"12", 12},         {"  12  ", 12},     {"1D3", 1000},      {"1e3", 1000},
        {"-1.5E-2", -0.015}, {".5", 0.5},       {"5.", 5},          {"1 2", 1},
        {"1 2 3", 1},       {"\t\n -3", -3},   {"- 3", 0},         {"1E 5", 1},
        {"1,000", 1},       {"$5", 0},          {"(5)", 0},         {"5-", 5},
        {"-.5e1x", -5},     {"1E", 1},          {"1E+", 1},         {"abc", 0},
        {"", 0},            {".", 0},           {"-", 0},           {"&H10", 0},
        {"&h1f", 0},        {"&O17", 0},        {"1e-400", 0},
        {"3E+38", 3e38},    {"3E-38", 3e-38},   {"0.001E+310", 1e307},
        {"1.7976931348623157E308", 1.7976931348623157e308},
    };
    for (const auto& [text, value] : cases) {
        const auto read = TryVal(QString::fromUtf8(text));
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(*read, value) << text;
        EXPECT_EQ(Val(QString::fromUtf8(text)), value) << text;
    }
    // A negative zero keeps its sign bit.
    EXPECT_TRUE(std::signbit(*TryVal(QStringLiteral("-0"))));
}

TEST(Val, ANumberBeyondTheDoubleRangeIsReportedNotRead)
{
    // Beyond the double range TryVal gives no value, and Val then returns HUGE_VAL with the text's
    // sign.
    for (const char* text : {"1E+400", "-1E+400", "1.8E308", "1e99999999999999999999"}) {
        EXPECT_FALSE(TryVal(QString::fromUtf8(text)).has_value()) << text;
    }
    EXPECT_EQ(Val(QStringLiteral("1E+400")), HUGE_VAL);
    EXPECT_EQ(Val(QStringLiteral(" -1E+400")), -HUGE_VAL);
}

TEST(IsNumericText, TheWholeTextMustBeOnePlainNumber)
{
    // Blanks may surround the number, one sign may lead, the exponent needs digits, and only ASCII
    // digits count; commas, brackets, prefixes and any trailing text are refused.
    for (const char* text : {"12", " 12 ", "-1.5", "+.5", "5.", "1E+5", "1d3", "1e5", "-0", "0.000"})
        EXPECT_TRUE(IsNumericText(QString::fromUtf8(text))) << text;
    for (const char* text : {"", "   ", ".", "-", "1,000", "1,5", "$5", "(5)", "5-", "&H1F",
                             "1 000", "1e", "e5", "1.2.3", "12abc", "--5", "\u0661\u0662"})
        EXPECT_FALSE(IsNumericText(QString::fromUtf8(text))) << text;
}

namespace {

using Step = FieldStep;
// An empty step means the text passed every check.
constexpr std::optional<Step> Pass = std::nullopt;

struct OptionSet {
    const char* name;
    // In the rows below, the third flag decides zero, and false refuses it. FocusBefore lists the
    // steps for which the box gets the focus before the message.
    NumericCheckOptions options;
};

// The option sets the dialogs use.
const OptionSet Sets[] = {
    {"chemical", ChemicalNumericSteps},
    {"house, zero refused", {true, true, false, 0}},
    {"house, zero allowed", {true, true, true, 0}},
    {"initial concentration", {false, true, true, 0}},
    {"emission", {true, true, true, FocusBefore({Step::NonNumeric, Step::Sign})}},
    {"simulation time", {false, true, false, FocusBefore({Step::Sign, Step::Zero})}},
};

struct TextCase {
    const char* text;
    // Outcome per option set, in the order of Sets.
    std::optional<Step> outcome[6];
    // When set, the verdict must carry this value even if a later step fails, as for 3.01E+38.
    std::optional<double> value;
};

// Magnitude keeps the absolute value between 3e-38 and 3e38: 3E+38 and 3E-38 pass, while 3.01E+38
// and 2.9E-38 fail. Only the truly empty text is Empty, and blanks alone are NonNumeric. 1E+400
// fails at Conversion, since nothing was read. -0 passes the sign step and is judged as zero, and
// only the chemical set lets -5 pass.
const TextCase TextCases[] = {
    {"", {Step::Empty, Step::Empty, Step::Empty, Step::Empty, Step::Empty, Step::Empty}, {}},
    {"   ", {Step::NonNumeric, Step::NonNumeric, Step::NonNumeric, Step::NonNumeric, Step::NonNumeric, Step::NonNumeric}, {}},
    {"1,000", {Step::NonNumeric, Step::NonNumeric, Step::NonNumeric, Step::NonNumeric, Step::NonNumeric, Step::NonNumeric}, {}},
    {"$5", {Step::NonNumeric, Step::NonNumeric, Step::NonNumeric, Step::NonNumeric, Step::NonNumeric, Step::NonNumeric}, {}},
    {"(5)", {Step::NonNumeric, Step::NonNumeric, Step::NonNumeric, Step::NonNumeric, Step::NonNumeric, Step::NonNumeric}, {}},
    {"5-", {Step::NonNumeric, Step::NonNumeric, Step::NonNumeric, Step::NonNumeric, Step::NonNumeric, Step::NonNumeric}, {}},
    {"&H1F", {Step::NonNumeric, Step::NonNumeric, Step::NonNumeric, Step::NonNumeric, Step::NonNumeric, Step::NonNumeric}, {}},
    {"1E+400", {Step::Conversion, Step::Conversion, Step::Conversion, Step::Conversion, Step::Conversion, Step::Conversion}, {}},
    {"3E+38", {Pass, Pass, Pass, Pass, Pass, Pass}, 3e38},
    {"3.01E+38", {Step::Magnitude, Step::Magnitude, Step::Magnitude, Step::Magnitude, Step::Magnitude, Step::Magnitude}, 3.01e38},
    {"3E-38", {Pass, Pass, Pass, Pass, Pass, Pass}, 3e-38},
    {"2.9E-38", {Step::Magnitude, Step::Magnitude, Step::Magnitude, Step::Magnitude, Step::Magnitude, Step::Magnitude}, 2.9e-38},
    {"-3E+38", {Pass, Step::Sign, Step::Sign, Step::Sign, Step::Sign, Step::Sign}, -3e38},
    {"-0", {Pass, Step::Zero, Pass, Pass, Pass, Step::Zero}, 0},
    {"-5", {Pass, Step::Sign, Step::Sign, Step::Sign, Step::Sign, Step::Sign}, -5},
    {"0", {Pass, Step::Zero, Pass, Pass, Pass, Step::Zero}, 0},
    {" 12 ", {Pass, Pass, Pass, Pass, Pass, Pass}, 12},
    {"1D3", {Pass, Pass, Pass, Pass, Pass, Pass}, 1000},
    {"abc", {Step::NonNumeric, Step::NonNumeric, Step::NonNumeric, Step::NonNumeric, Step::NonNumeric, Step::NonNumeric}, {}},
};

// Declared here so the plain test and the decimal-comma test can both call it before its
// definition below.
void ExpectEachTextUnderEachOptionSet();

const char* StepName(std::optional<Step> s)
{
    if (!s)
        return "pass";
    // Indexed by the step's numeric value, so this order must follow FieldStep's order.
    static const char* names[] = {"empty", "non-numeric", "characters", "conversion",
                                  "magnitude", "sign", "zero"};
    return names[static_cast<int>(*s)];
}

}  // namespace

TEST(NumericCheck, EachTextUnderEachOptionSet)
{
    ExpectEachTextUnderEachOptionSet();
}

TEST(NumericCheck, ADecimalCommaLocaleReadsAndRefusesTheSameTexts)
{
    dwello::testing::DecimalCommaLocale german;
    // Active tells whether the locale took effect, and Error gives the reason if it did not.
    ASSERT_TRUE(german.Active()) << german.Error();
    ExpectEachTextUnderEachOptionSet();
    // The German way of writing a quarter is refused, not read as 0 or 25.
    EXPECT_FALSE(IsNumericText(QStringLiteral("0,25")));
    EXPECT_EQ(JudgeNumericText(QStringLiteral("0.25"), {}).value, 0.25);
    EXPECT_EQ(Val(QStringLiteral("-1.5E-2")), -0.015);
    // Val stops at the comma, so "0,25" reads as 0 under this locale too.
    EXPECT_EQ(Val(QStringLiteral("0,25")), 0);
}

namespace {

void ExpectEachTextUnderEachOptionSet()
{
    for (const TextCase& c : TextCases) {
        for (std::size_t i = 0; i < std::size(Sets); ++i) {
            const NumericVerdict v = JudgeNumericText(QString::fromUtf8(c.text), Sets[i].options);
            EXPECT_STREQ(StepName(v.failure), StepName(c.outcome[i]))
                << "\"" << c.text << "\" in the " << Sets[i].name << " dialog";
            // Values are checked only where the row gives one.
            if (c.value) {
                ASSERT_TRUE(v.value.has_value()) << c.text;
                EXPECT_EQ(*v.value, *c.value) << c.text;
            }
        }
    }
}

}  // namespace

TEST(NumericCheck, CharacterStepNamesTheFiveCharacters)
{
    // Each of $ & ( ) , is forbidden after a digit, while point, sign and E are allowed.
    for (const char* text : {"$", "&", "(", ")", ","})
        EXPECT_TRUE(HasForbiddenNumberChars(QStringLiteral("1") + QString::fromUtf8(text))) << text;
    EXPECT_FALSE(HasForbiddenNumberChars(QStringLiteral("1.5E+3")));
}

// A number typed as a decimal-comma locale writes it is told apart from
// other refused texts, so that its message can say why.
TEST(NumericCheck, TellsANumberWrittenWithADecimalComma)
{
    // One comma among digits counts, with an optional sign, blanks around the number and a D or E
    // exponent. A second comma, a point as well, an inner blank, a lone comma or other characters
    // do not. "1,000" counts, so it too gets the point hint.
    for (const char* text : {"0,25", " 8,41E-03 ", "1,000", "-2,5", ",5", "5,", "1,5d3"})
        EXPECT_TRUE(IsDecimalCommaNumber(QString::fromUtf8(text))) << text;
    for (const char* text : {"0.25", "", ",", "1,000,5", "1,2a", "abc", "1.000,5", "$1,5", "0 ,25"})
        EXPECT_FALSE(IsDecimalCommaNumber(QString::fromUtf8(text))) << text;
}

TEST(NumericCheck, EveryStepHasItsMessage)
{
    InitErrMsgs();
    const ShellState& m = Shell();
    EXPECT_EQ(MessageForStep(Step::Empty).title, m.IncompleteFieldTitle);
    EXPECT_EQ(MessageForStep(Step::Empty).prompt, m.FieldIncompletePrompt);
    EXPECT_EQ(MessageForStep(Step::NonNumeric).title, m.NonNumericTitle);
    // Characters shares the non-numeric prompt, and Conversion takes the out-of-bounds title, with
    // the exponent prompt as the 1E+400 test shows.
    EXPECT_EQ(MessageForStep(Step::Characters).prompt, m.FieldNonNumericPrompt);
    EXPECT_EQ(MessageForStep(Step::Conversion).title, m.OutsideBoundsTitle);
    EXPECT_EQ(MessageForStep(Step::Magnitude).prompt, m.ExponentTooLargePrompt);
    EXPECT_EQ(MessageForStep(Step::Sign).title, m.NegativeValueTitle);
    EXPECT_EQ(MessageForStep(Step::Sign).prompt, m.FieldNegativePrompt);
    EXPECT_EQ(MessageForStep(Step::Zero).title, m.ZeroNotPermittedTitle);
    EXPECT_EQ(MessageForStep(Step::Zero).prompt, m.FieldZeroPrompt);
}

namespace {

// A dialog with two boxes whose change handlers clear the highlight.
class FieldCheckWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitErrMsgs();
        Shell().FieldError = false;
        Shell().MsgAnswer.clear();
        // CheckedValue starts at -1 so a test can tell whether a check stored a value.
        Shell().CheckedValue = -1;
        auto* layout = new QVBoxLayout(&window);
        box = new QLineEdit(&window);
        other = new QLineEdit(&window);
        combo = new QComboBox(&window);
        combo->setEditable(true);
        layout->addWidget(box);
        layout->addWidget(other);
        layout->addWidget(combo);
        // Any text change clears the highlight, which is why a refused box must be emptied before
        // it is highlighted.
        QObject::connect(box, &QLineEdit::textChanged, [this] { ClearHighlight(box); });
        window.show();
        QApplication::setActiveWindow(&window);
        // The window must be shown and active for hasFocus to report the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Focus starts on the other box so that a move to the checked one is visible.
        other->setFocus();
    }

    QWidget window;
    QLineEdit* box = nullptr;
    QLineEdit* other = nullptr;
    QComboBox* combo = nullptr;
};

}  // namespace

TEST_F(FieldCheckWindow, FailureClearsHighlightsTellsAndFocuses)
{
    ScriptedMessages script;
    box->setText(QStringLiteral("12abc"));
    EXPECT_FALSE(CheckNumericField(box, {true, true, true, 0}));
    EXPECT_EQ(box->text(), QString());
    EXPECT_TRUE(IsHighlighted(box));  // emptied first, so the colour stays
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].title, QStringLiteral("Non-numeric"));
    EXPECT_EQ(script.Asked()[0].prompt, Shell().FieldNonNumericPrompt);
    EXPECT_EQ(script.Asked()[0].style, 64);
    EXPECT_EQ(script.Asked()[0].focus, other);  // message first, then the focus
    EXPECT_TRUE(box->hasFocus());
    EXPECT_TRUE(Shell().FieldError);
    // The default answer of the style-64 box, given because the script queue is empty, is kept as
    // text in MsgAnswer.
    EXPECT_EQ(Shell().MsgAnswer, QStringLiteral("1"));
    EXPECT_FALSE(IsHighlighted(other));

    // Typing gives the box its normal background again.
    QTest::keyClicks(box, QStringLiteral("4"));
    EXPECT_FALSE(IsHighlighted(box));
}

// 0,25 is refused as every text that is not one number, and the message
// adds that the numbers take a point; other refused texts keep the message
// as it is. The box is emptied and focused as for any refused text.
TEST_F(FieldCheckWindow, ADecimalCommaIsToldToTakeAPoint)
{
    // The hint is the non-numeric prompt, a line break, then DecimalPointPrompt.
    const QString withHint = Shell().FieldNonNumericPrompt + QStringLiteral("\r\n") + Shell().DecimalPointPrompt;
    struct Case {
        const char* text;
        NumericCheckOptions options;
        QString prompt;
    };
    const Case cases[] = {
        {"0,25", {}, withHint},
        {"8,41E-03", {}, withHint},
        {"1,000", ChemicalNumericSteps, withHint},
        {"12abc", {}, Shell().FieldNonNumericPrompt},
        {"1,000,5", ChemicalNumericSteps, Shell().FieldNonNumericPrompt},
    };
    for (const Case& c : cases) {
        // Each case gets its own script and a cleared error flag.
        ScriptedMessages script;
        Shell().FieldError = false;
        box->setText(QString::fromUtf8(c.text));
        EXPECT_FALSE(CheckNumericField(box, c.options)) << c.text;
        ASSERT_EQ(script.Asked().size(), 1u) << c.text;
        EXPECT_EQ(script.Asked()[0].title, Shell().NonNumericTitle) << c.text;
        EXPECT_EQ(script.Asked()[0].prompt, c.prompt) << c.text;
        EXPECT_EQ(box->text(), QString()) << c.text;
        EXPECT_TRUE(box->hasFocus()) << c.text;
    }
}

TEST_F(FieldCheckWindow, AnEmptyBoxIsNotWrittenButHighlighted)
{
    ScriptedMessages script;
    EXPECT_FALSE(CheckNumericField(box, {}));
    EXPECT_TRUE(IsHighlighted(box));
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].title, QStringLiteral("Incomplete Field"));
    EXPECT_TRUE(Shell().FieldError);
}

TEST_F(FieldCheckWindow, FocusMovesBeforeTheMessageWhereTheDialogAsks)
{
    ScriptedMessages script;
    box->setText(QStringLiteral("-5"));
    // Sign is in this dialog's FocusBefore list, so the box already has the focus when the message
    // is asked.
    EXPECT_FALSE(CheckNumericField(box, {false, true, false, FocusBefore({Step::Sign, Step::Zero})}));
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].title, QStringLiteral("Negative Value Detected"));
    EXPECT_EQ(script.Asked()[0].focus, box);
    // The value is stored even though the sign step refuses it.
    EXPECT_EQ(Shell().CheckedValue, -5);
}

TEST_F(FieldCheckWindow, APassingBoxShowsNothingAndKeepsItsValue)
{
    ScriptedMessages script;
    box->setText(QStringLiteral(" 2.5E+3 "));
    EXPECT_TRUE(CheckNumericField(box, {true, true, false, 0}));
    EXPECT_TRUE(script.Asked().empty());
    EXPECT_EQ(Shell().CheckedValue, 2500);
    EXPECT_FALSE(Shell().FieldError);
    // A passing text is left as typed, blanks included, and only CheckedValue holds the value
    // read.
    EXPECT_EQ(box->text(), QStringLiteral(" 2.5E+3 "));
    EXPECT_FALSE(IsHighlighted(box));
}

TEST_F(FieldCheckWindow, BeyondTheDoubleRangeIsAMessageNotACrash)
{
    ScriptedMessages script;
    box->setText(QStringLiteral("1E+400"));
    EXPECT_FALSE(CheckNumericField(box, {}));
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].title, QStringLiteral("Outside Reasonable Bounds"));
    EXPECT_EQ(script.Asked()[0].prompt, Shell().ExponentTooLargePrompt);
    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(Shell().CheckedValue, -1);  // nothing was read
}

TEST_F(FieldCheckWindow, AnEditableComboBoxIsCheckedLikeATextBox)
{
    ScriptedMessages script;
    combo->setEditText(QStringLiteral("(5)"));
    EXPECT_FALSE(CheckNumericField(combo, {}));
    EXPECT_EQ(combo->currentText(), QString());
    EXPECT_TRUE(IsHighlighted(combo));
    EXPECT_TRUE(combo->hasFocus());
}

TEST_F(FieldCheckWindow, ADialogsOwnRuleUsesTheSameFailureAction)
{
    ScriptedMessages script;
    box->setText(QStringLiteral("0"));
    // Zero passes the chemical numeric steps. FailField then gives the same emptied box,
    // highlight, message and error flag for a rule the dialog checks itself.
    ASSERT_TRUE(CheckNumericField(box, ChemicalNumericSteps));
    FailField(box, Shell().NegativeValueTitle, Shell().NoDegradationPrompt, Shell().InfoStyle, true);
    EXPECT_EQ(box->text(), QString());
    EXPECT_TRUE(IsHighlighted(box));
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].prompt, Shell().NoDegradationPrompt);
    EXPECT_TRUE(Shell().FieldError);
}
