// The time-profile sketch of one emission source: five red segments inside
// the frame's picture and four ticks beside it with their labels. The sketch
// never scales with the values typed: each kind of source has one fixed
// drawing, zero until t1, the rate from t1 to t2 and zero after t2.
//
// Coordinates are twips. Segments are in the picture's own coordinates
// (from its inner top-left corner, y downwards); ticks in the frame's.
#pragma once

#include "engine/SimState.h"

#include <array>

namespace dwello {

// The kind of a source, with its EmissionType value.
enum class SourceKind {
    NoEmission = EmissionType::NoEmission,
    Constant = EmissionType::Constant,
    Pulse = EmissionType::Pulse,
};

namespace ProfileGeometry {
inline constexpr int ZeroLevel = 600;
inline constexpr int RateLevel = 240;
inline constexpr int T1 = 240;
inline constexpr int T2 = 840;
inline constexpr int RightEdge = 1080;  // level lines run across the picture
// The picture in its frame.
inline constexpr int PictureLeft = 360;
inline constexpr int PictureTop = 1200;
inline constexpr int PictureWidth = 1095;
inline constexpr int PictureHeight = 735;
}  // namespace ProfileGeometry

struct ProfileLine {
    bool visible = true;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const ProfileLine&, const ProfileLine&) = default;
};

struct SourceProfile {
    // Line1 .. Line5.
    std::array<ProfileLine, 5> segments{};
    // Line6 rate, Line7 t1, Line8 t2, Line9 zero.
    ProfileLine rateTick, t1Tick, t2Tick, zeroTick;
    // The tick labels "E ", "0", "  t1", "  t2".
    bool labelE = true, labelZero = true, labelT1 = true, labelT2 = true;

    // As laid out: everything shown, the segments in the pulse drawing.
    static SourceProfile LaidOut();

    // Brings the sketch in line with a kind of source. What a kind does not
    // mention stays as it was (No Emission and Pulse leave the zero tick).
    void Apply(SourceKind kind);

    friend bool operator==(const SourceProfile&, const SourceProfile&) = default;
};

}  // namespace dwello
