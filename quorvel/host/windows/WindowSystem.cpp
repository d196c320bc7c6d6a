/*
 * Owns every native window record in m_windows under its handle and keeps the tree in m_topLevel
 * and each record's children list, where the front is the top of the z-order. Failing calls record
 * a code in m_lastError: lookups through findOrFail set the invalid-handle code, those through
 * find set nothing. Creation links the record in before sending WM_CREATE; destruction sends
 * WM_DESTROY parent first, then frees records children first. A child's rectangle is in its
 * parent's client coordinates; device coordinates are relative to the top-level window's surface,
 * into which its whole subtree draws.
 */
#include "quorvel/host/windows/WindowSystem.h"

#include <algorithm>
#include <exception>

#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/windows/NonClientFrame.h"
#include "quorvel/host/windows/Window.h"

namespace quorvel::host {

namespace {

// Handles are never reused, not even across resets, so a stale handle kept by an object
// can never name a new window.
WindowHandle nextHandle() {
    // A function-level static, so the counter is shared by every WindowSystem in the process.
    // Starting at 0x100 keeps handles clear of NullHandle, HWND_TOP and HWND_BOTTOM.
    static WindowHandle next = 0x100;
    return next++;
}

}  // namespace

WindowSystem::WindowSystem(const Clock& clock) : m_timers(clock) {}

WindowSystem::~WindowSystem() = default;

// Contexts are released for every window before any object is told. Nothing goes through
// freeWindow here, so neither the focus manager nor the window-gone callback hears of these
// windows.
void WindowSystem::discardAll() {
    // The objects learn that their windows are gone; no message is sent to objects that may
    // be going away themselves.
    for (auto& [h, native] : m_windows) m_contexts.releaseAllOf(h);
    for (auto& [h, native] : m_windows)
        if (native->object) native->object->nativeWindowDestroyed();
    m_windows.clear();
    m_topLevel.clear();
    m_timers.clear();
}

// --- Classes --------------------------------------------------------------------------------

int WindowSystem::registerClass(const WindowClass& windowClass) {
    // The table writes its failure code straight into m_lastError; a success leaves the last error
    // as it was.
    return m_classes.registerClass(windowClass, m_lastError);
}

bool WindowSystem::getClassInfo(int instance, const std::string& name, WindowClass& out) {
    if (const WindowClass* c = m_classes.find(instance, name)) {
        out = *c;
        return true;
    }
    m_lastError = ERROR_CLASS_DOES_NOT_EXIST;
    return false;
}

bool WindowSystem::unregisterClass(const std::string& name, int instance) {
    if (m_classes.unregisterClass(name, instance)) return true;
    m_lastError = ERROR_CLASS_DOES_NOT_EXIST;
    return false;
}

// --- Finding windows -------------------------------------------------------------------------

NativeWindow* WindowSystem::find(WindowHandle h) const {
    auto it = m_windows.find(h);
    return it == m_windows.end() ? nullptr : it->second.get();
}

// Unlike find, a miss sets ERROR_INVALID_WINDOW_HANDLE; the const_cast lets const queries record
// that error.
NativeWindow* WindowSystem::findOrFail(WindowHandle h) const {
    Native* n = find(h);
    if (!n) const_cast<WindowSystem*>(this)->m_lastError = ERROR_INVALID_WINDOW_HANDLE;
    return n;
}

bool WindowSystem::isWindow(WindowHandle h) const {
    return find(h) != nullptr;
}

bool WindowSystem::isWindowOrFail(WindowHandle h) const {
    return findOrFail(h) != nullptr;
}

// A copy in z-order, topmost first, since creation and bringToTop both insert at the front.
std::vector<WindowHandle> WindowSystem::topLevelWindows() const {
    return m_topLevel;
}

Window* WindowSystem::windowObject(WindowHandle h) const {
    Native* n = find(h);
    return n ? n->object : nullptr;
}

void WindowSystem::attachObject(WindowHandle h, Window* object) {
    if (Native* n = findOrFail(h)) n->object = object;
}

// --- Creating and destroying ------------------------------------------------------------------

WindowHandle WindowSystem::createWindow(const CreateParameters& p) {
    // An instance of 0 in the parameters stands for the application's instance, which is the one
    // the host class is registered under.
    int instance = p.instance ? p.instance : ApplicationInstance;
    // The latest match matters only when a system class and an instance class share a name; the
    // later registration is used.
    const WindowClass* windowClass = m_classes.findForCreate(instance, p.className);
    if (!windowClass) {
        m_lastError = ERROR_CANNOT_FIND_WND_CLASS;
        return NullHandle;
    }
    // The checks run in this order, so a bad class name is reported before a bad parent, and a bad
    // parent before a child style without a parent.
    if (p.parent != NullHandle && !find(p.parent)) {
        m_lastError = ERROR_INVALID_WINDOW_HANDLE;
        return NullHandle;
    }
    if ((p.style & WS_CHILD) && p.parent == NullHandle) {
        m_lastError = ERROR_TLW_WITH_WSCHILD;
        return NullHandle;
    }

    auto native = std::make_unique<Native>();
    Native& n = *native;
    n.handle = nextHandle();
    // The record holds its own copy of the class, so unregistering the class later does not change
    // existing windows.
    n.windowClass = *windowClass;
    n.style = n.frameStyle = p.style;
    n.exStyle = n.frameExStyle = p.exStyle;
    n.id = p.id;
    n.rect = p.rectangle;
    n.parent = p.parent;
    n.text = p.title;
    n.object = p.object;
    if (p.style & WS_HSCROLL) n.bars[SB_HORZ] = {0, 100, 0};
    if (p.style & WS_VSCROLL) n.bars[SB_VERT] = {0, 100, 0};
    // A top-level window gets a surface the size of its whole rectangle, with negative extents
    // clamped to 0, and goes to the top of the z-order. A child is appended to the back of its
    // parent's children, which is the bottom of its siblings.
    if (p.parent == NullHandle) {
        n.surface = std::make_unique<Surface>(std::max(0, n.rect.width()),
                                              std::max(0, n.rect.height()));
        m_topLevel.insert(m_topLevel.begin(), n.handle);
    } else {
        find(p.parent)->children.push_back(n.handle);
    }
    WindowHandle h = n.handle;
    // The record is in the map and the object knows its handle before WM_CREATE, so the create
    // handler can already use the handle.
    m_windows.emplace(h, std::move(native));
    if (p.object) p.object->m_handle = h;

    // An answer of -1 from WM_CREATE rejects the window: destroyWindow sends it WM_DESTROY and
    // frees it, and the caller gets NullHandle.
    if (m_messages.sendMessage(h, WM_CREATE, 0, 0) == -1) {
        destroyWindow(h);
        return NullHandle;
    }
    // Looked up again because the create handler may have destroyed the window. A window created
    // visible gets its frame and whole client area invalidated with erase.
    if (Native* created = find(h); created && (created->style & WS_VISIBLE)) {
        created->frameDirty = true;
        m_paint.invalidateRect(h, std::nullopt, true);
    }
    return isWindow(h) ? h : NullHandle;
}

// The destroying flag turns a nested destroy of the same window, for example from a WM_DESTROY
// handler, into a no-op returning false. The focus manager may send WM_KILLFOCUS, whose handler
// can destroy the window, so the record is looked up again afterwards.
bool WindowSystem::destroyWindow(WindowHandle h) {
    Native* n = findOrFail(h);
    if (!n || n->destroying) return false;
    // A WM_KILLFOCUS handler that throws cannot keep the window: it goes, then the
    // exception goes on to the caller.
    std::exception_ptr failure;
    try {
        m_focus.leaving(h);
    } catch (...) {
        failure = std::current_exception();
    }
    if ((n = find(h))) {
        // The parent repaints the area the visible child covered.
        if (n->parent != NullHandle && (n->style & WS_VISIBLE))
            m_paint.invalidateRect(n->parent, n->rect, true);
        destroySubtree(h);
    }
    if (failure) std::rethrow_exception(failure);
    return true;
}

// Breadth first: the list grows while the index walks it, so a window always comes before its
// descendants. Example: h with children a and b, where a has child c, gives h, a, b, c.
std::vector<WindowHandle> WindowSystem::subtree(WindowHandle h) const {
    std::vector<WindowHandle> order{h};
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Native* n = find(order[i]);
        order.insert(order.end(), n->children.begin(), n->children.end());
    }
    return order;
}

