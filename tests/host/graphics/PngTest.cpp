/*
 * Checks the PNG codec against files built by a small encoder of its own, so each case controls
 * every byte. The cases cover colour types and depths, alpha flattened over white, round trips
 * through write and read, and broken or unwritable files whose errors must begin with the path.
 * The helpers wrap rows in chunks with real CRCs and one stored zlib block. They write the files
 * into a temporary directory and compare the decoded pixels row by row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "TempDirectory.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/graphics/PngCodec.h"

using namespace quorvel::host;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A minimal PNG writer independent of the codec under test: stored (uncompressed) deflate
// blocks, real CRCs, any colour type and depth the caller packs rows for. It lets the tests
// build exact files, including broken ones.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    // Reflected CRC-32 as PNG uses it, inverted on entry and exit, so passing an earlier result as
    // crc continues a running CRC.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // 0u - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is XORed in only then, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

void put32(Bytes& out, std::uint32_t v) {
    // PNG stores integers most significant byte first.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length field counts only the data, while the CRC covers the four type bytes and the data,
// hence the combined buffer.
void chunk(Bytes& out, const char* type, const Bytes& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    put32(out, crc32(typed.data(), typed.size()));
}

// Wraps the bytes in a zlib stream holding one final stored block, so no compressor is needed. The
// block's 16-bit length limits raw to 65535 bytes.
Bytes zlibStored(const Bytes& raw) {
    Bytes out = {0x78, 0x01, 0x01};
    const auto length = static_cast<std::uint16_t>(raw.size());
    // The stored block's length and its one's complement follow, low byte first as deflate
    // requires.
    out.insert(out.end(), {static_cast<std::uint8_t>(length & 0xFF), static_cast<std::uint8_t>(length >> 8),
                           static_cast<std::uint8_t>(~length & 0xFF), static_cast<std::uint8_t>((~length >> 8) & 0xFF)});
    out.insert(out.end(), raw.begin(), raw.end());
    // Adler-32 over the uncompressed bytes, modulus 65521, goes at the end of the zlib stream,
    // high-order half first.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32(out, (b << 16) | a);
    return out;
}

struct PngImage {
    std::uint32_t width, height;
    std::uint8_t depth, colourType;
    std::vector<Bytes> rows;   // packed pixels per row, without the filter byte
    Bytes palette = {};        // PLTE, when colourType is 3
    Bytes transparency = {};   // tRNS, when given
};

// Writes the signature, then IHDR with compression, filter and interlace methods all 0, then the
// optional PLTE and tRNS, one IDAT and IEND.
Bytes encodePng(const PngImage& image) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    put32(header, image.width);
    put32(header, image.height);
    header.insert(header.end(), {image.depth, image.colourType, 0, 0, 0});
    chunk(out, "IHDR", header);
    if (!image.palette.empty()) chunk(out, "PLTE", image.palette);
    if (!image.transparency.empty()) chunk(out, "tRNS", image.transparency);
    Bytes raw;
    for (const Bytes& row : image.rows) {
        // Filter type 0 before each row means the row bytes are taken as they are.
        raw.push_back(0);
        raw.insert(raw.end(), row.begin(), row.end());
    }
    chunk(out, "IDAT", zlibStored(raw));
    chunk(out, "IEND", {});
    return out;
}

void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

std::vector<Color> pixelsOf(const Surface& s) {
    std::vector<Color> pixels;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) pixels.push_back(s.pixel(x, y));
    return pixels;
}

// Passes only if action throws HostError whose message begins with "path: " and contains fault;
// rfind from position 0 is a starts-with test. No throw counts as a failure, and any other
// exception escapes the helper.
void expectErrorNamingFile(const std::function<void()>& action, const std::string& path,
                           const std::string& fault) {
    try {
        action();
        ADD_FAILURE() << "no error for " << path;
    } catch (const HostError& error) {
        const std::string text = error.what();
        EXPECT_EQ(text.rfind(path + ": ", 0), 0u) << text;
        EXPECT_NE(text.find(fault), std::string::npos) << text;
    }
}

}  // namespace

// rgb16 keeps the high byte of each sample, so 0x1200 gives 0x12. grey1 reads bits 1, 0, 1 as
// white, black, white and ignores the rest of the byte. tRNS 0 makes palette entry 0 fully
// transparent, so it reads as white. Alpha 128 over white turns red 0 into 255 x 127 / 255 = 127
// while blue stays 255.
TEST(Png, EveryColourTypeReadsAsOpaqueColourWithAlphaOverWhite) {
    TempDirectory directory;
    struct Case { const char* name; PngImage image; std::vector<Color> expected; };
    const Case cases[] = {
        {"rgb8", {2, 1, 8, 2, {{255, 0, 0, 1, 2, 3}}}, {rgb(255, 0, 0), rgb(1, 2, 3)}},
        {"rgb16", {1, 1, 16, 2, {{0x12, 0x00, 0x34, 0xFF, 0xAB, 0x01}}}, {rgb(0x12, 0x34, 0xAB)}},
        {"grey8", {2, 1, 8, 0, {{0, 200}}}, {rgb(0, 0, 0), rgb(200, 200, 200)}},
        {"grey1", {3, 1, 1, 0, {{0b10100000}}}, {rgb(255, 255, 255), rgb(0, 0, 0), rgb(255, 255, 255)}},
        {"palette", {2, 1, 8, 3, {{1, 0}}, {10, 20, 30, 40, 50, 60}},
         {rgb(40, 50, 60), rgb(10, 20, 30)}},
        {"paletteTransparent", {2, 1, 8, 3, {{0, 1}}, {0, 0, 255, 0, 0, 255}, {0}},
         {rgb(255, 255, 255), rgb(0, 0, 255)}},
        {"greyAlpha", {2, 1, 8, 4, {{0, 255, 0, 0}}}, {rgb(0, 0, 0), rgb(255, 255, 255)}},
        {"rgba", {3, 1, 8, 6, {{0, 0, 255, 255, 0, 0, 255, 0, 0, 0, 255, 128}}},
         {rgb(0, 0, 255), rgb(255, 255, 255), rgb(127, 127, 255)}},
    };
    for (const Case& c : cases) {
        const std::string path = directory.file(std::string(c.name) + ".png");
        writeFile(path, encodePng(c.image));
        const Surface surface = PngCodec::read(path);
        EXPECT_EQ(surface.extent(), Point(static_cast<int>(c.image.width), static_cast<int>(c.image.height))) << c.name;
        EXPECT_EQ(pixelsOf(surface), c.expected) << c.name;
    }
}

// Every channel stays within 0 to 255 (blue is at least 255 - 28 - 2 = 225), so the round trip
// must be exact.
TEST(Png, WrittenPicturesReadBackPixelForPixel) {
    TempDirectory directory;
    Surface original(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) original.setPixel(x, y, rgb(x * 50, y * 100, 255 - x * 7 - y));
    const std::string path = directory.file("round.png");
    PngCodec::write(original, path);
    const Surface copy = PngCodec::read(path);
    EXPECT_EQ(copy.extent(), original.extent());
    EXPECT_EQ(pixelsOf(copy), pixelsOf(original));
    // Surface's own PNG operations go through the codec.
    original.writePng(path);
    EXPECT_EQ(pixelsOf(Surface::readPng(path)), pixelsOf(original));
}

TEST(Png, BrokenFilesRaiseErrorsNamingTheFileAndTheFault) {
    TempDirectory directory;
    const Bytes good = encodePng({2, 2, 8, 2, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}});
    // Byte 29 is 8 signature + 4 length + 4 type + 13 data bytes in, the first byte of IHDR's CRC.
    Bytes badCrc = good;
    badCrc[29] ^= 0xFF;   // inside the IHDR chunk's CRC
    // Width 100000 at depth 8 needs 100000 bytes per row, but only one is given.
    Bytes huge = encodePng({100000, 1, 8, 0, {{0}}});
    // A 4 x 4 RGB image needs four rows of 12 bytes, but one row of 3 is given.
    Bytes shortData = encodePng({4, 4, 8, 2, {{1, 2, 3}}});
    struct Case { const char* name; Bytes bytes; const char* fault; };
    // Forty bytes stop just past the 33 that the signature and IHDR take, inside the next chunk's
    // header.
    const Case cases[] = {
        {"empty", {}, "not a PNG file"},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "not a PNG file"},
        {"signatureOnly", Bytes(good.begin(), good.begin() + 8), "ends early"},
        {"truncated", Bytes(good.begin(), good.begin() + 40), "ends early"},
        {"badCrc", badCrc, "malformed PNG"},
        {"huge", huge, "malformed PNG"},
        {"shortData", shortData, "malformed PNG"},
    };
    for (const Case& c : cases) {
        const std::string path = directory.file(std::string(c.name) + ".png");
        writeFile(path, c.bytes);
        expectErrorNamingFile([&] { PngCodec::read(path); }, path, c.fault);
    }
    const std::string missing = directory.file("missing.png");
    expectErrorNamingFile([&] { PngCodec::read(missing); }, missing, "cannot open");
}

// A path through missing directories cannot be created, and a surface 0 pixels wide is refused as
// empty.
TEST(Png, WritingFailuresRaiseErrorsNamingTheFile) {
    TempDirectory directory;
    const std::string unwritable = directory.file("no/such/dir/out.png");
    expectErrorNamingFile([&] { PngCodec::write(Surface(2, 2), unwritable); }, unwritable, "cannot create");
    const std::string empty = directory.file("empty.png");
    expectErrorNamingFile([&] { PngCodec::write(Surface(0, 3), empty); }, empty, "empty");
}
