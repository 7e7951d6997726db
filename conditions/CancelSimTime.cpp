/*
 * Keeps the simulation-time dialog's two box values in a snapshot local to this file and serves
 * whichever snapshot or restore request the state flags hold. The snapshot is created on first use
 * and lasts until the program ends.
 */
#include "conditions/CancelSimTime.h"

#include "conditions/BoxNumbers.h"
#include "conditions/frmSimTime.h"
#include "shell/AppState.h"
#include "shell/NumericCheck.h"
#include "shell/UiHelpers.h"

#include <QLineEdit>

namespace dwello {

namespace {

SimTimeOriginals& Originals()
{
    static SimTimeOriginals originals;
    return originals;
}

}  // namespace

const SimTimeOriginals& SimTimeSnapshot()
{
    return Originals();
}

void CancelSimTime(frmSimTime& dialog)
{
    SimState& s = State();
    SetHourglass();
    // TakeOriginals is optional, and an unset value counts as no request. It is tested first, so a
    // snapshot wins over a restore.
    if (s.TakeOriginals.value_or(false)) {
        Originals().OrigTimeStep = StoredNumber(dialog.txtTimeStep->text());
        Originals().OrigTotalTime = StoredNumber(dialog.txtTotalTime->text());
        s.TakeOriginals = false;
    } else if (s.RestoreOriginals) {
        // Only the numbers were kept, so a box that held "1.50" comes back as "1.5".
        SetFieldText(dialog.txtTimeStep, NumberBoxText(Originals().OrigTimeStep));
        SetFieldText(dialog.txtTotalTime, NumberBoxText(Originals().OrigTotalTime));
        s.RestoreOriginals = false;
    }
    SetDefaultPointer();
}

void CancelSimTime()
{
    if (frmSimTime* dialog = frmSimTime::Instance()) {
        CancelSimTime(*dialog);
        return;
    }
    SetHourglass();
    SetDefaultPointer();
}

void CancelEmis() {}

}  // namespace dwello
