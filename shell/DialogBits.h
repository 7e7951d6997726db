// Pieces the chemical and house dialogs share: the
// text form in which a stored number is put into a box, the name rules, the
// chosen option of a group and the modal runner.
#pragma once

#include "shell/Database.h"
#include "shell/UiHelpers.h"

#include <QLabel>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

class QDialog;
class QSqlRecord;
class QLabel;
class QRadioButton;
class QWidget;

namespace dwello {

class NameBox;

// A stored number as the text a box shows: up to 15 significant digits, no
// grouping, scientific ("1.5E-05") when the exponent is below -4 or reaches
// 15; reads back by Val as the same double for every value the dialogs store.
QString NumberText(double value);
// The same for a stored number that may hold no value: that gives the empty
// text, so that its box shows empty.
QString StoredText(const std::optional<double>& value);

// A stored field as a box or label shows it when its record holds a value
// that is no number: a number in the form above, no value as the empty text,
// anything else as it is stored.
QString StoredFieldText(const QSqlRecord& record, const QString& field);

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

// ---- The database ----
// Tells the user that the database file or one of its records cannot be
// read; `message` says which file or record and what is wrong.
inline constexpr char DatabaseFaultTitle[] = "Database Error";
void ReportDatabaseFault(const QString& message, QWidget* parent);

// A read of the database that an action of the chemical or house dialogs
// rests on (a search, a pick, a comparison, a load): true when it succeeded.
// A failure is told to the user first (which file or record, and why: for a
// lock, that another program is using the file); the action then ends and
// leaves the dialog as it was. A failed read is never taken as an answer.
bool ReadSucceeded(const DbStatus& status, QWidget* parent);

// A pick from the name box of the chemical or house dialog: the record of the
// picked name becomes `current`, and `show` fills the dialog from it (false
// when it could not, once it has told the user why). A pick whose record
// cannot be found or read changes nothing: `current` and the name box go
// back to what they were, so that the name shown and the values beside it
// always belong together.
void LoadPickedName(NameBox& box, const db::NamedTable& table, std::optional<RowId>& current,
                    const std::function<bool()>& show, QWidget* parent);

// After a write of `table` that did not happen (`status`), as the chemical and
// house dialogs end it: tells the user why, then reads the table's names into
// the name box `names` again when they can be read; every other entry stays
// as the user left it, and the table holds what it held before. A name
// stored already is told with `nameTakenPrompt` under `nameTakenTitle` (the
// dialog's own words), any other failure under `title`.
void AfterFailedWrite(const DbStatus& status, const QString& title, const QString& nameTakenPrompt,
                      const QString& nameTakenTitle, NameBox& names, const db::NamedTable& table,
                      QWidget* parent);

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
