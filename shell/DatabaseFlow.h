// The database flow of the chemical and house dialogs: how they read the
// stored records they show, tell a read that failed, and end a write that did
// not happen. Both dialogs follow these rules through the functions below,
// so that one rule holds for both:
// - a read that fails is told to the user and never taken as an answer; the
//   action it serves ends, and the dialog stays as it was;
// - a write that did not happen is told, and every entry stays as the user
//   left it.
#pragma once

#include "shell/Database.h"

#include <QString>

#include <functional>
#include <optional>

class QSqlRecord;
class QWidget;

namespace dwello {

class NameBox;

// Tells the user that the database file or one of its records cannot be
// read; `message` says which file or record and what is wrong.
inline constexpr char DatabaseFaultTitle[] = "Database Error";
void ReportDatabaseFault(const QString& message, QWidget* parent);

// A read of the database that an action of the chemical or house dialogs
// rests on (a search, a pick, a comparison, a load): true when it succeeded.
// A failure is reported to the user first (which file or record, and why: for
// a lock, that another program is using the file); the action then ends and
// leaves the dialog as it was.
bool ReadSucceededElseReport(const DbStatus& status, QWidget* parent);

// Whether the text of an entry box equals a stored number, as the chemical
// and house dialogs compare their entries with a stored record: the number
// that the text begins with (Val) equals the stored one exactly. A stored
// field without a value equals only an empty box, the way the dialogs show
// it: anything typed there, even a text that reads as 0, is a difference.
bool EntryEqualsStored(const QString& text, const StoredNumber& stored);

// A stored field as a box or label shows it when its record holds a value
// that is no number: a number in the form of NumberText, no value as the
// empty text, anything else as it is stored.
QString StoredFieldText(const QSqlRecord& record, const QString& field);

// The name list and the first record in table order, as an opening of the
// chemical or house dialog loads them: `check` tells whether the database
// file can be read as holding the table with every field the dialog shows.
// The names fill `box`, the first record becomes `current` and `show` fills
// the dialog from it (false when it could not, once it has told the user
// why); the name box then shows its name. A list that cannot be read is
// reported and leaves `box` unread (NameBox::ListRead) and `current` empty;
// a first record that cannot be read leaves `current` empty and nothing of
// it, not even its name, shown. True when the list was read.
bool LoadNamesAndFirstRecord(NameBox& box, const db::NamedTable& table, const std::function<DbStatus()>& check,
                             std::optional<RowId>& current, const std::function<bool()>& show,
                             QWidget* parent);

// At every opening of the chemical or house dialog after its first: a name
// list that could not be read before is read again (a failed read is no
// empty table). When the dialog shows no record yet (its name box is empty,
// as after a first opening that could not read the table), the first record
// is loaded as at a first opening; true then, once the list was read, so that
// the dialog keeps its entries for Cancel anew. Entries of the user's own,
// shown under a name, stay as they are.
bool ReadUnreadNamesAtOpening(NameBox& box, const db::NamedTable& table, const std::function<DbStatus()>& check,
                              std::optional<RowId>& current, const std::function<bool()>& show,
                              QWidget* parent);

// A pick from the name box of the chemical or house dialog: the record of the
// picked entry becomes `current` (of two records stored under one name, the
// one whose entry was picked), and `show` fills the dialog from it (false
// when it could not, once it has told the user why). A pick whose record
// cannot be found or read changes nothing: `current` and the name box go
// back to what they were, so that the name shown and the values beside it
// always belong together. A picked name whose record is gone is no longer
// offered: the list is read again. A record whose name another program has
// changed in letter case only is found all the same, and shown under its
// stored name.
void LoadPickedName(NameBox& box, const db::NamedTable& table, std::optional<RowId>& current,
                    const std::function<bool()>& show, QWidget* parent);

// The record that a change or deletion of the chemical or house dialogs
// writes over: `loaded`, the record as the dialog read it, when it is the
// record `found` under the name shown now. Anything else means that another
// program has changed the table since (DbFault::Changed, naming `name`).
// The write itself then goes over the record only as it was read.
DbResult<LoadedRecord> RecordToWriteOver(const db::NamedTable& table, const std::optional<LoadedRecord>& loaded,
                                         RowId found, const QString& name);

// The record that the entries of the chemical or house dialog came from once
// its Cancel has brought back the entries kept at its opening, which came
// from the record `kept` (none: from no record): `loaded`, the record the
// dialog holds now, when it is that record; else that record as it is
// stored now, as entries not loaded from a record are compared with it;
// none when `kept` is none or cannot be read now.
std::optional<LoadedRecord> RecordOfKeptEntries(const db::NamedTable& table,
                                                const std::optional<LoadedRecord>& loaded,
                                                std::optional<RowId> kept);

// A confirmed operation of the chemical or house dialog, as its reload
// tells it: what was written (nothing for a removal from the simulation
// only), the name the confirmation dialog shows, the kind of record and the
// table as the user knows them ("chemical", "Chemical Database"), and after
// an addition or a change the record as the write stored it.
struct OperationDone {
    enum class Write { Nothing, Addition, Change, Deletion } written = Write::Nothing;
    QString name;
    QString kind;
    QString database;
    std::optional<LoadedRecord> stored;
};

// What the pending DatabaseOperation `operation` of either table writes.
OperationDone::Write WriteOf(int operation);

// What the chemical or house dialog shows after the reload.
struct ReloadShows {
    enum class What {
        Record,          // the record `loaded`, which the reader has read
        NoRecord,        // no record: the name box empties and nothing is current
        WrittenEntries,  // the entries as they were written, under the written
                         // name: the record could not be read back; `loaded`
                         // is the record as the write stored it, the base of
                         // the next change, which another program's later
                         // change then refuses
        Unchanged,       // nothing was written and the table could not be read:
                         // the dialog stays as it was
    } what = What::NoRecord;
    LoadedRecord loaded;
};

// The reload after a confirmed operation of the chemical or house dialog:
// reads the table's names into `names` and the record to show (after an
// addition or a change the record the write stored, by its row, whatever
// other record bears its name; else the first one), which `read` reads from
// every field as stored into the dialog's own record. A read that fails is
// told: after a write, first what was written, then what could not be read
// afterwards. The dialog never shows a deleted record, nor a record it could
// not read back, as stored: a name list that could not be read is brought in
// line with the write (the name taken out, or put in as written) and read
// again at the next opening.
ReloadShows ReloadAfterOperation(const OperationDone& done, const db::NamedTable& table, NameBox& names,
                                 const std::function<DbStatus(const LoadedRecord&)>& read, QWidget* parent);

// After a write of `table` that did not happen (`status`), as the chemical and
// house dialogs end it: tells the user why, then reads the table's names into
// the name box `names` again when they can be read; every other entry stays
// as the user left it, and the table holds what it held before. A name
// stored already is told with `nameTakenPrompt` under `nameTakenTitle` (the
// dialog's own words), any other failure under `title`; a record that
// another program changed since it was read, with the way to see it now.
void AfterFailedWrite(const DbStatus& status, const QString& title, const QString& nameTakenPrompt,
                      const QString& nameTakenTitle, NameBox& names, const db::NamedTable& table,
                      QWidget* parent);

}  // namespace dwello
