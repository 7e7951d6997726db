// The help viewers: the topic table (title, file, restored title label, key
// cleared), the unknown key, a missing file, the calculations text, the main
// window's Help, and printing through the printer choice, to a PDF file that
// replaces an earlier one only when it is whole.
#include "shell/HelpTopics.h"
#include "shell/MessageBox.h"
#include "shell/ProgramFolders.h"
#include "shell/Printing.h"
#include "shell/UiHelpers.h"
#include "shell/WrapButton.h"
#include "shell/frmCalcs.h"
#include "shell/frmHelp.h"
#include "shell/frmMain.h"
#include "shell/frmPrinterChoice.h"
#include "tests/shell/FileLimits.h"
#include "tests/shell/ShellTestKit.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

using namespace dwello;
using namespace dwello::testing;

namespace {

// One row of what the help viewers must show for a key set in State().HelpTopicKey: the viewer
// kind, the text of its title label, the base name of its page file, and the name of the caller's
// title label that closing the viewer gives its band colour back to.
struct Topic {
    const char* key;
    HelpViewerKind viewer;
    const char* title;
    const char* file;
    // When set, a close turns the caller's label from TitleGreyColour to TitleBandColour; when
    // null, the label keeps whatever colour it had.
    const char* restores;  // nullptr: no title label
};

// The table has 21 rows. The rows for "" and "chemprop" are not keys of the program's own table:
// ViewerForKey gives Large for them, and both show the calculations text from "Calcs". Note that
// "chemprop" differs from "ChemProp" only in case. Some rows share a page file, such as
// "dbConfirm" and "Results".
const Topic Topics[] = {
    {"Main", HelpViewerKind::Large, "Help  -  General Program Information", "General", nullptr},
    {"ChemProp", HelpViewerKind::Large, "Help - Chemical Properties", "ChemProp", "frmChemProp.lblTitle"},
    {"dbClarify", HelpViewerKind::Large, "Help  -  Database Operations", "dbClarify", "frmdbClarify.lblTitle"},
    {"dbConfirmChem", HelpViewerKind::Large, "Help  -  Database Confirmation", "dbConfirm", "frmConfirmChem.lblTitle"},
    {"HouseProp", HelpViewerKind::Large, "Help - House Properties", "HouseProp", "frmHouseProp.lblTitle"},
    {"dbConfirmHouse", HelpViewerKind::Large, "Help  -  Database Confirmation", "dbConfirm", "frmConfirmHouse.lblTitle"},
    {"SimTime", HelpViewerKind::Large, "Help  -  Simulation Time", "SimTime", "frmSimTime.lblTitle"},
    {"Emis", HelpViewerKind::Large, "Help  -  Emissions", "Emis", "frmEmis.lblTitle"},
    {"Diag", HelpViewerKind::Large, "Help  -  Diagrams", "Diag", nullptr},
    {"NewFeatures", HelpViewerKind::Large, "New Features", "NewFeatures", nullptr},
    {"", HelpViewerKind::Large, "Dwello Model Calculations", "Calcs", nullptr},
    {"chemprop", HelpViewerKind::Large, "Dwello Model Calculations", "Calcs", nullptr},
    {"SimId", HelpViewerKind::Small, "Help  -  Simulation ID", "SimId", "frmSimID.lblTitle"},
    {"InitialConc", HelpViewerKind::Small, "Help  -  Initial Concentrations", "InitialCond", "frmInitConc.lblTitle"},
    {"ChemPara", HelpViewerKind::Small, "Help  -  Chemical Parameters", "ChemPara", "frmChemPara.lblTitle"},
    {"HousePara", HelpViewerKind::Small, "Help  -  House Parameters", "HousePara", "frmHousePara.lblTitle"},
    {"Conditions", HelpViewerKind::Small, "Help  -  Conditions", "Conditions", "frmConditions.lblTitle"},
    {"ResultsF", HelpViewerKind::Small, "Help  -  Results", "Results", "frmResultsF.lblTitle"},
    {"ResultsT", HelpViewerKind::Small, "Help  -  Results", "Results", "frmResultsT.lblTitle"},
    {"Charts", HelpViewerKind::Small, "Help  -  Charts", "Charts", "frmChartsDwello.lblTitle"},
    {"SaveFile", HelpViewerKind::Small, "Help  -  Save-to-file", "SaveFile", "frmSaveFile.lblTitle"},
};

// Builds the viewer class that matches the kind and hands it the caller's title label, which the
// viewer recolours when it closes. It returns the common base, so the loop below has one path for
// both kinds.
std::unique_ptr<HelpViewer> MakeViewer(HelpViewerKind kind, QLabel* callerTitle)
{
    if (kind == HelpViewerKind::Small)
        return std::make_unique<frmHelpSmall>(callerTitle);
    return std::make_unique<frmHelpLarge>(callerTitle);
}

// Each test starts from a fresh program state and a caller label drawn as a title band. TearDown
// puts the help folder back to its default (an empty path) and removes the PDF path hook, so
// neither a temporary folder nor a hook reaches later tests.
class Help : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreshProgramState();
        MakeTitleBandLabel(&callerTitle, QStringLiteral("Caller"));
    }
    void TearDown() override
    {
        SetHelpFolder(QString());
        SetPdfPathAsker({});
    }
    QLabel callerTitle;
};

