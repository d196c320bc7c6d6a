#pragma once

#include "quorvel/host/objects/Point.h"
#include "quorvel/host/objects/Rectangle.h"
#include "quorvel/host/windows/ScrollBarGeometry.h"
#include "quorvel/host/windows/ScrollBarTracker.h"
#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

class Pen;
class Region;
class Surface;
class WindowSystem;
struct NativeWindow;
struct ScrollBarState;

// The non-client frame of a window and the numbers of its scroll bars: how much of the
// window rectangle the frame takes (1 pixel for WS_BORDER, 2 for WS_EX_CLIENTEDGE, 16 on
// the right for WS_VSCROLL and at the bottom for WS_HSCROLL), what a point on it hits, and
// how it is drawn (the border, the sunken edge, plain scroll bars). The window system owns
// one, which answers the scroll-bar operations on window handles and holds the press on a
// bar while it is tracked (tracker()); the measuring and drawing work on a window's record.
class NonClientFrame {
public:
    static constexpr int ScrollBarSize = 16;

    explicit NonClientFrame(WindowSystem& system) : m_system(system), m_tracker(system) {}

    ScrollBarTracker& tracker() { return m_tracker; }

    // bar SB_HORZ or SB_VERT. A window bar with an empty range (min == max) is hidden (its
    // WS_xSCROLL bit cleared), a real range shows it; either change resizes the client and
    // sends WM_SIZE. The position is clamped; setScrollPos answers the old position. A bad
    // handle or bar answers false, 0 or an empty state.
    bool setScrollRange(WindowHandle h, int bar, int min, int max, bool redraw);
    ScrollBarState scrollBar(WindowHandle h, int bar) const;
    int setScrollPos(WindowHandle h, int bar, int position, bool redraw);
    int scrollPos(WindowHandle h, int bar) const;

    // The frame's left, top, right and bottom widths.
    static Rectangle insets(const NativeWindow& n);
    // The WM_NCHITTEST answer for a point in window coordinates (the window rectangle's
    // top-left at (0, 0)); `client` is the client area's extent.
    static int hitTest(const NativeWindow& n, Point local, Point client);
    // Where a shown bar (SB_HORZ or SB_VERT) lies, in window coordinates; empty when the bar
    // is hidden or the number is bad.
    static Rectangle scrollBarRect(const NativeWindow& n, int bar);
    // The part of the bar at a point in window coordinates; None off the bar.
    static ScrollBarPart partAt(const NativeWindow& n, int bar, Point local);
    // Draws the frame onto `surface` at `device` (the window rectangle in device
    // coordinates), clipped to `visible`.
    static void paint(const NativeWindow& n, Surface& surface, const Rectangle& device,
                      const Region& visible);

    // bar SB_HORZ or SB_VERT. Sets the range and clamps the position; answers true when the
    // bar appears or disappears (the client area changes: the WS_xSCROLL bit follows
    // whether the range is empty). The frame is marked for drawing when it changes or when
    // `redraw` asks for it. False for a bad bar number and nothing changes.
    static bool setRange(NativeWindow& n, int bar, int min, int max, bool redraw);
    // The old position; the new one is clamped to the range.
    static int setPosition(NativeWindow& n, int bar, int position, bool redraw);
    static bool isBar(int bar);

private:
    static Rectangle innerRect(const NativeWindow& n);
    static void paintScrollBars(Pen& pen, const NativeWindow& n);
    static void paintScrollBar(Pen& pen, const Rectangle& bar, const ScrollBarState& state,
                               bool vertical);
    static void paintArrow(Pen& pen, const Rectangle& button, bool vertical, bool towardEnd);
    static constexpr int ArrowRows = 4;

    WindowSystem& m_system;
    ScrollBarTracker m_tracker;
};

}  // namespace quorvel::host
