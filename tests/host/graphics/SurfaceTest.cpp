#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "TempDirectory.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/Surface.h"

using namespace quorvel::host;

namespace {

constexpr int Width = 40;
constexpr int Height = 30;

// Every pixel different, so that a pixel that lands in the wrong place shows.
Surface numbered() {
    Surface s(Width, Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) s.setPixel(x, y, static_cast<Color>(y * 1000 + x));
    return s;
}

Color numberAt(int x, int y) {
    return static_cast<Color>(y * 1000 + x);
}

// The targets are `target` less `holes` (the places of child windows, say).
struct MoveCase {
    std::string name;
    Rectangle target;
    Point d;
    std::vector<Rectangle> holes = {};

    Region targets() const {
        Region r(target);
        for (const Rectangle& hole : holes) r.subtract(hole);
        return r;
    }
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class SurfaceMoveTest : public ::testing::TestWithParam<MoveCase> {};

// After the move every pixel of the targets (within the surface, with its source within the
// surface) holds its source's old colour; the sources left uncovered hold a pixel of their
// own column (a vertical move) or their own colour, and every other pixel keeps its own.
TEST_P(SurfaceMoveTest, MovesTheTargetsAndKeepsEverythingElse) {
    const MoveCase& c = GetParam();
    Surface s = numbered();
    s.moveWithin(c.targets(), c.d);
    Region moved = c.targets();
    moved.intersect(s.bounds());
    moved.intersect(s.bounds().moveBy(c.d));
    Region sources = moved;
    sources.offset(-c.d);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const Color now = s.pixel(x, y);
            if (moved.containsPoint({x, y})) {
                ASSERT_EQ(now, numberAt(x - c.d.x, y - c.d.y)) << "at " << x << "," << y;
            } else if (sources.containsPoint({x, y})) {
                // Rows may have come round from elsewhere in the band, never sideways.
                if (c.d.x == 0) {
                    ASSERT_EQ(static_cast<int>(now % 1000), x) << "at " << x << "," << y;
                } else {
                    ASSERT_EQ(now, numberAt(x, y)) << "at " << x << "," << y;
                }
            } else {
                ASSERT_EQ(now, numberAt(x, y)) << "at " << x << "," << y;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SurfaceMoveTest,
    ::testing::Values(
        MoveCase{"WholeWidthDown", {0, 0, Width, Height}, {0, 3}},
        MoveCase{"WholeWidthUp", {0, 5, Width, 25}, {0, -4}},
        MoveCase{"WideBandDown", {2, 1, 37, 29}, {0, 1}},
        MoveCase{"WideBandUpFar", {1, 0, 39, 20}, {0, -9}},
        MoveCase{"WideBandAtTheBottomEdge", {3, 20, 38, Height}, {0, 2}},
        MoveCase{"NarrowBandDown", {10, 4, 20, 26}, {0, 2}},
        MoveCase{"NarrowBandUp", {10, 4, 20, 26}, {0, -3}},
        MoveCase{"Right", {0, 0, Width, Height}, {4, 0}},
        MoveCase{"Left", {5, 5, 35, 25}, {-4, 0}},
        MoveCase{"Diagonal", {2, 2, 38, 28}, {3, -2}},
        MoveCase{"TargetPartlyOutside", {-10, -10, 30, 20}, {0, 6}},
        MoveCase{"FurtherThanTheHeight", {0, 0, Width, Height}, {0, Height}},
        MoveCase{"ExtremeDown", {0, 0, Width, Height}, {0, INT_MAX}},
        MoveCase{"ExtremeUpLeft", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}},
        MoveCase{"EmptyTarget", {12, 12, 12, 20}, {0, 1}},
        MoveCase{"NoMove", {0, 0, Width, Height}, {0, 0}},
        MoveCase{"WideBandAroundAChildDown", {1, 0, 39, Height}, {0, 1}, {{10, 10, 20, 14}}},
        MoveCase{"WideBandAroundTwoChildrenUp", {1, 0, 39, Height}, {0, -2},
                 {{5, 3, 9, 8}, {20, 12, 38, 16}}},
        MoveCase{"NarrowBandAroundAChild", {10, 2, 22, 28}, {0, 3}, {{12, 10, 16, 12}}},
        MoveCase{"SidewaysAroundAChild", {0, 0, Width, Height}, {-3, 0}, {{10, 10, 20, 14}}},
        MoveCase{"AWholePageDown", {1, 0, 39, Height}, {0, 25}}),
    [](const auto& info) { return info.param.name; });

// A vertical move of a wide band reorders rows; everything that reads rows must follow.
class ReorderedSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override { surface.moveWithin({1, 0, 39, Height}, {0, 7}); }
    Surface surface = numbered();
};

TEST_F(ReorderedSurfaceTest, RowsEndToEndStopsWhereTheOrderBreaks) {
    // Rows 0..6 came round from the bottom, 7..29 are the old 0..22 in order.
    EXPECT_EQ(surface.rowsEndToEnd(0, Height), 7);
    EXPECT_EQ(surface.rowsEndToEnd(7, Height), Height - 7);
    EXPECT_EQ(surface.rowsEndToEnd(7, 10), 3);
    EXPECT_EQ(surface.rowsEndToEnd(Height, Height + 5), 0);
    EXPECT_EQ(surface.rowsEndToEnd(-1, Height), 0);
}

TEST_F(ReorderedSurfaceTest, CopiesAndPngKeepThePicture) {
    const Surface copy = surface;
    TempDirectory dir;
    const std::string path = dir.file("moved.png");
    surface.writePng(path);
    const Surface read = Surface::readPng(path);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            ASSERT_EQ(copy.pixel(x, y), surface.pixel(x, y));
            ASSERT_EQ(read.pixel(x, y), surface.pixel(x, y) & 0xFFFFFF);
        }
}

TEST_F(ReorderedSurfaceTest, AWholeWidthFillCoversEveryRow) {
    Pen pen;
    pen.bind(&surface, surface.bounds());
    pen.fillColor(Rectangle(0, 3, Width, 12), rgb(1, 2, 3));
    for (int y = 0; y < Height; ++y) {
        const bool filled = y >= 3 && y < 12;
        EXPECT_EQ(surface.pixel(0, y) == rgb(1, 2, 3), filled) << "row " << y;
        EXPECT_EQ(surface.pixel(Width - 1, y) == rgb(1, 2, 3), filled) << "row " << y;
    }
}

TEST_F(ReorderedSurfaceTest, ResizeStartsInOrderAgain) {
    surface.resize(Width, Height, rgb(9, 9, 9));
    EXPECT_EQ(surface.rowsEndToEnd(0, Height), Height);
    EXPECT_EQ(surface.pixel(Width - 1, Height - 1), rgb(9, 9, 9));
}

}  // namespace
