// "Select Printer": the list of printers to print a help text on. Its box
// starts with the current printer's name; OK with no list item chosen keeps
// that printer, OK with an item makes it the current printer. Both set
// State().PrinterChosen; Cancel clears it.
#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
class QTextEdit;

namespace dwello {

class frmPrinterChoice : public QDialog {
    Q_OBJECT
public:
    explicit frmPrinterChoice(QWidget* parent = nullptr);

    QComboBox* cboPrinters = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    // Escape and the window's close are Cancel.
    void reject() override { cmdCancel_Click(); }
};

// Prints a help text as the help viewers and the calculations window do:
// shows the printer choice modally and, once it is confirmed, prints the
// selected part of `area` or, with nothing selected, its whole text on the
// current printer. `documentName` names the print job.
void PrintTextArea(const QTextEdit& area, const QString& documentName, QWidget* parent);

}  // namespace dwello
