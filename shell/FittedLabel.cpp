#include "shell/FittedLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace dwello {

FittedLabel::FittedLabel(QWidget* parent) : QLabel(parent) {}

FittedLabel::Fit FittedLabel::FitOfText() const
{
    Fit fit{font(), 1};
    const double room = contentsRect().width();
    auto width = [this](const QFont& f) { return QFontMetricsF(f).horizontalAdvance(text()); };
    double needed = width(fit.font);
    // A font's widths do not shrink quite in step with its size (hinting),
    // so the size comes down a quarter point at a time.
    while (needed > room && fit.font.pointSizeF() > MinimumPointSize) {
        fit.font.setPointSizeF(std::max(fit.font.pointSizeF() - 0.25, MinimumPointSize));
        needed = width(fit.font);
    }
    if (needed > room && needed > 0)
        fit.xScale = std::max(room, 1.0) / needed;
    return fit;
}

bool FittedLabel::TextFitted() const
{
    const Fit fit = FitOfText();
    return fit.fitted() || fit.font.pointSizeF() != font().pointSizeF();
}

bool FittedLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        setToolTip(TextFitted() ? text() : QString());
    return QLabel::event(event);
}

void FittedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const Fit fit = FitOfText();
    painter.setFont(fit.font);
    QRectF area = contentsRect();
    if (fit.fitted()) {
        // Narrowed about the left edge, in an area widened by as much, so
        // that the text fills the label's width exactly.
        painter.translate(area.left(), 0);
        painter.scale(fit.xScale, 1);
        area = QRectF(0, area.top(), area.width() / fit.xScale, area.height());
    }
    // The painter's pen is already the label's text colour for its state.
    painter.drawText(area, static_cast<int>(alignment()), text());
}

}  // namespace dwello
