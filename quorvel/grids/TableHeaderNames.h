#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "quorvel/host/objects/Value.h"

namespace quorvel {

/// The names along one side of a table editor (its rows or its columns), without a window:
/// the labels its header band shows and the way a cell is addressed by name.
///
/// Without names the rows are labelled by their numbers and the columns by letters (A .. Z,
/// AA, AB, ...); with names, a row or column beyond the names keeps its number or letters.
/// A name addresses the first row or column that bears it, so duplicated names reach the
/// first; an empty name is a name like any other.
class TableHeaderNames {
public:
    /// Which headers the names label: the rows (numbered) or the columns (lettered).
    enum class Axis { Row, Column };
    /// The names in order, the first labelling row or column 1.
    using Names = std::vector<std::string>;

    /// Names for the rows or the columns; none at first.
    explicit TableHeaderNames(Axis axis) : m_axis(axis) {}

    /// The letters of column n in bijective base 26: A for 1, Z for 26, AA for 27, ZZ for
    /// 702, AAA for 703. Empty text for n below 1.
    static std::string letters(std::int64_t n);
    /// The names from a host list (texts and names as their text, other items by their
    /// printed form); absent for an absent value; a HostError for anything else.
    static std::optional<Names> namesFrom(const host::Value& list);

    /// The names, or absent when the side is labelled by numbers or letters.
    const std::optional<Names>& names() const { return m_names; }
    /// Sets or removes (absent) the names.
    void names(std::optional<Names> names) { m_names = std::move(names); }
    /// The names as a host ordered collection of texts, or absent.
    host::Value namesValue() const;
    /// The label of row or column n: its name when it has one, else its number (rows) or
    /// letters (columns).
    std::string label(int n) const;
    /// Whether row or column n is labelled by a name (drawn from the left, not centred).
    bool isNamed(int n) const;
    /// The position a key addresses: an integer is the position itself; a text or a name is
    /// looked up among the names (the first that matches, counted from 1). Raises HostError
    /// "Need row names before indexing" (or column) when a name is used without names, and a
    /// HostError naming the key when no name matches or the key is neither.
    std::int64_t resolve(const host::Value& key) const;

private:
    const char* axisWord() const { return m_axis == Axis::Row ? "row" : "column"; }

    Axis m_axis;
    std::optional<Names> m_names;
};

}  // namespace quorvel
