#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quorvel/host/objects/Point.h"
#include "quorvel/host/objects/Rectangle.h"
#include "quorvel/host/graphics/Region.h"
#include "quorvel/host/graphics/Surface.h"
#include "quorvel/host/windows/DeviceContextTable.h"
#include "quorvel/host/windows/HitTester.h"
#include "quorvel/host/windows/InputFocus.h"
#include "quorvel/host/windows/MessageDelivery.h"
#include "quorvel/host/windows/NativeWindow.h"
#include "quorvel/host/windows/NonClientFrame.h"
#include "quorvel/host/windows/PaintCycle.h"
#include "quorvel/host/windows/TimerQueue.h"
#include "quorvel/host/windows/WindowClass.h"
#include "quorvel/host/windows/WindowClassTable.h"
#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

class Clock;
class Pen;
class Window;

// What CreateWindow takes.
struct CreateParameters {
    std::string className;
    std::string title;
    int style = 0;
    int exStyle = 0;
    // In the parent's client coordinates; in screen coordinates for a top-level window.
    Rectangle rectangle;
    WindowHandle parent = NullHandle;
    int id = 0;
    int instance = 0;             // 0: the application's instance
    Window* object = nullptr;     // the framework object that receives the messages
};

// The tree of native windows: creating and destroying them, parent, children and z-order,
// class name, styles and window words, texts, geometry, visibility and enabling. Every other
// concern is a part of its own, owned here and reached through its accessor: the window
// classes (classes(): WindowClassTable), update regions and the paint cycle (painting():
// PaintCycle), the timers on the host's clock (timers(): TimerQueue), focus, activation and
// capture (focus(): InputFocus), the live device contexts (contexts():
// DeviceContextTable), message delivery and the default window procedure (messages():
// MessageDelivery), hit testing (hitTester(): HitTester) and the non-client frame with the
// scroll-bar numbers (frame(): NonClientFrame). The host context (HostContext) owns the
// window system; a fresh context has a fresh one.
//
// Handles are ints, never reused while the process runs. Every operation on an unknown or
// destroyed handle answers a defined value (0, false, an empty rectangle or region) and sets
// the last error to ERROR_INVALID_WINDOW_HANDLE; none of them fails in another way.
//
// Coordinates: a window's rectangle is in its parent's client coordinates (screen
// coordinates for a top-level window). The client area is the rectangle less the non-client
// frame: 1 pixel for WS_BORDER, 2 for WS_EX_CLIENTEDGE, 16 on the right for WS_VSCROLL and at
// the bottom for WS_HSCROLL. Client coordinates have (0, 0) at the client's top-left.
// "Device" coordinates are those of the top-level window's surface (its window rectangle's
// top-left is (0, 0)).
class WindowSystem {
public:
    static constexpr int ApplicationInstance = WindowClassTable::ApplicationInstance;
    // The class of the framework's own windows; registered for the application's instance.
    static constexpr const char* HostClassName = WindowClassTable::HostClassName;
    static constexpr int ScreenWidth = 1024;
    static constexpr int ScreenHeight = 768;

    // The window system of the current host context.
    static WindowSystem& current();

    // Timers read `clock`.
    explicit WindowSystem(const Clock& clock);
    ~WindowSystem();
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    // --- Classes ------------------------------------------------------------------------
    // A nonzero atom, or 0 with last error 1410 when the name (any case) is already
    // registered for the instance.
    int registerClass(const WindowClass& windowClass);
    // Fills `out` and answers true; false with last error 1411 when no such class is
    // registered for the instance (system classes of instance 0 are found for any instance).
    bool getClassInfo(int instance, const std::string& name, WindowClass& out);
    bool unregisterClass(const std::string& name, int instance);

    // --- Windows --------------------------------------------------------------------------
    // The handle, or 0 with last error 1407 (unknown class) or 1400 (bad parent). A child
    // goes to the bottom of its siblings, a top-level window to the top. WM_CREATE is sent.
    // A visible window starts with its whole client area invalid.
    WindowHandle createWindow(const CreateParameters& parameters);
    // Destroys the window and its children (children first), with their timers, posted
    // messages and input events; focus and capture inside it are dropped. False for a bad
    // handle.
    bool destroyWindow(WindowHandle h);
    // Removes the window and its children without sending any message (their objects only
    // learn that the windows are gone): for objects destroyed while their window is open,
    // which may happen as the program exits. False for a bad handle.
    bool discardWindow(WindowHandle h);
    bool isWindow(WindowHandle h) const;
    // isWindow that sets ERROR_INVALID_WINDOW_HANDLE when the answer is false.
    bool isWindowOrFail(WindowHandle h) const;
    std::vector<WindowHandle> topLevelWindows() const;

