// Shows a window of the chemical and house dialogs for a look by eye (not a
// test), over the shipped database:
//     show_house house|confirmhouse|chem|confirmchem|clarify|namechars|rooms [long|longvalues]
// "long" gives the confirmation and clarification dialogs a name of 300
// characters; "longvalues" gives the confirmation dialogs numbers of 17
// significant digits in every value box; "rooms" shows the house dialog with its rooms box refused and
// its list open.
#include "chemical/frmChemProp.h"
#include "chemical/frmConfirmChem.h"
#include "chemical/frmdbClarify.h"
#include "house/frmConfirmHouse.h"
#include "house/frmHouseProp.h"
#include "shell/AppState.h"
#include "shell/MessageBox.h"
#include "shell/ProgramFolders.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>

using namespace dwello;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dwello"));
    ProgInitialize(State(), QCoreApplication::applicationDirPath());
    InitErrMsgs();
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("house");
    const bool longName = argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("long");
    const bool longValues = argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("longvalues");
    // The longest texts a stored number is shown in, one after another.
    const QStringList longNumbers{QStringLiteral("-2.2250738585072014E-308"),
                                  QStringLiteral("2.99999999999999E+38"),
                                  QStringLiteral("1.2345678901234"),
                                  QStringLiteral("1.0000000000000002")};
    int next = 0;
    auto longNumber = [&longNumbers, &next] { return longNumbers[next++ % longNumbers.size()]; };
    QString name;
    for (int i = 0; name.size() < 300; ++i)
        name += QStringLiteral("Word%1 ").arg(i);
    name.truncate(300);

    QWidget* window = nullptr;
    if (what == QLatin1String("house") || what == QLatin1String("rooms")) {
        auto* house = new frmHouseProp;
        window = house;
        if (what == QLatin1String("rooms")) {
            house->cboNumRooms->setEditText(QString());
            QTimer::singleShot(300, house, [house] {
                ScriptedMessages answers;
                house->CheckFields();
                house->cboNumRooms->showPopup();
            });
        }
    } else if (what == QLatin1String("confirmhouse")) {
        auto* house = new frmHouseProp;
        if (longName)
            house->cboHouseName->setEditText(name);
        if (longValues) {
            State().RoomCount = MaxRooms;
            for (int r = 0; r < MaxRooms; ++r)
                for (int f = 0; f < RoomField::Count; ++f)
                    house->RoomBox(r, f)->setText(longNumber());
            for (int f = 0; f < SharedField::Count; ++f)
                house->SharedBox(f)->setText(longNumber());
        }
        State().DbOperation = DatabaseOperation::HouseAddition;
        window = new frmConfirmHouse(*house);
    } else if (what == QLatin1String("clarify")) {
        State().DbOperation = DatabaseOperation::HouseClarification;
        ClarifySide side;
        side.name = longName ? name : QStringLiteral("Sorvan environment with vegetation added");
        window = new frmdbClarify(side);
    } else if (what == QLatin1String("chem")) {
        window = new frmChemProp;
    } else if (what == QLatin1String("confirmchem")) {
        auto* chem = new frmChemProp;
        if (longName)
            chem->cboChemName->setEditText(name);
        if (longValues) {
            for (QLineEdit* box : {chem->txtMolMass, chem->txtMolVol, chem->txtDataTemp,
                                   chem->txtKoa, chem->txtKow})
                box->setText(longNumber());
            for (QLineEdit* box : chem->txtHL)
                box->setText(longNumber());
            for (QLineEdit* box : chem->txtKaw)
                box->setText(longNumber());
        }
        State().DbOperation = DatabaseOperation::ChemAddition;
        window = new frmConfirmChem(*chem, QString());
    } else if (what == QLatin1String("labels")) {
        // Every caption of the house dialog: its place, font size and the
        // width its text needs in the dialog's font.
        frmHouseProp house;
        for (QLabel* label : house.findChildren<QLabel*>()) {
            const QFontMetrics normal(house.font());
            std::printf("%-45s x%4d w%4d need%4d pt%.2f %s\n", qPrintable(label->text().left(45)),
                        label->x(), label->width(), normal.horizontalAdvance(label->text()),
                        label->font().pointSizeF(), label->wordWrap() ? "wrap" : "");
        }
        return 0;
    } else if (what == QLatin1String("namechars")) {
        ShowMessage(Shell().NameCharsPrompt, Shell().FieldCheckStyle, Shell().InvalidEntryTitle);
        return 0;
    } else {
        std::fprintf(stderr, "unknown window\n");
        return 2;
    }
    window->show();
    return app.exec();
}
