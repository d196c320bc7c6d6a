#pragma once

#include <optional>
#include <string>
#include <utility>

#include "quorvel/host/objects/Color.h"
#include "quorvel/host/objects/Point.h"
#include "quorvel/host/objects/Rectangle.h"
#include "quorvel/host/windows/WindowClass.h"
#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

/// The user functions of the window system as the panes call them. Each one is the Win32
/// function of the same name over the WindowSystem and the Notifier; an operation whose name
/// has several keywords joins them (`setScrollRange:bar:min:max:redraw:` ->
/// `setScrollRangeBarMinMaxRedraw`).
class UserLibrary {
public:
    // Colours and metrics.
    /// GetSysColor: the system colour of the index (COLOR_WINDOW 5, COLOR_BTNFACE 15, ...);
    /// black (0) for an index the host does not know.
    static Color getSysColor(int index);
    /// SM_CXVSCROLL and SM_CYHSCROLL 16, the screen 1024 x 768, borders 1, edges 2,
    /// double-click box 4; 0 for an index the host does not know.
    static int getSystemMetrics(int index);
    /// MapVirtualKey: with MAPVK_VK_TO_CHAR, the character a virtual key types; 0 for any other
    /// map type or a key that types none.
    static int mapVirtualKey(int code, int mapType);

    // Classes.
    /// GetClassInfo: fills `out` with the registered class of that name; false when there is
    /// none.
    static bool getClassInfo(int instance, const std::string& name, WindowClass& out);
    /// RegisterClass: registers the class and answers its atom; 0 (with `getLastError` set)
    /// when the name is taken.
    static int registerClass(const WindowClass& windowClass);
    /// GetLastError: the fault of the last failing call, 0 when none.
    static int getLastError();
    /// The application's instance handle.
    static int applicationInstance();
    /// The class of the framework's own windows (registered for the application's instance).
    static std::string hostClassName();

    // Windows.
    /// IsWindow: whether the handle names a live window.
    static bool isWindow(WindowHandle h);
    /// GetWindowLong: GWL_STYLE, GWL_EXSTYLE, GWL_ID, GWL_USERDATA, or any index from 0 as
    /// extra storage; 0 for a bad handle or index (with the last error set).
    static int getWindowLong(WindowHandle h, int index);
    /// SetWindowLong: stores the long and answers the old one (style bits take effect at the
    /// window's next move); 0 for a bad handle or index.
    static int setWindowLong(WindowHandle h, int index, int value);
    /// GetWindow: GW_HWNDFIRST, GW_HWNDLAST, GW_HWNDNEXT (lower), GW_HWNDPREV (higher) or
    /// GW_CHILD (the topmost child); the null handle when there is none.
    static WindowHandle getWindowRelationship(WindowHandle h, int relationship);
    /// GetParent: the parent window, or the null handle for a top-level window or a bad handle.
    static WindowHandle getParent(WindowHandle h);
    /// SetWindowPos for the z-order alone (SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE):
    /// `insertAfter` is HWND_TOP, HWND_BOTTOM or the sibling that h goes just below. What the
    /// move uncovers or covers is repainted. False for a bad handle or a window that is no
    /// sibling.
    static bool setWindowPosInsertAfter(WindowHandle h, WindowHandle insertAfter);
    /// ShowWindow: shows or hides the window (what it covered or uncovers is repainted);
    /// answers whether it was visible before.
    static bool showWindow(WindowHandle h, bool show);
    /// EnableWindow: enables or disables the window; answers whether it was disabled before.
    static bool enableWindow(WindowHandle h, bool enable);
    /// IsWindowVisible: the window and all its ancestors are visible.
    static bool isWindowVisible(WindowHandle h);
    /// IsWindowEnabled: the window takes mouse and keyboard input.
    static bool isWindowEnabled(WindowHandle h);
    /// MapWindowPoints: a point from one window's client coordinates to another's (the null
    /// handle stands for the screen).
    static Point mapWindowPoints(WindowHandle from, WindowHandle to, Point p);
    /// ClientToScreen: a point in the window's client coordinates on the screen; unchanged for
    /// a bad handle.
    static Point clientToScreen(WindowHandle h, Point p);
    /// ScreenToClient: a point on the screen in the window's client coordinates; unchanged for
    /// a bad handle.
    static Point screenToClient(WindowHandle h, Point p);
    /// WindowFromPoint: the deepest visible, enabled window under a screen point, passing the
    /// point on where a window answers HTTRANSPARENT; the null handle when none takes it.
    static WindowHandle windowFromPoint(Point screen);

