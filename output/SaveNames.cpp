/*
 * Builds the date and time texts for the report head and the default names of the two saved files.
 * Each default name is the chemical name with path separators and control characters replaced,
 * plus a number that TimeNumber takes from the time text.
 */
#include "output/SaveNames.h"

#include <QLocale>

namespace dwello {

// The date follows the current locale's short format, so its text differs between systems.
QString DateText(const QDateTime& now) { return QLocale().toString(now.date(), QLocale::ShortFormat); }

QString TimeText(const QDateTime& now) { return now.time().toString(QStringLiteral("HH:mm:ss")); }

int TimeNumber(const QString& timeText)
{
    // For "14:05:09" start is 3, so the two characters read are the minutes, "05", giving 5; a
    // text shorter than five characters gives 0.
    const qsizetype start = timeText.size() - 5;
    if (start < 0)
        return 0;
    // Read as a number: leading blanks skipped, digits up to the first
    // other character.
    const QString part = timeText.mid(start, 2).trimmed();
    int value = 0;
    for (const QChar c : part) {
        if (!c.isDigit())
            break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

QString SafeFileNamePart(const std::string& chemName)
{
    QString name = QString::fromStdString(chemName);
    // Slashes, backslashes and control characters become "_" so that the chemical name cannot add
    // folders or unprintable characters to the file name.
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            c = u'_';
    return name;
}

QString DefaultFullResultsName(const std::string& chemName, const QDateTime& now)
{
    return SafeFileNamePart(chemName) + u' ' + QString::number(TimeNumber(TimeText(now))) + QStringLiteral(".csv");
}

QString DefaultPbpkName(const std::string& chemName, const QDateTime& now)
{
    // The name ends with a blank before ".csv".
    return SafeFileNamePart(chemName) + QStringLiteral(" for Input to PBPK ") + QString::number(TimeNumber(TimeText(now)))
        + QStringLiteral(" .csv");
}

}  // namespace dwello
