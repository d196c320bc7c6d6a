// Binding, clipping, clip regions and the viewport of the graphics tool.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PenTestPicture.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/Surface.h"

using namespace quorvel::host;
using namespace quorvel::host::testing;

namespace {
// Ink differs from Paper, so '#' marks each pixel the pen painted.
constexpr Color Paper = rgb(1, 2, 3);
constexpr Color Ink = rgb(200, 100, 50);
const Legend kLegend{{'.', Paper}, {'#', Ink}};

// Each test gets an 8 x 6 Paper surface with the pen bound to all of it.
class PenClip : public ::testing::Test {
protected:
    void SetUp() override {
        surface = Surface(8, 6, Paper);
        pen.bind(&surface, surface.bounds());
        // The live-region count is static and shared by all pens, so tests compare against this
        // starting value, not zero.
        regionsBefore = Pen::liveRegionCount();
    }
    Picture picture() const { return pictureOf(surface, kLegend); }
    // The rectangle covers far more than the surface, so whatever gets painted shows exactly the
    // current clip.
    void fillAll() { pen.fillColor({-100, -100, 100, 100}, Ink); }

    Surface surface;
    Pen pen;
    int regionsBefore = 0;
};

TEST_F(PenClip, ClipRectLimitsDrawingAndIsCountedUntilDestroyed) {
    // The handle is a counted resource: nonzero on success and live until destroyRegion.
    RegionHandle region = pen.setClipRect({2, 1, 5, 3});
    EXPECT_NE(region, 0);
    EXPECT_EQ(Pen::liveRegionCount(), regionsBefore + 1);
    // The clip {2, 1, 5, 3}, with right and bottom exclusive, lets the fill paint only columns 2
    // to 4 of rows 1 and 2.
    fillAll();
    EXPECT_EQ(picture(), (Picture{"........", "..###...", "..###...", "........", "........",
                                  "........"}));
    EXPECT_TRUE(pen.destroyRegion(region));
    EXPECT_EQ(Pen::liveRegionCount(), regionsBefore);
}

TEST_F(PenClip, DestroyingADeadRegionAnswersFalse) {
    RegionHandle region = pen.setClipRect({0, 0, 2, 2});
    EXPECT_TRUE(pen.destroyRegion(region));
    // A handle can be destroyed only once; destroying it again, or passing 0 or a negative number,
    // answers false and leaves the count unchanged.
    EXPECT_FALSE(pen.destroyRegion(region));
    EXPECT_FALSE(pen.destroyRegion(0));
    EXPECT_FALSE(pen.destroyRegion(-7));
    EXPECT_EQ(Pen::liveRegionCount(), regionsBefore);
}

TEST_F(PenClip, EachClipRectAnswersADistinctRegion) {
    RegionHandle first = pen.setClipRect({0, 0, 2, 2});
    // Identical rectangles still get separate handles, and each one must be destroyed.
    RegionHandle second = pen.setClipRect({0, 0, 2, 2});
    EXPECT_NE(first, second);
    EXPECT_EQ(Pen::liveRegionCount(), regionsBefore + 2);
    EXPECT_TRUE(pen.destroyRegion(first));
    EXPECT_TRUE(pen.destroyRegion(second));
}

TEST_F(PenClip, ANewClipRectReplacesTheOldOneAndDestroyingLeavesTheClip) {
    RegionHandle first = pen.setClipRect({0, 0, 2, 2});
    // Only the latest clip is in force; destroying its handle frees the counted region but leaves
    // the pen's clip in place, as the fill shows.
    RegionHandle second = pen.setClipRect({6, 4, 8, 6});
    EXPECT_TRUE(pen.destroyRegion(first));
    EXPECT_TRUE(pen.destroyRegion(second));
    fillAll();
    EXPECT_EQ(picture(), (Picture{"........", "........", "........", "........", "......##",
                                  "......##"}));
}

TEST_F(PenClip, ClipRectStaysInsideTheVisibleRegion) {
    // The visible region is the surface minus its top-left 4 x 3 block.
    Region visible(surface.bounds());
    visible.subtract(Rectangle(0, 0, 4, 3));
    pen.bind(&surface, surface.bounds(), visible);
    // The clip is intersected with the visible region: rows 1 and 2 lose columns 2 and 3, while
    // rows 3 and 4 keep columns 2 to 5.
    RegionHandle region = pen.setClipRect({2, 1, 6, 5});
    fillAll();
    EXPECT_EQ(picture(), (Picture{"........", "....##..", "....##..", "..####..", "..####..",
                                  "........"}));
    // clipBox answers the bounding box of that L shape, and its kind is COMPLEXREGION because the
    // shape is not a single rectangle.
    EXPECT_EQ(pen.clipBox(), Rectangle(2, 1, 6, 5));
    EXPECT_EQ(pen.clipBoxKind(), COMPLEXREGION);
    pen.destroyRegion(region);
}

struct ClipBoxCase {
    std::string name;
    Rectangle clip;
    Rectangle box;
    int kind;
};

TEST_F(PenClip, ClipBoxAsGetClipBox) {
    // Clips that lie outside or are inverted give the empty box {0, 0, 0, 0} of kind NULLREGION; a
    // clip that is partly outside is cut to the bound area.
    const ClipBoxCase cases[] = {
        {"inside", {1, 1, 4, 3}, {1, 1, 4, 3}, SIMPLEREGION},
        {"cut by the bound area", {-5, 2, 20, 4}, {0, 2, 8, 4}, SIMPLEREGION},
        {"outside", {20, 20, 30, 30}, {0, 0, 0, 0}, NULLREGION},
        {"negative extent", {5, 5, 1, 1}, {0, 0, 0, 0}, NULLREGION},
    };
    // With no clip set, the box is the whole bound area.
    EXPECT_EQ(pen.clipBox(), surface.bounds());
    EXPECT_EQ(pen.clipBoxKind(), SIMPLEREGION);
    for (const ClipBoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        RegionHandle region = pen.setClipRect(c.clip);
        EXPECT_EQ(pen.clipBox(), c.box);
        EXPECT_EQ(pen.clipBoxKind(), c.kind);
        EXPECT_TRUE(pen.destroyRegion(region));
    }
}

TEST_F(PenClip, ViewportMovesDrawingAndClipBoxButNotTheClip) {
    RegionHandle region = pen.setClipRect({0, 0, 6, 4});
    // Both viewport setters answer the origin as it was before the call: (0, 0), then (2, 1)
    // before (1, 1) is added.
    EXPECT_EQ(pen.setViewportOrg({2, 1}), Point(0, 0));
    EXPECT_EQ(pen.offsetViewportOrg({1, 1}), Point(2, 1));
    EXPECT_EQ(pen.viewportOrigin(), Point(3, 2));
    // clipBox is in logical coordinates: the device clip {0, 0, 6, 4} minus the origin (3, 2) is
    // {-3, -2, 3, 2}.
    EXPECT_EQ(pen.clipBox(), Rectangle(-3, -2, 3, 2));
    // Logical {0, 0, 10, 10} is device {3, 2, 13, 12}; the device clip keeps columns 3 to 5 of
    // rows 2 and 3.
    pen.fillColor({0, 0, 10, 10}, Ink);
    EXPECT_EQ(picture(), (Picture{"........", "........", "...###..", "...###..", "........",
                                  "........"}));
    EXPECT_EQ(pen.offsetViewportOrg({-3, -2}), Point(3, 2));
    EXPECT_EQ(pen.clipBox(), Rectangle(0, 0, 6, 4));
    pen.destroyRegion(region);
}

TEST_F(PenClip, ClipRectIsTakenInTheViewportInForceWhenSet) {
    pen.setViewportOrg({4, 2});
    // The clip is converted to device coordinates once, when it is set, so moving the viewport
    // later leaves it at device (4, 2) to (6, 4).
    RegionHandle region = pen.setClipRect({0, 0, 2, 2});   // device (4, 2) to (6, 4)
    pen.setViewportOrg({0, 0});
    fillAll();
    EXPECT_EQ(picture(), (Picture{"........", "........", "....##..", "....##..", "........",
                                  "........"}));
    EXPECT_EQ(pen.clipBox(), Rectangle(4, 2, 6, 4));
    pen.destroyRegion(region);
}

TEST_F(PenClip, BoundAreaPlacesTheOriginAndLimitsDrawing) {
    // A child window at (3, 2) of 4 x 3 pixels inside its top-level surface.
    pen.bind(&surface, Rectangle(3, 2, 7, 5));
    pen.foreColor(Ink);
    // Logical {-1, -1, 2, 1} is device {2, 1, 5, 3}; the bound area {3, 2, 7, 5} keeps only (3, 2)
    // and (4, 2).
    pen.fillColor({-1, -1, 2, 1}, Ink);
    // The line runs down device column 6 from row 4; the bound area ends before row 5, so only (6,
    // 4) is painted.
    pen.lineFromTo({3, 2}, {3, 10});
    EXPECT_EQ(picture(), (Picture{"........", "........", "...##...", "........", "......#.",
                                  "........"}));
    // Both boxes are given in the bound area's own coordinates, so its top-left is (0, 0).
    EXPECT_EQ(pen.clipBox(), Rectangle(0, 0, 4, 3));
    EXPECT_EQ(pen.rectangle(), Rectangle(0, 0, 4, 3));
}

TEST_F(PenClip, BindingResetsTheStateAsAFreshDeviceContext) {
    RegionHandle region = pen.setClipRect({0, 0, 1, 1});
    pen.foreColor(Ink);
    pen.backColor(Ink);
    pen.setTextAlign(TA_RIGHT);
    pen.setBackMode(TRANSPARENT);
    pen.setViewportOrg({5, 5});
    pen.place({3, 3});
    // Rebinding restores each default checked below: black text, white background, left-top
    // alignment, opaque mode, zero origin and position, and no clip.
    pen.bind(&surface, surface.bounds());
    EXPECT_EQ(pen.foreColor(), rgb(0, 0, 0));
    EXPECT_EQ(pen.backColor(), rgb(255, 255, 255));
    EXPECT_EQ(pen.textAlign(), TA_LEFT | TA_TOP);
    EXPECT_EQ(pen.backMode(), OPAQUE);
    EXPECT_EQ(pen.viewportOrigin(), Point(0, 0));
    EXPECT_EQ(pen.position(), Point(0, 0));
    EXPECT_EQ(pen.clipBox(), surface.bounds());
    // The handle made before the rebind is destroyed here to keep the shared region count
    // balanced.
    pen.destroyRegion(region);
}

TEST_F(PenClip, ModeSettersAnswerTheOldValue) {
    EXPECT_EQ(pen.setBackMode(TRANSPARENT), OPAQUE);
    EXPECT_EQ(pen.setBackMode(OPAQUE), TRANSPARENT);
    // An unknown mode answers 0 and leaves the mode unchanged.
    EXPECT_EQ(pen.setBackMode(7), 0);
    EXPECT_EQ(pen.backMode(), OPAQUE);
    EXPECT_EQ(pen.setTextAlign(TA_CENTER | TA_BASELINE), TA_LEFT | TA_TOP);
    EXPECT_EQ(pen.setTextAlign(TA_LEFT), TA_CENTER | TA_BASELINE);
}

TEST_F(PenClip, FarCoordinatesAreClampedAndCostNoMoreThanTheSurface) {
    // Far is close to the int maximum, so adding it to an origin or a coordinate would overflow
    // without clamping.
    constexpr int Far = 2000000000;
    auto bitmap = Bitmap::screenExtent({2, 2});
    bitmap->pen()->fillColor(bitmap->boundingBox(), Ink);
    pen.foreColor(Ink);
    pen.setViewportOrg({Far, -Far});
    // The two origin changes cancel out to (0, 0), so the lines below are checked in device
    // coordinates.
    pen.offsetViewportOrg({-Far, Far});
    // The horizontal line reaches far past both sides and must still paint row 1, and the vertical
    // line likewise column 3.
    pen.lineFromTo({-Far, 1}, {Far, 1});
    pen.lineFromTo({3, Far}, {3, -Far});
    EXPECT_EQ(surface.pixel(5, 1), Ink);
    EXPECT_EQ(surface.pixel(3, 4), Ink);
    // These calls are not checked pixel by pixel; they must finish, with work limited to the 8 x 6
    // surface and not the billions of pixels their extents name.
    pen.drawRectangle({-Far, -Far, Far, Far});
    pen.drawFocusRect({-Far, -Far, Far, Far});
    pen.drawRect3DDepthStyle({-Far, -Far, Far, Far}, 2, "out");
    pen.place({Far, Far});
    pen.pieFilledMinorAngles(Far, Far, {0, 270});
    pen.ellipseMinor(-Far, Far);
    pen.copyBitmapFromAt(*bitmap, {-Far, -Far, Far, Far}, {Far, Far});
    pen.winDrawTextInFormat("far", {-Far, -Far, Far, Far}, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    pen.copyBitmapFromTo(*bitmap, {-Far, -Far, Far, Far}, {-Far, -Far, Far, Far});
    RegionHandle region = pen.setClipRect({-Far, -Far, Far, Far});
    // A clip far larger than the surface is cut to the bound area.
    EXPECT_EQ(pen.clipBox(), surface.bounds());
    pen.destroyRegion(region);
    // The stretch maps one to one here: the bitmap lands on device (0, 0) to (2, 2).
    EXPECT_EQ(surface.pixel(1, 1), Ink);
    // Pixel (2, 2) lies just past the bitmap's 2 x 2 landing area, so it must not be Ink.
    EXPECT_NE(surface.pixel(2, 2), Ink);
}

TEST(PenUnbound, DrawingRaisesAndStateStaysUsable) {
    Pen pen;
    auto bitmap = Bitmap::screenExtent({2, 2});
    // Every operation that needs a device is listed with a name for the trace, including setting a
    // clip and asking for the clip box.
    const std::pair<std::string, std::function<void()>> operations[] = {
        {"fill", [&] { pen.fill({0, 0, 1, 1}); }},
        {"fillColor", [&] { pen.fillColor({0, 0, 1, 1}, 0); }},
        {"drawRectangle", [&] { pen.drawRectangle({0, 0, 1, 1}); }},
        {"rectangleFilled", [&] { pen.rectangleFilled({0, 0, 1, 1}); }},
        {"reverse", [&] { pen.reverse({0, 0, 1, 1}); }},
        {"drawFocusRect", [&] { pen.drawFocusRect({0, 0, 1, 1}); }},
        {"drawRect3D", [&] { pen.drawRect3DDepthStyle({0, 0, 4, 4}, 2, "out"); }},
        {"drawEdge", [&] { pen.drawEdge({0, 0, 4, 4}, EDGE_RAISED, BF_RECT); }},
        {"lineFromTo", [&] { pen.lineFromTo({0, 0}, {1, 1}); }},
        {"lineTo", [&] { pen.lineTo({1, 1}); }},
        {"setPixel", [&] { pen.setPixel({0, 0}, 0); }},
        {"ellipse", [&] { pen.ellipseMinor(2, 2); }},
        {"pie", [&] { pen.pieFilledMinorAngles(2, 2, {0, 90}); }},
        {"displayText", [&] { pen.displayTextAt("a", {0, 0}); }},
        {"winDrawTextAt", [&] { pen.winDrawTextAt("a", {0, 0}); }},
        {"winDrawTextInFormat", [&] { pen.winDrawTextInFormat("a", {0, 0, 9, 9}, 0); }},
        {"centerText", [&] { pen.centerText("a"); }},
        {"copyBitmap", [&] { pen.copyBitmapFromAt(*bitmap, bitmap->boundingBox(), {0, 0}); }},
        {"stretch", [&] { pen.copyBitmapFromTo(*bitmap, bitmap->boundingBox(), {0, 0, 4, 4}); }},
        {"setClipRect", [&] { pen.setClipRect({0, 0, 1, 1}); }},
        {"clipBox", [&] { pen.clipBox(); }},
    };
    // The count is recorded before the calls so that a failed setClipRect can be shown to leave no
    // live region.
    int regionsBefore = Pen::liveRegionCount();
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        try {
            operation();
            // ADD_FAILURE is used instead of FAIL so the loop goes on to the remaining operations.
            ADD_FAILURE() << "no error";
        } catch (const HostError& e) {
            EXPECT_STREQ(e.what(), "Pen is not bound to a device");
        }
    }
    EXPECT_EQ(Pen::liveRegionCount(), regionsBefore);
    // State setters need no device and work on an unbound pen without raising.
    pen.foreColor(rgb(1, 1, 1));
    pen.setViewportOrg({2, 2});
    pen.place({1, 1});
    EXPECT_FALSE(pen.isBound());
    // An unknown handle answers false even when the pen is unbound, without raising.
    EXPECT_FALSE(pen.destroyRegion(12345));
}

TEST(PenUnbound, UnbindStopsDrawing) {
    Surface surface(2, 2);
    Pen pen;
    pen.bind(&surface, surface.bounds());
    // unbind returns the pen to the unbound state, so drawing raises as in the test above.
    pen.unbind();
    EXPECT_THROW(pen.fill({0, 0, 2, 2}), HostError);
    // Binding to a null surface leaves the pen unbound.
    pen.bind(nullptr, {0, 0, 2, 2});
    EXPECT_FALSE(pen.isBound());
}

TEST(PenMedium, ForDCMediumKeepsItsMediumWithoutADevice) {
    auto medium = std::make_shared<DynamicObject>("SomePane");
    // With no device the pen stays unbound, yet medium() answers the same shared object it was
    // given.
    auto pen = Pen::forDCMedium(nullptr, medium);
    EXPECT_FALSE(pen->isBound());
    EXPECT_EQ(pen->medium(), medium);
}

}  // namespace