    // Messages.
    /// SendMessage: delivers the message now through the window's dispatch and answers its
    /// result; 0 for a bad handle.
    static LResult sendMessageMsgWparamLparam(WindowHandle h, int message, WParam w, LParam l);
    /// PostMessage: queues the message for the input pump; false for a bad handle.
    static bool postMessage(WindowHandle h, int message, WParam w, LParam l);
    /// DefWindowProc: the host's default processing of the message.
    static LResult defWindowProc(WindowHandle h, int message, WParam w, LParam l);

    // Focus and capture.
    /// SetFocus: gives the keyboard focus to the window (WM_KILLFOCUS to the old one, then
    /// WM_SETFOCUS) and makes its top-level window active; answers the window that had it. A
    /// bad handle or a window with a disabled ancestor changes nothing and answers the null
    /// handle.
    static WindowHandle setFocus(WindowHandle h);
    /// GetFocus: the window with the keyboard focus, or the null handle.
    static WindowHandle getFocus();
    /// SetCapture: sends all mouse input to the window until `releaseCapture`; answers the
    /// window that had the capture (the null handle and no change for a bad handle).
    static WindowHandle setCapture(WindowHandle h);
    /// ReleaseCapture: ends the mouse capture; false when no window had it.
    static bool releaseCapture();
    /// GetCapture: the window with the mouse capture, or the null handle.
    static WindowHandle getCapture();
    /// GetKeyState (as of the current message) and GetAsyncKeyState (now).
    static int getKeyState(int virtualKey);
    /// GetAsyncKeyState: 0x8000 when the key is down now.
    static int getAsyncKeyState(int virtualKey);

    // Timers.
    /// SetTimer: starts (or restarts) timer `id` of the window, ticking WM_TIMER every
    /// `milliseconds` (at least 10); answers the id (1 for id 0), 0 for a bad handle.
    static int setTimer(WindowHandle h, int id, int milliseconds);
    /// KillTimer: stops the timer; false when the window has no such timer.
    static bool killTimer(WindowHandle h, int id);

    // Painting and device contexts.
    /// InvalidateRect: adds the rectangle (the whole client area when absent) to the window's
    /// update region, erasing it first when `erase`; false for a bad handle.
    static bool invalidateRect(WindowHandle h, const std::optional<Rectangle>& r, bool erase);
    /// ValidateRect: removes the rectangle (the whole client area when absent) from the update
    /// region; false for a bad handle.
    static bool validateRect(WindowHandle h, const std::optional<Rectangle>& r);
    /// UpdateWindow: paints the window now when its update region is not empty.
    static bool updateWindow(WindowHandle h);
    /// GetDC: a device context clipped to the window's client area, to give back with
    /// `releaseDCWith`; 0 for a bad handle.
    static int getDC(WindowHandle h);
    /// `releaseDC:with:`: the window and the context.
    static bool releaseDCWith(WindowHandle h, int hdc);
    /// ScrollWindow: moves the pixels of `rect` (the client area and the children when absent),
    /// clipped to `clip`, by (dx, dy) and adds the uncovered strip to the update region;
    /// answers 1, or 0 for a bad handle.
    static int scrollWindowXAmountYAmountLpRectClipRect(WindowHandle h, int dx, int dy,
                                                        const std::optional<Rectangle>& rect,
                                                        const std::optional<Rectangle>& clip);

    // Scroll bars (bar SB_HORZ 0 or SB_VERT 1).
    /// SetScrollRange: sets the bar's range and clamps the position into it; an empty range
    /// (min == max) hides a window's bar, a real one shows it. False for a bad handle or bar.
    static bool setScrollRangeBarMinMaxRedraw(WindowHandle h, int bar, int min, int max,
                                              bool redraw);
    /// (min, max).
    static std::pair<int, int> getScrollRange(WindowHandle h, int bar);
    /// SetScrollPos: moves the bar's thumb, kept within the range; answers the old position.
    static int setScrollPosBarPositionRedraw(WindowHandle h, int bar, int position, bool redraw);
    /// GetScrollPos: the bar's thumb position; 0 for a bad handle or bar.
    static int getScrollPos(WindowHandle h, int bar);

    /// MessageBeep: sounds the bell (Terminal).
    static bool messageBeep(int type);
};

}  // namespace quorvel::host
