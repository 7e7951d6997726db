// The keyboard in every window: Enter presses the focused button and the
// default button only when no button has the focus; the focus is in the box a
// field check has marked once its message has closed, and on the window's
// first control at every opening, drawn with its focus frame; Ctrl+Tab
// switches the tabs from every control, and a hidden tab is out of every
// key's reach; Space works every check box without a caption; Escape does
// nothing where there is no Cancel; and each window has the title bar its
// kind gives it. Tab reaches only controls that show their focus: the
// chosen option of a group, however it was chosen, and the current cell of
// a table, always a value in view, never a heading; a tab page that comes
// back gives the focus to the chosen option, never to another of its
// group; every focused button shows its focus, the default one too; and
// the arrows in the number of rooms box step through its list. (The focus
// after a modal window under a real window manager:
// test_keyboard_window_manager.cpp.)
#include "chemical/CancelChemProp.h"
#include "chemical/frmChemProp.h"
#include "chemical/frmConfirmChem.h"
#include "chemical/frmdbClarify.h"
#include "conditions/frmEmis.h"
#include "conditions/frmInitConc.h"
#include "conditions/frmSimTime.h"
#include "house/CancelHouseProp.h"
#include "house/frmConfirmHouse.h"
#include "house/frmHouseProp.h"
#include "output/frmChartsDwello.h"
#include "output/frmDiagram.h"
#include "output/frmSaveFile.h"
#include "shell/AppState.h"
#include "shell/DialogBits.h"
#include "shell/HelpTopics.h"
#include "shell/MessageBox.h"
#include "shell/NorvCheckBox.h"
#include "shell/WindowKeys.h"
#include "shell/WrapButton.h"
#include "shell/frmAbout.h"
#include "shell/frmCalcs.h"
#include "shell/frmHelp.h"
#include "shell/frmMain.h"
#include "shell/frmPrinterChoice.h"
#include "shell/frmSimID.h"
#include "shell/frmSplash.h"
#include "tests/chemical/DbTestSupport.h"
#include "tests/shell/ShellTestKit.h"
#include "tests/views/ViewFixtures.h"
#include "views/FlexGrid.h"
#include "views/frmChemPara.h"
#include "views/frmConditions.h"
#include "views/frmHousePara.h"
#include "views/frmResultsF.h"
#include "views/frmResultsT.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

using namespace dwello;
using namespace dwello::testing;

namespace {

void ShowActive(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// What a message box does to the window under it: another window becomes
// the active one for a while, then the window is active again.
void MessageBoxComesAndGoes(QWidget& window)
{
    QWidget box;
    box.show();
    QApplication::setActiveWindow(&box);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.hide();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Everything a button may open is answered at once: messages with their
// default (or the given answers), help viewers and database dialogs not
// shown at all.
class NoWindowsOpen {
public:
    explicit NoWindowsOpen(std::initializer_list<int> answers = {}) : messages_(answers)
    {
        SetHelpOpener([](HelpViewerKind, QWidget*, QLabel*) {});
        SetModalRunner([](QDialog*) { return int(QDialog::Rejected); });
    }
    ~NoWindowsOpen()
    {
        SetHelpOpener({});
        SetModalRunner({});
    }

private:
    ScriptedMessages messages_;
};

class Keyboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreshProgramState();
        State().DatabasePath = db.path().toStdString();
        State().RoomCount = 3;
        State().HasBathroom = true;
    }
    void TearDown() override { SetDefaultPointer(); }

    TempDatabase db{true};
    QTemporaryDir noFiles;  // the output windows find no results there
};

// A finished run of a house of three rooms, for the output windows: its
// state and its temporary result files.
struct FinishedRun {
    FinishedRun() { WriteRunFiles(files, 3); }
    TempFolder files;
    SimState state = RunState(3);
    std::filesystem::path folder = files.Path();
    QString qfolder = QString::fromStdString(files.Path().string());
};

// ---------------------------------------------------------------------------
// Enter

using Make = std::function<std::unique_ptr<QWidget>()>;
using Pick = std::function<QPushButton*(QWidget*)>;
using PickControl = std::function<QWidget*(QWidget*)>;

template <typename Window, typename B>
Pick Button(B* Window::*member)
{
    return [member](QWidget* w) { return static_cast<Window*>(w)->*member; };
}

struct EnterCase {
    const char* window;
    Make make;
    std::vector<std::pair<const char*, Pick>> buttons;
    const char* defaultButton;  // nullptr: the window has none
    PickControl box;            // a control that is no button; may be empty
};

// Presses Enter on `target` once the window is shown and active, and tells
// which of the window's buttons ran.
std::vector<std::string> PressEnter(const EnterCase& c, const PickControl& focus)
{
    NoWindowsOpen quiet({MsgResult::Cancel, MsgResult::Cancel, MsgResult::Cancel});
    std::unique_ptr<QWidget> window = c.make();
    ShowActive(*window);
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const auto& [name, pick] : c.buttons)
        spies.push_back(std::make_unique<QSignalSpy>(pick(window.get()), &QPushButton::clicked));
    QWidget* target = focus(window.get());
    target->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(target->hasFocus());
    QTest::keyClick(target, Qt::Key_Return);
    std::vector<std::string> ran;
    for (std::size_t i = 0; i < spies.size(); ++i)
        if (spies[i]->count() > 0)
            ran.push_back(c.buttons[i].first);
    return ran;
}

TEST_F(Keyboard, EnterPressesTheFocusedButtonAndTheDefaultOnlyFromOtherControls)
{
    auto chem = std::make_shared<std::unique_ptr<frmChemProp>>();
    auto house = std::make_shared<std::unique_ptr<frmHouseProp>>();
    SimState& s = State();
    const QString folder = noFiles.path();
    auto chemDialog = [chem]() -> frmChemProp& {
        if (!*chem)
            *chem = std::make_unique<frmChemProp>();
        return **chem;
    };
    auto houseDialog = [house]() -> frmHouseProp& {
        if (!*house)
            *house = std::make_unique<frmHouseProp>();
        return **house;
    };

    const EnterCase cases[] = {
        {"frmChemProp", [] { return std::make_unique<frmChemProp>(); },
         {{"OK", Button(&frmChemProp::cmdCPOK)},
          {"Cancel", Button(&frmChemProp::cdmCPCanc)},
          {"Help", Button(&frmChemProp::cmdCPHelp)},
          {"New Chemical", Button(&frmChemProp::cmdNewChem)},
          {"Save", Button(&frmChemProp::cmdSave)},
          {"Delete", Button(&frmChemProp::cmdDBDel)}},
         "OK", [](QWidget* w) { return static_cast<frmChemProp*>(w)->txtMolMass; }},
        {"frmHouseProp",
         [] {
             // A house of the user's own: Save and Delete are enabled.
             auto house = std::make_unique<frmHouseProp>();
             house->cboHouseName->setEditText(QStringLiteral("My own house"));
             return house;
         },
         {{"OK", Button(&frmHouseProp::cmdHP_OK)},
          {"Cancel", Button(&frmHouseProp::cmdHP_Canc)},
          {"Help", Button(&frmHouseProp::cmdHP_Help)},
          {"New House", Button(&frmHouseProp::cmdNewHouseP)},
          {"Save", Button(&frmHouseProp::cmdSave)},
          {"Delete", Button(&frmHouseProp::cmdDBDel)}},
         "OK", [](QWidget* w) { return static_cast<frmHouseProp*>(w)->txtArea[0]; }},
        {"frmdbClarify",
         [chemDialog] { return std::make_unique<frmdbClarify>(ChemicalClarifySide(chemDialog())); },
         {{"OK", Button(&frmdbClarify::cmdOK)},
          {"Cancel", Button(&frmdbClarify::cmdCancel)},
          {"Help", Button(&frmdbClarify::cmdHelp)}},
         nullptr, [](QWidget* w) { return static_cast<frmdbClarify*>(w)->txtNewNm; }},
        {"frmConfirmChem",
         [chemDialog] {
             State().DbOperation = DatabaseOperation::ChemAddition;
             return std::make_unique<frmConfirmChem>(chemDialog(), QString());
         },
         {{"OK", Button(&frmConfirmChem::cmdDB_OK)},
          {"Cancel", Button(&frmConfirmChem::cmdDB_Canc)},
          {"Help", Button(&frmConfirmChem::cmdDB_Help)}},
         nullptr, {}},
        {"frmConfirmHouse",
         [houseDialog] {
             State().DbOperation = DatabaseOperation::HouseAddition;
             return std::make_unique<frmConfirmHouse>(houseDialog());
         },
         {{"OK", Button(&frmConfirmHouse::cmdOK)},
          {"Cancel", Button(&frmConfirmHouse::cmdCancel)},
          {"Help", Button(&frmConfirmHouse::cmdHelp)}},
         nullptr, {}},
        {"frmInitConc", [] { return std::make_unique<frmInitConc>(); },
         {{"OK", Button(&frmInitConc::cmdInitConc_OK)},
          {"Cancel", Button(&frmInitConc::cmdInitConc_Canc)},
          {"Help", Button(&frmInitConc::cmdInitConc_Help)}},
         "OK", [](QWidget* w) { return static_cast<frmInitConc*>(w)->txtInitConcR1[0]; }},
        {"frmEmis", [] { return std::make_unique<frmEmis>(); },
         {{"OK", Button(&frmEmis::cmdE_OK)},
          {"Cancel", Button(&frmEmis::cmdE_Canc)},
          {"Help", Button(&frmEmis::cmdE_Help)},
          {"Default shower", Button(&frmEmis::Command1)}},
         "OK", [](QWidget* w) { return static_cast<frmEmis*>(w)->txtTE; }},
        {"frmSimTime", [] { return std::make_unique<frmSimTime>(); },
         {{"OK", Button(&frmSimTime::cmdOK)},
          {"Cancel", Button(&frmSimTime::cmdCancel)},
          {"Help", Button(&frmSimTime::cmdHelp)}},
         "OK", [](QWidget* w) { return static_cast<frmSimTime*>(w)->txtTimeStep; }},
        {"frmSimID", [&s] { return std::make_unique<frmSimID>(s); },
         {{"OK", Button(&frmSimID::cmdUseOK)}, {"Help", Button(&frmSimID::cmdHelp)}},
         "OK", [](QWidget* w) { return static_cast<frmSimID*>(w)->txtAddDC; }},
        {"frmAbout", [&s] { return std::make_unique<frmAbout>(s); },
         {{"Close", Button(&frmAbout::Command1)}, {"New Features", Button(&frmAbout::cmdNew)}},
         "Close", {}},
        {"frmPrinterChoice", [] { return std::make_unique<frmPrinterChoice>(); },
         {{"OK", Button(&frmPrinterChoice::cmdOK)},
          {"Cancel", Button(&frmPrinterChoice::cmdCancel)}},
         "OK", [](QWidget* w) { return static_cast<frmPrinterChoice*>(w)->cboPrinters; }},
        {"frmChemPara", [&s] { return std::make_unique<frmChemPara>(s); },
         {{"OK", Button<ViewWindow>(&ViewWindow::cmdOK)},
          {"Help", Button<ViewWindow>(&ViewWindow::cmdHelp)}},
         "OK", {}},
        {"frmResultsF", [&s, folder] { return std::make_unique<frmResultsF>(s, nullptr, folder.toStdString()); },
         {{"OK", Button<ViewWindow>(&ViewWindow::cmdOK)},
          {"Help", Button<ViewWindow>(&ViewWindow::cmdHelp)}},
         "OK", {}},
        {"frmChartsDwello", [&s, folder] { return std::make_unique<frmChartsDwello>(s, nullptr, folder); },
         {{"OK", Button(&frmChartsDwello::cmd_OK)}, {"Help", Button(&frmChartsDwello::cmd_Help)}},
         "OK", {}},
        {"frmDiagram", [&s, folder] { return std::make_unique<frmDiagram>(s, nullptr, folder); },
         {{"OK", Button(&frmDiagram::cmdDiag_OK)}, {"Help", Button(&frmDiagram::cmdDiag_Help)}},
         "OK", {}},
        {"frmSaveFile", [&s, folder] { return std::make_unique<frmSaveFile>(s, nullptr, folder); },
         {{"Exit", Button(&frmSaveFile::cmdExit)}, {"Help", Button(&frmSaveFile::cmdHelp)}},
         "Exit", {}},
        {"frmMain",
         [] {
             auto main = std::make_unique<frmMain>();
             main->Form_Load();
             return main;
         },
         {{"New Simulation", Button(&frmMain::cmdNewSm)},
          {"Help", Button(&frmMain::cmdHelp)},
          {"Quit", Button(&frmMain::cmdQuit)}},
         nullptr, {}},
    };

    for (const EnterCase& c : cases) {
        SCOPED_TRACE(c.window);
        for (const auto& [name, pick] : c.buttons) {
            SCOPED_TRACE(name);
            const auto ran = PressEnter(c, [&pick](QWidget* w) { return pick(w); });
            EXPECT_EQ(ran, std::vector<std::string>{name});
        }
        if (c.box) {
            SCOPED_TRACE("Enter in a box");
            const auto ran = PressEnter(c, c.box);
            if (c.defaultButton)
                EXPECT_EQ(ran, std::vector<std::string>{c.defaultButton});
            else
                EXPECT_TRUE(ran.empty());
        }
    }
}

