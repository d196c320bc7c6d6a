#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "quorvel/host/objects/Point.h"
#include "quorvel/host/windows/InputScript.h"
#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

class Clock;
class InputEvent;
class VirtualClock;
class Window;

/// The input pump as the panes call it: a static face over the current host context's
/// MessagePump (windows layer), its display's input and clock. See MessagePump for the order
/// in which the pump takes things, and for what happens when the input runs out.
///
/// Key state: `isKeyDown:` answers as of the input message being processed (GetKeyState);
/// `isAsyncKeyDown` answers the live state. The mouse buttons are keys VK_LBUTTON and
/// VK_RBUTTON.
class Notifier {
public:
    // --- Operations the panes use ---------------------------------------------------------
    /// The framework object of a handle, or nullptr.
    static Window* findWindow(WindowHandle h);
    static bool isKeyDown(int virtualKey);
    static bool isAsyncKeyDown(int virtualKey);
    /// A nested input loop: takes one thing at a time as `run` does and, after each input
    /// message or posted input event, asks `done`; returns when it answers true.
    static void consumeInputUntil(const std::function<bool()>& done);
    /// The clock's milliseconds.
    static std::int64_t millisecondClockValue();

    // --- Running --------------------------------------------------------------------------
    static InputScript& script();
    static void run();
    /// Runs everything due up to `time` and leaves the clock at `time`.
    static void runUntil(std::int64_t time);
    static void runFor(std::int64_t milliseconds);
    /// Runs one ready thing; false when nothing is ready now.
    static bool processNext();
    /// How deep the nested loops are (0 outside consumeInputUntil).
    static int depth();

    // --- Clock ----------------------------------------------------------------------------
    static Clock& clock();
    /// The clock when it is virtual, else nullptr.
    static VirtualClock* virtualClock();
    static void useClock(std::unique_ptr<Clock> clock);
    /// Virtual milliseconds a nested loop may run on timers alone once the script has ended.
    static std::int64_t idleLimit();
    static void idleLimit(std::int64_t milliseconds);

    // --- Queues ---------------------------------------------------------------------------
    /// PostMessage; false for a bad handle.
    static bool postMessage(WindowHandle h, int message, WParam w, LParam l);
    /// Queues a posted input event; a mouse-move event replaces the receiver's waiting one.
    static void postInputEvent(std::shared_ptr<InputEvent> event);
    static std::vector<std::shared_ptr<InputEvent>> pendingInputEvents();
    /// Forgets what waits for a window (it is being destroyed).
    static void dropQueuedFor(WindowHandle h);

    // --- Key state and pointer ------------------------------------------------------------
    /// GetKeyState: 0x8000 when down (as of the current message), bit 0 the toggle.
    static int keyState(int virtualKey);
    static int asyncKeyState(int virtualKey);
    static Point cursorPosition();
    static void cursorPosition(Point screen);
};

}  // namespace quorvel::host