// Every window of the subtree is marked before any message goes out, so destroy or discard calls
// on any of them from a WM_DESTROY handler do nothing.
void WindowSystem::destroySubtree(WindowHandle h) {
    // WM_DESTROY goes to the window before its children, while all of them still exist.
    std::vector<WindowHandle> order = subtree(h);
    for (WindowHandle w : order) find(w)->destroying = true;
    for (WindowHandle w : order)
        if (isWindow(w)) m_messages.sendMessage(w, WM_DESTROY, 0, 0);
    // Freed children first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) freeWindow(*it);
}

// Removes the subtree without WM_KILLFOCUS or WM_DESTROY. The parent's update region is enlarged
// directly, limited to its client area and marked for erasing, instead of going through the paint
// manager.
bool WindowSystem::discardWindow(WindowHandle h) {
    Native* n = findOrFail(h);
    if (!n || n->destroying) return false;
    if (n->parent != NullHandle && (n->style & WS_VISIBLE)) {
        Native* parent = find(n->parent);
        parent->update.unite(n->rect);
        parent->update.intersect(clientRect(n->parent));
        parent->erase = true;
    }
    std::vector<WindowHandle> order = subtree(h);
    for (auto it = order.rbegin(); it != order.rend(); ++it) freeWindow(*it);
    return true;
}

