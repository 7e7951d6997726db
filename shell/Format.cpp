#include "shell/Format.h"

#include "engine/NumberFormat.h"

#include <clocale>
#include <cmath>
#include <optional>

namespace dwello {

QString FormatForDisplay(double x)
{
    if (std::isnan(x))
        return QString();
    return QString::fromStdString(DisplayNumber(x));
}

QString FormatForDisplay(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("");
    // The texts come from the result files: "." is their decimal point
    // whatever the user's locale.
    const std::optional<double> x = ParseNumber(trimmed.toStdString());
    return x ? FormatForDisplay(*x) : text;
}

void PinNumericLocale()
{
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace dwello
