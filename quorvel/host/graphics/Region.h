#pragma once

#include <vector>

#include "quorvel/host/objects/Point.h"
#include "quorvel/host/objects/Rectangle.h"

namespace quorvel::host {

// A set of pixels kept as disjoint rectangles: the update region of a window, the clip of a
// graphics tool. A value type; the live regions that `setClipRect:` hands out are counted by
// the RegionTable.
class Region {
public:
    Region() = default;
    explicit Region(const Rectangle& r);

    bool isEmpty() const { return m_rects.empty(); }
    const std::vector<Rectangle>& rectangles() const { return m_rects; }
    // The smallest rectangle holding every pixel; empty (0,0,0,0) for an empty region.
    Rectangle boundingBox() const;
    bool containsPoint(Point p) const;
    // Win32's region kinds: 1 NULLREGION, 2 SIMPLEREGION (one rectangle), 3 COMPLEXREGION.
    int complexity() const;

    void unite(const Rectangle& r);
    void unite(const Region& r);
    void subtract(const Rectangle& r);
    void subtract(const Region& r);
    void intersect(const Rectangle& r);
    void intersect(const Region& r);
    void offset(Point d);
    void clear() { m_rects.clear(); }

    // True when both cover exactly the same pixels.
    bool sameArea(const Region& other) const;

private:
    std::vector<Rectangle> m_rects;
};

}  // namespace quorvel::host
