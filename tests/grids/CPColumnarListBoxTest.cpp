/*
 * Drives the columnar list box end to end. It covers field widths, margins and header height;
 * selection by keyboard, mouse and type-ahead, with the commitSelection, select and
 * doubleClickSelect events; painting checked against screenshots; builder text; and rows that come
 * from host objects or from a C++ vector through registered accessors. The fixture's listBox
 * helper places a focused list in the open window with the 8 x 13 fixed font. It records each
 * fired event in events and answers commitSelection with commitAnswer. Notifier::script schedules
 * clicks and characters, and Notifier::run plays them along with any queued work.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "GridTestKit.h"
#include "foundation/PaneTestKit.h"
#include "kit/ScreenPixels.h"
#include "quorvel/grids/CPColumnarListBox.h"
#include "quorvel/grids/CPObjectRows.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/graphics/SystemColors.h"
#include "quorvel/host/objects/ColorConstants.h"

using namespace quorvel;
using namespace quorvel::host;
using namespace quorvel::testing;

namespace {

// Every character 8 pixels wide, rows 13 high.
std::shared_ptr<Font> font8() {
    return Font::fixed(8, 10, 3);
}

// Row objects answering `name` (and `size`, the name's length).
Value namedRows(const std::vector<std::string>& names) {
    std::vector<Value> rows;
    for (const std::string& name : names) {
        // Each row is a host object of class Fruit answering two selectors, and the rows go into
        // one ordered collection.
        auto row = std::make_shared<DynamicObject>("Fruit");
        row->answer("name", Value(name));
        row->answer("size", Value(static_cast<int>(name.size())));
        rows.emplace_back(row);
    }
    return Value::orderedCollection(std::move(rows));
}

struct Item {
    int id;
    int value;
    unsigned char kind;
};

void defineItemAccessors() {
    // Accessors for Item are registered by selector: name and kind are computed texts and value is
    // an integer member read through a member pointer. kind picks its text by kind modulo 5.
    static const char* kinds[] = {"alpha", "bravo", "charlie", "delta", "echo"};
    CPRowAccessors<Item>::define("name", [](const Item& i) { return "Item " + std::to_string(i.id); });
    CPRowAccessors<Item>::define("value", &Item::value);
    CPRowAccessors<Item>::define("kind", [](const Item& i) { return std::string(kinds[i.kind % 5]); });
}

}  // namespace

// A list box of fruit with one column `name`, in the 8 x 13 font, 10 whole rows below no
// header (the pane's client is 130 pixels high and the rows fit across).
class CPColumnarListBoxTest : public PaneFixture {
protected:
    std::shared_ptr<CPColumnarListBox> listBox(const std::vector<std::string>& names,
                                               Rectangle at = {0, 0, 200, 132}) {
        auto pane = std::make_shared<CPColumnarListBox>();
        pane->font(font8());
        pane->showHeader(false);
        pane->contentsFields(namedRows(names), {CPCLBField::make("Name", "name")});
        // Each of the three events appends its name to events.
        for (const char* name : {"commitSelection", "select", "doubleClickSelect"})
            pane->when(name, [this, name](const std::vector<Value>&) {
                events.push_back(name);
                // While commitAnswer is absent every selection goes through; Value(false) vetoes
                // it.
                return std::string(name) == "commitSelection" ? commitAnswer : Value();
            });
        place(pane, at);
        // The list takes the focus so that pressed keys reach it.
        pane->setFocus();
        Notifier::run();
        return pane;
    }
    static std::vector<std::string> numbered(int n) {
        std::vector<std::string> names;
        for (int i = 1; i <= n; ++i) names.push_back("Row " + std::to_string(i));
        return names;
    }
    void type(char c) {
        // The character arrives 10 ms from now, and run plays it out before returning.
        Notifier::script().at(Notifier::millisecondClockValue() + 10).character(c);
        Notifier::run();
    }

    std::vector<std::string> events;
    Value commitAnswer;
};

TEST_F(CPColumnarListBoxTest, MeasuresFixedFieldsWithMargins) {
    CPColumnarListBox pane;
    pane.font(font8());
    pane.fields({CPCLBField::make("A", "a", 10), CPCLBField::make("B", "b", 20),
                 CPCLBField::make("C", "c", 5)});
    EXPECT_EQ(pane.fieldMargin(), 24);
    // 3 * 24 + (80 + 160 + 40) + 24 = 376: three margins, the fields at 8 pixels a character, and
    // one more margin.
    EXPECT_EQ(pane.totalFieldWidth(), 3 * 24 + 80 + 160 + 40 + 24);
    EXPECT_EQ(pane.totalCells().x, 8);
}

TEST_F(CPColumnarListBoxTest, HeaderHeightIsTheTallestHeaderPlusMargin) {
    CPColumnarListBox pane;
    pane.font(font8());
    pane.fields({CPCLBField::make("One"), CPCLBField::make("One\nTwo\nThree")});
    // The tallest header has three lines, 3 * 13 = 39, plus 5 pixels of margin.
    EXPECT_EQ(pane.headerHeight(), 3 * 13 + 5);
    EXPECT_EQ(pane.headerExtent(), Point(0, 44));
    pane.showHeader(false);
    EXPECT_EQ(pane.headerExtent(), Point(0, 0));
    // With the header hidden, the first cell starts at the origin.
    EXPECT_EQ(pane.pointForCell({1, 1}), Point(0, 0));
}

TEST_F(CPColumnarListBoxTest, AutomaticWidthsComeFromHeaderAndValues) {
    struct Case {
        std::string name;
        std::string header;
        std::vector<std::string> values;
        int width;
    };
    // The width is the widest of the header's widest line and every value, at 8 pixels a
    // character. "Longest header" is 14 characters, giving 112; "abcdefg" beats "N" at 56; with no
    // rows the header "Name" alone gives 32.
    const std::vector<Case> cases = {
        {"header wider than the values", "Longest header", {"ab", "cde"}, 14 * 8},
        {"values wider than the header", "N", {"ab", "abcdefg"}, 7 * 8},
        {"multi-line header: its widest line", "Atomic\nnumber!", {"1"}, 7 * 8},
        {"no rows", "Name", {}, 4 * 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPColumnarListBox pane;
        pane.font(font8());
        pane.contentsFields(namedRows(c.values), {CPCLBField::make(c.header, "name")});
        EXPECT_EQ(pane.fields()[0]->fieldPixelWidth(), c.width);
    }
}

TEST_F(CPColumnarListBoxTest, BitmapValuesMakeTheRowsTallerUntilTheFontIsSetAgain) {
    auto row = std::make_shared<DynamicObject>("Picture");
    auto picture = Bitmap::screenExtent({30, 40});
    row->answer("image", Value(picture));
    CPColumnarListBox pane;
    pane.font(font8());
    pane.contentsFields(Value::orderedCollection({Value(row)}), {CPCLBField::make("Pic", "image")});
    // A 30 x 40 bitmap value sets the row height to 40, above the 13-pixel text rows, and the
    // field width to 30.
    EXPECT_EQ(pane.cellSize().y, 40);
    EXPECT_EQ(pane.fields()[0]->fieldPixelWidth(), 30);
    pane.font(Font::fixed(8, 10, 3));
    EXPECT_EQ(pane.cellSize().y, 40);   // measured again at once
    // A bitmap gives its row no search name for type-ahead.
    EXPECT_EQ(pane.searchNameForIndex(1), std::nullopt);
}

TEST_F(CPColumnarListBoxTest, KeysSelectRowsWithCommitAndSelect) {
    struct Case {
        std::string name;
        int from;
        int key;
        int to;
        std::vector<std::string> events;
    };
    const std::vector<std::string> both = {"commitSelection", "select"};
    // With 10 rows fully shown, a page moves 9 rows: down from 5 to 14 and up from 50 to 41,
    // stopping at 1 and 100. A key that would not change the row fires no event.
    const std::vector<Case> cases = {
        {"down", 5, VK_DOWN, 6, both},
        {"up", 5, VK_UP, 4, both},
        {"down on the last row: nothing", 100, VK_DOWN, 100, {}},
        {"up on the first row: nothing", 1, VK_UP, 1, {}},
        {"home", 50, VK_HOME, 1, both},
        {"end", 50, VK_END, 100, both},
        {"page down: fully visible rows less one", 5, VK_NEXT, 14, both},
        {"page down near the end", 95, VK_NEXT, 100, both},
        {"page up", 50, VK_PRIOR, 41, both},
        {"page up near the start", 3, VK_PRIOR, 1, both},
        {"an unknown key: nothing", 5, 'Q', 5, {}},
    };
    auto pane = listBox(numbered(100));
    // Every page case depends on 10 fully visible rows.
    ASSERT_EQ(pane->fullyVisibleCells().y, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pane->selection(Value(c.from));
        events.clear();
        pressKey(c.key);
        EXPECT_EQ(pane->selection(), c.to);
        EXPECT_EQ(events, c.events);
        // The selected row is in view.
        EXPECT_GE(c.to, pane->getTopIndex());
        EXPECT_LT(c.to, pane->getTopIndex() + 10);
    }
}

TEST_F(CPColumnarListBoxTest, PageKeysStepAtLeastOneRowInSmallPanes) {
    struct Case {
        std::string name;
        int height;   // client height
        int key;
        int to;
    };
    // Client heights of 13 and 7 show one whole row and none; either way a page moves one row,
    // from 5 to 6 or to 4.
    const std::vector<Case> cases = {
        {"one whole row: page down", 13, VK_NEXT, 6},
        {"one whole row: page up", 13, VK_PRIOR, 4},
        {"no whole row: page down", 7, VK_NEXT, 6},
        {"no whole row: page up", 7, VK_PRIOR, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two pixels for the border are added to the client height.
        auto pane = listBox(numbered(100), {0, 0, 200, c.height + 2});
        pane->selection(Value(5));
        pressKey(c.key);
        EXPECT_EQ(pane->selection(), c.to);
        // The pane is removed so that the next case's pane is the only one in the window.
        window->removeSubpane(*pane);
    }
}

TEST_F(CPColumnarListBoxTest, KeyboardSelectionCanBeVetoed) {
    auto pane = listBox(numbered(20));
    pane->selection(Value(5));
    // commitSelection answering false keeps the selection at 5 and stops select from firing.
    commitAnswer = Value(false);
    pressKey(VK_DOWN);
    EXPECT_EQ(pane->selection(), 5);
    EXPECT_EQ(events, std::vector<std::string>{"commitSelection"});
}

TEST_F(CPColumnarListBoxTest, NoKeyActsWithoutASelection) {
    auto pane = listBox(numbered(20));
    // None of these keys picks a first row or scrolls the list.
    for (int k : {VK_DOWN, VK_END, VK_NEXT, VK_RIGHT}) pressKey(k);
    EXPECT_EQ(pane->selection(), std::nullopt);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(pane->topCorner(), Point(0, 0));
}

TEST_F(CPColumnarListBoxTest, TypeAheadCyclesThroughRowsWithTheLetter) {
    auto pane = listBox({"Apple", "Banana", "Berry", "Cherry"});
    pane->selection(Value(1));
    struct Step {
        char typed;
        int selected;
    };
    // Starting on Apple, b finds Banana and then Berry, and B wraps to Banana. So case is ignored
    // and the search starts after the selected row. z matches nothing, and the selection stays
    // where it was.
    const std::vector<Step> steps = {{'b', 2}, {'b', 3}, {'B', 2}, {'c', 4}, {'a', 1}, {'z', 1}};
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(1, s.typed));
        events.clear();
        type(s.typed);
        EXPECT_EQ(pane->selection(), s.selected);
        // Type-ahead fires select alone, and nothing when no row matched.
        EXPECT_EQ(events, s.typed == 'z' ? std::vector<std::string>{}
                                         : std::vector<std::string>{"select"});
    }
}

TEST_F(CPColumnarListBoxTest, SelectionIsLimitedToTheRows) {
    struct Case {
        std::string name;
        Value selection;
        std::optional<int> index;
        bool highlighted;
    };
    auto rows = namedRows({"Apple", "Banana", "Cherry"});
    // 500 is held to the last row, 3. -3 and an object not in the list become 0, which highlights
    // no cell. An absent value clears the selection.
    const std::vector<Case> cases = {
        {"a row", Value(2), 2, true},
        {"beyond the rows", Value(500), 3, true},
        {"below the rows", Value(-3), 0, false},
        {"a row object", rows.items()[0], 1, true},
        {"an object not in the list", Value("Durian"), 0, false},
        {"absent", Value(), std::nullopt, false},
    };
    auto pane = listBox({});
    // The rows are replaced after the list is placed, so selection is checked on a list set
    // through contents.
    pane->contents(rows);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pane->selection(c.selection);
        EXPECT_EQ(pane->selection(), c.index);
        EXPECT_EQ(pane->shownCell().has_value(), c.highlighted);
        if (c.index && *c.index >= 1)
            EXPECT_TRUE(pane->selectedItem().isIdenticalTo(rows.items()[*c.index - 1]));
        else
            EXPECT_TRUE(pane->selectedItem().isAbsent());
    }
}

TEST_F(CPColumnarListBoxTest, TypeAheadFromTheEmptySelectionAtIndexZero) {
    auto pane = listBox({"Apple", "Banana", "Cherry"});
    pane->selection(Value("Durian"));
    // Index 0 is the empty selection. Type-ahead and the down arrow both start from it and reach
    // row 1.
    ASSERT_EQ(pane->selection(), 0);
    type('a');
    EXPECT_EQ(pane->selection(), 1);
    pane->selection(Value(-3));
    pressKey(VK_DOWN);   // index 0 plus one: the first row
    EXPECT_EQ(pane->selection(), 1);
}

TEST_F(CPColumnarListBoxTest, ClickSelectsTheRowAnywhereInItsBand) {
    auto pane = listBox(numbered(20));
    // y = 13 * 3 + 5 = 44 falls in row 44 / 13 + 1 = 4. x = 170 is past the text but still inside
    // that row's band.
    Notifier::script().at(Notifier::millisecondClockValue() + 10).click(*pane, {170, 13 * 3 + 5});
    Notifier::run();
    EXPECT_EQ(pane->selectedCell(), Point(1, 4));
    EXPECT_EQ(events, (std::vector<std::string>{"commitSelection", "select"}));
}

TEST_F(CPColumnarListBoxTest, DoubleClickSelectsTheRowAndFiresDoubleClickSelect) {
    auto pane = listBox(numbered(20));
    pane->selection(Value(1));
    Notifier::script().at(Notifier::millisecondClockValue() + 10)
        .click(*pane, {20, 13 * 5 + 5}).wait(100).click(*pane, {20, 13 * 5 + 5});
    Notifier::run();
    EXPECT_EQ(pane->selection(), 6);
    // The first click selected the row, so the double click does not select it again.
    EXPECT_EQ(events, (std::vector<std::string>{"commitSelection", "select", "doubleClickSelect"}));
}

TEST_F(CPColumnarListBoxTest, BadRowsShowNothingAndKeepTheList) {
    auto answering = std::make_shared<DynamicObject>("Fruit");
    answering->answer("name", Value("Apple"));
    auto silent = std::make_shared<DynamicObject>("Stone");
    auto throwing = std::make_shared<DynamicObject>("Fruit");
    throwing->define("name", [](Object&, const Arguments&) -> Value {
        throw std::runtime_error("no name today");
    });
    // Rows that answer nothing, throw, are not objects or are absent still count as rows.
    const Value rows = Value::orderedCollection({Value(answering), Value(silent), Value(throwing),
                                                 Value(42), Value()});
    auto pane = listBox({});
    pane->contents(rows);
    EXPECT_EQ(pane->rowCount(), 5);
    // Each bad row has an empty search name, and the list still paints.
    for (int row = 2; row <= 5; ++row) EXPECT_EQ(pane->searchNameForIndex(row), "");
    pane->invalidateRect();
    pane->updateWindow();
    // Only Apple's five characters are measured, giving 40 pixels.
    EXPECT_EQ(pane->fields()[0]->fieldPixelWidth(), 5 * 8);
    // A list whose caller removed rows afterwards reads as far as it goes.
    rows.asList().items.resize(1);
    pane->selection(Value(1));
    pressKey(VK_END);
    EXPECT_EQ(pane->selection(), 1);
    pane->invalidateRect();
    pane->updateWindow();
}

TEST_F(CPColumnarListBoxTest, RowsOfAnApplicationContainer) {
    defineItemAccessors();
    std::vector<Item> items;
    // Item i has value 7 * i and kind i modulo 5.
    for (int i = 0; i < 50; ++i) items.push_back({i, i * 7, static_cast<unsigned char>(i % 5)});
    auto pane = listBox({});
    // No accessor is registered for the fourth field's selector, so that column reads as nothing.
    pane->fields({CPCLBField::make("Name", "name"), CPCLBField::make("Value", "value", std::nullopt, "right"),
                  CPCLBField::make("Kind", "kind"), CPCLBField::make("Missing", "nothing")});
    pane->rows(items);
    EXPECT_EQ(pane->rowCount(), 50);
    // Row 12 holds the item with id 11, because rows count from 1 and ids from 0.
    EXPECT_EQ(pane->searchNameForIndex(12), "Item 11");
    // The widest value is 49 * 7 = 343, three characters against the five of the header.
    EXPECT_EQ(pane->fields()[1]->fieldPixelWidth(), 5 * 8);   // "Value" against "343"
    EXPECT_EQ(pane->fields()[2]->fieldPixelWidth(), 7 * 8);   // "Missing"... "charlie"
    pane->selection(Value(3));
    ASSERT_NE(pane->selectedRow<Item>(), nullptr);
    // Row 3 is item 2, whose value is 14. Container rows have no host object, so selectedItem is
    // absent.
    EXPECT_EQ(pane->selectedRow<Item>()->value, 14);
    EXPECT_TRUE(pane->selectedItem().isAbsent());
    type('I');
    EXPECT_EQ(pane->selection(), 4);
    // The application's vector shrinking: rows past its end read as nothing.
    items.resize(2);
    // The list box reads the vector it was given, so the shrink shows at once and row 3 is now
    // past the end.
    EXPECT_EQ(pane->rowCount(), 2);
    EXPECT_EQ(pane->selectedRow<Item>(), nullptr);
    pane->contents(Value());   // the vector goes with the test: the list box lets go first
}

// The first pixel where two pictures of the pane differ, for a readable failure.
std::string firstDifference(const std::vector<Color>& a, const std::vector<Color>& b, int width) {
    // The index splits into column i % width and row i / width. Unequal sizes with equal prefixes
    // answer "sizes".
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            return "(" + std::to_string(i % width) + ", " + std::to_string(i / width) + ")";
    return a.size() == b.size() ? "none" : "sizes";
}

TEST_F(CPColumnarListBoxTest, ExactlyOneFocusFrameAfterPaintsScrollsAndSelections) {
    // The picture with the focus on the pane must differ from the one with the focus on the
    // window. Every later repaint, line scroll there and back, and reselection must match one of
    // them pixel for pixel.
    auto pane = listBox(numbered(100));
    pane->selection(Value(3));
    const auto focused = screenShot(*pane);
    window->setFocus();
    Notifier::run();
    const auto unfocused = screenShot(*pane);
    pane->setFocus();
    Notifier::run();
    EXPECT_EQ(screenShot(*pane), focused);
    EXPECT_NE(focused, unfocused);
    pane->invalidateRect();
    pane->updateWindow();
    EXPECT_EQ(firstDifference(screenShot(*pane), focused, pane->extent().x), "none");
    pane->sendMessage(WM_VSCROLL, scrollCode(SB_LINEDOWN));
    pane->sendMessage(WM_VSCROLL, scrollCode(SB_LINEUP));
    EXPECT_EQ(firstDifference(screenShot(*pane), focused, pane->extent().x), "none");
    pane->selection(Value(4));
    pane->selection(Value(3));
    EXPECT_EQ(firstDifference(screenShot(*pane), focused, pane->extent().x), "none");
    window->setFocus();
    Notifier::run();
    EXPECT_EQ(firstDifference(screenShot(*pane), unfocused, pane->extent().x), "none");
}

// A list nearly as wide as its window scrolls by reordering the window's rows: after every
// kind of scroll the whole window (the list, its bar and the list beside it) shows what a
// full repaint shows.
TEST_F(CPColumnarListBoxTest, ScrollsOfAListAsWideAsItsWindowShowWhatARepaintShows) {
    const Point client = window->extent();
    auto pane = std::make_shared<CPColumnarListBox>();
    pane->font(font8());
    pane->contentsFields(namedRows(numbered(200)), {CPCLBField::make("Name", "name")});
    place(pane, Rectangle(0, 0, client.x - 40, client.y));
    pane->selection(Value(5));
    // A second list fills the 40 pixels on the right, so the window picture covers it too.
    listBox(numbered(30), Rectangle(client.x - 40, 0, client.x, client.y));
    const struct {
        const char* name;
        WParam request;
    } scrolls[] = {{"line down", scrollCode(SB_LINEDOWN)},
                   {"page down", scrollCode(SB_PAGEDOWN)},
                   {"line up", scrollCode(SB_LINEUP)},
                   {"page up", scrollCode(SB_PAGEUP)},
                   {"thumb down 3", scrollCode(SB_THUMBTRACK, 3)},
                   {"thumb to the end", scrollCode(SB_THUMBTRACK, 200)},
                   {"thumb back 2", scrollCode(SB_THUMBTRACK, 198)}};
    // Each scroll is compared with a full repaint of the window taken right after it.
    for (const auto& scroll : scrolls) {
        SCOPED_TRACE(scroll.name);
        pane->sendMessage(WM_VSCROLL, scroll.request);
        Notifier::run();   // the bar shows its new thumb
        const auto scrolled = screenShot(*window);
        window->invalidateRect();
        window->updateWindow();
        EXPECT_EQ(firstDifference(screenShot(*window), scrolled, client.x), "none");
    }
}

TEST_F(CPColumnarListBoxTest, CanvasShowsTheLivePictureInsideItsFrame) {
    auto pane = listBox(numbered(30));
    pane->showHeader(true);
    pane->fields({CPCLBField::make("Name\nof row", "name"), CPCLBField::make("Size", "size", 4, "right")});
    pane->selection(Value(4));
    pane->sendMessage(WM_VSCROLL, scrollCode(SB_LINEDOWN));
    window->setFocus();   // the canvas never shows the focus
    Notifier::run();
    const Point client = pane->extent();
    const auto live = screenShot(*pane);
    // The canvas is 40 pixels larger than the client. The pane's rectangle is moved to (20, 20)
    // for the drawing, with the whole canvas as clip, and then put back.
    auto canvas = Bitmap::screenExtent(client + 40);
    const Rectangle r = Rectangle::originExtent({20, 20}, client);
    pane->rectanglePrivate(r);
    pane->displayWithInRectClipRect(*canvas->pen(), r, canvas->boundingBox());
    pane->rectanglePrivate(Rectangle({0, 0}, client));
    // Only inner pixels are compared, leaving out the one-pixel edge. The corner at (20, 20) is
    // black, and the pixel just outside stays white.
    for (int y = 1; y < client.y - 1; ++y)
        for (int x = 1; x < client.x - 1; ++x)
            ASSERT_EQ(canvas->pen()->surface()->pixel({20 + x, 20 + y}), live[y * client.x + x])
                << x << "," << y;
    EXPECT_EQ(canvas->pen()->surface()->pixel({20, 20}), ClrBlack);
    EXPECT_EQ(canvas->pen()->surface()->pixel({19, 19}), ClrWhite);
}

TEST_F(CPColumnarListBoxTest, BuilderTextWritesChangedSettingsAndAlwaysTheFields) {
    CPColumnarListBox pane;
    pane.fields({CPCLBField::make("Name", "name")});
    // The fields text alone is what an untouched list box writes.
    const std::string fields = ";\n    fields: (\n        OrderedCollection new\n        addLast: (\n"
                               "            CPCLBField new\n                header: 'Name';\n"
                               "                selector: #name\n        );\n        yourself\n    )";
    EXPECT_EQ(builderText(pane), fields);
    pane.showHeader(false);
    pane.headerColor(ColorConstants::pool().at("ClrPalegray"));
    // Changed settings come before the fields: headerColor as a ColorConstants lookup, then
    // showHeader.
    EXPECT_EQ(builderText(pane), ";\n    headerColor: (ColorConstants at: 'ClrPalegray');\n"
                                 "    showHeader: false" + fields);
    CPColumnarListBox copy;
    pane.copySpecificsTo(copy);
    EXPECT_EQ(builderText(copy), builderText(pane));
    // The copy has its own field objects, which store the same text.
    EXPECT_NE(copy.fields()[0], pane.fields()[0]);
}

TEST_F(CPColumnarListBoxTest, ClassSideAnswers) {
    EXPECT_EQ(CPColumnarListBox::supportedEvents(),
              (CPSubPane::EventNames{"getContents", "getPopupMenu", "doubleClickSelect", "select",
                                     "commitSelection", "getFields"}));
    CPColumnarListBox pane;
    // A new list box has three fields, the last headed "Field 3".
    EXPECT_EQ(pane.fields().size(), 3u);
    EXPECT_EQ(pane.fields()[2]->header(), "Field 3");
    EXPECT_EQ(pane.headerColor(), ColorConstants::pool().at("ClrWhite"));
    EXPECT_EQ(pane.mutationTypes(), (CPSubPane::Names{"ListBox", "CPScrollingPane"}));
    EXPECT_EQ(pane.attributeEditorName(), "DXColumnarListBoxEditor");
    EXPECT_EQ(pane.defaultStyle(), WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_VSCROLL);
}

TEST_F(CPColumnarListBoxTest, OpenAsksForFieldsThenContents) {
    auto pane = std::make_shared<CPColumnarListBox>();
    std::vector<std::string> asked;
    // When the pane opens, getFields is asked before getContents, so the fields exist before the
    // rows arrive.
    pane->when("getFields", [&] {
        asked.push_back("getFields");
        pane->fields({CPCLBField::make("Name", "name")});
    });
    pane->when("getContents", [&] {
        asked.push_back("getContents");
        pane->contents(namedRows({"Apple", "Banana"}));
    });
    place(pane, {0, 0, 200, 100});
    EXPECT_EQ(asked, (std::vector<std::string>{"getFields", "getContents"}));
    EXPECT_EQ(pane->rowCount(), 2);
    pane->selection(Value(2));
    // restoreSelected keeps the selection at row 2.
    pane->restoreSelected();
    EXPECT_EQ(pane->selection(), 2);
}

TEST_F(CPColumnarListBoxTest, EmptyListsAndOversizedHeadersPaintAndRefuseNothing) {
    auto pane = listBox({});
    pane->showHeader(true);
    std::string tall = "H";
    for (int i = 0; i < 30; ++i) tall += "\nline";
    pane->fields({CPCLBField::make(tall, "name"), CPCLBField::make("Wide", "name", -4)});
    // 31 header lines of 13 pixels plus 5 make 408, taller than the 130-pixel client.
    EXPECT_EQ(pane->headerHeight(), 31 * 13 + 5);
    // A negative fixed width gives 0 pixels.
    EXPECT_EQ(pane->fields()[1]->fieldPixelWidth(), 0);
    pane->invalidateRect();
    pane->updateWindow();
    pane->selection(Value(1));
    // With no rows, selection 1 becomes 0, and no key or type-ahead moves it.
    EXPECT_EQ(pane->selection(), 0);
    EXPECT_TRUE(pane->selectedItem().isAbsent());
    for (int k : {VK_DOWN, VK_END, VK_NEXT}) pressKey(k);
    type('a');
    EXPECT_EQ(pane->selection(), 0);
    pane->contents(namedRows({"Apple", "Banana"}));
    EXPECT_EQ(pane->rowCount(), 2);
    // New contents clear the selection.
    EXPECT_EQ(pane->selection(), std::nullopt);
    // The header takes the whole pane: no row shows, and selecting one does not scroll it
    // out of reach or fail.
    EXPECT_EQ(pane->fullyVisibleCells().y, 0);
    pane->selection(Value(2));
    EXPECT_EQ(pane->selection(), 2);
    pane->contents(Value());
    EXPECT_EQ(pane->rowCount(), 0);
}

// The list box keeps a reference to the application's vector, so a temporary one is refused
// when the program is compiled.
template <typename Rows>
concept ShownByAListBox = requires(CPColumnarListBox& box, Rows&& rows) {
    // A type satisfies the concept only if rows accepts it. The asserts below accept lvalues of
    // the vector and refuse a prvalue.
    box.rows(std::forward<Rows>(rows));
};
static_assert(ShownByAListBox<const std::vector<Item>&>);
static_assert(ShownByAListBox<std::vector<Item>&>);
static_assert(!ShownByAListBox<std::vector<Item>>);

TEST_F(CPColumnarListBoxTest, RowsWithTheirColumnsGivenInOnePlace) {
    struct Planet {
        std::string name;
        int moons;
    };
    const std::vector<Planet> planets = {{"Mercury", 0}, {"Earth", 1}, {"Mars", 2}, {"Jupiter", 95}};
    auto pane = listBox({});
    // Each CPListColumn gives header, selector and accessor in one place; right() and width(6) set
    // the justification and a fixed width.
    pane->rows(planets, {
        CPListColumn<Planet>("Planet", "name", &Planet::name),
        CPListColumn<Planet>("Moons", "moons", &Planet::moons).right().width(6),
    });
    ASSERT_EQ(pane->fields().size(), 2u);
    EXPECT_EQ(pane->fields()[1]->printString(), "('Moons',#moons,6,right)");
    // Mercury and Jupiter, at 7 characters, are wider than the 6 of "Planet", giving 56.
    EXPECT_EQ(pane->fields()[0]->fieldPixelWidth(), 7 * 8);   // "Mercury", "Jupiter"
    pane->selection(Value(1));
    // j from row 1 finds Jupiter, row 4.
    type('j');
    ASSERT_NE(pane->selectedRow<Planet>(), nullptr);
    EXPECT_EQ(pane->selectedRow<Planet>()->moons, 95);
    // Columns given this way store their selectors in builder text like any other field.
    EXPECT_NE(builderText(*pane).find("selector: #moons"), std::string::npos);
    pane->contents(Value());   // the vector goes with the test: the list box lets go first
}

// Texts and integers of a C++ row type are measured straight from the rows; the widths are
// those the same values give as host objects, and a value that cannot be read counts as
// nothing in both.
TEST_F(CPColumnarListBoxTest, ContainerRowsMeasureLikeObjectRows) {
    struct Sample {
        std::string text;
        int number;
    };
    // The boom row throws from its container accessor and has no text in its object form, so both
    // sides read it as nothing.
    const std::vector<Sample> samples = {{"short", 7}, {"a longer text", -12345}, {"Ünïcode", 0},
                                         {"boom", 1}};
    CPRowAccessors<Sample>::define("text", [](const Sample& s) {
        if (s.text == "boom") throw std::runtime_error("unreadable");
        return s.text;
    });
    CPRowAccessors<Sample>::define("number", &Sample::number);
    std::vector<Value> objects;
    for (const Sample& s : samples) {
        auto row = std::make_shared<DynamicObject>("Sample");
        if (s.text != "boom") row->answer("text", Value(s.text));
        row->answer("number", Value(s.number));
        objects.emplace_back(row);
    }
    auto fields = [] {
        return std::vector<std::shared_ptr<CPCLBField>>{CPCLBField::make("", "text"),
                                                         CPCLBField::make("", "number")};
    };
    // The comparison runs in the fixed font and again in the ListFont font.
    for (const auto& font : {font8(), Font::fromFont("ListFont")}) {
        CPColumnarListBox fromContainer;
        fromContainer.font(font);
        fromContainer.fields(fields());
        fromContainer.rows(samples);
        CPColumnarListBox fromObjects;
        fromObjects.font(font);
        fromObjects.contentsFields(Value::orderedCollection(objects), fields());
        for (std::size_t k = 0; k < 2; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(fromContainer.fields()[k]->fieldPixelWidth(), fromObjects.fields()[k]->fieldPixelWidth());
            // Widths above 0 show that the match is not between two empty columns.
            EXPECT_GT(fromContainer.fields()[k]->fieldPixelWidth(), 0);
        }
    }
}
