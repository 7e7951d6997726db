#include "shell/FittedLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>

#include <algorithm>

namespace dwello {

namespace {

const QChar Ellipsis(0x2026);

// The index of the first character of `digits` other than "0", or -1.
qsizetype FirstNonZero(const QString& digits)
{
    for (qsizetype i = 0; i < digits.size(); ++i)
        if (digits[i] != u'0')
            return i;
    return -1;
}

}  // namespace

QString ShortenedToFit(const QString& text, const QFontMetricsF& metrics, double width)
{
    auto fits = [&](const QString& s) { return metrics.horizontalAdvance(s) <= width; };
    const QString trimmed = text.trimmed();
    if (fits(trimmed))
        return trimmed;

    // Sign, digits before the point, decimals, and the exponent with its
    // sign and digits.
    static const QRegularExpression number(
        QStringLiteral("^([+-]?)([0-9]*)(?:\\.([0-9]*))?([eEdD]([+-]?)([0-9]{1,9}))?$"));
    const QRegularExpressionMatch m = number.match(trimmed);
    if (m.hasMatch() && m.capturedLength(2) + m.capturedLength(3) > 0) {
        const QString sign = m.captured(1);
        const QString whole = m.captured(2);
        const QString decimals = m.captured(3);
        const QString exponent = m.captured(4);

        // As written, cut within the decimals: every digit before the point
        // stays, and so does the first significant digit.
        const qsizetype firstDecimal = FirstNonZero(decimals);
        const qsizetype fewest = FirstNonZero(whole) >= 0 || firstDecimal < 0 ? 1 : firstDecimal + 1;
        for (qsizetype k = decimals.size() - 1; k >= fewest; --k) {
            const QString form = sign + whole + u'.' + decimals.left(k) + Ellipsis + exponent;
            if (fits(form))
                return form;
        }

        // In scientific notation: the first significant digit, as many
        // more as fit, and the power of ten.
        const QString digits = whole + decimals;
        const qsizetype first = FirstNonZero(digits);
        if (first >= 0) {
            long long power = m.captured(6).isEmpty() ? 0 : m.captured(6).toLongLong();
            if (m.captured(5) == QLatin1String("-"))
                power = -power;
            power += static_cast<long long>(whole.size()) - 1 - first;
            const QString tail = QStringLiteral("E") + (power < 0 ? u'-' : u'+')
                + QString::number(power < 0 ? -power : power).rightJustified(2, u'0');
            QString rest = digits.mid(first + 1);
            while (rest.endsWith(u'0'))
                rest.chop(1);
            const QString lead = sign + digits[first];
            // The whole number, when its digits fit in this notation.
            const QString exact = lead + (rest.isEmpty() ? QString() : u'.' + rest) + tail;
            if (fits(exact))
                return exact;
            for (qsizetype k = rest.size() - 1; k >= 0; --k) {
                const QString form = lead + (k > 0 ? u'.' + rest.left(k) : QString()) + Ellipsis + tail;
                if (fits(form))
                    return form;
            }
        }
    }

    // Its beginning: the most characters that fit before the mark.
    qsizetype fewest = 0;
    qsizetype most = trimmed.size() - 1;
    while (fewest < most) {
        const qsizetype middle = (fewest + most + 1) / 2;
        if (fits(trimmed.left(middle) + Ellipsis))
            fewest = middle;
        else
            most = middle - 1;
    }
    return trimmed.left(fewest) + Ellipsis;
}

FittedLabel::FittedLabel(QWidget* parent) : QLabel(parent) {}

QRectF FittedLabel::TextArea() const
{
    QRectF area = contentsRect();
    area.adjust(margin(), margin(), -margin(), -margin());
    // Within a frame the text keeps the distance from it that QLabel gives
    // it, at both ends: a leading sign never touches the frame.
    if (frameWidth() > 0) {
        const double pad = indent() >= 0 ? indent() : fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        area.adjust(pad, 0, -pad, 0);
    }
    return area;
}

FittedLabel::Fit FittedLabel::FitOfText() const
{
    const QString whole = text();
    const double room = TextArea().width();
    auto width = [](const QFont& f, const QString& s) { return QFontMetricsF(f).horizontalAdvance(s); };

    // Whole, in a smaller font where it must be. A font's widths do not
    // shrink quite in step with its size (hinting), so the size comes down a
    // quarter point at a time.
    QFont font = this->font();
    for (;;) {
        if (width(font, whole) <= room)
            return {font, whole, false};
        if (font.pointSizeF() <= MinimumPointSize)
            break;
        font.setPointSizeF(std::max(font.pointSizeF() - 0.25, MinimumPointSize));
    }

    // Shortened, in that smallest font, which leaves out the fewest digits.
    return {font, ShortenedToFit(whole, QFontMetricsF(font), room), true};
}

bool FittedLabel::TextFitted() const
{
    const Fit fit = FitOfText();
    return fit.shortened || fit.font.pointSizeF() != font().pointSizeF();
}

double FittedLabel::Baseline() const
{
    // As QPainter lays out one line of text in a rectangle.
    const QRectF area = TextArea();
    const QFontMetricsF metrics(font());
    double top = area.top();
    if (alignment() & Qt::AlignBottom)
        top = area.bottom() - metrics.height();
    else if (alignment() & Qt::AlignVCenter)
        top = area.top() + (area.height() - metrics.height()) / 2;
    return top + metrics.ascent();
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
    const QRectF area = TextArea();
    const double width = QFontMetricsF(fit.font).horizontalAdvance(fit.shown);
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment());
    double left = area.left();
    if (horizontal & Qt::AlignRight)
        left = area.right() - width;
    else if (horizontal & Qt::AlignHCenter)
        left = area.left() + (area.width() - width) / 2;
    // The painter's pen is already the label's text colour for its state.
    painter.setFont(fit.font);
    painter.drawText(QPointF(left, Baseline()), fit.shown);
}

}  // namespace dwello
