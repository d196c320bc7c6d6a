/*
 * Wraps one application object as a node of a tree whose owner, held weakly, supplies the name,
 * icon and children accessors; a node without an owner names by `printString` and has no icon or
 * children. Children are built eagerly when a node is made or asked again, each subtree built
 * aside with an explicit stack and put in place only whole, and an object repeated on its own path
 * is left a leaf. Every walk over descendants (flat lists, visible lines, counts, widths, icon
 * heights) goes through one pre-order walker with an explicit stack, as does the destructor, so
 * depth never costs native stack. Measuring and drawing share the indent formula and the fallbacks
 * that keep a failing accessor from breaking a line.
 */
#include "quorvel/tree/CPTreeNode.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <unordered_set>
#include <utility>

#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/objects/Arithmetic.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/objects/ErrorText.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/objects/MethodTable.h"
#include "quorvel/tree/TreeAccessor.h"
#include "quorvel/tree/TreeNodeOwner.h"

namespace quorvel {

using host::HostError;
using host::MethodTable;
using host::Selector;
using host::Value;

namespace {

// What makes an application object "the same one again" on a path: the referenced object for
// reference values, the printed form for plain values (the same number or text answers the
// same children, so it would repeat for ever).
struct ObjectKey {
    // Identity for reference kinds: two values are the same object only when they point at the
    // same instance.
    const void* reference = nullptr;
    std::string printed;
    bool operator==(const ObjectKey&) const = default;
};

struct ObjectKeyHash {
    std::size_t operator()(const ObjectKey& key) const noexcept {
        // Equal keys hash equal, which is all the set needs; the two parts are combined with XOR.
        return std::hash<const void*>()(key.reference) ^ std::hash<std::string>()(key.printed);
    }
};

ObjectKey keyOf(const Value& object) {
    switch (object.kind()) {
    case Value::Kind::Object: return {object.asObject().get(), {}};
    case Value::Kind::List: return {&object.asList(), {}};
    case Value::Kind::Bitmap: return {object.asBitmap().get(), {}};
    case Value::Kind::Font: return {object.asFont().get(), {}};
    // The kind number leads the printed form, so plain values of different kinds that print alike
    // get different keys.
    default: return {nullptr, std::to_string(static_cast<int>(object.kind())) + object.printString()};
    }
}

// Pixels from a line's left edge to its icon (or its text): the margin and one indent per
// level of depth, in character widths.
long long indentAt(long long charWidth, int depth) {
    // Computed in long long so a deep indent cannot overflow int before callers saturate it; with
    // charWidth 8 and depth 2 this is 8 * leftMargin + 16 * indentWidth.
    return CPTreeNode::leftMargin * charWidth + 1LL * depth * CPTreeNode::indentWidth * charWidth;
}

// The owner's name accessor; `printString` for a node without owner.
Selector nameMethodOf(const TreeNodeOwner* owner) {
    static const Selector printString("printString");
    return owner ? owner->nameMethod() : printString;
}

}  // namespace

CPTreeNode::~CPTreeNode() {
    // Children are released from a worklist, not by each node's destructor in turn, so that
    // tearing down a deep chain does not nest one destructor call per level.
    if (!m_children) return;
    Nodes pending = std::move(*m_children);
    while (!pending.empty()) {
        Node node = std::move(pending.back());
        pending.pop_back();
        // Only a node held by nothing else gives up its children here; a node still shared
        // elsewhere keeps its subtree, and the moved `node` is released at the end of the
        // iteration with no children left to recurse into.
        if (node.use_count() == 1 && node->m_children) {
            for (Node& child : *node->m_children) pending.push_back(std::move(child));
            node->m_children.reset();
        }
    }
}

MethodTable& CPTreeNode::classMethods() {
    static MethodTable table(&Object::classMethods(), {
        {"object", MethodTable::reader(&CPTreeNode::object)},
        {"collapsed", MethodTable::reader<CPTreeNode, bool>(&CPTreeNode::collapsed)},
        {"collapsed:", MethodTable::writer<CPTreeNode, void, bool>(&CPTreeNode::collapsed)},
        {"listString", MethodTable::reader(&CPTreeNode::listString)},
        {"collapsedString", MethodTable::reader(&CPTreeNode::collapsedString)},
        {"depthInTree", MethodTable::reader(&CPTreeNode::depthInTree)},
        {"iconWidth", MethodTable::reader(&CPTreeNode::iconWidth)},
        {"iconHeight", MethodTable::reader(&CPTreeNode::iconHeight)},
        {"maxIconHeight", MethodTable::reader(&CPTreeNode::maxIconHeight)},
        {"expandOrCollapse", MethodTable::action(&CPTreeNode::expandOrCollapse)},
        {"expandTo", MethodTable::action(&CPTreeNode::expandTo)},
        {"getChildren", MethodTable::action(&CPTreeNode::getChildren)},
    });
    return table;
}

CPTreeNode::Node CPTreeNode::make(Value object, const std::shared_ptr<TreeNodeOwner>& owner,
                                  const Node& parent) {
    // The node is owned by a shared_ptr before it builds children, because building needs
    // `self()`, which a constructor could not yet answer.
    auto node = std::make_shared<CPTreeNode>();
    node->objectOwnerParent(std::move(object), owner, parent);
    return node;
}

void CPTreeNode::objectOwnerParent(Value object, const std::shared_ptr<TreeNodeOwner>& owner,
                                   const Node& parent) {
    m_object = std::move(object);
    m_owner = owner;
    m_parent = parent;
    getChildren();
}

// Null when the node is not owned by a shared_ptr.
CPTreeNode::Node CPTreeNode::self() const {
    return std::static_pointer_cast<CPTreeNode>(
        std::const_pointer_cast<Object>(weak_from_this().lock()));
}

// Nullopt means "no children": no accessor, a plain value, or an absent answer. A present
// non-collection answer throws, naming the accessor and the answer.
std::optional<std::vector<Value>> CPTreeNode::childObjects() const {
    std::optional<Selector> method = childrenMethod();
    // Plain values (numbers, texts, arrays) answer no accessor but printString: they are
    // the leaves of an application's tree.
    if (!method || !m_object.isObject()) return std::nullopt;
    Value answer = TreeAccessor::apply(m_object, *method);
    if (answer.isAbsent()) return std::nullopt;
    if (!answer.isList())
        throw HostError("getChildren on a CPTreeNode: #" + method->text() + " answered " +
                        host::ErrorText::quote(answer) + ", not a collection");
    return answer.items();
}

// When `buildSubtree` answers nullopt, because the accessor is gone or answered absent, the
// children already in place stay.
void CPTreeNode::getChildren() {
    // Built aside and put in place only when the whole subtree succeeded, so that a failing
    // accessor anywhere below leaves the node as it was.
    if (std::optional<Nodes> built = buildSubtree()) m_children = std::move(built);
}

std::optional<CPTreeNode::Nodes> CPTreeNode::buildSubtree() {
    std::optional<std::vector<Value>> objects = childObjects();
    if (!objects) return std::nullopt;
    // The objects on the path from the root to the node being built: a child whose object is
    // among them closes a cycle and is left a leaf.
    std::unordered_set<ObjectKey, ObjectKeyHash> path;
    // The path holds every ancestor and the node itself, so the direct children are checked
    // against the whole line back to the root.
    for (Node up = parent(); up; up = up->parent()) path.insert(keyOf(up->m_object));
    path.insert(keyOf(m_object));

    auto makeChildren = [](const std::vector<Value>& values, const Node& parent,
                           const std::weak_ptr<TreeNodeOwner>& owner) {
        Nodes nodes;
        nodes.reserve(values.size());
        for (const Value& value : values) {
            auto child = std::make_shared<CPTreeNode>();
            child->m_object = value;
            child->m_owner = owner;
            child->m_parent = parent;
            nodes.push_back(std::move(child));
        }
        return nodes;
    };
    Nodes top = makeChildren(*objects, self(), m_owner);

    struct Frame {
        const Nodes* children;
        std::size_t next;
        ObjectKey key;
    };
    std::vector<Frame> stack{{&top, 0, {}}};
    while (!stack.empty()) {
        Frame& frame = stack.back();
        // A finished frame takes its object off the path: the same object under two separate
        // branches is expanded in both, and is left a leaf only beneath itself.
        if (frame.next == frame.children->size()) {
            path.erase(frame.key);
            stack.pop_back();
            continue;
        }
        const Node& child = (*frame.children)[frame.next++];
        ObjectKey key = keyOf(child->m_object);
        // A child on the path closes a cycle, e.g. A's children include A; it keeps no children
        // and is not descended into.
        if (path.count(key)) continue;
        std::optional<std::vector<Value>> grand = child->childObjects();
        if (!grand) continue;
        // The grandchildren are made before their frame is pushed, so the pointer the frame keeps
        // points at a vector that is not changed again.
        child->m_children = makeChildren(*grand, child, child->m_owner);
        path.insert(key);
        stack.push_back({&*child->m_children, 0, std::move(key)});
    }
    return top;
}

// Walking up from the new parent itself also rejects a node made its own parent.
void CPTreeNode::parent(const Node& node) {
    for (Node up = node; up; up = up->parent())
        if (up.get() == this) throw HostError("parent: on a CPTreeNode: the node would be its own ancestor");
    m_parent = node;
}

// Nullopt clears the children with no checks; a list is checked entirely before anything is
// replaced, so a throw leaves the old children.
void CPTreeNode::children(std::optional<Nodes> nodes) {
    if (nodes) {
        for (const Node& child : *nodes) {
            if (!child) throw HostError("children: on a CPTreeNode: a child is nil");
            if (child.get() == this) throw HostError("children: on a CPTreeNode: the node would be its own descendant");
            bool reaches = false;
            // Collapsed branches are searched too, since a cycle hidden under a collapsed node
            // would still loop the walks that ignore collapse.
            child->walkDescendants(false, [&](const CPTreeNode& n, int) { reaches |= &n == this; });
            if (reaches) throw HostError("children: on a CPTreeNode: the node would be its own descendant");
        }
    }
    m_children = std::move(nodes);
}

Selector CPTreeNode::nameMethod() const {
    return nameMethodOf(m_owner.lock().get());
}

std::optional<Selector> CPTreeNode::iconMethod() const {
    auto owner = m_owner.lock();
    return owner ? owner->iconMethod() : std::nullopt;
}

std::optional<Selector> CPTreeNode::childrenMethod() const {
    auto owner = m_owner.lock();
    return owner ? owner->childrenMethod() : std::nullopt;
}

std::shared_ptr<host::Bitmap> CPTreeNode::icon() const {
    std::optional<Selector> method = iconMethod();
    return method ? TreeAccessor::bitmap(m_object, *method) : nullptr;
}

// Unlike `icon()`, a failing accessor or an undrawable picture gives no icon here rather than an
// error.
std::shared_ptr<host::Bitmap> CPTreeNode::shownIconFrom(const TreeNodeOwner* owner) const {
    std::optional<Selector> method = owner ? owner->iconMethod() : std::nullopt;
    if (!method) return nullptr;
    try {
        // A picture the application has released is no icon: measuring and drawing it would
        // fail half-way through a refresh of the lines.
        return host::Bitmap::drawable(TreeAccessor::bitmap(m_object, *method));
    } catch (const HostError&) {
        return nullptr;
    }
}

std::shared_ptr<host::Bitmap> CPTreeNode::shownIcon() const {
    return shownIconFrom(m_owner.lock().get());
}

int CPTreeNode::iconWidth() const {
    auto bitmap = shownIcon();
    return bitmap ? bitmap->width() : 0;
}

int CPTreeNode::iconHeight() const {
    auto bitmap = shownIcon();
    return bitmap ? bitmap->height() : 0;
}

// A collapsed node with no children shows no marker.
std::string CPTreeNode::collapsedString() const {
    return m_collapsed && hasChildren() ? "..." : "";
}

std::string CPTreeNode::listString() const {
    return TreeAccessor::text(m_object, nameMethod()) + collapsedString();
}

// A failing name accessor falls back to the object's `printString`, so a line always has text.
std::string CPTreeNode::shownStringFrom(const TreeNodeOwner* owner) const {
    try {
        return TreeAccessor::text(m_object, nameMethodOf(owner)) + collapsedString();
    } catch (const HostError&) {
        return m_object.printString() + collapsedString();
    }
}

std::string CPTreeNode::shownString() const {
    return shownStringFrom(m_owner.lock().get());
}

// A root is at depth 0; each ancestor adds one.
int CPTreeNode::depthInTree() const {
    int depth = 0;
    for (Node up = parent(); up; up = up->parent()) ++depth;
    return depth;
}

// Only the ancestors are expanded; the node keeps its own collapsed state, which is enough to make
// its line visible.
void CPTreeNode::expandTo() {
    for (Node up = parent(); up; up = up->parent()) up->m_collapsed = false;
}

template <typename Visit>
void CPTreeNode::walkDescendants(bool visibleOnly, Visit visit) const {
    // Pre-order with an explicit stack: children are pushed last first, so that the first
    // child comes out next.
    std::vector<std::pair<const CPTreeNode*, int>> stack;
    // Depths given to `visit` are relative: direct children are at 1.
    auto pushChildren = [&](const CPTreeNode& node, int depth) {
        if (!node.m_children || (visibleOnly && node.m_collapsed)) return;
        for (auto it = node.m_children->rbegin(); it != node.m_children->rend(); ++it)
            stack.emplace_back(it->get(), depth + 1);
    };
    pushChildren(*this, 0);
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        visit(*node, depth);
        pushChildren(*node, depth);
    }
}

