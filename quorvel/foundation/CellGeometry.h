#pragma once

#include <cstdint>

#include "quorvel/host/objects/Point.h"
#include "quorvel/host/objects/Rectangle.h"

namespace quorvel {

/// The columns and rows from a first to a last, both counted from 1 and both included; empty
/// when a last lies below its first.
struct CellRange {
    int firstColumn = 1;  ///< The leftmost column of the range.
    int lastColumn = 0;   ///< The rightmost column of the range.
    int firstRow = 1;     ///< The top row of the range.
    int lastRow = 0;      ///< The bottom row of the range.

    /// True when the range holds no cell.
    bool isEmpty() const { return lastColumn < firstColumn || lastRow < firstRow; }
    /// True when both ranges have the same four bounds.
    bool operator==(const CellRange&) const = default;
};

/// The geometry of a grid of equal cells, window-free: cells (column, row) counted from 1, a
/// header band of `header` pixels at the top and left, the content scrolled by `scroll`
/// pixels. Every answer is derived from these four values, so a pane makes one whenever it
/// needs it instead of storing positions while it paints.
///
/// The pixel arithmetic runs in 64 bits (a million rows of 19 pixels is fine, so is 200
/// million) and answers that do not fit an int are saturated. A cell size below 1 pixel is
/// taken as 1 and a negative count as 0, so no answer divides by zero.
class CellGeometry {
public:
    /// A grid of `count` cells of `cellSize` pixels below and right of `header`, scrolled by
    /// `scroll`; sizes below 1 become 1, negative counts 0.
    CellGeometry(host::Point cellSize, host::Point count, host::Point header = {},
                 host::Point scroll = {});

    /// The cell size in use, each coordinate at least 1.
    host::Point cellSize() const { return m_cellSize; }
    /// The number of columns and rows, each at least 0.
    host::Point count() const { return m_count; }
    /// The cell under a pixel: ((p + scroll - header) max: 0) // size + 1. Not limited to the
    /// grid; a point over a header band gives the column or row under the band.
    host::Point cellForPoint(host::Point p) const;
    /// The top-left pixel of a cell: (c - 1) * size - scroll + header.
    host::Point pointForCell(host::Point cell) const;
    /// The cell's rectangle (extent the cell size).
    host::Rectangle rectForCell(host::Point cell) const;
    /// The first column and row at least partly visible: scroll // size + 1.
    host::Point topCell() const;
    /// How many whole columns and rows fit an area of the extent; a negative extent counts 0.
    host::Point fullyVisibleCells(host::Point areaExtent) const;
    /// How many columns and rows an area of the extent shows at least in part.
    host::Point visibleCells(host::Point areaExtent) const;
    /// The cells of the grid that meet `exposed` (pixels) right of and below the header
    /// bands, limited to the grid; empty when none does.
    CellRange cellsToDraw(const host::Rectangle& exposed) const;
    /// The content's width without the headers: count * size, in 64 bits.
    std::int64_t contentWidth() const { return std::int64_t{m_count.x} * m_cellSize.x; }
    /// The content's height without the headers: count * size, in 64 bits.
    std::int64_t contentHeight() const { return std::int64_t{m_count.y} * m_cellSize.y; }
    /// The largest scroll for an area of the extent: (content - area) max: 0, raised to the
    /// next whole cell; saturated to what an int holds, in whole cells.
    host::Point scrollLimit(host::Point areaExtent) const;
    /// True when 1 <= cell <= count in both coordinates.
    bool inBounds(host::Point cell) const;

private:
    host::Point m_cellSize;
    host::Point m_count;
    host::Point m_header;
    host::Point m_scroll;
};

}  // namespace quorvel
