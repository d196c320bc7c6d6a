// Rectangles, lines, the focus frame, 3-D edges, ellipses and pies, pinned pixel by pixel.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PenTestPicture.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/Surface.h"
#include "quorvel/host/graphics/SystemColors.h"

using namespace quorvel::host;
using namespace quorvel::host::testing;

namespace {
constexpr Color Paper = rgb(1, 2, 3);
constexpr Color Ink = rgb(0, 0, 0);
// Ink is the outline colour and Brush the fill colour, set in the fixture as foreground and
// background.
constexpr Color Brush = rgb(255, 0, 0);

// 'w' is Paper with every channel inverted; the mask keeps the top byte zero after ~.
const Legend kLegend{{'.', Paper}, {'X', Ink}, {'b', Brush}, {'w', ~Paper & 0x00FFFFFF}};

class PenShape : public ::testing::Test {
protected:
    // The default surface is 6 x 5; start rebuilds it at other sizes.
    void SetUp() override { start(6, 5); }
    // Each call replaces the surface with plain Paper and rebinds, which resets the pen, so the
    // colours must be set again afterwards.
    void start(int width, int height) {
        surface = Surface(width, height, Paper);
        pen.bind(&surface, surface.bounds());
        pen.foreColor(Ink);
        pen.backColor(Brush);
    }
    Picture picture() const { return pictureOf(surface, kLegend); }

