#include "shell/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>

namespace dwello {

QString ProgramFolder()
{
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

bool EnsureWorkFolders()
{
    QDir dir;
    return dir.mkpath(TempFilesFolder()) && dir.mkpath(ResultsFolder());
}

}  // namespace dwello
