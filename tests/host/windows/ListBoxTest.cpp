// The host's list box in a window at virtual time: the notifications its parent gets for
// clicks, double clicks and keys and their order, the owner-draw records (one measure at
// creation, one draw per item on view whatever the count, the repaint order of a selection
// move), its own scroll bars driven by clicks and drags, and Win32's answers to bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/HostAccess.h"
#include "kit/ScreenPixels.h"
#include "quorvel/host/graphics/SystemColors.h"
#include "quorvel/host/objects/Registry.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/windows/DrawItemRecord.h"
#include "quorvel/host/windows/ExternalMemory.h"
#include "quorvel/host/windows/ListBox.h"
#include "quorvel/host/windows/MainWindow.h"

using namespace quorvel::host;

namespace {

// The control id the box is created with.
constexpr int BoxId = 9;
// The height `Box` asks for in `measureControl` unless a test passes another.
constexpr int ItemHeight = 10;
// The client area of the box: 100 x 50 inside the sunken edge and the 16-pixel bar.
constexpr int ClientWidth = 100;
// Together with ItemHeight, gives Page = 5 rows fully on view.
constexpr int ClientHeight = 50;
constexpr int Page = ClientHeight / ItemHeight;

// One WM_DRAWITEM as the owner saw it: the item id, the action and the state bits, compared as a
// whole.
struct Drawn {
    int item;
    int action;
    int state;
    bool operator==(const Drawn&) const = default;
};

// Lets gtest print a `Drawn` when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Drawn& d) {
    return os << "{item " << d.item << ", action " << d.action << ", state " << d.state << "}";
}

// A window that records the notification codes and the draw records its list box sends it.
class Owner : public MainWindow {
public:
    // Keeps only the high word of WParam, the notification code, and still passes the message on
    // to MainWindow.
    Value wmCommandWith(WParam w, LParam l) override {
        codes.push_back(hiWord(w));
        return MainWindow::wmCommandWith(w, l);
    }
    // Reads the draw record from the memory LParam points to before passing the message on, so the
    // sequence of item, action and state can be compared.
    Value wmDrawitemWith(WParam w, LParam l) override {
        DrawItemRecord r = DrawItemRecord::load(l);
        drawn.push_back({r.itemId, r.itemAction, r.itemState});
        return MainWindow::wmDrawitemWith(w, l);
    }
    // Counts WM_MEASUREITEM messages. The box is expected to be measured once, at creation.
    Value wmMeasureitemWith(WParam w, LParam l) override {
        ++measures;
        return MainWindow::wmMeasureitemWith(w, l);
    }
    std::vector<int> codes;
    std::vector<Drawn> drawn;
    int measures = 0;
};

// An owner-drawn list box whose pane asks for `height` and records what reaches
// `asyncControlEvent:` and the lines `drawIndex` named while drawing.
class Box : public ListBox {
public:
    // `height` is returned unchanged from `measureControl`, so a test can ask for zero, negative
    // or huge heights and see what the list box keeps.
    explicit Box(int height) : m_height(height) {}
    // The style is owner-drawn with a fixed item height, notifies its parent, and is not snapped
    // to whole items, so the client stays 50 high unless a test drops LBS_NOINTEGRALHEIGHT.
    int defaultStyle() const override {
        return basicStyle() | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED;
    }
    void measureControl(MeasureItemRecord& record) override { record.setItemHeight(m_height); }
    // Records `drawIndex()` and `drawBox()` while the record is current, then lets ListBox do its
    // own drawing. The pixel tests depend on that drawing.
    void drawItem(const DrawItemRecord& record) override {
        lines.push_back(drawIndex());
        boxes.push_back(drawBox());
        ListBox::drawItem(record);
    }
    // Records each code without calling the base, so the pane's own handling plays no part in
    // these tests.
    void asyncControlEvent(int code) override { events.push_back(code); }
    std::vector<int> events;
    std::vector<int> lines;
    std::vector<Rectangle> boxes;

private:
    int m_height;
};

class ListBoxTest : public ::testing::Test {
protected:
    void SetUp() override { quorvel::testing::HostAccess::freshHost(); }
    void TearDown() override { quorvel::testing::HostAccess::freshHost(); }

