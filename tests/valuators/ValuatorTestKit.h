#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/PaneFixture.h"
#include "quorvel/foundation/CPSubPane.h"
#include "quorvel/host/Bitmap.h"
#include "quorvel/host/Pen.h"
#include "quorvel/host/Surface.h"
#include "quorvel/host/Window.h"
#include "quorvel/host/WindowSystem.h"
#include "quorvel/valuators/CPValuator.h"

namespace quorvel::testing {

// The pane fixture, checking after every test that no bitmap and no clip region is left
// alive once the panes are closed.
class ValuatorFixture : public PaneFixture {
protected:
    void SetUp() override {
        PaneFixture::SetUp();
        m_bitmapsAtStart = host::Bitmap::liveCount();
    }
    void TearDown() override {
        PaneFixture::TearDown();
        EXPECT_EQ(host::Bitmap::liveCount(), m_bitmapsAtStart) << "bitmaps left alive";
        EXPECT_EQ(host::Pen::liveRegionCount(), 0) << "clip regions left alive";
    }

private:
    int m_bitmapsAtStart = 0;
};

// The valuator events in the order they came, each with the value the pane had then.
struct EventLog {
    struct Entry {
        std::string name;
        int value;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries;

    void listenTo(CPValuator& pane) {
        for (const char* name : {"valueChanged", "valueChanging"})
            pane.when(name, [this, &pane, name] { entries.push_back({name, pane.value()}); });
    }
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& e : entries) result.push_back(e.name);
        return result;
    }
    void clear() { entries.clear(); }
};

inline std::ostream& operator<<(std::ostream& os, const EventLog::Entry& e) {
    return os << e.name << "(" << e.value << ")";
}

// The pane drawn the way the builder draws it: into a bitmap of its extent, with its own
// rectangle for the box and the clip. The pane needs a rectangle, not a window.
inline std::shared_ptr<host::Bitmap> picture(CPSubPane& pane) {
    auto bitmap = host::Bitmap::screenExtent(pane.extent());
    pane.displayWithInRectClipRect(*bitmap->pen(), pane.rect(), pane.rect());
    return bitmap;
}

inline int countColor(const host::Surface& surface, const host::Rectangle& area, host::Color c) {
    int count = 0;
    for (int y = area.top(); y < area.bottom(); ++y)
        for (int x = area.left(); x < area.right(); ++x)
            if (surface.pixel(x, y) == c) ++count;
    return count;
}

// The smallest rectangle holding every pixel of the colour within the area (empty when
// there is none).
inline host::Rectangle inkBox(const host::Surface& surface, host::Color c,
                              const host::Rectangle& area) {
    host::Rectangle box;
    bool any = false;
    for (int y = area.top(); y < area.bottom(); ++y) {
        for (int x = area.left(); x < area.right(); ++x) {
            if (surface.pixel(x, y) != c) continue;
            host::Rectangle dot(x, y, x + 1, y + 1);
            box = any ? box.merge(dot) : dot;
            any = true;
        }
    }
    return box;
}

// A pixel of an open pane as it is on screen, in the pane's coordinates.
inline host::Color screenPixel(const host::Window& pane, host::Point p) {
    auto& system = host::WindowSystem::current();
    const host::Point device = system.clientDeviceRect(pane.handle()).origin + p;
    return system.surface(pane.handle())->pixel(device);
}

}  // namespace quorvel::testing