    // The framework object of a window, or nullptr.
    Window* windowObject(WindowHandle h) const;
    void attachObject(WindowHandle h, Window* object);

    WindowHandle parent(WindowHandle h) const;
    // The top-level window holding h (h itself for a top-level window); 0 for a bad handle.
    WindowHandle topLevel(WindowHandle h) const;
    bool isChild(WindowHandle parent, WindowHandle h) const;   // h is a descendant
    // Children in z-order, topmost first.
    std::vector<WindowHandle> children(WindowHandle h) const;
    // GetWindow: GW_HWNDFIRST, GW_HWNDLAST, GW_HWNDNEXT (lower), GW_HWNDPREV (higher),
    // GW_CHILD (the topmost child). 0 when there is none.
    WindowHandle getWindow(WindowHandle h, int relationship) const;
    // Moves h in its siblings' order: to the top, or just below `after`.
    bool bringToTop(WindowHandle h);
    bool placeBelow(WindowHandle h, WindowHandle after);

    std::string className(WindowHandle h) const;
    int classStyle(WindowHandle h) const;
    // GWL_STYLE, GWL_EXSTYLE, GWL_ID, GWL_USERDATA, or any index >= 0 as extra storage.
    // SetWindowLong answers the old value and only stores the bits (frame changes take
    // effect when the window is next moved). Bad index: 0 with ERROR_INVALID_PARAMETER.
    int getWindowLong(WindowHandle h, int index) const;
    int setWindowLong(WindowHandle h, int index, int value);
    int style(WindowHandle h) const { return getWindowLong(h, GWL_STYLE); }
    // The first child of `dialog` whose identifier is id, or 0.
    WindowHandle dialogItem(WindowHandle dialog, int id) const;

    std::string windowText(WindowHandle h) const;
    bool setWindowText(WindowHandle h, const std::string& text);

    // --- Geometry ---------------------------------------------------------------------------
    Rectangle windowRect(WindowHandle h) const;      // parent client coordinates
    Rectangle screenRect(WindowHandle h) const;
    Rectangle clientRect(WindowHandle h) const;      // (0, 0) with the client extent
    // The client area's offset inside the window rectangle (the frame's left and top).
    Point clientOffset(WindowHandle h) const;
    // Moves and sizes; a size change sends WM_SIZE (wParam 0, lParam width and height) and
    // invalidates as CS_HREDRAW and CS_VREDRAW say; what the window uncovered in its parent
    // becomes invalid there.
    bool moveWindow(WindowHandle h, const Rectangle& rectangle, bool repaint = true);
    Point clientToScreen(WindowHandle h, Point p) const;
    Point screenToClient(WindowHandle h, Point p) const;
    // From the client coordinates of `from` to those of `to`; 0 stands for the screen.
    Point mapWindowPoints(WindowHandle from, WindowHandle to, Point p) const;

    // --- Visibility and enabling ----------------------------------------------------------
    // Answers whether the window was visible before.
    bool showWindow(WindowHandle h, bool show);
    // The window and all its ancestors are visible.
    bool isWindowVisible(WindowHandle h) const;
    // Answers whether the window was disabled before.
    bool enableWindow(WindowHandle h, bool enable);
    bool isWindowEnabled(WindowHandle h) const;

    // --- Timers -----------------------------------------------------------------------------
    // The timer id (1 for id 0), or 0 for a bad handle. The same (h, id) replaces and
    // restarts the timer; periods under 10 ms become 10. The first tick is due `ms` after
    // now.
    int setTimer(WindowHandle h, int id, int milliseconds);

    // --- Where a window paints ----------------------------------------------------------------
    // The surface a window paints into (its top-level window's), or nullptr.
    Surface* surface(WindowHandle h) const;
    // The client area in device coordinates.
    Rectangle clientDeviceRect(WindowHandle h) const;
    // The pixels of the client area that are on view, in device coordinates: the client
    // within every ancestor's client area, less the higher siblings of the window and of each
    // ancestor (and the children, with WS_CLIPCHILDREN). Empty when the window is hidden.
    Region visibleRegion(WindowHandle h) const;
    // The window rectangle (frame included) in device coordinates, and the part of it on
    // view (not clipped by its own children): where the frame is drawn.
    Rectangle windowDeviceRect(WindowHandle h) const;
    Region windowVisibleArea(WindowHandle h) const;

