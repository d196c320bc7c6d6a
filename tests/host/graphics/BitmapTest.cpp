// Off-screen bitmaps: extent, own graphics tool, release and the live count.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/Surface.h"

using namespace quorvel::host;

namespace {

// The live count is recorded in SetUp so that checks are relative to bitmaps other tests may still
// hold.
class BitmapLife : public ::testing::Test {
protected:
    void SetUp() override { liveBefore = Bitmap::liveCount(); }
    int liveBefore = 0;
};

TEST_F(BitmapLife, ScreenExtentIsAWhiteColourBitmap) {
    // screenExtent makes a colour bitmap filled with white.
    auto bitmap = Bitmap::screenExtent({5, 3});
    EXPECT_EQ(bitmap->extent(), Point(5, 3));
    EXPECT_EQ(bitmap->width(), 5);
    EXPECT_EQ(bitmap->height(), 3);
    EXPECT_EQ(bitmap->boundingBox(), Rectangle(0, 0, 5, 3));
    EXPECT_FALSE(bitmap->isMono());
    EXPECT_EQ(bitmap->surface().pixel(4, 2), rgb(255, 255, 255));
    // A zero extent is accepted; only negative sides raise.
    EXPECT_EQ(Bitmap::screenExtent({0, 0})->extent(), Point(0, 0));
}

TEST_F(BitmapLife, NegativeExtentIsRefused) {
    for (Point extent : {Point(-1, 3), Point(3, -1)}) {
        try {
            Bitmap::screenExtent(extent);
            ADD_FAILURE() << "no error for " << extent;
        } catch (const HostError& e) {
            EXPECT_EQ(std::string(e.what()), "Negative bitmap extent " + extent.printString());
        }
    }
}

TEST_F(BitmapLife, OwnPenDrawsIntoTheBitmap) {
    auto bitmap = Bitmap::screenExtent({4, 4});
    auto pen = bitmap->pen();
    // The pen is created once and handed out again on each call. It draws into this bitmap and
    // clips to its bounding box.
    EXPECT_EQ(bitmap->pen(), pen);
    EXPECT_EQ(pen->medium(), bitmap);
    EXPECT_EQ(pen->clipBox(), bitmap->boundingBox());
    // The fill runs past the 4 x 4 bitmap and is clipped to it, while (0, 0) lies outside the fill
    // and stays white.
    pen->fillColor({1, 1, 10, 10}, rgb(9, 9, 9));
    EXPECT_EQ(bitmap->surface().pixel(3, 3), rgb(9, 9, 9));
    EXPECT_EQ(bitmap->surface().pixel(0, 0), rgb(255, 255, 255));
}

TEST_F(BitmapLife, CountedFromCreationToReleaseOrDestruction) {
    {
        auto kept = Bitmap::screenExtent({2, 2});
        auto released = Bitmap::screenExtent({2, 2});
        EXPECT_EQ(Bitmap::liveCount(), liveBefore + 2);
        // release lowers the count at once, while the shared pointer still exists.
        released->release();
        EXPECT_EQ(Bitmap::liveCount(), liveBefore + 1);
        released->release();   // a second release does nothing
        EXPECT_EQ(Bitmap::liveCount(), liveBefore + 1);
        EXPECT_TRUE(released->isReleased());
        EXPECT_FALSE(kept->isReleased());
    }
    // Destroying the released one does not count it again; destroying the kept one does.
    EXPECT_EQ(Bitmap::liveCount(), liveBefore);
}

TEST_F(BitmapLife, UseAfterReleaseRaises) {
    auto bitmap = Bitmap::screenExtent({3, 3});
    auto pen = bitmap->pen();
    // Releasing also unbinds the pen that was taken earlier.
    bitmap->release();
    Surface screen(3, 3);
    Pen screenPen;
    // A separate screen surface and pen, so the only released object in the displayAtWith call is
    // the bitmap itself.
    screenPen.bind(&screen, screen.bounds());
    const std::pair<std::string, std::function<void()>> uses[] = {
        {"extent", [&] { bitmap->extent(); }},
        {"boundingBox", [&] { bitmap->boundingBox(); }},
        {"pen", [&] { bitmap->pen(); }},
        {"surface", [&] { bitmap->surface(); }},
        {"displayAtWith", [&] { bitmap->displayAtWith({0, 0}, screenPen); }},
    };
    for (const auto& [name, use] : uses) {
        SCOPED_TRACE(name);
        try {
            use();
            ADD_FAILURE() << "no error";
        } catch (const HostError& e) {
            EXPECT_STREQ(e.what(), "Bitmap has been released");
        }
    }
    // The pen it handed out before is unbound, so it cannot reach the freed pixels.
    EXPECT_FALSE(pen->isBound());
    EXPECT_THROW(pen->fill({0, 0, 1, 1}), HostError);
}

TEST_F(BitmapLife, FromSurfaceKeepsPixelsAndTheMonoFlag) {
    Surface pixels(2, 1, rgb(0, 0, 0));
    // The mono flag is kept as given; without it the bitmap is colour.
    auto mono = Bitmap::fromSurface(pixels, true);
    EXPECT_TRUE(mono->isMono());
    EXPECT_EQ(mono->extent(), Point(2, 1));
    EXPECT_FALSE(Bitmap::fromSurface(pixels)->isMono());
}

TEST_F(BitmapLife, FromPngReadsTheFileAndNamesAMissingOne) {
    EXPECT_THROW(Bitmap::fromPng("/nonexistent/picture.png"), HostError);
    Surface pixels(3, 2, rgb(10, 20, 30));
    pixels.setPixel(2, 1, rgb(200, 100, 0));
    std::string path = ::testing::TempDir() + "bitmap_test.png";
    // If PNG writing is unavailable, the test is skipped rather than failed.
    try {
        pixels.writePng(path);
    } catch (const HostError& e) {
        GTEST_SKIP() << "PNG writing unavailable: " << e.what();
    }
    auto bitmap = Bitmap::fromPng(path);
    // The file is removed right after reading, before the checks, so a failing check leaves
    // nothing behind.
    std::remove(path.c_str());
    EXPECT_EQ(bitmap->extent(), Point(3, 2));
    EXPECT_EQ(bitmap->surface().pixel(0, 0), rgb(10, 20, 30));
    EXPECT_EQ(bitmap->surface().pixel(2, 1), rgb(200, 100, 0));
}

}  // namespace
