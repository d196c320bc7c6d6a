#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quorvel/host/objects/Color.h"
#include "quorvel/host/objects/EventTable.h"
#include "quorvel/host/objects/Object.h"
#include "quorvel/host/objects/Point.h"
#include "quorvel/host/objects/Rectangle.h"
#include "quorvel/host/objects/Value.h"
#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

class Font;
class MainWindow;
class Pen;

/// The framework's side of a window: the object that owns a native window of the
/// WindowSystem, gets its messages and turns them into the input operations the panes
/// override (`button1Down:`, `virtualKeyInput:withKeys:`, ...).
///
/// Messages. The window system hands every message of the native window to
/// `dispatchMessage`. The MessageTable names the handler of the message number
/// ("wmTimer:with:"); when this object's class answers that name (its MethodTable) and the
/// answer is not absent, the answer is the message's result (integers as they are, true 1,
/// false 0, a character its code, any other present value 1). Otherwise the default
/// processing runs (the class procedure of the native window). The handler gets the two
/// message parameters as integer Values.
///
/// The host's own handlers below are virtual and listed in Window's MethodTable under their
/// names, so a subclass may override them in C++ or replace them in its own table. They turn
/// messages into the host's operations:
///   WM_SIZE -> updateRectangle; WM_SETFOCUS -> gettingFocus; WM_KILLFOCUS -> losingFocus;
///   WM_PAINT -> the paint cycle around `display`; mouse messages -> button1Down: and the rest
///   (client coordinates); WM_KEYDOWN -> virtualKeyInput:withKeys:; WM_CHAR ->
///   characterInput: (printable) or controlKeyInput: (codes below 32 and 127); WM_COMMAND
///   from a child control -> that control's syncControlEvent:. WM_NCHITTEST is answered
///   absent, so the default processing decides (HTCLIENT inside the client area).
///
/// Life: `open` builds the native window (SubPane in its parent, MainWindow on the screen),
/// makes the graphics tool, sets `rectangle`, opens the children and calls `validate`.
/// `close` closes the children, then destroys the native window. A window object must be
/// owned by a std::shared_ptr while it is open (the host keeps weak references to it).
class Window : public Object {
public:
    using PropertyMap = std::map<std::string, Value, std::less<>>;

    Window();
    ~Window() override;
    std::string className() const override { return "Window"; }
    /// Window's operations by name; start-up code may add handlers to it.
    static MethodTable& classMethods();

    // --- Members ------------------------------------------------------------------------
    WindowHandle handle() const { return m_handle; }
    /// The window exists.
    bool isHandleOk() const;
    std::shared_ptr<Object> owner() const { return m_owner.lock(); }
    void owner(const std::shared_ptr<Object>& owner) { m_owner = owner; }
    const std::vector<std::shared_ptr<Window>>& children() const { return m_children; }
    Window* parent() const { return m_parent; }
    /// The window's rectangle in its own coordinates: (0, 0) with the client extent while the
    /// window is open.
    const Rectangle& rectangle() const { return m_rectangle; }
    void rectangle(const Rectangle& r) { m_rectangle = r; }
    const std::shared_ptr<Pen>& graphicsTool() const { return m_graphicsTool; }
    void graphicsTool(std::shared_ptr<Pen> pen) { m_graphicsTool = std::move(pen); }
    /// The style bits: the native window's while it exists, else the stored style, else
    /// `defaultStyle`. Setting stores the bits and, while the window exists, writes them
    /// through GWL_STYLE.
    int style() const;
    void style(int bits);
    bool hasStyle() const { return m_style.has_value(); }
    bool isWsTabstop() const { return (style() & WS_TABSTOP) != 0; }
    bool isWsGroup() const { return (style() & WS_GROUP) != 0; }
    /// The host's property map; absent until someone sets it.
    const std::optional<PropertyMap>& properties() const { return m_properties; }
    std::optional<PropertyMap>& properties() { return m_properties; }
    void properties(PropertyMap map) { m_properties = std::move(map); }
    /// Event handlers by event name.
    EventTable& handlers() { return m_handlers; }
    const EventTable& handlers() const { return m_handlers; }
    const std::shared_ptr<Font>& curFont() const { return m_curFont; }
    void curFont(std::shared_ptr<Font> font) { m_curFont = std::move(font); }
    /// The dialog identifier (GWL_ID) the window is created with.
    int id() const;
    void id(int value);
    /// Makes the window the dialog's OK button (IDOK) or Cancel button (IDCANCEL).
    void idOK() { id(IDOK); }
    void idCancel() { id(IDCANCEL); }

    // --- Geometry -------------------------------------------------------------------------
    Point extent() const { return m_rectangle.extent(); }
    /// Points between this window's client coordinates and the screen.
    Point clientToScreen(Point p) const;
    Point screenToClient(Point p) const;
    /// The cursor's position in this window's client coordinates.
    Point cursorWindowPosition() const;

