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

// Empty when a file that the user saves or prints may be written at `path`;
// otherwise why not, for the user: `path` lies in one of the program's own
// folders of `programFolder` (DataFile, HelpFile, Images, TempFiles), where
// the file would take the place of the database, a help text, a picture or
// a result file of the latest computation.
QString OwnFolderRefusal(const QString& path, const QString& programFolder);

// Creates TempFiles and Results when they are missing; false when one of
// them cannot be made.
bool EnsureWorkFolders();

}  // namespace dwello
