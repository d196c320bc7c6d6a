#include "WindowFixture.h"

namespace quorvel::host::testing {
namespace {

// A top-level window holding a field inside a group; the field has the focus. The "Eater"
// class answers the wheel itself, the recorders leave it to the default processing.
class MouseWheelTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        WindowClass eater;
        eater.name = "Eater";
        eater.instance = WindowSystem::ApplicationInstance;
        eater.procedure = [](WindowHandle h, int message, WParam w, LParam l) -> LResult {
            log().push_back({h, message, w, l});
            if (message == WM_MOUSEWHEEL) return 1;
            return WindowSystem::current().messages().defWindowProc(h, message, w, l);
        };
        ws().registerClass(eater);
        top = create(NullHandle, {0, 0, 200, 200}, WS_POPUP | WS_VISIBLE);
    }

    // Focuses a field of `className` in a group in the top window, turns the wheel with the
    // pointer at (30, 40) and answers the windows that got WM_MOUSEWHEEL, in order.
    std::vector<WindowHandle> wheelThrough(const std::string& groupClass, int delta) {
        group = create(top, {10, 10, 150, 150}, WS_CHILD | WS_VISIBLE, groupClass);
        field = create(group, {5, 5, 60, 60});
        ws().focus().setFocus(field);
        Notifier::run();
        log().clear();
        Notifier::script().move({30, 40}).wheel(delta);
        Notifier::run();
        std::vector<WindowHandle> receivers;
        for (const Message& m : log())
            if (m.message == WM_MOUSEWHEEL) receivers.push_back(m.window);
        return receivers;
    }

    WindowHandle top = NullHandle;
    WindowHandle group = NullHandle;
    WindowHandle field = NullHandle;
};

TEST_F(MouseWheelTest, TheFocusWindowGetsTheTurnInTheHighWordAndThePointerInLParam) {
    struct Case { int delta; std::uint16_t highWord; };
    const Case cases[] = {
        {WHEEL_DELTA, 120},
        {-2 * WHEEL_DELTA, static_cast<std::uint16_t>(-240)},
        {40000, 32767},    // beyond 16 bits: clamped, never wrapped to a turn the other way
        {-40000, static_cast<std::uint16_t>(-32768)},
    };
    for (const Case& k : cases) {
        quorvel::testing::HostAccess::freshHost();
        SetUp();
        ASSERT_FALSE(wheelThrough("Eater", k.delta).empty());
        const Message m = messagesTo(field, WM_MOUSEWHEEL).at(0);
        EXPECT_EQ((m.w >> 16) & 0xFFFF, k.highWord) << k.delta;
        EXPECT_EQ(m.w & 0xFFFF, 0) << "no button or modifier held";
        EXPECT_EQ(lParamToPoint(m.l), Point(30, 40)) << "screen coordinates";
    }
}

TEST_F(MouseWheelTest, AWindowThatDoesNotHandleTheWheelPassesItToItsParent) {
    const auto passedOn = wheelThrough("Recorder", WHEEL_DELTA);
    EXPECT_EQ(passedOn, (std::vector<WindowHandle>{field, group, top}));
    quorvel::testing::HostAccess::freshHost();
    SetUp();
    const auto kept = wheelThrough("Eater", WHEEL_DELTA);
    EXPECT_EQ(kept, (std::vector<WindowHandle>{field, group}))
        << "a parent that answers the wheel keeps it from its own parent";
}

TEST_F(MouseWheelTest, TheLowWordCarriesTheKeysHeld) {
    wheelThrough("Eater", 0);
    log().clear();
    Notifier::script().keyDown(VK_SHIFT).press({30, 40}).wheel(-WHEEL_DELTA)
        .release({30, 40}).keyUp(VK_SHIFT);
    Notifier::run();
    const auto wheels = messagesTo(field, WM_MOUSEWHEEL);
    ASSERT_EQ(wheels.size(), 1u);
    EXPECT_EQ(wheels[0].w & 0xFFFF, MK_SHIFT | MK_LBUTTON);
}

TEST_F(MouseWheelTest, WithoutAFocusOrActiveWindowTheWheelGoesNowhere) {
    WindowHandle lone = create(NullHandle, {300, 0, 400, 100}, WS_POPUP);
    ws().destroyWindow(top);
    ws().destroyWindow(lone);
    Notifier::script().wheel(WHEEL_DELTA);
    EXPECT_NO_THROW(Notifier::run());
    EXPECT_TRUE(messages({WM_MOUSEWHEEL}).empty());
}

}  // namespace
}  // namespace quorvel::host::testing
