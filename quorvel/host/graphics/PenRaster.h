#pragma once

#include <cstdint>

#include "quorvel/host/objects/Color.h"
#include "quorvel/host/objects/Point.h"
#include "quorvel/host/objects/Rectangle.h"
#include "quorvel/host/graphics/Region.h"
#include "quorvel/host/graphics/Surface.h"

namespace quorvel::host {

class Pen;

// The device side of a bound pen: its surface, its clip (device coordinates) and the
// logical-to-device offset. Every primitive here takes device coordinates and touches only
// pixels inside the clip and the surface, so the drawing operations above it need no
// clipping of their own. Made for one operation; raises HostError when the pen is unbound.
class PenRaster {
public:
    explicit PenRaster(const Pen& pen);

    // Device coordinates are clamped to +-CoordinateLimit, far beyond any surface, so that no
    // argument can overflow the arithmetic of the primitives.
    static constexpr int CoordinateLimit = 1 << 29;
    static int clamp(long long coordinate);
    Point toDevice(Point logical) const;
    Rectangle toDevice(const Rectangle& logical) const {
        return {toDevice(logical.origin), toDevice(logical.corner)};
    }
    Surface& surface() const { return *m_surface; }

    // Calls visit(piece) for each part of `device` that may be drawn, in no particular order.
    template <typename Visit>
    void forEachVisible(const Rectangle& device, Visit&& visit) const {
        if (device.isEmpty()) return;
        Rectangle area = device.intersect(m_surface->bounds());
        if (area.isEmpty()) return;
        for (const Rectangle& clip : m_clip->rectangles()) {
            Rectangle piece = area.intersect(clip);
            if (!piece.isEmpty()) visit(piece);
        }
    }
    // Calls apply(pixel) on every visible pixel of `device`, row by row.
    template <typename Apply>
    void forEachPixel(const Rectangle& device, Apply&& apply) const {
        forEachVisible(device, [&](const Rectangle& piece) {
            for (int y = piece.top(); y < piece.bottom(); ++y) {
                std::uint32_t* line = m_surface->row(y);
                for (int x = piece.left(); x < piece.right(); ++x) apply(line[x]);
            }
        });
    }

    bool isVisible(Point device) const;
    // The bounding box of the pixels that may be drawn (empty when none may).
    Rectangle drawableArea() const;
    void fill(const Rectangle& device, Color c) const;
    // FrameRect: columns left and right - 1, rows top and bottom - 1.
    void frame(const Rectangle& device, Color c) const;
    // NOT of the RGB bits.
    void invert(const Rectangle& device) const;
    // Inverts the pixels whose device x + y is even: the focus frame's checkerboard.
    void invertChecked(const Rectangle& device) const;
    void plot(Point device, Color c) const;
    // A horizontal run [x0, x1] inclusive on row y.
    void span(int x0, int x1, int y, Color c) const;
    // The line from `from` toward `to`, leaving out `to`: one pixel per step along the major
    // axis, the minor coordinate rounded to the nearest (halves toward the start). Only the
    // steps that can reach the drawable area are walked.
    void line(Point from, Point to, Color c) const;
    // Blends c into the pixels under an 8-bit coverage mask whose top-left is `at`.
    void blend(Point at, int width, int height, const std::uint8_t* coverage, Color c) const;

private:
    Surface* m_surface;
    const Region* m_clip;
    Point m_origin;
};

}  // namespace quorvel::host