// The main window moves the focus on to the next step once a step's dialog
// has closed; that step is drawn with its focus frame, although no key has
// moved the focus and the window was shown again meanwhile.
TEST_F(Keyboard, TheMainWindowDrawsTheFocusFrameOfTheStepItMovesTo)
{
    frmMain main;
    main.Form_Load();
    ShowActive(main);
    main.cmdSimID->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(DrawnWithFocusFrame(main.cmdSimID));

    main.hide();
    ShowActive(main);
    MessageBoxComesAndGoes(main);  // as the step's dialog does
    main.cmdQuit->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(DrawnWithFocusFrame(main.cmdQuit));
}

TEST_F(Keyboard, EnterOnAFocusedCancelThrowsTheChemicalEditAway)
{
    NoWindowsOpen quiet;
    frmChemProp chem;
    ShowActive(chem);
    const QString stored = chem.txtMolMass->text();
    chem.txtMolMass->setText(QStringLiteral("999"));
    chem.cdmCPCanc->setFocus(Qt::TabFocusReason);
    QTest::keyClick(chem.cdmCPCanc, Qt::Key_Return);
    EXPECT_FALSE(chem.isVisible());
    EXPECT_EQ(chem.result(), QDialog::Rejected);
    EXPECT_EQ(chem.txtMolMass->text(), stored);
    EXPECT_NE(State().ChemMolarMass, 999.0);
}

// ---------------------------------------------------------------------------
// The focus after a field check's message

struct FieldCase {
    const char* what;
    std::function<QLineEdit*(QWidget*)> box;  // the box given the bad text
    const char* text;
    std::function<QWidget*(QWidget*)> expected;  // where the focus must be
    std::function<void(QWidget*)> setup = {};    // choices made before
};

struct DialogChecks {
    const char* window;
    Make make;
    Pick ok;
    std::vector<FieldCase> fields;
};

template <typename Window>
std::function<QLineEdit*(QWidget*)> Box(std::function<QLineEdit*(Window*)> pick)
{
    return [pick](QWidget* w) { return pick(static_cast<Window*>(w)); };
}

TEST_F(Keyboard, TheMarkedBoxHasTheFocusOnceTheMessageHasClosed)
{
    using IC = frmInitConc;
    using ST = frmSimTime;
    using EM = frmEmis;
    using CP = frmChemProp;
    using HP = frmHouseProp;
    auto same = [](auto pick) {
        return std::function<QWidget*(QWidget*)>([pick](QWidget* w) { return pick(w); });
    };
    const auto icR2Soft = Box<IC>([](IC* d) { return d->txtInitConcR2[1]; });
    const auto icOut = Box<IC>([](IC* d) { return d->txtInitConcOut; });
    const auto stStep = Box<ST>([](ST* d) { return d->txtTimeStep; });
    const auto stTotal = Box<ST>([](ST* d) { return d->txtTotalTime; });
    const auto emWater = Box<EM>([](EM* d) { return d->txtTEVol; });
    const auto emStart = Box<EM>([](EM* d) { return d->Source[0][1].txtt1; });
    const auto emEnd = Box<EM>([](EM* d) { return d->Source[0][1].txtt2; });
    const auto shower = [](QWidget* w) { static_cast<EM*>(w)->optWaterUseType[1]->click(); };
    const auto pulse = [](QWidget* w) {
        EM* d = static_cast<EM*>(w);
        d->Source[0][1].optPulse->click();
        d->Source[0][1].txtE->setText(QStringLiteral("1"));
        d->Source[0][1].txtt2->setText(QStringLiteral("2"));
    };
    const auto cpMass = Box<CP>([](CP* d) { return d->txtMolMass; });
    const auto cpHL = Box<CP>([](CP* d) { return d->txtHL[3]; });
    const auto hpArea = Box<HP>([](HP* d) { return d->txtArea[0]; });
    const auto hpName = Box<HP>([](HP* d) { return d->cboHouseName->lineEdit(); });
    const auto hpRooms = Box<HP>([](HP* d) { return d->cboNumRooms->lineEdit(); });
    const auto cpName = Box<CP>([](CP* d) { return d->cboChemName->lineEdit(); });
    // A combo box has the focus itself, for its edit field.
    const auto combo = [](auto box) {
        return std::function<QWidget*(QWidget*)>(
            [box](QWidget* w) { return box(w)->parentWidget(); });
    };
    const auto hpDens = Box<HP>([](HP* d) { return d->txtDens[2]; });

    const DialogChecks dialogs[] = {
        {"frmInitConc", [] { return std::make_unique<IC>(); }, Button(&IC::cmdInitConc_OK),
         {{"empty", icR2Soft, "", same(icR2Soft)},
          {"not a number", icR2Soft, "abc", same(icR2Soft)},
          {"out of bounds", icOut, "1E+39", same(icOut)},
          {"negative", icOut, "-1", same(icOut)}}},
        {"frmSimTime", [] { return std::make_unique<ST>(); }, Button(&ST::cmdOK),
         {{"empty", stStep, "", same(stStep)},
          {"not a number", stTotal, "x", same(stTotal)},
          {"zero", stStep, "0", same(stStep)},
          {"negative", stTotal, "-2", same(stTotal)},
          {"step not below total", stTotal, "0.001", same(stTotal)}}},
        {"frmEmis", [] { return std::make_unique<EM>(); }, Button(&EM::cmdE_OK),
         {{"not a number", emWater, "1,5", same(emWater), shower},
          {"negative", emWater, "-3", same(emWater), shower},
          {"pulse start not before its end", emStart, "5", same(emEnd), pulse},
          {"pulse start not a number", emStart, "(1)", same(emStart), pulse}}},
        {"frmChemProp", [] { return std::make_unique<CP>(); }, Button(&CP::cmdCPOK),
         {{"empty", cpMass, "", same(cpMass)},
          {"not a number", cpHL, "1$", same(cpHL)},
          {"zero", cpMass, "0", same(cpMass)},
          {"name with a slash", cpName, "a/b", combo(cpName)},
          {"name of blanks", cpName, "   ", combo(cpName)}}},
        {"frmHouseProp", [] { return std::make_unique<HP>(); }, Button(&HP::cmdHP_OK),
         {{"empty", hpArea, "", same(hpArea)},
          {"empty name", hpName, "", combo(hpName)},
          {"room count not a number", hpRooms, "x", combo(hpRooms)},
          {"negative", hpDens, "-1", same(hpDens)}}},
    };

    for (const DialogChecks& d : dialogs) {
        SCOPED_TRACE(d.window);
        for (const FieldCase& f : d.fields) {
            SCOPED_TRACE(f.what);
            NoWindowsOpen quiet;
            std::unique_ptr<QWidget> window = d.make();
            ShowActive(*window);
            if (f.setup)
                f.setup(window.get());
            f.box(window.get())->setText(QString::fromUtf8(f.text));
            QPushButton* ok = d.ok(window.get());
            ok->setFocus(Qt::TabFocusReason);
            QTest::keyClick(ok, Qt::Key_Return);
            EXPECT_TRUE(Shell().FieldError);
            MessageBoxComesAndGoes(*window);
            EXPECT_EQ(QApplication::focusWidget(), f.expected(window.get()));
        }
    }
}

TEST_F(Keyboard, TooManyTimeStepsLeaveTheFocusWhereItWas)
{
    NoWindowsOpen quiet;
    frmSimTime d;
    ShowActive(d);
    d.txtTotalTime->setText(QStringLiteral("230.001"));
    d.txtTimeStep->setText(QStringLiteral("0.001"));
    d.cmdOK->setFocus(Qt::TabFocusReason);
    QTest::keyClick(d.cmdOK, Qt::Key_Return);
    MessageBoxComesAndGoes(d);
    EXPECT_TRUE(Shell().FieldError);
    EXPECT_EQ(QApplication::focusWidget(), d.cmdOK);
}

// ---------------------------------------------------------------------------
// The focus at each opening

