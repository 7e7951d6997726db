// The program's folders, all beside the binary: DataFile (the database),
// HelpFile (help texts), Images (pictures), TempFiles (the result files of
// the latest computation) and Results (where saved results are offered).
#pragma once

#include <QString>

namespace dwello {

QString ProgramFolder();
QString DataFileFolder();
QString HelpFileFolder();
QString ImagesFolder();
QString TempFilesFolder();
QString ResultsFolder();

// Creates TempFiles and Results when they are missing; false when one of
// them cannot be made.
bool EnsureWorkFolders();

}  // namespace dwello
