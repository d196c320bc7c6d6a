#pragma once

#include <iosfwd>
#include <string>

#include "quorvel/host/objects/Arithmetic.h"

namespace quorvel::host {

// A pair of integers. Arithmetic works coordinate by coordinate; an integer combined with a
// point acts on both coordinates. It saturates at the ends of the int range, so that far-off
// coordinates from outside (a hostile rectangle, an extreme setting) give a defined, far-off
// answer rather than an overflow. Cells of the grids are points (column, row).
struct Point {
    int x = 0;
    int y = 0;

    constexpr Point() = default;
    constexpr Point(int px, int py) : x(px), y(py) {}

    constexpr bool operator==(const Point&) const = default;

    constexpr Point operator+(Point o) const {
        return {saturated(1LL * x + o.x), saturated(1LL * y + o.y)};
    }
    constexpr Point operator-(Point o) const {
        return {saturated(1LL * x - o.x), saturated(1LL * y - o.y)};
    }
    constexpr Point operator*(Point o) const {
        return {saturated(1LL * x * o.x), saturated(1LL * y * o.y)};
    }
    constexpr Point operator+(int n) const { return *this + Point(n, n); }
    constexpr Point operator-(int n) const { return *this - Point(n, n); }
    constexpr Point operator*(int n) const { return *this * Point(n, n); }
    constexpr Point operator-() const { return Point() - *this; }
    Point& operator+=(Point o) { return *this = *this + o; }
    Point& operator-=(Point o) { return *this = *this - o; }

    // `//` and `\\`: floor division and its remainder, per coordinate.
    Point floorDivBy(Point o) const;
    Point floorDivBy(int n) const { return floorDivBy(Point(n, n)); }
    Point floorModBy(Point o) const;
    Point floorModBy(int n) const { return floorModBy(Point(n, n)); }

    // `max:` and `min:` per coordinate.
    constexpr Point max(Point o) const { return {x > o.x ? x : o.x, y > o.y ? y : o.y}; }
    constexpr Point min(Point o) const { return {x < o.x ? x : o.x, y < o.y ? y : o.y}; }

    // The host's printed form, "3 @ 4".
    std::string printString() const;
};

std::ostream& operator<<(std::ostream& os, const Point& p);

}  // namespace quorvel::host
