// Bitmap copies through the graphics tool: raster operations, mono bitmaps, clipping of the
// source, stretching and mirroring.
#include <gtest/gtest.h>

#include <string>

#include "PenTestPicture.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/RasterOperation.h"
#include "quorvel/host/graphics/Surface.h"

using namespace quorvel::host;
using namespace quorvel::host::testing;

namespace {
// Paper differs from every other legend colour, so a pixel that still reads '.' was never written.
constexpr Color Paper = rgb(1, 2, 3);
constexpr Color Red = rgb(255, 0, 0);
constexpr Color Green = rgb(0, 255, 0);
constexpr Color Blue = rgb(0, 0, 255);
constexpr Color Yellow = rgb(255, 255, 0);
// Each expected Picture holds one string per surface row and one character per pixel, read through
// this legend.
const Legend kLegend{{'.', Paper}, {'r', Red}, {'g', Green}, {'b', Blue}, {'y', Yellow}};

// A 2 x 2 bitmap: red green / blue yellow.
std::shared_ptr<Bitmap> quad() {
    // Every pixel is set below, so the surface's initial colour never shows in the bitmap.
    Surface pixels(2, 2);
    pixels.setPixel(0, 0, Red);
    pixels.setPixel(1, 0, Green);
    pixels.setPixel(0, 1, Blue);
    pixels.setPixel(1, 1, Yellow);
    return Bitmap::fromSurface(pixels);
}

// Each test gets a fresh 6 x 4 Paper surface, a pen bound to all of it and its own copy of the
// quad bitmap.
class PenBitmap : public ::testing::Test {
protected:
    void SetUp() override { start(6, 4); }
    // Tests call this, or SetUp, again partway through to wipe the surface; binding anew also
    // returns the pen to its default state.
    void start(int width, int height) {
        surface = Surface(width, height, Paper);
        pen.bind(&surface, surface.bounds());
    }
    Picture picture() const { return pictureOf(surface, kLegend); }

