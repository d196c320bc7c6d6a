#include "quorvel/tree/CPHierarchicalListBox.h"

#include <algorithm>

#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/interface/CurrentEvents.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/objects/Arithmetic.h"
#include "quorvel/host/objects/CaseFolding.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/objects/Utf8.h"
#include "quorvel/host/windows/InputEvent.h"
#include "quorvel/tree/TreeOwnerLink.h"

namespace quorvel {

using host::HostError;
using host::MethodTable;
using host::Value;

namespace {
constexpr int SelectionChanged = host::ListBox::LBN_SELCHANGE;
constexpr int DoubleClicked = host::ListBox::LBN_DBLCLK;

// An accessor name as the method table answers it: a name, or absent for none.
Value accessorValue(const std::optional<host::Selector>& accessor) {
    return accessor ? Value::name(accessor->text()) : Value();
}

// An accessor name as the writers take it: its text, or nullopt for none.
std::optional<std::string> accessorText(const std::optional<host::Selector>& accessor) {
    return accessor ? std::optional<std::string>(accessor->text()) : std::nullopt;
}
}  // namespace

CPHierarchicalListBox::CPHierarchicalListBox()
    : m_link(std::make_shared<TreeOwnerLink>(this)) {}

CPHierarchicalListBox::~CPHierarchicalListBox() {
    m_link->cut();
}

MethodTable& CPHierarchicalListBox::classMethods() {
    using Self = CPHierarchicalListBox;
    static MethodTable table(&ListBox::classMethods(), {
        {"contents:", MethodTable::writer<Self, void, Value>(&Self::contents)},
        {"nameMethod", [](host::Object& o, const MethodTable::Arguments&) {
             return accessorValue(static_cast<Self&>(o).nameMethod());
         }},
        {"nameMethod:", MethodTable::writer<Self, void, const std::string&>(&Self::nameMethod)},
        {"iconMethod", [](host::Object& o, const MethodTable::Arguments&) {
             return accessorValue(static_cast<Self&>(o).iconMethod());
         }},
        {"iconMethod:", MethodTable::writer<Self, void, const std::optional<std::string>&>(&Self::iconMethod)},
        {"childrenMethod", [](host::Object& o, const MethodTable::Arguments&) {
             return accessorValue(static_cast<Self&>(o).childrenMethod());
         }},
        {"childrenMethod:", MethodTable::writer<Self, void, const std::optional<std::string>&>(&Self::childrenMethod)},
        {"selectedItem", MethodTable::reader(&Self::selectedItem)},
        {"selectItem:", MethodTable::writer(&Self::selectItem)},
        {"indexOf:", MethodTable::operation(&Self::indexOf)},
        {"expandOrCollapse", MethodTable::action(&Self::expandOrCollapse)},
        {"commitSelection", MethodTable::operation(&Self::commitSelection)},
        {"flatList", MethodTable::reader(&Self::flatList)},
        {"updateListBox:", MethodTable::writer(&Self::updateListBox)},
        {"updateItemSizes", MethodTable::action(&Self::updateItemSizes)},
        {"maxDisplayWidth", MethodTable::reader(&Self::maxDisplayWidth)},
        {"maxIconHeight", MethodTable::reader(&Self::maxIconHeight)},
        {"setHExtent:", MethodTable::writer(&Self::setHExtent)},
        {"insertBlankItems", MethodTable::action(&Self::insertBlankItems)},
        {"wmGetdlgcode:with:", MethodTable::messageHandler(&Self::wmGetdlgcodeWith)},
    });
    return table;
}

CPHierarchicalListBox::EventNames CPHierarchicalListBox::supportedEvents() {
    return {"commitSelection", "doubleClickSelect", "getContents", "getPopupMenu", "select"};
}

int CPHierarchicalListBox::frameStyle() const {
    return basicStyle() | host::WS_BORDER | host::WS_VSCROLL | host::WS_HSCROLL | LBS_NOTIFY |
           LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED;
}

// --- Content and configuration ------------------------------------------------------------------

void CPHierarchicalListBox::contents(Value objects) {
    std::vector<Value> roots;
    if (objects.isList() && objects.listKind() == Value::ListKind::OrderedCollection)
        roots = objects.items();
    else if (objects.isPresent())
        roots.push_back(std::move(objects));
    // Every root is built before any replaces the old ones: a failure keeps the tree.
    CPTreeNode::Nodes built;
    built.reserve(roots.size());
    for (Value& root : roots) built.push_back(CPTreeNode::make(std::move(root), m_link));
    m_objectList = std::move(built);
    updateListBox(false);
}

void CPHierarchicalListBox::iconMethod(const std::optional<std::string>& name) {
    m_iconMethod = name ? std::optional<host::Selector>(*name) : std::nullopt;
}

void CPHierarchicalListBox::childrenMethod(const std::optional<std::string>& name) {
    m_childrenMethod = name ? std::optional<host::Selector>(*name) : std::nullopt;
    rebuildRoots();
}

// Without a children accessor the list becomes flat; otherwise each root's subtree is made
// anew. A root whose accessor fails keeps its subtree; the first failure is raised once the
// list shows the rest.
void CPHierarchicalListBox::rebuildRoots() {
    std::optional<HostError> failure;
    for (const auto& root : m_objectList) {
        if (!m_childrenMethod) {
            root->children(std::nullopt);
            continue;
        }
        try {
            root->getChildren();
        } catch (const HostError& error) {
            if (!failure) failure = error;
        }
    }
    updateListBox(false);
    if (failure) throw *failure;
}

// --- Lines and selection ------------------------------------------------------------------------

CPTreeNode* CPHierarchicalListBox::nodeAtLine(int line) const {
    if (line < 1) return nullptr;
    const TreeLineList::Line* found = m_lines.at(static_cast<std::size_t>(line) - 1);
    return found ? found->node : nullptr;
}

Value CPHierarchicalListBox::selectedItem() const {
    std::optional<int> line = selectedIndex();
    CPTreeNode* node = line ? nodeAtLine(*line) : nullptr;
    return node ? node->object() : Value();
}

void CPHierarchicalListBox::selectItem(const Value& item) {
    if (item.isInteger()) {
        selectIndex(host::saturated(item.asInteger()));
        return;
    }
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines.at(i)->node->object() == item) {
            selectIndex(static_cast<int>(i) + 1);
            return;
        }
    }
    for (const auto& root : m_objectList) {
        for (const auto& node : root->asFullList()) {
            if (!(node->object() == item)) continue;
            node->expandTo();
            updateListBox(false);
            // The line of the node found, not of an object identical to the one asked for:
            // an equal but distinct object would otherwise select no line at all.
            if (auto line = m_lines.find(node.get())) selectIndex(static_cast<int>(*line) + 1);
            return;
        }
    }
}

