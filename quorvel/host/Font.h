#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quorvel/host/Object.h"
#include "quorvel/host/Point.h"

namespace quorvel::host {

// A rasterised glyph: an 8-bit coverage mask placed relative to the pen's top-left cell
// origin (left bearing and top offset from the cell top), and the advance to the next cell.
struct Glyph {
    int advance = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    const std::uint8_t* coverage = nullptr;   // width * height bytes, owned by the font
};

// A host font. The named host fonts come from `fromFont:` ("ButtonFont", "ListFont",
// "SystemFont"), rendered with FreeType from Debian's DejaVu fonts; `fixed` makes a font with
// fixed, known metrics for tests, whose glyphs are solid boxes. Glyphs are cached on first use.
class Font : public Object {
public:
    static std::shared_ptr<Font> fromFont(const std::string& name);
    // Every character `charWidth` wide; height = ascent + descent.
    static std::shared_ptr<Font> fixed(int charWidth, int ascent, int descent);

    std::string className() const override { return "Font"; }
    virtual ~Font() override = default;

    // Cell height (tmHeight), ascent and descent.
    virtual int height() const = 0;
    virtual int ascent() const = 0;
    int descent() const { return height() - ascent(); }
    // The average character width (tmAveCharWidth).
    virtual int width() const = 0;
    virtual int charWidth(char32_t c) const = 0;
    int stringWidth(const std::string& text) const;
    // (width, height) of a single line of text.
    Point stringExtent(const std::string& text) const;
    // Width as the builder measures it: the text with '&' mnemonic markers stripped.
    int dxStringWidth(const std::string& text) const;

    virtual const Glyph& glyph(char32_t c) const = 0;
};

// UTF-8 text to code points; malformed bytes become U+FFFD.
std::u32string decodeUtf8(const std::string& text);
// '&' markers stripped: "&&" becomes '&', "&x" becomes 'x'.
std::string stripMnemonic(const std::string& text);

}  // namespace quorvel::host
