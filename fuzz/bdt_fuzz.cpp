// Fuzz target for the bitmap dictionary file reader. Every input must either be refused with
// HostError or parse into entries that the writer can encode and that read back the same.
// Anything else (a crash, a sanitizer report, another exception, a failed round trip) is a
// fault.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "quorvel/host/graphics/BdtFile.h"
#include "quorvel/host/objects/HostError.h"

using quorvel::host::BdtEntry;
using quorvel::host::BdtFile;
using quorvel::host::HostError;

namespace {

bool samePixels(const quorvel::host::Surface& a, const quorvel::host::Surface& b) {
    if (a.extent() != b.extent()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

bool sameEntries(const std::vector<BdtEntry>& a, const std::vector<BdtEntry>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].mono != b[i].mono || !samePixels(a[i].surface, b[i].surface))
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<BdtEntry> entries;
    try {
        entries = BdtFile::parse(data, size, "fuzz input");
    } catch (const HostError&) {
        return 0;
    }
    const std::vector<std::uint8_t> encoded = BdtFile::encode(entries, "fuzz output");
    if (!sameEntries(BdtFile::parse(encoded.data(), encoded.size(), "fuzz output"), entries))
        std::abort();
    return 0;
}
