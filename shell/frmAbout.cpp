/*
 * Builds the about box entirely in its constructor, placing fixed controls in twips and filling
 * them from the SimState it holds: program title, description, notice and version text. New
 * Features sets the help topic key and opens the large help viewer. Close accepts the dialog and
 * gives the focus back to the main window's Help button when a main window exists.
 */
#include "shell/frmAbout.h"

#include "engine/SimState.h"
#include "shell/HelpTopics.h"
#include "shell/UiHelpers.h"
#include "shell/WindowKeys.h"
#include "shell/frmMain.h"
#include "shell/WrapButton.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace dwello {

frmAbout::frmAbout(SimState& state, QWidget* parent) : QDialog(parent), s_(state)
{
    SetHourglass();
    SetTitleBar(this, TitleBar::None);
    setWindowTitle(QStringLiteral("About ") + QString::fromStdString(s_.ProgTitle));
    setFixedSize(TwipsToPixels(6915), TwipsToPixels(6075));

    Frame1 = new QGroupBox(this);
    PlaceTwips(Frame1, 510, 120, 5895, 5355);

    imgDwello = new QLabel(Frame1);
    PlaceTwips(imgDwello, 1680, 240, 495, 495);
    imgDwello->setScaledContents(true);
    lblModel = new QLabel(QStringLiteral("Dwello"), Frame1);
    PlaceTwips(lblModel, 2520, 240, 1815, 495);
    lblModel->setFont(ProgramFont(24, true));
    Label3 = new QLabel(Frame1);
    PlaceTwips(Label3, 360, 960, 5175, 735);
    Label3->setFont(ProgramFont(9.75, true));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);
    Label7 = new QLabel(Frame1);
    PlaceTwips(Label7, 600, 1800, 4695, 615);
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setWordWrap(true);
    cmdNew = new QPushButton(QStringLiteral("&New Features"), Frame1);
    PlaceTwips(cmdNew, 2280, 2400, 1335, 375);

    Command1 = new QPushButton(QStringLiteral("C&lose"), this);
    PlaceTwips(Command1, 2880, 5640, 1095, 375);
    Command1->setFont(ProgramFont(8.25, true));
    EnterPressesFocusedButton(this, Command1);

    connect(cmdNew, &QPushButton::clicked, this, &frmAbout::cmdNew_Click);
    connect(Command1, &QPushButton::clicked, this, &frmAbout::Command1_Click);

    // The load.
    CentreOnScreen(this);
    // The picture is requested at the label's size, and setScaledContents stretches it should it
    // still differ.
    imgDwello->setPixmap(LoadPicture(QStringLiteral("DwelloIcon"), imgDwello->size()));
    Label3->setText(QString::fromStdString(s_.ProgDesc));
    Label7->setText(QString::fromStdString(s_.NoticeText) + QLatin1Char('\n')
                    + QString::fromStdString(s_.VersionText));
    // Captions are fitted only after the texts are set, so each fit measures the real description,
    // notice and version.
    for (QWidget* w : std::initializer_list<QWidget*>{lblModel, Label3, Label7, cmdNew, Command1})
        FitCaption(w);
    SetDefaultPointer();
}

void frmAbout::cmdNew_Click()
{
    // Focus goes to Close first, so it is not left on New Features.
    Command1->setFocus();
    // The help viewer loads whichever page HelpTopicKey names when it is built, so the key must be
    // set before ShowHelp.
    s_.HelpTopicKey = "NewFeatures";
    ShowHelp(HelpViewerKind::Large, this, nullptr);
}

void frmAbout::Command1_Click()
{
    done(QDialog::Accepted);
    // MainForm() is null while no main window exists, so the focus is moved only when one does.
    if (MainForm())
        MainForm()->cmdHelp->setFocus();
}

}  // namespace dwello
