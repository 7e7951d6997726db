// Making file writes fail as they do on a full disk or in a folder the user
// may not write to, without a file system of their own: for the tests of
// the saves and the printing.
#pragma once

#include <QFile>
#include <QString>

#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace dwello::testing {

// Files of this process may not grow past `bytes` while it lives: a write
// beyond fails as on a full disk, with its own reason ("File too large").
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limited{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

// While it lives, `folder` may be read and entered but not written to. Its
// parent folders must be open to every user: when the tests run as root,
// this thread's file accesses are checked as those of the user "nobody"
// meanwhile, since root may write anywhere. Works() tells whether the folder
// really refuses a new file.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : folder_(folder)
    {
        saved_ = QFile::permissions(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                          | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        if (geteuid() == 0) {
            setfsuid(Nobody);
            switched_ = true;
        }
        QFile probe(folder + QStringLiteral("/.probe"));
        works_ = !probe.open(QIODevice::WriteOnly);
        if (!works_)
            probe.remove();
    }
    ~ReadOnlyFolder()
    {
        if (switched_)
            setfsuid(0);
        QFile::setPermissions(folder_, saved_);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool Works() const { return works_; }

private:
    static constexpr uid_t Nobody = 65534;
    QString folder_;
    QFile::Permissions saved_;
    bool switched_ = false;
    bool works_ = false;
};

}  // namespace dwello::testing
