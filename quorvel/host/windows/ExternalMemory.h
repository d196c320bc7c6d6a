#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel::host {

// Memory outside the managed heap, addressed by integers as the window messages pass it
// (WM_GETTEXT's buffer, LB_INSERTSTRING's string). Addresses are nonzero, fit in 32 bits and
// are never reused while the process runs; blocks are counted until freed. Reading or
// writing outside a live block raises HostError; nothing is ever written out of bounds.
class ExternalMemory {
public:
    // A block of `size` zero bytes.
    static std::int64_t allocate(std::size_t size);
    // A block holding the text and a zero byte, as a message that passes a string by
    // address wants it.
    static std::int64_t copyString(const std::string& text);
    // False when the address is not a live block.
    static bool free(std::int64_t address);
    static bool isLive(std::int64_t address);
    static std::size_t sizeOf(std::int64_t address);
    // Writes bytes at address + offset.
    static void write(std::int64_t address, std::size_t offset, const std::vector<std::uint8_t>& bytes);
    static std::vector<std::uint8_t> read(std::int64_t address, std::size_t offset, std::size_t count);
    /// Writes 32-bit little-endian words at address + offset, as a message's record (an
    /// owner-drawn item's) holds its fields; HostError outside a live block.
    static void writeWords(std::int64_t address, std::size_t offset, const std::vector<std::int32_t>& words);
    /// Reads `count` such words; HostError outside a live block.
    static std::vector<std::int32_t> readWords(std::int64_t address, std::size_t offset, std::size_t count);
    // The zero-terminated text at the address (to the block's end when no zero byte).
    static std::string readString(std::int64_t address);
    static int liveCount();
};

}  // namespace quorvel::host
