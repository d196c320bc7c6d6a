/*
 * Copies a bitmap's pixels onto the surface of a bound pen, either unscaled through a raster
 * operation (copy) or scaled by nearest neighbour (stretch). The constructor fixes the source
 * surface and the two 24-bit colours. Both methods clip what they read to the bitmap and work only
 * on the visible device pieces from PenRaster::forEachVisible. Mono pixels become colours one by
 * one: light ones take the background colour and dark ones the text colour.
 */
#include "quorvel/host/graphics/BitmapCopier.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/PenRaster.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/RasterOperation.h"

namespace quorvel::host {

namespace {
// Light when the channel sum reaches 384, three times 128; mid grey (128, 128, 128) sums to
// exactly 384 and counts as light.
bool isLight(std::uint32_t pixel) {
    return redOf(static_cast<Color>(pixel)) + greenOf(static_cast<Color>(pixel)) +
               blueOf(static_cast<Color>(pixel)) >= 3 * 128;
}

Rectangle clamped(const Rectangle& r) {
    return {PenRaster::clamp(r.left()), PenRaster::clamp(r.top()), PenRaster::clamp(r.right()),
            PenRaster::clamp(r.bottom())};
}

// Orders the edges so that left <= right and top <= bottom; stretch reads the mirroring from the
// signs before calling this.
Rectangle normalized(const Rectangle& r) {
    return {std::min(r.left(), r.right()), std::min(r.top(), r.bottom()),
            std::max(r.left(), r.right()), std::max(r.top(), r.bottom())};
}

// The source offset (0 .. sourceLength - 1) for destination offset i of destLength, sampling
// each destination pixel's centre; mirrored when asked.
int sampleOffset(int i, int destLength, int sourceLength, bool mirrored) {
    // The 64-bit product keeps (2i + 1) * sourceLength from overflowing, and since i < destLength
    // the result stays below sourceLength: destLength 4 and sourceLength 2 give offsets 0, 0, 1,
    // 1, or 1, 1, 0, 0 when mirrored.
    long long offset = (2LL * i + 1) * sourceLength / (2LL * destLength);
    return static_cast<int>(mirrored ? sourceLength - 1 - offset : offset);
}
}  // namespace

BitmapCopier::BitmapCopier(const PenRaster& raster, const Bitmap& bitmap, Color textColor,
                           Color backColor)
    : m_raster(raster), m_source(&bitmap.surface()), m_mono(bitmap.isMono()),
      m_textColor(static_cast<std::uint32_t>(textColor) & 0x00FFFFFF),
      m_backColor(static_cast<std::uint32_t>(backColor) & 0x00FFFFFF) {
    // Copying within one surface reads the pixels as they were before the copy.
    if (m_source == &raster.surface()) {
        // Where source and destination overlap, a copy would otherwise read pixels it has already
        // overwritten; the snapshot lives as long as the copier.
        m_snapshot = *m_source;
        m_source = &m_snapshot;
    }
}

std::uint32_t BitmapCopier::sourcePixel(int x, int y) const {
    std::uint32_t pixel = m_source->row(y)[x];
    if (!m_mono) return pixel;
    return isLight(pixel) ? m_backColor : m_textColor;
}

void BitmapCopier::copy(const Rectangle& from, Point at, int rop) const {
    Rectangle part = clamped(from);
    Rectangle source = part.intersect(m_source->bounds());
    if (part.isEmpty() || source.isEmpty()) return;
    // From source to device coordinates; a shift beyond the coordinate range shows nothing.
    long long shiftX = static_cast<long long>(at.x) - part.left();
    long long shiftY = static_cast<long long>(at.y) - part.top();
    if (std::llabs(shiftX) > PenRaster::CoordinateLimit ||
        std::llabs(shiftY) > PenRaster::CoordinateLimit)
        return;
    Point shift(static_cast<int>(shiftX), static_cast<int>(shiftY));
    RasterOperation operation(rop);
    Surface& surface = m_raster.surface();
    std::vector<std::uint32_t> colours;   // a mono row turned into colours
    m_raster.forEachVisible(source.moveBy(shift), [&](const Rectangle& piece) {
        for (int y = piece.top(); y < piece.bottom(); ++y) {
            const std::uint32_t* in = m_source->row(y - shift.y) + (piece.left() - shift.x);
            if (m_mono) {
                // The buffer is reused across rows and pieces, and it stands in for the input
                // pointer only for this row.
                colours.resize(piece.width());
                for (int i = 0; i < piece.width(); ++i)
                    colours[i] = isLight(in[i]) ? m_backColor : m_textColor;
                in = colours.data();
            }
            operation.applyRow(m_backColor, in, surface.row(y) + piece.left(), piece.width());
        }
    });
}

void BitmapCopier::stretch(const Rectangle& from, const Rectangle& to) const {
    Rectangle part = clamped(from);
    Rectangle source = normalized(part);
    Rectangle target = normalized(to);
    if (source.isEmpty() || target.isEmpty()) return;
    // Mirroring is read from the rectangles before normalizing: an axis mirrors when exactly one
    // side is negative, so a from width of -10 into a to width of 20 mirrors, while two negative
    // widths do not.
    bool mirrorX = (part.width() < 0) != (to.width() < 0);
    bool mirrorY = (part.height() < 0) != (to.height() < 0);
    Surface& surface = m_raster.surface();
    // The source is not cut to the bitmap, so target pixels whose sample falls outside it keep
    // their old value.
    Rectangle inside = m_source->bounds();
    m_raster.forEachVisible(target, [&](const Rectangle& piece) {
        // The source column of each target column of the piece, -1 outside the bitmap.
        std::vector<int> columns(piece.width());
        // The columns are worked out once per piece and reused for every row of it.
        for (int x = piece.left(); x < piece.right(); ++x) {
            int sourceX = source.left() + sampleOffset(x - target.left(), target.width(),
                                                       source.width(), mirrorX);
            bool outside = sourceX < inside.left() || sourceX >= inside.right();
            columns[x - piece.left()] = outside ? -1 : sourceX;
        }
        for (int y = piece.top(); y < piece.bottom(); ++y) {
            int sourceY = source.top() + sampleOffset(y - target.top(), target.height(),
                                                      source.height(), mirrorY);
            if (sourceY < inside.top() || sourceY >= inside.bottom()) continue;
            std::uint32_t* line = surface.row(y) + piece.left();
            for (int i = 0; i < piece.width(); ++i) {
                // This is a plain copy with no raster operation, and the top byte is cleared.
                if (columns[i] >= 0) line[i] = sourcePixel(columns[i], sourceY) & 0x00FFFFFF;
            }
        }
    });
}

}  // namespace quorvel::host
