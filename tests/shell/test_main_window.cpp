/*
 * Checks the main window's layout arithmetic and its state after loading. ComputeMainLayout turns
 * a desktop name and a screen height in twips into positions, and the first tests trace its
 * numbers. A later test shows ArrangeControls placing the widgets at those positions divided by 15
 * and rounded. The fixture runs ProgInitialize before frmMain::Form_Load. The remaining tests read
 * the loaded form: which steps are enabled, which marks are shown, the captions, and that no
 * caption is clipped.
 */
#include "shell/AppState.h"
#include "shell/MainLayout.h"
#include "shell/UiHelpers.h"
#include "shell/WrapButton.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "shell/ProgramFolders.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

using namespace dwello;

namespace {

// Screen height in twips at 15 twips per pixel: 768 * 15 = 11520, whose half, 5760, is the point
// the tops are measured from, as the vertical test shows.
constexpr float H1024x768 = 768 * 15;

}  // namespace

TEST(ArrangeControls, WorkedExampleFor1024x768)
{
    // Traced: this desktop gives left 1100 and gap 250, so cmdSimCond sits at 1100 + 2790 + 250 =
    // 4140, fmSimCond at 4140 + 495 + 250 = 4885, cmdCompute at 4885 + 2790 + 250 = 7925,
    // fmOutputs at 7925 + 975 + 250 = 9150, and fmCalc at 9150 + 2655 + 500 = 12305. The tops come
    // from 5760: 5760 - 3145 = 2615, and 5760 - 507 = 5253.
    const MainLayout l = ComputeMainLayout(QStringLiteral("1024x768"), H1024x768);
    EXPECT_EQ(l.gap, 250);
    EXPECT_EQ(l.fmInputsTop, 2615);
    EXPECT_EQ(l.fmInputsLeft, 1100);
    EXPECT_EQ(l.cmdSimCondTop, 5253);
    EXPECT_EQ(l.cmdSimCondLeft, 4140);
    EXPECT_EQ(l.fmSimCondLeft, 4885);
    EXPECT_EQ(l.cmdComputeLeft, 7925);
    EXPECT_EQ(l.cmdComputeTop, 5253);
    EXPECT_EQ(l.progressBarTop, 6070);
    EXPECT_EQ(l.progressBarLeft, 7925);
    EXPECT_EQ(l.progressBarWidth, 975);
    EXPECT_EQ(l.fmOutputsLeft, 9150);
    EXPECT_EQ(l.fmSimCondTop, 2615);
    EXPECT_EQ(l.fmOutputsTop, 2615);
    EXPECT_EQ(l.fmCalcTop, 2670);
    EXPECT_EQ(l.fmCalcLeft, 12305);
    EXPECT_EQ(l.fmSimToolsTop, 4160);
    EXPECT_EQ(l.fmProgToolsTop, 6565);
    EXPECT_EQ(l.fmSimToolsLeft, 12305);
    EXPECT_EQ(l.fmProgToolsLeft, 12305);
}

