/*
 * Bridges the host's window system and SDL. Presents and drawing notes gather as damage on one
 * SdlWindow per top-level handle, kept in a map keyed by that handle, and flush copies each dirty
 * window's surface out. waitForInput is the one place the desktop is asked for events: it flushes,
 * hands the host's clipboard text to the desktop, blocks until an event or the deadline, then
 * drains every queued event through handle. handle deals with quit, clipboard and expose events
 * itself and passes input to SdlInput with the event window's screen origin. m_sharedText holds
 * the last text exchanged, so neither clipboard echoes back what it just received.
 */
#include "quorvel/host/live/SdlDisplay.h"

#include <SDL.h>

#include <algorithm>
#include <climits>

#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/windows/Clipboard.h"
#include "quorvel/host/windows/HostContext.h"
#include "quorvel/host/windows/VirtualClock.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::host {

namespace {

// The real window an input event happened in; 0 for other events.
std::uint32_t windowIdOf(const SDL_Event& event) {
    // Only input events carry their window's id; it picks the origin that turns window-relative
    // mouse points into host screen points.
    switch (event.type) {
    case SDL_MOUSEMOTION: return event.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.windowID;
    case SDL_MOUSEWHEEL: return event.wheel.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return event.key.windowID;
    case SDL_TEXTINPUT: return event.text.windowID;
    default: return 0;
    }
}

}  // namespace

SdlDisplay::SdlDisplay() : m_clock(std::make_unique<VirtualClock>()) {
    // Checked before SDL starts: with none of these set, the default video drivers have no desktop
    // to reach.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        throw HostError("Cannot reach the desktop: no display to open a window on (DISPLAY is not set)");
    // A click that brings a window to the front is a click on what it shows, too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw HostError(std::string("Cannot reach the desktop: ") + SDL_GetError());
    // Without a desktop SDL falls back to windows nobody sees; a program would run on
    // unseen. Only a driver asked for by name (SDL_VIDEODRIVER) may be one of those.
    const std::string driver = SDL_GetCurrentVideoDriver();
    // With SDL_VIDEODRIVER set the driver was chosen by name; otherwise offscreen or dummy means
    // SDL fell back, so the subsystem just started is shut down before raising.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw HostError("Cannot reach the desktop: no display to open a window on");
    }
    // Without text input SDL sends no SDL_TEXTINPUT, and SdlInput leaves printable keys'
    // characters to those events.
    SDL_StartTextInput();
}

