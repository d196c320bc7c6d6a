/*
 * Reads and writes the bitmap dictionary container. The header is magic, version, a reserved zero
 * and the entry count. Each entry is name length, name, width, height, format byte, pixel length
 * and pixels: RGB triples, or one bit per pixel with the most significant bit first and rows
 * padded to whole bytes. parse runs a ByteReader over an in-memory buffer and checks each field
 * before using it, while keeping a running pixel budget and a set of names. encode checks every
 * entry with checkEncodable before it emits any byte, and write sends the bytes through a
 * temporary file that is then renamed.
 */
#include "quorvel/host/graphics/BdtFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

#include "quorvel/host/objects/HostError.h"

namespace quorvel::host {

namespace {

constexpr char kMagic[4] = {'Q', 'B', 'D', 'T'};
// These are the only format byte values; readEntry rejects any other value.
constexpr std::uint8_t kColourFormat = 0;
constexpr std::uint8_t kMonoFormat = 1;
const Color kWhite = rgb(255, 255, 255);

// Bytes of pixel data of an entry, from its extent and format.
std::size_t pixelBytes(int width, int height, bool mono) {
    // Example: width 10 takes 2 bytes per row in mono and 30 bytes per row in colour.
    const std::size_t rowBytes = mono ? (static_cast<std::size_t>(width) + 7) / 8
                                      : static_cast<std::size_t>(width) * 3;
    return rowBytes * static_cast<std::size_t>(height);
}

std::string quotedName(const std::string& name) {
    return "'" + name + "'";
}

// Bytes 0x80 and above pass, so UTF-8 names are accepted.
bool isControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

// The fault with a name, if any, that makes a name unusable as a dictionary key.
std::string nameFault(const std::string& name) {
    // An empty result means the name is acceptable; callers test the result for emptiness.
    if (name.empty()) return "empty name";
    if (name.size() > BdtFile::kMaximumNameLength)
        return "name longer than " + std::to_string(BdtFile::kMaximumNameLength) + " bytes";
    for (char c : name)
        if (isControl(static_cast<unsigned char>(c))) return "control character in name";
    return {};
}

bool extentFits(int width, int height) {
    return width >= 1 && height >= 1 && width <= BdtFile::kMaximumExtent &&
           height <= BdtFile::kMaximumExtent;
}

std::string extentText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// Little-endian reading over a byte range. Every read first checks that the bytes are there;
// a short read raises the fault "truncated" with what was being read.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size, std::string source)
        : m_data(data), m_size(size), m_source(std::move(source)) {}

    // take checks a count before it advances, so m_position never passes m_size and this
    // subtraction cannot wrap.
    std::size_t remaining() const { return m_size - m_position; }
    // Prefixed to every fault, e.g. "a.bdt: entry 3: truncated in width".
    void context(std::string text) { m_context = std::move(text); }

    [[noreturn]] void fail(const std::string& fault) const {
        throw HostError(m_source + ": " + (m_context.empty() ? "" : m_context + ": ") + fault);
    }

