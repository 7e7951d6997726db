/*
 * Builds the fixed sketches: LaidOut gives the pulse segments with all four ticks visible, and
 * Apply switches the segments, tick visibility and label flags to one kind of source, leaving
 * whatever that kind does not mention as it was.
 */
#include "conditions/SourceProfile.h"

namespace dwello {

namespace {

using namespace ProfileGeometry;

// Every segment built here is visible.
constexpr ProfileLine Segment(int x1, int y1, int x2, int y2)
{
    return ProfileLine{true, x1, y1, x2, y2};
}

// The pulse: zero until t1, up to the rate, the rate until t2, down, zero.
constexpr std::array<ProfileLine, 5> PulseSegments{
    Segment(0, ZeroLevel, T1, ZeroLevel),
    Segment(T1, ZeroLevel, T1, RateLevel),
    Segment(T1, RateLevel, T2, RateLevel),
    Segment(T2, RateLevel, T2, ZeroLevel),
    Segment(T2, ZeroLevel, RightEdge, ZeroLevel),
};

}  // namespace

SourceProfile SourceProfile::LaidOut()
{
    SourceProfile p;
    p.segments = PulseSegments;
    // The rate and zero ticks are short horizontal strokes ending at PictureLeft (360); the t1 and
    // t2 ticks hang vertically from y 1920 to 2040, over the picture's bottom edge at 1935.
    p.rateTick = Segment(240, 1485, 360, 1485);
    p.zeroTick = Segment(240, 1825, 360, 1825);
    p.t1Tick = Segment(630, 1920, 630, 2040);
    p.t2Tick = Segment(1215, 1920, 1215, 2040);
    return p;
}

void SourceProfile::Apply(SourceKind kind)
{
    switch (kind) {
    case SourceKind::NoEmission:
        // All five are hidden first, so the single level line set next is the only one drawn.
        for (ProfileLine& line : segments)
            line.visible = false;
        // Replacing the whole line makes it visible again: a flat line at y 600 across the
        // picture.
        segments[0] = Segment(0, ZeroLevel, RightEdge, ZeroLevel);
        // The zero tick is left alone, so it keeps whatever visibility an earlier kind gave it.
        rateTick.visible = t1Tick.visible = t2Tick.visible = false;
        labelE = labelT1 = labelT2 = false;
        labelZero = true;
        break;
    case SourceKind::Constant:
        for (ProfileLine& line : segments)
            line.visible = false;
        // Since y runs downwards, RateLevel 240 lies above ZeroLevel 600.
        segments[0] = Segment(0, RateLevel, RightEdge, RateLevel);
        rateTick.visible = zeroTick.visible = true;
        t1Tick.visible = t2Tick.visible = false;
        labelE = labelZero = true;
        labelT1 = labelT2 = false;
        break;
    case SourceKind::Pulse:
        // Copying the pulse array back makes all five segments visible again after another kind
        // hid them.
        segments = PulseSegments;
        rateTick.visible = t1Tick.visible = t2Tick.visible = true;
        labelE = labelZero = labelT1 = labelT2 = true;
        break;
    }
}

}  // namespace dwello
