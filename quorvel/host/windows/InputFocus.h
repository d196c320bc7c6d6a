#pragma once

#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

class WindowSystem;

// Where keyboard and mouse input goes: the focus window, the active top-level window and
// the mouse capture, with the protocol of moving the focus (WM_KILLFOCUS to the old focus,
// then WM_SETFOCUS to the new one).
class InputFocus {
public:
    explicit InputFocus(WindowSystem& system) : m_system(system) {}

    // Answers the old focus. Nothing is sent when h already has the focus; otherwise
    // WM_KILLFOCUS goes to the old focus (wParam = h, `focus` already answers h), then
    // WM_SETFOCUS to h (wParam = old). h = 0 removes the focus. A bad handle, or a window
    // with a disabled ancestor, changes nothing and answers 0. The focus makes its top-level
    // window the active one.
    WindowHandle setFocus(WindowHandle h);
    WindowHandle focus() const { return m_focus; }
    WindowHandle activeWindow() const { return m_active; }
    void setActiveWindow(WindowHandle topLevel);
    // Answers the old capture; 0 and no change for a bad handle.
    WindowHandle setCapture(WindowHandle h);
    bool releaseCapture() {
        m_capture = NullHandle;
        return true;
    }
    WindowHandle capture() const { return m_capture; }

    // A window is about to be hidden or destroyed: a focus inside it moves to its parent.
    void leaving(WindowHandle h);
    // A window was disabled: it loses the focus and the capture.
    void disabled(WindowHandle h);
    // A window is gone: nothing refers to it any more (no message is sent).
    void forget(WindowHandle h);

private:
    WindowSystem& m_system;
    WindowHandle m_focus = NullHandle;
    WindowHandle m_active = NullHandle;
    WindowHandle m_capture = NullHandle;
};

}  // namespace quorvel::host
