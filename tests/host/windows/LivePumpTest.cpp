#include <deque>
#include <functional>
#include <optional>

#include "WindowFixture.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/windows/Clock.h"
#include "quorvel/host/windows/HeadlessDisplay.h"

namespace quorvel::host::testing {
namespace {

// A display with a user: each wait hands over the next thing the user does, at the clock's
// time; a wait with nothing left to hand over lets the time pass to the pump's limit, and
// one after that closes the display. The waits' limits are kept.
class UserDisplay : public HeadlessDisplay {
public:
    using Arrival = std::function<void(InputScript&)>;

    bool isLive() const override { return true; }
    bool isClosed() const override { return m_closed; }
    void waitForInput(std::optional<std::int64_t> until) override {
        waits.push_back(until);
        if (!arrivals.empty()) {
            Arrival next = arrivals.front();
            arrivals.pop_front();
            input().at(clock().milliseconds());
            next(input());
        } else if (until && !m_idled) {
            m_idled = true;
            clock().waitUntil(*until);
        } else {
            m_closed = true;
        }
    }

    std::deque<Arrival> arrivals;
    std::vector<std::optional<std::int64_t>> waits;

private:
    bool m_idled = false;
    bool m_closed = false;
};

// A pane that holds the pump in a nested loop from its press until its release, as a drag
// does.
class DraggedPane : public TestPane {
public:
    void button1Down(Point p) override {
        TestPane::button1Down(p);
        released = false;
        Notifier::consumeInputUntil([this] { return released; });
        calls.push_back("nested loop done");
    }
    void button1Up(Point p) override {
        TestPane::button1Up(p);
        released = true;
    }
    bool released = false;
};

class LivePumpTest : public PaneWindowFixture {
protected:
    void SetUp() override {
        PaneWindowFixture::SetUp();
        auto owned = std::make_unique<UserDisplay>();
        display = owned.get();
        HostContext::renew(std::make_unique<HostContext>(std::move(owned)));
        main = std::make_shared<MainWindow>();
        main->frame(Rectangle(0, 0, 200, 100));
        pane = std::make_shared<DraggedPane>();
        pane->framingBlock(Rectangle(10, 10, 60, 60));
        main->isDialog(false);
        main->addSubpane(pane);
        main->open();
        pane->setFocus();
        Notifier::run();
        pane->calls.clear();
    }

    UserDisplay* display = nullptr;
    std::shared_ptr<DraggedPane> pane;
};

// The live run takes what the user does as it comes, waits no longer than the next timer,
// and ends when the display is closed, not when the input runs out.
TEST_F(LivePumpTest, TheLiveRunWaitsForTheUserAndTheNextTimerUntilTheDisplayCloses) {
    const auto start = Notifier::millisecondClockValue();
    UserLibrary::setTimer(pane->handle(), 1, 50);
    display->arrivals = {
        [this](InputScript& in) { in.press(*pane, {1, 1}).release(*pane, {1, 1}); },
        [](InputScript& in) { in.type("x"); },
    };
    Notifier::runLive();
    ASSERT_GE(display->waits.size(), 3u);
    EXPECT_EQ(display->waits[0], std::optional<std::int64_t>(start + 50))
        << "the first wait ends when the timer is due";
    EXPECT_EQ(pane->calls, (std::vector<std::string>{
        "button1Down 1 @ 1", "button1Up 1 @ 1", "nested loop done", "virtualKey 88 0",
        "characterInput x"}));
    EXPECT_TRUE(display->isClosed());
}

// A drag on a live display: the nested loop waits for the user's release instead of
// failing because no input is queued while the button is held.
TEST_F(LivePumpTest, ANestedLoopWaitsForTheUsersRelease) {
    display->arrivals = {
        [this](InputScript& in) { in.press(*pane, {2, 2}); },
        [this](InputScript& in) { in.move(*pane, {8, 2}); },
        [this](InputScript& in) { in.release(*pane, {8, 2}); },
    };
    EXPECT_NO_THROW(Notifier::runLive());
    EXPECT_EQ(pane->calls, (std::vector<std::string>{
        "button1Down 2 @ 2", "button1Move 8 @ 2", "button1Up 8 @ 2", "nested loop done"}));
}

// Closed in the middle of a drag, the display would never bring the release: the nested
// loop says so rather than waiting forever.
TEST_F(LivePumpTest, ANestedLoopOnAClosedDisplayRaisesInsteadOfWaitingForever) {
    display->arrivals = {[this](InputScript& in) { in.press(*pane, {2, 2}); }};
    try {
        Notifier::runLive();
        FAIL() << "no error";
    } catch (const HostError& e) {
        EXPECT_STREQ(e.what(), "The display was closed while a nested input loop waits for input");
    }
}

}  // namespace
}  // namespace quorvel::host::testing
