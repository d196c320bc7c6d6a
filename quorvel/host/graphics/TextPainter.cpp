/*
 * Measures and draws single lines of text for a font onto a pen raster, and turns '&'-marked
 * labels into a Line with an underline index. The width sums the font's character widths, and draw
 * advances the pen by those same widths, so the opaque background fill and the run of glyphs cover
 * the same span.
 */
#include "quorvel/host/graphics/TextPainter.h"

#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/graphics/PenRaster.h"
#include "quorvel/host/objects/Rectangle.h"

namespace quorvel::host {

TextPainter::TextPainter(const PenRaster& raster, const Font& font, Color textColor,
                         Color backColor, bool opaque)
    : m_raster(raster), m_font(font), m_textColor(textColor), m_backColor(backColor),
      m_opaque(opaque) {}

int TextPainter::width(const std::u32string& text) const {
    int total = 0;
    for (char32_t c : text) total += m_font.charWidth(c);
    return total;
}

void TextPainter::draw(const Line& line, Point at) const {
    // The background is filled before any glyph is blended, so the glyphs land on top of it;
    // without opaque the pixels under the cell keep their colour wherever no glyph covers them.
    if (m_opaque)
        m_raster.fill(Rectangle::originExtent(at, {width(line.text), m_font.height()}), m_backColor);
    int x = at.x;
    for (std::size_t i = 0; i < line.text.size(); ++i) {
        char32_t c = line.text[i];
        const Glyph& glyph = m_font.glyph(c);
        // Glyph offsets are relative to the pen position x and the cell's top, not to the
        // baseline.
        m_raster.blend({x + glyph.left, at.y + glyph.top}, glyph.width, glyph.height,
                       glyph.coverage, m_textColor);
        int advance = m_font.charWidth(c);
        // The index counts characters of line.text, which has the '&' markers already removed.
        if (static_cast<int>(i) == line.underline) {
            int y = at.y + m_font.ascent() + 1;
            m_raster.fill({x, y, x + advance, y + 1}, m_textColor);
        }
        x += advance;
    }
}

TextPainter::Line TextPainter::withMnemonic(const std::u32string& text, bool underline) {
    Line line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != U'&') {
            line.text += text[i];
            continue;
        }
        // A lone '&' at the end has no character to mark and is dropped.
        if (i + 1 == text.size()) break;
        ++i;
        // For "&File" the text is "File" with underline 0; "A&&B" gives "A&B" with no underline; a
        // later marker overwrites an earlier one.
        if (text[i] != U'&' && underline) line.underline = static_cast<int>(line.text.size());
        line.text += text[i];
    }
    return line;
}

}  // namespace quorvel::host
