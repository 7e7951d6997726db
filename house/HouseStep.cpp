/*
 * Fills the house step's three registry hooks. Show reuses the loaded house dialog or builds one
 * under the owner and runs it modally. Snapshot serves the pending cancel request, and Unload
 * deletes the dialog.
 */
#include "house/HouseStep.h"

#include "shell/DialogBits.h"
#include "house/CancelHouseProp.h"
#include "house/frmHouseProp.h"
#include "shell/StepDialogs.h"

namespace dwello {

void WireHouseStep(StepDialogRegistry& registry)
{
    registry.HouseProp.Show = [](QWidget* owner, const StepAccepted& accepted) {
        frmHouseProp* dialog = frmHouseProp::Instance();
        if (!dialog)
            dialog = new frmHouseProp(owner);
        dialog->onAccepted = accepted;
        RunModal(dialog);
    };
    registry.HouseProp.Snapshot = [] { CancelHouseProp(); };
    registry.HouseProp.Unload = [] { delete frmHouseProp::Instance(); };
}

}  // namespace dwello
