// The table editor in a window: cells stored by the in-place editor on every keystroke,
// selection by Control+keys, `cr` and the mouse with its veto, the editor following its
// cell, names and letters, data that is never lost, the builder text and the picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GridTestKit.h"
#include "foundation/PaneFixture.h"
#include "foundation/PaneTestKit.h"
#include "kit/EventRecorder.h"
#include "kit/HostAccess.h"
#include "kit/ScreenPixels.h"
#include "quorvel/grids/CPTableEditor.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/interface/Terminal.h"
#include "quorvel/host/objects/HostError.h"

using namespace quorvel;
using namespace quorvel::host;
using quorvel::testing::EventRecorder;
using quorvel::testing::pressKey;

namespace {

Value text(const char* t) { return Value(std::string(t)); }

Value names(std::initializer_list<const char*> list) {
    std::vector<Value> items;
    for (const char* n : list) items.push_back(text(n));
    return Value::orderedCollection(items);
}

class CPTableEditorTest : public quorvel::testing::PaneFixture {
protected:
    // Sets the usual child style only when the table has none, so a test can pass a table with its
    // own style (the header-colour test passes the default style). It listens for the three events
    // the tests count, then places the table in the fixture's window.
    std::shared_ptr<CPTableEditor> open(std::shared_ptr<CPTableEditor> table = std::make_shared<CPTableEditor>(),
                                        const Rectangle& r = Rectangle(0, 0, 300, 200)) {
        if (!table->hasStyle()) table->style(WS_CHILD | WS_VISIBLE | WS_TABSTOP);
        events.listenTo(*table, {"commitSelection", "select", "textChanged"});
        return place(table, r);
    }
    void click(const Window& w, Point p) {
        // The click is scheduled 10 ms past the current clock and then run, so the whole press and
        // release is delivered before the method returns.
        Notifier::script().at(Notifier::millisecondClockValue() + 10).click(w, p);
        Notifier::run();
    }
    // Where the editor is, in the table's coordinates.
    static Point editorAt(const CPTableEditor& table) {
        // Subtracts the table's screen origin from the editor's, so the result is comparable with
        // pointForCell values.
        return table.textEditor()->clientToScreen(Point()) - table.clientToScreen(Point());
    }
    // The selection outline lies one pixel inside the cell's grid lines.
    static bool outlined(const CPTableEditor& table, Point cell) {
        // Checks only two pixels on the outline's top edge: its left corner and the pixel
        // cellSize().x - 2 to the right of it, both expected in the foreground colour.
        const Point corner = table.pointForCell(cell) + Point(1, 1);
        return quorvel::testing::screenPixel(table, corner) == table.foreColor() &&
               quorvel::testing::screenPixel(table, corner + Point(table.cellSize().x - 2, 0)) == table.foreColor();
    }
    static Point middleOf(const CPTableEditor& table, Point cell) {
        // Half the cell size added to the cell's corner; a click here lands inside the cell away
        // from its grid lines.
        return table.pointForCell(cell) + Point(table.cellSize().x / 2, table.cellSize().y / 2);
    }

