#pragma once

#include <memory>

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

    virtual void present(WindowHandle topLevel, const Surface& surface,
                         const Rectangle& damaged) = 0;
    // A top-level window went away: the display forgets what it showed of it.
    virtual void windowGone(WindowHandle topLevel) = 0;

    virtual InputScript& input() = 0;
    virtual Clock& clock() = 0;
    // Replaces the clock (a real clock for a program that runs live, a fresh virtual one).
    virtual void useClock(std::unique_ptr<Clock> clock) = 0;

    virtual void bell() = 0;
    // How often the bell rang since the display was made or the count was reset.
    virtual int bellCount() const = 0;
    virtual void resetBellCount() = 0;
};

}  // namespace quorvel::host
