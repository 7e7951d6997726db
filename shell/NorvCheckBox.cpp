/*
 * Draws and drives a custom check box as a QWidget, keeping its properties as plain fields painted
 * pixel by pixel in paintEvent. Every setter stores its value, then goes through Changed, which
 * raises PropertyChanged before repainting. WriteProperties and ReadProperties move the same seven
 * keys to and from a QVariantMap against shared defaults. Mouse release and Space both lead to
 * UserClick, the only path that raises Click. The focus events only set hasFocus_ and repaint, so
 * the focus rectangle follows the keyboard focus.
 */
#include "shell/NorvCheckBox.h"

#include "shell/UiHelpers.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <stdexcept>

namespace dwello {

namespace {

// Range guard for the byte-sized properties: 255 passes, while 256 or -1 throws. Callers assign
// only the returned byte, so a throw leaves the old value in place.
std::uint8_t ByteOrThrow(int value)
{
    if (value < 0 || value > 255)
        throw std::out_of_range("Overflow");
    return static_cast<std::uint8_t>(value);
}

// Shared by the constructor's field initialisers (through the header), InitProperties,
// ReadProperties and WriteProperties; a change here must match the header's member defaults.
constexpr int DefaultAppearance = 1;
constexpr std::uint32_t DefaultBackColor = 0xC0C0C0;
constexpr std::uint32_t DefaultForeColor = 0;

// The font a box without its own setting inherits: the parent's font, or a default QFont when
// there is no parent. WriteProperties compares against it and ReadProperties starts from it.
QFont AmbientFont(const QWidget* w)
{
    return w->parentWidget() ? w->parentWidget()->font() : QFont();
}

}  // namespace

NorvCheckBox::NorvCheckBox(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    resize(sizeHint());
}

// PropertyChanged comes before the synchronous repaint, so the container hears of a change before
// the new look is drawn.
void NorvCheckBox::Changed(const QString& name)
{
    emit PropertyChanged(name);
    repaint();
}

void NorvCheckBox::setAppearance(int appearance)
{
    appearance_ = ByteOrThrow(appearance);
    Changed(QStringLiteral("Appearance"));
}

void NorvCheckBox::setBackColor(std::uint32_t bgr)
{
    backColor_ = bgr;
    Changed(QStringLiteral("BackColor"));
}

void NorvCheckBox::setForeColor(std::uint32_t bgr)
{
    foreColor_ = bgr;
    Changed(QStringLiteral("ForeColor"));
}

void NorvCheckBox::setCaption(const QString& caption)
{
    caption_ = caption;
    Changed(QStringLiteral("Caption"));
}

void NorvCheckBox::setEnabledProperty(bool enabled)
{
    setEnabled(enabled);
    Changed(QStringLiteral("Enabled"));
}

void NorvCheckBox::setFontProperty(const QFont& font)
{
    setFont(font);
    Changed(QStringLiteral("Font"));
}

void NorvCheckBox::setValue(int value)
{
    value_ = ByteOrThrow(value);
    Changed(QStringLiteral("Value"));
}

// A property equal to its default is removed from the map rather than skipped, so a map that held
// an older value loses it; for example, Value 0 leaves no "Value" key.
void NorvCheckBox::WriteProperties(QVariantMap& settings) const
{
    auto write = [&settings](const QString& key, const QVariant& value, const QVariant& def) {
        if (value != def)
            settings.insert(key, value);
        else
            settings.remove(key);
    };
    write(QStringLiteral("Appearance"), int(appearance_), DefaultAppearance);
    write(QStringLiteral("BackColor"), uint(backColor_), uint(DefaultBackColor));
    write(QStringLiteral("Caption"), caption_, QString());
    write(QStringLiteral("Enabled"), isEnabled(), true);
    // Fonts are compared as their toString() text, so a font that matches the parent's font writes
    // no key.
    write(QStringLiteral("Font"), font().toString(), AmbientFont(this).toString());
    write(QStringLiteral("ForeColor"), uint(foreColor_), uint(DefaultForeColor));
    write(QStringLiteral("Value"), int(value_), 0);
}

void NorvCheckBox::ReadProperties(const QVariantMap& settings)
{
    // An out-of-range Appearance throws before anything is read; an out-of-range Value throws only
    // after the other properties were taken, and then no repaint follows.
    appearance_ = ByteOrThrow(settings.value(QStringLiteral("Appearance"), DefaultAppearance).toInt());
    backColor_ = settings.value(QStringLiteral("BackColor"), uint(DefaultBackColor)).toUInt();
    caption_ = settings.value(QStringLiteral("Caption"), QString()).toString();
    setEnabled(settings.value(QStringLiteral("Enabled"), true).toBool());
    QFont font = AmbientFont(this);
    if (settings.contains(QStringLiteral("Font")))
        font.fromString(settings.value(QStringLiteral("Font")).toString());
    setFont(font);
    foreColor_ = settings.value(QStringLiteral("ForeColor"), uint(DefaultForeColor)).toUInt();
    value_ = ByteOrThrow(settings.value(QStringLiteral("Value"), 0).toInt());
    repaint();
}

void NorvCheckBox::InitProperties()
{
    appearance_ = DefaultAppearance;
    backColor_ = DefaultBackColor;
    caption_ = objectName();
    setEnabled(true);
    setFont(AmbientFont(this));
    foreColor_ = DefaultForeColor;
    value_ = 0;
    repaint();
}

// Layout in pixels: the box occupies 0..12, its inside 2..10 is filled with BackColor, the tick is
// drawn in ForeColor, the caption starts at x 18 and the focus outline runs from x 16 to width-8.
void NorvCheckBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The surface keeps its own face and text colours, whatever the state.
    const QColor face = palette().color(QPalette::Active, QPalette::Button);
    const QColor text = palette().color(QPalette::Active, QPalette::ButtonText);
    p.fillRect(rect(), face);

