// Small helpers every window uses: twips, colours written &HBBGGRR, the
// hourglass pointer, centring on the screen, fonts that fit their captions
// and the program's own pictures.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <cstdint>

class QFont;
class QLabel;
class QWidget;

namespace dwello {

// ---- Twips ----
inline constexpr int TwipsPerPixel = 15;
int TwipsToPixels(double twips);
double PixelsToTwips(int pixels);
QRect TwipsRect(double left, double top, double width, double height);
// Places and sizes a control by its left, top, width and height in twips.
void PlaceTwips(QWidget* widget, double left, double top, double width, double height);

// ---- Colours ----
// &HBBGGRR as a colour; the system colours &H800000nn come from the
// application's palette (5 window background, 8 window text, 15 button face,
// 18 button text, ...).
QColor BgrColor(std::uint32_t bgr);
std::uint32_t ToBgr(const QColor& colour);

inline constexpr std::uint32_t HighlightColour = 0xC0C000;   // a field that failed its check
inline constexpr std::uint32_t WindowBackground = 0x80000005; // normal back colour of a box
inline constexpr std::uint32_t TitleBandColour = 0x404000;    // lblTitle of every dialog
inline constexpr std::uint32_t TitleGreyColour = 0x808080;    // lblTitle while another window is in front

// The back colour of a label or frame (&HBBGGRR), as the title bands keep it:
// in the palette's Window role, painted by the widget itself.
void SetBackColour(QWidget* widget, std::uint32_t bgr);
std::uint32_t BackColour(const QWidget* widget);
// Makes `label` a dialog's title band: the caption in the middle, white bold
// text (9.75 pt) on TitleBandColour.
void MakeTitleBandLabel(QLabel* label, const QString& caption);

// ---- Mouse pointer ----
// The screen's one pointer setting: the hourglass (pointer code 11) or the
// default (code 0). Setting it twice and resetting it once gives the default.
void SetHourglass();
void SetDefaultPointer();
bool HourglassShown();

// ---- Windows ----
// Left = (screen width - window width) / 2, top likewise, on the primary screen.
void CentreOnScreen(QWidget* window);
// The program's font at a size in points, bold or not (stands for MS Sans Serif).
QFont ProgramFont(double pointSize, bool bold = false);
// Shrinks the font of a button, label or frame until its caption fits its
// width (frames: their title); never below 6 pt.
void FitCaption(QWidget* widget);

// ---- Pictures ----
// Loads a picture of the Images folder by its base name ("Check", "Point",
// "DwelloIcon"), SVG or PNG, at the given size in pixels. A missing or broken file
// gives a null pixmap, so the caller shows no picture.
QPixmap LoadPicture(const QString& baseName, QSize size);

}  // namespace dwello
