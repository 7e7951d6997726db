// Temporary database files for the tests of the chemical and house tables,
// built from the program's own schema with the sqlite3 command-line tool,
// which also serves to look at what a write really stored.
#pragma once

#include "shell/Database.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dwello::testing {

// Qt SQL loads its drivers through the application object.
inline void EnsureCoreApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "dwello_db_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

// Runs sqlite3 on `file`; the statements come on its standard input.
// Gives the standard output; a failure fails the running test.
inline QString RunSqlite(const QString& file, const QString& sql)
{
    QProcess process;
    process.start(QStringLiteral(DWELLO_SQLITE3), {QStringLiteral("-bail"), file});
    process.write(sql.toUtf8());
    process.closeWriteChannel();
    process.waitForFinished(30000);
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The tables as database files made before a field could hold no value
// have them: every number field NOT NULL with the default 0, so that a field
// a write leaves out holds 0.
inline QString SchemaWithoutEmptyFields()
{
    QFile file(QStringLiteral(DWELLO_DATABASE_SCHEMA));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QString sql = QString::fromUtf8(file.readAll());
    sql.replace(QRegularExpression(QStringLiteral("\\b(REAL|INTEGER)\\b")),
                QStringLiteral("\\1 NOT NULL DEFAULT 0"));
    return sql;
}

// A database file in a folder of its own that disappears with the object.
class TempDatabase {
public:
    enum class Schema { Current, WithoutEmptyFields };

    // withRecords: the shipped records as well as the schema.
    explicit TempDatabase(bool withRecords = false, Schema schema = Schema::Current)
    {
        EnsureCoreApplication();
        QString sql = schema == Schema::Current
            ? QStringLiteral(".read '%1'\n").arg(QStringLiteral(DWELLO_DATABASE_SCHEMA))
            : SchemaWithoutEmptyFields() + QLatin1Char('\n');
        if (withRecords)
            sql += QStringLiteral(".read '%1'\n").arg(QStringLiteral(DWELLO_DATABASE_RECORDS));
        RunSqlite(path(), sql);
    }

    QString path() const { return dir_.filePath(QStringLiteral("dbDwello.sqlite")); }
    QString folder() const { return dir_.path(); }

    // Runs SQL on the file directly, beside the code under test.
    QString Sql(const QString& sql) const { return RunSqlite(path(), sql); }

private:
    QTemporaryDir dir_;
};

// Another program holding the database file's lock, as the sqlite3 tool
// does after "BEGIN EXCLUSIVE;": no other connection reads or writes the file
// until the lock goes, with the object, by Release(), or by itself
// `releaseAfterSeconds` after it was taken (when that is not negative).
class HeldLock {
public:
    explicit HeldLock(const QString& file, double releaseAfterSeconds = -1)
    {
        process_.start(QStringLiteral(DWELLO_SQLITE3), {file});
        QString script = QStringLiteral("BEGIN EXCLUSIVE;\nSELECT 'locked';\n");
        if (releaseAfterSeconds >= 0)
            script += QStringLiteral(".shell sleep %1\nROLLBACK;\n.quit\n").arg(releaseAfterSeconds);
        process_.write(script.toUtf8());
        // The lock is held once the tool has answered the statement after it.
        QByteArray said;
        while (!said.contains("locked") && process_.waitForReadyRead(10000))
            said += process_.readAllStandardOutput();
        EXPECT_TRUE(said.contains("locked")) << process_.readAllStandardError().toStdString();
    }
    ~HeldLock() { Release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    void Release()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.write("ROLLBACK;\n.quit\n");
        process_.closeWriteChannel();
        process_.waitForFinished(30000);
    }

private:
    QProcess process_;
};

// Sets how long the database operations wait for a lock while it lives.
class LockWaitFor {
public:
    explicit LockWaitFor(int milliseconds) : before_(db::LockWait()) { db::SetLockWait(milliseconds); }
    ~LockWaitFor() { db::SetLockWait(before_); }
    LockWaitFor(const LockWaitFor&) = delete;
    LockWaitFor& operator=(const LockWaitFor&) = delete;

private:
    int before_;
};

// Adds `record` to `table` as the program does, failing the running test
// when that fails.
template <typename Table, typename Record>
RowId AddOk(const Table& table, const Record& record)
{
    const auto added = table.addNew(record);
    EXPECT_TRUE(added.ok()) << added.status.message.toStdString();
    return added.value;
}

// Adds `record` to `table` under `name` as another program may: also when
// the table holds that name already in some letter case, which the program
// itself refuses. The record is added under a name of its own, which the
// file then changes to `name`.
template <typename Table, typename Record>
RowId AddAsAnotherProgram(const TempDatabase& db, const Table& table, const Record& record,
                          const QString& name)
{
    static int added = 0;
    const auto stored = table.addNew(record, QStringLiteral("placeholder %1").arg(++added));
    EXPECT_TRUE(stored.ok()) << stored.status.message.toStdString();
    QString quoted = name;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    db.Sql(QStringLiteral("UPDATE \"%1\" SET \"%2\" = '%3' WHERE rowid = %4;")
               .arg(table.tableName(), table.nameField(), quoted)
               .arg(stored.value));
    return stored.value;
}

// Loads the record `row` of `table` as stored, for a change or deletion,
// failing the running test when that fails.
template <typename Table>
LoadedRecord LoadOk(const Table& table, RowId row)
{
    const auto loaded = table.load(row);
    EXPECT_TRUE(loaded.ok()) << loaded.status.message.toStdString();
    return loaded.value;
}

// Reads the record `row` of `table`, failing the running test when that fails.
template <typename Table>
auto ReadOk(const Table& table, RowId row)
{
    const auto read = table.read(row);
    EXPECT_TRUE(read.ok()) << read.status.message.toStdString();
    return read.value;
}

}  // namespace dwello::testing
