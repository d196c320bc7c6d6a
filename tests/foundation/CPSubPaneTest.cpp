/*
 * Exercises CPSubPane, the base pane, inside a PaneFixture window. The tests cover colour and
 * property lookup, disabling and enabling, reframing on size changes, the loop that runs while a
 * mouse button is held, focus movement by keys, painting and clipping, window-class registration
 * and builder defaults. Small subclasses defined here count reframes and presses or record the
 * keys they were offered, so a test can see which hooks the base class calls. Scripted input is
 * queued through Notifier::script() and played by Notifier::run() or runFor(), which deliver the
 * messages and timer ticks the pane reacts to.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "PaneFixture.h"
#include "PaneTestKit.h"
#include "kit/HostAccess.h"
#include "quorvel/foundation/CPSubPane.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/windows/ExternalMemory.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/objects/Registry.h"
#include "quorvel/host/graphics/Surface.h"
#include "quorvel/host/interface/UserLibrary.h"
#include "quorvel/host/windows/WindowSystem.h"

using namespace quorvel;
using namespace quorvel::host;
using namespace quorvel::testing;

namespace {

// A pane that counts its layouts and presses.
class CountingPane : public CPSubPane {
public:
    std::string className() const override { return "CountingPane"; }
    // Replaces the base layout step with a counter, so the reframe test can tell exactly which
    // changes lead to a layout.
    void reframe() override { ++reframes; }
    void button1Down(Point) override { ++presses; }
    int reframes = 0;
    int presses = 0;
};

// A pane that takes Down and Home itself and declines every other key.
class KeyTakingPane : public CPSubPane {
public:
    std::string className() const override { return "KeyTakingPane"; }
    // A present Value tells the caller the key was taken, and the empty Value declines it. The
    // fall-through test expects a declined key to go on to Tab and the group arrows.
    Value paneKeyInputWithKeys(int key, int) override {
        offered.push_back(key);
        return key == VK_DOWN || key == VK_HOME ? Value(true) : Value();
    }
    std::vector<int> offered;
};

}  // namespace

using CPSubPaneTest = PaneFixture;

// With nothing set, foreColor falls back to system colour 6 and backColor to pale gray. Once set,
// the back colour is kept in the property store under backColor. With that blue background, the
// lighter and darker edge colours come out as white and black.
TEST_F(CPSubPaneTest, ColoursResolveExplicitThenPropertyThenDefault) {
    auto pane = CPSubPane::pObject();
    EXPECT_EQ(pane->foreColor(), UserLibrary::getSysColor(6));
    EXPECT_EQ(pane->backColor(), ClrPalegray);
    pane->foreColor(ClrRed);
    pane->backColor(ClrBlue);
    EXPECT_EQ(pane->foreColor(), ClrRed);
    EXPECT_EQ(pane->propertyAt("backColor"), Value(ClrBlue));
    EXPECT_EQ(pane->lighterColor(), ClrWhite);
    EXPECT_EQ(pane->darkerColor(), ClrBlack);
}

// properties11 stays empty until the first store, even when the stored value is absent. Storing an
// absent value under an existing key makes propertyAt answer absent again. propertyAtPut answers
// the pane, so stores can be chained.
TEST_F(CPSubPaneTest, PropertyStoreIsCreatedOnFirstStore) {
    auto pane = CPSubPane::pObject();
    EXPECT_FALSE(pane->properties11().has_value());
    EXPECT_TRUE(pane->propertyAt("anything").isAbsent());
    pane->propertyAtPut("missing", Value());
    ASSERT_TRUE(pane->properties11().has_value());
    EXPECT_TRUE(pane->properties11()->empty());
    pane->propertyAtPut("size", Value(3)).propertyAtPut("size", Value(4));
    EXPECT_EQ(pane->propertyAt("size"), Value(4));
    pane->propertyAtPut("size", Value());
    EXPECT_TRUE(pane->propertyAt("size").isAbsent());
}

// The second disable must not replace the held colour with the disabled dark gray. So enable
// restores the blue set before the first disable, and the held colour stays under holdForeColor.
TEST_F(CPSubPaneTest, DisableTwiceThenEnableRestoresTheFirstColour) {
    auto pane = place(CPSubPane::pObject(), {10, 10, 60, 40});
    pane->foreColor(ClrBlue);
    pane->disable();
    EXPECT_EQ(pane->foreColor(), ClrDarkgray);
    pane->disable();
    EXPECT_TRUE(pane->disabled());
    EXPECT_FALSE(UserLibrary::isWindowEnabled(pane->handle()));
    pane->enable();
    EXPECT_FALSE(pane->disabled());
    EXPECT_EQ(pane->foreColor(), ClrBlue);
    EXPECT_EQ(pane->propertyAt("holdForeColor"), Value(ClrBlue));
    EXPECT_TRUE(UserLibrary::isWindowEnabled(pane->handle()));
}

// enable on a pane that was never disabled neither invalidates it nor creates the property store;
// disable does invalidate it.
TEST_F(CPSubPaneTest, EnableOnAPaneNeverDisabledDoesNotRepaint) {
    auto pane = place(CPSubPane::pObject(), {10, 10, 60, 40});
    ASSERT_TRUE(HostAccess::updateRegion(*pane).isEmpty());
    pane->enable();
    EXPECT_TRUE(HostAccess::updateRegion(*pane).isEmpty());
    EXPECT_FALSE(pane->properties11().has_value());
    pane->disable();
    EXPECT_FALSE(HostAccess::updateRegion(*pane).isEmpty());
}

// Trace: the pane opens at 50 by 30 and lays out at least once. reframeIfNeeded with its own
// rectangle does nothing, and with 20 by 20 it lays out once more. rectanglePrivate changes the
// rectangle to 5 by 5 without a layout. A move to zero width gives no layout, and a move to 80 by
// 30 gives one.
TEST_F(CPSubPaneTest, ReframeRunsOnlyForARealChangeOfSize) {
    auto pane = place(std::make_shared<CountingPane>(), {10, 10, 60, 40});
    int opened = pane->reframes;
    EXPECT_GE(opened, 1);
    pane->reframeIfNeeded(pane->rectangle());
    EXPECT_EQ(pane->reframes, opened);
    pane->reframeIfNeeded(Rectangle(0, 0, 20, 20));
    EXPECT_EQ(pane->reframes, opened + 1);
    EXPECT_EQ(pane->rectangle(), Rectangle(0, 0, 20, 20));
    pane->rectanglePrivate(Rectangle(0, 0, 5, 5));
    EXPECT_EQ(pane->reframes, opened + 1);
    WindowSystem::current().moveWindow(pane->handle(), Rectangle(10, 10, 10, 40));  // no width
    EXPECT_EQ(pane->reframes, opened + 1);
    WindowSystem::current().moveWindow(pane->handle(), Rectangle(10, 10, 90, 40));
    EXPECT_EQ(pane->reframes, opened + 2);
}

// The loop started in button1Down ends at 400 ms, when the last button is released, not at 200 ms,
// when the left one is. Afterwards the capture is released and the loop's timer is gone, so
// killTimer on id 0 fails.
TEST_F(CPSubPaneTest, MouseLoopEndsOnlyWhenBothButtonsAreUp) {
    struct Pane : CPSubPane {
        void button1Down(Point) override {
            whileMouseStillDown([this] { ++passes; });
            endedAt = Notifier::millisecondClockValue();
        }
        int passes = 0;
        std::int64_t endedAt = -1;
    };
    auto pane = place(std::make_shared<Pane>(), {10, 10, 60, 40});
    auto start = Notifier::millisecondClockValue();
    // The left button goes down, the right one joins, the left one leaves: the loop goes on
    // until the right one is released too.
    Notifier::script().at(start + 10).press(*pane, {5, 5})
        .at(start + 100).press(*pane, {5, 5}, MouseButton::Right)
        .at(start + 200).release(*pane, {5, 5})
        .at(start + 400).release(*pane, {5, 5}, MouseButton::Right);
    Notifier::run();
    EXPECT_EQ(pane->endedAt, start + 400);
    EXPECT_GE(pane->passes, 300 / 50);  // timer ticks keep the loop going between the inputs
    EXPECT_EQ(UserLibrary::getCapture(), NullHandle);
    EXPECT_FALSE(UserLibrary::killTimer(pane->handle(), 0));  // already killed
}

// runFor(1) plays only the press, leaving the release half a second away, so the button is still
// down when whileMouseStillDown starts. The throwing action must still release the capture and
// kill the timer, and clear() drops the release that was never played.
TEST_F(CPSubPaneTest, MouseLoopCleansUpWhenTheActionThrows) {
    auto pane = place(CPSubPane::pObject(), {10, 10, 60, 40});
    Notifier::script().press(*pane, {5, 5}).wait(500).release(*pane, {5, 5});
    Notifier::runFor(1);
    EXPECT_THROW(pane->whileMouseStillDown([] { throw std::runtime_error("handler failed"); }),
                 std::runtime_error);
    EXPECT_EQ(UserLibrary::getCapture(), NullHandle);
    EXPECT_FALSE(UserLibrary::killTimer(pane->handle(), 0));
    Notifier::script().clear();
}

// A press is ignored on a disabled pane, and also while no window of the application is active; in
// neither case does the focus leave the other pane. Once the fixture's window is active again, a
// click reaches button1Down and takes the focus.
TEST_F(CPSubPaneTest, PressOnADisabledOrInactivePaneIsNotHandled) {
    auto other = place(CPSubPane::pObject(), {100, 10, 150, 40});
    auto pane = place(std::make_shared<CountingPane>(), {10, 10, 60, 40});
    other->setFocus();
    pane->disable();
    EXPECT_TRUE(pane->wmLbuttondownWith(MK_LBUTTON, 0).isAbsent());
    EXPECT_EQ(pane->presses, 0);
    EXPECT_TRUE(other->haveFocus());
    pane->enable();
    WindowSystem::current().focus().setActiveWindow(NullHandle);  // another application is in front
    EXPECT_TRUE(pane->wmLbuttondownWith(MK_LBUTTON, 0).isAbsent());
    EXPECT_EQ(pane->presses, 0);
    EXPECT_TRUE(other->haveFocus());
    WindowSystem::current().focus().setActiveWindow(window->handle());
    Notifier::script().click(*pane, {3, 3});
    Notifier::run();
    EXPECT_EQ(pane->presses, 1);
    EXPECT_TRUE(pane->haveFocus());
}

// Three tab-stop panes form one group that starts at the first. Left and Right leave the focus on
// pane 1. Down moves forward and wraps from the last pane to the first, and Up wraps from the
// first back to the last.
TEST_F(CPSubPaneTest, ArrowKeysMoveTheFocusWithinTheGroup) {
    std::vector<std::shared_ptr<CPSubPane>> panes;
    for (int i = 0; i < 3; ++i) {
        auto pane = CPSubPane::pObject();
        pane->style(pane->defaultStyle() | WS_TABSTOP | (i == 0 ? WS_GROUP : 0));
        panes.push_back(place(pane, Rectangle::originExtent({10 + 60 * i, 10}, {50, 30})));
    }
    panes[1]->setFocus();
    struct Case { int key; int expectedFocus; };
    const Case cases[] = {{VK_LEFT, 1}, {VK_RIGHT, 1}, {VK_DOWN, 2}, {VK_DOWN, 0}, {VK_UP, 2}};
    for (const Case& c : cases) {
        auto focused = std::find_if(panes.begin(), panes.end(),
                                    [](const auto& p) { return p->haveFocus(); });
        (*focused)->virtualKeyInputWithKeys(c.key, 0);
        EXPECT_TRUE(panes[c.expectedFocus]->haveFocus()) << "key " << c.key;
    }
}

// A key the pane takes stays with it; a key it declines falls through to the shared Tab and
// group arrows, and a declined key that none of them uses is ignored.
TEST_F(CPSubPaneTest, KeysThePaneDeclinesFallThroughToTheSharedKeys) {
    std::vector<std::shared_ptr<KeyTakingPane>> panes;
    for (int i = 0; i < 3; ++i) {
        auto pane = std::make_shared<KeyTakingPane>();
        pane->style(pane->defaultStyle() | WS_TABSTOP | (i == 0 ? WS_GROUP : 0));
        panes.push_back(place(pane, Rectangle::originExtent({10 + 60 * i, 10}, {50, 30})));
    }
    panes[1]->setFocus();
    struct Case { int key; bool taken; int expectedFocus; };
    // Down and Home are taken and leave the focus on pane 1. Up is declined and moves the focus to
    // pane 0. Tab, also declined, moves from pane 0 to pane 1. F1 is declined and used by nothing.
    // Every key is first offered to the focused pane.
    const Case cases[] = {{VK_DOWN, true, 1}, {VK_HOME, true, 1}, {VK_UP, false, 0},
                          {VK_TAB, false, 1}, {VK_F1, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto focused = std::find_if(panes.begin(), panes.end(),
                                    [](const auto& p) { return p->haveFocus(); });
        ASSERT_NE(focused, panes.end());
        const Value answer = (*focused)->virtualKeyInputWithKeys(c.key, 0);
        EXPECT_EQ(answer.isPresent(), c.taken);
        EXPECT_EQ((*focused)->offered.back(), c.key);
        EXPECT_TRUE(panes[c.expectedFocus]->haveFocus());
    }
}

// A pane with no window has no pen, so drawFocusRect draws nothing and leaves no live pen region
// behind.
TEST_F(CPSubPaneTest, FocusFrameWithoutAGraphicsToolDrawsNothing) {
    auto pane = CPSubPane::pObject();
    EXPECT_EQ(pane->pen(), nullptr);
    pane->drawFocusRect(Rectangle(0, 0, 10, 10));
    EXPECT_EQ(Pen::liveRegionCount(), 0);
}

// The class name is centred: in the pane's own coordinates, left plus right is near its width of
// 200, and top plus bottom is near its height of 60.
TEST_F(CPSubPaneTest, DefaultPictureIsTheClassNameCentred) {
    auto pane = place(CPSubPane::pObject(), {20, 20, 220, 80});
    Notifier::run();
    auto drawn = quorvel::testing::picture(*pane);
    Rectangle ink = quorvel::testing::inkBox(drawn->surface(), ClrBlack, pane->rect());
    drawn->release();
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.left() + ink.right(), 200, 3);
    EXPECT_NEAR(ink.top() + ink.bottom(), 60, 4);
}

// The getContents handler fires while the pane is being opened, before its window handle exists;
// the handle exists once place returns.
TEST_F(CPSubPaneTest, OpenFiresGetContentsBeforeTheWindowExists) {
    auto pane = CPSubPane::pObject();
    bool hadWindow = true;
    pane->when("getContents", [&] { hadWindow = pane->isHandleOk(); });
    place(pane, {0, 0, 10, 10});
    EXPECT_FALSE(hadWindow);
    EXPECT_TRUE(pane->isHandleOk());
}

// Both panes share the class CPSub, which is registered with double clicks, redraw on horizontal
// and vertical resize, and no background brush.
TEST_F(CPSubPaneTest, WindowClassIsRegisteredOnce) {
    auto first = place(CPSubPane::pObject(), {0, 0, 10, 10});
    auto second = place(CPSubPane::pObject(), {20, 0, 30, 10});
    WindowClass record;
    ASSERT_TRUE(UserLibrary::getClassInfo(UserLibrary::applicationInstance(), "CPSub", record));
    EXPECT_EQ(record.style, CS_DBLCLKS | CS_VREDRAW | CS_HREDRAW);
    EXPECT_FALSE(record.background.has_value());
    EXPECT_EQ(WindowSystem::current().className(second->handle()), "CPSub");
    EXPECT_EQ(second->winClass(), "CPSub");
}

// Refusing registration with error 8 makes winClass throw a HostError quoting the system error. It
// also frees the external memory taken for the name and leaves CPSub unregistered. Once refusals
// stop, the same pane registers the class.
TEST_F(CPSubPaneTest, RefusedRegistrationReportsTheSystemErrorAndFreesTheName) {
    const int blocksBefore = ExternalMemory::liveCount();
    WindowSystem::current().classes().refuseRegistrations(8);  // not enough memory
    auto pane = CPSubPane::pObject();
    try {
        pane->winClass();
        FAIL() << "a refused registration must not pass for success";
    } catch (const HostError& e) {
        EXPECT_NE(std::string(e.what()).find("Operating system error 8"), std::string::npos);
    }
    EXPECT_EQ(ExternalMemory::liveCount(), blocksBefore);
    WindowClass record;
    EXPECT_FALSE(UserLibrary::getClassInfo(UserLibrary::applicationInstance(), "CPSub", record));
    WindowSystem::current().classes().refuseRegistrations(std::nullopt);
    EXPECT_EQ(pane->winClass(), "CPSub");
}

// A placed pane answers 1 to background erasing and 129 to the dialog-code query.
TEST_F(CPSubPaneTest, WindowMessageAnswers) {
    auto pane = place(CPSubPane::pObject(), {0, 0, 10, 10});
    EXPECT_EQ(pane->sendMessage(WM_ERASEBKGND, 0, 0), 1);
    EXPECT_EQ(pane->sendMessage(WM_GETDLGCODE, 0, 0), 129);
    EXPECT_EQ(pane->defaultStyle(), WS_CHILD | WS_VISIBLE);
}

// perform by name answers only the default bits, while style keeps the added tab stop and group.
TEST_F(CPSubPaneTest, DefaultStyleByNameAnswersTheBitsAndKeepsTheTabStop) {
    auto pane = CPSubPane::pObject();
    pane->style(pane->defaultStyle() | WS_TABSTOP | WS_GROUP);
    EXPECT_EQ(pane->perform("defaultStyle"), Value(WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(pane->style(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP);
}

// syncControlEvent only queues the event; asyncControlEvent sees code 7 once the notifier runs.
TEST_F(CPSubPaneTest, SyncControlEventIsHandledAfterTheCurrentMessage) {
    struct Pane : CPSubPane {
        void asyncControlEvent(int code) override { codes.push_back(code); }
        std::vector<int> codes;
    };
    auto pane = place(std::make_shared<Pane>(), {0, 0, 10, 10});
    pane->syncControlEvent(7);
    EXPECT_TRUE(pane->codes.empty());
    Notifier::run();
    EXPECT_EQ(pane->codes, std::vector<int>{7});
}

// Painting into a bitmap with the pane's rectangle moved to 50,30 makes inDramyx true inside
// displayWithInRect. The live rectangle is put back afterwards so the placed window and the pane
// agree again.
TEST_F(CPSubPaneTest, InDramyxWhenDrawnAwayFromTheOrigin) {
    struct Pane : CPSubPane {
        void displayWithInRect(Pen&, const Rectangle&) override { sawDramyx = inDramyx(); }
        bool sawDramyx = false;
    };
    auto pane = place(std::make_shared<Pane>(), {0, 0, 40, 20});
    EXPECT_FALSE(pane->inDramyx());
    auto canvas = Bitmap::screenExtent({200, 100});
    Rectangle live = pane->rectangle();
    pane->rectanglePrivate(Rectangle(50, 30, 90, 50));
    pane->displayWithInRectClipRect(*canvas->pen(), pane->rectangle(), canvas->boundingBox());
    pane->rectanglePrivate(live);
    EXPECT_TRUE(pane->sawDramyx);
    canvas->release();
}

// The first paint after placing clips to the whole client rectangle. The two invalidated
// rectangles are merged into one paint, whose clip is their bounding box from 5,6 to 50,45.
TEST_F(CPSubPaneTest, CurrentClipRectIsTheAreaBeingPainted) {
    struct Pane : CPSubPane {
        void displayWithInRect(Pen&, const Rectangle&) override { clips.push_back(currentClipRect()); }
        std::vector<Rectangle> clips;
    };
    auto pane = place(std::make_shared<Pane>(), {30, 20, 130, 70});
    EXPECT_EQ(pane->clips, std::vector<Rectangle>{pane->rect()});
    pane->clips.clear();
    pane->invalidateRect(Rectangle(5, 6, 20, 15));
    pane->invalidateRect(Rectangle(40, 30, 50, 45));
    Notifier::run();
    EXPECT_EQ(pane->clips, std::vector<Rectangle>{Rectangle(5, 6, 50, 45)});
}

// Between paints the pane's graphics tool is bound to no device: the clip is the empty
// rectangle, before the window exists, while it is open and after it is closed.
TEST_F(CPSubPaneTest, CurrentClipRectIsEmptyBetweenPaints) {
    // Between paints the clip is the empty rectangle.
    auto pane = std::make_shared<CPSubPane>();
    EXPECT_EQ(pane->currentClipRect(), Rectangle());
    place(pane, {30, 20, 130, 70});
    EXPECT_EQ(pane->currentClipRect(), Rectangle());
    pane->close();
    EXPECT_EQ(pane->currentClipRect(), Rectangle());
}

// readSpecificsFrom does not copy the other pane's fore colour, and a pane at its defaults writes
// empty builder text. attributeEditor answers null until a class is registered under
// HostAttributeEditor. That class is unregistered at the end, so later tests find it absent.
TEST_F(CPSubPaneTest, BuilderDefaults) {
    auto pane = CPSubPane::pObject();
    auto other = CPSubPane::pObject();
    other->foreColor(ClrRed);
    pane->readSpecificsFrom(*other);
    EXPECT_EQ(other->foreColor(), ClrRed);
    EXPECT_FALSE(pane->propertyAt("foreColor").isPresent());
    const std::string text = builderText(*pane, "    ");
    EXPECT_EQ(text, "");
    EXPECT_EQ(CPSubPane::supportedEvents(), (CPSubPane::EventNames{"getContents", "getPopupMenu"}));
    EXPECT_EQ(pane->attributeEditor(), nullptr);  // the builder has not registered its classes
    Registry::global().registerClass(CPSubPane::HostAttributeEditor, [] {
        return std::make_shared<DynamicObject>(CPSubPane::HostAttributeEditor);
    });
    auto editor = pane->attributeEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->className(), CPSubPane::HostAttributeEditor);
    Registry::global().unregisterClass(CPSubPane::HostAttributeEditor);
}
