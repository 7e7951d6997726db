// One copy of the program per result folder. Every run rewrites the 17
// temporary result files, and the result windows, the chart, the diagram and
// the save dialog read them back; two copies sharing the folder would show
// and save each other's series. So a copy takes this lock before it
// computes and keeps it for as long as its outputs may read the folder.
//
// The lock is a hidden file ".Dwello.lock" inside the folder (the result
// files and their readers do not see it). The system lock behind it
// (QLockFile) names the process that holds it; a lock left by a copy that
// crashed or was killed is recognised as stale and taken over.
#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace dwello {

class ResultsFolderLock {
public:
    enum class Outcome {
        Held,          // this object holds the folder now
        HeldByOther,   // another live copy of the program holds it
        Failed,        // the folder or its lock file cannot be made
    };
    struct Attempt {
        Outcome outcome = Outcome::Failed;
        QString reason;      // Failed: why, for the user
        qint64 otherPid = 0;  // HeldByOther: the process that holds it (0: unknown)
    };

    ResultsFolderLock();
    ~ResultsFolderLock();
    ResultsFolderLock(const ResultsFolderLock&) = delete;
    ResultsFolderLock& operator=(const ResultsFolderLock&) = delete;

    // Takes the folder (creating it when missing), or keeps it when this
    // object holds it already. Taking another folder lets the one held go;
    // an attempt that fails keeps it.
    Attempt Acquire(const QString& folder);
    // Lets the folder go; nothing happens when it is not held.
    void Release();

    bool IsHeld() const;
    // The folder held; empty when none is.
    QString Folder() const;

    // The lock file's name inside a folder.
    static QString LockFileName();

private:
    std::unique_ptr<QLockFile> lock_;
    QString folder_;
};

// The message Compute shows when another copy holds `folder`.
QString FolderInUseMessage(const QString& folder, qint64 otherPid);

}  // namespace dwello
