#include "quorvel/host/graphics/RasterOperation.h"

namespace quorvel::host {

namespace {
constexpr std::uint32_t RgbBits = 0x00FFFFFF;
// Table bits whose index has the S bit (2) or the D bit (1) set.
constexpr std::uint8_t SourceBits = 0b11001100;
constexpr std::uint8_t DestBits = 0b10101010;
}  // namespace

bool RasterOperation::usesSource() const {
    // The result depends on S when swapping the S=0 and S=1 halves changes the table.
    return ((m_table & SourceBits) >> 2) != (m_table & (SourceBits >> 2));
}

bool RasterOperation::usesDestination() const {
    return ((m_table & DestBits) >> 1) != (m_table & (DestBits >> 1));
}

std::uint32_t RasterOperation::apply(std::uint32_t pattern, std::uint32_t source,
                                     std::uint32_t dest) const {
    switch (m_table) {
    case 0xCC: return source & RgbBits;
    case 0x88: return source & dest & RgbBits;
    case 0xEE: return (source | dest) & RgbBits;
    case 0x66: return (source ^ dest) & RgbBits;
    default: break;
    }
    // The sum of the minterms the table selects, computed on all bits at once.
    std::uint32_t result = 0;
    for (int index = 0; index < 8; ++index) {
        if (!((m_table >> index) & 1)) continue;
        std::uint32_t p = (index & 4) ? pattern : ~pattern;
        std::uint32_t s = (index & 2) ? source : ~source;
        std::uint32_t d = (index & 1) ? dest : ~dest;
        result |= p & s & d;
    }
    return result & RgbBits;
}

void RasterOperation::applyRow(std::uint32_t pattern, const std::uint32_t* source,
                               std::uint32_t* dest, int count) const {
    // The common operations as plain loops the compiler can vectorise.
    switch (m_table) {
    case 0xCC:
        for (int i = 0; i < count; ++i) dest[i] = source[i] & RgbBits;
        return;
    case 0x88:
        for (int i = 0; i < count; ++i) dest[i] = source[i] & dest[i] & RgbBits;
        return;
    case 0xEE:
        for (int i = 0; i < count; ++i) dest[i] = (source[i] | dest[i]) & RgbBits;
        return;
    case 0x66:
        for (int i = 0; i < count; ++i) dest[i] = (source[i] ^ dest[i]) & RgbBits;
        return;
    default:
        for (int i = 0; i < count; ++i) dest[i] = apply(pattern, source[i], dest[i]);
    }
}

}  // namespace quorvel::host