TEST_F(Keyboard, EveryOpeningPutsTheFocusOnTheDialogsFirstControl)
{
    NoWindowsOpen quiet;
    struct Opening {
        const char* window;
        Make make;
        std::function<QWidget*(QWidget*)> first;  // focus at every opening
        Pick leave;                                // the way out between two openings
    };
    SimState& s = State();
    const Opening openings[] = {
        {"frmSimID", [&s] { return std::make_unique<frmSimID>(s); },
         [](QWidget* w) { return static_cast<frmSimID*>(w)->txtSimName; },
         Button(&frmSimID::cmdUseOK)},
        {"frmChemProp", [] { return std::make_unique<frmChemProp>(); },
         [](QWidget* w) { return static_cast<frmChemProp*>(w)->cmdCPOK; },
         Button(&frmChemProp::cdmCPCanc)},
        {"frmHouseProp", [] { return std::make_unique<frmHouseProp>(); },
         [](QWidget* w) { return static_cast<frmHouseProp*>(w)->cboHouseName; },
         Button(&frmHouseProp::cmdHP_Canc)},
        {"frmInitConc", [] { return std::make_unique<frmInitConc>(); },
         [](QWidget* w) { return static_cast<frmInitConc*>(w)->cmdInitConc_OK; },
         Button(&frmInitConc::cmdInitConc_Canc)},
        {"frmEmis", [] { return std::make_unique<frmEmis>(); },
         [](QWidget* w) { return static_cast<frmEmis*>(w)->cmdE_OK; },
         Button(&frmEmis::cmdE_Canc)},
        {"frmEmis left from another button", [] { return std::make_unique<frmEmis>(); },
         [](QWidget* w) { return static_cast<frmEmis*>(w)->cmdE_OK; },
         [](QWidget* w) {
             // The user tabbed to "Default shower", then pressed Esc.
             auto* d = static_cast<frmEmis*>(w);
             d->Command1->setFocus(Qt::TabFocusReason);
             QTest::keyClick(d->Command1, Qt::Key_Escape);
             return static_cast<QPushButton*>(nullptr);
         }},
        {"frmSimTime", [] { return std::make_unique<frmSimTime>(); },
         [](QWidget* w) { return static_cast<frmSimTime*>(w)->txtTotalTime; },
         Button(&frmSimTime::cmdCancel)},
        {"frmSimTime after OK", [] { return std::make_unique<frmSimTime>(); },
         [](QWidget* w) { return static_cast<frmSimTime*>(w)->txtTotalTime; },
         Button(&frmSimTime::cmdOK)},
    };
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.window);
        std::unique_ptr<QWidget> window = o.make();
        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE(opening);
            ShowActive(*window);
            QWidget* first = o.first(window.get());
            EXPECT_TRUE(first->hasFocus() || first->isAncestorOf(QApplication::focusWidget()));
            if (auto* box = qobject_cast<QLineEdit*>(first)) {
                EXPECT_EQ(box->selectedText(), box->text()) << "typing replaces the text";
            }
            // Leave by a button that had the focus, as a keyboard user does
            // (or as `leave` does it itself, giving no button).
            if (QPushButton* leave = o.leave(window.get())) {
                leave->setFocus(Qt::TabFocusReason);
                QTest::keyClick(leave, Qt::Key_Return);
            }
            ASSERT_FALSE(window->isVisible());
        }
    }
}

// A control as a test failure names it: its class, its caption and the
// title of its frame.
std::string Described(const QWidget* control)
{
    if (!control)
        return "nothing";
    QString text = QString::fromLatin1(control->metaObject()->className());
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        text += QStringLiteral(" \"%1\"").arg(button->text());
    if (const auto* frame = qobject_cast<const QGroupBox*>(control->parentWidget()))
        text += QStringLiteral(" in \"%1\"").arg(frame->title());
    return text.toStdString();
}

// The shown tabs of `tabs` and the Tab stops of `window` (below, with the
// keys of the tab controls).
std::set<int> ShownTabs(QTabWidget* tabs);
std::vector<QWidget*> TabStops(QWidget* window);

// Whether `control` looks otherwise with the focus than with no control of
// its window focused: a default button looks then as it does while a control
// that is no button has the focus, marked as the button Enter presses.
bool ShowsItsFocus(QWidget* control)
{
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
    const QImage without = control->grab().toImage();
    control->setFocus(Qt::TabFocusReason);
    const QImage with = control->grab().toImage();
    return control->hasFocus() && with != without;
}

// Each Tab stop of `window` that is shown, on every tab page, looks otherwise
// once it has the focus.
void ExpectEveryTabStopShowsItsFocus(QWidget* window)
{
    auto* tabs = window->findChild<QTabWidget*>();
    const int shownAtFirst = tabs ? tabs->currentIndex() : 0;
    std::set<QWidget*> tried;
    for (int page : tabs ? ShownTabs(tabs) : std::set<int>{0}) {
        if (tabs)
            tabs->setCurrentIndex(page);
        for (QWidget* stop : TabStops(window)) {
            if (!stop->isVisible() || tried.count(stop))
                continue;
            tried.insert(stop);
            EXPECT_TRUE(ShowsItsFocus(stop)) << Described(stop);
        }
    }
    EXPECT_FALSE(tried.empty());
    if (tabs)
        tabs->setCurrentIndex(shownAtFirst);
}

// Every window, at each of two openings, draws the control that has the
// focus with its focus frame before any key is pressed, and so does it for
// the control that Tab moves the focus on to: the dialogs without a default
// button, where Enter acts on the focused button, above all. Tab reaches only
// controls that show their focus: on every tab page, each Tab stop looks
// otherwise once it has the focus (the output windows show a run's files).
TEST_F(Keyboard, EveryOpeningDrawsTheFocusFrame)
{
    NoWindowsOpen quiet;
    const FinishedRun run;
    SimState s = run.state;
    const std::filesystem::path& folder = run.folder;
    const QString& qfolder = run.qfolder;
    frmChemProp chem;
    frmHouseProp house;
    const auto confirmChem = [&chem](int operation) {
        return [&chem, operation] {
            State().DbOperation = operation;
            return std::make_unique<frmConfirmChem>(chem, QString());
        };
    };
    struct Opening {
        const char* window;
        Make make;
        const char* focus = nullptr;  // the class of the control focused at the first opening
    };
    const Opening openings[] = {
        {"chemical deletion from the simulation", confirmChem(DatabaseOperation::ChemSimulationDeletion),
         "QPushButton"},
        {"chemical database addition", confirmChem(DatabaseOperation::ChemAddition), "QPushButton"},
        {"chemical database deletion", confirmChem(DatabaseOperation::ChemDeletion), "QPushButton"},
        {"house database deletion",
         [&house] {
             State().DbOperation = DatabaseOperation::HouseDeletion;
             return std::make_unique<frmConfirmHouse>(house);
         },
         "QTabBar"},
        {"house database addition",
         [&house] {
             State().DbOperation = DatabaseOperation::HouseAddition;
             return std::make_unique<frmConfirmHouse>(house);
         }},
        {"clarification", [&chem] { return std::make_unique<frmdbClarify>(ChemicalClarifySide(chem)); }},
        {"frmHelpLarge",
         [] {
             State().HelpTopicKey = "ChemProp";
             return std::make_unique<frmHelpLarge>();
         }},
        {"frmHelpSmall",
         [] {
             State().HelpTopicKey = "SimId";
             return std::make_unique<frmHelpSmall>();
         }},
        {"frmCalcs", [] { return std::make_unique<frmCalcs>(); }},
        {"frmChemProp", [] { return std::make_unique<frmChemProp>(); }},
        {"frmHouseProp", [] { return std::make_unique<frmHouseProp>(); }},
        {"frmSimID", [&s] { return std::make_unique<frmSimID>(s); }},
        {"frmInitConc", [] { return std::make_unique<frmInitConc>(); }},
        {"frmEmis", [] { return std::make_unique<frmEmis>(); }},
        {"frmSimTime", [] { return std::make_unique<frmSimTime>(); }},
        {"frmAbout", [&s] { return std::make_unique<frmAbout>(s); }},
        {"frmPrinterChoice", [] { return std::make_unique<frmPrinterChoice>(); }},
        {"frmMain",
         [] {
             auto main = std::make_unique<frmMain>();
             main->Form_Load();
             return main;
         }},
        {"frmChemPara", [&s] { return std::make_unique<frmChemPara>(s); }},
        {"frmHousePara", [&s] { return std::make_unique<frmHousePara>(s); }},
        {"frmConditions", [&s] { return std::make_unique<frmConditions>(s); }},
        {"frmResultsF", [&] { return std::make_unique<frmResultsF>(s, nullptr, folder); }},
        {"frmResultsT", [&] { return std::make_unique<frmResultsT>(s, nullptr, folder); }},
        {"frmChartsDwello", [&] { return std::make_unique<frmChartsDwello>(s, nullptr, qfolder); }},
        {"frmDiagram", [&] { return std::make_unique<frmDiagram>(s, nullptr, qfolder); }},
        {"frmSaveFile", [&] { return std::make_unique<frmSaveFile>(s, nullptr, qfolder); }},
        {"a message box", [] { return BuildMessageBox(QStringLiteral("Go on?"), MsgStyle::OkCancel, {}, nullptr); }},
    };
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.window);
        const std::unique_ptr<QWidget> window = o.make();
        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE(opening);
            ShowActive(*window);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            ASSERT_EQ(focus->window(), window.get());
            if (o.focus && opening == 1) {
                EXPECT_STREQ(focus->metaObject()->className(), o.focus);
            }
            EXPECT_TRUE(DrawnWithFocusFrame(focus)) << focus->metaObject()->className();
            QTest::keyClick(focus, Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), focus);
            EXPECT_TRUE(DrawnWithFocusFrame(QApplication::focusWidget()))
                << QApplication::focusWidget()->metaObject()->className();
            if (opening == 1)
                ExpectEveryTabStopShowsItsFocus(window.get());
            window->hide();
        }
    }
}

// The help viewers' text area, which the style draws alike with the focus or
// without it, shows its focus by its outline in the highlight colour.
TEST_F(Keyboard, TheHelpTextShowsItsFocus)
{
    State().HelpTopicKey = "ChemProp";
    frmHelpLarge viewer;
    ShowActive(viewer);
    auto outline = [&viewer] {
        const QImage image = viewer.rtbHelp->grab().toImage();
        return image.pixelColor(0, image.height() / 2);
    };
    const QColor highlight = viewer.rtbHelp->palette().color(QPalette::Highlight);
    EXPECT_NE(outline(), highlight);
    viewer.rtbHelp->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(outline(), highlight);
    viewer.cmdClose->setFocus(Qt::TabFocusReason);
    EXPECT_NE(outline(), highlight);
}

// The pixels of `button` on the line where its focus frame goes, down its
// left side, in the colour of its caption.
int FocusFramePixels(QPushButton* button)
{
    const QImage image = button->grab().toImage();
    const QColor caption = button->palette().color(QPalette::ButtonText);
    int pixels = 0;
    for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y)
        pixels += image.pixelColor(3, y) == caption ? 1 : 0;
    return pixels;
}