    const std::uint8_t* take(std::size_t count, const char* what) {
        // Comparing with remaining() instead of testing m_position + count against m_size cannot
        // overflow for a huge count.
        if (count > remaining()) fail(std::string("truncated in ") + what);
        const std::uint8_t* start = m_data + m_position;
        m_position += count;
        return start;
    }
    std::uint8_t u8(const char* what) { return *take(1, what); }
    std::uint16_t u16(const char* what) {
        const std::uint8_t* p = take(2, what);
        // Low byte first: bytes 0x34 0x12 read as 0x1234.
        return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    }
    std::uint32_t u32(const char* what) {
        const std::uint8_t* p = take(4, what);
        return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
               (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
    std::string m_source;
    std::string m_context;
};

// Fixed bytes per entry besides its name and pixels: name length, width, height, format,
// pixel byte count.
constexpr std::size_t kEntryOverhead = 2 + 2 + 2 + 1 + 4;

// 12 bytes: 4 magic, 2 version, 2 reserved, 4 count.
std::uint32_t readHeader(ByteReader& in) {
    const std::uint8_t* magic = in.take(sizeof kMagic, "header");
    if (std::memcmp(magic, kMagic, sizeof kMagic) != 0)
        in.fail("not a bitmap dictionary file (bad magic)");
    const std::uint16_t version = in.u16("header");
    if (version != BdtFile::kVersion) in.fail("unsupported version " + std::to_string(version));
    if (in.u16("header") != 0) in.fail("reserved header field is not 0");
    const std::uint32_t count = in.u32("header");
    // Both limits on count are checked before parse reserves that many entries. With the 13-byte
    // minimum per entry, 100 remaining bytes allow at most 7 entries.
    if (count > BdtFile::kMaximumEntries)
        in.fail("entry count " + std::to_string(count) + " exceeds " +
                std::to_string(BdtFile::kMaximumEntries));
    // Each entry needs at least a one-byte name and one byte of pixels.
    if (count > in.remaining() / (kEntryOverhead + 2))
        in.fail("entry count " + std::to_string(count) + " does not fit in the file");
    return count;
}

// Three bytes per pixel in red, green, blue order, rows top to bottom with no padding.
Surface decodeColour(const std::uint8_t* pixels, int width, int height) {
    Surface surface(width, height);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = surface.row(y);
        for (int x = 0; x < width; ++x, pixels += 3)
            row[x] = static_cast<std::uint32_t>(rgb(pixels[0], pixels[1], pixels[2]));
    }
    return surface;
}

Surface decodeMono(const std::uint8_t* pixels, int width, int height) {
    Surface surface(width, height);
    const std::size_t rowBytes = (static_cast<std::size_t>(width) + 7) / 8;
    for (int y = 0; y < height; ++y, pixels += rowBytes) {
        std::uint32_t* row = surface.row(y);
        for (int x = 0; x < width; ++x) {
            // Example: x = 10 reads byte 1 with mask 0x80 >> 2 = 0x20. A set bit is white and a
            // clear bit is black; padding bits at the row end are never read.
            const bool white = pixels[x >> 3] & (0x80 >> (x & 7));
            row[x] = static_cast<std::uint32_t>(white ? kWhite : rgb(0, 0, 0));
        }
    }
    return surface;
}

// The name, extent and pixel budget are checked before any pixel bytes are taken. The budget is
// passed by reference so it runs across all entries. The stored length must equal the computed
// size exactly, e.g. a 3 x 2 mono entry needs 2 bytes.
BdtEntry readEntry(ByteReader& in, std::size_t& pixelBudget) {
    BdtEntry entry;
    const std::uint16_t nameLength = in.u16("name length");
    const std::uint8_t* nameBytes = in.take(nameLength, "name");
    entry.name.assign(reinterpret_cast<const char*>(nameBytes), nameLength);
    if (std::string fault = nameFault(entry.name); !fault.empty()) in.fail(fault);
    const int width = in.u16("width");
    const int height = in.u16("height");
    if (!extentFits(width, height))
        in.fail(quotedName(entry.name) + ": extent " + extentText(width, height) + " outside 1.." +
                std::to_string(BdtFile::kMaximumExtent));
    const std::size_t pixelCount = static_cast<std::size_t>(width) * height;
    // One maximal 2048 x 2048 picture is 4,194,304 pixels, so four of them use the whole 16 Mi
    // budget.
    if (pixelCount > pixelBudget)
        in.fail(quotedName(entry.name) + ": the pictures together exceed " +
                std::to_string(BdtFile::kMaximumTotalPixels) + " pixels");
    pixelBudget -= pixelCount;
    const std::uint8_t format = in.u8("format");
    if (format != kColourFormat && format != kMonoFormat)
        in.fail(quotedName(entry.name) + ": unknown pixel format " + std::to_string(format));
    entry.mono = format == kMonoFormat;
    const std::uint32_t length = in.u32("pixel length");
    const std::size_t expected = pixelBytes(width, height, entry.mono);
    if (length != expected)
        in.fail(quotedName(entry.name) + ": pixel length " + std::to_string(length) + ", expected " +
                std::to_string(expected));
    const std::uint8_t* pixels = in.take(length, "pixels");
    entry.surface = entry.mono ? decodeMono(pixels, width, height)
                               : decodeColour(pixels, width, height);
    return entry;
}

// Appends little-endian values to a byte vector.
class ByteWriter {
public:
    void u8(std::uint8_t v) { m_bytes.push_back(v); }
    void u16(std::uint16_t v) {
        u8(static_cast<std::uint8_t>(v & 0xFF));
        u8(static_cast<std::uint8_t>(v >> 8));
    }
    void u32(std::uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8) u8(static_cast<std::uint8_t>((v >> shift) & 0xFF));
    }
    void bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        m_bytes.insert(m_bytes.end(), p, p + size);
    }
    std::vector<std::uint8_t> take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

// For mono, a byte is emitted after every eighth pixel and at the row's last pixel, which gives
// the padded row size that pixelBytes counts. Example: width 10 emits bytes after x = 7 and x = 9.
void encodePixels(ByteWriter& out, const BdtEntry& entry) {
    const Surface& s = entry.surface;
    for (int y = 0; y < s.height(); ++y) {
        const std::uint32_t* row = s.row(y);
        std::uint8_t bits = 0;
        for (int x = 0; x < s.width(); ++x) {
            const Color c = static_cast<Color>(row[x]);
            if (!entry.mono) {
                out.u8(static_cast<std::uint8_t>(redOf(c)));
                out.u8(static_cast<std::uint8_t>(greenOf(c)));
                out.u8(static_cast<std::uint8_t>(blueOf(c)));
                continue;
            }
            if (redOf(c) + greenOf(c) + blueOf(c) >= 384) bits |= static_cast<std::uint8_t>(0x80 >> (x & 7));
            if ((x & 7) == 7 || x == s.width() - 1) {
                out.u8(bits);
                bits = 0;
            }
        }
    }
}

// Runs over every entry before any output exists. Its name and extent limits make the uint16 casts
// in encode exact, since names are at most 255 bytes and extents at most 2048.
void checkEncodable(const std::vector<BdtEntry>& entries, const std::string& target) {
    if (entries.size() > BdtFile::kMaximumEntries)
        throw HostError(target + ": more than " + std::to_string(BdtFile::kMaximumEntries) +
                        " entries");
    std::set<std::string> names;
    std::size_t totalPixels = 0;
    for (const BdtEntry& entry : entries) {
        if (std::string fault = nameFault(entry.name); !fault.empty())
            throw HostError(target + ": " + quotedName(entry.name) + ": " + fault);
        if (!names.insert(entry.name).second)
            throw HostError(target + ": duplicate name " + quotedName(entry.name));
        if (!extentFits(entry.surface.width(), entry.surface.height()))
            throw HostError(target + ": " + quotedName(entry.name) + ": extent " +
                            extentText(entry.surface.width(), entry.surface.height()) +
                            " outside 1.." + std::to_string(BdtFile::kMaximumExtent));
        totalPixels += static_cast<std::size_t>(entry.surface.width()) * entry.surface.height();
    }
    if (totalPixels > BdtFile::kMaximumTotalPixels)
        throw HostError(target + ": the pictures together exceed " +
                        std::to_string(BdtFile::kMaximumTotalPixels) + " pixels");
}

std::string systemError() {
    return std::strerror(errno);
}

// Reads in 64 KiB chunks and stops as soon as the total would pass the limit. ferror separates a
// read failure from end of file. An empty file returns no bytes, and parse then rejects it as
// truncated in the header.
std::vector<std::uint8_t> readWholeFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) throw HostError(path + ": cannot open the file (" + systemError() + ")");
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        if (bytes.size() + got > BdtFile::kMaximumFileSize) {
            std::fclose(file);
            throw HostError(path + ": file larger than " +
                            std::to_string(BdtFile::kMaximumFileSize >> 20) + " MiB");
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) throw HostError(path + ": read error");
    return bytes;
}

}  // namespace

