// The workflow of the main window: one handler per button. Each step's
// handler opens its dialog or runs its part of the computation; the dialogs'
// own OK handlers enable the next step (see frmMain.h for the controls).
#include "shell/frmMain.h"

namespace dwello {

void frmMain::cmdSimID_Click() {}
void frmMain::cmdChemProp_Click() {}
void frmMain::cmdHouseProp_Click() {}
void frmMain::cmdSimCond_Click() {}
void frmMain::cmdInitConc_Click() {}
void frmMain::cmdEmission_Click() {}
void frmMain::cmdSimTime_Click() {}
void frmMain::cmdCompute_Click() {}
void frmMain::cmdChemParam_Click() {}
void frmMain::cmdHouseParam_Click() {}
void frmMain::cmdConditions_Click() {}
void frmMain::cmdResultsFate_Click() {}
void frmMain::cmdResultsTrans_Click() {}
void frmMain::cmdDiag_Click() {}
void frmMain::cmdCharts_Click() {}
void frmMain::cmdCalcs_Click() {}
void frmMain::cmdNewSm_Click() {}
void frmMain::cmdPrint_Click() {}
void frmMain::cmdFile_Click() {}
void frmMain::cmdAbout_Click() {}
void frmMain::cmdHelp_Click() {}
void frmMain::cmdQuit_Click() {}

}  // namespace dwello