// Each manager drops its state for the window before the record is unlinked and erased. The object
// pointer is taken before the erase, which destroys the record; the object is told last, when
// isWindow(h) already answers false.
void WindowSystem::freeWindow(WindowHandle h) {
    Native* n = find(h);
    if (!n) return;
    m_focus.forget(h);
    m_timers.killAllOf(h);
    m_contexts.releaseAllOf(h);
    if (m_windowGone) m_windowGone(h);
    unlink(*n);
    Window* object = n->object;
    m_windows.erase(h);
    if (object) object->nativeWindowDestroyed();
}

void WindowSystem::unlink(Native& n) {
    std::erase(siblingList(n), n.handle);
}

std::vector<WindowHandle>& WindowSystem::siblingList(const Native& n) {
    // A top-level window's siblings are the top-level list; a child's siblings require its
    // parent's record to exist.
    if (n.parent == NullHandle) return m_topLevel;
    return find(n.parent)->children;
}

const std::vector<WindowHandle>& WindowSystem::siblingList(const Native& n) const {
    if (n.parent == NullHandle) return m_topLevel;
    return find(n.parent)->children;
}

// --- The tree ---------------------------------------------------------------------------------

WindowHandle WindowSystem::parent(WindowHandle h) const {
    Native* n = findOrFail(h);
    return n ? n->parent : NullHandle;
}

// Walks up the parent chain; an invalid handle gives NullHandle with the error set.
WindowHandle WindowSystem::topLevel(WindowHandle h) const {
    Native* n = findOrFail(h);
    while (n && n->parent != NullHandle) n = find(n->parent);
    return n ? n->handle : NullHandle;
}

// True for any descendant, not only a direct child; false when h is the ancestor itself or is not
// a window, and no error is recorded.
bool WindowSystem::isChild(WindowHandle ancestor, WindowHandle h) const {
    for (Native* n = find(h); n && n->parent != NullHandle; n = find(n->parent))
        if (n->parent == ancestor) return true;
    return false;
}

std::vector<WindowHandle> WindowSystem::children(WindowHandle h) const {
    Native* n = findOrFail(h);
    return n ? n->children : std::vector<WindowHandle>{};
}

