/*
 * Paints the button's frame through the style with the caption removed, then draws the caption
 * itself, wrapped and centred, inside a rectangle inset from the button's edges.
 */
#include "shell/WrapButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace dwello {

QRect WrapButton::CaptionRect() const
{
    return rect().adjusted(3, 2, -3, -2);
}

void WrapButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // Cleared so the style draws no unwrapped copy under the wrapped caption.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(CaptionRect(), CaptionFlags, option.palette, isEnabled(), caption,
                         QPalette::ButtonText);
}

}  // namespace dwello
