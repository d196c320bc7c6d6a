/*
 * Checks the region's set operations: union, subtraction, intersection with a rectangle or another
 * region, and offset. Results are measured by summed piece area, bounding box, point tests and
 * complexity.
 */
#include <gtest/gtest.h>

#include "quorvel/host/graphics/Region.h"

using namespace quorvel::host;

namespace {
// Summing the pieces gives the true area only because the pieces never overlap.
int area(const Region& r) {
    int total = 0;
    for (const Rectangle& rect : r.rectangles()) total += rect.width() * rect.height();
    return total;
}
}  // namespace

// Two 10 x 10 squares overlapping in a 5 x 5 corner cover 100 + 100 - 25. Uniting a rectangle
// already covered changes nothing.
TEST(Region, UnionKeepsPiecesDisjoint) {
    Region r({0, 0, 10, 10});
    r.unite(Rectangle(5, 5, 15, 15));
    EXPECT_EQ(area(r), 100 + 100 - 25);
    EXPECT_EQ(r.boundingBox(), Rectangle(0, 0, 15, 15));
    EXPECT_EQ(r.complexity(), 3);
    r.unite(Rectangle(2, 2, 4, 4));  // already covered
    EXPECT_EQ(area(r), 175);
}

TEST(Region, SubtractIntersectAndOffset) {
    Region r({0, 0, 10, 10});
    r.subtract(Rectangle(0, 0, 10, 5));
    EXPECT_TRUE(r.sameArea(Region({0, 5, 10, 10})));
    EXPECT_EQ(r.complexity(), 2);
    r.intersect(Rectangle(5, 0, 20, 20));
    EXPECT_TRUE(r.sameArea(Region({5, 5, 10, 10})));
    r.offset({1, -1});
    EXPECT_EQ(r.boundingBox(), Rectangle(6, 4, 11, 9));
    EXPECT_TRUE(r.containsPoint({6, 4}));
    EXPECT_FALSE(r.containsPoint({11, 4}));
    r.subtract(Rectangle(0, 0, 100, 100));
    EXPECT_TRUE(r.isEmpty());
    EXPECT_EQ(r.complexity(), 1);
}

// b's one-row strip meets each square over 5 columns, 5 + 5 = 10.
TEST(Region, IntersectionOfTwoComplexRegions) {
    Region a({0, 0, 10, 10});
    a.unite(Rectangle(20, 0, 30, 10));
    Region b({5, 5, 25, 6});
    a.intersect(b);
    EXPECT_EQ(area(a), 10);
    EXPECT_EQ(a.complexity(), 3);
}
