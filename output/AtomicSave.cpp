#include "output/AtomicSave.h"

#include "output/CsvText.h"

#include <QSaveFile>

#include <cerrno>

namespace dwello {

QString SaveAtomically(const QString& path, const std::function<void(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("The file could not be created: %1").arg(file.errorString());
    try {
        write(file);
    } catch (const SaveError& e) {
        file.cancelWriting();
        return QString::fromStdString(e.what());
    }
    // Everything written must reach the disk before the file takes its
    // place: a commit whose last flush fails may still put the shortened
    // file in place of the old one.
    errno = 0;
    if (!file.flush()) {
        const int reason = errno;
        file.cancelWriting();
        return QString::fromStdString(WriteFailure(file, reason));
    }
    errno = 0;
    if (!file.commit())
        return QString::fromStdString(WriteFailure(file, errno));
    return {};
}

}  // namespace dwello