int CPHierarchicalListBox::indexOf(const Value& object) const {
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines.at(i)->node->object().isIdenticalTo(object)) return static_cast<int>(i) + 1;
    return 0;
}

void CPHierarchicalListBox::expandOrCollapse() {
    std::optional<int> line = selectedIndex();
    CPTreeNode* node = line ? nodeAtLine(*line) : nullptr;
    if (!node) return;
    std::size_t at = static_cast<std::size_t>(*line) - 1;
    int top = getTopIndex();
    if (!node->collapsed()) m_lines.erase(at + 1, node->visibleDescendantCount());
    node->expandOrCollapse();
    if (!node->collapsed()) {
        std::vector<TreeLineList::Line> shown;
        appendMeasuredLines(*node, false, shown);
        shown.erase(shown.begin());
        m_lines.insert(at + 1, shown);
    }
    m_lines.width(at, lineWidth(*node, node->depthInTree(), font().get()));
    if (!isHandleOk()) return;
    noRedraw(true);
    matchItemCount();
    setHExtent(m_lines.widest());
    noRedraw(false);
    if (top > 0) setTopIndex(top);
    selectIndex(*line);
    invalidateRect();
}

bool CPHierarchicalListBox::commitSelection() {
    Value answer = event("commitSelection");
    return !(answer.kind() == Value::Kind::Boolean && !answer.asBoolean());
}

// --- List maintenance ------------------------------------------------------------------------

