/*
 * Places the main window's groups in twips from a desktop-size text and the screen height, and
 * reads both of these from the primary screen. Every top is a fixed offset from half the screen
 * height. Every left chains from fmInputsLeft: each group starts at the previous group's left plus
 * its design width plus the desktop's gap.
 */
#include "shell/MainLayout.h"

#include "shell/UiHelpers.h"

#include <QGuiApplication>
#include <QScreen>

#include <optional>

namespace dwello {

namespace {

struct DesktopEntry {
    const char* size;
    std::optional<float> inputsLeft;
    std::int16_t gap;
};

// An entry with nullopt keeps MainDesign::InputsLeft but still sets its gap. Matching is by exact
// text, so only the listed pixel sizes pick a row.
constexpr DesktopEntry DesktopTable[] = {
    {"640x480", std::nullopt, 0},  {"800x600", 100.0f, 10},   {"1024x768", 1100.0f, 250},
    {"1152x864", 1800.0f, 300},    {"1280x768", 2225.0f, 500}, {"1280x1024", 2225.0f, 500},
};

}  // namespace

MainLayout ComputeMainLayout(const QString& desktopSize, float screenHeightTwips)
{
    using namespace MainDesign;
    MainLayout l;
    const float half = screenHeightTwips / 2.0f;

    l.fmInputsTop = half - 3145.0f;
    l.fmSimCondTop = l.fmInputsTop;
    l.fmOutputsTop = l.fmInputsTop;
    l.cmdSimCondTop = half - 507.0f;
    l.cmdComputeTop = l.cmdSimCondTop;
    l.progressBarTop = ComputeHeight + l.cmdSimCondTop + 200.0f;
    l.progressBarWidth = ComputeWidth;
    l.fmCalcTop = half - 3090.0f;
    l.fmSimToolsTop = half - 1600.0f;
    l.fmProgToolsTop = half + 805.0f;

    l.fmInputsLeft = InputsLeft;
    // Example for "1024x768": fmInputsLeft is 1100 and gap is 250, so cmdSimCondLeft =
    // 1100+2790+250 = 4140 and fmSimCondLeft = 4140+495+250 = 4885.
    for (const DesktopEntry& entry : DesktopTable) {
        if (desktopSize == QLatin1String(entry.size)) {
            if (entry.inputsLeft)
                l.fmInputsLeft = *entry.inputsLeft;
            l.gap = entry.gap;
            break;
        }
    }

    const float gap = l.gap;
    l.cmdSimCondLeft = l.fmInputsLeft + FrameWidth + gap;
    l.fmSimCondLeft = l.cmdSimCondLeft + ArrowWidth + gap;
    l.cmdComputeLeft = l.fmSimCondLeft + FrameWidth + gap;
    l.fmOutputsLeft = l.cmdComputeLeft + ComputeWidth + gap;
    // The tools column sits two gaps to the right of the outputs frame rather than one.
    l.fmCalcLeft = l.fmOutputsLeft + OutputsWidth + 2 * gap;
    l.progressBarLeft = l.cmdComputeLeft;
    l.fmSimToolsLeft = l.fmCalcLeft;
    l.fmProgToolsLeft = l.fmCalcLeft;
    return l;
}

QString GetDesktopSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the text is empty, which matches no table row.
    if (!screen)
        return QString();
    const QRect r = screen->geometry();
    return QStringLiteral("%1x%2").arg(r.width()).arg(r.height());
}

float ScreenHeightTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the height is 0, and each top becomes its offset from 0, e.g. fmInputsTop =
    // -3145.
    return screen ? static_cast<float>(screen->geometry().height() * TwipsPerPixel) : 0.0f;
}

}  // namespace dwello
