#pragma once

#include <algorithm>
#include <exception>
#include <vector>

#include "quorvel/grids/CPRowAccessors.h"
#include "quorvel/grids/CPRowSource.h"

namespace quorvel {

/// Rows that live in the application's own std::vector of plain values (no host object per
/// row), read through the accessors registered for the row type (CPRowAccessors). The vector
/// is referred to, not copied: it must outlive the list box's use of it (give the list box
/// other rows first), and rows the application adds or removes show at the next paint. A
/// column whose selector has no accessor shows nothing.
template <typename Row>
class CPContainerRows : public CPRowSource {
public:
    /// Rows over the vector, which must stay alive while the list box shows them.
    explicit CPContainerRows(const std::vector<Row>& rows) : m_rows(&rows) {}
    /// The application's vector.
    const std::vector<Row>& rows() const { return *m_rows; }
    /// The vector's size now.
    std::size_t size() const override { return m_rows->size(); }
    /// The accessor is looked up here, once; the reader only indexes the vector.
    Reader reader(const std::string& selector) const override {
        const auto* accessor = CPRowAccessors<Row>::find(selector);
        if (!accessor) return [](std::size_t) { return host::Value(); };
        return [rows = m_rows, accessor = *accessor](std::size_t index) {
            return index < rows->size() ? accessor((*rows)[index]) : host::Value();
        };
    }
    /// Measures texts and integers straight from the rows.
    std::optional<int> widestText(const std::string& selector, const TextMeasure& measure) const override {
        const auto* width = CPRowAccessors<Row>::findTextWidth(selector);
        if (!width) return std::nullopt;
        int widest = 0;
        for (const Row& row : *m_rows) {
            try {
                widest = std::max(widest, (*width)(row, measure));
            } catch (const std::exception&) {
                // a value that cannot be read measures as nothing
            }
        }
        return widest;
    }
    /// Absent: the rows are no host objects (see CPColumnarListBox::selectedRow).
    host::Value rowValue(std::size_t) const override { return {}; }
    /// nullopt: a host value is never one of these rows.
    std::optional<std::size_t> indexOf(const host::Value&) const override { return std::nullopt; }

private:
    const std::vector<Row>* m_rows;
};

}  // namespace quorvel