Value CPHierarchicalListBox::flatList() const {
    std::vector<Value> nodes;
    for (const auto& root : m_objectList)
        for (auto& node : root->asFlatList()) nodes.push_back(Value(std::move(node)));
    return Value::orderedCollection(std::move(nodes));
}

int CPHierarchicalListBox::lineWidth(CPTreeNode& node, int depth, const host::Font* f) const {
    node.lineWidth(f ? node.displayWidthAtDepth(*f, depth) : 0);
    return node.lineWidth();
}

// Appends the visible lines of a subtree with their widths: measured anew for a refresh;
// taken as last measured, where known, for lines shown again by a toggle.
void CPHierarchicalListBox::appendMeasuredLines(CPTreeNode& node, bool remeasure,
                                                std::vector<TreeLineList::Line>& lines) const {
    std::vector<CPTreeNode::VisibleLine> visible;
    node.appendVisibleLines(visible);
    auto f = font();
    for (const auto& v : visible) {
        int width = remeasure || v.node->lineWidth() < 0 ? lineWidth(*v.node, v.depth, f.get()) : v.node->lineWidth();
        lines.push_back({v.node, width});
    }
}

void CPHierarchicalListBox::updateListBox(bool keepTop) {
    std::vector<TreeLineList::Line> lines;
    for (const auto& root : m_objectList) appendMeasuredLines(*root, true, lines);
    m_lines.assign(std::move(lines));
    if (remeasureIfTaller()) return;
    int top = getTopIndex();
    updateItemSizes();
    if (!isHandleOk()) return;
    if (keepTop && top > 0) {
        setTopIndex(top);
    } else {
        invalidateRect();
        updateWindow();
    }
}

bool CPHierarchicalListBox::remeasureIfTaller() {
    if (m_remeasuring || !isHandleOk() || parent() == nullptr) return false;
    if (itemHeight() >= std::min<int>(MaxItemHeight, maxIconHeight())) return false;
    bool focused = haveFocus();
    std::optional<int> selected = selectedIndex();
    int top = getTopIndex();
    m_remeasuring = true;
    close();
    open();
    m_remeasuring = false;
    if (top > 0) setTopIndex(top);
    if (selected) selectIndex(*selected);
    if (focused) setFocus();
    return true;
}

void CPHierarchicalListBox::updateItemSizes() {
    if (!isHandleOk()) return;
    setHExtent(m_lines.widest());
    insertBlankItems();
}

int CPHierarchicalListBox::maxDisplayWidth() const {
    auto f = font();
    int widest = 0;
    if (f)
        for (const auto& root : m_objectList) widest = std::max(widest, root->maxDisplayWidth(*f));
    return widest;
}

int CPHierarchicalListBox::maxIconHeight() const {
    int tallest = 0;
    for (const auto& root : m_objectList) tallest = std::max(tallest, root->maxIconHeight());
    return tallest;
}

void CPHierarchicalListBox::setHExtent(int pixels) {
    if (isHandleOk()) sendMessage(LB_SETHORIZONTALEXTENT, pixels, 0);
    else m_horizontalExtent = pixels;
}

void CPHierarchicalListBox::insertBlankItems() {
    if (!isHandleOk()) return;
    noRedraw(true);
    sendMessage(LB_RESETCONTENT, 0, 0);
    matchItemCount();
    noRedraw(false);
}

// The items are blank and alike, so only their number matters: they come and go at the end,
// where the control adds and removes them without moving the others.
void CPHierarchicalListBox::matchItemCount() {
    // The control's own procedure, called directly: the items are this control's, and a
    // message through the window system per item would cost more than the splice itself.
    auto count = static_cast<std::size_t>(model().count());
    for (; count < m_lines.size(); ++count) listProcedure(LB_ADDSTRING, 0, 0);
    for (; count > m_lines.size(); --count) listProcedure(LB_DELETESTRING, count - 1, 0);
}

// --- Host hooks --------------------------------------------------------------------------------------