// Tab onto a window's default button shows its focus: a dotted frame in the
// caption's colour inside its edge, which neither the focus on a control
// that is no button (Enter presses the default button then) nor no focus at
// all draws, in every window with a default button, message boxes and the
// file dialog included. The buttons that are not default show it too.
TEST_F(Keyboard, AFocusedButtonShowsItsFocusDefaultOrNot)
{
    NoWindowsOpen quiet;
    const FinishedRun run;
    SimState s = run.state;
    const std::filesystem::path& folder = run.folder;
    const QString& qfolder = run.qfolder;
    struct DefaultCase {
        const char* window;
        Make make;
        Pick defaultButton;
        Pick other;  // a button that is not the default
    };
    const auto firstButton = [](QDialogButtonBox::StandardButton which) {
        return [which](QWidget* w) { return w->findChild<QDialogButtonBox*>()->button(which); };
    };
    const auto messageBox = [](QWidget* w) {
        return static_cast<QPushButton*>(static_cast<QMessageBox*>(w)->defaultButton());
    };
    const DefaultCase cases[] = {
        {"frmChemProp", [] { return std::make_unique<frmChemProp>(); }, Button(&frmChemProp::cmdCPOK),
         Button(&frmChemProp::cdmCPCanc)},
        {"frmHouseProp", [] { return std::make_unique<frmHouseProp>(); }, Button(&frmHouseProp::cmdHP_OK),
         Button(&frmHouseProp::cmdHP_Help)},
        {"frmInitConc", [] { return std::make_unique<frmInitConc>(); }, Button(&frmInitConc::cmdInitConc_OK),
         Button(&frmInitConc::cmdInitConc_Canc)},
        {"frmEmis", [] { return std::make_unique<frmEmis>(); }, Button(&frmEmis::cmdE_OK),
         Button(&frmEmis::Command1)},
        {"frmSimTime", [] { return std::make_unique<frmSimTime>(); }, Button(&frmSimTime::cmdOK),
         Button(&frmSimTime::cmdCancel)},
        {"frmSimID", [&s] { return std::make_unique<frmSimID>(s); }, Button(&frmSimID::cmdUseOK),
         Button(&frmSimID::cmdHelp)},
        {"frmAbout", [&s] { return std::make_unique<frmAbout>(s); }, Button(&frmAbout::Command1),
         Button(&frmAbout::cmdNew)},
        {"frmPrinterChoice", [] { return std::make_unique<frmPrinterChoice>(); },
         Button(&frmPrinterChoice::cmdOK), Button(&frmPrinterChoice::cmdCancel)},
        {"frmChemPara", [&s] { return std::make_unique<frmChemPara>(s); }, Button<ViewWindow>(&ViewWindow::cmdOK),
         Button<ViewWindow>(&ViewWindow::cmdHelp)},
        {"frmResultsF", [&] { return std::make_unique<frmResultsF>(s, nullptr, folder); },
         Button<ViewWindow>(&ViewWindow::cmdOK), Button<ViewWindow>(&ViewWindow::cmdHelp)},
        {"frmResultsT", [&] { return std::make_unique<frmResultsT>(s, nullptr, folder); },
         Button<ViewWindow>(&ViewWindow::cmdOK), Button<ViewWindow>(&ViewWindow::cmdHelp)},
        {"frmChartsDwello", [&] { return std::make_unique<frmChartsDwello>(s, nullptr, qfolder); },
         Button(&frmChartsDwello::cmd_OK), Button(&frmChartsDwello::cmd_Help)},
        {"frmDiagram", [&] { return std::make_unique<frmDiagram>(s, nullptr, qfolder); },
         Button(&frmDiagram::cmdDiag_OK), Button(&frmDiagram::cmdDiag_Help)},
        {"frmSaveFile", [&] { return std::make_unique<frmSaveFile>(s, nullptr, qfolder); },
         Button(&frmSaveFile::cmdExit), Button(&frmSaveFile::cmdOK)},
        {"a message box",
         [] { return BuildMessageBox(QStringLiteral("Go on?"), MsgStyle::OkCancel, {}, nullptr); },
         messageBox,
         [](QWidget* w) {
             return static_cast<QPushButton*>(static_cast<QMessageBox*>(w)->button(QMessageBox::Cancel));
         }},
        {"the file dialog",
         [qfolder] {
             auto dialog = std::make_unique<QFileDialog>(nullptr, QStringLiteral("Save As"), qfolder);
             dialog->setOption(QFileDialog::DontUseNativeDialog);
             dialog->setAcceptMode(QFileDialog::AcceptSave);
             dialog->selectFile(QStringLiteral("Benzene 7.csv"));  // Save is enabled
             return dialog;
         },
         firstButton(QDialogButtonBox::Save), firstButton(QDialogButtonBox::Cancel)},
    };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(c.window);
        const std::unique_ptr<QWidget> window = c.make();
        ShowActive(*window);
        QPushButton* button = c.defaultButton(window.get());
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isDefault());
        // A control that is no button, where the window has one.
        QWidget* notButton = nullptr;
        for (QWidget* stop : TabStops(window.get()))
            if (!qobject_cast<QAbstractButton*>(stop) && stop->isVisible()) {
                notButton = stop;
                break;
            }
        std::vector<std::pair<const char*, QImage>> unfocused;
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        unfocused.emplace_back("no control focused", button->grab().toImage());
        EXPECT_EQ(FocusFramePixels(button), 0) << "no control focused";
        if (notButton) {
            notButton->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(button->isDefault());
            unfocused.emplace_back("a control that is no button focused", button->grab().toImage());
            EXPECT_EQ(FocusFramePixels(button), 0) << "a control that is no button focused";
        }
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus());
        EXPECT_TRUE(DrawnWithFocusFrame(button));
        const QImage focused = button->grab().toImage();
        for (const auto& [what, image] : unfocused)
            EXPECT_NE(focused, image) << "the focused default button looks as with " << what;
        EXPECT_GT(FocusFramePixels(button), 0) << "focus frame";

        QPushButton* other = c.other(window.get());
        ASSERT_NE(other, nullptr);
        ASSERT_FALSE(other->isDefault());
        EXPECT_EQ(FocusFramePixels(other), 0);
        other->setFocus(Qt::TabFocusReason);
        EXPECT_GT(FocusFramePixels(other), 0) << "focus frame of " << other->text().toStdString();
        EXPECT_EQ(FocusFramePixels(button), 0) << "the default button once the focus has left it";
    }
}

// ---------------------------------------------------------------------------
// Hidden tabs

// The tabs that Ctrl+Tab, Ctrl+Shift+Tab and the arrow keys on the tab bar
// reach from every shown tab.
std::set<int> TabsReached(QTabWidget* tabs)
{
    std::set<int> reached;
    for (int from = 0; from < tabs->count(); ++from) {
        if (!tabs->isTabVisible(from))
            continue;
        const std::pair<QWidget*, QKeyCombination> keys[] = {
            {tabs, QKeyCombination(Qt::ControlModifier, Qt::Key_Tab)},
            {tabs, QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Backtab)},
            {tabs->tabBar(), QKeyCombination(Qt::Key_Right)},
            {tabs->tabBar(), QKeyCombination(Qt::Key_Left)},
            {tabs->tabBar(), QKeyCombination(Qt::Key_Home)},
            {tabs->tabBar(), QKeyCombination(Qt::Key_End)},
        };
        for (const auto& [target, key] : keys) {
            tabs->setCurrentIndex(from);
            QTest::keyClick(target, key.key(), key.keyboardModifiers());
            reached.insert(tabs->currentIndex());
        }
    }
    return reached;
}

std::set<int> ShownTabs(QTabWidget* tabs)
{
    std::set<int> shown;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i))
            shown.insert(i);
    return shown;
}

TEST_F(Keyboard, NoKeyReachesAHiddenRoomTab)
{
    for (int rooms = 1; rooms <= 3; ++rooms) {
        SCOPED_TRACE(rooms);
        NoWindowsOpen quiet;
        frmHouseProp house;
        ShowActive(house);
        house.cboNumRooms->setEditText(QString::number(rooms));
        ASSERT_EQ(ShownTabs(house.SSTab1).size(), static_cast<std::size_t>(rooms + 1));
        EXPECT_EQ(TabsReached(house.SSTab1), ShownTabs(house.SSTab1)) << "house dialog";

        State().DbOperation = DatabaseOperation::HouseAddition;
        frmConfirmHouse confirm(house);
        ShowActive(confirm);
        EXPECT_EQ(TabsReached(confirm.SSTab1), ShownTabs(confirm.SSTab1)) << "confirmation";
        EXPECT_FALSE(confirm.SSTab1->isTabVisible(3));

        State().RoomCount = static_cast<std::int16_t>(rooms);
        frmEmis emis;
        ShowActive(emis);
        ASSERT_EQ(ShownTabs(emis.SSTab1).size(), static_cast<std::size_t>(rooms));
        EXPECT_EQ(TabsReached(emis.SSTab1), ShownTabs(emis.SSTab1)) << "emissions";
    }
}

// The controls that Tab reaches in `window`, in their order, those of every
// tab page included.
std::vector<QWidget*> TabStops(QWidget* window)
{
    std::vector<QWidget*> stops;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && !w->focusProxy())
            stops.push_back(w);
    return stops;
}

// The tab of `tabs` whose page holds `control`; empty when it is on none.
std::optional<int> TabOf(QTabWidget* tabs, QWidget* control)
{
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(control))
            return i;
    return std::nullopt;
}

// The shown tab before or after `from`, round the end.
int NextShownTab(QTabWidget* tabs, int from, int step)
{
    int i = from;
    do
        i = (i + step + tabs->count()) % tabs->count();
    while (!tabs->isTabVisible(i));
    return i;
}

TEST_F(Keyboard, CtrlTabSwitchesTheTabsFromEveryControlOfTheWindow)
{
    NoWindowsOpen quiet;
    SimState& s = State();
    const std::string folder = noFiles.path().toStdString();
    frmHouseProp houseUnder;
    struct Tabbed {
        const char* window;
        Make make;
    };
    const Tabbed windows[] = {
        {"frmHouseProp", [] { return std::make_unique<frmHouseProp>(); }},
        {"frmConfirmHouse",
         [&houseUnder] {
             State().DbOperation = DatabaseOperation::HouseDeletion;
             return std::make_unique<frmConfirmHouse>(houseUnder);
         }},
        {"frmEmis", [] { return std::make_unique<frmEmis>(); }},
        {"frmChemPara", [&s] { return std::make_unique<frmChemPara>(s); }},
        {"frmHousePara", [&s] { return std::make_unique<frmHousePara>(s); }},
        {"frmConditions", [&s] { return std::make_unique<frmConditions>(s); }},
        {"frmResultsF", [&] { return std::make_unique<frmResultsF>(s, nullptr, folder); }},
        {"frmResultsT", [&] { return std::make_unique<frmResultsT>(s, nullptr, folder); }},
    };
    for (const Tabbed& t : windows) {
        SCOPED_TRACE(t.window);
        const std::unique_ptr<QWidget> window = t.make();
        ShowActive(*window);
        const auto tabControls = window->findChildren<QTabWidget*>();
        ASSERT_EQ(tabControls.size(), 1);
        QTabWidget* tabs = tabControls.front();
        ASSERT_GT(ShownTabs(tabs).size(), 1u);
        int controls = 0;
        for (QWidget* control : TabStops(window.get())) {
            const std::optional<int> page = TabOf(tabs, control);
            if (page && !tabs->isTabVisible(*page))
                continue;  // out of every key's reach
            const int start = page.value_or(*ShownTabs(tabs).begin());
            for (const auto& [key, mods, step] :
                 {std::tuple{Qt::Key_Tab, Qt::KeyboardModifiers(Qt::ControlModifier), +1},
                  std::tuple{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1}}) {
                tabs->setCurrentIndex(start);
                if (!control->isVisible())
                    break;  // a control the dialog hides, not the tab control
                control->setFocus(Qt::TabFocusReason);
                ASSERT_TRUE(control->hasFocus()) << control->metaObject()->className();
                QTest::keyClick(control, key, mods);
                EXPECT_EQ(tabs->currentIndex(), NextShownTab(tabs, start, step))
                    << control->metaObject()->className() << " "
                    << control->objectName().toStdString() << (step > 0 ? " Ctrl+Tab" : " Ctrl+Shift+Tab");
                if (step > 0)
                    ++controls;
            }
        }
        EXPECT_GT(controls, 3);
    }
}

