/*
 * Dialog for the first step, naming the simulation. The constructor builds it and loads it at
 * once: widgets placed in twips, and the two boxes filled from the state's SimName and
 * SimComments. OK hides the dialog, writes both texts back unchecked, ends the modal loop and only
 * then calls onAccepted, so the callback sees the new texts. An event filter on the two boxes lets
 * Up and Down move between them and on to OK. Help greys the title band and opens the small help
 * viewer on the topic "SimId".
 */
#include "shell/frmSimID.h"

#include "engine/SimState.h"
#include "shell/HelpTopics.h"
#include "shell/NumericCheck.h"
#include "shell/UiHelpers.h"
#include "shell/WindowKeys.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dwello {

frmSimID::frmSimID(SimState& state, QWidget* parent) : QDialog(parent), s_(state)
{
    SetHourglass();
    SetTitleBar(this, TitleBar::None);
    setFixedSize(TwipsToPixels(5100), TwipsToPixels(2880));

    lblTitle = new QLabel(this);
    MakeTitleBandLabel(lblTitle, QStringLiteral("Simulation ID"));
    setWindowTitle(lblTitle->text());
    PlaceTwips(lblTitle, 0, 0, 5175, 255);

    lblSimName = new QLabel(this);
    // Two lines: a little taller than one line box, so neither is cut.
    PlaceTwips(lblSimName, 600, 380, 3855, 540);
    lblSimName->setAlignment(Qt::AlignCenter);
    lblSimName->setWordWrap(true);
    txtSimName = new QLineEdit(this);
    PlaceTwips(txtSimName, 360, 960, 4335, 285);

    lblAddDC = new QLabel(this);
    PlaceTwips(lblAddDC, 480, 1395, 4095, 330);
    lblAddDC->setAlignment(Qt::AlignCenter);
    txtAddDC = new QLineEdit(this);
    PlaceTwips(txtAddDC, 360, 1800, 4335, 285);

    cmdUseOK = new QPushButton(QStringLiteral("O&K"), this);
    PlaceTwips(cmdUseOK, 2280, 2280, 1095, 375);
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    PlaceTwips(cmdHelp, 3600, 2280, 1095, 375);
    EnterPressesFocusedButton(this, cmdUseOK);
    for (QPushButton* button : {cmdUseOK, cmdHelp})
        button->setFont(ProgramFont(8.25, true));

    setTabOrder(txtSimName, txtAddDC);
    setTabOrder(txtAddDC, cmdUseOK);
    setTabOrder(cmdUseOK, cmdHelp);
    txtSimName->installEventFilter(this);
    txtAddDC->installEventFilter(this);
    connect(cmdUseOK, &QPushButton::clicked, this, &frmSimID::cmdUseOK_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmSimID::cmdHelp_Click);

    // The load.
    CentreOnScreen(this);
    lblSimName->setText(QStringLiteral("Enter Your Name and/or a Unique\nSimulation Identifier"));
    lblAddDC->setText(QStringLiteral("Additional Description/Comments (Optional)"));
    for (QLabel* label : {lblTitle, lblSimName, lblAddDC})
        FitCaption(label);
    SetDefaultPointer();
    SetFieldText(txtSimName, QString::fromStdString(s_.SimName));
    SetFieldText(txtAddDC, QString::fromStdString(s_.SimComments));
}

void frmSimID::cmdUseOK_Click()
{
    hide();
    s_.SimName = txtSimName->text().toStdString();
    s_.SimComments = txtAddDC->text().toStdString();
    done(QDialog::Accepted);
    // onAccepted may be unset, in which case OK only stores the texts.
    if (onAccepted)
        onAccepted();
}

void frmSimID::cmdHelp_Click()
{
    SetBackColour(lblTitle, TitleGreyColour);
    // Focus moves to OK before the help viewer opens.
    cmdUseOK->setFocus();
    s_.HelpTopicKey = "SimId";
    ShowHelp(HelpViewerKind::Small, this, lblTitle);
}

void frmSimID::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FocusAtOpening(txtSimName);
}

// Only three arrow presses are taken and swallowed: Down in the name box, and Up or Down in the
// description box. For example, Down in the description box moves to OK. Up in the name box and
// every other key go on to the default handling.
bool frmSimID::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        QWidget* target = nullptr;
        if (watched == txtSimName && key == Qt::Key_Down)
            target = txtAddDC;
        else if (watched == txtAddDC && key == Qt::Key_Up)
            target = txtSimName;
        else if (watched == txtAddDC && key == Qt::Key_Down)
            target = cmdUseOK;
        if (target) {
            target->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace dwello