// For every row: the viewer kind that ViewerForKey picks, then the title, the file, the restored
// label, loaded text that is not empty, and after Close the caller's colour and a cleared key.
TEST_F(Help, EveryTopicShowsItsTitleAndFileAndRestoresItsCaller)
{
    for (const Topic& t : Topics) {
        SCOPED_TRACE(t.key);
        EXPECT_EQ(ViewerForKey(t.key), *t.key && std::string(t.key) != "chemprop"
                                           ? t.viewer
                                           : HelpViewerKind::Large);
        // The label is greyed before each opening so that a restore shows as a change; rows
        // without a label to restore must leave it grey.
        SetBackColour(&callerTitle, TitleGreyColour);
        // The viewer reads the key from the shared state when it is built, so the key is set
        // before MakeViewer.
        State().HelpTopicKey = t.key;
        auto viewer = MakeViewer(t.viewer, &callerTitle);
        EXPECT_EQ(viewer->lblTitle->text(), QString::fromUtf8(t.title));
        EXPECT_EQ(viewer->Page().fileBase, QString::fromUtf8(t.file));
        EXPECT_EQ(viewer->Page().restores, QString::fromUtf8(t.restores ? t.restores : ""));
        EXPECT_TRUE(viewer->TextLoaded());
        EXPECT_FALSE(viewer->rtbHelp->toPlainText().isEmpty());

        viewer->cmdClose->click();
        EXPECT_EQ(BackColour(&callerTitle), t.restores ? TitleBandColour : TitleGreyColour);
        EXPECT_TRUE(State().HelpTopicKey.empty());
    }
    // The table of the program and the table here agree in size: no key is
    // left untested.
    EXPECT_EQ(HelpTopicTable().size(), std::size(Topics) - 2);
}

// "Main" belongs to the large viewer, so the small one finds no page: its title and text stay
// empty. Close then raises exactly one message with style 0, leaves the caller grey and still
// clears the key.
TEST_F(Help, TheSmallViewerSaysSoForAKeyItDoesNotKnow)
{
    SetBackColour(&callerTitle, TitleGreyColour);
    State().HelpTopicKey = "Main";
    frmHelpSmall viewer(&callerTitle);
    EXPECT_TRUE(viewer.lblTitle->text().isEmpty());
    EXPECT_TRUE(viewer.rtbHelp->toPlainText().isEmpty());

    // ScriptedMessages is created before the click, so it records the message box instead of
    // letting it show.
    ScriptedMessages script;
    viewer.cmdClose->click();
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].prompt, QStringLiteral("error - helpcode not associated with this form"));
    EXPECT_EQ(script.Asked()[0].style, 0);
    EXPECT_EQ(BackColour(&callerTitle), TitleGreyColour);
    EXPECT_TRUE(State().HelpTopicKey.empty());
}

