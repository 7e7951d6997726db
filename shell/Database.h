// Access to the program's SQLite database file (DataFile/dbDwello.sqlite).
//
// Every operation opens its own short-lived connection to a file that must
// already exist (a missing file is reported, never created), works on the
// table named by the caller and closes the file again, so nothing is cached
// between operations. SQL text is built only from fixed table and field names
// that the program itself supplies; every value goes in as a bound parameter.
// Every write runs in one write transaction: it is stored whole or not at all,
// and a failure comes back to the caller as a DbStatus, never swallowed.
//
// While another program holds the file's lock, every operation waits a short,
// bounded time (LockWait) for it to be freed before it gives up with
// DbFault::Locked; a file whose permissions grant no one the right to write is
// opened for reading only, and a write to it fails with DbFault::ReadOnly. An
// empty file is no database: every operation on it says so.
#pragma once

#include "shell/TableEntry.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

namespace dwello {

// Why a database operation did not succeed.
enum class DbFault {
    None,         // success
    MissingFile,  // the database file does not exist
    RecordGone,   // the row to read, change or delete is no longer stored
    Failed,       // the file, the table or the write refused the operation
    Locked,       // another program held the file's lock for longer than LockWait
    ReadOnly,     // the file may be read but not written
    BadRecord,    // one stored record holds a value that cannot be read
    NameTaken,    // an addition found its name stored already; nothing was written
    Changed,      // the record to change or delete was changed by another program
                  // since it was read; nothing was written
    Ambiguous,    // a name stands for more than one stored record (stored by
                  // another program in more than one letter case, or twice),
                  // and which one is meant cannot be told; nothing was done
};

// Outcome of a database operation; `message` is worded for the user.
struct DbStatus {
    DbFault fault = DbFault::None;
    QString message;

    bool ok() const { return fault == DbFault::None; }
    explicit operator bool() const { return ok(); }
    static DbStatus failure(DbFault fault, QString message);
};

// A value together with the outcome of the operation that produced it.
// `value` is meaningful only when status.ok().
template <typename T>
struct DbResult {
    DbStatus status;
    T value{};

    bool ok() const { return status.ok(); }
};

// A stored record as it was read: its row, and every field exactly as the
// database returned it. A change or deletion is written only over the
// record as it was read (RecordTable::change, NamedTable::remove).
struct LoadedRecord {
    RowId row = 0;
    QSqlRecord fields;
};

// The row of a record that may not have been read: empty when it was not.
inline std::optional<RowId> RowOf(const std::optional<LoadedRecord>& loaded)
{
    return loaded ? std::optional<RowId>(loaded->row) : std::nullopt;
}

// A stored number that may be absent: a field that a write left out holds no
// value (the fields of a chemical's options not chosen, the room blocks
// beyond a house's room count), and a reader gets it as empty.
using StoredNumber = std::optional<double>;

// A field and the value to store in it; `value` must be a double, an int, a
// QString, or a null QVariant for no value.
struct FieldValue {
    QString field;
    QVariant value;
};

namespace db {

// How long an operation waits for a lock that another program holds on the
// database file, in milliseconds (3000 unless set otherwise).
int LockWait();
void SetLockWait(int milliseconds);

// One connection to an existing database file, open while the object lives.
class Connection {
public:
    explicit Connection(const QString& path);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Whether the file could be opened; the reason when not.
    const DbStatus& status() const { return status_; }
    QSqlDatabase& database() { return db_; }

    // Runs `work` inside one write transaction, begun with the file's write
    // lock already taken (BEGIN IMMEDIATE), so that what `work` reads cannot
    // change before it writes: commits when it succeeds, rolls back and hands
    // its failure on otherwise.
    DbStatus inTransaction(const std::function<DbStatus()>& work);

