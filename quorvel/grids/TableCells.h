#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "quorvel/host/objects/Point.h"
#include "quorvel/host/objects/Value.h"

namespace quorvel {

// The cells of a table editor, without a window: values by cell point (column, row), both
// counted from 1, held densely (one array per row) or sparsely (a hash map holding only the
// cells ever stored, so that memory follows the filled cells and not rows x columns).
//
// The container never forgets a value: the dense rows grow when a value is stored beyond
// them (the grid grew after the container was made), and nothing here shrinks, so cells
// that leave the grid when it shrinks read their old values again when it grows back.
// A cell that was never stored, or a point with a coordinate below 1, reads as empty text.
class TableCells {
public:
    enum class Kind { Dense, Sparse };

    /// An empty container of the kind; a dense one starts with `rows` rows of `columns`
    /// empty entries (negative sizes count as 0).
    TableCells(Kind kind, int columns, int rows);

    /// Dense or sparse, as made.
    Kind kind() const { return m_kind; }
    /// The value stored at the cell, or empty text for a cell never stored (or a point with
    /// a coordinate below 1).
    host::Value at(host::Point cell) const;
    /// Stores the value at the cell, growing a dense container to reach it. Refuses (false,
    /// nothing stored) a point with a coordinate below 1.
    bool atPut(host::Point cell, host::Value value);
    /// The number of cells holding a value (dense: entries stored, absent ones not counted).
    std::size_t filledCount() const;
    /// The dense container's rows and the widest row's entries; (0, 0) for a sparse one.
    host::Point denseExtent() const;

private:
    static std::uint64_t keyOf(host::Point cell);
    static const host::Value& emptyText();

    Kind m_kind;
    std::vector<std::vector<std::optional<host::Value>>> m_rows;
    std::unordered_map<std::uint64_t, host::Value> m_sparse;
};

}  // namespace quorvel
