#pragma once

#include <cstdint>

#include "quorvel/host/objects/Point.h"
#include "quorvel/host/objects/Rectangle.h"
#include "quorvel/host/windows/WindowConstants.h"

struct SDL_Window;

namespace quorvel::host {

class Surface;

// One real window on the desktop showing one top-level window's surface. The parts of the
// surface that were drawn are gathered (`damage`) and on `flush` copied into the window's
// buffer and shown in one update, so that a repaint of many panes costs one trip to the
// screen and the pixels shown are the ones drawn last.
class SdlWindow {
public:
    /// Opens a window the size of `extent` at `position` on the desktop, titled `title`;
    /// raises HostError when the desktop refuses.
    SdlWindow(WindowHandle topLevel, Point position, Point extent, const char* title);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// The host's top-level window this one shows.
    WindowHandle topLevel() const { return m_topLevel; }
    /// The desktop's number for the window, which its events carry.
    std::uint32_t id() const;
    /// Adds a part of the surface (device coordinates) to be shown on the next flush.
    void damage(const Rectangle& part);
    /// Copies the damaged parts of `surface` into the window's buffer and shows them; the
    /// window takes the surface's size first when it differs, and then shows all of it.
    /// Nothing when nothing was damaged.
    void flush(const Surface& surface);
    /// Shows the whole buffer again (the desktop lost what it showed).
    void redraw();
    /// Whether a damaged part waits to be shown.
    bool isDirty() const { return !m_damaged.isEmpty(); }

private:
    void resize(Point extent);

    WindowHandle m_topLevel;
    SDL_Window* m_window = nullptr;
    Point m_extent;
    Rectangle m_damaged;
};

}  // namespace quorvel::host
