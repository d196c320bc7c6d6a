#pragma once

#include <vector>

#include "quorvel/host/graphics/Font.h"

namespace quorvel::host {

// A font with exact, known metrics for tests (`Font::fixed`): every character is `charWidth`
// wide, the cell is ascent + descent high, and every glyph but the space is a solid box of
// charWidth x ascent from the cell's top-left corner. The average width is charWidth.
class FixedFont : public Font {
public:
    // HostError for a negative metric.
    FixedFont(int charWidth, int ascent, int descent);

    std::string name() const override;
    int height() const override { return m_ascent + m_descent; }
    int ascent() const override { return m_ascent; }
    int width() const override { return m_charWidth; }
    int charWidth(char32_t) const override { return m_charWidth; }
    const Glyph& glyph(char32_t c) const override;

private:
    int m_charWidth;
    int m_ascent;
    int m_descent;
    std::vector<std::uint8_t> m_ink;
    Glyph m_box;
    Glyph m_blank;
};

}  // namespace quorvel::host
