// The tree list in a window at virtual time: its lines and blank items, toggling by double
// click and Return (spliced lines agree with a full refresh), one `select` per click, the
// queued double click, type-ahead, selecting by line, by visible and by hidden object, and
// bad input.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/EventRecorder.h"
#include "kit/HostAccess.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/windows/MainWindow.h"
#include "quorvel/tree/CPHierarchicalListBox.h"
#include "tree/TreeTestKit.h"

namespace quorvel::testing {
namespace {

using host::HostError;
using host::ListBox;
using host::Notifier;
using host::Point;
using host::Rectangle;
using host::Value;

// open uses Font::fixed(8, 9, 3); its last two arguments add to 12, as fixed(6, 10, 4) gives 14
// elsewhere. line() and the repaint bound depend on this value.
constexpr int ItemHeight = 12;   // the fixed font's height

// A list box that counts the lines it draws.
class CountingTree : public CPHierarchicalListBox {
public:
    // Counts each call and then draws as usual. Tests set drawn to 0 before forcing a repaint,
    // then read how many lines that repaint drew.
    void drawItem(const host::DrawItemRecord& record) override {
        ++drawn;
        CPHierarchicalListBox::drawItem(record);
    }
    int drawn = 0;
};

// Both SetUp and TearDown reset the host, so windows, timers and scripted input from one test
// cannot leak into the next.
class CPHierarchicalListBoxTest : public ::testing::Test {
protected:
    void SetUp() override { HostAccess::freshHost(); }
    void TearDown() override { HostAccess::freshHost(); }

    // Music
    //   Bach
    //     Fugue
    //     Suite
    //   Cage
    // Poems
    //   Ode
    std::vector<std::shared_ptr<Thing>> sample() {
        // Fully expanded, the two roots give seven lines: Music, Bach, Fugue, Suite, Cage, Poems,
        // Ode.
        auto music = thing("Music");
        auto bach = music->add("Bach");
        bach->add("Fugue");
        bach->add("Suite");
        music->add("Cage");
        auto poems = thing("Poems");
        poems->add("Ode");
        return {music, poems};
    }
    // An ordered collection makes each element a root; any other value becomes a single root, as
    // the first test shows.
    static Value collection(const std::vector<std::shared_ptr<Thing>>& things) {
        std::vector<Value> items;
        for (const auto& t : things) items.push_back(Value(t));
        return Value::orderedCollection(items);
    }

    // The accessors are set before contents, and contents before the window opens. The log starts
    // listening only after the first run, so events caused by opening are not recorded.
    void open(Value contents = Value()) {
        window = std::make_shared<host::MainWindow>();
        window->frame(Rectangle(0, 0, 400, 300));
        tree = std::make_shared<CountingTree>();
        tree->curFont(host::Font::fixed(8, 9, 3));
        tree->nameMethod("name");
        tree->childrenMethod(std::string("kids"));
        tree->iconMethod(std::string("icon"));
        tree->framingBlock(Rectangle(10, 10, 210, 150));
        window->addSubpane(tree);
        // An absent value skips contents, leaving an empty list.
        if (contents.isPresent()) tree->contents(contents);
        window->open();
        Notifier::run();
        log.listenTo(*tree, {"select", "doubleClickSelect"});
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        // Lines are numbered from 1 to lineCount.
        for (int line = 1; line <= tree->lineCount(); ++line) names.push_back(tree->nodeAtLine(line)->listString());
        return names;
    }
    // Asks the host control rather than the model, so comparing with lineCount checks that the two
    // agree.
    int items() const { return static_cast<int>(tree->sendMessage(ListBox::LB_GETCOUNT)); }
    static Point line(int n) { return {30, (n - 1) * ItemHeight + ItemHeight / 2}; }
    // Each script starts 1000 virtual milliseconds after the current clock and plays when
    // Notifier::run is called.
    host::InputScript& script() { return Notifier::script().at(Notifier::millisecondClockValue() + 1000); }

