#pragma once

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/PaneTestKit.h"
#include "quorvel/foundation/CPSubPane.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/Surface.h"
#include "quorvel/host/interface/UserLibrary.h"
#include "quorvel/host/windows/Window.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::testing {

// A bitmap of one colour.
inline std::shared_ptr<host::Bitmap> solidBitmap(host::Point extent, host::Color c) {
    auto bitmap = host::Bitmap::screenExtent(extent);
    bitmap->pen()->fillColor(bitmap->boundingBox(), c);
    return bitmap;
}

// The pixels of an open pane as they are on screen, row by row.
inline std::vector<host::Color> screenShot(const host::Window& pane) {
    std::vector<host::Color> pixels;
    const host::Point e = pane.extent();
    for (int y = 0; y < e.y; ++y)
        for (int x = 0; x < e.x; ++x) pixels.push_back(screenPixel(pane, {x, y}));
    return pixels;
}

// The smallest rectangle holding every pixel where two shots of a pane of the extent differ
// (empty when they are the same).
inline host::Rectangle differenceBox(const std::vector<host::Color>& a,
                                     const std::vector<host::Color>& b, host::Point extent) {
    host::Rectangle box;
    bool any = false;
    for (int y = 0; y < extent.y; ++y) {
        for (int x = 0; x < extent.x; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * extent.x + x);
            if (a[i] == b[i]) continue;
            host::Rectangle dot(x, y, x + 1, y + 1);
            box = any ? box.merge(dot) : dot;
            any = true;
        }
    }
    return box;
}

// A one-pixel pane whose timers run actions: it looks at the screen at set times while
// another pane's mouse-tracking loop runs (the loop delivers timer ticks).
class Probe : public CPSubPane {
public:
    std::string className() const override { return "Probe"; }
    // Runs the action once, `milliseconds` from now.
    void after(int milliseconds, std::function<void()> action) {
        const int id = FirstTimer + static_cast<int>(m_actions.size());
        m_actions.push_back(std::move(action));
        host::UserLibrary::setTimer(handle(), id, milliseconds);
    }
    host::Value wmTimerWith(host::WParam id, host::LParam) override {
        const auto index = static_cast<std::size_t>(id - FirstTimer);
        if (id < FirstTimer || index >= m_actions.size()) return {};
        host::UserLibrary::killTimer(handle(), static_cast<int>(id));
        m_actions[index]();
        return {};
    }
    void display() override {}

private:
    static constexpr int FirstTimer = 100;
    std::vector<std::function<void()>> m_actions;
};

}  // namespace quorvel::testing
