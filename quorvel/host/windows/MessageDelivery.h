#pragma once

#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

class WindowSystem;
struct NativeWindow;

// Delivers messages to windows: a sent message goes at once to the window's framework
// object (its named handlers) or, without one, to the class procedure; the default window
// procedure answers the messages every window understands. Every operation answers 0 for a
// bad handle and sets the window system's last error.
class MessageDelivery {
public:
    explicit MessageDelivery(WindowSystem& system) : m_system(system) {}

    // Delivers the message at once: through the framework object's named handlers when the
    // window has one, else to the class's procedure.
    LResult sendMessage(WindowHandle h, int message, WParam w, LParam l);
    // The class procedure of the window (or the default window procedure).
    LResult defaultProcessing(WindowHandle h, int message, WParam w, LParam l);
    // The default window procedure: WM_NCHITTEST, WM_NCLBUTTONDOWN and WM_NCLBUTTONDBLCLK (a
    // press on a scroll bar starts tracking it: ScrollBarTracker), WM_ERASEBKGND (the class brush), WM_PAINT
    // (validates), WM_GETTEXT / WM_SETTEXT / WM_GETTEXTLENGTH, WM_NCPAINT (the frame),
    // WM_CLOSE (destroys); every other message answers 0.
    LResult defWindowProc(WindowHandle h, int message, WParam w, LParam l);

private:
    LResult eraseBackground(const NativeWindow& n, WParam w);
    LResult copyText(const NativeWindow& n, WParam w, LParam l);
    void paintFrame(const NativeWindow& n);

    WindowSystem& m_system;
};

}  // namespace quorvel::host
