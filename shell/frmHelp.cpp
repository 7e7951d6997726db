/*
 * Builds the shared help-text window and the two help viewers on top of it. BuildTextWindow lays
 * out a title band, a text browser and Print and close buttons in nested layouts of a fixed-size,
 * title-less dialog. LoadHelpFile fills the browser from a help file or with a not-found message.
 * A HelpViewer reads State().HelpTopicKey once when built, looks up the page for its kind, and
 * shows that page's title and text. On close it restores the caller's title colour where the page
 * asks, sends the focus to Quit after the large viewer's Main topic, and clears the shared key.
 */
#include "shell/frmHelp.h"

#include "shell/AppState.h"
#include "shell/MessageBox.h"
#include "shell/UiHelpers.h"
#include "shell/WindowKeys.h"
#include "shell/frmMain.h"
#include "shell/frmPrinterChoice.h"
#include "shell/WrapButton.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace dwello {

TextWindowParts BuildTextWindow(QDialog* window, double widthTwips, double heightTwips,
                                const QString& closeCaption)
{
    SetTitleBar(window, TitleBar::None);
    window->setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));

    TextWindowParts parts;
    parts.title = new QLabel(window);
    MakeTitleBandLabel(parts.title, QString());
    parts.title->setFixedHeight(TwipsToPixels(375));

    parts.text = new QTextBrowser(window);
    // Links are not followed, so clicking a link in a help page leaves the loaded text in place.
    parts.text->setOpenLinks(false);
    QPalette palette = parts.text->palette();
    palette.setColor(QPalette::Base, BgrColor(WindowBackground));
    parts.text->setPalette(palette);
    DrawFocusFrame(parts.text);

    parts.print = new QPushButton(QStringLiteral("&Print"), window);
    parts.close = new QPushButton(closeCaption, window);
    for (QPushButton* button : {parts.print, parts.close}) {
        button->setFont(ProgramFont(8.25, true));
        button->setFixedSize(TwipsToPixels(1095), TwipsToPixels(375));
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(parts.print);
    buttons->addWidget(parts.close);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, TwipsToPixels(120));
    layout->setSpacing(TwipsToPixels(120));
    layout->addWidget(parts.title);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(TwipsToPixels(120), 0, TwipsToPixels(120), 0);
    body->setSpacing(TwipsToPixels(120));
    body->addWidget(parts.text, 1);
    body->addLayout(buttons);
    layout->addLayout(body, 1);
    // The title band has its width before a caption is fitted to it.
    layout->activate();
    EnterPressesFocusedButton(window, parts.close);
    return parts;
}

bool LoadHelpFile(QTextBrowser& area, const QString& fileBase)
{
    QFile file(HelpFilePath(fileBase));
    if (file.open(QIODevice::ReadOnly)) {
        // The whole file is read at once and shown as UTF-8 HTML.
        area.setHtml(QString::fromUtf8(file.readAll()));
        return true;
    }
    area.setPlainText(QStringLiteral("The help text \"%1.html\" could not be found in "
                                     "the folder HelpFile beside the program.")
                          .arg(fileBase));
    return false;
}

HelpViewer::HelpViewer(HelpViewerKind kind, double widthTwips, double heightTwips,
                       QLabel* callerTitle, QWidget* parent)
    : QDialog(parent)
    , kind_(kind)
    , callerTitle_(callerTitle)
{
    SetHourglass();
    const TextWindowParts parts = BuildTextWindow(this, widthTwips, heightTwips,
                                                  QStringLiteral("C&lose"));
    lblTitle = parts.title;
    rtbHelp = parts.text;
    cmdPrint = parts.print;
    cmdClose = parts.close;

    connect(cmdClose, &QPushButton::clicked, this, &HelpViewer::cmdClose_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &HelpViewer::cmdPrint_Click);

    CentreOnScreen(this);
    SetFile();
    cmdClose->setFocus();
    SetDefaultPointer();
}

void HelpViewer::SetFile()
{
    // The key is copied at load, so a later change or clearing of the shared key does not change
    // the page this viewer shows.
    key_ = State().HelpTopicKey;
    page_ = HelpPageFor(kind_, key_);
    // An unknown key leaves the title and text empty and textLoaded_ false; ResetColour reports it
    // when the viewer closes.
    textLoaded_ = false;
    if (!page_.known)
        return;
    lblTitle->setText(page_.title);
    FitCaption(lblTitle);
    setWindowTitle(page_.title);
    textLoaded_ = LoadHelpFile(*rtbHelp, page_.fileBase);
}

void HelpViewer::ResetColour()
{
    if (!page_.known) {
        ShowMessage(QStringLiteral("error - helpcode not associated with this form"),
                    MsgStyle::OkOnly, QString(), this);
        return;
    }
    // Only pages with restore entries recolour the caller's band, and callerTitle_ is a QPointer,
    // so a caller label that has already been destroyed is skipped.
    if (!page_.restores.isEmpty() && callerTitle_)
        SetBackColour(callerTitle_, TitleBandColour);
}

void HelpViewer::cmdClose_Click()
{
    // The colour is reset before the dialog closes, and the key is cleared last, after the Main
    // check below has read it.
    ResetColour();
    done(QDialog::Accepted);
    if (kind_ == HelpViewerKind::Large && State().HelpTopicKey == "Main" && MainForm())
        MainForm()->cmdQuit->setFocus();
    State().HelpTopicKey.clear();
}

void HelpViewer::cmdPrint_Click()
{
    PrintTextArea(*rtbHelp, lblTitle->text(), this);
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
