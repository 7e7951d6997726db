// The cancel snapshot of the house dialog: the entries it showed when it was
// opened, written back by its Cancel.
//
//   State().TakeOriginals = true;  CancelHouseProp();   // keep what it shows
//   State().RestoreOriginals = true; CancelHouseProp(); // bring it back
//
// A snapshot request wins over a restore request; each call consumes the
// request it served. Without either request a call changes nothing.
#pragma once

#include "engine/SimState.h"

#include <QString>

#include <array>

namespace dwello {

class frmHouseProp;

// The house dialog's texts exactly as they stood; rooms beyond the room
// count at the snapshot keep what an earlier snapshot left.
struct HouseOriginals {
    QString OrigHouseName;
    QString OrigNumRooms;
    std::array<QString, RoomSlots> OrigArea{};
    std::array<QString, RoomSlots> OrigHeight{};
    // [room][surface]: surface 0 soft, 1 hard, 2 wallboard (film), 0 and 1 (dust).
    std::array<std::array<QString, 3>, RoomSlots> OrigQLLArea{};
    std::array<std::array<QString, 3>, RoomSlots> OrigTheta{};
    std::array<std::array<QString, 2>, RoomSlots> OrigDustArea{};
    std::array<std::array<QString, 2>, RoomSlots> OrigDustLoad{};
    // [room][kind]: 0 exchange with the air circulator, 1 with outdoor air.
    std::array<std::array<QString, 2>, RoomSlots> OrigAirEx{};
    std::array<QString, 4> OrigMTC{};
    std::array<QString, 4> OrigDens{};
    QString OrigRoomTemp;
    QString OrigVolFract;
};

// The one snapshot of the house dialog, living as long as the program.
HouseOriginals& HouseSnapshot();

// Serves the pending request on the given dialog.
void CancelHouseProp(frmHouseProp& form);
// The same on the loaded house dialog; nothing when none is loaded.
void CancelHouseProp();

}  // namespace dwello