// GW_OWNER always answers NullHandle. The sibling relationships read the z-order list:
// GW_HWNDFIRST is the topmost, and GW_HWNDNEXT from the bottom window or GW_HWNDPREV from the top
// window gives NullHandle.
WindowHandle WindowSystem::getWindow(WindowHandle h, int relationship) const {
    Native* n = findOrFail(h);
    if (!n) return NullHandle;
    if (relationship == GW_CHILD) return n->children.empty() ? NullHandle : n->children.front();
    if (relationship == GW_OWNER) return NullHandle;
    const std::vector<WindowHandle>& siblings = siblingList(*n);
    auto at = std::find(siblings.begin(), siblings.end(), h);
    switch (relationship) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    case GW_HWNDNEXT: return at + 1 == siblings.end() ? NullHandle : *(at + 1);
    case GW_HWNDPREV: return at == siblings.begin() ? NullHandle : *(at - 1);
    default: return NullHandle;
    }
}

// Moves h to the front of its siblings and invalidates its whole client area; the parent's area is
// not invalidated.
bool WindowSystem::bringToTop(WindowHandle h) {
    Native* n = findOrFail(h);
    if (!n) return false;
    std::vector<WindowHandle>& siblings = siblingList(*n);
    std::erase(siblings, h);
    siblings.insert(siblings.begin(), h);
    m_paint.invalidateRect(h, std::nullopt, true);
    return true;
}

// After must be a different window with the same parent. H is removed before the insertion point
// is searched, so the position after `after` is taken in the list without h. Only a child's move
// repaints anything: its area in the parent.
bool WindowSystem::placeBelow(WindowHandle h, WindowHandle after) {
    Native* n = findOrFail(h);
    Native* a = find(after);
    if (!n || !a || a->parent != n->parent || h == after) return false;
    std::vector<WindowHandle>& siblings = siblingList(*n);
    std::erase(siblings, h);
    siblings.insert(std::find(siblings.begin(), siblings.end(), after) + 1, h);
    if (n->parent != NullHandle) m_paint.invalidateRect(n->parent, n->rect, true);
    return true;
}

std::string WindowSystem::className(WindowHandle h) const {
    Native* n = findOrFail(h);
    return n ? n->windowClass.name : std::string();
}

int WindowSystem::classStyle(WindowHandle h) const {
    Native* n = findOrFail(h);
    return n ? n->windowClass.style : 0;
}

// A non-negative index reads the extra window words, and an unset one reads 0 without an error.
// Any other negative index sets ERROR_INVALID_PARAMETER.
int WindowSystem::getWindowLong(WindowHandle h, int index) const {
    Native* n = findOrFail(h);
    if (!n) return 0;
    switch (index) {
    case GWL_STYLE: return n->style;
    case GWL_EXSTYLE: return n->exStyle;
    case GWL_ID: return n->id;
    case GWL_USERDATA: return n->userData;
    default:
        if (index >= 0) {
            auto it = n->extra.find(index);
            return it == n->extra.end() ? 0 : it->second;
        }
        const_cast<WindowSystem*>(this)->m_lastError = ERROR_INVALID_PARAMETER;
        return 0;
    }
}

// Answers the previous value. An unset extra index is created as 0, so its first set answers 0.
// Changing GWL_STYLE here neither repaints nor refreshes frameStyle; moveWindow does the latter.
int WindowSystem::setWindowLong(WindowHandle h, int index, int value) {
    Native* n = findOrFail(h);
    if (!n) return 0;
    int* slot = nullptr;
    switch (index) {
    case GWL_STYLE: slot = &n->style; break;
    case GWL_EXSTYLE: slot = &n->exStyle; break;
    case GWL_ID: slot = &n->id; break;
    case GWL_USERDATA: slot = &n->userData; break;
    default:
        if (index < 0) {
            m_lastError = ERROR_INVALID_PARAMETER;
            return 0;
        }
        slot = &n->extra[index];
    }
    return std::exchange(*slot, value);
}

