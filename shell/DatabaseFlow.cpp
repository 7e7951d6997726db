/*
 * Carries out the read-and-report steps that the chemical and house dialogs share around a
 * db::NamedTable and a NameBox. Each read result passes through ReadSucceededElseReport, which
 * turns a failed DbStatus into a message via ReportDatabaseFault and a false answer, so callers
 * just stop. The loaders fill the name box from loadEntries, set the caller's `current` row before
 * calling its `show` callback, and empty `current` or put it back when that fails.
 * ReloadAfterOperation and AfterFailedWrite end a write by reading the names into the box again.
 * ReportDatabaseFault and AfterFailedWrite leave the message box's answer in the shared
 * Shell().MsgAnswer.
 */
#include "shell/DatabaseFlow.h"

#include "shell/AppState.h"
#include "shell/DialogBits.h"
#include "shell/MessageBox.h"
#include "shell/NameBox.h"
#include "shell/NumericCheck.h"
#include "shell/UiHelpers.h"

#include <QSqlRecord>
#include <QVariant>

#include <cmath>

namespace dwello {

void ReportDatabaseFault(const QString& message, QWidget* parent)
{
    // Restores the normal pointer first, since the loaders below call this while their hourglass
    // is on.
    SetDefaultPointer();
    // The button the user chose is kept as decimal text in the shared shell state.
    Shell().MsgAnswer = QString::number(
        ShowMessage(message, MsgStyle::Exclamation, QString::fromLatin1(DatabaseFaultTitle), parent));
}

bool ReadSucceededElseReport(const DbStatus& status, QWidget* parent)
{
    if (status.ok())
        return true;
    ReportDatabaseFault(status.message, parent);
    return false;
}

bool EntryEqualsStored(const QString& text, const StoredNumber& stored)
{
    // A stored value is compared with the number Val reads from the text, so with 2.5 stored,
    // "2.50" equals it. No stored value matches only the empty box, so "0" there counts as a
    // change.
    return stored ? Val(text) == *stored : text.isEmpty();
}

QString StoredFieldText(const QSqlRecord& record, const QString& field)
{
    const QVariant value = record.value(field);
    if (value.isNull())
        return QString();
    // Binary content gets a fixed placeholder instead of its bytes.
    if (value.typeId() == QMetaType::QByteArray)
        return QStringLiteral("(binary data)");
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Any value that converts to a finite double is reformatted, a text field too: a stored "1.50"
    // shows as "1.5". Otherwise, or for a non-finite number, the stored text is shown.
    return ok && std::isfinite(number) ? NumberText(number) : value.toString();
}

namespace {

DbResult<QList<TableEntry>> ReadEntries(const db::NamedTable& table, const std::function<DbStatus()>& check)
{
    const DbStatus readable = check();
    // The table is only read once `check` passes; a failed check comes back with an empty list, so
    // callers handle both failures alike.
    return readable.ok() ? table.loadEntries() : DbResult<QList<TableEntry>>{readable, {}};
}

}  // namespace

bool LoadNamesAndFirstRecord(NameBox& box, const db::NamedTable& table, const std::function<DbStatus()>& check,
                             std::optional<RowId>& current, const std::function<bool()>& show,
                             QWidget* parent)
{
    const DbResult<QList<TableEntry>> entries = ReadEntries(table, check);
    // Cleared before the status is judged, so a failed read leaves no stale row.
    current.reset();
    if (!ReadSucceededElseReport(entries.status, parent))
        return false;
    box.SetNames(entries.value);
    // An empty table is a successful read with nothing current.
    if (entries.value.isEmpty())
        return true;
    // The first record in table order, not the first name of the list.
    current = entries.value.first().row;
    // `current` is set before show() runs because show fills the dialog from it; the name goes
    // into the box only after show() succeeded, so a failure leaves neither a row nor a name.
    if (show())
        box.ShowName(entries.value.first().name, entries.value.first().row);
    else
        current.reset();
    return true;
}

bool ReadUnreadNamesAtOpening(NameBox& box, const db::NamedTable& table, const std::function<DbStatus()>& check,
                              std::optional<RowId>& current, const std::function<bool()>& show,
                              QWidget* parent)
{
    // Returns at once when the list was read before, without touching the pointer.
    if (box.ListRead())
        return false;
    SetHourglass();
    bool loaded = false;
    // An empty box means no record is shown, so the full first load runs; otherwise only the names
    // are refreshed, and `loaded` stays false even when they are read.
    if (box.currentText().isEmpty()) {
        loaded = LoadNamesAndFirstRecord(box, table, check, current, show, parent);
    } else {
        const DbResult<QList<TableEntry>> entries = ReadEntries(table, check);
        if (ReadSucceededElseReport(entries.status, parent))
            box.SetNames(entries.value);
    }
    // Reached on every path after SetHourglass, as neither branch returns early.
    SetDefaultPointer();
    return loaded;
}

void LoadPickedName(NameBox& box, const db::NamedTable& table, std::optional<RowId>& current,
                    const std::function<bool()>& show, QWidget* parent)
{
    SetHourglass();
    // The text and row of the pick are taken before any SetNames below refills the box.
    const QString picked = box.currentText();
    // The entry picked stands for its own record, also where another record
    // bears the same name.
    const std::optional<RowId> pickedRow = box.ShownRow();
    const DbResult<QList<TableEntry>> entries = table.loadEntries();
    // Starts with the list's status, so a list that cannot be read is reported as the pick's
    // failure.
    DbResult<TableEntry> entry{entries.status, {}};
    if (entries.ok()) {
        entry = table.pickedEntry(entries.value, picked, pickedRow);
        // A list that no longer holds the picked entry as it is stored (its
        // record gone, or renamed in letter case) is read again.
        if (!entry.ok() || entry.value.name != picked || pickedRow != entry.value.row)
            box.SetNames(entries.value);
    }
    // Kept so that a failed lookup or a failed show() can restore it, together with the box text.
    const std::optional<RowId> previous = current;
    bool loaded = ReadSucceededElseReport(entry.status, parent);
    if (loaded) {
        current = entry.value.row;
        loaded = show();
    }
    if (!loaded) {
        current = previous;
        box.PutBackTextBeforePick();
    } else if (entry.value.name != picked || box.ShownRow() != entry.value.row) {
        box.ShowName(entry.value.name, entry.value.row);
    }
    SetDefaultPointer();
}

DbResult<LoadedRecord> RecordToWriteOver(const db::NamedTable& table, const std::optional<LoadedRecord>& loaded,
                                         RowId found, const QString& name)
{
    // Only a loaded record on exactly the row found is written over; otherwise
    // changedMeanwhile(name) supplies the refusal and the value stays default.
    if (loaded && loaded->row == found)
        return {{}, *loaded};
    return {table.changedMeanwhile(name), {}};
}

std::optional<LoadedRecord> RecordOfKeptEntries(const db::NamedTable& table,
                                                const std::optional<LoadedRecord>& loaded,
                                                std::optional<RowId> kept)
{
    if (!kept)
        return std::nullopt;
    // The record already held is reused without a read.
    if (RowOf(loaded) == kept)
        return loaded;
    const DbResult<LoadedRecord> read = table.load(*kept);
    // A failed read yields none and is not reported here.
    return read.ok() ? std::optional<LoadedRecord>(read.value) : std::nullopt;
}

OperationDone::Write WriteOf(int operation)
{
    using Write = OperationDone::Write;
    // Both renamed additions count as additions; any other value writes nothing.
    switch (operation) {
    case DatabaseOperation::ChemAddition:
    case DatabaseOperation::ChemAdditionRenamed:
    case DatabaseOperation::HouseAddition:
    case DatabaseOperation::HouseAdditionRenamed: return Write::Addition;
    case DatabaseOperation::ChemChange:
    case DatabaseOperation::HouseChange: return Write::Change;
    case DatabaseOperation::ChemDeletion:
    case DatabaseOperation::HouseDeletion: return Write::Deletion;
    default: return Write::Nothing;
    }
}

namespace {

// The record that an addition or a change wrote, among `entries`: the row
// the write stored it in, whatever other record bears its name; empty when
// it is no longer stored. Without that row, the record of exactly the name
// written.
std::optional<RowId> WrittenRow(const QList<TableEntry>& entries, const OperationDone& done)
{
    if (!done.stored)
        return db::findExactName(entries, done.name);
    // With a stored record only its row counts: if another program deleted that row meanwhile, the
    // result is empty even when the name is still listed.
    for (const TableEntry& entry : entries)
        if (entry.row == done.stored->row)
            return entry.row;
    return std::nullopt;
}

}  // namespace

ReloadShows ReloadAfterOperation(const OperationDone& done, const db::NamedTable& table, NameBox& names,
                                 const std::function<DbStatus(const LoadedRecord&)>& read, QWidget* parent)
{
    using Write = OperationDone::Write;
    using What = ReloadShows::What;
    // Only an addition or a change shows the written record; a deletion or nothing shows the first
    // entry.
    const bool showWritten = done.written == Write::Addition || done.written == Write::Change;
    // Everything is read before anything is shown.
    const DbResult<QList<TableEntry>> entries = table.loadEntries();
    // Holds the first failure met: the list read, then the record load, then `read`.
    DbStatus failure = entries.status;
    if (entries.ok()) {
        names.SetNames(entries.value);
        std::optional<RowId> row;
        if (!entries.value.isEmpty())
            row = showWritten ? WrittenRow(entries.value, done) : entries.value.first().row;
        // An empty table, or a written row no longer stored, ends with no record and no message.
        if (!row)
            return {What::NoRecord, {}};
        const DbResult<LoadedRecord> loaded = table.load(*row);
        failure = loaded.ok() ? read(loaded.value) : loaded.status;
        if (failure.ok())
            return {What::Record, loaded.value};
    }
    // With nothing written, the message tells only the read failure, and the dialog is left
    // unchanged.
    if (done.written == Write::Nothing) {
        ReportDatabaseFault(failure.message, parent);
        return {What::Unchanged, {}};
    }
    const QString how = done.written == Write::Addition ? QStringLiteral("added to")
        : done.written == Write::Change                 ? QStringLiteral("changed in")
                                                        : QStringLiteral("deleted from");
    // Tells what was written before the read failure, e.g. "The chemical "X" was added to the
    // Chemical Database.", followed by the failure message.
    ReportDatabaseFault(QStringLiteral("The %1 \"%2\" was %3 the %4.\r\n\r\nThe database could not be read "
                                       "afterwards: %5")
                            .arg(done.kind, done.name, how, done.database, failure.message),
                        parent);
    // The box is patched only when the list itself could not be read, because a list read before a
    // failed record load already holds the table. The name is taken out for every write and put
    // back after an addition or change, then the list is marked unread for the next opening.
    if (!entries.ok()) {
        names.RemoveName(done.name);
        if (showWritten)
            names.AddName(done.name, RowOf(done.stored));
        names.MarkListUnread();
    }
    if (showWritten && done.stored)
        return {What::WrittenEntries, *done.stored};
    // An addition or change without a stored record still shows the written entries with a default
    // LoadedRecord; a deletion shows no record.
    return {showWritten ? What::WrittenEntries : What::NoRecord, {}};
}

void AfterFailedWrite(const DbStatus& status, const QString& title, const QString& nameTakenPrompt,
                      const QString& nameTakenTitle, NameBox& names, const db::NamedTable& table,
                      QWidget* parent)
{
    SetDefaultPointer();
    ShellState& m = Shell();
    // A taken name is told with the dialog's own prompt in the field-check style; every other
    // fault goes under `title` with a note that nothing changed.
    if (status.fault == DbFault::NameTaken) {
        m.MsgAnswer = QString::number(ShowMessage(nameTakenPrompt, m.FieldCheckStyle, nameTakenTitle, parent));
    } else {
        QString prompt = status.message + QStringLiteral("\r\n\r\nThe database was not changed.");
        if (status.fault == DbFault::Changed)
            prompt += QStringLiteral(" Pick the name from the list again to see what is stored now.");
        m.MsgAnswer = QString::number(ShowMessage(prompt, MsgStyle::Exclamation, title, parent));
    }
    // The hourglass goes on only after the message is closed; a failed reread keeps the list as it
    // was and is not reported.
    SetHourglass();
    if (const auto stored = table.loadEntries(); stored.ok())
        names.SetNames(stored.value);
    SetDefaultPointer();
}

}  // namespace dwello
