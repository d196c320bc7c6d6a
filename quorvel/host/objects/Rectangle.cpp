/*
 * Implements the Rectangle operations that take more than one line: centre, containment,
 * intersection, union, and splitting a rectangle into the parts that lie outside another. Each of
 * these treats a rectangle with no pixels as a special case. An empty rectangle is contained by
 * any rectangle, is ignored by merge, and is never returned by intersect with inverted corners.
 */
#include "quorvel/host/objects/Rectangle.h"

#include <algorithm>
#include <ostream>

namespace quorvel::host {

Point Rectangle::center() const {
    // Halves the extent with floorDivBy. For example, origin (0,0) and corner (5,5) give an extent
    // of 5 and a centre of (2,2).
    return origin + extent().floorDivBy(2);
}

bool Rectangle::contains(const Rectangle& r) const {
    if (r.isEmpty()) return true;
    return r.left() >= left() && r.top() >= top() && r.right() <= right() && r.bottom() <= bottom();
}

bool Rectangle::intersects(const Rectangle& r) const {
    return !intersect(r).isEmpty();
}

Rectangle Rectangle::intersect(const Rectangle& r) const {
    // For disjoint rectangles the clamped corner falls before the origin. For example, (0,0,10,10)
    // with (20,0,30,10) gives origin (20,0) and corner (10,10), which is answered as the empty
    // (20,0,20,0).
    Rectangle c(origin.max(r.origin), corner.min(r.corner));
    if (c.isEmpty()) return Rectangle(c.origin, c.origin);
    return c;
}

Rectangle Rectangle::merge(const Rectangle& r) const {
    // An empty side adds nothing, so the other rectangle is answered unchanged.
    if (isEmpty()) return r;
    if (r.isEmpty()) return *this;
    return {origin.min(r.origin), corner.max(r.corner)};
}

std::vector<Rectangle> Rectangle::nonIntersections(const Rectangle& r) const {
    std::vector<Rectangle> parts;
    if (isEmpty()) return parts;
    Rectangle common = intersect(r);
    if (common.isEmpty()) {
        parts.push_back(*this);
        return parts;
    }
    auto add = [&parts](Rectangle piece) {
        if (!piece.isEmpty()) parts.push_back(piece);
    };
    // Top and bottom bands span the full width. The left and right pieces cover only the rows of
    // the common part, so no two pieces overlap. For example, (0,0,10,10) minus (3,3,6,6) gives
    // (0,0,10,3), (0,6,10,10), (0,3,3,6) and (6,3,10,6).
    add({left(), top(), right(), common.top()});
    add({left(), common.bottom(), right(), bottom()});
    add({left(), common.top(), common.left(), common.bottom()});
    add({common.right(), common.top(), right(), common.bottom()});
    return parts;
}

std::string Rectangle::printString() const {
    return origin.printString() + " corner: " + corner.printString();
}

std::ostream& operator<<(std::ostream& os, const Rectangle& r) {
    return os << r.printString();
}

}  // namespace quorvel::host