    // --- Looks ----------------------------------------------------------------------------
    /// `curFont` when set, else `defaultFont`. Setting a font repaints an open window.
    virtual std::shared_ptr<Font> font() const;
    virtual void font(std::shared_ptr<Font> font);
    /// The host's default font, ButtonFont.
    virtual std::shared_ptr<Font> defaultFont() const;
    /// The host's colours: what was set, else system colour WINDOWTEXT / WINDOW.
    virtual Color foreColor() const;
    virtual void foreColor(Color c);
    virtual Color backColor() const;
    virtual void backColor(Color c);
    /// The style a new window of this kind is created with.
    virtual int defaultStyle() const { return WS_CHILD | WS_VISIBLE; }
    /// The window class the native window is created with: the host's own class here.
    virtual std::string winClass();
    /// The text the native window is created with.
    virtual std::string initialText() const { return {}; }
    std::string windowText() const;
    void windowText(const std::string& text);

    // --- Drawing --------------------------------------------------------------------------
    /// The graphics tool while the window exists, else nullptr.
    std::shared_ptr<Pen> pen() const;
    /// Makes the graphics tool (`Pen forDC:medium:` with no device and this window). Called
    /// by `initGraphics` when the window is built.
    virtual std::shared_ptr<Pen> getGraphicsTool();
    void initGraphics();
    /// Runs the action with `pen` bound to the window's visible client area; inside a paint
    /// or another doGraphics the pen stays as it is. Without a window the action does not run.
    void doGraphics(const std::function<void()>& action);
    /// The device context that holds the pen now, or 0.
    int deviceContext() const { return m_deviceContext; }
    /// Adds the rectangle (whole client when absent) to the update region, with erasing.
    void invalidateRect(const std::optional<Rectangle>& r = std::nullopt);
    /// Paints now when anything is invalid.
    void updateWindow();

    // --- Focus, capture, dialog ----------------------------------------------------------
    void setFocus();
    bool haveFocus() const;
    /// The window's top-level window is the active one.
    bool isActive() const;
    /// True only for radio buttons.
    virtual bool isRadio() const { return false; }
    /// Another radio button of this window's group was selected: a radio button clears its
    /// selection and leaves the tab order; any other window ignores it.
    virtual void radioSwitchOff() {}
    /// The window whose children form this window's tab order: its parent (itself when it
    /// has none).
    Window* tabScope();
    /// The next or previous window of `window`'s group among this window's children (a group
    /// runs from a WS_GROUP child to just before the next one), skipping hidden and disabled
    /// windows and wrapping within the group. `window` itself when no other qualifies.
    Window* nextInGroup(Window& window);
    Window* previousInGroup(Window& window);
    /// Moves the focus to the next tab stop among the siblings (the previous one with
    /// ShiftKey in `keys`), wrapping; nothing when no other sibling is a visible, enabled
    /// WS_TABSTOP window.
    void tabWithKeys(int keys);
    void captureMouseInput();
    void clearMouseCapture();
    /// The top-level window's object when it is a MainWindow, else nullptr.
    MainWindow* mainWindow();
    /// This window as a MainWindow (nullptr for any other kind).
    virtual MainWindow* asMainWindow() { return nullptr; }
    /// Whether the dialog manager handles the keys of this top-level window's children
    /// (MainWindow: unless switched off).
    virtual bool handlesDialogKeys() const { return false; }
    /// Raises HostError with the last operating-system error (code and meaning).
    [[noreturn]] void osError() const;

    // --- Visibility and enabling ------------------------------------------------------------
    bool isVisible() const;
    void showWindow();
    void hideWindow();
    /// The host's enabling: a disabled window takes no mouse or keyboard input.
    virtual void enable();
    virtual void disable();
    virtual bool disabled() const;

    // --- Events ---------------------------------------------------------------------------
    /// Runs the handlers of the event and answers the last answer (absent when none). A pane
    /// may replace it to fire one event under another name.
    virtual Value event(const std::string& name, const std::vector<Value>& arguments = {});
    void when(const std::string& name, EventTable::Handler handler);
    void when(const std::string& name, std::function<void()> action);

    // --- Posted input -----------------------------------------------------------------------
    /// Queues `perform(selector, arguments)` on this window, run by the input pump after the
    /// current message (entries of CurrentEvents). Dropped when the window closes first.
    void sendInputEventWith(const std::string& selector, std::vector<Value> arguments);
    void sendInputEvent(const std::string& selector);
    /// A mouse-move input event: replaces a mouse-move event of this window still waiting.
    void sendMouseMoveInputEventWith(const std::string& selector, Point p);
    /// Sends a message to this window (0 while it does not exist).
    LResult sendMessage(int message, WParam w = 0, LParam l = 0);