// Searches only the direct children and returns the first with the identifier.
WindowHandle WindowSystem::dialogItem(WindowHandle dialog, int id) const {
    Native* n = findOrFail(dialog);
    if (!n) return NullHandle;
    for (WindowHandle c : n->children)
        if (find(c)->id == id) return c;
    return NullHandle;
}

std::string WindowSystem::windowText(WindowHandle h) const {
    Native* n = findOrFail(h);
    return n ? n->text : std::string();
}

bool WindowSystem::setWindowText(WindowHandle h, const std::string& text) {
    Native* n = findOrFail(h);
    if (!n) return false;
    n->text = text;
    return true;
}

// --- Geometry -----------------------------------------------------------------------------------

Rectangle WindowSystem::windowRect(WindowHandle h) const {
    Native* n = findOrFail(h);
    return n ? n->rect : Rectangle();
}

// The origin of the frame insets, which is where the client area starts inside the window
// rectangle.
Point WindowSystem::clientOffset(WindowHandle h) const {
    Native* n = findOrFail(h);
    return n ? NonClientFrame::insets(*n).origin : Point();
}

// The client rectangle always starts at (0,0); the extent is clamped so a window too small for its
// frame has an empty client area, not a negative one.
Rectangle WindowSystem::clientRect(WindowHandle h) const {
    Native* n = findOrFail(h);
    if (!n) return {};
    Rectangle inner = Rectangle(Point(), n->rect.extent()).insetBy(NonClientFrame::insets(*n));
    return Rectangle(Point(), inner.extent().max(Point()));
}

// A top-level rectangle already is in screen coordinates. A child's origin is mapped through its
// parent's client origin, which recurses up to the top-level window.
Rectangle WindowSystem::screenRect(WindowHandle h) const {
    Native* n = findOrFail(h);
    if (!n) return {};
    if (n->parent == NullHandle) return n->rect;
    return Rectangle::originExtent(clientToScreen(n->parent, n->rect.origin), n->rect.extent());
}

// With an invalid handle, the point comes back unchanged and the error is set.
Point WindowSystem::clientToScreen(WindowHandle h, Point p) const {
    Native* n = findOrFail(h);
    if (!n) return p;
    return screenRect(h).origin + NonClientFrame::insets(*n).origin + p;
}

Point WindowSystem::screenToClient(WindowHandle h, Point p) const {
    return p - clientToScreen(h, Point());
}

Point WindowSystem::mapWindowPoints(WindowHandle from, WindowHandle to, Point p) const {
    // NullHandle on either side means screen coordinates, so only one mapping, or none, is
    // applied.
    Point screen = from == NullHandle ? p : clientToScreen(from, p);
    return to == NullHandle ? screen : screenToClient(to, screen);
}

// The top-level window's own origin is (0,0) on its surface. Example: a top-level parent with
// insets origin (4,24) and a child at (10,10) gives the child the device origin (14,34).
Point WindowSystem::deviceOrigin(WindowHandle h) const {
    Native* n = find(h);
    if (!n || n->parent == NullHandle) return {};
    Native* p = find(n->parent);
    return deviceOrigin(n->parent) + NonClientFrame::insets(*p).origin + n->rect.origin;
}

Rectangle WindowSystem::clientDeviceRect(WindowHandle h) const {
    Native* n = findOrFail(h);
    if (!n) return {};
    return Rectangle::originExtent(deviceOrigin(h) + NonClientFrame::insets(*n).origin,
                                   clientRect(h).extent());
}

