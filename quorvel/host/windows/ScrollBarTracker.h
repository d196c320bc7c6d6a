#pragma once

#include <cstdint>
#include <optional>

#include "quorvel/host/objects/Point.h"
#include "quorvel/host/windows/PressRepeater.h"
#include "quorvel/host/windows/ScrollBarGeometry.h"
#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

class WindowSystem;

// A press on a window's scroll bar, from the button going down to it coming up. While it is
// held the bar has the mouse capture and a timer of its own, and the input pump hands it
// every mouse event and that timer's ticks instead of sending them as messages.
//
// An arrow or the track steps through PressRepeater: WM_VSCROLL (or WM_HSCROLL) with
// SB_LINEUP / SB_LINEDOWN or SB_PAGEUP / SB_PAGEDOWN at once, again on the first tick after
// the repeat delay, then on every tick while the pointer stays on the pressed part (the part is found again
// from the bar's numbers each time, so a page press stops when the owner has moved the
// thumb under the pointer). The thumb sends SB_THUMBTRACK with the position under the
// pointer on every move and SB_THUMBPOSITION at the release. Every release ends with
// SB_ENDSCROLL. The position travels in the high word of wParam, 16 bits; lParam is 0. The
// bar never moves its thumb: the owner answers with setScrollPos.
class ScrollBarTracker {
public:
    // The id of the bar's timer on the window (out of the range applications use).
    static constexpr int TimerId = 0xFFF0;
    static constexpr int TickMilliseconds = 50;

    explicit ScrollBarTracker(WindowSystem& system) : m_system(system) {}

    // A press at `screen` with the WM_NCHITTEST answer `hitCode`: starts tracking when it is
    // HTVSCROLL or HTHSCROLL and the point is on a part of that bar. False otherwise.
    bool begin(WindowHandle h, int hitCode, Point screen);
    // Whether a press is being tracked; a press whose window went away or lost the capture
    // ends here, without a message.
    bool tracking();
    bool owns(WindowHandle h, int timerId) const {
        return m_window != NullHandle && h == m_window && timerId == TimerId;
    }
    // The pointer moved; the button came up (tracking ends); the bar's timer ticked.
    void move(Point screen);
    void release(Point screen);
    void tick();
    // Ends tracking without a message (the window went away or lost the capture).
    void cancel();

    /// The position a thumb drag on bar `bar` of h has reached, in full (the scroll message
    /// carries only its low 16 bits); nullopt when no such drag is held.
    std::optional<int> trackPosition(WindowHandle h, int bar) const;

    // wParam for a scroll message: the code in the low word, the position's low 16 bits in
    // the high word.
    static WParam scrollParameter(int code, int position);

private:
    ScrollBarGeometry geometry() const;
    // The pointer's offset along the bar, from the bar's start.
    int offsetAlong(Point screen) const;
    ScrollBarPart partUnder(Point screen) const;
    void send(int code, int position = 0);
    void dragTo(Point screen);
    std::int64_t now() const;

    WindowSystem& m_system;
    WindowHandle m_window = NullHandle;
    int m_bar = SB_VERT;
    ScrollBarPart m_part = ScrollBarPart::None;
    Point m_pointer;
    int m_grab = 0;           // the pointer's offset inside the thumb when it was pressed
    int m_dragPosition = 0;   // the last position sent while dragging
    std::optional<PressRepeater> m_repeater;
};

}  // namespace quorvel::host
