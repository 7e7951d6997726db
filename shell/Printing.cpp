#include "shell/Printing.h"

#include "shell/MessageBox.h"
#include "shell/ProgramFolders.h"
#include "shell/UiHelpers.h"

#include <QFileDialog>
#include <QFileInfo>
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
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setDocName(documentName);
        QFile::remove(path);
        SetHourglass();
        document.print(&printer);
        SetDefaultPointer();
        if (QFileInfo(path).size() > 0)
            return true;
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
