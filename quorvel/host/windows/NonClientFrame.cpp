/*
 * Measures, hit-tests and draws a window's non-client frame from the frameStyle and frameExStyle
 * bits of its NativeWindow record, and keeps the numbers of its two scroll bars. insets is the
 * base of the geometry: hitTest, innerRect and scrollBarRect are all derived from it. paint draws
 * the border, the sunken edge and the bars with a Pen bound to the surface. The handle-based
 * setters look the record up through the window system; when setRange shows or hides a bar, they
 * report the client-area change so the client is resized.
 */
#include "quorvel/host/windows/NonClientFrame.h"

#include <algorithm>

#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/SystemColors.h"
#include "quorvel/host/windows/NativeWindow.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::host {

Rectangle NonClientFrame::insets(const NativeWindow& n) {
    // The two frame bits add up, so a border with a client edge gives 3 on every side; the bars
    // then widen only the right and bottom insets, for example 3 + 16 = 19 on the right.
    int edge = (n.frameStyle & WS_BORDER ? 1 : 0) + (n.frameExStyle & WS_EX_CLIENTEDGE ? 2 : 0);
    Rectangle result(edge, edge, edge, edge);
    if (n.frameStyle & WS_VSCROLL) result.corner.x += ScrollBarSize;
    if (n.frameStyle & WS_HSCROLL) result.corner.y += ScrollBarSize;
    return result;
}

int NonClientFrame::hitTest(const NativeWindow& n, Point local, Point clientExtent) {
    // A point outside the window rectangle answers HTNOWHERE before any frame part is tested.
    if (!Rectangle(Point(), n.rect.extent()).containsPoint(local)) return HTNOWHERE;
    // The client is placed at the left and top insets and takes the extent the caller passes; that
    // extent is not derived here.
    Rectangle client = Rectangle::originExtent(insets(n).origin, clientExtent);
    if (client.containsPoint(local)) return HTCLIENT;
    // The vertical bar counts only down to the client's bottom and the horizontal bar only across
    // to its right, so the corner square where both bars meet falls through to HTBORDER.
    if ((n.frameStyle & WS_VSCROLL) && local.x >= client.right() && local.y < client.bottom())
        return HTVSCROLL;
    if ((n.frameStyle & WS_HSCROLL) && local.y >= client.bottom() && local.x < client.right())
        return HTHSCROLL;
    return HTBORDER;
}

void NonClientFrame::paint(const NativeWindow& n, Surface& surface, const Rectangle& device,
                           const Region& visible) {
    // A frame with no border, edge or bar has nothing to draw, so no pen is bound.
    if (insets(n) == Rectangle()) return;
    Pen pen;
    pen.bind(&surface, device, visible);
    Rectangle inner(Point(), n.rect.extent());
    if (n.frameStyle & WS_BORDER) {
        pen.foreColor(SystemColors::color(SystemColors::WindowFrame));
        pen.drawRectangle(inner);
        // The sunken edge is drawn inside the one-pixel border rather than over it.
        inner = inner.insetBy(1);
    }
    if (n.frameExStyle & WS_EX_CLIENTEDGE) pen.drawEdge(inner, EDGE_SUNKEN, BF_RECT);
    paintScrollBars(pen, n);
    pen.unbind();
}

// The window rectangle less the border and the sunken edge, in window coordinates.
Rectangle NonClientFrame::innerRect(const NativeWindow& n) {
    // The left inset holds only the border and edge width, because the bars widen just the right
    // and bottom insets; that is why it can serve for every side.
    return Rectangle(Point(), n.rect.extent()).insetBy(insets(n).left());
}

Rectangle NonClientFrame::scrollBarRect(const NativeWindow& n, int bar) {
    int bit = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    // The bit is tested on frameStyle, so a bar shows here only once the frame geometry carries
    // it.
    if (!isBar(bar) || !(n.frameStyle & bit)) return Rectangle();
    Rectangle inner = innerRect(n);
    Rectangle edges = insets(n);
    // This is where the client ends, in window coordinates. For a 100x80 window with a border and
    // both bars, the insets are 17 on the right and at the bottom, so the corner is (83, 63). The
    // vertical bar then spans x 83-99 and y 1-63, and the horizontal bar x 1-83 and y 63-79.
    Point corner(n.rect.width() - edges.right(), n.rect.height() - edges.bottom());
    if (bar == SB_VERT) return Rectangle(corner.x, inner.top(), inner.right(), corner.y);
    return Rectangle(inner.left(), corner.y, corner.x, inner.bottom());
}

ScrollBarPart NonClientFrame::partAt(const NativeWindow& n, int bar, Point local) {
    Rectangle rect = scrollBarRect(n, bar);
    if (!rect.containsPoint(local)) return ScrollBarPart::None;
    bool vertical = bar == SB_VERT;
    // The geometry is measured along the bar's length and the point is taken relative to the bar's
    // start, so partAt works in one dimension.
    ScrollBarGeometry geometry(n.bars[bar], vertical ? rect.height() : rect.width());
    return geometry.partAt(vertical ? local.y - rect.top() : local.x - rect.left());
}

void NonClientFrame::paintScrollBars(Pen& pen, const NativeWindow& n) {
    Rectangle vertical = scrollBarRect(n, SB_VERT);
    Rectangle horizontal = scrollBarRect(n, SB_HORZ);
    if (!vertical.isEmpty()) paintScrollBar(pen, vertical, n.bars[SB_VERT], true);
    if (!horizontal.isEmpty()) paintScrollBar(pen, horizontal, n.bars[SB_HORZ], false);
    // When both bars show, the corner square between their ends is covered by neither bar, so it
    // is filled with the face colour.
    if (!vertical.isEmpty() && !horizontal.isEmpty())
        pen.fillColor(Rectangle(vertical.left(), horizontal.top(), vertical.right(),
                                horizontal.bottom()),
                      SystemColors::face());
}

