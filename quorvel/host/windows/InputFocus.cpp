/*
 * Tracks the focus window, the active top-level window and the mouse capture for one window
 * system, and asks that system about parents, styles and whether windows still exist. `setFocus`
 * stores the new focus before it sends the kill and set messages. The hooks `leaving`, `disabled`
 * and `forget` keep the three handles off windows that are being hidden, disabled or destroyed.
 */
#include "quorvel/host/windows/InputFocus.h"

#include <utility>

#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::host {

WindowHandle InputFocus::setFocus(WindowHandle h) {
    if (h != NullHandle) {
        if (!m_system.isWindowOrFail(h)) return NullHandle;
        // A window with a disabled ancestor (or disabled itself) cannot take the focus.
        for (WindowHandle a = h; a != NullHandle; a = m_system.parent(a))
            if (m_system.style(a) & WS_DISABLED) return NullHandle;
    }
    WindowHandle old = m_focus;
    if (h == old) return old;
    if (h != NullHandle) m_active = m_system.topLevel(h);
    m_focus = h;
    if (old != NullHandle && m_system.isWindow(old))
        m_system.messages().sendMessage(old, WM_KILLFOCUS, h, 0);
    // The focus is compared with h again because the WM_KILLFOCUS handler may already have moved
    // it elsewhere. In that case h never gets WM_SETFOCUS.
    if (h != NullHandle && m_focus == h && m_system.isWindow(h))
        m_system.messages().sendMessage(h, WM_SETFOCUS, old, 0);
    return old;
}

void InputFocus::setActiveWindow(WindowHandle top) {
    if (top == NullHandle) m_active = NullHandle;
    else if (m_system.isWindow(top)) m_active = m_system.topLevel(top);
}

WindowHandle InputFocus::setCapture(WindowHandle h) {
    if (!m_system.isWindowOrFail(h)) return NullHandle;
    return std::exchange(m_capture, h);
}

void InputFocus::leaving(WindowHandle h) {
    // A focus inside h moves through `setFocus`, so the usual kill and set messages are sent. A
    // parent of 0 removes the focus instead.
    if (m_focus != NullHandle && (m_focus == h || m_system.isChild(h, m_focus)))
        setFocus(m_system.parent(h));
}

void InputFocus::disabled(WindowHandle h) {
    if (m_focus == h) setFocus(NullHandle);
    if (m_capture == h) m_capture = NullHandle;
}

void InputFocus::forget(WindowHandle h) {
    if (m_capture == h) m_capture = NullHandle;
    if (m_focus == h) m_focus = NullHandle;
    if (m_active == h) m_active = NullHandle;
}

}  // namespace quorvel::host
