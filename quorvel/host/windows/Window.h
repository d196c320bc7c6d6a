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
    /// Named values the host keeps for the window (the `properties` member).
    using PropertyMap = std::map<std::string, Value, std::less<>>;

    Window();
    ~Window() override;
    /// The class's name as the host knows it (its printed form and its builder name); each
    /// subclass answers its own.
    std::string className() const override { return "Window"; }
    /// Window's operations by name; start-up code may add handlers to it.
    static MethodTable& classMethods();

    // --- Members ------------------------------------------------------------------------
    /// The native window's handle, the null handle while the window is not open.
    WindowHandle handle() const { return m_handle; }
    /// The window exists.
    bool isHandleOk() const;
    /// The object that owns the window, or nullptr when none was set or it is gone.
    std::shared_ptr<Object> owner() const { return m_owner.lock(); }
    /// Sets the owner; the window keeps only a weak reference to it.
    void owner(const std::shared_ptr<Object>& owner) { m_owner = owner; }
    /// The child windows in the order they were added.
    const std::vector<std::shared_ptr<Window>>& children() const { return m_children; }
    /// The parent window, nullptr for a top-level window or a window not yet added.
    Window* parent() const { return m_parent; }
    /// The window's rectangle in its own coordinates: (0, 0) with the client extent while the
    /// window is open.
    const Rectangle& rectangle() const { return m_rectangle; }
    /// Sets the rectangle as it is; the host calls it when the size changes.
    void rectangle(const Rectangle& r) { m_rectangle = r; }
    /// The graphics tool made when the window was built, nullptr before.
    const std::shared_ptr<Pen>& graphicsTool() const { return m_graphicsTool; }
    /// Replaces the graphics tool.
    void graphicsTool(std::shared_ptr<Pen> pen) { m_graphicsTool = std::move(pen); }
    /// The style bits: the native window's while it exists, else the stored style, else
    /// `defaultStyle`. Setting stores the bits and, while the window exists, writes them
    /// through GWL_STYLE.
    int style() const;
    /// Stores the style bits and, while the window exists, writes them through GWL_STYLE (a
    /// frame change takes effect at the next move).
    void style(int bits);
    /// Whether style bits were set on this object (else `defaultStyle` applies before the
    /// window exists).
    bool hasStyle() const { return m_style.has_value(); }
    /// Whether Tab stops at the window (WS_TABSTOP).
    bool isWsTabstop() const { return (style() & WS_TABSTOP) != 0; }
    /// Whether the window begins a group of the dialog's traversal (WS_GROUP).
    bool isWsGroup() const { return (style() & WS_GROUP) != 0; }
    /// The host's property map; absent until someone sets it.
    const std::optional<PropertyMap>& properties() const { return m_properties; }
    /// The host's property map for changes; absent until someone sets it.
    std::optional<PropertyMap>& properties() { return m_properties; }
    /// Replaces the host's property map.
    void properties(PropertyMap map) { m_properties = std::move(map); }
    /// Event handlers by event name.
    EventTable& handlers() { return m_handlers; }
    /// Event handlers by event name, for reading.
    const EventTable& handlers() const { return m_handlers; }
    /// The font set on this window, nullptr when none is (then `defaultFont` applies).
    const std::shared_ptr<Font>& curFont() const { return m_curFont; }
    /// Sets the window's own font without repainting.
    void curFont(std::shared_ptr<Font> font) { m_curFont = std::move(font); }
    /// The dialog identifier (GWL_ID) the window is created with.
    int id() const;
    /// Sets the dialog identifier, and writes it through GWL_ID while the window exists.
    void id(int value);
    /// Makes the window the dialog's OK button (IDOK) or Cancel button (IDCANCEL).
    void idOK() { id(IDOK); }
    /// Makes the window the dialog's Cancel button (IDCANCEL), which Escape presses.
    void idCancel() { id(IDCANCEL); }

    // --- Geometry -------------------------------------------------------------------------
    /// The client extent: the width and height of `rectangle`.
    Point extent() const { return m_rectangle.extent(); }
    /// Points between this window's client coordinates and the screen.
    Point clientToScreen(Point p) const;
    /// A point on the screen in this window's client coordinates.
    Point screenToClient(Point p) const;
    /// The cursor's position in this window's client coordinates.
    Point cursorWindowPosition() const;

    // --- Looks ----------------------------------------------------------------------------
    /// `curFont` when set, else `defaultFont`. Setting a font repaints an open window.
    virtual std::shared_ptr<Font> font() const;
    /// Sets the window's font; an open window repaints.
    virtual void font(std::shared_ptr<Font> font);
    /// The host's default font, ButtonFont.
    virtual std::shared_ptr<Font> defaultFont() const;
    /// The host's colours: what was set, else system colour WINDOWTEXT / WINDOW.
    virtual Color foreColor() const;
    /// Sets the colour the window draws with.
    virtual void foreColor(Color c);
    /// The colour of the window's background: what was set, else system colour WINDOW.
    virtual Color backColor() const;
    /// Sets the colour of the window's background.
    virtual void backColor(Color c);
    /// The style a new window of this kind is created with.
    virtual int defaultStyle() const { return WS_CHILD | WS_VISIBLE; }
    /// The window class the native window is created with: the host's own class here.
    virtual std::string winClass();
    /// The text the native window is created with.
    virtual std::string initialText() const { return {}; }
    /// The native window's text, empty while the window is not open.
    std::string windowText() const;
    /// Sets the native window's text and repaints; nothing while the window is not open.
    void windowText(const std::string& text);

    // --- Drawing --------------------------------------------------------------------------
    /// The graphics tool while the window exists, else nullptr.
    std::shared_ptr<Pen> pen() const;
    /// Makes the graphics tool (`Pen forDC:medium:` with no device and this window). Called
    /// by `initGraphics` when the window is built.
    virtual std::shared_ptr<Pen> getGraphicsTool();
    /// Makes the graphics tool (`getGraphicsTool`) and keeps it as `graphicsTool`.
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
    /// Gives the keyboard focus to the window (WM_KILLFOCUS to the old one, WM_SETFOCUS here);
    /// nothing while it is not open or an ancestor is disabled.
    void setFocus();
    /// Whether the window is open and has the keyboard focus.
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
    /// The previous window of `window`'s group (see `nextInGroup`).
    Window* previousInGroup(Window& window);
    /// Moves the focus to the next tab stop among the siblings (the previous one with
    /// ShiftKey in `keys`), wrapping; nothing when no other sibling is a visible, enabled
    /// WS_TABSTOP window.
    void tabWithKeys(int keys);
    /// Sends every mouse input to this window until `clearMouseCapture`; nothing while it is
    /// not open.
    void captureMouseInput();
    /// Ends the mouse capture, whichever window has it.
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
    /// Whether the window is open and it and its ancestors are visible.
    bool isVisible() const;
    /// Shows the window (it is created visible when not yet open).
    void showWindow();
    /// Hides the window (it is created hidden when not yet open).
    void hideWindow();
    /// The host's enabling: a disabled window takes no mouse or keyboard input.
    virtual void enable();
    /// Disables the window: it takes no mouse or keyboard input (created disabled when not yet
    /// open).
    virtual void disable();
    /// Whether the window is disabled (WS_DISABLED).
    virtual bool disabled() const;

    // --- Events ---------------------------------------------------------------------------
    /// Runs the handlers of the event and answers the last answer (absent when none). A pane
    /// may replace it to fire one event under another name.
    virtual Value event(const std::string& name, const std::vector<Value>& arguments = {});
    /// Registers a handler for the event, run after the ones already registered; it gets the
    /// event's arguments and its answer becomes the event's answer when it is the last.
    void when(const std::string& name, EventTable::Handler handler);
    /// Registers an action for the event that takes no arguments and answers nothing.
    void when(const std::string& name, std::function<void()> action);

    // --- Posted input -----------------------------------------------------------------------
    /// Queues `perform(selector, arguments)` on this window, run by the input pump after the
    /// current message (entries of CurrentEvents). Dropped when the window closes first.
    void sendInputEventWith(const std::string& selector, std::vector<Value> arguments);
    /// Queues `perform(selector)` with no arguments (see `sendInputEventWith`).
    void sendInputEvent(const std::string& selector);
    /// A mouse-move input event: replaces a mouse-move event of this window still waiting.
    void sendMouseMoveInputEventWith(const std::string& selector, Point p);
    /// Sends a message to this window (0 while it does not exist).
    LResult sendMessage(int message, WParam w = 0, LParam l = 0);

    // --- Life, called by the host -----------------------------------------------------------
    /// Builds the native window (in the parent when there is one), makes the graphics tool,
    /// sets `rectangle`, opens the children and calls `validate`. Nothing when it is open
    /// already; HostError when the parent is not open or the window system refuses.
    virtual void open();
    /// Closes the children, then destroys the native window; nothing for a window that is not
    /// open.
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
    /// The window got the keyboard focus.
    virtual void gettingFocus() {}
    /// The window lost the keyboard focus.
    virtual void losingFocus() {}
    /// Adds a child; opens it at once when this window is open.
    void addSubpane(std::shared_ptr<Window> child);
    /// Removes the child and closes it; nothing when it is not a child of this window.
    void removeSubpane(const Window& child);

    // --- Input, called by the host -------------------------------------------------------------
    /// Points are client coordinates. A double click does what a press does unless overridden.
    virtual void button1Down(Point) {}
    /// The left button was released at the point.
    virtual void button1Up(Point) {}
    /// The mouse moved to the point with the left button held.
    virtual void button1Move(Point) {}
    /// A double click of the left button; does what a press does unless overridden.
    virtual void button1DoubleClick(Point p) { button1Down(p); }
    /// The right button was pressed at the point.
    virtual void button2Down(Point) {}
    /// The right button was released at the point.
    virtual void button2Up(Point) {}
    /// The mouse moved to the point with the right button held.
    virtual void button2Move(Point) {}
    /// A double click of the right button; does what a press does unless overridden.
    virtual void button2DoubleClick(Point p) { button2Down(p); }
    /// A move with no button held.
    virtual void mouseMove(Point) {}
    /// Keys: an answer that is not absent means the key was consumed, and the default
    /// processing of the native window (a control's own key handling) does not run.
    virtual Value characterInput(char32_t) { return {}; }
    /// A control character (codes below 32, and 127) was typed.
    virtual Value controlKeyInput(char32_t) { return {}; }
    /// A key went down: the virtual key and the modifier keys held (ShiftKey, ControlKey,
    /// AltKey).
    virtual Value virtualKeyInputWithKeys(int, int) { return {}; }
    /// A notification from a child control (WM_COMMAND's HIWORD), or BN_CLICKED when the
    /// dialog manager presses this window as the default or cancel button.
    virtual void syncControlEvent(int) {}
    /// An owner-drawn child control's WM_DRAWITEM or WM_MEASUREITEM (the record's address in
    /// `record`), handed back to the control by its parent; absent when this window does not
    /// draw items.
    virtual Value ownerDrawWith(int /*message*/, LParam /*record*/) { return {}; }

    // --- The host's message handlers ----------------------------------------------------------
    /// WM_NCHITTEST: absent, so the default processing decides (HTCLIENT inside the client
    /// area); a window answers HTTRANSPARENT to pass clicks to the window beneath.
    virtual Value wmNchittestWith(WParam, LParam) { return {}; }
    /// WM_SIZE: `updateRectangle`.
    virtual Value wmSizeWith(WParam w, LParam l);
    /// WM_SETFOCUS: `gettingFocus`.
    virtual Value wmSetfocusWith(WParam w, LParam l);
    /// WM_KILLFOCUS: `losingFocus`.
    virtual Value wmKillfocusWith(WParam w, LParam l);
    /// WM_PAINT: the paint cycle around `display`, the pen clipped to the update region.
    virtual Value wmPaintWith(WParam w, LParam l);
    /// WM_LBUTTONDOWN: `button1Down` at the point in client coordinates.
    virtual Value wmLbuttondownWith(WParam w, LParam l);
    /// WM_LBUTTONUP: `button1Up`.
    virtual Value wmLbuttonupWith(WParam w, LParam l);
    /// WM_LBUTTONDBLCLK: `button1DoubleClick`.
    virtual Value wmLbuttondblclkWith(WParam w, LParam l);
    /// WM_RBUTTONDOWN: `button2Down`.
    virtual Value wmRbuttondownWith(WParam w, LParam l);
    /// WM_RBUTTONUP: `button2Up`.
    virtual Value wmRbuttonupWith(WParam w, LParam l);
    /// WM_RBUTTONDBLCLK: `button2DoubleClick`.
    virtual Value wmRbuttondblclkWith(WParam w, LParam l);
    /// WM_MOUSEMOVE: `button1Move` with the left button held, else `button2Move` with the right
    /// one, else `mouseMove`.
    virtual Value wmMousemoveWith(WParam w, LParam l);
    /// WM_KEYDOWN: `virtualKeyInputWithKeys` with the modifier keys; absent (default
    /// processing) when the window declines the key.
    virtual Value wmKeydownWith(WParam w, LParam l);
    /// WM_CHAR: `controlKeyInput` for codes below 32 and 127, else `characterInput`; absent
    /// when the window declines the character.
    virtual Value wmCharWith(WParam w, LParam l);
    /// WM_COMMAND from a child control: that control's `syncControlEvent` with the notification
    /// code; absent for a message from no control or from this window itself.
    virtual Value wmCommandWith(WParam w, LParam l);
    /// WM_DRAWITEM goes back to the control named by the record's handle; absent when no
    /// control takes it (or the record is not live memory).
    virtual Value wmDrawitemWith(WParam w, LParam l);
    /// WM_MEASUREITEM goes to the child with the record's identifier that is measuring;
    /// absent when none takes it.
    virtual Value wmMeasureitemWith(WParam w, LParam l);

    /// The message entry of the window system (see the class comment).
    LResult dispatchMessage(int message, WParam w, LParam l);
    /// The modifier keys held now (ShiftKey, ControlKey, AltKey).
    static int modifierKeys();

protected:
    /// The class's table of operations by name; each subclass answers its own.
    const MethodTable& methods() const override { return classMethods(); }
    /// Creates the native window of this object with the given class, style and rectangle
    /// (parent client coordinates); false when the window system refuses.
    bool createWindow(const std::string& windowClass, int style, const Rectangle& r,
                      WindowHandle parent);
    /// After the native window exists: tool, rectangle, children, validate.
    void finishBuilding();
    /// Opens every child that is not open yet.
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
