#pragma once

#include "quorvel/grids/CPRowSource.h"

namespace quorvel {

/// Rows that are the items of a host list (an ordered collection or an array of row objects),
/// each column's value obtained by performing the column's operation on the item. The list is
/// shared, not copied: items the caller adds or removes show at the next paint.
class CPObjectRows : public CPRowSource {
public:
    /// Rows over the list's items; an absent value or anything but a list gives no rows.
    explicit CPObjectRows(host::Value list);
    /// The list as given.
    const host::Value& list() const { return m_list; }
    /// The list's items now.
    std::size_t size() const override;
    /// Performs the operation on the item; absent for an item that does not answer it.
    Reader reader(const std::string& selector) const override;
    /// The item, absent past the end.
    host::Value rowValue(std::size_t index) const override;
    /// The first item equal to the value.
    std::optional<std::size_t> indexOf(const host::Value& row) const override;

private:
    host::Value m_list;
};

}  // namespace quorvel
