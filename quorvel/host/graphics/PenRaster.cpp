/*
 * Draws into a bound pen's surface in device pixels, writing only inside both the surface and the
 * pen's clip region. The constructor folds the pen's bounds and viewport offset into one clamped
 * origin that toDevice adds to logical points. Area primitives pass each intersection of the
 * target with a clip rectangle to a row loop through forEachVisible. plot checks single pixels,
 * and line walks only the steps inside drawableArea and then plots each one.
 */
#include "quorvel/host/graphics/PenRaster.h"

#include <algorithm>
#include <cstdlib>

#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/graphics/Pen.h"

namespace quorvel::host {

namespace {
// XOR with this flips red, green and blue and keeps the top byte.
constexpr std::uint32_t RgbBits = 0x00FFFFFF;

// fore * alpha + back * (255 - alpha), divided by 255 with rounding, on red and blue at once
// (one 16-bit lane each) and then on green: x / 255 rounded is (t + (t >> 8)) >> 8 with
// t = x + 128, exact for every x up to 255 * 255.
std::uint32_t blendPixel(std::uint32_t fore, std::uint32_t back, std::uint32_t alpha) {
    if (alpha == 255) return fore;
    std::uint32_t rest = 255 - alpha;
    // Each lane holds at most 255 * 255 + 128 = 65153, below 65536, so red cannot carry into blue.
    std::uint32_t redBlue = (fore & 0x00FF00FF) * alpha + (back & 0x00FF00FF) * rest + 0x00800080;
    std::uint32_t green = ((fore >> 8) & 0xFF) * alpha + ((back >> 8) & 0xFF) * rest + 0x80;
    // The mask drops the blue lane's bits shifted down into red's high byte before the add.
    redBlue = ((redBlue + ((redBlue >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    green = ((green + (green >> 8)) >> 8) & 0xFF;
    return redBlue | (green << 8);
}
}  // namespace

PenRaster::PenRaster(const Pen& pen) {
    pen.requireBound();
    m_surface = pen.m_surface;
    // The clip is kept by pointer, so the pen must outlive this raster, and later changes to its
    // clip are seen here.
    m_clip = &pen.m_clip;
    m_origin = {clamp(static_cast<long long>(pen.m_bounds.left()) + pen.m_viewport.x),
                clamp(static_cast<long long>(pen.m_bounds.top()) + pen.m_viewport.y)};
}

// Example: 2147483647 plus an origin of 10 clamps to 536870912.
int PenRaster::clamp(long long coordinate) {
    return static_cast<int>(std::clamp<long long>(coordinate, -CoordinateLimit, CoordinateLimit));
}

Point PenRaster::toDevice(Point logical) const {
    return {clamp(static_cast<long long>(logical.x) + m_origin.x),
            clamp(static_cast<long long>(logical.y) + m_origin.y)};
}

bool PenRaster::isVisible(Point device) const {
    return m_surface->bounds().containsPoint(device) && m_clip->containsPoint(device);
}

Rectangle PenRaster::drawableArea() const {
    return m_clip->boundingBox().intersect(m_surface->bounds());
}

void PenRaster::frame(const Rectangle& d, Color c) const {
    if (d.isEmpty()) return;
    // The side columns leave out the top and bottom rows: a 4 x 3 frame at (0, 0) gets them only
    // at y = 1.
    fill({d.left(), d.top(), d.right(), d.top() + 1}, c);
    fill({d.left(), d.bottom() - 1, d.right(), d.bottom()}, c);
    fill({d.left(), d.top() + 1, d.left() + 1, d.bottom() - 1}, c);
    fill({d.right() - 1, d.top() + 1, d.right(), d.bottom() - 1}, c);
}

void PenRaster::fill(const Rectangle& device, Color c) const {
    auto value = static_cast<std::uint32_t>(c);
    int surfaceWidth = m_surface->width();
    forEachVisible(device, [&](const Rectangle& piece) {
        // Whole rows that lie end to end in memory are filled as one run.
        if (piece.width() == surfaceWidth) {
            for (int y = piece.top(); y < piece.bottom();) {
                // Each pass fills as many rows as the surface reports contiguous from y up to
                // piece.bottom(), then moves past them.
                const int rows = m_surface->rowsEndToEnd(y, piece.bottom());
                std::fill_n(m_surface->row(y), static_cast<std::size_t>(rows) * surfaceWidth, value);
                y += rows;
            }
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
    // x1 is inclusive: span(2, 5, y) fills x = 2 through 5.
    fill(Rectangle(x0, y, x1 + 1, y + 1), c);
}

void PenRaster::line(Point from, Point to, Color c) const {
    long long dx = static_cast<long long>(to.x) - from.x;
    long long dy = static_cast<long long>(to.y) - from.y;
    bool xMajor = std::llabs(dx) >= std::llabs(dy);
    long long steps = xMajor ? std::llabs(dx) : std::llabs(dy);
    Rectangle area = drawableArea();
    // Equal endpoints draw nothing, since the end point is always left out.
    if (steps == 0 || area.isEmpty()) return;
    long long minorRun = xMajor ? std::llabs(dy) : std::llabs(dx);
    int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    int minorStep = (xMajor ? dy : dx) > 0 ? 1 : -1;
    long long majorStart = xMajor ? from.x : from.y;
    long long low = xMajor ? area.left() : area.top();
    long long high = (xMajor ? area.right() : area.bottom()) - 1;
    // The steps whose major coordinate lies in the drawable area.
    long long first = majorStep > 0 ? low - majorStart : majorStart - high;
    long long last = majorStep > 0 ? high - majorStart : majorStart - low;
    first = std::max(first, 0LL);
    last = std::min(last, steps - 1);
    for (long long i = first; i <= last; ++i) {
        // i * minorRun / steps rounded, halves down: floor((2 i minorRun + steps - 1) / (2 steps)).
        long long offset = (2 * i * minorRun + steps - 1) / (2 * steps);
        long long major = majorStart + i * majorStep;
        long long minor = (xMajor ? from.y : from.x) + offset * minorStep;
        Point p = xMajor ? Point(static_cast<int>(major), static_cast<int>(minor))
                         : Point(static_cast<int>(minor), static_cast<int>(major));
        // plot still checks the clip, because area is only its bounding box.
        plot(p, c);
    }
}

void PenRaster::blend(Point at, int width, int height, const std::uint8_t* coverage, Color c) const {
    if (coverage == nullptr) return;
    auto fore = static_cast<std::uint32_t>(c);
    forEachVisible(Rectangle::originExtent(at, {width, height}), [&](const Rectangle& piece) {
        for (int y = piece.top(); y < piece.bottom(); ++y) {
            std::uint32_t* line = m_surface->row(y);
            // Pieces lie inside the rectangle at at with this width and height, so row and column
            // offsets stay within the width * height mask.
            const std::uint8_t* mask = coverage + static_cast<std::size_t>(y - at.y) * width;
            for (int x = piece.left(); x < piece.right(); ++x) {
                std::uint32_t alpha = mask[x - at.x];
                if (alpha != 0) line[x] = blendPixel(fore, line[x], alpha);
            }
        }
    });
}

}  // namespace quorvel::host
