#pragma once

#include <memory>
#include <vector>

#include "foundation/PaneFixture.h"
#include "quorvel/grids/CPScrollingPane.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/interface/UserLibrary.h"

namespace quorvel::testing {

// A grid of 50 x 18 cells below a 20-pixel header, painting white with the highlighted cell
// blue, and writing down every area it was asked to paint.
class TestGrid : public CPScrollingPane {
public:
    static constexpr host::Color Blue = 0x00FF0000;
    static constexpr host::Color White = 0x00FFFFFF;

    TestGrid(int columns, int rows) {
        cellSize({50, 18});
        totalCells({columns, rows});
    }
    host::Point headerExtent() const override { return {0, header}; }
    bool dragScrolls() const override { return drags; }
    void paintOn(host::Pen& pen, const host::Rectangle& exposed) override {
        painted.push_back(exposed);
        pen.fillColor(exposed, White);
        if (shownCell()) pen.fillColor(rectForCell(*shownCell()), Blue);
        paintFocusFrame(pen);
    }

    int header = 20;
    bool drags = false;
    std::vector<host::Rectangle> painted;
};

// Scroll-bar messages as the host's bars send them.
inline host::WParam scrollCode(int code, int position = 0) {
    return static_cast<host::WParam>(code) | (static_cast<host::WParam>(position) << 16);
}

inline int scrollMax(const host::Window& pane, int bar) {
    return host::UserLibrary::getScrollRange(pane.handle(), bar).second;
}

// Presses and releases a key 10 ms from now, with a modifier key (VK_SHIFT, VK_CONTROL)
// held around it when one is given, and runs the input.
inline void pressKey(int key, int modifier = 0) {
    auto& script = host::Notifier::script().at(host::Notifier::millisecondClockValue() + 10);
    if (modifier) script.keyDown(modifier);
    script.key(key);
    if (modifier) script.keyUp(modifier);
    host::Notifier::run();
}

}  // namespace quorvel::testing