    // One-pixel lines from the first point to the second, both included, so
    // a later line overwrites a shared corner.
    auto line = [&p](int x1, int y1, int x2, int y2, const QColor& c) {
        p.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                         QPoint(std::max(x1, x2), std::max(y1, y2))),
                   c);
    };
    const QColor black = BgrColor(0);
    if (appearance_ == 0) {
        line(0, 0, 12, 0, black);
        line(12, 0, 12, 12, black);
        line(12, 12, 0, 12, black);
        line(0, 12, 0, 0, black);
    } else if (appearance_ == 1) {
        const QColor grey = BgrColor(0x808080), white = BgrColor(0xFFFFFF), light = BgrColor(0xD0D0D0);
        // For Appearance 1, the outer ring is grey on the top and left and white on the bottom and
        // right, and the inner ring is black and light grey. Each corner takes the colour of the
        // later line; for example, pixel (12,0) ends white.
        line(0, 0, 12, 0, grey);
        line(12, 0, 12, 12, white);
        line(12, 12, 0, 12, white);
        line(0, 12, 0, 0, grey);
        line(1, 1, 11, 1, black);
        line(11, 1, 11, 11, light);
        line(11, 11, 1, 11, light);
        line(1, 11, 1, 1, black);
    }
    if (appearance_ <= 1)
        p.fillRect(QRect(QPoint(2, 2), QPoint(10, 10)), BgrColor(backColor_));

    if (value_ == 1) {
        // Column x: its three pixels start at row y.
        static constexpr int tick[][2] = {{3, 5}, {4, 6}, {5, 7}, {6, 6}, {7, 5}, {8, 4}, {9, 3}};
        for (const auto& [x, y] : tick)
            p.fillRect(QRect(x, y, 1, 3), BgrColor(foreColor_));
    }

    p.setFont(font());
    p.setPen(text);
    const QFontMetrics metrics(font());
    // The baseline sits at the font's ascent, so the caption's top touches the widget's top edge.
    p.drawText(QPoint(18, metrics.ascent()), caption_);

    // Dotted: every second pixel of the outline.
    auto dotted = [&p](const QRect& r, const QColor& c) {
        for (int x = r.left(); x <= r.right(); x += 2) {
            p.fillRect(x, r.top(), 1, 1, c);
            p.fillRect(x, r.bottom(), 1, 1, c);
        }
        for (int y = r.top(); y <= r.bottom(); y += 2) {
            p.fillRect(r.left(), y, 1, 1, c);
            p.fillRect(r.right(), y, 1, 1, c);
        }
    };
    if (isEnabled() && caption_.isEmpty() && hasFocus_) {
        // Without a caption the dotted rectangle goes round the whole
        // surface, box included, so that a box that is a stop of the Tab key
        // shows where the focus is.
        dotted(rect(), BgrColor(foreColor_));
    }
    if (isEnabled() && !caption_.isEmpty()) {
        const QRect r(QPoint(16, 0), QPoint(width() - 8, height() - 2));
        if (hasFocus_) {
            dotted(r, BgrColor(foreColor_));
        } else {
            const QColor c = BgrColor(backColor_);
            line(r.left(), r.top(), r.right(), r.top(), c);
            line(r.right(), r.top(), r.right(), r.bottom(), c);
            line(r.right(), r.bottom(), r.left(), r.bottom(), c);
            // Without focus, the same outline is drawn solid in BackColor over where the dotted
            // one would be.
            line(r.left(), r.bottom(), r.left(), r.top(), c);
        }
    }
}

void NorvCheckBox::UserClick()
{
    if (!isEnabled())
        return;
    value_ = value_ == 0 ? 1 : 0;
    repaint();
    emit Click();
}

void NorvCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a left-button release inside the widget counts; a release dragged outside the box
    // cancels the click.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    UserClick();
}

void NorvCheckBox::keyPressEvent(QKeyEvent* event)
{
    // Space is the keyboard's click, once per press (a held key does not
    // flip the box to and fro).
    if (event->key() == Qt::Key_Space && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // An auto-repeated Space is still consumed here, so a held key neither flips the box again
        // nor reaches the base handler.
        if (!event->isAutoRepeat())
            UserClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

void NorvCheckBox::focusInEvent(QFocusEvent*)
{
    hasFocus_ = true;
    repaint();
}

void NorvCheckBox::focusOutEvent(QFocusEvent*)
{
    hasFocus_ = false;
    repaint();
}

}  // namespace dwello
