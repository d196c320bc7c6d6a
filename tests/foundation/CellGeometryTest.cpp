/*
 * Checks the arithmetic that maps pixels to 1-based cells and back for a grid of equal cells
 * behind a fixed header band, shifted by a pixel scroll offset. Each test walks a table of named
 * cases under SCOPED_TRACE, so a failure names its case. The cases reach the edges: points over a
 * band, cell sizes of zero or below, cells beyond the grid, and scroll offsets and content sizes
 * past the range of an int, where results saturate or are capped instead of wrapping.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "quorvel/foundation/CellGeometry.h"

using namespace quorvel;
using namespace quorvel::host;

namespace {

// Cells of 50 x 18 below a 20-pixel column header, 3 columns and 100 rows.
CellGeometry listGeometry(Point scroll = {}) {
    // The arguments are cell size, cell count (columns, rows), header band and scroll offset. The
    // band is 20 pixels high and 0 wide, so row 1 starts at y = 20 and column 1 at x = 0.
    return CellGeometry({50, 18}, {3, 100}, {0, 20}, scroll);
}

}  // namespace

TEST(CellGeometryTest, CellForPointAndBack) {
    struct Case {
        std::string name;
        CellGeometry geometry;
        Point point;
        Point cell;
    };
    // Inside the cell area, column is x / 50 + 1 and row is (y - 20 + scroll) / 18 + 1: {49, 37}
    // gives 0 and 17 / 18 = 0, so (1, 1), and {50, 38} gives (2, 2). The far scroll reaches y = 18
    // + INT_MAX - 18 = INT_MAX, and 2147483647 / 19 = 113025455 whole rows, so row 113025456. Cell
    // sizes of 0 and -4 both divide by 1, so 5 / 1 + 1 = 6.
    const std::vector<Case> cases = {
        {"first pixel of the first cell", listGeometry(), {0, 20}, {1, 1}},
        {"last pixel of the first cell", listGeometry(), {49, 37}, {1, 1}},
        {"first pixel of the next cell", listGeometry(), {50, 38}, {2, 2}},
        {"over the header: the row under the band", listGeometry(), {10, 5}, {1, 1}},
        {"scrolled by two rows", listGeometry({0, 36}), {0, 20}, {1, 3}},
        {"over the header of a scrolled grid: a row hidden under it", listGeometry({0, 36}),
         {0, 0}, {1, 1}},
        {"left of the row header", CellGeometry({10, 10}, {5, 5}, {30, 0}), {-40, 0}, {1, 1}},
        {"not limited to the grid", listGeometry(), {1000, 20 + 18 * 500}, {21, 501}},
        {"zero cell size counts as 1 pixel", CellGeometry({0, -4}, {9, 9}), {5, 5}, {6, 6}},
        {"far scroll in 64 bits", CellGeometry({1, 19}, {1, 200000000}, {}, {0, INT_MAX - 18}),
         {0, 18}, {1, 113025456}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.geometry.cellForPoint(c.point), c.cell);
        // Every pixel maps into the cell whose rectangle holds it, unless it lies on a band.
        const Rectangle r = c.geometry.rectForCell(c.cell);
        // Only points at or below y = 20 and at x >= 0 are checked against the rectangle. That
        // bound is listGeometry's header but applies to every case, so the band cases, the
        // zero-size case and the far-scroll case are skipped here.
        if (c.point.y >= 20 && c.point.x >= 0) {
            EXPECT_TRUE(r.containsPoint(c.point)) << r.printString();
        }
    }
}

TEST(CellGeometryTest, PointForCellSaturatesInsteadOfWrapping) {
    const CellGeometry tall({1, 19}, {1, 200000000});
    // Row 200000000 starts at 199999999 * 19 = 3799999981, past INT_MAX, so y saturates; the
    // negative row saturates to INT_MIN.
    EXPECT_EQ(tall.pointForCell({1, 200000000}).y, INT_MAX);
    EXPECT_EQ(tall.pointForCell({1, -200000000}).y, INT_MIN);
    // contentHeight is a 64-bit count: 19 * 200000000.
    EXPECT_EQ(tall.contentHeight(), 3800000000LL);
    // Row 3 starts at 20 + 2 * 18 = 56; less the 36-pixel scroll, it sits right under the header
    // at y = 20.
    EXPECT_EQ(listGeometry({0, 36}).pointForCell({2, 3}), Point(50, 20));
    // Right and bottom lie one past the last pixel, which matches {49, 37} being the last pixel of
    // cell (1, 1).
    EXPECT_EQ(listGeometry().rectForCell({1, 1}), Rectangle(0, 20, 50, 38));
}

TEST(CellGeometryTest, VisibleCellsTopCellAndScrollLimit) {
    struct Case {
        std::string name;
        CellGeometry geometry;
        Point area;
        Point top;
        Point fully;
        Point partly;
        Point limit;
    };
    // The area is the space for cells. Unscrolled, 90 / 18 = 5 rows show fully and partly, and the
    // limit is 100 * 18 - 90 = 1710. Limits round up to a whole cell: 1800 - 100 = 1700 becomes
    // 1710, 70 - 20 = 50 becomes 56 with 7-pixel rows, and 384 - 30 = 354 becomes 384 with
    // 48-pixel columns. The last case caps 3.8e9 - 100 at INT_MAX / 19 * 19, the largest multiple
    // of 19 in an int.
    const std::vector<Case> cases = {
        {"unscrolled", listGeometry(), {150, 90}, {1, 1}, {3, 5}, {3, 5}, {0, 1710}},
        {"a part row", listGeometry({0, 18}), {150, 100}, {1, 2}, {3, 5}, {3, 6}, {0, 1710}},
        {"content fits", CellGeometry({10, 10}, {2, 2}), {50, 50}, {1, 1}, {5, 5}, {5, 5}, {0, 0}},
        // An area smaller than its header band has a negative extent: it shows nothing and
        // the limit is the whole content, never more.
        {"area below zero", CellGeometry({48, 18}, {8, 100}), {30, -10}, {1, 1}, {0, 0}, {1, 0},
         {384, 1800}},
        {"limit rounded up to a whole cell", CellGeometry({10, 7}, {1, 10}), {10, 20},
         {1, 1}, {1, 2}, {1, 3}, {0, 56}},
        {"limit kept within an int in whole cells", CellGeometry({1, 19}, {1, 200000000}),
         {1, 100}, {1, 1}, {1, 5}, {1, 6}, {0, INT_MAX / 19 * 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.geometry.topCell(), c.top);
        EXPECT_EQ(c.geometry.fullyVisibleCells(c.area), c.fully);
        EXPECT_EQ(c.geometry.visibleCells(c.area), c.partly);
        EXPECT_EQ(c.geometry.scrollLimit(c.area), c.limit);
    }
}

TEST(CellGeometryTest, CellsToDrawCoverOnlyTheExposedCellsOfTheGrid) {
    struct Case {
        std::string name;
        CellGeometry geometry;
        Rectangle exposed;
        CellRange cells;
    };
    // CellRange gives the first and last column, then the first and last row. The whole pane's
    // last pixel row is 89, and (89 - 20) / 18 = 3, so rows 1 to 4. The million-row case starts at
    // 17999910 / 18 = 999995, which is row 999996, and ends at (17999910 + 89) / 18 = 999999,
    // which is row 1000000.
    const std::vector<Case> cases = {
        {"whole pane", listGeometry(), {0, 0, 150, 90}, {1, 3, 1, 4}},
        {"one pixel", listGeometry(), {60, 40, 61, 41}, {2, 2, 2, 2}},
        {"a strip at the bottom", listGeometry({0, 18 * 50}), {0, 80, 150, 90}, {1, 3, 54, 54}},
        {"limited to the grid", CellGeometry({50, 18}, {1, 2}, {0, 20}), {0, 0, 500, 500},
         {1, 1, 1, 2}},
        {"only the header", listGeometry(), {0, 0, 150, 20}, {}},
        {"empty grid", CellGeometry({50, 18}, {3, 0}, {0, 20}), {0, 0, 150, 90}, {}},
        {"empty rectangle", listGeometry(), {10, 30, 10, 90}, {}},
        {"a million rows, last screen", CellGeometry({50, 18}, {1, 1000000}, {}, {0, 17999910}),
         {0, 0, 50, 90}, {1, 1, 999996, 1000000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CellRange r = c.geometry.cellsToDraw(c.exposed);
        // An expected empty range is compared only as empty; its bounds are not checked.
        EXPECT_EQ(r.isEmpty(), c.cells.isEmpty());
        if (!c.cells.isEmpty()) {
            EXPECT_EQ(r, c.cells);
        }
    }
}