TEST(ArrangeControls, LeftEdgeAndGapForEachDesktop)
{
    struct Case {
        const char* desktop;
        float left;
        int gap;
    };
    // Desktop names are matched exactly: an unknown size, the empty name and "1024x768 " with a
    // trailing blank all fall back to the same left 120 and gap 0 as 640x480.
    const Case cases[] = {
        {"640x480", 120, 0},     {"800x600", 100, 10},    {"1024x768", 1100, 250},
        {"1152x864", 1800, 300}, {"1280x768", 2225, 500}, {"1280x1024", 2225, 500},
        {"1920x1080", 120, 0},   {"", 120, 0},            {"1024x768 ", 120, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        // The height is held fixed because only horizontal places are checked here.
        const MainLayout l = ComputeMainLayout(QString::fromLatin1(c.desktop), 15360);
        EXPECT_EQ(l.fmInputsLeft, c.left);
        EXPECT_EQ(l.gap, c.gap);
        // Each group one gap after the one before; the tools two gaps after the outputs.
        EXPECT_EQ(l.cmdSimCondLeft, c.left + 2790 + c.gap);
        EXPECT_EQ(l.fmSimCondLeft, l.cmdSimCondLeft + 495 + c.gap);
        EXPECT_EQ(l.cmdComputeLeft, l.fmSimCondLeft + 2790 + c.gap);
        EXPECT_EQ(l.fmOutputsLeft, l.cmdComputeLeft + 975 + c.gap);
        EXPECT_EQ(l.fmCalcLeft, l.fmOutputsLeft + 2655 + 2 * c.gap);
        EXPECT_EQ(l.fmSimToolsLeft, l.fmCalcLeft);
        EXPECT_EQ(l.fmProgToolsLeft, l.fmCalcLeft);
        EXPECT_EQ(l.progressBarLeft, l.cmdComputeLeft);
    }
}

TEST(ArrangeControls, VerticalPlacesFollowTheScreenHeight)
{
    // 1080 * 15 = 16200 twips, and every top is an offset from half of it, 8100. The progress bar
    // sits 617 + 200 below the command buttons.
    const MainLayout l = ComputeMainLayout(QStringLiteral("1920x1080"), 1080 * 15);
    EXPECT_EQ(l.fmInputsTop, 8100 - 3145);
    EXPECT_EQ(l.cmdSimCondTop, 8100 - 507);
    EXPECT_EQ(l.progressBarTop, 8100 - 507 + 617 + 200);
    EXPECT_EQ(l.fmCalcTop, 8100 - 3090);
    EXPECT_EQ(l.fmSimToolsTop, 8100 - 1600);
    EXPECT_EQ(l.fmProgToolsTop, 8100 + 805);
}

namespace {

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // State is initialized before the load, and CalcIdle is set false so the test can see
        // Form_Load turn it true.
        ProgInitialize(State(), ProgramFolder());
        State().CalcIdle = false;
        form.Form_Load();
    }
    frmMain form;
};

}  // namespace

TEST_F(MainWindow, LoadShowsTheTitleAndOnlyTheFirstStep)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Dwello Model Version 2.00"));
    EXPECT_TRUE(State().CalcIdle);
    // After Form_Load, MainForm() returns this form.
    EXPECT_EQ(MainForm(), &form);
    EXPECT_FALSE(HourglassShown());

    // After loading, only the first step, the display, about, help and quit buttons and the groups
    // are usable. Every later input, the compute button and the whole output group stay disabled.
    const std::vector<QWidget*> enabled = {form.cmdSimID, form.cmdNewSm, form.cmdCalcs,
                                           form.cmdAbout, form.cmdHelp, form.cmdQuit,
                                           form.fmInputs, form.fmSimCond, form.fmCalc,
                                           form.fmSimTools, form.fmProgTools};
    for (QWidget* w : enabled)
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString() << qPrintable(w->property("text").toString());
    const std::vector<QWidget*> disabled = {
        form.cmdChemProp, form.cmdHouseProp, form.cmdSimCond, form.cmdInitConc,
        form.cmdEmission, form.cmdSimTime, form.cmdCompute, form.fmOutputs,
        form.cmdChemParam, form.cmdHouseParam, form.cmdConditions, form.cmdResultsFate,
        form.cmdResultsTrans, form.cmdDiag, form.cmdCharts, form.cmdPrint, form.cmdFile};
    for (QWidget* w : disabled)
        EXPECT_FALSE(w->isEnabled()) << qPrintable(w->property("text").toString());
}

TEST_F(MainWindow, OnlyTheFirstStepMarkIsShownWithThePointer)
{
    // isVisibleTo is used because the form is never shown. The first step's mark carries the same
    // picture as imgPoint.
    EXPECT_TRUE(form.imgSimID->isVisibleTo(&form));
    for (QLabel* mark : {form.imgChemProp, form.imgHouseProp, form.imgInitConc, form.imgEmission,
                         form.imgSimTime, form.imgPoint, form.imgCheck})
        EXPECT_FALSE(mark->isVisibleTo(&form));
    // The pictures lie beside the test program, as beside the program.
    ASSERT_FALSE(form.imgPoint->pixmap().isNull());
    EXPECT_EQ(form.imgSimID->pixmap().toImage(), form.imgPoint->pixmap().toImage());
    EXPECT_FALSE(form.imgCheck->pixmap().isNull());
    EXPECT_FALSE(form.imgChemProp->pixmap().isNull());
}