// Pointing the help folder at an empty temporary folder makes every page file missing. The title
// still comes from the table, the text names the file it looked for ("ChemProp.html"), and Close
// still restores the caller's band colour.
TEST_F(Help, AMissingFileGivesAShortMessageInPlaceOfTheText)
{
    QTemporaryDir empty;
    SetHelpFolder(empty.path());
    State().HelpTopicKey = "ChemProp";
    frmHelpLarge viewer(&callerTitle);
    EXPECT_FALSE(viewer.TextLoaded());
    EXPECT_EQ(viewer.lblTitle->text(), QStringLiteral("Help - Chemical Properties"));
    EXPECT_TRUE(viewer.rtbHelp->toPlainText().contains(QStringLiteral("ChemProp.html")));
    SetBackColour(&callerTitle, TitleGreyColour);
    viewer.cmdClose->click();
    EXPECT_EQ(BackColour(&callerTitle), TitleBandColour);
}

// OnNextModal catches the next modal window. The handler reads the viewer's title and clicks
// Close, so the modal run returns and the main window's focus can be checked afterwards.
TEST_F(Help, MainWindowHelpLeavesTheFocusOnQuit)
{
    frmMain form;
    form.Form_Load();
    QString title;
    OnNextModal([&](QWidget* modal) {
        auto* viewer = qobject_cast<frmHelpLarge*>(modal);
        ASSERT_NE(viewer, nullptr);
        title = viewer->lblTitle->text();
        viewer->cmdClose->click();
    });
    form.cmdHelp->click();
    EXPECT_EQ(title, QStringLiteral("Help  -  General Program Information"));
    EXPECT_EQ(form.focusWidget(), form.cmdQuit);
    EXPECT_TRUE(State().HelpTopicKey.empty());
}

// The Calculations button opens the large viewer on the "Calcs" page file. The test reads the
// title and the file while the viewer is open.
TEST_F(Help, CalculationsDisplayShowsTheCalculationsText)
{
    frmMain form;
    form.Form_Load();
    QString title, text;
    OnNextModal([&](QWidget* modal) {
        auto* viewer = qobject_cast<frmHelpLarge*>(modal);
        ASSERT_NE(viewer, nullptr);
        title = viewer->lblTitle->text();
        text = viewer->Page().fileBase;
        viewer->cmdClose->click();
    });
    form.cmdCalcs->click();
    EXPECT_EQ(title, QStringLiteral("Dwello Model Calculations"));
    EXPECT_EQ(text, QStringLiteral("Calcs"));
}

// reject() is what Escape calls on a dialog. The viewer ignores it, stays visible and keeps its
// key.
TEST_F(Help, EscapeDoesNotCloseAViewer)
{
    State().HelpTopicKey = "SimId";
    frmHelpSmall viewer(&callerTitle);
    viewer.show();
    viewer.reject();
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(State().HelpTopicKey, "SimId");
}

// The calculations window takes its size from twips. It shows the same text as the large viewer
// given an empty key, and like the viewers it ignores Escape; only Close hides it.
TEST_F(Help, TheCalculationsWindowShowsTheCalculationsTextUntilClosed)
{
    frmCalcs calcs;
    EXPECT_EQ(calcs.size(), QSize(TwipsToPixels(9510), TwipsToPixels(5745)));
    EXPECT_EQ(calcs.Label1->text(), QStringLiteral("Dwello Model Calculations"));
    EXPECT_EQ(BackColour(calcs.Label1), TitleBandColour);
    EXPECT_EQ(calcs.cmdPrint->text(), QStringLiteral("&Print"));
    EXPECT_EQ(calcs.cmdClose->text(), QStringLiteral("&Close"));
    EXPECT_TRUE(calcs.cmdClose->isDefault());
    // The same text as the large viewer shows for the calculations.
    EXPECT_TRUE(calcs.TextLoaded());
    // An empty key makes the large viewer built next show the calculations text, which is what
    // RichTextBox1 is compared against.
    State().HelpTopicKey.clear();
    frmHelpLarge viewer;
    EXPECT_EQ(calcs.RichTextBox1->toPlainText(), viewer.rtbHelp->toPlainText());
    EXPECT_EQ(calcs.RichTextBox1->palette().color(QPalette::Base), BgrColor(WindowBackground));
    EXPECT_FALSE(HourglassShown());

    calcs.show();
    calcs.reject();  // Escape
    EXPECT_TRUE(calcs.isVisible());
    calcs.cmdClose->click();
    EXPECT_FALSE(calcs.isVisible());
}

