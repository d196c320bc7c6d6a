/*
 * Turns DrawEdge's edge bits and flags into colours for up to two rings and paints them as
 * one-pixel strips from the rectangle inward, then fills the middle when asked. Bits 0-1 of the
 * edge choose the outer ring and bits 2-3 the inner one.
 */
#include "quorvel/host/graphics/EdgePainter.h"

#include <utility>

#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/PenRaster.h"
#include "quorvel/host/graphics/SystemColors.h"

namespace quorvel::host {

namespace {
// The ring kind of two border bits: 1 raised, 2 sunken, 0 or 3 no ring.
bool isRing(int kind) {
    return kind == 1 || kind == 2;
}
}  // namespace

EdgePainter::Ring EdgePainter::outerRing(int edge, int flags) {
    int kind = edge & 3;
    if (!isRing(kind)) return {};
    // BF_MONO is tested before BF_FLAT, and both are tested before the raised or sunken colours.
    if (flags & BF_MONO) return {true, SystemColors::color(SystemColors::WindowFrame),
                                 SystemColors::color(SystemColors::WindowFrame)};
    if (flags & BF_FLAT) return {true, SystemColors::shadow(), SystemColors::shadow()};
    if (kind == 1) return {true, SystemColors::light(), SystemColors::darkShadow()};
    return {true, SystemColors::shadow(), SystemColors::highlight()};
}

EdgePainter::Ring EdgePainter::innerRing(int edge, int flags) {
    int kind = (edge >> 2) & 3;
    if (!isRing(kind)) return {};
    if (flags & BF_MONO) return {true, SystemColors::color(SystemColors::Window),
                                 SystemColors::color(SystemColors::Window)};
    if (flags & BF_FLAT) return {true, SystemColors::face(), SystemColors::face()};
    if (kind == 1) return {true, SystemColors::highlight(), SystemColors::shadow()};
    return {true, SystemColors::darkShadow(), SystemColors::light()};
}

void EdgePainter::draw(const Rectangle& device, int edge, int flags) const {
    Ring outer = outerRing(edge, flags);
    Ring inner = innerRing(edge, flags);
    // The soft swap applies only when both rings are drawn in their 3D colours.
    if ((flags & BF_SOFT) && outer.present && inner.present && !(flags & (BF_FLAT | BF_MONO)))
        std::swap(outer.topLeft, inner.topLeft);
    // Only present rings inset the rectangle. For (0, 0, 10, 10) with both rings, the outer ring
    // lies on the edge, the inner on (1, 1, 9, 9), and the middle fill covers (2, 2, 8, 8); an
    // inner ring alone lies on the edge.
    Rectangle r = device;
    for (const Ring& ring : {outer, inner}) {
        if (!ring.present) continue;
        drawRing(r, ring, flags);
        r = r.insetBy(1);
    }
    if (flags & BF_MIDDLE) m_raster.fill(r, SystemColors::face());
}

void EdgePainter::drawRing(const Rectangle& r, const Ring& ring, int flags) const {
    if (r.isEmpty()) return;
    if (flags & BF_TOP) m_raster.fill({r.left(), r.top(), r.right(), r.top() + 1}, ring.topLeft);
    if (flags & BF_LEFT) m_raster.fill({r.left(), r.top(), r.left() + 1, r.bottom()}, ring.topLeft);
    if (flags & BF_BOTTOM)
        m_raster.fill({r.left(), r.bottom() - 1, r.right(), r.bottom()}, ring.bottomRight);
    if (flags & BF_RIGHT)
        m_raster.fill({r.right() - 1, r.top(), r.right(), r.bottom()}, ring.bottomRight);
}

}  // namespace quorvel::host