void CPHierarchicalListBox::buildControl(host::Window* parent) {
    ListBox::buildControl(parent);
    if (m_horizontalExtent) setHExtent(*m_horizontalExtent);
    // The host validates a control before it builds it: the refresh made then has set the
    // lines, whose widest one sets the extent as a refresh after building would.
    if (m_lines.size() > 0) setHExtent(m_lines.widest());
}

void CPHierarchicalListBox::validate() {
    font(curFont() ? curFont() : defaultFont());
    if (isHandleOk() && !isVisible()) showWindow();
    updateListBox(false);
    if (value().isInteger()) selectIndex(host::saturated(value().asInteger()));
}

void CPHierarchicalListBox::measureControl(host::MeasureItemRecord& record) {
    auto f = font();
    record.setItemHeight(std::max(f ? f->height() : 0, maxIconHeight()));
}

void CPHierarchicalListBox::drawItem(const host::DrawItemRecord&) {
    auto pen = this->pen();
    if (!pen) return;
    host::Rectangle box = drawBox();
    CPTreeNode* node = nodeAtLine(drawIndex());
    if (!node) {
        pen->fillColor(box, host::ClrWhite);
        return;
    }
    // An icon taller than the items were measured for stays inside its line.
    pen->intersectClipRect(box);
    pen->font(font());
    pen->foreColor(foreColor());
    pen->setBackMode(host::TRANSPARENT);
    node->displayWithInBox(*pen, box);
}

void CPHierarchicalListBox::asyncControlEvent(int code) {
    if (selectedItem().isAbsent()) return;
    if (code == SelectionChanged) {
        // A press notifies and so does its release: only the release (or a key) selects,
        // so that a click fires `select` once.
        if (host::Notifier::isKeyDown(host::VK_LBUTTON)) return;
        auto doubleClick = host::CurrentEvents::detect([this](const host::InputEvent& e) {
            return e.receiver() == this && e.selector() == "asyncControlEvent:" &&
                   e.arguments().size() == 1 && e.arguments()[0] == Value(DoubleClicked);
        });
        if (!doubleClick) event("select");
    } else if (code == DoubleClicked) {
        expandOrCollapse();
        event("doubleClickSelect");
    }
}

Value CPHierarchicalListBox::wmCharWith(host::WParam w, host::LParam) {
    if (w == host::VK_RETURN) {
        event("doubleClickSelect");
        expandOrCollapse();
        return Value();
    }
    // The pane consumes a letter that begins no line (any present answer does).
    return typeAhead(host::CaseFolding::fold(static_cast<char32_t>(w))) ? Value() : Value(true);
}

Value CPHierarchicalListBox::wmGetdlgcodeWith(host::WParam w, host::LParam) {
    if (w != host::VK_RETURN) return Value();
    return Value(host::DLGC_WANTALLKEYS | host::DLGC_WANTARROWS | host::DLGC_WANTCHARS);
}

char32_t CPHierarchicalListBox::firstLetter(const CPTreeNode& node) {
    std::string text = node.shownString();
    if (text.empty()) return 0;
    std::u32string decoded = host::Utf8::decode(std::string_view(text).substr(0, 4));
    return decoded.empty() ? 0 : host::CaseFolding::fold(decoded.front());
}

// Steps through the lines after the selected one that begin with the letter, wrapping; the
// selected line itself is tried last.
bool CPHierarchicalListBox::typeAhead(char32_t letter) {
    int count = lineCount();
    int start = 0;
    std::optional<int> selected = selectedIndex();
    if (selected && *selected >= 1 && *selected <= count && firstLetter(*nodeAtLine(*selected)) == letter)
        start = *selected;
    for (int step = 1; step <= count; ++step) {
        int line = (start + step - 1) % count + 1;
        if (letter == 0 || firstLetter(*nodeAtLine(line)) != letter) continue;
        selectIndex(line);
        event("select");
        return true;
    }
    return false;
}

// --- Builder ---------------------------------------------------------------------------------------

void CPHierarchicalListBox::copySpecificsTo(CPHierarchicalListBox& other) const {
    other.nameMethod(m_nameMethod.text());
    other.childrenMethod(accessorText(m_childrenMethod));
    other.iconMethod(accessorText(m_iconMethod));
}

}  // namespace quorvel
