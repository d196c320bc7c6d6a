#include "kit/LiveCounts.h"

#include <memory>
#include <set>
#include <sstream>

#include "kit/HostAccess.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/BitmapDictionary.h"
#include "quorvel/host/graphics/RegionTable.h"
#include "quorvel/host/objects/Registry.h"
#include "quorvel/host/windows/ExternalMemory.h"

namespace quorvel::testing {
namespace {

// The bitmaps the registered global dictionary holds. They are the program's lasting
// pictures, loaded once by whichever test starts the library first, so they are not counted
// against that test. Asking does not make a dictionary where none is registered.
int dictionaryBitmaps() {
    const host::Value registered = host::Registry::global().at("CPBitmapDict");
    if (!registered.isObject()) return 0;
    auto dictionary = std::dynamic_pointer_cast<host::BitmapDictionary>(registered.asObject());
    if (!dictionary) return 0;
    std::set<const host::Bitmap*> held;
    for (const auto& bitmap : dictionary->values()) held.insert(bitmap.get());
    for (const auto& name : dictionary->sysKeys()) held.insert(dictionary->sysAt(name).get());
    return static_cast<int>(held.size());
}

}  // namespace

LiveCounts LiveCounts::now() {
    LiveCounts counts;
    counts.m_counts = {
        {"bitmaps", host::Bitmap::liveCount() - dictionaryBitmaps()},
        {"clip regions", host::RegionTable::liveCount()},
        {"device contexts", HostAccess::liveDeviceContexts()},
        {"external memory blocks", host::ExternalMemory::liveCount()},
    };
    return counts;
}

std::string LiveCounts::leaksSince(const LiveCounts& start) const {
    std::ostringstream text;
    for (std::size_t i = 0; i < m_counts.size() && i < start.m_counts.size(); ++i) {
        if (m_counts[i].live == start.m_counts[i].live) continue;
        text << m_counts[i].live << " " << m_counts[i].kind << " (" << start.m_counts[i].live
             << " at start)\n";
    }
    return text.str();
}

}  // namespace quorvel::testing
