/*
 * Tests of the save dialog frmSaveFile. Each test gets a temporary program folder whose TempFiles
 * hold the result files of a one-room run, with the dialog's clock and Save As prompt replaced by
 * stubs. It then drives SaveFull, SaveForPBPK or cmdOK_Click and checks the files on disk,
 * SaveCount, FullSavePath, the fullResultsWritten signal and the messages that were shown.
 * SaveCount and FullSavePath are static and outlive each dialog, so tests compare SaveCount with a
 * value read just before acting rather than with a fixed number.
 */
#include <gtest/gtest.h>

#include "output/FullResults.h"
#include "output/frmSaveFile.h"
#include "shell/MessageBox.h"
#include "tests/output/ResultFixtures.h"
#include "shell/HelpTopics.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace dwello;
using namespace dwello::testing;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so a missing file fails the byte
    // comparison instead of throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program folder with the temporary files of a finished one-room run; the
// Save As dialog answers from `answer` and records what it was asked.
class SaveDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixes the default locale to C, so locale-dependent formatting is the same on every
        // machine running the tests.
        QLocale::setDefault(QLocale::c());
        ASSERT_TRUE(QDir(program.path()).mkpath("TempFiles"));
        // These temporary files are what the dialog reads when it writes either kind of file.
        WriteTempFiles(TempDir(), state);
        // A fixed clock makes the proposed names reproducible: its minute is 7, hence "Toluene
        // 7.csv".
        frmSaveFile::Clock = FixedClock;
        // `answer` stays empty unless a test sets it, and the cancel test relies on an empty
        // answer meaning the user cancelled.
        frmSaveFile::AskSavePath = [this](QWidget*, const SaveAsRequest& request) {
            asked.push_back(request);
            return answer;
        };
    }
    // Puts the real clock back so later suites get the current time.
    void TearDown() override { frmSaveFile::Clock = [] { return QDateTime::currentDateTime(); }; }

    QString TempDir() const { return program.path() + "/TempFiles"; }
    QString ResultsDir() const { return program.path() + "/Results"; }
    // Looks only at the program folder and Results, so the run's own files in TempFiles never
    // count as saved.
    QStringList SavedFiles() const
    {
        QStringList files = QDir(program.path()).entryList(QDir::Files);
        files += QDir(ResultsDir()).entryList(QDir::Files);
        return files;
    }
    // Builds the expected bytes from the same state, folder and fixed clock, so a byte-for-byte
    // match shows the dialog wrote exactly this output.
    QByteArray ExpectedFullResults() const
    {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        WriteFullResults(state, TempDir(), out, FixedClock());
        return out.data();
    }

    QTemporaryDir program;
    SimState state = OneRoomRun();
    QString answer;
    std::vector<SaveAsRequest> asked;
    // Records the message boxes shown; the last test also makes its own per case, so each case
    // counts its messages from zero.
    ScriptedMessages messages;
};

}  // namespace

// With `answer` empty, each call only asks once and writes nothing. The two kinds of file propose
// different folders and name patterns.
TEST_F(SaveDialog, ProposesTheDefaultFoldersAndNames)
{
    frmSaveFile dialog(state, nullptr, program.path());
    dialog.SaveFull();
    dialog.SaveForPBPK();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].title, "Save Simulation Data");
    EXPECT_EQ(asked[0].folder, ResultsDir());
    EXPECT_EQ(asked[0].fileName, "Toluene 7.csv");
    EXPECT_EQ(asked[1].title, "Save fugacities for input to PBPK model");
    EXPECT_EQ(asked[1].folder, program.path());
    EXPECT_EQ(asked[1].fileName, "Toluene for Input to PBPK 7 .csv");
    // The Results folder is made when missing.
    EXPECT_TRUE(QDir(ResultsDir()).exists());
}

