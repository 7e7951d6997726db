// Shows one of the shell's windows for a look by eye (not a test):
//     show_shell main|simid|helplarge|helpsmall|about|printer|calcs [topic key]
// The main window comes with every step done when the second argument is
// "done", and ready to compute a long run (a scenario of the engine tests)
// when it is "compute".
#include "shell/AppState.h"
#include "shell/ProgramFolders.h"
#include "shell/frmAbout.h"
#include "shell/frmCalcs.h"
#include "shell/frmHelp.h"
#include "shell/frmMain.h"
#include "shell/frmPrinterChoice.h"
#include "shell/frmSimID.h"
#include "shell/frmSplash.h"
#include "tests/engine/Fixtures.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>

#include <cstdio>

using namespace dwello;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dwello"));
    EnsureWorkFolders();
    ProgInitialize(State(), QCoreApplication::applicationDirPath());
    InitErrMsgs();
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("main");
    const std::string key = argc > 2 ? argv[2] : "";

    auto* main = new frmMain;
    main->Form_Load();
    QWidget* window = main;
    if (what == QLatin1String("main")) {
        if (key == "compute") {
            testing::FillChemical(State(), PartitionOption::LogKoaAndKaw, KawOption::Kaw);
            testing::FillHouse(State(), 2);
            for (int r = 0; r < RoomSlots; ++r)
                for (int c = Compartment::Air; c <= Compartment::Wallboard; ++c)
                    State().EmisType[c][r] = EmissionType::NoEmission;
            State().InitConc[Compartment::Air][0] = 1000;
            State().TimeStep = 0.001f;  // 200000 steps: near the most a run may have
            State().TotalTime = 200;
        }
        if (key == "done" || key == "compute") {
            main->SimIDAccepted();
            main->ChemPropAccepted();
            main->HousePropAccepted();
            main->cmdSimCond_Click();
            main->InitConcAccepted();
            main->EmissionAccepted();
            main->SimTimeAccepted();
        }
    } else if (what == QLatin1String("simid")) {
        window = new frmSimID(State(), main);
    } else if (what == QLatin1String("helplarge")) {
        State().HelpTopicKey = key;
        window = new frmHelpLarge(nullptr, main);
    } else if (what == QLatin1String("helpsmall")) {
        State().HelpTopicKey = key;
        window = new frmHelpSmall(nullptr, main);
    } else if (what == QLatin1String("about")) {
        window = new frmAbout(State(), main);
    } else if (what == QLatin1String("printer")) {
        window = new frmPrinterChoice(main);
    } else if (what == QLatin1String("calcs")) {
        window = new frmCalcs(main);
    } else {
        std::fprintf(stderr, "unknown window\n");
        return 2;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        main->resize(screen->availableGeometry().size());
    main->show();
    if (window != main)
        window->show();
    return app.exec();
}