    Surface surface;
    Pen pen;
};

struct RectangleCase {
    std::string name;
    std::function<void(Pen&, const Rectangle&)> draw;
    Rectangle rect;
    Picture expected;
};

TEST_F(PenShape, RectangleOperationsKeepRightAndBottomExclusive) {
    // r covers columns 1 to 4 and rows 1 to 3; its right column 5 and bottom row 4 are never
    // painted.
    const Rectangle r(1, 1, 5, 4);
    // fill uses the background colour, drawRectangle draws a one-pixel outline in the text colour,
    // rectangleFilled does both, and reverse inverts each pixel.
    const RectangleCase cases[] = {
        {"fill", [](Pen& p, const Rectangle& q) { p.fill(q); }, r,
         {"......", ".bbbb.", ".bbbb.", ".bbbb.", "......"}},
        {"fillColor", [](Pen& p, const Rectangle& q) { p.fillColor(q, Ink); }, r,
         {"......", ".XXXX.", ".XXXX.", ".XXXX.", "......"}},
        {"drawRectangle", [](Pen& p, const Rectangle& q) { p.drawRectangle(q); }, r,
         {"......", ".XXXX.", ".X..X.", ".XXXX.", "......"}},
        {"rectangleFilled", [](Pen& p, const Rectangle& q) { p.rectangleFilled(q); }, r,
         {"......", ".XXXX.", ".XbbX.", ".XXXX.", "......"}},
        {"reverse", [](Pen& p, const Rectangle& q) { p.reverse(q); }, r,
         {"......", ".wwww.", ".wwww.", ".wwww.", "......"}},
        {"outline one pixel wide", [](Pen& p, const Rectangle& q) { p.drawRectangle(q); },
         {2, 0, 3, 5}, {"..X...", "..X...", "..X...", "..X...", "..X..."}},
        {"negative extent fills nothing", [](Pen& p, const Rectangle& q) { p.fill(q); },
         {5, 4, 1, 1}, {"......", "......", "......", "......", "......"}},
        {"negative extent outlines nothing", [](Pen& p, const Rectangle& q) { p.drawRectangle(q); },
         {5, 1, 1, 4}, {"......", "......", "......", "......", "......"}},
        {"partly off the surface", [](Pen& p, const Rectangle& q) { p.fill(q); },
         {-3, -3, 2, 2}, {"bb....", "bb....", "......", "......", "......"}},
    };
    // Negative extents paint nothing and are not normalised, a rectangle one column wide outlines
    // as that single column, and parts off the surface are clipped away.
    for (const RectangleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again on clean paper.
        SetUp();
        c.draw(pen, c.rect);
        EXPECT_EQ(picture(), c.expected);
    }
}

TEST_F(PenShape, ReverseTwiceRestores) {
    surface.setPixel(2, 2, rgb(12, 34, 56));
    Surface before = surface;
    pen.reverse({0, 0, 6, 5});
    // Reverse inverts each 8-bit channel: 12 becomes 243, 34 becomes 221 and 56 becomes 199.
    EXPECT_EQ(surface.pixel(2, 2), rgb(255 - 12, 255 - 34, 255 - 56));
    pen.reverse({0, 0, 6, 5});
    // The legend comparison covers the Paper pixels; the direct check covers the one colour the
    // legend does not name.
    EXPECT_EQ(pictureOf(surface, kLegend), pictureOf(before, kLegend));
    EXPECT_EQ(surface.pixel(2, 2), rgb(12, 34, 56));
}

struct LineCase {
    Point from;
    Point to;
    Picture expected;
};

TEST_F(PenShape, LinesLeaveOutTheirEndPointWhichBecomesThePosition) {
    // The end point is left out: (0, 1) to (5, 1) paints columns 0 to 4, and the reverse direction
    // paints 5 to 1; the 5-by-2 slope steps along x and paints five pixels, a zero-length line
    // paints nothing, and a line running off both sides is clipped yet still fills its whole row.
    const LineCase cases[] = {
        {{0, 1}, {5, 1}, {"......", "XXXXX.", "......", "......", "......"}},
        {{5, 1}, {0, 1}, {"......", ".XXXXX", "......", "......", "......"}},
        {{2, 0}, {2, 4}, {"..X...", "..X...", "..X...", "..X...", "......"}},
        {{0, 0}, {4, 4}, {"X.....", ".X....", "..X...", "...X..", "......"}},
        {{4, 0}, {0, 4}, {"....X.", "...X..", "..X...", ".X....", "......"}},
        {{0, 0}, {5, 2}, {"XX....", "..XX..", "....X.", "......", "......"}},
        {{3, 3}, {3, 3}, {"......", "......", "......", "......", "......"}},
        {{-2, 2}, {8, 2}, {"......", "......", "XXXXXX", "......", "......"}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.from.printString() + " to " + c.to.printString());
        SetUp();
        pen.lineFromTo(c.from, c.to);
        EXPECT_EQ(picture(), c.expected);
        // The position becomes the end point even when nothing was painted.
        EXPECT_EQ(pen.position(), c.to);
    }
}

TEST_F(PenShape, LineToContinuesFromThePosition) {
    pen.moveTo({1, 0});
    // Each segment leaves out its own end, which is where the next segment starts, so every corner
    // is painted once and only the final point (1, 3) stays blank.
    pen.lineTo({4, 0});
    pen.lineTo({4, 3});
    pen.lineTo({1, 3});
    EXPECT_EQ(picture(), (Picture{".XXXX.", "....X.", "....X.", "..XXX.", "......"}));
    EXPECT_EQ(pen.position(), Point(1, 3));
}

TEST_F(PenShape, SetPixelIsClippedToTheSurface) {
    pen.setPixel({5, 4}, Brush);
    pen.setPixel({6, 4}, Brush);
    // Out-of-range pixels are ignored: (6, 4) is one past the right edge and (-1, 0) one before
    // the left edge.
    pen.setPixel({-1, 0}, Brush);
    EXPECT_EQ(picture(), (Picture{"......", "......", "......", "......", ".....b"}));
}

TEST_F(PenShape, FocusFrameInvertsEvenDevicePixelsAndSkipsSideCorners) {
    start(8, 6);
    // A pixel is inverted when its device x + y is even, as at (1, 1), (3, 1) and (5, 1) on the
    // top edge; the sides cover only rows 2 and 3, so (6, 2) and (1, 3) are the only side pixels
    // and the corners are left to the top and bottom edges.
    pen.drawFocusRect({1, 1, 7, 5});
    EXPECT_EQ(picture(), (Picture{"........", ".w.w.w..", "......w.", ".w......", "..w.w.w.",
                                  "........"}));
}

TEST_F(PenShape, FocusFrameFollowsDeviceParityUnderAViewport) {
    start(8, 6);
    pen.setViewportOrg({1, 0});
    // Parity follows device coordinates, so a logical frame shifted by the viewport hits the same
    // pixels.
    pen.drawFocusRect({0, 1, 6, 5});   // device (1, 1) to (7, 5): the same pixels as above
    EXPECT_EQ(picture(), (Picture{"........", ".w.w.w..", "......w.", ".w......", "..w.w.w.",
                                  "........"}));
}

TEST_F(PenShape, FocusFrameDrawnTwiceIsGone) {
    // Inversion undoes itself, so drawing a frame twice must restore every pixel; the list
    // includes frames one column wide and one row high.
    const Rectangle frames[] = {{1, 1, 7, 5}, {0, 0, 8, 6}, {2, 2, 3, 5}, {1, 2, 7, 3}, {3, 1, 6, 2}};
    for (const Rectangle& r : frames) {
        SCOPED_TRACE(r.printString());
        start(8, 6);
        // A colour outside the legend shows a wrong inversion in the direct pixel comparison.
        surface.setPixel(3, 2, rgb(90, 80, 70));
        Surface before = surface;
        pen.drawFocusRect(r);
        pen.drawFocusRect(r);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) EXPECT_EQ(surface.pixel(x, y), before.pixel(x, y));
    }
}

