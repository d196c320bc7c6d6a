// Text drawing with a font of fixed metrics: every character 2 pixels wide, ascent 3,
// descent 1, each glyph but the space a solid 2 x 3 box from the cell's top-left corner.
#include <gtest/gtest.h>

#include <string>

#include "PenTestPicture.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/Surface.h"
#include "quorvel/host/graphics/TextPainter.h"

using namespace quorvel::host;
using namespace quorvel::host::testing;

namespace {
// Paper is a colour no test draws with, so paintedBox and the legend can tell untouched pixels
// from Ink and from the opaque background Back.
constexpr Color Paper = rgb(1, 2, 3);
constexpr Color Ink = rgb(0, 0, 0);
constexpr Color Back = rgb(255, 0, 0);
const Legend kLegend{{'.', Paper}, {'X', Ink}, {'b', Back}};

class PenText : public ::testing::Test {
protected:
    void SetUp() override { start(8, 7); }
    // Gives a case a fresh surface of the given size. The font is set after bind because binding
    // puts back the default font, as the PenFont test shows.
    void start(int width, int height) {
        surface = Surface(width, height, Paper);
        pen.bind(&surface, surface.bounds());
        pen.font(Font::fixed(2, 3, 1));
        pen.foreColor(Ink);
        pen.backColor(Back);
    }
    Picture picture() const { return pictureOf(surface, kLegend); }

    Surface surface;
    Pen pen;
};

// "a b" at (1, 1) makes a cell 3 x 2 = 6 columns wide and ascent 3 + descent 1 = 4 rows high,
// covering columns 1 to 6 and rows 1 to 4. Opaque mode fills the whole cell with Back under the
// glyphs, so the space and the descent row stay Back. Transparent mode paints only the glyph
// boxes.
TEST_F(PenText, OpaqueFillsTheCellBoxAndTransparentLeavesIt) {
    pen.displayTextAt("a b", {1, 1});
    EXPECT_EQ(picture(), (Picture{"........", ".XXbbXX.", ".XXbbXX.", ".XXbbXX.", ".bbbbbb.",
                                  "........", "........"}));
    SetUp();
    pen.setBackMode(TRANSPARENT);
    pen.displayTextAt("a b", {1, 1});
    EXPECT_EQ(picture(), (Picture{"........", ".XX..XX.", ".XX..XX.", ".XX..XX.", "........",
                                  "........", "........"}));
}

struct AlignCase {
    std::string name;
    int align;
    Rectangle cell;
};

// "abc" makes a 6 x 4 cell, and the point (10, 10) becomes its left edge, right edge or middle,
// and its top, bottom or baseline. Right puts the left edge at 10 - 6 = 4 and centre at 10 - 3 =
// 7. Bottom puts the top at 10 - 4 = 6, and baseline puts it at 10 - 3 = 7.
TEST_F(PenText, AlignmentPlacesTheCellAroundThePoint) {
    const AlignCase cases[] = {
        {"left top", TA_LEFT | TA_TOP, {10, 10, 16, 14}},
        {"right", TA_RIGHT, {4, 10, 10, 14}},
        {"centre", TA_CENTER, {7, 10, 13, 14}},
        {"bottom", TA_BOTTOM, {10, 6, 16, 10}},
        {"baseline", TA_BASELINE, {10, 7, 16, 11}},
        {"centre baseline", TA_CENTER | TA_BASELINE, {7, 7, 13, 11}},
        {"right bottom", TA_RIGHT | TA_BOTTOM, {4, 6, 10, 10}},
    };
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting over gives each case a clean surface, so paintedBox sees only this case's cell.
        start(20, 20);
        pen.setTextAlign(c.align);
        pen.displayTextAt("abc", {10, 10});
        EXPECT_EQ(paintedBox(surface, Paper), c.cell);
    }
}

// The marker is not drawn, so "abc" fills columns 1 to 6. The baseline is at top 1 + ascent 3 = 4,
// so the underline goes in row 5, under "b" in columns 3 to 4.
TEST_F(PenText, MnemonicUnderlinesOnePixelBelowTheBaseline) {
    pen.setBackMode(TRANSPARENT);
    pen.winDrawTextAt("a&bc", {1, 1});
    EXPECT_EQ(picture(), (Picture{"........", ".XXXXXX.", ".XXXXXX.", ".XXXXXX.", "........",
                                  "...XX...", "........"}));
}

struct MnemonicCase {
    std::u32string text;
    std::u32string shown;
    int underline;
};

