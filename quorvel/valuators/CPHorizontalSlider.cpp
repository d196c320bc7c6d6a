/*
 * Gives a slider its horizontal geometry. The thumb's place is the value scaled over the travel,
 * and valueAtThumbPosition maps a place back with valueAtOffset. Right-button stepping compares
 * the pointer with the thumb as last drawn, and the groove is drawn as a vertical line.
 */
#include "quorvel/valuators/CPHorizontalSlider.h"

#include "quorvel/host/graphics/Pen.h"

namespace quorvel {

using namespace host;

Point CPHorizontalSlider::thumbOrigin() const {
    // Example: a 100-wide pane has travel 100 - 4 - 21 = 75, and value 50 in 0..100 scales to 37,
    // so the thumb's x is 39.
    return {2 + scaledValue(travel()), 2};
}

Point CPHorizontalSlider::thumbExtent() const {
    return {ThumbSize, extent().y - 4};
}

int CPHorizontalSlider::travel() const {
    // Uses the built bitmap's extent when there is one, so the travel matches the thumb actually
    // drawn.
    return extent().x - 4 - currentThumbExtent().x;
}

int CPHorizontalSlider::valueAtThumbPosition(Point p) const {
    // Point arithmetic saturates: a point at the end of the int range stays beyond the track.
    return valueAtOffset((p - Point(2, 2)).x, travel());
}

void CPHorizontalSlider::button2StillDown(Point p) {
    // A pointer over the thumb, between its left and right edges, steps neither way.
    if (p.x < thumbButtonOrigin().x) decrement();
    if (p.x > thumbRect().right()) increment();
}

CPSubPane::Names CPHorizontalSlider::mutationRotationList() const {
    return {"DXVerticalScrollBar", "CPVerticalBarGauge", "CPVerticalSlider"};
}

void CPHorizontalSlider::drawThumbOutline(Pen& pen, const Rectangle& box) const {
    pen.foreColor(middleColor());
    CPSlider::drawThumbOutline(pen, box);
}

std::pair<Point, Point> CPHorizontalSlider::grooveLine(const Rectangle& box) const {
    const int cx = box.center().x;
    // The groove runs through the thumb's horizontal centre, from 3 pixels below its top to 3
    // above its bottom.
    return {{cx, 3}, {cx, box.height() - 3}};
}

}  // namespace quorvel