    // The file as the messages name it.
    const QString& shownPath() const { return shown_; }

private:
    QString connectionName_;
    QString shown_;
    QSqlDatabase db_;
    DbStatus status_;
};

// The name field of every record of `table`, in table order.
DbResult<QList<TableEntry>> loadEntries(const QString& path, const QString& table,
                                        const QString& nameField);

// The names of `entries`, in their order.
QStringList namesOf(const QList<TableEntry>& entries);

// The first entry whose name equals `name` in lower case (Unicode), blanks
// counting as they stand; empty when none does.
std::optional<RowId> findName(const QList<TableEntry>& entries, const QString& name);

// The first entry whose name equals `name` exactly, letter case included.
std::optional<RowId> findExactName(const QList<TableEntry>& entries, const QString& name);

// Every field of the record `row` of `table`.
DbResult<QSqlRecord> readRow(const QString& path, const QString& table, RowId row);

// Stores a new record with the given fields; the others keep the table's
// defaults. Gives the new record's row. With a `nameField`, the record is
// stored only when no stored record has its name in that field in any letter
// case (findName); the check runs in the write transaction of the insert, and
// a name already stored gives DbFault::NameTaken. With `written`, that gets
// every field of the record as the write stored it, read back in the same
// transaction (so that nothing can come between).
DbResult<RowId> insertRow(const QString& path, const QString& table,
                          const QList<FieldValue>& fields, const QString& nameField = {},
                          QSqlRecord* written = nullptr);

// A test of the record to be changed or deleted, as it is stored at the
// moment of the write: a failure refuses the write.
using StoredCheck = std::function<DbStatus(const QSqlRecord& stored)>;

// Overwrites the given fields of the record `row`; the others keep their
// values. With a `check`, the stored record is read and checked first, in
// the write transaction of the change, so that nothing can come between;
// with `written`, the record is read back after the change as insertRow
// does.
DbStatus updateRow(const QString& path, const QString& table, RowId row,
                   const QList<FieldValue>& fields, const StoredCheck& check = {},
                   QSqlRecord* written = nullptr);

// Removes the record `row`, after `check` as for updateRow.
DbStatus deleteRow(const QString& path, const QString& table, RowId row, const StoredCheck& check = {});

// Whether two records read from a table are the same: the same fields, in
// the same order, with the same values, each compared exactly as the
// database returned it: its kind (a whole number is no real number, a text
// is no number, whatever it spells), no value only with no value, and a
// real number bit for bit (-0.0 is not 0.0).
bool sameStored(const QSqlRecord& a, const QSqlRecord& b);

// Reads a field of a record that readRow gave: its text, its number, or its
// number as a whole number. A missing field, a field without a value or one
// of the wrong kind is reported as a failure, naming the field.
DbStatus textField(const QSqlRecord& record, const QString& field, QString& out);
DbStatus numberField(const QSqlRecord& record, const QString& field, double& out);
DbStatus integerField(const QSqlRecord& record, const QString& field, int& out);

// The same for a field that may hold no value: that gives an empty `out`.
// A field holding anything but a finite number (a text that spells one out
// counts as that number) is a failure that names the field and the value.
DbStatus storedNumber(const QSqlRecord& record, const QString& field, StoredNumber& out);
DbStatus storedInteger(const QSqlRecord& record, const QString& field, std::optional<int>& out);

// Whether the database file at `path` can be read as holding `table` with
// every one of `fields`. The failure says which file and what is wrong with
// it: not found, a folder in its place, empty, not a database, or without the
// table or some of its fields. Reads only: nothing is created or changed.
DbStatus checkTable(const QString& path, const QString& table, const QStringList& fields);

// The operations of a table whose records are chosen by a name field: the
// name list, the searches and the deletion, which need nothing of the
// record's other fields. The chemical and house tables build on it.
class NamedTable {
public:
    NamedTable(QString databasePath, QString table, QString nameField);

    const QString& databasePath() const { return path_; }
    const QString& tableName() const { return table_; }
    const QString& nameField() const { return nameField_; }

    // Every stored name with its row, in table order.
    DbResult<QList<TableEntry>> loadEntries() const;
    // Every stored name, in table order.
    DbResult<QStringList> loadNames() const;

    // The row of the first record, in table order, whose name equals `name`
    // without regard to letter case (blanks count); empty when none does.
    // This answers whether a name is stored; which record a name stands for
    // is find()'s answer.
    DbResult<std::optional<RowId>> search(const QString& name) const;
    // The same, comparing exactly, letter case included.
    DbResult<std::optional<RowId>> searchExact(const QString& name) const;

    // The record that `name` stands for among `entries`, for a dialog whose
    // entries were loaded from the record `held` (none when they were not):
    // the record whose name equals `name` exactly, letter case included;
    // else `held`, when its name equals `name` in other letter case; else
    // the one record whose name does so. Empty when no name equals `name`
    // in any letter case (blanks count). When several records answer the
    // first rule that any answers (names that another program has stored in
    // more than one letter case, or twice) and `held` is not among them,
    // which one is meant cannot be told: a failure with DbFault::Ambiguous
    // that names them and says how to choose one (a pick from the list; a
    // name typed exactly only where their names differ in letter case).
    DbResult<std::optional<TableEntry>> choose(const QList<TableEntry>& entries, const QString& name,
                                               std::optional<RowId> held = {}) const;
    // The same among the records stored now; the row of the record.
    DbResult<std::optional<RowId>> find(const QString& name, std::optional<RowId> held = {}) const;

    // Every field of the record `row` as stored, whatever it holds.
    DbResult<LoadedRecord> load(RowId row) const;

    // Removes the record as `loaded` read it: only when it is still stored
    // as it was then (DbFault::Changed otherwise, DbFault::RecordGone when
    // it is gone); the check and the deletion are one write transaction.
    DbStatus remove(const LoadedRecord& loaded) const;

    // The failure of a change or deletion of the record named `name` that
    // another program has changed since it was read.
    DbStatus changedMeanwhile(const QString& name) const;

    // The failure of reading a current record when none is chosen.
    DbStatus noneChosen() const;

