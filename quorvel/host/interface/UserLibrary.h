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
    /// Colours and metrics.
    static Color getSysColor(int index);
    /// SM_CXVSCROLL and SM_CYHSCROLL 16, the screen 1024 x 768, borders 1, edges 2,
    /// double-click box 4; 0 for an index the host does not know.
    static int getSystemMetrics(int index);
    static int mapVirtualKey(int code, int mapType);

    /// Classes.
    static bool getClassInfo(int instance, const std::string& name, WindowClass& out);
    static int registerClass(const WindowClass& windowClass);
    static int getLastError();
    /// The application's instance handle.
    static int applicationInstance();
    /// The class of the framework's own windows (registered for the application's instance).
    static std::string hostClassName();

    /// Windows.
    static bool isWindow(WindowHandle h);
    static int getWindowLong(WindowHandle h, int index);
    static int setWindowLong(WindowHandle h, int index, int value);
    static WindowHandle getWindowRelationship(WindowHandle h, int relationship);
    static WindowHandle getParent(WindowHandle h);
    /// SetWindowPos for the z-order alone (SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE):
    /// `insertAfter` is HWND_TOP, HWND_BOTTOM or the sibling that h goes just below. What the
    /// move uncovers or covers is repainted. False for a bad handle or a window that is no
    /// sibling.
    static bool setWindowPosInsertAfter(WindowHandle h, WindowHandle insertAfter);
    static bool showWindow(WindowHandle h, bool show);
    static bool enableWindow(WindowHandle h, bool enable);
    static bool isWindowVisible(WindowHandle h);
    static bool isWindowEnabled(WindowHandle h);
    static Point mapWindowPoints(WindowHandle from, WindowHandle to, Point p);
    static Point clientToScreen(WindowHandle h, Point p);
    static Point screenToClient(WindowHandle h, Point p);
    static WindowHandle windowFromPoint(Point screen);

    /// Messages.
    static LResult sendMessageMsgWparamLparam(WindowHandle h, int message, WParam w, LParam l);
    static bool postMessage(WindowHandle h, int message, WParam w, LParam l);
    static LResult defWindowProc(WindowHandle h, int message, WParam w, LParam l);

    /// Focus and capture.
    static WindowHandle setFocus(WindowHandle h);
    static WindowHandle getFocus();
    static WindowHandle setCapture(WindowHandle h);
    static bool releaseCapture();
    static WindowHandle getCapture();
    /// GetKeyState (as of the current message) and GetAsyncKeyState (now).
    static int getKeyState(int virtualKey);
    static int getAsyncKeyState(int virtualKey);

    /// Timers.
    static int setTimer(WindowHandle h, int id, int milliseconds);
    static bool killTimer(WindowHandle h, int id);

    /// Painting and device contexts.
    static bool invalidateRect(WindowHandle h, const std::optional<Rectangle>& r, bool erase);
    static bool validateRect(WindowHandle h, const std::optional<Rectangle>& r);
    static bool updateWindow(WindowHandle h);
    static int getDC(WindowHandle h);
    /// `releaseDC:with:`: the window and the context.
    static bool releaseDCWith(WindowHandle h, int hdc);
    static int scrollWindowXAmountYAmountLpRectClipRect(WindowHandle h, int dx, int dy,
                                                        const std::optional<Rectangle>& rect,
                                                        const std::optional<Rectangle>& clip);

    /// Scroll bars (bar SB_HORZ 0 or SB_VERT 1).
    static bool setScrollRangeBarMinMaxRedraw(WindowHandle h, int bar, int min, int max,
                                              bool redraw);
    /// (min, max).
    static std::pair<int, int> getScrollRange(WindowHandle h, int bar);
    static int setScrollPosBarPositionRedraw(WindowHandle h, int bar, int position, bool redraw);
    static int getScrollPos(WindowHandle h, int bar);

    /// MessageBeep: sounds the bell (Terminal).
    static bool messageBeep(int type);
};

}  // namespace quorvel::host
