#pragma once

#include <optional>

#include "quorvel/host/graphics/Region.h"
#include "quorvel/host/objects/Rectangle.h"
#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

class Pen;
class WindowSystem;
struct NativeWindow;

// The record BeginPaint fills: the device context, whether the background still needs
// erasing (WM_ERASEBKGND answered 0) and the bounding box of the paint region (client
// coordinates).
struct PaintStruct {
    int hdc = 0;
    bool erase = false;
    Rectangle rcPaint;
};

// The windows' update regions and the paint cycle: invalidation accumulates a region per
// window (and passes it on to the children beneath unless WS_CLIPCHILDREN), the pump asks
// for the next window to paint, and BeginPaint/EndPaint bracket a window's WM_PAINT.
// ScrollWindow moves the pixels that stay and the pending update with them.
//
// All coordinates are the window's client coordinates; a bad handle answers false, 0 or an
// empty region and sets the window system's last error.
class PaintCycle {
public:
    explicit PaintCycle(WindowSystem& system) : m_system(system) {}

    // Adds r (absent: the whole client) to the update region; `erase` sticks until
    // BeginPaint. Children beneath get their part too, unless the window has
    // WS_CLIPCHILDREN; a child whose frame is hit redraws its frame.
    bool invalidateRect(WindowHandle h, const std::optional<Rectangle>& r, bool erase);
    bool invalidateRegion(WindowHandle h, const Region& region, bool erase);
    bool validateRect(WindowHandle h, const std::optional<Rectangle>& r);
    Region updateRegion(WindowHandle h) const;
    bool needsErase(WindowHandle h) const;
    // A visible window with a non-empty update region or a frame to draw, parents before
    // children, top-level windows in z-order; 0 when nothing needs painting.
    WindowHandle nextWindowToPaint() const;
    // WM_NCPAINT when the frame needs drawing, then WM_PAINT when the update region is not
    // empty. A WM_PAINT that validated nothing has its region validated, so that a handler
    // that never paints cannot keep the pump busy.
    bool paintNow(WindowHandle h);
    // paintNow on h and then on its descendants.
    bool updateWindow(WindowHandle h);
    // Sends WM_ERASEBKGND when the erase flag is set, validates the whole update region and
    // answers a device context clipped to region ∩ client, with rcPaint its bounding box.
    // `pen` (a window's graphics tool) is bound when given; else the context has its own.
    PaintStruct beginPaint(WindowHandle h, Pen* pen = nullptr);
    void endPaint(WindowHandle h, const PaintStruct& paint);
    // Moves the pixels of (rect ∩ client) ∩ (clip ∩ client) by (dx, dy), invalidates (with
    // erase) what is left uncovered, shifts a pending update region, and without a rect
    // moves the children too. 1, or 0 for a bad handle.
    int scrollWindow(WindowHandle h, int dx, int dy, const std::optional<Rectangle>& rect,
                     const std::optional<Rectangle>& clip);

private:
    void invalidateChildren(const NativeWindow& n, const Region& region, bool erase);

    WindowSystem& m_system;
};

}  // namespace quorvel::host
