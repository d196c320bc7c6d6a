#include "quorvel/host/interface/Notifier.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>

#include "quorvel/host/windows/DialogManager.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/windows/InputEvent.h"
#include "quorvel/host/windows/InputScript.h"
#include "quorvel/host/windows/Keyboard.h"
#include "quorvel/host/windows/MainWindow.h"
#include "quorvel/host/windows/VirtualClock.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::host {

namespace {

constexpr int doubleClickTime = 500;
constexpr int doubleClickDistance = 2;   // |dx| and |dy| below this
constexpr std::uint8_t keyDownBit = 0x80;
constexpr std::uint8_t keyToggleBit = 0x01;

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

// What one step of the pump did: input (posted or from the device) wakes a nested loop's
// test; paints and timer ticks do not.
enum class Step { Nothing, Input, Other };

struct State {
    std::unique_ptr<Clock> clock = std::make_unique<VirtualClock>();
    InputScript script;
    std::deque<Posted> posted;
    std::array<std::uint8_t, 256> keys{};
    Point cursor;
    LastClick lastClick;
    int depth = 0;
    std::int64_t idleLimit = 60000;
};

State& state() {
    // Never destroyed, like the window system that uses it while windows go away at exit.
    static State* s = new State;
    return *s;
}

WindowSystem& system() {
    return WindowSystem::current();
}

bool keyIsDown(int virtualKey) {
    return virtualKey >= 0 && virtualKey < 256 &&
           (state().keys[static_cast<std::size_t>(virtualKey)] & keyDownBit);
}

void setKey(int virtualKey, bool down) {
    if (virtualKey < 0 || virtualKey >= 256) return;
    std::uint8_t& k = state().keys[static_cast<std::size_t>(virtualKey)];
    if (down && !(k & keyDownBit)) k ^= keyToggleBit;
    k = static_cast<std::uint8_t>(down ? (k | keyDownBit) : (k & ~keyDownBit));
}

int mouseKeyFlags() {
    return (keyIsDown(VK_LBUTTON) ? MK_LBUTTON : 0) | (keyIsDown(VK_RBUTTON) ? MK_RBUTTON : 0) |
           (keyIsDown(VK_SHIFT) ? MK_SHIFT : 0) | (keyIsDown(VK_CONTROL) ? MK_CONTROL : 0);
}

std::string heldButtonName() {
    if (keyIsDown(VK_LBUTTON)) return "left";
    if (keyIsDown(VK_RBUTTON)) return "right";
    return {};
}

// The dialog that handles keys for a window: its MainWindow when that is a dialog.
WindowHandle dialogOf(WindowHandle target) {
    WindowHandle top = system().topLevel(target);
    auto* main = dynamic_cast<MainWindow*>(system().windowObject(top));
    return main && main->isDialog() ? top : NullHandle;
}

void deliverCharacter(WindowHandle target, WParam c, LParam l) {
    if (!system().isWindow(target)) return;
    WindowHandle dialog = dialogOf(target);
    if (dialog != NullHandle && DialogManager::isDialogMessage(dialog, target, WM_CHAR, c, l)) return;
    system().sendMessage(target, WM_CHAR, c, l);
}

void deliverPosted(const Posted& p) {
    if (p.event) {
        p.event->dispatch();
    } else if (p.message == WM_CHAR) {
        deliverCharacter(p.window, p.w, p.l);
    } else if (system().isWindow(p.window)) {
        system().sendMessage(p.window, p.message, p.w, p.l);
    }
}

// Where the window is now; where it was when the entry was made if it has closed since.
Point screenPointOf(const InputScript::Entry& e) {
    if (e.window == NullHandle || !system().isWindow(e.window)) return e.screenPoint;
    return system().clientToScreen(e.window, e.point);
}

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

// A press becomes a double click when it repeats the last press of the same button on the
// same window soon enough and near enough, and the window's class asks for double clicks
// (or the press is outside the client area). The detector then starts over.
int detectDoubleClick(int message, WindowHandle target, int hitCode, Point screen,
                      std::int64_t time) {
    LastClick& last = state().lastClick;
    bool wantsDoubleClicks =
        hitCode != HTCLIENT || (system().classStyle(target) & CS_DBLCLKS) != 0;
    if (wantsDoubleClicks && message == last.message && target == last.window &&
        time - last.time < doubleClickTime &&
        std::abs(screen.x - last.point.x) < doubleClickDistance &&
        std::abs(screen.y - last.point.y) < doubleClickDistance) {
        last.message = 0;
        return message + (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN);
    }
    last = {message, target, time, screen};
    return message;
}

// A click into a window that is not active makes its top-level window the active one.
void activateFor(WindowHandle target) {
    WindowHandle top = system().topLevel(target);
    if (top == system().activeWindow()) return;
    system().setActiveWindow(top);
    WindowHandle focus = system().focus();
    if (focus == NullHandle || system().topLevel(focus) != top) system().setFocus(top);
}

void deliverMouse(const InputScript::Entry& e) {
    Point screen = screenPointOf(e);
    state().cursor = screen;
    int buttonKey = e.button == MouseButton::Left ? VK_LBUTTON : VK_RBUTTON;
    if (e.kind == InputScript::Kind::Press) setKey(buttonKey, true);
    if (e.kind == InputScript::Kind::Release) setKey(buttonKey, false);

    int hitCode = HTCLIENT;
    WindowHandle target = system().capture();
    if (target == NullHandle) target = system().windowFromPoint(screen, &hitCode);
    if (target == NullHandle) return;
    if (e.kind == InputScript::Kind::Press) {
        activateFor(target);
        if (!system().isWindow(target)) return;
    }
    bool client = hitCode == HTCLIENT;
    int message = mouseMessage(e, client);
    if (e.kind == InputScript::Kind::Press)
        message = detectDoubleClick(message, target, hitCode, screen, e.time);
    if (client)
        system().sendMessage(target, message, mouseKeyFlags(),
                             pointToLParam(system().screenToClient(target, screen)));
    else
        system().sendMessage(target, message, hitCode, pointToLParam(screen));
}

WindowHandle keyboardTarget() {
    WindowHandle focus = system().focus();
    return focus != NullHandle ? focus : system().activeWindow();
}

void deliverKey(const InputScript::Entry& e) {
    bool down = e.kind == InputScript::Kind::KeyDown;
    bool wasDown = keyIsDown(e.key);
    setKey(e.key, down);
    WindowHandle target = keyboardTarget();
    if (target == NullHandle) return;
    if (!down) {
        system().sendMessage(target, WM_KEYUP, e.key, 1 | (1LL << 30) | (1LL << 31));
        return;
    }
    LParam l = 1 | (wasDown ? (1LL << 30) : 0);
    WindowHandle dialog = dialogOf(target);
    if (dialog != NullHandle && DialogManager::isDialogMessage(dialog, target, WM_KEYDOWN, e.key, l))
        return;
    // TranslateMessage: the character follows the key down at once.
    if (auto c = Keyboard::characterFor(e.key, keyIsDown(VK_SHIFT), keyIsDown(VK_CONTROL)))
        state().posted.push_back(Posted{nullptr, target, WM_CHAR, static_cast<WParam>(*c), l});
    system().sendMessage(target, WM_KEYDOWN, e.key, l);
}

void deliverInput(const InputScript::Entry& e) {
    switch (e.kind) {
    case InputScript::Kind::KeyDown:
    case InputScript::Kind::KeyUp:
        deliverKey(e);
        break;
    case InputScript::Kind::Character:
        deliverCharacter(keyboardTarget(), static_cast<WParam>(e.character), 1);
        break;
    default:
        deliverMouse(e);
    }
}

Step step() {
    State& s = state();
    if (!s.posted.empty()) {
        Posted p = s.posted.front();
        s.posted.pop_front();
        deliverPosted(p);
        return Step::Input;
    }
    std::int64_t now = s.clock->milliseconds();
    if (auto next = s.script.nextTime(); next && *next <= now) {
        deliverInput(s.script.take());
        return Step::Input;
    }
    if (WindowHandle h = system().nextWindowToPaint(); h != NullHandle) {
        system().paintNow(h);
        return Step::Other;
    }
    if (auto tick = system().takeDueTimer(now)) {
        system().sendMessage(tick->window, WM_TIMER, tick->id, 0);
        return Step::Other;
    }
    return Step::Nothing;
}

// The time of the next scripted entry or timer, whichever comes first.
std::optional<std::int64_t> nextEventTime() {
    std::optional<std::int64_t> next = state().script.nextTime();
    if (auto timer = system().nextTimerDue(); timer && (!next || *timer < *next)) next = timer;
    return next;
}

void failIfButtonHeld() {
    std::string button = heldButtonName();
    if (!button.empty())
        throw HostError("Input script ended while the " + button + " mouse button is held down");
}

class DepthScope {
public:
    DepthScope() { ++state().depth; }
    ~DepthScope() { --state().depth; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;
};

}  // namespace

// --- Operations the panes use -----------------------------------------------------------------

Window* Notifier::findWindow(WindowHandle h) {
    return system().windowObject(h);
}

bool Notifier::isKeyDown(int virtualKey) {
    return keyIsDown(virtualKey);
}

bool Notifier::isAsyncKeyDown(int virtualKey) {
    // The live state: the entries whose time has come count, taken or not.
    bool down = keyIsDown(virtualKey);
    State& s = state();
    std::int64_t now = s.clock->milliseconds();
    for (const InputScript::Entry& e : s.script.entries()) {
        if (e.time > now) break;
        int key = e.key;
        if (e.kind == InputScript::Kind::Press || e.kind == InputScript::Kind::Release)
            key = e.button == MouseButton::Left ? VK_LBUTTON : VK_RBUTTON;
        if (key != virtualKey) continue;
        if (e.kind == InputScript::Kind::Press || e.kind == InputScript::Kind::KeyDown) down = true;
        if (e.kind == InputScript::Kind::Release || e.kind == InputScript::Kind::KeyUp) down = false;
    }
    return down;
}

void Notifier::consumeInputUntil(const std::function<bool()>& done) {
    DepthScope scope;
    State& s = state();
    std::optional<std::int64_t> scriptEndedAt;
    while (true) {
        Step r = step();
        if (r == Step::Input) {
            if (done()) return;
            continue;
        }
        if (r == Step::Other) continue;
        if (s.script.isEmpty()) {
            failIfButtonHeld();
            std::int64_t now = s.clock->milliseconds();
            if (!scriptEndedAt) scriptEndedAt = now;
            auto timer = system().nextTimerDue();
            if (!timer)
                throw HostError("Input script ended while a nested input loop waits for input");
            if (*timer - *scriptEndedAt > s.idleLimit)
                throw HostError("Input script ended; a nested input loop ran on timer ticks "
                                "alone for " + std::to_string(s.idleLimit) + " ms");
        }
        s.clock->waitUntil(*nextEventTime());
    }
}

std::int64_t Notifier::millisecondClockValue() {
    return state().clock->milliseconds();
}

// --- Running --------------------------------------------------------------------------------------

InputScript& Notifier::script() {
    return state().script;
}

void Notifier::run() {
    State& s = state();
    while (true) {
        if (step() != Step::Nothing) continue;
        if (s.script.isEmpty()) return;
        s.clock->waitUntil(*nextEventTime());
    }
}

void Notifier::runUntil(std::int64_t time) {
    State& s = state();
    while (true) {
        if (step() != Step::Nothing) continue;
        auto next = nextEventTime();
        if (!next || *next > time) {
            s.clock->waitUntil(time);
            while (step() != Step::Nothing) {
            }
            return;
        }
        s.clock->waitUntil(*next);
    }
}

void Notifier::runFor(std::int64_t milliseconds) {
    runUntil(millisecondClockValue() + milliseconds);
}

bool Notifier::processNext() {
    return step() != Step::Nothing;
}

int Notifier::depth() {
    return state().depth;
}

// --- Clock ----------------------------------------------------------------------------------------

Clock& Notifier::clock() {
    return *state().clock;
}

VirtualClock* Notifier::virtualClock() {
    return dynamic_cast<VirtualClock*>(state().clock.get());
}

void Notifier::useClock(std::unique_ptr<Clock> clock) {
    if (clock) state().clock = std::move(clock);
}

std::int64_t Notifier::idleLimit() {
    return state().idleLimit;
}

void Notifier::idleLimit(std::int64_t milliseconds) {
    state().idleLimit = milliseconds;
}

// --- Queues -----------------------------------------------------------------------------------------

bool Notifier::postMessage(WindowHandle h, int message, WParam w, LParam l) {
    if (!system().isWindow(h)) return false;
    state().posted.push_back(Posted{nullptr, h, message, w, l});
    return true;
}

void Notifier::postInputEvent(std::shared_ptr<InputEvent> event) {
    if (!event) return;
    std::deque<Posted>& posted = state().posted;
    if (event->isMouseMove()) {
        auto waiting = std::find_if(posted.begin(), posted.end(), [&](const Posted& p) {
            return p.event && p.event->isMouseMove() &&
                   p.event->receiverHandle() == event->receiverHandle() &&
                   p.event->selector() == event->selector();
        });
        if (waiting != posted.end()) {
            waiting->event->arguments(event->arguments());
            return;
        }
    }
    posted.push_back(Posted{std::move(event)});
}

std::vector<std::shared_ptr<InputEvent>> Notifier::pendingInputEvents() {
    std::vector<std::shared_ptr<InputEvent>> events;
    for (const Posted& p : state().posted)
        if (p.event) events.push_back(p.event);
    return events;
}

void Notifier::dropQueuedFor(WindowHandle h) {
    std::erase_if(state().posted, [h](const Posted& p) {
        return p.event ? p.event->receiverHandle() == h : p.window == h;
    });
}

// --- Key state and pointer ------------------------------------------------------------------------

int Notifier::keyState(int virtualKey) {
    if (virtualKey < 0 || virtualKey >= 256) return 0;
    std::uint8_t k = state().keys[static_cast<std::size_t>(virtualKey)];
    return (k & keyDownBit ? 0x8000 : 0) | (k & keyToggleBit);
}

int Notifier::asyncKeyState(int virtualKey) {
    return isAsyncKeyDown(virtualKey) ? 0x8000 : 0;
}

Point Notifier::cursorPosition() {
    return state().cursor;
}

void Notifier::cursorPosition(Point screen) {
    state().cursor = screen;
}

void Notifier::reset() {
    State& s = state();
    s.clock = std::make_unique<VirtualClock>();
    s.script.clear();
    s.posted.clear();
    s.keys.fill(0);
    s.cursor = {};
    s.lastClick = {};
    s.depth = 0;
    s.idleLimit = 60000;
}

}  // namespace quorvel::host