    // Opens a box of `items` blank items; the style is the default with `extraStyle` added
    // and `dropStyle` taken away.
    void open(int items, int height = ItemHeight, int extraStyle = 0, int dropStyle = 0) {
        // A fresh owner and box each time, so a test that loops over cases can call `open` after
        // `SetUp` for each case.
        owner = std::make_shared<Owner>();
        owner->frame(Rectangle(0, 0, 300, 200));
        box = std::make_shared<Box>(height);
        box->id(BoxId);
        // Adds `extraStyle` to the default style and removes `dropStyle`. For example, passing
        // LBS_NOINTEGRALHEIGHT as `dropStyle` turns snapping to whole items back on.
        box->style((box->defaultStyle() | extraStyle) & ~dropStyle);
        box->curFont(Font::fixed(8, 10, 3));
        // Sunken edge 2 + client + bar 16 + edge 2.
        box->framingBlock(Rectangle(10, 10, 10 + 2 + ClientWidth + 16 + 2, 10 + 2 + ClientHeight + 2));
        owner->addSubpane(box);
        owner->open();
        // Items are added after opening, and the pump then runs, so the later `clear` discards
        // every notification and draw from creation and filling.
        fill(items);
        Notifier::run();
        clear();
    }
    // Adds `items` items with redraw off, each with its loop index as the LPARAM. Redraw is turned
    // back on at the end even if it was off before the call.
    void fill(int items) {
        box->noRedraw(true);
        for (int i = 0; i < items; ++i) box->sendMessage(ListBox::LB_ADDSTRING, 0, i);
        box->noRedraw(false);
    }
    void clear() {
        owner->codes.clear();
        owner->drawn.clear();
        box->events.clear();
        box->lines.clear();
        box->boxes.clear();
    }
    // LB_GETCURSEL answers the zero-based selection, or -1 when nothing is selected.
    int selected() { return static_cast<int>(box->sendMessage(ListBox::LB_GETCURSEL)); }
    // LB_GETTOPINDEX answers the zero-based index of the first item on view.
    int top() { return static_cast<int>(box->sendMessage(ListBox::LB_GETTOPINDEX)); }
    // The centre of row `row` on view.
    static Point row(int r) { return {20, r * ItemHeight + ItemHeight / 2}; }
    // A point on the box's vertical bar, `along` pixels from its top.
    Point onVerticalBar(int along) const {
        // The x coordinate is the middle of the 16-pixel bar to the right of the client area. The
        // point is in screen coordinates, because it is passed to `press`, `move` and `release`
        // without a pane.
        return box->clientToScreen(Point(ClientWidth + 8, along));
    }

    std::shared_ptr<Owner> owner;
    std::shared_ptr<Box> box;
};

constexpr int SelChange = ListBox::LBN_SELCHANGE;
constexpr int DblClk = ListBox::LBN_DBLCLK;
constexpr int SetFocus = ListBox::LBN_SETFOCUS;

// --- Notifications ------------------------------------------------------------------------------

struct InputCase {
    // A name shown in the failure trace.
    const char* name;
    // Whether the box gets focus before the input. Without it, a click first sends SetFocus.
    bool focusFirst;
    int selectFirst;   // LB_SETCURSEL before the input; -1 for none
    // Builds the input on a script that starts 1000 ms after the current clock.
    std::function<void(InputScript&, const ListBox&)> input;
    // The expected notification codes, both at the owner and at the pane.
    std::vector<int> codes;
    // The zero-based selection expected afterwards.
    int selected;
};

