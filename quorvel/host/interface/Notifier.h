#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "quorvel/host/windows/InputScript.h"
#include "quorvel/host/objects/Point.h"
#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

class Clock;
class InputEvent;
class VirtualClock;
class Window;

// The input pump: one thread, one queue. Each step takes the first thing ready, in this
// order:
//   1. posted messages and posted input events (sendInputEvent:with:), oldest first;
//   2. input (headless: the script's entries whose time has come): hit tested, or sent to
//      the capture window, turned into mouse and key messages and dispatched, keys first
//      through the dialog manager of a MainWindow; a key down posts its WM_CHAR
//      (TranslateMessage) so that it follows at once;
//   3. painting: WM_PAINT to the next window with an update region;
//   4. timer ticks (WM_TIMER), last of all.
// When nothing is ready the clock waits for (a virtual clock jumps to) the next scripted
// entry or timer.
//
// `run` returns when the script is used up and nothing is ready; the pending timers then
// wait for the next run, and a button still held stays held (a test may script its release
// later). A nested loop (`consumeInputUntil:`) that needs more input after the script has
// ended raises HostError rather than waiting forever: "Input script ended while the left
// mouse button is held down" when a button is held, else after `idleLimit` milliseconds of
// timer ticks alone.
//
// Key state: `isKeyDown:` answers as of the input message being processed (GetKeyState);
// `isAsyncKeyDown` answers the live state. The mouse buttons are keys VK_LBUTTON and
// VK_RBUTTON.
class Notifier {
public:
    // --- Operations the panes use ---------------------------------------------------------
    // The framework object of a handle, or nullptr.
    static Window* findWindow(WindowHandle h);
    static bool isKeyDown(int virtualKey);
    static bool isAsyncKeyDown(int virtualKey);
    // A nested input loop: takes one thing at a time as `run` does and, after each input
    // message or posted input event, asks `done`; returns when it answers true.
    static void consumeInputUntil(const std::function<bool()>& done);
    // The clock's milliseconds.
    static std::int64_t millisecondClockValue();

    // --- Running --------------------------------------------------------------------------
    static InputScript& script();
    static void run();
    // Runs everything due up to `time` and leaves the clock at `time`.
    static void runUntil(std::int64_t time);
    static void runFor(std::int64_t milliseconds);
    // Runs one ready thing; false when nothing is ready now.
    static bool processNext();
    // How deep the nested loops are (0 outside consumeInputUntil).
    static int depth();

    // --- Clock ----------------------------------------------------------------------------
    static Clock& clock();
    // The clock when it is virtual, else nullptr.
    static VirtualClock* virtualClock();
    static void useClock(std::unique_ptr<Clock> clock);
    // Virtual milliseconds a nested loop may run on timers alone once the script has ended.
    static std::int64_t idleLimit();
    static void idleLimit(std::int64_t milliseconds);

    // --- Queues ---------------------------------------------------------------------------
    // PostMessage; false for a bad handle.
    static bool postMessage(WindowHandle h, int message, WParam w, LParam l);
    // Queues a posted input event; a mouse-move event replaces the receiver's waiting one.
    static void postInputEvent(std::shared_ptr<InputEvent> event);
    static std::vector<std::shared_ptr<InputEvent>> pendingInputEvents();
    // Forgets what waits for a window (it is being destroyed).
    static void dropQueuedFor(WindowHandle h);

    // --- Key state and pointer ------------------------------------------------------------
    // GetKeyState: 0x8000 when down (as of the current message), bit 0 the toggle.
    static int keyState(int virtualKey);
    static int asyncKeyState(int virtualKey);
    static Point cursorPosition();
    static void cursorPosition(Point screen);

    // Back to the first state: empty queues and script, a new virtual clock at 0, all keys
    // up, the pointer at (0, 0), the double-click detector cleared.
    static void reset();
};

}  // namespace quorvel::host
