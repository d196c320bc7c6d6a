/*
 * Tests of the integer geometry. floorDiv and floorMod round toward minus infinity. Point
 * arithmetic works per coordinate and saturates at the int limits instead of overflowing.
 * Rectangle is an origin plus a corner, where the corner is outside the rectangle. The rectangle
 * tests cover containment, inset, expand and move (each answering a new rectangle), center,
 * intersection, merge, and nonIntersections, which splits a rectangle into the parts that a cut
 * leaves uncovered.
 */
#include <gtest/gtest.h>

#include <limits>

#include "quorvel/host/objects/Arithmetic.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/objects/Rectangle.h"

using namespace quorvel::host;

// The remainder takes the divisor's sign. For example, -7 // 2 is the floor of -3.5, which is -4,
// so the remainder is -7 - (-4 * 2) = 1. For 7 // -2 the quotient is -4 and the remainder is 7 - 8
// = -1, and -1 // 50 gives -1 with remainder 49. Division by zero raises a HostError.
TEST(Arithmetic, FloorDivisionAndRemainderRoundTowardMinusInfinity) {
    struct Case { int a, b, quotient, remainder; };
    const Case cases[] = {
        {7, 2, 3, 1},   {-7, 2, -4, 1}, {7, -2, -4, -1}, {-7, -2, 3, -1},
        {6, 3, 2, 0},   {-6, 3, -2, 0}, {0, 5, 0, 0},    {-1, 50, -1, 49},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(floorDiv(c.a, c.b), c.quotient) << c.a << " // " << c.b;
        EXPECT_EQ(floorMod(c.a, c.b), c.remainder) << c.a << " \\\\ " << c.b;
    }
    EXPECT_THROW(floorDiv(1, 0), HostError);
}

TEST(Point, ArithmeticActsPerCoordinate) {
    EXPECT_EQ(Point(3, 4) + Point(1, 2), Point(4, 6));
    EXPECT_EQ(Point(3, 4) * 2, Point(6, 8));
    // Per coordinate: -3 // 2 is the floor of -1.5, which is -2, with remainder 1; 7 // 2 is 3
    // with remainder 1.
    EXPECT_EQ(Point(-3, 7).floorDivBy(2), Point(-2, 3));
    EXPECT_EQ(Point(-3, 7).floorModBy(2), Point(1, 1));
    // max and min take each coordinate separately, so the result can match neither argument.
    EXPECT_EQ(Point(1, 9).max(Point(5, 2)), Point(5, 9));
    EXPECT_EQ(Point(1, 9).min(Point(5, 2)), Point(1, 2));
    EXPECT_EQ(Point(3, -4).printString(), "3 @ -4");
}

