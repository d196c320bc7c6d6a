#include "quorvel/host/graphics/Surface.h"

#include <algorithm>

#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/graphics/PngCodec.h"

namespace quorvel::host {

Surface::Surface(int width, int height, Color fill) {
    resize(width, height, fill);
}

void Surface::resize(int width, int height, Color fill) {
    if (width < 0 || height < 0)
        throw HostError("Negative surface extent " + Point(width, height).printString());
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<std::size_t>(width) * height, static_cast<std::uint32_t>(fill));
}

Color Surface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    return static_cast<Color>(m_pixels[static_cast<std::size_t>(y) * m_width + x]);
}

void Surface::setPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[static_cast<std::size_t>(y) * m_width + x] = static_cast<std::uint32_t>(c);
}

void Surface::fill(const Rectangle& r, Color c) {
    Rectangle area = r.intersect(bounds());
    if (area.isEmpty()) return;
    for (int y = area.top(); y < area.bottom(); ++y) {
        std::uint32_t* line = row(y);
        std::fill(line + area.left(), line + area.right(), static_cast<std::uint32_t>(c));
    }
}

void Surface::writePng(const std::string& path) const {
    PngCodec::write(*this, path);
}

Surface Surface::readPng(const std::string& path) {
    return PngCodec::read(path);
}

}  // namespace quorvel::host
