#pragma once

#include "quorvel/host/objects/Color.h"
#include "quorvel/host/objects/Rectangle.h"

namespace quorvel::host {

class PenRaster;

// DrawEdge in the classic look. An edge is up to two one-pixel rings, outer then inner; the
// rings present are stacked from the rectangle's edge inward, so an inner border kind alone
// lies on the rectangle's edge, as in the system's own tables. Each ring paints its top row
// and left column in the top-left colour first, then its bottom row and right column in
// the bottom-right colour, so the bottom-left and top-right corners take the bottom-right
// colour.
//
//   ring kind          top-left      bottom-right
//   BDR_RAISEDOUTER    3DLIGHT       3DDKSHADOW
//   BDR_SUNKENOUTER    3DSHADOW      3DHIGHLIGHT
//   BDR_RAISEDINNER    3DHIGHLIGHT   3DSHADOW
//   BDR_SUNKENINNER    3DDKSHADOW    3DLIGHT
//
// Both kinds of one ring at once (raised and sunken) draw no ring. BF_SOFT swaps the two
// top-left colours; BF_FLAT paints the outer ring 3DSHADOW and the inner 3DFACE all round;
// BF_MONO paints them WINDOWFRAME and WINDOW; BF_MIDDLE fills the rest with 3DFACE. Only
// the sides named by BF_LEFT, BF_TOP, BF_RIGHT and BF_BOTTOM are painted.
class EdgePainter {
public:
    explicit EdgePainter(const PenRaster& raster) : m_raster(raster) {}
    void draw(const Rectangle& device, int edge, int flags) const;

private:
    struct Ring {
        bool present = false;
        Color topLeft = 0;
        Color bottomRight = 0;
    };
    static Ring outerRing(int edge, int flags);
    static Ring innerRing(int edge, int flags);
    void drawRing(const Rectangle& r, const Ring& ring, int flags) const;

    const PenRaster& m_raster;
};

}  // namespace quorvel::host
