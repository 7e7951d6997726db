// Writing a result file so that a failure never leaves a half-written file
// in place of the old one.
#pragma once

#include <QString>

#include <functional>

class QIODevice;

namespace dwello {

// Fills a new file through `write` and puts it at `path` only once it is
// complete; until then a file already at `path` stays as it was. Returns
// the empty text on success, otherwise why the file could not be saved.
QString SaveAtomically(const QString& path, const std::function<void(QIODevice&)>& write);

}  // namespace dwello
