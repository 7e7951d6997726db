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
#include "shell/TableEntry.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace dwello {

class frmHouseProp;

// The house dialog's texts and choices exactly as they stood; rooms beyond
// the room count at the snapshot keep what an earlier snapshot left.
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
    // Also kept, so that Cancel shows every entry the dialog showed: the
    // bathroom choice (-1: none), the room count (which the count box sets
    // again, and which stays as kept where the kept text is no count), the
    // air density caption, and what each "Negligible" box holds beside its
    // tick: the texts a click kept and whether its text boxes are enabled.
    int OrigBathroom = -1;
    std::int16_t OrigRoomCount = 0;
    QString OrigDensAir;
    std::array<std::array<QString, 3>, RoomSlots> OrigPrevQLLArea{};
    std::array<std::array<QString, 3>, RoomSlots> OrigPrevTheta{};
    std::array<std::array<bool, 3>, RoomSlots> OrigFilmEnabled{};
    std::array<std::array<QString, 2>, RoomSlots> OrigPrevDustArea{};
    std::array<std::array<QString, 2>, RoomSlots> OrigPrevDustLoad{};
    std::array<std::array<bool, 2>, RoomSlots> OrigDustEnabled{};
    // The house the entries came from (none: from no house), so that after
    // Cancel a change or deletion acts on that house, also where another
    // house bears the same name.
    std::optional<RowId> OrigRow;
};

// The one snapshot of the house dialog, living as long as the program.
HouseOriginals& HouseSnapshot();

// Serves the pending request on the given dialog.
void CancelHouseProp(frmHouseProp& form);
// The same on the loaded house dialog; nothing when none is loaded.
void CancelHouseProp();

}  // namespace dwello