    EventRecorder events;
};

TEST_F(CPTableEditorTest, ANewTableIsThreeByThreeDenseAndEmpty) {
    CPTableEditor table;
    // Each pair is a selector sent through perform and its expected answer, so the defaults are
    // read the way a script reads them: three rows and columns, a width of 10 characters, both
    // headers and the grid shown, dense storage, cell (1, 1) selected and no header names.
    const std::pair<const char*, Value> readers[] = {
        {"rows", Value(3)},           {"columns", Value(3)},          {"cellWidth", Value(10)},
        {"showRowHeader", Value(true)}, {"showColumnHeader", Value(true)}, {"showGrid", Value(true)},
        {"sparseStorage", Value(false)}, {"selection", Value(Point(1, 1))}, {"rowHeaders", Value()},
        {"columnHeaders", Value()}};
    for (const auto& [selector, expected] : readers) EXPECT_EQ(table.perform(selector), expected) << selector;
    // Reads 0..4 in both directions, which covers index 0 and cells past the 3 x 3 grid; every one
    // reads as empty text.
    for (int x = 0; x <= 4; ++x)
        for (int y = 0; y <= 4; ++y) EXPECT_EQ(table.cellAt({x, y}), text("")) << x << "," << y;
    // No container exists before the first store.
    EXPECT_EQ(table.cells(), nullptr);
    // The width is 10 character widths (the cellWidth default) and the height is the font height
    // plus 6.
    EXPECT_EQ(table.cellSize(), Point(10 * table.font()->width(), table.font()->height() + 6));
}

// The row header fits the widest label, numbers or names, and follows every change.
TEST_F(CPTableEditorTest, TheRowHeaderIsMeasuredAgainAfterEveryChange) {
    CPTableEditor table;
    auto f = table.font();
    const int floor = f->height() + 4;
    // The header is the widest label plus 4, but never narrower than the font height plus 4.
    auto widthFor = [&](const std::string& widest) { return std::max(f->stringWidth(widest) + 4, floor); };
    table.rows(150);
    // 150 rows need three digits, so "000" measures the widest row number.
    EXPECT_EQ(table.headerExtent(), Point(widthFor("000"), f->height() + 4));
    table.rows(100000);
    EXPECT_EQ(table.headerExtent().x, widthFor("000000"));
    // Names replace numbers as labels, so the longest name sets the width.
    table.rowHeaders(names({"Jan", "A much longer name"}));
    EXPECT_EQ(table.headerExtent().x, widthFor("A much longer name"));
    table.rows(1000000);
    // With names and a million rows, the wider of the longest name and seven digits wins.
    EXPECT_EQ(table.headerExtent().x, std::max(widthFor("A much longer name"), widthFor("0000000")));
    table.showRowHeader(false);
    table.showColumnHeader(false);
    // With both headers hidden the extent is zero in both directions.
    EXPECT_EQ(table.headerExtent(), Point(0, 0));
}

TEST_F(CPTableEditorTest, CrRunsDownEachColumnAndOnToTheNext) {
    auto table = open();
    struct Case {
        Point from;
        bool shift;
        Point to;
    };
    // Selection points are (column, row). In a 3 x 3 grid, (2, 3) is the bottom of column 2, so cr
    // goes to the top of column 3; (3, 3) is the last cell and stays. With Shift the run goes
    // backwards: (2, 1) goes to the bottom of column 1 and (1, 1) stays. A selection outside the
    // grid at (7, 9) ends at (3, 1).
    const Case cases[] = {
        {{2, 3}, false, {3, 1}}, {{3, 3}, false, {3, 3}}, {{1, 1}, false, {1, 2}},
        {{2, 1}, true, {1, 3}},  {{1, 1}, true, {1, 1}},  {{2, 2}, true, {2, 1}},
        {{7, 9}, false, {3, 1}}};
    for (const Case& c : cases) {
        table->selection(c.from);
        // Shift is held as real key input around cr, because the table reads the modifier from
        // input state rather than from an argument.
        if (c.shift) {
            Notifier::script().at(Notifier::millisecondClockValue() + 10).keyDown(VK_SHIFT);
            Notifier::run();
        }
        table->cr();
        if (c.shift) {
            Notifier::script().at(Notifier::millisecondClockValue() + 10).keyUp(VK_SHIFT);
            Notifier::run();
        }
        EXPECT_EQ(table->selection(), c.to) << c.from << (c.shift ? " with Shift" : "");
    }
    // cr moves the selection without firing commitSelection or select.
    EXPECT_TRUE(events.names().empty());
}

// Keys typed in the editor: with Control they move the selection; without, they are the
// editor's and the selection stays.
TEST_F(CPTableEditorTest, ControlKeysMoveTheSelectionWithItsEvents) {
    auto table = open();
    table->rows(5);
    table->columns(4);
    struct Case {
        Point from;
        int key;
        int modifier;
        Point to;
        std::vector<std::string> fired;
    };
    const std::vector<std::string> moved{"commitSelection", "select"};
    // A 4 x 5 grid. Control+End goes to the last cell (4, 5) and Control+Home to (1, 1). Moves
    // that would leave the grid (Up from row 1, Left from column 1, Right from the last column)
    // keep the selection and fire nothing. Down without a modifier and Shift+End belong to the
    // editor.
    const std::vector<Case> cases = {
        {{1, 1}, VK_END, VK_CONTROL, {4, 5}, moved},   {{3, 3}, VK_HOME, VK_CONTROL, {1, 1}, moved},
        {{2, 2}, VK_RIGHT, VK_CONTROL, {3, 2}, moved}, {{2, 2}, VK_DOWN, VK_CONTROL, {2, 3}, moved},
        {{2, 1}, VK_UP, VK_CONTROL, {2, 1}, {}},       {{1, 2}, VK_LEFT, VK_CONTROL, {1, 2}, {}},
        {{4, 5}, VK_RIGHT, VK_CONTROL, {4, 5}, {}},    {{2, 2}, VK_DOWN, 0, {2, 2}, {}},
        {{2, 2}, VK_END, VK_SHIFT, {2, 2}, {}}};
    for (const Case& c : cases) {
        table->selection(c.from);
        table->textEditor()->setFocus();
        // Cleared after the selection is set, so only the events the key itself fires are
        // compared.
        events.clear();
        pressKey(c.key, c.modifier);
        EXPECT_EQ(table->selection(), c.to) << c.from << " key " << c.key;
        EXPECT_EQ(events.names(), c.fired) << c.from << " key " << c.key;
        // Focus stays in the editor after every key, moved or not.
        EXPECT_TRUE(table->textEditor()->haveFocus());
    }
}

TEST_F(CPTableEditorTest, AVetoedKeyMoveKeepsTheSelection) {
    auto table = open();
    // A handler answering false vetoes the move: commitSelection is still fired, but select never
    // follows.
    table->when("commitSelection", [](const std::vector<Value>&) { return Value(false); });
    table->textEditor()->setFocus();
    pressKey(VK_END, VK_CONTROL);
    EXPECT_EQ(table->selection(), Point(1, 1));
    EXPECT_EQ(events.names(), (std::vector<std::string>{"commitSelection"}));
}

TEST_F(CPTableEditorTest, TypingStoresTheCellOnEveryKeystroke) {
    auto table = open();
    table->selection({2, 3});
    std::vector<std::string> stored;
    // The handler reads the stored cell while textChanged is being delivered. The cell already
    // holds the text typed so far, so it is stored before the event, not when the editor loses
    // focus.
    table->when("textChanged", [&] { stored.push_back(table->cellAt({2, 3}).asText()); });
    table->textEditor()->setFocus();
    Notifier::script().at(Notifier::millisecondClockValue() + 10).type("ab");
    pressKey(VK_BACK);
    // "a", then "ab", then Backspace back to "a": one store and one event per keystroke.
    EXPECT_EQ(stored, (std::vector<std::string>{"a", "ab", "a"}));
    EXPECT_EQ(events.names(), (std::vector<std::string>{"textChanged", "textChanged", "textChanged"}));
    // atRowColumn takes the row first, so row 3, column 2 is cell (2, 3).
    EXPECT_EQ(table->atRowColumn(Value(3), Value(2)), text("a"));
    EXPECT_EQ(table->cellAt({1, 1}), text(""));
}

// A dense table holds at most TableCells::MaxDenseCells cells: typing into a cell beyond
// them is refused with a bell and the editor shows the cell's text again, never text that
// was not kept.
TEST_F(CPTableEditorTest, TypingBeyondWhatADenseTableHoldsIsRefusedVisibly) {
    auto table = open();
    table->rows(1000);
    table->columns(2000);
    // Column 2000 of row 1000 lies beyond what dense storage holds, so every keystroke is refused.
    table->selection({2000, 1000});
    table->textEditor()->setFocus();
    Notifier::script().at(Notifier::millisecondClockValue() + 10).type("lost");
    Notifier::run();
    EXPECT_EQ(table->cellAt({2000, 1000}), text(""));
    // The editor is reset to the cell's empty text rather than keeping the refused characters.
    EXPECT_EQ(table->textEditor()->contents(), "");
    // The expected count of 4 matches the four characters typed, each refused on its own.
    EXPECT_EQ(Terminal::bellCount(), 4);
    // Refused keystrokes fire no textChanged.
    EXPECT_TRUE(events.names().empty());
}

// Selecting a cell loads it into the editor with all of it selected: typing replaces it.
TEST_F(CPTableEditorTest, ASelectedCellsTextIsReplacedByTyping) {
    auto table = open();
    table->cellAtPut({1, 2}, text("old"));
    table->selection({1, 2});
    // Selecting the cell loads its text into the editor; the typing below then replaces "old"
    // instead of appending to it.
    EXPECT_EQ(table->textEditor()->contents(), "old");
    table->textEditor()->setFocus();
    Notifier::script().at(Notifier::millisecondClockValue() + 10).type("new");
    Notifier::run();
    EXPECT_EQ(table->cellAt({1, 2}), text("new"));
}

TEST_F(CPTableEditorTest, StoringIntoTheSelectedCellShowsItWithoutAnEvent) {
    auto table = open();
    table->selection({2, 2});
    // Row 2, column 2 is the selected cell, so the editor shows the new text. Row 1, column 3 is
    // cell (3, 1), which only changes the stored value. Neither store fires an event.
    table->atRowColumnPut(Value(2), Value(2), text("set"));
    table->atRowColumnPut(Value(1), Value(3), text("elsewhere"));
    Notifier::run();
    EXPECT_EQ(table->textEditor()->contents(), "set");
    EXPECT_EQ(table->cellAt({3, 1}), text("elsewhere"));
    EXPECT_TRUE(events.names().empty());
}

// A paste keeps its first line; malformed bytes arrive as U+FFFD; no other cell changes.
TEST_F(CPTableEditorTest, PastedTextBecomesOneLineOfValidText) {
    auto table = open();
    table->cellAtPut({1, 1}, text("keep"));
    table->cellAtPut({3, 3}, text("keep too"));
    struct Case {
        std::string pasted;
        std::string stored;
    };
    // Each paste keeps only its first line, whether lines end in "\n" or "\r\n"; a paste of a lone
    // newline stores empty text. In the third case the invalid byte is replaced by U+FFFD.
    const Case cases[] = {{"first\nsecond", "first"}, {"a\r\nb", "a"}, {"x\xFFy", "x\xEF\xBF\xBDy"},
                          {"\n", ""}};
    table->selection({2, 2});
    for (const Case& c : cases) {
        quorvel::testing::HostAccess::clipboardText(c.pasted);
        table->textEditor()->setFocus();
        // Everything is selected before each paste, so each case replaces the previous case's text
        // instead of adding to it.
        table->textEditor()->selectAll();
        Notifier::script().at(Notifier::millisecondClockValue() + 10).character(22);
        Notifier::run();
        EXPECT_EQ(table->cellAt({2, 2}), Value(c.stored));
        EXPECT_EQ(table->cellAt({1, 1}), text("keep"));
        EXPECT_EQ(table->cellAt({3, 3}), text("keep too"));
    }
}

TEST_F(CPTableEditorTest, CellsAreAddressedByNumberOrName) {
    CPTableEditor table;
    // Setting names also sets the count: two row names make 2 rows and three column names make 3
    // columns.
    table.rowHeaders(names({"Jan", "Feb"}));
    table.columnHeaders(names({"Sales", "Costs", "Sales"}));
    table.atRowColumnPut(text("Feb"), text("Costs"), text("12"));
    // "Sales" names both column 1 and column 3; the read of column 1 below finds "7", so the store
    // went to the first column with that name.
    table.atRowColumnPut(Value(1), text("Sales"), text("7"));
    EXPECT_EQ(table.rows(), 2);
    EXPECT_EQ(table.columns(), 3);
    EXPECT_EQ(table.cellAt({2, 2}), text("12"));
    EXPECT_EQ(table.atRowColumn(text("Jan"), Value(1)), text("7"));
    EXPECT_EQ(table.atRowColumn(Value(2), text("Costs")), text("12"));
}

TEST_F(CPTableEditorTest, BadAddressesRaiseClearErrorsAndChangeNothing) {
    CPTableEditor unnamed;
    CPTableEditor named;
    named.rowHeaders(names({"Jan"}));
    named.columnHeaders(names({"Sales"}));
    named.cellAtPut({1, 1}, text("kept"));
    struct Case {
        CPTableEditor& table;
        Value row;
        Value column;
        std::string error;
    };
    // Names need headers on their own axis, and the column is checked first: with no names at all,
    // the first case reports the missing column names. Out-of-range messages give the column
    // before the row ("Cell column @ row"), and index 0 and negative indices are outside.
    const Case cases[] = {
        {unnamed, text("Jan"), text("Sales"), "Need column names before indexing"},
        {unnamed, text("Jan"), Value(1), "Need row names before indexing"},
        {named, text("Mar"), text("Sales"), "No row named 'Mar'"},
        {named, Value(1), text("Costs"), "No column named 'Costs'"},
        {named, Value(2), Value(1), "Cell 1 @ 2 lies outside the grid of 1 columns and 1 rows"},
        {named, Value(1), Value(0), "Cell 0 @ 1 lies outside the grid of 1 columns and 1 rows"},
        {named, Value(-1), Value(1), "Cell 1 @ -1 lies outside the grid of 1 columns and 1 rows"},
    };
    for (const Case& c : cases) {
        try {
            c.table.atRowColumnPut(c.row, c.column, text("lost"));
            // Reached only when the store did not throw.
            ADD_FAILURE() << "no error for " << c.error;
        } catch (const HostError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
        // Reads are checked for throwing only for the naming errors; for cells outside the grid
        // only the store is checked.
        if (c.error.rfind("Cell", 0) != 0) {
            EXPECT_THROW(c.table.atRowColumn(c.row, c.column), HostError);
        }
    }
    // None of the failed stores touched the one filled cell.
    EXPECT_EQ(named.cellAt({1, 1}), text("kept"));
    EXPECT_EQ(named.cells()->filledCount(), 1u);
    // Headers must be a collection, and a rejected one leaves the row count as it was.
    EXPECT_THROW(named.rowHeaders(text("not a list")), HostError);
    EXPECT_EQ(named.rows(), 1);
}

// The container is made at the first store and then grows with the grid; a grid that
// shrinks and grows back shows what its cells held.
TEST_F(CPTableEditorTest, NoValueIsLostWhenTheGridChanges) {
    // Runs the same steps for dense and for sparse storage.
    for (bool sparse : {false, true}) {
        CPTableEditor table;
        table.sparseStorage(sparse);
        table.cellAtPut({1, 1}, text("first"));
        table.rows(6);
        table.columns(5);
        table.cellAtPut({5, 6}, text("grown"));
        table.rows(2);
        table.columns(2);
        // After shrinking to 2 x 2, storing at (5, 6) is outside the grid and throws. The value
        // stored there earlier is not dropped, and it shows again once the grid grows back.
        EXPECT_THROW(table.cellAtPut({5, 6}, text("outside")), HostError);
        table.rows(6);
        table.columns(5);
        EXPECT_EQ(table.cellAt({5, 6}), text("grown")) << sparse;
        EXPECT_EQ(table.cellAt({1, 1}), text("first")) << sparse;
        EXPECT_EQ(table.cellAt({4, 4}), text("")) << sparse;
        // Switching storage after values exist changes the container's kind; the values read above
        // were kept through every resize.
        table.sparseStorage(!sparse);
        EXPECT_EQ(table.cells()->kind(), sparse ? TableCells::Kind::Sparse : TableCells::Kind::Dense);
    }
}

TEST_F(CPTableEditorTest, HostileSizesHaveDefinedResults) {
    CPTableEditor table;
    // Negative counts become zero, not an error.
    table.rows(-3);
    table.columns(-1);
    EXPECT_EQ(table.totalCells(), Point(0, 0));
    // A width of 0 is raised to 1, and the largest int still gives a positive pixel width instead
    // of wrapping to a negative one.
    table.cellWidth(0);
    EXPECT_EQ(table.cellWidth(), 1);
    table.cellWidth(2147483647);
    EXPECT_GT(table.cellSize().x, 0);
    // An empty name list sets zero rows, just as names set counts elsewhere.
    table.rowHeaders(names({}));
    EXPECT_EQ(table.rows(), 0);
    // cr on an empty grid keeps the selection at (1, 1), and storing there throws because the cell
    // is outside a 0-row grid.
    table.cr();
    EXPECT_EQ(table.selection(), Point(1, 1));
    EXPECT_THROW(table.cellAtPut({1, 1}, text("x")), HostError);
}

TEST_F(CPTableEditorTest, TheEditorSitsOverTheSelectedCellOrIsParked) {
    auto table = open();
    // The editor's owner and its parent window are both the table, so it moves and scrolls with
    // the table's client area.
    EXPECT_EQ(table->textEditor()->owner(), table);
    EXPECT_EQ(table->textEditor()->parent(), table.get());
    table->rows(40);
    table->columns(10);
    table->reframe();
    Notifier::run();
    // The cell's text offset minus the entry field's own margin, so the editor's text falls where
    // the cell's text is drawn.
    const Point textOffset = CPTableEditor::cellTextOffset() - Point(EntryField::Margin, 0);
    // The fixed point where the editor waits while no selected cell is in view.
    const Point parked(CPTableEditor::ParkedAt, CPTableEditor::ParkedAt);
    EXPECT_EQ(editorAt(*table), table->pointForCell({1, 1}) + textOffset);
    table->selection({2, 3});
    EXPECT_EQ(editorAt(*table), table->pointForCell({2, 3}) + textOffset);
    // Far below: the view follows the selection and so does the editor.
    table->selection({2, 30});
    EXPECT_GT(table->topCorner().y, 0);
    EXPECT_EQ(editorAt(*table), table->pointForCell({2, 30}) + textOffset);
    // Scrolled away from it: parked; scrolled back: over it again.
    table->setTopCell({1, 1});
    EXPECT_EQ(editorAt(*table), parked);
    table->keepSelectionVisible();
    EXPECT_EQ(editorAt(*table), table->pointForCell({2, 30}) + textOffset);
    // A selection outside the grid parks it.
    table->selection({-100, -100});
    EXPECT_EQ(editorAt(*table), parked);
}

// When the cells fill the area exactly, the last row's closing grid line lies outside it:
// that row is shown whole all the same, so it takes the editor without a scroll and the
// mouse can select it.
TEST_F(CPTableEditorTest, TheLastWholeRowOfAnExactFitTakesTheEditor) {
    CPTableEditor probe;
    const Point h = probe.headerExtent();
    const Point s = probe.cellSize();
    auto table = std::make_shared<CPTableEditor>();
    table->rows(20);
    // The window is sized to the header plus exactly 3 columns and 5 rows, so the grid line
    // closing row 5 falls just outside it.
    table = open(table, Rectangle::originExtent({0, 0}, {h.x + 3 * s.x, h.y + 5 * s.y}));
    ASSERT_EQ(table->extent(), Point(h.x + 3 * s.x, h.y + 5 * s.y));
    const Point textOffset = CPTableEditor::cellTextOffset() - Point(EntryField::Margin, 0);
    table->selection({1, 4});
    table->textEditor()->setFocus();
    // Moving from row 4 to row 5 must not scroll; topCorner stays at (0, 0).
    pressKey(VK_DOWN, VK_CONTROL);
    EXPECT_EQ(table->selection(), Point(1, 5));
    EXPECT_EQ(table->topCorner(), Point(0, 0));
    EXPECT_EQ(editorAt(*table), table->pointForCell({1, 5}) + textOffset);
    // One pixel inside cell (3, 5) from its corner, beside the editor at (1, 5), so the table
    // handles the click.
    click(*table, table->pointForCell({3, 5}) + Point(1, 1));
    EXPECT_EQ(table->selection(), Point(3, 5));
    EXPECT_EQ(editorAt(*table), table->pointForCell({3, 5}) + textOffset);
}

TEST_F(CPTableEditorTest, AClickSelectsTheCellAndBringsTheEditor) {
    auto table = open();
    click(*table, middleOf(*table, {3, 2}));
    EXPECT_EQ(table->selection(), Point(3, 2));
    // A click fires the same pair of events as a Control-key move, and focus goes to the editor.
    EXPECT_EQ(events.names(), (std::vector<std::string>{"commitSelection", "select"}));
    EXPECT_TRUE(table->textEditor()->haveFocus());
    const Point textOffset = CPTableEditor::cellTextOffset() - Point(EntryField::Margin, 0);
    EXPECT_EQ(editorAt(*table), table->pointForCell({3, 2}) + textOffset);
    EXPECT_TRUE(outlined(*table, {3, 2}));
    EXPECT_FALSE(outlined(*table, {1, 1}));
    // Again on the same cell, beside the editor (a click on the editor is the editor's):
    // both events, and the outline and the editor stay.
    events.clear();
    // A click at the corner of the cell misses the editor, which sits over the text offset, so it
    // reaches the table even though the cell is already selected.
    click(*table, table->pointForCell({3, 2}) + Point(1, 1));
    EXPECT_EQ(events.names(), (std::vector<std::string>{"commitSelection", "select"}));
    EXPECT_TRUE(outlined(*table, {3, 2}));
    EXPECT_EQ(editorAt(*table), table->pointForCell({3, 2}) + textOffset);
}

TEST_F(CPTableEditorTest, AVetoedClickBringsTheEditorBackOverTheOldCell) {
    auto table = open();
    table->selection({2, 2});
    // The veto answers false to commitSelection, so the click selects nothing new.
    table->when("commitSelection", [](const std::vector<Value>&) { return Value(false); });
    click(*table, middleOf(*table, {1, 3}));
    EXPECT_EQ(table->selection(), Point(2, 2));
    EXPECT_TRUE(outlined(*table, {2, 2}));
    EXPECT_FALSE(outlined(*table, {1, 3}));
    const Point textOffset = CPTableEditor::cellTextOffset() - Point(EntryField::Margin, 0);
    // Although the press landed on cell (1, 3), the outline and the editor are back at (2, 2).
    EXPECT_EQ(editorAt(*table), table->pointForCell({2, 2}) + textOffset);
}

// Below the last row and right of the last column the header colour shows; the cells
// have the background, the lines the foreground colour. The first paint after opening
// shows it all, the frame included.
TEST_F(CPTableEditorTest, TheAreasOutsideTheGridShowTheHeaderColour) {
    auto table = std::make_shared<CPTableEditor>();
    table->rows(2);
    table->columns(2);
    // A 2 x 2 grid of 4-character cells leaves room below and to the right of the grid inside the
    // 300 x 200 window.
    table->cellWidth(4);
    table->headerColor(rgb(200, 10, 10));
    table->style(table->defaultStyle());
    table = open(table, Rectangle(5, 5, 300, 200));
    // Cell (3, 3) lies just past the last cell, so its corner is where the closing grid lines
    // meet.
    const Point end = table->pointForCell({3, 3});
    const Point inside = table->pointForCell({2, 2}) + Point(2, 2);
    struct Case {
        const char* where;
        Point p;
        Color color;
    };
    // Points are in client coordinates. The column header and the areas past the grid show the
    // header colour, the cell the background, and the closing lines the foreground. The frame from
    // the default style is drawn just outside the client area, so it is read at x = -1.
    const Case cases[] = {
        {"below the grid", {5, end.y + 5}, rgb(200, 10, 10)},
        {"right of the grid", {end.x + 5, 5}, rgb(200, 10, 10)},
        {"below and right", {end.x + 5, end.y + 5}, rgb(200, 10, 10)},
        {"column header", {end.x - 2, 2}, rgb(200, 10, 10)},
        {"inside a cell", inside, table->backColor()},
        {"closing grid line", {end.x, end.y - 2}, table->foreColor()},
        {"line under the last row", {end.x - 3, end.y}, table->foreColor()},
        {"the frame", {-1, 20}, rgb(0, 0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quorvel::testing::screenPixel(*table, c.p), c.color) << c.where << " at " << c.p;
}

TEST_F(CPTableEditorTest, BuilderTextWritesNamesBeforeTheCounts) {
    CPTableEditor table;
    table.rowHeaders(names({"Jan", "Feb"}));
    table.rows(5);
    table.showGrid(false);
    // Names come before the counts because setting names also sets the count. Read back in this
    // order, rows: 5 overrides the 2 that the two names set; the other way round, the names would
    // set rows back to 2.
    EXPECT_EQ(quorvel::testing::builderText(table),
              ";\n    rowHeaders: (\n"
              "        OrderedCollection new\n"
              "            add: 'Jan';\n"
              "            add: 'Feb';\n"
              "            yourself\n"
              "    );\n"
              "    rows: 5;\n"
              "    showGrid: false");
}

// Read back (copied the way the builder copies), the counts survive with the names.
TEST_F(CPTableEditorTest, NamesAndCountsSurviveACopy) {
    struct Case {
        int rows;
        std::vector<const char*> rowNames;
        int columns;
    };
    // Counts above, below and without the number of names: 5 rows with 4 names, 3 with 2, 2 with
    // 2, and 3 with none.
    const Case cases[] = {{5, {"a", "b", "c", "d"}, 3}, {3, {"x", "y"}, 7}, {2, {"p", "q"}, 1}, {3, {}, 3}};
    for (const Case& c : cases) {
        CPTableEditor table;
        std::vector<Value> items;
        for (const char* n : c.rowNames) items.push_back(text(n));
        // Headers are set only when there are names, so the last case keeps numbered rows.
        if (!items.empty()) table.rowHeaders(Value::orderedCollection(items));
        table.rows(c.rows);
        table.columns(c.columns);
        CPTableEditor copy;
        table.copySpecificsTo(copy);
        EXPECT_EQ(copy.rows(), c.rows);
        EXPECT_EQ(copy.columns(), c.columns);
        EXPECT_EQ(copy.rowHeaders(), table.rowHeaders());
        // The copy must also write the same builder text, so a second round through the builder
        // keeps the counts.
        EXPECT_EQ(quorvel::testing::builderText(copy), quorvel::testing::builderText(table));
    }
}

TEST_F(CPTableEditorTest, ColumnLettersRunPastZAndZZ) {
    // Letters count like base 26 with no zero digit: 27 is "AA" after "Z", 52 is "AZ", 53 is "BA".
    // 702 = 26 x 26 + 26 is "ZZ", and 703 starts three letters with "AAA".
    const std::pair<int, const char*> cases[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"},
                                                 {53, "BA"}, {702, "ZZ"}, {703, "AAA"}};
    CPTableEditor table;
    for (const auto& [n, letters] : cases) {
        EXPECT_EQ(CPTableEditor::headerLetterStringFor(n), letters);
        // The same answer through perform, the way a script calls the class-side method on an
        // instance.
        EXPECT_EQ(table.perform("headerLetterStringFor:", {Value(n)}), Value(letters));
    }
}

}  // namespace
