// Reading numbers out of text boxes, and the one numeric field check that
// every dialog runs over its number boxes.
#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <optional>

class QLineEdit;
class QWidget;

namespace dwello {

// ---- Reading a number ----

// The number a text begins with: leading blanks, tabs and line feeds are
// skipped; then an optional sign, digits, optionally "." and digits,
// optionally an exponent E or D with optional sign and digits. Reading stops
// at the first character that cannot continue the number (a blank inside the
// text too: "1 2" reads as 1); a text without a leading number ("&H10", "$5")
// reads as 0. Empty when the number does not fit a double.
std::optional<double> TryVal(const QString& text);

// TryVal, with a number beyond the double range read as an infinity of its
// sign (callers that must report that case use TryVal).
double Val(const QString& text);

// True when the whole text, less blanks around it, is one number in plain or
// scientific notation with "." as decimal point ("12", "-1.5", ".5", "5.",
// "1E+5", "1D3"). Grouping, currency signs, parentheses, trailing signs and
// locale separators are refused, so whatever passes reads by Val as the
// number it shows.
bool IsNumericText(const QString& text);

// True when the text, less blanks around it, holds a comma and would be one
// number with a point in the place of each comma: a number written the way
// of a decimal-comma locale ("0,25", "8,41E-03") or with a thousands
// separator ("1,000").
bool IsDecimalCommaNumber(const QString& text);

// True when the text holds any of "$", "&", "(", ")", ",".
bool HasForbiddenNumberChars(const QString& text);

// ---- The numeric field check ----

// The steps of the check, in the order they run.
enum class FieldStep : std::uint8_t {
    Empty,       // the text is exactly empty
    NonNumeric,  // not one number (IsNumericText)
    Characters,  // "$ & ( ) ," (only where the dialog runs the character test)
    Conversion,  // beyond the double range
    Magnitude,   // not 0 and outside 3E-38 .. 3E+38
    Sign,        // below 0 (-0 is not)
    Zero,        // 0 where the box does not permit it
};

struct NumericCheckOptions {
    bool characterTest = false;
    bool signTest = true;
    bool zeroPermitted = true;
    // Steps at which the focus moves to the box before the message is shown
    // (FocusBefore({...})); at the others the message comes first.
    std::uint8_t focusBefore = 0;
};

constexpr std::uint8_t FocusBefore(std::initializer_list<FieldStep> steps)
{
    std::uint8_t mask = 0;
    for (FieldStep s : steps)
        mask |= static_cast<std::uint8_t>(1u << static_cast<unsigned>(s));
    return mask;
}

// The chemical dialog's numeric steps: empty, numeric, character, conversion
// and magnitude tests; its own zero, sign and range rules follow.
inline constexpr NumericCheckOptions ChemicalNumericSteps{true, false, true, 0};

struct NumericVerdict {
    std::optional<FieldStep> failure;  // empty when the text passes
    std::optional<double> value;       // set once the conversion succeeded
};

// The check's decision alone, without touching any window.
NumericVerdict JudgeNumericText(const QString& text, const NumericCheckOptions& options);

// Runs the check on a text box (QLineEdit or editable QComboBox). On success
// stores the value in CheckedValue and returns true. On failure runs the
// failure action (FailField with the step's message), sets FieldError and
// returns false. CheckedValue is stored as soon as the conversion succeeds.
bool CheckNumericField(QWidget* box, const NumericCheckOptions& options);

// The failure action of every field check: empties the box unless `clear`
// is false, colours it HighlightColour, shows the message (kept in MsgAnswer)
// and puts the focus on the box, the focus first when `focusFirst`; then sets
// FieldError.
void FailField(QWidget* box, const QString& title, const QString& prompt,
               const QString& styleText, bool clear, bool focusFirst = false);

// Title and prompt of the message of a failed numeric step (FieldCheckStyle);
// the prompt of a refused text that IsDecimalCommaNumber is followed by
// DecimalPointPrompt.
struct FieldMessage {
    QString title;
    QString prompt;
};
FieldMessage MessageForStep(FieldStep step);
FieldMessage MessageForStep(FieldStep step, const QString& text);

// The text of a box, and its highlight.
QString FieldText(const QWidget* box);
// Every text the program writes into a box (a text box, or the text of an
// editable combo box) goes through here, and shows its first characters
// however long it is (ShowTextStart).
void SetFieldText(QWidget* box, const QString& text);
// Moves the view of a line edit to the start of its text: a line edit puts
// its caret, and so its view, at the end of a text set into it, and a long
// number seen from its end reads as another number. With the focus in the
// box the whole text is selected, with the caret at its start, so that
// typing replaces it.
void ShowTextStart(QLineEdit* edit);
void SetHighlight(QWidget* box);
// Gives the box the system's window background again; every change handler
// of a checked box calls it.
void ClearHighlight(QWidget* box);
bool IsHighlighted(const QWidget* box);

}  // namespace dwello
