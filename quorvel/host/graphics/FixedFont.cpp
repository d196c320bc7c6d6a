/*
 * Builds the test font's two glyphs once, over one shared all-ink buffer of charWidth x ascent
 * bytes: the box covers that area, the blank has the same advance but no area, and glyph() answers
 * the blank only for the space.
 */
#include "quorvel/host/graphics/FixedFont.h"

#include "quorvel/host/objects/HostError.h"

namespace quorvel::host {

FixedFont::FixedFont(int charWidth, int ascent, int descent)
    : m_charWidth(charWidth), m_ascent(ascent), m_descent(descent) {
    // The check must come before the assign below, where a negative metric cast to std::size_t
    // would ask for an enormous buffer.
    if (charWidth < 0 || ascent < 0 || descent < 0)
        throw HostError("Negative font metric in " + name());
    m_ink.assign(static_cast<std::size_t>(charWidth) * ascent, 0xFF);
    m_box = Glyph{charWidth, 0, 0, charWidth, ascent, m_ink.data()};
    m_blank = Glyph{charWidth, 0, 0, 0, 0, m_ink.data()};
}

std::string FixedFont::name() const {
    return "fixed " + std::to_string(m_charWidth) + "x" + std::to_string(m_ascent) + "+" +
           std::to_string(m_descent);
}

const Glyph& FixedFont::glyph(char32_t c) const {
    return c == U' ' ? m_blank : m_box;
}

}  // namespace quorvel::host
