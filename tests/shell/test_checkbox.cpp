#include "shell/NorvCheckBox.h"
#include "shell/UiHelpers.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using dwello::BgrColor;
using dwello::NorvCheckBox;

namespace {

QImage Picture(NorvCheckBox& box)
{
    return box.grab().toImage();
}

QColor At(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

const int Tick[][2] = {{3, 5}, {3, 6}, {3, 7}, {4, 6}, {4, 7}, {4, 8}, {5, 7}, {5, 8}, {5, 9}, {6, 6}, {6, 7},
                       {6, 8}, {7, 5}, {7, 6}, {7, 7}, {8, 4}, {8, 5}, {8, 6}, {9, 3}, {9, 4}, {9, 5}};

}  // namespace

TEST(NorvCheckBox, StartsWithTheDefaultsOfEmptySettings)
{
    NorvCheckBox box;
    EXPECT_EQ(box.Appearance(), 1);
    EXPECT_EQ(box.BackColor(), 0xC0C0C0u);
    EXPECT_EQ(box.Caption(), QString());
    EXPECT_TRUE(box.Enabled());
    EXPECT_EQ(box.ForeColor(), 0u);
    EXPECT_EQ(box.Value(), 0);
}

TEST(NorvCheckBox, AUserClickFlipsTheValueThenRaisesClick)
{
    NorvCheckBox box;
    std::vector<int> seen;
    QObject::connect(&box, &NorvCheckBox::Click, [&] { seen.push_back(box.Value()); });

    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(box.Value(), 1);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(box.Value(), 0);
    // The handler already sees the new value.
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));

    box.setValue(2);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(box.Value(), 0);  // any value other than 0 becomes 0
    EXPECT_EQ(seen.size(), 3u);
}

TEST(NorvCheckBox, ADisabledBoxIgnoresClicks)
{
    NorvCheckBox box;
    box.setValue(1);
    box.setEnabledProperty(false);
    QSignalSpy clicks(&box, &NorvCheckBox::Click);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(box.Value(), 1);
    EXPECT_EQ(clicks.count(), 0);
}

TEST(NorvCheckBox, SettingFromCodeRaisesNoClick)
{
    NorvCheckBox box;
    QSignalSpy clicks(&box, &NorvCheckBox::Click);
    QSignalSpy changes(&box, &NorvCheckBox::PropertyChanged);
    box.setValue(1);
    EXPECT_EQ(clicks.count(), 0);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toString(), QStringLiteral("Value"));
    // The tick is there at once.
    EXPECT_EQ(At(Picture(box), 3, 5), BgrColor(0));
}

TEST(NorvCheckBox, ValuesBeyondAByteAreRefusedAndKeepTheOldValue)
{
    NorvCheckBox box;
    box.setValue(1);
    EXPECT_THROW(box.setValue(256), std::out_of_range);
    EXPECT_THROW(box.setValue(-1), std::out_of_range);
    EXPECT_EQ(box.Value(), 1);
    EXPECT_THROW(box.setAppearance(300), std::out_of_range);
    EXPECT_EQ(box.Appearance(), 1);
    box.setValue(255);
    EXPECT_EQ(box.Value(), 255);
}