    // --- Device contexts --------------------------------------------------------------------
    // GetDC: a context on the visible client area with a pen of its own; 0 for a bad handle.
    int getDC(WindowHandle h);
    // Binds `pen` to the window's visible client area (narrowed to `clip`, client
    // coordinates, when given) and answers the context that now holds it. Counted as a
    // borrowed context until released.
    int bindPen(WindowHandle h, Pen& pen, const std::optional<Region>& clip = std::nullopt);

    // --- Errors -----------------------------------------------------------------------------
    int lastError() const { return m_lastError; }
    void setLastError(int code) { m_lastError = code; }

    // --- The parts ----------------------------------------------------------------------------
    // Each part keeps the contracts of its operations in its own header.
    WindowClassTable& classes() { return m_classes; }
    TimerQueue& timers() { return m_timers; }
    const TimerQueue& timers() const { return m_timers; }
    InputFocus& focus() { return m_focus; }
    const InputFocus& focus() const { return m_focus; }
    PaintCycle& painting() { return m_paint; }
    const PaintCycle& painting() const { return m_paint; }
    DeviceContextTable& contexts() { return m_contexts; }
    const DeviceContextTable& contexts() const { return m_contexts; }
    MessageDelivery& messages() { return m_messages; }
    HitTester& hitTester() { return m_hits; }
    NonClientFrame& frame() { return m_frame; }
    // The client area of h may have changed from `oldExtent`: WM_SIZE when it did.
    void clientAreaChanged(WindowHandle h, Point oldExtent);
    // The record of a window, for the parts; nullptr for a bad handle (recordOrFail also
    // sets ERROR_INVALID_WINDOW_HANDLE).
    NativeWindow* record(WindowHandle h) const { return find(h); }
    NativeWindow* recordOrFail(WindowHandle h) const { return findOrFail(h); }
    // A device context on the window's visible client area (narrowed to `clip`, client
    // coordinates): `pen` bound to it, or a pen of its own when nullptr. 0 for a bad handle.
    int openDeviceContext(WindowHandle h, Pen* pen, const std::optional<Region>& clip);
    // Called with every window that goes away, after its messages were sent (the input
    // pump forgets what waits for it).
    void whenWindowGone(std::function<void(WindowHandle)> hook) { m_windowGone = std::move(hook); }
    /// Called with a top-level window and the part of its surface (device coordinates) that
    /// is about to be drawn: a device context opened on it, or a window painted at once
    /// (UpdateWindow). The host context tells the display, which shows that part again
    /// when it next presents or waits, as drawing outside the input pump's paints is shown.
    void whenDrawing(std::function<void(WindowHandle, const Rectangle&)> hook) {
        m_drawing = std::move(hook);
    }
    /// Tells the drawing hook that the part `device` of h's top-level surface is drawn.
    void drawing(WindowHandle h, const Rectangle& device);
    // Removes every window without a message: the objects only learn that their windows are
    // gone. The host context does it before it is dropped.
    void discardAll();

private:
    using Native = NativeWindow;

    Native* find(WindowHandle h) const;
    Native* findOrFail(WindowHandle h) const;
    void destroySubtree(WindowHandle h);
    std::vector<WindowHandle> subtree(WindowHandle h) const;
    void freeWindow(WindowHandle h);
    void unlink(Native& n);
    std::vector<WindowHandle>& siblingList(const Native& n);
    const std::vector<WindowHandle>& siblingList(const Native& n) const;
    Point deviceOrigin(WindowHandle h) const;   // window rectangle's top-left in device coords
    Region visibleArea(WindowHandle h, const Rectangle& deviceRect, bool clipChildren) const;

    std::map<WindowHandle, std::unique_ptr<Native>> m_windows;
    std::vector<WindowHandle> m_topLevel;            // z-order, topmost first
    WindowClassTable m_classes;
    TimerQueue m_timers;
    DeviceContextTable m_contexts;
    InputFocus m_focus{*this};
    PaintCycle m_paint{*this};
    MessageDelivery m_messages{*this};
    HitTester m_hits{*this};
    NonClientFrame m_frame{*this};
    std::function<void(WindowHandle)> m_windowGone;
    std::function<void(WindowHandle, const Rectangle&)> m_drawing;
    int m_lastError = 0;
};


}  // namespace quorvel::host