    // The entry of `entries` that a pick of `name` from a name list stands
    // for, the list entry being that of the record `row` (none when the
    // list did not say): that record while it still bears the name in some
    // letter case (renamed only so since the list was read), so that each
    // of several records of one name is reached from its own entry. Else,
    // as for an entry of no known record (choose(), nothing held): the
    // record whose name equals `name` exactly, letter case included, else
    // the one that equals it in other letter case; a failure with
    // DbFault::RecordGone, naming the record, when none does, and with
    // DbFault::Ambiguous when several do.
    DbResult<TableEntry> pickedEntry(const QList<TableEntry>& entries, const QString& name,
                                     std::optional<RowId> row = {}) const;

protected:
    // A field's failure `fault` in the stored record `row`, restated so that
    // it names the record (by its name, or its row when it has none) first.
    DbStatus recordFault(const QSqlRecord& stored, RowId row, const DbStatus& fault) const;
    // With `unique`, only when no stored record has the name (insertRow);
    // with `written`, the record as the write stored it.
    DbResult<RowId> insertRow(const QList<FieldValue>& fields, bool unique = false,
                              LoadedRecord* written = nullptr) const;
    // Writes `fields` over the record as `loaded` read it, as remove() does;
    // `written` as for insertRow.
    DbStatus updateRow(const LoadedRecord& loaded, const QList<FieldValue>& fields,
                       LoadedRecord* written = nullptr) const;

private:
    // The refusal of a name that the records `named` (two or more) all answer.
    QString cannotTell(const QList<TableEntry>& named, const QString& name) const;
    // The record, as the messages name it: by its name, or by its row when
    // it has none ("record \"Cabin\"", "record in row 7").
    QString recordNamed(const QSqlRecord& stored, RowId row) const;
    // The failure of a write over `record` (as recordNamed words it) that
    // another program has changed since it was read.
    DbStatus changedSinceRead(const QString& record) const;
    // The check of a write over the record as `loaded` read it.
    StoredCheck unchangedSince(const LoadedRecord& loaded) const;

private:
    QString path_;
    QString table_;
    QString nameField_;
};

// A named table whose records are exchanged as the struct `Record`. A
// derived table supplies the two mappings: the fields that a write stores
// (the name first) and the reading of a stored record into the struct.
template <typename Record>
class RecordTable : public NamedTable {
public:
    using NamedTable::NamedTable;
    virtual ~RecordTable() = default;

    // The stored record `row`. A record with a field that cannot be read is
    // a failure naming the record and the field, with an empty `value`.
    // With `loaded`, that gets every field as stored whenever they could be
    // read, also those of a record that holds a field that cannot be.
    DbResult<Record> read(RowId row, LoadedRecord* loaded = nullptr) const
    {
        const auto stored = load(row);
        if (stored.ok() && loaded)
            *loaded = stored.value;
        return stored.ok() ? read(stored.value) : DbResult<Record>{stored.status, {}};
    }

    // The same for a record already loaded.
    DbResult<Record> read(const LoadedRecord& loaded) const
    {
        DbResult<Record> result;
        result.status = fromStored(loaded.fields, result.value);
        if (!result.ok()) {
            result.status = recordFault(loaded.fields, loaded.row, result.status);
            result.value = {};
        }
        return result;
    }

    // Whether the database file holds this table with every field that
    // read() takes (db::checkTable).
    DbStatus check() const { return checkTable(databasePath(), tableName(), storedFields()); }

    // Stores `record` as a new record, under its own name or under `newName`
    // when one is given, and gives its row; the fields that the record's
    // options leave out keep the table's defaults. Stored only when no record
    // has that name in any letter case (DbFault::NameTaken otherwise): the
    // check and the insert are one write transaction. With `written`, that
    // gets the record as the write stored it, every field as the database
    // gives it back, read in the same transaction: the base of a later
    // change when the record cannot be read afterwards.
    DbResult<RowId> addNew(const Record& record, const std::optional<QString>& newName = {},
                           LoadedRecord* written = nullptr) const
    {
        QList<FieldValue> fields = writtenFields(record);
        if (newName) {
            for (FieldValue& field : fields)
                if (field.field == nameField())
                    field.value = *newName;
        }
        return insertRow(fields, true, written);
    }

    // Overwrites the record as `loaded` read it with the same fields that
    // addNew() writes, the name included (so its letter case becomes that of
    // `record`); the fields that the record's options leave out keep what
    // they held. Written only when the record is still stored as it was
    // read (DbFault::Changed otherwise, DbFault::RecordGone when it is
    // gone); the check and the change are one write transaction. `written`
    // as for addNew().
    DbStatus change(const LoadedRecord& loaded, const Record& record, LoadedRecord* written = nullptr) const
    {
        return updateRow(loaded, writtenFields(record), written);
    }

protected:
    // The fields that a write stores, the name among them.
    virtual QList<FieldValue> writtenFields(const Record& record) const = 0;
    // Reads every field of a stored record, stopping at the first that fails.
    virtual DbStatus fromStored(const QSqlRecord& stored, Record& record) const = 0;
    // Every field that fromStored reads, the name first.
    virtual QStringList storedFields() const = 0;
};

}  // namespace db
}  // namespace dwello