// The classic bar: raised arrow buttons at both ends, each with its arrow glyph, and the
// thumb where the position puts it.
void NonClientFrame::paintScrollBar(Pen& pen, const Rectangle& bar, const ScrollBarState& state,
                                    bool vertical) {
    pen.fillColor(bar, SystemColors::light());
    int length = vertical ? bar.height() : bar.width();
    // Each button is a raised ScrollBarSize square at an offset along the bar; the thumb reuses
    // the same box.
    auto button = [&](int offset) {
        Point origin = vertical ? Point(bar.left(), bar.top() + offset)
                                : Point(bar.left() + offset, bar.top());
        Rectangle box = Rectangle::originExtent(origin, {ScrollBarSize, ScrollBarSize});
        pen.drawEdge(box, EDGE_RAISED, BF_RECT | BF_MIDDLE);
        return box;
    };
    paintArrow(pen, button(0), vertical, false);
    // The second button sits flush with the bar's far end.
    paintArrow(pen, button(length - ScrollBarSize), vertical, true);
    ScrollBarGeometry geometry(state, length);
    if (geometry.hasThumb()) button(geometry.thumbOffset());
}

// A solid triangle of four rows (1, 3, 5 and 7 pixels) in the button text colour, centred in
// the button and pointing up or left (toward the start), or down or right.
void NonClientFrame::paintArrow(Pen& pen, const Rectangle& button, bool vertical, bool towardEnd) {
    Color ink = SystemColors::color(SystemColors::WindowText);
    // The centre rounds down for even sizes: a 16-pixel button puts it at offset 7.
    Point centre(button.left() + (button.width() - 1) / 2, button.top() + (button.height() - 1) / 2);
    for (int row = 0; row < ArrowRows; ++row) {
        // Without towardEnd, the rows widen 1, 3, 5, 7 as along runs from -2 to 1, so the tip
        // faces the start; with towardEnd, the widths run 7, 5, 3, 1 and the tip faces the end.
        int half = towardEnd ? ArrowRows - 1 - row : row;
        int along = row - ArrowRows / 2;
        Rectangle line = vertical
            ? Rectangle(centre.x - half, centre.y + along, centre.x + half + 1, centre.y + along + 1)
            : Rectangle(centre.x + along, centre.y - half, centre.x + along + 1, centre.y + half + 1);
        pen.fillColor(line, ink);
    }
}

bool NonClientFrame::isBar(int bar) {
    return bar == SB_HORZ || bar == SB_VERT;
}

bool NonClientFrame::setRange(NativeWindow& n, int bar, int min, int max, bool redraw) {
    if (!isBar(bar)) return false;
    ScrollBarState& state = n.bars[bar];
    state.min = min;
    state.max = max;
    // The position is clamped to the new range whichever way round min and max are given: position
    // 50 with 0..10, or with min 10 and max 0, becomes 10.
    state.position = std::clamp(state.position, std::min(min, max), std::max(min, max));
    int bit = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    bool shown = (n.style & bit) != 0;
    // A bar is shown exactly when its range is non-empty; the style bit is flipped only when that
    // changes.
    if (shown != (min != max)) {
        n.style ^= bit;
        // frameStyle takes the new bit at once, so insets and the bar rectangles match before the
        // caller resizes the client.
        n.frameStyle = (n.frameStyle & ~bit) | (n.style & bit);
        n.frameDirty = true;
        return true;
    }
    if (redraw) n.frameDirty = true;
    return false;
}

int NonClientFrame::setPosition(NativeWindow& n, int bar, int position, bool redraw) {
    if (!isBar(bar)) return 0;
    ScrollBarState& state = n.bars[bar];
    int old = state.position;
    // The position is clamped against the current range in either order; the old value is answered
    // even when nothing moves.
    state.position = std::clamp(position, std::min(state.min, state.max),
                                std::max(state.min, state.max));
    if (redraw) n.frameDirty = true;
    return old;
}

bool NonClientFrame::setScrollRange(WindowHandle h, int bar, int min, int max, bool redraw) {
    NativeWindow* n = m_system.recordOrFail(h);
    if (!n || !isBar(bar)) return false;
    // The extent is read before setRange changes the bars, so clientAreaChanged gets the size the
    // client had before.
    Point oldExtent = m_system.clientRect(h).extent();
    if (setRange(*n, bar, min, max, redraw)) m_system.clientAreaChanged(h, oldExtent);
    // A valid handle and bar answer true whether or not the bar appeared or disappeared.
    return true;
}

ScrollBarState NonClientFrame::scrollBar(WindowHandle h, int bar) const {
    NativeWindow* n = m_system.recordOrFail(h);
    // A bad handle or bar answers a zeroed state, which makes scrollPos answer 0.
    if (!n || !isBar(bar)) return {};
    return n->bars[bar];
}

int NonClientFrame::setScrollPos(WindowHandle h, int bar, int position, bool redraw) {
    NativeWindow* n = m_system.recordOrFail(h);
    if (!n) return 0;
    return setPosition(*n, bar, position, redraw);
}

int NonClientFrame::scrollPos(WindowHandle h, int bar) const {
    return scrollBar(h, bar).position;
}

}  // namespace quorvel::host
