/*
 * Keeps the live regions in one function-local static map keyed by handle. Handles come from a
 * counter that only goes up, so the first handle is 1 and none repeats.
 */
#include "quorvel/host/graphics/RegionTable.h"

namespace quorvel::host {

namespace {
int s_lastHandle = 0;
}  // namespace

std::unordered_map<int, Region>& RegionTable::regions() {
    static std::unordered_map<int, Region> table;
    return table;
}

int RegionTable::add(const Region& region) {
    int handle = ++s_lastHandle;
    regions().emplace(handle, region);
    return handle;
}

bool RegionTable::remove(int handle) {
    return regions().erase(handle) > 0;
}

const Region* RegionTable::find(int handle) {
    auto found = regions().find(handle);
    // The pointer addresses the map's element, which stays put while other handles are added or
    // removed. It is valid until this handle is removed.
    return found == regions().end() ? nullptr : &found->second;
}

int RegionTable::liveCount() {
    return static_cast<int>(regions().size());
}

}  // namespace quorvel::host
