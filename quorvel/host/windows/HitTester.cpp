/*
 * Finds the target of a mouse point in two passes. collectCandidates lists, depth first, the
 * visible and enabled windows under the point, each child ahead of its parent. windowFromPoint
 * then sends WM_NCHITTEST to each in that order until one does not answer HTTRANSPARENT.
 */
#include "quorvel/host/windows/HitTester.h"

#include "quorvel/host/objects/Rectangle.h"
#include "quorvel/host/windows/NativeWindow.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::host {

namespace {

bool takesInput(const NativeWindow& n) {
    return (n.style & WS_VISIBLE) && !(n.style & WS_DISABLED);
}

}  // namespace

void HitTester::collectCandidates(WindowHandle h, Point screen,
                                  std::vector<WindowHandle>& out) const {
    NativeWindow* n = m_system.record(h);
    Rectangle clientOnScreen = Rectangle::originExtent(m_system.clientToScreen(h, Point()),
                                                       m_system.clientRect(h).extent());
    // Children are searched only when the point is in the client area, so a point on the frame
    // goes to the window itself; for T holding A holding B, the list is B, A, T.
    if (clientOnScreen.containsPoint(screen)) {
        for (WindowHandle c : n->children) {
            if (!takesInput(*m_system.record(c))) continue;
            if (m_system.screenRect(c).containsPoint(screen)) collectCandidates(c, screen, out);
        }
    }
    out.push_back(h);
}

WindowHandle HitTester::windowFromPoint(Point screen, int* hitCode) {
    std::vector<WindowHandle> candidates;
    for (WindowHandle top : m_system.topLevelWindows()) {
        NativeWindow* n = m_system.record(top);
        if (takesInput(*n) && n->rect.containsPoint(screen))
            collectCandidates(top, screen, candidates);
    }
    for (WindowHandle c : candidates) {
        // An earlier candidate's hit-test handling may destroy a later one, so each is checked
        // before it is asked.
        if (!m_system.isWindow(c)) continue;
        int code = static_cast<int>(
            m_system.messages().sendMessage(c, WM_NCHITTEST, 0, pointToLParam(screen)));
        if (code == HTTRANSPARENT) continue;
        if (hitCode) *hitCode = code;
        return c;
    }
    if (hitCode) *hitCode = HTNOWHERE;
    return NullHandle;
}

}  // namespace quorvel::host
