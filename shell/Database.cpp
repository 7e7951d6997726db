/*
 * Reads and writes the program's SQLite database files through Qt SQL and turns every failure into
 * a DbStatus that carries a DbFault and a message for the user. Each public call opens its own
 * Connection, which is registered under a unique name and removed again when it goes out of scope.
 * Writes run inside Connection::inTransaction, which begins an immediate transaction, runs the
 * work, and commits or rolls back. NamedTable binds a file, a table and a name field; it finds
 * records by name with letter-case rules and guards updates and deletes with a check that the
 * stored record still equals the one loaded earlier. Typed readers turn stored fields into
 * numbers, whole numbers or texts.
 */
#include "shell/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <bit>
#include <cmath>
#include <limits>

namespace dwello {

// Builds a failed status. Throughout, the code returns {} for success and tests ok() on the
// result.
DbStatus DbStatus::failure(DbFault fault, QString message)
{
    return DbStatus{fault, std::move(message)};
}

namespace db {
namespace {

// The engine's own words for what went wrong, without Qt's additions when
// the engine gave any.
QString reasonOf(const QSqlError& error)
{
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.text().trimmed() : text;
}

// SQLite's primary result code of a failure (its extended codes keep the
// primary one in the low byte); 0 when the error carries none.
int primaryCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // Example: the extended code 517 (0x205) masks to 5, which counts as busy. A native code that
    // is not a number gives 0, which matches none of the codes below and so takes the generic
    // message.
    return ok ? (code & 0xFF) : 0;
}

// SQLite's primary result codes for busy, locked and read-only.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;

// The busy wait, in milliseconds, for connections opened from now on. It is atomic so any thread
// may read or set it, and each Connection reads it once, when opened.
std::atomic<int> gLockWait{3000};

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// A failure of `what` on the database file `shown`, in words: a lock that
// another program held for longer than the wait, a file that may not be
// written, or else the engine's reason.
DbStatus failed(const QString& shown, const QString& what, const QSqlError& error)
{
    // Busy and locked both become Locked, since either means another connection kept the file past
    // the wait. `what` appears only in the generic message.
    const int code = primaryCode(error);
    if (code == kSqliteBusy || code == kSqliteLocked) {
        return DbStatus::failure(
            DbFault::Locked,
            QStringLiteral("Another program is using the database file \"%1\". Please try again "
                           "when it is free.")
                .arg(shown));
    }
    if (code == kSqliteReadOnly) {
        return DbStatus::failure(
            DbFault::ReadOnly,
            QStringLiteral("The database file \"%1\" is read-only: it can be read, but nothing can "
                           "be stored in it.")
                .arg(shown));
    }
    return DbStatus::failure(DbFault::Failed, QStringLiteral("%1: %2").arg(what, reasonOf(error)));
}

// What a statement on `table` of the file `shown` does, for its message.
QString tableRead(const QString& table, const QString& shown)
{
    return QStringLiteral("The table \"%1\" of the database file \"%2\" could not be read").arg(table, shown);
}

// Table and field names come from the program, never from the user; they are
// quoted all the same, since several of them hold a blank.
QString quoted(const QString& identifier)
{
    // Doubling each quote mark keeps a name that contains one as a single identifier: a"b becomes
    // "a""b".
    QString inner = identifier;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

// Values are bound by position in list order, so they must follow the order of the ? marks in
// `sql`. Failures of prepare and of exec both go through failed, so a lock is reported the same
// way at either step.
DbStatus runPrepared(QSqlQuery& query, const QString& sql, const QVariantList& values,
                     const QString& shown, const QString& what)
{
    if (!query.prepare(sql))
        return failed(shown, what, query.lastError());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        return failed(shown, what, query.lastError());
    return {};
}

// A write of a number that is not finite is refused before it reaches the
// table: SQLite would store NaN as no value, and neither reads back as the
// number written.
DbStatus refuseNonFinite(const QList<FieldValue>& fields, const QString& table)
{
    // Only values whose variant type is Double are checked. The first non-finite one stops the
    // write, and its field is named in the message.
    for (const FieldValue& field : fields) {
        if (field.value.typeId() == QMetaType::Double && !std::isfinite(field.value.toDouble())) {
            return DbStatus::failure(
                DbFault::Failed,
                QStringLiteral("The value of the field \"%1\" is not a number; nothing was stored in the table \"%2\".")
                    .arg(field.field, table));
        }
    }
    return {};
}

DbStatus recordGone(const QString& table)
{
    return DbStatus::failure(
        DbFault::RecordGone,
        QStringLiteral("The record is no longer stored in the table \"%1\".").arg(table));
}

// Whether anyone may write the file by its permissions. The program keeps to
// them also where the system would let it write all the same (as root).
bool writePermitted(const QFileInfo& file)
{
    // Any one of the owner, group or other write bits counts. A file with none of them is opened
    // read-only by the Connection constructor.
    return (file.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)) != 0;
}

// What keeps `file` from being opened as a database file: it is missing,
// something other than a file stands in its place, or it is empty (SQLite
// would take an empty file for a database without tables).
DbStatus fileFault(const QFileInfo& file)
{
    const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
    // A folder is tested first, since QFileInfo reports it as existing. Missing comes next so that
    // it gets its own fault, MissingFile, which callers can tell apart from the others.
    if (file.isDir()) {
        return DbStatus::failure(
            DbFault::Failed, QStringLiteral("The database file \"%1\" is a folder, not a file.").arg(shown));
    }
    if (!file.exists()) {
        return DbStatus::failure(DbFault::MissingFile,
                                 QStringLiteral("The database file \"%1\" was not found.").arg(shown));
    }
    if (!file.isFile()) {
        return DbStatus::failure(DbFault::Failed,
                                 QStringLiteral("The database file \"%1\" is not a file.").arg(shown));
    }
    if (file.size() == 0) {
        return DbStatus::failure(
            DbFault::Failed,
            QStringLiteral("The database file \"%1\" is empty (0 bytes): it is not a database of this program.")
                .arg(shown));
    }
    return {};
}

}  // namespace

int LockWait()
{
    return gLockWait.load();
}

void SetLockWait(int milliseconds)
{
    // A negative wait is stored as 0.
    gLockWait.store(milliseconds < 0 ? 0 : milliseconds);
}

Connection::Connection(const QString& path)
{
    // A process-wide counter gives each connection a distinct name, so closing one Connection
    // never removes another's registration in Qt.
    static std::atomic<quint64> serial{0};
    connectionName_ = QStringLiteral("dwello-database-%1").arg(++serial);

    const QFileInfo file(path);
    shown_ = nativePath(path);
    // On a file fault db_ stays invalid, so the destructor neither closes nor removes anything.
    status_ = fileFault(file);
    if (!status_.ok())
        return;
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    if (!db_.isValid()) {
        status_ = failed(shown_, QStringLiteral("The SQLite database driver is not available"),
                         db_.lastError());
        return;
    }
    // Opened without the right to create: should the file vanish between the
    // check above and here, the open fails instead of leaving an empty
    // database in its place. A file that its permissions keep from being
    // written is opened for reading only. A lock is waited for LockWait().
    QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    // Example: a file with permissions 0444 gets mode=ro. Every write on it then fails with
    // SQLite's read-only code, which failed turns into DbFault::ReadOnly.
    url.setQuery(writePermitted(file) ? QStringLiteral("mode=rw") : QStringLiteral("mode=ro"));
    // QSQLITE_OPEN_URI makes the driver honour the mode= query in the URL, and the busy timeout is
    // set from LockWait() at this moment.
    db_.setConnectOptions(
        QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(LockWait()));
    db_.setDatabaseName(url.toString(QUrl::FullyEncoded));
    if (!db_.open()) {
        status_ = failed(shown_, QStringLiteral("The database file \"%1\" could not be opened").arg(shown_),
                         db_.lastError());
    }
}

Connection::~Connection()
{
    // The handle is closed and dropped before removeDatabase, since Qt warns and keeps the
    // connection while a QSqlDatabase still refers to it.
    const bool added = db_.isValid();
    if (added)
        db_.close();
    db_ = QSqlDatabase();
    if (added)
        QSqlDatabase::removeDatabase(connectionName_);
}

DbStatus Connection::inTransaction(const std::function<DbStatus()>& work)
{
    // A connection that failed to open returns its own failure and never runs `work`.
    if (!status_.ok())
        return status_;
    auto run = [this](const char* statement, QSqlError* error) {
        QSqlQuery query(db_);
        const bool ok = query.exec(QString::fromLatin1(statement));
        if (!ok && error)
            *error = query.lastError();
        return ok;
    };
    QSqlError error;
    // BEGIN IMMEDIATE takes the write lock at the start. A competing writer is therefore met here,
    // after the busy wait, rather than part way through the work, and reads done by `work` see the
    // data the commit will change.
    if (!run("BEGIN IMMEDIATE", &error))
        return failed(shown_, QStringLiteral("The database file \"%1\" could not begin a change").arg(shown_),
                      error);
    DbStatus result = work();
    // When the work fails, the rollback's own error is ignored and the caller sees the work's
    // status.
    if (!result.ok()) {
        run("ROLLBACK", nullptr);
        return result;
    }
    // A failed COMMIT is reported as this file's failure, then a rollback ends the transaction;
    // the rollback's result is ignored.
    if (!run("COMMIT", &error)) {
        result = failed(shown_, QStringLiteral("The change could not be stored in the database file \"%1\"").arg(shown_),
                        error);
        run("ROLLBACK", nullptr);
    }
    return result;
}

namespace {

// Runs a query on a connection of its own and hands its rows, one after the
// other, to `takeRow` until that returns false.
DbStatus selectOn(Connection& connection, const QString& sql, const QVariantList& values,
                  const QString& what, const std::function<bool(const QSqlQuery&)>& takeRow)
{
    if (!connection.status().ok())
        return connection.status();
    QSqlQuery query(connection.database());
    // Forward-only, since rows are visited once in order and need not be kept.
    query.setForwardOnly(true);
    DbStatus status = runPrepared(query, sql, values, connection.shownPath(), what);
    while (status.ok() && query.next()) {
        // takeRow returning false stops early, and the still-ok status is returned without
        // checking lastError.
        if (!takeRow(query))
            return status;
    }
    // next() returns false both at the end and on an error; lastError tells the two apart.
    if (status.ok() && query.lastError().isValid())
        status = failed(connection.shownPath(), what, query.lastError());
    return status;
}

DbStatus select(const QString& path, const QString& sql, const QVariantList& values,
                const QString& what, const std::function<bool(const QSqlQuery&)>& takeRow)
{
    // The connection lives only for this one query.
    Connection connection(path);
    return selectOn(connection, sql, values, what, takeRow);
}

// The names of `table` with their rows, in table order, read on `connection`.
DbStatus selectEntries(Connection& connection, const QString& table, const QString& nameField,
                       QList<TableEntry>& entries)
{
    // Rows come in rowid order, and each name arrives with its rowid so that records with the same
    // name stay apart.
    return selectOn(
        connection,
        QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid").arg(quoted(nameField), quoted(table)),
        {}, tableRead(table, connection.shownPath()), [&](const QSqlQuery& query) {
            const QVariant name = query.value(1);
            if (!name.isNull())  // a record without a name cannot be chosen from the list
                entries.append(TableEntry{query.value(0).toLongLong(), name.toString()});
            return true;
        });
}

}  // namespace

DbResult<QList<TableEntry>> loadEntries(const QString& path, const QString& table,
                                        const QString& nameField)
{
    DbResult<QList<TableEntry>> result;
    Connection connection(path);
    result.status = selectEntries(connection, table, nameField, result.value);
    // On any failure the list is emptied, so a caller never gets part of a table.
    if (!result.ok())
        result.value.clear();
    return result;
}

QStringList namesOf(const QList<TableEntry>& entries)
{
    QStringList names;
    names.reserve(entries.size());
    for (const TableEntry& entry : entries)
        names.append(entry.name);
    return names;
}

std::optional<RowId> findName(const QList<TableEntry>& entries, const QString& name)
{
    // Letter case is ignored by lowering both sides. The first match in list order is returned
    // even when more records share the name.
    const QString wanted = name.toLower();
    for (const TableEntry& entry : entries) {
        if (entry.name.toLower() == wanted)
            return entry.row;
    }
    return std::nullopt;
}

// Exact comparison, letter case included; the first match in list order wins.
std::optional<RowId> findExactName(const QList<TableEntry>& entries, const QString& name)
{
    for (const TableEntry& entry : entries) {
        if (entry.name == name)
            return entry.row;
    }
    return std::nullopt;
}

namespace {

// Every field of the record `row` of `table`, read on `connection`.
DbResult<QSqlRecord> readRowOn(Connection& connection, const QString& table, RowId row)
{
    DbResult<QSqlRecord> result;
    bool found = false;
    // The callback keeps the first row and returns false, so at most one row is read.
    result.status = selectOn(connection, QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(quoted(table)),
                             {row}, tableRead(table, connection.shownPath()),
                             [&](const QSqlQuery& query) {
                                 result.value = query.record();
                                 found = true;
                                 return false;
                             });
    // No row with that rowid is reported as RecordGone, not as success with an empty record.
    if (result.ok() && !found)
        result.status = recordGone(table);
    return result;
}

// Inside a write transaction on `connection`: `check` over the record `row`
// as it is stored now; nothing to check without one.
DbStatus checkStored(Connection& connection, const QString& table, RowId row, const StoredCheck& check)
{
    // An empty check always passes.
    if (!check)
        return {};
    const DbResult<QSqlRecord> stored = readRowOn(connection, table, row);
    return stored.ok() ? check(stored.value) : stored.status;
}

}  // namespace

DbResult<QSqlRecord> readRow(const QString& path, const QString& table, RowId row)
{
    Connection connection(path);
    return readRowOn(connection, table, row);
}

bool sameStored(const QSqlRecord& a, const QSqlRecord& b)
{
    // Records match only with the same count, the same field names in the same order, and the same
    // null-ness and variant type in each field. Doubles are compared bit for bit, so 0.0 and -0.0
    // differ, and a NaN equals a NaN with the same bits, unlike ==.
    if (a.count() != b.count())
        return false;
    for (int i = 0; i < a.count(); ++i) {
        const QVariant x = a.value(i);
        const QVariant y = b.value(i);
        if (a.fieldName(i) != b.fieldName(i) || x.isNull() != y.isNull() || x.typeId() != y.typeId())
            return false;
        if (x.isNull())
            continue;
        const bool same = x.typeId() == QMetaType::Double
            ? std::bit_cast<quint64>(x.toDouble()) == std::bit_cast<quint64>(y.toDouble())
            : x == y;
        if (!same)
            return false;
    }
    return true;
}

namespace {

// Inside a write transaction on `connection`: the record `row` as the write
// has just stored it, into `written` when one is asked for.
DbStatus readBack(Connection& connection, const QString& table, RowId row, QSqlRecord* written)
{
    // Without a place to put it, nothing is read back.
    if (!written)
        return {};
    const DbResult<QSqlRecord> stored = readRowOn(connection, table, row);
    if (stored.ok())
        *written = stored.value;
    return stored.status;
}

}  // namespace

DbResult<RowId> insertRow(const QString& path, const QString& table,
                          const QList<FieldValue>& fields, const QString& nameField,
                          QSqlRecord* written)
{
    DbResult<RowId> result;
    // Non-finite numbers are refused before the file is even opened.
    result.status = refuseNonFinite(fields, table);
    if (!result.ok())
        return result;
    Connection connection(path);
    result.status = connection.inTransaction([&]() -> DbStatus {
        // A non-empty nameField asks for a unique name. The name is looked up inside the same
        // immediate transaction that inserts, so no other writer can add it in between. When
        // several fields carry the name field, the last one's value is used.
        if (!nameField.isEmpty()) {
            QString name;
            for (const FieldValue& field : fields)
                if (field.field == nameField)
                    name = field.value.toString();
            QList<TableEntry> entries;
            const DbStatus read = selectEntries(connection, table, nameField, entries);
            if (!read.ok())
                return read;
            // The lookup ignores letter case, so "Water" is refused while "water" is stored.
            if (findName(entries, name)) {
                return DbStatus::failure(
                    DbFault::NameTaken,
                    QStringLiteral("The table \"%1\" holds the name \"%2\" already; nothing was added.")
                        .arg(table, name));
            }
        }
        QStringList names;
        QStringList marks;
        QVariantList values;
        for (const FieldValue& field : fields) {
            names.append(quoted(field.field));
            marks.append(QStringLiteral("?"));
            values.append(field.value);
        }
        // With no fields, the new row takes every column's default.
        const QString sql = fields.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(table))
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(quoted(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        QSqlQuery query(connection.database());
        DbStatus status = runPrepared(
            query, sql, values, connection.shownPath(),
            QStringLiteral("The record could not be added to the table \"%1\"").arg(table));
        if (!status.ok())
            return status;
        // lastInsertId gives the new rowid. A failing read-back returns a failure from the work,
        // so the insert is rolled back with it.
        result.value = query.lastInsertId().toLongLong();
        return readBack(connection, table, result.value, written);
    });
    return result;
}

DbStatus updateRow(const QString& path, const QString& table, RowId row,
                   const QList<FieldValue>& fields, const StoredCheck& check, QSqlRecord* written)
{
    if (const DbStatus refused = refuseNonFinite(fields, table); !refused.ok())
        return refused;
    Connection connection(path);
    return connection.inTransaction([&]() -> DbStatus {
        // The check runs on the stored record inside the write transaction, so it sees exactly
        // what the update is about to replace.
        if (const DbStatus checked = checkStored(connection, table, row, check); !checked.ok())
            return checked;
        QStringList assignments;
        QVariantList values;
        for (const FieldValue& field : fields) {
            assignments.append(quoted(field.field) + QStringLiteral(" = ?"));
            values.append(field.value);
        }
        // The rowid is bound last, after the SET values, to match the final ? of the statement.
        values.append(row);
        QSqlQuery query(connection.database());
        const DbStatus status = runPrepared(
            query,
            QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                .arg(quoted(table), assignments.join(QStringLiteral(", "))),
            values, connection.shownPath(),
            QStringLiteral("The record could not be changed in the table \"%1\"").arg(table));
        // Zero affected rows means the record is gone; returning a failure rolls the transaction
        // back.
        if (status.ok() && query.numRowsAffected() != 1)
            return recordGone(table);
        return status.ok() ? readBack(connection, table, row, written) : status;
    });
}

DbStatus deleteRow(const QString& path, const QString& table, RowId row, const StoredCheck& check)
{
    Connection connection(path);
    return connection.inTransaction([&]() -> DbStatus {
        if (const DbStatus checked = checkStored(connection, table, row, check); !checked.ok())
            return checked;
        QSqlQuery query(connection.database());
        const DbStatus status = runPrepared(
            query, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(table)), {row},
            connection.shownPath(),
            QStringLiteral("The record could not be deleted from the table \"%1\"").arg(table));
        // Zero deleted rows means another writer removed the record first; that is reported as
        // RecordGone.
        if (status.ok() && query.numRowsAffected() != 1)
            return recordGone(table);
        return status;
    });
}

namespace {

// The stored value of `field` (null when it holds no value), or the failure
// that names a field the record lacks.
DbStatus storedValue(const QSqlRecord& record, const QString& field, QVariant& out)
{
    const int index = record.indexOf(field);
    if (index < 0) {
        return DbStatus::failure(DbFault::Failed,
                                 QStringLiteral("The stored record has no field \"%1\".").arg(field));
    }
    out = record.value(index);
    return {};
}

DbStatus noValue(const QString& field)
{
    return DbStatus::failure(
        DbFault::Failed, QStringLiteral("The field \"%1\" of the stored record holds no value.").arg(field));
}

DbStatus wrongKind(const QString& field, const char* kind)
{
    return DbStatus::failure(DbFault::Failed,
                             QStringLiteral("The field \"%1\" of the stored record holds no %2.")
                                 .arg(field, QLatin1String(kind)));
}

// The value as the message shows it: a text in quotes, shortened when long.
QString shownValue(const QVariant& value)
{
    // Binary data is not shown. A text longer than 40 characters is cut to its first 40 followed
    // by three dots.
    if (value.typeId() == QMetaType::QByteArray)
        return QStringLiteral("binary data");
    QString text = value.toString();
    constexpr int kLongest = 40;
    if (text.size() > kLongest)
        text = text.left(kLongest) + QStringLiteral("...");
    return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace

DbStatus storedNumber(const QSqlRecord& record, const QString& field, StoredNumber& out)
{
    // out is cleared first, so a failure leaves it empty. A null field is success with no number.
    out.reset();
    QVariant value;
    DbStatus status = storedValue(record, field, value);
    if (!status.ok() || value.isNull())
        return status;
    bool ok = false;
    double number = 0;
    // Only numbers and texts are converted: the text "12.5" gives 12.5, while "abc", binary data
    // or any other type fails.
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::QString:
        number = value.toDouble(&ok);
        break;
    default:
        break;
    }
    // NaN and infinity are refused as well, including those written as text.
    if (!ok || !std::isfinite(number)) {
        return DbStatus::failure(DbFault::Failed,
                                 QStringLiteral("The field \"%1\" holds %2, which is not a number.")
                                     .arg(field, shownValue(value)));
    }
    out = number;
    return {};
}

DbStatus storedInteger(const QSqlRecord& record, const QString& field, std::optional<int>& out)
{
    out.reset();
    StoredNumber number;
    DbStatus status = storedNumber(record, field, number);
    if (!status.ok() || !number)
        return status;
    // Only whole numbers within int's range pass: 3.0 gives 3, while 3.5 and 3e10 are refused as
    // not whole numbers.
    if (*number != std::trunc(*number) || *number < std::numeric_limits<int>::min()
        || *number > std::numeric_limits<int>::max())
        return wrongKind(field, "whole number");
    out = static_cast<int>(*number);
    return {};
}

DbStatus textField(const QSqlRecord& record, const QString& field, QString& out)
{
    QVariant value;
    DbStatus status = storedValue(record, field, value);
    if (!status.ok())
        return status;
    // Unlike the number readers, a null field is a failure here. Only a stored string counts, so a
    // number in the field is refused.
    if (value.isNull())
        return noValue(field);
    if (value.typeId() != QMetaType::QString)
        return wrongKind(field, "text");
    out = value.toString();
    return {};
}

namespace {

// A field that must hold a value, read by `reader` into `out`.
template <typename T, typename Reader>
DbStatus requiredField(const QSqlRecord& record, const QString& field, T& out, Reader reader)
{
    std::optional<T> value;
    DbStatus status = reader(record, field, value);
    // The readers leave `value` empty for a null field; here that becomes the "holds no value"
    // failure.
    if (status.ok() && !value)
        status = noValue(field);
    if (status.ok())
        out = *value;
    return status;
}

}  // namespace

DbStatus numberField(const QSqlRecord& record, const QString& field, double& out)
{
    return requiredField(record, field, out, storedNumber);
}

DbStatus integerField(const QSqlRecord& record, const QString& field, int& out)
{
    return requiredField(record, field, out, storedInteger);
}

DbStatus checkTable(const QString& path, const QString& table, const QStringList& fields)
{
    const QFileInfo file(path);
    const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
    // The file is checked before select opens it, so a missing, empty or folder path is reported
    // as such rather than as a missing table.
    if (const DbStatus fault = fileFault(file); !fault.ok())
        return fault;
    QStringList present;
    const DbStatus read = select(
        path, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table},
        QStringLiteral("The database file \"%1\" could not be read").arg(shown),
        [&](const QSqlQuery& query) {
            present.append(query.value(0).toString());
            return true;
        });
    if (!read.ok())
        return read;
    if (present.isEmpty()) {
        return DbStatus::failure(
            DbFault::Failed,
            QStringLiteral("The database file \"%1\" has no table \"%2\".").arg(shown, table));
    }
    QStringList missing;
    // Field names are compared exactly, letter case included.
    for (const QString& field : fields)
        if (!present.contains(field))
            missing.append(QLatin1Char('"') + field + QLatin1Char('"'));
    if (missing.isEmpty())
        return {};
    // At most five missing fields are named: with eight missing, five are listed followed by " and
    // 3 more". A single missing field reads "field", more read "fields".
    constexpr int kNamed = 5;
    QString named = missing.mid(0, kNamed).join(QStringLiteral(", "));
    if (missing.size() > kNamed)
        named += QStringLiteral(" and %1 more").arg(missing.size() - kNamed);
    return DbStatus::failure(
        DbFault::Failed,
        QStringLiteral("The table \"%1\" in the database file \"%2\" lacks the field%3 %4.")
            .arg(table, shown, missing.size() == 1 ? QString() : QStringLiteral("s"), named));
}

NamedTable::NamedTable(QString databasePath, QString table, QString nameField)
    : path_(std::move(databasePath)), table_(std::move(table)), nameField_(std::move(nameField))
{
}

DbResult<QList<TableEntry>> NamedTable::loadEntries() const
{
    return db::loadEntries(path_, table_, nameField_);
}

DbResult<QStringList> NamedTable::loadNames() const
{
    const auto entries = loadEntries();
    // A failed load gives an empty list of names along with its status.
    return {entries.status, namesOf(entries.value)};
}

DbResult<std::optional<RowId>> NamedTable::search(const QString& name) const
{
    const auto entries = loadEntries();
    // The first name that matches in any letter case wins; a failure carries no row.
    return {entries.status, entries.ok() ? findName(entries.value, name) : std::nullopt};
}

DbResult<std::optional<RowId>> NamedTable::searchExact(const QString& name) const
{
    const auto entries = loadEntries();
    return {entries.status, entries.ok() ? findExactName(entries.value, name) : std::nullopt};
}

DbResult<std::optional<TableEntry>> NamedTable::choose(const QList<TableEntry>& entries, const QString& name,
                                                       std::optional<RowId> held) const
{
    // The entries split into exact matches and matches in another letter case only.
    QList<TableEntry> exact;
    QList<TableEntry> anyCase;
    const QString wanted = name.toLower();
    for (const TableEntry& entry : entries) {
        if (entry.name == name)
            exact.append(entry);
        else if (entry.name.toLower() == wanted)
            anyCase.append(entry);
    }
    // The exact names first; only without them, the other letter cases.
    const QList<TableEntry>& named = exact.isEmpty() ? anyCase : exact;
    // A held row among the matches wins even when several records share the name, so a record
    // chosen earlier stays chosen.
    for (const TableEntry& entry : named)
        if (held && entry.row == *held)
            return {{}, entry};
    // Zero or one match is success, the empty result meaning no such name. Two or more without the
    // held row are Ambiguous.
    if (named.size() <= 1)
        return {{}, named.isEmpty() ? std::nullopt : std::optional<TableEntry>(named.first())};
    return {DbStatus::failure(DbFault::Ambiguous, cannotTell(named, name)), std::nullopt};
}

QString NamedTable::cannotTell(const QList<TableEntry>& named, const QString& name) const
{
    QStringList spellings;
    QStringList shown;
    for (const TableEntry& entry : named) {
        shown.append(QLatin1Char('"') + entry.name + QLatin1Char('"'));
        if (!spellings.contains(entry.name))
            spellings.append(entry.name);
    }
    const QString pick = QStringLiteral("Nothing was done: pick the one you mean from the list");
    // Example: two records stored as "Water" and asked for as "water" give "holds 2 records named
    // "Water", and which of them "water" stands for cannot be told".
    if (spellings.size() == 1) {
        // One name stored more than once: only the list tells the records apart.
        const QString stored = spellings.first();
        const QString meant = stored == name
            ? QStringLiteral("which of them is meant")
            : QStringLiteral("which of them \"%1\" stands for").arg(name);
        return QStringLiteral("The table \"%1\" holds %2 records named \"%3\", and %4 cannot be told. %5.")
            .arg(table_)
            .arg(named.size())
            .arg(stored, meant, pick);
    }
    // Names that differ in letter case: a name typed exactly as it is stored
    // tells its record apart, unless another record bears it too.
    const QString typed = spellings.size() == named.size()
        ? QStringLiteral(", or type its name exactly as it is stored.")
        : QStringLiteral(".");
    return QStringLiteral("The table \"%1\" holds %2 records named \"%3\" in some letter case (%4), "
                          "and which of them is meant cannot be told. %5%6")
        .arg(table_)
        .arg(named.size())
        .arg(name, shown.join(QStringLiteral(", ")), pick, typed);
}

DbResult<std::optional<RowId>> NamedTable::find(const QString& name, std::optional<RowId> held) const
{
    const auto entries = loadEntries();
    if (!entries.ok())
        return {entries.status, std::nullopt};
    const auto chosen = choose(entries.value, name, held);
    // Only the row is kept from the chosen entry; a failure or no match gives none.
    return {chosen.status, chosen.value ? std::optional<RowId>(chosen.value->row) : std::nullopt};
}

DbResult<LoadedRecord> NamedTable::load(RowId row) const
{
    const DbResult<QSqlRecord> stored = db::readRow(path_, table_, row);
    // The row is kept with its fields so that remove and updateRow can later compare against them.
    // On failure the record is empty.
    return {stored.status, LoadedRecord{row, stored.value}};
}

DbStatus NamedTable::remove(const LoadedRecord& loaded) const
{
    // The delete goes ahead only if the stored record still equals loaded.fields.
    return deleteRow(path_, table_, loaded.row, unchangedSince(loaded));
}

DbStatus NamedTable::changedMeanwhile(const QString& name) const
{
    return changedSinceRead(QStringLiteral("record \"%1\"").arg(name));
}

DbStatus NamedTable::changedSinceRead(const QString& record) const
{
    return DbStatus::failure(
        DbFault::Changed,
        QStringLiteral("Another program has changed the %1 of the table \"%2\" since this program read it.")
            .arg(record, table_));
}

StoredCheck NamedTable::unchangedSince(const LoadedRecord& loaded) const
{
    // The check copies `loaded` but keeps `this`, so the NamedTable must outlive it. It runs
    // inside the write transaction of the delete or update.
    return [this, loaded](const QSqlRecord& stored) -> DbStatus {
        if (sameStored(stored, loaded.fields))
            return {};
        return changedSinceRead(recordNamed(loaded.fields, loaded.row));
    };
}

QString NamedTable::recordNamed(const QSqlRecord& stored, RowId row) const
{
    // The record is named by its name when that field holds text, otherwise by its row number.
    const QVariant name = stored.value(nameField_);
    return name.typeId() == QMetaType::QString && !name.isNull()
        ? QStringLiteral("record \"%1\"").arg(name.toString())
        : QStringLiteral("record in row %1").arg(row);
}

DbStatus NamedTable::recordFault(const QSqlRecord& stored, RowId row, const DbStatus& fault) const
{
    return DbStatus::failure(DbFault::BadRecord,
                             QStringLiteral("The %1 of the table \"%2\" cannot be read. %3")
                                 .arg(recordNamed(stored, row), table_, fault.message));
}

DbStatus NamedTable::noneChosen() const
{
    return DbStatus::failure(DbFault::RecordGone,
                             QStringLiteral("No record of the table \"%1\" is chosen.").arg(table_));
}

DbResult<TableEntry> NamedTable::pickedEntry(const QList<TableEntry>& entries, const QString& name,
                                             std::optional<RowId> row) const
{
    // A remembered row whose name still matches in any letter case is taken first. Otherwise
    // choose decides by the name alone, with no held row.
    if (row) {
        const QString wanted = name.toLower();
        for (const TableEntry& entry : entries)
            if (entry.row == *row && entry.name.toLower() == wanted)
                return {{}, entry};
    }
    const DbResult<std::optional<TableEntry>> chosen = choose(entries, name);
    if (!chosen.ok())
        return {chosen.status, {}};
    if (chosen.value)
        return {{}, *chosen.value};
    // No record by that name is reported as RecordGone, with the name in the message.
    return {DbStatus::failure(
                DbFault::RecordGone,
                QStringLiteral("The record \"%1\" is no longer stored in the table \"%2\".").arg(name, table_)),
            {}};
}

DbResult<RowId> NamedTable::insertRow(const QList<FieldValue>& fields, bool unique, LoadedRecord* written) const
{
    QSqlRecord stored;
    // With `unique`, the name field is passed on, so the insert is refused when the name exists in
    // any letter case; without it, no name is checked.
    const DbResult<RowId> inserted =
        db::insertRow(path_, table_, fields, unique ? nameField_ : QString(), written ? &stored : nullptr);
    if (inserted.ok() && written)
        *written = LoadedRecord{inserted.value, stored};
    return inserted;
}

DbStatus NamedTable::updateRow(const LoadedRecord& loaded, const QList<FieldValue>& fields,
                               LoadedRecord* written) const
{
    QSqlRecord stored;
    // The update is guarded by the record as loaded: any change made since then by another writer
    // fails it with DbFault::Changed.
    const DbStatus updated =
        db::updateRow(path_, table_, loaded.row, fields, unchangedSince(loaded), written ? &stored : nullptr);
    if (updated.ok() && written)
        *written = LoadedRecord{loaded.row, stored};
    return updated;
}

}  // namespace db
}  // namespace dwello
