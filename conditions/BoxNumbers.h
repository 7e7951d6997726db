// How the condition dialogs turn a box's text into the value they store.
// Every box is read by its leading number (Val); a number that does not fit
// the variable it goes to is stored as 0, so that a box the field checks
// passed over (a hidden start or end box, the water boxes while the water
// use is "No Emission") never stops an assignment.
#pragma once

#include <QString>

namespace dwello {

// The leading number of the text; 0 when it lies beyond the double range.
double StoredNumber(const QString& text);

// The same rounded to single precision; 0 when it lies beyond that range.
float StoredSingle(const QString& text);

// A stored number written back into a box: the shortest text that reads
// back as the same double.
QString NumberBoxText(double value);

}  // namespace dwello