// An empty answer is a cancel for both kinds: nothing is written, counted or signalled, no message
// appears, and the dialog stays open for another try.
TEST_F(SaveDialog, CancelWritesNothingAndSaysNothing)
{
    frmSaveFile dialog(state, nullptr, program.path());
    dialog.show();
    QSignalSpy written(&dialog, &frmSaveFile::fullResultsWritten);
    const int count = frmSaveFile::SaveCount;
    for (int kind : {SaveFileKind::FullResults, SaveFileKind::PbpkInput}) {
        dialog.OptFile[kind]->setChecked(true);
        dialog.cmdOK_Click();
    }
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_TRUE(SavedFiles().isEmpty());
    EXPECT_EQ(frmSaveFile::SaveCount, count);
    EXPECT_EQ(written.count(), 0);
    EXPECT_TRUE(messages.Asked().empty());
    EXPECT_TRUE(dialog.isVisible());
}

// A full save writes the file, bumps SaveCount by one, records its path and emits the signal
// exactly once.
TEST_F(SaveDialog, SaveWritesTheFullResultsAndCountsThem)
{
    answer = ResultsDir() + "/run.csv";
    frmSaveFile dialog(state, nullptr, program.path());
    QSignalSpy written(&dialog, &frmSaveFile::fullResultsWritten);
    const int count = frmSaveFile::SaveCount;
    dialog.cmdOK_Click();
    EXPECT_EQ(ReadAll(answer), ExpectedFullResults());
    EXPECT_EQ(frmSaveFile::SaveCount, count + 1);
    EXPECT_EQ(frmSaveFile::FullSavePath, answer);
    EXPECT_EQ(written.count(), 1);
    EXPECT_TRUE(messages.Asked().empty());
}

// A PBPK file is written but leaves SaveCount unchanged.
TEST_F(SaveDialog, TheSecondOptionWritesThePbpkFile)
{
    answer = program.path() + "/pbpk.csv";
    frmSaveFile dialog(state, nullptr, program.path());
    const int count = frmSaveFile::SaveCount;
    dialog.OptFile[SaveFileKind::PbpkInput]->setChecked(true);
    dialog.cmdOK_Click();
    EXPECT_TRUE(ReadAll(answer).startsWith("File for Input to PBPK model\r\n"));
    EXPECT_EQ(frmSaveFile::SaveCount, count);
}

// Deleting one temporary input makes the full save fail after the target already exists.
TEST_F(SaveDialog, AFailingSaveKeepsTheOldFileAndSaysWhy)
{
    answer = program.path() + "/old.csv";
    {
        QFile old(answer);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the earlier file\r\n");
    }
    QFile::remove(TempDir() + "/Results-FluxAdvM.csv");
    frmSaveFile dialog(state, nullptr, program.path());
    QSignalSpy written(&dialog, &frmSaveFile::fullResultsWritten);
    const int count = frmSaveFile::SaveCount;
    dialog.cmdOK_Click();
    EXPECT_EQ(ReadAll(answer), "the earlier file\r\n");
    EXPECT_EQ(frmSaveFile::SaveCount, count);
    EXPECT_EQ(written.count(), 0);
    ASSERT_EQ(messages.Asked().size(), 1u);
    EXPECT_EQ(messages.Asked()[0].title, "Save to File");
    EXPECT_TRUE(messages.Asked()[0].prompt.contains("Results-FluxAdvM.csv"));
    // Only old.csv matches the pattern, so the failed save left no extra file beside it.
    EXPECT_EQ(QDir(program.path()).entryList({"old.csv*"}, QDir::Files), QStringList{"old.csv"});
}

// A target in a folder that does not exist produces one message and no file.
TEST_F(SaveDialog, AFolderThatCannotBeWrittenIsReported)
{
    answer = program.path() + "/no such folder/pbpk.csv";
    frmSaveFile dialog(state, nullptr, program.path());
    dialog.OptFile[SaveFileKind::PbpkInput]->setChecked(true);
    dialog.cmdOK_Click();
    EXPECT_FALSE(QFile::exists(answer));
    ASSERT_EQ(messages.Asked().size(), 1u);
    EXPECT_TRUE(messages.Asked()[0].prompt.contains("could not be created"));
}

