// The save dialog: writes the full results file or the input file for the
// PBPK model of a finished run, at a path chosen in the Save As dialog, and
// stays open for further saves until Exit.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>

#include <array>
#include <functional>

#include "engine/SimState.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace dwello {

// The two kinds of file the dialog writes (the index of OptFile).
namespace SaveFileKind {
inline constexpr int FullResults = 0;
inline constexpr int PbpkInput = 1;
}  // namespace SaveFileKind

// What the Save As dialog is asked: its caption, the folder it starts in and
// the name it proposes.
struct SaveAsRequest {
    QString title;
    QString folder;
    QString fileName;
};

class frmSaveFile : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog with "Save full results" selected and centres it.
    // The temporary files are read from `programFolder`/TempFiles and the
    // full results are offered in `programFolder`/Results; the program's
    // own folder when it is empty.
    explicit frmSaveFile(SimState& state, QWidget* parent = nullptr, const QString& programFolder = {});

    // Ask for a path and write the file there. Cancel writes nothing and
    // says nothing; a failure leaves any earlier file of that name as it
    // was and says why.
    void SaveFull();
    void SaveForPBPK();

    // Event handlers, as a user's click runs them.
    void cmdOK_Click();
    void cmdExit_Click();
    void cmdHelp_Click();

    // Asks for the path of the new file; the empty text for Cancel. The
    // program's Save As dialog unless replaced (tests answer it).
    static std::function<QString(QWidget* parent, const SaveAsRequest& request)> AskSavePath;
    // The time of day for the proposed names and the file's head.
    static std::function<QDateTime()> Clock;

    // The path of the last full results file chosen, and one more than the
    // number of full results files written; both live as long as the program.
    static QString FullSavePath;
    static int SaveCount;

    // ---- Controls ----
    QLabel* lblTitle = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 2> OptFile{};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdHelp = nullptr;

    // There is no Cancel: Escape does nothing, Exit is the way out.
    void reject() override {}

signals:
    // A full results file has been written; the main window moves the focus
    // to its About button.
    void fullResultsWritten();

private:
    void BuildControls();
    // Writes through `write` to the chosen path; false after a failure,
    // which it has reported.
    bool Save(const QString& path, const std::function<void(QIODevice&)>& write);

    SimState& state_;
    QString programFolder_;
};

}  // namespace dwello
