/*
 * Derives every folder of the program from the folder of the running binary, and keeps files the
 * user saves or prints out of the program's own folders. Each folder is the binary's folder plus a
 * fixed name, worked out anew at each call. OwnFolderRefusal compares a target's folder with four
 * of them, and EnsureWorkFolders makes the two that runs write into.
 */
#include "shell/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace dwello {

QString ProgramFolder()
{
    // Qt takes the binary's folder from the application object, so this needs that object to exist
    // already.
    return QCoreApplication::applicationDirPath();
}

QString DataFileFolder()
{
    return ProgramFolder() + QStringLiteral("/DataFile");
}

QString HelpFileFolder()
{
    return ProgramFolder() + QStringLiteral("/HelpFile");
}

QString ImagesFolder()
{
    return ProgramFolder() + QStringLiteral("/Images");
}

QString TempFilesFolder()
{
    return ProgramFolder() + QStringLiteral("/TempFiles");
}

QString ResultsFolder()
{
    return ProgramFolder() + QStringLiteral("/Results");
}

QString OwnFolderRefusal(const QString& path, const QString& programFolder)
{
    struct Own {
        const char* name;
        const char* holds;
    };
    // Results is not among these, so saving or printing into it is accepted.
    static constexpr Own own[] = {
        {"DataFile", "the database of chemicals and houses"},
        {"HelpFile", "the help texts"},
        {"Images", "the pictures"},
        {"TempFiles", "the results of the latest computation"},
    };
    // The same folder by another way of writing it (a link, "..") is the
    // same folder; one that does not exist yet is compared as written.
    const auto sameFolder = [](const QString& a, const QString& b) {
        const QString ca = QFileInfo(a).canonicalFilePath();
        const QString cb = QFileInfo(b).canonicalFilePath();
        if (!ca.isEmpty() && !cb.isEmpty())
            return ca == cb;
        return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
    };
    // Only the folder that directly holds the file is compared. With programFolder "/p", the path
    // "/p/Images/a.pdf" gives "/p/Images", which matches Images and is refused as holding the
    // pictures.
    const QString folder = QFileInfo(path).absolutePath();
    for (const Own& o : own) {
        const QString ownFolder = QDir(programFolder).filePath(QString::fromLatin1(o.name));
        if (sameFolder(folder, ownFolder))
            return QStringLiteral("The folder %1 holds the program's own files (%2): a file saved there could "
                                  "take the place of one of them. Please choose another folder.")
                .arg(QDir::toNativeSeparators(ownFolder), QString::fromLatin1(o.holds));
    }
    return {};
}

bool EnsureWorkFolders()
{
    QDir dir;
    // mkpath is also true for a folder that already exists; when TempFiles cannot be made, Results
    // is not tried.
    return dir.mkpath(TempFilesFolder()) && dir.mkpath(ResultsFolder());
}

}  // namespace dwello