// ---------------------------------------------------------------------------
// Check boxes without a caption

// What a check box's Click may change in its window: the texts and states of
// the boxes, the other check boxes, the chosen options and the chart's
// series.
std::vector<QString> WindowState(QWidget* window)
{
    std::vector<QString> state;
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        state.push_back(QStringLiteral("box %1 %2").arg(box->text()).arg(box->isEnabled()));
    for (NorvCheckBox* check : window->findChildren<NorvCheckBox*>())
        state.push_back(QStringLiteral("check %1 %2 %3")
                            .arg(check->Value())
                            .arg(check->isEnabled())
                            .arg(check->isVisibleTo(window)));
    for (QRadioButton* option : window->findChildren<QRadioButton*>())
        state.push_back(QStringLiteral("option %1").arg(option->isChecked()));
    if (auto* chart = qobject_cast<frmChartsDwello*>(window))
        for (const ChartSeries& series : chart->Series())
            state.push_back(QStringLiteral("series %1").arg(series.legend));
    return state;
}

// Brings the box in sight (its tab page, where it has one) and gives it the
// focus, as Tab does; false for a box that is out of reach (on a hidden tab,
// hidden, or disabled).
bool FocusBox(QWidget* window, NorvCheckBox* box)
{
    if (auto* tabs = window->findChild<QTabWidget*>())
        if (const std::optional<int> page = TabOf(tabs, box)) {
            if (!tabs->isTabVisible(*page))
                return false;
            tabs->setCurrentIndex(*page);
        }
    if (!box->isVisible() || !box->isEnabled())
        return false;
    box->setFocus(Qt::TabFocusReason);
    return true;
}

// Each box without a caption that Tab reaches: Space on it does what a click
// on it does, box after box, and while it has the focus its dotted frame
// shows.
TEST_F(Keyboard, SpaceOnEveryBoxWithoutCaptionDoesWhatAClickDoes)
{
    NoWindowsOpen quiet;
    SimState& s = State();
    const QString folder = noFiles.path();
    struct Boxes {
        const char* window;
        Make make;
        std::size_t reached;  // boxes Tab reaches, one after the other
    };
    const Boxes windows[] = {
        {"frmChemProp", [] { return std::make_unique<frmChemProp>(); }, 5},
        // Three rooms, five boxes each.
        {"frmHouseProp", [] { return std::make_unique<frmHouseProp>(); }, 15},
        // The boxes switched off (by the chosen quantity or rooms) are out of reach.
        {"frmChartsDwello", [&] { return std::make_unique<frmChartsDwello>(s, nullptr, folder); }, 13},
    };
    for (const auto& [name, make, reached] : windows) {
        SCOPED_TRACE(name);
        // The state after each box, worked by Space in one window and by a
        // click in another.
        std::vector<std::vector<QString>> bySpace, byClick;
        for (const bool space : {true, false}) {
            const std::unique_ptr<QWidget> window = make();
            ShowActive(*window);
            std::vector<std::vector<QString>>& states = space ? bySpace : byClick;
            for (NorvCheckBox* box : window->findChildren<NorvCheckBox*>()) {
                ASSERT_TRUE(box->Caption().isEmpty());
                if (!FocusBox(window.get(), box))
                    continue;
                ASSERT_TRUE(box->hasFocus());
                const int before = box->Value();
                if (space) {
                    EXPECT_EQ(box->grab().toImage().pixelColor(16, 16), BgrColor(box->ForeColor()))
                        << "focus frame";
                    QTest::keyClick(box, Qt::Key_Space);
                } else {
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
                }
                EXPECT_NE(box->Value(), before);
                states.push_back(WindowState(window.get()));
            }
        }
        EXPECT_EQ(bySpace, byClick);
        EXPECT_EQ(bySpace.size(), reached);
    }
}

// ---------------------------------------------------------------------------
// Escape

// A window without a Cancel button stays open on Escape, whichever of its
// controls has the focus, and nothing of it runs.
TEST_F(Keyboard, EscapeDoesNothingInAWindowWithoutCancel)
{
    NoWindowsOpen quiet;
    SimState& s = State();
    const std::string folder = noFiles.path().toStdString();
    const QString qfolder = noFiles.path();
    const std::pair<const char*, Make> windows[] = {
        {"frmChemPara", [&s] { return std::make_unique<frmChemPara>(s); }},
        {"frmHousePara", [&s] { return std::make_unique<frmHousePara>(s); }},
        {"frmConditions", [&s] { return std::make_unique<frmConditions>(s); }},
        {"frmResultsF", [&] { return std::make_unique<frmResultsF>(s, nullptr, folder); }},
        {"frmResultsT", [&] { return std::make_unique<frmResultsT>(s, nullptr, folder); }},
        {"frmSaveFile", [&] { return std::make_unique<frmSaveFile>(s, nullptr, qfolder); }},
        {"frmDiagram", [&] { return std::make_unique<frmDiagram>(s, nullptr, qfolder); }},
        {"frmChartsDwello", [&] { return std::make_unique<frmChartsDwello>(s, nullptr, qfolder); }},
        {"frmSimID", [&s] { return std::make_unique<frmSimID>(s); }},
        {"frmAbout", [&s] { return std::make_unique<frmAbout>(s); }},
    };
    for (const auto& [name, make] : windows) {
        SCOPED_TRACE(name);
        const std::unique_ptr<QWidget> window = make();
        auto* dialog = qobject_cast<QDialog*>(window.get());
        ASSERT_NE(dialog, nullptr);
        QSignalSpy finished(dialog, &QDialog::finished);
        ShowActive(*window);
        const std::vector<QWidget*> stops = TabStops(window.get());
        ASSERT_FALSE(stops.empty());
        for (QWidget* control : stops) {
            if (!control->isVisible())
                continue;
            control->setFocus(Qt::TabFocusReason);
            QTest::keyClick(control, Qt::Key_Escape);
            EXPECT_TRUE(window->isVisible()) << control->metaObject()->className();
        }
        EXPECT_EQ(finished.count(), 0);
    }
}

TEST_F(Keyboard, FewerRoomsMoveTheDialogOffATabThatGoes)
{
    NoWindowsOpen quiet;
    frmHouseProp house;
    ShowActive(house);
    house.cboNumRooms->setEditText(QStringLiteral("3"));
    house.SSTab1->setCurrentIndex(2);
    house.cboNumRooms->setEditText(QStringLiteral("1"));
    EXPECT_TRUE(house.SSTab1->isTabVisible(house.SSTab1->currentIndex()));
    EXPECT_FALSE(house.txtArea[2]->isVisible());
}

// ---------------------------------------------------------------------------
// Tab into a control

// The control that Tab reaches from `from` in one step (+1) or that Shift+Tab
// does (-1), passing over the controls of `skipped`: the nearest one in the
// focus chain that takes the focus by Tab, shown and enabled.
QWidget* NeighbourStop(QWidget* from, int step, const std::vector<QRadioButton*>& skipped = {})
{
    QWidget* window = from->window();
    for (QWidget* w = step > 0 ? from->nextInFocusChain() : from->previousInFocusChain(); w != from;
         w = step > 0 ? w->nextInFocusChain() : w->previousInFocusChain()) {
        const bool isSkipped = std::find(skipped.begin(), skipped.end(), w) != skipped.end();
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isVisible()
            && w->isEnabled() && !w->focusProxy() && !isSkipped)
            return w;
    }
    return nullptr;
}


// Presses Tab on the control before `target` or Shift+Tab on the one after it
// (`step` -1 or +1, passing over `skipped`), and tells where the focus went.
QWidget* TabInto(QWidget* target, int step, const std::vector<QRadioButton*>& skipped = {})
{
    QWidget* from = NeighbourStop(target, step, skipped);
    if (!from)
        return nullptr;
    from->setFocus(Qt::TabFocusReason);
    QWidget* focus = QApplication::focusWidget();
    if (step < 0)
        QTest::keyClick(focus, Qt::Key_Tab);
    else
        QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
    return QApplication::focusWidget();
}

// ---------------------------------------------------------------------------
// The current cell of the tables

// The current cell of `grid` as the screen shows it, with whatever the grid
// draws over it.
QImage CurrentCellShown(FlexGrid* grid)
{
    const QRect cell = grid->visualRect(grid->currentIndex()).translated(grid->viewport()->pos());
    return grid->grab(cell).toImage();
}

// The current cell of the focused `grid` is a data cell, whole in view, and
// drawn otherwise than without the focus: its focus frame shows.
::testing::AssertionResult CurrentCellShows(FlexGrid* grid)
{
    const QModelIndex current = grid->currentIndex();
    if (!grid->hasFocus())
        return ::testing::AssertionFailure() << "the table lost the focus";
    if (!current.isValid())
        return ::testing::AssertionFailure() << "no current cell";
    const std::string where = "current cell " + std::to_string(current.row()) + ","
        + std::to_string(current.column());
    if (grid->IsHeading(current.row(), current.column()))
        return ::testing::AssertionFailure() << where << " is a heading";
    if (!grid->viewport()->rect().contains(grid->visualRect(current)))
        return ::testing::AssertionFailure() << where << " is out of view";
    const QImage focused = CurrentCellShown(grid);
    NeighbourStop(grid, +1)->setFocus(Qt::TabFocusReason);
    const QImage unfocused = CurrentCellShown(grid);
    grid->setFocus(Qt::TabFocusReason);
    if (focused == unfocused)
        return ::testing::AssertionFailure() << where << " shows no focus frame";
    return ::testing::AssertionSuccess();
}

// The headings of a table of the result windows, fixed or not, and the first
// value, on which its current cell starts.
struct TableHeadings {
    int rows;                   // the first rows are headings
    int cols;                   // the first columns are headings
    std::vector<int> sections;  // rows further down that title a section
    int firstRow, firstCol;
};

