#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "quorvel/host/live/SdlInput.h"
#include "quorvel/host/live/SdlWindow.h"
#include "quorvel/host/windows/DisplayBackend.h"
#include "quorvel/host/windows/InputScript.h"

union SDL_Event;

namespace quorvel::host {

class Clipboard;
class HostContext;

// The display with real windows on the desktop, through SDL2: each top-level window the
// host presents gets a window of its own, showing the damaged parts of its surface; the
// user's mouse, wheel, keys and text become the pump's input entries (see SdlInput); the
// host's clipboard follows the desktop's and the desktop's follows the host's.
//
// It starts on a virtual clock, as the headless display does, so that a program can set
// up its windows with scripted input at once; while the clock is virtual each present is
// shown at once and the display is not live. With a real clock (`useClock`) it is live: the
// pump waits in `waitForInput` for the user or the next timer, taking no processor time
// while idle, and what was painted reaches the screen in one update just before it waits.
// The run ends when the user closes a window or the program is asked to stop (SIGTERM,
// SIGINT).
class SdlDisplay : public DisplayBackend {
public:
    /// Connects to the desktop; raises HostError when there is none to reach (SDL's windows
    /// nobody sees serve only when SDL_VIDEODRIVER names them).
    SdlDisplay();
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    /// Makes the current host context one on a new SDL display, its clipboard shared with
    /// the desktop's; answers that context. Raises HostError when no desktop can be reached.
    static HostContext& startContext();

    /// Marks the damaged part of the top-level window's real window, opening that window
    /// the first time; shown at once unless the display is live (then before it waits).
    void present(WindowHandle topLevel, const Surface& surface, const Rectangle& damaged) override;
    /// Marks the part being drawn, shown with the next present or wait; a window not yet
    /// presented is left to its first present.
    void drawing(WindowHandle topLevel, const Rectangle& device) override;
    /// Closes the real window of a top-level window that went away.
    void windowGone(WindowHandle topLevel) override;
    /// The input entries the user's events became, and any a program scripts.
    InputScript& input() override { return m_script; }
    /// The clock: virtual until a real one is given.
    Clock& clock() override { return *m_clock; }
    /// Replaces the clock; a real clock makes the display live. A null clock is ignored.
    void useClock(std::unique_ptr<Clock> clock) override;

    /// Live once the clock is real.
    bool isLive() const override;
    /// Shows what was painted, then waits for the desktop's events (until `until` on the
    /// clock, or without limit) and appends the input among them.
    void waitForInput(std::optional<std::int64_t> until) override;
    /// Whether the desktop asked the program to quit (a window closed, SIGTERM, SIGINT).
    bool isClosed() const override { return m_closed; }

    /// Keeps `clipboard` and the desktop's clipboard in step from now on: it takes the
    /// desktop's text now and whenever that changes, and gives the desktop its own text
    /// whenever the host changed it. The clipboard must outlive the display.
    void shareClipboard(Clipboard& clipboard);

private:
    // Shows everything presented and not shown yet.
    void flush();
    void handle(const SDL_Event& event);
    SdlWindow& windowFor(WindowHandle topLevel, const Surface& surface);
    SdlWindow* windowWithId(std::uint32_t id) const;
    Point originOf(const SdlWindow& window) const;
    void takeDesktopClipboard();
    void giveDesktopClipboard();

    std::unique_ptr<Clock> m_clock;
    InputScript m_script;
    SdlInput m_input{m_script};
    std::map<WindowHandle, std::unique_ptr<SdlWindow>> m_windows;
    Clipboard* m_clipboard = nullptr;
    std::string m_sharedText;
    bool m_closed = false;
};

}  // namespace quorvel::host
