/*
 * Implements set operations on a pixel set kept as a list of non-overlapping rectangles. unite
 * adds only the parts not yet covered, while subtract and intersect rebuild the list piece by
 * piece. Each Region overload applies the Rectangle version once per rectangle of the other
 * region. Because no two pieces overlap, queries can just walk the list and areas can be summed.
 */
#include "quorvel/host/graphics/Region.h"

#include <algorithm>

namespace quorvel::host {

// Going through unite means an empty rectangle gives an empty region rather than one holding an
// empty piece.
Region::Region(const Rectangle& r) {
    unite(r);
}

Rectangle Region::boundingBox() const {
    if (m_rects.empty()) return {};
    Rectangle box = m_rects.front();
    for (const Rectangle& r : m_rects) box = box.merge(r);
    return box;
}

bool Region::containsPoint(Point p) const {
    return std::any_of(m_rects.begin(), m_rects.end(),
                       [p](const Rectangle& r) { return r.containsPoint(p); });
}

int Region::complexity() const {
    // An empty list counts as NULLREGION.
    if (m_rects.empty()) return 1;
    Rectangle box = boundingBox();
    long long area = 0;
    for (const Rectangle& r : m_rects) area += 1LL * r.width() * r.height();
    // The pieces are disjoint, so their areas add up to the box's area only when they fill it
    // exactly. For example, two 10x5 pieces stacked into a 10x10 box give 100 == 100, which counts
    // as simple even though there are two pieces.
    return area == 1LL * box.width() * box.height() ? 2 : 3;
}

void Region::unite(const Rectangle& r) {
    if (r.isEmpty()) return;
    // Keep the rectangles disjoint: add only the parts of r that no rectangle covers yet.
    std::vector<Rectangle> pieces{r};
    // Each existing rectangle cuts away whatever of r is still left, so what survives every cut
    // overlaps none of them.
    for (const Rectangle& existing : m_rects) {
        std::vector<Rectangle> rest;
        for (const Rectangle& piece : pieces) {
            auto outside = piece.nonIntersections(existing);
            rest.insert(rest.end(), outside.begin(), outside.end());
        }
        pieces.swap(rest);
        // r is already fully covered, so nothing is added.
        if (pieces.empty()) return;
    }
    m_rects.insert(m_rects.end(), pieces.begin(), pieces.end());
}

void Region::unite(const Region& r) {
    for (const Rectangle& rect : r.m_rects) unite(rect);
}

void Region::subtract(const Rectangle& r) {
    if (r.isEmpty()) return;
    std::vector<Rectangle> rest;
    for (const Rectangle& existing : m_rects) {
        // Every piece that remains lies within its own former rectangle, so the list stays
        // disjoint.
        auto outside = existing.nonIntersections(r);
        rest.insert(rest.end(), outside.begin(), outside.end());
    }
    m_rects.swap(rest);
}

void Region::subtract(const Region& r) {
    for (const Rectangle& rect : r.m_rects) subtract(rect);
}

void Region::intersect(const Rectangle& r) {
    std::vector<Rectangle> kept;
    for (const Rectangle& existing : m_rects) {
        Rectangle common = existing.intersect(r);
        if (!common.isEmpty()) kept.push_back(common);
    }
    m_rects.swap(kept);
}

void Region::intersect(const Region& r) {
    // Pieces of disjoint sets intersected pairwise stay disjoint.
    std::vector<Rectangle> kept;
    for (const Rectangle& a : m_rects) {
        for (const Rectangle& b : r.m_rects) {
            Rectangle common = a.intersect(b);
            if (!common.isEmpty()) kept.push_back(common);
        }
    }
    m_rects.swap(kept);
}

void Region::offset(Point d) {
    for (Rectangle& r : m_rects) r = r.moveBy(d);
}

bool Region::sameArea(const Region& other) const {
    // Compares coverage rather than the lists, so the same pixels split into different rectangles
    // still match. Two empty regions match.
    Region a = *this;
    a.subtract(other);
    Region b = other;
    b.subtract(*this);
    return a.isEmpty() && b.isEmpty();
}

}  // namespace quorvel::host