// The headings of every table of the result windows.
std::map<FlexGrid*, TableHeadings> HeadingsOf(ResultsWindow* window)
{
    if (auto* f = dynamic_cast<frmResultsF*>(window))
        return {
            // "Overall Mass Balance"; its first value is the total inputs.
            {f->grdMassBal[0], {1, 1, {}, 1, 1}},
            // The rooms; "Inputs (g)" and "Outputs (g)" title their rows;
            // the first value is room 1's initial mass.
            {f->grdMassBal[1], {1, 1, {1, 6}, 2, 1}},
            // The title; the Z value of air.
            {f->grdZvalues[0], {1, 1, {}, 1, 1}},
            // The title and the rooms; room 1's air.
            {f->grdZvalues[1], {2, 1, {}, 2, 1}},
            {f->grdVZproducts, {2, 1, {}, 2, 1}},
            // "Room 1" and the column names over the time column, which
            // is fixed: the first value is that of room 1's air.
            {f->grdFugacity, {2, 1, {}, 2, 1}},
            {f->grdConc, {2, 1, {}, 2, 1}},
            {f->grdAmt, {1, 1, {}, 1, 1}},
            // Its headings scroll with the values: the first value is the
            // first time.
            {f->grdMassByArea, {1, 0, {}, 1, 0}},
        };
    auto* t = dynamic_cast<frmResultsT*>(window);
    if (!t)
        return {};
    return {
        // "Advective Exchange" and its unit; "Intercompartment Exchange"
        // and its unit title the rows below them.
        {t->grdD[0], {1, 1, {6}, 1, 1}},
        // The headings and their units over the compartments.
        {t->grdD[1], {2, 1, {}, 2, 1}},
        {t->grdEquivFlow, {2, 1, {}, 2, 1}},
        // The column names; the first value is the first time.
        {t->grdAdvFlux, {1, 0, {}, 1, 0}},
        {t->grdReactLoss, {1, 0, {}, 1, 0}},
        {t->grdInterFlux, {1, 0, {}, 1, 0}},
        {t->grdEmisFlux, {1, 0, {}, 1, 0}},
    };
}

bool IsHeadingOf(const TableHeadings& headings, int row, int col)
{
    return row < headings.rows || col < headings.cols
        || std::count(headings.sections.begin(), headings.sections.end(), row) > 0;
}

// Every table of the result windows, at each number of results shown: Tab
// and Shift+Tab into it put its current cell on its first value, drawn with
// its focus frame, and no key moves that cell onto a heading, fixed or not,
// or out of view, the heading rows that stay over a scrolling table
// included.
TEST_F(Keyboard, TabIntoEveryResultsTableShowsItsCurrentCellAtEveryResultsCount)
{
    NoWindowsOpen quiet;
    TempFolder run;
    WriteRunFiles(run, 3);
    SimState s = RunState(3);
    using MakeResults = std::function<std::unique_ptr<ResultsWindow>()>;
    const std::pair<const char*, MakeResults> windows[] = {
        {"frmResultsF", [&] { return std::make_unique<frmResultsF>(s, nullptr, run.Path()); }},
        {"frmResultsT", [&] { return std::make_unique<frmResultsT>(s, nullptr, run.Path()); }},
    };
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers mods = Qt::NoModifier;
    };
    const Key keys[] = {
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier},
        {"Page Up", Qt::Key_PageUp},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier},
        {"Up", Qt::Key_Up},
        {"Left", Qt::Key_Left},
        {"Page Down", Qt::Key_PageDown},
        {"Down", Qt::Key_Down},
        {"End", Qt::Key_End},
        {"Home", Qt::Key_Home},
        {"Page Up", Qt::Key_PageUp},
        {"Up", Qt::Key_Up},
        {"Right", Qt::Key_Right},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier},
    };
    const Key walk[] = {
        {"Up", Qt::Key_Up},
        {"Down", Qt::Key_Down},
        {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right},
        {"Home", Qt::Key_Home},
        {"End", Qt::Key_End},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier},
        {"Page Up", Qt::Key_PageUp},
        {"Page Down", Qt::Key_PageDown},
    };
    for (const auto& [name, make] : windows) {
        SCOPED_TRACE(name);
        const std::unique_ptr<ResultsWindow> window = make();
        ShowActive(*window);
        const std::map<FlexGrid*, TableHeadings> headings = HeadingsOf(window.get());
        for (std::size_t n = 0; n < window->optNumber.size(); ++n) {
            const int count = ResultsWindow::RowChoices[n];
            SCOPED_TRACE(count);
            window->SSTab1->setCurrentIndex(window->SSTab1->count() - 1);
            window->optNumber[n]->click();
            int scrolling = 0;
            for (int page = 0; page < window->SSTab1->count(); ++page) {
                window->SSTab1->setCurrentIndex(page);
                for (FlexGrid* grid : window->SSTab1->widget(page)->findChildren<FlexGrid*>()) {
                    SCOPED_TRACE(window->SSTab1->tabText(page).toStdString());
                    ASSERT_EQ(headings.count(grid), 1u);
                    const TableHeadings& heads = headings.at(grid);
                    ASSERT_GT(grid->rowCount(), heads.firstRow);
                    for (int row = 0; row < grid->rowCount(); ++row)
                        for (int col = 0; col < grid->columnCount(); ++col)
                            ASSERT_EQ(grid->IsHeading(row, col), IsHeadingOf(heads, row, col))
                                << "cell " << row << "," << col;
                    scrolling += grid->HasScrollBar() ? 1 : 0;
                    const QModelIndex first = grid->model()->index(heads.firstRow, heads.firstCol);
                    for (const int step : {-1, +1}) {
                        EXPECT_EQ(TabInto(grid, step), grid) << (step < 0 ? "Tab" : "Shift+Tab");
                        EXPECT_EQ(grid->currentIndex(), first);
                        EXPECT_TRUE(CurrentCellShows(grid)) << (step < 0 ? "Tab" : "Shift+Tab");
                    }
                    for (const Key& key : keys) {
                        QTest::keyClick(grid, key.key, key.mods);
                        EXPECT_TRUE(CurrentCellShows(grid)) << key.name;
                        if (key.key == Qt::Key_Home && key.mods == Qt::ControlModifier) {
                            EXPECT_EQ(grid->currentIndex(), first) << key.name;
                        }
                    }
                    // A click on the headings above the current cell keeps it.
                    const QModelIndex current = grid->currentIndex();
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                      QPoint(grid->visualRect(current).center().x(), 2));
                    EXPECT_EQ(grid->currentIndex(), current);
                    EXPECT_TRUE(CurrentCellShows(grid)) << "click on a heading";

                    // From every value, no key leads onto a heading (at the
                    // first number of results; more rows repeat the same).
                    if (n != 0)
                        continue;
                    for (int row = 0; row < grid->rowCount(); ++row)
                        for (int col = 0; col < grid->columnCount(); ++col) {
                            if (IsHeadingOf(heads, row, col))
                                continue;
                            for (const Key& key : walk) {
                                grid->setCurrentCell(row, col);
                                QTest::keyClick(grid, key.key, key.mods);
                                EXPECT_FALSE(IsHeadingOf(heads, grid->currentRow(), grid->currentColumn()))
                                    << key.name << " from " << row << "," << col << " to "
                                    << grid->currentRow() << "," << grid->currentColumn();
                            }
                        }
                    // The tables that a number of results leaves as they are
                    // start from their first value again.
                    QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
                    EXPECT_EQ(grid->currentIndex(), first) << "Ctrl+Home";
                }
            }
            // Fugacity, concentration, amount and mass by area; the four
            // flux tables.
            EXPECT_EQ(scrolling, count >= 20 ? 4 : 0);
        }
    }
}

// ---------------------------------------------------------------------------
// Groups of options

// The options of `window`, one group for each frame that holds options.
std::vector<std::vector<QRadioButton*>> OptionGroups(QWidget* window)
{
    std::vector<std::vector<QRadioButton*>> groups;
    std::map<QWidget*, std::size_t> frames;
    for (QRadioButton* option : window->findChildren<QRadioButton*>()) {
        const auto [frame, added] = frames.try_emplace(option->parentWidget(), groups.size());
        if (added)
            groups.emplace_back();
        groups[frame->second].push_back(option);
    }
    return groups;
}

// Every group of `window` with a chosen option that is shown and enabled,
// each tab page in turn: Tab from the control before the group and Shift+Tab
// from the one after it land on the chosen option, and Space there keeps
// the choice. Gives the chosen options so tried.
std::set<QRadioButton*> TabIntoEveryGroup(QWidget* window)
{
    std::set<QRadioButton*> tried;
    auto* tabs = window->findChild<QTabWidget*>();
    const std::set<int> pages = tabs ? ShownTabs(tabs) : std::set<int>{0};
    for (int page : pages) {
        if (tabs)
            tabs->setCurrentIndex(page);
        for (const std::vector<QRadioButton*>& group : OptionGroups(window)) {
            const auto chosen = std::find_if(group.begin(), group.end(),
                                             [](QRadioButton* o) { return o->isChecked(); });
            if (chosen == group.end() || tried.count(*chosen) || !(*chosen)->isVisible()
                || !(*chosen)->isEnabled())
                continue;
            QRadioButton* option = *chosen;
            tried.insert(option);
            SCOPED_TRACE(Described(option));
            const QWidget* byTab = TabInto(option, -1, group);
            EXPECT_EQ(byTab, option) << "Tab landed on " << Described(byTab);
            const QWidget* byBacktab = TabInto(option, +1, group);
            EXPECT_EQ(byBacktab, option) << "Shift+Tab landed on " << Described(byBacktab);
            option->setFocus(Qt::TabFocusReason);
            QTest::keyClick(option, Qt::Key_Space);
            EXPECT_TRUE(option->isChecked()) << "Space";
        }
    }
    return tried;
}

// The user picks `name` from the list of a dialog's name box.
template <typename Dialog>
void PickName(Dialog* dialog, QComboBox* names, const char* name, void (Dialog::*click)())
{
    names->setCurrentIndex(names->findText(QString::fromLatin1(name)));
    (dialog->*click)();
}

// The dialog keeps what it shows (`keep`, as the main window has it do when
// it opens a finished step again), the user clicks `clicked` one after the
// other, and Cancel brings the kept entries back; then the dialog opens
// again.
void ClickAndCancel(QWidget* dialog, const std::function<void()>& keep,
                    std::initializer_list<QAbstractButton*> clicked, QPushButton* cancel)
{
    State().TakeOriginals = true;
    keep();
    for (QAbstractButton* button : clicked) {
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(button->isChecked());
    }
    cancel->click();
    ASSERT_FALSE(dialog->isVisible());
    ShowActive(*dialog);
}