// Read together, the cases show that a press notifies only when it moves the selection, and that
// each release notifies. A click on an unselected item therefore gives two SelChange, and one on
// the selected item gives one. In a drag from the selected row 0, only the release notifies. Every
// key notifies, even Down at the last item.
TEST_F(ListBoxTest, InputNotifiesTheParentInWin32Order) {
    const std::vector<InputCase> cases = {
        {"click on an unfocused box", false, -1,
         [](InputScript& s, const ListBox& b) { s.click(b, row(2)); }, {SetFocus, SelChange, SelChange}, 2},
        {"click on the selected item", true, 2,
         [](InputScript& s, const ListBox& b) { s.click(b, row(2)); }, {SelChange}, 2},
        {"click below the last item selects the last", true, -1,
         [](InputScript& s, const ListBox& b) { s.click(b, {20, ClientHeight - 1}); }, {SelChange, SelChange}, 2},
        {"double click", true, -1,
         [](InputScript& s, const ListBox& b) { s.click(b, row(1)).wait(100).click(b, row(1)); },
         {SelChange, SelChange, DblClk}, 1},
        {"drag follows the pointer and notifies at the ends only", true, 0,
         [](InputScript& s, const ListBox& b) {
             s.press(b, row(0)).wait(10).move(b, row(1)).wait(10).move(b, row(2)).wait(10).release(b, row(2));
         },
         {SelChange}, 2},
        {"keys each notify, even at the end", true, 0,
         [](InputScript& s, const ListBox&) { s.key(VK_DOWN).key(VK_END).key(VK_DOWN).key(VK_HOME); },
         {SelChange, SelChange, SelChange, SelChange}, 0},
        {"a key with nothing selected selects the caret item", true, -1,
         [](InputScript& s, const ListBox&) { s.key(VK_DOWN); }, {SelChange}, 0},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh host and a newly opened box of 3, so no selection, focus
        // or click timing carries over.
        SetUp();
        open(3);
        if (c.focusFirst) box->setFocus();
        // The selection is set by message, which sends nothing, before the recorded input begins.
        box->sendMessage(ListBox::LB_SETCURSEL, c.selectFirst);
        Notifier::run();
        clear();
        c.input(Notifier::script().at(Notifier::millisecondClockValue() + 1000), *box);
        Notifier::run();
        EXPECT_EQ(owner->codes, c.codes);
        // The pane hears each code after the message that sent it was answered, in order.
        EXPECT_EQ(box->events, c.codes);
        EXPECT_EQ(selected(), c.selected);
    }
}

// LBS_NOTIFY is removed after creation. A click on row 1 and Down still move the selection to 2,
// but the parent hears nothing.
TEST_F(ListBoxTest, WithoutTheNotifyStyleNothingIsSent) {
    open(3);
    box->style(box->style() & ~ListBox::LBS_NOTIFY);
    Notifier::script().at(1000).click(*box, row(1)).key(VK_DOWN);
    Notifier::run();
    EXPECT_TRUE(owner->codes.empty());
    EXPECT_EQ(selected(), 2);
}

// `value(Value(3))` is set before the box exists. Once opened with three items, `selectedIndex()`
// answers 3, which the later tests show counts lines from 1.
TEST_F(ListBoxTest, AnIntegerValueIsTheLineSelectedOnceBuilt) {
    owner = std::make_shared<Owner>();
    owner->frame(Rectangle(0, 0, 300, 200));
    auto list = std::make_shared<ListBox>();
    list->contents(Value::orderedCollection({Value("a"), Value("b"), Value("c")}));
    list->value(Value(3));
    owner->addSubpane(list);
    owner->open();
    EXPECT_EQ(list->selectedIndex(), 3);
    EXPECT_EQ(list->sendMessage(ListBox::LB_GETCOUNT), 3);
}

// `selectIndex` and `setTopIndex` change the box without input, and no notification may follow
// even after the pump runs.
TEST_F(ListBoxTest, SettingTheSelectionByMessageNeverNotifies) {
    open(3);
    box->selectIndex(2);
    box->setTopIndex(1);
    Notifier::run();
    EXPECT_TRUE(owner->codes.empty());
    EXPECT_EQ(box->selectedIndex(), 2);
}

// --- Owner drawing ------------------------------------------------------------------------------

TEST_F(ListBoxTest, TheOwnerMeasuresOnceAndTheHeightIsKeptInRange) {
    // The height asked for, and the height LB_GETITEMHEIGHT is expected to answer.
    struct Case { int asked; int kept; };
    // Zero and negative heights become 1, and 1000 is capped at MaxItemHeight. In each case the
    // page still holds at least one item.
    for (Case c : {Case{ItemHeight, ItemHeight}, Case{0, 1}, Case{-7, 1}, Case{1000, ListBox::MaxItemHeight}}) {
        SCOPED_TRACE(c.asked);
        SetUp();
        open(0, c.asked);
        EXPECT_EQ(owner->measures, 1);
        EXPECT_EQ(box->sendMessage(ListBox::LB_GETITEMHEIGHT), c.kept);
        EXPECT_GE(box->pageSize(), 1);
    }
}