// 3-D edges: L 3DLIGHT, H 3DHIGHLIGHT, S 3DSHADOW, D 3DDKSHADOW, F 3DFACE.
const Legend kEdgeLegend{{'.', Paper}, {'L', 0x00DFDFDF}, {'H', 0x00FFFFFF},
                         {'S', 0x00808080}, {'D', 0x00000000}, {'F', 0x00C0C0C0}};

struct BorderCase {
    int depth;
    std::string style;
    Picture expected;
};

TEST_F(PenShape, Border3DLiesInsideTheOutlineWithTheClassicColours) {
    // At depth 2 the two rings fill the whole 4 x 4 area; at depth 1 the single ring leaves the
    // middle 2 x 2 as Paper.
    const BorderCase cases[] = {
        {2, "out", {"......", ".LLLD.", ".LHSD.", ".LSSD.", ".DDDD.", "......"}},
        {2, "in", {"......", ".SSSH.", ".SDLH.", ".SLLH.", ".HHHH.", "......"}},
        {2, "outline", {"......", ".SSSH.", ".SHSH.", ".SSSH.", ".HHHH.", "......"}},
        {1, "out", {"......", ".HHHS.", ".H..S.", ".H..S.", ".SSSS.", "......"}},
        {1, "in", {"......", ".SSSH.", ".S..H.", ".S..H.", ".HHHH.", "......"}},
        {1, "outline", {"......", ".SSSS.", ".S..S.", ".S..S.", ".SSSS.", "......"}},
    };
    for (const BorderCase& c : cases) {
        SCOPED_TRACE(c.style + " depth " + std::to_string(c.depth));
        start(6, 6);
        // The border occupies {1, 1, 5, 5}: rows 0 and 5 and columns 0 and 5 stay Paper, so for
        // this rectangle it sits one pixel inside on every side.
        pen.drawRect3DDepthStyle({0, 0, 6, 6}, c.depth, c.style);
        EXPECT_EQ(pictureOf(surface, kEdgeLegend), c.expected);
    }
}

TEST_F(PenShape, Border3DLightColourCanBeSet) {
    start(6, 6);
    // The light colour is global, so it is put back right after drawing so that later tests are
    // not affected.
    SystemColors::light(0x00C0C0C0);
    pen.drawRect3DDepthStyle({0, 0, 6, 6}, 2, "out");
    SystemColors::light(SystemColors::DefaultLight3D);
    // Only the outer ring's top-left pixels, L in the default picture, change to the new light
    // colour F.
    EXPECT_EQ(pictureOf(surface, kEdgeLegend),
              (Picture{"......", ".FFFD.", ".FHSD.", ".FSSD.", ".DDDD.", "......"}));
}

