#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quorvel/host/objects/Object.h"
#include "quorvel/host/objects/Point.h"

namespace quorvel::host {

// A rasterised glyph: an 8-bit coverage mask placed relative to the pen's top-left cell
// origin (left bearing and top offset from the cell top), and the advance to the next cell.
// A coverage byte is 0 (no ink) to 255 (full ink).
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
// fixed, known metrics for tests, whose glyphs are solid boxes. Glyphs are cached on first use:
// the reference `glyph` answers stays valid for the font's life.
//
// Text is measured as GDI's TextOut measures it: the sum of the characters' advances, no
// kerning. Text arrives as UTF-8.
class Font : public Object {
public:
    // The shared instance of a named host font: every call with the same name answers the same
    // font. HostError for an unknown name, and naming the font file when it cannot be read.
    static std::shared_ptr<Font> fromFont(const std::string& name);
    // Every character `charWidth` wide; height = ascent + descent. Each glyph but the space is
    // a solid box filling the cell's advance from the cell top down to the baseline
    // (charWidth x ascent pixels); the descent rows stay blank, so an underline or an opaque
    // background below the baseline shows. HostError for negative metrics.
    static std::shared_ptr<Font> fixed(int charWidth, int ascent, int descent);

    std::string className() const override { return "Font"; }
    virtual ~Font() override = default;
    void printOn(std::ostream& os) const override;

    // The name the font was made with ("ButtonFont"), or a description of a fixed font.
    virtual std::string name() const = 0;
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

    // Named operations: height, ascent, descent, width, stringWidth:, stringExtent:,
    // dxStringWidth:.
    static const MethodTable& classMethods();

protected:
    const MethodTable& methods() const override { return classMethods(); }
};

// UTF-8 text to code points; malformed bytes become U+FFFD (Utf8::decode).
std::u32string decodeUtf8(const std::string& text);
// '&' markers stripped: "&&" becomes '&', "&x" becomes 'x'; a '&' at the very end is dropped.
std::string stripMnemonic(const std::string& text);

}  // namespace quorvel::host
