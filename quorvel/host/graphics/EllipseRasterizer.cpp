/*
 * Finds the pixels of the ellipse inscribed in a box, as row spans. run gives a row's filled span
 * from the ellipse equation. outline and pie both take as boundary the filled pixels with a
 * 4-neighbour outside: outline from the spans of the rows above and below, pie from a mask of the
 * sector. All work covers only the box cut to the area grown by one pixel.
 */
#include "quorvel/host/graphics/EllipseRasterizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvel::host {

namespace {
using Span = EllipseRasterizer::Span;

bool isEmpty(const Span& s) {
    return s.first > s.last;
}

// Whether a direction (x right, y up) lies in the sector from `from` counter-clockwise to `to`.
class Sector {
public:
    Sector(double radiusX, double radiusY, double start, double sweep) {
        // A negative sweep is turned round so the sector always runs counter-clockwise: start 90
        // with sweep -45 becomes start 45 with sweep 45.
        if (sweep < 0) {
            start += sweep;
            sweep = -sweep;
        }
        m_full = sweep >= 360;
        m_wide = sweep > 180;
        double a = start * std::numbers::pi / 180;
        double b = (start + sweep) * std::numbers::pi / 180;
        // The ends are ellipse points at parametric angles, so on a non-circular ellipse the
        // angles are measured in the parameter, not as true directions.
        m_fromX = radiusX * std::cos(a);
        m_fromY = radiusY * std::sin(a);
        m_toX = radiusX * std::cos(b);
        m_toY = radiusY * std::sin(b);
    }

    bool contains(double x, double y) const {
        if (m_full) return true;
        // Cross products: afterFrom >= 0 counter-clockwise of from, and beforeTo >= 0 clockwise of
        // to. For 0 to 90 degrees, (1, 1) gives 1 and 1 and is inside, while (-1, -1) gives -1 and
        // -1 and is outside.
        double afterFrom = m_fromX * y - m_fromY * x;
        double beforeTo = x * m_toY - y * m_toX;
        if (!m_wide) return afterFrom >= 0 && beforeTo >= 0;
        // More than half a turn: everything but the open sector from `to` round to `from`.
        return !(afterFrom < 0 && beforeTo < 0);
    }

private:
    bool m_full;
    bool m_wide;
    double m_fromX, m_fromY, m_toX, m_toY;
};

// Appends the runs of set cells of one mask row as spans.
void appendRuns(const std::vector<char>& row, int left, int y, std::vector<Span>& out) {
    int n = static_cast<int>(row.size());
    for (int i = 0; i < n;) {
        if (!row[i]) {
            ++i;
            continue;
        }
        int j = i;
        while (j + 1 < n && row[j + 1]) ++j;
        out.push_back({y, left + i, left + j});
        i = j + 1;
    }
}
}  // namespace

EllipseRasterizer::EllipseRasterizer(const Rectangle& box, const Rectangle& area)
    : m_box(box), m_area(area) {
    m_radiusX = box.width() / 2.0;
    m_radiusY = box.height() / 2.0;
    // The half-pixel shift puts the centre between the edge pixels: a box from 0 to 10 has radius
    // 5 and centre 4.5, midway between pixels 0 and 9.
    m_centerX = box.left() + m_radiusX - 0.5;
    m_centerY = box.top() + m_radiusY - 0.5;
}

Rectangle EllipseRasterizer::limits() const {
    return m_box.intersect(m_area.expandBy(1));
}

EllipseRasterizer::Span EllipseRasterizer::run(int y) const {
    Span empty{y, 0, -1};
    if (m_box.isEmpty() || y < m_box.top() || y >= m_box.bottom()) return empty;
    double dy = (y - m_centerY) / m_radiusY;
    double rest = 1 - dy * dy;
    if (rest < 0) return empty;
    // For that box, row 0 has dy = -0.9 and a half width of about 2.18, so its run goes from
    // ceil(2.32) = 3 to floor(6.68) = 6.
    double half = m_radiusX * std::sqrt(rest);
    int first = std::max(static_cast<int>(std::ceil(m_centerX - half)), m_box.left());
    int last = std::min(static_cast<int>(std::floor(m_centerX + half)), m_box.right() - 1);
    return {y, first, last};
}

std::vector<EllipseRasterizer::Span> EllipseRasterizer::outline() const {
    std::vector<Span> spans;
    Rectangle rows = limits();
    for (int y = rows.top(); y < rows.bottom(); ++y) {
        Span here = run(y);
        if (isEmpty(here)) continue;
        Span above = run(y - 1);
        Span below = run(y + 1);
        // Pixels with all four neighbours filled form the inner run; the rest is outline.
        int innerFirst = here.first + 1;
        int innerLast = here.last - 1;
        // A row with no filled row above or below is all outline.
        if (isEmpty(above) || isEmpty(below)) {
            innerFirst = here.last + 1;
        } else {
            innerFirst = std::max({innerFirst, above.first, below.first});
            innerLast = std::min({innerLast, above.last, below.last});
        }
        if (innerFirst > innerLast) {
            spans.push_back({y, here.first, here.last});
            continue;
        }
        spans.push_back({y, here.first, innerFirst - 1});
        spans.push_back({y, innerLast + 1, here.last});
    }
    return spans;
}

void EllipseRasterizer::pie(double start, double sweep, std::vector<Span>& edge,
                            std::vector<Span>& inside) const {
    if (sweep == 0) return;
    Rectangle cells = limits();
    if (cells.isEmpty()) return;
    Sector sector(m_radiusX, m_radiusY, start, sweep);
    // A mask of the pie over the cells with a margin of one, so that every cell has its four
    // neighbours in the mask.
    Rectangle grid = cells.expandBy(1);
    int width = grid.width();
    std::vector<char> mask(static_cast<std::size_t>(width) * grid.height(), 0);
    for (int y = cells.top(); y < cells.bottom(); ++y) {
        Span r = run(y);
        char* row = mask.data() + static_cast<std::size_t>(y - grid.top()) * width;
        // The y offset is flipped so that the sector sees y pointing up.
        for (int x = std::max(r.first, cells.left()); x <= std::min(r.last, cells.right() - 1); ++x)
            row[x - grid.left()] = sector.contains(x - m_centerX, m_centerY - y);
    }
    auto at = [&](int x, int y) {
        return mask[static_cast<std::size_t>(y - grid.top()) * width + (x - grid.left())] != 0;
    };
    std::vector<char> edgeRow(cells.width());
    std::vector<char> insideRow(cells.width());
    for (int y = cells.top(); y < cells.bottom(); ++y) {
        for (int x = cells.left(); x < cells.right(); ++x) {
            bool in = at(x, y);
            // The margin cells stay zero, so a filled cell on the border of the worked cells
            // counts as edge; cells beside the sector's cut lines count as edge too, which draws
            // the radii.
            bool boundary = in && !(at(x - 1, y) && at(x + 1, y) && at(x, y - 1) && at(x, y + 1));
            edgeRow[x - cells.left()] = boundary;
            insideRow[x - cells.left()] = in && !boundary;
        }
        // Spans are appended, so whatever the caller's vectors already hold is kept.
        appendRuns(edgeRow, cells.left(), y, edge);
        appendRuns(insideRow, cells.left(), y, inside);
    }
}

}  // namespace quorvel::host
