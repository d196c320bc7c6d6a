#pragma once

#include <ostream>

#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::stress {

// The host resources a pane takes and must give back: live bitmaps, clip regions and device
// contexts.
struct ResourceCounts {
    int bitmaps = 0;
    int regions = 0;
    int contexts = 0;

    static ResourceCounts now() {
        return {host::Bitmap::liveCount(), host::Pen::liveRegionCount(),
                host::WindowSystem::current().liveDeviceContextCount()};
    }
    bool operator==(const ResourceCounts&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const ResourceCounts& c) {
    return os << c.bitmaps << " bitmaps, " << c.regions << " regions, " << c.contexts
              << " device contexts";
}

// The one place the stress test puts the host back to its first state (no window, no timer,
// an empty input script, a virtual clock at 0).
inline void freshHost() {
    host::WindowSystem::reset();
}

}  // namespace quorvel::stress
