/*
 * Drives the host's message pump on a virtual clock, where timers fire at exact virtual
 * milliseconds and input scripts replay presses and clicks at set times. Nested loops, such as
 * mouse tracking inside a press handler, run until a condition holds. The panes here turn timer
 * ticks into posted mouse-move events and record the clock at each tick or loop pass, so the tests
 * can compare exact times. Other tests check the order of messages due together, how posted input
 * events queue, merge and drop, key state as of the message being handled, and the errors raised
 * when a nested loop could never end.
 */
#include "host/windows/WindowFixture.h"

#include "quorvel/host/interface/CurrentEvents.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/windows/InputEvent.h"
#include "quorvel/host/interface/Time.h"
#include "quorvel/host/windows/VirtualClock.h"

namespace quorvel::host::testing {
namespace {

using NotifierTest = TopWindowFixture;

// A pane that handles WM_TIMER as the panes do: the tick becomes a posted mouse-move event.
class TickingPane : public TestPane {
public:
    std::string className() const override { return "TickingPane"; }
    // Extends TestPane's table with a wmTimer:with: handler. The static table is built once and
    // shared by every TickingPane, and methods() returns it so dispatch finds the handler.
    static const MethodTable& classMethods() {
        static const MethodTable table(&TestPane::classMethods(), {
            {"wmTimer:with:", [](Object& self, const MethodTable::Arguments&) {
                 auto& pane = static_cast<TickingPane&>(self);
                 // Records the tick's time and posts a mouse move at the cursor, which wakes any
                 // nested loop that is waiting for input.
                 pane.tickTimes.push_back(Notifier::millisecondClockValue());
                 pane.sendMouseMoveInputEventWith("button1Move:", pane.cursorWindowPosition());
                 return Value();
             }},
        });
        return table;
    }
    std::vector<std::int64_t> tickTimes;

protected:
    const MethodTable& methods() const override { return classMethods(); }
};

// A pane whose press runs a mouse-tracking loop: capture, a 50 ms timer, and a nested loop
// until both buttons are up.
class TrackingPane : public TickingPane {
public:
    // Captures the mouse, starts timer 0 at 50 ms and blocks in a nested pump. Each pass records
    // its time, and the loop ends once neither mouse button is down. The timer and the capture are
    // released only after the loop returns, so endedAt is the virtual time of the last pass.
    void button1Down(Point) override {
        captureMouseInput();
        UserLibrary::setTimer(handle(), 0, 50);
        Notifier::consumeInputUntil([this] {
            passTimes.push_back(Notifier::millisecondClockValue());
            return !Notifier::isKeyDown(VK_LBUTTON) && !Notifier::isKeyDown(VK_RBUTTON);
        });
        UserLibrary::killTimer(handle(), 0);
        clearMouseCapture();
        endedAt = Notifier::millisecondClockValue();
    }
    std::vector<std::int64_t> passTimes;
    std::int64_t endedAt = -1;
};

class PumpTest : public PaneWindowFixture {
protected:
    // Adds the pane, opens the main window only if it has no handle yet, and runs the pump until
    // idle, so the pane has a handle before a test sets timers on it.
    template <typename Pane>
    std::shared_ptr<Pane> placeOpen(const Rectangle& r) {
        auto pane = std::make_shared<Pane>();
        pane->framingBlock(r);
        main->addSubpane(pane);
        if (!main->isHandleOk()) main->open();
        Notifier::run();
        return pane;
    }
};

TEST_F(PumpTest, TimersTickAtExactVirtualTimes) {
    auto pane = placeOpen<TickingPane>({0, 0, 50, 50});
    std::int64_t start = Notifier::millisecondClockValue();
    UserLibrary::setTimer(pane->handle(), 7, 50);
    UserLibrary::setTimer(pane->handle(), 8, 3);   // raised to 10 ms
    Notifier::runUntil(start + 120);
    std::vector<std::int64_t> expected;
    // Timer 8 ticks every 10 ms and timer 7 every 50 ms. At 50 and 100 both are due and both ticks
    // are kept, which gives 12 + 2 entries.
    for (std::int64_t t = 10; t <= 120; t += 10) {
        expected.push_back(start + t);
        if (t % 50 == 0) expected.push_back(start + t);
    }
    EXPECT_EQ(pane->tickTimes, expected);
    EXPECT_EQ(Notifier::millisecondClockValue(), start + 120);
}

TEST_F(PumpTest, SettingATimerAgainRestartsItAndKillingTwiceFails) {
    auto pane = placeOpen<TickingPane>({0, 0, 50, 50});
    std::int64_t start = Notifier::millisecondClockValue();
    UserLibrary::setTimer(pane->handle(), 1, 100);
    Notifier::runUntil(start + 60);
    // Setting timer 1 again at +60 restarts its period, so the only tick before +200 comes at 160,
    // not at 100.
    UserLibrary::setTimer(pane->handle(), 1, 100);
    Notifier::runUntil(start + 200);
    EXPECT_EQ(pane->tickTimes, std::vector<std::int64_t>{start + 160});
    EXPECT_TRUE(UserLibrary::killTimer(pane->handle(), 1));
    // The first kill answers true, and killing a timer already killed answers false.
    EXPECT_FALSE(UserLibrary::killTimer(pane->handle(), 1));
    Notifier::runUntil(start + 500);
    EXPECT_EQ(pane->tickTimes.size(), 1u);
}

TEST_F(PumpTest, LateTicksMergeIntoOne) {
    struct SlowPane : TickingPane {
        // The press at +20 stalls the clock to +250. The ticks due at 50 through 250 all passed
        // during the stall and arrive as a single tick at 250, followed by the regular one at 300.
        void button1Down(Point) override { Notifier::virtualClock()->advanceBy(230); }
    };
    auto pane = placeOpen<SlowPane>({0, 0, 50, 50});
    std::int64_t start = Notifier::millisecondClockValue();
    UserLibrary::setTimer(pane->handle(), 1, 50);
    Notifier::script().at(start + 20).click(*pane, {5, 5});
    Notifier::runUntil(start + 300);
    EXPECT_EQ(pane->tickTimes, (std::vector<std::int64_t>{start + 250, start + 300}));
}

TEST_F(NotifierTest, InputComesFirstThenPaintingThenTimers) {
    WindowHandle child = create(top, {0, 0, 50, 50});
    Notifier::run();
    log().clear();
    std::int64_t now = Notifier::millisecondClockValue();
    ws().setTimer(child, 1, 10);
    ws().painting().invalidateRect(child, std::nullopt, false);
    Notifier::script().at(now + 10).click({5, 5});
    // WM_USER is posted last but is due at once, so it is handled ahead of the click and the tick
    // that are due only at +10.
    Notifier::postMessage(child, WM_USER, 0, 0);
    Notifier::runUntil(now + 10);
    EXPECT_EQ(messages({WM_USER, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_PAINT, WM_TIMER}),
              (std::vector<int>{WM_USER, WM_PAINT, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_TIMER}))
        << "the paint is due at once, the click and the tick only at +10";
}

TEST_F(NotifierTest, PaintComesBeforeATimerDueAtTheSameTime) {
    WindowHandle child = create(top, {0, 0, 50, 50});
    Notifier::run();
    std::int64_t now = Notifier::millisecondClockValue();
    ws().setTimer(child, 1, 10);
    // Moving the clock forward directly makes the tick already due when the paint is queued; the
    // paint still goes first.
    Notifier::virtualClock()->advanceBy(10);
    ws().painting().invalidateRect(child, std::nullopt, false);
    log().clear();
    Notifier::runUntil(now + 10);
    EXPECT_EQ(messages({WM_PAINT, WM_TIMER}), (std::vector<int>{WM_PAINT, WM_TIMER}));
}

TEST_F(PumpTest, ANestedLoopRunsAtVirtualTimeAndEndsWhenTheButtonsAreUp) {
    auto pane = placeOpen<TrackingPane>({10, 10, 60, 60});
    std::int64_t start = Notifier::millisecondClockValue();
    Notifier::script().at(start + 5).press(*pane, {5, 5}).at(start + 305).release(*pane, {5, 5});
    // run returns only after the nested loop inside button1Down has ended and the release has been
    // handled.
    Notifier::run();
    EXPECT_EQ(pane->endedAt, start + 305);
    // Six ticks (55 ... 305 would be the seventh, after the release) each wake the loop once
    // through their posted mouse-move event; the release wakes it the last time.
    std::vector<std::int64_t> expected;
    for (std::int64_t t = 55; t < 305; t += 50) expected.push_back(start + t);
    expected.push_back(start + 305);
    EXPECT_EQ(pane->passTimes, expected);
    // The capture and the timer were both given up on the way out of the loop.
    EXPECT_EQ(UserLibrary::getCapture(), NullHandle);
    EXPECT_EQ(ws().timers().count(), 0);
}

TEST_F(PumpTest, ARightButtonStillHeldKeepsTheLoopGoing) {
    auto pane = placeOpen<TrackingPane>({10, 10, 60, 60});
    std::int64_t start = Notifier::millisecondClockValue();
    Notifier::script()
        .at(start + 5).press(*pane, {5, 5})
        .at(start + 100).press(*pane, {5, 5}, MouseButton::Right)
        .at(start + 200).release(*pane, {5, 5})
        .at(start + 400).release(*pane, {5, 5}, MouseButton::Right);
    Notifier::run();
    // The left release at 200 does not end the loop, because the right button is still down; the
    // loop ends at the right release.
    EXPECT_EQ(pane->endedAt, start + 400);
}

TEST_F(PumpTest, AScriptEndingWhileAButtonIsHeldIsAnErrorNotAHang) {
    auto pane = placeOpen<TrackingPane>({10, 10, 60, 60});
    // With no at() times, the script presses, waits 100 ms and moves, then runs out while the left
    // button is still down.
    Notifier::script().press(*pane, {5, 5}).wait(100).move(*pane, {6, 6});
    try {
        Notifier::run();
        FAIL() << "the loop waited for a release that can never come";
    } catch (const HostError& e) {
        EXPECT_STREQ(e.what(), "Input script ended while the left mouse button is held down");
    }
    // After the error, every nested level of the pump has unwound.
    EXPECT_EQ(Notifier::depth(), 0);
}

TEST_F(PumpTest, ANestedLoopWithoutInputOrTimersIsAnError) {
    placeOpen<TestPane>({10, 10, 60, 60});
    // With no script and no timers, nothing could ever make the condition true, so the loop raises
    // instead of waiting.
    EXPECT_THROW(Notifier::consumeInputUntil([] { return false; }), HostError);
}

TEST_F(PumpTest, ANestedLoopOnTimerTicksAloneStopsAtTheIdleLimit) {
    auto pane = placeOpen<TickingPane>({10, 10, 60, 60});
    // With only timer ticks to wake it, the loop stops with an error once 1000 ms of virtual time
    // pass. At 50 ms per tick, the bound of 21 allows about twenty ticks.
    Notifier::idleLimit(1000);
    UserLibrary::setTimer(pane->handle(), 1, 50);
    EXPECT_THROW(Notifier::consumeInputUntil([] { return false; }), HostError);
    EXPECT_LE(pane->tickTimes.size(), 21u);
}

TEST_F(PumpTest, PostedInputEventsRunAfterTheCurrentMessageAndAreVisibleUntilThen) {
    struct PostingPane : TestPane {
        void button1Down(Point p) override {
            sendInputEventWith("button2Down:", {Value(Point(7, 8))});
            // The posted call is queued, not run, so CurrentEvents still holds it while this
            // handler runs.
            pendingWhileHandling = CurrentEvents::size();
            calls.push_back("button1Down " + p.printString());
        }
        std::size_t pendingWhileHandling = 0;
    };
    auto pane = placeOpen<PostingPane>({10, 10, 60, 60});
    Notifier::script().click(*pane, {3, 4});
    Notifier::run();
    EXPECT_EQ(pane->pendingWhileHandling, 1u);
    EXPECT_EQ(pane->calls, (std::vector<std::string>{"button1Down 3 @ 4", "button2Down 7 @ 8",
                                                      "button1Up 3 @ 4"}))
        << "the posted call runs before the release";
    EXPECT_TRUE(CurrentEvents::isEmpty());
}

TEST_F(PumpTest, CurrentEventsEntriesAnswerSelectorAndArguments) {
    auto pane = placeOpen<TestPane>({10, 10, 60, 60});
    pane->sendInputEventWith("asyncControlEvent:", {Value(2)});
    pane->sendInputEvent("updateWindow");
    // detect answers the first queued event that matches, and perform on the entry answers its
    // selector and arguments as values.
    auto entry = CurrentEvents::detect([](const InputEvent& e) {
        return e.selector() == "asyncControlEvent:" && e.arguments().size() == 1 &&
               e.arguments()[0] == Value(2);
    });
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->perform("selector"), Value::name("asyncControlEvent:"));
    EXPECT_EQ(entry->perform("arguments"), Value::array({Value(2)}));
    // Both posted events are still queued, because the pump has not run.
    EXPECT_EQ(CurrentEvents::size(), 2u);
}

TEST_F(PumpTest, MouseMoveEventsWaitingForTheSameWindowMerge) {
    auto pane = placeOpen<TestPane>({10, 10, 60, 60});
    pane->sendMouseMoveInputEventWith("button1Move:", {1, 1});
    pane->sendInputEvent("updateWindow");
    pane->sendMouseMoveInputEventWith("button1Move:", {2, 2});
    // Only two entries remain because the later move for the same window replaces the earlier one,
    // so only the point 2,2 is delivered.
    EXPECT_EQ(CurrentEvents::size(), 2u);
    Notifier::run();
    EXPECT_EQ(pane->points, std::vector<Point>{Point(2, 2)});
}

TEST_F(PumpTest, EventsPostedToAClosedWindowAreDropped) {
    auto pane = placeOpen<TestPane>({10, 10, 60, 60});
    pane->sendInputEventWith("button1Down:", {Value(Point(1, 1))});
    // Closing the window removes its queued event, and an event posted after closing is dropped,
    // so no press reaches the pane.
    pane->close();
    EXPECT_TRUE(CurrentEvents::isEmpty());
    pane->sendInputEventWith("button1Down:", {Value(Point(1, 1))});
    Notifier::run();
    EXPECT_TRUE(pane->points.empty());
}

TEST_F(PumpTest, KeyStateIsAsOfTheMessageBeingHandled) {
    struct StatePane : TestPane {
        void button1Down(Point) override {
            // isKeyDown answers the state as of the press being handled, while isAsyncKeyDown
            // answers the latest state, which already includes the scripted release.
            downDuringPress = Notifier::isKeyDown(VK_LBUTTON);
            asyncDownDuringPress = Notifier::isAsyncKeyDown(VK_LBUTTON);
        }
        bool downDuringPress = false;
        bool asyncDownDuringPress = true;
    };
    auto pane = placeOpen<StatePane>({10, 10, 60, 60});
    Notifier::script().click(*pane, {3, 3});
    Notifier::run();
    EXPECT_TRUE(pane->downDuringPress);
    EXPECT_FALSE(pane->asyncDownDuringPress) << "the release is already due";
    EXPECT_FALSE(Notifier::isKeyDown(VK_LBUTTON));
}

TEST_F(PumpTest, TheVirtualClockJumpsToTheNextThingDue) {
    auto pane = placeOpen<TestPane>({10, 10, 60, 60});
    std::int64_t start = Notifier::millisecondClockValue();
    // With nothing else due, the clock jumps straight to the scripted click instead of stepping
    // through the gap, and Time reads the same clock.
    Notifier::script().at(start + 5000).click(*pane, {3, 3});
    Notifier::run();
    EXPECT_EQ(Notifier::millisecondClockValue(), start + 5000);
    EXPECT_EQ(Time::millisecondClockValue(), start + 5000);
}

}  // namespace
}  // namespace quorvel::host::testing
