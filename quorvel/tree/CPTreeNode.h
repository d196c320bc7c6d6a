#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quorvel/host/objects/Object.h"
#include "quorvel/host/objects/Rectangle.h"
#include "quorvel/host/objects/Selector.h"
#include "quorvel/host/objects/Value.h"

namespace quorvel::host {
class Bitmap;
class Font;
class Pen;
}  // namespace quorvel::host

namespace quorvel {

class TreeNodeOwner;

/// One application object in a tree list: its place in the tree (parent, children, depth),
/// whether its descendants are hidden, and how its line is measured and drawn (indent, icon,
/// name, "..." when collapsed over children). The node keeps no name, icon or child list of
/// its own: it asks the object each time through its owner's three accessor names.
///
/// The whole subtree is built when a node is created. Building, flattening, measuring and
/// tearing down walk the tree with explicit stacks, so a chain of any depth fits the
/// machine stack. An object met again on the path from a root (a cycle in the application's
/// objects) becomes a leaf: its node is shown once more but gets no children.
class CPTreeNode : public host::Object {
public:
    /// A node held by the tree.
    using Node = std::shared_ptr<CPTreeNode>;
    /// A sequence of nodes (children, flattened lines).
    using Nodes = std::vector<Node>;

    // Indent and margins of a line, in character widths of the font in use.
    /// Left of every line.
    static constexpr int leftMargin = 1;
    /// Per level of depth.
    static constexpr int indentWidth = 3;
    /// Between an icon and the text.
    static constexpr int iconMargin = 1;

    /// A node over absent, expanded, without owner or children (see make).
    CPTreeNode() = default;
    /// Frees the subtree without nesting one destructor per level.
    ~CPTreeNode() override;
    /// "CPTreeNode".
    std::string className() const override { return "CPTreeNode"; }
    /// The node's operations by name.
    static host::MethodTable& classMethods();

    /// A new node over `object`, its whole subtree built (see objectOwnerParent).
    static Node make(host::Value object, const std::shared_ptr<TreeNodeOwner>& owner,
                     const Node& parent = nullptr);
    /// Stores the object, owner and parent, then builds the children (getChildren).
    void objectOwnerParent(host::Value object, const std::shared_ptr<TreeNodeOwner>& owner,
                           const Node& parent);
    /// Rebuilds the children and their subtrees from the object; every new node starts
    /// expanded. Keeps the children when the owner has no children accessor, the object is
    /// a plain value (a leaf) or it answers absent. Raises HostError, keeping the old children, when an accessor fails or
    /// answers something that is not a list.
    void getChildren();

    /// The parent node, or null for a root (or once the parent is gone).
    Node parent() const { return m_parent.lock(); }
    /// Sets the parent; refuses (HostError) a node that would become its own ancestor.
    void parent(const Node& node);
    /// The child nodes, or nullopt when no child collection was obtained.
    const std::optional<Nodes>& children() const { return m_children; }
    /// Replaces the child nodes; refuses (HostError) a sequence reaching this node or holding
    /// a null node, which would make the tree a cycle or a hole.
    void children(std::optional<Nodes> nodes);
    /// The application object this node stands for.
    const host::Value& object() const { return m_object; }
    /// The pane whose accessor names the node uses, or null.
    std::shared_ptr<TreeNodeOwner> owner() const { return m_owner.lock(); }
    /// Sets the owner (not passed on to the children).
    void owner(const std::shared_ptr<TreeNodeOwner>& owner) { m_owner = owner; }
    /// True when the descendants are hidden.
    bool collapsed() const { return m_collapsed; }
    /// Hides or shows the descendants; redraws nothing.
    void collapsed(bool flag) { m_collapsed = flag; }

    /// The owner's name accessor; `printString` without an owner.
    host::Selector nameMethod() const;
    /// The owner's icon accessor, or nullopt.
    std::optional<host::Selector> iconMethod() const;
    /// The owner's children accessor, or nullopt.
    std::optional<host::Selector> childrenMethod() const;