TEST(NorvCheckBox, PaintsTheThreeDimensionalBoxPixelByPixel)
{
    NorvCheckBox box;
    box.setBackColor(0xFFFFFF);
    box.setForeColor(0x0000FF);  // red, to tell the tick from the frame
    box.setValue(1);
    const QImage image = Picture(box);
    const QColor grey = BgrColor(0x808080), white = BgrColor(0xFFFFFF), black = BgrColor(0);
    const QColor light = BgrColor(0xD0D0D0), red = BgrColor(0x0000FF);

    // Outer square; later lines own the shared corners.
    EXPECT_EQ(At(image, 0, 0), grey);
    EXPECT_EQ(At(image, 6, 0), grey);
    EXPECT_EQ(At(image, 12, 0), white);
    EXPECT_EQ(At(image, 12, 6), white);
    EXPECT_EQ(At(image, 12, 12), white);
    EXPECT_EQ(At(image, 0, 12), grey);
    EXPECT_EQ(At(image, 0, 6), grey);
    // Inner square.
    EXPECT_EQ(At(image, 1, 1), black);
    EXPECT_EQ(At(image, 11, 1), light);
    EXPECT_EQ(At(image, 11, 11), light);
    EXPECT_EQ(At(image, 1, 11), black);
    // The inside is BackColor except for the 21 tick pixels.
    int tickPixels = 0;
    for (int x = 2; x <= 10; ++x)
        for (int y = 2; y <= 10; ++y)
            if (At(image, x, y) == red)
                ++tickPixels;
            else
                EXPECT_EQ(At(image, x, y), white) << x << "," << y;
    EXPECT_EQ(tickPixels, 21);
    for (const auto& [x, y] : Tick)
        EXPECT_EQ(At(image, x, y), red) << x << "," << y;
    // Beyond the box: the surface's own face.
    EXPECT_EQ(At(image, 14, 14), box.palette().color(QPalette::Button));
}

TEST(NorvCheckBox, FlatAndBoxlessAppearances)
{
    NorvCheckBox box;
    box.setBackColor(0xFFFFFF);
    box.setAppearance(0);
    QImage image = Picture(box);
    for (const auto& [x, y] : {std::pair{0, 0}, {12, 0}, {12, 12}, {0, 12}, {6, 0}, {0, 6}})
        EXPECT_EQ(At(image, x, y), BgrColor(0));
    EXPECT_EQ(At(image, 1, 1), box.palette().color(QPalette::Button));
    EXPECT_EQ(At(image, 5, 5), BgrColor(0xFFFFFF));

    // Any other appearance: no box, no fill, but still the tick.
    box.setAppearance(2);
    box.setValue(1);
    image = Picture(box);
    const QColor face = box.palette().color(QPalette::Button);
    EXPECT_EQ(At(image, 0, 0), face);
    EXPECT_EQ(At(image, 5, 5), face);
    EXPECT_EQ(At(image, 3, 5), BgrColor(0));
}

// Space is the keyboard's click: once per press, only on an enabled box,
// with the same Click after the repaint.
TEST(NorvCheckBox, SpaceFlipsTheValueAsAClickDoes)
{
    NorvCheckBox box;
    std::vector<int> seen;
    QObject::connect(&box, &NorvCheckBox::Click, [&] { seen.push_back(box.Value()); });

    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(box.Value(), 1);
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(box.Value(), 0);
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));

    // A held key flips it once; other keys and Space with a modifier do nothing.
    QTest::keyPress(&box, Qt::Key_Space);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QCoreApplication::sendEvent(&box, &repeat);
    QTest::keyRelease(&box, Qt::Key_Space);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(box.Value(), 1);
    EXPECT_EQ(seen.size(), 3u);

    box.setEnabledProperty(false);
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(box.Value(), 1);
    EXPECT_EQ(seen.size(), 3u);
}

TEST(NorvCheckBox, ValueTwoIsDrawnClear)
{
    NorvCheckBox box;
    box.setBackColor(0xFFFFFF);
    box.setValue(2);
    const QImage image = Picture(box);
    for (const auto& [x, y] : Tick)
        EXPECT_EQ(At(image, x, y), BgrColor(0xFFFFFF));
}

