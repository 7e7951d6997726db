// Shows one condition dialog for a house, to look at it on a screen:
//   show_conditions initconc|emis|simtime [rooms 1..3] [bathroom 0|1] [sources [tab]]
// With "sources" the emission dialog shows a pulse, a constant source and a
// shower in room 1 and rooms 2 and 3, on the tab given (0 to 2).
#include "conditions/frmEmis.h"
#include "conditions/frmInitConc.h"
#include "conditions/frmSimTime.h"
#include "shell/AppState.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    using namespace dwello;
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("emis");
    State().RoomCount = static_cast<std::int16_t>(argc > 2 ? std::atoi(argv[2]) : 3);
    State().HasBathroom = argc > 3 && std::atoi(argv[3]) != 0;
    State().MaxTimeStep = 0.0123;
    InitErrMsgs();

    std::unique_ptr<QDialog> dialog;
    if (which == QLatin1String("initconc"))
        dialog = std::make_unique<frmInitConc>();
    else if (which == QLatin1String("simtime"))
        dialog = std::make_unique<frmSimTime>();
    else if (which == QLatin1String("emis")) {
        auto emis = std::make_unique<frmEmis>();
        if (argc > 4) {
            for (int room = 0; room < State().RoomCount && room < MaxRooms; ++room) {
                emis->Source[room][room].optPulse->setChecked(true);
                emis->Source[room][(room + 1) % 4].optConst->setChecked(true);
            }
            emis->Command1->click();
            emis->SSTab1->setCurrentIndex(argc > 5 ? std::atoi(argv[5]) : 0);
        }
        dialog = std::move(emis);
    }
    if (!dialog) {
        std::fprintf(stderr, "usage: show_conditions initconc|emis|simtime [rooms] [bathroom]\n");
        return 2;
    }
    return dialog->exec();
}
