#include "shell/frmHelp.h"

#include "shell/AppState.h"
#include "shell/MessageBox.h"
#include "shell/Printing.h"
#include "shell/UiHelpers.h"
#include "shell/frmMain.h"
#include "shell/frmPrinterChoice.h"
#include "shell/WrapButton.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace dwello {

HelpViewer::HelpViewer(HelpViewerKind kind, double widthTwips, double heightTwips,
                       QLabel* callerTitle, QWidget* parent)
    : QDialog(parent)
    , kind_(kind)
    , callerTitle_(callerTitle)
{
    SetHourglass();
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));

    lblTitle = new QLabel(this);
    MakeTitleBandLabel(lblTitle, QString());
    lblTitle->setFixedHeight(TwipsToPixels(375));

    rtbHelp = new QTextBrowser(this);
    rtbHelp->setOpenLinks(false);
    QPalette palette = rtbHelp->palette();
    palette.setColor(QPalette::Base, BgrColor(WindowBackground));
    rtbHelp->setPalette(palette);

    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    cmdClose->setDefault(true);
    for (QPushButton* button : {cmdPrint, cmdClose}) {
        button->setFont(ProgramFont(8.25, true));
        button->setFixedSize(TwipsToPixels(1095), TwipsToPixels(375));
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, TwipsToPixels(120));
    layout->setSpacing(TwipsToPixels(120));
    layout->addWidget(lblTitle);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(TwipsToPixels(120), 0, TwipsToPixels(120), 0);
    body->setSpacing(TwipsToPixels(120));
    body->addWidget(rtbHelp, 1);
    body->addLayout(buttons);
    layout->addLayout(body, 1);

    connect(cmdClose, &QPushButton::clicked, this, &HelpViewer::cmdClose_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &HelpViewer::cmdPrint_Click);

    // The title band has its width before its caption is fitted to it.
    layout->activate();
    CentreOnScreen(this);
    SetFile();
    cmdClose->setFocus();
    SetDefaultPointer();
}

void HelpViewer::SetFile()
{
    key_ = State().HelpTopicKey;
    page_ = HelpPageFor(kind_, key_);
    textLoaded_ = false;
    if (!page_.known)
        return;
    lblTitle->setText(page_.title);
    FitCaption(lblTitle);
    setWindowTitle(page_.title);

    QFile file(HelpFilePath(page_.fileBase));
    if (file.open(QIODevice::ReadOnly)) {
        rtbHelp->setHtml(QString::fromUtf8(file.readAll()));
        textLoaded_ = true;
    } else {
        rtbHelp->setPlainText(QStringLiteral("The help text \"%1.html\" could not be found in "
                                             "the folder HelpFile beside the program.")
                                  .arg(page_.fileBase));
    }
}

void HelpViewer::ResetColour()
{
    if (!page_.known) {
        ShowMessage(QStringLiteral("error - helpcode not associated with this form"),
                    MsgStyle::OkOnly, QString(), this);
        return;
    }
    if (!page_.restores.isEmpty() && callerTitle_)
        SetBackColour(callerTitle_, TitleBandColour);
}

void HelpViewer::cmdClose_Click()
{
    ResetColour();
    done(QDialog::Accepted);
    if (kind_ == HelpViewerKind::Large && State().HelpTopicKey == "Main" && MainForm())
        MainForm()->cmdQuit->setFocus();
    State().HelpTopicKey.clear();
}

void HelpViewer::cmdPrint_Click()
{
    State().PrinterChosen = false;
    {
        frmPrinterChoice choice(this);
        choice.exec();
    }
    if (State().PrinterChosen) {
        const QTextCursor cursor = rtbHelp->textCursor();
        if (cursor.hasSelection()) {
            QTextDocument selected;
            selected.setDefaultFont(rtbHelp->document()->defaultFont());
            selected.setHtml(cursor.selection().toHtml());
            PrintDocument(selected, lblTitle->text(), this);
        } else {
            PrintDocument(*rtbHelp->document(), lblTitle->text(), this);
        }
    }
    cmdClose->setFocus();
}

frmHelpLarge::frmHelpLarge(QLabel* callerTitle, QWidget* parent)
    : HelpViewer(HelpViewerKind::Large, 9000, 6585, callerTitle, parent)
{
}

frmHelpSmall::frmHelpSmall(QLabel* callerTitle, QWidget* parent)
    : HelpViewer(HelpViewerKind::Small, 6405, 4785, callerTitle, parent)
{
}

}  // namespace dwello