// Without its file the calculations window reports it, and its text names "Calcs.html".
TEST_F(Help, TheCalculationsWindowWithoutItsFileSaysSo)
{
    QTemporaryDir empty;
    SetHelpFolder(empty.path());
    frmCalcs calcs;
    EXPECT_FALSE(calcs.TextLoaded());
    EXPECT_TRUE(calcs.RichTextBox1->toPlainText().contains(QStringLiteral("Calcs.html")));
}

// Fixture for printing. A temporary folder is created and the PDF printer is made current. The
// file-name question is replaced by a hook that counts its calls, records the suggested path and
// answers with `pdf`. Each test sets `pdf` before printing to choose the target; an empty `pdf`
// stands for a user who gave no name.
class Printing : public Help {
protected:
    void SetUp() override
    {
        Help::SetUp();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(SetCurrentPrinter(PdfPrinterName()));
        SetPdfPathAsker([this](QWidget*, const QString& suggested) {
            ++asked;
            this->suggested = suggested;
            return pdf;
        });
    }

    // Prints from a viewer, answering the printer choice with `choose`.
    void Print(HelpViewer& viewer, std::function<void(frmPrinterChoice&)> choose)
    {
        // The handler captures `choose` by value. An ASSERT failing inside this lambda only leaves
        // the lambda, not the test.
        OnNextModal([choose](QWidget* modal) {
            auto* choice = qobject_cast<frmPrinterChoice*>(modal);
            ASSERT_NE(choice, nullptr);
            choose(*choice);
        });
        // cmdPrint_Click runs the printer choice modally, and the handler registered above answers
        // it.
        viewer.cmdPrint_Click();
    }

    // A file of the target's name, printed earlier.
    void PutEarlierFile()
    {
        // Writes known bytes at the target, so a later check can tell whether that file was kept
        // or replaced.
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(EarlierPdf);
    }
    static constexpr const char* EarlierPdf = "the earlier PDF";

    // Returns empty bytes when the file is missing, so a missing PDF fails the "%PDF" checks
    // rather than the read.
    QByteArray PdfBytes() const
    {
        QFile file(pdf);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // `folder` must be declared before `pdf`: members are built in declaration order, and the
    // initialiser of `pdf` uses `folder`.
    QTemporaryDir folder;
    QString pdf = folder.filePath(QStringLiteral("help.pdf"));
    QString suggested;
    int asked = 0;
};

// OK without a pick: the box shows the PDF printer's name, yet its index is -1, so no list entry
// is selected. The PDF printer is the last entry in the list. The file is asked for once, under
// the suggested name in the Results folder.
TEST_F(Printing, OkWithoutChoosingPrintsTheWholeTextOnTheCurrentPrinter)
{
    State().HelpTopicKey = "Calcs";  // unknown to the large viewer: the calculations text
    frmHelpLarge viewer(&callerTitle);
    QString boxText;
    int selected = 0;
    Print(viewer, [&](frmPrinterChoice& choice) {
        boxText = choice.cboPrinters->currentText();
        selected = choice.cboPrinters->currentIndex();
        EXPECT_EQ(choice.cboPrinters->itemText(choice.cboPrinters->count() - 1), PdfPrinterName());
        choice.cmdOK->click();
    });
    EXPECT_EQ(boxText, PdfPrinterName());
    EXPECT_EQ(selected, -1);
    EXPECT_TRUE(State().PrinterChosen);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(suggested.endsWith(QStringLiteral("/Results/DwelloModelCalculations.pdf")));
    const QByteArray bytes = PdfBytes();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Counting "/Type /Page" followed by a line end skips "/Type /Pages". At least two page
    // objects means the whole text was printed.
    EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 2);
    EXPECT_EQ(viewer.focusWidget(), viewer.cmdClose);
}

// Selecting the first three words from the start of the text must print a single page.
TEST_F(Printing, ASelectionPrintsOnlyTheSelectedText)
{
    State().HelpTopicKey = "Calcs";
    frmHelpLarge viewer(&callerTitle);
    QTextCursor cursor(viewer.rtbHelp->document());
    cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor, 3);
    viewer.rtbHelp->setTextCursor(cursor);
    Print(viewer, [](frmPrinterChoice& choice) { choice.cmdOK->click(); });
    const QByteArray bytes = PdfBytes();
    ASSERT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);
}

