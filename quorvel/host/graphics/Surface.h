#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "quorvel/host/objects/Color.h"
#include "quorvel/host/objects/Point.h"
#include "quorvel/host/objects/Rectangle.h"

namespace quorvel::host {

// A 32-bit raster: one Color (0x00BBGGRR) per pixel, rows top to bottom. Top-level windows
// and bitmaps draw into surfaces; a surface can be written to and read from PNG.
class Surface {
public:
    Surface() = default;
    // HostError for a negative extent.
    Surface(int width, int height, Color fill = rgb(255, 255, 255));

    int width() const { return m_width; }
    int height() const { return m_height; }
    Point extent() const { return {m_width, m_height}; }
    Rectangle bounds() const { return {0, 0, m_width, m_height}; }

    // Reading or writing outside the surface: pixel answers 0, setPixel does nothing.
    Color pixel(int x, int y) const;
    Color pixel(Point p) const { return pixel(p.x, p.y); }
    void setPixel(int x, int y, Color c);
    std::uint32_t* row(int y) { return m_pixels.data() + static_cast<std::size_t>(y) * m_width; }
    const std::uint32_t* row(int y) const {
        return m_pixels.data() + static_cast<std::size_t>(y) * m_width;
    }
    // Fills r clipped to the surface.
    void fill(const Rectangle& r, Color c);
    void resize(int width, int height, Color fill = rgb(255, 255, 255));

    // PNG as 8-bit RGB; HostError naming the file and the fault on failure.
    void writePng(const std::string& path) const;
    static Surface readPng(const std::string& path);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
};

}  // namespace quorvel::host
