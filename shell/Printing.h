// The program's current printer and the printing of a help text. The current
// printer starts as the system's default printer; where no printer is
// installed it is the PDF file printer, which writes the text to a PDF file
// the user names. The printer choice (frmPrinterChoice) replaces it for the
// rest of the run.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QTextDocument;
class QWidget;

namespace dwello {

// The name of the printer that writes PDF files; always offered.
QString PdfPrinterName();

// The device names of the installed printers, in the system's order.
QStringList InstalledPrinters();

// The printers the printer choice lists: the installed ones except one named
// exactly "Rendering subsystem", then the PDF file printer.
QStringList PrinterChoices();

QString CurrentPrinterName();
// Makes the printer of that name current; false (and nothing changed) when
// no such printer is offered.
bool SetCurrentPrinter(const QString& name);

// Asks where the PDF file printer writes; an empty answer prints nothing.
// `suggested` is a path in the Results folder. Tests install their own.
using PdfPathAsker = std::function<QString(QWidget* parent, const QString& suggested)>;
void SetPdfPathAsker(PdfPathAsker asker);

// Prints a document on the current printer. `documentName` names the job
// and the suggested PDF file. False when nothing was printed: the user gave
// no file name, or the printer or file could not be written (then a message
// has said so). A PDF file is made whole before it takes the place of a file
// of that name; one that cannot be finished or written leaves that file as
// it was.
bool PrintDocument(const QTextDocument& document, const QString& documentName,
                   QWidget* parent);

}  // namespace dwello
