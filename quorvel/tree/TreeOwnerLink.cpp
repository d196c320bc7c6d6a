/*
 * Forwards each accessor name to the linked pane; once cut, answers an ownerless node's defaults:
 * printString for names, no icons, no children.
 */
#include "quorvel/tree/TreeOwnerLink.h"

namespace quorvel {

host::Selector TreeOwnerLink::nameMethod() const {
    static const host::Selector printString("printString");
    return m_target ? m_target->nameMethod() : printString;
}

std::optional<host::Selector> TreeOwnerLink::iconMethod() const {
    return m_target ? m_target->iconMethod() : std::nullopt;
}

std::optional<host::Selector> TreeOwnerLink::childrenMethod() const {
    return m_target ? m_target->childrenMethod() : std::nullopt;
}

}  // namespace quorvel
