/*
 * Holds a QLockFile inside a results folder until Release or the object's end, and words a refusal
 * for the user. Acquire compares folders by their cleaned absolute path. It takes the new lock
 * before it lets the old one go, and sorts a failure into a live other holder or any other error.
 */
#include "shell/ResultsFolderLock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace dwello {

namespace {

QString Canonical(const QString& folder)
{
    // Links are not resolved here, only ".", ".." and the current directory, so one folder reached
    // through a link counts as a different folder.
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

}  // namespace

ResultsFolderLock::ResultsFolderLock() = default;

ResultsFolderLock::~ResultsFolderLock()
{
    Release();
}

QString ResultsFolderLock::LockFileName()
{
    return QStringLiteral(".Dwello.lock");
}

ResultsFolderLock::Attempt ResultsFolderLock::Acquire(const QString& folder)
{
    const QString wanted = Canonical(folder);
    if (IsHeld() && folder_ == wanted)
        return {Outcome::Held, {}, 0};

    if (!QDir().mkpath(wanted))
        return {Outcome::Failed, QStringLiteral("Cannot create the folder %1.").arg(QDir::toNativeSeparators(wanted)), 0};

    auto lock = std::make_unique<QLockFile>(QDir(wanted).filePath(LockFileName()));
    // A copy may hold its results for days: only a holder that no longer
    // runs makes the lock stale, never its age.
    lock->setStaleLockTime(0);
    // A zero timeout tries once without waiting. The old lock is released only after the new one
    // is held, so a failed attempt leaves the old folder held.
    if (lock->tryLock(0)) {
        Release();
        lock_ = std::move(lock);
        folder_ = wanted;
        return {Outcome::Held, {}, 0};
    }
    if (lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, app;
        // When the lock's info cannot be read, pid stays 0 and the message names no process.
        lock->getLockInfo(&pid, &host, &app);
        return {Outcome::HeldByOther, {}, pid};
    }
    return {Outcome::Failed,
            QStringLiteral("Cannot create the lock file %1 in the folder %2.")
                .arg(LockFileName(), QDir::toNativeSeparators(wanted)),
            0};
}

void ResultsFolderLock::Release()
{
    if (lock_)
        lock_->unlock();
    lock_.reset();
    folder_.clear();
}

bool ResultsFolderLock::IsHeld() const
{
    return lock_ && lock_->isLocked();
}

QString ResultsFolderLock::Folder() const
{
    return folder_;
}

QString FolderInUseMessage(const QString& folder, qint64 otherPid)
{
    // A pid of 4242 adds " (process 4242)"; 0 or less adds nothing.
    const QString process =
        otherPid > 0 ? QStringLiteral(" (process %1)").arg(otherPid) : QString();
    return QStringLiteral("Another copy of the Dwello program%1 is using the results folder\n\n%2\n\n"
                          "Nothing has been computed, and the results in that folder were left as "
                          "they are. Quit the other copy, or start a new simulation in it, then "
                          "press Compute again.")
        .arg(process, QDir::toNativeSeparators(Canonical(folder)));
}

}  // namespace dwello