// Dropping LBS_NOINTEGRALHEIGHT snaps the client height down to a whole number of items: 48 for a
// height of 12 and 49 for 7. An item of 80 is taller than the 50-pixel client, and the height then
// stays 50.
TEST_F(ListBoxTest, WithoutNoIntegralHeightTheHeightShowsWholeItems) {
    struct Case { int itemHeight; int clientHeight; };
    for (Case c : {Case{ItemHeight, ClientHeight}, Case{12, 48}, Case{7, 49}, Case{80, ClientHeight}}) {
        SCOPED_TRACE(c.itemHeight);
        SetUp();
        open(20, c.itemHeight, 0, ListBox::LBS_NOINTEGRALHEIGHT);
        EXPECT_EQ(box->rectangle().height(), c.clientHeight);
        // Framed again in a taller parent, it snaps again.
        box->resize(Rectangle(0, 0, 300, 400), Point(300, 200));
        EXPECT_EQ(box->rectangle().height(), c.clientHeight);
    }
}

// Of 100000 items, only the five on view are drawn. `setTopIndex(70001)` puts item 70000
// (zero-based) at the top, and the draw index is then 70001.
TEST_F(ListBoxTest, PaintingDrawsOnlyTheItemsOnView) {
    open(100000);
    box->setTopIndex(70001);
    Notifier::run();
    clear();
    box->invalidateRect();
    box->updateWindow();
    ASSERT_EQ(owner->drawn.size(), static_cast<std::size_t>(Page));
    for (int i = 0; i < Page; ++i) {
        EXPECT_EQ(owner->drawn[i], (Drawn{70000 + i, DrawItemRecord::ODA_DRAWENTIRE, 0}));
        // Each item's box is a full-width row of the client, with row i from y = i * 10 to (i + 1)
        // * 10.
        EXPECT_EQ(box->boxes[i], Rectangle(0, i * ItemHeight, ClientWidth, (i + 1) * ItemHeight));
    }
    EXPECT_EQ(box->lines.front(), 70001);

    // A strip of one row exposes that row alone.
    clear();
    // The invalid rectangle spans y 23 to 24, which lies within row 2 alone, so only item 70002 is
    // redrawn.
    box->invalidateRect(Rectangle(0, 2 * ItemHeight + 3, 5, 2 * ItemHeight + 4));
    box->updateWindow();
    EXPECT_EQ(owner->drawn, (std::vector<Drawn>{{70002, DrawItemRecord::ODA_DRAWENTIRE, 0}}));
}

// Down moves the selection from 1 to 2. The focus frame leaves 1, item 1 loses the selected state,
// item 2 gains it, and the focus frame arrives on 2 — in that order.
TEST_F(ListBoxTest, ASelectionMoveRepaintsInWin32Order) {
    open(5);
    box->setFocus();
    box->sendMessage(ListBox::LB_SETCURSEL, 1);
    Notifier::run();
    clear();
    Notifier::script().at(1000).key(VK_DOWN);
    Notifier::run();
    constexpr int Sel = DrawItemRecord::ODS_SELECTED;
    constexpr int Focus = DrawItemRecord::ODS_FOCUS;
    EXPECT_EQ(owner->drawn, (std::vector<Drawn>{{1, DrawItemRecord::ODA_FOCUS, Sel},
                                                {1, DrawItemRecord::ODA_SELECT, 0},
                                                {2, DrawItemRecord::ODA_SELECT, Sel},
                                                {2, DrawItemRecord::ODA_FOCUS, Sel | Focus}}));
}

// `fill` turns redraw back on when it finishes, so redraw is turned off again before the selection
// changes. Once it is on again, each of the four items is drawn exactly once.
TEST_F(ListBoxTest, NothingIsDrawnWhileRedrawIsOffAndAllIsDrawnAfter) {
    open(3);
    box->noRedraw(true);
    box->sendMessage(ListBox::LB_RESETCONTENT);
    fill(4);
    box->noRedraw(true);
    box->sendMessage(ListBox::LB_SETCURSEL, 1);
    Notifier::run();
    EXPECT_TRUE(owner->drawn.empty());
    box->noRedraw(false);
    Notifier::run();
    EXPECT_EQ(owner->drawn.size(), 4u);
}

