/*
 * Fills the shared shell state with the fixed texts of the program's message boxes: the style
 * codes as text, the titles and the prompts. It only assigns fields, so calling it again gives the
 * same values. Code such as AfterFailedWrite, which passes FieldCheckStyle to ShowMessage, sees
 * these texts only once InitErrMsgs has run.
 */
#include "shell/AppState.h"

namespace dwello {

namespace {
// Line breaks inside prompts are built from these QStrings, so each sum with a string literal
// yields a QString.
const QString CrLf = QStringLiteral("\r\n");
const QString Lf = QStringLiteral("\n");
}  // namespace

void InitErrMsgs()
{
    ShellState& m = Shell();

    // Styles are kept as text; AfterFailedWrite hands FieldCheckStyle to ShowMessage as it stands.
    m.FieldCheckStyle = QStringLiteral("64");
    // FieldCheckStyle and InfoStyle hold the same text.
    m.InfoStyle = QStringLiteral("64");
    m.OkCancelStyle = QStringLiteral("33");
    m.YesNoStyle = QStringLiteral("292");

    m.IncompleteFieldTitle = QStringLiteral("Incomplete Field");
    m.ZeroNotPermittedTitle = QStringLiteral("Zero Not Permitted");
    m.NegativeValueTitle = QStringLiteral("Negative Value Detected");
    m.InvalidEntryTitle = QStringLiteral("Invalid Entry");
    m.NonNumericTitle = QStringLiteral("Non-numeric");
    m.OutsideBoundsTitle = QStringLiteral("Outside Reasonable Bounds");
    m.UnsavedInfoTitle = QStringLiteral("Unsaved Information");
    m.NotInDatabaseTitle = QStringLiteral("Not in Database");
    m.CannotSaveChemTitle = QStringLiteral("Cannot Save Current Chemical");
    m.CannotSaveHouseTitle = QStringLiteral("Cannot Save Current House");
    m.SelectSaveOptionTitle = QStringLiteral("Select Save Option");
    // The blanks around these two titles are part of the title shown.
    m.NewSimulationTitle = QStringLiteral(" New Simulation ");
    m.ProgramExitTitle = QStringLiteral(" Program Exit ");
    m.StopCalculationsTitle = QStringLiteral("Stop Calculations");
    m.CalculationsNotStartedTitle = QStringLiteral("Calculations Not Started");
    m.CalculationsStoppedTitle = QStringLiteral("Calculations Stopped");

    // Prompts break their lines with CrLf, except FieldZeroPrompt, which uses Lf.
    m.FieldIncompletePrompt = "The highlighted field has not" + CrLf + "been completed.";
    m.FieldZeroPrompt = "The highlighted field may not have" + Lf + "a zero value.";
    m.FieldNonNumericPrompt = "The highlighted field contains a non-numeric" + CrLf
        + "character.  Please enter a number.";
    m.DecimalPointPrompt = "Numbers are written with a point as the decimal separator" + CrLf
        + "and without thousands separators: 0.25, not 0,25.";
    m.FieldNegativePrompt = "The highlighted field must not be given a negative value." + CrLf
        + "Please enter a positive value.";
    m.ExponentTooLargePrompt = "The absolute value of the exponent" + CrLf
        + "  of the entered value is too large." + CrLf + " Please enter a reasonable value.";
    // Pieces are joined in order, one break between each: the Log Kow prompt holds four CrLf and
    // so shows five lines.
    m.LogKowBoundsPrompt = "The value entered for the Log Kow is" + CrLf
        + "outside reasonable bounds. This " + CrLf + "value should fall between -3 and +12."
        + CrLf + "Note that this value is the logarithm" + CrLf
        + "of \"Kow\". Please enter a valid number.";
    m.NoDegradationPrompt = "If there is no degradation, this corresponds to an" + CrLf
        + "infinitely long half-life. (Use a value of 1e+11," + CrLf
        + "for example). Zero implies an infinitely fast" + CrLf + "degradtion.";
    m.FractionBoundsPrompt = "The value entered is outside of reasonable bounds." + CrLf
        + "Please enter a value between 0 and 1.";
    m.PercentBoundsPrompt = "The value entered is outside of reasonable bounds." + CrLf
        + "Please enter a value between 0 and 100.";
    // Prompts without a break are single literals.
    m.NameCharsPrompt = QStringLiteral(
        "The entered Name must not contain any of the following characters: / , . !");
    m.PulseTimesPrompt =
        QStringLiteral("The value for t2 must be greater than the value for t1.");
    m.StepCountPrompt = "The total number of time steps must be less than 230001." + CrLf
        + "Reduce the total simulation time or increase the step size.";
    m.TotalTimePrompt =
        QStringLiteral("The total simulation time must be greater than the time step.");
    m.ContinueUnsavedPrompt = "The entry displayed has not been saved to the database." + CrLf
        + "Continue Simulation without Saving.";
    m.ClearUnsavedPrompt = "The entry displayed has not been saved to the database." + CrLf
        + "Clear all values without Saving.";
    m.ChemExistsPrompt = "This chemical already exists" + CrLf + "in the Chemical Database.";
    m.HouseExistsPrompt = "This house already exists" + CrLf + "in the Database.";
    m.SelectSaveOptionPrompt =
        QStringLiteral("Please select one of the provided save options before proceeding.");
    // Shows four lines; the quoted button and title names are escaped quotes inside the literals.
    m.NewSimulationPrompt = "\"New Simulation\" results in all program " + CrLf
        + "forms resetting to their default values" + CrLf
        + "in order to begin a new simulation." + CrLf + "Select \"OK\" to proceed.";
    // The blanks around this question and the next are part of the text shown.
    m.ProgramExitPrompt = QStringLiteral(" Do you wish to exit the Dwello Program? ");
    m.StopCalculationsPrompt = QStringLiteral(" Do you wish to stop the calculations? ");
    m.CalculationsIncompletePrompt = QStringLiteral("The calculations could not be completed.");
}

}  // namespace dwello