TEST_F(Printing, ChoosingTheListItemMakesItCurrent)
{
    State().HelpTopicKey = "SimId";
    frmHelpSmall viewer(&callerTitle);
    Print(viewer, [](frmPrinterChoice& choice) {
        choice.cboPrinters->setCurrentIndex(choice.cboPrinters->findText(PdfPrinterName()));
        choice.cmdOK->click();
    });
    EXPECT_EQ(CurrentPrinterName(), PdfPrinterName());
    EXPECT_TRUE(PdfBytes().startsWith("%PDF"));
}

// PrinterChosen is set beforehand so that Cancel can be seen to clear it. No file is asked for or
// written, and the focus still moves to Close.
TEST_F(Printing, CancelPrintsNothingAndStillFocusesClose)
{
    State().HelpTopicKey = "SimId";
    frmHelpSmall viewer(&callerTitle);
    State().PrinterChosen = true;
    Print(viewer, [](frmPrinterChoice& choice) { choice.cmdCancel->click(); });
    EXPECT_FALSE(State().PrinterChosen);
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(viewer.focusWidget(), viewer.cmdClose);
}

// An empty answer to the file question prints nothing and raises no message.
TEST_F(Printing, NoFileNameMeansNothingPrinted)
{
    pdf.clear();
    State().HelpTopicKey = "SimId";
    frmHelpSmall viewer(&callerTitle);
    ScriptedMessages script;
    Print(viewer, [](frmPrinterChoice& choice) { choice.cmdOK->click(); });
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(script.Asked().empty());
}

// A target inside a folder that does not exist gives one message, and that message names the PDF
// printer.
TEST_F(Printing, AFileThatCannotBeWrittenIsReported)
{
    pdf = folder.filePath(QStringLiteral("no-such-folder/help.pdf"));
    State().HelpTopicKey = "SimId";
    frmHelpSmall viewer(&callerTitle);
    ScriptedMessages script;
    Print(viewer, [](frmPrinterChoice& choice) { choice.cmdOK->click(); });
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_TRUE(script.Asked()[0].prompt.contains(PdfPrinterName()));
}

// A PDF file is never printed into one of the program's own folders, where
// it could take the place of the database or another file the program needs.
TEST_F(Printing, APrintIntoTheProgramsOwnFoldersIsRefused)
{
    // The DataFile folder belongs to the program. No file appears there, and the one message names
    // the database.
    pdf = ProgramFolder() + QStringLiteral("/DataFile/help.pdf");
    State().HelpTopicKey = "SimId";
    frmHelpSmall viewer(&callerTitle);
    ScriptedMessages script;
    Print(viewer, [](frmPrinterChoice& choice) { choice.cmdOK->click(); });
    EXPECT_FALSE(QFile::exists(pdf));
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_TRUE(script.Asked()[0].prompt.contains(QStringLiteral("the database of chemicals and houses")))
        << script.Asked()[0].prompt.toStdString();
}