// The "inverted" colour flips the 24 colour bits of the window colour, and the pixel at x = 97 in
// row 1 shows the selection. On the top edge of row 1, all 100 pixels are inverted without focus.
// With focus, the dotted frame flips back half of them. Once the selection moves to 2, that edge
// is plain window colour again.
TEST_F(ListBoxTest, TheListBoxShowsTheSelectionAndTheFocusOverThePanesDrawing) {
    open(3);
    box->sendMessage(ListBox::LB_SETCURSEL, 1);
    Notifier::run();
    using quorvel::testing::screenPixel;
    using quorvel::testing::screenShot;
    Color window = SystemColors::color(SystemColors::Window);
    Color inverted = window ^ 0x00FFFFFF;
    // The pane paints every box in the window colour; the selected one comes out inverted.
    EXPECT_EQ(screenPixel(*box, {ClientWidth - 3, ItemHeight / 2}), window);
    EXPECT_EQ(screenPixel(*box, {ClientWidth - 3, ItemHeight + ItemHeight / 2}), inverted);
    Rectangle topEdge(0, ItemHeight, ClientWidth, ItemHeight + 1);
    auto edge = screenShot(*box, topEdge);
    EXPECT_EQ(std::count(edge.begin(), edge.end(), inverted), ClientWidth);
    // With the focus, the dotted focus frame flips every other pixel of the box's edge.
    box->setFocus();
    Notifier::run();
    edge = screenShot(*box, topEdge);
    EXPECT_EQ(std::count(edge.begin(), edge.end(), inverted), ClientWidth / 2);
    box->sendMessage(ListBox::LB_SETCURSEL, 2);
    Notifier::run();
    EXPECT_EQ(screenPixel(*box, {ClientWidth - 3, ItemHeight + ItemHeight / 2}), window);
    edge = screenShot(*box, topEdge);
    EXPECT_EQ(std::count(edge.begin(), edge.end(), window), ClientWidth);
}

// A record naming no item (the empty list's -1, or an index past the items) gets the blank
// box, even while `list` holds elements; the first item's record shows its element's text.
TEST_F(ListBoxTest, DrawingARecordOfNoItemLeavesTheBoxBlank) {
    // Each record targets the first row's box directly through `drawItem` inside `doGraphics`,
    // outside any paint. Only item 0 names one of the three elements.
    open(3);
    box->list(Value::orderedCollection({Value("MM"), Value("MM"), Value("MM")}));
    Color window = SystemColors::color(SystemColors::Window);
    Rectangle first(0, 0, ClientWidth, ItemHeight);
    auto blank = [&] {
        auto pixels = quorvel::testing::screenShot(*box, first);
        return std::count(pixels.begin(), pixels.end(), window) == static_cast<long>(pixels.size());
    };
    struct Case { int itemId; bool blank; };
    for (Case c : {Case{0, false}, Case{-1, true}, Case{3, true}, Case{INT_MIN, true}}) {
        DrawItemRecord record;
        record.itemId = c.itemId;
        record.rcItem = first;
        box->doGraphics([&] { box->drawItem(record); });
        EXPECT_EQ(blank(), c.blank) << "item " << c.itemId;
    }
}

// --- Scrolling ----------------------------------------------------------------------------------

TEST_F(ListBoxTest, ClicksOnTheVerticalBarMoveTheTopIndex) {
    // The cases give the expected top for a start and a point along the 50-pixel bar. A press on
    // the track below the thumb at top 0 (thumb at 16 to 31) pages down by 5. At top 95 the thumb
    // starts at 18, so a press at 16 pages up to 90.
    open(100);
    struct Case { const char* name; int from; int along; int top; };
    // The bar is the client's 50 pixels high: arrows at 0..15 and 34..49, the thumb 16
    // pixels at 16 + 2 * top / 95, the track on either side of it.
    const std::vector<Case> cases = {
        {"down arrow", 0, 40, 1},
        {"track below the thumb", 0, 32, Page},
        {"up arrow", 3, 4, 2},
        {"track above the thumb", 95, 16, 95 - Page},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->sendMessage(ListBox::LB_SETTOPINDEX, c.from);
        // Each press starts 1000 ms after the current clock, so one case's clicks are never joined
        // with the last.
        Notifier::script().at(Notifier::millisecondClockValue() + 1000)
            .press(onVerticalBar(c.along)).release(onVerticalBar(c.along));
        Notifier::run();
        EXPECT_EQ(top(), c.top);
    }
}

// The press at 20 lands on the thumb at top 0. Dragging to 200, past the bar's end, takes the top
// to the last full page, 99995, which is beyond what 16 bits can hold. `getTopIndex` answers one
// more, because it counts lines from 1.
TEST_F(ListBoxTest, DraggingTheThumbReachesItemsBeyondSixteenBits) {
    open(100000);
    Notifier::script().at(1000).press(onVerticalBar(20)).wait(10).move(onVerticalBar(200)).wait(10)
        .release(onVerticalBar(200));
    Notifier::run();
    EXPECT_EQ(top(), 100000 - Page);
    EXPECT_EQ(box->getTopIndex(), 100000 - Page + 1);
}