CPTreeNode::Nodes CPTreeNode::asFlatList() const {
    Nodes lines{self()};
    walkDescendants(true, [&](const CPTreeNode& node, int) { lines.push_back(node.self()); });
    return lines;
}

CPTreeNode::Nodes CPTreeNode::asFullList() const {
    Nodes nodes{self()};
    walkDescendants(false, [&](const CPTreeNode& node, int) { nodes.push_back(node.self()); });
    return nodes;
}

// The node comes first at its absolute depth; each descendant's relative depth is added to that
// base.
void CPTreeNode::appendVisibleLines(std::vector<VisibleLine>& lines) {
    int base = depthInTree();
    lines.push_back({this, base});
    walkDescendants(true, [&](const CPTreeNode& node, int depth) {
        lines.push_back({const_cast<CPTreeNode*>(&node), base + depth});
    });
}

// The node itself is not counted, only the lines below it.
std::size_t CPTreeNode::visibleDescendantCount() const {
    std::size_t count = 0;
    walkDescendants(true, [&](const CPTreeNode&, int) { ++count; });
    return count;
}

// Indent, icon width, the icon margin and the text width, summed in long long and clamped to 0 up
// to the int maximum.
int CPTreeNode::displayWidthAtDepth(const host::Font& font, int depth) const {
    long long cw = font.width();
    // The owner is asked once for both accessors: this runs for every line shown.
    auto owner = m_owner.lock();
    auto bitmap = shownIconFrom(owner.get());
    long long width = indentAt(cw, depth) + (bitmap ? bitmap->width() : 0) + iconMargin * cw +
                      font.stringWidth(shownStringFrom(owner.get()));
    return std::max(0, host::saturated(width));
}

