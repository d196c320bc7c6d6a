#include "quorvel/grids/TableCells.h"

#include <algorithm>

namespace quorvel {

using namespace host;

TableCells::TableCells(Kind kind, int columns, int rows) : m_kind(kind) {
    if (kind == Kind::Dense)
        m_rows.assign(std::max(rows, 0), std::vector<std::optional<Value>>(std::max(columns, 0)));
}

std::uint64_t TableCells::keyOf(Point cell) {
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
    if (row >= m_rows.size() || column >= m_rows[row].size() || !m_rows[row][column])
        return emptyText();
    return *m_rows[row][column];
}

bool TableCells::atPut(Point cell, Value value) {
    if (cell.x < 1 || cell.y < 1) return false;
    if (m_kind == Kind::Sparse) {
        m_sparse[keyOf(cell)] = std::move(value);
        return true;
    }
    auto row = static_cast<std::size_t>(cell.y - 1);
    auto column = static_cast<std::size_t>(cell.x - 1);
    if (row >= m_rows.size()) m_rows.resize(row + 1);
    auto& entries = m_rows[row];
    if (column >= entries.size()) entries.resize(column + 1);
    entries[column] = std::move(value);
    return true;
}

std::size_t TableCells::filledCount() const {
    if (m_kind == Kind::Sparse) return m_sparse.size();
    std::size_t filled = 0;
    for (const auto& row : m_rows)
        filled += static_cast<std::size_t>(std::count_if(row.begin(), row.end(),
                                                         [](const auto& e) { return e.has_value(); }));
    return filled;
}

Point TableCells::denseExtent() const {
    std::size_t widest = 0;
    for (const auto& row : m_rows) widest = std::max(widest, row.size());
    return {static_cast<int>(widest), static_cast<int>(m_rows.size())};
}

}  // namespace quorvel