// Only top-level windows own a surface. Resizing it throws away the pending update region and
// invalidates the whole client area. WM_SIZE is sent through clientAreaChanged whether or not
// repaint is asked for.
bool WindowSystem::moveWindow(WindowHandle h, const Rectangle& rectangle, bool repaint) {
    Native* n = findOrFail(h);
    if (!n) return false;
    Rectangle old = n->rect;
    Rectangle oldClient = clientRect(h);
    n->rect = rectangle;
    n->frameStyle = n->style;
    n->frameExStyle = n->exStyle;
    if (n->surface && rectangle.extent() != old.extent()) {
        n->surface->resize(std::max(0, rectangle.width()), std::max(0, rectangle.height()));
        n->update.clear();
        m_paint.invalidateRect(h, std::nullopt, true);
    }
    if (repaint) {
        // The part of the old rectangle the new one no longer covers is repainted in the parent.
        if (n->parent != NullHandle && old != rectangle) {
            Region uncovered(old);
            uncovered.subtract(rectangle);
            m_paint.invalidateRegion(n->parent, uncovered, true);
        }
        n->frameDirty = true;
        Rectangle client = clientRect(h);
        bool widthChanged = client.width() != oldClient.width();
        bool heightChanged = client.height() != oldClient.height();
        int cls = n->windowClass.style;
        // A move or a class redraw style invalidates everything; otherwise only the newly exposed
        // client part is repainted. Example: growing the client area from 100x50 to 120x50 without
        // CS_HREDRAW invalidates just the strip from x 100 to 120.
        if (old.origin != rectangle.origin || (widthChanged && (cls & CS_HREDRAW)) ||
            (heightChanged && (cls & CS_VREDRAW))) {
            m_paint.invalidateRect(h, std::nullopt, true);
        } else {
            Region exposed(client);
            exposed.subtract(oldClient);
            m_paint.invalidateRegion(h, exposed, true);
        }
    }
    clientAreaChanged(h, oldClient.extent());
    return true;
}

// WM_SIZE goes out only when the client extent changed, with the width in the low word and the
// height in the high word: 120x50 gives 0x00320078.
void WindowSystem::clientAreaChanged(WindowHandle h, Point oldExtent) {
    Point extent = clientRect(h).extent();
    if (extent != oldExtent) m_messages.sendMessage(h, WM_SIZE, 0, makeLong(extent.x, extent.y));
}

// --- Visibility and enabling ----------------------------------------------------------------------

bool WindowSystem::showWindow(WindowHandle h, bool show) {
    Native* n = findOrFail(h);
    if (!n) return false;
    bool wasVisible = (n->style & WS_VISIBLE) != 0;
    if (show == wasVisible) return wasVisible;
    if (show) {
        n->style |= WS_VISIBLE;
        n->frameDirty = true;
        m_paint.invalidateRect(h, std::nullopt, true);
        for (WindowHandle c : n->children) m_paint.invalidateRect(c, std::nullopt, true);
        return wasVisible;
    }
    m_focus.leaving(h);
    if (!(n = find(h))) return wasVisible;
    n->style &= ~WS_VISIBLE;
    // A hidden child repaints its area in the parent; hiding a top-level window invalidates
    // nothing.
    if (n->parent != NullHandle) m_paint.invalidateRect(n->parent, n->rect, true);
    return wasVisible;
}

// True only when the window and every ancestor up to the top-level window have WS_VISIBLE; an
// invalid handle gives false with the error set.
bool WindowSystem::isWindowVisible(WindowHandle h) const {
    Native* n = findOrFail(h);
    for (; n; n = find(n->parent)) {
        if (!(n->style & WS_VISIBLE)) return false;
        if (n->parent == NullHandle) return true;
    }
    return false;
}

// Answers whether the window was disabled before. WM_ENABLE carries 1 or 0 in wParam. It is sent
// only if the window survived the focus manager's handling of the disable.
bool WindowSystem::enableWindow(WindowHandle h, bool enable) {
    Native* n = findOrFail(h);
    if (!n) return false;
    bool wasDisabled = (n->style & WS_DISABLED) != 0;
    if (enable == !wasDisabled) return wasDisabled;
    if (enable) {
        n->style &= ~WS_DISABLED;
    } else {
        n->style |= WS_DISABLED;
        // A disabled window can hold neither the focus nor the capture.
        m_focus.disabled(h);
    }
    if (isWindow(h)) m_messages.sendMessage(h, WM_ENABLE, enable ? 1 : 0, 0);
    return wasDisabled;
}

