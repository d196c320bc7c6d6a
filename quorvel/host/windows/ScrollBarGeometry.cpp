#include "quorvel/host/windows/ScrollBarGeometry.h"

#include <algorithm>

namespace quorvel::host {

std::int64_t ScrollBarGeometry::span() const {
    return static_cast<std::int64_t>(m_state.max) - m_state.min;
}

int ScrollBarGeometry::thumbOffset() const {
    std::int64_t range = span();
    if (range <= 0) return ArrowSize;
    std::int64_t along = std::clamp<std::int64_t>(
        static_cast<std::int64_t>(m_state.position) - m_state.min, 0, range);
    // The length of the bar is below 2^31 and `along` <= `range` < 2^32: no overflow.
    return ArrowSize + static_cast<int>(static_cast<std::int64_t>(track()) * along / range);
}

ScrollBarPart ScrollBarGeometry::partAt(int offset) const {
    if (offset < 0 || offset >= m_length) return ScrollBarPart::None;
    if (offset < ArrowSize) return ScrollBarPart::LineUp;
    if (offset >= m_length - ArrowSize) return ScrollBarPart::LineDown;
    if (!hasThumb()) return ScrollBarPart::None;
    int thumb = thumbOffset();
    if (offset < thumb) return ScrollBarPart::PageUp;
    if (offset < thumb + ThumbSize) return ScrollBarPart::Thumb;
    return ScrollBarPart::PageDown;
}

int ScrollBarGeometry::positionForThumbAt(int thumbStart) const {
    std::int64_t range = span();
    if (range <= 0 || track() == 0) return m_state.min;
    std::int64_t along = std::clamp<std::int64_t>(
        static_cast<std::int64_t>(thumbStart) - ArrowSize, 0, track());
    // Rounded to the nearest position, so a thumb dropped where a position draws it gives
    // that position back.
    return static_cast<int>(m_state.min + (along * range + track() / 2) / track());
}

}  // namespace quorvel::host
