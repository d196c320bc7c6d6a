#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "WindowFixture.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/objects/Registry.h"
#include "quorvel/host/windows/HeadlessDisplay.h"
#include "quorvel/host/windows/HostContext.h"
#include "quorvel/host/windows/TimerQueue.h"
#include "quorvel/host/windows/VirtualClock.h"
#include "quorvel/host/interface/Terminal.h"

namespace quorvel::host::testing {
namespace {

// What one context leaves behind must not reach the next: a test that rang the bell, left
// a timer running, added a colour or a route, or kept a window open starts its successor
// from a dirty host.
TEST_F(PaneWindowFixture, ARenewedContextKeepsNothingOfTheOldOne) {
    auto pane = place(Rectangle(10, 10, 50, 50));
    main->open();
    UserLibrary::setTimer(pane->handle(), 1, 50);
    Notifier::script().at(500).click(*pane, {1, 1});
    Terminal::bell();
    Registry::global().atPut("Leftover", Value(1));
    ColorConstants::pool().atPut("ClrLeftover", rgb(1, 2, 3));
    MessageTable::global().route(WM_USER + 5, "wmLeftover:with:");
    Notifier::runFor(120);
    WindowHandle old = pane->handle();

    HostContext::renew();

    EXPECT_FALSE(pane->isHandleOk());
    EXPECT_FALSE(main->isHandleOk());
    EXPECT_FALSE(isValid(old));
    EXPECT_EQ(WindowSystem::current().timers().count(), 0);
    EXPECT_TRUE(Notifier::script().isEmpty());
    EXPECT_EQ(Notifier::millisecondClockValue(), 0);
    EXPECT_EQ(Terminal::bellCount(), 0);
    EXPECT_FALSE(Registry::global().includesKey("Leftover"));
    EXPECT_FALSE(ColorConstants::pool().includesKey("ClrLeftover"));
    EXPECT_FALSE(MessageTable::global().handlerName(WM_USER + 5).has_value());
    EXPECT_EQ(MessageTable::global().handlerName(WM_PAINT), "wmPaint:with:");
    // The silent teardown sent nothing: the pane saw no focus change or input.
    EXPECT_EQ(std::count(pane->calls.begin(), pane->calls.end(), "losingFocus"), 0);
}

// The timers read only the clock they are handed: two queues on two clocks do not see
// each other's time, and no global clock is involved.
TEST(TimerQueueTest, TicksComeDueOnTheClockTheQueueWasGiven) {
    VirtualClock early;
    VirtualClock late;
    late.advanceBy(1000);
    TimerQueue first(early);
    TimerQueue second(late);
    first.set(0x10, 1, 50);
    second.set(0x10, 1, 50);
    EXPECT_EQ(first.nextDue(), 50);
    EXPECT_EQ(second.nextDue(), 1050);
    EXPECT_FALSE(second.takeDue(1049).has_value());

    // Ticks due at the same time come in the order the timers were set; a late tick
    // restarts its timer from the time it was taken.
    TimerQueue ties(early);
    ties.set(0x11, 7, 5);   // under 10 ms: 10
    ties.set(0x12, 3, 10);
    auto a = ties.takeDue(200);
    auto b = ties.takeDue(200);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->window, 0x11);
    EXPECT_EQ(b->window, 0x12);
    EXPECT_FALSE(ties.takeDue(200).has_value());
    EXPECT_EQ(ties.nextDue(), 210);
    EXPECT_TRUE(ties.kill(0x11, 7));
    EXPECT_FALSE(ties.kill(0x11, 7));
}

// Every paint reaches the display as the painted window's rectangle in its top-level
// surface; a display that missed one would show stale pixels.
TEST_F(PaneWindowFixture, PaintedWindowsArePresentedOnTheDisplay) {
    auto pane = place(Rectangle(10, 20, 50, 40));
    main->open();
    Notifier::run();
    auto* display = dynamic_cast<HeadlessDisplay*>(&HostContext::current().display());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->presented(main->handle()), Rectangle(0, 0, 200, 100));

    // Only the pane is damaged now: only its rectangle is presented.
    display->windowGone(main->handle());
    pane->invalidateRect();
    Notifier::run();
    EXPECT_EQ(display->presented(main->handle()), Rectangle(10, 20, 50, 40));
}

// Drawing the pump does not present (a window painted at once, a device context of a pane's
// own) must reach the display too, or a screen would go on showing the old pixels.
TEST_F(PaneWindowFixture, DrawingOutsideThePumpsPaintsIsToldToTheDisplay) {
    using Part = std::pair<WindowHandle, Rectangle>;
    struct DrawingDisplay : HeadlessDisplay {
        void drawing(WindowHandle topLevel, const Rectangle& device) override {
            parts.emplace_back(topLevel, device);
        }
        std::vector<Part> parts;
    };
    auto owned = std::make_unique<DrawingDisplay>();
    DrawingDisplay* display = owned.get();
    HostContext::renew(std::make_unique<HostContext>(std::move(owned)));
    main = std::make_shared<MainWindow>();
    main->frame(Rectangle(0, 0, 200, 100));
    auto pane = place(Rectangle(10, 20, 50, 40));
    main->open();
    Notifier::run();

    const Part panePart{main->handle(), Rectangle(10, 20, 50, 40)};
    display->parts.clear();
    pane->invalidateRect();
    pane->updateWindow();
    EXPECT_NE(std::find(display->parts.begin(), display->parts.end(), panePart), display->parts.end())
        << "a window painted at once";

    display->parts.clear();
    const int hdc = UserLibrary::getDC(pane->handle());
    UserLibrary::releaseDCWith(pane->handle(), hdc);
    EXPECT_EQ(display->parts, std::vector<Part>{panePart}) << "a device context of its own";
}

}  // namespace
}  // namespace quorvel::host::testing
