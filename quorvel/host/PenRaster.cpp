/*
 * Device-level pixel work behind Pen. A PenRaster is built from a bound pen and captures that
 * pen's surface, clip region and logical-to-device origin. fill, frame and span write solid
 * colour, invert and invertChecked flip the RGB bits, and blend mixes glyph coverage into existing
 * pixels. These operate on the rectangle pieces that forEachVisible hands out, so they write
 * without testing each pixel. plot and line instead test every pixel through isVisible.
 */
#include "quorvel/host/PenRaster.h"

#include <algorithm>
#include <cstdlib>

#include "quorvel/host/HostError.h"
#include "quorvel/host/Pen.h"

namespace quorvel::host {

namespace {
// XOR with this mask inverts red, green and blue and leaves the top byte as it was, so inverting
// twice restores a pixel.
constexpr std::uint32_t RgbBits = 0x00FFFFFF;

// fore * alpha + back * (255 - alpha), divided by 255 with rounding, on red and blue at once
// (one 16-bit lane each) and then on green: x / 255 rounded is (t + (t >> 8)) >> 8 with
// t = x + 128, exact for every x up to 255 * 255.
std::uint32_t blendPixel(std::uint32_t fore, std::uint32_t back, std::uint32_t alpha) {
    if (alpha == 255) return fore;
    std::uint32_t rest = 255 - alpha;
    // Each lane's sum is at most 255 * 255 + 128 = 65153, which is below 65536, so red never
    // carries into blue's lane; e.g. fore red 255, back 0, alpha 128 gives t = 32768, then (32768
    // + 128) >> 8 = 128.
    std::uint32_t redBlue = (fore & 0x00FF00FF) * alpha + (back & 0x00FF00FF) * rest + 0x00800080;
    std::uint32_t green = ((fore >> 8) & 0xFF) * alpha + ((back >> 8) & 0xFF) * rest + 0x80;
    redBlue = ((redBlue + ((redBlue >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    green = ((green + (green >> 8)) >> 8) & 0xFF;
    return redBlue | (green << 8);
}
}  // namespace

// Throws through requireBound for an unbound pen. m_clip points into the pen, so the raster must
// not outlive it. Example: bounds origin (10, 20) and viewport (5, 0) put logical (0, 0) at device
// (15, 20).
PenRaster::PenRaster(const Pen& pen) {
    pen.requireBound();
    m_surface = pen.m_surface;
    m_clip = &pen.m_clip;
    m_origin = pen.m_bounds.origin + pen.m_viewport;
}

bool PenRaster::isVisible(Point device) const {
    return m_surface->bounds().containsPoint(device) && m_clip->containsPoint(device);
}

// This is a rectangle, so for a complex clip it can include pixels that are not drawable.
Rectangle PenRaster::drawableArea() const {
    return m_clip->boundingBox().intersect(m_surface->bounds());
}

// The side columns skip the corner rows, so no pixel is written twice; for a height of 1 or 2 only
// the top and bottom rows are filled.
void PenRaster::frame(const Rectangle& d, Color c) const {
    if (d.isEmpty()) return;
    fill({d.left(), d.top(), d.right(), d.top() + 1}, c);
    fill({d.left(), d.bottom() - 1, d.right(), d.bottom()}, c);
    fill({d.left(), d.top() + 1, d.left() + 1, d.bottom() - 1}, c);
    fill({d.right() - 1, d.top() + 1, d.right(), d.bottom() - 1}, c);
}

void PenRaster::fill(const Rectangle& device, Color c) const {
    auto value = static_cast<std::uint32_t>(c);
    int surfaceWidth = m_surface->width();
    forEachVisible(device, [&](const Rectangle& piece) {
        // Whole rows lie end to end in memory: one run covers them all.
        if (piece.width() == surfaceWidth) {
            std::fill(m_surface->row(piece.top()), m_surface->row(piece.bottom()), value);
            return;
        }
        for (int y = piece.top(); y < piece.bottom(); ++y) {
            std::uint32_t* line = m_surface->row(y);
            std::fill(line + piece.left(), line + piece.right(), value);
        }
    });
}

void PenRaster::invert(const Rectangle& device) const {
    forEachPixel(device, [](std::uint32_t& pixel) { pixel ^= RgbBits; });
}

void PenRaster::invertChecked(const Rectangle& device) const {
    forEachVisible(device, [&](const Rectangle& piece) {
        // Example: piece.left() 3 on row 4 gives 3 + 1 = 4, so x = 4, 6, 8… are flipped, and each
        // row starts one column off from the row above.
        for (int y = piece.top(); y < piece.bottom(); ++y) {
            std::uint32_t* line = m_surface->row(y);
            // The first x on this row with x + y even.
            int first = piece.left() + ((piece.left() + y) & 1);
            for (int x = first; x < piece.right(); x += 2) line[x] ^= RgbBits;
        }
    });
}

void PenRaster::plot(Point device, Color c) const {
    if (isVisible(device)) m_surface->row(device.y)[device.x] = static_cast<std::uint32_t>(c);
}

void PenRaster::span(int x0, int x1, int y, Color c) const {
    fill(Rectangle(x0, y, x1 + 1, y + 1), c);
}

void PenRaster::line(Point from, Point to, Color c) const {
    // Integer Bresenham over the major axis; the loop stops before the end point.
    int dx = std::abs(to.x - from.x);
    int dy = -std::abs(to.y - from.y);
    int stepX = from.x < to.x ? 1 : -1;
    int stepY = from.y < to.y ? 1 : -1;
    // Example: (0, 0) to (3, 1) plots (0, 0), (1, 0), (2, 1) and stops on reaching (3, 1).
    int error = dx + dy;
    Point p = from;
    while (p != to) {
        plot(p, c);
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            p.y += stepY;
        }
    }
}

void PenRaster::blend(Point at, int width, int height, const std::uint8_t* coverage, Color c) const {
    if (coverage == nullptr) return;
    auto fore = static_cast<std::uint32_t>(c);
    forEachVisible(Rectangle::originExtent(at, {width, height}), [&](const Rectangle& piece) {
        for (int y = piece.top(); y < piece.bottom(); ++y) {
            std::uint32_t* line = m_surface->row(y);
            // Offsets are taken from the glyph's origin at, so a piece clipped on the left or top
            // still reads the matching mask bytes.
            const std::uint8_t* mask = coverage + static_cast<std::size_t>(y - at.y) * width;
            for (int x = piece.left(); x < piece.right(); ++x) {
                std::uint32_t alpha = mask[x - at.x];
                // Zero coverage leaves the pixel untouched, and blendPixel returns fore directly
                // for full coverage.
                if (alpha != 0) line[x] = blendPixel(fore, line[x], alpha);
            }
        }
    });
}

}  // namespace quorvel::host
