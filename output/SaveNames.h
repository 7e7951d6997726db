// The clock texts of the saved files and the file names the Save As dialog
// proposes.
#pragma once

#include <QDateTime>
#include <QString>

#include <string>

namespace dwello {

// The date in the short form of the default locale, as the head of the full
// results file shows it.
QString DateText(const QDateTime& now);
// The time of day as hours, minutes and seconds ("14:07:33").
QString TimeText(const QDateTime& now);
// The number taken from a time text for the default names: the two
// characters that begin five before its end, as a whole number, 0 when they
// hold none (the minutes of "14:07:33": 7).
int TimeNumber(const QString& timeText);

// A chemical's name made safe as part of a file name: path separators and
// control characters become "_".
QString SafeFileNamePart(const std::string& chemName);

// "<chemical> <n>.csv" and "<chemical> for Input to PBPK <n> .csv".
QString DefaultFullResultsName(const std::string& chemName, const QDateTime& now);
QString DefaultPbpkName(const std::string& chemName, const QDateTime& now);

}  // namespace dwello