// Neither kind of file is saved into the program's own folders: a name of
// the temporary result files or of the database is refused with a message,
// and the file there stays as it was.
TEST_F(SaveDialog, TheProgramsOwnFilesAreNeverReplaced)
{
    ASSERT_TRUE(QDir(program.path()).mkpath("DataFile"));
    const QString database = program.path() + "/DataFile/dbDwello.sqlite";
    {
        QFile file(database);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the database");
    }
    const QString fugacities = TempDir() + "/Results-Fugacity-All.csv";
    const QByteArray runFile = ReadAll(fugacities);
    ASSERT_FALSE(runFile.isEmpty());
    frmSaveFile dialog(state, nullptr, program.path());
    QSignalSpy written(&dialog, &frmSaveFile::fullResultsWritten);
    const int count = frmSaveFile::SaveCount;
    struct Case {
        QString path;
        const char* holds;
    };
    // The second path only reaches TempFiles through "..", so a refusal here shows the check goes
    // by the resolved folder, not by the text.
    const Case cases[] = {
        {fugacities, "the results of the latest computation"},
        {program.path() + "/Results/../TempFiles/new.csv", "the results of the latest computation"},
        {database, "the database of chemicals and houses"},
    };
    // Every forbidden path is tried with both kinds of file: 3 × 2 = 6 refusals.
    for (const Case& c : cases)
        for (int kind : {SaveFileKind::FullResults, SaveFileKind::PbpkInput}) {
            ScriptedMessages script;
            answer = c.path;
            dialog.OptFile[kind]->setChecked(true);
            dialog.cmdOK_Click();
            ASSERT_EQ(script.Asked().size(), 1u) << c.path.toStdString();
            EXPECT_EQ(script.Asked()[0].title, "Save to File");
            EXPECT_TRUE(script.Asked()[0].prompt.contains(QString::fromUtf8(c.holds)))
                << script.Asked()[0].prompt.toStdString();
        }
    EXPECT_EQ(ReadAll(fugacities), runFile);
    EXPECT_EQ(ReadAll(database), "the database");
    EXPECT_FALSE(QFile::exists(TempDir() + "/new.csv"));
    EXPECT_EQ(frmSaveFile::SaveCount, count);
    EXPECT_EQ(written.count(), 0);

    // The program's folder itself and its Results folder take saved files.
    answer = program.path() + "/pbpk.csv";
    // The loop's last checked option was PbpkInput, so this writes a PBPK file into the program
    // folder itself.
    dialog.cmdOK_Click();
    EXPECT_TRUE(QFile::exists(answer));
}

TEST_F(SaveDialog, OpensWithFullResultsSelectedAndExitAsTheDefaultButton)
{
    frmSaveFile dialog(state, nullptr, program.path());
    EXPECT_TRUE(dialog.OptFile[SaveFileKind::FullResults]->isChecked());
    EXPECT_FALSE(dialog.OptFile[SaveFileKind::PbpkInput]->isChecked());
    EXPECT_TRUE(dialog.cmdExit->isDefault());
    EXPECT_EQ(dialog.lblTitle->text(), "Save to File");
}

TEST_F(SaveDialog, HelpGreysTheTitleAndOpensTheSaveFileTopic)
{
    QWidget* caller = nullptr;
    std::string key;
    // Captures the viewer, the calling widget and the topic key as they are when help opens.
    SetHelpOpener([&](HelpViewerKind viewer, QWidget* w, QLabel*) {
        EXPECT_EQ(viewer, HelpViewerKind::Small);
        caller = w;
        key = state.HelpTopicKey;
    });
    frmSaveFile dialog(state, nullptr, program.path());
    dialog.cmdHelp_Click();
    // Resets the opener so no later test calls a lambda that holds references to this test's
    // locals.
    SetHelpOpener({});
    EXPECT_EQ(caller, &dialog);
    EXPECT_EQ(key, "SaveFile");
    // The title's background turns grey (0x808080) once help opens.
    EXPECT_EQ(dialog.lblTitle->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
}
