/*
 * Turns the text of a dialog's entry field into a checked number and reports a failing field to
 * the user. TryVal and Val read a leading number, and IsNumericText decides whether the whole text
 * is one. JudgeNumericText applies the tests in a fixed order and stops at the first failing step.
 * CheckNumericField stores the value in the shell state, and on failure FailField highlights the
 * box, shows the step's message, moves the focus and sets FieldError. FieldText, SetFieldText and
 * the highlight helpers let the same code handle line edits and combo boxes.
 */
#include "shell/NumericCheck.h"

#include "engine/NumberFormat.h"
#include "shell/AppState.h"
#include "shell/MessageBox.h"
#include "shell/UiHelpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

#include <cmath>
#include <string>

namespace dwello {

namespace {

bool IsLeadingBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

}  // namespace

// Reads only the leading number and ignores whatever follows it. For example, " -1.5e3kg" skips
// the blank, takes the sign, gives intPart "1", fracPart "5" and exponent 3, and yields -1500. A
// text with no digits, such as "abc" or "e5", gives 0.
std::optional<double> TryVal(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && IsLeadingBlank(text.at(start)))
        ++start;
    const std::u16string s = text.sliced(start).toStdU16String();

    std::size_t i = 0;
    // Gather the leading number as plain ASCII for from_chars.
    std::string number;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    std::string intPart, fracPart;
    while (i < s.size() && IsDigit(QChar(s[i])))
        intPart.push_back(static_cast<char>(s[i++]));
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && IsDigit(QChar(s[i])))
            fracPart.push_back(static_cast<char>(s[i++]));
    }
    if (intPart.empty() && fracPart.empty())
        return 0.0;

    long long exponent = 0;
    // A D in place of E marks the exponent too. An E with no digits after it leaves the exponent
    // at 0, so "2e" reads as 2.
    if (i < s.size() && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) {
            expNegative = s[j] == u'-';
            ++j;
        }
        if (j < s.size() && IsDigit(QChar(s[j]))) {
            for (; j < s.size() && IsDigit(QChar(s[j])); ++j)
                if (exponent < 100000000)  // far beyond any double; saturate
                    exponent = exponent * 10 + (s[j] - u'0');
            if (expNegative)
                exponent = -exponent;
        }
    }

    // Beyond the double range: no value; too small for it: 0.
    number = (intPart.empty() ? "0" : intPart) + "." + (fracPart.empty() ? "0" : fracPart) + "e"
        + std::to_string(exponent);
    const std::optional<double> value = ParseNumber(number);
    if (!value)
        return std::nullopt;
    return negative ? -*value : *value;
}

double Val(const QString& text)
{
    if (const auto value = TryVal(text))
        return *value;
    // Beyond the range: an infinity of the number's sign.
    const QString t = text.trimmed();
    // Only a number that TryVal could not represent reaches this line, so the sign of the trimmed
    // text decides between +HUGE_VAL and -HUGE_VAL.
    return t.startsWith(u'-') ? -HUGE_VAL : HUGE_VAL;
}

bool IsNumericText(const QString& text)
{
    // Accepts "1.", ".5", "1e5" and "1d5"; rejects "", "." and "1,5". Outer blanks are trimmed
    // first.
    static const QRegularExpression number(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eEdD][+-]?[0-9]+)?$"));
    return number.match(text.trimmed()).hasMatch();
}

bool IsDecimalCommaNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    // For example, "1,5" becomes "1.5" and passes, while "1,2,3" becomes "1.2.3" and fails.
    return trimmed.contains(u',') && IsNumericText(QString(trimmed).replace(u',', u'.'));
}

bool HasForbiddenNumberChars(const QString& text)
{
    for (QChar c : text)
        if (c == u'$' || c == u'&' || c == u'(' || c == u')' || c == u',')
            return true;
    return false;
}

// The order of the tests fixes which message a bad text gets. Once TryVal succeeds, value stays
// set even when the sign or zero test fails afterwards.
NumericVerdict JudgeNumericText(const QString& text, const NumericCheckOptions& options)
{
    NumericVerdict v;
    if (text.isEmpty()) {
        v.failure = FieldStep::Empty;
        return v;
    }
    if (!IsNumericText(text)) {
        v.failure = FieldStep::NonNumeric;
        return v;
    }
    if (options.characterTest && HasForbiddenNumberChars(text)) {
        v.failure = FieldStep::Characters;
        return v;
    }
    v.value = TryVal(text);
    if (!v.value) {
        v.failure = FieldStep::Conversion;
        return v;
    }
    const double x = *v.value;
    const double magnitude = std::fabs(x);
    // Zero passes this test and is left to zeroPermitted. For example, 1e-40 and 5e38 both fail
    // here with Magnitude.
    if (x != 0 && !(magnitude >= 3e-38 && magnitude <= 3e+38)) {
        v.failure = FieldStep::Magnitude;
        return v;
    }
    if (options.signTest && x < 0) {
        v.failure = FieldStep::Sign;
        return v;
    }
    if (!options.zeroPermitted && x == 0) {
        v.failure = FieldStep::Zero;
        return v;
    }
    return v;
}

