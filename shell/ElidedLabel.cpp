/*
 * Paints the label's text itself so that only the part before a kept ending is elided to fit.
 * CutPart splits the ending off, ShownText elides the rest to the width the ending leaves, and
 * paintEvent draws that text in place of QLabel's own painting, while each tool-tip request
 * refreshes the tip.
 */
#include "shell/ElidedLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace dwello {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {}

void ElidedLabel::SetKeptEnd(const QString& end)
{
    keptEnd_ = end;
    update();
}

QString ElidedLabel::CutPart() const
{
    const QString whole = text();
    // A text that does not end in the kept ending may be cut whole.
    if (keptEnd_.isEmpty() || !whole.endsWith(keptEnd_))
        return whole;
    return whole.left(whole.size() - keptEnd_.size());
}

QString ElidedLabel::ShownText() const
{
    const QString cut = CutPart();
    const QString end = text().mid(cut.size());
    // Clamped at zero when the ending alone is wider than the label.
    const int room = contentsRect().width() - fontMetrics().horizontalAdvance(end);
    return fontMetrics().elidedText(cut, Qt::ElideRight, std::max(room, 0)) + end;
}

QString ElidedLabel::CutPartToolTip() const
{
    return ShownText() == text() ? QString() : CutPart();
}

bool ElidedLabel::event(QEvent* event)
{
    // The tool tip holds the whole text exactly while the label cuts it.
    if (event->type() == QEvent::ToolTip)
        setToolTip(CutPartToolTip());
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                          isEnabled(), ShownText(), foregroundRole());
}

}  // namespace dwello
