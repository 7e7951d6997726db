#include "shell/AtomicFile.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace dwello {

QString WriteFailureText(const QIODevice& out, int savedErrno)
{
    const QString reason =
        savedErrno != 0 ? QString::fromLocal8Bit(std::strerror(savedErrno)) : out.errorString();
    return QStringLiteral("The file could not be written: ") + reason;
}

QString WriteAtomically(const QString& path, const std::function<QString(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("The file could not be created: %1").arg(file.errorString());
    if (const QString error = write(file); !error.isEmpty()) {
        file.cancelWriting();
        return error;
    }
    // Everything written must reach the disk before the file takes its
    // place: a commit whose last flush fails may still put the shortened
    // file in place of the old one.
    errno = 0;
    if (!file.flush()) {
        const int reason = errno;
        file.cancelWriting();
        return WriteFailureText(file, reason);
    }
    errno = 0;
    if (!file.commit())
        return WriteFailureText(file, errno);
    return {};
}

QString WriteAtomically(const QString& path, const QByteArray& bytes)
{
    return WriteAtomically(path, [&bytes](QIODevice& out) {
        errno = 0;
        if (out.write(bytes) != bytes.size())
            return WriteFailureText(out, errno);
        return QString();
    });
}

}  // namespace dwello
