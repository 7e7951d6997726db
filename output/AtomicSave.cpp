#include "output/AtomicSave.h"

#include "output/CsvText.h"

#include <QSaveFile>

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
    if (!file.commit())
        return QStringLiteral("The file could not be written: %1").arg(file.errorString());
    return {};
}

}  // namespace dwello
