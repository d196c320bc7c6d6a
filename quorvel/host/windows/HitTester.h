#pragma once

#include <vector>

#include "quorvel/host/objects/Point.h"
#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

class WindowSystem;

// Finds the window that takes a mouse message at a screen point, asking each candidate
// WM_NCHITTEST in turn.
class HitTester {
public:
    explicit HitTester(WindowSystem& system) : m_system(system) {}

    // The window that takes a mouse message at a screen point, and the WM_NCHITTEST answer
    // that chose it. Candidates: the deepest visible, enabled window at the point, then the
    // hits among its lower siblings, then its parent, and so up. A candidate answering
    // HTTRANSPARENT passes the point on. 0 when no window takes it.
    WindowHandle windowFromPoint(Point screen, int* hitCode = nullptr);

private:
    void collectCandidates(WindowHandle h, Point screen, std::vector<WindowHandle>& out) const;

    WindowSystem& m_system;
};

}  // namespace quorvel::host
