/*
 * Builds the calculations window from the shared text-window layout, titles it, loads the Calcs
 * help file and leaves the focus on Close. Print prints the text under its title, and Close
 * accepts the dialog.
 */
#include "shell/frmCalcs.h"

#include "shell/UiHelpers.h"
#include "shell/frmHelp.h"
#include "shell/frmPrinterChoice.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

namespace dwello {

frmCalcs::frmCalcs(QWidget* parent) : QDialog(parent)
{
    SetHourglass();
    const TextWindowParts parts = BuildTextWindow(this, 9510, 5745, QStringLiteral("&Close"));
    Label1 = parts.title;
    RichTextBox1 = parts.text;
    cmdPrint = parts.print;
    cmdClose = parts.close;
    const QString title = QStringLiteral("Dwello Model Calculations");
    Label1->setText(title);
    FitCaption(Label1);
    setWindowTitle(title);

    connect(cmdPrint, &QPushButton::clicked, this, &frmCalcs::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmCalcs::cmdClose_Click);

    // The load.
    CentreOnScreen(this);
    // A missing file leaves a not-found message in the text area, and TextLoaded() then reports
    // false.
    textLoaded_ = LoadHelpFile(*RichTextBox1, QStringLiteral("Calcs"));
    cmdClose->setFocus();
    SetDefaultPointer();
}

void frmCalcs::cmdPrint_Click()
{
    SetHourglass();
    PrintTextArea(*RichTextBox1, Label1->text(), this);
    SetDefaultPointer();
    cmdClose->setFocus();
}

void frmCalcs::cmdClose_Click()
{
    done(QDialog::Accepted);
}

}  // namespace dwello
