// The lock that keeps one copy of the program per result folder: two holders
// in this process, a second process, and the lock of a copy that was killed.
#include "shell/ResultsFolderLock.h"
#include "tests/shell/LockHolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dwello;
using dwello::testing::LockHolder;
using Outcome = ResultsFolderLock::Outcome;

namespace {

// The answer a LockHolder gives when it took the folder, carrying its own pid, so a test can
// compare Answer() with Held(other.Pid()).
QString Held(qint64 pid)
{
    return QStringLiteral("held %1").arg(pid);
}

// The answer a LockHolder gives when it is refused, carrying the pid of the holder; a refusal by
// this process reads as Busy(applicationPid()).
QString Busy(qint64 pid)
{
    return QStringLiteral("busy %1").arg(pid);
}

class FolderLock : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(temp.isValid()); }
    // A subfolder that does not exist yet inside the temporary directory, so the first Acquire in
    // each test has to create it.
    QString Folder() const { return temp.filePath(QStringLiteral("TempFiles")); }
    QTemporaryDir temp;
};

TEST_F(FolderLock, TwoHoldersInOneProcessTakeTheFolderInTurn)
{
    ResultsFolderLock first, second;
    EXPECT_EQ(first.Acquire(Folder()).outcome, Outcome::Held);  // creates the folder
    EXPECT_TRUE(QDir(Folder()).exists());
    EXPECT_EQ(first.Folder(), Folder());
    // A trailing slash names the same folder, so the current holder gets Held again instead of
    // being refused by its own lock.
    EXPECT_EQ(first.Acquire(Folder() + QStringLiteral("/")).outcome, Outcome::Held);  // kept

    const ResultsFolderLock::Attempt refused = second.Acquire(Folder());
    EXPECT_EQ(refused.outcome, Outcome::HeldByOther);
    // Two holders in the same process still exclude each other, and otherPid is this process's own
    // pid.
    EXPECT_EQ(refused.otherPid, QCoreApplication::applicationPid());
    EXPECT_FALSE(second.IsHeld());
    // A refused Acquire leaves the holder with no folder at all, not the one it asked for.
    EXPECT_EQ(second.Folder(), QString());

    first.Release();
    EXPECT_FALSE(first.IsHeld());
    EXPECT_EQ(second.Acquire(Folder()).outcome, Outcome::Held);
    // Once released, the first holder is a stranger: the second now holds the folder and refuses
    // it.
    EXPECT_EQ(first.Acquire(Folder()).outcome, Outcome::HeldByOther);
}

TEST_F(FolderLock, TheResultFilesReadersSeeNoNewFile)
{
    ResultsFolderLock lock;
    ASSERT_EQ(lock.Acquire(Folder()).outcome, Outcome::Held);
    // The empty listing shows that readers of result files find nothing new in the folder while it
    // is held, yet the lock's path exists by name until Release removes it.
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(QFile::exists(QDir(Folder()).filePath(ResultsFolderLock::LockFileName())));
    lock.Release();
    EXPECT_FALSE(QFile::exists(QDir(Folder()).filePath(ResultsFolderLock::LockFileName())));
}

TEST_F(FolderLock, TakingAnotherFolderLetsTheFirstGo)
{
    ResultsFolderLock lock, other;
    const QString second = temp.filePath(QStringLiteral("Other"));
    ASSERT_EQ(lock.Acquire(Folder()).outcome, Outcome::Held);
    // Acquiring a second folder on the same lock gives up the first, which is why another lock can
    // take it two lines below.
    ASSERT_EQ(lock.Acquire(second).outcome, Outcome::Held);
    EXPECT_EQ(lock.Folder(), second);
    EXPECT_EQ(other.Acquire(Folder()).outcome, Outcome::Held);
}

