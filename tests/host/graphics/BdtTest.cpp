/*
 * Tests the bitmap dictionary file format: a 12-byte header (magic, 16-bit version and reserved
 * fields, 32-bit entry count) followed by entries of name, extent, pixel format, pixel length and
 * pixels, all little-endian. Round trips go through files in a temporary directory. Corruption
 * cases patch single fields of an in-memory encoding at fixed offsets and check that parse reports
 * both the source name and the fault. The last tests read the shipped system.bdt and bitmaps.bdt,
 * located through ResourcePath.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>

#include "TempDirectory.h"
#include "quorvel/host/graphics/BdtFile.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/graphics/ResourcePath.h"

using namespace quorvel::host;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Collects pixels row by row, top to bottom, so surfaces of equal extent compare equal only when
// every position holds the same colour.
std::vector<Color> pixelsOf(const Surface& s) {
    std::vector<Color> pixels;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) pixels.push_back(s.pixel(x, y));
    return pixels;
}

// A colour picture whose every pixel differs, and a mono one 10 wide, so that its rows
// cross a byte boundary.
std::vector<BdtEntry> sampleEntries() {
    // Every channel varies: red goes 0, 80, 160 across a row, green is 1 then 121 down the rows,
    // and blue goes 200 to 198. A swapped or shifted pixel therefore always changes the
    // comparison.
    Surface colour(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) colour.setPixel(x, y, rgb(x * 80, y * 120 + 1, 200 - x));
    Surface mono(10, 3, rgb(0, 0, 0));
    // White lands at x = 0, 3, 6 and 9 in the middle row and at x = 9 in the last row, so set bits
    // fall on both sides of the eighth column.
    for (int x = 0; x < 10; x += 3) mono.setPixel(x, 1, rgb(255, 255, 255));
    mono.setPixel(9, 2, rgb(255, 255, 255));
    return {{"colour", colour, false}, {"mono", mono, true}};
}

// Where the fields of the first entry of sampleEntries() sit in the encoded bytes.
constexpr std::size_t kCountOffset = 8;
constexpr std::size_t kFirstEntry = 12;
// The 2-byte name length, then the six bytes of "colour". Width and height follow as 16-bit
// fields, then one format byte and a 32-bit pixel length.
constexpr std::size_t kFirstWidth = kFirstEntry + 2 + 6;    // after "colour"
constexpr std::size_t kFirstFormat = kFirstWidth + 4;
constexpr std::size_t kFirstLength = kFirstFormat + 1;

// Low byte first. The parse cases rely on this, for example put16(b, 4, 2) being read back as
// version 2.
void put16(Bytes& bytes, std::size_t at, std::uint16_t v) {
    bytes[at] = static_cast<std::uint8_t>(v & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void put32(Bytes& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Returns "no error" when the action completes, so a missing throw shows up as a readable
// mismatch. Exceptions other than HostError still propagate.
std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const HostError& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace

TEST(BdtFile, EntriesReadBackInOrderWithNamesExtentsFlagsAndPixels) {
    TempDirectory directory;
    const std::string path = directory.file("pictures.bdt");
    const std::vector<BdtEntry> written = sampleEntries();
    BdtFile::write(path, written);
    const std::vector<BdtEntry> read = BdtFile::read(path);
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].name, written[i].name);
        EXPECT_EQ(read[i].mono, written[i].mono);
        EXPECT_EQ(read[i].surface.extent(), written[i].surface.extent());
        EXPECT_EQ(pixelsOf(read[i].surface), pixelsOf(written[i].surface)) << read[i].name;
    }
    // A successful write leaves no ".tmp" file beside the target.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(BdtFile, MonoPicturesKeepOnlyBlackAndWhite) {
    Surface grey(3, 1);
    grey.setPixel(0, 0, rgb(200, 200, 200));
    grey.setPixel(1, 0, rgb(100, 100, 100));
    // Channel sums decide black or white: 200 * 3 = 600 becomes white and 100 * 3 = 300 becomes
    // black.
    grey.setPixel(2, 0, rgb(255, 0, 130));   // 385: just light enough
    // encode and parse take a source name that prefixes their error messages; here no file is
    // involved.
    const Bytes bytes = BdtFile::encode({{"grey", grey, true}}, "grey");
    const std::vector<BdtEntry> read = BdtFile::parse(bytes.data(), bytes.size(), "grey");
    EXPECT_EQ(pixelsOf(read.at(0).surface),
              (std::vector<Color>{rgb(255, 255, 255), rgb(0, 0, 0), rgb(255, 255, 255)}));
}

TEST(BdtFile, WritingRefusesEntriesTheFormatCannotHold) {
    const Surface picture(2, 2);
    struct Case { const char* what; std::vector<BdtEntry> entries; const char* fault; };
    // Names must be non-empty, at most 255 bytes, free of control characters and unique. Both
    // extents must be at least 1 and within kMaximumExtent; the expected "2049 x 1" shows that
    // limit is 2048.
    const Case cases[] = {
        {"empty name", {{"", picture, false}}, "empty name"},
        {"long name", {{std::string(256, 'n'), picture, false}}, "longer than 255"},
        {"control character", {{"tab\there", picture, false}}, "control character"},
        {"duplicate", {{"a", picture, false}, {"a", picture, true}}, "duplicate name 'a'"},
        {"no pixels", {{"flat", Surface(4, 0), false}}, "extent 4 x 0"},
        {"too wide", {{"wide", Surface(BdtFile::kMaximumExtent + 1, 1), false}}, "extent 2049 x 1"},
    };
    for (const Case& c : cases) {
        const std::string error = errorOf([&] { BdtFile::encode(c.entries, "out.bdt"); });
        // rfind at position 0 checks that the message begins with the source name and a colon.
        EXPECT_EQ(error.rfind("out.bdt: ", 0), 0u) << c.what << ": " << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.what << ": " << error;
    }
}

TEST(BdtFile, MalformedDataIsRefusedWithTheFault) {
    const Bytes good = BdtFile::encode(sampleEntries(), "good");
    struct Case { const char* what; std::function<void(Bytes&)> corrupt; const char* fault; };
    // The count is checked against a 4096 limit and against the bytes left. A count of 1 leaves
    // the second entry unread, so it is reported as surplus bytes. The colour entry is 3 x 2 at
    // three bytes a pixel, 18 bytes, so a stated length of 17 disagrees, and widening it to 4
    // expects 24.
    const Case cases[] = {
        {"bad magic", [](Bytes& b) { b[0] = 'X'; }, "bad magic"},
        {"newer version", [](Bytes& b) { put16(b, 4, 2); }, "unsupported version 2"},
        {"reserved field", [](Bytes& b) { put16(b, 6, 1); }, "reserved"},
        {"count beyond limit", [](Bytes& b) { put32(b, kCountOffset, 0xFFFFFFFF); }, "exceeds 4096"},
        {"count beyond data", [](Bytes& b) { put32(b, kCountOffset, 4000); }, "does not fit"},
        {"count too small", [](Bytes& b) { put32(b, kCountOffset, 1); }, "bytes after the last entry"},
        {"empty name", [](Bytes& b) { put16(b, kFirstEntry, 0); }, "entry 1: empty name"},
        {"name past the end", [](Bytes& b) { put16(b, kFirstEntry, 60000); }, "truncated in name"},
        {"control character", [](Bytes& b) { b[kFirstEntry + 2] = '\n'; }, "control character"},
        {"zero width", [](Bytes& b) { put16(b, kFirstWidth, 0); }, "extent 0 x 2"},
        {"huge extent", [](Bytes& b) { put16(b, kFirstWidth, 60000); put16(b, kFirstWidth + 2, 60000); },
         "extent 60000 x 60000 outside 1..2048"},
        {"unknown format", [](Bytes& b) { b[kFirstFormat] = 7; }, "unknown pixel format 7"},
        {"length disagrees", [](Bytes& b) { put32(b, kFirstLength, 17); }, "pixel length 17, expected 18"},
        {"wider than its pixels", [](Bytes& b) { put16(b, kFirstWidth, 4); }, "expected 24"},
        {"trailing bytes", [](Bytes& b) { b.push_back(0); }, "1 bytes after the last entry"},
    };
    for (const Case& c : cases) {
        // Each case corrupts a fresh copy, so faults never pile up.
        Bytes bytes = good;
        c.corrupt(bytes);
        const std::string error = errorOf([&] { BdtFile::parse(bytes.data(), bytes.size(), "pics.bdt"); });
        EXPECT_EQ(error.rfind("pics.bdt: ", 0), 0u) << c.what << ": " << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.what << ": " << error;
    }
}

TEST(BdtFile, DuplicateNamesInAFileAreRefused) {
    Bytes bytes = BdtFile::encode({{"ab", Surface(1, 1), false}, {"ac", Surface(1, 1), false}}, "x");
    // Offset of the second name's bytes: 12 header bytes, then the first entry (2-byte length,
    // "ab", 16-bit width and height, format byte, 32-bit length, three pixel bytes of a 1 x 1
    // colour picture), then the second entry's 2-byte length.
    const std::size_t secondName = 12 + (2 + 2 + 2 + 2 + 1 + 4 + 3) + 2;
    ASSERT_EQ(bytes.at(secondName + 1), 'c');
    // Turning "ac" into "ab" keeps every length valid, so only the duplicate check can refuse the
    // data.
    bytes[secondName + 1] = 'b';
    EXPECT_NE(errorOf([&] { BdtFile::parse(bytes.data(), bytes.size(), "x"); })
                  .find("entry 2: duplicate name 'ab'"),
              std::string::npos);
}

// Mono pictures cost one bit each in the file but a whole pixel in memory: a small file of
// many large mono pictures must not claim gigabytes.
TEST(BdtFile, ThePicturesOfAFileTogetherHaveABoundedSize) {
    // Every picture is mono at the largest allowed extent, 2048 x 2048.
    const int side = BdtFile::kMaximumExtent;
    // One picture more than kMaximumTotalPixels admits at this size. The expected message names
    // that last entry 'e', i.e. 'a' + 4, so this comes to five entries.
    const std::size_t pictures = BdtFile::kMaximumTotalPixels / (side * side) + 1;
    // Header built by hand: magic, version 1, reserved 0, and a count patched in next.
    Bytes bytes = {'Q', 'B', 'D', 'T', 1, 0, 0, 0, 0, 0, 0, 0};
    put32(bytes, kCountOffset, static_cast<std::uint32_t>(pictures));
    for (std::size_t i = 0; i < pictures; ++i) {
        const std::size_t at = bytes.size();
        // Per entry: a 2-byte name length, a one-letter name, width, height, format byte 1 for
        // mono and a 32-bit pixel length.
        bytes.resize(at + 2 + 1 + 2 + 2 + 1 + 4);
        put16(bytes, at, 1);
        bytes[at + 2] = static_cast<std::uint8_t>('a' + i);
        put16(bytes, at + 3, static_cast<std::uint16_t>(side));
        put16(bytes, at + 5, static_cast<std::uint16_t>(side));
        bytes[at + 7] = 1;
        // side / 8 * side = 256 * 2048 = 524288 bytes, one bit per pixel.
        put32(bytes, at + 8, side / 8 * side);
        bytes.resize(bytes.size() + side / 8 * side, 0xFF);
    }
    const std::string error = errorOf([&] { BdtFile::parse(bytes.data(), bytes.size(), "many.bdt"); });
    EXPECT_NE(error.find("entry " + std::to_string(pictures) + ": 'e': the pictures together exceed"),
              std::string::npos) << error;
}

TEST(BdtFile, EveryTruncationIsRefused) {
    const Bytes good = BdtFile::encode(sampleEntries(), "good");
    // Every proper prefix, from the empty buffer up to one byte short, must raise.
    for (std::size_t size = 0; size < good.size(); ++size) {
        const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_THROW(BdtFile::parse(cut.data(), cut.size(), "cut"), HostError) << size << " bytes";
    }
}

TEST(BdtFile, FileErrorsNameTheFile) {
    TempDirectory directory;
    const std::string missing = directory.file("missing.bdt");
    // A missing file's message begins with its path followed by "cannot open".
    EXPECT_EQ(errorOf([&] { BdtFile::read(missing); }).rfind(missing + ": cannot open", 0), 0u);
    const std::string text = directory.file("text.bdt");
    std::ofstream(text) << "not a bitmap file at all";
    // Bytes without the magic are refused with the full path and the fault.
    EXPECT_EQ(errorOf([&] { BdtFile::read(text); }), text + ": not a bitmap dictionary file (bad magic)");
    const std::string unwritable = directory.file("no/dir/out.bdt");
    // Writing under a directory that does not exist fails, and the message is still prefixed with
    // that path.
    EXPECT_EQ(errorOf([&] { BdtFile::write(unwritable, sampleEntries()); }).rfind(unwritable + ": ", 0), 0u);
}

// The files the build packs from assets/ (found through QUORVEL_RESOURCES, which the test
// runner sets to the build's assets directory).
TEST(ShippedBitmapFiles, SystemPicturesAreThereWithTheirClassicShapes) {
    // ResourcePath::find resolves the bare file name through the resource search directories.
    const std::vector<BdtEntry> system = BdtFile::read(ResourcePath::find("system.bdt"));
    std::map<std::string, const BdtEntry*> byName;
    // The pointers stay valid because system is not changed afterwards. A repeated name would keep
    // only its last entry.
    for (const BdtEntry& entry : system) byName[entry.name] = &entry;
    const std::pair<const char*, Point> expected[] = {
        {"littleUpArrow", {7, 4}}, {"littleDownArrow", {7, 4}}, {"checkBox", {13, 13}},
        {"checkBoxOn", {13, 13}},  {"radioButton", {12, 12}},   {"radioButtonOn", {12, 12}},
    };
    for (const auto& [name, extent] : expected) {
        ASSERT_TRUE(byName.count(name)) << name;
        EXPECT_EQ(byName[name]->surface.extent(), extent) << name;
    }
    // The arrows are copied with SRCAND: pure black on pure white, point up or down.
    const Surface& up = byName["littleUpArrow"]->surface;
    const Surface& down = byName["littleDownArrow"]->surface;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x) {
            // The up arrow has ink where |x - 3| <= y: one pixel in row 0, widening to all seven
            // pixels in row 3.
            const bool inUp = std::abs(x - 3) <= y;
            EXPECT_EQ(up.pixel(x, y), inUp ? rgb(0, 0, 0) : rgb(255, 255, 255)) << x << "," << y;
            // The down arrow is the up arrow flipped vertically, with row y matching row 3 - y.
            EXPECT_EQ(down.pixel(x, 3 - y), up.pixel(x, y)) << x << "," << y;
        }
    // The check box's well is white, and only the checked picture has ink in it.
    EXPECT_EQ(byName["checkBox"]->surface.pixel(6, 6), rgb(255, 255, 255));
    EXPECT_EQ(byName["checkBoxOn"]->surface.pixel(6, 8), rgb(0, 0, 0));
}

TEST(ShippedBitmapFiles, GalleryPicturesIncludeAMonoOne) {
    const std::vector<BdtEntry> pictures = BdtFile::read(ResourcePath::find("bitmaps.bdt"));
    std::vector<std::string> names;
    for (const BdtEntry& entry : pictures) {
        names.push_back(entry.name);
        // Of the gallery pictures, only "bell" is stored as mono.
        EXPECT_EQ(entry.mono, entry.name == "bell") << entry.name;
    }
    // Entries come back in the order the file stores them.
    EXPECT_EQ(names, (std::vector<std::string>{"folder", "disk", "smiley", "arrowRight", "sample", "bell"}));
}
