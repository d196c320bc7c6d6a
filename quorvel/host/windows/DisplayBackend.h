#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "quorvel/host/objects/Rectangle.h"
#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

class Clock;
class InputScript;
class Surface;

// The seam between the host and a display. The host paints every window into its top-level
// window's surface in memory; a display shows those pixels, brings the user's input and
// gives the time:
//   - `present`: after a top-level window was painted, its damaged rectangle (device
//     coordinates of that window's surface) is handed over to be shown;
//   - `input`: the queue of timestamped input entries the pump takes from (mouse, keys,
//     characters); a live display appends what the user does, headless a test scripts it;
//   - `clock`: the time the pump and the timers run on;
//   - `bell`: the terminal's bell.
// HeadlessDisplay is the implementation the tests and the PNG-writing programs use; a
// display with a real window implements the same operations.
class DisplayBackend {
public:
    virtual ~DisplayBackend() = default;

    /// A top-level window was painted: the damaged rectangle of its surface is to be shown.
    virtual void present(WindowHandle topLevel, const Surface& surface,
                         const Rectangle& damaged) = 0;
    /// A top-level window went away: the display forgets what it showed of it.
    virtual void windowGone(WindowHandle topLevel) = 0;

    /// The queue of timestamped input entries the pump takes from.
    virtual InputScript& input() = 0;
    /// The time the pump and the timers run on.
    virtual Clock& clock() = 0;
    /// Replaces the clock (a real clock for a program that runs live, a fresh virtual one).
    virtual void useClock(std::unique_ptr<Clock> clock) = 0;

    /// Rings the terminal's bell; here it is counted (a display may ring the desktop's too).
    virtual void bell() { ++m_bells; }
    /// How often the bell rang since the display was made or the count was reset.
    int bellCount() const { return m_bells; }
    /// Starts the bell count again from 0.
    void resetBellCount() { m_bells = 0; }

    /// The part `device` of a top-level window's surface is being drawn outside a paint the
    /// pump presents (a device context, a window painted at once); a display with a screen
    /// shows it again when it next presents or waits. Headless nothing is shown: no-op.
    virtual void drawing(WindowHandle topLevel, const Rectangle& device) {
        (void)topLevel, (void)device;
    }
    /// Whether the input comes from a user as it happens (a real window) rather than from a
    /// script; the pump then waits on the display instead of ending when the input runs out.
    virtual bool isLive() const { return false; }
    /// Waits for the user's input, no longer than until the clock reads `until` (without
    /// limit when absent), and appends what arrived to `input()`. A display without a user
    /// returns at once.
    virtual void waitForInput(std::optional<std::int64_t> until) { (void)until; }
    /// Whether the user closed the display: a live run ends then.
    virtual bool isClosed() const { return false; }

private:
    int m_bells = 0;
};

}  // namespace quorvel::host
