/*
 * Builds the house parameters dialog: a frame with the room count, a frame with the house name,
 * and three tabs for room dimensions, per-room surfaces and shared properties. The surface grid is
 * laid out once, and each room option then refills its values for the chosen room. On the shared
 * tab, two captions are placed by hand over the transport grid's columns, so they can only be
 * positioned after that grid is filled.
 */
#include "views/frmHousePara.h"

#include "engine/SimState.h"
#include "shell/UiHelpers.h"
#include "views/FlexGrid.h"
#include "views/ParameterTables.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace dwello {

frmHousePara::frmHousePara(SimState& state, QWidget* parent)
    : ViewWindow(state, QStringLiteral("House Parameters "), QStringLiteral("HousePara"), 8925,
                 6465, parent)
{
    SetHourglass();
    // A house of 3 rooms, for example, shows "3 Rooms".
    lblNumOfRooms = NameFrame(frmNumOfRooms, QStringLiteral("%1 Rooms").arg(s.RoomCount), 2400);
    lblHouseName = NameFrame(fmEnvName, QString::fromStdString(s.SimHouseName), 5000);
    SSTab1 = MakeTabs();

    grdSpecific = MakeGrid();
    AddPage(SSTab1, QStringLiteral("Room Dimensions"), {grdSpecific});

    grdRoom = MakeGrid();
    fmRooms = OptionFrame(nullptr, {QStringLiteral("Room 1"), QStringLiteral("Room 2"),
                                    QStringLiteral("Room 3"), QStringLiteral("Room 4")},
                          optRoom.data());
    AddPage(SSTab1, QStringLiteral("Surface Properties"), {grdRoom}, {fmRooms});

    // This container has no layout: PlaceSharedCaptions sets the labels' geometry directly and
    // sizes the container to fit them.
    sharedCaptions_ = new QWidget;
    lblShared[0] = new QLabel(sharedCaptions_);
    lblShared[0]->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    lblShared[0]->setWordWrap(true);
    lblShared[1] = new QLabel(sharedCaptions_);
    lblShared[1]->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    grdTransport = MakeGrid();
    grdDens = MakeGrid();
    grdOtherShared = MakeGrid();
    AddPage(SSTab1, QStringLiteral("Shared Properties"),
            {sharedCaptions_, grdTransport, grdDens, grdOtherShared});

    // Only the rooms of the house can be chosen.
    for (int r = 0; r < RoomSlots; ++r)
        optRoom[static_cast<std::size_t>(r)]->setVisible(r < s.RoomCount);
    // Connecting before Room 1 is checked lets that check call optRoom_Click(0), which fills room
    // 1's values into the grid LoadRoom has just laid out.
    OnSelect(optRoom, [this](int room) { optRoom_Click(room); });

    LoadSpecific();
    LoadRoom();
    optRoom[0]->setChecked(true);
    // LoadShared needs the three shared grids to exist, and it must run before FinishLoad so the
    // caption sizes count toward the final window size.
    LoadShared();
    SSTab1->setCurrentIndex(0);
    FinishLoad();
    SetDefaultPointer();
}

void frmHousePara::LoadSpecific()
{
    dwello::LoadSpecific(*grdSpecific, s);
}

void frmHousePara::LoadRoom()
{
    dwello::LoadRoom(*grdRoom, s);
}

void frmHousePara::optRoom_Click(int room)
{
    LoadRoomValues(*grdRoom, s, room);
}

void frmHousePara::LoadShared()
{
    lblShared[0]->setText(QStringLiteral("Sorption Mass Transfer Coefficient"));
    lblShared[1]->setText(QStringLiteral("Desorption Rate Constants (1/h)"));
    dwello::LoadShared(*grdTransport, *grdDens, *grdOtherShared, s);
    PlaceSharedCaptions();
}

// This reads grdTransport's column widths, so it must follow the load of that grid. Offsets are
// measured from the grid's left edge, and the captions line up with its columns because both sit
// left-aligned in the same page column.
void frmHousePara::PlaceSharedCaptions()
{
    // The first caption stands over the coefficient column, the second over
    // the room columns.
    const int left = grdTransport->frameWidth() + grdTransport->columnWidth(0);
    // With a frame width of 1 and column widths of 100, 80, 60 and 60, left is 101, coefWidth is
    // 80 and roomsWidth is 120. The first caption then spans x 101 with width 76, and the second
    // starts at x 185.
    const int coefWidth = grdTransport->columnWidth(1);
    int roomsWidth = 0;
    for (int c = 2; c < grdTransport->columnCount(); ++c)
        roomsWidth += grdTransport->columnWidth(c);
    // The first caption word-wraps into the coefficient column's width less 4, and both labels use
    // that wrapped height plus 2, so their bottom-aligned texts share one baseline row.
    const int height =
        lblShared[0]
            ->fontMetrics()
            .boundingRect(QRect(0, 0, coefWidth - 4, 1000), Qt::TextWordWrap, lblShared[0]->text())
            .height() +
        2;
    lblShared[0]->setGeometry(left, 0, coefWidth - 4, height);
    lblShared[1]->setGeometry(left + coefWidth + 4, 0,
                              std::max(roomsWidth, lblShared[1]->fontMetrics().horizontalAdvance(
                                                       lblShared[1]->text())),
                              height);
    // QRect::right() is left + width - 1, so adding 1 makes the container reach exactly the second
    // label's right edge.
    sharedCaptions_->setFixedSize(lblShared[1]->geometry().right() + 1, height);
}

}  // namespace dwello
