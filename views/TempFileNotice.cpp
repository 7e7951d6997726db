#include "views/TempFileNotice.h"

#include "shell/MessageBox.h"

#include <QWidget>

#include <utility>

namespace dwello {

QString TempFileFaultMessage(const std::string& fault)
{
    return QString::fromStdString(fault)
           + QStringLiteral("\n\nNone of its values is shown. Computing the simulation again writes the file anew.");
}

TempFileNotice::TempFileNotice(QWidget* window, QString title) : window_(window), title_(std::move(title)) {}

void TempFileNotice::Tell(const std::string& fault)
{
    if (fault.empty())
        return;
    const QString message = TempFileFaultMessage(fault);
    if (told_.contains(message))
        return;
    told_.insert(message);
    // A window that is still loading is not on the screen yet: the box then
    // stands over the window that opened it.
    QWidget* owner = window_ && window_->isVisible() ? window_ : (window_ ? window_->parentWidget() : nullptr);
    ShowMessage(message, MsgStyle::OkOnly | MsgStyle::Exclamation, title_, owner);
}

}  // namespace dwello
