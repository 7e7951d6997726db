/*
 * Checks the SourceProfile model behind the emission sketch. LaidOut yields the drawing with every
 * segment, tick and label visible in the pulse shape. Apply(kind) then reshapes it for no
 * emission, a constant rate or a pulse. Each line is compared by its visibility and whole-number
 * end points.
 */
#include "conditions/SourceProfile.h"

#include <gtest/gtest.h>

using namespace dwello;

namespace {

ProfileLine Line(int x1, int y1, int x2, int y2)
{
    // Every line built by this helper is visible, so a comparison with it also checks visibility.
    return ProfileLine{true, x1, y1, x2, y2};
}

// The pulse as five segments: the baseline at y 600 up to x 240, a rise to y 240, the top across
// to x 840, a fall back to 600, and the baseline out to x 1080.
const std::array<ProfileLine, 5> PulseDrawing{
    Line(0, 600, 240, 600), Line(240, 600, 240, 240), Line(240, 240, 840, 240),
    Line(840, 240, 840, 600), Line(840, 600, 1080, 600)};

}  // namespace

TEST(SourceProfile, AsLaidOutEverythingShowsThePulse)
{
    const SourceProfile p = SourceProfile::LaidOut();
    EXPECT_EQ(p.segments, PulseDrawing);
    EXPECT_EQ(p.rateTick, Line(240, 1485, 360, 1485));
    EXPECT_EQ(p.zeroTick, Line(240, 1825, 360, 1825));
    EXPECT_EQ(p.t1Tick, Line(630, 1920, 630, 2040));
    EXPECT_EQ(p.t2Tick, Line(1215, 1920, 1215, 2040));
    EXPECT_TRUE(p.labelE && p.labelZero && p.labelT1 && p.labelT2);
}

// Applies every kind after every kind, nine pairs in all, to show that the result depends only on
// the last kind applied.
TEST(SourceProfile, EachKindDrawsItsSketchFromAnyEarlierKind)
{
    struct Expected {
        SourceKind kind;
        ProfileLine line1;
        bool otherSegments, rateTick, timeTicks, labelE, labelTimes;
    };
    // With no emission, the first segment runs flat across the whole width at the baseline y 600.
    // With a constant rate it runs flat at the pulse top, y 240, and only the rate tick and E
    // label come back.
    const Expected kinds[] = {
        {SourceKind::NoEmission, Line(0, 600, 1080, 600), false, false, false, false, false},
        {SourceKind::Constant, Line(0, 240, 1080, 240), false, true, false, true, false},
        {SourceKind::Pulse, Line(0, 600, 240, 600), true, true, true, true, true},
    };
    for (const Expected& before : kinds) {
        for (const Expected& e : kinds) {
            SourceProfile p = SourceProfile::LaidOut();
            p.Apply(before.kind);
            p.Apply(e.kind);
            const auto label = ::testing::Message()
                << static_cast<int>(before.kind) << " -> " << static_cast<int>(e.kind);
            EXPECT_EQ(p.segments[0], e.line1) << label;
            // Segments 2 to 5 are visible only for the pulse, and when they are they match the
            // pulse drawing exactly.
            for (int i = 1; i < 5; ++i) {
                EXPECT_EQ(p.segments[i].visible, e.otherSegments) << label << " Line" << i + 1;
                if (e.otherSegments) {
                    EXPECT_EQ(p.segments[i], PulseDrawing[i]) << label;
                }
            }
            EXPECT_EQ(p.rateTick.visible, e.rateTick) << label;
            EXPECT_EQ(p.t1Tick.visible, e.timeTicks) << label;
            EXPECT_EQ(p.t2Tick.visible, e.timeTicks) << label;
            // The zero tick and its label are expected for every kind.
            EXPECT_TRUE(p.zeroTick.visible) << label;
            EXPECT_EQ(p.labelE, e.labelE) << label;
            EXPECT_TRUE(p.labelZero) << label;
            EXPECT_EQ(p.labelT1, e.labelTimes) << label;
            EXPECT_EQ(p.labelT2, e.labelTimes) << label;
            // Ticks never move.
            EXPECT_EQ(p.rateTick.y1, 1485) << label;
            EXPECT_EQ(p.t2Tick.x1, 1215) << label;
        }
    }
}
