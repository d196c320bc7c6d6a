#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "quorvel/grids/CPCLBField.h"
#include "quorvel/grids/CPRowAccessors.h"

namespace quorvel {

/// A column of a list box over an application's own rows, given in one place: its header,
/// the selector it is known by (in builder text and to type-ahead), how a row gives its value
/// (a lambda or a data member) and its placement:
///
///     listBox->rows(items, {
///         CPListColumn<Item>("Name", "name", [](const Item& i) { return "Item " + std::to_string(i.id); }),
///         CPListColumn<Item>("Value", "value", &Item::value).right(),
///     });
///
/// Giving the columns registers their accessors for the row type (CPRowAccessors) and makes
/// the list box's fields (CPCLBField).
template <typename Row>
class CPListColumn {
public:
    /// A column whose value is the accessor's answer (anything a host value can be made of).
    template <typename Accessor>
    CPListColumn(std::string header, std::string selector, Accessor accessor)
        : m_header(std::move(header)), m_selector(std::move(selector)) {
        CPRowAccessors<Row>::define(m_selector, std::move(accessor));
    }
    /// Right-justified.
    CPListColumn& right() { m_justification = "right"; return *this; }
    /// Centred.
    CPListColumn& center() { m_justification = "center"; return *this; }
    /// A fixed width in characters instead of the automatic one.
    CPListColumn& width(int characters) { m_width = characters; return *this; }
    /// The list box's field for the column.
    std::shared_ptr<CPCLBField> field() const {
        return CPCLBField::make(m_header, m_selector, m_width, m_justification);
    }

private:
    std::string m_header;
    std::string m_selector;
    std::string m_justification = CPCLBField::defaultJustification();
    std::optional<int> m_width;
};

}  // namespace quorvel
