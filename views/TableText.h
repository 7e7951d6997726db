// Small texts the view tables share.
#pragma once

#include <QString>

#include <string>

namespace dwello {

// A text of the state (UTF-8) as the tables show it.
inline QString StateText(const std::string& text)
{
    return QString::fromStdString(text);
}

// "Room 1" for room index 0, and so on.
inline QString RoomHeading(int room)
{
    return QStringLiteral("Room %1").arg(room + 1);
}

}  // namespace dwello
