#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/PaneFixture.h"
#include "foundation/PaneTestKit.h"
#include "quorvel/foundation/CPSubPane.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/Surface.h"
#include "quorvel/host/windows/Window.h"
#include "quorvel/host/windows/WindowSystem.h"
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

}  // namespace quorvel::testing
