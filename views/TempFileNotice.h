// How a window tells that a temporary result file failed the reader's rule
// (engine/TempFileReader.h): one message box through the program's message
// seam, naming the file and the fault in the words the saves use, and saying
// that none of the file's values is shown. A window rereads a file on many
// choices (room, unit, rows, box, time); it tells each fault once.
#pragma once

#include <QSet>
#include <QString>

#include <string>

class QWidget;

namespace dwello {

// The message for a fault of the reader.
QString TempFileFaultMessage(const std::string& fault);

class TempFileNotice {
public:
    // `window` owns the message box once it shows (before, its parent does);
    // `title` is the box's title.
    TempFileNotice(QWidget* window, QString title);

    // Shows the fault, unless it is empty or this window told it before.
    void Tell(const std::string& fault);

private:
    QWidget* window_;
    QString title_;
    QSet<QString> told_;
};

}  // namespace dwello
