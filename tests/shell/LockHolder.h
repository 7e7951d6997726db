// A second copy of the program holding a result folder: the helper process
// folder_lock_holder, started and stopped by a test.
#pragma once

#include <QProcess>
#include <QString>

namespace dwello::testing {

class LockHolder {
public:
    // Starts the helper on `folder` and waits for its answer ("held PID",
    // "busy PID" or "failed ..."); Answer() is empty when none came.
    explicit LockHolder(const QString& folder)
    {
        process_.setProgram(QStringLiteral(FOLDER_LOCK_HOLDER));
        process_.setArguments({folder});
        process_.start();
        if (!process_.waitForStarted(10000))
            return;
        pid_ = process_.processId();
        if (process_.waitForReadyRead(10000))
            answer_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    ~LockHolder()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    QString Answer() const { return answer_; }
    qint64 Pid() const { return pid_; }

    // Lets the folder go as a copy that quits does.
    bool Quit()
    {
        process_.write("\n");
        process_.closeWriteChannel();
        return process_.waitForFinished(10000) && process_.exitCode() == 0;
    }
    // Kills the helper as a crash would: its lock file stays behind.
    bool Kill()
    {
        process_.kill();
        return process_.waitForFinished(10000);
    }

private:
    QProcess process_;
    QString answer_;
    qint64 pid_ = 0;
};

}  // namespace dwello::testing
