// Pieces the chemical and house dialogs share: the
// text form in which a stored number is put into a box, the name rules, the
// chosen option of a group and the modal runner. Their database flow (reads,
// picks, failed writes) is shell/DatabaseFlow.h.
#pragma once

#include "shell/UiHelpers.h"

#include <QLabel>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

class QDialog;
class QLabel;
class QRadioButton;
class QWidget;

namespace dwello {

// A stored number as the text a box shows: the shortest text of 15 to 17
// significant digits that Val reads back as the same double (15 for every
// number of 15 digits or fewer), no grouping, scientific ("1.5E-05") when the
// exponent is below -4 or reaches the digits shown.
QString NumberText(double value);
// The same for a stored number that may hold no value: that gives the empty
// text, so that its box shows empty.
QString StoredText(const std::optional<double>& value);

// ---- Names ----
// The rules a record's name obeys (the name box of the chemical and house
// dialogs, and a new name given in the clarification dialog).
enum class NameFault {
    None,
    Empty,  // the empty text
    Blank,  // blanks (character 32) alone
    Slash,  // holds "/"
};
NameFault JudgeName(const QString& name);

// ---- Option groups ----
// The index of the checked button of a group of option buttons, empty when
// none is (what a Cancel must bring back beside the texts).
std::optional<int> CheckedOption(std::span<QRadioButton* const> group);
// Checks option `index` of a group of auto-exclusive option buttons, or none
// of them when it is empty (which the buttons refuse to do by themselves).
void CheckOption(std::span<QRadioButton* const> group, std::optional<int> index);

// ---- Modal dialogs ----
// Shows `dialog` modally and gives its result code. The dialogs of the
// chemical and house tables open each other through it, so that a test can
// install a runner that works each dialog in place of a person (an empty
// runner restores exec()).
using ModalRunner = std::function<int(QDialog* dialog)>;
void SetModalRunner(ModalRunner runner);
int RunModal(QDialog* dialog);

// ---- Closing ----

// Cuts every connection from the dialog's controls to the dialog itself. A
// dialog's destructor calls it first: QDialog's own destructor hides the
// window, which moves the focus away from a box and can raise the box's
// signals, and no handler may run on a dialog that is half destroyed.
void DisconnectControls(QWidget* dialog);

}  // namespace dwello
