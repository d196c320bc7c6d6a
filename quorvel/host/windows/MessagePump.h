#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "quorvel/host/objects/Point.h"
#include "quorvel/host/windows/InputScript.h"
#include "quorvel/host/windows/KeyState.h"
#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

class Clock;
class DisplayBackend;
class InputEvent;
class WindowSystem;

// The input pump: one thread, one queue. Each step takes the first thing ready, in this
// order:
//   1. posted messages and posted input events (sendInputEvent:with:), oldest first;
//   2. input (the display's entries whose time has come): hit tested, or sent to the
//      capture window, turned into mouse and key messages and dispatched, keys first
//      through the dialog manager when the top-level window handles dialog keys; a key down
//      posts its WM_CHAR (TranslateMessage) so that it follows at once;
//   3. painting: WM_PAINT to the next window with an update region, then the painted part
//      is presented on the display;
//   4. timer ticks (WM_TIMER), last of all.
// When nothing is ready the clock waits for (a virtual clock jumps to) the next input entry
// or timer; on a live display (`runLive`, and nested loops there) the display waits for the
// user's input until the next timer is due.
//
// `run` returns when the input is used up and nothing is ready; the pending timers then
// wait for the next run, and a button still held stays held (a test may script its release
// later). A nested loop (`consumeInputUntil`) that needs more input after the input has
// ended raises HostError rather than waiting forever: "Input script ended while the left
// mouse button is held down" when a button is held, else after `idleLimit` milliseconds of
// timer ticks alone.
//
// Key state: `keys()` answers as of the input message being processed (GetKeyState);
// `isAsyncKeyDown` answers the live state.
class MessagePump {
public:
    MessagePump(WindowSystem& windows, DisplayBackend& display);
    ~MessagePump();
    MessagePump(const MessagePump&) = delete;
    MessagePump& operator=(const MessagePump&) = delete;

    // --- Running --------------------------------------------------------------------------
    void run();
    /// Runs until the user closes the display, waiting on the display for input (and no
    /// longer than the next timer) whenever nothing is ready, so that idling costs nothing.
    /// With a display that is not live it is `run`.
    void runLive();
    // Runs everything due up to `time` and leaves the clock at `time`.
    void runUntil(std::int64_t time);
    // Runs one ready thing; false when nothing is ready now.
    bool processNext();
    // A nested input loop: takes one thing at a time as `run` does and, after each input
    // message or posted input event, asks `done`; returns when it answers true.
    void consumeInputUntil(const std::function<bool()>& done);
    // How deep the nested loops are (0 outside consumeInputUntil).
    int depth() const { return m_depth; }
    // Milliseconds a nested loop may run on timers alone once the input has ended.
    std::int64_t idleLimit() const { return m_idleLimit; }
    void idleLimit(std::int64_t milliseconds) { m_idleLimit = milliseconds; }

    // --- Queues ---------------------------------------------------------------------------
    // PostMessage; false for a bad handle.
    bool postMessage(WindowHandle h, int message, WParam w, LParam l);
    // Queues a posted input event; a mouse-move event replaces the receiver's waiting one.
    void postInputEvent(std::shared_ptr<InputEvent> event);
    std::vector<std::shared_ptr<InputEvent>> pendingInputEvents() const;
    // Forgets what waits for a window (it is being destroyed).
    void dropQueuedFor(WindowHandle h);

    // --- Key state and pointer ------------------------------------------------------------
    const KeyState& keys() const { return m_keys; }
    bool isAsyncKeyDown(int virtualKey) const;
    Point cursorPosition() const { return m_cursor; }
    void cursorPosition(Point screen) { m_cursor = screen; }

private:
    // A posted message or a posted input event.
    struct Posted {
        std::shared_ptr<InputEvent> event;
        WindowHandle window = NullHandle;
        int message = 0;
        WParam w = 0;
        LParam l = 0;
    };
    struct LastClick {
        int message = 0;
        WindowHandle window = NullHandle;
        std::int64_t time = 0;
        Point point;
    };
    // What one step did: input (posted or from the display) wakes a nested loop's test;
    // paints and timer ticks do not.
    enum class Step { Nothing, Input, Other };

    Step step();
    Clock& clock() const;
    InputScript& input() const;
    std::optional<std::int64_t> nextEventTime() const;
    void failIfButtonHeld() const;
    void paint(WindowHandle h);
    WindowHandle dialogOf(WindowHandle target) const;
    WindowHandle keyboardTarget() const;
    Point screenPointOf(const InputScript::Entry& e) const;
    bool trackScrollBar(const InputScript::Entry& e, Point screen);
    void deliverPosted(const Posted& p);
    void deliverCharacter(WindowHandle target, WParam c, LParam l);
    void deliverInput(const InputScript::Entry& e);
    void deliverMouse(const InputScript::Entry& e);
    void deliverKey(const InputScript::Entry& e);
    void deliverWheel(const InputScript::Entry& e);
    void waitForUser();
    void activateFor(WindowHandle target);
    int detectDoubleClick(int message, WindowHandle target, int hitCode, Point screen,
                          std::int64_t time);

    WindowSystem& m_windows;
    DisplayBackend& m_display;
    std::deque<Posted> m_posted;
    KeyState m_keys;
    Point m_cursor;
    LastClick m_lastClick;
    int m_depth = 0;
    std::int64_t m_idleLimit = 60000;
};

}  // namespace quorvel::host
