#pragma once

#include <map>
#include <memory>

#include "quorvel/host/windows/DisplayBackend.h"
#include "quorvel/host/windows/InputScript.h"

namespace quorvel::host {

// The display without a screen: the surfaces stay in memory (MainWindow writes them as PNG
// on request), input is a script of timestamped entries, and the clock is virtual unless
// another is given, so a test decides what happens when. Presented rectangles are only
// remembered, per top-level window, for tests that check what a paint damaged.
class HeadlessDisplay : public DisplayBackend {
public:
    HeadlessDisplay();
    ~HeadlessDisplay() override;

    void present(WindowHandle topLevel, const Surface& surface,
                 const Rectangle& damaged) override;
    void windowGone(WindowHandle topLevel) override;
    InputScript& input() override { return m_script; }
    Clock& clock() override { return *m_clock; }
    void useClock(std::unique_ptr<Clock> clock) override;

    // The bounding box of everything presented of a window since it was made; empty when
    // nothing was.
    Rectangle presented(WindowHandle topLevel) const;

private:
    std::unique_ptr<Clock> m_clock;
    InputScript m_script;
    std::map<WindowHandle, Rectangle> m_presented;
};

}  // namespace quorvel::host