// With only 3 items, neither bar is shown even though WS_HSCROLL was asked for, and the client
// takes the 16 pixels of the vertical bar. Ten more items bring the vertical bar back. An extent
// 40 pixels wider than the client brings the horizontal bar, which takes 16 pixels of height.
// SB_BOTTOM scrolls fully right, so each item's box starts at x = -40.
TEST_F(ListBoxTest, TheBarsComeAndGoWithTheContent) {
    open(3, ItemHeight, WS_HSCROLL);
    EXPECT_EQ(box->style() & (WS_VSCROLL | WS_HSCROLL), 0);
    EXPECT_EQ(box->rectangle().width(), ClientWidth + 16);
    fill(10);
    EXPECT_NE(box->style() & WS_VSCROLL, 0);
    EXPECT_EQ(box->rectangle().width(), ClientWidth);
    box->sendMessage(ListBox::LB_SETHORIZONTALEXTENT, ClientWidth + 40);
    EXPECT_NE(box->style() & WS_HSCROLL, 0);
    EXPECT_EQ(box->rectangle().height(), ClientHeight - 16);
    box->sendMessage(WM_HSCROLL, SB_BOTTOM);
    Notifier::run();
    clear();
    box->invalidateRect();
    box->updateWindow();
    ASSERT_FALSE(box->boxes.empty());
    EXPECT_EQ(box->boxes.front(), Rectangle(-40, 0, ClientWidth, ItemHeight));
}

// The steps run in sequence from selection 0 and top 0. Page Down moves 4 each time, and the
// second press scrolls so that item 8 is the last row (top 4). End shows the last page (top 15).
// Page Up to 15 scrolls so that 15 is the top. Up to 14 scrolls by one. Home and a further Up stay
// at 0.
TEST_F(ListBoxTest, KeysMoveByThePageAndScrollTheSelectionIntoView) {
    open(20);
    box->setFocus();
    struct Case { int key; int selected; int top; };
    const std::vector<Case> cases = {
        {VK_NEXT, Page - 1, 0},
        {VK_NEXT, 2 * (Page - 1), 2 * (Page - 1) - Page + 1},
        {VK_END, 19, 20 - Page},
        {VK_PRIOR, 19 - (Page - 1), 19 - (Page - 1)},
        {VK_UP, 19 - Page, 19 - Page},
        {VK_HOME, 0, 0},
        {VK_UP, 0, 0},
    };
    box->sendMessage(ListBox::LB_SETCURSEL, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Notifier::script().at(Notifier::millisecondClockValue() + 100).key(c.key);
        Notifier::run();
        EXPECT_EQ(selected(), c.selected);
        EXPECT_EQ(top(), c.top);
    }
}

// --- Bad input ----------------------------------------------------------------------------------

