/*
 * Drives the windows from one queue of posted items and the display's timed input entries: each
 * step takes the first ready thing in a fixed order (posted, input, painting, timers), and the run
 * loops wait on the clock or the live display between steps. Mouse entries are hit tested or sent
 * to the capture window and become client or non-client messages with double-click detection; keys
 * pass through the dialog manager before a WM_CHAR is queued. The pump keeps the key state,
 * cursor, last click and nesting depth that these deliveries share.
 */
#include "quorvel/host/windows/MessagePump.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/windows/Clock.h"
#include "quorvel/host/windows/DialogManager.h"
#include "quorvel/host/windows/DisplayBackend.h"
#include "quorvel/host/windows/InputEvent.h"
#include "quorvel/host/windows/Keyboard.h"
#include "quorvel/host/windows/Window.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::host {

namespace {

// A second press within 500 ms of the first may become a double click.
constexpr int doubleClickTime = 500;
constexpr int doubleClickDistance = 2;   // |dx| and |dy| below this

bool isButton(InputScript::Kind kind) {
    return kind == InputScript::Kind::Press || kind == InputScript::Kind::Release;
}

// Only left and right are told apart; any button other than left counts as the right.
int buttonKey(MouseButton button) {
    return button == MouseButton::Left ? VK_LBUTTON : VK_RBUTTON;
}

// `client` picks the client-area message over the non-client one; any kind other than press or
// release gives a move.
int mouseMessage(const InputScript::Entry& e, bool client) {
    bool left = e.button == MouseButton::Left;
    switch (e.kind) {
    case InputScript::Kind::Press:
        return client ? (left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN)
                      : (left ? WM_NCLBUTTONDOWN : WM_NCRBUTTONDOWN);
    case InputScript::Kind::Release:
        return client ? (left ? WM_LBUTTONUP : WM_RBUTTONUP)
                      : (left ? WM_NCLBUTTONUP : WM_NCRBUTTONUP);
    default:
        return client ? WM_MOUSEMOVE : WM_NCMOUSEMOVE;
    }
}

// Raises the nesting depth for the lifetime of a scope, so depth() drops back even when a nested
// loop leaves by an exception.
class DepthScope {
public:
    explicit DepthScope(int& depth) : m_depth(depth) { ++m_depth; }
    ~DepthScope() { --m_depth; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;

private:
    int& m_depth;
};

}  // namespace

MessagePump::MessagePump(WindowSystem& windows, DisplayBackend& display)
    : m_windows(windows), m_display(display) {}

MessagePump::~MessagePump() = default;

Clock& MessagePump::clock() const {
    return m_display.clock();
}

InputScript& MessagePump::input() const {
    return m_display.input();
}

// --- Delivering ------------------------------------------------------------------------------

// The dialog that handles keys for a window: its top-level window when that one handles
// dialog keys.
WindowHandle MessagePump::dialogOf(WindowHandle target) const {
    WindowHandle top = m_windows.topLevel(target);
    Window* object = m_windows.windowObject(top);
    // Without a framework object on the top-level window, or with dialog keys turned off,
    // NullHandle is answered and keys go straight to the target.
    return object && object->handlesDialogKeys() ? top : NullHandle;
}

void MessagePump::deliverCharacter(WindowHandle target, WParam c, LParam l) {
    if (!m_windows.isWindow(target)) return;
    WindowHandle dialog = dialogOf(target);
    // A character that the dialog manager takes is not sent to the target.
    if (dialog != NullHandle && DialogManager::isDialogMessage(dialog, target, WM_CHAR, c, l)) return;
    m_windows.messages().sendMessage(target, WM_CHAR, c, l);
}

void MessagePump::deliverPosted(const Posted& p) {
    // Input events dispatch themselves; a posted WM_CHAR goes through deliverCharacter so the
    // dialog manager sees it like a typed one; other messages are dropped when their window has
    // closed since posting.
    if (p.event) {
        p.event->dispatch();
    } else if (p.message == WM_CHAR) {
        deliverCharacter(p.window, p.w, p.l);
    } else if (m_windows.isWindow(p.window)) {
        m_windows.messages().sendMessage(p.window, p.message, p.w, p.l);
    }
}

// Where the window is now; where it was when the entry was made if it has closed since.
Point MessagePump::screenPointOf(const InputScript::Entry& e) const {
    if (e.window == NullHandle || !m_windows.isWindow(e.window)) return e.screenPoint;
    return m_windows.clientToScreen(e.window, e.point);
}

// A press becomes a double click when it repeats the last press of the same button on the
// same window soon enough and near enough, and the window's class asks for double clicks
// (or the press is outside the client area). The detector then starts over.
int MessagePump::detectDoubleClick(int message, WindowHandle target, int hitCode, Point screen,
                                   std::int64_t time) {
    LastClick& last = m_lastClick;
    bool wantsDoubleClicks =
        hitCode != HTCLIENT || (m_windows.classStyle(target) & CS_DBLCLKS) != 0;
    // Example: a left press on the same window at (100, 40) 300 ms after one at (101, 41) differs
    // by 1 on each axis, below 2, so it becomes a double click.
    if (wantsDoubleClicks && message == last.message && target == last.window &&
        time - last.time < doubleClickTime &&
        std::abs(screen.x - last.point.x) < doubleClickDistance &&
        std::abs(screen.y - last.point.y) < doubleClickDistance) {
        // Clearing the message makes a third quick press start a new pair instead of giving a
        // second double click.
        last.message = 0;
        // One offset turns each down message into its double-click message, as the Windows values
        // for left, right and non-client presses are spaced alike.
        return message + (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN);
    }
    // A press that does not pair, including one on a client area whose class lacks CS_DBLCLKS,
    // becomes the new first press.
    last = {message, target, time, screen};
    return message;
}

// A click into a window that is not active makes its top-level window the active one.
void MessagePump::activateFor(WindowHandle target) {
    WindowHandle top = m_windows.topLevel(target);
    if (top == m_windows.focus().activeWindow()) return;
    m_windows.focus().setActiveWindow(top);
    WindowHandle focus = m_windows.focus().focus();
    // The focus moves to the top-level window only when it was nowhere or inside another top-level
    // window, so a child that already holds the focus keeps it.
    if (focus == NullHandle || m_windows.topLevel(focus) != top) m_windows.focus().setFocus(top);
}

void MessagePump::deliverMouse(const InputScript::Entry& e) {
    Point screen = screenPointOf(e);
    m_cursor = screen;
    // The button state changes before anything else, so it holds even when the scroll-bar tracker
    // takes the event.
    if (e.kind == InputScript::Kind::Press) m_keys.set(buttonKey(e.button), true);
    if (e.kind == InputScript::Kind::Release) m_keys.set(buttonKey(e.button), false);
    if (trackScrollBar(e, screen)) return;

    int hitCode = HTCLIENT;
    // A capture window gets every event with the hit code left at HTCLIENT, so captured events
    // always become client messages.
    WindowHandle target = m_windows.focus().capture();
    if (target == NullHandle) target = m_windows.hitTester().windowFromPoint(screen, &hitCode);
    if (target == NullHandle) return;
    if (e.kind == InputScript::Kind::Press) {
        // Activation sends messages that may close the target, so the handle is checked again
        // before delivery.
        activateFor(target);
        if (!m_windows.isWindow(target)) return;
    }
    bool client = hitCode == HTCLIENT;
    int message = mouseMessage(e, client);
    if (e.kind == InputScript::Kind::Press)
        message = detectDoubleClick(message, target, hitCode, screen, e.time);
    // Client messages carry the key flags and a client point; non-client ones carry the hit code
    // and the screen point.
    if (client)
        m_windows.messages().sendMessage(target, message, m_keys.mouseKeyFlags(),
                              pointToLParam(m_windows.screenToClient(target, screen)));
    else
        m_windows.messages().sendMessage(target, message, hitCode, pointToLParam(screen));
}

// While a scroll bar is held it takes every mouse event itself.
bool MessagePump::trackScrollBar(const InputScript::Entry& e, Point screen) {
    ScrollBarTracker& tracker = m_windows.frame().tracker();
    if (!tracker.tracking()) return false;
    // Only a left release ends tracking; presses are swallowed, and every other event, a right
    // release included, is passed on as a move.
    if (e.kind == InputScript::Kind::Release && e.button == MouseButton::Left)
        tracker.release(screen);
    else if (e.kind != InputScript::Kind::Press)
        tracker.move(screen);
    return true;
}

WindowHandle MessagePump::keyboardTarget() const {
    WindowHandle focus = m_windows.focus().focus();
    // Without a focus window, keys go to the active window.
    return focus != NullHandle ? focus : m_windows.focus().activeWindow();
}

void MessagePump::deliverKey(const InputScript::Entry& e) {
    bool down = e.kind == InputScript::Kind::KeyDown;
    // wasDown is read before the update so that a repeated key down shows in bit 30 of lParam.
    bool wasDown = m_keys.isDown(e.key);
    m_keys.set(e.key, down);
    WindowHandle target = keyboardTarget();
    if (target == NullHandle) return;
    if (!down) {
        // Key up lParam: repeat count 1 with bit 30 (was down) and bit 31 (transition) set.
        m_windows.messages().sendMessage(target, WM_KEYUP, e.key, 1 | (1LL << 30) | (1LL << 31));
        return;
    }
    // Key down lParam: repeat count 1, with bit 30 set when the key was already held.
    LParam l = 1 | (wasDown ? (1LL << 30) : 0);
    WindowHandle dialog = dialogOf(target);
    if (dialog != NullHandle && DialogManager::isDialogMessage(dialog, target, WM_KEYDOWN, e.key, l))
        return;
    // TranslateMessage: the character follows the key down at once.
    auto c = Keyboard::characterFor(e.key, m_keys.isDown(VK_SHIFT), m_keys.isDown(VK_CONTROL));
    // The WM_CHAR is queued before WM_KEYDOWN is sent, so anything the key handler posts comes
    // after the character.
    if (c && e.translates)
        m_posted.push_back(Posted{nullptr, target, WM_CHAR, static_cast<WParam>(*c), l});
    m_windows.messages().sendMessage(target, WM_KEYDOWN, e.key, l);
}

// The wheel goes to the focus window: the high word of wParam is the signed turn, the low
// word the mouse key flags, lParam the pointer on the screen.
void MessagePump::deliverWheel(const InputScript::Entry& e) {
    WindowHandle target = keyboardTarget();
    if (target == NullHandle) return;
    // The delta is cut to 16 bits through a signed cast: -120 becomes 0xFF88 in the high word.
    const auto turn = static_cast<std::uint16_t>(static_cast<std::int16_t>(e.wheelDelta));
    const WParam w = (static_cast<WParam>(turn) << 16) | m_keys.mouseKeyFlags();
    m_windows.messages().sendMessage(target, WM_MOUSEWHEEL, w, pointToLParam(m_cursor));
}

void MessagePump::deliverInput(const InputScript::Entry& e) {
    switch (e.kind) {
    case InputScript::Kind::Wheel:
        deliverWheel(e);
        break;
    case InputScript::Kind::KeyDown:
    case InputScript::Kind::KeyUp:
        deliverKey(e);
        break;
    case InputScript::Kind::Character:
        // A scripted character carries repeat count 1 and leaves the key state as it is.
        deliverCharacter(keyboardTarget(), static_cast<WParam>(e.character), 1);
        break;
    default:
        deliverMouse(e);
    }
}

// Paints one window and hands the part of its top-level surface it covers to the display.
void MessagePump::paint(WindowHandle h) {
    // The handle is checked again after painting, since the window may be gone by then.
    m_windows.painting().paintNow(h);
    if (!m_windows.isWindow(h)) return;
    Surface* surface = m_windows.surface(h);
    if (!surface) return;
    // The client area's device position minus the client offset gives the window's own top-left on
    // the top-level surface; the present covers the whole window rectangle from there.
    Point origin = m_windows.clientDeviceRect(h).origin - m_windows.clientOffset(h);
    m_display.present(m_windows.topLevel(h), *surface,
                      Rectangle::originExtent(origin, m_windows.windowRect(h).extent()));
}

MessagePump::Step MessagePump::step() {
    // Posted items come first and count as input, so a nested loop asks its test after each one.
    if (!m_posted.empty()) {
        Posted p = m_posted.front();
        m_posted.pop_front();
        deliverPosted(p);
        return Step::Input;
    }
    std::int64_t now = clock().milliseconds();
    // Only entries already due are taken; a future entry waits while paints and timers run.
    if (auto next = input().nextTime(); next && *next <= now) {
        deliverInput(input().take());
        return Step::Input;
    }
    if (WindowHandle h = m_windows.painting().nextWindowToPaint(); h != NullHandle) {
        paint(h);
        return Step::Other;
    }
    if (auto tick = m_windows.timers().takeDue(now)) {
        ScrollBarTracker& tracker = m_windows.frame().tracker();
        // Timers that the scroll-bar tracker owns go to the tracker and never reach the window as
        // WM_TIMER.
        if (tracker.owns(tick->window, tick->id))
            tracker.tick();
        else
            m_windows.messages().sendMessage(tick->window, WM_TIMER, tick->id, 0);
        return Step::Other;
    }
    return Step::Nothing;
}

// The time of the next input entry or timer, whichever comes first.
std::optional<std::int64_t> MessagePump::nextEventTime() const {
    std::optional<std::int64_t> next = input().nextTime();
    if (auto timer = m_windows.timers().nextDue(); timer && (!next || *timer < *next)) next = timer;
    return next;
}

void MessagePump::failIfButtonHeld() const {
    // The left button is named when both are held.
    const char* button = m_keys.isDown(VK_LBUTTON)   ? "left"
                         : m_keys.isDown(VK_RBUTTON) ? "right"
                                                     : nullptr;
    if (button)
        throw HostError(std::string("Input script ended while the ") + button +
                        " mouse button is held down");
}

// --- Running ---------------------------------------------------------------------------------

void MessagePump::consumeInputUntil(const std::function<bool()>& done) {
    DepthScope scope(m_depth);
    std::optional<std::int64_t> inputEndedAt;
    while (true) {
        Step r = step();
        // `done` is asked only after an input step; paints and timer ticks loop on without asking.
        if (r == Step::Input) {
            if (done()) return;
            continue;
        }
        if (r == Step::Other) continue;
        // On a live display the loop waits for the user with no idle limit.
        if (m_display.isLive()) {
            waitForUser();
            continue;
        }
        if (input().isEmpty()) {
            failIfButtonHeld();
            std::int64_t now = clock().milliseconds();
            // inputEndedAt is set once, at the first idle pass after the input ran out; with the
            // default limit of 60000 ms, a next timer due more than 60000 ms after that time
            // raises.
            if (!inputEndedAt) inputEndedAt = now;
            auto timer = m_windows.timers().nextDue();
            if (!timer)
                throw HostError("Input script ended while a nested input loop waits for input");
            if (*timer - *inputEndedAt > m_idleLimit)
                throw HostError("Input script ended; a nested input loop ran on timer ticks "
                                "alone for " + std::to_string(m_idleLimit) + " ms");
        }
        // When the input is empty the checks above have made sure a timer is pending, so
        // nextEventTime has a value here.
        clock().waitUntil(*nextEventTime());
    }
}

void MessagePump::run() {
    while (true) {
        if (step() != Step::Nothing) continue;
        if (input().isEmpty()) return;
        // With input left, the clock moves to the next entry or to an earlier timer.
        clock().waitUntil(*nextEventTime());
    }
}

void MessagePump::runLive() {
    if (!m_display.isLive()) {
        run();
        return;
    }
    while (!m_display.isClosed()) {
        if (step() == Step::Nothing) m_display.waitForInput(nextEventTime());
    }
}

// A nested loop on a live display waits for the user as long as it takes, but not after the
// user closed the display: nothing would end the loop then.
void MessagePump::waitForUser() {
    if (m_display.isClosed())
        throw HostError("The display was closed while a nested input loop waits for input");
    m_display.waitForInput(nextEventTime());
}

void MessagePump::runUntil(std::int64_t time) {
    while (true) {
        if (step() != Step::Nothing) continue;
        auto next = nextEventTime();
        // When nothing is due by `time`, the clock is moved to `time` and every step ready then is
        // run before returning; an event due exactly at `time` is waited for and run in the loop.
        if (!next || *next > time) {
            clock().waitUntil(time);
            while (step() != Step::Nothing) {
            }
            return;
        }
        clock().waitUntil(*next);
    }
}

bool MessagePump::processNext() {
    return step() != Step::Nothing;
}

// --- Queues ----------------------------------------------------------------------------------

bool MessagePump::postMessage(WindowHandle h, int message, WParam w, LParam l) {
    // A dead handle queues nothing.
    if (!m_windows.isWindow(h)) return false;
    m_posted.push_back(Posted{nullptr, h, message, w, l});
    return true;
}

void MessagePump::postInputEvent(std::shared_ptr<InputEvent> event) {
    if (!event) return;
    if (event->isMouseMove()) {
        // A newer mouse move for the same receiver and selector overwrites the arguments of the
        // one still waiting, so moves collapse and keep the first one's place in the queue.
        auto waiting = std::find_if(m_posted.begin(), m_posted.end(), [&](const Posted& p) {
            return p.event && p.event->isMouseMove() &&
                   p.event->receiverHandle() == event->receiverHandle() &&
                   p.event->selector() == event->selector();
        });
        if (waiting != m_posted.end()) {
            waiting->event->arguments(event->arguments());
            return;
        }
    }
    m_posted.push_back(Posted{std::move(event)});
}

std::vector<std::shared_ptr<InputEvent>> MessagePump::pendingInputEvents() const {
    std::vector<std::shared_ptr<InputEvent>> events;
    for (const Posted& p : m_posted)
        if (p.event) events.push_back(p.event);
    return events;
}

void MessagePump::dropQueuedFor(WindowHandle h) {
    std::erase_if(m_posted, [h](const Posted& p) {
        // Input events are matched by their receiver, messages by their window.
        return p.event ? p.event->receiverHandle() == h : p.window == h;
    });
}

// --- Key state ------------------------------------------------------------------------------

bool MessagePump::isAsyncKeyDown(int virtualKey) const {
    // The live state: the entries whose time has come count, taken or not.
    bool down = m_keys.isDown(virtualKey);
    std::int64_t now = clock().milliseconds();
    for (const InputScript::Entry& e : input().entries()) {
        // The scan stops at the first entry not yet due; among due entries the last press or
        // release of the key wins.
        if (e.time > now) break;
        // Mouse presses and releases map to VK_LBUTTON or VK_RBUTTON, so buttons are asked by
        // virtual key like keys.
        int key = isButton(e.kind) ? buttonKey(e.button) : e.key;
        if (key != virtualKey) continue;
        if (e.kind == InputScript::Kind::Press || e.kind == InputScript::Kind::KeyDown) down = true;
        if (e.kind == InputScript::Kind::Release || e.kind == InputScript::Kind::KeyUp) down = false;
    }
    return down;
}

}  // namespace quorvel::host
