/*
 * Turns a box's text into a stored number, with 0 when the text is unreadable, infinite or beyond
 * the target type, and writes numbers back as box text.
 */
#include "conditions/BoxNumbers.h"

#include "shell/NumericCheck.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace dwello {

double StoredNumber(const QString& text)
{
    const std::optional<double> value = TryVal(text);
    return value && std::isfinite(*value) ? *value : 0.0;
}

float StoredSingle(const QString& text)
{
    const double value = StoredNumber(text);
    // A value such as 1e39 exceeds the float maximum of about 3.4e38, so it becomes 0 rather than
    // infinity.
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return 0.0f;
    return static_cast<float>(value);
}

QString NumberBoxText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest).toUpper();
}

}  // namespace dwello