TEST_F(ListBoxTest, BadIndicesGetWin32sAnswersAndChangeNothing) {
    // Each bad message answers LB_ERR and leaves three items, selection 1 and top 0. A 64-bit
    // index of 2^40 + 1 must not be cut down to 1.
    open(3);
    box->sendMessage(ListBox::LB_SETCURSEL, 1);
    struct Case { const char* name; int message; WParam w; LParam l; LResult answer; };
    const std::vector<Case> cases = {
        {"select past the end", ListBox::LB_SETCURSEL, 3, 0, ListBox::LB_ERR},
        {"select below -1", ListBox::LB_SETCURSEL, -2, 0, ListBox::LB_ERR},
        {"select a 64-bit index", ListBox::LB_SETCURSEL, (WParam{1} << 40) + 1, 0, ListBox::LB_ERR},
        {"negative top", ListBox::LB_SETTOPINDEX, -1, 0, ListBox::LB_ERR},
        {"insert past the end", ListBox::LB_INSERTSTRING, 5, 0, ListBox::LB_ERR},
        {"delete a negative index", ListBox::LB_DELETESTRING, -5, 0, ListBox::LB_ERR},
        {"data past the end", ListBox::LB_GETITEMDATA, 3, 0, ListBox::LB_ERR},
        {"set data past the end", ListBox::LB_SETITEMDATA, 3, 7, ListBox::LB_ERR},
        {"text past the end", ListBox::LB_GETTEXTLEN, 99, 0, ListBox::LB_ERR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(box->sendMessage(c.message, c.w, c.l), c.answer);
        EXPECT_EQ(box->sendMessage(ListBox::LB_GETCOUNT), 3);
        EXPECT_EQ(selected(), 1);
        EXPECT_EQ(top(), 0);
    }
}

TEST_F(ListBoxTest, MinusOneDeselectsYetAnswersAnError) {
    open(3);
    box->selectIndex(2);
    // 0xFFFFFFFF is taken as -1. It clears the selection, yet the answer is LB_ERR. `selectIndex`
    // counts from 1, so 3 selects the last item, and 0 leaves nothing selected.
    EXPECT_EQ(box->sendMessage(ListBox::LB_SETCURSEL, 0xFFFFFFFF), ListBox::LB_ERR);
    EXPECT_FALSE(box->selectedIndex().has_value());
    box->selectIndex(3);
    box->selectIndex(0);
    EXPECT_FALSE(box->selectedIndex().has_value());
}

TEST_F(ListBoxTest, TopIndexIsClampedSoTheLastPageStaysFull) {
    open(20);
    struct Case { WParam asked; int top; };
    // Here 19 and INT32_MAX both clamp to 15, the top that keeps the last page full of five items.
    // Each call still answers LB_OKAY.
    for (Case c : {Case{3, 3}, Case{19, 20 - Page}, Case{INT32_MAX, 20 - Page}, Case{0, 0}}) {
        EXPECT_EQ(box->sendMessage(ListBox::LB_SETTOPINDEX, c.asked), ListBox::LB_OKAY);
        EXPECT_EQ(top(), c.top);
    }
    box->setTopIndex(0);   // line 0 is no line: refused
    EXPECT_EQ(top(), 0);
}

TEST_F(ListBoxTest, HorizontalExtentIsClamped) {
    open(3, ItemHeight, WS_HSCROLL);
    struct Case { WParam asked; int kept; };
    // An extent of 2^40 is capped at MaxExtent, and -5 becomes 0. The getter answers the kept
    // value.
    for (Case c : {Case{500, 500}, Case{WParam{1} << 40, ListBox::MaxExtent}, Case{-5, 0}}) {
        box->sendMessage(ListBox::LB_SETHORIZONTALEXTENT, c.asked);
        EXPECT_EQ(box->sendMessage(ListBox::LB_GETHORIZONTALEXTENT), c.kept);
    }
}

// With 70000 items, inserting at 0xFFFF does not insert at index 65535: the item goes to the end,
// at 70000, and its data reads back there.
TEST_F(ListBoxTest, TheSixteenBitEndMarkerAppendsPastItsOwnIndex) {
    open(70000);
    EXPECT_EQ(box->sendMessage(ListBox::LB_INSERTSTRING, 0xFFFF, 77), 70000);
    EXPECT_EQ(box->sendMessage(ListBox::LB_GETITEMDATA, 70000), 77);
}

// The parent's WM_DRAWITEM and WM_MEASUREITEM carry an 8-byte block, too small for either record.
// Both answer 0 and are not handled further.
TEST_F(ListBoxTest, ARecordTooSmallForItsMessageIsRefused) {
    auto parent = std::make_shared<MainWindow>();
    parent->frame(Rectangle(0, 0, 100, 100));
    parent->open();
    std::int64_t small = ExternalMemory::allocate(8);
    EXPECT_EQ(parent->sendMessage(WM_DRAWITEM, BoxId, small), 0);
    EXPECT_EQ(parent->sendMessage(WM_MEASUREITEM, BoxId, small), 0);
    ExternalMemory::free(small);
}

// Both 0xFFFF and -1 append, giving indices 2 and 3. Inserting at 0 then shifts them, so their
// data is read back at 3 and 4.
TEST_F(ListBoxTest, InsertingAtTheSixteenBitEndAppendsAndDataRoundTrips) {
    open(2);
    EXPECT_EQ(box->sendMessage(ListBox::LB_INSERTSTRING, 0xFFFF, 77), 2);
    EXPECT_EQ(box->sendMessage(ListBox::LB_INSERTSTRING, -1, 78), 3);
    EXPECT_EQ(box->sendMessage(ListBox::LB_INSERTSTRING, 0, 79), 0);
    EXPECT_EQ(box->sendMessage(ListBox::LB_GETITEMDATA, 3), 77);
    EXPECT_EQ(box->sendMessage(ListBox::LB_GETITEMDATA, 4), 78);
    EXPECT_EQ(box->sendMessage(ListBox::LB_GETITEMDATA, 0), 79);
}

// With LBS_HASSTRINGS, the text is copied in: after the block is freed, the item still reports 5
// characters. A second LB_ADDSTRING from the freed block answers LB_ERR. LB_GETTEXT into 3 bytes
// copies "he" and answers 2, leaving room for the terminator. The live count of 0 shows that every
// block this test allocated was freed.
TEST_F(ListBoxTest, StringsAreCopiedAndReadBackWithinTheBuffer) {
    open(0, ItemHeight, ListBox::LBS_HASSTRINGS);
    std::int64_t text = ExternalMemory::copyString("hello");
    EXPECT_EQ(box->sendMessage(ListBox::LB_ADDSTRING, 0, text), 0);
    ExternalMemory::free(text);
    EXPECT_EQ(box->sendMessage(ListBox::LB_ADDSTRING, 0, text), ListBox::LB_ERR);   // freed
    EXPECT_EQ(box->sendMessage(ListBox::LB_GETTEXTLEN, 0), 5);
    std::int64_t small = ExternalMemory::allocate(3);
    EXPECT_EQ(box->sendMessage(ListBox::LB_GETTEXT, 0, small), 2);
    EXPECT_EQ(ExternalMemory::readString(small), "he");
    ExternalMemory::free(small);
    EXPECT_EQ(ExternalMemory::liveCount(), 0);
}

TEST_F(ListBoxTest, TypingALetterStepsThroughTheItemsThatBeginWithIt) {
    open(0, ItemHeight, ListBox::LBS_HASSTRINGS);
    for (const char* name : {"Apple", "Banana", "berry", "Cherry"}) {
        std::int64_t text = ExternalMemory::copyString(name);
        box->sendMessage(ListBox::LB_ADDSTRING, 0, text);
        ExternalMemory::free(text);
    }
    box->selectIndex(1);   // Apple
    box->setFocus();
    Notifier::run();
    struct Case { char32_t typed; int selected; std::vector<int> codes; };
    // Matching ignores case. Each typing of b steps to the next item starting with b after the
    // selection and wraps round. A letter no item starts with leaves the selection alone and sends
    // nothing.
    const std::vector<Case> cases = {
        {'b', 1, {SelChange}},   // Banana
        {'B', 2, {SelChange}},   // berry, in either case
        {'b', 1, {SelChange}},   // round to Banana
        {'z', 1, {}},            // no item begins with z
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.typed));
        clear();
        Notifier::script().at(Notifier::millisecondClockValue() + 100).character(c.typed);
        Notifier::run();
        EXPECT_EQ(owner->codes, c.codes);
        EXPECT_EQ(selected(), c.selected);
    }
}

