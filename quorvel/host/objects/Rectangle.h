#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "quorvel/host/objects/Point.h"

namespace quorvel::host {

// An origin (left, top) and a corner (right, bottom). The corner is exclusive: a point lies
// inside when origin <= point < corner in both coordinates, as in a Win32 RECT.
struct Rectangle {
    Point origin;
    Point corner;

    constexpr Rectangle() = default;
    constexpr Rectangle(Point o, Point c) : origin(o), corner(c) {}
    constexpr Rectangle(int left, int top, int right, int bottom)
        : origin(left, top), corner(right, bottom) {}

    static constexpr Rectangle originExtent(Point o, Point e) { return {o, o + e}; }
    static constexpr Rectangle leftTopRightBottom(int l, int t, int r, int b) { return {l, t, r, b}; }

    constexpr bool operator==(const Rectangle&) const = default;

    constexpr int left() const { return origin.x; }
    constexpr int top() const { return origin.y; }
    constexpr int right() const { return corner.x; }
    constexpr int bottom() const { return corner.y; }
    constexpr int width() const { return saturated(1LL * corner.x - origin.x); }
    constexpr int height() const { return saturated(1LL * corner.y - origin.y); }
    constexpr Point extent() const { return corner - origin; }
    constexpr Point topLeft() const { return origin; }
    constexpr Point bottomRight() const { return corner; }
    constexpr Point topRight() const { return {corner.x, origin.y}; }
    constexpr Point bottomLeft() const { return {origin.x, corner.y}; }

    // The centre, rounded toward minus infinity: origin + extent // 2.
    Point center() const;

    // Empty when it covers no pixel (width or height <= 0).
    constexpr bool isEmpty() const { return width() <= 0 || height() <= 0; }

    // Corner-exclusive containment.
    constexpr bool containsPoint(Point p) const {
        return origin.x <= p.x && p.x < corner.x && origin.y <= p.y && p.y < corner.y;
    }
    // True when every pixel of r is a pixel of this rectangle (an empty r is contained).
    bool contains(const Rectangle& r) const;
    bool intersects(const Rectangle& r) const;

    // Every side moves inward by n (or by the point's x on left and right, y on top and bottom).
    constexpr Rectangle insetBy(int n) const { return {origin + n, corner - n}; }
    constexpr Rectangle insetBy(Point d) const { return {origin + d, corner - d}; }
    // Left/top by the first rectangle's origin, right/bottom by its corner.
    constexpr Rectangle insetBy(const Rectangle& d) const {
        return {origin + d.origin, corner - d.corner};
    }
    constexpr Rectangle expandBy(int n) const { return insetBy(-n); }
    constexpr Rectangle expandBy(Point d) const { return insetBy(-d); }

    // The common part; an empty rectangle (origin == corner at the clamp) when none.
    Rectangle intersect(const Rectangle& r) const;
    // The smallest rectangle holding both.
    Rectangle merge(const Rectangle& r) const;
    // The parts of this rectangle outside r, as at most four disjoint rectangles
    // (top band, bottom band, left and right pieces of the middle band).
    std::vector<Rectangle> nonIntersections(const Rectangle& r) const;

    constexpr Rectangle moveBy(Point d) const { return {origin + d, corner + d}; }
    constexpr Rectangle translateBy(Point d) const { return moveBy(d); }
    constexpr Rectangle moveTo(Point o) const { return {o, o + extent()}; }

    // The host's printed form, "0 @ 0 corner: 10 @ 10".
    std::string printString() const;
};

std::ostream& operator<<(std::ostream& os, const Rectangle& r);

}  // namespace quorvel::host
