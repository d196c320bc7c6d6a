/*
 * Implements USER32 calls as static forwards. Most go to the current window system and its parts
 * for messages, focus, timers, painting, frames, device contexts and hit testing; posting and key
 * state go through Notifier, so they share the pump's queue and key table; the beep rings the
 * terminal bell. System metrics are fixed numbers here, not read from the window system.
 */
#include "quorvel/host/interface/UserLibrary.h"

#include "quorvel/host/windows/Keyboard.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/graphics/SystemColors.h"
#include "quorvel/host/interface/Terminal.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::host {

namespace {
// The window system is looked up on each call, never kept.
WindowSystem& system() {
    return WindowSystem::current();
}
}  // namespace

Color UserLibrary::getSysColor(int index) {
    return SystemColors::color(index);
}

int UserLibrary::getSystemMetrics(int index) {
    // Fixed metrics: scroll bars and thumbs 16, caption 18, border 1, double-click area 4, edge 2;
    // any index not listed answers 0.
    switch (index) {
    case SM_CXSCREEN: return WindowSystem::ScreenWidth;
    case SM_CYSCREEN: return WindowSystem::ScreenHeight;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return 16;
    case SM_CYCAPTION: return 18;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    default: return 0;
    }
}

int UserLibrary::mapVirtualKey(int code, int mapType) {
    // Only the virtual-key-to-character map type is handled; every other map type answers 0.
    return mapType == MAPVK_VK_TO_CHAR ? Keyboard::mapVirtualKeyToChar(code) : 0;
}

bool UserLibrary::getClassInfo(int instance, const std::string& name, WindowClass& out) {
    return system().getClassInfo(instance, name, out);
}

int UserLibrary::registerClass(const WindowClass& windowClass) {
    return system().registerClass(windowClass);
}

int UserLibrary::getLastError() {
    return system().lastError();
}

int UserLibrary::applicationInstance() {
    return WindowSystem::ApplicationInstance;
}

std::string UserLibrary::hostClassName() {
    return WindowSystem::HostClassName;
}

bool UserLibrary::isWindow(WindowHandle h) {
    return system().isWindow(h);
}

int UserLibrary::getWindowLong(WindowHandle h, int index) {
    return system().getWindowLong(h, index);
}

int UserLibrary::setWindowLong(WindowHandle h, int index, int value) {
    return system().setWindowLong(h, index, value);
}

WindowHandle UserLibrary::getWindowRelationship(WindowHandle h, int relationship) {
    return system().getWindow(h, relationship);
}

WindowHandle UserLibrary::getParent(WindowHandle h) {
    return system().parent(h);
}

bool UserLibrary::setWindowPosInsertAfter(WindowHandle h, WindowHandle insertAfter) {
    // HWND_TOP brings the window to the top of its siblings.
    if (insertAfter == HWND_TOP) return system().bringToTop(h);
    if (insertAfter == HWND_BOTTOM) {
        const WindowHandle last = system().getWindow(h, GW_HWNDLAST);
        // A window that is already last only reports whether the handle is a window; otherwise it
        // goes below the last sibling, so with siblings A, B, C and h = A the order becomes B, C,
        // A.
        return last == h ? system().isWindow(h) : system().placeBelow(h, last);
    }
    // Any other handle is taken as the sibling to sit directly below.
    return system().placeBelow(h, insertAfter);
}

bool UserLibrary::showWindow(WindowHandle h, bool show) {
    return system().showWindow(h, show);
}

bool UserLibrary::enableWindow(WindowHandle h, bool enable) {
    return system().enableWindow(h, enable);
}

bool UserLibrary::isWindowVisible(WindowHandle h) {
    return system().isWindowVisible(h);
}

bool UserLibrary::isWindowEnabled(WindowHandle h) {
    return system().isWindowEnabled(h);
}

Point UserLibrary::mapWindowPoints(WindowHandle from, WindowHandle to, Point p) {
    return system().mapWindowPoints(from, to, p);
}