bool WindowSystem::isWindowEnabled(WindowHandle h) const {
    Native* n = findOrFail(h);
    return n && !(n->style & WS_DISABLED);
}

// --- Timers ------------------------------------------------------------------------------------

int WindowSystem::setTimer(WindowHandle h, int id, int milliseconds) {
    // An invalid window gives 0 with the error set, and no timer is started.
    if (!findOrFail(h)) return 0;
    return m_timers.set(h, id, milliseconds);
}


// Every window draws into the surface of its top-level window.
Surface* WindowSystem::surface(WindowHandle h) const {
    Native* top = find(topLevel(h));
    return top ? top->surface.get() : nullptr;
}

// Empty when the window or any ancestor is hidden. Children are cut out only with WS_CLIPCHILDREN.
Region WindowSystem::visibleRegion(WindowHandle h) const {
    Native* n = findOrFail(h);
    if (!n || !isWindowVisible(h)) return {};
    return visibleArea(h, clientDeviceRect(h), (n->style & WS_CLIPCHILDREN) != 0);
}

// Starts from the rectangle clipped to the surface and optionally removes the visible children.
// Then, at each level up, it clips to the parent's client area and removes the visible siblings
// ahead in the list, which lie above in the z-order. A window is therefore also covered by the
// higher siblings of its ancestors.
Region WindowSystem::visibleArea(WindowHandle h, const Rectangle& deviceRect,
                                 bool clipChildren) const {
    Region area(deviceRect);
    if (Surface* s = surface(h)) area.intersect(s->bounds());
    if (clipChildren) {
        Native* n = find(h);
        for (WindowHandle c : n->children)
            if (find(c)->style & WS_VISIBLE)
                area.subtract(Rectangle::originExtent(deviceOrigin(c), find(c)->rect.extent()));
    }
    for (Native* cur = find(h); cur && cur->parent != NullHandle; cur = find(cur->parent)) {
        Native* p = find(cur->parent);
        area.intersect(clientDeviceRect(p->handle));
        for (WindowHandle sibling : p->children) {
            if (sibling == cur->handle) break;
            Native* s = find(sibling);
            if (s->style & WS_VISIBLE)
                area.subtract(Rectangle::originExtent(deviceOrigin(sibling), s->rect.extent()));
        }
    }
    return area;
}

Rectangle WindowSystem::windowDeviceRect(WindowHandle h) const {
    Native* n = findOrFail(h);
    return n ? Rectangle::originExtent(deviceOrigin(h), n->rect.extent()) : Rectangle();
}

// The whole window including its frame; children are never cut out.
Region WindowSystem::windowVisibleArea(WindowHandle h) const {
    if (!findOrFail(h)) return {};
    return visibleArea(h, windowDeviceRect(h), false);
}

// --- Device contexts --------------------------------------------------------------------------

int WindowSystem::getDC(WindowHandle h) {
    return openDeviceContext(h, nullptr, std::nullopt);
}

int WindowSystem::bindPen(WindowHandle h, Pen& pen, const std::optional<Region>& clip) {
    return openDeviceContext(h, &pen, clip);
}

// The clip is given in client coordinates and is offset into device coordinates by the client
// origin before it narrows the visible region. A missing window or surface gives 0.
int WindowSystem::openDeviceContext(WindowHandle h, Pen* pen, const std::optional<Region>& clip) {
    Surface* s = surface(h);
    if (!findOrFail(h) || !s) return 0;
    Rectangle client = clientDeviceRect(h);
    Region visible = visibleRegion(h);
    if (clip) {
        Region c = *clip;
        c.offset(client.origin);
        visible.intersect(c);
    }
    drawing(h, visible.boundingBox());
    return m_contexts.open(h, pen, *s, client, visible);
}

// The callback is told only for a non-empty area, and always with the top-level window's handle,
// since that window owns the surface.
void WindowSystem::drawing(WindowHandle h, const Rectangle& device) {
    if (m_drawing && !device.isEmpty()) m_drawing(topLevel(h), device);
}

}  // namespace quorvel::host