// A doubled marker stands for one literal "&" and a marker at the end is dropped. With several
// markers the last one decides: "&a&b" underlines index 1 of "ab", and "&&&x" shows "&x" with "x"
// at index 1 underlined. Without mnemonics nothing is underlined.
TEST(TextMnemonic, MarkersAreDroppedAndTheLastMarkedCharacterUnderlined) {
    const MnemonicCase cases[] = {
        {U"a&bc", U"abc", 1},  {U"&&a", U"&a", -1}, {U"a&", U"a", -1},
        {U"&a&b", U"ab", 1},   {U"&&&x", U"&x", 1}, {U"", U"", -1},
        {U"plain", U"plain", -1},
    };
    for (const MnemonicCase& c : cases) {
        TextPainter::Line line = TextPainter::withMnemonic(c.text, true);
        EXPECT_EQ(line.text, c.shown);
        EXPECT_EQ(line.underline, c.underline);
        EXPECT_EQ(TextPainter::withMnemonic(c.text, false).underline, -1);
    }
}

struct FormatCase {
    std::string name;
    int format;
    Rectangle cell;
    int answer;
};

// "ab" is 4 x 4 in a 20 x 12 rectangle. Centring puts it at (20 - 4) / 2 = 8 and right alignment
// at 16. Vertical centring puts it at (12 - 4) / 2 = 4 and bottom at 8. The answer runs from the
// rectangle's top to the text's bottom, 4 + 4 = 8 when centred vertically.
TEST_F(PenText, DrawTextPlacesASingleLine) {
    const FormatCase cases[] = {
        {"left", DT_LEFT, {0, 0, 4, 4}, 4},
        {"centre", DT_CENTER, {8, 0, 12, 4}, 4},
        {"right", DT_RIGHT, {16, 0, 20, 4}, 4},
        {"single line centred vertically", DT_SINGLELINE | DT_VCENTER, {0, 4, 4, 8}, 8},
        {"single line at the bottom", DT_SINGLELINE | DT_BOTTOM, {0, 8, 4, 12}, 12},
        {"vertical centring needs a single line", DT_VCENTER, {0, 0, 4, 4}, 4},
        {"centred both ways", DT_SINGLELINE | DT_CENTER | DT_VCENTER, {8, 4, 12, 8}, 8},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        start(20, 12);
        EXPECT_EQ(pen.winDrawTextInFormat("ab", {0, 0, 20, 12}, c.format), c.answer);
        EXPECT_EQ(paintedBox(surface, Paper), c.cell);
    }
}

TEST_F(PenText, DrawTextAlignsEachLineOnItsOwn) {
    start(10, 16);
    pen.setBackMode(TRANSPARENT);
    EXPECT_EQ(pen.winDrawTextInFormat("ab\ncdef\r\ng\n\rh", {0, 0, 10, 16}, DT_RIGHT), 16);
    EXPECT_EQ(picture(), (Picture{"......XXXX", "......XXXX", "......XXXX", "..........",
                                  "..XXXXXXXX", "..XXXXXXXX", "..XXXXXXXX", "..........",
                                  "........XX", "........XX", "........XX", "..........",
                                  "........XX", "........XX", "........XX", ".........."}));
}

struct HeightCase {
    std::string text;
    int format;
    int answer;
};

// A trailing newline adds no line, a lone "\r" breaks like "\n", and DT_SINGLELINE ignores breaks.
// In 10 columns "ab cd" is exactly 5 x 2 = 10 wide and fits, making two lines, and a word wider
// than the rectangle stays on one line. At 9 columns "ab cd" no longer fits, so the text takes
// three lines, 12.
TEST_F(PenText, DrawTextAnswersTheTextHeight) {
    const HeightCase cases[] = {
        {"", 0, 0},
        {"a\n", 0, 4},
        {"a\r\rb", 0, 12},
        {"a\n\nb", 0, 12},
        {"a\r\nb", 0, 8},
        {"a\nb", DT_SINGLELINE, 4},
        {"ab cd ef", DT_WORDBREAK, 8},
        {"abcdefghijkl", DT_WORDBREAK, 4},
    };
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(pen.winDrawTextInFormat(c.text, {0, 0, 10, 40}, c.format), c.answer);
    }
    EXPECT_EQ(pen.winDrawTextInFormat("ab cd ef", {0, 0, 9, 40}, DT_WORDBREAK), 12);
}

