/*
 * Implements the host's window object, tied to a native window handle in the current HostContext's
 * WindowSystem. Style, id, visibility and enabling are read from the native window and written
 * through to it while the handle is live, and are otherwise kept in fields for the window to be
 * created with. `open` and `createWindow` build the native window, `finishBuilding` sets up the
 * graphics tool, rectangle and children, and `close` and `removeSubpane` tear them down. Native
 * messages come back through `dispatchMessage`, which maps the message number to a selector and
 * calls the matching handler, with the system's default processing as the fallback.
 */
#include "quorvel/host/windows/Window.h"

#include <algorithm>
#include <exception>
#include <functional>

#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/SystemColors.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/windows/DialogManager.h"
#include "quorvel/host/windows/DrawItemRecord.h"
#include "quorvel/host/windows/ExternalMemory.h"
#include "quorvel/host/windows/HostContext.h"
#include "quorvel/host/windows/InputEvent.h"
#include "quorvel/host/windows/MeasureItemRecord.h"
#include "quorvel/host/windows/MessageTable.h"

namespace quorvel::host {

namespace {

// Looked up afresh on every call, so a window always works on the context that is current at the
// time.
WindowSystem& system() {
    return HostContext::current().windows();
}

MessagePump& pump() {
    return HostContext::current().pump();
}

using Arguments = MethodTable::Arguments;

Window& self(Object& object) {
    return static_cast<Window&>(object);
}

// Turns a Window member that takes one point into a named method: the first argument is read as a
// point and the answer is always an empty Value.
MethodTable::Method pointOperation(void (Window::*operation)(Point)) {
    return [operation](Object& object, const Arguments& a) {
        (self(object).*operation)(a.at(0).asPoint());
        return Value();
    };
}

MethodTable::Method action(std::function<void(Window&)> body) {
    return [body = std::move(body)](Object& object, const Arguments&) {
        body(self(object));
        return Value();
    };
}

// A character argument may come as a Character or as an integer code point.
char32_t characterArgument(const Value& v) {
    return v.kind() == Value::Kind::Character ? v.asCharacter()
                                              : static_cast<char32_t>(v.asInteger());
}

// A message handler's answer as the message's result.
LResult resultOf(const Value& answer) {
    // For example, true gives 1, the integer 5 gives 5, and any other kind, such as a point, gives
    // 1.
    switch (answer.kind()) {
    case Value::Kind::Integer: return answer.asInteger();
    case Value::Kind::Boolean: return answer.asBoolean() ? 1 : 0;
    case Value::Kind::Character: return static_cast<LResult>(answer.asCharacter());
    default: return 1;
    }
}

std::string errorMeaning(int code) {
    switch (code) {
    case ERROR_INVALID_WINDOW_HANDLE: return "invalid window handle";
    case ERROR_TLW_WITH_WSCHILD: return "cannot create a top-level child window";
    case ERROR_CANNOT_FIND_WND_CLASS: return "cannot find window class";
    case ERROR_CLASS_ALREADY_EXISTS: return "class already exists";
    case ERROR_CLASS_DOES_NOT_EXIST: return "class does not exist";
    case ERROR_INVALID_PARAMETER: return "the parameter is incorrect";
    default: return "unknown error";
    }
}

// Binds a window's device context for the length of a scope.
class GraphicsScope {
public:
    // The constructor swaps in hdc and keeps the old context; the destructor puts it back. Nested
    // scopes therefore unwind in order even when an action throws, and the depth counts how many
    // are open.
    GraphicsScope(int& context, int& depth, int hdc) : m_context(context), m_depth(depth) {
        m_savedContext = std::exchange(m_context, hdc);
        ++m_depth;
    }
    ~GraphicsScope() {
        --m_depth;
        m_context = m_savedContext;
    }
    // Copying is deleted because a copy would restore the context and lower the depth a second
    // time.
    GraphicsScope(const GraphicsScope&) = delete;
    GraphicsScope& operator=(const GraphicsScope&) = delete;

private:
    int& m_context;
    int& m_depth;
    int m_savedContext;
};

}  // namespace

MethodTable& Window::classMethods() {
    // Built once with Object's table as its parent. The wm...:with: entries are the selectors
    // dispatchMessage can reach through the global MessageTable; the others expose single members
    // by name.
    static MethodTable table(&Object::classMethods(), {
        {"wmNchittest:with:", MethodTable::messageHandler(&Window::wmNchittestWith)},
        {"wmSize:with:", MethodTable::messageHandler(&Window::wmSizeWith)},
        {"wmSetfocus:with:", MethodTable::messageHandler(&Window::wmSetfocusWith)},
        {"wmKillfocus:with:", MethodTable::messageHandler(&Window::wmKillfocusWith)},
        {"wmPaint:with:", MethodTable::messageHandler(&Window::wmPaintWith)},
        {"wmLbuttondown:with:", MethodTable::messageHandler(&Window::wmLbuttondownWith)},
        {"wmLbuttonup:with:", MethodTable::messageHandler(&Window::wmLbuttonupWith)},
        {"wmLbuttondblclk:with:", MethodTable::messageHandler(&Window::wmLbuttondblclkWith)},
        {"wmRbuttondown:with:", MethodTable::messageHandler(&Window::wmRbuttondownWith)},
        {"wmRbuttonup:with:", MethodTable::messageHandler(&Window::wmRbuttonupWith)},
        {"wmRbuttondblclk:with:", MethodTable::messageHandler(&Window::wmRbuttondblclkWith)},
        {"wmMousemove:with:", MethodTable::messageHandler(&Window::wmMousemoveWith)},
        {"wmKeydown:with:", MethodTable::messageHandler(&Window::wmKeydownWith)},
        {"wmChar:with:", MethodTable::messageHandler(&Window::wmCharWith)},
        {"wmCommand:with:", MethodTable::messageHandler(&Window::wmCommandWith)},
        {"wmDrawitem:with:", MethodTable::messageHandler(&Window::wmDrawitemWith)},
        {"wmMeasureitem:with:", MethodTable::messageHandler(&Window::wmMeasureitemWith)},
        {"button1Down:", pointOperation(&Window::button1Down)},
        {"button1Up:", pointOperation(&Window::button1Up)},
        {"button1Move:", pointOperation(&Window::button1Move)},
        {"button1DoubleClick:", pointOperation(&Window::button1DoubleClick)},
        {"button2Down:", pointOperation(&Window::button2Down)},
        {"button2Up:", pointOperation(&Window::button2Up)},
        {"button2Move:", pointOperation(&Window::button2Move)},
        {"button2DoubleClick:", pointOperation(&Window::button2DoubleClick)},
        {"mouseMove:", pointOperation(&Window::mouseMove)},
        {"characterInput:", [](Object& o, const Arguments& a) {
             return self(o).characterInput(characterArgument(a.at(0)));
         }},
        {"controlKeyInput:", [](Object& o, const Arguments& a) {
             return self(o).controlKeyInput(characterArgument(a.at(0)));
         }},
        {"virtualKeyInput:withKeys:", [](Object& o, const Arguments& a) {
             return self(o).virtualKeyInputWithKeys(a.at(0).asInt(), a.at(1).asInt());
         }},
        {"syncControlEvent:", [](Object& o, const Arguments& a) {
             self(o).syncControlEvent(a.at(0).asInt());
             return Value();
         }},
        {"invalidateRect:", [](Object& o, const Arguments& a) {
             const Value& r = a.at(0);
             // An absent argument invalidates the whole window.
             self(o).invalidateRect(r.isAbsent() ? std::nullopt
                                                 : std::optional<Rectangle>(r.asRectangle()));
             return Value();
         }},
        {"updateWindow", action([](Window& w) { w.updateWindow(); })},
        {"setFocus", action([](Window& w) { w.setFocus(); })},
        {"gettingFocus", action([](Window& w) { w.gettingFocus(); })},
        {"losingFocus", action([](Window& w) { w.losingFocus(); })},
        {"display", action([](Window& w) { w.display(); })},
        {"validate", action([](Window& w) { w.validate(); })},
        {"updateRectangle", action([](Window& w) { w.updateRectangle(); })},
        {"open", action([](Window& w) { w.open(); })},
        {"close", action([](Window& w) { w.close(); })},
        {"isRadio", [](Object& o, const Arguments&) { return Value(self(o).isRadio()); }},
        {"isHandleOk", [](Object& o, const Arguments&) { return Value(self(o).isHandleOk()); }},
        {"handle", [](Object& o, const Arguments&) { return Value(self(o).handle()); }},
        {"rectangle", [](Object& o, const Arguments&) { return Value(self(o).rectangle()); }},
        {"style", [](Object& o, const Arguments&) { return Value(self(o).style()); }},
    });
    return table;
}

Window::Window() = default;

Window::~Window() {
    // No message may reach an object being destroyed, nor its children's objects, which
    // may be going away too: the windows are discarded silently.
    if (m_handle != NullHandle && system().windowObject(m_handle) == this)
        system().discardWindow(m_handle);
}

// --- Members ---------------------------------------------------------------------------------

bool Window::isHandleOk() const {
    // A handle kept after the system has dropped its window reads as not ok.
    return m_handle != NullHandle && system().isWindow(m_handle);
}

int Window::style() const {
    // While the window is live its style comes from the system, so changes made there are seen;
    // otherwise the stored bits are used, or defaultStyle() when none were set.
    if (isHandleOk()) return system().style(m_handle);
    return m_style.value_or(defaultStyle());
}

void Window::style(int bits) {
    // The bits are kept as well, so a window opened later is created with them.
    m_style = bits;
    if (isHandleOk()) system().setWindowLong(m_handle, GWL_STYLE, bits);
}

int Window::id() const {
    // As with style, a live window is asked, and the stored id is used before the window exists.
    return isHandleOk() ? system().getWindowLong(m_handle, GWL_ID) : m_id;
}

void Window::id(int value) {
    m_id = value;
    if (isHandleOk()) system().setWindowLong(m_handle, GWL_ID, value);
}

Point Window::clientToScreen(Point p) const {
    return system().clientToScreen(m_handle, p);
}

Point Window::screenToClient(Point p) const {
    return system().screenToClient(m_handle, p);
}

Point Window::cursorWindowPosition() const {
    return screenToClient(pump().cursorPosition());
}

Point mapToWindow(Point screen, const Window& window) {
    return window.screenToClient(screen);
}

// --- Looks -----------------------------------------------------------------------------------

std::shared_ptr<Font> Window::font() const {
    return m_curFont ? m_curFont : defaultFont();
}

void Window::font(std::shared_ptr<Font> font) {
    m_curFont = std::move(font);
    // Setting a font repaints, but only when the window is open.
    invalidateRect();
}

std::shared_ptr<Font> Window::defaultFont() const {
    return Font::fromFont("ButtonFont");
}

Color Window::foreColor() const {
    return m_foreColor.value_or(SystemColors::color(SystemColors::WindowText));
}

void Window::foreColor(Color c) {
    m_foreColor = c;
}

Color Window::backColor() const {
    return m_backColor.value_or(SystemColors::color(SystemColors::Window));
}

void Window::backColor(Color c) {
    m_backColor = c;
}

std::string Window::winClass() {
    return WindowClassTable::HostClassName;
}

std::string Window::windowText() const {
    return system().windowText(m_handle);
}

void Window::windowText(const std::string& text) {
    // Before the window exists the text is not stored; createWindow takes the title from
    // initialText().
    if (!isHandleOk()) return;
    system().setWindowText(m_handle, text);
    invalidateRect();
}

// --- Drawing ---------------------------------------------------------------------------------

std::shared_ptr<Pen> Window::pen() const {
    // Answers null while the window is not open, even when a tool exists.
    return isHandleOk() ? m_graphicsTool : nullptr;
}

std::shared_ptr<Pen> Window::getGraphicsTool() {
    // weak_from_this gives null unless this window is owned by a shared_ptr, so the pen's medium
    // is then null.
    m_graphicsTool = Pen::forDCMedium(nullptr, weak_from_this().lock());
    return m_graphicsTool;
}

void Window::initGraphics() {
    // The tool is made once and kept, including across close and open.
    if (!m_graphicsTool) getGraphicsTool();
}

void Window::doGraphics(const std::function<void()>& action) {
    if (!isHandleOk() || !m_graphicsTool) return;
    // Nested calls reuse the context already bound. Only the outermost call binds the pen and
    // releases the device context; an action that calls doGraphics again runs inline.
    if (m_graphicsDepth > 0) {
        action();
        return;
    }
    int hdc = system().bindPen(m_handle, *m_graphicsTool);
    // If the pen cannot be bound, the action is skipped without error.
    if (hdc == 0) return;
    // The shared pointer keeps this object alive for the whole action, and the handle is copied
    // because the action may close the window and clear m_handle.
    std::shared_ptr<Object> keep = weak_from_this().lock();
    WindowHandle h = m_handle;
    {
        GraphicsScope scope(m_deviceContext, m_graphicsDepth, hdc);
        // The device context is released on both paths, after the scope has restored the previous
        // one.
        try {
            action();
        } catch (...) {
            system().contexts().release(h, hdc);
            throw;
        }
    }
    system().contexts().release(h, hdc);
}

void Window::invalidateRect(const std::optional<Rectangle>& r) {
    if (isHandleOk()) system().painting().invalidateRect(m_handle, r, true);
}

void Window::updateWindow() {
    if (isHandleOk()) system().painting().updateWindow(m_handle);
}

void Window::paintCycle() {
    // The handle is copied so endPaint gets the window that began painting even if display closes
    // it.
    WindowHandle h = m_handle;
    PaintStruct paint = system().painting().beginPaint(h, m_graphicsTool.get());
    {
        GraphicsScope scope(m_deviceContext, m_graphicsDepth, paint.hdc);
        try {
            // display runs only with a device context and a graphics tool; endPaint runs in every
            // case, and before an exception leaves.
            if (paint.hdc != 0 && m_graphicsTool) display();
        } catch (...) {
            system().painting().endPaint(h, paint);
            throw;
        }
    }
    system().painting().endPaint(h, paint);
}

// --- Focus, capture, dialog --------------------------------------------------------------------

void Window::setFocus() {
    if (isHandleOk()) system().focus().setFocus(m_handle);
}

bool Window::haveFocus() const {
    return isHandleOk() && system().focus().focus() == m_handle;
}

bool Window::isActive() const {
    // Compares the top-level ancestor with the active window, so a child counts as active whenever
    // its top-level window is.
    return isHandleOk() && system().focus().activeWindow() == system().topLevel(m_handle);
}

Window* Window::tabScope() {
    return m_parent ? m_parent : this;
}

Window* Window::nextInGroup(Window& window) {
    // When there is no other item, or it has no host object, the window itself is answered.
    Window* next = system().windowObject(DialogManager::nextGroupItem(window.handle(), false));
    return next ? next : &window;
}

Window* Window::previousInGroup(Window& window) {
    Window* previous = system().windowObject(DialogManager::nextGroupItem(window.handle(), true));
    return previous ? previous : &window;
}

void Window::tabWithKeys(int keys) {
    if (!isHandleOk()) return;
    // Shift tabs backwards; focus moves only to a real, different window.
    WindowHandle next = DialogManager::nextTabItem(m_handle, (keys & ShiftKey) != 0);
    if (next != NullHandle && next != m_handle) system().focus().setFocus(next);
}

void Window::captureMouseInput() {
    if (isHandleOk()) system().focus().setCapture(m_handle);
}

void Window::clearMouseCapture() {
    // Releases the capture whichever window holds it.
    system().focus().releaseCapture();
}

MainWindow* Window::mainWindow() {
    // Walks up the parent links to the outermost window.
    Window* root = this;
    while (root->m_parent) root = root->m_parent;
    return root->asMainWindow();
}

void Window::osError() const {
    int code = system().lastError();
    // Always throws, with the system's last error code and a short meaning for the codes known
    // above.
    throw HostError("Operating system error " + std::to_string(code) + ": " + errorMeaning(code));
}

// --- Visibility and enabling -------------------------------------------------------------------

bool Window::isVisible() const {
    return isHandleOk() && system().isWindowVisible(m_handle);
}

void Window::showWindow() {
    // Before the window is opened, visibility lives in the stored style bits so the create call
    // uses them. style() supplies defaultStyle() when nothing was stored.
    if (isHandleOk()) system().showWindow(m_handle, true);
    else m_style = style() | WS_VISIBLE;
}

void Window::hideWindow() {
    if (isHandleOk()) system().showWindow(m_handle, false);
    else m_style = style() & ~WS_VISIBLE;
}

void Window::enable() {
    // Enabling works the same way: a live window is told directly, and an unopened one changes its
    // stored WS_DISABLED bit.
    if (isHandleOk()) system().enableWindow(m_handle, true);
    else m_style = style() & ~WS_DISABLED;
}

void Window::disable() {
    if (isHandleOk()) system().enableWindow(m_handle, false);
    else m_style = style() | WS_DISABLED;
}

// Reads the live style or the stored one, so it holds before and after opening.
bool Window::disabled() const {
    return (style() & WS_DISABLED) != 0;
}

// --- Events and posted input ---------------------------------------------------------------------

Value Window::event(const std::string& name, const std::vector<Value>& arguments) {
    return m_handlers.fire(name, arguments);
}

void Window::when(const std::string& name, EventTable::Handler handler) {
    m_handlers.when(name, std::move(handler));
}

void Window::when(const std::string& name, std::function<void()> action) {
    m_handlers.when(name, std::move(action));
}

void Window::sendInputEventWith(const std::string& selector, std::vector<Value> arguments) {
    // The event is queued with the pump, not run here; it runs when the pump reaches it.
    pump().postInputEvent(std::make_shared<InputEvent>(*this, selector, std::move(arguments)));
}

void Window::sendInputEvent(const std::string& selector) {
    sendInputEventWith(selector, {});
}

void Window::sendMouseMoveInputEventWith(const std::string& selector, Point p) {
    pump().postInputEvent(std::make_shared<InputEvent>(*this, selector,
                                                       std::vector<Value>{Value(p)}, true));
}

LResult Window::sendMessage(int message, WParam w, LParam l) {
    // Answers 0 without sending when the window is not open.
    return isHandleOk() ? system().messages().sendMessage(m_handle, message, w, l) : 0;
}

LResult Window::dispatchMessage(int message, WParam w, LParam l) {
    // A handler that answers a present value decides the result. An absent answer, or no handler,
    // leaves the message to default processing; wmCharWith, for example, answers absent when the
    // key went unhandled.
    if (auto selector = MessageTable::global().handler(message)) {
        auto answer = performIfUnderstood(*selector, {Value(w), Value(l)});
        if (answer && answer->isPresent()) return resultOf(*answer);
    }
    if (!isHandleOk()) return 0;
    return system().messages().defaultProcessing(m_handle, message, w, l);
}

int Window::modifierKeys() {
    const KeyState& keys = pump().keys();
    // For example, Shift and Ctrl held together give ShiftKey | ControlKey.
    return (keys.isDown(VK_SHIFT) ? ShiftKey : 0) | (keys.isDown(VK_CONTROL) ? ControlKey : 0) |
           (keys.isDown(VK_MENU) ? AltKey : 0);
}

// --- Life ------------------------------------------------------------------------------------------

bool Window::createWindow(const std::string& windowClass, int style, const Rectangle& r,
                          WindowHandle parent) {
    CreateParameters p;
    p.className = windowClass;
    p.title = initialText();
    p.style = style;
    p.rectangle = r;
    p.parent = parent;
    p.id = m_id;
    p.object = this;
    // A null handle means failure; open turns it into osError, while SubPane::buildWindow answers
    // nullptr.
    return system().createWindow(p) != NullHandle;
}

void Window::finishBuilding() {
    // The rectangle is read before the children open, so they are framed in the real client area;
    // validate comes last.
    initGraphics();
    updateRectangle();
    openChildren();
    validate();
}

void Window::openChildren() {
    // The loop runs on a copy because opening a child may add or remove subpanes.
    std::vector<std::shared_ptr<Window>> children = m_children;
    for (const auto& child : children)
        if (!child->isHandleOk()) child->open();
}

void Window::open() {
    if (isHandleOk()) return;
    WindowHandle parent = m_parent ? m_parent->handle() : NullHandle;
    // A parent that is not open is an error, rather than quietly creating a top-level window.
    if (m_parent && parent == NullHandle)
        throw HostError("Cannot open a " + className() + " before its parent");
    int bits = style();
    // WS_CHILD is made to match the parent: a style with WS_CHILD but no parent is created
    // top-level, and any window with a parent gets WS_CHILD.
    bits = parent == NullHandle ? bits & ~WS_CHILD : bits | WS_CHILD;
    if (!createWindow(winClass(), bits, m_rectangle, parent)) osError();
    finishBuilding();
}

// Every child closes and the window goes even when a handler throws on the way; the first
// exception goes on once all are closed.
void Window::close() {
    std::exception_ptr failure;
    auto keepFirst = [&failure](const std::function<void()>& step) {
        try {
            step();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    };
    // The loop runs on a copy so a child's close may change m_children safely.
    std::vector<std::shared_ptr<Window>> children = m_children;
    for (const auto& child : children) keepFirst([&child] { child->close(); });
    keepFirst([this] {
        if (isHandleOk()) system().destroyWindow(m_handle);
    });
    // The handle is cleared even when the destroy threw.
    m_handle = NullHandle;
    if (failure) std::rethrow_exception(failure);
}

void Window::nativeWindowDestroyed() {
    // Clears the handle and device context so isHandleOk turns false and no drawing uses the old
    // context.
    m_handle = NullHandle;
    m_deviceContext = 0;
}

void Window::updateRectangle() {
    if (!isHandleOk()) return;
    // The old extent is taken before m_rectangle is replaced, so each child gets both the new
    // rectangle and the previous size.
    Point oldExtent = m_rectangle.extent();
    m_rectangle = system().clientRect(m_handle);
    std::vector<std::shared_ptr<Window>> children = m_children;
    for (const auto& child : children)
        if (child->isHandleOk()) child->parentResized(m_rectangle, oldExtent);
}

void Window::addSubpane(std::shared_ptr<Window> child) {
    // Null or self is ignored. A child that already has a parent is removed there first, which
    // closes its window.
    if (!child || child.get() == this) return;
    if (child->m_parent) child->m_parent->removeSubpane(*child);
    child->m_parent = this;
    m_children.push_back(child);
    // The child opens only when this window is open; otherwise openChildren opens it during
    // finishBuilding.
    if (isHandleOk()) child->open();
}

void Window::removeSubpane(const Window& child) {
    auto it = std::find_if(m_children.begin(), m_children.end(),
                           [&](const auto& c) { return c.get() == &child; });
    if (it == m_children.end()) return;
    // The shared pointer keeps the child alive through erase and close.
    std::shared_ptr<Window> removed = *it;
    m_children.erase(it);
    removed->close();
    // The parent link is cleared only after close, so close still sees the parent.
    removed->m_parent = nullptr;
}

// --- The host's message handlers ----------------------------------------------------------------

Value Window::wmSizeWith(WParam, LParam) {
    // After a WM_SIZE the window reads its client area and frames its children again.
    updateRectangle();
    return Value(0);
}

Value Window::wmSetfocusWith(WParam, LParam) {
    gettingFocus();
    return Value(0);
}

Value Window::wmKillfocusWith(WParam, LParam) {
    losingFocus();
    return Value(0);
}

Value Window::wmPaintWith(WParam, LParam) {
    paintCycle();
    return Value(0);
}

Value Window::wmLbuttondownWith(WParam, LParam l) {
    button1Down(lParamToPoint(l));
    return Value(0);
}

Value Window::wmLbuttonupWith(WParam, LParam l) {
    button1Up(lParamToPoint(l));
    return Value(0);
}

Value Window::wmLbuttondblclkWith(WParam, LParam l) {
    button1DoubleClick(lParamToPoint(l));
    return Value(0);
}

Value Window::wmRbuttondownWith(WParam, LParam l) {
    button2Down(lParamToPoint(l));
    return Value(0);
}

Value Window::wmRbuttonupWith(WParam, LParam l) {
    button2Up(lParamToPoint(l));
    return Value(0);
}

Value Window::wmRbuttondblclkWith(WParam, LParam l) {
    button2DoubleClick(lParamToPoint(l));
    return Value(0);
}

Value Window::wmMousemoveWith(WParam w, LParam l) {
    Point p = lParamToPoint(l);
    // When both buttons are held, the left button's move wins.
    if (w & MK_LBUTTON) button1Move(p);
    else if (w & MK_RBUTTON) button2Move(p);
    else mouseMove(p);
    return Value(0);
}

Value Window::wmKeydownWith(WParam w, LParam) {
    Value answer = virtualKeyInputWithKeys(static_cast<int>(w), modifierKeys());
    // A present answer marks the key as handled (result 0); an absent one sends it on to default
    // processing.
    return answer.isPresent() ? Value(0) : Value();
}

Value Window::wmCharWith(WParam w, LParam) {
    auto c = static_cast<char32_t>(w);
    // Codes below 32 and 127 count as control keys: 8 goes to controlKeyInput and 'a' to
    // characterInput.
    Value answer = (c < 32 || c == 127) ? controlKeyInput(c) : characterInput(c);
    return answer.isPresent() ? Value(0) : Value();
}

Value Window::wmCommandWith(WParam w, LParam l) {
    // lParam carries the sending control's handle; with no handle, no host object, or this window
    // as the sender, the command goes to default processing.
    Window* control = l != 0 ? system().windowObject(static_cast<WindowHandle>(l)) : nullptr;
    if (!control || control == this) return {};
    // The high word of wParam is the notification code passed to the control.
    control->syncControlEvent(hiWord(w));
    return Value(0);
}

Value Window::wmDrawitemWith(WParam, LParam l) {
    // lParam must name live memory holding at least Words 4-byte words of a draw-item record
    // before it is read.
    if (!ExternalMemory::isLive(l) || ExternalMemory::sizeOf(l) < DrawItemRecord::Words * 4) return {};
    // The item's own window answers the drawing request, found through the handle in the record.
    Window* control = system().windowObject(DrawItemRecord::load(l).hwndItem);
    if (!control || control == this) return {};
    return control->ownerDrawWith(WM_DRAWITEM, l);
}

Value Window::wmMeasureitemWith(WParam, LParam l) {
    if (!ExternalMemory::isLive(l) || ExternalMemory::sizeOf(l) < MeasureItemRecord::Words * 4 ||
        !isHandleOk())
        return {};
    // A measure-item record has no window handle, so the child is found by its control id; the
    // first child giving a present answer wins.
    int id = MeasureItemRecord::load(l).ctlId;
    for (WindowHandle child : system().children(m_handle)) {
        Window* control = system().windowObject(child);
        if (!control || control == this || system().getWindowLong(child, GWL_ID) != id) continue;
        Value answer = control->ownerDrawWith(WM_MEASUREITEM, l);
        if (answer.isPresent()) return answer;
    }
    return {};
}

}  // namespace quorvel::host
