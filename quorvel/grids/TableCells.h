#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "quorvel/host/objects/Point.h"
#include "quorvel/host/objects/Value.h"

namespace quorvel {

/// The cells of a table editor, without a window: values by cell point (column, row), both
/// counted from 1, held densely (one array per row) or sparsely (a hash map holding only the
/// cells that hold a value, so that memory follows the filled cells and not rows x columns).
///
/// The container never forgets a value: the dense rows grow when a value is stored beyond
/// them (the grid grew after the container was made), and nothing here shrinks, so cells
/// that leave the grid when it shrinks read their old values again when it grows back.
/// A cell that holds no value, or a point with a coordinate below 1, reads as empty text;
/// storing absent empties a cell.
///
/// A dense container grows only as far as a store reaches, and never past `MaxDenseCells`
/// (its rows times its widest row): a grid that large belongs in sparse storage.
class TableCells {
public:
    /// Dense: a vector of rows, for small grids mostly filled; sparse: a map of the filled
    /// cells only, for large grids mostly empty.
    enum class Kind { Dense, Sparse };
    /// The most cells a dense container spans.
    static constexpr std::int64_t MaxDenseCells = std::int64_t{1} << 20;

    /// An empty container of the kind.
    explicit TableCells(Kind kind) : m_kind(kind) {}

    /// Dense or sparse, as made.
    Kind kind() const { return m_kind; }
    /// The value stored at the cell, or empty text for a cell holding none (or a point with
    /// a coordinate below 1).
    host::Value at(host::Point cell) const;
    /// Whether a store at the cell would be kept: both coordinates from 1, and for a dense
    /// container a reach within `MaxDenseCells`.
    bool canStoreAt(host::Point cell) const;
    /// Stores the value at the cell (absent empties it), growing a dense container to reach
    /// it. Refuses (false, nothing changed) a cell that `canStoreAt` refuses.
    bool atPut(host::Point cell, host::Value value);
    /// The number of cells holding a value.
    std::size_t filledCount() const;
    /// The dense container's widest row and its rows; (0, 0) for a sparse one.
    host::Point denseExtent() const;

private:
    static std::uint64_t keyOf(host::Point cell);
    static const host::Value& emptyText();

    Kind m_kind;
    std::vector<std::vector<host::Value>> m_rows;
    std::size_t m_widest = 0;
    std::unordered_map<std::uint64_t, host::Value> m_sparse;
};

}  // namespace quorvel
