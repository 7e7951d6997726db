// The field checks of the chemical dialog: the fields in their fixed order,
// each through the shared numeric steps and then its own rules; the first bad
// field is reported and ends the check.
#include "chemical/frmChemProp.h"

#include "shell/DialogBits.h"
#include "shell/AppState.h"
#include "shell/NumericCheck.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace dwello {

namespace {

// A temperature at or below absolute zero has no kelvin value to work with.
constexpr double AbsoluteZeroCelsius = -273.15;

const QString& TemperatureBoundsPrompt()
{
    static const QString prompt = QStringLiteral(
        "The data temperature must be above absolute zero\r\n"
        "(-273.15 \u00B0C).  Please enter a reasonable value.");
    return prompt;
}

void Fail(QWidget* box, const QString& title, const QString& prompt,
          const QString& style = Shell().FieldCheckStyle)
{
    FailField(box, title, prompt, style, true);
}

}  // namespace

bool frmChemProp::CheckNumber(QLineEdit* box)
{
    return CheckNumericField(box, ChemicalNumericSteps);
}

// Refuses 0 and negative values once the numeric steps have passed.
bool frmChemProp::CheckPositive(QLineEdit* box)
{
    const ShellState& m = Shell();
    const double x = Val(box->text());
    if (x == 0) {
        Fail(box, m.ZeroNotPermittedTitle, m.FieldZeroPrompt);
        return false;
    }
    if (x < 0) {
        Fail(box, m.NegativeValueTitle, m.FieldNegativePrompt);
        return false;
    }
    return true;
}

bool frmChemProp::CheckName()
{
    const ShellState& m = Shell();
    switch (JudgeName(cboChemName->currentText())) {
    case NameFault::None:
        return true;
    case NameFault::Empty:
        FailField(cboChemName, m.IncompleteFieldTitle, m.FieldIncompletePrompt,
                  m.FieldCheckStyle, false);
        return false;
    case NameFault::Blank:
        Fail(cboChemName, m.IncompleteFieldTitle, m.FieldIncompletePrompt);
        return false;
    case NameFault::Slash:
        Fail(cboChemName, m.InvalidEntryTitle, m.NameCharsPrompt);
        return false;
    }
    return true;
}

void frmChemProp::CheckFields()
{
    const ShellState& m = Shell();
    if (!CheckName())
        return;

    // Molar mass, then molar volume by the same rules: both divide.
    for (QLineEdit* box : {txtMolMass, txtMolVol})
        if (!CheckNumber(box) || !CheckPositive(box))
            return;

    if (!CheckNumber(txtDataTemp))
        return;
    if (m.CheckedValue <= AbsoluteZeroCelsius) {
        Fail(txtDataTemp, m.OutsideBoundsTitle, TemperatureBoundsPrompt());
        return;
    }

    for (QLineEdit* box : txtHL) {
        if (!CheckNumber(box))
            return;
        const double x = m.CheckedValue;
        if (x < 0) {
            Fail(box, m.NegativeValueTitle, m.FieldNegativePrompt);
            return;
        }
        if (x == 0) {
            Fail(box, m.NegativeValueTitle, m.NoDegradationPrompt, m.InfoStyle);
            return;
        }
    }

    QLineEdit* partition = nullptr;
    if (optPart[0]->isChecked())
        partition = txtKoa;
    else if (optPart[1]->isChecked())
        partition = txtKow;
    else
        return;
    if (!CheckNumber(partition))
        return;
    if (m.CheckedValue < -3 || m.CheckedValue > 12) {
        Fail(partition, m.OutsideBoundsTitle, m.LogKowBoundsPrompt);
        return;
    }

    if (optKaw[0]->isChecked() || optKaw[1]->isChecked()) {
        // Kaw and the Henry's law constant are divided by and taken the
        // logarithm of: both must be above zero.
        QLineEdit* box = optKaw[0]->isChecked() ? txtKaw[0] : txtKaw[1];
        if (!CheckNumber(box))
            return;
        CheckPositive(box);
    } else if (optKaw[2]->isChecked()) {
        for (int i = 2; i <= 4; ++i)
            if (!CheckNumber(txtKaw[i]))
                return;
        for (int i = 2; i <= 3; ++i)
            if (!CheckPositive(txtKaw[i]))
                return;
    }
}

}  // namespace dwello
