// Writing a file so that a failure never leaves a half-written file in place
// of the old one: the bytes go to a new file beside the target, which takes
// the target's place only once every byte has reached the disk. The result
// files and the printed PDF files are written this way.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace dwello {

// Why a write failed, for the user: "The file could not be written: " and
// the system's words for `savedErrno` (errno taken right after the failing
// call, since a file device often keeps no more than "Unknown error"), or
// the device's error text when the system gave no reason.
QString WriteFailureText(const QIODevice& out, int savedErrno);

// Fills a new file through `write` and puts it at `path` only once it is
// complete; until then a file already at `path` stays as it was. `write`
// returns the empty text when it wrote everything, else why not (then
// nothing is put in place). Returns the empty text on success, otherwise why
// the file could not be written.
QString WriteAtomically(const QString& path, const std::function<QString(QIODevice&)>& write);

// The same for bytes made beforehand.
QString WriteAtomically(const QString& path, const QByteArray& bytes);

}  // namespace dwello