    Surface surface;
    Pen pen;
    std::shared_ptr<Bitmap> bitmap = quad();
};

struct RopCase {
    std::string name;
    int rop;
    Color expected;
};

// Destination 1100, source 1010 in every nibble and a pattern of F0 in every byte: the
// result's high nibbles show the truth table's P = 1 half and the low nibbles its P = 0 half.
TEST(RasterOperationTable, EveryCodeFollowsTheTruthTable) {
    // Worked per byte: SRCAND gives 0xAA & 0xCC = 0x88, SRCINVERT 0xAA ^ 0xCC = 0x66, PATINVERT
    // 0xF0 ^ 0xCC = 0x3C and NOTSRCERASE ~(0xAA | 0xCC) = 0x11, and the top byte stays zero in
    // every expected value.
    constexpr Color Dest = 0x00CCCCCC;
    constexpr Color Source = 0x00AAAAAA;
    constexpr Color Pattern = 0x00F0F0F0;
    const RopCase cases[] = {
        {"SRCCOPY", SRCCOPY, 0x00AAAAAA},     {"SRCAND", SRCAND, 0x00888888},
        {"SRCPAINT", SRCPAINT, 0x00EEEEEE},   {"SRCINVERT", SRCINVERT, 0x00666666},
        {"PATINVERT", PATINVERT, 0x003C3C3C}, {"DSTINVERT", DSTINVERT, 0x00333333},
        {"PATCOPY", PATCOPY, 0x00F0F0F0},     {"BLACKNESS", BLACKNESS, 0},
        {"WHITENESS", WHITENESS, 0x00FFFFFF}, {"MERGECOPY", 0x00C000CA, 0x00A0A0A0},
        {"NOTSRCCOPY", 0x00330008, 0x00555555}, {"NOTSRCERASE", 0x001100A6, 0x00111111},
    };
    for (const RopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Codes without a named constant are passed as raw numbers; the name string only labels
        // the trace.
        RasterOperation operation(c.rop);
        // apply takes its operands in the order pattern, source, destination.
        EXPECT_EQ(static_cast<Color>(operation.apply(Pattern, Source, Dest)), c.expected);

        Surface target(1, 1, Dest);
        Pen pen;
        pen.bind(&target, target.bounds());
        // The pen path takes its pattern operand from the background colour, which the PATCOPY
        // case pins by expecting exactly Pattern.
        pen.backColor(Pattern);
        pen.copyBitmapFromAtRule(*Bitmap::fromSurface(Surface(1, 1, Source)), {0, 0, 1, 1},
                                 {0, 0}, c.rop);
        EXPECT_EQ(target.pixel(0, 0), c.expected);
    }
}

TEST(RasterOperationTable, KnowsWhichOperandsItReads) {
    // SRCCOPY reads only the source, SRCAND reads the destination too, and PATINVERT and BLACKNESS
    // read no source at all.
    EXPECT_TRUE(RasterOperation(SRCCOPY).usesSource());
    EXPECT_FALSE(RasterOperation(SRCCOPY).usesDestination());
    EXPECT_TRUE(RasterOperation(SRCAND).usesDestination());
    EXPECT_FALSE(RasterOperation(PATINVERT).usesSource());
    EXPECT_FALSE(RasterOperation(BLACKNESS).usesSource());
}

TEST_F(PenBitmap, CopyPlacesThePartAtThePoint) {
    // Rectangles are left, top, right, bottom, with right and bottom exclusive: {1, 0, 2, 2} is
    // the bitmap's right column, green over yellow, landing at (4, 0) and (4, 1).
    pen.copyBitmapFromAt(*bitmap, bitmap->boundingBox(), {1, 1});
    pen.copyBitmapFromAt(*bitmap, {1, 0, 2, 2}, {4, 0});
    EXPECT_EQ(picture(), (Picture{"....g.", ".rg.y.", ".by...", "......"}));
}

TEST_F(PenBitmap, SourceOutsideTheBitmapIsNotCopied) {
    // The part outside the bitmap is dropped but keeps its offset: bitmap pixel (0, 0) lies one
    // step past the source's top-left, so it lands at (1, 1), not (0, 0).
    pen.copyBitmapFromAt(*bitmap, {-1, -1, 3, 3}, {0, 0});
    EXPECT_EQ(picture(), (Picture{"......", ".rg...", ".by...", "......"}));
    SetUp();
    // Right and bottom below left and top give an empty source, which copies nothing instead of
    // mirroring.
    pen.copyBitmapFromAt(*bitmap, {2, 1, 0, 0}, {0, 0});   // negative extent
    EXPECT_EQ(picture(), (Picture{"......", "......", "......", "......"}));
}

TEST_F(PenBitmap, DisplayAtWithCopiesTheWholeBitmapUnderTheViewportAndClip) {
    pen.setViewportOrg({3, 1});
    // The viewport adds (3, 1), so the logical clip {-3, -1, 1, 3} is device {0, 0, 4, 4}; the
    // bitmap drawn at logical (0, 0) starts at device column 3, and only that column falls inside
    // the exclusive right edge 4.
    RegionHandle region = pen.setClipRect({-3, -1, 1, 3});   // device columns 0 to 3
    bitmap->displayAtWith({0, 0}, pen);
    EXPECT_EQ(picture(), (Picture{"......", "...r..", "...b..", "......"}));
    EXPECT_TRUE(pen.destroyRegion(region));
}

TEST_F(PenBitmap, MonoBitmapTakesTextColourForDarkAndBackgroundForLight) {
    // White, black and a dark grey; the mono conversion groups the grey with the black, so it also
    // takes the text colour.
    Surface bits(3, 1, rgb(255, 255, 255));
    bits.setPixel(0, 0, rgb(0, 0, 0));
    bits.setPixel(2, 0, rgb(40, 40, 40));
    auto mono = Bitmap::fromSurface(bits, true);
    pen.foreColor(Red);
    pen.backColor(Blue);
    pen.copyBitmapFromAt(*mono, mono->boundingBox(), {0, 0});
    // Stretching the three mono pixels to six columns doubles each one, so row 1 repeats row 0's
    // colours in pairs.
    pen.copyBitmapFromTo(*mono, mono->boundingBox(), {0, 1, 6, 2});
    EXPECT_EQ(picture(), (Picture{"rbr...", "rrbbrr", "......", "......"}));
}

TEST_F(PenBitmap, MonoArrowThroughSrcAndKeepsTheFaceAroundIt) {
    // The spin arrows: a mono arrow ANDed onto a grey face leaves the face where the arrow's
    // bits are 1 and the text colour where they are 0.
    Surface bits(2, 1, rgb(255, 255, 255));
    // Pixel 0 becomes a 0 bit, drawn in the text colour black, and pixel 1 a 1 bit, drawn in the
    // face colour; ANDed onto the face, black & face = black and face & face = face.
    bits.setPixel(0, 0, 0);
    auto arrow = Bitmap::fromSurface(bits, true);
    constexpr Color Face = rgb(192, 192, 192);
    pen.fillColor(surface.bounds(), Face);
    pen.foreColor(rgb(0, 0, 0));
    pen.backColor(Face);
    pen.copyBitmapFromAtRule(*arrow, arrow->boundingBox(), {0, 0}, SRCAND);
    EXPECT_EQ(surface.pixel(0, 0), rgb(0, 0, 0));
    EXPECT_EQ(surface.pixel(1, 0), Face);
}

struct StretchCase {
    std::string name;
    Rectangle from;
    Rectangle to;
    Picture expected;
};

// A negative extent on either side mirrors that axis, and mirroring both source and target cancels
// out; "shrunk" takes the source's bottom-right pixel, and "source beyond the bitmap" maps one to
// one and leaves the part past the bitmap as Paper.
TEST_F(PenBitmap, StretchScalesByNearestNeighbourAndNegativeExtentsMirror) {
    const StretchCase cases[] = {
        {"double", {0, 0, 2, 2}, {0, 0, 4, 4}, {"rrgg..", "rrgg..", "bbyy..", "bbyy.."}},
        {"mirrored across", {0, 0, 2, 2}, {4, 0, 0, 4}, {"ggrr..", "ggrr..", "yybb..", "yybb.."}},
        {"mirrored by the source", {0, 2, 2, 0}, {0, 0, 4, 2}, {"bbyy..", "rrgg..", "......",
                                                               "......"}},
        {"mirrored twice", {2, 0, 0, 2}, {4, 0, 0, 2}, {"rrgg..", "bbyy..", "......", "......"}},
        {"shrunk", {0, 0, 2, 2}, {1, 1, 2, 2}, {"......", ".y....", "......", "......"}},
        {"one column widened", {1, 0, 2, 2}, {0, 0, 6, 2}, {"gggggg", "yyyyyy", "......",
                                                           "......"}},
        {"empty target", {0, 0, 2, 2}, {3, 3, 3, 5}, {"......", "......", "......", "......"}},
        {"source beyond the bitmap", {0, 0, 4, 2}, {0, 0, 4, 2}, {"rg....", "by....", "......",
                                                                "......"}},
    };
    for (const StretchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a clean surface and a freshly bound pen.
        SetUp();
        pen.copyBitmapFromTo(*bitmap, c.from, c.to);
        EXPECT_EQ(picture(), c.expected);
    }
}

TEST_F(PenBitmap, CopyWithinOneSurfaceReadsThePixelsAsTheyWere) {
    // The copy overwrites the strip's fourth pixel, so its initial colour does not matter.
    auto strip = Bitmap::screenExtent({4, 1});
    auto stripPen = strip->pen();
    stripPen->setPixel({0, 0}, Red);
    stripPen->setPixel({1, 0}, Green);
    stripPen->setPixel({2, 0}, Blue);
    // Source and target overlap: copying left to right in place would smear red into "rrrr", so
    // the expected "rrgb" requires the old pixels to be read first.
    stripPen->copyBitmapFromAt(*strip, {0, 0, 3, 1}, {1, 0});
    EXPECT_EQ(pictureOf(strip->surface(), kLegend), (Picture{"rrgb"}));
}

TEST_F(PenBitmap, ReleasedBitmapCannotBeCopied) {
    // After release every way of drawing the bitmap raises, including displayAtWith.
    bitmap->release();
    try {
        pen.copyBitmapFromAt(*bitmap, {0, 0, 2, 2}, {0, 0});
        FAIL() << "no error";
    } catch (const HostError& e) {
        EXPECT_STREQ(e.what(), "Bitmap has been released");
    }
    EXPECT_THROW(pen.copyBitmapFromTo(*bitmap, {0, 0, 2, 2}, {0, 0, 4, 4}), HostError);
    EXPECT_THROW(bitmap->displayAtWith({0, 0}, pen), HostError);
}

}  // namespace
