/*
 * Tests what happens at program start and the shell helpers it uses. ProgInitialize fills a
 * SimState with its start values. The splash window hands over to the main window only when its
 * timer fires. The helpers cover twip and pixel conversion, blue-green-red colours, the hourglass
 * pointer, centring a window, and the folders beside the binary. Several tests set or read the
 * shared State() and the application-wide pointer, so they assume nothing about what an earlier
 * test left behind.
 */
#include "shell/AppState.h"
#include "shell/MessageBox.h"
#include "shell/ProgramFolders.h"
#include "shell/UiHelpers.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

using namespace dwello;

TEST(ProgInitialize, GivesEveryStartValue)
{
    SimState s;
    s.DbOperation = 3;
    s.HelpTopicKey = "Main";
    s.RestoreOriginals = true;
    s.CompartmentName[0] = "left over";
    // The left-over values set above show that ProgInitialize overwrites every field it owns
    // rather than only filling empty ones.
    ProgInitialize(s, QStringLiteral("/opt/dwello"));

    EXPECT_EQ(s.DegreeSign, "\u00B0");
    EXPECT_EQ(s.SuperscriptThree, "\u00B3");
    EXPECT_EQ(s.SuperscriptTwo, "\u00B2");
    EXPECT_EQ(s.MicroSign, "\u00B5");
    EXPECT_EQ(s.ProgTitle, "Dwello Model");
    EXPECT_EQ(s.ExpandedName, "");
    EXPECT_EQ(s.ProgDesc,
              "An Dwello air model with an optional bathroom capable of generating air "
              "concentrations for input into the companion PBPK model.");
    EXPECT_EQ(s.VersionText, "Version 2.00");
    EXPECT_FALSE(s.NoticeText.empty());
    EXPECT_EQ(s.NoticeText.find('\n'), std::string::npos);  // one line
    EXPECT_EQ(s.ReleaseText, "Released August 2014");
    // The database path is the given folder plus "/DataFile/dbDwello.sqlite".
    EXPECT_EQ(s.DatabasePath, "/opt/dwello/DataFile/dbDwello.sqlite");
    ASSERT_TRUE(s.TakeOriginals.has_value());
    // TakeOriginals ends up set and holding false, not left empty.
    EXPECT_FALSE(*s.TakeOriginals);
    EXPECT_FALSE(s.RestoreOriginals);
    EXPECT_EQ(s.HelpTopicKey, "");
    EXPECT_EQ(s.DbOperation, DatabaseOperation::NoOperation);
    // Seven slots: only indices 1 to 4 carry compartment names, and 0, 5 and 6 are empty.
    const std::array<std::string, 7> names = {"", "Air", "Soft Surfaces", "Hard Surfaces",
                                              "Wallboard", "", ""};
    EXPECT_EQ(s.CompartmentName, names);
}

TEST(ProgInitialize, JoinsTheDatabasePathPlainly)
{
    SimState s;
    ProgInitialize(s, QStringLiteral("/opt/dwello/"));
    // The path is not normalised, so a trailing slash on the folder gives a doubled slash.
    EXPECT_EQ(s.DatabasePath, "/opt/dwello//DataFile/dbDwello.sqlite");
}

TEST(Splash, ShowsTheTitleThenHandsOverToTheMainWindowAfterItsTimer)
{
    // With the state cleared, the title checked below can only come from the splash's own load.
    State() = SimState{};
    QPointer<frmSplash> splash = new frmSplash;
    EXPECT_EQ(State().ProgTitle, "Dwello Model");  // the load ran ProgInitialize
    // The hourglass stays on from the splash's load until the handover clears it, as checked
    // further down.
    EXPECT_TRUE(HourglassShown());
    EXPECT_EQ(splash->lblModelName->text(), QStringLiteral("Dwello Model"));
    EXPECT_EQ(splash->lblExpandName->text(), QString());
    EXPECT_TRUE(splash->lblNotice->text().endsWith(QStringLiteral("\nVersion 2.00")));
    EXPECT_EQ(splash->size(), QSize(403, 282));  // 6045 x 4230 twips
    EXPECT_EQ(splash->SplashTimer->interval(), 3000);
    EXPECT_TRUE(splash->SplashTimer->isSingleShot());
    EXPECT_TRUE(splash->SplashTimer->isActive());
    EXPECT_FALSE(splash->windowIcon().isNull());
    splash->show();
    // Nothing but the timer brings the main window.
    QCoreApplication::processEvents();
    EXPECT_EQ(MainForm(), nullptr);

    // The timer handler is called directly instead of waiting out the 3000 ms interval.
    splash->SplashTimer_Timer();
    frmMain* main = MainForm();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Dwello Model Version 2.00"));
    EXPECT_FALSE(main->windowIcon().isNull());  // taken from the splash
    EXPECT_FALSE(splash->isVisible());
    EXPECT_FALSE(HourglassShown());
    // The splash was queued for deletion, so it only goes once the DeferredDelete events are
    // processed; the QPointer then reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());  // unloaded
    ScriptedMessages script{MsgResult::OK};  // closing asks as Quit does
    main->close();
}

