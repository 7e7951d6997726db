#include "shell/Format.h"
#include "shell/ProgramFolders.h"
#include "shell/Wiring.h"
#include "shell/frmSplash.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    dwello::PinNumericLocale();
    // Also the title of a message box that has none of its own.
    QApplication::setApplicationName(QStringLiteral("Dwello"));
    dwello::EnsureWorkFolders();
    dwello::WireModules();

    auto* splash = new dwello::frmSplash;
    splash->show();
    return app.exec();
}
