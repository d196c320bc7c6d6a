#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "quorvel/host/live/SdlDisplay.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/windows/Clipboard.h"
#include "quorvel/host/windows/Clock.h"
#include "quorvel/host/windows/RealClock.h"

namespace quorvel::host {
namespace {

// These need a desktop: ctest runs them on Xvfb (live_display_on_xvfb); without one they skip.
class SdlDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            display = std::make_unique<SdlDisplay>();
        } catch (const HostError& e) {
            GTEST_SKIP() << e.what();
        }
        display->shareClipboard(clipboard);
    }

    // One turn of the live loop without waiting: what the host put on its clipboard goes to
    // the desktop, what came from the desktop is taken.
    void turn() { display->waitForInput(display->clock().milliseconds()); }

    Clipboard clipboard;
    std::unique_ptr<SdlDisplay> display;
};

TEST_F(SdlDisplayTest, TheClipboardsFollowEachOtherBothWays) {
    const std::string texts[] = {"from the host", "na\xC3\xAFve \xE2\x82\xAC 5", ""};
    for (const std::string& text : texts) {
        clipboard.text(text);
        turn();
        char* desktop = SDL_GetClipboardText();
        EXPECT_EQ(std::string(desktop ? desktop : ""), text);
        SDL_free(desktop);
    }

    SDL_SetClipboardText("from the desktop \xC3\xA9");
    SDL_Event changed{};
    changed.type = SDL_CLIPBOARDUPDATE;
    SDL_PushEvent(&changed);
    turn();
    EXPECT_EQ(clipboard.text(), "from the desktop \xC3\xA9");
}

// Set up on a virtual clock the display shows each paint at once and the pump does not wait
// on it; on a real clock it is live.
TEST_F(SdlDisplayTest, ItIsLiveOnlyOnARealClock) {
    EXPECT_TRUE(display->clock().isVirtual());
    EXPECT_FALSE(display->isLive());
    display->useClock(std::make_unique<RealClock>(1000));
    EXPECT_TRUE(display->isLive());
    EXPECT_GE(display->clock().milliseconds(), 1000);
    display->useClock(nullptr);
    EXPECT_TRUE(display->isLive()) << "a null clock is ignored";
}

// Asked to stop (as SIGTERM does through SDL), the display reports itself closed and the
// live run ends.
TEST_F(SdlDisplayTest, AQuitRequestClosesTheDisplay) {
    EXPECT_FALSE(display->isClosed());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    display->waitForInput(std::nullopt);
    EXPECT_TRUE(display->isClosed());
}

}  // namespace
}  // namespace quorvel::host
