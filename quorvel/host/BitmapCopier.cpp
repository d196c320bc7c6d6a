/*
 * Draws one bitmap's pixels onto a raster's surface, clipped to the pieces the raster reports as
 * visible. copy moves a rectangle unscaled through a raster operation. stretch resamples a
 * rectangle into another, mirroring when the two widths or heights differ in sign. Mono sources
 * are read as the text or back colour, and every written pixel keeps only its low 24 bits.
 */
#include "quorvel/host/BitmapCopier.h"

#include <algorithm>
#include <cstdlib>

#include "quorvel/host/Bitmap.h"
#include "quorvel/host/PenRaster.h"
#include "quorvel/host/Pen.h"
#include "quorvel/host/RasterOperation.h"

namespace quorvel::host {

namespace {
// Light when the three channels add up to at least 384, an average of 128 each.
bool isLight(std::uint32_t pixel) {
    return redOf(static_cast<Color>(pixel)) + greenOf(static_cast<Color>(pixel)) +
               blueOf(static_cast<Color>(pixel)) >= 3 * 128;
}

Rectangle normalized(const Rectangle& r) {
    return {std::min(r.left(), r.right()), std::min(r.top(), r.bottom()),
            std::max(r.left(), r.right()), std::max(r.top(), r.bottom())};
}

// The source offset (0 .. sourceLength - 1) for destination offset i of destLength, sampling
// each destination pixel's centre; mirrored when asked.
int sampleOffset(int i, int destLength, int sourceLength, bool mirrored) {
    // Samples each destination pixel's centre. Destination 4 over source 2 gives offsets 0, 0, 1,
    // 1, or 1, 1, 0, 0 when mirrored.
    long long offset = (2LL * i + 1) * sourceLength / (2LL * destLength);
    return static_cast<int>(mirrored ? sourceLength - 1 - offset : offset);
}
}  // namespace

// Both colours are masked to their low 24 bits, matching the pixels that are written.
BitmapCopier::BitmapCopier(const PenRaster& raster, const Bitmap& bitmap, Color textColor,
                           Color backColor)
    : m_raster(raster), m_source(&bitmap.surface()), m_mono(bitmap.isMono()),
      m_textColor(static_cast<std::uint32_t>(textColor) & 0x00FFFFFF),
      m_backColor(static_cast<std::uint32_t>(backColor) & 0x00FFFFFF) {
    // Copying within one surface reads the pixels as they were before the copy.
    if (m_source == &raster.surface()) {
        // A private copy, so pixels already written by this copy are never read back as source.
        m_snapshot = *m_source;
        m_source = &m_snapshot;
    }
}

std::uint32_t BitmapCopier::sourcePixel(int x, int y) const {
    std::uint32_t pixel = m_source->row(y)[x];
    if (!m_mono) return pixel;
    // A mono pixel reads as the back colour when light and as the text colour when dark.
    return isLight(pixel) ? m_backColor : m_textColor;
}

void BitmapCopier::copy(const Rectangle& from, Point at, int rop) const {
    // The source is clipped to the bitmap before shifting, so the target never reads outside it.
    Rectangle source = from.intersect(m_source->bounds());
    if (from.isEmpty() || source.isEmpty()) return;
    Point shift = at - from.origin;   // from source to device coordinates
    Rectangle target = source.moveBy(shift);
    RasterOperation operation(rop);
    Surface& surface = m_raster.surface();
    // Table 0xCC from a colour source is copied row by row without a per-pixel operation; every
    // other case goes through apply.
    bool plainCopy = operation.table() == 0xCC && !m_mono;
    m_raster.forEachVisible(target, [&](const Rectangle& piece) {
        for (int y = piece.top(); y < piece.bottom(); ++y) {
            std::uint32_t* line = surface.row(y);
            int sourceY = y - shift.y;
            if (plainCopy) {
                const std::uint32_t* in = m_source->row(sourceY) + (piece.left() - shift.x);
                std::transform(in, in + piece.width(), line + piece.left(),
                               [](std::uint32_t p) { return p & 0x00FFFFFF; });
                continue;
            }
            for (int x = piece.left(); x < piece.right(); ++x)
                line[x] = operation.apply(m_backColor, sourcePixel(x - shift.x, sourceY), line[x]);
        }
    });
}

void BitmapCopier::stretch(const Rectangle& from, const Rectangle& to) const {
    Rectangle source = normalized(from);
    Rectangle target = normalized(to);
    if (source.isEmpty() || target.isEmpty()) return;
    // A negative extent on just one side of an axis flips that axis.
    bool mirrorX = (from.width() < 0) != (to.width() < 0);
    bool mirrorY = (from.height() < 0) != (to.height() < 0);
    Surface& surface = m_raster.surface();
    Rectangle inside = m_source->bounds();
    m_raster.forEachVisible(target, [&](const Rectangle& piece) {
        for (int y = piece.top(); y < piece.bottom(); ++y) {
            int sourceY = source.top() + sampleOffset(y - target.top(), target.height(),
                                                      source.height(), mirrorY);
            // Samples that fall outside the source bitmap leave the destination pixel unchanged.
            if (sourceY < inside.top() || sourceY >= inside.bottom()) continue;
            std::uint32_t* line = surface.row(y);
            for (int x = piece.left(); x < piece.right(); ++x) {
                int sourceX = source.left() + sampleOffset(x - target.left(), target.width(),
                                                           source.width(), mirrorX);
                if (sourceX < inside.left() || sourceX >= inside.right()) continue;
                line[x] = sourcePixel(sourceX, sourceY) & 0x00FFFFFF;
            }
        }
    });
}

}  // namespace quorvel::host