Point UserLibrary::clientToScreen(WindowHandle h, Point p) {
    return system().clientToScreen(h, p);
}

Point UserLibrary::screenToClient(WindowHandle h, Point p) {
    return system().screenToClient(h, p);
}

WindowHandle UserLibrary::windowFromPoint(Point screen) {
    return system().hitTester().windowFromPoint(screen);
}

LResult UserLibrary::sendMessageMsgWparamLparam(WindowHandle h, int message, WParam w, LParam l) {
    return system().messages().sendMessage(h, message, w, l);
}

bool UserLibrary::postMessage(WindowHandle h, int message, WParam w, LParam l) {
    // Routed through Notifier so the message joins the same pump queue that run and processNext
    // take from.
    return Notifier::postMessage(h, message, w, l);
}

LResult UserLibrary::defWindowProc(WindowHandle h, int message, WParam w, LParam l) {
    return system().messages().defWindowProc(h, message, w, l);
}

WindowHandle UserLibrary::setFocus(WindowHandle h) {
    return system().focus().setFocus(h);
}

WindowHandle UserLibrary::getFocus() {
    return system().focus().focus();
}

WindowHandle UserLibrary::setCapture(WindowHandle h) {
    return system().focus().setCapture(h);
}

bool UserLibrary::releaseCapture() {
    return system().focus().releaseCapture();
}

WindowHandle UserLibrary::getCapture() {
    return system().focus().capture();
}

int UserLibrary::getKeyState(int virtualKey) {
    return Notifier::keyState(virtualKey);
}

int UserLibrary::getAsyncKeyState(int virtualKey) {
    return Notifier::asyncKeyState(virtualKey);
}

int UserLibrary::setTimer(WindowHandle h, int id, int milliseconds) {
    // Setting goes through the window system, while killing goes straight to its timer table.
    return system().setTimer(h, id, milliseconds);
}

bool UserLibrary::killTimer(WindowHandle h, int id) {
    return system().timers().kill(h, id);
}

bool UserLibrary::invalidateRect(WindowHandle h, const std::optional<Rectangle>& r, bool erase) {
    return system().painting().invalidateRect(h, r, erase);
}

bool UserLibrary::validateRect(WindowHandle h, const std::optional<Rectangle>& r) {
    return system().painting().validateRect(h, r);
}

bool UserLibrary::updateWindow(WindowHandle h) {
    return system().painting().updateWindow(h);
}

int UserLibrary::getDC(WindowHandle h) {
    // The handle answered here is what releaseDCWith and GDILibrary take; the pair is released
    // through the context table.
    return system().getDC(h);
}

bool UserLibrary::releaseDCWith(WindowHandle h, int hdc) {
    return system().contexts().release(h, hdc);
}

int UserLibrary::scrollWindowXAmountYAmountLpRectClipRect(WindowHandle h, int dx, int dy,
                                                          const std::optional<Rectangle>& rect,
                                                          const std::optional<Rectangle>& clip) {
    return system().painting().scrollWindow(h, dx, dy, rect, clip);
}

bool UserLibrary::setScrollRangeBarMinMaxRedraw(WindowHandle h, int bar, int min, int max,
                                                bool redraw) {
    return system().frame().setScrollRange(h, bar, min, max, redraw);
}

std::pair<int, int> UserLibrary::getScrollRange(WindowHandle h, int bar) {
    // The whole scroll bar state is read, but only its range is answered.
    ScrollBarState state = system().frame().scrollBar(h, bar);
    return {state.min, state.max};
}

int UserLibrary::setScrollPosBarPositionRedraw(WindowHandle h, int bar, int position, bool redraw) {
    return system().frame().setScrollPos(h, bar, position, redraw);
}

int UserLibrary::getScrollPos(WindowHandle h, int bar) {
    return system().frame().scrollPos(h, bar);
}

bool UserLibrary::messageBeep(int) {
    // The beep type is ignored; the bell rings and the call answers true every time.
    Terminal::bell();
    return true;
}

}  // namespace quorvel::host