TEST_F(FolderLock, AFolderThatCannotBeMadeIsAFailureThatSaysWhyAndKeepsTheFolderHeld)
{
    // A plain file named blocker makes any path below it impossible to create as a folder.
    QFile blocker(temp.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ResultsFolderLock lock;
    ASSERT_EQ(lock.Acquire(Folder()).outcome, Outcome::Held);
    const ResultsFolderLock::Attempt attempt = lock.Acquire(blocker.fileName() + QStringLiteral("/TempFiles"));
    EXPECT_EQ(attempt.outcome, Outcome::Failed);
    // The reason names the file that is in the way, so the user can see why the folder could not
    // be made.
    EXPECT_TRUE(attempt.reason.contains(blocker.fileName())) << attempt.reason.toStdString();
    // The failed attempt keeps the earlier folder, both in Folder() and against the lock below.
    EXPECT_EQ(lock.Folder(), Folder());
    ResultsFolderLock other;
    EXPECT_EQ(other.Acquire(Folder()).outcome, Outcome::HeldByOther);
}

TEST_F(FolderLock, ASecondProcessIsRefusedWhileThisOneHoldsTheFolder)
{
    ResultsFolderLock lock;
    ASSERT_EQ(lock.Acquire(Folder()).outcome, Outcome::Held);
    {
        // The holder lives only in this block, so it has finished before Release and the second
        // LockHolder starts from a freed folder.
        LockHolder other(Folder());
        EXPECT_EQ(other.Answer(), Busy(QCoreApplication::applicationPid()));
    }
    lock.Release();
    LockHolder other(Folder());
    EXPECT_EQ(other.Answer(), Held(other.Pid()));
}

TEST_F(FolderLock, ThisProcessIsRefusedWhileASecondOneHoldsTheFolderAndTakesItWhenThatQuits)
{
    LockHolder other(Folder());
    ASSERT_EQ(other.Answer(), Held(other.Pid()));
    ResultsFolderLock lock;
    const ResultsFolderLock::Attempt refused = lock.Acquire(Folder());
    EXPECT_EQ(refused.outcome, Outcome::HeldByOther);
    EXPECT_EQ(refused.otherPid, other.Pid());

    ASSERT_TRUE(other.Quit());
    // A holder that quits normally removes its lock file, so the next Acquire finds no file at
    // all.
    EXPECT_FALSE(QFile::exists(QDir(Folder()).filePath(ResultsFolderLock::LockFileName())));
    EXPECT_EQ(lock.Acquire(Folder()).outcome, Outcome::Held);
}

TEST_F(FolderLock, TheLockOfAKilledCopyIsStaleAndTakenOver)
{
    LockHolder other(Folder());
    ASSERT_EQ(other.Answer(), Held(other.Pid()));
    ASSERT_TRUE(other.Kill());
    // The killed copy could not remove its lock file.
    const QString lockFile = QDir(Folder()).filePath(ResultsFolderLock::LockFileName());
    ASSERT_TRUE(QFile::exists(lockFile));

    ResultsFolderLock lock;
    // The file left by the killed process is treated as stale and taken over instead of refusing.
    EXPECT_EQ(lock.Acquire(Folder()).outcome, Outcome::Held);
    LockHolder third(Folder());
    // The takeover is real: a third process is now refused with this process's pid.
    EXPECT_EQ(third.Answer(), Busy(QCoreApplication::applicationPid()));
}

TEST(FolderInUse, TheMessageNamesTheFolderAndTheOtherCopy)
{
    const QString text = FolderInUseMessage(QStringLiteral("/opt/dwello/TempFiles"), 4242);
    EXPECT_TRUE(text.contains(QStringLiteral("\n/opt/dwello/TempFiles\n"))) << text.toStdString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Another copy of the Dwello program (process 4242) is using")));
    // With pid 0 the message leaves out the process clause entirely.
    EXPECT_FALSE(FolderInUseMessage(QStringLiteral("/x"), 0).contains(QStringLiteral("process")));
}

}  // namespace