int CPTreeNode::displayWidth(const host::Font& font) const {
    return displayWidthAtDepth(font, depthInTree());
}

// The node's own line is included, then each visible descendant at its absolute depth.
int CPTreeNode::maxDisplayWidth(const host::Font& font) const {
    int base = depthInTree();
    int widest = displayWidthAtDepth(font, base);
    walkDescendants(true, [&](const CPTreeNode& node, int depth) {
        widest = std::max(widest, node.displayWidthAtDepth(font, base + depth));
    });
    return widest;
}

// Collapsed branches count, so expanding a node never shows an icon taller than the items were
// measured for.
int CPTreeNode::maxIconHeight() const {
    int tallest = iconHeight();
    walkDescendants(false, [&](const CPTreeNode& node, int) {
        tallest = std::max(tallest, node.iconHeight());
    });
    return tallest;
}

void CPTreeNode::displayWithInBox(host::Pen& pen, const host::Rectangle& box) const {
    std::shared_ptr<host::Font> font = pen.font();
    int cw = font ? font->width() : 0;
    long long x = box.left() + indentAt(cw, depthInTree());
    pen.fillColor(box, host::ClrWhite);
    if (auto bitmap = shownIcon()) {
        // Centred vertically with floor division: an icon 20 high in a 16-pixel box gets
        // floorDiv(-4, 2) = -2 and starts above the box, where the caller's clip cuts it.
        int y = box.top() + host::floorDiv(box.height() - bitmap->height(), 2);
        bitmap->displayAtWith({host::saturated(x), y}, pen);
        x += bitmap->width() + iconMargin * cw;
    }
    // The text is centred the same way on the font's height, 0 without a font.
    int y = box.top() + host::floorDiv(box.height() - (font ? font->height() : 0), 2);
    pen.setTextAlign(0);
    pen.displayTextAt(shownString(), {host::saturated(x), y});
}

void CPTreeNode::printOn(std::ostream& os) const {
    // The text is written in angle brackets, followed by "[has icon]" when an icon would be shown.
    os << '<' << shownString() << "> ";
    if (shownIcon()) os << "[has icon]";
}

}  // namespace quorvel
