/*
 * Converts between pixels and 1-based grid cells from four values fixed at construction: cell
 * size, count, header band and scroll. Sizes are clamped to at least 1 and counts to at least 0,
 * so every division is defined. Pixel arithmetic is widened to 64 bits and each answer is
 * saturated back to an int.
 */
#include "quorvel/foundation/CellGeometry.h"

#include <algorithm>
#include <limits>

#include "quorvel/host/objects/Arithmetic.h"

namespace quorvel {

using namespace host;

namespace {

constexpr std::int64_t IntMax = std::numeric_limits<int>::max();

// The 1-based cell holding pixel `at` of an axis, negative offsets counting as 0.
std::int64_t cellOnAxis(std::int64_t at, int scroll, int header, int size) {
    // Example: at 25, scroll 0, header 20, size 10 gives 5 / 10 + 1 = cell 1; at 5, over the
    // header, clamps to 0 and also gives cell 1.
    return std::max<std::int64_t>(at + scroll - header, 0) / size + 1;
}

// The largest scroll on an axis, in whole cells, kept within an int.
int limitOnAxis(std::int64_t content, int area, int size) {
    // A negative area counts as 0. Example: content 95, area 40, size 10 gives over 55, rounded up
    // to 6 cells and a limit of 60, so the last cell can scroll fully into view.
    const std::int64_t over = std::max<std::int64_t>(content - std::max(area, 0), 0);
    const std::int64_t cells = (over + size - 1) / size;
    // Capping the cell count at IntMax / size keeps the product within an int.
    return saturated(std::min(cells, IntMax / size) * size);
}

}  // namespace

CellGeometry::CellGeometry(Point cellSize, Point count, Point header, Point scroll)
    : m_cellSize(cellSize.max({1, 1})), m_count(count.max({0, 0})), m_header(header),
      m_scroll(scroll) {}

Point CellGeometry::cellForPoint(Point p) const {
    return {saturated(cellOnAxis(p.x, m_scroll.x, m_header.x, m_cellSize.x)),
            saturated(cellOnAxis(p.y, m_scroll.y, m_header.y, m_cellSize.y))};
}

Point CellGeometry::pointForCell(Point cell) const {
    auto axis = [](int c, int size, int scroll, int header) {
        return saturated((std::int64_t{c} - 1) * size - scroll + header);
    };
    return {axis(cell.x, m_cellSize.x, m_scroll.x, m_header.x),
            axis(cell.y, m_cellSize.y, m_scroll.y, m_header.y)};
}

Rectangle CellGeometry::rectForCell(Point cell) const {
    return Rectangle::originExtent(pointForCell(cell), m_cellSize);
}

Point CellGeometry::topCell() const {
    // floorDiv rounds a negative scroll toward the earlier cell: -5 with size 10 gives 0 + 1 = 1.
    return {saturated(floorDiv(m_scroll.x, m_cellSize.x) + 1),
            saturated(floorDiv(m_scroll.y, m_cellSize.y) + 1)};
}

Point CellGeometry::fullyVisibleCells(Point areaExtent) const {
    return areaExtent.max({0, 0}).floorDivBy(m_cellSize);
}

Point CellGeometry::visibleCells(Point areaExtent) const {
    const Point area = areaExtent.max({0, 0});
    // Rounds up, counting partly shown cells: area 25 with size 10 gives 3.
    return {static_cast<int>((std::int64_t{area.x} + m_cellSize.x - 1) / m_cellSize.x),
            static_cast<int>((std::int64_t{area.y} + m_cellSize.y - 1) / m_cellSize.y)};
}

CellRange CellGeometry::cellsToDraw(const Rectangle& exposed) const {
    const std::int64_t left = std::max(exposed.left(), m_header.x);
    const std::int64_t top = std::max(exposed.top(), m_header.y);
    // Right and bottom are exclusive edges, so subtracting 1 gives the last pixel inside the
    // exposed rectangle.
    const std::int64_t right = std::int64_t{exposed.right()} - 1;
    const std::int64_t bottom = std::int64_t{exposed.bottom()} - 1;
    if (right < left || bottom < top) return {};
    auto first = [](std::int64_t cell) { return saturated(std::max<std::int64_t>(cell, 1)); };
    // With a count of 0 the last cell is 0, below the first, so the range comes out empty.
    auto last = [](std::int64_t cell, int count) {
        return saturated(std::min<std::int64_t>(cell, count));
    };
    CellRange range{first(cellOnAxis(left, m_scroll.x, m_header.x, m_cellSize.x)),
                    last(cellOnAxis(right, m_scroll.x, m_header.x, m_cellSize.x), m_count.x),
                    first(cellOnAxis(top, m_scroll.y, m_header.y, m_cellSize.y)),
                    last(cellOnAxis(bottom, m_scroll.y, m_header.y, m_cellSize.y), m_count.y)};
    // Any empty range is normalised to the default CellRange, so callers can compare it against
    // CellRange{}.
    return range.isEmpty() ? CellRange{} : range;
}

Point CellGeometry::scrollLimit(Point areaExtent) const {
    return {limitOnAxis(contentWidth(), areaExtent.x, m_cellSize.x),
            limitOnAxis(contentHeight(), areaExtent.y, m_cellSize.y)};
}

bool CellGeometry::inBounds(Point cell) const {
    return 1 <= cell.x && cell.x <= m_count.x && 1 <= cell.y && cell.y <= m_count.y;
}

}  // namespace quorvel
