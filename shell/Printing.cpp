#include "shell/Printing.h"

#include "shell/AtomicFile.h"
#include "shell/MessageBox.h"
#include "shell/ProgramFolders.h"
#include "shell/UiHelpers.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace dwello {

namespace {

QString& Current()
{
    static QString name = [] {
        const QString system = QPrinterInfo::defaultPrinterName();
        return system.isEmpty() ? PdfPrinterName() : system;
    }();
    return name;
}

PdfPathAsker& Asker()
{
    static PdfPathAsker asker;
    return asker;
}

QString AskPdfPath(QWidget* parent, const QString& suggested)
{
    if (Asker())
        return Asker()(parent, suggested);
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Print to PDF file"), suggested,
                                        QStringLiteral("PDF files (*.pdf)"));
}

// A file name made of the letters and digits of a text.
QString FileNameOf(const QString& text)
{
    QString name;
    for (QChar c : text)
        if (c.isLetterOrNumber())
            name += c;
    return name.isEmpty() ? QStringLiteral("Help") : name;
}

void ReportFailure(const QString& printer, QWidget* parent)
{
    ShowMessage(QStringLiteral("The text could not be printed on \"%1\".").arg(printer),
                MsgStyle::Exclamation, QString(), parent);
}

// The document as a whole PDF file; empty when the painter could not finish
// it. The file is made in memory, so that nothing reaches the disk before it
// is complete.
QByteArray RenderPdf(const QTextDocument& document, const QString& documentName)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        writer.setTitle(documentName);
        writer.setCreator(QStringLiteral("Dwello"));
        document.print(&writer);
    }
    // The painter writes the file's closing lines only when it ends without
    // error: a file without them is cut off.
    if (!pdf.startsWith("%PDF-") || !pdf.endsWith("%%EOF\n"))
        return {};
    return pdf;
}

// Prints to a PDF file: the new file takes the place of one of that name
// only once it is whole. False, after a message that says why, when it could
// not be written.
bool PrintToPdf(const QTextDocument& document, const QString& documentName, const QString& path,
                QWidget* parent)
{
    QString error = OwnFolderRefusal(path, ProgramFolder());
    if (error.isEmpty()) {
        SetHourglass();
        const QByteArray pdf = RenderPdf(document, documentName);
        error = pdf.isEmpty() ? QStringLiteral("The PDF file could not be completed.") : WriteAtomically(path, pdf);
        SetDefaultPointer();
    }
    if (error.isEmpty())
        return true;
    ShowMessage(QStringLiteral("The text could not be printed on \"%1\" to the file\n%2\n\n%3\n\n"
                               "A file of that name printed earlier, if any, is unchanged.")
                    .arg(PdfPrinterName(), QDir::toNativeSeparators(path), error),
                MsgStyle::Exclamation, QString(), parent);
    return false;
}

}  // namespace

QString PdfPrinterName()
{
    return QStringLiteral("PDF file");
}

QStringList InstalledPrinters()
{
    return QPrinterInfo::availablePrinterNames();
}

QStringList PrinterChoices()
{
    QStringList names;
    for (const QString& name : InstalledPrinters())
        if (name != QStringLiteral("Rendering subsystem"))
            names << name;
    names << PdfPrinterName();
    return names;
}

QString CurrentPrinterName()
{
    return Current();
}

bool SetCurrentPrinter(const QString& name)
{
    if (name != PdfPrinterName() && !InstalledPrinters().contains(name))
        return false;
    Current() = name;
    return true;
}

void SetPdfPathAsker(PdfPathAsker asker)
{
    Asker() = std::move(asker);
}

bool PrintDocument(const QTextDocument& document, const QString& documentName, QWidget* parent)
{
    const QString printerName = CurrentPrinterName();
    if (printerName == PdfPrinterName()) {
        const QString suggested =
            ResultsFolder() + QLatin1Char('/') + FileNameOf(documentName) + QStringLiteral(".pdf");
        const QString path = AskPdfPath(parent, suggested);
        if (path.isEmpty())
            return false;
        return PrintToPdf(document, documentName, path, parent);
    } else {
        QPrinter printer(QPrinterInfo::printerInfo(printerName), QPrinter::HighResolution);
        printer.setDocName(documentName);
        if (printer.isValid()) {
            SetHourglass();
            document.print(&printer);
            SetDefaultPointer();
            if (printer.printerState() != QPrinter::Error)
                return true;
        }
    }
    ReportFailure(printerName, parent);
    return false;
}

}  // namespace dwello
