#include "quorvel/pictures/TextBuffer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "quorvel/host/windows/ExternalMemory.h"

namespace quorvel {

using namespace host;

namespace {

// The buffer address as the message carries it: its high and low 16-bit halves.
std::int64_t bufferAddress(LParam address) {
    return (address >> 16 & 0xFFFF) * 65536 + (address & 0xFFFF);
}

// The longest prefix of at most `limit` bytes that ends on a UTF-8 character boundary.
std::size_t wholeCharacters(const std::string& text, std::size_t limit) {
    std::size_t length = std::min(limit, text.size());
    while (length > 0 && length < text.size() &&
           (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return length;
}

}  // namespace

int TextBuffer::copyTo(const std::optional<std::string>& text, WParam size, LParam address) {
    if (size <= 0) return 0;
    const std::int64_t buffer = bufferAddress(address);
    if (!ExternalMemory::isLive(buffer)) return 0;
    const std::size_t room = std::min<std::size_t>(static_cast<std::size_t>(size),
                                                   ExternalMemory::sizeOf(buffer));
    if (room == 0) return 0;
    const std::string& source = text ? *text : std::string();
    const std::size_t count = wholeCharacters(source, room - 1);
    std::vector<std::uint8_t> bytes(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(count));
    bytes.push_back(0);
    ExternalMemory::write(buffer, 0, bytes);
    return static_cast<int>(count);
}

}  // namespace quorvel