TEST(Helpers, TwipsArePixelsTimesFifteen)
{
    // Conversion rounds to the nearest pixel: 2615 / 15 = 174.33 gives 174.
    EXPECT_EQ(TwipsToPixels(15), 1);
    EXPECT_EQ(TwipsToPixels(2615), 174);
    EXPECT_EQ(TwipsToPixels(255), 17);
    EXPECT_EQ(TwipsToPixels(1935), 129);
    EXPECT_EQ(PixelsToTwips(17), 255);
    // Each value is converted alike; 5890 / 15 = 392.67 rounds to 393, while the other three
    // divide exactly.
    EXPECT_EQ(TwipsRect(120, 360, 2790, 5890), QRect(8, 24, 186, 393));
}

TEST(Helpers, ColoursAreBlueGreenRed)
{
    EXPECT_EQ(BgrColor(HighlightColour), QColor(0x00, 0xC0, 0xC0));
    EXPECT_EQ(BgrColor(TitleBandColour), QColor(0x00, 0x40, 0x40));
    // The low byte is red and the high byte is blue, the reverse of 0xRRGGBB.
    EXPECT_EQ(BgrColor(0x0000FF), QColor(0xFF, 0, 0));
    EXPECT_EQ(BgrColor(0xFF0000), QColor(0, 0, 0xFF));
    EXPECT_EQ(ToBgr(QColor(0x12, 0x34, 0x56)), 0x563412u);
    EXPECT_EQ(BgrColor(WindowBackground), QApplication::palette().color(QPalette::Base));
    // A value with the high bit set, such as 0x8000000F, is read from the application palette, not
    // as colour channels.
    EXPECT_EQ(BgrColor(0x8000000F), QApplication::palette().color(QPalette::Button));
}

TEST(Helpers, OnePointerSettingForTheScreen)
{
    SetHourglass();
    // Two calls followed by one SetDefaultPointer leave no override cursor, so the calls do not
    // stack.
    SetHourglass();
    EXPECT_TRUE(HourglassShown());
    SetDefaultPointer();
    EXPECT_FALSE(HourglassShown());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    SetDefaultPointer();  // resetting twice is harmless
    EXPECT_FALSE(HourglassShown());
}

TEST(Helpers, CentresAWindowOnTheScreen)
{
    QWidget window;
    window.resize(403, 282);
    CentreOnScreen(&window);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The window is centred by its frame geometry, with integer halving of the free space on the
    // primary screen.
    EXPECT_EQ(window.frameGeometry().left(), screen.left() + (screen.width() - window.frameGeometry().width()) / 2);
    EXPECT_EQ(window.frameGeometry().top(), screen.top() + (screen.height() - window.frameGeometry().height()) / 2);
}

TEST(Helpers, ProgramFoldersLieBesideTheBinary)
{
    const QString root = QCoreApplication::applicationDirPath();
    EXPECT_EQ(ProgramFolder(), root);
    EXPECT_EQ(DataFileFolder(), root + QStringLiteral("/DataFile"));
    EXPECT_EQ(HelpFileFolder(), root + QStringLiteral("/HelpFile"));
    EXPECT_EQ(ImagesFolder(), root + QStringLiteral("/Images"));
    EXPECT_EQ(TempFilesFolder(), root + QStringLiteral("/TempFiles"));
    EXPECT_EQ(ResultsFolder(), root + QStringLiteral("/Results"));
    // EnsureWorkFolders creates the TempFiles and Results folders if they are missing.
    EXPECT_TRUE(EnsureWorkFolders());
    EXPECT_TRUE(QDir(TempFilesFolder()).exists());
    EXPECT_TRUE(QDir(ResultsFolder()).exists());
}
