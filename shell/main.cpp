#include "shell/ProgramFolders.h"
#include "shell/frmSplash.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dwello"));
    QApplication::setApplicationDisplayName(QStringLiteral("Dwello"));
    dwello::EnsureWorkFolders();

    auto* splash = new dwello::frmSplash;
    splash->show();
    return app.exec();
}
