#include "house/CancelHouseProp.h"

#include "house/frmHouseProp.h"
#include "shell/AppState.h"
#include "shell/NumericCheck.h"
#include "shell/UiHelpers.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace dwello {
namespace {

int SnapshotRooms()
{
    return std::clamp<int>(State().RoomCount, 0, RoomSlots);
}

void TakeSnapshot(const frmHouseProp& f, HouseOriginals& o)
{
    o.OrigHouseName = f.cboHouseName->currentText();
    o.OrigNumRooms = f.cboNumRooms->currentText();
    for (int r = 0; r < SnapshotRooms(); ++r) {
        o.OrigArea[r] = f.txtArea[r]->text();
        o.OrigHeight[r] = f.txtHeight[r]->text();
        for (int j = 0; j < 3; ++j) {
            o.OrigQLLArea[r][j] = f.txtQLLArea[3 * r + j]->text();
            o.OrigTheta[r][j] = f.txtTheta[3 * r + j]->text();
            if (j < 2) {
                o.OrigDustLoad[r][j] = f.txtDustLoad[2 * r + j]->text();
                o.OrigDustArea[r][j] = f.txtDustArea[2 * r + j]->text();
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
}

void Restore(frmHouseProp& f, const HouseOriginals& o)
{
    // Written back like a load: the "Negligible" boxes follow the texts.
    const frmHouseProp::BoxLoad load(f);
    SetFieldText(f.cboHouseName, o.OrigHouseName);
    SetFieldText(f.cboNumRooms, o.OrigNumRooms);  // sets RoomCount and the tabs
    for (int r = 0; r < SnapshotRooms(); ++r) {
        f.txtArea[r]->setText(o.OrigArea[r]);
        f.txtHeight[r]->setText(o.OrigHeight[r]);
        for (int j = 0; j < 3; ++j) {
            f.txtQLLArea[3 * r + j]->setText(o.OrigQLLArea[r][j]);
            f.txtTheta[3 * r + j]->setText(o.OrigTheta[r][j]);
            if (j < 2) {
                f.txtDustArea[2 * r + j]->setText(o.OrigDustArea[r][j]);
                f.txtDustLoad[2 * r + j]->setText(o.OrigDustLoad[r][j]);
            }
        }
        f.txtAirEx[2 * r]->setText(o.OrigAirEx[r][0]);
        f.txtAirEx[2 * r + 1]->setText(o.OrigAirEx[r][1]);
    }
    for (int i = 0; i < 4; ++i)
        f.txtMTC[i]->setText(o.OrigMTC[i]);
    for (int i = 0; i < 4; ++i)
        f.txtDens[i]->setText(o.OrigDens[i]);
    f.txtRoomTemp->setText(o.OrigRoomTemp);
    f.txtVolFract->setText(o.OrigVolFract);
}

}  // namespace

HouseOriginals& HouseSnapshot()
{
    static HouseOriginals originals;
    return originals;
}

void CancelHouseProp(frmHouseProp& form)
{
    SimState& s = State();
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
    if (frmHouseProp* form = frmHouseProp::Instance())
        CancelHouseProp(*form);
}

}  // namespace dwello