    /// The object's icon, or null without an icon accessor or when it answers no bitmap.
    std::shared_ptr<host::Bitmap> icon() const;
    /// The icon's width, 0 without one.
    int iconWidth() const;
    /// The icon's height, 0 without one.
    int iconHeight() const;
    /// The object's name followed by collapsedString; raises HostError when the name
    /// accessor fails.
    std::string listString() const;
    /// listString, or the object's printed form followed by collapsedString when the name
    /// accessor fails: what measuring and drawing show, so that a paint always finishes.
    std::string shownString() const;
    /// "..." when collapsed over at least one child, otherwise "".
    std::string collapsedString() const;
    /// 0 for a root, else the parent's depth plus 1.
    int depthInTree() const;
    /// True when the node has at least one child.
    bool hasChildren() const { return m_children && !m_children->empty(); }

    /// Inverts `collapsed` (leaves too).
    void expandOrCollapse() { m_collapsed = !m_collapsed; }
    /// Expands every ancestor up to the root; the node's own flag stays.
    void expandTo();

    /// The visible lines of the subtree, the node first.
    Nodes asFlatList() const;
    /// Every node of the subtree in pre-order, the node first.
    Nodes asFullList() const;
    /// A visible line: the node and its depth in the tree.
    struct VisibleLine {
        CPTreeNode* node;   ///< The line's node.
        int depth;          ///< Its depth in the tree.
    };
    /// Appends the visible lines of the subtree, the node first, with their depths:
    /// pointers valid while the tree holds the nodes.
    void appendVisibleLines(std::vector<VisibleLine>& lines);
    /// How many lines the subtree shows below the node itself.
    std::size_t visibleDescendantCount() const;

    /// The width of the node's line in pixels, with `font`; never negative, at most INT_MAX.
    int displayWidth(const host::Font& font) const;
    /// displayWidth for a node known to stand at `depth`, without walking to the root.
    int displayWidthAtDepth(const host::Font& font, int depth) const;
    /// The width a pane last measured for the node's line, or -1: a pane showing the line
    /// again without a refresh between may take it instead of measuring anew.
    int lineWidth() const { return m_lineWidth; }
    /// Keeps the measured width of the line (-1 forgets it).
    void lineWidth(int width) { m_lineWidth = width; }
    /// The largest displayWidth among the node and its visible subtree.
    int maxDisplayWidth(const host::Font& font) const;
    /// The largest iconHeight among the node and all its descendants.
    int maxIconHeight() const;

    /// Draws the line in `box`: white background, indent, icon centred, text top-left
    /// aligned in the pen's colours and font.
    void displayWithInBox(host::Pen& pen, const host::Rectangle& box) const;
    /// "<listString> " then "[has icon]" when there is an icon.
    void printOn(std::ostream& os) const override;

protected:
    /// The class's table (classMethods).
    const host::MethodTable& methods() const override { return classMethods(); }

private:
    // The children the object answers, as values, or nullopt to keep what the node has.
    std::optional<std::vector<host::Value>> childObjects() const;
    // Builds the subtree below this node without recursion; answers the new children.
    std::optional<Nodes> buildSubtree();
    // The icon, or null when the accessor fails: measuring and drawing never raise.
    std::shared_ptr<host::Bitmap> shownIcon() const;
    std::shared_ptr<host::Bitmap> shownIconFrom(const TreeNodeOwner* owner) const;
    std::string shownStringFrom(const TreeNodeOwner* owner) const;
    // Visits every descendant in pre-order (only the visible ones when asked) with its depth
    // relative to this node, using an explicit stack.
    template <typename Visit>
    void walkDescendants(bool visibleOnly, Visit visit) const;
    Node self() const;

    std::weak_ptr<CPTreeNode> m_parent;
    std::optional<Nodes> m_children;
    host::Value m_object;
    bool m_collapsed = false;
    std::weak_ptr<TreeNodeOwner> m_owner;
    int m_lineWidth = -1;
};

}  // namespace quorvel