// Each fault is tried in turn over an earlier file. The message must carry the path on a line of
// its own and, for the full disk, the system text for EFBIG. The earlier bytes must survive, and
// help.pdf must be the only file in the folder, hidden ones included, so no partial file is left
// behind.
TEST_F(Printing, APrintThatCannotBeWrittenSaysWhyAndLeavesTheEarlierFile)
{
    // The target's folder must be open to every user for the read-only case.
    QFile::setPermissions(folder.path(), QFile::permissions(folder.path()) | QFile::ReadOther
                                             | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    const QString place = folder.filePath(QStringLiteral("place"));
    ASSERT_TRUE(QDir().mkpath(place));
    pdf = place + QStringLiteral("/help.pdf");
    enum class Fault { FullDisk, ReadOnlyFolder };
    for (const Fault fault : {Fault::FullDisk, Fault::ReadOnlyFolder}) {
        SCOPED_TRACE(fault == Fault::FullDisk ? "full disk" : "read-only folder");
        PutEarlierFile();
        State().HelpTopicKey = "Calcs";
        frmHelpLarge viewer(&callerTitle);
        ScriptedMessages script;
        {
            // The guards live in this inner block, so the size limit or the read-only state ends
            // before the file is read and the folder listed.
            std::optional<FileSizeLimit> full;
            std::optional<ReadOnlyFolder> readOnly;
            if (fault == Fault::FullDisk) {
                full.emplace(4000);
            } else {
                readOnly.emplace(place);
                // Where the folder still accepts a new file, the read-only case cannot be shown
                // and the test is skipped.
                if (!readOnly->Works())
                    GTEST_SKIP() << "no folder here refuses a new file";
            }
            Print(viewer, [](frmPrinterChoice& choice) { choice.cmdOK->click(); });
        }
        ASSERT_EQ(script.Asked().size(), 1u);
        const QString& prompt = script.Asked()[0].prompt;
        EXPECT_TRUE(prompt.contains(QStringLiteral("\n") + pdf + QStringLiteral("\n")))
            << prompt.toStdString();
        if (fault == Fault::FullDisk) {
            EXPECT_TRUE(prompt.contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
                << prompt.toStdString();
        }
        EXPECT_TRUE(prompt.endsWith(QStringLiteral("A file of that name printed earlier, if any, is unchanged.")));
        EXPECT_EQ(script.Asked()[0].style, MsgStyle::Exclamation);
        EXPECT_EQ(PdfBytes(), EarlierPdf);
        EXPECT_EQ(QDir(place).entryList(QDir::Files | QDir::Hidden), QStringList{"help.pdf"});
        EXPECT_EQ(viewer.focusWidget(), viewer.cmdClose);
    }
}

// A print that completes replaces the earlier bytes with a PDF that runs from "%PDF-" to
// "%%EOF\n", and it leaves no other file beside it.
TEST_F(Printing, AWholePdfTakesThePlaceOfTheEarlierFile)
{
    PutEarlierFile();
    State().HelpTopicKey = "Calcs";
    frmHelpLarge viewer(&callerTitle);
    ScriptedMessages script;
    Print(viewer, [](frmPrinterChoice& choice) { choice.cmdOK->click(); });
    EXPECT_TRUE(script.Asked().empty());
    const QByteArray bytes = PdfBytes();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.endsWith("%%EOF\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"help.pdf"});
}

// The hourglass is up while the printer choice is open and gone afterwards. The second round
// cancels; it first puts the focus on Print, so the move to Close is seen to come from the click.
TEST_F(Printing, TheCalculationsWindowPrintsWithTheHourglassHeldThroughout)
{
    frmCalcs calcs;
    bool hourglassWhileChoosing = false;
    OnNextModal([&](QWidget* modal) {
        auto* choice = qobject_cast<frmPrinterChoice*>(modal);
        ASSERT_NE(choice, nullptr);
        hourglassWhileChoosing = HourglassShown();
        choice->cmdOK->click();
    });
    calcs.cmdPrint_Click();
    EXPECT_TRUE(hourglassWhileChoosing);
    EXPECT_FALSE(HourglassShown());
    EXPECT_TRUE(suggested.endsWith(QStringLiteral("/Results/DwelloModelCalculations.pdf")));
    EXPECT_TRUE(PdfBytes().startsWith("%PDF"));
    EXPECT_EQ(calcs.focusWidget(), calcs.cmdClose);

    // Cancel prints nothing and still moves the focus to "&Close".
    QFile::remove(pdf);
    calcs.cmdPrint->setFocus();
    OnNextModal([](QWidget* modal) {
        auto* choice = qobject_cast<frmPrinterChoice*>(modal);
        ASSERT_NE(choice, nullptr);
        choice->cmdCancel->click();
    });
    calcs.cmdPrint_Click();
    EXPECT_FALSE(State().PrinterChosen);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(calcs.focusWidget(), calcs.cmdClose);
}

// A name that is not among PrinterChoices() is refused, and the current printer stays as it was.
TEST(PrinterChoice, AnUnknownPrinterCannotBeMadeCurrent)
{
    const QString before = CurrentPrinterName();
    EXPECT_FALSE(SetCurrentPrinter(QStringLiteral("Rendering subsystem")));
    EXPECT_EQ(CurrentPrinterName(), before);
    EXPECT_FALSE(PrinterChoices().contains(QStringLiteral("Rendering subsystem")));
}

}  // namespace