TEST_F(PenShape, Border3DRejectsUnknownStyleAndDepth) {
    try {
        pen.drawRect3DDepthStyle({0, 0, 6, 5}, 2, "raised");
        FAIL() << "no error";
    } catch (const HostError& e) {
        EXPECT_STREQ(e.what(), "Invalid 3D style");
    }
    try {
        pen.drawRect3DDepthStyle({0, 0, 6, 5}, 3, "out");
        FAIL() << "no error";
    } catch (const HostError& e) {
        EXPECT_STREQ(e.what(), "Invalid 3D depth");
    }
    // Both inputs are checked before anything is drawn, so the surface stays plain Paper.
    EXPECT_EQ(picture(), (Picture{"......", "......", "......", "......", "......"}));
}

struct EdgeCase {
    std::string name;
    int edge;
    int flags;
    Picture expected;
};

TEST_F(PenShape, DrawEdgeFlags) {
    // drawEdge, unlike drawRect3DDepthStyle, paints on the rectangle's own edge pixels starting at
    // row 0 and column 0; BF_MIDDLE fills the inside with the face colour, and without it the
    // inside stays Paper.
    const EdgeCase cases[] = {
        {"raised with middle", EDGE_RAISED, BF_RECT | BF_MIDDLE,
         {"LLLLD", "LHHSD", "LHFSD", "LSSSD", "DDDDD"}},
        {"soft swaps the top-left colours", EDGE_RAISED, BF_RECT | BF_SOFT,
         {"HHHHD", "HLLSD", "HL.SD", "HSSSD", "DDDDD"}},
        {"inner kind alone lies on the edge", BDR_SUNKENINNER, BF_RECT,
         {"DDDDL", "D...L", "D...L", "D...L", "LLLLL"}},
        {"top and left sides only", EDGE_SUNKEN, BF_TOP | BF_LEFT,
         {"SSSSS", "SDDD.", "SD...", "SD...", "S...."}},
        {"bottom and right sides only", EDGE_SUNKEN, BF_BOTTOM | BF_RIGHT,
         {"....H", "...LH", "...LH", ".LLLH", "HHHHH"}},
        {"mono", EDGE_SUNKEN, BF_RECT | BF_MONO,
         {"DDDDD", "DHHHD", "DH.HD", "DHHHD", "DDDDD"}},
        {"both kinds in one ring draw no ring", BDR_RAISEDOUTER | BDR_SUNKENOUTER, BF_RECT,
         {".....", ".....", ".....", ".....", "....."}},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        start(5, 5);
        // Each case draws over the full 5 x 5 surface.
        pen.drawEdge({0, 0, 5, 5}, c.edge, c.flags);
        EXPECT_EQ(pictureOf(surface, kEdgeLegend), c.expected);
    }
}

// Ellipses and pies: a box of 20 x 20 around (10, 10) has its centre between pixels 9 and
// 10, so the quadrants are exact.
class PenEllipse : public PenShape {
protected:
    void SetUp() override {
        start(24, 24);
        // The placed point (10, 10) is the centre for ellipseMinor and pieFilledMinorAngles, whose
        // two numbers are the horizontal and vertical radii.
        pen.place({10, 10});
    }
    // Whether every pixel of colour c satisfies `where`.
    bool allPixels(Color c, const std::function<bool(int, int)>& where) const {
        for (int y = 0; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x)
                if (surface.pixel(x, y) == c && !where(x, y)) return false;
        return true;
    }
};

TEST_F(PenEllipse, EllipseOutlineFillsItsBoxExclusivelyAndLeavesTheInsideAlone) {
    pen.ellipseMinor(10, 6);
    // Radii 10 and 6 around (10, 10) give the box {0, 4, 20, 16}; the outline reaches its edges
    // but never column 20 or row 16.
    EXPECT_EQ(paintedBox(surface, Paper), Rectangle(0, 4, 20, 16));
    // Only the outline is drawn, so the centre keeps Paper.
    EXPECT_EQ(surface.pixel(10, 10), Paper);
    // Symmetric about the box centre.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(surface.pixel(x, y), surface.pixel(19 - x, y));
    // Vertical symmetry maps row y onto row 19 - y, since the box's rows run from 4 to 15.
    for (int y = 4; y < 16; ++y)
        for (int x = 0; x < 24; ++x) ASSERT_EQ(surface.pixel(x, y), surface.pixel(x, 19 - y));
}

