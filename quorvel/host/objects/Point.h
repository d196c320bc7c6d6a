#pragma once

#include <iosfwd>
#include <string>

namespace quorvel::host {

// A pair of integers. Arithmetic works coordinate by coordinate; an integer combined with a
// point acts on both coordinates. Cells of the grids are points (column, row).
struct Point {
    int x = 0;
    int y = 0;

    constexpr Point() = default;
    constexpr Point(int px, int py) : x(px), y(py) {}

    constexpr bool operator==(const Point&) const = default;

    constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator*(Point o) const { return {x * o.x, y * o.y}; }
    constexpr Point operator+(int n) const { return {x + n, y + n}; }
    constexpr Point operator-(int n) const { return {x - n, y - n}; }
    constexpr Point operator*(int n) const { return {x * n, y * n}; }
    constexpr Point operator-() const { return {-x, -y}; }
    Point& operator+=(Point o) { x += o.x; y += o.y; return *this; }
    Point& operator-=(Point o) { x -= o.x; y -= o.y; return *this; }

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
