// Where the main window's groups go for a given desktop: pure arithmetic in
// twips (single precision), so it can be checked for any screen.
#pragma once

#include <QString>

#include <cstdint>

namespace dwello {

// Design sizes of the main window's groups, in twips.
namespace MainDesign {
inline constexpr float InputsLeft = 120;
inline constexpr float FrameWidth = 2790;       // fmInputs, fmSimCond
inline constexpr float OutputsWidth = 2655;     // fmOutputs
inline constexpr float FrameHeight = 5890;      // fmInputs, fmSimCond, fmOutputs
inline constexpr float ArrowWidth = 495;        // cmdSimCond
inline constexpr float ArrowHeight = 615;
inline constexpr float ComputeWidth = 975;      // cmdCompute
inline constexpr float ComputeHeight = 617;
inline constexpr float ProgressHeight = 255;
inline constexpr float ToolsWidth = 2055;       // fmCalc, fmSimTools, fmProgTools
inline constexpr float CalcHeight = 1005;
inline constexpr float ToolsHeight = 1935;
}  // namespace MainDesign

struct MainLayout {
    std::int16_t gap = 0;
    float fmInputsLeft = 0, fmInputsTop = 0;
    float cmdSimCondLeft = 0, cmdSimCondTop = 0;
    float fmSimCondLeft = 0, fmSimCondTop = 0;
    float cmdComputeLeft = 0, cmdComputeTop = 0;
    float progressBarLeft = 0, progressBarTop = 0, progressBarWidth = 0;
    float fmOutputsLeft = 0, fmOutputsTop = 0;
    float fmCalcLeft = 0, fmCalcTop = 0;
    float fmSimToolsLeft = 0, fmSimToolsTop = 0;
    float fmProgToolsLeft = 0, fmProgToolsTop = 0;
};

// The places for a desktop size text such as "1024x768" and the screen
// height in twips. Sizes not in the program's table keep the design left
// edge and pack the groups with no gap.
MainLayout ComputeMainLayout(const QString& desktopSize, float screenHeightTwips);

// The desktop's size as "<width>x<height>" in pixels, e.g. "1024x768".
QString GetDesktopSize();

// The screen's height in twips.
float ScreenHeightTwips();

}  // namespace dwello