// The program's boxes have no caption, yet each is a stop of the Tab key:
// with the focus, a dotted rectangle in ForeColor goes round the whole
// surface, over the box's outer edge; without it, or disabled, none.
TEST(NorvCheckBox, ABoxWithoutCaptionShowsItsFocusRoundTheSurface)
{
    NorvCheckBox box;
    box.resize(17, 17);
    box.setBackColor(0xFFFFFF);
    box.setForeColor(0xFF0000);
    box.setValue(1);
    const QColor face = box.palette().color(QPalette::Button);
    const QColor fore = BgrColor(0xFF0000);
    QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);

    QCoreApplication::sendEvent(&box, &in);
    QImage image = Picture(box);
    for (const auto& [x, y] : {std::pair{0, 0}, {2, 0}, {16, 0}, {16, 8}, {16, 16}, {8, 16}, {0, 16}, {0, 6}})
        EXPECT_EQ(At(image, x, y), fore) << x << "," << y;
    // Every second pixel only, the box and its tick unchanged inside.
    EXPECT_EQ(At(image, 1, 0), BgrColor(0x808080));
    EXPECT_EQ(At(image, 15, 16), face);
    EXPECT_EQ(At(image, 5, 5), BgrColor(0xFFFFFF));
    for (const auto& [x, y] : Tick)
        EXPECT_EQ(At(image, x, y), fore);

    QCoreApplication::sendEvent(&box, &out);
    image = Picture(box);
    EXPECT_EQ(At(image, 16, 16), face);
    EXPECT_EQ(At(image, 16, 0), face);
    EXPECT_EQ(At(image, 0, 0), BgrColor(0x808080));

    box.setEnabledProperty(false);
    QCoreApplication::sendEvent(&box, &in);
    EXPECT_EQ(At(Picture(box), 16, 16), face);
}

TEST(NorvCheckBox, FocusRectangleRoundTheCaption)
{
    NorvCheckBox box;
    box.resize(120, 17);
    box.setBackColor(0x00FF00);
    box.setForeColor(0xFF0000);
    const QColor face = box.palette().color(QPalette::Button);
    QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);

    QCoreApplication::sendEvent(&box, &in);
    box.setCaption(QStringLiteral("Negligible"));
    QImage image = Picture(box);
    const QColor fore = BgrColor(0xFF0000), back = BgrColor(0x00FF00);
    // Dotted in ForeColor around (16,0)-(width-8,height-2).
    EXPECT_EQ(At(image, 16, 0), fore);
    EXPECT_NE(At(image, 17, 0), fore);
    EXPECT_EQ(At(image, 112, 0), fore);
    EXPECT_EQ(At(image, 16, 14), fore);

    // Without the focus: the same outline, solid, in BackColor.
    QCoreApplication::sendEvent(&box, &out);
    image = Picture(box);
    EXPECT_EQ(At(image, 16, 0), back);
    EXPECT_EQ(At(image, 17, 0), back);
    EXPECT_EQ(At(image, 112, 15), back);

    // Disabled: no rectangle at all, the box drawn as before.
    box.setEnabledProperty(false);
    image = Picture(box);
    EXPECT_EQ(At(image, 16, 8), face);
    EXPECT_EQ(At(image, 0, 0), BgrColor(0x808080));
}

TEST(NorvCheckBox, StoredSettingsHoldOnlyWhatDiffersFromTheDefaults)
{
    QWidget container;
    NorvCheckBox box(&container);
    box.setObjectName(QStringLiteral("chkHL"));
    QVariantMap settings;
    box.WriteProperties(settings);
    EXPECT_TRUE(settings.isEmpty());

    box.setBackColor(0xFFFFFF);
    box.WriteProperties(settings);
    EXPECT_EQ(settings.keys(), QStringList{QStringLiteral("BackColor")});
    EXPECT_EQ(settings.value(QStringLiteral("BackColor")).toUInt(), 0xFFFFFFu);

    NorvCheckBox loaded(&container);
    loaded.setCaption(QStringLiteral("old"));
    loaded.ReadProperties(settings);
    EXPECT_EQ(loaded.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(loaded.Caption(), QString());  // no key: no caption
    EXPECT_EQ(loaded.Appearance(), 1);

    // A newly placed box shows its own name.
    box.InitProperties();
    EXPECT_EQ(box.Caption(), QStringLiteral("chkHL"));
    EXPECT_EQ(box.BackColor(), 0xC0C0C0u);
}