SdlDisplay::~SdlDisplay() {
    // The windows go first, while video is still up, since each SdlWindow destructor calls
    // SDL_DestroyWindow.
    m_windows.clear();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

HostContext& SdlDisplay::startContext() {
    // `shown` reaches the display after ownership moves into the context; sharing waits until the
    // context exists because the clipboard is the context's.
    auto display = std::make_unique<SdlDisplay>();
    SdlDisplay& shown = *display;
    HostContext& context = HostContext::startOn(std::move(display));
    shown.shareClipboard(context.clipboard());
    return context;
}

void SdlDisplay::useClock(std::unique_ptr<Clock> clock) {
    if (clock) m_clock = std::move(clock);
}

bool SdlDisplay::isLive() const {
    return !m_clock->isVirtual();
}

SdlWindow& SdlDisplay::windowFor(WindowHandle topLevel, const Surface& surface) {
    auto it = m_windows.find(topLevel);
    // Opened lazily at the window's screen origin with the surface's size; a new SdlWindow starts
    // fully damaged.
    if (it == m_windows.end()) {
        WindowSystem& windows = WindowSystem::current();
        const Rectangle frame = windows.screenRect(topLevel);
        auto window = std::make_unique<SdlWindow>(topLevel, frame.origin, surface.extent(),
                                                  windows.windowText(topLevel).c_str());
        it = m_windows.emplace(topLevel, std::move(window)).first;
    }
    return *it->second;
}

void SdlDisplay::present(WindowHandle topLevel, const Surface& surface, const Rectangle& damaged) {
    windowFor(topLevel, surface).damage(damaged);
    // On a virtual clock each present reaches the screen at once; a live display leaves it to the
    // flush in waitForInput, so many presents cost one update.
    if (!isLive()) flush();
}

// A window that was never presented has no real window yet: its first present shows all
// that was drawn before.
void SdlDisplay::drawing(WindowHandle topLevel, const Rectangle& device) {
    if (auto it = m_windows.find(topLevel); it != m_windows.end()) it->second->damage(device);
}

void SdlDisplay::windowGone(WindowHandle topLevel) {
    m_windows.erase(topLevel);
}

void SdlDisplay::flush() {
    WindowSystem& windows = WindowSystem::current();
    // Windows without damage are passed over without asking for their surface; a null surface is
    // passed over too.
    for (auto& [handle, window] : m_windows)
        if (const Surface* surface = window->isDirty() ? windows.surface(handle) : nullptr)
            window->flush(*surface);
}

SdlWindow* SdlDisplay::windowWithId(std::uint32_t id) const {
    for (const auto& [handle, window] : m_windows)
        if (window->id() == id) return window.get();
    return nullptr;
}

// The host's screen point of the real window's top-left corner.
Point SdlDisplay::originOf(const SdlWindow& window) const {
    WindowSystem& windows = WindowSystem::current();
    // A top-level window that no longer exists gives the origin (0, 0) instead of a rectangle
    // lookup.
    if (!windows.isWindow(window.topLevel())) return {};
    return windows.screenRect(window.topLevel()).origin;
}

void SdlDisplay::waitForInput(std::optional<std::int64_t> until) {
    flush();
    giveDesktopClipboard();
    SDL_Event event;
    bool arrived;
    if (until) {
        // The time left is clamped into SDL's int milliseconds: deadline 1500 at clock 1200 waits
        // 300 ms, a deadline already past waits 0 and only polls.
        const std::int64_t wait = std::clamp<std::int64_t>(*until - m_clock->milliseconds(), 0, INT_MAX);
        arrived = SDL_WaitEventTimeout(&event, static_cast<int>(wait)) != 0;
    } else {
        arrived = SDL_WaitEvent(&event) != 0;
    }
    // A timeout with no event returns so the pump can run its timers.
    if (!arrived) return;
    handle(event);
    while (SDL_PollEvent(&event)) handle(event);
}

void SdlDisplay::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        m_closed = true;
        return;
    case SDL_CLIPBOARDUPDATE:
        takeDesktopClipboard();
        return;
    case SDL_WINDOWEVENT:
        // The buffer still holds the pixels, so they are shown again without copying from the
        // surface.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED)
            if (SdlWindow* window = windowWithId(event.window.windowID)) window->redraw();
        return;
    default:
        break;
    }
    SdlWindow* window = windowWithId(windowIdOf(event));
    // An event outside any known window translates with origin (0, 0).
    m_input.translate(event, m_clock->milliseconds(), window ? originOf(*window) : Point());
}

void SdlDisplay::shareClipboard(Clipboard& clipboard) {
    m_clipboard = &clipboard;
    takeDesktopClipboard();
}

void SdlDisplay::takeDesktopClipboard() {
    if (!m_clipboard || !SDL_HasClipboardText()) return;
    char* text = SDL_GetClipboardText();
    std::string desktop = text ? text : "";
    SDL_free(text);
    // Unchanged desktop text is not written again, so the host clipboard is set only on a real
    // change.
    if (desktop == m_sharedText) return;
    m_sharedText = desktop;
    m_clipboard->text(desktop);
}

void SdlDisplay::giveDesktopClipboard() {
    // Text that came from the desktop equals m_sharedText and so is not sent back.
    if (!m_clipboard || m_clipboard->text() == m_sharedText) return;
    m_sharedText = m_clipboard->text();
    SDL_SetClipboardText(m_sharedText.c_str());
}

}  // namespace quorvel::host