// The box has no LBS_HASSTRINGS. Typing "a0" sends nothing and leaves zero-based item 0, which
// `selectIndex(1)` chose, selected.
TEST_F(ListBoxTest, WithoutStringsTypingChangesNothing) {
    open(3);
    box->selectIndex(1);
    box->setFocus();
    Notifier::run();
    clear();
    Notifier::script().at(1000).type("a0");
    Notifier::run();
    EXPECT_TRUE(owner->codes.empty());
    EXPECT_EQ(selected(), 0);
}

// A list box made by name from the registry answers its operations before it has a window. It has
// no attribute editor until a class is registered under HostAttributeEditor; after that it answers
// a new Window. The final `freshHost` clears that registration from the registry.
TEST(ListBoxByName, TheRegistryMakesOneWithItsOperationsAndTheHostEditor) {
    quorvel::testing::HostAccess::freshHost();
    auto made = Registry::global().newInstanceOf("ListBox");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->className(), "ListBox");
    made->perform("list:", {Value::orderedCollection({Value("a"), Value("b")})});
    EXPECT_EQ(made->perform("list", {}).items().size(), 2u);
    EXPECT_TRUE(made->perform("selectedIndex", {}).isAbsent());
    EXPECT_EQ(made->perform("getTopIndex", {}).asInt(), 0);
    EXPECT_EQ(made->perform("basicStyle", {}).asInt() & WS_CHILD, WS_CHILD);
    EXPECT_TRUE(made->perform("attributeEditor", {}).isAbsent());
    Registry::global().registerClass(ControlPane::HostAttributeEditor, [] { return std::make_shared<Window>(); });
    EXPECT_EQ(made->perform("attributeEditor", {}).asObject()->className(), "Window");
    quorvel::testing::HostAccess::freshHost();
}

}  // namespace
