#pragma once

#include <unordered_map>

#include "quorvel/host/graphics/Region.h"

namespace quorvel::host {

// The live clip regions handed out by a pen's `setClipRect:`. Each has a handle (never 0,
// never reused while the process runs) until `destroyRegion:` frees it, so tests can check
// that drawing code gives back every region it takes. One table serves every pen: a region
// made through one pen may be freed through another, as GDI region handles are.
class RegionTable {
public:
    static int add(const Region& region);
    // False when the handle is not live: freed already or never made.
    static bool remove(int handle);
    static const Region* find(int handle);
    static int liveCount();

private:
    static std::unordered_map<int, Region>& regions();
};

}  // namespace quorvel::host
