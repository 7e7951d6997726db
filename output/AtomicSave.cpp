/*
 * Adapts a writer that throws to WriteAtomically, whose callback returns text: a SaveError or
 * TempFileError becomes the returned failure text, and an empty text means the write succeeded.
 */
#include "output/AtomicSave.h"

#include "output/CsvText.h"
#include "shell/AtomicFile.h"
#include "engine/TempFileReader.h"

namespace dwello {

QString SaveAtomically(const QString& path, const std::function<void(QIODevice&)>& write)
{
    return WriteAtomically(path, [&write](QIODevice& out) {
        try {
            write(out);
        } catch (const SaveError& e) {
            return QString::fromStdString(e.what());
        } catch (const TempFileError& e) {
            return QString::fromStdString(e.what());
        }
        return QString();
    });
}

}  // namespace dwello