FieldMessage MessageForStep(FieldStep step)
{
    const ShellState& m = Shell();
    switch (step) {
    case FieldStep::Empty: return {m.IncompleteFieldTitle, m.FieldIncompletePrompt};
    case FieldStep::NonNumeric:
    case FieldStep::Characters: return {m.NonNumericTitle, m.FieldNonNumericPrompt};
    case FieldStep::Conversion:
    // A text that cannot be converted and one whose size is out of range share the out-of-bounds
    // message.
    case FieldStep::Magnitude: return {m.OutsideBoundsTitle, m.ExponentTooLargePrompt};
    case FieldStep::Sign: return {m.NegativeValueTitle, m.FieldNegativePrompt};
    case FieldStep::Zero: return {m.ZeroNotPermittedTitle, m.FieldZeroPrompt};
    }
    return {};
}

FieldMessage MessageForStep(FieldStep step, const QString& text)
{
    FieldMessage message = MessageForStep(step);
    // For example, "1,5" gets the decimal-point hint added on a new line below the non-numeric
    // prompt.
    if ((step == FieldStep::NonNumeric || step == FieldStep::Characters) && IsDecimalCommaNumber(text))
        message.prompt += QStringLiteral("\r\n") + Shell().DecimalPointPrompt;
    return message;
}

bool CheckNumericField(QWidget* box, const NumericCheckOptions& options)
{
    const QString text = FieldText(box);
    const NumericVerdict v = JudgeNumericText(text, options);
    // CheckedValue is updated whenever the text converted, failure or not; for example, "-4" under
    // signTest stores -4 and still fails with Sign.
    if (v.value)
        Shell().CheckedValue = *v.value;
    if (!v.failure)
        return true;
    const FieldStep step = *v.failure;
    const FieldMessage message = MessageForStep(step, text);
    // Whether the focus moves before the message or after it depends on whether the options'
    // focusBefore set, masked with this step, is non-empty.
    const bool focusFirst = options.focusBefore & FocusBefore({step});
    FailField(box, message.title, message.prompt, Shell().FieldCheckStyle,
              step != FieldStep::Empty, focusFirst);
    return false;
}

void FailField(QWidget* box, const QString& title, const QString& prompt,
               const QString& styleText, bool clear, bool focusFirst)
{
    // Emptying first: the box's change handler gives back the normal
    // background, and the highlight set afterwards stays.
    if (clear)
        SetFieldText(box, QString());
    SetHighlight(box);
    if (focusFirst)
        box->setFocus(Qt::OtherFocusReason);
    // The answer code is kept as decimal text; for example, Yes is stored as "6".
    Shell().MsgAnswer = QString::number(ShowMessage(prompt, styleText, title, box->window()));
    if (!focusFirst)
        box->setFocus(Qt::OtherFocusReason);
    Shell().FieldError = true;
}

QString FieldText(const QWidget* box)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(box))
        return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->currentText();
    return QString();
}

void SetFieldText(QWidget* box, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(box)) {
        edit->setText(text);
        ShowTextStart(edit);
    } else if (auto* combo = qobject_cast<QComboBox*>(box)) {
        combo->setEditText(text);
        if (combo->lineEdit())
            ShowTextStart(combo->lineEdit());
    }
}

void ShowTextStart(QLineEdit* edit)
{
    // With focus, the whole text is selected with the cursor at position 0, so the start is
    // visible; without focus, only the cursor moves.
    const int length = static_cast<int>(edit->text().size());
    if (edit->hasFocus())
        edit->setSelection(length, -length);
    else
        edit->setCursorPosition(0);
}

void SetHighlight(QWidget* box)
{
    // The highlight marks an enabled box; a disabled one keeps its look.
    QPalette palette = box->palette();
    // The Disabled group is left out here, while ClearHighlight resets all three groups.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base, BgrColor(HighlightColour));
    box->setPalette(palette);
    // A combo box hands its colours on to its drop-down list; the list is
    // no field and keeps the normal ones.
    if (auto* combo = qobject_cast<QComboBox*>(box)) {
        QPalette list = combo->view()->palette();
        list.setColor(QPalette::Base, BgrColor(WindowBackground));
        combo->view()->setPalette(list);
    }
}

void ClearHighlight(QWidget* box)
{
    // Each state gets the style's own back colour again, so that a disabled
    // box keeps the look of a disabled one.
    QPalette palette = box->palette();
    const QPalette normal = QApplication::palette(box);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, normal.color(group, QPalette::Base));
    box->setPalette(palette);
}

bool IsHighlighted(const QWidget* box)
{
    // palette().color(Base) reads the current colour group, so a box highlighted while enabled and
    // then disabled reads as not highlighted.
    return box->palette().color(QPalette::Base) == BgrColor(HighlightColour);
}

}  // namespace dwello
