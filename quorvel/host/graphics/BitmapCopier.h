#pragma once

#include <cstdint>

#include "quorvel/host/objects/Color.h"
#include "quorvel/host/objects/Rectangle.h"
#include "quorvel/host/graphics/Surface.h"

namespace quorvel::host {

class Bitmap;
class PenRaster;

// Copies a bitmap's pixels through a bound pen (BitBlt and StretchBlt). A mono bitmap's
// pixels are bits: a dark pixel (mean of the channels below 128) is 0 and takes the pen's
// text colour, a light one is 1 and takes the background colour. The pen's background colour
// is also the pattern of the raster operations that use one.
class BitmapCopier {
public:
    BitmapCopier(const PenRaster& raster, const Bitmap& bitmap, Color textColor, Color backColor);

    // The part `from` of the bitmap to the device point `at` with a raster operation. Only
    // the part of `from` inside the bitmap is copied, to where it would land.
    void copy(const Rectangle& from, Point at, int rop) const;
    // The part `from` scaled into the device rectangle `to` by nearest neighbour; a negative
    // width or height on either side mirrors that axis.
    void stretch(const Rectangle& from, const Rectangle& to) const;

private:
    std::uint32_t sourcePixel(int x, int y) const;

    const PenRaster& m_raster;
    const Surface* m_source;
    Surface m_snapshot;   // the source when it is the surface being drawn on
    bool m_mono;
    std::uint32_t m_textColor;
    std::uint32_t m_backColor;
};

}  // namespace quorvel::host
