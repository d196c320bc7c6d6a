/*
 * Turns a press on a window's scroll bar into WM_VSCROLL or WM_HSCROLL messages. `begin` finds the
 * part under the pointer, takes the capture and starts the window's timer; `move`, `tick` and
 * `release` then feed the press, each first asking `tracking()`, which cancels the press once the
 * window is gone or the capture has moved. A thumb press records where inside the thumb it was
 * grabbed and turns later pointer offsets into positions through ScrollBarGeometry. Any other part
 * gives a part test and a step to a PressRepeater driven by the ticks. The bar's rectangle and
 * numbers are read from the window's record on each use, not cached.
 */
#include "quorvel/host/windows/ScrollBarTracker.h"

#include "quorvel/host/windows/NonClientFrame.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::host {

namespace {

int lineOrPageCode(ScrollBarPart part) {
    switch (part) {
    case ScrollBarPart::LineUp: return SB_LINEUP;
    case ScrollBarPart::LineDown: return SB_LINEDOWN;
    case ScrollBarPart::PageUp: return SB_PAGEUP;
    // Only called with a part that is neither None nor Thumb, so PageDown is the one case left for
    // the default.
    default: return SB_PAGEDOWN;
    }
}

}  // namespace

WParam ScrollBarTracker::scrollParameter(int code, int position) {
    // Example: a position of 70000 keeps 70000 & 0xFFFF = 4464 in the high word, and a negative
    // position likewise keeps only its low 16 bits, which is why trackPosition hands out the full
    // value.
    return static_cast<WParam>((static_cast<unsigned>(position) & 0xFFFFu) << 16 |
                               (static_cast<unsigned>(code) & 0xFFFFu));
}

bool ScrollBarTracker::begin(WindowHandle h, int hitCode, Point screen) {
    // A second press while one is tracked is refused, so a live press is never overwritten.
    if (tracking() || !m_system.isWindow(h)) return false;
    if (hitCode != HTVSCROLL && hitCode != HTHSCROLL) return false;
    // m_window and m_bar are set before partUnder because it reads them; on a miss m_window goes
    // back to null so tracking() stays false.
    m_window = h;
    m_bar = hitCode == HTVSCROLL ? SB_VERT : SB_HORZ;
    m_pointer = screen;
    m_part = partUnder(screen);
    if (m_part == ScrollBarPart::None) {
        m_window = NullHandle;
        return false;
    }
    // tracking() checks this capture on every call: without it the press would be cancelled at
    // once. The timer's ticks are recognised by owns() through TimerId.
    m_system.focus().setCapture(h);
    m_system.setTimer(h, TimerId, TickMilliseconds);
    if (m_part == ScrollBarPart::Thumb) {
        // m_grab is the pointer's distance into the thumb; a press 5 pixels below the thumb's
        // start keeps the thumb's start 5 pixels above the pointer, so the thumb does not jump.
        // The drag position starts at the current scroll position, so a release without a move
        // sends that position back.
        m_grab = offsetAlong(screen) - geometry().thumbOffset();
        m_dragPosition = m_system.frame().scrollPos(h, m_bar);
        return true;
    }
    ScrollBarPart pressed = m_part;
    // Both lambdas hold this and the pressed part; the part test reads m_pointer, which move and
    // release keep current, so steps pause while the pointer is off the part. The repeater lives
    // in this tracker and is reset by cancel, so the lambdas never run after tracking ends.
    m_repeater.emplace([this, pressed] { return partUnder(m_pointer) == pressed; },
                       [this, pressed] { send(lineOrPageCode(pressed)); });
    m_repeater->press(now());
    return true;
}

void ScrollBarTracker::move(Point screen) {
    if (!tracking()) return;
    m_pointer = screen;
    // An arrow or the track only notes where the pointer is: its steps come with the ticks.
    if (m_part == ScrollBarPart::Thumb) dragTo(screen);
}

void ScrollBarTracker::tick() {
    if (!tracking() || !m_repeater) return;
    m_repeater->pass(now());
}

void ScrollBarTracker::release(Point screen) {
    if (!tracking()) return;
    m_pointer = screen;
    // The final position is the last one sent with SB_THUMBTRACK, or the starting position if the
    // thumb never moved.
    if (m_part == ScrollBarPart::Thumb) send(SB_THUMBPOSITION, m_dragPosition);
    if (m_repeater) m_repeater->release();
    // The window and bar are copied out because cancel clears m_window; SB_ENDSCROLL goes out
    // after cancel, so by then the timer is killed and the capture released.
    WindowHandle h = m_window;
    int bar = m_bar;
    cancel();
    m_system.messages().sendMessage(h, bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL,
                                    scrollParameter(SB_ENDSCROLL, 0), 0);
}

std::optional<int> ScrollBarTracker::trackPosition(WindowHandle h, int bar) const {
    if (h == NullHandle || h != m_window || bar != m_bar || m_part != ScrollBarPart::Thumb)
        return std::nullopt;
    return m_dragPosition;
}

void ScrollBarTracker::cancel() {
    // A second call, or a call with nothing tracked, returns here.
    if (m_window == NullHandle) return;
    WindowHandle h = m_window;
    m_window = NullHandle;
    m_repeater.reset();
    m_system.timers().kill(h, TimerId);
    // The capture is released only when this window still holds it, leaving another window's
    // capture alone.
    if (m_system.focus().capture() == h) m_system.focus().releaseCapture();
}

void ScrollBarTracker::dragTo(Point screen) {
    // positionForThumbAt clamps to the track, so dragging past either end gives min or max.
    m_dragPosition = geometry().positionForThumbAt(offsetAlong(screen) - m_grab);
    send(SB_THUMBTRACK, m_dragPosition);
}

// The window may have gone, or another window taken the capture, while the button was held.
bool ScrollBarTracker::tracking() {
    if (m_window == NullHandle) return false;
    if (m_system.isWindow(m_window) && m_system.focus().capture() == m_window) return true;
    cancel();
    return false;
}

void ScrollBarTracker::send(int code, int position) {
    m_system.messages().sendMessage(m_window, m_bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL,
                                    scrollParameter(code, position), 0);
}

ScrollBarGeometry ScrollBarTracker::geometry() const {
    const NativeWindow& n = *m_system.record(m_window);
    Rectangle bar = NonClientFrame::scrollBarRect(n, m_bar);
    // The length along the bar is its height for a vertical bar and its width for a horizontal
    // one.
    return {n.bars[m_bar], m_bar == SB_VERT ? bar.height() : bar.width()};
}

int ScrollBarTracker::offsetAlong(Point screen) const {
    const NativeWindow& n = *m_system.record(m_window);
    Rectangle bar = NonClientFrame::scrollBarRect(n, m_bar);
    // The pointer is made local to the window's screen rectangle, the same coordinates the bar
    // rectangle uses.
    Point local = screen - m_system.screenRect(m_window).origin;
    return m_bar == SB_VERT ? local.y - bar.top() : local.x - bar.left();
}

ScrollBarPart ScrollBarTracker::partUnder(Point screen) const {
    if (!m_system.isWindow(m_window)) return ScrollBarPart::None;
    const NativeWindow& n = *m_system.record(m_window);
    Point local = screen - m_system.screenRect(m_window).origin;
    return NonClientFrame::partAt(n, m_bar, local);
}

std::int64_t ScrollBarTracker::now() const {
    return m_system.timers().now();
}

}  // namespace quorvel::host
