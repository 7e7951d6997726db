/*
 * Keeps a copy of the house-properties form's entries and can put it back. CancelHouseProp takes
 * the copy when the shared state's TakeOriginals is set, or restores it when RestoreOriginals is
 * set, and clears whichever flag it acted on. The copy lives in one function-local static, so a
 * restore brings back the latest copy taken. TakeSnapshot reads, for each room in use, the field
 * texts, the Prev values beside the Negligible boxes and whether those fields are enabled. Restore
 * writes the room count first, so that the room tabs exist before their fields are filled.
 */
#include "house/CancelHouseProp.h"

#include "house/frmHouseProp.h"
#include "shell/AppState.h"
#include "shell/DatabaseFlow.h"
#include "shell/DialogBits.h"
#include "shell/NumericCheck.h"
#include "shell/UiHelpers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace dwello {
namespace {

int RoomsOf(int count)
{
    // Keeps the room loops inside the arrays sized by RoomSlots; a count of 0 or below gives no
    // rooms.
    return std::clamp(count, 0, RoomSlots);
}

void TakeSnapshot(const frmHouseProp& f, HouseOriginals& o)
{
    o.OrigHouseName = f.cboHouseName->currentText();
    o.OrigNumRooms = f.cboNumRooms->currentText();
    o.OrigRoomCount = State().RoomCount;
    // -1 when no bathroom option is checked; Restore then leaves the options as they are.
    o.OrigBathroom = CheckedOption(f.optBath).value_or(-1);
    for (int r = 0; r < RoomsOf(o.OrigRoomCount); ++r) {
        o.OrigArea[r] = f.txtArea[r]->text();
        o.OrigHeight[r] = f.txtHeight[r]->text();
        for (int j = 0; j < 3; ++j) {
            // The films sit three per room at 3r+j and the dust entries two per room at 2r+j. For
            // example, the third film of Room 2 (r = 1) is index 5 and its second dust entry is
            // index 3.
            const int i = 3 * r + j;
            o.OrigQLLArea[r][j] = f.txtQLLArea[i]->text();
            o.OrigTheta[r][j] = f.txtTheta[i]->text();
            o.OrigPrevQLLArea[r][j] = f.PrevQLLArea[i];
            o.OrigPrevTheta[r][j] = f.PrevTheta[i];
            // Enabled as seen relative to the form, so the state is recorded even while the form
            // itself is hidden or disabled.
            o.OrigFilmEnabled[r][j] = f.txtTheta[i]->isEnabledTo(&f);
            if (j < 2) {
                const int k = 2 * r + j;
                o.OrigDustLoad[r][j] = f.txtDustLoad[k]->text();
                o.OrigDustArea[r][j] = f.txtDustArea[k]->text();
                o.OrigPrevDustArea[r][j] = f.PrevDustArea[k];
                o.OrigPrevDustLoad[r][j] = f.PrevDustLoad[k];
                o.OrigDustEnabled[r][j] = f.txtDustLoad[k]->isEnabledTo(&f);
            }
        }
        o.OrigAirEx[r][0] = f.txtAirEx[2 * r]->text();
        o.OrigAirEx[r][1] = f.txtAirEx[2 * r + 1]->text();
    }
    for (int i = 0; i < 4; ++i)
        o.OrigMTC[i] = f.txtMTC[i]->text();
    for (int i = 0; i < 4; ++i)
        o.OrigDens[i] = f.txtDens[i]->text();
    o.OrigRoomTemp = f.txtRoomTemp->text();
    o.OrigVolFract = f.txtVolFract->text();
    o.OrigDensAir = f.lblDensAir->text();
    o.OrigRow = f.HeldRow();
}

// What a "Negligible" box held beside its tick, which follows the texts.
void RestoreNegligibleBoxes(frmHouseProp& f, const HouseOriginals& o, int r)
{
    // The ticks are set from the texts first, and the kept Prev values and enabled states are
    // written after them, so the kept values are the last ones written.
    f.TickNegligibleBoxes(r);
    for (int j = 0; j < 3; ++j) {
        const int i = 3 * r + j;
        f.PrevQLLArea[i] = o.OrigPrevQLLArea[r][j];
        f.PrevTheta[i] = o.OrigPrevTheta[r][j];
        f.txtQLLArea[i]->setEnabled(o.OrigFilmEnabled[r][j]);
        f.txtTheta[i]->setEnabled(o.OrigFilmEnabled[r][j]);
    }
    for (int j = 0; j < 2; ++j) {
        const int k = 2 * r + j;
        f.PrevDustArea[k] = o.OrigPrevDustArea[r][j];
        f.PrevDustLoad[k] = o.OrigPrevDustLoad[r][j];
        f.txtDustArea[k]->setEnabled(o.OrigDustEnabled[r][j]);
        f.txtDustLoad[k]->setEnabled(o.OrigDustEnabled[r][j]);
    }
}

void Restore(frmHouseProp& f, const HouseOriginals& o)
{
    f.cboHouseName->ShowName(o.OrigHouseName, o.OrigRow);
    SetFieldText(f.cboNumRooms, o.OrigNumRooms);  // sets RoomCount and the tabs
    if (State().RoomCount != o.OrigRoomCount) {
        // A kept text that is no count leaves the count as the box found it.
        State().RoomCount = o.OrigRoomCount;
        f.ShowRoomTabs(o.OrigRoomCount);
    }
    if (o.OrigBathroom >= 0)
        f.optBath[o.OrigBathroom]->setChecked(true);
    // Loops over the kept count, not over whatever count the box now shows.
    for (int r = 0; r < RoomsOf(o.OrigRoomCount); ++r) {
        SetFieldText(f.txtArea[r], o.OrigArea[r]);
        SetFieldText(f.txtHeight[r], o.OrigHeight[r]);
        for (int j = 0; j < 3; ++j) {
            SetFieldText(f.txtQLLArea[3 * r + j], o.OrigQLLArea[r][j]);
            SetFieldText(f.txtTheta[3 * r + j], o.OrigTheta[r][j]);
            if (j < 2) {
                SetFieldText(f.txtDustArea[2 * r + j], o.OrigDustArea[r][j]);
                SetFieldText(f.txtDustLoad[2 * r + j], o.OrigDustLoad[r][j]);
            }
        }
        SetFieldText(f.txtAirEx[2 * r], o.OrigAirEx[r][0]);
        SetFieldText(f.txtAirEx[2 * r + 1], o.OrigAirEx[r][1]);
        RestoreNegligibleBoxes(f, o, r);
    }
    for (int i = 0; i < 4; ++i)
        SetFieldText(f.txtMTC[i], o.OrigMTC[i]);
    for (int i = 0; i < 4; ++i)
        SetFieldText(f.txtDens[i], o.OrigDens[i]);
    SetFieldText(f.txtRoomTemp, o.OrigRoomTemp);
    SetFieldText(f.txtVolFract, o.OrigVolFract);
    // The air density is a label, so its text is set directly rather than through SetFieldText.
    f.lblDensAir->setText(o.OrigDensAir);
    // The house the kept entries came from is the one they stand for again.
    f.SetLoadedHouse(RecordOfKeptEntries(f.HouseData(), f.LoadedHouse(), o.OrigRow));
    // If no kept house is found, the current record is left unchanged.
    if (f.LoadedHouse())
        f.SetCurrentRecord(f.LoadedHouse()->row);
}

}  // namespace

HouseOriginals& HouseSnapshot()
{
    // Until a snapshot is taken, a restore gets default-constructed values.
    static HouseOriginals originals;
    return originals;
}

void CancelHouseProp(frmHouseProp& form)
{
    SimState& s = State();
    // An empty TakeOriginals counts as false. When both flags are set, only the snapshot is taken,
    // and RestoreOriginals stays set for a later call.
    if (s.TakeOriginals.value_or(false)) {
        TakeSnapshot(form, HouseSnapshot());
        s.TakeOriginals = false;
    } else if (s.RestoreOriginals) {
        Restore(form, HouseSnapshot());
        s.RestoreOriginals = false;
        SetDefaultPointer();
    }
}

void CancelHouseProp()
{
    // Does nothing when no form exists.
    if (frmHouseProp* form = frmHouseProp::Instance())
        CancelHouseProp(*form);
}

}  // namespace dwello
