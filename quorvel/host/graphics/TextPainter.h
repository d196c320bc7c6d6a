#pragma once

#include <string>

#include "quorvel/host/objects/Color.h"
#include "quorvel/host/objects/Point.h"

namespace quorvel::host {

class Font;
class PenRaster;

// Draws single lines of text with a font's glyphs (ExtTextOut without clipping options):
// the cell box of the line, from its top-left point with the text's width and the font's
// height, is filled with the background colour when opaque; each glyph's coverage is blended
// in the text colour; a marked character gets a one-pixel underline at the cell top + ascent
// + 1. Characters advance by the font's character width, so a drawn line is exactly as wide
// as the font measures it.
class TextPainter {
public:
    // A line of code points and the index of its underlined character (-1 for none).
    struct Line {
        std::u32string text;
        int underline = -1;
    };

    TextPainter(const PenRaster& raster, const Font& font, Color textColor, Color backColor,
                bool opaque);

    int width(const std::u32string& text) const;
    // Draws the line with its cell's top-left corner at the device point.
    void draw(const Line& line, Point at) const;

    // The line shown for a label with '&' mnemonic markers: each '&' is dropped and the
    // character after the last one is underlined (when `underline`); "&&" is a plain '&'; a
    // '&' at the very end is dropped.
    static Line withMnemonic(const std::u32string& text, bool underline);

private:
    const PenRaster& m_raster;
    const Font& m_font;
    Color m_textColor;
    Color m_backColor;
    bool m_opaque;
};

}  // namespace quorvel::host
