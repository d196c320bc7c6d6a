#pragma once

#include <optional>

#include "quorvel/host/objects/Selector.h"

namespace quorvel {

/// What a tree node asks of the pane that shows it: the three accessor names that turn an
/// application object into a line. The node reads them on every use, so a change of name
/// shows at the next measure or paint.
class TreeNodeOwner {
public:
    /// Owners are used through this interface.
    virtual ~TreeNodeOwner() = default;
    /// The accessor that answers an object's text; never absent.
    virtual host::Selector nameMethod() const = 0;
    /// The accessor that answers an object's icon, or nullopt for no icons.
    virtual std::optional<host::Selector> iconMethod() const = 0;
    /// The accessor that answers an object's children, or nullopt for a flat list.
    virtual std::optional<host::Selector> childrenMethod() const = 0;
};

}  // namespace quorvel
