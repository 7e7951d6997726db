// The shell's own variables: the message table that InitErrMsgs fills once at
// start-up, and the variables that carry the answer of the latest message box
// and the outcome of a field check or a database search between a dialog and
// its routines.
#pragma once

#include <QString>

namespace dwello {

struct ShellState {
    // ---- Message-box styles, kept as decimal texts (see StyleNumber) ----
    QString FieldCheckStyle;
    QString InfoStyle;
    QString OkCancelStyle;
    QString YesNoStyle;

    // ---- Titles ----
    QString IncompleteFieldTitle;
    QString ZeroNotPermittedTitle;
    QString NegativeValueTitle;
    QString InvalidEntryTitle;
    QString NonNumericTitle;
    QString OutsideBoundsTitle;
    QString UnsavedInfoTitle;
    QString NotInDatabaseTitle;
    QString CannotSaveChemTitle;
    QString CannotSaveHouseTitle;
    QString SelectSaveOptionTitle;
    QString NewSimulationTitle;
    QString ProgramExitTitle;
    QString StopCalculationsTitle;
    // A run that was turned down before it began, and one broken off once
    // begun.
    QString CalculationsNotStartedTitle;
    QString CalculationsStoppedTitle;

    // ---- Prompts ----
    QString FieldIncompletePrompt;
    QString FieldZeroPrompt;
    QString FieldNonNumericPrompt;
    // Added under FieldNonNumericPrompt when the text is a number written
    // with a decimal comma (0,25): the numbers take a point.
    QString DecimalPointPrompt;
    QString FieldNegativePrompt;
    QString ExponentTooLargePrompt;
    QString LogKowBoundsPrompt;
    QString NoDegradationPrompt;
    QString FractionBoundsPrompt;
    QString PercentBoundsPrompt;
    QString NameCharsPrompt;
    QString PulseTimesPrompt;
    QString StepCountPrompt;
    QString TotalTimePrompt;
    QString ContinueUnsavedPrompt;
    QString ClearUnsavedPrompt;
    QString ChemExistsPrompt;
    QString HouseExistsPrompt;
    QString SelectSaveOptionPrompt;
    QString NewSimulationPrompt;
    QString ProgramExitPrompt;
    QString StopCalculationsPrompt;
    // Heads the reason of a run broken off once begun.
    QString CalculationsIncompletePrompt;

    // ---- Answers and flags (not filled by InitErrMsgs) ----
    // Latest kept answer as decimal text: "1" OK, "2" Cancel, "6" Yes, "7" No.
    QString MsgAnswer;
    // Answer to the continue-without-saving question of the chemical and
    // house dialogs' OK.
    QString ContinueAnswer;
    // True once a field check has found a bad field; the OK or Save handler
    // clears it before the check and reads it afterwards.
    bool FieldError = false;
    // The number read from the field under check.
    double CheckedValue = 0;
    bool ChemInDatabase = false;
    bool HouseInDatabase = false;
    bool EntryMatchesRecord = false;
};

// Fills every entry of the message table in Shell(). Called once, first in
// the main window's load.
void InitErrMsgs();

}  // namespace dwello
