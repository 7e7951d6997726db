/*
 * Layout, colour and cursor helpers the dialogs share. Sizes given in twips become pixels through
 * TwipsPerPixel. Colours kept as BGR integers become QColors, and a flagged value picks a role of
 * the application palette. The wait cursor is one override cursor, captions shrink until they fit,
 * and pictures come from the Images folder as SVG or PNG.
 */
#include "shell/UiHelpers.h"

#include "shell/ElidedLabel.h"

#include "shell/ProgramFolders.h"
#include "shell/WrapButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QSvgRenderer>

#include <cmath>

namespace dwello {

int TwipsToPixels(double twips)
{
    // Rounds to the nearest pixel, halves away from zero. TwipsRect rounds left and width
    // separately, so the right edge can differ by a pixel from the rounded twips right edge.
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

double PixelsToTwips(int pixels)
{
    return static_cast<double>(pixels) * TwipsPerPixel;
}

QRect TwipsRect(double left, double top, double width, double height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

void PlaceTwips(QWidget* widget, double left, double top, double width, double height)
{
    widget->setGeometry(TwipsRect(left, top, width, height));
}

QColor BgrColor(std::uint32_t bgr)
{
    // With the top bit set, the low byte picks a palette role, and any unlisted byte gives Window.
    // Otherwise the low byte is red, the next green and the third blue, so 0x0000FF00 gives green
    // 255.
    if (bgr & 0x80000000u) {
        const QPalette palette = QApplication::palette();
        switch (bgr & 0xFFu) {
        case 5: return palette.color(QPalette::Base);
        case 6: return palette.color(QPalette::Dark);
        case 7: return palette.color(QPalette::WindowText);
        case 8: return palette.color(QPalette::Text);
        case 9: return palette.color(QPalette::HighlightedText);
        case 13: return palette.color(QPalette::Highlight);
        case 14: return palette.color(QPalette::HighlightedText);
        case 15: return palette.color(QPalette::Button);
        case 16: return palette.color(QPalette::Dark);
        case 17: return palette.color(QPalette::Disabled, QPalette::Text);
        case 18: return palette.color(QPalette::ButtonText);
        case 20: return palette.color(QPalette::Light);
        case 21: return palette.color(QPalette::Shadow);
        case 22: return palette.color(QPalette::Midlight);
        case 23: return palette.color(QPalette::ToolTipText);
        case 24: return palette.color(QPalette::ToolTipBase);
        default: return palette.color(QPalette::Window);
        }
    }
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

std::uint32_t ToBgr(const QColor& colour)
{
    // Alpha is dropped. A palette-role value given to BgrColor comes back as the plain colour it
    // resolved to, never with the top bit set.
    return static_cast<std::uint32_t>(colour.red()) | (static_cast<std::uint32_t>(colour.green()) << 8)
        | (static_cast<std::uint32_t>(colour.blue()) << 16);
}

void SetBackColour(QWidget* widget, std::uint32_t bgr)
{
    // Without auto-fill, a label would not paint the Window colour set below.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, BgrColor(bgr));
    widget->setPalette(palette);
}

std::uint32_t BackColour(const QWidget* widget)
{
    return ToBgr(widget->palette().color(QPalette::Window));
}

void MakeTitleBandLabel(QLabel* label, const QString& caption)
{
    label->setText(caption);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(ProgramFont(9.75, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    SetBackColour(label, TitleBandColour);
}

void SetHourglass()
{
    // Replacing the top override cursor, rather than pushing another one, means repeated calls add
    // no level.
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(Qt::WaitCursor);
    else
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void SetDefaultPointer()
{
    // Pops every override cursor on the stack, including any set elsewhere.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

bool HourglassShown()
{
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    window->move(area.left() + (area.width() - size.width()) / 2,
                 area.top() + (area.height() - size.height()) / 2);
}

QFont ProgramFont(double pointSize, bool bold)
{
    QFont font = QApplication::font();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

namespace {

// Room the caption of a widget needs beside its text, in pixels.
bool CaptionFits(QWidget* widget, const QFont& font)
{
    // True when the widget's text fits in this font. For a plain button, an ampersand not followed
    // by another is removed first, so "&Save" measures as "Save" and "&&" as "&". The text must
    // then leave 8 pixels of width and 2 of height spare.
    const QFontMetrics metrics(font);
    if (auto* button = qobject_cast<WrapButton*>(widget)) {
        const QRect room = button->CaptionRect();
        const QRect needed = metrics.boundingRect(room, WrapButton::CaptionFlags, button->text());
        return needed.width() <= room.width() && needed.height() <= room.height();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QString text = button->text();
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        return metrics.horizontalAdvance(text) + 8 <= button->width()
            && metrics.height() + 2 <= button->height();
    }
    if (auto* frame = qobject_cast<QGroupBox*>(widget))
        return metrics.horizontalAdvance(frame->title()) + 16 <= frame->width();
    // A label that cuts its text short needs no smaller font.
    if (qobject_cast<ElidedLabel*>(widget))
        return true;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->wordWrap()) {
            // The very tall rectangle keeps the wrapped text from being cut off, so only the
            // height it needs is compared.
            const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 100000),
                                                      Qt::TextWordWrap, label->text());
            return needed.height() <= label->height();
        }
        return metrics.horizontalAdvance(label->text()) <= label->width()
            && metrics.height() <= label->height();
    }
    return true;
}

}  // namespace

void FitCaption(QWidget* widget)
{
    QFont font = widget->font();
    // Shrinks by 0.25 point until the text fits or the size reaches 6. From 8.25 points that takes
    // at most nine steps, and the last size is kept even if the text still does not fit.
    while (!CaptionFits(widget, font) && font.pointSizeF() > 6.0)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    widget->setFont(font);
}

QPixmap LoadPicture(const QString& baseName, QSize size)
{
    const QString base = ImagesFolder() + QLatin1Char('/') + baseName;
    // An SVG that parses is drawn over the whole pixmap of `size`; an invalid one falls through to
    // the PNG.
    if (QFile::exists(base + QStringLiteral(".svg"))) {
        QSvgRenderer renderer(base + QStringLiteral(".svg"));
        if (renderer.isValid()) {
            QPixmap pixmap(size);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            renderer.render(&painter);
            return pixmap;
        }
    }
    QPixmap pixmap(base + QStringLiteral(".png"));
    // A missing or unreadable PNG gives a null pixmap. A readable one is scaled to lie within
    // `size` while keeping its shape, so one side may come out shorter.
    if (pixmap.isNull())
        return pixmap;
    return pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace dwello
