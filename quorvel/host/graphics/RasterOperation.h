#pragma once

#include <cstdint>

namespace quorvel::host {

// A ternary raster operation (ROP3) such as SRCCOPY or SRCAND. Each result bit follows the
// operation's truth table, the third byte of the code: bit (4P + 2S + D) of that byte, where
// P, S and D are the matching bits of the pattern (the brush), the source and the
// destination. Works on the 24 RGB bits; the top byte of a result is 0.
class RasterOperation {
public:
    explicit RasterOperation(int rop) : m_table(static_cast<std::uint8_t>((rop >> 16) & 0xFF)) {}

    std::uint8_t table() const { return m_table; }
    bool usesSource() const;
    bool usesDestination() const;
    std::uint32_t apply(std::uint32_t pattern, std::uint32_t source, std::uint32_t dest) const;
    // Applies the operation to a row of `count` pixels: dest[i] = op(pattern, source[i], dest[i]).
    void applyRow(std::uint32_t pattern, const std::uint32_t* source, std::uint32_t* dest,
                  int count) const;

private:
    std::uint8_t m_table;
};

}  // namespace quorvel::host