TEST_F(PenEllipse, EllipseOutlineIsOnePixelThick) {
    pen.ellipseMinor(10, 10);
    // Each row of the upper half meets the outline in two runs and each middle row in two pixels.
    EXPECT_EQ(surface.pixel(0, 10), Ink);
    EXPECT_EQ(surface.pixel(1, 10), Paper);
    EXPECT_EQ(surface.pixel(19, 9), Ink);
    EXPECT_EQ(surface.pixel(18, 9), Paper);
    EXPECT_EQ(surface.pixel(9, 0), Ink);
    EXPECT_EQ(surface.pixel(9, 1), Paper);
}

struct PieCase {
    std::string name;
    Point angles;
    std::function<bool(int, int)> inside;
};

TEST_F(PenEllipse, PieCoversOnlyItsSectorInScreenOrientation) {
    // Angles are (start, sweep) in degrees, counter-clockwise positive as seen on screen with y
    // growing downward, so 0 sweeping 90 is the upper right and a negative sweep turns clockwise.
    const PieCase cases[] = {
        {"0 sweeping 90: upper right", {0, 90}, [](int x, int y) { return x >= 10 && y <= 9; }},
        {"90 sweeping 90: upper left", {90, 90}, [](int x, int y) { return x <= 9 && y <= 9; }},
        {"0 sweeping -90: lower right", {0, -90}, [](int x, int y) { return x >= 10 && y >= 10; }},
        {"270 sweeping 180: right half", {270, 180}, [](int x, int) { return x >= 10; }},
        {"-90 sweeping 270: all but lower left", {-90, 270},
         [](int x, int y) { return x >= 10 || y <= 9; }},
    };
    for (const PieCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        pen.pieFilledMinorAngles(10, 10, c.angles);
        // Both colours must appear, because allPixels alone would also pass on an untouched
        // surface.
        EXPECT_GT(countColor(surface, Ink), 0);
        EXPECT_GT(countColor(surface, Brush), 0);
        EXPECT_TRUE(allPixels(Ink, c.inside));
        EXPECT_TRUE(allPixels(Brush, c.inside));
    }
}

TEST_F(PenEllipse, QuarterPieHasRadiiAndArcInForegroundAndInsideInBackground) {
    pen.pieFilledMinorAngles(10, 10, {0, 90});
    // Both radii run along the quadrant's edges: row 9 from the centre out, column 10 up.
    for (int x = 10; x < 20; ++x) EXPECT_EQ(surface.pixel(x, 9), Ink) << x;
    for (int y = 0; y < 10; ++y) EXPECT_EQ(surface.pixel(10, y), Ink) << y;
    // (13, 6) lies inside the sector, so it takes the background; (19, 10) lies just below the
    // quadrant and stays Paper.
    EXPECT_EQ(surface.pixel(13, 6), Brush);
    EXPECT_EQ(surface.pixel(19, 10), Paper);
}

TEST_F(PenEllipse, FullSweepIsTheWholeEllipseAndZeroSweepNothing) {
    // A full sweep from any start is the whole ellipse: its Ink pixels match the plain outline
    // exactly, so no radius lines show.
    pen.pieFilledMinorAngles(10, 6, {45, 360});
    Surface pie = surface;
    SetUp();
    pen.ellipseMinor(10, 6);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(pie.pixel(x, y) == Ink, surface.pixel(x, y) == Ink) << x << "," << y;
    SetUp();
    pen.pieFilledMinorAngles(10, 6, {45, 0});
    // A zero sweep paints no pixel, so the painted box is empty.
    EXPECT_EQ(paintedBox(surface, Paper), Rectangle());
}

TEST_F(PenEllipse, HugeShapesCostNoMoreThanTheSurface) {
    // Radii of a million put the outline far off the 24 x 24 surface: the pie fills all 576 pixels
    // with Brush and the ellipse outline paints none, with work bounded by the surface.
    pen.pieFilledMinorAngles(1000000, 1000000, {0, 360});
    EXPECT_EQ(countColor(surface, Brush), 24 * 24);
    pen.ellipseMinor(1000000, 1000000);
    EXPECT_EQ(countColor(surface, Brush), 24 * 24);
}

}  // namespace
