/*
 * Paints one source's SourceProfile: a sunken picture box, the visible red segments clipped to its
 * inside, then the visible ticks. The widget sits at the frame rectangle Left..Right by
 * Top..Bottom in twips; segments are offset from the picture's inner corner and ticks from the
 * widget's own (Left, Top). SetProfile repaints only when the profile really changes.
 */
#include "conditions/ProfileSketch.h"

#include "shell/UiHelpers.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace dwello {

namespace {

// Width of the picture's sunken border, pixels.
constexpr int BorderPixels = 2;

}  // namespace

ProfileSketch::ProfileSketch(QWidget* frame) : QWidget(frame)
{
    // Example: width is 360 + 1095 - 240 = 1215 twips and height 2055 - 1200 = 855 twips.
    setGeometry(TwipsRect(Left, Top, Right - Left, Bottom - Top));
    // Clicks pass through the sketch to whatever lies beneath it in the frame.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ProfileSketch::SetProfile(const SourceProfile& profile)
{
    // Uses the defaulted operator==, so an unchanged profile costs no repaint.
    if (profile == profile_)
        return;
    profile_ = profile;
    update();
}

void ProfileSketch::paintEvent(QPaintEvent*)
{
    using namespace ProfileGeometry;
    QPainter painter(this);
    const auto px = [](int twips) { return TwipsToPixels(twips); };

    // The picture box, in the button face colour with a sunken border.
    const QRect picture(px(PictureLeft - Left), 0, px(PictureWidth), px(PictureHeight));
    painter.fillRect(picture, palette().color(QPalette::Button));
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = picture;
    frame.lineWidth = BorderPixels;
    frame.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);

    // The segments, clipped to the picture's inside.
    const QRect inside = picture.adjusted(BorderPixels, BorderPixels, -BorderPixels, -BorderPixels);
    painter.save();
    painter.setClipRect(inside);
    // In &HBBGGRR order 0x0000FF is pure red.
    painter.setPen(QPen(BgrColor(0x0000FF), 1));
    for (const ProfileLine& line : profile_.segments) {
        if (line.visible)
            painter.drawLine(inside.left() + px(line.x1), inside.top() + px(line.y1),
                             inside.left() + px(line.x2), inside.top() + px(line.y2));
    }
    painter.restore();

    // The ticks, in the frame's coordinates.
    painter.setPen(QPen(BgrColor(0x80000008), 1));
    for (const ProfileLine* tick :
         {&profile_.rateTick, &profile_.t1Tick, &profile_.t2Tick, &profile_.zeroTick}) {
        if (tick->visible)
            painter.drawLine(px(tick->x1 - Left), px(tick->y1 - Top), px(tick->x2 - Left),
                             px(tick->y2 - Top));
    }
}

}  // namespace dwello
