/*
 * Lets the user pick the printer for a help text, then prints that text. The dialog's result
 * travels only through State().PrinterChosen: OK sets it, while Cancel, Escape and the window's
 * close clear it. PrintTextArea clears the flag itself, runs the dialog modally and prints only
 * when the flag came back set.
 */
#include "shell/frmPrinterChoice.h"

#include "shell/AppState.h"
#include "shell/NumericCheck.h"
#include "shell/Printing.h"
#include "shell/UiHelpers.h"
#include "shell/WindowKeys.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace dwello {

frmPrinterChoice::frmPrinterChoice(QWidget* parent) : QDialog(parent)
{
    SetTitleBar(this, TitleBar::CloseOnly);
    setWindowTitle(QStringLiteral("Select Printer"));
    setFixedSize(TwipsToPixels(6435), TwipsToPixels(2100));
    setFont(ProgramFont(8.25));

    cboPrinters = new QComboBox(this);
    PlaceTwips(cboPrinters, 360, 360, 5715, 375);
    cboPrinters->setEditable(true);
    cboPrinters->setInsertPolicy(QComboBox::NoInsert);
    cboPrinters->lineEdit()->setReadOnly(true);
    cboPrinters->addItems(PrinterChoices());
    // The box shows the current printer, chosen from the list or not.
    cboPrinters->setCurrentIndex(-1);
    SetFieldText(cboPrinters, CurrentPrinterName());

    cmdOK = new QPushButton(QStringLiteral("O&K"), this);
    PlaceTwips(cmdOK, 1920, 1200, 1215, 420);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    PlaceTwips(cmdCancel, 3360, 1200, 1215, 420);
    for (QWidget* w : {static_cast<QWidget*>(cmdOK), static_cast<QWidget*>(cmdCancel)})
        FitCaption(w);
    EnterPressesFocusedButton(this, cmdOK);

    connect(cmdOK, &QPushButton::clicked, this, &frmPrinterChoice::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrinterChoice::cmdCancel_Click);
    CentreOnScreen(this);
}

void frmPrinterChoice::cmdOK_Click()
{
    // The index stays -1 unless the user picks an item, so OK with nothing picked keeps the
    // current printer.
    if (cboPrinters->currentIndex() >= 0)
        SetCurrentPrinter(cboPrinters->currentText());
    State().PrinterChosen = true;
    done(QDialog::Accepted);
}

void frmPrinterChoice::cmdCancel_Click()
{
    State().PrinterChosen = false;
    done(QDialog::Rejected);
}

void PrintTextArea(const QTextEdit& area, const QString& documentName, QWidget* parent)
{
    State().PrinterChosen = false;
    {
        frmPrinterChoice choice(parent);
        choice.exec();
    }
    if (!State().PrinterChosen)
        return;
    const QTextCursor cursor = area.textCursor();
    // A selection is copied as HTML into a separate document carrying the area's default font, so
    // text with no font of its own prints as it looked.
    if (cursor.hasSelection()) {
        QTextDocument selected;
        selected.setDefaultFont(area.document()->defaultFont());
        selected.setHtml(cursor.selection().toHtml());
        PrintDocument(selected, documentName, parent);
    } else {
        PrintDocument(*area.document(), documentName, parent);
    }
}

}  // namespace dwello
