/*
 * Stores and fetches cell values by (column, row) point, either in per-row vectors (dense) or in a
 * hash map keyed by the packed point (sparse). Reads never change the container and treat anything
 * not stored, or a coordinate below 1, as a shared empty text. Stores go through canStoreAt first,
 * so a refused store changes nothing.
 */
#include "quorvel/grids/TableCells.h"

#include <algorithm>

namespace quorvel {

using namespace host;

std::uint64_t TableCells::keyOf(Point cell) {
    // Row in the high 32 bits, column in the low 32; each is cast through uint32 so a coordinate
    // fills exactly its half.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.y)) << 32) |
           static_cast<std::uint32_t>(cell.x);
}

const Value& TableCells::emptyText() {
    static const Value empty{std::string()};
    return empty;
}

Value TableCells::at(Point cell) const {
    if (cell.x < 1 || cell.y < 1) return emptyText();
    if (m_kind == Kind::Sparse) {
        auto found = m_sparse.find(keyOf(cell));
        return found == m_sparse.end() ? emptyText() : found->second;
    }
    auto row = static_cast<std::size_t>(cell.y - 1);
    auto column = static_cast<std::size_t>(cell.x - 1);
    // Resizing fills gaps with absent values, and storing absent leaves one too; both read as
    // empty text.
    if (row >= m_rows.size() || column >= m_rows[row].size() || m_rows[row][column].isAbsent())
        return emptyText();
    return m_rows[row][column];
}

bool TableCells::canStoreAt(Point cell) const {
    if (cell.x < 1 || cell.y < 1) return false;
    if (m_kind == Kind::Sparse) return true;
    // The dense reach after this store, e.g. extent (10, 5) and cell (3, 200) give (10, 200), 2000
    // cells; the product is taken in 64 bits so large coordinates cannot overflow int.
    const Point reach = denseExtent().max(cell);
    return std::int64_t{reach.x} * reach.y <= MaxDenseCells;
}

bool TableCells::atPut(Point cell, Value value) {
    if (!canStoreAt(cell)) return false;
    if (m_kind == Kind::Sparse) {
        if (value.isAbsent())
            m_sparse.erase(keyOf(cell));
        else
            m_sparse[keyOf(cell)] = std::move(value);
        return true;
    }
    auto row = static_cast<std::size_t>(cell.y - 1);
    auto column = static_cast<std::size_t>(cell.x - 1);
    if (row >= m_rows.size()) m_rows.resize(row + 1);
    auto& entries = m_rows[row];
    if (column >= entries.size()) entries.resize(column + 1);
    // Kept here so denseExtent reports the widest row without scanning every row.
    m_widest = std::max(m_widest, entries.size());
    entries[column] = std::move(value);
    return true;
}

std::size_t TableCells::filledCount() const {
    if (m_kind == Kind::Sparse) return m_sparse.size();
    std::size_t filled = 0;
    // Dense rows may hold absent entries from resizing or from storing absent, so only present
    // values are counted.
    for (const auto& row : m_rows)
        filled += static_cast<std::size_t>(
            std::count_if(row.begin(), row.end(), [](const Value& v) { return v.isPresent(); }));
    return filled;
}

Point TableCells::denseExtent() const {
    return {static_cast<int>(m_widest), static_cast<int>(m_rows.size())};
}

}  // namespace quorvel
