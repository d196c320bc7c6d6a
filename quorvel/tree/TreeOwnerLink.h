#pragma once

#include "quorvel/tree/TreeNodeOwner.h"

namespace quorvel {

/// Stands for a pane toward its nodes: forwards the three accessor names to the pane while
/// it lives. The pane cuts the link when it goes, so a node kept by the application after its
/// pane is gone behaves as a node without owner instead of reading a dead pane.
class TreeOwnerLink : public TreeNodeOwner {
public:
    /// A link forwarding to `target` until cut.
    explicit TreeOwnerLink(const TreeNodeOwner* target) : m_target(target) {}
    /// Stops forwarding: from now on the defaults of a node without owner apply.
    void cut() { m_target = nullptr; }
    /// The pane's name accessor, `printString` once cut.
    host::Selector nameMethod() const override;
    /// The pane's icon accessor, nullopt once cut.
    std::optional<host::Selector> iconMethod() const override;
    /// The pane's children accessor, nullopt once cut.
    std::optional<host::Selector> childrenMethod() const override;

private:
    const TreeNodeOwner* m_target;
};

}  // namespace quorvel