    // --- Life, called by the host -----------------------------------------------------------
    virtual void open();
    virtual void close();
    /// Called once the window and its children are built.
    virtual void validate() {}
    /// Paints the window; the pen is bound and clipped to the region being painted.
    virtual void display() {}
    /// The size changed: `rectangle` := (0, 0) with the client extent, then the children are
    /// framed again in it.
    virtual void updateRectangle();
    /// The parent's client area changed from `oldExtent` to `parentRectangle`: a window placed
    /// by a framing (SubPane) frames itself again; others stay where they are.
    virtual void parentResized(const Rectangle& /*parentRectangle*/, Point /*oldExtent*/) {}
    virtual void gettingFocus() {}
    virtual void losingFocus() {}
    /// Adds a child; opens it at once when this window is open.
    void addSubpane(std::shared_ptr<Window> child);
    void removeSubpane(const Window& child);

    // --- Input, called by the host -------------------------------------------------------------
    /// Points are client coordinates. A double click does what a press does unless overridden.
    virtual void button1Down(Point) {}
    virtual void button1Up(Point) {}
    virtual void button1Move(Point) {}
    virtual void button1DoubleClick(Point p) { button1Down(p); }
    virtual void button2Down(Point) {}
    virtual void button2Up(Point) {}
    virtual void button2Move(Point) {}
    virtual void button2DoubleClick(Point p) { button2Down(p); }
    /// A move with no button held.
    virtual void mouseMove(Point) {}
    /// Keys: an answer that is not absent means the key was consumed, and the default
    /// processing of the native window (a control's own key handling) does not run.
    virtual Value characterInput(char32_t) { return {}; }
    virtual Value controlKeyInput(char32_t) { return {}; }
    virtual Value virtualKeyInputWithKeys(int, int) { return {}; }
    /// A notification from a child control (WM_COMMAND's HIWORD), or BN_CLICKED when the
    /// dialog manager presses this window as the default or cancel button.
    virtual void syncControlEvent(int) {}

    // --- The host's message handlers ----------------------------------------------------------
    virtual Value wmNchittestWith(WParam, LParam) { return {}; }
    virtual Value wmSizeWith(WParam w, LParam l);
    virtual Value wmSetfocusWith(WParam w, LParam l);
    virtual Value wmKillfocusWith(WParam w, LParam l);
    virtual Value wmPaintWith(WParam w, LParam l);
    virtual Value wmLbuttondownWith(WParam w, LParam l);
    virtual Value wmLbuttonupWith(WParam w, LParam l);
    virtual Value wmLbuttondblclkWith(WParam w, LParam l);
    virtual Value wmRbuttondownWith(WParam w, LParam l);
    virtual Value wmRbuttonupWith(WParam w, LParam l);
    virtual Value wmRbuttondblclkWith(WParam w, LParam l);
    virtual Value wmMousemoveWith(WParam w, LParam l);
    virtual Value wmKeydownWith(WParam w, LParam l);
    virtual Value wmCharWith(WParam w, LParam l);
    virtual Value wmCommandWith(WParam w, LParam l);

    /// The message entry of the window system (see the class comment).
    LResult dispatchMessage(int message, WParam w, LParam l);
    /// The modifier keys held now (ShiftKey, ControlKey, AltKey).
    static int modifierKeys();

protected:
    const MethodTable& methods() const override { return classMethods(); }
    /// Creates the native window of this object with the given class, style and rectangle
    /// (parent client coordinates); false when the window system refuses.
    bool createWindow(const std::string& windowClass, int style, const Rectangle& r,
                      WindowHandle parent);
    /// After the native window exists: tool, rectangle, children, validate.
    void finishBuilding();
    void openChildren();

private:
    friend class WindowSystem;
    /// The window system destroyed the native window.
    void nativeWindowDestroyed();
    void paintCycle();

    WindowHandle m_handle = NullHandle;
    std::weak_ptr<Object> m_owner;
    std::vector<std::shared_ptr<Window>> m_children;
    Window* m_parent = nullptr;
    Rectangle m_rectangle;
    std::shared_ptr<Pen> m_graphicsTool;
    std::optional<int> m_style;
    std::optional<PropertyMap> m_properties;
    EventTable m_handlers;
    std::shared_ptr<Font> m_curFont;
    std::optional<Color> m_foreColor;
    std::optional<Color> m_backColor;
    int m_id = 0;
    int m_deviceContext = 0;
    int m_graphicsDepth = 0;
};

/// `mapToWindow:`: a screen point in the client coordinates of `window`.
Point mapToWindow(Point screen, const Window& window);

/// True when the handle names a live window (`handle isValid`).
bool isValid(WindowHandle h);

}  // namespace quorvel::host