TEST_F(MainWindow, ControlsCarryTheirCaptions)
{
    EXPECT_EQ(form.fmInputs->title(), QStringLiteral("MODEL INPUT"));
    EXPECT_EQ(form.fmSimCond->title(), QStringLiteral("CONDITIONS"));
    EXPECT_EQ(form.fmOutputs->title(), QStringLiteral("MODEL OUTPUT"));
    EXPECT_EQ(form.cmdSimCond->text(), QStringLiteral(" -->"));
    EXPECT_EQ(form.cmdCompute->text(), QStringLiteral("Compute       -->"));
    EXPECT_EQ(form.cmdInitConc->text(), QStringLiteral("Initial Concentration"));
    EXPECT_EQ(form.cmdResultsTrans->text(), QStringLiteral("Results - Transport"));
    EXPECT_EQ(form.cmdCalcs->text(), QStringLiteral("&Display"));
    EXPECT_EQ(form.cmdAbout->text(), QStringLiteral("&About..."));
    EXPECT_EQ(form.progressBar->minimum(), 0);
    EXPECT_EQ(form.progressBar->maximum(), 100);
}

TEST_F(MainWindow, NoCaptionIsClipped)
{
    // Each WrapButton's caption, laid out with CaptionFlags inside its CaptionRect, must fit that
    // rect, and each group box's title must be no wider than the box.
    for (WrapButton* button : form.findChildren<WrapButton*>()) {
        const QFontMetrics metrics(button->font());
        const QRect room = button->CaptionRect();
        const QRect needed = metrics.boundingRect(room, WrapButton::CaptionFlags, button->text());
        EXPECT_TRUE(room.contains(needed)) << qPrintable(button->text());
    }
    for (QGroupBox* frame : form.findChildren<QGroupBox*>())
        EXPECT_LE(QFontMetrics(frame->font()).horizontalAdvance(frame->title()), frame->width())
            << qPrintable(frame->title());
}

TEST_F(MainWindow, GroupsArePlacedInPixelsFromTheLayout)
{
    // Twips become pixels by dividing by 15 and rounding: 1100 / 15 = 73.3 gives 73, 6565 / 15 =
    // 437.7 gives 438, and the bar's 975-twip width gives 65.
    form.ArrangeControls(QStringLiteral("1024x768"), H1024x768);
    EXPECT_EQ(form.fmInputs->pos(), QPoint(73, 174));      // 1100, 2615 twips
    EXPECT_EQ(form.cmdSimCond->pos(), QPoint(276, 350));   // 4140, 5253
    EXPECT_EQ(form.cmdCompute->pos(), QPoint(528, 350));   // 7925, 5253
    EXPECT_EQ(form.progressBar->geometry(), QRect(528, 405, 65, 17));
    EXPECT_EQ(form.fmCalc->pos(), QPoint(820, 178));       // 12305, 2670
    EXPECT_EQ(form.fmProgTools->pos(), QPoint(820, 438));  // 12305, 6565
    // Sizes stay the design sizes.
    EXPECT_EQ(form.fmInputs->size(), QSize(186, 393));
}

TEST(MainWindowPictures, AMissingPictureGivesAnEmptyImageNotAFailure)
{
    // LoadPicture looks a picture up by name, and an unknown name yields a null image instead of a
    // failure.
    EXPECT_TRUE(LoadPicture(QStringLiteral("NoSuchPicture"), QSize(32, 32)).isNull());
    EXPECT_FALSE(LoadPicture(QStringLiteral("Check"), QSize(32, 32)).isNull());
}
