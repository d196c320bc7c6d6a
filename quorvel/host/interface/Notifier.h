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
    /// Whether the key was down as of the input message being processed (GetKeyState).
    static bool isKeyDown(int virtualKey);
    /// Whether the key is down now, whatever message is being processed (GetAsyncKeyState).
    static bool isAsyncKeyDown(int virtualKey);
    /// A nested input loop: takes one thing at a time as `run` does and, after each input
    /// message or posted input event, asks `done`; returns when it answers true.
    static void consumeInputUntil(const std::function<bool()>& done);
    /// The clock's milliseconds.
    static std::int64_t millisecondClockValue();

    // --- Running --------------------------------------------------------------------------
    /// The input of the current display: headless, the script of timestamped presses, moves,
    /// releases and keys that tests and examples fill.
    static InputScript& script();
    /// Takes everything ready, in the pump's order, until the input is used up and nothing is
    /// ready; pending timers wait for the next run.
    static void run();
    /// Runs until the user closes the display (a real window), idle between inputs and
    /// timers; on the headless display it is `run`.
    static void runLive();
    /// Runs everything due up to `time` and leaves the clock at `time`.
    static void runUntil(std::int64_t time);
    /// `runUntil` the clock's present value plus `milliseconds`.
    static void runFor(std::int64_t milliseconds);
    /// Runs one ready thing; false when nothing is ready now.
    static bool processNext();
    /// How deep the nested loops are (0 outside consumeInputUntil).
    static int depth();

    // --- Clock ----------------------------------------------------------------------------
    /// The clock of the current host context (virtual headless, real in a window).
    static Clock& clock();
    /// The clock when it is virtual, else nullptr.
    static VirtualClock* virtualClock();
    /// Replaces the current host context's clock; timers keep their due times.
    static void useClock(std::unique_ptr<Clock> clock);
    /// Virtual milliseconds a nested loop may run on timers alone once the script has ended.
    static std::int64_t idleLimit();
    /// Sets how many virtual milliseconds a nested loop may run on timers alone once the script
    /// has ended, before it raises HostError.
    static void idleLimit(std::int64_t milliseconds);

    // --- Queues ---------------------------------------------------------------------------
    /// PostMessage; false for a bad handle.
    static bool postMessage(WindowHandle h, int message, WParam w, LParam l);
    /// Queues a posted input event; a mouse-move event replaces the receiver's waiting one.
    static void postInputEvent(std::shared_ptr<InputEvent> event);
    /// The posted input events still waiting, oldest first.
    static std::vector<std::shared_ptr<InputEvent>> pendingInputEvents();
    /// Forgets what waits for a window (it is being destroyed).
    static void dropQueuedFor(WindowHandle h);

    // --- Key state and pointer ------------------------------------------------------------
    /// GetKeyState: 0x8000 when down (as of the current message), bit 0 the toggle.
    static int keyState(int virtualKey);
    /// GetAsyncKeyState: 0x8000 when the key is down now.
    static int asyncKeyState(int virtualKey);
    /// The cursor's position on the screen.
    static Point cursorPosition();
    /// Moves the cursor to a point on the screen (no mouse message follows).
    static void cursorPosition(Point screen);
};

}  // namespace quorvel::host
