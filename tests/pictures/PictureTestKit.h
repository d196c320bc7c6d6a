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

namespace quorvel::testing {

// A bitmap of one colour.
inline std::shared_ptr<host::Bitmap> solidBitmap(host::Point extent, host::Color c) {
    auto bitmap = host::Bitmap::screenExtent(extent);
    bitmap->pen()->fillColor(bitmap->boundingBox(), c);
    return bitmap;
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
