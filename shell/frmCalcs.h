// "Dwello Model Calculations": a window that shows the calculations text
// (HelpFile/Calcs.html) with "&Print" and "&Close". The program itself shows
// that text in the large help viewer (the main window's Display button); this
// window stands ready for any caller that wants it on its own:
//     frmCalcs calcs(parent);   // building it is its load
//     calcs.exec();             // "&Close" is the way out
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace dwello {

class frmCalcs : public QDialog {
    Q_OBJECT
public:
    explicit frmCalcs(QWidget* parent = nullptr);

    // True when the calculations text could be read.
    bool TextLoaded() const { return textLoaded_; }

    QLabel* Label1 = nullptr;
    QTextBrowser* RichTextBox1 = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;

public slots:
    void cmdPrint_Click();
    void cmdClose_Click();
    // Escape does nothing: the window has no control box, "&Close" is the
    // way out.
    void reject() override {}

private:
    bool textLoaded_ = false;
};

}  // namespace dwello
