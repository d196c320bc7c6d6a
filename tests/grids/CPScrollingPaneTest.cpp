/*
 * These tests cover the scrolling grid pane. They check how its scroll ranges are squeezed into
 * 16-bit positions, how thumb, line, page and wheel messages move its top corner, which strip is
 * repainted after a scroll, how keepCellVisible and boundedCellForPoint choose rows, and how
 * clicks and drags select cells. Each test places TestGrid panes in the fixture's window, sends
 * host messages or scripted pointer events, and then runs the Notifier queue. Results are read
 * back from topCorner, the host's scroll position and screen pixels. Rows are 18 pixels high.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GridTestKit.h"
#include "kit/ScreenPixels.h"

using namespace quorvel;
using namespace quorvel::host;
using namespace quorvel::testing;

// A grid in a 300 x 200 pane with a border: the client is 298 x 198 less the bars it needs;
// with a vertical bar alone, the cells show in 282 x 178 below the header: 9 whole rows.
class CPScrollingPaneTest : public PaneFixture {
protected:
    // This builds a grid of the given size and places it in the window at the given rectangle,
    // which defaults to the 300 x 200 pane described above.
    std::shared_ptr<TestGrid> grid(int columns, int rows, Rectangle at = {0, 0, 300, 200}) {
        return place(std::make_shared<TestGrid>(columns, rows), at);
    }
};

TEST_F(CPScrollingPaneTest, ScrollRangesStayUnder32767AndFollowTheContent) {
    struct Case {
        std::string name;
        int columns;
        int rows;
        int horizontal;
        int vertical;
    };
    // The vertical range is the rows past the first screen of 9. For example, 32777 rows leave
    // 32768 to scroll; that exceeds 32767, so rows are grouped two per position, which gives
    // 16384. 100009 rows leave 100000, grouped four per position, which gives 25000. 99750 / 4 =
    // 24937.5, which truncates to 24937. With both bars, 198 - 16 - 20 leaves 162 pixels, still
    // exactly 9 rows, so 100 rows give 91.
    const std::vector<Case> cases = {
        {"fits: no bars", 3, 5, 0, 0},
        {"32767 scrollable rows: one row per position", 3, 32776, 0, 32767},
        {"32768 scrollable rows: two rows per position", 3, 32777, 0, 16384},
        {"100000 scrollable rows: four per position", 3, 100009, 0, 25000},
        // 99750 pixels across cannot travel in a 16-bit thumb position: scaled by 4.
        {"wider than 65535 pixels", 2000, 5, 24937, 0},
        {"both bars", 10, 100, 250, 91},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pane = grid(c.columns, c.rows);
        EXPECT_EQ(scrollMax(*pane, SB_HORZ), c.horizontal);
        EXPECT_EQ(scrollMax(*pane, SB_VERT), c.vertical);
        EXPECT_EQ(pane->getScrollRanges(), Point(c.horizontal, c.vertical));
        // Every case places a new grid at the same rectangle; removing it keeps one case's pane
        // from affecting the next.
        window->removeSubpane(*pane);
    }
}

TEST_F(CPScrollingPaneTest, PaneWithoutScrollStyleGetsNoBar) {
    auto pane = std::make_shared<TestGrid>(3, 1000);
    pane->style(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL);
    place(pane, {0, 0, 300, 200});
    EXPECT_EQ(scrollMax(*pane, SB_VERT), 0);
    // The missing bar leaves the rows reachable by key and program all the same.
    pane->setTopCell({1, 50});
    EXPECT_EQ(pane->topCorner().y, 49 * 18);
}

TEST_F(CPScrollingPaneTest, ThumbReachesTheFirstAndLastRowExactly) {
    struct Case {
        std::string name;
        int rows;
        int position;
        int top;   // topCorner y afterwards
    };
    // For two rows per position, position p shows row 2p in the first half and 2p + 1 in the
    // second. So the last position, 16384, lands on offset 32768, where the last 9 rows exactly
    // fill the screen; plain doubling would stop one row short.
    const std::vector<Case> cases = {
        {"one row per position", 32776, 32767, 32767 * 18},
        {"two per position, first half: 2p rows", 32777, 100, 200 * 18},
        {"two per position, second half: 2p + 1 rows", 32777, 10000, 20001 * 18},
        {"two per position, last position: the last row", 32777, 16384, 32768 * 18},
        {"four per position, last position", 100009, 25000, 100000 * 18},
        {"four per position, first position", 100009, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pane = grid(3, c.rows);
        // Each case starts from a row away from its target, so the scroll has to move.
        pane->setTopCell({1, 7});
        for (int code : {SB_THUMBTRACK, SB_THUMBPOSITION}) {
            pane->sendMessage(WM_VSCROLL, scrollCode(code, c.position));
            EXPECT_EQ(pane->topCorner().y, c.top);
            // The host's bars never move their thumb: the pane shows where it went.
            EXPECT_EQ(UserLibrary::getScrollPos(pane->handle(), SB_VERT), c.position);
        }
        // At the last position, the bottom whole row shown must be the grid's last row.
        if (c.position == scrollMax(*pane, SB_VERT)) {
            EXPECT_EQ(pane->getTopCell().y + pane->fullyVisibleCells().y - 1, c.rows);
        }
        window->removeSubpane(*pane);
    }
}

TEST_F(CPScrollingPaneTest, HorizontalThumbReachesTheLastColumn) {
    auto pane = grid(2000, 5);
    const int last = scrollMax(*pane, SB_HORZ);
    pane->sendMessage(WM_HSCROLL, scrollCode(SB_THUMBPOSITION, last));
    // The last horizontal position must land exactly on the full scrollable width, whatever the
    // scaling.
    EXPECT_EQ(pane->topCorner().x, pane->scrollableRectangle().width());
    EXPECT_EQ(pane->topCorner().x, 99750);
    pane->sendMessage(WM_HSCROLL, scrollCode(SB_THUMBPOSITION, 56));
    EXPECT_EQ(pane->topCorner().x, 200);   // 224 pixels, rounded to a whole cell
    // The thumb is set from the rounded pixel offset: 200 / 4 = 50, not the 56 that was sent.
    EXPECT_EQ(UserLibrary::getScrollPos(pane->handle(), SB_HORZ), 50);
}

TEST_F(CPScrollingPaneTest, LinePageAndWheelScrolling) {
    struct Case {
        std::string name;
        int message;
        WParam w;
        int startRow;   // first row shown before
        int top;        // topCorner y after
    };
    // The wheel delta travels in the high word of WParam as a signed 16-bit value; one notch is
    // 120, and negative values scroll down.
    const WParam notchDown = static_cast<WParam>(std::uint16_t(-120)) << 16;
    const WParam notchUp = WParam{120} << 16;
    // Page moves are 9 shown rows less 1, which is 8 rows. Page up from row 20 goes from offset 19
    // * 18 to 11 * 18. Row 91 is already the last top row, so page down there stays put. One notch
    // moves 3 rows.
    const std::vector<Case> cases = {
        {"line down", WM_VSCROLL, scrollCode(SB_LINEDOWN), 1, 18},
        {"line up at the top", WM_VSCROLL, scrollCode(SB_LINEUP), 1, 0},
        {"line up", WM_VSCROLL, scrollCode(SB_LINEUP), 5, 3 * 18},
        {"page down: the area less one row", WM_VSCROLL, scrollCode(SB_PAGEDOWN), 1, 8 * 18},
        {"page up", WM_VSCROLL, scrollCode(SB_PAGEUP), 20, 11 * 18},
        {"page down at the end", WM_VSCROLL, scrollCode(SB_PAGEDOWN), 91, 91 * 18},
        {"end of scroll does nothing", WM_VSCROLL, scrollCode(SB_ENDSCROLL), 5, 4 * 18},
        {"wheel notch down: three rows", WM_MOUSEWHEEL, notchDown, 1, 3 * 18},
        {"wheel notch up", WM_MOUSEWHEEL, notchUp, 5, 1 * 18},
        {"wheel up at the top", WM_MOUSEWHEEL, notchUp, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pane = grid(3, 100);
        pane->setTopCell({1, c.startRow});
        pane->sendMessage(c.message, c.w);
        EXPECT_EQ(pane->topCorner().y, c.top);
        // Below 32767 rows there is one row per position, so the thumb position is the pixel
        // offset divided by 18.
        EXPECT_EQ(UserLibrary::getScrollPos(pane->handle(), SB_VERT), c.top / 18);
        window->removeSubpane(*pane);
    }
}

TEST_F(CPScrollingPaneTest, WheelDeltasBelowANotchAddUp) {
    auto pane = grid(3, 100);
    // Each half notch is -60; the pane keeps the remainder, so the second one completes 120 and
    // scrolls 3 rows, which is 54 pixels.
    const WParam half = static_cast<WParam>(std::uint16_t(-60)) << 16;
    pane->sendMessage(WM_MOUSEWHEEL, half);
    EXPECT_EQ(pane->topCorner().y, 0);
    pane->sendMessage(WM_MOUSEWHEEL, half);
    EXPECT_EQ(pane->topCorner().y, 54);
}

TEST_F(CPScrollingPaneTest, PagesNeverReverseInATinyPane) {
    // 5 pixels of cells below the header: less than a row.
    auto pane = grid(3, 100, {0, 0, 300, 20 + 5 + 2 + 16});
    // With only 5 pixels of cells, the area less one row would be negative; the page amount is
    // held at one row instead.
    EXPECT_EQ(pane->amountToPageUp(), 18);
    pane->sendMessage(WM_VSCROLL, scrollCode(SB_PAGEDOWN));
    EXPECT_EQ(pane->topCorner().y, 18);
}

TEST_F(CPScrollingPaneTest, ScrollingMovesThePixelsAndRepaintsOnlyTheUncoveredStrip) {
    auto pane = grid(3, 100);
    pane->highlightCell(Point(1, 3));
    // The pixel sits 5 pixels into row 3, since rows start below the 20-pixel header and row 1
    // covers 20 to 38.
    const Color row3Before = screenPixel(*pane, {10, 20 + 2 * 18 + 5});
    ASSERT_EQ(row3Before, TestGrid::Blue);
    pane->painted.clear();
    pane->sendMessage(WM_VSCROLL, scrollCode(SB_LINEDOWN));
    ASSERT_EQ(pane->painted.size(), 1u);
    // One line down copies the existing pixels up 18 and repaints only the 18-pixel strip
    // uncovered at the bottom, 282 wide, left of the vertical bar.
    EXPECT_EQ(pane->painted[0], Rectangle(0, 198 - 18, 282, 198));
    // Row 3 moved up by one row with the blit.
    EXPECT_EQ(screenPixel(*pane, {10, 20 + 18 + 5}), TestGrid::Blue);
    EXPECT_EQ(screenPixel(*pane, {10, 20 + 2 * 18 + 5}), TestGrid::White);
}

TEST_F(CPScrollingPaneTest, ARequestThatChangesNothingPaintsNothing) {
    auto pane = grid(3, 5);
    pane->painted.clear();
    for (int code : {SB_LINEDOWN, SB_PAGEDOWN, SB_LINEUP}) {
        pane->sendMessage(WM_VSCROLL, scrollCode(code));
        pane->sendMessage(WM_HSCROLL, scrollCode(code));
    }
    // A negative corner is clamped to (0, 0), which equals the current corner, so it must cause no
    // repaint.
    pane->scrollTopCorner({-500, -500});
    EXPECT_EQ(pane->topCorner(), Point(0, 0));
    EXPECT_TRUE(pane->painted.empty());
}

TEST_F(CPScrollingPaneTest, KeepCellVisibleScrollsAsLittleAsNeeded) {
    struct Case {
        std::string name;
        int firstRow;
        int row;
        int newFirstRow;
    };
    // 9 rows are shown. A row just outside moves the view by one row; a row further away is
    // centred as the 5th shown row, so 50 gives top 46 and 30 gives 26. Results are clamped to the
    // range 1 to 92: 3 - 4 gives 1, and 100 - 4 is limited to 100 - 9 + 1.
    const std::vector<Case> cases = {
        {"already shown", 1, 9, 1},
        {"just below the last whole row: one row", 1, 10, 2},
        {"far below: to the middle", 1, 50, 46},
        {"just above: one row back", 46, 45, 45},
        {"far above: to the middle", 46, 30, 26},
        {"far above near the start: limited to row 1", 10, 3, 1},
        {"past the end: limited to the last screen", 1, 100, 92},
    };
    auto pane = grid(3, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pane->setTopCell({1, c.firstRow});
        pane->keepCellVisible(Point(1, c.row));
        EXPECT_EQ(pane->getTopCell().y, c.newFirstRow);
    }
}

TEST_F(CPScrollingPaneTest, KeepCellVisibleWithNoWholeRowShownDoesNotCreep) {
    // The pane has 20 for the header, 10 pixels of cells and 2 for the border: not one whole row.
    auto pane = grid(3, 100, {0, 0, 300, 20 + 10 + 2});
    ASSERT_EQ(pane->fullyVisibleCells().y, 0);
    pane->keepCellVisible(Point(1, 5));
    EXPECT_EQ(pane->getTopCell().y, 5);
    // A second call must not move the view again even though no whole row shows.
    pane->keepCellVisible(Point(1, 5));
    EXPECT_EQ(pane->getTopCell().y, 5);
}

TEST_F(CPScrollingPaneTest, BoundedCellReachesOneCellPastEachEdge) {
    auto pane = grid(3, 100);
    pane->setTopCell({1, 10});
    // Rows 10 to 18 are shown, so a point far below gives 19, far above gives 9, and y 21, just
    // under the header, gives 10.
    EXPECT_EQ(pane->boundedCellForPoint({10, 5000}).y, 19);
    EXPECT_EQ(pane->boundedCellForPoint({10, -5000}).y, 9);
    EXPECT_EQ(pane->boundedCellForPoint({10, 21}).y, 10);
}

TEST_F(CPScrollingPaneTest, ResizeScrollsBackSoThatNoEmptySpaceShows) {
    auto pane = grid(3, 20);
    pane->setTopCell({1, 12});   // the last screen: rows 12..20
    ASSERT_EQ(pane->getTopCell().y, 12);
    window->frame(Rectangle(0, 0, 300, 400));
    pane->framingBlock(Rectangle(0, 0, 300, 300));
    pane->resize(window->rectangle());
    Notifier::run();
    // 278 pixels of cells show 15 whole rows: rows 6..20 and nothing after.
    EXPECT_EQ(pane->getTopCell().y, 6);
    // The top corner then equals the scrollable height: 90 pixels, which is 20 rows less the 15
    // shown, times 18.
    EXPECT_EQ(pane->topCorner().y, pane->scrollableRectangle().height());
}

namespace {

// A point in the middle of a row of the test grid, as shown now.
Point rowPoint(const CPScrollingPane& pane, int row) {
    // 9 is half a row, so the point falls mid-row; 10 puts it just inside the first column.
    return pane.pointForCell({1, row}) + Point(10, 9);
}

}  // namespace

TEST_F(CPScrollingPaneTest, ClickCommitsOrIsVetoed) {
    struct Case {
        std::string name;
        Value answer;   // the commitSelection handler's answer
        int row;
        std::optional<Point> selected;
        std::vector<std::string> events;
    };
    // An empty answer from the handler counts as acceptance. Only false keeps the old selection,
    // row 1, and suppresses select.
    const std::vector<Case> cases = {
        {"accepted", Value(true), 3, Point(1, 3), {"commitSelection", "select"}},
        {"no answer accepts", Value(), 3, Point(1, 3), {"commitSelection", "select"}},
        {"vetoed", Value(false), 3, Point(1, 1), {"commitSelection"}},
        {"on the selected cell", Value(true), 1, Point(1, 1), {"commitSelection", "select"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pane = grid(3, 100);
        pane->selectedCell(Point(1, 1));
        pane->highlightCell(Point(1, 1));
        std::vector<std::string> events;
        pane->when("commitSelection", [&events, &c](const std::vector<Value>&) {
            events.push_back("commitSelection");
            return c.answer;
        });
        pane->when("select", [&events] { events.push_back("select"); });
        Notifier::script().at(Notifier::millisecondClockValue() + 10).click(*pane, rowPoint(*pane, c.row));
        Notifier::run();
        EXPECT_EQ(pane->selectedCell(), c.selected);
        EXPECT_EQ(pane->shownCell(), c.selected);
        EXPECT_EQ(events, c.events);
        // The highlight follows the committed cell, or stays on row 1 after a veto.
        EXPECT_EQ(screenPixel(*pane, rowPoint(*pane, c.selected->y)), TestGrid::Blue);
        window->removeSubpane(*pane);
        Notifier::runFor(600);   // no double click with the next case's click
    }
}

TEST_F(CPScrollingPaneTest, DraggingPastTheBottomScrollsRowByRowWhileHeld) {
    struct Case {
        std::string name;
        bool drags;
        int heldFor;
        int firstRow;   // first row shown at the release
    };
    // One row as the pointer leaves the pane, then none until the repeat delay (300 ms after
    // the press) is over, then one on every pass: the ticks at 350, 400, 450 and 500 ms and
    // the release at 510 ms.
    const std::vector<Case> cases = {
        {"a drag-scrolling grid, held 500 ms", true, 500, 1 + 1 + 5},
        {"a drag-scrolling grid, held 100 ms", true, 100, 2},
        {"a grid that does not drag-scroll", false, 500, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pane = grid(3, 100);
        // drags switches drag scrolling on or off for this grid.
        pane->drags = c.drags;
        const std::int64_t t = Notifier::millisecondClockValue() + 10;
        Notifier::script().at(t).press(*pane, rowPoint(*pane, 2)).wait(10)
            .move(*pane, {10, 260}).wait(c.heldFor).release(*pane, {10, 260});
        Notifier::run();
        EXPECT_EQ(pane->getTopCell().y, c.firstRow);
        // The last row scrolled into view, or without drag scrolling the part row below the
        // last whole one.
        EXPECT_EQ(pane->selectedCell(), Point(1, c.drags ? c.firstRow + 8 : 10));
        window->removeSubpane(*pane);
        Notifier::runFor(600);
    }
}
