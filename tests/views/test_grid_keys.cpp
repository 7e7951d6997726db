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
                const int first = grid->FixedRows();
                grid->setCurrentCell(first, grid->FixedCols());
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

}  // namespace
}  // namespace dwello
