/*
 * Checks a grid pane of cells, each holding a text, colour or bitmap item, with one selected cell
 * addressed as Point(column, row) counting from 1. The tests cover how cells divide the pane, how
 * a mouse gesture highlights cells and selects on release, how keys and double clicks move the
 * selection, how highlight and focus mark are drawn and erased, how items are clipped to their
 * cells, how the grid is resized or refuses bad sizes, what the builder writes, and that painting
 * touches only exposed cells. The fixture's probe pane lets a scheduled callback sample
 * highlighted() while a scripted mouse button is still down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "PictureTestKit.h"
#include "foundation/PaneFixture.h"
#include "quorvel/host/graphics/BitmapDictionary.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/windows/InputScript.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/pictures/CPValueSet.h"

using namespace quorvel;
using namespace quorvel::host;
using namespace quorvel::testing;

namespace {

using Events = std::vector<std::string>;

// highlighted() takes a text cell as highlighted when a pixel near its corner shows this
// complement of the pale grey face.
constexpr Color Inverted = 0x00FFFFFF & ~ClrPalegray;

// Writes (column,row), the form in which logged events and highlighted() are compared.
std::string cellName(Point cell) {
    return "(" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ")";
}

}  // namespace

// A 101 x 61 value set of 2 x 2 text cells (each 50 x 30) at (20, 20); it writes down its
// events with the selection they report. A probe looks at it while the mouse is held.
class CPValueSetTest : public PaneFixture {
protected:
    void SetUp() override {
        PaneFixture::SetUp();
        auto pane = std::make_shared<CPValueSet>();
        const char* texts[] = {"a", "b", "c", "d"};
        // Items are added by row, then column: i = 2 gives "c" at row 2, column 1, so row 1 holds
        // a and b and row 2 holds c and d.
        for (int i = 0; i < 4; ++i) pane->textItemRowColumn(Value(texts[i]), i / 2 + 1, i % 2 + 1);
        for (const char* name : {"select", "doubleClickSelect"})
            pane->when(name, [this, name] { events.push_back(name + cellName(set->selection())); });
        // 101 x 61 splits into 50 x 30 cells, leaving a 1-pixel strip to the right and below that
        // belongs to no cell.
        set = place(pane, {20, 20, 121, 81});
        probe = place(std::make_shared<Probe>(), {290, 190, 291, 191});
        start = Notifier::millisecondClockValue();
    }

    // The text cells shown highlighted (inverted), in reading order: "(2,1)".
    std::string highlighted() const {
        std::string cells;
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 2; ++c)
                if (screenPixel(*set, set->rectForCell({c, r}).origin + 3) == Inverted)
                    cells += cellName({c, r});
        return cells;
    }
    // A point in the middle of a cell.
    Point middleOf(Point cell) const { return set->rectForCell(cell).center(); }

    std::shared_ptr<CPValueSet> set;
    std::shared_ptr<Probe> probe;
    Events events;
    std::int64_t start = 0;
};

// A fresh grid is 2 x 2 with (1, 1) selected and every cell absent; its builder text writes only
// the size.
TEST_F(CPValueSetTest, NewValueSetIsAnEmptyTwoByTwoGridWritingItsSize) {
    CPValueSet fresh;
    EXPECT_EQ(fresh.columnsRows(), Point(2, 2));
    EXPECT_EQ(fresh.selection(), Point(1, 1));
    for (const auto& column : fresh.cells())
        for (const Value& item : column) EXPECT_TRUE(item.isAbsent());
    EXPECT_FALSE(fresh.bitmap());
    EXPECT_EQ(builderText(fresh), ";\n    rows: 2 columns: 2");
    EXPECT_EQ(CPValueSet::supportedEvents(),
              (CPSubPane::EventNames{"getContents", "getPopupMenu", "select", "doubleClickSelect"}));
    EXPECT_EQ(fresh.attributeEditorName(), "DXValueSetEditor");
    EXPECT_FALSE(fresh.usesFont());
}

TEST_F(CPValueSetTest, CellsTakeTheExtentDividedByTheGridRoundedDown) {
    // The extent divided by the grid, rounded down: 101 / 2 = 50 and 61 / 2 = 30.
    EXPECT_EQ(set->cellExtent(), Point(50, 30));
    EXPECT_EQ(set->rectForCell({2, 2}), Rectangle(50, 30, 100, 60));
    struct Case {
        Point point;
        Point cell;
        bool inside;
    };
    // cellForPoint adds 1 to the point divided by the cell extent: (100, 10) gives column 3 and
    // (10, 60) row 3, both out of bounds. (-1, 5) gives column 0, so the division rounds down,
    // where C++ integer division would give 1.
    const Case cases[] = {
        {{0, 0}, {1, 1}, true},   {{49, 29}, {1, 1}, true},  {{50, 30}, {2, 2}, true},
        {{99, 59}, {2, 2}, true}, {{100, 10}, {3, 1}, false}, {{10, 60}, {1, 3}, false},
        {{-1, 5}, {0, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.printString());
        EXPECT_EQ(set->cellForPoint(c.point), c.cell);
        EXPECT_EQ(set->inBounds(c.cell), c.inside);
    }
}

TEST_F(CPValueSetTest, HighlightFollowsThePointerAndTheSelectionChangesOnRelease) {
    using Input = std::function<void(InputScript&)>;
    // sampleTimes are milliseconds after the script's start at which the probe reads
    // highlighted(); selection is the cell selected once the gesture ends.
    struct Case {
        const char* name;
        Input input;
        std::vector<int> sampleTimes;
        std::vector<std::string> highlights;   // sampled after the loop's first tick
        Events events;
        Point selection;
    };
    const Point strip{100, 10};   // column 3: right of the last whole column
    const Window& pane = *set;
    // The cases run in order on the same set, so each starts from the selection the last one left:
    // releasing off the grid keeps (2, 1) from the case before, a press and release on the
    // selected cell still fires select, and the arrow key while the mouse is held changes nothing,
    // the release alone selecting (1, 2).
    const Case cases[] = {
        {"press and release on the strip",
         [&](InputScript& s) { s.wait(10).press(pane, strip).wait(100).release(pane, strip); },
         {80}, {""}, {}, {1, 1}},
        {"press on one cell, drag to another, release",
         [&](InputScript& s) {
             s.wait(10).press(pane, middleOf({2, 2})).wait(100).move(pane, middleOf({1, 2}))
                 .wait(100).release(pane, middleOf({1, 2}));
         },
         {80, 180}, {"(2,2)", "(1,2)"}, {"select(1,2)"}, {1, 2}},
        {"drag off the grid and back",
         [&](InputScript& s) {
             s.wait(10).press(pane, middleOf({2, 1})).wait(100).move(pane, {-30, 10})
                 .wait(100).move(pane, middleOf({2, 1})).wait(100).release(pane, middleOf({2, 1}));
         },
         {180, 280}, {"", "(2,1)"}, {"select(2,1)"}, {2, 1}},
        {"press and release on the selected cell",
         [&](InputScript& s) {
             s.wait(10).press(pane, middleOf({2, 1})).wait(100).release(pane, middleOf({2, 1}));
         },
         {}, {}, {"select(2,1)"}, {2, 1}},
        {"drag off the grid and release there",
         [&](InputScript& s) {
             s.wait(10).press(pane, middleOf({1, 1})).wait(100).release(pane, {10, 70});
         },
         {80}, {"(1,1)"}, {}, {2, 1}},
        {"an arrow key while the mouse is held",
         [&](InputScript& s) {
             s.wait(10).press(pane, middleOf({1, 1})).wait(100).move(pane, middleOf({1, 2}))
                 .wait(50).key(VK_LEFT).wait(50).release(pane, middleOf({1, 2}));
         },
         {180}, {"(1,2)"}, {"select(1,2)"}, {1, 2}},
    };
    // The fixture's default selection (1, 1) is highlighted before any input.
    ASSERT_EQ(highlighted(), "(1,1)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        Notifier::runFor(600);   // apart from the last case's clicks: no double click
        std::vector<std::string> seen;
        // Samplers are scheduled on the probe relative to now, before the script is queued, so
        // they run while the gesture is under way.
        for (int t : c.sampleTimes) probe->after(t, [&] { seen.push_back(highlighted()); });
        // The script starts at the current clock, so each case's waits count from there.
        c.input(Notifier::script().at(Notifier::millisecondClockValue()));
        Notifier::run();
        EXPECT_EQ(seen, c.highlights);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(set->selection(), c.selection);
        EXPECT_EQ(highlighted(), cellName(c.selection));
    }
}

TEST_F(CPValueSetTest, KeysMoveWithinTheGridWithoutWrapping) {
    struct Case {
        Point from;
        int key;
        Point to;
        bool fires;
    };
    // An arrow blocked by an edge neither moves nor fires, and a letter does nothing; Home at (1,
    // 1) and End at (2, 2) leave the selection in place yet still fire select.
    const Case cases[] = {
        {{2, 1}, VK_RIGHT, {2, 1}, false}, {{2, 1}, VK_DOWN, {2, 2}, true},
        {{2, 2}, VK_END, {2, 2}, true},    {{1, 1}, VK_HOME, {1, 1}, true},
        {{1, 1}, VK_LEFT, {1, 1}, false},  {{1, 1}, VK_UP, {1, 1}, false},
        {{1, 2}, VK_UP, {1, 1}, true},     {{1, 2}, VK_RIGHT, {2, 2}, true},
        {{2, 2}, VK_DOWN, {2, 2}, false},  {{1, 2}, 'A', {1, 2}, false},
        {{2, 1}, VK_LEFT, {1, 1}, true},
    };
    // Keys reach the set only while it has the focus.
    set->setFocus();
    std::int64_t t = start;
    for (const Case& c : cases) {
        SCOPED_TRACE(cellName(c.from) + " key " + std::to_string(c.key));
        set->selection(c.from);
        events.clear();
        // Each key goes 100 ms after the last, keeping the scripted times in order.
        t += 100;
        Notifier::script().at(t).key(c.key);
        Notifier::run();
        EXPECT_EQ(set->selection(), c.to);
        EXPECT_EQ(events, c.fires ? Events{"select" + cellName(c.to)} : Events{});
        EXPECT_EQ(highlighted(), cellName(c.to));
    }
}

TEST_F(CPValueSetTest, DoubleClickSelectsTheCellUnderThePointerOrIsIgnoredOffTheGrid) {
    struct Case {
        Point at;
        Events events;
        Point selection;
    };
    // Each double click is two clicks 100 ms apart. On a cell the first click selects it and the
    // second adds doubleClickSelect; off the grid neither fires and the selection from the case
    // before stays.
    const Case cases[] = {
        {{60, 40}, {"select(2,2)", "doubleClickSelect(2,2)"}, {2, 2}},
        {{100, 10}, {}, {2, 2}},   // the strip right of the last column
        {{30, 60}, {}, {2, 2}},    // the row below the last
        {{30, 10}, {"select(1,1)", "doubleClickSelect(1,1)"}, {1, 1}},
    };
    std::int64_t t = start;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.printString());
        events.clear();
        // A second between cases keeps one case's second click from pairing with the next case's
        // first.
        t += 1000;
        Notifier::script().at(t).click(*set, c.at).wait(100).click(*set, c.at);
        Notifier::run();
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(set->selection(), c.selection);
        EXPECT_EQ(highlighted(), cellName(c.selection));
    }
}

TEST_F(CPValueSetTest, HighlightAndFocusMarkComeOffWithoutATrace) {
    // Cell (1, 1) becomes a red colour item; selecting (0, 0), outside the grid, removes every
    // highlight for the plain reference shot.
    set->colorItemRowColumn(Value(ClrRed), 1, 1);
    set->invalidateRect();
    set->selection({0, 0});
    Notifier::run();
    const auto plain = screenShot(*set);
    struct Case {
        Point cell;
        Rectangle changed;
    };
    // A selected colour cell gets an outline inset by 4 while a text cell is inverted inset by 1;
    // the focus mark then changes the cell inset by 4 for either kind. Losing focus and
    // deselecting must give back each earlier shot exactly.
    const Case cases[] = {
        {{1, 1}, Rectangle(0, 0, 50, 30).insetBy(4)},    // colour: an outline inset by 4
        {{2, 1}, Rectangle(50, 0, 100, 30).insetBy(1)},  // text: inverted inset by 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(cellName(c.cell));
        set->selection(c.cell);
        const auto selected = screenShot(*set);
        EXPECT_EQ(differenceBox(plain, selected, set->extent()), c.changed);
        set->setFocus();
        EXPECT_EQ(differenceBox(selected, screenShot(*set), set->extent()),
                  set->rectForCell(c.cell).insetBy(4));
        window->setFocus();
        EXPECT_EQ(screenShot(*set), selected);
        set->selection({0, 0});
        EXPECT_EQ(screenShot(*set), plain);
    }
    set->selection({1, 1});
    // Pixel (4, 4) lies on the red cell's outline and (6, 6) inside it, where the colour still
    // shows.
    EXPECT_EQ(screenPixel(*set, {4, 4}), ClrBlack);   // the outline in the foreground colour
    EXPECT_EQ(screenPixel(*set, {6, 6}), ClrRed);
}

TEST_F(CPValueSetTest, ItemsAreCentredAndNothingSpillsOutOfItsCell) {
    CPValueSet grid;
    // 81 x 30 with one row of two columns gives 40 x 30 cells and a strip at x = 80.
    grid.rectanglePrivate(Rectangle(0, 0, 81, 30));
    grid.rowsColumns(1, 2);
    grid.bitmapItemRowColumn(Value(solidBitmap({60, 10}, ClrBlue)), 1, 1);   // wider than its cell
    grid.rgbItemRowColumn(Value(ClrGreen), 1, 2);
    grid.selection({0, 0});
    const auto shot = picture(grid);
    // The 60 x 10 bitmap is cut to its cell inset by 3, 3..37, and centred down at (30 - 10) / 2 =
    // 10. The green cell at 40..80 is filled inset by 3 as well.
    EXPECT_EQ(inkBox(shot->surface(), ClrBlue, grid.rect()), Rectangle(3, 10, 37, 20));
    EXPECT_EQ(inkBox(shot->surface(), ClrGreen, grid.rect()), Rectangle(43, 3, 77, 27));
    EXPECT_EQ(shot->surface().pixel(80, 15), 0x00FFFFFF);   // no cell there, no parent
    // Drawn without a clip rectangle, every cell's frame still shows: the clip of one cell's
    // face does not stay on for the next cell.
    auto unclipped = Bitmap::screenExtent(grid.extent());
    // Drawn with no clip rectangle, the grid must match the clipped picture pixel for pixel, and
    // every region made for cell clips must have been freed.
    grid.displayWithInRect(*unclipped->pen(), grid.rect());
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 81; ++x)
            ASSERT_EQ(unclipped->surface().pixel(x, y), shot->surface().pixel(x, y)) << x << "," << y;
    EXPECT_EQ(Pen::liveRegionCount(), 0);
}

TEST_F(CPValueSetTest, ResizingTheGridKeepsTheCommonCellsAndSelectsTheFirst) {
    set->selection({2, 2});
    // Going to 3 columns by 1 row keeps the cells both grids share, leaves the new (3, 1) absent,
    // drops row 2 so asking for it throws, and moves the selection to (1, 1).
    set->columnsRows({3, 1});
    EXPECT_EQ(set->selection(), Point(1, 1));
    EXPECT_EQ(set->cellAt({1, 1}), Value("a"));
    EXPECT_EQ(set->cellAt({2, 1}), Value("b"));
    EXPECT_TRUE(set->cellAt({3, 1}).isAbsent());
    EXPECT_THROW(set->cellAt({1, 2}), HostError);
    set->rowsColumns(1, 1);
    EXPECT_TRUE(set->cellAt({1, 1}).isAbsent());
}

// A grid holds an item per cell: a size whose cells memory cannot hold is refused as a bad
// size (the value set keeps its grid), not answered by running out of memory.
TEST_F(CPValueSetTest, GridsOfMoreCellsThanAScreenHasPixelsAreRefused) {
    // Sizes are (columns, rows) and rowsColumns takes rows first, so size.y goes first. Every size
    // is tried through rowsColumns, columnsRows and perform, each refusal leaves the grid 2 x 2,
    // and a 40 x 5000 grid of 200000 cells is still taken.
    const std::vector<Point> sizes = {{24, 2147483646}, {2147483647, 2147483647},
                                      {65536, 65536}, {1, (1 << 20) + 1}};
    for (Point size : sizes) {
        EXPECT_THROW(set->rowsColumns(size.y, size.x), HostError) << size.x << " x " << size.y;
        EXPECT_THROW(set->columnsRows(size), HostError) << size.x << " x " << size.y;
        EXPECT_THROW(set->perform("rows:columns:", {Value(size.y), Value(size.x)}), HostError);
    }
    EXPECT_EQ(set->columnsRows(), Point(2, 2));
    set->rowsColumns(5000, 40);
    EXPECT_EQ(set->columnsRows(), Point(40, 5000));
}

TEST_F(CPValueSetTest, BadSizesAndCellsAreRefusedAndNarrowCellsHitNothing) {
    // Zero rows, a negative row count, a table of 2 columns of 3 items for a 2 x 2 grid, and a
    // cell in column 0 are each refused with the grid unchanged.
    EXPECT_THROW(set->rowsColumns(0, 3), HostError);
    EXPECT_THROW(set->columnsRows({2, -1}), HostError);
    EXPECT_THROW(set->cells(CPValueSet::Cells(2, CPValueSet::Column(3))), HostError);
    EXPECT_THROW(set->cellAtPut({0, 1}, Value("x")), HostError);
    EXPECT_EQ(set->columnsRows(), Point(2, 2));
    // A selection outside the grid is stored, and the selected item is then absent.
    set->selection({5, 5});
    EXPECT_TRUE(set->selectedItem().isAbsent());

    // Four columns in three pixels: the cells have no width, so no point lies in a cell.
    auto narrow = std::make_shared<CPValueSet>();
    narrow->rowsColumns(1, 4);
    place(narrow, {150, 20, 153, 40});
    // 3 / 4 = 0, so the cells have no width and cellForPoint answers (0, 0); the two clicks there
    // select nothing and the selection stays at (1, 1).
    EXPECT_EQ(narrow->cellExtent(), Point(0, 20));
    EXPECT_EQ(narrow->cellForPoint({1, 5}), Point(0, 0));
    int selects = 0;
    narrow->when("select", [&] { ++selects; });
    Notifier::script().at(start + 10).click(*narrow, {1, 5}).wait(100).click(*narrow, {1, 5});
    Notifier::run();
    EXPECT_EQ(selects, 0);
    EXPECT_EQ(narrow->selection(), Point(1, 1));
}

TEST_F(CPValueSetTest, BuilderTextWritesEveryCellThatCanBeNamedColumnByColumn) {
    auto disk = BitmapDictionary::global()->at("disk");
    ASSERT_TRUE(disk);
    CPValueSet grid;
    // Items are added by row, then column, but cellAt and the builder go by column: cells are
    // written column 1 then column 2, a quote in text is doubled, and the rgb(1, 2, 3) colour,
    // named by no constant, is left out.
    grid.colorItemRowColumn(Value(ClrWhite), 1, 1);
    grid.colorItemRowColumn(Value(rgb(1, 2, 3)), 2, 1);   // a colour no constant has
    grid.textItemRowColumn(Value("it's"), 1, 2);           // row 1, column 2
    grid.bitmapItemRowColumn(Value(disk), 2, 2);
    EXPECT_EQ(grid.cellAt({2, 1}), Value("it's"));
    EXPECT_EQ(builderText(grid, "  "),
              ";\n  rows: 2 columns: 2"
              ";\n  colorItem: (ColorConstants at: 'ClrWhite') row: 1 column: 1"
              ";\n  textItem: 'it''s' row: 1 column: 2"
              ";\n  bitmapItem: (CPBitmapDict at: 'disk') row: 2 column: 2");

    CPValueSet copy;
    // The copy keeps its own cells: changing the original's (1, 1) afterwards leaves the copy's
    // white.
    grid.copySpecificsTo(copy);
    EXPECT_EQ(copy.columnsRows(), Point(2, 2));
    EXPECT_EQ(builderText(copy, "  "), builderText(grid, "  "));
    grid.cellAtPut({1, 1}, Value("changed"));
    EXPECT_EQ(copy.cellAt({1, 1}), Value(ClrWhite));
}

// A selection far outside the grid (stored by program) names no cell for the arrows: they
// change nothing and fire nothing, at the very ends of the integers too.
TEST_F(CPValueSetTest, ArrowsFromASelectionFarOutsideTheGridChangeNothing) {
    constexpr int Low = std::numeric_limits<int>::min();
    constexpr int High = std::numeric_limits<int>::max();
    set->setFocus();
    std::int64_t t = start;
    // Every arrow is tried from each extreme selection; from (High, 1) a Right arrow would need
    // column High + 1, which int cannot hold, yet selection and event log must stay as they were.
    for (Point from :
         {Point(Low, 1), Point(1, Low), Point(High, 1), Point(1, High), Point(Low, High)}) {
        for (int key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}) {
            SCOPED_TRACE(cellName(from) + " key " + std::to_string(key));
            set->selection(from);
            events.clear();
            t += 100;
            Notifier::script().at(t).key(key);
            Notifier::run();
            EXPECT_EQ(set->selection(), from);
            EXPECT_TRUE(events.empty());
        }
    }
}

namespace {

// An item shown as text that counts how often it is asked for its text, that is drawn.
class CountedItem : public Object {
public:
    // m_draws refers to the test's counter, so the counter must outlive the item; the test
    // declares it before the grid, so it is destroyed after it.
    explicit CountedItem(int& draws) : m_draws(draws) {}
    std::string className() const override { return "CountedItem"; }
    // The grid gets an item's text through printOn, so each call counts one drawn cell.
    void printOn(std::ostream& os) const override {
        ++m_draws;
        os << "x";
    }

private:
    int& m_draws;
};

}  // namespace

// Painting walks only the cells that the clip exposes, and draws them exactly as a full
// paint does.
TEST_F(CPValueSetTest, PaintingDrawsOnlyTheCellsTheClipExposes) {
    int draws = 0;
    CPValueSet grid;
    // 203 x 104 over 10 x 10 cells gives 20 x 10 cells, with a 3-pixel strip to the right and 4
    // pixels below.
    grid.rectanglePrivate(Rectangle(0, 0, 203, 104));   // cells of 20 x 10, strips beyond
    grid.rowsColumns(10, 10);
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            grid.cellAtPut({c, r}, Value(std::make_shared<CountedItem>(draws)));
    // No cell is selected, so no highlight differs between the full and the clipped paints.
    grid.selection({0, 0});
    const auto whole = picture(grid);
    struct Case {
        Rectangle clip;
        int cells;
    };
    // Clips exclude their right and bottom edges: {40, 20, 60, 30} covers only cell (3, 3), {-50,
    // -50, 0, 0} touches nothing, and the zero-width clip draws nothing.
    const Case cases[] = {
        {{45, 25, 65, 38}, 4},     // columns 3 and 4, rows 3 and 4
        {{40, 20, 60, 30}, 1},     // exactly cell (3, 3)
        {{0, 0, 203, 104}, 100},
        {{199, 99, 203, 104}, 1},  // the last cell's corner and the strips beyond
        {{200, 100, 203, 104}, 0}, // the strips alone
        {{-50, -50, 0, 0}, 0},
        {{30, 30, 30, 60}, 0},     // empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip.printString());
        // Each clip is applied once as a region set on the pen and once as an explicit clip
        // rectangle; the region is destroyed afterwards, so none stays live.
        for (bool byPen : {false, true}) {
            auto shot = Bitmap::screenExtent(grid.extent());
            Pen& pen = *shot->pen();
            // The white fill makes every pixel the paint leaves untouched predictable.
            pen.fillColor(shot->boundingBox(), 0x00FFFFFF);
            draws = 0;
            if (byPen) {
                const RegionHandle region = pen.setClipRect(c.clip);
                grid.drawOnAt(pen, {});
                pen.destroyRegion(region);
            } else {
                grid.drawOnAtClipRect(pen, {}, c.clip);
            }
            EXPECT_EQ(draws, c.cells) << (byPen ? "pen clip" : "clip rectangle");
            // Only pixels inside the clip are compared with the full paint; outside it the white
            // fill may remain.
            const Rectangle inside = c.clip.intersect(grid.rect());
            for (int y = inside.top(); y < inside.bottom(); ++y)
                for (int x = inside.left(); x < inside.right(); ++x)
                    ASSERT_EQ(shot->surface().pixel(x, y), whole->surface().pixel(x, y))
                        << x << "," << y << (byPen ? " pen clip" : " clip rectangle");
        }
    }
    EXPECT_EQ(Pen::liveRegionCount(), 0);
}
