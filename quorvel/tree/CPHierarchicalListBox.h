#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "quorvel/host/windows/ListBox.h"
#include "quorvel/tree/CPTreeNode.h"
#include "quorvel/tree/TreeLineList.h"
#include "quorvel/tree/TreeNodeOwner.h"

namespace quorvel {

class TreeOwnerLink;

/// A tree of application objects as an indented, owner-drawn list on the host's list box:
/// one line per visible node, with its icon, its name and "..." after a collapsed node with
/// children. Double click or Return expands or collapses the selected node; a letter jumps
/// to the next line that begins with it. The application gives the roots (`contents:`) and
/// the accessor names for an object's name, icon and children.
///
/// The control keeps the selection, scrolling and focus and holds one blank item per line;
/// this pane keeps the lines (TreeLineList) and draws each one its node. Toggling a node
/// splices its visible descendants in or out and adds or removes as many blank items at the
/// end, so its cost follows the lines shown or hidden; a refresh (`updateListBox:`) rebuilds
/// every line.
class CPHierarchicalListBox : public host::ListBox, public TreeNodeOwner {
public:
    /// A set of event names.
    using EventNames = std::set<std::string>;

    /// A tree list with no roots, names by `printString`, no icons, no children.
    CPHierarchicalListBox();
    /// Cuts the nodes' link to this pane.
    ~CPHierarchicalListBox() override;
    /// "CPHierarchicalListBox": the class's name as the host and the builder know it.
    std::string className() const override { return "CPHierarchicalListBox"; }
    /// The class's operations by name, based on the host list box's table.
    static host::MethodTable& classMethods();
    /// commitSelection, doubleClickSelect, getContents, getPopupMenu and select.
    static EventNames supportedEvents();

    /// Border, both bars, notifying, no integral height, owner-drawn items of one height.
    int frameStyle() const override;

    // --- Content and configuration ----------------------------------------------------------
    /// An ordered collection gives one root per element, any other value one root (absent
    /// none); then the list is refreshed. A failing accessor raises HostError and keeps the
    /// roots as they were.
    void contents(host::Value objects) override;
    /// The roots in order.
    const CPTreeNode::Nodes& objectList() const { return m_objectList; }
    /// The accessor for an object's text (`printString` by default).
    host::Selector nameMethod() const override { return m_nameMethod; }
    /// Sets the name accessor; redraws nothing.
    void nameMethod(const std::string& name) { m_nameMethod = host::Selector(name); }
    /// The accessor for an object's icon, or nullopt.
    std::optional<host::Selector> iconMethod() const override { return m_iconMethod; }
    /// Sets the icon accessor (nullopt: no icons); redraws nothing.
    void iconMethod(const std::optional<std::string>& name);
    /// The accessor for an object's children, or nullopt.
    std::optional<host::Selector> childrenMethod() const override { return m_childrenMethod; }
    /// Sets the children accessor and rebuilds every root's subtree (nullopt: the list
    /// becomes flat), then refreshes the list. HostError from a failing accessor after the
    /// refresh; the roots it failed on keep their children.
    void childrenMethod(const std::optional<std::string>& name);
    /// A horizontal extent waiting for the control, or nullopt.
    std::optional<int> horizontalExtent() const { return m_horizontalExtent; }

    // --- Lines and selection -----------------------------------------------------------------
    /// The number of lines.
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    /// The node of 1-based `line`, or null outside the lines.
    CPTreeNode* nodeAtLine(int line) const;
    /// The object of the selected line, or absent.
    host::Value selectedItem() const;
    /// An integer selects that line; any other value the first visible line whose object
    /// equals it, else the first such node under the roots, expanding its ancestors.
    /// Nothing changes when no node wraps it.
    void selectItem(const host::Value& item);
    /// The 1-based line whose object is that very object (identity); 0 when none.
    int indexOf(const host::Value& object) const;
    /// Toggles the selected node; its line stays selected. Nothing without a selection.
    void expandOrCollapse();
    /// Fires commitSelection; false only when a handler answered false.
    bool commitSelection();

    // --- List maintenance ------------------------------------------------------------------
    /// A new ordered collection of the visible nodes, root after root.
    host::Value flatList() const;
    /// Rebuilds every line, its width and the control's items; keeps the top line when
    /// asked, else repaints the whole control at once. An icon taller than the items makes
    /// the control anew, so that the items are measured again.
    void updateListBox(bool keepTop);
    /// Sets the horizontal extent to the widest line and remakes the blank items.
    void updateItemSizes();
    /// The widest visible line with the pane's font; 0 without roots.
    int maxDisplayWidth() const;
    /// The tallest icon of any node, collapsed or not; 0 without roots.
    int maxIconHeight() const;
    /// LB_SETHORIZONTALEXTENT while the control exists, else kept for when it is built.
    void setHExtent(int pixels);
    /// One blank item per line, with redrawing off meanwhile.
    void insertBlankItems();

    // --- Host hooks ----------------------------------------------------------------------------
    /// The host's building, then the kept horizontal extent.
    void buildControl(host::Window* parent) override;
    /// Font, visibility, a full refresh and the kept `value` as the selected line.
    void validate() override;
    /// The larger of the font's height and the tallest icon.
    void measureControl(host::MeasureItemRecord& record) override;
    /// Draws the node of the line being drawn, clipped to its box.
    void drawItem(const host::DrawItemRecord& record) override;
    /// Selection change: `select`, once per click and not when a double click of this pane
    /// is already queued. Double click: toggle, then `doubleClickSelect`.
    void asyncControlEvent(int code) override;
    /// Return toggles the selected node; a letter selects the next line beginning with it.
    host::Value wmCharWith(host::WParam w, host::LParam l) override;
    /// Asks the dialog manager for Return (which toggles here); absent for other keys.
    host::Value wmGetdlgcodeWith(host::WParam w, host::LParam l);

    // --- Builder ---------------------------------------------------------------------------------
    /// Copies the three accessor names to `other`.
    void copySpecificsTo(CPHierarchicalListBox& other) const;

protected:
    /// The class's table (classMethods).
    const host::MethodTable& methods() const override { return classMethods(); }

private:
    // Appends the visible lines of the subtree with their widths to `lines`.
    void appendMeasuredLines(CPTreeNode& node, bool remeasure, std::vector<TreeLineList::Line>& lines) const;
    // Measures the node's line and keeps the width in the node.
    int lineWidth(CPTreeNode& node, int depth, const host::Font* font) const;
    // Adds or removes blank items at the end until the control holds one per line.
    void matchItemCount();
    // Selects the next line that begins with the letter and fires `select`; false when
    // no line begins with it.
    bool typeAhead(char32_t letter);
    static char32_t firstLetter(const CPTreeNode& node);
    void rebuildRoots();
    // The control measures its items once, when it is built: an icon taller than that
    // rebuilds the control, keeping its selection, top line and focus.
    bool remeasureIfTaller();

    std::shared_ptr<TreeOwnerLink> m_link;
    CPTreeNode::Nodes m_objectList;
    std::optional<int> m_horizontalExtent;
    std::optional<host::Selector> m_iconMethod;
    host::Selector m_nameMethod{"printString"};
    std::optional<host::Selector> m_childrenMethod;
    TreeLineList m_lines;
    bool m_remeasuring = false;
};

}  // namespace quorvel