// Coordinates from outside may be anything: arithmetic at the ends of the int range answers
// the nearest end instead of overflowing, and so do the sizes of far-off rectangles.
TEST(Point, ArithmeticSaturatesAtTheEndsOfTheRange) {
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    struct Case { Point result, expected; const char* what; };
    // Traced cases: Max * -1 is Min + 1, which fits, while Min * -1 clamps to Max. Min // -1 would
    // be Max + 1, so it clamps to Max. The extent Max - Min clamps to Max, and Min - Max clamps to
    // Min. Moving the corner (Max, 0) by (5, 5) gives (Max, 5), and insetBy(-3) moves the origin
    // (Min, 0) to (Min, -3).
    const Case cases[] = {
        {Point(Max, Min) + Point(1, -1), Point(Max, Min), "sum"},
        {Point(Max, Min) - Point(-1, 1), Point(Max, Min), "difference"},
        {Point(Max, Min) * 2, Point(Max, Min), "product"},
        {Point(Max, Min) * Point(-1, -1), Point(Min + 1, Max), "negated product"},
        {-Point(Min, Max), Point(Max, Min + 1), "negation"},
        {Point(Min, 6).floorDivBy(-1), Point(Max, -6), "quotient"},
        {Point(Min, -7).floorModBy(-1), Point(0, 0), "remainder"},
        {Rectangle(Min, Min, Max, Max).extent(), Point(Max, Max), "extent"},
        {Rectangle(Max, Max, Min, Min).extent(), Point(Min, Min), "negative extent"},
        {Rectangle(Min, 0, Max, 0).moveBy({5, 5}).corner, Point(Max, 5), "moved corner"},
        {Rectangle(Min, 0, Max, 0).insetBy(-3).origin, Point(Min, -3), "expanded origin"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
    EXPECT_EQ(Rectangle(Min, Min, Max, Max).width(), Max);
    // A corner left of the origin gives a negative width, and such a rectangle counts as empty.
    // The full-range rectangle below is not empty even though its width is clamped.
    EXPECT_EQ(Rectangle(Max, 0, Min, 5).width(), Min);
    EXPECT_TRUE(Rectangle(Max, 0, Min, 5).isEmpty());
    EXPECT_FALSE(Rectangle(Min, Min, Max, Max).isEmpty());
    EXPECT_EQ(floorDiv(Min, -1), Max);
    EXPECT_EQ(floorMod(Min, -1), 0);
}

// The corner's x 30 and y 40 are excluded, so (30, 39) and (29, 40) fall outside the rectangle.
TEST(Rectangle, ContainmentExcludesTheCorner) {
    Rectangle r(10, 20, 30, 40);
    EXPECT_TRUE(r.containsPoint({10, 20}));
    EXPECT_TRUE(r.containsPoint({29, 39}));
    EXPECT_FALSE(r.containsPoint({30, 39}));
    EXPECT_FALSE(r.containsPoint({29, 40}));
    EXPECT_FALSE(r.containsPoint({9, 25}));
    EXPECT_EQ(r.extent(), Point(20, 20));
}

// Every expectation starts from the original r, so these calls return new rectangles and leave r
// unchanged. moveTo keeps the extent (10, 8).
TEST(Rectangle, InsetExpandAndMove) {
    Rectangle r(0, 0, 10, 8);
    EXPECT_EQ(r.insetBy(2), Rectangle(2, 2, 8, 6));
    EXPECT_EQ(r.insetBy(Point(1, 3)), Rectangle(1, 3, 9, 5));
    EXPECT_EQ(r.expandBy(1), Rectangle(-1, -1, 11, 9));
    EXPECT_EQ(r.moveBy({5, -5}), Rectangle(5, -5, 15, 3));
    EXPECT_EQ(r.moveTo({3, 3}), Rectangle(3, 3, 13, 11));
}

// The center is the floored average of origin and corner: (0 + 11) / 2 is 5.5, which gives 5, and
// (-11 + 0) / 2 is -5.5, which gives -6.
TEST(Rectangle, CenterRoundsTowardMinusInfinity) {
    EXPECT_EQ(Rectangle(0, 0, 11, 11).center(), Point(5, 5));
    EXPECT_EQ(Rectangle(-11, -11, 0, 0).center(), Point(-6, -6));
}

TEST(Rectangle, IntersectAndMerge) {
    Rectangle a(0, 0, 10, 10);
    EXPECT_EQ(a.intersect({5, 5, 20, 20}), Rectangle(5, 5, 10, 10));
    // Because the corner is excluded, the overlap in x would be [10, 10), which is empty.
    EXPECT_TRUE(a.intersect({10, 0, 20, 10}).isEmpty());  // touching edges share no pixel
    EXPECT_FALSE(a.intersects({10, 0, 20, 10}));
    EXPECT_EQ(a.merge({5, 5, 20, 12}), Rectangle(0, 0, 20, 12));
}

// Each piece must lie inside outer and miss the cut, and the areas must add up to outer's area
// minus the overlap. For example, the cut (-5, -5, 5, 5) covers 5 x 5 = 25 pixels, which leaves 75
// pixels in 2 pieces; a full cover leaves no pieces.
TEST(Rectangle, NonIntersectionsCoverExactlyTheRest) {
    Rectangle outer(0, 0, 10, 10);
    struct Case { Rectangle cut; int area; std::size_t pieces; };
    const Case cases[] = {
        {{3, 3, 6, 6}, 100 - 9, 4},       // hole in the middle
        {{0, 0, 10, 5}, 50, 1},           // top half
        {{-5, -5, 5, 5}, 75, 2},          // corner overlap
        {{20, 20, 30, 30}, 100, 1},       // disjoint: the whole rectangle
        {{0, 0, 10, 10}, 0, 0},           // covered
    };
    for (const Case& c : cases) {
        auto parts = outer.nonIntersections(c.cut);
        int area = 0;
        for (const Rectangle& p : parts) {
            area += p.width() * p.height();
            EXPECT_TRUE(outer.contains(p));
            EXPECT_FALSE(p.intersects(c.cut));
        }
        EXPECT_EQ(area, c.area) << c.cut;
        EXPECT_EQ(parts.size(), c.pieces) << c.cut;
    }
}