// DT_CALCRECT answers the height but paints nothing. textRectInFormat grows from the top-left
// corner by the widest line and all the lines: "cdef" is 8 wide and two lines are 8 high, giving
// (3, 3) to (11, 11). The marker in "a&b" takes no width unless DT_NOPREFIX keeps it as a
// character.
TEST_F(PenText, CalcRectMeasuresWithoutDrawing) {
    EXPECT_EQ(pen.winDrawTextInFormat("ab\ncdef", {3, 3, 100, 100}, DT_CALCRECT), 8);
    EXPECT_EQ(paintedBox(surface, Paper), Rectangle());
    EXPECT_EQ(pen.textRectInFormat("ab\ncdef", {3, 3, 100, 100}, 0), Rectangle(3, 3, 11, 11));
    EXPECT_EQ(pen.textRectInFormat("a&b", {0, 0, 9, 9}, 0), Rectangle(0, 0, 4, 4));
    EXPECT_EQ(pen.textRectInFormat("a&b", {0, 0, 9, 9}, DT_NOPREFIX), Rectangle(0, 0, 6, 4));
}

// DT_HIDEPREFIX drops the marker without underlining, so only glyph rows 1 to 3 are painted.
TEST_F(PenText, PrefixesInDrawText) {
    start(8, 7);
    pen.setBackMode(TRANSPARENT);
    pen.winDrawTextInFormat("a&b", {1, 1, 8, 7}, DT_LEFT);
    EXPECT_EQ(picture(), (Picture{"........", ".XXXX...", ".XXXX...", ".XXXX...", "........",
                                  "...XX...", "........"}));
    start(8, 7);
    pen.setBackMode(TRANSPARENT);
    pen.winDrawTextInFormat("a&b", {1, 1, 8, 7}, DT_HIDEPREFIX);
    EXPECT_EQ(paintedBox(surface, Paper), Rectangle(1, 1, 5, 4));
}

// The text is cut at the rectangle's right edge 5 instead of running to 12. The clip used for
// drawing does not outlast the call, as the fill at the far corner shows. DT_NOCLIP lets all 6 x 2
// = 12 columns through.
TEST_F(PenText, DrawTextClipsToItsRectangleUnlessNoClip) {
    start(16, 6);
    pen.setBackMode(TRANSPARENT);
    pen.winDrawTextInFormat("abcdef", {0, 0, 5, 6}, DT_LEFT);
    EXPECT_EQ(paintedBox(surface, Paper), Rectangle(0, 0, 5, 3));
    pen.fillColor({15, 5, 16, 6}, Ink);   // the pen's own clip is back
    EXPECT_EQ(surface.pixel(15, 5), Ink);
    start(16, 6);
    pen.setBackMode(TRANSPARENT);
    pen.winDrawTextInFormat("abcdef", {0, 0, 5, 6}, DT_LEFT | DT_NOCLIP);
    EXPECT_EQ(paintedBox(surface, Paper), Rectangle(0, 0, 12, 3));
}

// The 6 x 4 cell's centre sits on (10, 10), so its corner is (10 - 3, 10 - 2).
TEST_F(PenText, CenterTextCentresTheCellOnThePosition) {
    start(20, 20);
    pen.setTextAlign(TA_RIGHT | TA_BOTTOM);   // centring ignores the alignment
    pen.place({10, 10});
    pen.centerText("abc");
    EXPECT_EQ(paintedBox(surface, Paper), Rectangle(7, 8, 13, 12));
}

// The clip is given in logical coordinates and moves with the origin (3, 1). Text at logical (0,
// 0) lands at device (3, 1) and is cut to the 3 x 2 clip there.
TEST_F(PenText, TextIsClippedAndMovesWithTheViewport) {
    start(10, 6);
    pen.setViewportOrg({3, 1});
    RegionHandle region = pen.setClipRect({0, 0, 3, 2});
    pen.displayTextAt("abc", {0, 0});
    EXPECT_EQ(paintedBox(surface, Paper), Rectangle(3, 1, 6, 3));
    // setClipRect hands back a region handle, which the test releases itself.
    pen.destroyRegion(region);
}

// Binding again after choosing ListFont puts ButtonFont back. With a real font something must be
// painted, and it must fall within the string's cell widened by expandBy(Point(1, 0)).
TEST(PenFont, DefaultFontIsButtonFontAndRealGlyphsStayInTheirCells) {
    Surface surface(120, 30, Paper);
    Pen pen;
    pen.bind(&surface, surface.bounds());
    ASSERT_EQ(pen.font(), Font::fromFont("ButtonFont"));
    pen.font(Font::fromFont("ListFont"));
    pen.bind(&surface, surface.bounds());
    EXPECT_EQ(pen.font(), Font::fromFont("ButtonFont"));
    pen.setBackMode(TRANSPARENT);
    pen.displayTextAt("Hamburg", {5, 5});
    auto font = pen.font();
    Rectangle cell = Rectangle::originExtent({5, 5}, font->stringExtent("Hamburg"));
    Rectangle painted = paintedBox(surface, Paper);
    EXPECT_FALSE(painted.isEmpty());
    EXPECT_TRUE(cell.expandBy(Point(1, 0)).contains(painted)) << painted;
}

}  // namespace
