#include "quorvel/host/graphics/Surface.h"

#include <algorithm>
#include <cstring>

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
    m_rowStart.resize(static_cast<std::size_t>(height));
    for (std::size_t y = 0; y < m_rowStart.size(); ++y) m_rowStart[y] = y * width;
}

int Surface::rowsEndToEnd(int y, int bottom) const {
    const int last = std::min(bottom, m_height);
    if (y < 0 || y >= last) return 0;
    int count = 1;
    while (y + count < last && row(y + count) == row(y + count - 1) + m_width) ++count;
    return count;
}

Color Surface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    return static_cast<Color>(row(y)[x]);
}

void Surface::setPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    row(y)[x] = static_cast<std::uint32_t>(c);
}

void Surface::fill(const Rectangle& r, Color c) {
    Rectangle area = r.intersect(bounds());
    if (area.isEmpty()) return;
    for (int y = area.top(); y < area.bottom(); ++y) {
        std::uint32_t* line = row(y);
        std::fill(line + area.left(), line + area.right(), static_cast<std::uint32_t>(c));
    }
}

namespace {

long long areaOf(const Region& r) {
    long long area = 0;
    for (const Rectangle& piece : r.rectangles()) area += 1LL * piece.width() * piece.height();
    return area;
}

}  // namespace

void Surface::moveWithin(const Region& targets, Point d) {
    Region moved = targets;
    moved.intersect(bounds());
    moved.intersect(bounds().moveBy(d));
    if (moved.isEmpty() || d == Point()) return;
    if (d.x == 0) {
        // The rows that hold a target or a source, whole, and what in them must stay put:
        // neither a target nor a source.
        const Rectangle box = moved.boundingBox();
        const Rectangle band(0, std::min(box.top(), box.top() - d.y), m_width,
                             std::max(box.bottom(), box.bottom() - d.y));
        Region kept(band);
        kept.subtract(moved);
        Region sources = moved;
        sources.offset(-d);
        kept.subtract(sources);
        if (2 * areaOf(kept) < areaOf(moved)) {
            reorderRows(band, d.y, kept);
            return;
        }
    }
    if (moved.rectangles().size() == 1)
        copyWithin(moved.boundingBox(), d);
    else
        copyThroughBuffer(moved, d);
}

// Row by row, in the order that reads each source row before it is overwritten.
void Surface::copyWithin(const Rectangle& target, Point d) {
    const auto bytes = sizeof(std::uint32_t) * static_cast<std::size_t>(target.width());
    for (int i = 0; i < target.height(); ++i) {
        const int y = d.y > 0 ? target.bottom() - 1 - i : target.top() + i;
        std::memmove(row(y) + target.left(), row(y - d.y) + target.left() - d.x, bytes);
    }
}

// Every source is copied aside first, since one piece's target may be another's source.
void Surface::copyThroughBuffer(const Region& targets, Point d) {
    const Rectangle box = targets.boundingBox().moveBy(-d);
    Surface sources(box.width(), box.height());
    for (int y = 0; y < box.height(); ++y)
        std::copy_n(row(box.top() + y) + box.left(), box.width(), sources.row(y));
    for (const Rectangle& t : targets.rectangles())
        for (int y = t.top(); y < t.bottom(); ++y)
            std::copy_n(sources.row(y - d.y - box.top()) + (t.left() - d.x - box.left()),
                        t.width(), row(y) + t.left());
}

// Rotates the band's rows by dy, which brings every target row its source row and the rows
// that left the band round to the other side, where the sources left uncovered are. The
// pixels of `kept` travelled with their rows and are put back after.
void Surface::reorderRows(const Rectangle& band, int dy, const Region& kept) {
    const auto first = m_rowStart.begin() + band.top();
    const auto last = m_rowStart.begin() + band.bottom();
    std::rotate(first, dy > 0 ? last - dy : first - dy, last);
    putBackKept(band, dy, kept);
}

// After the rotation the kept pixels of row y lie in row y + dy, or, for the |dy| rows whose
// source came round, dy less the band's height away. Each is copied straight back, rows taken
// in the order that reads a row before it is written: down the band for dy > 0, pieces above
// before pieces below (kept pieces sharing columns never share rows). The rows that came
// round are the last in that order and hold pixels already written, so their kept pixels
// are set aside beforehand.
void Surface::putBackKept(const Rectangle& band, int dy, const Region& kept) {
    std::vector<Rectangle> pieces = kept.rectangles();
    std::sort(pieces.begin(), pieces.end(), [dy](const Rectangle& a, const Rectangle& b) {
        return dy > 0 ? a.top() < b.top() : a.bottom() > b.bottom();
    });
    const Rectangle cameRound = dy > 0 ? Rectangle(0, band.bottom() - dy, m_width, band.bottom())
                                       : Rectangle(0, band.top(), m_width, band.top() - dy);
    const int roundShift = dy > 0 ? dy - band.height() : dy + band.height();
    std::vector<std::uint32_t> aside;
    for (const Rectangle& piece : pieces) {
        const Rectangle round = piece.intersect(cameRound);
        for (int y = round.top(); y < round.bottom(); ++y) {
            const std::uint32_t* held = row(y + roundShift) + round.left();
            aside.insert(aside.end(), held, held + round.width());
        }
    }
    for (const Rectangle& piece : pieces) {
        const int left = piece.left();
        const auto bytes = sizeof(std::uint32_t) * static_cast<std::size_t>(piece.width());
        if (dy > 0) {
            const int end = std::min(piece.bottom(), cameRound.top());
            for (int y = piece.top(); y < end; ++y)
                std::memcpy(row(y) + left, row(y + dy) + left, bytes);
        } else {
            const int end = std::max(piece.top(), cameRound.bottom());
            for (int y = piece.bottom() - 1; y >= end; --y)
                std::memcpy(row(y) + left, row(y + dy) + left, bytes);
        }
    }
    const std::uint32_t* from = aside.data();
    for (const Rectangle& piece : pieces) {
        const Rectangle round = piece.intersect(cameRound);
        for (int y = round.top(); y < round.bottom(); ++y, from += round.width())
            std::copy_n(from, round.width(), row(y) + round.left());
    }
}

void Surface::writePng(const std::string& path) const {
    PngCodec::write(*this, path);
}

Surface Surface::readPng(const std::string& path) {
    return PngCodec::read(path);
}

}  // namespace quorvel::host