    std::shared_ptr<host::MainWindow> window;
    std::shared_ptr<CountingTree> tree;
    EventRecorder log;
};

TEST_F(CPHierarchicalListBoxTest, AnOrderedCollectionGivesRootsAnyOtherValueOneRoot) {
    open();
    tree->nameMethod("printString");
    tree->childrenMethod(std::nullopt);
    // With printString as the name and no children accessor, each element is one line.
    tree->contents(Value::orderedCollection({Value(1), Value(2), Value(3)}));
    EXPECT_EQ(shown(), (std::vector<std::string>{"1", "2", "3"}));
    tree->contents(Value::array({Value(1), Value(2), Value(3)}));
    // An array is not an ordered collection, so it is one root printed whole.
    EXPECT_EQ(shown(), (std::vector<std::string>{"(1 2 3 )"}));
    EXPECT_EQ(items(), 1);
    // Absent contents empty both the model and the control.
    tree->contents(Value());
    EXPECT_EQ(tree->lineCount(), 0);
    EXPECT_EQ(items(), 0);
}

TEST_F(CPHierarchicalListBoxTest, ShowsOneBlankItemPerVisibleLine) {
    open(collection(sample()));
    EXPECT_EQ(shown(), (std::vector<std::string>{"Music", "Bach", "Fugue", "Suite", "Cage", "Poems", "Ode"}));
    EXPECT_EQ(items(), 7);
    EXPECT_EQ(tree->flatList().items().size(), 7u);
    // The control's horizontal extent is kept equal to the widest visible line.
    EXPECT_EQ(tree->sendMessage(ListBox::LB_GETHORIZONTALEXTENT), tree->maxDisplayWidth());
    EXPECT_EQ(tree->selectedItem(), Value());
}

// Toggling splices lines in and out; after each toggle the lines, the items and the extent
// are what a full refresh makes.
TEST_F(CPHierarchicalListBoxTest, ToggledLinesAgreeWithAFullRefresh) {
    open(collection(sample()));
    struct Case {
        int line;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {2, {"Music", "Bach...", "Cage", "Poems", "Ode"}},
        {1, {"Music...", "Poems", "Ode"}},
        {3, {"Music...", "Poems", "Ode"}},           // a leaf toggles its flag only
        {2, {"Music...", "Poems..."}},
        {1, {"Music", "Bach...", "Cage", "Poems..."}},
        {2, {"Music", "Bach", "Fugue", "Suite", "Cage", "Poems..."}},
        {6, {"Music", "Bach", "Fugue", "Suite", "Cage", "Poems", "Ode"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        tree->selectIndex(c.line);
        tree->expandOrCollapse();
        // The toggled line stays selected.
        EXPECT_EQ(tree->selectedIndex(), c.line);
        auto spliced = shown();
        EXPECT_EQ(items(), tree->lineCount());
        int extent = static_cast<int>(tree->sendMessage(ListBox::LB_GETHORIZONTALEXTENT));
        // A full rebuild; the spliced lines and extent must match it exactly.
        tree->updateListBox(true);
        EXPECT_EQ(spliced, shown());
        EXPECT_EQ(extent, tree->sendMessage(ListBox::LB_GETHORIZONTALEXTENT));
        EXPECT_EQ(spliced, c.lines);
    }
}

TEST_F(CPHierarchicalListBoxTest, AClickSelectsOnceAndADoubleClickToggles) {
    open(collection(sample()));
    script().click(*tree, line(2));
    Notifier::run();
    EXPECT_EQ(log.names(), (std::vector<std::string>{"select"}));
    EXPECT_EQ(tree->selectedItem().asObject()->printString(), "a Thing Bach");
    log.clear();
    script().click(*tree, line(3)).wait(100).click(*tree, line(3));
    Notifier::run();
    EXPECT_EQ(log.names(), (std::vector<std::string>{"select", "doubleClickSelect"}));
    EXPECT_EQ(shown()[2], "Fugue");   // a leaf: nothing shows
    log.clear();
    script().click(*tree, line(2)).wait(100).click(*tree, line(2));
    Notifier::run();
    EXPECT_EQ(shown()[1], "Bach...");
    EXPECT_EQ(tree->selectedIndex(), 2);
}

// A selection change handled while a double click of this pane waits fires nothing; one of
// another pane does not count.
TEST_F(CPHierarchicalListBoxTest, AQueuedDoubleClickOfThisPaneSuppressesSelect) {
    open(collection(sample()));
    // A second pane, so that a double click belonging to another pane can be queued.
    auto other = std::make_shared<CPHierarchicalListBox>();
    other->framingBlock(Rectangle(220, 10, 380, 150));
    window->addSubpane(other);
    other->open();
    tree->selectIndex(2);
    struct Case {
        const char* name;
        host::Window* doubleClickFor;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"this pane's", tree.get(), {"doubleClickSelect"}},
        {"another pane's", other.get(), {"select"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Both notifications are queued and handled in order by Notifier::run. The selection
        // change only fires select when the queued double click is not for this pane.
        tree->sendInputEventWith("asyncControlEvent:", {Value(ListBox::LBN_SELCHANGE)});
        c.doubleClickFor->sendInputEventWith("asyncControlEvent:", {Value(ListBox::LBN_DBLCLK)});
        Notifier::run();
        EXPECT_EQ(log.names(), c.events);
    }
}

TEST_F(CPHierarchicalListBoxTest, ReturnFiresDoubleClickSelectThenToggles) {
    open(collection(sample()));
    tree->setFocus();
    Notifier::run();
    bool collapsedWhenFired = true;
    // Records whether the first root was collapsed at the moment doubleClickSelect fires. A false
    // value after the second Return shows the event comes before the toggle.
    tree->when("doubleClickSelect", [&] { collapsedWhenFired = tree->objectList()[0]->collapsed(); });
    script().key(host::VK_RETURN);
    Notifier::run();
    EXPECT_EQ(log.names(), (std::vector<std::string>{"doubleClickSelect"}));
    // With no selection, Return still fires the event but changes no line.
    EXPECT_EQ(tree->lineCount(), 7);   // nothing selected: nothing toggled
    tree->selectIndex(1);
    log.clear();
    script().key(host::VK_RETURN);
    Notifier::run();
    EXPECT_EQ(log.names(), (std::vector<std::string>{"doubleClickSelect"}));
    EXPECT_FALSE(collapsedWhenFired);
    EXPECT_EQ(shown()[0], "Music...");
}

TEST_F(CPHierarchicalListBoxTest, TypingALetterStepsThroughTheLinesBeginningWithIt) {
    std::vector<std::shared_ptr<Thing>> fruit{thing("Apple"), thing("Banana"), thing("berry"), thing("Cherry")};
    open(collection(fruit));
    tree->setFocus();
    tree->selectIndex(1);
    Notifier::run();
    struct Case {
        char32_t typed;
        int selected;
        int selects;
    };
    // Starting on Apple: b goes to Banana, then on to berry (case is ignored). B wraps back to
    // Banana, z matches nothing and fires nothing, c goes to Cherry, and a wraps to Apple. Each
    // move fires one select.
    const Case cases[] = {{'b', 2, 1}, {'b', 3, 1}, {'B', 2, 1}, {'z', 2, 0}, {'c', 4, 1}, {'a', 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<char>(c.typed));
        log.clear();
        script().character(c.typed);
        Notifier::run();
        EXPECT_EQ(tree->selectedIndex(), c.selected);
        EXPECT_EQ(log.count(), static_cast<std::size_t>(c.selects));
    }
}

TEST_F(CPHierarchicalListBoxTest, SelectsByLineByVisibleObjectAndByHiddenObject) {
    auto things = sample();
    auto three = thing("3");
    things.push_back(three);
    open(collection(things));
    tree->selectItem(Value(3));
    EXPECT_EQ(tree->selectedIndex(), 3);
    tree->selectItem(Value(things[1]));
    EXPECT_EQ(tree->selectedIndex(), 6);
    // Suite hidden under two collapsed ancestors.
    auto bach = tree->objectList()[0]->children()->at(0);
    auto suite = bach->children()->at(1);
    bach->collapsed(true);
    tree->objectList()[0]->collapsed(true);
    // Only Music..., Poems, Ode and 3 remain visible.
    tree->updateListBox(false);
    EXPECT_EQ(tree->lineCount(), 4);
    tree->selectItem(suite->object());
    EXPECT_EQ(tree->selectedIndex(), 4);
    EXPECT_EQ(tree->selectedItem(), suite->object());
    EXPECT_EQ(tree->indexOf(suite->object()), 4);
    // Nothing wraps it: nothing changes.
    tree->selectItem(Value(thing("nobody")));
    EXPECT_EQ(tree->selectedIndex(), 4);
    tree->selectItem(Value(999));
    EXPECT_EQ(tree->selectedIndex(), 4);
}

// An object equal to a hidden node's object but not that very object (a list made anew):
// the node found is the one selected, never line 0.
TEST_F(CPHierarchicalListBoxTest, AnEqualButDistinctObjectSelectsTheNodeFound) {
    auto top = thing("top");
    top->adopt(Value("x"));
    top->adopt(Value::array({Value(1), Value(2)}));
    // The tree is top, then 'x', then the array (1 2).
    open(collection({top}));
    tree->objectList()[0]->collapsed(true);
    tree->updateListBox(false);
    Value copy = Value::array({Value(1), Value(2)});
    // 0 means no visible line holds the object.
    EXPECT_EQ(tree->indexOf(copy), 0);
    tree->selectItem(copy);
    EXPECT_EQ(tree->selectedIndex(), 3);
    EXPECT_EQ(tree->selectedItem(), copy);
}

TEST_F(CPHierarchicalListBoxTest, WithoutAChildrenAccessorTheListIsFlat) {
    open(collection(sample()));
    tree->childrenMethod(std::nullopt);
    // Without the accessor only the two roots show.
    EXPECT_EQ(shown(), (std::vector<std::string>{"Music", "Poems"}));
    tree->selectIndex(1);
    // The toggle changes no lines, but it flips Music's flag, which is why Music shows "..." once
    // children return.
    tree->expandOrCollapse();
    EXPECT_EQ(shown(), (std::vector<std::string>{"Music", "Poems"}));
    // Rebuilt subtrees start expanded; the root keeps its own flag.
    tree->childrenMethod(std::string("kids"));
    EXPECT_EQ(shown(), (std::vector<std::string>{"Music...", "Poems", "Ode"}));
    // A rebuild from a new accessor clears the selection.
    EXPECT_EQ(tree->selectedIndex(), std::nullopt);
}

TEST_F(CPHierarchicalListBoxTest, ValidateSelectsTheKeptValue) {
    window = std::make_shared<host::MainWindow>();
    window->frame(Rectangle(0, 0, 400, 300));
    tree = std::make_shared<CountingTree>();
    tree->childrenMethod(std::string("kids"));
    tree->nameMethod("name");
    tree->contents(collection(sample()));
    tree->setHExtent(333);
    tree->value(Value(3));
    tree->framingBlock(Rectangle(10, 10, 210, 150));
    window->addSubpane(tree);
    window->open();
    Notifier::run();
    EXPECT_EQ(tree->selectedIndex(), 3);
    EXPECT_EQ(items(), 7);
    // The extent set before opening, 333, is replaced by the measured width.
    EXPECT_EQ(tree->sendMessage(ListBox::LB_GETHORIZONTALEXTENT), tree->maxDisplayWidth());
}

// The control measures its items when it is built; icons that come later, even under a
// collapsed node, make it measure again instead of spilling over the next line.
TEST_F(CPHierarchicalListBoxTest, TheItemHeightMakesRoomForTheTallestIcon) {
    auto things = sample();
    open(collection(things));
    EXPECT_EQ(tree->sendMessage(ListBox::LB_GETITEMHEIGHT), ItemHeight);
    tree->setFocus();
    tree->selectIndex(3);
    tree->objectList()[1]->collapsed(true);
    auto icon = solidIcon(16, 20, host::ClrBlue);
    // things[1] is Poems and its first child is Ode, hidden because Poems was just collapsed.
    std::static_pointer_cast<Thing>(things[1]->kids().items()[0].asObject())->icon(icon);
    tree->updateListBox(true);
    EXPECT_EQ(tree->maxIconHeight(), 20);
    // The item height grows from 12 to the 20-pixel icon, even though Ode is not on view.
    EXPECT_EQ(tree->sendMessage(ListBox::LB_GETITEMHEIGHT), 20);
    host::MeasureItemRecord record;
    tree->measureControl(record);
    EXPECT_EQ(record.itemHeight, 20);
    // Rebuilding the control keeps the selection, the focus and one item per line.
    EXPECT_EQ(tree->selectedIndex(), 3);
    EXPECT_TRUE(tree->haveFocus());
    EXPECT_EQ(items(), tree->lineCount());
}

TEST_F(CPHierarchicalListBoxTest, BadContentKeepsTheTreeAndPaintsOnlyTheLinesOnView) {
    auto things = sample();
    open(collection(things));
    auto broken = thing("broken");
    broken->kids(Value("not a list"));
    // The throwing contents leave the old seven lines in place.
    EXPECT_THROW(tree->contents(collection({broken})), HostError);
    EXPECT_EQ(tree->lineCount(), 7);
    // Line numbers outside 1 to lineCount answer null.
    EXPECT_EQ(tree->nodeAtLine(0), nullptr);
    EXPECT_EQ(tree->nodeAtLine(8), nullptr);
    EXPECT_EQ(tree->nodeAtLine(-5), nullptr);
    // An out-of-range line selects nothing, so the toggle that follows has no line to change.
    tree->selectIndex(100);
    EXPECT_EQ(tree->selectedItem(), Value());
    tree->expandOrCollapse();
    EXPECT_EQ(tree->lineCount(), 7);
    // A long flat list: a repaint draws the lines on view only.
    std::vector<Value> many;
    for (int i = 0; i < 5000; ++i) many.push_back(Value(thing("n" + std::to_string(i))));
    tree->contents(Value::orderedCollection(many));
    tree->setTopIndex(2500);
    Notifier::run();
    tree->drawn = 0;
    tree->invalidateRect();
    tree->updateWindow();
    EXPECT_GT(tree->drawn, 0);
    // The pane is 140 pixels tall, so at most 140 / 12 + 1 = 12 lines, the last one partly shown,
    // may be drawn.
    EXPECT_LE(tree->drawn, 140 / ItemHeight + 1);
}

// New contents with a released icon replace the old nodes: the lines must follow them, or a
// repaint would draw nodes that are gone.
TEST_F(CPHierarchicalListBoxTest, AReleasedIconIsNoIconAndTheLinesFollowNewContents) {
    open(collection(sample()));
    auto things = sample();
    auto icon = solidIcon(16, 20, host::ClrBlue);
    // A released bitmap must count as no icon, with width 0, rather than throw.
    icon->release();
    things[0]->icon(icon);
    EXPECT_NO_THROW(tree->contents(collection(things)));
    ASSERT_EQ(tree->lineCount(), 7);
    EXPECT_EQ(tree->nodeAtLine(1)->iconWidth(), 0);
    EXPECT_EQ(tree->nodeAtLine(1)->object(), Value(things[0]));
    tree->drawn = 0;
    tree->invalidateRect();
    tree->updateWindow();
    // Exactly seven draws: the repaint uses the new nodes, one per line.
    EXPECT_EQ(tree->drawn, 7);
}

TEST_F(CPHierarchicalListBoxTest, CopiesTheAccessorNames) {
    open();
    tree->iconMethod(std::string("picture"));
    CPHierarchicalListBox other;
    // The name, children and icon accessor selectors carry over to the other pane.
    tree->copySpecificsTo(other);
    EXPECT_EQ(other.nameMethod(), host::Selector("name"));
    EXPECT_EQ(other.childrenMethod(), host::Selector("kids"));
    EXPECT_EQ(other.iconMethod(), host::Selector("picture"));
    EXPECT_TRUE(tree->commitSelection());
    // A handler answering false turns the default true of commitSelection into false.
    tree->when("commitSelection", [](const std::vector<Value>&) { return Value(false); });
    EXPECT_FALSE(tree->commitSelection());
}

}  // namespace
}  // namespace quorvel::testing
