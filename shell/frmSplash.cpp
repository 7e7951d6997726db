/*
 * Sets up the program's start. ProgInitialize gives the shared SimState its fixed texts, symbols,
 * database path and compartment names. frmSplash builds a frameless title window, runs
 * ProgInitialize before it reads any caption from the state, and starts a single-shot timer. When
 * the timer fires, it creates and maximises the main window, then closes itself and schedules its
 * own deletion.
 */
#include "shell/frmSplash.h"

#include "shell/AppState.h"
#include "shell/ProgramFolders.h"
#include "shell/UiHelpers.h"
#include "shell/frmMain.h"

#include <QFrame>
#include <QIcon>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace dwello {

void ProgInitialize(SimState& s, const QString& programFolder)
{
    // The symbols are written as Unicode escapes so the source holds no raw non-ASCII bytes.
    s.DegreeSign = "\u00B0";
    s.SuperscriptThree = "\u00B3";
    s.SuperscriptTwo = "\u00B2";
    s.MicroSign = "\u00B5";
    s.ProgTitle = "Dwello Model";
    s.ExpandedName = "";
    s.ProgDesc = "An Dwello air model with an optional bathroom capable of generating air "
                 "concentrations for input into the companion PBPK model.";
    s.VersionText = "Version 2.00";
    s.NoticeText = "Indoor fate of chemicals in a house";
    s.ReleaseText = "Released August 2014";
    // The database path is the program folder plus a fixed relative path, joined with a forward
    // slash.
    s.DatabasePath = programFolder.toStdString() + "/DataFile/dbDwello.sqlite";
    // Both flags start false. Snapshot in the main window's handlers sets TakeOriginals before a
    // step's snapshot.
    s.TakeOriginals = false;
    s.RestoreOriginals = false;
    s.HelpTopicKey = "";
    s.DbOperation = DatabaseOperation::NoOperation;
    // The map is reset before the four names are filled, so a compartment not named here has an
    // empty name.
    s.CompartmentName = {};
    s.CompartmentName[Compartment::Air] = "Air";
    s.CompartmentName[Compartment::SoftSurfaces] = "Soft Surfaces";
    s.CompartmentName[Compartment::HardSurfaces] = "Hard Surfaces";
    s.CompartmentName[Compartment::Wallboard] = "Wallboard";
}

namespace {

QLabel* MakeLabel(QWidget* parent, double left, double top, double width, double height,
                  const QFont& font, bool centred)
{
    auto* label = new QLabel(parent);
    label->setFont(font);
    if (centred)
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    PlaceTwips(label, left, top, width, height);
    return label;
}

}  // namespace

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    // The fixed dialog border of a window without a title bar.
    auto* border = new QFrame(this);
    border->setFrameStyle(QFrame::Panel | QFrame::Raised);
    border->setLineWidth(2);
    // The border is exactly the window's size, 6045 by 4230 twips, and draws its raised edge.
    PlaceTwips(border, 0, 0, 6045, 4230);
    resize(TwipsRect(0, 0, 6045, 4230).size());

    Frame1 = new QFrame(this);
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    PlaceTwips(Frame1, 240, 360, 5535, 3375);

    lblModelName = MakeLabel(Frame1, 1440, 360, 3135, 495, ProgramFont(24, true), false);
    // MakeLabel turns word wrap on; the model name is switched back to one line.
    lblModelName->setWordWrap(false);
    Image1 = new QLabel(Frame1);
    PlaceTwips(Image1, 840, 360, 480, 480);
    lblExpandName = MakeLabel(Frame1, 600, 960, 4335, 375, ProgramFont(9.75, true), true);
    lblModelDesc = MakeLabel(Frame1, 360, 1320, 4815, 735, ProgramFont(9.75), true);
    lblNotice = MakeLabel(Frame1, 1200, 2280, 3135, 375, ProgramFont(8.25), true);
    Label4 = MakeLabel(Frame1, 720, 2760, 4005, 480, ProgramFont(9.75, true), true);
    Label4->setText(QStringLiteral("Indoor Chemical Fate Simulator"));

    SplashTimer = new QTimer(this);
    // The splash stays up for 3000 ms before the main window replaces it.
    SplashTimer->setInterval(3000);
    SplashTimer->setSingleShot(true);
    connect(SplashTimer, &QTimer::timeout, this, &frmSplash::SplashTimer_Timer);

    // The load.
    SetHourglass();
    // The state must be filled before the captions below read it.
    ProgInitialize();
    const SimState& s = State();
    lblModelName->setText(QString::fromStdString(s.ProgTitle));
    setWindowTitle(lblModelName->text());
    lblExpandName->setText(QString::fromStdString(s.ExpandedName));
    lblModelDesc->setText(QString::fromStdString(s.ProgDesc));
    lblNotice->setText(QString::fromStdString(s.NoticeText) + QStringLiteral("\n")
                       + QString::fromStdString(s.VersionText));
    for (QLabel* label : {lblModelName, lblExpandName, lblModelDesc, lblNotice, Label4})
        FitCaption(label);

    // Without the picture file the window simply has no icon.
    const QPixmap picture = LoadPicture(QStringLiteral("DwelloIcon"), Image1->size());
    if (!picture.isNull()) {
        setWindowIcon(QIcon(picture));
        Image1->setPixmap(picture);
    }
    CentreOnScreen(this);
    SplashTimer->start();
}

void frmSplash::ProgInitialize()
{
    dwello::ProgInitialize(State(), ProgramFolder());
}

void frmSplash::SplashTimer_Timer()
{
    SplashTimer->stop();
    // Shown before the splash goes, so it can take the splash's icon.
    auto* main = new frmMain;
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->Form_Load(windowIcon());
    // Fill the screen also where no window manager maximises.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        main->resize(screen->availableGeometry().size());
    main->showMaximized();
    close();
    // deleteLater frees the splash once control is back in the event loop, after this slot
    // returns.
    deleteLater();
    SetDefaultPointer();
}

}  // namespace dwello
