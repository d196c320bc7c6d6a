#include "quorvel/host/graphics/FreeTypeFont.h"

#include <filesystem>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "quorvel/host/graphics/FontLibrary.h"
#include "quorvel/host/objects/HostError.h"

namespace quorvel::host {

namespace {

constexpr int kMaximumPixelSize = 512;

// 26.6 fixed point to whole pixels, rounding up (ascender, descender) or to nearest.
int ceilPixels(long value) {
    return static_cast<int>((value + 63) >> 6);
}
int roundPixels(long value) {
    return static_cast<int>((value + 32) >> 6);
}

// A FreeType bitmap as one coverage byte per pixel, rows packed. Grey bitmaps are copied;
// one-bit bitmaps (from bitmap-only faces) become 0 or 255.
void copyCoverage(const FT_Bitmap& bitmap, std::vector<std::uint8_t>& coverage) {
    const int width = static_cast<int>(bitmap.width);
    const int rows = static_cast<int>(bitmap.rows);
    coverage.assign(static_cast<std::size_t>(width) * rows, 0);
    for (int y = 0; y < rows; ++y) {
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        std::uint8_t* target = coverage.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
                target[x] = source[x];
            else if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                target[x] = (source[x >> 3] & (0x80 >> (x & 7))) ? 0xFF : 0;
        }
    }
}

}  // namespace

FreeTypeFont::FreeTypeFont(std::string name, const std::string& path, int pixelSize)
    : m_name(std::move(name)), m_path(path), m_pixelSize(pixelSize),
      m_library(FontLibrary::shared()) {
    if (pixelSize < 1 || pixelSize > kMaximumPixelSize)
        throw HostError(path + ": font pixel size " + std::to_string(pixelSize) +
                        " is outside 1.." + std::to_string(kMaximumPixelSize));
    openFace();
    readMetrics();
    m_averageWidth = measureAverageWidth();
}

FreeTypeFont::~FreeTypeFont() {
    if (m_face) FT_Done_Face(m_face);
}

void FreeTypeFont::openFace() {
    std::error_code error;
    if (!std::filesystem::is_regular_file(m_path, error))
        throw HostError(m_path + ": font file not found");
    FT_Error status = FT_New_Face(m_library->handle(), m_path.c_str(), 0, &m_face);
    if (status != 0) {
        m_face = nullptr;
        throw HostError(m_path + ": not a readable font file (FreeType error " +
                        std::to_string(status) + ")");
    }
    if (FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(m_pixelSize)) != 0) {
        FT_Done_Face(m_face);
        m_face = nullptr;
        throw HostError(m_path + ": the font has no size " + std::to_string(m_pixelSize));
    }
}

void FreeTypeFont::readMetrics() {
    const FT_Size_Metrics& metrics = m_face->size->metrics;
    m_ascent = ceilPixels(metrics.ascender);
    m_descent = ceilPixels(-metrics.descender);
}

int FreeTypeFont::measureAverageWidth() const {
    int total = 0;
    for (char32_t c = U'a'; c <= U'z'; ++c) total += charWidth(c);
    for (char32_t c = U'A'; c <= U'Z'; ++c) total += charWidth(c);
    return (total + 26) / 52;
}

const Glyph& FreeTypeFont::glyph(char32_t c) const {
    if (c < m_ascii.size() && m_ascii[c]) return *m_ascii[c];
    auto it = m_glyphs.find(c);
    if (it != m_glyphs.end()) return it->second.glyph;
    const Glyph& rendered = render(c);
    if (c < m_ascii.size()) m_ascii[c] = &rendered;
    return rendered;
}

// Rasterises one glyph into the cache. A character the face lacks renders as the face's
// missing-glyph box; a glyph FreeType fails to load is cached as an empty, zero-width glyph, so
// text never fails to draw and the failure is not retried.
const Glyph& FreeTypeFont::render(char32_t c) const {
    ++m_renderedGlyphCount;
    CachedGlyph& entry = m_glyphs[c];
    if (FT_Load_Char(m_face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return entry.glyph;
    const FT_GlyphSlot slot = m_face->glyph;
    copyCoverage(slot->bitmap, entry.coverage);
    entry.glyph.advance = roundPixels(slot->advance.x);
    entry.glyph.left = slot->bitmap_left;
    entry.glyph.top = m_ascent - slot->bitmap_top;
    entry.glyph.width = static_cast<int>(slot->bitmap.width);
    entry.glyph.height = static_cast<int>(slot->bitmap.rows);
    entry.glyph.coverage = entry.coverage.data();
    return entry.glyph;
}

}  // namespace quorvel::host
