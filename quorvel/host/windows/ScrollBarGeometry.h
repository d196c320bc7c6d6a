#pragma once

#include <cstdint>

#include "quorvel/host/windows/NativeWindow.h"

namespace quorvel::host {

// The parts of a scroll bar, from its top (or left) end to its bottom (or right) end.
enum class ScrollBarPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

// Where the parts of a scroll bar lie along its length: 16-pixel arrows at both ends and a
// 16-pixel thumb at 16 + (length - 48) * (position - min) / (max - min). A bar of 36 pixels
// or less has no thumb; a range with max <= min keeps the thumb at the top. The answers are
// derived from the numbers each time (drawing, hit testing and dragging share them); the
// arithmetic is 64-bit, so any int range is safe.
class ScrollBarGeometry {
public:
    static constexpr int ArrowSize = 16;
    static constexpr int ThumbSize = 16;

    ScrollBarGeometry(const ScrollBarState& state, int length) : m_state(state), m_length(length) {}

    bool hasThumb() const { return m_length > 2 * ArrowSize + 4; }
    // The thumb's offset from the bar's start; only meaningful with hasThumb().
    int thumbOffset() const;
    // The part at `offset` pixels from the bar's start; None outside the bar.
    ScrollBarPart partAt(int offset) const;
    // The position that puts the thumb's start at `thumbStart`, clamped to the track.
    int positionForThumbAt(int thumbStart) const;

private:
    int track() const { return m_length > 48 ? m_length - 48 : 0; }
    std::int64_t span() const;

    ScrollBarState m_state;
    int m_length;
};

}  // namespace quorvel::host
