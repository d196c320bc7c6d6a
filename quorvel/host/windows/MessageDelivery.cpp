/*
 * Routes a sent message to the window's framework object, else to its class procedure, else to a
 * built-in default procedure that handles hit testing, frame presses, erasing, painting, text and
 * closing. Each entry point looks the handle up again through recordOrFail, so a window destroyed
 * by an earlier step answers 0 instead of being read.
 */
#include "quorvel/host/windows/MessageDelivery.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/windows/ExternalMemory.h"
#include "quorvel/host/windows/NativeWindow.h"
#include "quorvel/host/windows/NonClientFrame.h"
#include "quorvel/host/windows/Window.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::host {

LResult MessageDelivery::sendMessage(WindowHandle h, int message, WParam w, LParam l) {
    NativeWindow* n = m_system.recordOrFail(h);
    if (!n) return 0;
    if (Window* object = n->object) {
        // The object may close its window while it handles the message; keep it alive.
        std::shared_ptr<Object> keep = object->weak_from_this().lock();
        return object->dispatchMessage(message, w, l);
    }
    return defaultProcessing(h, message, w, l);
}

LResult MessageDelivery::defaultProcessing(WindowHandle h, int message, WParam w, LParam l) {
    NativeWindow* n = m_system.recordOrFail(h);
    if (!n) return 0;
    if (n->windowClass.procedure) {
        WindowProcedure procedure = n->windowClass.procedure;
        return procedure(h, message, w, l);
    }
    return defWindowProc(h, message, w, l);
}

LResult MessageDelivery::defWindowProc(WindowHandle h, int message, WParam w, LParam l) {
    NativeWindow* n = m_system.recordOrFail(h);
    if (!n) return 0;
    switch (message) {
    case WM_NCHITTEST:
        // The hit point is made relative to the window's screen origin: a press at screen (110,
        // 60) on a window at (100, 50) is tested at (10, 10) against the client extent.
        return NonClientFrame::hitTest(*n, lParamToPoint(l) - m_system.screenRect(h).origin,
                                       m_system.clientRect(h).extent());
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:   // a quick second press on a bar is a press like the first
        // wParam carries the hit code from the press; once tracking starts,
        // MessagePump::trackScrollBar hands every mouse event to the tracker until the left button
        // is released.
        m_system.frame().tracker().begin(h, static_cast<int>(w), lParamToPoint(l));
        return 0;
    case WM_ERASEBKGND:
        return eraseBackground(*n, w);
    case WM_PAINT: {
        PaintStruct paint = m_system.painting().beginPaint(h);
        m_system.painting().endPaint(h, paint);
        return 0;
    }
    case WM_NCPAINT:
        paintFrame(*n);
        return 0;
    case WM_GETTEXT:
        return copyText(*n, w, l);
    case WM_GETTEXTLENGTH:
        return static_cast<LResult>(n->text.size());
    case WM_SETTEXT:
        // A dead or absent address clears the text rather than failing; the answer is 1 either
        // way.
        n->text = ExternalMemory::isLive(l) ? ExternalMemory::readString(l) : std::string();
        return 1;
    case WM_CLOSE:
        m_system.destroyWindow(h);
        return 0;
    case WM_MOUSEWHEEL:
        // A window that does not scroll with the wheel lets its parent have it.
        if (WindowHandle parent = m_system.parent(h); parent != NullHandle)
            return sendMessage(parent, message, w, l);
        return 0;
    default:
        return 0;
    }
}

LResult MessageDelivery::eraseBackground(const NativeWindow& n, WParam w) {
    // wParam is the device context's number; without a class background or a known context nothing
    // is erased and 0 is answered.
    Pen* pen = m_system.contexts().penOf(static_cast<int>(w));
    if (!n.windowClass.background || !pen) return 0;
    pen->fillColor(m_system.clientRect(n.handle), *n.windowClass.background);
    return 1;
}

LResult MessageDelivery::copyText(const NativeWindow& n, WParam w, LParam l) {
    // One byte is kept for the terminating zero from both the caller's count and the block's size:
    // with w = 5, a large block and text "abcdefg", "abcd" and a zero are written and 4 is
    // answered.
    if (w <= 0 || !ExternalMemory::isLive(l)) return 0;
    std::size_t room = std::min<std::size_t>(static_cast<std::size_t>(w) - 1,
                                             ExternalMemory::sizeOf(l) - 1);
    std::string copied = n.text.substr(0, room);
    std::vector<std::uint8_t> bytes(copied.begin(), copied.end());
    bytes.push_back(0);
    ExternalMemory::write(l, 0, bytes);
    // The count leaves out the terminating zero.
    return static_cast<LResult>(copied.size());
}

void MessageDelivery::paintFrame(const NativeWindow& n) {
    Surface* s = m_system.surface(n.handle);
    // A window without a surface has nothing to paint the frame on.
    if (!s) return;
    NonClientFrame::paint(n, *s, m_system.windowDeviceRect(n.handle),
                          m_system.windowVisibleArea(n.handle));
}

}  // namespace quorvel::host
