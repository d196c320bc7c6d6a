#include "quorvel/valuators/CPVerticalSlider.h"

#include <algorithm>
#include <cstdint>

namespace quorvel {

using namespace host;

namespace {

// The thumb's lift above its lowest place when the range has zero width.
constexpr int EmptyRangeLift = 2;

}  // namespace

Point CPVerticalSlider::thumbOrigin() const {
    const int lift = min() == max() ? std::clamp(travel(), 0, EmptyRangeLift)
                                    : scaledValue(travel());
    return {2, extent().y - 2 - lift - currentThumbExtent().y};
}

Point CPVerticalSlider::thumbExtent() const {
    return {extent().x - 4, ThumbSize};
}

int CPVerticalSlider::travel() const {
    return extent().y - 4 - currentThumbExtent().y;
}

int CPVerticalSlider::valueAtThumbPosition(Point p) const {
    // Point arithmetic saturates: a point at the end of the int range stays beyond the track.
    const int t = valueAtOffset((p - Point(2, 2)).y, travel());
    return saturated(std::int64_t(max()) - (std::int64_t(t) - min()));
}

void CPVerticalSlider::button2StillDown(Point p) {
    if (p.y < thumbButtonOrigin().y) increment();
    if (p.y > thumbRect().bottom()) decrement();
}

CPSubPane::Names CPVerticalSlider::mutationRotationList() const {
    return {"DXHorizontalScrollBar", "CPHorizontalBarGauge", "CPHorizontalSlider"};
}

std::pair<Point, Point> CPVerticalSlider::grooveLine(const Rectangle& box) const {
    const int cy = box.center().y;
    return {{3, cy}, {box.width() - 3, cy}};
}

}  // namespace quorvel
