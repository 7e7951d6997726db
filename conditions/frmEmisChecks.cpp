// The emission dialog's field checks and its assignment to the state.
#include "conditions/BoxNumbers.h"
#include "conditions/frmEmis.h"
#include "shell/AppState.h"
#include "shell/NumericCheck.h"

#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace dwello {

namespace {

// Every box: the character test, zero permitted. The focus moves before the
// message at the numeric and sign tests of the source boxes and at the sign
// test of the water boxes.
constexpr NumericCheckOptions SourceBoxSteps{
    true, true, true, FocusBefore({FieldStep::NonNumeric, FieldStep::Sign})};
constexpr NumericCheckOptions WaterBoxSteps{true, true, true, FocusBefore({FieldStep::Sign})};

// The water cannot give the air more chemical than it holds.
constexpr double MaxTransferEfficiency = 100;  // %

// The rooms whose sources the dialog checks and stores: room 1 always.
int RoomsPresent()
{
    return std::clamp<int>(State().RoomCount, 1, RoomSlots);
}

}  // namespace

void frmEmis::CheckFields(bool& fieldError)
{
    const ShellState& m = Shell();
    const auto fail = [&fieldError] { fieldError = true; };
    for (int n = 0; n < RoomsPresent(); ++n) {
        for (int k = 0; k < SourcesPerRoom; ++k) {
            const SourceFrame& f = Source[n][k];
            if (!CheckNumericField(f.txtE, SourceBoxSteps))
                return fail();
            if (!f.optPulse->isChecked())
                continue;
            if (!CheckNumericField(f.txtt1, SourceBoxSteps)
                || !CheckNumericField(f.txtt2, SourceBoxSteps))
                return fail();
            // A pulse ends after it starts.
            if (!(StoredNumber(f.txtt1->text()) < StoredNumber(f.txtt2->text()))) {
                FailField(f.txtt2, m.InvalidEntryTitle, m.PulseTimesPrompt, m.FieldCheckStyle,
                          true, false);
                return fail();
            }
        }
    }
    if (optWaterUseType[WaterUseType::NoEmission]->isChecked())
        return;
    for (QLineEdit* box : WaterBoxes()) {
        if (!CheckNumericField(box, WaterBoxSteps))
            return fail();
        if (box == txtTE && m.CheckedValue > MaxTransferEfficiency) {
            FailField(txtTE, m.OutsideBoundsTitle, m.PercentBoundsPrompt, m.FieldCheckStyle, true);
            return fail();
        }
    }
}

void frmEmis::AssignValues()
{
    SimState& s = State();
    const auto assignRoom = [this, &s](int n) {
        for (int k = 0; k < SourcesPerRoom; ++k) {
            const SourceFrame& f = Source[n][k];
            // A source with no option selected has no emission.
            s.EmisType[k + 1][n] =
                static_cast<double>(KindOf(n, k).value_or(SourceKind::NoEmission));
            s.EmisRate[k + 1][n] = StoredNumber(f.txtE->text());
            s.EmisStart[k + 1][n] = StoredNumber(f.txtt1->text());
            s.EmisEnd[k + 1][n] = StoredNumber(f.txtt2->text());
        }
    };

    assignRoom(0);
    s.HasWaterUse = optWaterUseType[WaterUseType::Shower]->isChecked()
        || optWaterUseType[WaterUseType::Bath]->isChecked();
    s.WaterUseTransferEff = StoredSingle(txtTE->text());
    s.WaterUseStart = StoredSingle(txtTEt1->text());
    s.WaterUseDuration = StoredSingle(txtTEt2->text());
    s.WaterUseConc = StoredSingle(txtTEConc->text());
    s.WaterUseVolume = StoredSingle(txtTEVol->text());
    for (int n = 1; n < RoomsPresent(); ++n)
        assignRoom(n);
}

}  // namespace dwello