// Whatever chose an option, the program or the user by the mouse, the arrow
// keys or Tab, Tab into its group lands on it: the chosen option is the
// group's Tab stop, in every window with groups of options.
TEST_F(Keyboard, TabIntoAGroupOfOptionsLandsOnTheChosenOne)
{
    NoWindowsOpen quiet;
    SimState& s = State();
    const QString folder = noFiles.path();
    using Chooser = std::function<QRadioButton*(QWidget*)>;
    struct Choice {
        const char* what;
        Make make;
        // What the program, or the user and then the program, did once the
        // window was shown.
        std::function<void(QWidget*)> act;
        Chooser chosen;  // an option that must be chosen then
    };
    const auto house = [](QWidget* w) { return static_cast<frmHouseProp*>(w); };
    const auto chem = [](QWidget* w) { return static_cast<frmChemProp*>(w); };
    const auto emis = [](QWidget* w) { return static_cast<frmEmis*>(w); };
    const Choice choices[] = {
        {"house loaded: bathroom Yes", [] { return std::make_unique<frmHouseProp>(); }, {},
         [house](QWidget* w) { return house(w)->optBath[1]; }},
        {"house picked: bathroom No", [] { return std::make_unique<frmHouseProp>(); },
         [house](QWidget* w) {
             house(w)->optBath[1]->setFocus(Qt::TabFocusReason);
             PickName(house(w), house(w)->cboHouseName, "Halvik Environment", &frmHouseProp::cboHouseName_Click);
         },
         [house](QWidget* w) { return house(w)->optBath[0]; }},
        {"house: Cancel brings bathroom Yes back", [] { return std::make_unique<frmHouseProp>(); },
         [house](QWidget* w) {
             frmHouseProp* f = house(w);
             ClickAndCancel(f, [f] { CancelHouseProp(*f); }, {f->optBath[0]}, f->cmdHP_Canc);
         },
         [house](QWidget* w) { return house(w)->optBath[1]; }},
        {"chemical loaded: Kow, and the solubility and vapour pressure",
         [] { return std::make_unique<frmChemProp>(); }, {},
         [chem](QWidget* w) { return chem(w)->optKaw[2]; }},
        {"chemical picked: Henry's law constant", [] { return std::make_unique<frmChemProp>(); },
         [chem](QWidget* w) {
             chem(w)->optKaw[2]->setFocus(Qt::TabFocusReason);
             PickName(chem(w), chem(w)->cboChemName, "Chloroform", &frmChemProp::cboChemName_Click);
         },
         [chem](QWidget* w) { return chem(w)->optKaw[1]; }},
        {"chemical: Cancel brings Kow back", [] { return std::make_unique<frmChemProp>(); },
         [chem](QWidget* w) {
             frmChemProp* d = chem(w);
             ClickAndCancel(d, [d] { CancelChemProp(*d); }, {d->optPart[0], d->optKaw[0]}, d->cdmCPCanc);
         },
         [chem](QWidget* w) { return chem(w)->optPart[1]; }},
        {"emissions: Default shower", [] { return std::make_unique<frmEmis>(); },
         [emis](QWidget* w) {
             emis(w)->optWaterUseType[WaterUseType::NoEmission]->setFocus(Qt::TabFocusReason);
             emis(w)->Command1->click();
         },
         [emis](QWidget* w) { return emis(w)->optWaterUseType[WaterUseType::Shower]; }},
        {"emissions: Cancel brings no emission back", [] { return std::make_unique<frmEmis>(); },
         [emis](QWidget* w) {
             // The dialog keeps its entries by itself.
             ClickAndCancel(w, [] {}, {emis(w)->Source[0][0].optConst}, emis(w)->cmdE_Canc);
         },
         [emis](QWidget* w) { return emis(w)->Source[0][0].optNoEmis; }},
        {"transport results: one unit for the four flux tables",
         [&s, folder] { return std::make_unique<frmResultsT>(s, nullptr, folder.toStdString()); },
         [](QWidget* w) {
             auto* t = static_cast<frmResultsT*>(w);
             t->SSTab1->setCurrentIndex(1);
             t->optAdvectUnits[0]->setFocus(Qt::TabFocusReason);
             QTest::keyClick(t->optAdvectUnits[0], Qt::Key_Down);
             ASSERT_TRUE(t->optAdvectUnits[1]->isChecked());
         },
         [](QWidget* w) { return static_cast<frmResultsT*>(w)->optEmisUnits[1]; }},
        {"fate results loaded", [&s, folder] { return std::make_unique<frmResultsF>(s, nullptr, folder.toStdString()); },
         {}, [](QWidget* w) { return static_cast<frmResultsF*>(w)->optNumber[0]; }},
        {"house parameters loaded", [&s] { return std::make_unique<frmHousePara>(s); }, {},
         [](QWidget* w) { return static_cast<frmHousePara*>(w)->optRoom[0]; }},
        {"conditions loaded", [&s] { return std::make_unique<frmConditions>(s); }, {},
         [](QWidget* w) { return static_cast<frmConditions*>(w)->optRoom[0]; }},
        {"chart loaded", [&s, folder] { return std::make_unique<frmChartsDwello>(s, nullptr, folder); }, {},
         [](QWidget* w) { return static_cast<frmChartsDwello*>(w)->OptResult[0]; }},
        {"save dialog loaded", [&s, folder] { return std::make_unique<frmSaveFile>(s, nullptr, folder); }, {},
         [](QWidget* w) { return static_cast<frmSaveFile*>(w)->OptFile[SaveFileKind::FullResults]; }},
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<QWidget> window = c.make();
        ShowActive(*window);
        if (c.act)
            c.act(window.get());
        QRadioButton* chosen = c.chosen(window.get());
        ASSERT_TRUE(chosen->isChecked());
        EXPECT_EQ(TabIntoEveryGroup(window.get()).count(chosen), 1u);
    }
}

// The tab `page` of `tabs` comes back: by Ctrl+Tab or Ctrl+Shift+Tab from
// the focused control, round the tabs, or by a click on its tab.
void ComeBackTo(QTabWidget* tabs, int page, bool byClick)
{
    if (byClick) {
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(page).center());
        return;
    }
    for (int i = 0; i < tabs->count() && tabs->currentIndex() != page; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
}

// The focus is on `chosen`, drawn with its focus frame, and Tab and
// Shift+Tab into its group land there.
void ExpectTheFocusOnTheChosenOption(QRadioButton* chosen, const std::vector<QRadioButton*>& group)
{
    ASSERT_TRUE(chosen->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), chosen) << "the focus on " << Described(QApplication::focusWidget());
    EXPECT_TRUE(DrawnWithFocusFrame(chosen));
    const QWidget* byTab = TabInto(chosen, -1, group);
    EXPECT_EQ(byTab, chosen) << "Tab landed on " << Described(byTab);
    const QWidget* byBacktab = TabInto(chosen, +1, group);
    EXPECT_EQ(byBacktab, chosen) << "Shift+Tab landed on " << Described(byBacktab);
}

// The group of options that holds `option`.
std::vector<QRadioButton*> GroupOf(QRadioButton* option)
{
    for (const std::vector<QRadioButton*>& group : OptionGroups(option->window()))
        if (std::find(group.begin(), group.end(), option) != group.end())
            return group;
    return {};
}

// A tab page comes back, by the keys or by a click on its tab, after its
// group of options that had the focus has had its choice changed, by the
// program or from another tab: the focus is on the option now chosen, never
// on the one the group had before, and that option is the group's one Tab
// stop. First the user's ways there, then every group on a tab page of
// every window, its choice changed by the program.
TEST_F(Keyboard, APageThatComesBackGivesTheFocusToTheChosenOption)
{
    NoWindowsOpen quiet;
    SimState& s = State();
    const QString folder = noFiles.path();
    const auto house = [](QWidget* w) { return static_cast<frmHouseProp*>(w); };
    const auto transport = [](QWidget* w) { return static_cast<frmResultsT*>(w); };
    struct Way {
        const char* what;
        Make make;
        std::function<QRadioButton*(QWidget*)> focused;  // chosen, with the focus, at first
        // Done once the user has turned to the next tab with Ctrl+Tab.
        std::function<void(QWidget*)> elsewhere;
        std::function<QRadioButton*(QWidget*)> chosen;  // chosen then
    };
    const Way ways[] = {
        {"house: a house without a bathroom picked while Room 2 shows",
         [] { return std::make_unique<frmHouseProp>(); },
         [house](QWidget* w) { return house(w)->optBath[1]; },
         [house](QWidget* w) {
             PickName(house(w), house(w)->cboHouseName, "Halvik Environment", &frmHouseProp::cboHouseName_Click);
         },
         [house](QWidget* w) { return house(w)->optBath[0]; }},
        {"transport results: mol/h chosen on the Emissions tab",
         [&s, folder] { return std::make_unique<frmResultsT>(s, nullptr, folder.toStdString()); },
         [transport](QWidget* w) { return transport(w)->optAdvectUnits[0]; },
         [transport](QWidget* w) {
             frmResultsT* t = transport(w);
             t->SSTab1->setCurrentIndex(TabOf(t->SSTab1, t->optEmisUnits[0]).value());
             ASSERT_TRUE(t->optEmisUnits[1]->isVisible());
             QTest::mouseClick(t->optEmisUnits[1], Qt::LeftButton);
             ASSERT_TRUE(t->optEmisUnits[1]->isChecked());
         },
         [transport](QWidget* w) { return transport(w)->optAdvectUnits[1]; }},
    };
    for (const Way& way : ways)
        for (const bool byClick : {false, true}) {
            SCOPED_TRACE(way.what);
            SCOPED_TRACE(byClick ? "by a click on the tab" : "by Ctrl+Shift+Tab");
            const std::unique_ptr<QWidget> window = way.make();
            ShowActive(*window);
            auto* tabs = window->findChild<QTabWidget*>();
            QRadioButton* focused = way.focused(window.get());
            const int page = TabOf(tabs, focused).value();
            tabs->setCurrentIndex(page);
            focused->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(focused->isChecked() && focused->hasFocus());
            QTest::keyClick(focused, Qt::Key_Tab, Qt::ControlModifier);
            ASSERT_NE(tabs->currentIndex(), page);
            way.elsewhere(window.get());
            ComeBackTo(tabs, page, byClick);
            ASSERT_EQ(tabs->currentIndex(), page);
            QRadioButton* chosen = way.chosen(window.get());
            ExpectTheFocusOnTheChosenOption(chosen, GroupOf(chosen));
        }

    {
        SCOPED_TRACE("house: a house without a bathroom picked while the focus is on Yes");
        frmHouseProp dialog;
        ShowActive(dialog);
        dialog.SSTab1->setCurrentIndex(0);
        dialog.optBath[1]->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(dialog.optBath[1]->isChecked() && dialog.optBath[1]->hasFocus());
        PickName(&dialog, dialog.cboHouseName, "Halvik Environment", &frmHouseProp::cboHouseName_Click);
        ExpectTheFocusOnTheChosenOption(dialog.optBath[0], GroupOf(dialog.optBath[0]));
    }

    const std::pair<const char*, Make> windows[] = {
        {"frmHouseProp", [] { return std::make_unique<frmHouseProp>(); }},
        {"frmEmis", [] { return std::make_unique<frmEmis>(); }},
        {"frmResultsF", [&s, folder] { return std::make_unique<frmResultsF>(s, nullptr, folder.toStdString()); }},
        {"frmResultsT", [&s, folder] { return std::make_unique<frmResultsT>(s, nullptr, folder.toStdString()); }},
        {"frmHousePara", [&s] { return std::make_unique<frmHousePara>(s); }},
        {"frmConditions", [&s] { return std::make_unique<frmConditions>(s); }},
    };
    for (const auto& [name, make] : windows) {
        SCOPED_TRACE(name);
        const std::unique_ptr<QWidget> window = make();
        ShowActive(*window);
        auto* tabs = window->findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
        int tried = 0;
        for (const std::vector<QRadioButton*>& group : OptionGroups(window.get())) {
            const std::optional<int> page = TabOf(tabs, group.front());
            if (!page || !tabs->isTabVisible(*page))
                continue;
            tabs->setCurrentIndex(*page);
            const auto usable = [](QRadioButton* o) { return o->isVisible() && o->isEnabled(); };
            const auto chosen =
                std::find_if(group.begin(), group.end(), [](QRadioButton* o) { return o->isChecked(); });
            const auto other = std::find_if(group.begin(), group.end(),
                                            [&](QRadioButton* o) { return !o->isChecked() && usable(o); });
            if (chosen == group.end() || !usable(*chosen) || other == group.end())
                continue;
            SCOPED_TRACE(Described(*chosen));
            ++tried;
            for (const bool byClick : {false, true}) {
                SCOPED_TRACE(byClick ? "by a click on the tab" : "by Ctrl+Shift+Tab");
                tabs->setCurrentIndex(*page);
                (*chosen)->setFocus(Qt::TabFocusReason);
                ASSERT_TRUE((*chosen)->hasFocus());
                QTest::keyClick(*chosen, Qt::Key_Tab, Qt::ControlModifier);
                ASSERT_NE(tabs->currentIndex(), *page);
                (*other)->setChecked(true);
                // The page gives the focus back to its control that had it
                // last, which the window's own handler of the choice may
                // have changed (a source of room 2 chosen: its rate's box).
                QWidget* last = tabs->widget(*page)->focusWidget();
                ComeBackTo(tabs, *page, byClick);
                ASSERT_EQ(tabs->currentIndex(), *page);
                if (std::find(group.begin(), group.end(), last) != group.end()) {
                    ExpectTheFocusOnTheChosenOption(*other, group);
                } else {
                    EXPECT_EQ(QApplication::focusWidget(), last) << Described(QApplication::focusWidget());
                    EXPECT_EQ(TabInto(*other, -1, group), *other);
                }
                (*chosen)->setChecked(true);
            }
        }
        EXPECT_GT(tried, 0);
    }
}

