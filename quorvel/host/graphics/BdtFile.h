#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "quorvel/host/graphics/Surface.h"

namespace quorvel::host {

// One named picture of a bitmap dictionary file. A mono entry holds only black and white
// pixels in `surface` (it is stored with one bit per pixel).
struct BdtEntry {
    std::string name;
    Surface surface;
    bool mono = false;
};

// The bitmap dictionary container (".bdt"): named pictures in one file, read at library
// start-up. The byte layout is documented in docs/bdt-format.md.
//
// Reading checks every length against the bytes that are really there before using it and
// bounds every extent, so a malformed, truncated or hostile file costs at most its own size
// in memory and ends in HostError "<file>: <fault>", never in a crash.
class BdtFile {
public:
    static constexpr std::uint16_t kVersion = 1;
    static constexpr int kMaximumExtent = 2048;            // pixels, each direction
    static constexpr std::size_t kMaximumNameLength = 255;  // bytes
    static constexpr std::uint32_t kMaximumEntries = 4096;
    static constexpr std::size_t kMaximumFileSize = 64u << 20;
    // All pictures of one file together; a mono pixel costs one bit in the file but a whole
    // colour in memory, so the bytes present alone do not bound the memory a file can claim.
    static constexpr std::size_t kMaximumTotalPixels = 16u << 20;

    // The entries of the file in file order. HostError naming the file and the fault.
    static std::vector<BdtEntry> read(const std::string& path);
    // The entries encoded in `data`; `source` names the data in error messages.
    static std::vector<BdtEntry> parse(const std::uint8_t* data, std::size_t size,
                                       const std::string& source);

    // Writes the entries to `path` (through a temporary file renamed into place, so a failed
    // write leaves no partial file behind). HostError for an entry the format cannot hold
    // (empty or over-long name, duplicate name, extent outside 1..kMaximumExtent) or an I/O
    // failure. A mono entry's pixel is stored white when its red + green + blue >= 384.
    static void write(const std::string& path, const std::vector<BdtEntry>& entries);
    static std::vector<std::uint8_t> encode(const std::vector<BdtEntry>& entries,
                                            const std::string& target);
};

}  // namespace quorvel::host
