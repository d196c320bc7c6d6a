/*
 * Decodes a true-colour Z-format window dump into a surface. read loads the whole file, decodes
 * the 32-bit big-endian header words and rejects any dump it cannot map. pixelAt then assembles
 * each pixel's bytes in the header's byte order, and channel scales each masked part to 8 bits.
 * Red, green and blue are packed into the low, middle and high bytes.
 */
#include "XwdImage.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "quorvel/host/objects/HostError.h"

namespace quorvel::testing {
namespace {

// The header's fields, in file order.
enum Field {
    // Listed in file order, so each name is its word's index; FieldCount sets how many words are
    // read.
    HeaderSize, FileVersion, PixmapFormat, PixmapDepth, PixmapWidth, PixmapHeight, XOffset,
    ByteOrder, BitmapUnit, BitmapBitOrder, BitmapPad, BitsPerPixel, BytesPerLine, VisualClass,
    RedMask, GreenMask, BlueMask, BitsPerRgb, ColormapEntries, ColorCount, FieldCount = 25
};
constexpr int ZPixmap = 2;
constexpr int TrueColor = 4;
constexpr int DirectColor = 5;
constexpr std::size_t ColorEntrySize = 12;

std::uint32_t bigEndian(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// The 8-bit channel a mask selects.
std::uint32_t channel(std::uint32_t pixel, std::uint32_t mask) {
    // With a 5-bit mask 0xF800, shift is 11 and top is 31, so a value of 16 becomes 16*255/31 =
    // 131; a full 8-bit mask is taken unscaled.
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    const std::uint32_t value = (pixel & mask) >> shift;
    const std::uint32_t top = mask >> shift;
    return top == 255 ? value : value * 255 / top;
}

std::uint32_t pixelAt(const std::uint8_t* p, int bytes, bool mostSignificantFirst) {
    std::uint32_t pixel = 0;
    for (int i = 0; i < bytes; ++i) {
        // For 3 bytes stored least significant first, p[2] lands in the top byte and p[0] in the
        // bottom.
        const int byte = mostSignificantFirst ? i : bytes - 1 - i;
        pixel = pixel << 8 | p[byte];
    }
    return pixel;
}

}  // namespace

host::Surface XwdImage::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw host::HostError(path + ": cannot be read");
    const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), {}};
    auto fail = [&path](const std::string& fault) { return host::HostError(path + ": " + fault); };
    if (data.size() < FieldCount * 4) throw fail("too short for a window dump");
    std::array<std::uint32_t, FieldCount> h{};
    for (int i = 0; i < FieldCount; ++i) h[i] = bigEndian(&data[i * 4]);
    if (h[FileVersion] != 7 || h[PixmapFormat] != ZPixmap) throw fail("not a Z-format window dump");
    if (h[VisualClass] != TrueColor && h[VisualClass] != DirectColor)
        throw fail("not a true-colour dump");
    if (h[BitsPerPixel] != 24 && h[BitsPerPixel] != 32) throw fail("not 24 or 32 bits a pixel");
    const std::uint64_t width = h[PixmapWidth], height = h[PixmapHeight];
    // The cap keeps the extent within int for the casts below.
    if (width == 0 || height == 0 || width > 16384 || height > 16384) throw fail("bad extent");
    // The pixels follow the header, whose size is its first word, and one 12-byte entry per
    // colour.
    const std::uint64_t start = std::uint64_t(h[HeaderSize]) + std::uint64_t(h[ColorCount]) * ColorEntrySize;
    const int bytes = static_cast<int>(h[BitsPerPixel] / 8);
    // Each line must hold a row of pixels and every line must lie inside the file: a row of 100
    // pixels at 32 bits needs 400 bytes.
    if (h[BytesPerLine] < width * bytes || start + std::uint64_t(h[BytesPerLine]) * height > data.size())
        throw fail("the pixels are cut short");
    host::Surface surface(static_cast<int>(width), static_cast<int>(height));
    const bool mostSignificantFirst = h[ByteOrder] == 1;
    for (std::uint64_t y = 0; y < height; ++y) {
        const std::uint8_t* line = &data[start + y * h[BytesPerLine]];
        std::uint32_t* row = surface.row(static_cast<int>(y));
        for (std::uint64_t x = 0; x < width; ++x) {
            const std::uint32_t pixel = pixelAt(line + x * bytes, bytes, mostSignificantFirst);
            row[x] = channel(pixel, h[RedMask]) | channel(pixel, h[GreenMask]) << 8 |
                     channel(pixel, h[BlueMask]) << 16;
        }
    }
    return surface;
}

}  // namespace quorvel::testing