// ---------------------------------------------------------------------------
// The number of rooms

// Up and Down in the rooms box step through its list "1", "2", "3" from the
// count it shows, whether the program, a pick or the user's typing put it
// there, with the effects of a pick from the list: the rooms' tabs and the
// room count follow at once, and no message comes. At either end of the
// list they do nothing; an empty box goes to the first count on Down, the
// last on Up. Alt+Down still opens the list.
TEST_F(Keyboard, TheArrowsInTheRoomsBoxStepThroughItsList)
{
    enum class Shown { ByProgram, Typed };
    struct Case {
        const char* what;
        Shown how;
        const char* start;
        std::vector<Qt::Key> keys;
        const char* text;   // shown after the keys
        int rooms;          // RoomCount and the room tabs shown
        int picks;          // picks raised (activated())
    };
    const Case cases[] = {
        {"2 loaded, Down", Shown::ByProgram, "2", {Qt::Key_Down}, "3", 3, 1},
        {"2 loaded, Up", Shown::ByProgram, "2", {Qt::Key_Up}, "1", 1, 1},
        {"1 loaded, Down Down", Shown::ByProgram, "1", {Qt::Key_Down, Qt::Key_Down}, "3", 3, 2},
        {"3 loaded, Down at the end", Shown::ByProgram, "3", {Qt::Key_Down}, "3", 3, 0},
        {"1 loaded, Up at the start", Shown::ByProgram, "1", {Qt::Key_Up}, "1", 1, 0},
        {"3 loaded, Up Up Down", Shown::ByProgram, "3", {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}, "2", 2, 3},
        {"2 typed, Up", Shown::Typed, "2", {Qt::Key_Up}, "1", 1, 1},
        {"1 typed, Down", Shown::Typed, "1", {Qt::Key_Down}, "2", 2, 1},
        {"emptied, Down", Shown::Typed, "", {Qt::Key_Down}, "1", 1, 1},
        {"emptied, Up", Shown::Typed, "", {Qt::Key_Up}, "3", 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMessages messages;
        frmHouseProp house;
        ShowActive(house);
        QComboBox* box = house.cboNumRooms;
        // A pick from the list first, so that the list stands elsewhere.
        box->setCurrentIndex(box->findText(QStringLiteral("2")));
        box->setFocus(Qt::TabFocusReason);
        if (c.how == Shown::ByProgram) {
            box->setEditText(QString::fromLatin1(c.start));
        } else {
            box->lineEdit()->selectAll();
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClicks(box, QString::fromLatin1(c.start));
        }
        ASSERT_EQ(box->currentText(), QString::fromLatin1(c.start));
        QSignalSpy picks(box, &QComboBox::activated);
        for (Qt::Key key : c.keys)
            QTest::keyClick(box, key);
        EXPECT_EQ(box->currentText(), QString::fromLatin1(c.text));
        EXPECT_EQ(picks.count(), c.picks);
        EXPECT_EQ(State().RoomCount, c.rooms);
        std::set<int> tabs{0, 4};  // room 1 and the shared properties
        for (int r = 1; r < c.rooms; ++r)
            tabs.insert(r);
        EXPECT_EQ(ShownTabs(house.SSTab1), tabs);
        EXPECT_TRUE(messages.Asked().empty());
        EXPECT_TRUE(box->hasFocus());
    }

    // The same as a pick from the list, in another dialog.
    frmHouseProp stepped, picked;
    for (frmHouseProp* house : {&stepped, &picked}) {
        ShowActive(*house);
        house->cboNumRooms->setEditText(QStringLiteral("1"));
    }
    stepped.cboNumRooms->setFocus(Qt::TabFocusReason);
    QTest::keyClick(stepped.cboNumRooms, Qt::Key_Down);
    const int rooms = State().RoomCount;
    State().RoomCount = 0;
    picked.cboNumRooms->setCurrentIndex(1);
    emit picked.cboNumRooms->activated(1);
    EXPECT_EQ(rooms, State().RoomCount);
    EXPECT_EQ(stepped.cboNumRooms->currentText(), picked.cboNumRooms->currentText());
    EXPECT_EQ(ShownTabs(stepped.SSTab1), ShownTabs(picked.SSTab1));

    // Alt+Down opens the list.
    stepped.cboNumRooms->setFocus(Qt::TabFocusReason);
    QTest::keyClick(stepped.cboNumRooms, Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(stepped.cboNumRooms->view()->isVisible());
    stepped.cboNumRooms->hidePopup();
}

// ---------------------------------------------------------------------------
// Title bars

TEST_F(Keyboard, EveryWindowHasTheTitleBarOfItsKind)
{
    NoWindowsOpen quiet;
    SimState& s = State();
    auto chem = std::make_unique<frmChemProp>();
    auto house = std::make_unique<frmHouseProp>();
    const std::string folder = noFiles.path().toStdString();
    const QString qfolder = noFiles.path();
    struct FrameCase {
        const char* window;
        Make make;
        TitleBar bar;
        bool edge;
    };
    const FrameCase cases[] = {
        {"frmMain",
         [] {
             auto main = std::make_unique<frmMain>();
             main->Form_Load();
             return main;
         },
         TitleBar::Full, false},
        {"frmSplash", [] { return std::make_unique<frmSplash>(); }, TitleBar::None, false},
        {"frmSimID", [&s] { return std::make_unique<frmSimID>(s); }, TitleBar::None, true},
        {"frmAbout", [&s] { return std::make_unique<frmAbout>(s); }, TitleBar::None, true},
        {"frmCalcs", [] { return std::make_unique<frmCalcs>(); }, TitleBar::None, true},
        {"frmHelpLarge",
         [] {
             State().HelpTopicKey = "ChemProp";
             return std::make_unique<frmHelpLarge>();
         },
         TitleBar::None, true},
        {"frmHelpSmall",
         [] {
             State().HelpTopicKey = "SimId";
             return std::make_unique<frmHelpSmall>();
         },
         TitleBar::None, true},
        {"frmPrinterChoice", [] { return std::make_unique<frmPrinterChoice>(); },
         TitleBar::CloseOnly, false},
        {"frmChemProp", [] { return std::make_unique<frmChemProp>(); }, TitleBar::None, true},
        {"frmdbClarify", [&] { return std::make_unique<frmdbClarify>(ChemicalClarifySide(*chem)); },
         TitleBar::None, true},
        {"frmConfirmChem",
         [&] {
             State().DbOperation = DatabaseOperation::ChemAddition;
             return std::make_unique<frmConfirmChem>(*chem, QString());
         },
         TitleBar::None, true},
        {"frmHouseProp", [] { return std::make_unique<frmHouseProp>(); }, TitleBar::None, true},
        {"frmConfirmHouse",
         [&] {
             State().DbOperation = DatabaseOperation::HouseDeletion;
             return std::make_unique<frmConfirmHouse>(*house);
         },
         TitleBar::None, true},
        {"frmInitConc", [] { return std::make_unique<frmInitConc>(); }, TitleBar::None, true},
        {"frmEmis", [] { return std::make_unique<frmEmis>(); }, TitleBar::None, true},
        {"frmSimTime", [] { return std::make_unique<frmSimTime>(); }, TitleBar::None, true},
        {"frmChemPara", [&s] { return std::make_unique<frmChemPara>(s); }, TitleBar::None, true},
        {"frmHousePara", [&s] { return std::make_unique<frmHousePara>(s); }, TitleBar::None, true},
        {"frmConditions", [&s] { return std::make_unique<frmConditions>(s); }, TitleBar::None, true},
        {"frmResultsF", [&] { return std::make_unique<frmResultsF>(s, nullptr, folder); },
         TitleBar::None, true},
        {"frmResultsT", [&] { return std::make_unique<frmResultsT>(s, nullptr, folder); },
         TitleBar::None, true},
        {"frmChartsDwello", [&] { return std::make_unique<frmChartsDwello>(s, nullptr, qfolder); },
         TitleBar::None, true},
        {"frmDiagram", [&] { return std::make_unique<frmDiagram>(s, nullptr, qfolder); },
         TitleBar::None, true},
        {"frmSaveFile", [&] { return std::make_unique<frmSaveFile>(s, nullptr, qfolder); },
         TitleBar::None, true},
    };
    constexpr Qt::WindowFlags buttons = Qt::WindowMinimizeButtonHint
        | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.window);
        const std::unique_ptr<QWidget> window = c.make();
        EXPECT_EQ(TitleBarOf(window.get()), c.bar);
        EXPECT_EQ(HasDrawnEdge(window.get()), c.edge);
        const Qt::WindowFlags flags = window->windowFlags();
        if (c.bar == TitleBar::None) {
            EXPECT_FALSE(flags & (buttons | Qt::WindowTitleHint));
        }
        if (c.bar == TitleBar::CloseOnly) {
            EXPECT_EQ(flags & (buttons & ~Qt::WindowSystemMenuHint), Qt::WindowCloseButtonHint);
        }
        if (c.edge) {
            // The edge is painted on the window: its outermost pixels are
            // dark, away from the title band at the top.
            window->show();
            const QImage image = window->grab().toImage();
            const QRgb dark = window->palette().color(QPalette::Shadow).rgb();
            const int y = image.height() - 1;
            EXPECT_EQ(image.pixel(0, y), dark) << "bottom left";
            EXPECT_EQ(image.pixel(image.width() - 1, y / 2), dark) << "right";
            EXPECT_EQ(image.pixel(image.width() / 2, y), dark) << "bottom";
            window->hide();
        }
    }
}

}  // namespace
