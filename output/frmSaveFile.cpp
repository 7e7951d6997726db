/*
 * Runs the save dialog. Save reads which option is checked and calls SaveFull or SaveForPBPK. Each
 * of these asks AskSavePath for a path, returns quietly on an empty answer, and hands a writer
 * lambda to Save, which either refuses or writes the file and reports any failure in a message
 * box. AskSavePath and Clock are static, so every instance shares them and they can be replaced
 * from outside the dialog. FullSavePath takes the chosen path before the write, so it keeps that
 * path even when the write fails; only a successful write raises SaveCount and emits
 * fullResultsWritten.
 */
#include "output/frmSaveFile.h"

#include "output/AtomicSave.h"
#include "output/FullResults.h"
#include "output/PbpkInput.h"
#include "output/SaveNames.h"
#include "shell/HelpTopics.h"
#include "shell/MessageBox.h"
#include "shell/ProgramFolders.h"
#include "shell/UiHelpers.h"
#include "shell/WindowKeys.h"

#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace dwello {

namespace {

// The default answer to AskSavePath is a modal Qt save dialog filtered to CSV. It opens in the
// request's folder with the proposed name, and a name typed without an extension gets .csv. It
// returns the first selected file, or the empty text when cancelled; value(0) also gives the empty
// text for an empty list.
QString AskWithFileDialog(QWidget* parent, const SaveAsRequest& request)
{
    QFileDialog dialog(parent, request.title, request.folder, QStringLiteral("CSV (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

}  // namespace

// Both hooks are plain static functions shared by every dialog, so replacing one changes every
// later save, not just the current dialog's.
std::function<QString(QWidget*, const SaveAsRequest&)> frmSaveFile::AskSavePath = AskWithFileDialog;
std::function<QDateTime()> frmSaveFile::Clock = [] { return QDateTime::currentDateTime(); };
QString frmSaveFile::FullSavePath;
int frmSaveFile::SaveCount = 1;

// An empty programFolder falls back to ProgramFolder(). Every Results and TempFiles path built
// later comes from programFolder_.
frmSaveFile::frmSaveFile(SimState& state, QWidget* parent, const QString& programFolder)
    : QDialog(parent),
      state_(state),
      programFolder_(programFolder.isEmpty() ? ProgramFolder() : programFolder)
{
    SetTitleBar(this, TitleBar::None);
    BuildControls();
    CentreOnScreen(this);
}

void frmSaveFile::BuildControls()
{
    setWindowTitle(QStringLiteral("Save to File"));
    setFont(ProgramFont(8.25));
    // 5250 by 3000 twips. Every control below is placed in the same twip units, inside this fixed
    // size.
    setFixedSize(TwipsToPixels(5250), TwipsToPixels(3000));

    lblTitle = new QLabel(this);
    MakeTitleBandLabel(lblTitle, QStringLiteral("Save to File"));
    PlaceTwips(lblTitle, 0, 0, 5250, 480);

    Frame1 = new QGroupBox(this);
    PlaceTwips(Frame1, 240, 660, 4770, 1335);
    // OptFile is indexed by SaveFileKind, so index 0 is full results and 1 is PBPK input, as the
    // PlaceTwips calls below assume.
    OptFile[SaveFileKind::FullResults] = new QRadioButton(QStringLiteral("Save full results"), Frame1);
    OptFile[SaveFileKind::PbpkInput] = new QRadioButton(QStringLiteral("Save results for input to PBPK model"), Frame1);
    PlaceTwips(OptFile[0], 300, 255, 4320, 360);
    PlaceTwips(OptFile[1], 300, 735, 4320, 360);
    // Both radio buttons share one group box and are exclusive, so with full results preselected
    // exactly one is checked whenever cmdOK_Click looks.
    OptFile[SaveFileKind::FullResults]->setChecked(true);

    cmdOK = new QPushButton(QStringLiteral("&Save"), this);
    cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    // Each button is 1335 twips wide and the next starts 1717.5 twips on: Save at 240, Exit at
    // 1957.5, Help at 3675.
    double left = 240;
    for (QPushButton* button : {cmdOK, cmdExit, cmdHelp}) {
        PlaceTwips(button, left, 2280, 1335, 450);
        left += 1717.5;
    }
    EnterPressesFocusedButton(this, cmdExit);
    for (QWidget* w : {static_cast<QWidget*>(OptFile[0]), static_cast<QWidget*>(OptFile[1]),
                       static_cast<QWidget*>(cmdOK), static_cast<QWidget*>(cmdExit), static_cast<QWidget*>(cmdHelp)})
        FitCaption(w);

    connect(cmdOK, &QPushButton::clicked, this, &frmSaveFile::cmdOK_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmSaveFile::cmdExit_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmSaveFile::cmdHelp_Click);
}

void frmSaveFile::cmdOK_Click()
{
    if (OptFile[SaveFileKind::FullResults]->isChecked())
        SaveFull();
    else if (OptFile[SaveFileKind::PbpkInput]->isChecked())
        SaveForPBPK();
    // After either save, whether written, cancelled or failed, focus moves to Exit and the pointer
    // is reset.
    cmdExit->setFocus();
    SetDefaultPointer();
}

void frmSaveFile::cmdExit_Click() { accept(); }

void frmSaveFile::cmdHelp_Click()
{
    SetBackColour(lblTitle, TitleGreyColour);
    cmdOK->setFocus();
    state_.HelpTopicKey = "SaveFile";
    // The small viewer gives the title band its colour back and empties the
    // key when it closes.
    ShowHelp(HelpViewerKind::Small, this, lblTitle);
}

void frmSaveFile::SaveFull()
{
    // Results is created before the dialog opens so that the dialog can start there; mkpath also
    // succeeds when the folder already exists.
    const QString results = QDir(programFolder_).filePath(QStringLiteral("Results"));
    QDir().mkpath(results);
    // Clock() is read here for the proposed name and again inside the writer for the file's head.
    // The two times can differ by as long as the dialog stayed open.
    const SaveAsRequest request{QStringLiteral("Save Simulation Data"), results,
                                DefaultFullResultsName(state_.SimChemName, Clock())};
    const QString path = AskSavePath(this, request);
    if (path.isEmpty())
        return;
    FullSavePath = path;
    const QString temp = QDir(programFolder_).filePath(QStringLiteral("TempFiles"));
    // The writer captures by reference; Save runs it before returning, so the captured locals are
    // still alive.
    if (!Save(path, [&](QIODevice& out) { WriteFullResults(state_, temp, out, Clock()); }))
        return;
    ++SaveCount;
    emit fullResultsWritten();
}

void frmSaveFile::SaveForPBPK()
{
    // The PBPK file is offered in the program folder itself, not Results. Its outcome neither
    // counts in SaveCount nor signals.
    const SaveAsRequest request{QStringLiteral("Save fugacities for input to PBPK model"), programFolder_,
                                DefaultPbpkName(state_.SimChemName, Clock())};
    const QString path = AskSavePath(this, request);
    if (path.isEmpty())
        return;
    const QString temp = QDir(programFolder_).filePath(QStringLiteral("TempFiles"));
    Save(path, [&](QIODevice& out) { WritePbpkInput(state_, temp, out); });
}

bool frmSaveFile::Save(const QString& path, const std::function<void(QIODevice&)>& write)
{
    // A non-empty refusal from OwnFolderRefusal is reported without writing anything. Only without
    // one is the hourglass shown for the atomic write.
    QString error = OwnFolderRefusal(path, programFolder_);
    if (error.isEmpty()) {
        SetHourglass();
        error = SaveAtomically(path, write);
        SetDefaultPointer();
    }
    if (error.isEmpty())
        return true;
    ShowMessage(QStringLiteral("The file\n%1\ncould not be saved.\n\n%2\n\nA file of that name saved earlier, if "
                               "any, is unchanged.")
                    .arg(QDir::toNativeSeparators(path), error),
                MsgStyle::OkOnly | MsgStyle::Exclamation, QStringLiteral("Save to File"), this);
    return false;
}

}  // namespace dwello
