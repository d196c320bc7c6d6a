/*
 * Tests fonts: fixed fonts with exactly the requested metrics, UTF-8 decoding, mnemonic stripping,
 * the named host fonts, and FreeTypeFont loading a face from a file. Widths count decoded
 * characters, and dxStringWidth also drops mnemonic markers. A glyph carries an advance, an offset
 * (left, top) from the top-left of its character cell, a size and one coverage byte per pixel. The
 * FreeType tests read DejaVuSans from a fixed system path.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <numeric>

#include "TempDirectory.h"
#include "quorvel/host/graphics/FreeTypeFont.h"
#include "quorvel/host/objects/HostError.h"

using namespace quorvel::host;

namespace {

// Counts every pixel with nonzero coverage, however faint.
int inkedPixels(const Glyph& glyph) {
    int count = 0;
    for (int i = 0; i < glyph.width * glyph.height; ++i) count += glyph.coverage[i] != 0;
    return count;
}

const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace

TEST(FixedFont, MetricsAreExactlyTheOnesAskedFor) {
    // The arguments are width, ascent and descent. Height is 9 + 3 = 12, and n characters are 6n
    // wide.
    auto font = Font::fixed(6, 9, 3);
    EXPECT_EQ(font->height(), 12);
    EXPECT_EQ(font->ascent(), 9);
    EXPECT_EQ(font->descent(), 3);
    EXPECT_EQ(font->width(), 6);
    EXPECT_EQ(font->charWidth(U'W'), 6);
    EXPECT_EQ(font->stringExtent("abc"), Point(18, 12));
    EXPECT_EQ(font->perform("stringWidth:", {Value("abcd")}).asInt(), 24);
    EXPECT_THROW(Font::fixed(-1, 9, 3), HostError);
}

TEST(FixedFont, WidthsCountCharactersNotBytesAndDropMnemonicMarkers) {
    auto font = Font::fixed(5, 8, 2);
    struct Case { const char* text; int stringChars; int dxChars; };
    // stringWidth counts every character, ampersands included. dxStringWidth drops a single & and
    // turns && into one. So "&File" measures 5 then 4 characters, "Save && Quit" 12 then 11, and a
    // trailing & is dropped as well.
    const Case cases[] = {
        {"", 0, 0},
        {"OK", 2, 2},
        {"&File", 5, 4},
        {"Save && Quit", 12, 11},
        {"caf\xC3\xA9", 4, 4},          // é is two bytes, one character
        {"&\xE2\x82\xAC", 2, 1},        // a mnemonic on a three-byte character
        {"end&", 4, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(font->stringWidth(c.text), 5 * c.stringChars) << c.text;
        EXPECT_EQ(font->dxStringWidth(c.text), 5 * c.dxChars) << c.text;
    }
}

TEST(FixedFont, GlyphsAreSolidBoxesDownToTheBaselineAndTheSpaceIsBlank) {
    // The box glyph is the advance wide and the ascent tall, starting at the cell top, so it
    // reaches the baseline and leaves the descent rows empty: 4 x 7 = 28 pixels at full coverage
    // 255.
    auto font = Font::fixed(4, 7, 3);
    const Glyph& box = font->glyph(U'x');
    EXPECT_EQ(box.advance, 4);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.width, 4);
    EXPECT_EQ(box.height, 7);
    EXPECT_EQ(inkedPixels(box), 28);
    EXPECT_EQ(box.coverage[0], 255);
    const Glyph& space = font->glyph(U' ');
    EXPECT_EQ(space.advance, 4);
    EXPECT_EQ(inkedPixels(space), 0);
}

TEST(Utf8, MalformedSequencesBecomeOneReplacementCharacterEach) {
    struct Case { std::string bytes; std::u32string decoded; };
    // Invalid input becomes U+FFFD while valid characters around it survive. As the cases show, an
    // overlong form, a surrogate and a code point past U+10FFFF each yield one replacement, while
    // C0 and the byte after it yield two.
    const Case cases[] = {
        {"abc", U"abc"},
        {"\xC3\xA9", U"\u00E9"},
        {"\xE2\x82\xAC", U"\u20AC"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a\x80" "b", U"a\uFFFDb"},              // stray continuation byte
        {"\xC3", U"\uFFFD"},                       // truncated at the end
        {"\xE2\x82" "x", U"\uFFFDx"},              // truncated before an ASCII byte
        {"\xC0\xAF", U"\uFFFD\uFFFD"},             // C0 never starts a sequence
        {"\xE0\x80\xAF", U"\uFFFD"},               // overlong three-byte form
        {"\xED\xA0\x80", U"\uFFFD"},               // UTF-16 surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD"},           // beyond U+10FFFF
        {"\xFF", U"\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.bytes), c.decoded) << c.bytes;
}

TEST(Mnemonic, StrippingKeepsTheMarkedCharacterAndTurnsDoubleAmpersandsIntoOne) {
    // Each && yields one literal &, and a single & is removed while the character after it is
    // kept. So "a&&&b" is "a" + "&" + "b", and "&&&" leaves only "&".
    const std::pair<const char*, const char*> cases[] = {
        {"&File", "File"}, {"Save && Quit", "Save & Quit"}, {"a&&&b", "a&b"},
        {"&&&", "&"},      {"trailing&", "trailing"},       {"plain", "plain"},
    };
    for (const auto& [text, stripped] : cases) EXPECT_EQ(stripMnemonic(text), stripped) << text;
}

TEST(HostFonts, NamedFontsAreSharedInstances) {
    auto button = Font::fromFont("ButtonFont");
    // Asking for the same name again returns the same instance.
    EXPECT_EQ(Font::fromFont("ButtonFont"), button);
    EXPECT_NE(Font::fromFont("ListFont"), button);
    EXPECT_EQ(Font::fromFont("SystemFont")->name(), "SystemFont");
    try {
        Font::fromFont("NoSuchFont");
        FAIL() << "an unknown font name was accepted";
    } catch (const HostError& error) {
        EXPECT_NE(std::string(error.what()).find("NoSuchFont"), std::string::npos);
    }
}

TEST(HostFonts, MetricsAreThoseOfASmallDialogFont) {
    // Checks ranges rather than exact numbers, because the values depend on the face behind each
    // name.
    for (const char* name : {"ButtonFont", "ListFont", "SystemFont"}) {
        auto font = Font::fromFont(name);
        SCOPED_TRACE(name);
        EXPECT_GE(font->height(), 11);
        EXPECT_LE(font->height(), 16);
        EXPECT_GT(font->ascent(), font->descent());
        EXPECT_GT(font->descent(), 0);
        EXPECT_GT(font->width(), 3);
        EXPECT_GT(font->charWidth(U'W'), font->charWidth(U'i'));
        EXPECT_GT(font->charWidth(U' '), 0);
        // The string width is exactly the sum of its character widths, with no adjustment between
        // pairs.
        EXPECT_EQ(font->stringWidth("Wi"), font->charWidth(U'W') + font->charWidth(U'i'));
        EXPECT_EQ(font->dxStringWidth("&Wi"), font->stringWidth("Wi"));
    }
}

TEST(HostFonts, GlyphsSitInTheCellAroundTheBaseline) {
    auto font = Font::fromFont("ListFont");
    const Glyph& capital = font->glyph(U'H');
    EXPECT_GT(inkedPixels(capital), 10);
    EXPECT_GE(capital.top, 0);
    // top is measured down from the cell top, so a capital ends exactly at the ascent line.
    EXPECT_EQ(capital.top + capital.height, font->ascent());   // stands on the baseline
    const Glyph& descender = font->glyph(U'g');
    EXPECT_GT(descender.top + descender.height, font->ascent());
    EXPECT_LE(descender.top + descender.height, font->height());
    // A character the face lacks still has a drawable, measurable box.
    EXPECT_GT(font->charWidth(U'\uE000'), 0);
    EXPECT_EQ(inkedPixels(font->glyph(U' ')), 0);
}

TEST(HostFonts, EachGlyphIsRasterisedOnceAndMeasuringReusesIt) {
    FreeTypeFont font("test", kDejaVu, 10);
    const int before = font.renderedGlyphCount();   // the average width renders a..z, A..Z
    const Glyph& first = font.glyph(U'\u00E9');
    EXPECT_EQ(font.renderedGlyphCount(), before + 1);
    const Glyph& again = font.glyph(U'\u00E9');
    EXPECT_EQ(&again, &first);
    font.stringWidth("\xC3\xA9\xC3\xA9 W W");
    font.glyph(U'W');
    // é is already cached, and W is among the letters the constructor rendered, so only the space
    // adds a glyph.
    EXPECT_EQ(font.renderedGlyphCount(), before + 2);   // only the space was new
    // Cached glyphs stay where they are while the cache grows.
    for (char32_t c = 0x400; c < 0x500; ++c) font.glyph(c);
    EXPECT_EQ(&font.glyph(U'\u00E9'), &first);
}

TEST(HostFonts, AFontFileThatCannotBeReadIsNamedInTheError) {
    TempDirectory directory;
    const std::string notAFont = directory.file("notes.ttf");
    std::ofstream(notAFont) << "this is not a font";
    for (const std::string& path : {directory.file("missing.ttf"), notAFont}) {
        try {
            FreeTypeFont font("test", path, 10);
            FAIL() << path << " was accepted";
        } catch (const HostError& error) {
            // A missing file and a file that is not a font both raise with the path at the start.
            EXPECT_EQ(std::string(error.what()).rfind(path + ": ", 0), 0u) << error.what();
        }
    }
    // A size of 0 is refused.
    EXPECT_THROW(FreeTypeFont("test", kDejaVu, 0), HostError);
}
