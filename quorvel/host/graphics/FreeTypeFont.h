#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "quorvel/host/graphics/Font.h"

struct FT_FaceRec_;

namespace quorvel::host {

class FontLibrary;

// A font rendered by FreeType from a font file at a pixel size, anti-aliased (8-bit coverage),
// with FreeType's light hinting (vertical only) and advances rounded to whole pixels.
//
// Metrics: ascent and descent are the face's ascender and descender at the size, rounded up,
// and the cell height is their sum. The average width is the mean advance of 'a'..'z' and
// 'A'..'Z', rounded, as dialog units are measured.
//
// Each glyph is rasterised once, on first use (drawing or measuring), and kept for the font's
// life; a cached glyph costs one table look-up and no FreeType call.
class FreeTypeFont : public Font {
public:
    // HostError naming the file when it is missing or is not a font FreeType can read, and for
    // a pixel size outside 1..512.
    FreeTypeFont(std::string name, const std::string& path, int pixelSize);
    ~FreeTypeFont() override;

    std::string name() const override { return m_name; }
    int height() const override { return m_ascent + m_descent; }
    int ascent() const override { return m_ascent; }
    int width() const override { return m_averageWidth; }
    int charWidth(char32_t c) const override { return glyph(c).advance; }
    const Glyph& glyph(char32_t c) const override;

    const std::string& path() const { return m_path; }
    int pixelSize() const { return m_pixelSize; }
    // How many glyphs FreeType has rasterised for this font so far.
    int renderedGlyphCount() const { return m_renderedGlyphCount; }

private:
    struct CachedGlyph {
        Glyph glyph;
        std::vector<std::uint8_t> coverage;
    };

    void openFace();
    void readMetrics();
    int measureAverageWidth() const;
    const Glyph& render(char32_t c) const;

    std::string m_name;
    std::string m_path;
    int m_pixelSize;
    std::shared_ptr<FontLibrary> m_library;
    FT_FaceRec_* m_face = nullptr;
    int m_ascent = 0;
    int m_descent = 0;
    int m_averageWidth = 0;
    // The cache: node-based, so references to its glyphs stay valid as it grows. ASCII glyphs
    // are also reachable through a direct table.
    mutable std::unordered_map<char32_t, CachedGlyph> m_glyphs;
    mutable std::array<const Glyph*, 128> m_ascii{};
    mutable int m_renderedGlyphCount = 0;
};

}  // namespace quorvel::host