std::vector<BdtEntry> BdtFile::parse(const std::uint8_t* data, std::size_t size,
                                     const std::string& source) {
    ByteReader in(data, size, source);
    const std::uint32_t count = readHeader(in);
    std::vector<BdtEntry> entries;
    entries.reserve(count);
    std::set<std::string> names;
    std::size_t pixelBudget = kMaximumTotalPixels;
    // Entries are numbered from 1 in messages, and a duplicate is found only after that entry has
    // been decoded.
    for (std::uint32_t i = 0; i < count; ++i) {
        in.context("entry " + std::to_string(i + 1));
        entries.push_back(readEntry(in, pixelBudget));
        if (!names.insert(entries.back().name).second)
            in.fail("duplicate name " + quotedName(entries.back().name));
    }
    // Cleared so the trailing-bytes fault names only the source.
    in.context("");
    if (in.remaining() != 0)
        in.fail(std::to_string(in.remaining()) + " bytes after the last entry");
    return entries;
}

std::vector<BdtEntry> BdtFile::read(const std::string& path) {
    const std::vector<std::uint8_t> bytes = readWholeFile(path);
    return parse(bytes.data(), bytes.size(), path);
}

// Fields are written in the same order readHeader and readEntry read them, and the stored pixel
// length from pixelBytes equals what encodePixels emits.
std::vector<std::uint8_t> BdtFile::encode(const std::vector<BdtEntry>& entries,
                                          const std::string& target) {
    checkEncodable(entries, target);
    ByteWriter out;
    out.bytes(kMagic, sizeof kMagic);
    out.u16(kVersion);
    out.u16(0);
    out.u32(static_cast<std::uint32_t>(entries.size()));
    for (const BdtEntry& entry : entries) {
        const int width = entry.surface.width();
        const int height = entry.surface.height();
        out.u16(static_cast<std::uint16_t>(entry.name.size()));
        out.bytes(entry.name.data(), entry.name.size());
        out.u16(static_cast<std::uint16_t>(width));
        out.u16(static_cast<std::uint16_t>(height));
        out.u8(entry.mono ? kMonoFormat : kColourFormat);
        out.u32(static_cast<std::uint32_t>(pixelBytes(width, height, entry.mono)));
        encodePixels(out, entry);
    }
    return out.take();
}

// The data goes to path + ".tmp" first, and that file is removed on any failure.
void BdtFile::write(const std::string& path, const std::vector<BdtEntry>& entries) {
    const std::vector<std::uint8_t> bytes = encode(entries, path);
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) throw HostError(path + ": cannot create the file (" + systemError() + ")");
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::remove(temporary.c_str());
        throw HostError(path + ": write error");
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        // errno is captured before remove, which can overwrite it.
        const std::string error = systemError();
        std::remove(temporary.c_str());
        throw HostError(path + ": cannot replace the file (" + error + ")");
    }
}

}  // namespace quorvel::host
