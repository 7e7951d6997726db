// The keys in the view windows' grids: the arrow keys move from cell to
// cell, Tab and Shift+Tab leave the grid for the window's other controls,
// and Ctrl+Tab turns to the next tab.
#include "views/FlexGrid.h"
#include "views/frmChemPara.h"
#include "views/frmConditions.h"
#include "views/frmHousePara.h"
#include "views/frmResultsF.h"
#include "views/frmResultsT.h"

#include "ViewFixtures.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace dwello {
namespace {

using namespace testing;

void ShowActive(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The grids on the page of the tab control that is shown.
std::vector<FlexGrid*> GridsShown(QWidget& window)
{
    std::vector<FlexGrid*> grids;
    for (FlexGrid* grid : window.findChildren<FlexGrid*>())
        if (grid->isVisible())
            grids.push_back(grid);
    return grids;
}

TEST(GridKeys, TabLeavesEveryGridAndTheArrowsMoveInside)
{
    TempFolder dir;
    WriteRunFiles(dir, 2);
    SimState s = RunState(2);
    using Make = std::function<std::unique_ptr<QDialog>()>;
    const std::pair<const char*, Make> windows[] = {
        {"frmChemPara", [&s] { return std::make_unique<frmChemPara>(s); }},
        {"frmHousePara", [&s] { return std::make_unique<frmHousePara>(s); }},
        {"frmConditions", [&s] { return std::make_unique<frmConditions>(s); }},
        {"frmResultsF", [&] { return std::make_unique<frmResultsF>(s, nullptr, dir.Path()); }},
        {"frmResultsT", [&] { return std::make_unique<frmResultsT>(s, nullptr, dir.Path()); }},
    };
    for (const auto& [name, make] : windows) {
        SCOPED_TRACE(name);
        const std::unique_ptr<QDialog> window = make();
        ShowActive(*window);
        auto* tabs = window->findChild<QTabWidget*>();
        ASSERT_NE(tabs, nullptr);
        int gridsSeen = 0;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            SCOPED_TRACE(tab);
            tabs->setCurrentIndex(tab);
            for (FlexGrid* grid : GridsShown(*window)) {
                ++gridsSeen;
                // Arrows move inside.
                grid->setFocus(Qt::TabFocusReason);
                ASSERT_TRUE(grid->hasFocus());
                const int first = grid->HeadingRows();
                grid->setCurrentCell(first, grid->HeadingCols());
                if (grid->rowCount() > first + 1) {
                    QTest::keyClick(grid, Qt::Key_Down);
                    EXPECT_EQ(grid->currentRow(), first + 1);
                }
                EXPECT_TRUE(grid->hasFocus());

                // Tab and Shift+Tab leave it.
                QTest::keyClick(grid, Qt::Key_Tab);
                EXPECT_FALSE(grid->hasFocus()) << "Tab";
                EXPECT_EQ(QApplication::focusWidget()->window(), window.get());
                grid->setFocus(Qt::TabFocusReason);
                QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
                EXPECT_FALSE(grid->hasFocus()) << "Shift+Tab";

                // Ctrl+Tab turns to the next tab.
                grid->setFocus(Qt::TabFocusReason);
                QTest::keyClick(grid, Qt::Key_Tab, Qt::ControlModifier);
                EXPECT_EQ(tabs->currentIndex(), (tab + 1) % tabs->count()) << "Ctrl+Tab";
                EXPECT_FALSE(grid->hasFocus()) << "Ctrl+Tab";
                tabs->setCurrentIndex(tab);
            }
        }
        EXPECT_GT(gridsSeen, 0);
    }
}

// A grid's headings, fixed or scrolling with the values, and the rows that
// title a section: the current cell starts on the first value and each key
// moves it from value to value, passing over a section's title.
TEST(GridKeys, TheCurrentCellStartsOnTheFirstValueAndKeepsOffTheHeadings)
{
    struct Step {
        const char* key;
        Qt::Key code;
        Qt::KeyboardModifiers mods;
        int row, col;  // the current cell after the key
    };
    struct Case {
        const char* grid;
        int rows, cols;
        int fixedRows, fixedCols;
        int headingRows, headingCols;
        std::vector<int> sections;
        int firstRow, firstCol;
        std::vector<Step> steps;  // from the first value, one after the other
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Case cases[] = {
        {"headings that scroll: a heading row", 6, 4, 0, 0, 1, 0, {}, 1, 0,
         {{"Up", Qt::Key_Up, none, 1, 0},
          {"Left", Qt::Key_Left, none, 1, 0},
          {"Right", Qt::Key_Right, none, 1, 1},
          {"Page Up", Qt::Key_PageUp, none, 1, 1},
          {"Home", Qt::Key_Home, none, 1, 0},
          {"Ctrl+End", Qt::Key_End, ctrl, 5, 3},
          {"Ctrl+Home", Qt::Key_Home, ctrl, 1, 0}}},
        {"a heading row and a heading column, sections below", 10, 6, 0, 0, 1, 1, {1, 6}, 2, 1,
         {{"Up", Qt::Key_Up, none, 2, 1},
          {"Left", Qt::Key_Left, none, 2, 1},
          {"Home", Qt::Key_Home, none, 2, 1},
          {"Down", Qt::Key_Down, none, 3, 1},
          {"Down", Qt::Key_Down, none, 4, 1},
          {"Down", Qt::Key_Down, none, 5, 1},
          {"Down past a section's title", Qt::Key_Down, none, 7, 1},
          {"Up past a section's title", Qt::Key_Up, none, 5, 1},
          {"Ctrl+End", Qt::Key_End, ctrl, 9, 5},
          {"Ctrl+Home", Qt::Key_Home, ctrl, 2, 1}}},
        {"two heading rows over a fixed one", 8, 3, 1, 0, 2, 1, {}, 2, 1,
         {{"Up", Qt::Key_Up, none, 2, 1},
          {"Left", Qt::Key_Left, none, 2, 1},
          {"Page Up", Qt::Key_PageUp, none, 2, 1},
          {"Right", Qt::Key_Right, none, 2, 2},
          {"Ctrl+Home", Qt::Key_Home, ctrl, 2, 1}}},
        {"fixed headings alone", 5, 3, 1, 1, 0, 0, {}, 1, 1,
         {{"Up", Qt::Key_Up, none, 1, 1}, {"Left", Qt::Key_Left, none, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        FlexGrid grid;
        grid.Shape(c.rows, c.cols);
        for (int row = 0; row < c.rows; ++row)
            for (int col = 0; col < c.cols; ++col)
                grid.SetText(row, col, QStringLiteral("%1,%2").arg(row).arg(col));
        grid.SetFixed(c.fixedRows, c.fixedCols);
        grid.SetHeadings(c.headingRows, c.headingCols);
        for (int row : c.sections)
            grid.SetSectionHeading(row);
        grid.FitAllRows();
        ShowActive(grid);
        grid.setFocus(Qt::TabFocusReason);
        EXPECT_EQ(grid.currentRow(), c.firstRow);
        EXPECT_EQ(grid.currentColumn(), c.firstCol);
        for (const Step& step : c.steps) {
            QTest::keyClick(&grid, step.code, step.mods);
            EXPECT_EQ(grid.currentRow(), step.row) << step.key;
            EXPECT_EQ(grid.currentColumn(), step.col) << step.key;
        }
        // Shaped again, it has no headings until it is told its new ones.
        grid.Shape(c.rows, c.cols);
        EXPECT_EQ(grid.HeadingRows(), 0);
        EXPECT_EQ(grid.HeadingCols(), 0);
        EXPECT_FALSE(grid.IsHeading(c.firstRow > 0 ? c.firstRow - 1 : 0, 0));
    }
}

}  // namespace
}  // namespace dwello
