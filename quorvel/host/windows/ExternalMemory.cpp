/*
 * Emulates memory outside the managed heap as a process-wide map from integer addresses to
 * zero-filled byte vectors. Addresses come from a counter that only grows, so a freed address
 * never comes back. Every access looks its block up by address and checks bounds before touching
 * bytes. Words are packed and unpacked byte by byte in little-endian order, and strings are read
 * up to their first zero byte.
 */
#include "quorvel/host/windows/ExternalMemory.h"

#include <cstdint>
#include <map>

#include "quorvel/host/objects/HostError.h"

namespace quorvel::host {

namespace {

struct Blocks {
    std::map<std::int64_t, std::vector<std::uint8_t>> live;
    // The first address handed out; later ones only increase.
    std::int64_t next = 0x10000;
};

Blocks& blocks() {
    static Blocks b;
    return b;
}

std::vector<std::uint8_t>& blockAt(std::int64_t address) {
    auto it = blocks().live.find(address);
    if (it == blocks().live.end())
        throw HostError("No external memory block at address " + std::to_string(address));
    return it->second;
}

void requireInside(const std::vector<std::uint8_t>& block, std::size_t offset, std::size_t count) {
    // Checked in this order so offset plus count cannot overflow; an offset equal to the size with
    // a count of 0 passes.
    if (offset > block.size() || count > block.size() - offset)
        throw HostError("External memory access outside its block");
}

}  // namespace

std::int64_t ExternalMemory::allocate(std::size_t size) {
    Blocks& b = blocks();
    std::int64_t address = b.next;
    // Keep addresses apart, aligned, and from running into one another.
    b.next += static_cast<std::int64_t>((size + 16) & ~std::size_t{15});
    b.live.emplace(address, std::vector<std::uint8_t>(size, 0));
    return address;
}

std::int64_t ExternalMemory::copyString(const std::string& text) {
    // The extra byte stays zero from allocate and ends the string.
    std::int64_t address = allocate(text.size() + 1);
    std::vector<std::uint8_t>& block = blockAt(address);
    std::copy(text.begin(), text.end(), block.begin());
    return address;
}

bool ExternalMemory::free(std::int64_t address) {
    return blocks().live.erase(address) != 0;
}

bool ExternalMemory::isLive(std::int64_t address) {
    return blocks().live.count(address) != 0;
}

std::size_t ExternalMemory::sizeOf(std::int64_t address) {
    return blockAt(address).size();
}

void ExternalMemory::write(std::int64_t address, std::size_t offset,
                           const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t>& block = blockAt(address);
    requireInside(block, offset, bytes.size());
    std::copy(bytes.begin(), bytes.end(), block.begin() + static_cast<std::ptrdiff_t>(offset));
}

std::vector<std::uint8_t> ExternalMemory::read(std::int64_t address, std::size_t offset,
                                               std::size_t count) {
    const std::vector<std::uint8_t>& block = blockAt(address);
    requireInside(block, offset, count);
    auto first = block.begin() + static_cast<std::ptrdiff_t>(offset);
    return {first, first + static_cast<std::ptrdiff_t>(count)};
}

void ExternalMemory::writeWords(std::int64_t address, std::size_t offset,
                                const std::vector<std::int32_t>& words) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(words.size() * 4);
    for (std::int32_t word : words)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(word) >> shift));
    write(address, offset, bytes);
}

std::vector<std::int32_t> ExternalMemory::readWords(std::int64_t address, std::size_t offset,
                                                    std::size_t count) {
    std::vector<std::uint8_t> bytes =
        read(address, offset, count > SIZE_MAX / 4 ? SIZE_MAX : count * 4);
    std::vector<std::int32_t> words(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t word = 0;
        // Rebuilds each word from its highest byte down, undoing writeWords.
        for (int b = 3; b >= 0; --b) word = (word << 8) | bytes[i * 4 + static_cast<std::size_t>(b)];
        words[i] = static_cast<std::int32_t>(word);
    }
    return words;
}

std::string ExternalMemory::readString(std::int64_t address) {
    const std::vector<std::uint8_t>& block = blockAt(address);
    std::string text;
    for (std::uint8_t byte : block) {
        if (byte == 0) break;
        text.push_back(static_cast<char>(byte));
    }
    return text;
}

int ExternalMemory::liveCount() {
    return static_cast<int>(blocks().live.size());
}

}  // namespace quorvel::host
